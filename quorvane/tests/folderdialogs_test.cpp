// The folder chooser, the rename window and the replace question on real
// folders: what each mode shows, what OK hands over and refuses, renames
// that never replace another file and that the caption, the list entry and
// the cell follow, and the answers of the question however it is closed,
// also under a real copy.
#include "common/CaptionTable.h"
#include "common/DataFile.h"
#include "common/Paths.h"
#include "common/ProgramVariables.h"
#include "controls/ExplorerTreeView.h"
#include "controls/NewTabControl.h"
#include "platform/core/KeyCodes.h"
#include "platform/files/FileSystemObject.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "quorvane/ChooseDirectory.h"
#include "quorvane/FileOperations.h"
#include "quorvane/Main.h"
#include "quorvane/PictureLoading.h"
#include "quorvane/RenameFile.h"
#include "quorvane/ReplaceVerify.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/MediaModule.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/Files.h"
#include "tests/support/PrivateMount.h"
#include "tests/support/RecordedKeys.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/Snapshot.h"
#include "tests/support/ThumbnailsFixture.h"
#include "tests/support/Waiting.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

const QString InvalidName = QStringLiteral("The file name is not valid.");
const QString MissingFolder = QStringLiteral("The selected folder is missing or invalid");

// The thumbnail window and the real dialogs, the shared keys recorded.
class FolderDialogsTest : public support::ThumbnailsFixture {
protected:
    support::RecordedMessages messages;
    QStringList agentWaits;

    void TearDown() override
    {
        support::ThumbnailsFixture::TearDown();
        FileSystem = nullptr;
    }

    void SetUp() override
    {
        support::ThumbnailsFixture::SetUp();
        // The base's message box took the messages: they come here.
        SetMessageSink(&messages);
        // The folder trees show the test's folder as the one drive.
        auto drives = std::make_shared<support::FakeDriveSource>();
        drives->list = {support::FakeDriveSource::drive(folder.path(), drivetype::Fixed)};
        FileSystem = std::make_shared<FileSystemObject>(drives);
        for (AlbumWindow id : {AlbumWindow::ChooseDirectory, AlbumWindow::RenameFile, AlbumWindow::ReplaceVerify})
            windows.RegisterWindow(id, [id] {
                return id == AlbumWindow::ChooseDirectory ? std::unique_ptr<ui::Form>(new ChooseDirectory)
                       : id == AlbumWindow::RenameFile    ? std::unique_ptr<ui::Form>(new RenameFile)
                                                          : std::unique_ptr<ui::Form>(new ReplaceVerify);
            });
    }

    ChooseDirectory *display(const QString &start, const QString &mode)
    {
        windows.AlbumWindows::ChooseDirectoryDisplay(start, mode);
        return qobject_cast<ChooseDirectory *>(windows.Window(AlbumWindow::ChooseDirectory));
    }
    bool chooserOpen() const { return windows.Window(AlbumWindow::ChooseDirectory) != nullptr; }
};

} // namespace

