#pragma once
// The paint program's picture loader and its path helpers. Decoding is the
// picture decoder's (platform/imaging): the loader only chooses the road by
// the extension, holds the picture to the program's limits and hands it over
// as the paint area keeps it. Nothing here touches the clipboard.
#include "platform/imaging/PictureDecoder.h"

#include <QImage>
#include <QString>

#include <optional>

namespace korbelle {

// Puts the file's whole picture into `box` as Format_RGB32, transparency
// laid on white, and answers true; on failure answers false and `box` keeps
// its picture. The stored pixels are taken as they are (EXIF orientation is
// not applied), the first frame of a GIF and the first page of a TIFF. A
// picture beyond the limits of PictureLimits.h is refused on its header's size
// (*tooLarge is then set; it is cleared on every other outcome).
//
// The road is chosen by the first three characters of ExtensionFromPath:
// "png", "mng", "jpg", "jpe", "bmp", "xbm", "gif" and "tif", "jfx", "pcx",
// "xif" decode once; anything else must pass IsCompleteJpeg and has two tries.
bool LoadPictureIntoBox(const QString &path, QImage &box, bool *tooLarge = nullptr);

// What the user is told of a picture file that could not be opened: that it
// is too large (over the limits), else that it is missing or invalid.
QString OpenFailureMessage(bool tooLarge);

// The road LoadPictureIntoBox takes for the path.
imaging::Loader LoaderForPath(const QString &path);

// The text after the last "/"; the whole path when it has none.
QString NameFromPath(const QString &path);
// The text before the last "/"; nothing for a path without one (callers skip
// the step that needs it).
std::optional<QString> FolderFromPath(const QString &path);
// The lower-case text after the last "." (even when that dot lies in a
// folder's name); the whole path in lower case when it has none.
QString ExtensionFromPath(const QString &path);
// False for a jpg, jpeg or jpe file whose last two bytes are not FF D9 and
// for a file that cannot be read; true for every other extension.
bool IsCompleteJpeg(const QString &path);

// The picture as the paint area keeps it: Format_RGB32, transparency laid on white.
QImage OnWhite(const QImage &picture);

} // namespace korbelle
