// The album program's copy, move and delete as its windows call them: the
// delete confirmation with its keys and its stored way of deleting, the
// replace confirmation's answers, the messages of what could not be done,
// the Trash of the test's own home folder and the wipe's notice.
#include "common/DeleteMessage.h"
#include "common/ProgramVariables.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/DeleteVerify.h"
#include "quorvane/FileOperations.h"
#include "quorvane/Main.h"
#include "quorvane/core/FileSteps.h"
#include "quorvane/core/MediaModule.h"
#include "tests/support/FaultyFileLayer.h"
#include "tests/support/Files.h"
#include "tests/support/PrivateMount.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace quorvane;

using files::FileCall;
using support::ContentsOf;
using support::EntryExists;
using support::FolderEntries;

namespace {

// The replace confirmation of later work, answering as the test tells it.
class FakeReplaceVerify : public ui::Form {
public:
    enum class Act { Yes, No, Escape, ClosedFromOutside };
    static inline Act act = Act::Yes;
    static inline int answerWhenShown = -1;
    static inline QString source, target;

protected:
    void Form_Load() override
    {
        answerWhenShown = ConfirmAnswer;
        source = ReplaceSourcePath;
        target = ReplaceTargetPath;
        QTimer::singleShot(0, this, [this] {
            switch (act) {
            case Act::Yes: ConfirmAnswer = 6; break;
            case Act::No: ConfirmAnswer = 7; break;
            case Act::Escape: ConfirmAnswer = 2; break;
            case Act::ClosedFromOutside: break;
            }
            Unload();
        });
    }
};

class FakeWindows : public AlbumWindows {
public:
    QRectF mainPlacement{1500, 1200, 9000, 6000};
    QStringList calls;

    QRectF MainWindowPlacement() const override { return mainPlacement; }
    void UnloadMainWindow() override { calls << QStringLiteral("unload main"); }
    void SuspendThumbnailWheel() override { calls << QStringLiteral("suspend wheel"); }
};

DeleteMessage *VisibleDeleteMessage()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *notice = qobject_cast<DeleteMessage *>(w); notice && notice->isVisible())
            return notice;
    return nullptr;
}

class FileOperationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path();
        home = std::make_unique<support::ScopedEnvironment>("HOME", root + QStringLiteral("/home"));
        dataHome =
            std::make_unique<support::ScopedEnvironment>("XDG_DATA_HOME", root + QStringLiteral("/home/.local/share"));
        ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("home/.local/share")));
        ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("from")));
        ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("to")));
        source = from(QStringLiteral("picture.jpg"));
        target = to(QStringLiteral("picture.jpg"));
        support::WriteFile(source, "the picture's bytes");
        RegisterAlbumWindows(windows);
        windows.RegisterWindow(AlbumWindow::ReplaceVerify, [] { return std::make_unique<FakeReplaceVerify>(); });
        SetAlbumWindows(&windows);
    }
    void TearDown() override
    {
        windows.UnloadWindow(AlbumWindow::DeleteVerify);
        SetAlbumWindows(nullptr);
    }
    QString from(const QString &name) const { return root + QStringLiteral("/from/") + name; }
    QString to(const QString &name) const { return root + QStringLiteral("/to/") + name; }

    DeleteVerify *dialog() const { return qobject_cast<DeleteVerify *>(Windows().Window(AlbumWindow::DeleteVerify)); }
    // Asks for the confirmation and, once it shows, acts on it.
    int confirmWith(const std::function<void(DeleteVerify &)> &act)
    {
        QTimer::singleShot(0, [this, act] {
            DeleteVerify *shown = dialog();
            ASSERT_NE(shown, nullptr);
            ASSERT_TRUE(shown->isVisible());
            act(*shown);
        });
        return ConfirmDelete();
    }

    support::ScopedConfigHome config;
    QTemporaryDir dir;
    QString root, source, target;
    std::unique_ptr<support::ScopedEnvironment> home, dataHome;
    FakeWindows windows;
    support::RecordedMessages messages;
};

} // namespace

// ---- The delete confirmation.