TEST_F(FolderDialogsTest, TheChooserShowsItsModeAndHandsOverTheFolderAndName)
{
    const QString start = makeFolder({}, QStringLiteral("start"));
    const QString other = makeFolder({}, QStringLiteral("other"));
    const struct {
        const char *mode, *caption, *label;
        bool named;
    } modes[] = {
        {"Show", " Choose Directory", "", false},
        {"Copy", " Select Directory (Copy)", "File name after copy:", true},
        {"Move", " Select Directory (Move)", "File name after move:", true},
    };
    for (const auto &m : modes) {
        SCOPED_TRACE(m.mode);
        ChosenFolder = QStringLiteral("/before");
        TargetFileName = QStringLiteral("picture.jpg");
        DirectoryCancelled = false;
        ChooseDirectory *chooser = display(start, QString::fromLatin1(m.mode));
        ASSERT_NE(chooser, nullptr);
        EXPECT_TRUE(chooser->isVisible()) << "shown without waiting";
        EXPECT_TRUE(ChooseDirectoryOpen);
        EXPECT_TRUE(DirectoryCancelled);
        EXPECT_EQ(chooser->caption(), QString::fromLatin1(m.caption));
        EXPECT_EQ(chooser->Label1->visible(), m.named);
        EXPECT_EQ(chooser->Label1->caption(), QString::fromLatin1(m.label));
        EXPECT_EQ(chooser->TargetFileName->isVisible(), m.named);
        EXPECT_EQ(chooser->FolderTree->Path(), start);
        support::SaveSnapshot(
            chooser, QStringLiteral("quorvane_choosedirectory_%1").arg(QLatin1String(m.mode).toString().toLower()));

        chooser->FolderTree->setPath(other);
        if (m.named)
            chooser->TargetFileName->setText(QStringLiteral("renamed copy.jpg"));
        chooser->okButton->click();
        EXPECT_FALSE(chooserOpen());
        EXPECT_FALSE(ChooseDirectoryOpen);
        EXPECT_FALSE(DirectoryCancelled);
        EXPECT_EQ(ChosenFolder, other);
        EXPECT_EQ(TargetFileName, m.named ? QStringLiteral("renamed copy.jpg") : QStringLiteral("picture.jpg"));
    }
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(FolderDialogsTest, TheChooserKeepsItsFolderWhenLeftAnyOtherWay)
{
    const QString start = makeFolder({}, QStringLiteral("start"));
    for (int way = 0; way < 3; ++way) {
        ChosenFolder = QStringLiteral("/before");
        ChooseDirectory *chooser = display(start, QStringLiteral("Copy"));
        ASSERT_NE(chooser, nullptr);
        if (way == 0)
            chooser->cancelButton->click();
        else if (way == 1)
            chooser->close(); // the close box
        else
            QTest::keyClick(chooser->TargetFileName, Qt::Key_Escape); // the program's shared keys
        EXPECT_FALSE(chooserOpen());
        EXPECT_TRUE(DirectoryCancelled);
        EXPECT_EQ(ChosenFolder, QStringLiteral("/before"));
    }

    // Esc and the other shared keys go to the shared key handler, which
    // closes the chooser first and may refresh its tree.
    support::RecordedKeys keys;
    ChooseDirectory *chooser = display(start, QStringLiteral("Show"));
    ASSERT_NE(chooser, nullptr);
    QTest::keyClick(chooser->FolderTree->TV(), Qt::Key_Escape);
    QTest::keyClick(chooser->FolderTree->TV(), Qt::Key_F5);
    EXPECT_EQ(keys.keys,
              (QStringList{QStringLiteral("ChooseDirectory 27 0 1 1"), QStringLiteral("ChooseDirectory 116 0 1 1")}));
    SetProgramServices(&services);
}

TEST_F(FolderDialogsTest, TheChooserRefusesAMissingFolderAndBadNames)
{
    const QString start = makeFolder({}, QStringLiteral("start"));
    const QString doomed = makeFolder({}, QStringLiteral("doomed"));
    ChooseDirectory *chooser = display(doomed, QStringLiteral("Show"));
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->FolderTree->Path(), doomed);
    ASSERT_TRUE(QDir(doomed).removeRecursively());
    ChosenFolder = QStringLiteral("/before");
    chooser->okButton->click();
    EXPECT_EQ(messages.prompts(), QStringList{MissingFolder});
    EXPECT_TRUE(chooserOpen());
    EXPECT_TRUE(DirectoryCancelled);
    EXPECT_EQ(ChosenFolder, QStringLiteral("/before"));
    chooser->cancelButton->click();

    messages.clear();
    TargetFileName = QStringLiteral("picture.jpg");
    chooser = display(start, QStringLiteral("Move"));
    ASSERT_NE(chooser, nullptr);
    for (const QString &bad : {QString(), QStringLiteral(".."), QStringLiteral("a/b"), QStringLiteral("a\nb")}) {
        chooser->TargetFileName->setText(bad);
        chooser->okButton->click();
        EXPECT_TRUE(chooserOpen()) << bad.toStdString();
    }
    EXPECT_EQ(messages.prompts(), QStringList(4, InvalidName));
    EXPECT_EQ(TargetFileName, QStringLiteral("picture.jpg"));
    EXPECT_TRUE(DirectoryCancelled);
}

