#pragma once
// A program folder of its own for a test: a temporary folder with a copy of
// the delivered data file (build/bin/Quorvane.QVD), made the current folder
// for the life of the object as the programs expect.
#include <QString>
#include <QTemporaryDir>

namespace support {

class TempProgramFolder {
public:
    explicit TempProgramFolder(bool withDataFile = true);
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder &) = delete;
    TempProgramFolder &operator=(const TempProgramFolder &) = delete;

    // False when the folder could not be made or the data file not copied.
    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    QString dataFilePath() const { return filePath(QStringLiteral("Quorvane.QVD")); }

    // The data file the build delivers beside the programs.
    static QString deliveredDataFile();

private:
    QTemporaryDir m_dir;
    QString m_previous;
    bool m_valid = false;
};

} // namespace support