TEST_F(FileOperationsTest, TheConfirmationLooksAsDesignedCentredOnTheMainWindow)
{
    ASSERT_TRUE(SaveSetting(keys::DeleteOption, QStringLiteral("2")));
    const int answer = confirmWith([](DeleteVerify &d) {
        EXPECT_DOUBLE_EQ(d.Width(), DeleteVerify::DesignWidth);
        EXPECT_DOUBLE_EQ(d.Height(), DeleteVerify::DesignHeight);
        EXPECT_NEAR(d.Left(), 1500 + (9000 - DeleteVerify::DesignWidth) / 2.0, 15);
        EXPECT_NEAR(d.Top(), 1200 + (6000 - DeleteVerify::DesignHeight) / 2.0, 15);
        EXPECT_EQ(d.dOption[0]->text(), QStringLiteral("Move to Trash"));
        EXPECT_EQ(d.dOption[2]->toolTip(),
                  QStringLiteral("Overwrites the file three times, then deletes it. Copies may remain on SSDs, on "
                                 "journaling or copy-on-write file systems and in backups."));
        EXPECT_TRUE(d.dOption[2]->isChecked());
        EXPECT_EQ(d.Label4->caption(), QStringLiteral(" Delete Media File"));
        EXPECT_EQ(d.MsgText->caption(), QStringLiteral("Are you sure you wish to delete this file?"));
        support::SaveSnapshot(&d, QStringLiteral("quorvane_deleteverify"));
        const QImage shot = d.grab().toImage();
        // The navy caption strip, the gradient from white down, the green
        // icon, the grey buttons and the options coloured as the gradient.
        EXPECT_EQ(shot.pixelColor(100, 10), QColor(0, 0, 0x80));
        EXPECT_GT(shot.pixelColor(5, 30).red(), shot.pixelColor(5, shot.height() - 5).red());
        EXPECT_EQ(shot.pixelColor(20, 54), QColor(0, 160, 0));
        const QRect yes = d.MsgButton[0]->geometry();
        EXPECT_NEAR(shot.pixelColor(yes.left() + 6, yes.center().y()).red(), 192, 8);
        const QRect wipe = d.dOption[2]->geometry();
        EXPECT_EQ(shot.pixelColor(wipe.right() - 2, wipe.center().y()), QColor(95, 95, 95));
        EXPECT_LE(d.MsgText->left() + d.MsgText->width(), DeleteVerify::DesignWidth);
        d.MsgButton[1]->click();
    });
    EXPECT_EQ(answer, 7);
}

