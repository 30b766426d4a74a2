// The effect programs of a folder and their captions, and starting one.
#include "korbelle/core/actions/RunEffect.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace korbelle;

namespace {

void MakeFile(const QString &path, bool executable)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    QFile::Permissions rights = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        rights |= QFile::ExeOwner;
    ASSERT_TRUE(file.setPermissions(rights));
}

} // namespace

TEST(RunEffect, TheProgramsOfTheFolderAreListedByNameWithTheirCaptions)
{
    QTemporaryDir top;
    const QString folder = top.filePath(QStringLiteral("Effects"));
    EXPECT_TRUE(ListEffects(folder).empty()) << "no folder";
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(ListEffects(folder).empty()) << "an empty folder";

    const QDir dir(folder);
    for (const char *name :
         {"sharpen.exe", "blur.exe", "Black & White.exe", "\u00fcber.exe", "X.EXE", "ROTATE.exe", "two words"})
        MakeFile(dir.filePath(QString::fromUtf8(name)), true);
    MakeFile(dir.filePath(QStringLiteral("readme.txt")), false);
    ASSERT_TRUE(dir.mkdir(QStringLiteral("folder.exe")));
    MakeFile(top.filePath(QStringLiteral("outside.exe")), true);
    ASSERT_TRUE(QFile::link(top.filePath(QStringLiteral("outside.exe")), dir.filePath(QStringLiteral("out.exe"))));

    QStringList files, captions;
    for (const Effect &effect : ListEffects(folder)) {
        files << effect.fileName;
        captions << effect.caption;
        EXPECT_EQ(effect.path, dir.filePath(effect.fileName));
    }
    EXPECT_EQ(files,
              (QStringList{QStringLiteral("Black & White.exe"), QStringLiteral("blur.exe"),
                           QStringLiteral("ROTATE.exe"), QStringLiteral("sharpen.exe"), QStringLiteral("two words"),
                           QStringLiteral("X.EXE"), QString::fromUtf8("\u00fcber.exe")}));
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Black && White"), QStringLiteral("Blur"), QStringLiteral("ROTATE"),
                                     QStringLiteral("Sharpen"), QStringLiteral("Two words"), QStringLiteral("X"),
                                     QString::fromUtf8("\u00dcber")}));
}

TEST(RunEffect, OnlyTheRotatingProgramMayChangeTheSize)
{
    for (const char *name : {"rotate.exe", "ROTATE.exe", "Rotate.EXE", "rotate"})
        EXPECT_TRUE(IsRotateEffect(QString::fromLatin1(name))) << name;
    for (const char *name : {"rotate2.exe", "myrotate.exe", "rotate.exe.exe", "blur.exe"})
        EXPECT_FALSE(IsRotateEffect(QString::fromLatin1(name))) << name;
    EXPECT_EQ(EffectPictureName(QStringLiteral("blur.exe")), QStringLiteral("blur.bmp"));
    EXPECT_EQ(EffectPictureName(QStringLiteral("X.EXE")), QStringLiteral("X.bmp"));
    EXPECT_EQ(EffectPictureName(QStringLiteral("plain")), QStringLiteral("plain.bmp"));
}

TEST(RunEffect, AProgramThatCannotStartSaysSo)
{
    QTemporaryDir top;
    const QString plain = top.filePath(QStringLiteral("plain.exe"));
    MakeFile(plain, false);
    EXPECT_EQ(RunEffectProgram(top.filePath(QStringLiteral("missing.exe")), plain), EffectEnd::NotStarted);
    EXPECT_EQ(RunEffectProgram(plain, plain), EffectEnd::NotStarted);
    const QString runs = top.filePath(QStringLiteral("runs.exe"));
    MakeFile(runs, true);
    EXPECT_EQ(RunEffectProgram(runs, plain), EffectEnd::Finished);
    EXPECT_FALSE(EffectRunning());
    EXPECT_FALSE(ReadEffectResult(plain)) << "a script is no picture";
    EXPECT_FALSE(ReadEffectResult(top.filePath(QStringLiteral("gone.bmp"))));
}
