// The album chooser on a copy of the real data file: what it lists, what
// each button and key does to the albums and the program's state, the
// e-mail of an album through a stand-in xdg-email first on PATH, and its
// closing when another window of the program becomes active.
#include "common/DataFile.h"
#include "common/PlaylistTables.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "quorvane/AlbumSelect.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/Main.h"
#include "quorvane/core/MediaModule.h"
#include "tests/support/Files.h"
#include "tests/support/RecordedKeys.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/Snapshot.h"
#include "tests/support/StubProgram.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/Waiting.h"
#include "tests/support/WorkArea.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

const QString DeleteQuestion = QStringLiteral("Are you sure you wish to delete this album?");
const QString MailProblem = QStringLiteral("A problem has occurred while trying to send an e-mail.");

// The windows of later work, recording what the chooser asks of them.
class FakeWindows : public AlbumWindows {
public:
    QStringList calls;
    void ChangeDirectory() override { calls << QStringLiteral("ChangeDirectory %1").arg(CurrentAlbumID); }
    void LoadHelp() override { calls << QStringLiteral("LoadHelp"); }
    void SetDirectoryCaptions(const QString &label, const QString &name) override
    {
        calls << QStringLiteral("captions [%1] [%2]").arg(label, name);
    }
    void ShowAlbumEditor(bool newAlbum) override
    {
        calls << QStringLiteral("editor %1 %2").arg(newAlbum ? "new" : "album").arg(CurrentAlbumID);
    }
};

class AlbumSelectTest : public ::testing::Test {
protected:
    support::ScopedConfigHome config;
    support::TempProgramFolder folder;
    support::ScratchFolder bin, media;
    support::ScopedPathFirst path{bin.root()};
    support::RecordedMessages messages;
    FakeWindows windows;
    support::RecordedKeys services;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        RegisterAlbumWindows(windows);
        SetAlbumWindows(&windows);
        ShowPopupHelpFlag = false;
        ASSERT_TRUE(OpenDataFile());
        ASSERT_TRUE(support::WriteStubProgram(bin.root(), QStringLiteral("xdg-email")));
    }
    void TearDown() override
    {
        windows.UnloadWindow(AlbumWindow::AlbumSelect);
        CloseDataFile();
        SetAlbumWindows(nullptr);
    }

    int addAlbum(const QString &name, const QString &type = QStringLiteral("B"))
    {
        const std::optional<int> id = addPlaylist(name, type, false);
        EXPECT_TRUE(id);
        return id.value_or(0);
    }
    // Keys from here on are given out from `next`.
    void keysFrom(int next)
    {
        ASSERT_TRUE(DataConnection.execute(QStringLiteral("INSERT INTO PlaylistHeader (PlaylistID, PlaylistName, "
                                                          "PlaylistType) VALUES (%1, 'gap', 'A')")
                                               .arg(next - 1)));
    }
    // The chooser as the command bar opens it: loaded, placed, shown.
    AlbumSelect *open()
    {
        windows.LoadAlbumSelect();
        auto *chooser = qobject_cast<AlbumSelect *>(windows.Window(AlbumWindow::AlbumSelect));
        if (!chooser)
            return nullptr;
        windows.PlaceAlbumSelect(600, 900);
        windows.ShowAlbumSelect();
        EXPECT_TRUE(QTest::qWaitForWindowActive(chooser));
        return chooser;
    }
    bool isOpen() const { return windows.Window(AlbumWindow::AlbumSelect) != nullptr; }
    static QStringList listed(AlbumSelect *chooser)
    {
        QStringList names;
        for (int i = 0; i < chooser->AlbumList->count(); ++i)
            names << chooser->AlbumList->itemText(i);
        return names;
    }
    static void press(AlbumSelect *chooser, Qt::Key key) { QTest::keyClick(chooser->AlbumList, key); }
    // Deletes the selected album, answering the question with Yes.
    void deleteSelected(AlbumSelect *chooser)
    {
        messages.answerWith({6});
        chooser->deleteButton->click();
    }
};

} // namespace

