// The options dialog's rules without its window: the boxes, Save, the checks
// and what a save writes, on settings and desktop folders of the test's own.
#include "common/AssociationMaintenance.h"
#include "common/ProgramVariables.h"
#include "common/SettingsCipher.h"
#include "common/ShortcutMaintenance.h"
#include "platform/settings/Settings.h"
#include "quorvane/core/MediaModule.h"
#include "quorvane/core/OptionsModel.h"
#include "quorvane/core/OptionsTexts.h"
#include "tests/support/DesktopFolders.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quorvane;

using namespace options;

namespace {
class OptionsModelTest : public ::testing::Test {
protected:
    void SetUp() override { TessivoExePath = program.filePath(QStringLiteral("tessivo")); }
    void TearDown() override { TessivoExePath.clear(); }
    OptionsModel loaded(bool dvd = true)
    {
        OptionsModel model;
        model.Load({dvd, QFile::exists(FindStartupShortcut(QStringLiteral("Tessivo"))),
                    QFile::exists(QuickLaunchShortcutPath(QStringLiteral("Tessivo"))),
                    program.filePath(QStringLiteral("Pictures"))});
        return model;
    }
    static QString setting(const SettingKey &key) { return GetSetting(key); }
    static QList<int> boxes(const OptionsModel &model, Box box, int from, int to)
    {
        QList<int> values;
        for (int i = from; i <= to; ++i)
            values << model.value(box, i);
        return values;
    }

    support::DesktopFolders folders; // the settings too
    QTemporaryDir program;
};

const Control SaveButton{QStringLiteral("saveButton"), -1};
} // namespace

TEST_F(OptionsModelTest, AFirstRunShowsTheDefaultsWithSaveOnAndOpensOnThePicturesTab)
{
    OptionsModel model = loaded();
    EXPECT_TRUE(model.saveEnabled());
    EXPECT_EQ(model.exitCaption(), QStringLiteral("Cancel"));
    EXPECT_EQ(model.FirstActivation(), (Focus{{"picSelection", 1}, {"Tab0F", -1}}));
    EXPECT_EQ(model.FirstActivation(), std::nullopt);

    EXPECT_EQ(boxes(model, Box::Picture, 1, 9), QList<int>(9, 1));
    EXPECT_EQ(model.value(Box::AllPictures), 1);
    EXPECT_EQ(boxes(model, Box::Video, 0, 4), (QList<int>{1, 1, 1, 1, 0}));
    EXPECT_EQ(model.value(Box::AllVideos), 1);
    EXPECT_EQ(boxes(model, Box::Audio, 1, 6), QList<int>(6, 1));
    EXPECT_EQ(model.value(Box::AllAudios), 1);
    EXPECT_EQ(boxes(model, Box::General, 1, 7), (QList<int>{0, 1, 1, 1, 0, 1, 0}));
    EXPECT_EQ(model.value(Box::DefaultBrowser), 0);
    EXPECT_EQ(model.value(Box::QuickLaunch), 0);
    EXPECT_TRUE(model.serverFrameEnabled());
    EXPECT_FALSE(model.proxyFrameEnabled());
    EXPECT_EQ(model.defaultFolder(), program.filePath(QStringLiteral("Pictures")));
    EXPECT_EQ(model.snoozeMinutes(), 10);
    EXPECT_EQ(model.alarmVolume(), 100);
    EXPECT_EQ(model.serverAddress(), keys::CddbServerAddress.Default());
    EXPECT_EQ(model.serverPort(), 80);
    EXPECT_EQ(model.proxyPort(), 0);
    EXPECT_FALSE(model.enabled(Box::Video, 4));
    EXPECT_FALSE(model.enabled(Box::Audio, 6));

    // Saving what was shown still marks the options defined.
    EXPECT_EQ(model.SaveRefusal(true), std::nullopt);
    EXPECT_TRUE(WriteOptions(model, program.path()));
    EXPECT_FALSE(model.saveEnabled());
    EXPECT_EQ(setting(keys::Defined), QStringLiteral("Yes"));
    EXPECT_EQ(setting(keys::VideoOptions), QStringLiteral("11100000000000000001"));
    EXPECT_EQ(setting(keys::AudioOptions), QStringLiteral("11111100000000000000"));
}

