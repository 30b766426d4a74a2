#include "platform/files/FileNames.h"
#include "platform/settings/Settings.h"
#include "tests/support/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {
QString runWriter(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(SETTINGS_WRITER), args);
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << args.join(' ').toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

TEST(Settings, StoresUnderTheConfigFolder)
{
    support::ScopedConfigHome home;
    EXPECT_EQ(SettingsFilePath(), home.path() + QStringLiteral("/Quorvane/Quorvane.conf"));
    EXPECT_EQ(GetSetting(QStringLiteral("ShowSplashScreen"), QStringLiteral("1")), QStringLiteral("1"));
    ASSERT_TRUE(SaveSetting(QStringLiteral("ShowSplashScreen"), QStringLiteral("0")));
    EXPECT_TRUE(QFile::exists(SettingsFilePath()));
    EXPECT_EQ(GetSetting(QStringLiteral("ShowSplashScreen"), QStringLiteral("1")), QStringLiteral("0"));
}

TEST(Settings, KeepsAwkwardValuesAndKeysExactly)
{
    support::ScopedConfigHome home;
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Plain"), QStringLiteral("value")},
        {QStringLiteral("Empty"), QString()},
        {QStringLiteral("Lines"), QStringLiteral("one\ntwo\r\nthree")},
        {QStringLiteral("Equals"), QStringLiteral("a=b==c")},
        {QStringLiteral("Back\\slash"), QStringLiteral("C:\\folder\\")},
        {QStringLiteral("Key=WithEquals"), QStringLiteral("x")},
        {QStringLiteral("Section"), QStringLiteral("[Other]")},
        {QStringLiteral("Unicode"), QStringLiteral("Fotos \u00e9t\u00e9 \u65e5\u672c")},
        {QStringLiteral("Spaces"), QStringLiteral("  padded  ")},
        // A file's name whose bytes are no UTF-8 (a start stores its command so).
        {QStringLiteral("ForeignName"), files::NameFromBytes("/home/ana/caf\xe9 \xff.png")},
    };
    for (const auto &[key, value] : cases)
        ASSERT_TRUE(SaveSetting(key, value));
    for (const auto &[key, value] : cases)
        EXPECT_EQ(GetSetting(key, QStringLiteral("<none>")), value) << key.toStdString();
    EXPECT_EQ(SettingKeys().size(), static_cast<qsizetype>(std::size(cases)));
}

TEST(Settings, TheFileHoldsANamesOwnBytesAndAnEditorsByteOrderMarkIsNoText)
{
    support::ScopedConfigHome home;
    ASSERT_TRUE(SaveSetting(QStringLiteral("CommandLine2"), files::NameFromBytes("/p/caf\xe9.png")));
    QFile file(SettingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    file.close();
    EXPECT_TRUE(stored.contains("CommandLine2=/p/caf\xe9.png\n")) << stored.toStdString();

    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xEF\xBB\xBF[Settings]\nShowSplashScreen=0\n");
    file.close();
    EXPECT_EQ(GetSetting(QStringLiteral("ShowSplashScreen"), QStringLiteral("1")), QStringLiteral("0"));
}

TEST(Settings, KeysIgnoreCaseAndCanBeDeleted)
{
    support::ScopedConfigHome home;
    SaveSetting(QStringLiteral("CommandLine1"), QStringLiteral("//cd"));
    EXPECT_EQ(GetSetting(QStringLiteral("commandline1")), QStringLiteral("//cd"));
    SaveSetting(QStringLiteral("COMMANDLINE1"), QStringLiteral(""));
    EXPECT_EQ(SettingKeys(), QStringList{QStringLiteral("CommandLine1")});
    EXPECT_EQ(GetSetting(QStringLiteral("CommandLine1"), QStringLiteral("x")), QString());
    EXPECT_TRUE(DeleteSetting(QStringLiteral("commandLine1")));
    EXPECT_EQ(GetSetting(QStringLiteral("CommandLine1"), QStringLiteral("gone")), QStringLiteral("gone"));
    EXPECT_TRUE(DeleteSetting(QStringLiteral("NeverThere")));
}

TEST(Settings, TheStoreIsTheUsersAloneWhateverTheUmask)
{
    support::ScopedConfigHome home;
    const support::ScopedUmask umask(0);
    const QString folder = home.path() + QStringLiteral("/Quorvane");
    ASSERT_TRUE(SaveSetting(QStringLiteral("CddbPassword"), QStringLiteral("enciphered")));
    EXPECT_EQ(support::ModeOf(folder), 0700);
    EXPECT_EQ(support::ModeOf(SettingsFilePath()), 0600) << "made";
    EXPECT_EQ(support::ModeOf(SettingsFilePath() + QStringLiteral(".lock")), 0600);
    // Each save writes a new file in place of the old one.
    ASSERT_TRUE(SaveSetting(QStringLiteral("CddbPassword"), QStringLiteral("changed")));
    EXPECT_EQ(support::ModeOf(SettingsFilePath()), 0600) << "rewritten";
    ASSERT_TRUE(DeleteSetting(QStringLiteral("CddbPassword")));
    EXPECT_EQ(support::ModeOf(SettingsFilePath()), 0600) << "rewritten by a deletion";
}

TEST(Settings, AStoreLeftOpenIsNarrowedAtTheFirstRead)
{
    support::ScopedConfigHome home;
    const QString folder = home.path() + QStringLiteral("/Quorvane");
    ASSERT_TRUE(QDir().mkpath(folder));
    support::WriteFile(SettingsFilePath(), "[Settings]\nShowSplashScreen=0\n");
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(SettingsFilePath()).constData(), 0644), 0);
    ASSERT_EQ(support::ModeOf(SettingsFilePath()), 0644);
    EXPECT_EQ(GetSetting(QStringLiteral("ShowSplashScreen")), QStringLiteral("0"));
    EXPECT_EQ(support::ModeOf(folder), 0700);
    EXPECT_EQ(support::ModeOf(SettingsFilePath()), 0600);
}