TEST_F(FolderDialogsTest, DisplayClosesTheRenameWindowAndTheTourClosesTheChooser)
{
    class TourWindows : public support::FakeAlbumWindows {
    public:
        QList<int> waits;
        void AgentWait(int seconds) override { waits << seconds; }
    };
    TourWindows tour;
    RegisterAlbumWindows(tour);
    SetAlbumWindows(&tour);
    SourceFile = QStringLiteral("/x/a.jpg");
    ASSERT_NE(tour.LoadWindow(AlbumWindow::RenameFile), nullptr);
    tour.AlbumWindows::ChooseDirectoryDisplay(folder.path(), QStringLiteral("Show"));
    EXPECT_EQ(tour.Window(AlbumWindow::RenameFile), nullptr);
    ASSERT_NE(tour.Window(AlbumWindow::ChooseDirectory), nullptr);
    tour.UnloadWindow(AlbumWindow::ChooseDirectory);

    TourActive = true;
    tour.AlbumWindows::ChooseDirectoryDisplay(folder.path(), QStringLiteral("Show"));
    if (ui::Form *chooser = tour.Window(AlbumWindow::ChooseDirectory))
        static_cast<ChooseDirectory *>(chooser)->Form_Activate();
    EXPECT_EQ(tour.waits, QList<int>{3});
    EXPECT_EQ(tour.Window(AlbumWindow::ChooseDirectory), nullptr);
    EXPECT_FALSE(ChooseDirectoryOpen);
    SetAlbumWindows(&windows);
}

// ---- Rename.

namespace {

class RenameTest : public FolderDialogsTest {
protected:
    // The rename window over entry `index` of the picture tab.
    RenameFile *open(int tab, int index)
    {
        QStringList &list = tab == 1 ? PictureFiles : tab == 2 ? VideoFiles : AudioFiles;
        (tab == 1 ? SelectedPicture : tab == 2 ? SelectedVideo : SelectedAudio) = index;
        SourceFile = JoinPath(CurrentFolder, list[index]);
        RenameLeft = 300;
        RenameTop = 600;
        return qobject_cast<RenameFile *>(windows.LoadWindow(AlbumWindow::RenameFile));
    }
    bool renameOpen() const { return windows.Window(AlbumWindow::RenameFile) != nullptr; }
    bool rename(RenameFile *window, const QString &name)
    {
        window->FileName->setText(name);
        IgnoreNextEnter = false;
        window->okButton->click();
        return !renameOpen();
    }
};

} // namespace