TEST_F(AlbumSelectTest, ListsTheAlbumsByNameWithTheStoredOneSelected)
{
    addAlbum(QStringLiteral("holiday"));
    const int autumn = addAlbum(QStringLiteral("Autumn"));
    addAlbum(QStringLiteral("beats"), QStringLiteral("A"));
    addAlbum(QString());
    const int beach = addAlbum(QStringLiteral("beach"));
    addAlbum(QStringLiteral("clips"), QStringLiteral("V"));
    const int second = addAlbum(QStringLiteral("beach"));
    ASSERT_TRUE(SaveSetting(keys::AlbumSelected, QString::number(second)));

    AlbumSelect *chooser = open();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(AlbumSelectOpen);
    EXPECT_EQ(listed(chooser), (QStringList{"Autumn", "beach", "beach", "holiday"}));
    EXPECT_EQ(AlbumIDList[0], autumn);
    EXPECT_EQ(AlbumIDList[1], beach);
    EXPECT_EQ(chooser->AlbumList->currentIndex(), 2);
    EXPECT_EQ(chooser->DefaultButton(), chooser->openButton);
    EXPECT_EQ(chooser->Label4->caption(), QStringLiteral(" Album Selection"));
    EXPECT_EQ(chooser->Label3->caption(), QStringLiteral("Album name:"));
    const QStringList captions = {"&Open", "&E-Mail", "Close", "&Add new", "&Change", "&Delete"};
    const QList<QPushButton *> buttons = {chooser->openButton, chooser->emailButton,  chooser->cancelButton,
                                          chooser->addButton,  chooser->changeButton, chooser->deleteButton};
    for (int i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->text(), captions[i]);
        EXPECT_TRUE(buttons[i]->isEnabled());
    }
    EXPECT_EQ(windows.AlbumSelectSize(), QSize(AlbumSelect::DesignWidth, AlbumSelect::DesignHeight));
    EXPECT_EQ(windows.calls, QStringList{"LoadHelp"});

    support::SaveSnapshot(chooser, QStringLiteral("quorvane_albumselect"));
    const QImage shot = chooser->grab().toImage();
    EXPECT_EQ(shot.pixelColor(100, 10), QColor(0, 0, 0x80)) << "the navy caption strip";
    EXPECT_GT(shot.pixelColor(5, 30).red(), shot.pixelColor(5, shot.height() - 3).red()) << "the gradient";
    const QRect openArea = chooser->openButton->geometry();
    EXPECT_EQ(openArea, QRect(16, 70, 57, 21));
    EXPECT_NEAR(shot.pixelColor(openArea.left() + 6, openArea.center().y()).red(), 192, 8);

    // A stored album that is not listed (gone, or without a name) selects the first.
    for (const QString &stored : {QStringLiteral("99999"), QStringLiteral("abc")}) {
        windows.UnloadAlbumSelect();
        ASSERT_TRUE(SaveSetting(keys::AlbumSelected, stored));
        chooser = open();
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->AlbumList->currentIndex(), 0);
    }
}