TEST_F(FileOperationsTest, TheAnswersOfTheConfirmation)
{
    const struct {
        const char *name;
        std::function<void(DeleteVerify &)> act;
        int answer;
        const char *stored; // "DeleteOption" afterwards; it was "1"
    } cases[] = {
        {"Yes stores the chosen way",
         [](DeleteVerify &d) {
             d.dOption[2]->click();
             d.MsgButton[0]->click();
         },
         6, "2"},
        {"No keeps the stored way",
         [](DeleteVerify &d) {
             d.dOption[2]->click();
             d.MsgButton[1]->click();
         },
         7, "1"},
        {"Esc", [](DeleteVerify &d) { QTest::keyClick(d.dOption[1], Qt::Key_Escape); }, 2, "1"},
        {"Enter is Yes",
         [](DeleteVerify &d) {
             d.dOption[0]->click();
             d.dOption[0]->setFocus();
             QTest::keyClick(d.dOption[0], Qt::Key_Return);
         },
         6, "0"},
        {"Enter on No is No",
         [](DeleteVerify &d) {
             d.MsgButton[1]->setFocus();
             QTest::keyClick(d.MsgButton[1], Qt::Key_Return);
         },
         7, "1"},
        {"closed by the window system", [](DeleteVerify &d) { d.close(); }, 7, "1"},
        {"unloaded by the program", [](DeleteVerify &) { Windows().UnloadWindow(AlbumWindow::DeleteVerify); }, 7, "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(SaveSetting(keys::DeleteOption, QStringLiteral("1")));
        EXPECT_EQ(confirmWith(c.act), c.answer);
        EXPECT_EQ(ConfirmAnswer, c.answer);
        EXPECT_EQ(GetSetting(keys::DeleteOption), QLatin1String(c.stored));
        EXPECT_EQ(dialog(), nullptr) << "unloaded";
    }
    EXPECT_FALSE(ExitRequested);
    EXPECT_FALSE(windows.calls.contains(QStringLiteral("unload main")));
}

TEST_F(FileOperationsTest, TheStoredWayIsPreselectedAndAnyOtherValueShowsTheTrash)
{
    const struct {
        const char *stored; // null: none stored
        int checked;
    } cases[] = {{nullptr, 0}, {"0", 0}, {"1", 1}, {"2", 2}, {"3", 0}, {"", 0}, {" 1", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        if (c.stored)
            ASSERT_TRUE(SaveSetting(keys::DeleteOption, QString::fromLatin1(c.stored)));
        else
            ASSERT_TRUE(DeleteSetting(keys::DeleteOption));
        confirmWith([&c](DeleteVerify &d) {
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(d.dOption[i]->isChecked(), i == c.checked) << i;
            d.MsgButton[1]->click();
        });
    }
}

TEST_F(FileOperationsTest, ShiftEscEndsTheProgram)
{
    EXPECT_EQ(confirmWith([](DeleteVerify &d) { QTest::keyClick(&d, Qt::Key_Escape, Qt::ShiftModifier); }), 2);
    EXPECT_TRUE(ExitRequested);
    EXPECT_EQ(windows.calls.filter(QStringLiteral("unload main")).size(), 1);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(FileOperationsTest, TheLayoutRebuildPlacesTheConfirmationAnewAndItsAnswerStillActs)
{
    const int answer = confirmWith([this](DeleteVerify &d) {
        windows.mainPlacement = QRectF(0, 0, 12000, 9000);
        PlaceOpenConfirmations();
        EXPECT_TRUE(d.isVisible());
        EXPECT_NEAR(d.Left(), (12000 - DeleteVerify::DesignWidth) / 2.0, 15);
        EXPECT_NEAR(d.Top(), (9000 - DeleteVerify::DesignHeight) / 2.0, 15);
        d.MsgButton[0]->click();
    });
    EXPECT_EQ(answer, 6);
    EXPECT_TRUE(windows.calls.contains(QStringLiteral("suspend wheel"))) << "the dialog's activation";
}

// ---- Copy and move.

TEST_F(FileOperationsTest, ACopyToANewName)
{
    const QDateTime modified = QFileInfo(source).lastModified();
    CopyMediaFile(source, to(QStringLiteral("copy.jpg")));
    EXPECT_EQ(ConfirmAnswer, 6);
    EXPECT_EQ(ContentsOf(to(QStringLiteral("copy.jpg"))), QByteArray("the picture's bytes"));
    EXPECT_EQ(QFileInfo(to(QStringLiteral("copy.jpg"))).lastModified(), modified);
    EXPECT_EQ(ContentsOf(source), QByteArray("the picture's bytes"));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(FileOperationsTest, TheReplaceConfirmationDecides)
{
    using Act = FakeReplaceVerify::Act;
    const struct {
        const char *name;
        Act act;
        int answer;
        const char *left; // the target afterwards
    } cases[] = {
        {"Yes", Act::Yes, 6, "the picture's bytes"},
        {"No", Act::No, 7, "the old one"},
        {"Esc", Act::Escape, 7, "the old one"},
        {"closed from outside", Act::ClosedFromOutside, 7, "the old one"},
    };
    for (const bool move : {false, true}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(move ? "move: " : "copy: ") + c.name);
            support::WriteFile(source, "the picture's bytes");
            support::WriteFile(target, "the old one");
            FakeReplaceVerify::act = c.act;
            FakeReplaceVerify::answerWhenShown = -1;
            ConfirmAnswer = 6;
            if (move)
                MoveMediaFile(source, target);
            else
                CopyMediaFile(source, target);
            EXPECT_EQ(FakeReplaceVerify::answerWhenShown, 0);
            EXPECT_EQ(FakeReplaceVerify::source, source);
            EXPECT_EQ(FakeReplaceVerify::target, target);
            EXPECT_EQ(ConfirmAnswer, c.answer);
            EXPECT_EQ(ContentsOf(target), QByteArray(c.left));
            EXPECT_EQ(EntryExists(source), !(move && c.answer == 6));
            EXPECT_EQ(FolderEntries(root + QStringLiteral("/to")), QStringList{QStringLiteral("picture.jpg")});
        }
    }
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(FileOperationsTest, AReplaceConfirmationThatIsNotThereYetReplacesNothing)
{
    AlbumWindows bare; // no window registered
    SetAlbumWindows(&bare);
    support::WriteFile(target, "the old one");
    CopyMediaFile(source, target);
    SetAlbumWindows(&windows);
    EXPECT_EQ(ConfirmAnswer, 7);
    EXPECT_EQ(ContentsOf(target), QByteArray("the old one"));
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("ReplaceVerify is not there yet.")});
}

TEST_F(FileOperationsTest, WhatCannotBeCopiedOrMovedSaysWhy)
{
    ASSERT_EQ(::link(QFile::encodeName(source).constData(), QFile::encodeName(to(QStringLiteral("hard.jpg")))), 0);
    const struct {
        const char *name;
        QString source, target;
        std::function<void(support::FaultyFileLayer &)> fault;
        QString reason;
    } cases[] = {
        {"a missing source",
         from(QStringLiteral("missing.jpg")),
         target,
         {},
         QStringLiteral("No such file or directory")},
        {"the same file",
         source,
         to(QStringLiteral("hard.jpg")),
         {},
         QStringLiteral("The source and the destination are the same file.")},
        {"a failing write", source, target,
         [](support::FaultyFileLayer &l) {
             l.FailEvery(FileCall::CopyRange, ENOSYS);
             l.FailCall(FileCall::Write, 1, EIO);
         },
         QStringLiteral("Input/output error")},
        {"a full medium at the sync", source, target,
         [](support::FaultyFileLayer &l) { l.FailCall(FileCall::Sync, 1, ENOSPC); },
         QStringLiteral("No space left on device")},
    };
    for (const bool move : {false, true}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(move ? "move: " : "copy: ") + c.name);
            messages.clear();
            support::FaultyFileLayer layer;
            if (c.fault)
                c.fault(layer);
            // A move across file systems, where the copy is what can fail.
            const QByteArray from = QFile::encodeName(c.source);
            layer.FailIf(
                FileCall::Rename, [from](const auto &call) { return call.path == from; }, EXDEV);
            if (move)
                MoveMediaFile(c.source, c.target);
            else
                CopyMediaFile(c.source, c.target);
            EXPECT_EQ(ConfirmAnswer, 7);
            ASSERT_EQ(messages.shown.size(), 1);
            EXPECT_EQ(messages.shown[0].prompt, (move ? QStringLiteral("The file could not be moved.\n")
                                                      : QStringLiteral("The file could not be copied.\n"))
                                                    + c.reason);
            EXPECT_EQ(messages.shown[0].buttons, 48);
            EXPECT_EQ(ContentsOf(source), QByteArray("the picture's bytes"));
            EXPECT_FALSE(EntryExists(target));
        }
    }
}

