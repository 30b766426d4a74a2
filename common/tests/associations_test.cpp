// The associations on freedesktop files of the test's own: other programs'
// entries and defaults in "system" folders, which are only ever read.
#include "common/AssociationMaintenance.h"
#include "common/ProgramVariables.h"
#include "platform/desktop/DesktopEntry.h"
#include "platform/desktop/MimeApps.h"
#include "platform/settings/Settings.h"
#include "tests/support/DesktopFolders.h"
#include "tests/support/Files.h"
#include "tests/support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace associations;

namespace {
const QString Jpeg = QStringLiteral("image/jpeg");
const QString Png = QStringLiteral("image/png");
const QString Viewer = QStringLiteral("viewer.desktop");

class Associations : public ::testing::Test {
protected:
    void SetUp() override
    {
        folders.setSystemDefault(Jpeg, Viewer);
        TessivoExePath = program.filePath(QStringLiteral("tessivo"));
    }
    void TearDown() override { TessivoExePath.clear(); }

    QStringList defaultsOf(const QString &type) const
    {
        return desktop::MimeAppsFile(support::ContentsOf(folders.userMimeApps())).defaults(type);
    }
    static QStringList typesOf(const QString &id)
    {
        return support::DesktopEntryValue(HandlerPath(id), QStringLiteral("MimeType")).split(u';', Qt::SkipEmptyParts);
    }
    static std::optional<QStringList> execOf(const QString &id)
    {
        return desktop::ParseExecValue(support::DesktopEntryValue(HandlerPath(id), QStringLiteral("Exec")));
    }
    // Everything these routines write, stamped.
    QStringList stamps() const
    {
        QStringList all;
        for (const QString &path : {folders.userMimeApps(), HandlerPath(FileHandler), HandlerPath(WebHandler),
                                    MimePackagePath(), folders.dataHome() + QStringLiteral("/mime/globs2"),
                                    folders.dataHome() + QStringLiteral("/mime/mime.cache"),
                                    folders.userApplications() + QStringLiteral("/mimeinfo.cache"), SettingsFilePath()})
            all << path + u' ' + support::FileStamp(path);
        return all;
    }
    static void choose(const SettingKey &mask, const QString &value) { ASSERT_TRUE(SaveSetting(mask, value)); }

    support::DesktopFolders folders;
    QTemporaryDir program;
};
} // namespace

TEST_F(Associations, ApplyTakesTheChosenTypesAndKeepsTheDefaultsItTookOver)
{
    const auto systemBefore = folders.systemFiles();
    ASSERT_TRUE(ApplyAssociations());

    EXPECT_EQ(defaultsOf(Jpeg), QStringList{FileHandler});
    EXPECT_EQ(GetSetting(keys::JPGPrior), Viewer);
    EXPECT_EQ(GetSetting(keys::JPEPrior), QString());
    EXPECT_EQ(GetSetting(keys::PNGPrior), QString()); // the system has no default for it
    // The mask defaults of a store that never saw the options: pictures
    // (groups 1 to 8 and 20), video groups 1 to 3, no audio.
    const QStringList types = typesOf(FileHandler);
    for (const char *type :
         {"image/jpeg", "image/bmp", "image/gif", "image/png", "video/x-mng", "image/tiff", "image/vnd.microsoft.icon",
          "video/x-msvideo", "video/mpeg", "video/x-ms-wmv", "application/x-quorvane-data"})
        EXPECT_TRUE(types.contains(QLatin1String(type))) << type;
    for (const char *type : {"application/vnd.rn-realmedia", "audio/mpeg", "audio/x-wav"})
        EXPECT_FALSE(types.contains(QLatin1String(type))) << type;
    EXPECT_EQ(defaultsOf(QStringLiteral("video/mpeg")), QStringList{FileHandler});
    EXPECT_EQ(defaultsOf(DataFileType), QStringList{FileHandler});
    EXPECT_TRUE(defaultsOf(QStringLiteral("audio/mpeg")).isEmpty());

    EXPECT_EQ(support::DesktopEntryProblems(HandlerPath(FileHandler)), QString());
    EXPECT_EQ(execOf(FileHandler), std::optional<QStringList>(QStringList{TessivoExePath, QStringLiteral("%f")}));
    for (const QString &id : {WebHandler, DvdHandler, AudioCdHandler})
        EXPECT_FALSE(QFile::exists(HandlerPath(id))) << id.toStdString();
    // The indexes of the user's own folders were brought up to date.
    EXPECT_TRUE(support::ContentsOf(folders.dataHome() + QStringLiteral("/mime/globs2"))
                    .contains("application/x-quorvane-data:*.qvd"));
    EXPECT_TRUE(support::ContentsOf(folders.userApplications() + QStringLiteral("/mimeinfo.cache"))
                    .contains("image/jpeg=Quorvane.File.desktop;"));
    EXPECT_EQ(folders.systemFiles(), systemBefore);
}