TEST_F(AlbumSelectTest, OpenAddChangeAndTheirKeys)
{
    addAlbum(QStringLiteral("one"));
    const int two = addAlbum(QStringLiteral("two"));
    const struct {
        const char *name;
        std::function<void(AlbumSelect *)> act;
        QStringList calls;
        int album;
    } cases[] = {
        {"Enter opens",
         [](AlbumSelect *c) { press(c, Qt::Key_Return); },
         {"captions [Album:] [ two]", QStringLiteral("ChangeDirectory %1").arg(two)},
         two},
        {"Open",
         [](AlbumSelect *c) { c->openButton->click(); },
         {"captions [Album:] [ two]", QStringLiteral("ChangeDirectory %1").arg(two)},
         two},
        {"Insert adds", [](AlbumSelect *c) { press(c, Qt::Key_Insert); }, {"editor new 0"}, 0},
        {"Add new", [](AlbumSelect *c) { c->addButton->click(); }, {"editor new 0"}, 0},
        {"Change", [](AlbumSelect *c) { c->changeButton->click(); }, {QStringLiteral("editor album %1").arg(two)}, two},
        {"Close", [](AlbumSelect *c) { c->cancelButton->click(); }, {}, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(SaveSetting(keys::AlbumSelected, QString::number(two)));
        AlbumMode = false;
        CurrentAlbumID = -1;
        AlbumSelect *chooser = open();
        ASSERT_NE(chooser, nullptr);
        windows.calls.clear();
        c.act(chooser);
        EXPECT_EQ(windows.calls, c.calls);
        EXPECT_EQ(CurrentAlbumID, c.album);
        EXPECT_FALSE(isOpen());
        EXPECT_FALSE(AlbumSelectOpen);
        const bool opened = QByteArray(c.name).contains("pen");
        EXPECT_EQ(AlbumMode, opened);
        if (opened) {
            EXPECT_EQ(CurrentFolder, QStringLiteral("two"));
        }
    }
    EXPECT_TRUE(messages.shown.isEmpty());

    // Other keys go to the shared key handler, which closes the window on F2.
    AlbumSelect *chooser = open();
    ASSERT_NE(chooser, nullptr);
    press(chooser, Qt::Key_Escape);
    press(chooser, Qt::Key_F2);
    EXPECT_EQ(services.keys, (QStringList{"AlbumSelect 27 0 1 0", "AlbumSelect 113 0 1 0"}));
}

TEST_F(AlbumSelectTest, DeletingKeepsTheListPairedWithTheAlbums)
{
    keysFrom(39998);
    const int first = addAlbum(QStringLiteral("a first"));
    const int middle = addAlbum(QStringLiteral("b middle"));
    const int behind = addAlbum(QStringLiteral("c behind"));
    const int last = addAlbum(QStringLiteral("d last"));
    ASSERT_EQ(behind, 40000);
    ASSERT_TRUE(saveAlbumEntries(middle, {QStringLiteral("/m.jpg")}));
    const QString picture = media.write(QStringLiteral("behind one.jpg"), "x");
    const QString song = media.write(QStringLiteral("behind two.mp3"), "y");
    ASSERT_TRUE(saveAlbumEntries(behind, {picture, song}));
    ASSERT_TRUE(SaveSetting(keys::AlbumSelected, QString::number(middle)));

    AlbumSelect *chooser = open();
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->AlbumList->currentIndex(), 1);

    // No keeps everything.
    messages.answerWith({7});
    press(chooser, Qt::Key_Delete);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].prompt, DeleteQuestion);
    EXPECT_EQ(messages.shown[0].buttons, 292);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Delete Album"));
    EXPECT_EQ(listed(chooser).size(), 4);
    EXPECT_TRUE(isOpen());

    // Yes deletes the stored album: header and entries; the setting goes to "0".
    deleteSelected(chooser);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(listed(chooser), (QStringList{"a first", "c behind", "d last"}));
    EXPECT_EQ(AlbumIDList, (QList<int>{first, behind, last}));
    EXPECT_EQ(chooser->AlbumList->currentIndex(), 0);
    EXPECT_FALSE(readPlaylistHeader(middle));
    EXPECT_TRUE(playlistFiles(middle).isEmpty());
    EXPECT_EQ(GetSetting(keys::AlbumSelected), QStringLiteral("0"));

    // The album behind the deleted one mails, changes, opens and deletes itself.
    chooser->AlbumList->setCurrentIndex(1);
    chooser->emailButton->click();
    EXPECT_EQ(support::StubArguments(bin.root(), QStringLiteral("xdg-email")),
              std::optional<QStringList>({QStringLiteral("--attach"), QFileInfo(picture).canonicalFilePath(),
                                          QStringLiteral("--attach"), QFileInfo(song).canonicalFilePath()}));
    EXPECT_TRUE(isOpen()) << "E-Mail leaves the chooser open";
    EXPECT_EQ(GetSetting(keys::AlbumSelected), QStringLiteral("40000"));
    EXPECT_EQ(CurrentAlbumID, 40000);

    ASSERT_TRUE(SaveSetting(keys::AlbumSelected, QString::number(first)));
    chooser->AlbumList->setCurrentIndex(1);
    deleteSelected(chooser);
    EXPECT_EQ(GetSetting(keys::AlbumSelected), QString::number(first)) << "another album's deletion leaves it";
    EXPECT_FALSE(readPlaylistHeader(behind));
    EXPECT_TRUE(readPlaylistHeader(first) && readPlaylistHeader(last));
    EXPECT_EQ(AlbumIDList, (QList<int>{first, last}));
    EXPECT_TRUE(messages.prompts().filter(MailProblem).isEmpty());
}

