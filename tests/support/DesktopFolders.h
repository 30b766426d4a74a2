#pragma once
// Freedesktop folders of a test's own, for the tests of desktop entries,
// default programs and file types: the user's XDG_CONFIG_HOME and
// XDG_DATA_HOME, empty, and "system" folders in XDG_CONFIG_DIRS and
// XDG_DATA_DIRS holding other programs' entries and a mimeapps.list of their
// defaults. The system's MIME database is seen (through a link); nothing
// else of the machine's own folders is. The variables are put back when the
// object goes. (The user's settings move with XDG_CONFIG_HOME.)
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

namespace support {

class DesktopFolders {
public:
    DesktopFolders();
    ~DesktopFolders();
    DesktopFolders(const DesktopFolders &) = delete;
    DesktopFolders &operator=(const DesktopFolders &) = delete;

    QString configHome() const { return m_root.filePath(QStringLiteral("config")); }
    QString dataHome() const { return m_root.filePath(QStringLiteral("data")); }
    QString systemConfig() const { return m_root.filePath(QStringLiteral("system-config")); }
    QString systemData() const { return m_root.filePath(QStringLiteral("system-data")); }
    QString userMimeApps() const { return configHome() + QStringLiteral("/mimeapps.list"); }
    QString systemMimeApps() const { return systemConfig() + QStringLiteral("/mimeapps.list"); }
    QString userApplications() const { return dataHome() + QStringLiteral("/applications"); }

    // Installs another program's entry `id` in the system's applications
    // folder, claiming `types`.
    void addSystemProgram(const QString &id, const QStringList &types = {});
    // Makes `id` (installed first) the system's default of `type`.
    void setSystemDefault(const QString &type, const QString &id);

    // Every file below the system folders with its content, for comparing
    // before and after.
    QList<QPair<QString, QByteArray>> systemFiles() const;

private:
    void writeSystemDefaults();

    QTemporaryDir m_root;
    QList<QPair<QByteArray, QByteArray>> m_defaults;
    QList<QPair<QByteArray, std::optional<QByteArray>>> m_previous;
};

// What desktop-file-validate says of the entry at `path`: empty when it
// passes.
QString DesktopEntryProblems(const QString &path);
// The value of `key` in the "[Desktop Entry]" group of the file, as stored.
QString DesktopEntryValue(const QString &path, const QString &key);

} // namespace support
