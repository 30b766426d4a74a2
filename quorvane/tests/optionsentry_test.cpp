// The options dialog's window over the real thumbnail window and command
// bar, on settings and desktop folders of the test's own: what it shows of
// the stored options, what its boxes, up-downs, number and text boxes do,
// the save with its checks, the closing question, keys and balloon tips.
#include "common/MessageSink.h"
#include "common/ProgramVariables.h"
#include "common/SettingsCipher.h"
#include "controls/Ciferra.h"
#include "controls/NewLabel2.h"
#include "controls/UpDown.h"
#include "platform/desktop/MimeApps.h"
#include "platform/settings/Settings.h"
#include "quorvane/CommandBar.h"
#include "quorvane/OptionsEntry.h"
#include "quorvane/core/OptionsTexts.h"
#include "tests/support/DesktopFolders.h"
#include "tests/support/Files.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/SettingsDialogChecks.h"
#include "tests/support/Snapshot.h"
#include "tests/support/ThumbnailsFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace quorvane;

using options::Box;

namespace {

class OptionsEntryTest : public support::ThumbnailsFixture {
protected:
    void SetUp() override
    {
        ThumbnailsFixture::SetUp();
        ProgramFolder = folder.path();
        TessivoExePath = folder.filePath(QStringLiteral("tessivo"));
        ShowPopupHelpFlag = false;
        SetMessageSink(&shown);
        windows.RegisterWindow(AlbumWindow::CommandBar, [] { return std::make_unique<CommandBar>(); });
        windows.RegisterWindow(AlbumWindow::OptionsEntry, [] { return std::make_unique<OptionsEntry>(); });
        load();
    }
    void TearDown() override
    {
        shown.answerWith({7, 7, 7});
        windows.UnloadWindow(AlbumWindow::OptionsEntry);
        windows.UnloadWindow(AlbumWindow::CommandBar);
        TessivoExePath.clear();
        ThumbnailsFixture::TearDown();
    }
    // Opened as the command bar's options button opens it, and activated.
    OptionsEntry &open()
    {
        QTest::qWait(20);
        windows.CommandBarWindow()->optionsButton_Click();
        OptionsEntry *d = dialog();
        EXPECT_NE(d, nullptr);
        d->Form_Activate();
        return *d;
    }
    OptionsEntry *dialog() const { return qobject_cast<OptionsEntry *>(windows.Window(AlbumWindow::OptionsEntry)); }
    // What is stored under the key; empty when nothing is (not the default).
    static QString stored(const SettingKey &key) { return GetSetting(key.Name()); }
    // Types into a text box as the user does (the old text replaced).
    static void type(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, text);
    }

    support::DesktopFolders desktop; // the settings move with it
    support::RecordedMessages shown;
};

} // namespace