TEST_F(AlbumSelectTest, AfterTheLastAlbumOnlyAddAndCloseAct)
{
    const int only = addAlbum(QStringLiteral("only"));
    AlbumSelect *chooser = open();
    ASSERT_NE(chooser, nullptr);
    deleteSelected(chooser);
    EXPECT_FALSE(readPlaylistHeader(only));
    EXPECT_EQ(chooser->AlbumList->count(), 0);
    EXPECT_TRUE(AlbumIDList.isEmpty());
    for (QPushButton *button :
         {chooser->openButton, chooser->emailButton, chooser->changeButton, chooser->deleteButton})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_TRUE(chooser->addButton->isEnabled());
    EXPECT_TRUE(chooser->addButton->isDefault());
    EXPECT_FALSE(chooser->openButton->isDefault());
    support::SaveSnapshot(chooser, QStringLiteral("quorvane_albumselect_empty"));

    messages.clear();
    press(chooser, Qt::Key_Delete);
    EXPECT_TRUE(messages.shown.isEmpty()) << "Delete does nothing while its button is disabled";
    windows.calls.clear();
    press(chooser, Qt::Key_Return);
    EXPECT_EQ(windows.calls, QStringList{"editor new 0"});
    EXPECT_FALSE(isOpen());
}

TEST_F(AlbumSelectTest, WithoutAlbumsTheChooserHandsOverToANewAlbum)
{
    addAlbum(QStringLiteral("an audio playlist"), QStringLiteral("A"));
    CurrentAlbumID = 7;
    EXPECT_EQ(open(), nullptr);
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(AlbumSelectOpen);
    EXPECT_EQ(windows.calls, QStringList{"editor new 0"});
    EXPECT_EQ(CurrentAlbumID, 0);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(AlbumSelectTest, ADataFileThatCannotBeReadOrWrittenIsReported)
{
    const int kept = addAlbum(QStringLiteral("kept"));
    ASSERT_TRUE(SaveSetting(keys::AlbumSelected, QString::number(kept)));

    // Another program holds the write lock: the deletion waits, then gives up whole.
    AlbumSelect *chooser = open();
    ASSERT_NE(chooser, nullptr);
    Database other;
    ASSERT_EQ(other.open(DataFilePath, DataPassword.toUtf8()), Database::Status::Ok);
    ASSERT_TRUE(other.execute(QStringLiteral("BEGIN IMMEDIATE")));
    ASSERT_TRUE(DataConnection.execute(QStringLiteral("PRAGMA busy_timeout = 100")));
    deleteSelected(chooser);
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[1].prompt, QStringLiteral("The album could not be deleted."));
    EXPECT_EQ(messages.shown[1].buttons, 48);
    EXPECT_EQ(messages.shown[1].title, QStringLiteral("Delete Album"));
    EXPECT_EQ(listed(chooser), QStringList{"kept"});
    EXPECT_EQ(GetSetting(keys::AlbumSelected), QString::number(kept));
    EXPECT_TRUE(isOpen());
    ASSERT_TRUE(other.execute(QStringLiteral("ROLLBACK")));
    other.close();
    EXPECT_TRUE(readPlaylistHeader(kept));
    windows.UnloadAlbumSelect();

    // Without a usable data file the chooser stays closed with the data file's message.
    messages.clear();
    windows.calls.clear();
    DataConnection.close();
    EXPECT_EQ(open(), nullptr);
    EXPECT_EQ(messages.prompts(), QStringList{"The Quorvane data file is missing or corrupted!"});
    EXPECT_TRUE(windows.calls.isEmpty()) << "no new album is offered";
    EXPECT_FALSE(AlbumSelectOpen);
}

