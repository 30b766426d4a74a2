// The album program's shared routines: the file information lines and the
// program's own folder.
#include "common/Paths.h"
#include "quorvane/core/MediaModule.h"
#include "tests/support/Files.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

class FileInfoTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadExtensionLists();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
    QString file(const QString &name, qint64 size, const QDateTime &modified)
    {
        const QString path = dir.filePath(name);
        support::MakeSizedFile(path, size, modified);
        return path;
    }
    static QDateTime at(int h, int m, int s) { return QDateTime(QDate(2004, 3, 7), QTime(h, m, s)); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(FileInfoTextTest, NameKindSizeDateAndTime)
{
    const struct {
        const char *name;
        qint64 size;
        QDateTime modified;
        const char *text;
    } cases[] = {
        {"Beach.JPG", 0, at(0, 30, 5),
         "File:    Beach.JPG\r\nType: Picture\r\nSize:  0 bytes\r\nDate: 03/07/2004\r\nTime: 12:30:05 AM"},
        {"song.mp3", 1234567, at(12, 5, 0),
         "File:    song.mp3\r\nType: Audio\r\nSize:  1,234,567 bytes\r\nDate: 03/07/2004\r\nTime: 12:05:00 PM"},
        {"clip.avi", 999, at(13, 5, 9),
         "File:    clip.avi\r\nType: Video\r\nSize:  999 bytes\r\nDate: 03/07/2004\r\nTime: 1:05:09 PM"},
        {"x.ico", 1000, at(23, 59, 59),
         "File:    x.ico\r\nType: Icon\r\nSize:  1,000 bytes\r\nDate: 03/07/2004\r\nTime: 11:59:59 PM"},
        // Exactly midnight: no time line.
        {"arrow.cur", 5, at(0, 0, 0), "File:    arrow.cur\r\nType: Cursor\r\nSize:  5 bytes\r\nDate: 03/07/2004"},
        // Web and streaming kinds, and kinds of no list, are unknown.
        {"page.htm", 12, at(9, 1, 2),
         "File:    page.htm\r\nType: Unknown\r\nSize:  12 bytes\r\nDate: 03/07/2004\r\nTime: 9:01:02 AM"},
        {"radio.ram", 12, at(9, 1, 2),
         "File:    radio.ram\r\nType: Unknown\r\nSize:  12 bytes\r\nDate: 03/07/2004\r\nTime: 9:01:02 AM"},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(BuildFileInfoText(name, file(name, c.size, c.modified)), QString::fromLatin1(c.text)) << c.name;
    }
}

TEST_F(FileInfoTextTest, TheShownNameDecidesTheKindAndThePathTheData)
{
    // An album entry: the name is the file's part of the path.
    const QString path = file(QStringLiteral("photo.dat"), 20, at(10, 0, 0));
    EXPECT_TRUE(BuildFileInfoText(QStringLiteral("photo.png"), path)
                    .startsWith(QStringLiteral("File:    photo.png\r\nType: Picture\r\nSize:  20 bytes")));
}

TEST_F(FileInfoTextTest, DigitsAreGroupedByTheLocalesSeparator)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString path = file(QStringLiteral("big.wav"), 1234567, at(8, 0, 0));
    EXPECT_TRUE(BuildFileInfoText(QStringLiteral("big.wav"), path).contains(QStringLiteral("Size:  1.234.567 bytes")));
}

TEST_F(FileInfoTextTest, AFileThatCannotBeReadGetsNoSizeDateOrTime)
{
    EXPECT_EQ(BuildFileInfoText(QStringLiteral("gone.jpg"), dir.filePath(QStringLiteral("gone.jpg"))),
              QStringLiteral("File:    gone.jpg\r\nType: Picture"));
    EXPECT_EQ(BuildFileInfoText(QStringLiteral("Track01.cda"), QStringLiteral("cdda://sr0/Track01.cda")),
              QStringLiteral("File:    Track01.cda\r\nType: Audio"));
}

TEST(WindowsFolder, IsTheProgramFolderWithoutAFinalSlash)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    EXPECT_EQ(GetWindowsFolder(), QDir(dir.path()).canonicalPath());
    QDir::setCurrent(QStringLiteral("/"));
    EXPECT_EQ(GetWindowsFolder(), QString());
    QDir::setCurrent(previous);
}