TEST_F(RenameTest, TheFileTheCaptionTheEntryAndTheCellTakeTheNewName)
{
    load();
    const QString shown = showFolder({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.JPG")});
    ASSERT_EQ(PictureFiles.mid(0, 3),
              (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.JPG")}));
    ASSERT_TRUE(saveCaption(QStringLiteral("a.jpg"), QStringLiteral("At the lake")));
    messages.clear(); // the thumbnail window's own

    RenameFile *window = open(1, 0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->FileName->text(), QStringLiteral("a.jpg"));
    EXPECT_NEAR(window->Left(), 300, 15);
    EXPECT_NEAR(window->Top(), 600, 15);
    support::SaveSnapshot(window, QStringLiteral("quorvane_renamefile"));
    EXPECT_TRUE(rename(window, QStringLiteral("lake.jpg")));
    EXPECT_TRUE(IgnoreNextEnter);
    EXPECT_TRUE(QFile::exists(JoinPath(shown, QStringLiteral("lake.jpg"))));
    EXPECT_FALSE(QFile::exists(JoinPath(shown, QStringLiteral("a.jpg"))));
    EXPECT_EQ(PictureFiles[0], QStringLiteral("lake.jpg"));
    EXPECT_EQ(readCaption(QStringLiteral("lake.jpg")), QStringLiteral("At the lake"));
    EXPECT_EQ(readCaption(QStringLiteral("a.jpg")), QString());

    // Taken: nothing replaced, the window stays for another name.
    window = open(1, 1);
    EXPECT_FALSE(rename(window, QStringLiteral("lake.jpg")));
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("A file by that name already exists.")});
    EXPECT_TRUE(QFile::exists(JoinPath(shown, QStringLiteral("b.jpg"))));
    EXPECT_EQ(PictureFiles[1], QStringLiteral("b.jpg"));
    window->cancelButton->click();
    EXPECT_TRUE(IgnoreNextEnter);

    // The case of a name is part of it.
    window = open(1, 2);
    EXPECT_TRUE(rename(window, QStringLiteral("c.jpg")));
    EXPECT_EQ(support::FolderEntries(shown),
              (QStringList{QStringLiteral("b.jpg"), QStringLiteral("c.jpg"), QStringLiteral("lake.jpg")}));
    EXPECT_EQ(PictureFiles[2], QStringLiteral("c.jpg"));

    // Unchanged: closes, nothing done. Bad names and a file gone: messages.
    messages.clear();
    window = open(1, 1);
    EXPECT_TRUE(rename(window, QStringLiteral("b.jpg")));
    EXPECT_TRUE(IgnoreNextEnter);
    window = open(1, 1);
    for (const QString &bad : {QString(), QStringLiteral("."), QStringLiteral("x/y.jpg"), QStringLiteral("x\ty.jpg")})
        EXPECT_FALSE(rename(window, bad));
    ASSERT_TRUE(QFile::remove(JoinPath(shown, QStringLiteral("b.jpg"))));
    EXPECT_FALSE(rename(window, QStringLiteral("d.jpg")));
    EXPECT_EQ(messages.prompts(), (QStringList(4, InvalidName) << QStringLiteral("The file could not be renamed.")));
    EXPECT_FALSE(QFile::exists(JoinPath(shown, QStringLiteral("d.jpg"))));
    window->cancelButton->click();
}

TEST_F(RenameTest, EnterPressesOkUnlessCancelHasTheFocusAndShiftEnterNeither)
{
    load();
    const QString shown = showFolder({QStringLiteral("a.jpg")});
    const struct {
        const char *name;
        bool onCancel;
        Qt::KeyboardModifiers modifiers;
        bool renamed;
    } cases[] = {
        {"Shift+Enter", false, Qt::ShiftModifier, false},
        {"Enter on Cancel", true, Qt::NoModifier, false},
        {"Enter in the name", false, Qt::NoModifier, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RenameFile *window = open(1, 0);
        ASSERT_NE(window, nullptr);
        window->FileName->setText(QStringLiteral("b.jpg"));
        QWidget *focused = c.onCancel ? static_cast<QWidget *>(window->cancelButton) : window->FileName;
        focused->setFocus();
        IgnoreNextEnter = false;
        QTest::keyClick(focused, Qt::Key_Return, c.modifiers);
        EXPECT_EQ(QFile::exists(JoinPath(shown, QStringLiteral("b.jpg"))), c.renamed);
        EXPECT_EQ(renameOpen(), c.modifiers != Qt::NoModifier) << "Enter closes it either way";
        EXPECT_EQ(IgnoreNextEnter, !renameOpen());
        if (renameOpen())
            window->cancelButton->click();
    }
}

TEST_F(RenameTest, AVideoRowShowsItsNewName)
{
    Thumbnails &t = load();
    const QString shown = showFolder({QStringLiteral("clip.mpg"), QStringLiteral("film.avi")});
    t.ThumbnailTabs->setCurrentTab(2);
    support::Settle(20);
    RenameFile *window = open(2, 1);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(rename(window, QStringLiteral("holiday film.avi")));
    EXPECT_EQ(VideoFiles[1], QStringLiteral("holiday film.avi"));
    EXPECT_TRUE(t.VideoName[1]->caption().startsWith(QStringLiteral("holiday")));
    EXPECT_TRUE(t.HighlightShown[2]);
    EXPECT_TRUE(QFile::exists(JoinPath(shown, QStringLiteral("holiday film.avi"))));
}

TEST_F(RenameTest, ARenameOnAReadOnlyMountSaysTheFileIsWriteProtected)
{
    QString why;
    auto tmpfs = support::PrivateTmpfs::Mount(1 << 20, &why);
    if (!tmpfs)
        GTEST_SKIP() << "needs a tmpfs of its own: " << why.toStdString();
    support::Touch(tmpfs->filePath(QStringLiteral("a.jpg")));
    ASSERT_TRUE(tmpfs->setReadOnly(true));
    load();
    CurrentFolder = tmpfs->path();
    window->ChangePattern();
    ASSERT_EQ(PictureFiles[0], QStringLiteral("a.jpg"));
    messages.clear(); // the thumbnail window's own
    RenameFile *rename = open(1, 0);
    ASSERT_NE(rename, nullptr);
    EXPECT_FALSE(this->rename(rename, QStringLiteral("b.jpg")));
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("The file is write protected.")});
    EXPECT_EQ(PictureFiles[0], QStringLiteral("a.jpg"));
    rename->cancelButton->click();
    window->Unload();
    ASSERT_TRUE(tmpfs->setReadOnly(false));
}

// ---- The replace question.

namespace {

class ReplaceTest : public FolderDialogsTest {
protected:
    QString source, target;
    void SetUp() override
    {
        FolderDialogsTest::SetUp();
        const QString from = makeFolder({}, QStringLiteral("from"));
        const QString to = makeFolder({}, QStringLiteral("to"));
        source = JoinPath(from, QStringLiteral("song.mp3"));
        target = JoinPath(to, QStringLiteral("song.mp3"));
        support::WriteFile(source, QByteArray(5000, 'n'));
        support::WriteFile(target, QByteArray(1200, 'o'));
        ReplaceSourcePath = source;
        ReplaceTargetPath = target;
    }
    // Shows the question modally; `act` runs on it once it shows.
    int ask(const std::function<void(ReplaceVerify *)> &act)
    {
        ConfirmAnswer = 0;
        QTimer::singleShot(0, [this, act] {
            auto *question = qobject_cast<ReplaceVerify *>(windows.Window(AlbumWindow::ReplaceVerify));
            if (question)
                act(question);
        });
        if (ui::Form *question = windows.LoadWindow(AlbumWindow::ReplaceVerify))
            question->Show(true);
        return ConfirmAnswer;
    }
};

} // namespace

TEST_F(ReplaceTest, EachWayOfClosingGivesItsAnswer)
{
    EXPECT_EQ(ask([](ReplaceVerify *q) { q->MsgButton[0]->click(); }), 6);
    EXPECT_EQ(ask([](ReplaceVerify *q) { q->MsgButton[1]->click(); }), 7);
    EXPECT_EQ(ask([](ReplaceVerify *q) { QTest::keyClick(q, Qt::Key_Escape); }), 2);
    EXPECT_EQ(ask([](ReplaceVerify *q) { QTest::keyClick(q, Qt::Key_Return); }), 6);
    EXPECT_EQ(ask([this](ReplaceVerify *) { windows.UnloadWindow(AlbumWindow::ReplaceVerify); }), 7);
    EXPECT_EQ(ask([](ReplaceVerify *q) { q->close(); }), 7);
    EXPECT_EQ(ask([](ReplaceVerify *q) { QTest::keyClick(q, Qt::Key_F1); }), 7);
    EXPECT_EQ(windows.Window(AlbumWindow::ReplaceVerify), nullptr);

    // Other keys go to the shared handler, which closes the question first.
    support::RecordedKeys keys;
    EXPECT_EQ(ask([](ReplaceVerify *q) {
                  QTest::keyClick(q, Qt::Key_F2);
                  q->close();
              }),
              7);
    EXPECT_EQ(keys.keys, QStringList{QStringLiteral("ReplaceVerify 113 0 1 0")});
    SetProgramServices(&services);
}

TEST_F(ReplaceTest, ShiftEscSaysNoAndEndsTheProgram)
{
    class EndingWindows : public support::FakeAlbumWindows {
    public:
        int mainUnloads = 0;
        void UnloadMainWindow() override { ++mainUnloads; }
    };
    EndingWindows ending;
    RegisterAlbumWindows(ending);
    SetAlbumWindows(&ending);
    ConfirmAnswer = 0;
    QTimer::singleShot(0, [&] {
        if (ui::Form *q = ending.Window(AlbumWindow::ReplaceVerify))
            QTest::keyClick(q, Qt::Key_Escape, Qt::ShiftModifier);
    });
    ending.LoadWindow(AlbumWindow::ReplaceVerify)->Show(true);
    EXPECT_EQ(ConfirmAnswer, 7);
    EXPECT_TRUE(ShiftEscapeExit);
    EXPECT_EQ(ending.mainUnloads, 1);
    SetAlbumWindows(&windows);
}

TEST_F(ReplaceTest, ItShowsBothFilesAndAPictureFitted)
{
    // A picture larger than its box, and one that cannot be read.
    const QString picture = JoinPath(folder.path(), QStringLiteral("wide.png"));
    QImage wide(400, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    ASSERT_TRUE(wide.save(picture));
    const QString broken = JoinPath(folder.path(), QStringLiteral("broken.jpg"));
    support::WriteFile(broken, "no picture");
    ReplaceSourcePath = picture;
    ReplaceTargetPath = broken;
    ask([](ReplaceVerify *q) {
        support::SaveSnapshot(q, QStringLiteral("quorvane_replaceverify"));
        const QImage shown = q->SourcePicture->picture();
        const int side = shown.width();
        EXPECT_EQ(shown.height(), side);
        // Fitted: full width, a quarter of the height, centred.
        EXPECT_EQ(QColor(shown.pixel(side / 2, side / 2)), QColor(Qt::red));
        EXPECT_EQ(qAlpha(shown.pixel(side / 2, 2)), 0);
        EXPECT_EQ(q->SourceInfo->caption().section('\n', 0, 0), QStringLiteral("File:    wide.png"));
        EXPECT_EQ(q->TargetInfo->caption().section('\n', 0, 0), QStringLiteral("File:    broken.jpg"));
        EXPECT_EQ(q->TargetPicture->picture().pixel(side / 2, side / 2),
                  InvalidPicture().scaled(side, side, Qt::KeepAspectRatio).pixel(side / 2, side / 2));
        q->MsgButton[1]->click();
    });

    // Sizes over 4 GiB in full (a sparse file).
    const QString huge = JoinPath(folder.path(), QStringLiteral("huge.mp4"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64(5) << 30));
    }
    ReplaceSourcePath = huge;
    ask([](ReplaceVerify *q) {
        EXPECT_TRUE(q->SourceInfo->caption().contains(QStringLiteral("5,368,709,120")))
            << q->SourceInfo->caption().toStdString();
        q->MsgButton[1]->click();
    });
}

TEST_F(ReplaceTest, ACopyWhoseQuestionIsClosedFromOutsideLeavesTheTarget)
{
    QTimer::singleShot(0, [this] { windows.UnloadWindow(AlbumWindow::ReplaceVerify); });
    CopyMediaFile(source, target);
    EXPECT_EQ(ConfirmAnswer, 7);
    EXPECT_EQ(support::ContentsOf(target), QByteArray(1200, 'o'));

    QTimer::singleShot(0, [this] {
        if (auto *q = qobject_cast<ReplaceVerify *>(windows.Window(AlbumWindow::ReplaceVerify)))
            q->MsgButton[0]->click();
    });
    CopyMediaFile(source, target);
    EXPECT_EQ(ConfirmAnswer, 6);
    EXPECT_EQ(support::ContentsOf(target), QByteArray(5000, 'n'));
}
