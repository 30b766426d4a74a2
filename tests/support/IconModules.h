#pragma once
// Windows programs and libraries holding icons, built for the tests from
// icon files by the mingw-w64 resource compiler and linker (Debian's
// binutils-mingw-w64 packages), run by their absolute paths.
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

namespace support {

// One icon group: its resource name (a number such as "1", or a name such
// as "APPICON") and the icon file it is made of.
struct IconResource {
    QString name;
    QByteArray ico;
};

enum class PeKind { Pe32, Pe32Plus };

// The colour of group i of a test file: each group has its own.
QColor IconGroupColour(int i);
// An icon file of one 32-pixel 32-bit image in the colour, its top-left
// pixel see-through.
QByteArray SolidIconFile(QColor colour);
// The pixel has the colour, give or take `tolerance` in each component.
bool ColourNear(QRgb pixel, QColor colour, int tolerance = 2);

// Builds `fileName` in `folder` (a program when it ends in ".exe", else a
// library) holding the groups; answers its path, or empty (and fails the
// running test) when the tools fail.
QString MakeIconModule(const QString &folder, const QString &fileName, const QList<IconResource> &icons, PeKind kind);

} // namespace support