TEST(Settings, AnUnwritableStoreIsReported)
{
    support::ScopedConfigHome home;
    QFile blocker(home.path() + QStringLiteral("/Quorvane"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    EXPECT_FALSE(SaveSetting(QStringLiteral("Key"), QStringLiteral("v")));
    EXPECT_EQ(GetSetting(QStringLiteral("Key"), QStringLiteral("default")), QStringLiteral("default"));
}

TEST(Settings, FailuresSayWhyOnceAndNeverTheValue)
{
    support::ScopedConfigHome home;
    const QString secret = QStringLiteral("not for the log 4711");
    {
        QFile blocker(home.path() + QStringLiteral("/Quorvane"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    }
    support::LogCapture log;
    EXPECT_FALSE(SaveSetting(keys::DataPassword, secret));
    const QStringList warnings = log.warnings(QStringLiteral("quorvane.settings"));
    ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
    EXPECT_TRUE(warnings.first().contains(SettingsFilePath()));
    EXPECT_FALSE(log.contains(secret));
    ASSERT_TRUE(QFile::remove(home.path() + QStringLiteral("/Quorvane")));

    // A store that cannot be read answers the defaults and says so once, not on every read.
    ASSERT_TRUE(QDir().mkpath(SettingsFilePath())); // a folder where the file should be
    log.clear();
    EXPECT_EQ(GetSetting(keys::DataPassword), keys::DataPassword.Default());
    EXPECT_EQ(GetSetting(keys::DataPassword), keys::DataPassword.Default());
    EXPECT_EQ(log.warnings(QStringLiteral("quorvane.settings")).size(), 1);
    ASSERT_TRUE(QDir(SettingsFilePath()).removeRecursively());
    ASSERT_TRUE(SaveSetting(keys::DataPassword, secret));
    EXPECT_EQ(GetSetting(keys::DataPassword), secret);
    EXPECT_FALSE(log.contains(secret));
}

TEST(Settings, AnotherProcessSeesEachWrite)
{
    support::ScopedConfigHome home;
    // Written here, read by a process started afterwards.
    SaveSetting(QStringLiteral("CommandLine2"), QStringLiteral("/home/user/Pictures/a b.jpg"));
    EXPECT_EQ(runWriter({QStringLiteral("get"), QStringLiteral("CommandLine2")}),
              QStringLiteral("/home/user/Pictures/a b.jpg"));
    // Read here right after another process wrote, and again after it changed it.
    EXPECT_EQ(GetSetting(QStringLiteral("CommandLine1")), QString());
    runWriter({QStringLiteral("set"), QStringLiteral("CommandLine1"), QStringLiteral("//cd")});
    EXPECT_EQ(GetSetting(QStringLiteral("CommandLine1")), QStringLiteral("//cd"));
    runWriter({QStringLiteral("set"), QStringLiteral("CommandLine1"), QStringLiteral("//dvd")});
    EXPECT_EQ(GetSetting(QStringLiteral("CommandLine1")), QStringLiteral("//dvd"));
}

TEST(Settings, WritersInSeveralProcessesLoseNothing)
{
    support::ScopedConfigHome home;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int w = 0; w < 4; ++w) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral(SETTINGS_WRITER),
                 {QStringLiteral("many"), QStringLiteral("W%1_").arg(w), QStringLiteral("40")});
        writers.push_back(std::move(p));
    }
    for (auto &p : writers) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0);
    }
    for (int w = 0; w < 4; ++w) {
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(GetSetting(QStringLiteral("W%1_%2").arg(w).arg(i)), QString::number(i));
    }
}
