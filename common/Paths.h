#pragma once
// Taking paths apart, the media kind of a file name and the JPEG
// completeness test. Paths use "/" as separator. (The shortening of paths
// for labels, which measures text in a font, is common/PathShortening.h.)
#include <QString>

// The file name without folder and without its last extension.
QString FileTitle(const QString &path);
// The text after the last "/"; the whole string when there is none.
QString FileNamePart(const QString &path);
// The text before the last "/"; the whole string when there is none.
QString FolderPart(const QString &path);
// The full path of `name` in `folder`: one "/" between them, none added
// after a folder that ends with one (the root, "cdda://sr0/").
QString JoinPath(const QString &folder, const QString &name);
// Whether two paths name one folder: equal canonical paths (letter case
// counting); a path that cannot be made canonical is compared cleaned.
bool SameFolder(const QString &a, const QString &b);
// The text after the last "." of the whole string, lower case; the whole
// string unchanged when it holds no ".".
QString FileExtension(const QString &name);

// One letter: P picture, I icon, C cursor, V video, A audio, W web,
// R streaming RealMedia, U unknown. Reads the extension tables.
QChar MediaKind(const QString &name);

// False for a JPEG file whose last two bytes are not FF D9, and for any file
// that cannot be opened or read (a folder, a device, a pipe); True otherwise.
bool JpegComplete(const QString &path);

// Fill the program-wide extension tables and the genre names.
void LoadExtensionLists();
void LoadGenreList();