TEST_F(Associations, ApplyingAgainRewritesNothing)
{
    ASSERT_TRUE(ApplyAssociations());
    const QStringList before = stamps();
    ASSERT_TRUE(ApplyAssociations());
    EXPECT_EQ(stamps(), before);
    EXPECT_EQ(GetSetting(keys::JPGPrior), Viewer);
}

TEST_F(Associations, AGivenUpTypeGetsItsPriorBackOrLosesOurLine)
{
    // The user lists another program after whatever is first: it stays.
    support::WriteFile(folders.userMimeApps(), "[Default Applications]\nimage/png=gone.desktop;\n");
    ASSERT_TRUE(ApplyAssociations());
    EXPECT_EQ(defaultsOf(Png), (QStringList{FileHandler, QStringLiteral("gone.desktop")}));

    choose(keys::PictureOptions, QStringLiteral("11000000000000000001"));
    ASSERT_TRUE(ApplyAssociations());
    EXPECT_EQ(defaultsOf(Jpeg), QStringList{Viewer});
    EXPECT_EQ(GetSetting(keys::JPGPrior), QString());
    EXPECT_EQ(defaultsOf(Png), QStringList{QStringLiteral("gone.desktop")});
    EXPECT_FALSE(typesOf(FileHandler).contains(Jpeg));
    EXPECT_TRUE(typesOf(FileHandler).contains(QStringLiteral("image/gif")));

    // Taken again, given up again: with no default before, no line is left.
    support::WriteFile(folders.userMimeApps(), "");
    choose(keys::VideoOptions, QStringLiteral("00000000000000000000"));
    choose(keys::PictureOptions, QStringLiteral("11111111000000000001"));
    ASSERT_TRUE(ApplyAssociations());
    choose(keys::PictureOptions, QStringLiteral("00000000000000000000"));
    ASSERT_TRUE(ApplyAssociations());
    EXPECT_EQ(
        support::ContentsOf(folders.userMimeApps()),
        "[Default Applications]\nimage/jpeg=viewer.desktop;\napplication/x-quorvane-data=Quorvane.File.desktop;\n");
    EXPECT_EQ(typesOf(FileHandler), QStringList{DataFileType});
}

TEST_F(Associations, APriorKeptOnceSurvivesUntilTheTypeIsGivenUp)
{
    folders.addSystemProgram(QStringLiteral("painter.desktop"));
    ASSERT_TRUE(SaveSetting(keys::JPGPrior, QStringLiteral("painter.desktop")));
    ASSERT_TRUE(ApplyAssociations());
    ASSERT_TRUE(ApplyAssociations());
    EXPECT_EQ(GetSetting(keys::JPGPrior), QStringLiteral("painter.desktop"));
    choose(keys::PictureOptions, QStringLiteral("00000000000000000000"));
    ASSERT_TRUE(ApplyAssociations());
    EXPECT_EQ(defaultsOf(Jpeg), QStringList{QStringLiteral("painter.desktop")});
}