TEST_F(OptionsModelTest, ALaterRunOpensOnTheGeneralTabWithSaveOffUntilSomethingChanges)
{
    ASSERT_TRUE(SaveSetting(keys::Defined, QStringLiteral("Yes")));
    OptionsModel model = loaded();
    EXPECT_FALSE(model.saveEnabled());
    EXPECT_FALSE(model.saveInTabOrder());
    EXPECT_EQ(model.exitCaption(), QStringLiteral("Close"));
    EXPECT_EQ(model.FirstActivation(), (Focus{{"DefaultBrowser", -1}, {"Tab3F", -1}}));

    // The CD-title tab's default button follows Save.
    EXPECT_EQ(model.NextTab().defaultButton, (Control{"exitButton", -1}));
    model.setUserName(QStringLiteral("ana"));
    EXPECT_TRUE(model.saveEnabled());
    EXPECT_TRUE(model.saveInTabOrder());
    EXPECT_EQ(model.exitCaption(), QStringLiteral("Cancel"));
    EXPECT_EQ(model.defaultButton(), SaveButton);
    EXPECT_EQ(model.NextTab().focus, (Control{"GenSelection", 6}));
    EXPECT_EQ(model.PreviousTab(), (Focus{{"DefaultBrowser", -1}, {"Tab3F", -1}}));
    EXPECT_EQ(model.SelectTab(VideosTab), (Focus{{"VidSelection", 1}, {"Tab1F", -1}}));
    EXPECT_EQ(model.SelectTab(AudiosTab), (Focus{{"AudSelection", 1}, {"Tab2F", -1}}));
}