TEST_F(FileOperationsTest, AMoveOnOneFileSystemKeepsTheFile)
{
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(source).constData(), &before), 0);
    MoveMediaFile(source, target);
    EXPECT_EQ(ConfirmAnswer, 6);
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_FALSE(EntryExists(source));
}

// ---- Delete.

TEST_F(FileOperationsTest, TheTrashTakesTheFileWithItsInformation)
{
    ASSERT_TRUE(SaveSetting(keys::DeleteOption, QStringLiteral("0")));
    EXPECT_TRUE(DeleteMediaFile(source));
    EXPECT_FALSE(EntryExists(source));
    const QString trash = root + QStringLiteral("/home/.local/share/Trash");
    EXPECT_EQ(ContentsOf(trash + QStringLiteral("/files/picture.jpg")), QByteArray("the picture's bytes"));
    const QString info = QString::fromUtf8(ContentsOf(trash + QStringLiteral("/info/picture.jpg.trashinfo")));
    EXPECT_TRUE(info.startsWith(QStringLiteral("[Trash Info]"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Path=") + QString::fromUtf8(QUrl::toPercentEncoding(source, "/"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("DeletionDate="))) << info.toStdString();
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(FileOperationsTest, WhereTheTrashCannotTakeItTheUserDecides)
{
    // A file where the Trash folder should be: the Trash takes nothing.
    support::WriteFile(root + QStringLiteral("/home/.local/share/Trash"), "not a folder");
    ASSERT_TRUE(SaveSetting(keys::DeleteOption, QStringLiteral("0")));
    for (const int answer : {7, 6}) {
        SCOPED_TRACE(answer);
        messages.clear();
        messages.answerWith({answer});
        EXPECT_EQ(DeleteMediaFile(source), answer == 6);
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].prompt,
                  QStringLiteral("The file cannot be moved to the Trash. Do you wish to delete it completely?"));
        EXPECT_EQ(messages.shown[0].buttons, 292);
        EXPECT_EQ(EntryExists(source), answer == 7);
    }
}

TEST_F(FileOperationsTest, DeletedCompletelyEvenWhenReadOnly)
{
    ASSERT_EQ(::chmod(QFile::encodeName(source).constData(), 0444), 0);
    ASSERT_TRUE(SaveSetting(keys::DeleteOption, QStringLiteral("1")));
    EXPECT_TRUE(DeleteMediaFile(source));
    EXPECT_FALSE(EntryExists(source));
}

TEST_F(FileOperationsTest, AWayThatIsNoneOfTheThreeDeletesNothing)
{
    for (const char *stored : {"3", "", " 1", "1 "}) {
        SCOPED_TRACE(stored);
        ASSERT_TRUE(SaveSetting(keys::DeleteOption, QString::fromLatin1(stored)));
        EXPECT_FALSE(DeleteMediaFile(source));
        EXPECT_EQ(ContentsOf(source), QByteArray("the picture's bytes"));
    }
    // Nor is a folder of a media file's name, or a file that is not there.
    ASSERT_TRUE(SaveSetting(keys::DeleteOption, QStringLiteral("1")));
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("from/folder.jpg/inner")));
    EXPECT_FALSE(DeleteMediaFile(from(QStringLiteral("folder.jpg"))));
    EXPECT_TRUE(QFileInfo(from(QStringLiteral("folder.jpg/inner"))).isDir());
    EXPECT_FALSE(DeleteMediaFile(from(QStringLiteral("missing.jpg"))));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(FileOperationsTest, AWipeLeavesNothingAndTakesItsNoticeAway)
{
    ASSERT_TRUE(SaveSetting(keys::DeleteOption, QStringLiteral("2")));
    ASSERT_EQ(::chmod(QFile::encodeName(source).constData(), 0444), 0);
    bool noticeShown = false, hourglass = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        noticeShown = noticeShown || VisibleDeleteMessage();
        hourglass =
            hourglass
            || (QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor);
    });
    watch.start(100);
    EXPECT_TRUE(DeleteMediaFile(source));
    EXPECT_TRUE(noticeShown);
    EXPECT_TRUE(hourglass);
    EXPECT_TRUE(FolderEntries(root + QStringLiteral("/from")).isEmpty());
    EXPECT_EQ(VisibleDeleteMessage(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(FileOperationsTest, AWipeThatFailsKeepsTheFileAndTakesItsNoticeAway)
{
    support::FaultyFileLayer layer;
    layer.FailCall(FileCall::Write, 2, EIO); // the first write of the second pass
    ASSERT_EQ(::chmod(QFile::encodeName(source).constData(), 0444), 0);
    EXPECT_FALSE(WipeFile(source));
    EXPECT_TRUE(EntryExists(source));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(source).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444U);
    EXPECT_EQ(VisibleDeleteMessage(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(layer.count(FileCall::Rename), 0);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown.first().prompt,
              QStringLiteral("The file was not wiped.\n") + filesteps::SystemReason(EIO));
    EXPECT_EQ(messages.shown.first().buttons, 48);
}

TEST_F(FileOperationsTest, AFileWithAnotherHardLinkIsNotWipedAndTheMessageSaysWhy)
{
    ASSERT_TRUE(SaveSetting(keys::DeleteOption, QStringLiteral("2")));
    const QString other = from(QStringLiteral("another name.jpg"));
    ASSERT_EQ(::link(QFile::encodeName(source).constData(), QFile::encodeName(other).constData()), 0);
    EXPECT_FALSE(DeleteMediaFile(source));
    EXPECT_EQ(ContentsOf(source), QByteArray("the picture's bytes"));
    EXPECT_EQ(ContentsOf(other), QByteArray("the picture's bytes"));
    EXPECT_EQ(VisibleDeleteMessage(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown.first().prompt,
              QStringLiteral("The file was not wiped.\n"
                             "The file has other names (hard links): wiping it would wipe them too."));
    EXPECT_EQ(messages.shown.first().buttons, 48);
}

// ---- A read-only mount.

TEST_F(FileOperationsTest, AReadOnlyMountTakesNothingAndGivesNothingUp)
{
    QString why;
    const auto tmpfs = support::PrivateTmpfs::Mount(1 << 20, &why);
    if (!tmpfs)
        GTEST_SKIP() << "needs a tmpfs of its own: " << why.toStdString();
    const QString kept = tmpfs->filePath(QStringLiteral("kept.jpg"));
    support::WriteFile(kept, "kept");
    ASSERT_TRUE(tmpfs->setReadOnly(true));

    CopyMediaFile(source, tmpfs->filePath(QStringLiteral("picture.jpg")));
    EXPECT_EQ(ConfirmAnswer, 7);
    MoveMediaFile(source, tmpfs->filePath(QStringLiteral("picture.jpg")));
    EXPECT_EQ(ConfirmAnswer, 7);
    EXPECT_EQ(FolderEntries(tmpfs->path()), QStringList{QStringLiteral("kept.jpg")});
    EXPECT_TRUE(EntryExists(source));

    MoveMediaFile(kept, target);
    EXPECT_EQ(ConfirmAnswer, 7);
    EXPECT_FALSE(EntryExists(target));
    ASSERT_TRUE(SaveSetting(keys::DeleteOption, QStringLiteral("1")));
    ConfirmAnswer = 6;
    EXPECT_FALSE(DeleteMediaFile(kept));
    EXPECT_EQ(ConfirmAnswer, 7);
    EXPECT_TRUE(EntryExists(kept));

    ASSERT_EQ(messages.shown.size(), 4);
    const QStringList expected = {
        QStringLiteral("The destination drive is write protected."),
        QStringLiteral("The destination drive is write protected."),
        QStringLiteral("The file is write protected."),
        QStringLiteral("The file is write protected."),
    };
    EXPECT_EQ(messages.prompts(), expected);
    for (const auto &m : messages.shown)
        EXPECT_EQ(m.buttons, 0);
    ASSERT_TRUE(tmpfs->setReadOnly(false));
}

TEST_F(FileOperationsTest, AMoveAcrossFileSystemsRemovesTheSourceAfterTheCopy)
{
    QString why;
    const auto tmpfs = support::PrivateTmpfs::Mount(1 << 20, &why);
    if (!tmpfs)
        GTEST_SKIP() << "needs a tmpfs of its own: " << why.toStdString();
    const QString across = tmpfs->filePath(QStringLiteral("picture.jpg"));
    MoveMediaFile(source, across);
    EXPECT_EQ(ConfirmAnswer, 6);
    EXPECT_EQ(ContentsOf(across), QByteArray("the picture's bytes"));
    EXPECT_FALSE(EntryExists(source));
    EXPECT_TRUE(messages.shown.isEmpty());
}