TEST_F(Associations, APriorThatIsNoInstalledEntryOfAnotherProgramIsDropped)
{
    const auto systemBefore = folders.systemFiles();
    for (const char *tampered :
         {"viewer.desktop; rm -rf ~", "/usr/bin/evil", "sh -c 'touch x'", "Quorvane.File.desktop", "absent.desktop",
          "../applications/viewer.desktop", "viewer.desktop\nimage/png=evil.desktop"}) {
        support::WriteFile(folders.userMimeApps(), "");
        choose(keys::PictureOptions, QStringLiteral("11111111000000000001"));
        ASSERT_TRUE(SaveSetting(keys::JPGPrior, QString::fromUtf8(tampered)));
        // Kept over it: dropped for the default that is there.
        ASSERT_TRUE(ApplyAssociations());
        EXPECT_EQ(GetSetting(keys::JPGPrior), Viewer) << tampered;

        // Put back from it: our line goes, nothing of it is written.
        ASSERT_TRUE(SaveSetting(keys::JPGPrior, QString::fromUtf8(tampered)));
        choose(keys::PictureOptions, QStringLiteral("00000000000000000000"));
        ASSERT_TRUE(ApplyAssociations());
        EXPECT_TRUE(defaultsOf(Jpeg).isEmpty()) << tampered;
        EXPECT_EQ(GetSetting(keys::JPGPrior), QString()) << tampered;
        EXPECT_FALSE(support::ContentsOf(folders.userMimeApps()).contains("evil")) << tampered;
    }
    EXPECT_EQ(folders.systemFiles(), systemBefore);
}

TEST_F(Associations, MasksAndTheBrowserSettingAreReadByTheirRules)
{
    struct Case {
        const char *mask;
        bool jpeg;  // place 3
        bool icons; // place 20
    };
    const Case cases[] = {
        {"", true, true},
        {"1", true, true},
        {"abc", true, true},
        {"0000000000000000000", false, true},
        {"1101111100000000000000000000000000000001", false, false},
        {"00000000000000000000000000000000000000001", false, false},
        {"00100000000000000000", true, false},
    };
    ASSERT_TRUE(SaveSetting(keys::DefaultBrowser, QStringLiteral("x")));
    for (const Case &c : cases) {
        choose(keys::PictureOptions, QString::fromLatin1(c.mask));
        ASSERT_TRUE(ApplyAssociations()) << c.mask;
        const QStringList types = typesOf(FileHandler);
        EXPECT_EQ(types.contains(Jpeg), c.jpeg) << c.mask;
        EXPECT_EQ(types.contains(QStringLiteral("image/vnd.microsoft.icon")), c.icons) << c.mask;
        EXPECT_EQ(defaultsOf(Jpeg).value(0) == FileHandler, c.jpeg) << c.mask;
        EXPECT_FALSE(QFile::exists(HandlerPath(WebHandler))) << c.mask;
    }
    EXPECT_TRUE(PositionChosen(QStringLiteral("0"), 2)); // beyond its end
    EXPECT_FALSE(PositionChosen(QStringLiteral("0"), 1));
    EXPECT_FALSE(PositionChosen(QStringLiteral("10"), 2));
}

TEST_F(Associations, TheBrowserTakesTheWebTypesAndGivesEachItsOwnPriorBack)
{
    folders.setSystemDefault(QStringLiteral("text/html"), QStringLiteral("browser.desktop"));
    folders.setSystemDefault(QStringLiteral("application/xhtml+xml"), QStringLiteral("browser.desktop"));
    folders.setSystemDefault(QStringLiteral("x-scheme-handler/http"), QStringLiteral("browser.desktop"));
    folders.setSystemDefault(QStringLiteral("x-scheme-handler/https"), QStringLiteral("secure.desktop"));
    const QStringList web{"text/html", "application/xhtml+xml", "x-scheme-handler/http", "x-scheme-handler/https"};

    ASSERT_TRUE(SaveSetting(keys::DefaultBrowser, QStringLiteral("1")));
    ASSERT_TRUE(ApplyAssociations());
    for (const QString &type : web)
        EXPECT_EQ(defaultsOf(type), QStringList{WebHandler}) << type.toStdString();
    EXPECT_TRUE(defaultsOf(QStringLiteral("x-scheme-handler/ftp")).isEmpty()); // no program has ftp
    EXPECT_EQ(typesOf(WebHandler), web);
    EXPECT_EQ(execOf(WebHandler), std::optional<QStringList>(QStringList{TessivoExePath, QStringLiteral("%u")}));
    EXPECT_EQ(support::DesktopEntryProblems(HandlerPath(WebHandler)), QString());
    EXPECT_EQ(GetSetting(keys::PriorWeb), QStringLiteral("browser.desktop"));
    EXPECT_EQ(GetSetting(keys::PriorHTTPS), QStringLiteral("secure.desktop"));

    ASSERT_TRUE(SaveSetting(keys::DefaultBrowser, QStringLiteral("00000000000000000000")));
    ASSERT_TRUE(ApplyAssociations());
    EXPECT_EQ(defaultsOf(QStringLiteral("text/html")), QStringList{QStringLiteral("browser.desktop")});
    EXPECT_EQ(defaultsOf(QStringLiteral("application/xhtml+xml")), QStringList{QStringLiteral("browser.desktop")});
    EXPECT_EQ(defaultsOf(QStringLiteral("x-scheme-handler/http")), QStringList{QStringLiteral("browser.desktop")});
    EXPECT_EQ(defaultsOf(QStringLiteral("x-scheme-handler/https")), QStringList{QStringLiteral("secure.desktop")});
    for (const SettingKey *key : {&keys::PriorWeb, &keys::PriorXhtml, &keys::PriorHTTP, &keys::PriorHTTPS})
        EXPECT_EQ(GetSetting(*key), QString()) << key->name;
    EXPECT_FALSE(QFile::exists(HandlerPath(WebHandler)));

    // Where a program has ftp addresses, the browser takes them too.
    folders.setSystemDefault(QStringLiteral("x-scheme-handler/ftp"), QStringLiteral("filer.desktop"));
    ASSERT_TRUE(SaveSetting(keys::DefaultBrowser, QStringLiteral("1.0")));
    ASSERT_TRUE(ApplyAssociations());
    EXPECT_EQ(defaultsOf(QStringLiteral("x-scheme-handler/ftp")), QStringList{WebHandler});
    EXPECT_EQ(GetSetting(keys::PriorFTP), QStringLiteral("filer.desktop"));
}

