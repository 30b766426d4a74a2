#include "tests/support/DesktopFolders.h"

#include "tests/support/Files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace support {

namespace {
// A folder holding only a link to the system's MIME database. It stays for
// the whole test program, so that the MIME database, which looks its
// folders up again only now and then, never sees a folder go.
QString mimeOnlyFolder()
{
    static QTemporaryDir folder;
    static const bool linked = QFile::link(QStringLiteral("/usr/share/mime"), folder.filePath(QStringLiteral("mime")));
    EXPECT_TRUE(linked) << "the system's MIME database cannot be linked";
    return folder.path();
}

const char *const Variables[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS",
                                 "XDG_CURRENT_DESKTOP"};
} // namespace

DesktopFolders::DesktopFolders()
{
    for (const char *name : Variables) {
        std::optional<QByteArray> value;
        if (qEnvironmentVariableIsSet(name))
            value = qgetenv(name);
        m_previous.append({QByteArray(name), value});
    }
    for (const QString &folder : {configHome(), dataHome(), systemConfig(), systemData() + "/applications"})
        EXPECT_TRUE(QDir().mkpath(folder)) << folder.toStdString();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(systemConfig()));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(systemData() + u':' + mimeOnlyFolder()));
    qunsetenv("XDG_CURRENT_DESKTOP");
}

DesktopFolders::~DesktopFolders()
{
    for (const auto &[name, value] : m_previous) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

void DesktopFolders::addSystemProgram(const QString &id, const QStringList &types)
{
    QByteArray entry =
        "[Desktop Entry]\nType=Application\nName=" + id.section(u'.', 0, 0).toUtf8() + "\nExec=/usr/bin/true %f\n";
    if (!types.isEmpty())
        entry += "MimeType=" + types.join(u';').toUtf8() + ";\n";
    WriteFile(systemData() + QStringLiteral("/applications/") + id, entry);
}

void DesktopFolders::setSystemDefault(const QString &type, const QString &id)
{
    if (!QFile::exists(systemData() + QStringLiteral("/applications/") + id))
        addSystemProgram(id, {type});
    m_defaults.append({type.toUtf8(), id.toUtf8()});
    writeSystemDefaults();
}

void DesktopFolders::writeSystemDefaults()
{
    QByteArray content = "# The system's defaults\n[Default Applications]\n";
    for (const auto &[type, id] : m_defaults)
        content += type + '=' + id + ";\n";
    WriteFile(systemMimeApps(), content);
}

QList<QPair<QString, QByteArray>> DesktopFolders::systemFiles() const
{
    QList<QPair<QString, QByteArray>> files;
    for (const QString &folder : {systemConfig(), systemData()}) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.append({path, ContentsOf(path)});
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

QString DesktopEntryProblems(const QString &path)
{
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(QStringLiteral("desktop-file-validate"), {path});
    if (!validate.waitForFinished(30000))
        return QStringLiteral("desktop-file-validate did not run");
    const QString said = QString::fromUtf8(validate.readAll()).trimmed();
    if (validate.exitStatus() != QProcess::NormalExit || validate.exitCode() != 0)
        return said.isEmpty() ? QStringLiteral("desktop-file-validate failed") : said;
    return said;
}

QString DesktopEntryValue(const QString &path, const QString &key)
{
    bool inEntry = false;
    const QString prefix = key + u'=';
    for (const QString &line : QString::fromUtf8(ContentsOf(path)).split(u'\n')) {
        if (line.startsWith(u'['))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return {};
}

} // namespace support
