#pragma once
// A program folder of its own for a test: a temporary folder with a copy of
// the delivered data file (build/bin/Quorvane.QVD, read-only as the
// programs take it), made the current folder for the life of the object as
// the programs expect. It stands for a user who has not started the
// programs yet: the user's own data file (in the test's XDG_DATA_HOME) is
// not there, and the first start of a program, or OpenDataFile, makes it
// from the delivered one. (Folders alive at once share the one user's file.)
#include <QString>
#include <QTemporaryDir>

namespace support {

class TempProgramFolder {
public:
    // Without the delivered file when `withDataFile` is false.
    explicit TempProgramFolder(bool withDataFile = true);
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder &) = delete;
    TempProgramFolder &operator=(const TempProgramFolder &) = delete;

    // False when the folder could not be made or the data file not copied.
    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // The delivered data file in this program folder.
    QString deliveredFilePath() const { return filePath(QStringLiteral("Quorvane.QVD")); }
    // The user's data file: $XDG_DATA_HOME/Quorvane/Quorvane.QVD as it is now.
    static QString dataFilePath();
    // Its folder.
    static QString userDataFolder();

    // The data file the build delivers beside the programs.
    static QString deliveredDataFile();

private:
    QTemporaryDir m_dir;
    QString m_previous;
    QString m_userFile; // the user's file when the folder was made
    bool m_valid = false;
};

} // namespace support
