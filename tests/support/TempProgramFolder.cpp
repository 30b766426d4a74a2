#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace support {

namespace {

// How many folders are alive: the first one made and the last one gone
// start and end a user's life.
int living = 0;

// The user's file is removed only where a test's own folders are.
void removeUserFile(const QString &path)
{
    const QString temporary = QDir(QDir::tempPath()).canonicalPath() + QLatin1Char('/');
    const QString canonical = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    if (canonical.isEmpty() || !canonical.startsWith(temporary))
        return;
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
        QDir(path).removeRecursively(); // a test's folder in the file's place
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace

TempProgramFolder::TempProgramFolder(bool withDataFile) : m_previous(QDir::currentPath()), m_userFile(dataFilePath())
{
    if (living++ == 0)
        removeUserFile(m_userFile);
    m_valid = m_dir.isValid();
    if (m_valid && withDataFile) {
        m_valid = QFile::copy(deliveredDataFile(), deliveredFilePath());
        QFile::setPermissions(deliveredFilePath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    if (m_valid)
        QDir::setCurrent(m_dir.path());
}

TempProgramFolder::~TempProgramFolder()
{
    QDir::setCurrent(m_previous);
    if (--living == 0)
        removeUserFile(m_userFile);
}

QString TempProgramFolder::userDataFolder()
{
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty() || !QDir::isAbsolutePath(home))
        home = QDir::homePath() + QStringLiteral("/.local/share");
    return home + QStringLiteral("/Quorvane");
}

QString TempProgramFolder::dataFilePath()
{
    return userDataFolder() + QStringLiteral("/Quorvane.QVD");
}

QString TempProgramFolder::deliveredDataFile()
{
    return QStringLiteral(DELIVERED_DATA_FILE);
}

} // namespace support
