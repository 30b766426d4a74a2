#pragma once
// The player program as the desktop's default program of the file types the
// options choose, of audio CDs and DVDs and, on request, of web pages; and
// the album program's own data file type. The default a type had before is
// kept in its "Prior" setting and put back when the type is given up.
//
// Everything lives in the freedesktop files: desktop entries of ours in
// $XDG_DATA_HOME/applications, the defaults in the user's mimeapps.list, the
// data file type in $XDG_DATA_HOME/mime/packages. Both programs run this:
// the album program once per run and after the options are saved, the
// player program at each start while the options are defined.
#include <QString>

namespace associations {
// The desktop entries written here.
inline const QString FileHandler = QStringLiteral("Quorvane.File.desktop");
inline const QString WebHandler = QStringLiteral("Quorvane.Web.desktop");
inline const QString DvdHandler = QStringLiteral("Quorvane.DVD.desktop");
inline const QString AudioCdHandler = QStringLiteral("Quorvane.AudioCD.desktop");
// The type of the data file (*.qvd), declared in quorvane.xml.
inline const QString DataFileType = QStringLiteral("application/x-quorvane-data");

// Where a desktop entry of ours lies.
QString HandlerPath(const QString &id);
// The declaration of the data file type.
QString MimePackagePath();

// Whether place `position` (1 to 20) of an association mask is chosen: it
// is, unless its character is "0" (a place beyond the end of the text is).
bool PositionChosen(const QString &mask, int position);
} // namespace associations

// Brings the desktop in line with "PictureOptions", "VideoOptions",
// "AudioOptions" and "DefaultBrowser", for the player program at
// TessivoExePath: chosen types get it as their default (their old default
// kept first in its Prior setting), types given up get their Prior back or,
// without one, lose our default. With no TessivoExePath nothing is taken
// over; types given up are still put back. Files are written only when their
// content changes, and the desktop's indexes are brought up to date only
// then. False, logged, when something that needed writing was not written:
// the user's mimeapps.list then keeps its old content and no Prior setting
// changes.
bool ApplyAssociations();
