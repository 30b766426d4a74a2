#include "common/ProgramVariables.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

TEST(ProgramVariables, AliasedNamesAreOneVariable)
{
    SingleFilePath = QStringLiteral("/music/a.mp3");
    EXPECT_EQ(&MediaCommand, &SingleFilePath);
    MediaCommand = QStringLiteral("//cd");
    EXPECT_EQ(SingleFilePath, QStringLiteral("//cd"));
    MediaCommandFolder = QStringLiteral("/music");
    EXPECT_EQ(SingleFileFolder, QStringLiteral("/music"));
    EXPECT_EQ(&MediaCommandFileName, &SingleFileName);
    EXPECT_EQ(&HelpForm, &ActiveForm);
    SingleFilePath.clear();
    SingleFileFolder.clear();
}

TEST(ProgramVariables, StartUpSetsGreysAndClearsFlags)
{
    ProgramClosing = MainWindowShown = FindFilesLoaded = true;
    MediumGrey = LightGrey = 0;
    WindowsNT = false;
    QWidget w;
    ActiveForm = &w;
    InitProgramVariables();
    EXPECT_EQ(MediumGrey, RGB(150, 150, 150));
    EXPECT_EQ(LightGrey, RGB(192, 192, 192));
    EXPECT_FALSE(ProgramClosing);
    EXPECT_FALSE(MainWindowShown);
    EXPECT_FALSE(FindFilesLoaded);
    EXPECT_TRUE(WindowsNT);
    EXPECT_TRUE(ActiveForm.isNull());
}

TEST(ProgramVariables, ProgramPathsComeFromTheCurrentFolder)
{
    const QString before = QDir::currentPath();
    QDir::setCurrent(QStringLiteral("/"));
    BuildProgramPaths();
    EXPECT_EQ(TessivoExePath, QStringLiteral("/tessivo"));
    EXPECT_EQ(QuorvaneExePath, QStringLiteral("/quorvane"));
    EXPECT_EQ(ProgramFolder, QStringLiteral("/"));
    QDir::setCurrent(QStringLiteral("/tmp"));
    BuildProgramPaths();
    EXPECT_EQ(TessivoExePath, QStringLiteral("/tmp/tessivo"));
    EXPECT_EQ(ProgramFolder, QStringLiteral("/tmp"));
    QDir::setCurrent(before);
    EXPECT_EQ(EnterProgramFolder(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(QDir::currentPath(), QCoreApplication::applicationDirPath());
    QDir::setCurrent(before);
}