TEST_F(OptionsModelTest, MaskBoxesAreTickedExactlyWhereTheCharacterIsOne)
{
    struct Case {
        const char *mask;
        QList<int> pictures; // boxes 1 to 9
    };
    const Case cases[] = {
        {"", QList<int>(9, 0)},
        {"1", {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"abc", QList<int>(9, 0)},
        {"1111111111111111111111111111111111111111", QList<int>(9, 1)},
        {"01020304000000000001", {0, 1, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(SaveSetting(keys::PictureOptions, QString::fromLatin1(c.mask)));
        const OptionsModel model = loaded();
        EXPECT_EQ(boxes(model, Box::Picture, 1, 9), c.pictures) << c.mask;
        EXPECT_EQ(model.value(Box::AllPictures), c.pictures == QList<int>(9, 1) ? 1 : 0) << c.mask;
        // What is shown is what a save writes back.
        EXPECT_EQ(model.MaskSettings().first().second.size(), 20) << c.mask;
    }
    ASSERT_TRUE(SaveSetting(keys::DefaultBrowser, QStringLiteral("x")));
    EXPECT_EQ(loaded().value(Box::DefaultBrowser), 0);
    ASSERT_TRUE(SaveSetting(keys::DefaultBrowser, QStringLiteral("1")));
    EXPECT_EQ(loaded().value(Box::DefaultBrowser), 1);
}

TEST_F(OptionsModelTest, WithoutADvdPlayerTheDvdBoxIsOffAndSavedAsZero)
{
    ASSERT_TRUE(SaveSetting(keys::VideoOptions, QStringLiteral("11110000000000000001")));
    OptionsModel model = loaded(false);
    EXPECT_EQ(model.value(Box::Video, 0), 0);
    EXPECT_FALSE(model.enabled(Box::Video, 0));
    EXPECT_EQ(model.value(Box::Video, 4), 1); // the Real box shows its place
    EXPECT_EQ(model.value(Box::AllVideos), 1);
    EXPECT_EQ(model.MaskSettings()[1].second, QStringLiteral("11110000000000000000"));

    // Unticking any video box unticks the box for all of them, the DVD box
    // disabled or not; ticking that one leaves the Real box alone.
    model.click(Box::Video, 2);
    EXPECT_EQ(model.value(Box::AllVideos), 0);
    model.click(Box::AllVideos);
    EXPECT_EQ(boxes(model, Box::Video, 0, 4), (QList<int>{0, 1, 1, 1, 1}));
    model.click(Box::AllVideos);
    EXPECT_EQ(boxes(model, Box::Video, 0, 4), (QList<int>{0, 0, 0, 0, 1}));
}

TEST_F(OptionsModelTest, TheBoxesForAllFilesFollowTheirGroups)
{
    ASSERT_TRUE(SaveSetting(keys::PictureOptions, QStringLiteral("00000000000000000000")));
    ASSERT_TRUE(SaveSetting(keys::AudioOptions, QStringLiteral("11111000000000000000")));
    ASSERT_TRUE(SaveSetting(keys::VideoOptions, QStringLiteral("11110000000000000000")));
    ASSERT_TRUE(SaveSetting(keys::Defined, QStringLiteral("Yes")));
    OptionsModel model = loaded();
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(model.value(Box::AllPictures), 0) << i;
        model.click(Box::Picture, i);
    }
    EXPECT_EQ(model.value(Box::AllPictures), 1);
    EXPECT_TRUE(model.saveEnabled());
    model.click(Box::Picture, 5);
    EXPECT_EQ(model.value(Box::AllPictures), 0);
    model.click(Box::AllPictures);
    EXPECT_EQ(boxes(model, Box::Picture, 1, 9), QList<int>(9, 1));
    model.click(Box::AllPictures);
    EXPECT_EQ(boxes(model, Box::Picture, 1, 9), QList<int>(9, 0));

    // Audio boxes 1 to 5 make the group; the Real box is outside it.
    EXPECT_EQ(model.value(Box::AllAudios), 1);
    model.click(Box::AllAudios);
    EXPECT_EQ(boxes(model, Box::Audio, 1, 6), (QList<int>{0, 0, 0, 0, 0, 0}));

    // The DVD box belongs to the video group while it is enabled.
    EXPECT_EQ(model.value(Box::AllVideos), 0);
    model.click(Box::Video, 0);
    EXPECT_EQ(model.value(Box::AllVideos), 1);
    model.click(Box::AllVideos);
    EXPECT_EQ(boxes(model, Box::Video, 0, 4), (QList<int>{0, 0, 0, 0, 1}));

    // The server frames follow their boxes.
    model.click(Box::General, 7);
    EXPECT_TRUE(model.proxyFrameEnabled());
    model.click(Box::General, 6);
    EXPECT_FALSE(model.serverFrameEnabled());
}

TEST_F(OptionsModelTest, NumbersStayInTheirRanges)
{
    struct Case {
        const char *snooze, *volume, *port, *proxyPort;
        int snoozeShown, volumeShown, portShown, proxyPortShown;
    };
    const Case cases[] = {
        {"15", "40", "8080", "3128", 15, 40, 8080, 3128},
        {"0", "500", "70000", "65536", 1, 100, 65535, 65535},
        {"45", "-3", "abc", "abc", 30, 0, 80, 0},
        {"x", "", "-1", "1e3", 10, 100, 0, 1000},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(SaveSetting(keys::AlarmSnoozeMinutes, QLatin1String(c.snooze)));
        ASSERT_TRUE(SaveSetting(keys::AlarmVolume, QLatin1String(c.volume)));
        ASSERT_TRUE(SaveSetting(keys::CddbServerPort, QLatin1String(c.port)));
        ASSERT_TRUE(SaveSetting(keys::CddbProxyPort, QLatin1String(c.proxyPort)));
        const OptionsModel model = loaded();
        EXPECT_EQ(model.snoozeMinutes(), c.snoozeShown) << c.snooze;
        EXPECT_EQ(model.alarmVolume(), c.volumeShown) << c.volume;
        EXPECT_EQ(model.serverPort(), c.portShown) << c.port;
        EXPECT_EQ(model.proxyPort(), c.proxyPortShown) << c.proxyPort;
    }
    OptionsModel model = loaded();
    model.setServerPort(70000);
    EXPECT_EQ(model.serverPort(), 65535);
    model.setAlarmVolume(101);
    EXPECT_EQ(model.alarmVolume(), 100);
}

TEST_F(OptionsModelTest, RestoreDefaultsChangesOnlyWhatDiffers)
{
    ASSERT_TRUE(SaveSetting(keys::Defined, QStringLiteral("Yes")));
    ASSERT_TRUE(SaveSetting(keys::CddbServerAddress, keys::CddbServerAddress.Default().toUpper()));
    OptionsModel model = loaded();
    model.RestoreDefaults();
    EXPECT_FALSE(model.saveEnabled()) << "the default server in other letters and port 80 are left";
    model.setServerAddress(QStringLiteral("cd.example.invalid"));
    model.setServerPort(8880);
    model.Saved();
    model.RestoreDefaults();
    EXPECT_EQ(model.serverAddress(), keys::CddbServerAddress.Default());
    EXPECT_EQ(model.serverPort(), 80);
    EXPECT_TRUE(model.saveEnabled());
}

TEST_F(OptionsModelTest, ADifferentFolderTurnsSaveOnAndNothingElse)
{
    ASSERT_TRUE(SaveSetting(keys::Defined, QStringLiteral("Yes")));
    ASSERT_TRUE(SaveSetting(keys::DefaultFolder, QStringLiteral("/home/ana/Media")));
    OptionsModel model = loaded();
    model.FolderChosen(QStringLiteral("/HOME/ana/media"));
    EXPECT_FALSE(model.saveEnabled());
    model.FolderChosen(QStringLiteral("/home/ana/Other"));
    EXPECT_TRUE(model.saveEnabled());
    EXPECT_EQ(model.exitCaption(), QStringLiteral("Close"));
    EXPECT_EQ(model.defaultFolder(), QStringLiteral("/home/ana/Other"));
}

TEST_F(OptionsModelTest, SaveChecksRefuseInTheirOrder)
{
    OptionsModel model = loaded();
    model.click(Box::General, 7); // proxy on, no address
    const Refusal folderGone{GeneralTab,
                             QStringLiteral("The default folder no longer exist."),
                             {"DirectoryButton", -1}};
    const Refusal noProxy{CdTitlesTab,
                          QStringLiteral("A CD-title proxy server address must be entered."),
                          {"Address2", -1}};
    EXPECT_EQ(model.SaveRefusal(false), folderGone);
    EXPECT_EQ(model.SaveRefusal(true), noProxy);
    model.setServerAddress(QStringLiteral("  "));
    EXPECT_EQ(model.SaveRefusal(true)->focus, (Control{"Address1", -1}));
    model.click(Box::General, 6); // no server: its address is not asked for
    EXPECT_EQ(model.SaveRefusal(true), noProxy);
    model.setProxyAddress(QStringLiteral("proxy.example.invalid"));
    EXPECT_EQ(model.SaveRefusal(true), std::nullopt);
}

TEST_F(OptionsModelTest, TheClosingQuestionDecidesAsTheAnswerAndTheSaveSay)
{
    struct Case {
        int answer;
        bool saves;
        OptionsModel::CloseOutcome outcome;
        int saveCalls;
    };
    const Case cases[] = {
        {7, true, {true, false, 7}, 0},  // No: closed, nothing saved
        {2, true, {false, true, 2}, 0},  // Cancel: stays open
        {6, true, {true, false, 6}, 1},  // Yes: saved and closed
        {6, false, {false, true, 6}, 1}, // Yes, the save refused: stays open
        {0, true, {true, false, 0}, 0},  // the question closed from outside: as No
    };
    for (const Case &c : cases) {
        OptionsModel model = loaded();
        int asked = 0, saved = 0;
        const auto outcome = model.Close([&] { return ++asked, c.answer; }, [&] { return ++saved, c.saves; });
        EXPECT_EQ(outcome, c.outcome) << c.answer << c.saves;
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(saved, c.saveCalls);
    }
    ASSERT_TRUE(SaveSetting(keys::Defined, QStringLiteral("Yes")));
    OptionsModel unchanged = loaded();
    int asked = 0;
    EXPECT_EQ(unchanged.Close([&] { return ++asked, 6; }, [] { return true; }), OptionsModel::CloseOutcome{});
    EXPECT_EQ(asked, 0);
}

TEST_F(OptionsModelTest, ThePasswordIsStoredEnciphered)
{
    OptionsModel model = loaded();
    model.setPassword(QStringLiteral("s3cret pässword"));
    ASSERT_TRUE(WriteOptions(model, program.path()));
    QString stored = setting(keys::CddbPassword);
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_FALSE(stored.contains(QStringLiteral("s3cret")));
    QString key = CddbPasswordKey();
    EXPECT_EQ(DecodeSetting(stored, key), QStringLiteral("s3cret pässword"));
    EXPECT_EQ(loaded().password(), QStringLiteral("s3cret pässword"));

    ASSERT_TRUE(SaveSetting(keys::CddbPassword, QStringLiteral("not hex at all")));
    EXPECT_EQ(loaded().password(), QString());
}

TEST_F(OptionsModelTest, ASaveWritesTheCatalogueShortcutsAndAssociations)
{
    folders.setSystemDefault(QStringLiteral("image/jpeg"), QStringLiteral("viewer.desktop"));
    OptionsModel model = loaded();
    model.click(Box::General, 1);  // start at log-in
    model.click(Box::QuickLaunch); // menu entry
    model.click(Box::General, 2);  // no pop-up data
    model.click(Box::Picture, 3);  // no JPEG
    model.setSnoozeMinutes(5);
    model.setAlarmVolume(70);
    AssociationsReset = false;
    ASSERT_TRUE(WriteOptions(model, program.path()));

    EXPECT_EQ(setting(keys::PictureOptions), QStringLiteral("11011111000000000001"));
    EXPECT_EQ(setting(keys::ShowPopupData), QStringLiteral("0"));
    EXPECT_EQ(setting(keys::ShowCaptions), QStringLiteral("0"));
    EXPECT_EQ(setting(keys::DefaultFolder), program.filePath(QStringLiteral("Pictures")));
    EXPECT_EQ(setting(keys::CddbServerPort), QStringLiteral("80"));
    EXPECT_EQ(setting(keys::AlarmSnoozeMinutes), QStringLiteral("5"));
    EXPECT_EQ(setting(keys::AlarmVolume), QStringLiteral("70"));
    EXPECT_FALSE(ShowPopupDataFlag);
    EXPECT_TRUE(ShowPopupHelpFlag);
    EXPECT_TRUE(AssociationsReset);
    EXPECT_TRUE(QFile::exists(FindStartupShortcut(QStringLiteral("Tessivo"))));
    EXPECT_TRUE(QFile::exists(QuickLaunchShortcutPath(QStringLiteral("Tessivo"))));
    EXPECT_TRUE(QFile::exists(associations::HandlerPath(associations::FileHandler)));
    EXPECT_EQ(support::DesktopEntryValue(FindStartupShortcut(QStringLiteral("Tessivo")), QStringLiteral("Exec")),
              program.path() + QStringLiteral("/tessivo"));

    // The next load shows the shortcuts; unticked, a save removes them.
    OptionsModel again = loaded();
    EXPECT_EQ(again.value(Box::General, 1), 1);
    EXPECT_EQ(again.value(Box::QuickLaunch), 1);
    EXPECT_EQ(again.value(Box::Picture, 3), 0);
    again.click(Box::General, 1);
    again.click(Box::QuickLaunch);
    ASSERT_TRUE(WriteOptions(again, program.path()));
    EXPECT_FALSE(QFile::exists(FindStartupShortcut(QStringLiteral("Tessivo"))));
    EXPECT_FALSE(QFile::exists(QuickLaunchShortcutPath(QStringLiteral("Tessivo"))));
}

TEST(OptionsTexts, SpeakOfThisDesktopAndAttachEveryTipOnce)
{
    QStringList all = TabCaptions();
    for (const BoxCaption &caption : BoxCaptions())
        all << caption.caption;
    for (const auto &caption : ControlCaptions())
        all << caption.second;
    QList<Control> tipped;
    for (const Tip &tip : Tips()) {
        all << tip.title << tip.text;
        for (const Control &control : tip.controls) {
            EXPECT_FALSE(tipped.contains(control)) << control.name.toStdString() << control.index;
            tipped << control;
        }
    }
    all << Heading(PicturesTab) << Heading(VideosTab) << ClosingQuestion;
    for (const QString &text : all)
        for (const char *gone : {"Windows", "Quick Launch", "CDDB", "default Tessivo", "Quorvane Tessivo"})
            EXPECT_FALSE(text.contains(QLatin1String(gone))) << text.toStdString();
    EXPECT_EQ(tipped.size(), 55);
    EXPECT_EQ(BoxCaptions().size(), 32);
}