TEST_F(OptionsEntryTest, AFirstRunShowsTheDefaultsOnThePicturesTabAndSaveDefinesTheOptions)
{
    desktop.setSystemDefault(QStringLiteral("image/jpeg"), QStringLiteral("viewer.desktop"));
    OptionsEntry &d = open();
    EXPECT_TRUE(OptionsEntryOpen);
    EXPECT_EQ(d.caption(), QStringLiteral(" Options"));
    EXPECT_EQ(d.TabControl->currentIndex(), 0);
    EXPECT_EQ(d.focusWidget(), d.picSelection[1]);
    EXPECT_TRUE(d.saveButton->isEnabled());
    EXPECT_EQ(d.exitButton->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(d.TabForward[0]->isDefault());
    for (int i = 1; i <= 9; ++i)
        EXPECT_TRUE(d.picSelection[i]->isChecked()) << i;
    EXPECT_TRUE(d.AllPictures->isChecked());
    // No DVD player on this desktop: the DVD box is off and cannot be ticked.
    EXPECT_FALSE(d.VidSelection[0]->isChecked());
    EXPECT_FALSE(d.VidSelection[0]->isEnabled());
    EXPECT_TRUE(d.VidSelection[1]->isChecked() && d.VidSelection[2]->isChecked() && d.VidSelection[3]->isChecked());
    EXPECT_TRUE(d.AllVideos->isChecked());
    EXPECT_TRUE(d.VidSelection[4]->isHidden() && d.AudSelection[6]->isHidden());
    EXPECT_EQ(d.SnoozeMinutes->Caption(), QStringLiteral("10"));
    EXPECT_EQ(d.AlarmVolume->Caption(), QStringLiteral("100"));
    EXPECT_EQ(d.Address1->text(), keys::CddbServerAddress.Default());
    EXPECT_EQ(int(d.Port1->value()), 80);
    EXPECT_FALSE(d.Frame2->isEnabled());
    EXPECT_EQ(d.Password->echoMode(), QLineEdit::Password);
    // The test's home has no pictures folder: the home folder.
    EXPECT_TRUE(d.DefaultFolder->Caption().contains(QStringLiteral("/home")))
        << d.DefaultFolder->Caption().toStdString();
    QList<QImage> tabs;
    for (int tab = 0; tab < 5; ++tab) {
        d.TabControl->setCurrentIndex(tab);
        tabs << d.grab().toImage();
    }
    support::SaveSnapshotRow(tabs, QStringLiteral("quorvane_optionsentry_tabs"));
    d.TabControl->setCurrentIndex(0);

    // Saving unchanged defaults still defines the options.
    QDir().mkpath(d.Model().defaultFolder());
    d.saveButton->click();
    EXPECT_TRUE(shown.shown.isEmpty());
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_FALSE(OptionsEntryOpen);
    EXPECT_EQ(stored(keys::Defined), QStringLiteral("Yes"));
    EXPECT_EQ(stored(keys::PictureOptions), QStringLiteral("11111111000000000001"));
    EXPECT_EQ(stored(keys::VideoOptions), QStringLiteral("11100000000000000000"));
    EXPECT_EQ(stored(keys::AudioOptions), QStringLiteral("11111100000000000000"));
    EXPECT_EQ(stored(keys::AlarmSnoozeMinutes), QStringLiteral("10"));
    EXPECT_TRUE(AssociationsReset);
    EXPECT_EQ(desktop::MimeAppsFile(support::ContentsOf(desktop.userMimeApps())).defaults(QStringLiteral("image/jpeg")),
              QStringList{QStringLiteral("Quorvane.File.desktop")});
    EXPECT_EQ(stored(keys::JPGPrior), QStringLiteral("viewer.desktop"));
}

TEST_F(OptionsEntryTest, ALaterRunOpensOnTheGeneralTabWithSaveOffUntilSomethingChanges)
{
    SaveSetting(keys::Defined, QStringLiteral("Yes"));
    SaveSetting(keys::VideoOptions, QStringLiteral("11110000000000000001"));
    OptionsEntry &d = open();
    EXPECT_EQ(d.TabControl->currentIndex(), int(options::GeneralTab));
    EXPECT_FALSE(d.saveButton->isEnabled());
    EXPECT_EQ(d.saveButton->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(d.exitButton->text(), QStringLiteral("Close"));
    EXPECT_TRUE(d.TabForward[3]->isDefault());
    // A stored streaming type shows as it was and stays out of the group.
    EXPECT_TRUE(d.VidSelection[4]->isChecked());
    d.TabControl->setCurrentIndex(options::VideosTab);
    d.AllVideos->click();
    d.AllVideos->click();
    EXPECT_TRUE(d.AllVideos->isChecked());
    EXPECT_TRUE(d.VidSelection[4]->isChecked());
    EXPECT_TRUE(d.saveButton->isEnabled());
    EXPECT_EQ(d.exitButton->text(), QStringLiteral("Cancel"));

    // On the CD-title tab the default button is Save once something changed.
    d.TabControl->setCurrentIndex(options::CdTitlesTab);
    EXPECT_TRUE(d.saveButton->isDefault());
}

TEST_F(OptionsEntryTest, TheBoxesForAllFilesFollowTheirGroupsAndTheServerFramesTheirBoxes)
{
    OptionsEntry &d = open();
    d.AllPictures->click();
    for (int i = 1; i <= 9; ++i)
        EXPECT_FALSE(d.picSelection[i]->isChecked()) << i;
    for (int i = 1; i <= 8; ++i)
        d.picSelection[i]->click();
    EXPECT_FALSE(d.AllPictures->isChecked());
    d.picSelection[9]->click();
    EXPECT_TRUE(d.AllPictures->isChecked());
    d.AudSelection[2]->click();
    EXPECT_FALSE(d.AllAudios->isChecked());

    d.TabControl->setCurrentIndex(options::CdTitlesTab);
    EXPECT_TRUE(d.Frame1->isEnabled() && d.Address1->isEnabled() && d.resetButton->isEnabled());
    d.GenSelection[6]->click();
    EXPECT_FALSE(d.Frame1->isEnabled() || d.Address1->isEnabled() || d.Port1->isEnabled());
    EXPECT_EQ(d.Label3->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    d.GenSelection[7]->click();
    EXPECT_TRUE(d.Frame2->isEnabled() && d.Password->isEnabled());
    EXPECT_EQ(d.Label11->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

TEST_F(OptionsEntryTest, TheUpDownsAndPortBoxesStayWithinTheirRanges)
{
    SaveSetting(keys::Defined, QStringLiteral("Yes"));
    SaveSetting(keys::AlarmSnoozeMinutes, QStringLiteral("29"));
    SaveSetting(keys::AlarmVolume, QStringLiteral("500")); // out of range: the largest
    OptionsEntry &d = open();
    EXPECT_EQ(d.AlarmVolume->Caption(), QStringLiteral("100"));
    EXPECT_FALSE(d.saveButton->isEnabled());
    struct Case {
        UpDown *control;
        bool up;
        int clicks;
        NewLabel2 *label;
        const char *shown;
    };
    const Case cases[] = {
        {d.UpDown1, true, 3, d.SnoozeMinutes, "30"}, {d.UpDown1, false, 40, d.SnoozeMinutes, "1"},
        {d.UpDown2, true, 1, d.AlarmVolume, "100"},  {d.UpDown2, false, 101, d.AlarmVolume, "0"},
        {d.UpDown2, true, 2, d.AlarmVolume, "2"},
    };
    for (const Case &c : cases) {
        for (int i = 0; i < c.clicks; ++i)
            (c.up ? c.control->upButton() : c.control->downButton())->click();
        EXPECT_EQ(c.label->Caption(), QLatin1String(c.shown)) << c.clicks;
    }
    EXPECT_TRUE(d.saveButton->isEnabled());

    d.TabControl->setCurrentIndex(options::CdTitlesTab);
    d.GenSelection[7]->click();
    for (Ciferra *port : {d.Port1, d.Port2}) {
        port->textBox()->setFocus();
        port->textBox()->selectAll();
        QTest::keyClicks(port->textBox(), QStringLiteral("70000"));
        EXPECT_EQ(int(port->value()), 65535) << port->objectName().toStdString();
    }
    EXPECT_EQ(d.Model().serverPort(), 65535);
    EXPECT_EQ(d.Model().proxyPort(), 65535);

    // Restore Defaults puts back the server and its port.
    type(d.Address1, QStringLiteral("titles.example.invalid"));
    d.resetButton->click();
    EXPECT_EQ(d.Address1->text(), keys::CddbServerAddress.Default());
    EXPECT_EQ(int(d.Port1->value()), 80);
}

TEST_F(OptionsEntryTest, ARefusedSaveShowsItsTabAndMessageAndWritesNothing)
{
    struct Case {
        const char *name;
        std::function<void(OptionsEntry &)> spoil;
        int tab;
        QString message;
        const char *focus;
    };
    const Case cases[] = {
        {"default folder gone", [](OptionsEntry &d) { QDir(d.Model().defaultFolder()).removeRecursively(); },
         options::GeneralTab, QStringLiteral("The default folder no longer exist."), "DirectoryButton"},
        {"no server address",
         [](OptionsEntry &d) {
             d.TabControl->setCurrentIndex(options::CdTitlesTab);
             type(d.Address1, QStringLiteral("   "));
         },
         options::CdTitlesTab, QStringLiteral("A CD-title server address must be entered."), "Address1"},
        {"proxy without address",
         [](OptionsEntry &d) {
             d.TabControl->setCurrentIndex(options::CdTitlesTab);
             d.GenSelection[7]->click();
         },
         options::CdTitlesTab, QStringLiteral("A CD-title proxy server address must be entered."), "Address2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        OptionsEntry &d = open();
        QDir().mkpath(d.Model().defaultFolder());
        d.TabControl->setCurrentIndex(options::PicturesTab);
        c.spoil(d);
        d.show();
        d.activateWindow();
        d.saveButton->click();
        ASSERT_EQ(shown.shown.size(), 1);
        EXPECT_EQ(shown.shown[0].prompt, c.message);
        EXPECT_EQ(shown.shown[0].buttons, 48);
        EXPECT_EQ(d.TabControl->currentIndex(), c.tab);
        EXPECT_EQ(d.focusWidget(), d.ControlWidget({QLatin1String(c.focus), -1}));
        EXPECT_NE(dialog(), nullptr);
        EXPECT_TRUE(stored(keys::Defined).isEmpty());
        EXPECT_TRUE(stored(keys::PictureOptions).isEmpty());
        shown.answerWith({7});
        d.exitButton->click();
        ASSERT_EQ(dialog(), nullptr);
    }
}

TEST_F(OptionsEntryTest, TheClosingQuestionDecidesWhatHappensToTheChanges)
{
    support::CheckClosingQuestion<OptionsEntry>(
        shown,
        {
            {"No", 7, false, true, false, 1},
            {"Cancel", 2, false, false, false, 1},
            {"Yes", 6, false, true, true, 1},
            {"Yes, the save refused", 6, true, false, false, 2},
            {"closed from outside", 0, false, true, false, 1},
        },
        options::ClosingQuestion, QStringLiteral("Exit Options Entry"),
        [&](const support::ClosingCase &c) -> OptionsEntry & {
            DeleteSetting(keys::Defined);
            DeleteSetting(keys::PictureOptions);
            OptionsEntry &d = open();
            QDir().mkpath(d.Model().defaultFolder());
            d.picSelection[4]->click();
            if (c.refused)
                type(d.Address1, QString());
            return d;
        },
        [&] { return dialog(); },
        [&](const support::ClosingCase &c) {
            EXPECT_EQ(stored(keys::PictureOptions) == QLatin1String("11101111000000000001"), c.written);
            EXPECT_EQ(stored(keys::Defined) == QLatin1String("Yes"), c.written);
        });
}

TEST_F(OptionsEntryTest, ThePasswordIsStoredEncipheredAndShownAsStars)
{
    OptionsEntry &d = open();
    QDir().mkpath(d.Model().defaultFolder());
    d.TabControl->setCurrentIndex(options::CdTitlesTab);
    d.GenSelection[7]->click();
    type(d.Address2, QStringLiteral("proxy.example.invalid"));
    type(d.UserName, QStringLiteral("someone"));
    type(d.Password, QStringLiteral("Hidden42"));
    EXPECT_EQ(d.Password->displayText(),
              QString(8, QChar(char16_t(d.Password->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter)))));
    d.saveButton->click();
    ASSERT_EQ(dialog(), nullptr);
    EXPECT_FALSE(support::ContentsOf(SettingsFilePath()).contains("Hidden42"));
    QString key = CddbPasswordKey();
    QString cipher = stored(keys::CddbPassword);
    EXPECT_EQ(DecodeSetting(cipher, key), QStringLiteral("Hidden42"));
    EXPECT_EQ(stored(keys::CddbProxyAddress), QStringLiteral("proxy.example.invalid"));

    // Shown again, deciphered.
    OptionsEntry &again = open();
    EXPECT_EQ(again.Password->text(), QStringLiteral("Hidden42"));
    EXPECT_EQ(again.UserName->text(), QStringLiteral("someone"));
}

TEST_F(OptionsEntryTest, TheFolderButtonTakesTheChosenFolderAndACancelKeepsTheOld)
{
    SaveSetting(keys::Defined, QStringLiteral("Yes"));
    const QString chosen = folder.filePath(QStringLiteral("Chosen pictures"));
    QDir().mkpath(chosen);
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "chosen");
        windows.onChooseDirectory = [&](const QString &, const QString &mode) {
            EXPECT_EQ(mode, QStringLiteral("Show"));
            if (!cancel) {
                ChosenFolder = chosen;
                DirectoryCancelled = false;
            }
        };
        OptionsEntry &d = open();
        const QString before = d.Model().defaultFolder();
        d.DirectoryButton->click();
        EXPECT_EQ(windows.chooserStarts.last(), before);
        EXPECT_EQ(d.saveButton->isEnabled(), !cancel);
        EXPECT_EQ(d.Model().defaultFolder(), cancel ? before : chosen);
        if (!cancel) {
            EXPECT_TRUE(d.DefaultFolder->Caption().contains(QStringLiteral("Chosen")))
                << d.DefaultFolder->Caption().toStdString();
            d.saveButton->click();
            EXPECT_EQ(stored(keys::DefaultFolder), chosen);
        } else {
            d.exitButton->click();
        }
        EXPECT_EQ(dialog(), nullptr);
    }
}

TEST_F(OptionsEntryTest, ShiftEscapeEndsTheProgramOnlyWhenTheDialogCloses)
{
    open();
    support::CheckShiftEscapeEndsTheProgramOnlyWhenTheDialogCloses(shown, windows, [&] { return dialog(); });
    ShiftEscapeExit = false;
}

TEST_F(OptionsEntryTest, TheBalloonTipsFollowTheHelpSetting)
{
    ShowPopupHelpFlag = true;
    OptionsEntry &d = open();
    // Every control a tip names is there and has it.
    int expected = 0;
    for (const options::Tip &tip : options::Tips())
        for (const options::Control &control : tip.controls) {
            ++expected;
            QWidget *w = d.ControlWidget(control);
            ASSERT_NE(w, nullptr) << control.name.toStdString() << control.index;
            ASSERT_TRUE(d.BalloonOCX.Tip(w).has_value()) << control.name.toStdString() << control.index;
            EXPECT_EQ(d.BalloonOCX.Tip(w)->title, tip.title);
        }
    EXPECT_EQ(d.BalloonOCX.TipCount(), expected);
    const auto tip = d.BalloonOCX.Tip(d.exitButton);
    ASSERT_TRUE(tip.has_value());
    EXPECT_EQ(tip->title, QStringLiteral("Close/Cancel"));
    ASSERT_TRUE(d.BalloonOCX.Tip(d.UpDown2).has_value());
    EXPECT_EQ(d.BalloonOCX.Tip(d.UpDown2)->title, QStringLiteral("Alarm Clock Volume Level"));
    ShowPopupHelpFlag = false;
    d.Form_Activate();
    EXPECT_EQ(d.BalloonOCX.TipCount(), 0);
}
