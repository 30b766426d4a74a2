// Feeds arbitrary bytes to the readers of the desktop's files: as a
// mimeapps.list, which is kept byte for byte, reads back what was set for a
// type and leaves the other types alone; and as the Exec value of a desktop
// entry, whose arguments, once read, are written and read back unchanged,
// as any list of arguments cut from the bytes is.
#include "platform/desktop/DesktopEntry.h"
#include "platform/desktop/MimeApps.h"
#include "tests/fuzz/Require.h"

#include <cstdint>
#include <cstdlib>

namespace {

void mimeApps(const QByteArray &bytes)
{
    const desktop::MimeAppsFile file(bytes);
    require(file.content() == bytes);

    // The types the file names in "type=" lines, and two it may not.
    QStringList types = {QStringLiteral("image/png"), QStringLiteral("x-content/video-dvd")};
    for (const QByteArray &line : bytes.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && types.size() < 6)
            types << QString::fromUtf8(line.left(equals).trimmed());
    }
    types.removeDuplicates();
    const QStringList ids = {QStringLiteral("fuzz-viewer.desktop"), QStringLiteral("other.desktop")};
    for (const QString &type : types) {
        if (type.isEmpty() || type.contains(u'\r') || type.startsWith(u'#') || type.startsWith(u'['))
            continue;
        QList<QStringList> others;
        for (const QString &other : types)
            others << file.defaults(other);
        desktop::MimeAppsFile changed = file;
        changed.setDefaults(type, ids);
        require(changed.defaults(type) == ids);
        const desktop::MimeAppsFile reread(changed.content());
        require(reread.defaults(type) == ids);
        for (qsizetype i = 0; i < types.size(); ++i) {
            if (types[i] != type)
                require(reread.defaults(types[i]) == others[i]);
        }
        changed.setDefaults(type, {});
        require(desktop::MimeAppsFile(changed.content()).defaults(type).isEmpty());
    }
}

void execValue(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    if (const std::optional<QStringList> arguments = desktop::ParseExecValue(text))
        require(desktop::ParseExecValue(desktop::ExecValue(*arguments)) == *arguments);
    // Any arguments at all: the bytes cut at each NUL.
    QStringList arguments;
    for (const QByteArray &part : bytes.split('\0'))
        arguments << QString::fromUtf8(part);
    require(desktop::ParseExecValue(desktop::ExecValue(arguments)) == arguments);
    QStringList withCode = desktop::ParseExecValue(desktop::ExecValue(arguments, QStringLiteral("%f"))).value();
    require(!withCode.isEmpty() && withCode.takeLast() == QStringLiteral("%f") && withCode == arguments);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    mimeApps(bytes);
    execValue(bytes);
    return 0;
}