TEST_F(AlbumSelectTest, EmailProblemsShowTheMailMessage)
{
    const int album = addAlbum(QStringLiteral("pictures"));
    ASSERT_TRUE(saveAlbumEntries(album, {media.write(QStringLiteral("here.jpg"), "x"), media.path("gone.jpg")}));
    AlbumSelect *chooser = open();
    ASSERT_NE(chooser, nullptr);
    chooser->emailButton->click();
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.prompts(), QStringList{MailProblem});
    EXPECT_EQ(messages.shown[0].buttons, 0);
    EXPECT_TRUE(messages.shown[0].title.isEmpty());
    EXPECT_EQ(support::StubStarts(bin.root(), QStringLiteral("xdg-email")), 0);
    EXPECT_TRUE(isOpen());

    // The mail program fails after it started: its message comes late.
    ASSERT_TRUE(saveAlbumEntries(album, {media.path("here.jpg")}));
    ASSERT_TRUE(support::WriteStubProgram(bin.root(), QStringLiteral("xdg-email"), 1));
    messages.clear();
    chooser->emailButton->click();
    EXPECT_TRUE(support::WaitFor([&] { return !messages.shown.isEmpty(); }));
    EXPECT_EQ(messages.prompts(), QStringList{MailProblem});
}

TEST_F(AlbumSelectTest, AnotherWindowOrTheMailProgramTakingTheActivationClosesIt)
{
    addAlbum(QStringLiteral("one"));
    AlbumSelect *chooser = open();
    ASSERT_NE(chooser, nullptr);
    ui::Form other;
    other.Load();
    other.Show();
    other.activateWindow();
    EXPECT_TRUE(support::WaitFor([&] { return !isOpen(); }));
    EXPECT_FALSE(AlbumSelectOpen);
    EXPECT_TRUE(windows.calls.filter(QStringLiteral("editor")).isEmpty()) << "no action";
    EXPECT_TRUE(windows.calls.filter(QStringLiteral("ChangeDirectory")).isEmpty());
    other.Unload();

    // Another program becoming active leaves it open, until a mail program was started.
    chooser = open();
    ASSERT_NE(chooser, nullptr);
    support::OtherProgramWindow otherProgram;
    ASSERT_TRUE(otherProgram.giveFocusTo(chooser));
    ASSERT_TRUE(otherProgram.takeFocus());
    EXPECT_TRUE(isOpen());
    ASSERT_TRUE(otherProgram.giveFocusTo(chooser));
    chooser->emailButton->click();
    EXPECT_TRUE(support::StubArguments(bin.root(), QStringLiteral("xdg-email")));
    EXPECT_TRUE(isOpen());
    ASSERT_TRUE(otherProgram.takeFocus());
    EXPECT_TRUE(support::WaitFor([&] { return !isOpen(); }));
}

TEST_F(AlbumSelectTest, BalloonHelpFollowsTheOption)
{
    addAlbum(QStringLiteral("one"));
    ShowPopupHelpFlag = true;
    AlbumSelect *chooser = open();
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->BalloonOCX.TipCount(), 7);
    const struct {
        QWidget *control;
        const char *text, *title;
    } tips[] = {
        {chooser->AlbumList, "Select an existing album", "Album Name"},
        {chooser->openButton, "Click here to open an existing album", "Open"},
        {chooser->emailButton, "Click here to e-mail an existing album", "E-Mail"},
        {chooser->cancelButton, "Click here to close the album selection form", "Close"},
        {chooser->addButton, "Click here to add a new album", "Add New"},
        {chooser->changeButton, "Click here to change an existing album", "Change"},
        {chooser->deleteButton, "Click here to delete an existing album", "Delete"},
    };
    for (const auto &tip : tips) {
        const auto info = chooser->BalloonOCX.Tip(tip.control);
        ASSERT_TRUE(info) << tip.title;
        EXPECT_EQ(info->text, QString::fromLatin1(tip.text));
        EXPECT_EQ(info->title, QString::fromLatin1(tip.title));
        EXPECT_EQ(info->icon, BalloonTips::InformationIcon);
        EXPECT_EQ(info->visibleMs, 65535);
    }
    EXPECT_EQ(HelpForm.data(), chooser);

    // Switched off, the tips go at the next activation.
    ShowPopupHelpFlag = false;
    chooser->Form_Activate();
    EXPECT_EQ(chooser->BalloonOCX.TipCount(), 0);
}
