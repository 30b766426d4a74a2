// Feeds arbitrary bytes as the settings file to the settings store: every
// key it reads keeps its value through a write of another key and through a
// removal, a written value reads back exactly, and the file the store
// writes reads back as the store meant it.
#include "platform/settings/Settings.h"
#include "tests/fuzz/Require.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

void writeFile(const QByteArray &bytes)
{
    QFile file(SettingsFilePath());
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    require(file.write(bytes) == bytes.size());
}

// What each key reads as: the first of the same name (without regard to case) counts.
QList<QPair<QString, QString>> readAll()
{
    QList<QPair<QString, QString>> values;
    for (const QString &key : SettingKeys())
        values.append({key, GetSetting(key, QStringLiteral("\x01missing"))});
    return values;
}

void requireKept(const QList<QPair<QString, QString>> &before, const QString &changed)
{
    for (const auto &[key, value] : before) {
        if (key.compare(changed, Qt::CaseInsensitive) != 0)
            require(GetSetting(key, QStringLiteral("\x01missing")) == value);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static QTemporaryDir home;
    require(home.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    require(QDir().mkpath(QFileInfo(SettingsFilePath()).absolutePath()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    writeFile(bytes);
    const auto before = readAll();

    // A key and a value of the file's own text, then a new one.
    const QString text = QString::fromUtf8(bytes);
    const QString newKey = text.left(12) + QStringLiteral("=\\[key]\r\n");
    const QString newValue = text.right(20) + QStringLiteral("\\n=\r");
    require(SaveSetting(newKey, newValue));
    require(GetSetting(newKey) == newValue);
    requireKept(before, newKey);

    if (!before.isEmpty()) {
        const QString &first = before.front().first;
        require(SaveSetting(first, newValue));
        require(GetSetting(first) == newValue);
        requireKept(before, first);
        require(DeleteSetting(first));
        require(GetSetting(first, QStringLiteral("\x01gone")) == QStringLiteral("\x01gone"));
        requireKept(before, first);
    }
    require(DeleteSetting(newKey));
    require(GetSetting(newKey, QStringLiteral("\x01gone")) == QStringLiteral("\x01gone"));
    return 0;
}