TEST_F(Associations, DiscsHaveEntriesOfTheirOwn)
{
    folders.setSystemDefault(QStringLiteral("x-content/video-dvd"), QStringLiteral("dvdplayer.desktop"));
    choose(keys::VideoOptions, QStringLiteral("00000000000000000001"));
    choose(keys::AudioOptions, QStringLiteral("00010000000000000000"));
    ASSERT_TRUE(ApplyAssociations());
    EXPECT_EQ(defaultsOf(QStringLiteral("x-content/video-dvd")), QStringList{DvdHandler});
    EXPECT_EQ(defaultsOf(QStringLiteral("x-content/audio-cdda")), QStringList{AudioCdHandler});
    EXPECT_EQ(GetSetting(keys::PriorDVD), QStringLiteral("dvdplayer.desktop"));
    EXPECT_EQ(execOf(DvdHandler), std::optional<QStringList>(QStringList{TessivoExePath, QStringLiteral("/dvd")}));
    EXPECT_EQ(execOf(AudioCdHandler), std::optional<QStringList>(QStringList{TessivoExePath, QStringLiteral("%u")}));
    for (const QString &id : {DvdHandler, AudioCdHandler})
        EXPECT_EQ(support::DesktopEntryProblems(HandlerPath(id)), QString()) << id.toStdString();

    choose(keys::VideoOptions, QStringLiteral("00000000000000000000"));
    choose(keys::AudioOptions, QStringLiteral("00000000000000000000"));
    ASSERT_TRUE(ApplyAssociations());
    EXPECT_EQ(defaultsOf(QStringLiteral("x-content/video-dvd")), QStringList{QStringLiteral("dvdplayer.desktop")});
    EXPECT_TRUE(defaultsOf(QStringLiteral("x-content/audio-cdda")).isEmpty());
    EXPECT_FALSE(QFile::exists(HandlerPath(DvdHandler)));
    EXPECT_FALSE(QFile::exists(HandlerPath(AudioCdHandler)));
}

TEST_F(Associations, WithoutThePlayerNothingIsTakenButGivenUpTypesAreStillPutBack)
{
    ASSERT_TRUE(ApplyAssociations());
    TessivoExePath.clear();
    const QString entry = support::ContentsOf(HandlerPath(FileHandler));
    choose(keys::PictureOptions, QStringLiteral("11011111000000000001"));
    ASSERT_TRUE(ApplyAssociations());
    EXPECT_EQ(defaultsOf(Jpeg), QStringList{Viewer});
    EXPECT_EQ(defaultsOf(Png), QStringList{FileHandler}); // still ours: nothing is taken, nothing else given up
    EXPECT_EQ(support::ContentsOf(HandlerPath(FileHandler)), entry);

    support::DesktopFolders fresh;
    ASSERT_TRUE(ApplyAssociations());
    EXPECT_FALSE(QFile::exists(fresh.userMimeApps()));
    EXPECT_FALSE(QFile::exists(HandlerPath(FileHandler)));
    EXPECT_EQ(GetSetting(keys::JPGPrior), QString());
    EXPECT_TRUE(QFile::exists(MimePackagePath()));
}

