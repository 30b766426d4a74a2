#pragma once
// Windows programs and libraries holding icons, built for the tests from
// icon files by the mingw-w64 resource compiler and linker (Debian's
// binutils-mingw-w64 packages), run by their absolute paths.
#include <QByteArray>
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

// Builds `fileName` in `folder` (a program when it ends in ".exe", else a
// library) holding the groups; answers its path, or empty (and fails the
// running test) when the tools fail.
QString MakeIconModule(const QString &folder, const QString &fileName, const QList<IconResource> &icons, PeKind kind);

} // namespace support
