#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QFile>

namespace support {

TempProgramFolder::TempProgramFolder(bool withDataFile) : m_previous(QDir::currentPath())
{
    m_valid = m_dir.isValid();
    if (m_valid && withDataFile) {
        m_valid = QFile::copy(deliveredDataFile(), dataFilePath());
        QFile::setPermissions(dataFilePath(), QFile::ReadOwner | QFile::WriteOwner);
    }
    if (m_valid)
        QDir::setCurrent(m_dir.path());
}

TempProgramFolder::~TempProgramFolder()
{
    QDir::setCurrent(m_previous);
}

QString TempProgramFolder::deliveredDataFile()
{
    return QStringLiteral(DELIVERED_DATA_FILE);
}

} // namespace support