TEST_F(Associations, AMalformedListKeepsEveryLineItDoesNotOwn)
{
    const QByteArray malformed = "image/jpeg=stray.desktop\r\n"
                                 "no equals sign here\r\n"
                                 "# caf\xe9 \xff\r\n"
                                 "[Default Applications]\r\n"
                                 "image/png=a.desktop;\r\n"
                                 "image/png=b.desktop;\r\n"
                                 "text/plain=\xfe\xfe.desktop;\r\n"
                                 "[Added Associations]\r\n"
                                 "image/jpeg=added.desktop;\r\n";
    support::WriteFile(folders.userMimeApps(), malformed);
    ASSERT_TRUE(ApplyAssociations());
    const QByteArray after = support::ContentsOf(folders.userMimeApps());
    for (const QByteArray &line : {QByteArray("image/jpeg=stray.desktop\r\n"), QByteArray("no equals sign here\r\n"),
                                   QByteArray("# caf\xe9 \xff\r\n"), QByteArray("text/plain=\xfe\xfe.desktop;\r\n"),
                                   QByteArray("[Added Associations]\r\nimage/jpeg=added.desktop;\r\n")})
        EXPECT_TRUE(after.contains(line)) << line.toStdString();
    EXPECT_TRUE(after.contains("[Default Applications]\r\nimage/png=Quorvane.File.desktop;b.desktop;\r\n"));
    EXPECT_EQ(after.count("image/png="), 1);
    EXPECT_EQ(defaultsOf(Jpeg), QStringList{FileHandler});
}

TEST_F(Associations, AListThatCannotBeWrittenChangesNothing)
{
    const QString blocker = folders.dataHome() + QStringLiteral("/plain-file");
    support::WriteFile(blocker, "x");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker));
    support::LogCapture log;
    EXPECT_FALSE(ApplyAssociations());
    EXPECT_EQ(support::ContentsOf(blocker), "x");
    EXPECT_FALSE(QFile::exists(HandlerPath(FileHandler)));
    EXPECT_FALSE(QFile::exists(MimePackagePath()));
    EXPECT_FALSE(log.warnings(QStringLiteral("quorvane.desktop")).isEmpty());
}

TEST_F(Associations, WhereOurEntriesCannotBeWrittenTheListDoesNotNameThem)
{
    // A file where the applications folder should be.
    support::WriteFile(folders.userApplications(), "x");
    support::LogCapture log;
    EXPECT_FALSE(ApplyAssociations());
    EXPECT_FALSE(QFile::exists(folders.userMimeApps()));
    EXPECT_EQ(GetSetting(keys::JPGPrior), QString());
    EXPECT_FALSE(log.warnings(QStringLiteral("quorvane.desktop")).isEmpty());
}

TEST_F(Associations, TwoProgramsApplyingWhileAThirdAddsDefaultsLoseNoneOfItsLines)
{
    const int added = 40;
    QProcess appliers[2];
    QProcess adder;
    for (QProcess &applier : appliers)
        applier.start(QStringLiteral(ASSOCIATION_WORKER), {QStringLiteral("apply"), QStringLiteral("12")});
    adder.start(QStringLiteral(ASSOCIATION_WORKER), {QStringLiteral("add"), QString::number(added)});
    for (QProcess *process : {&appliers[0], &appliers[1], &adder}) {
        ASSERT_TRUE(process->waitForFinished(120000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    const QByteArray content = support::ContentsOf(folders.userMimeApps());
    for (const QByteArray &line : content.split('\n')) {
        const QByteArray text = line.trimmed();
        EXPECT_TRUE(text.isEmpty() || text.startsWith('[') || text.contains('=')) << line.toStdString();
    }
    for (int n = 1; n <= added; ++n)
        EXPECT_EQ(content.count("x-test/kind-" + QByteArray::number(n) + "=other.desktop;\n"), 1) << n;
    EXPECT_LE(content.count("image/jpeg="), 1);
}
