// The file commands shared by the thumbnail menu and the display windows,
// on real files in temporary folders: copy and move through a folder
// chooser that answers as the test says, the replace and delete questions
// answering at once, the real copy, move and delete routines, the clipboard,
// a print dialog stand-in, and stand-in programs for paint and e-mail.
#include "common/Paths.h"
#include "platform/settings/SettingKeys.h"
#include "platform/settings/Settings.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/FileCommands.h"
#include "quorvane/PrinterSetup.h"
#include "quorvane/core/MediaModule.h"
#include "tests/support/Files.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/StubProgram.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestPictures.h"
#include "tests/support/ThumbnailsFixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace quorvane;

using support::ContentsOf;
using support::EntryExists;
using support::FolderEntries;

namespace {

class FileCommandsTest : public ::testing::Test {
protected:
    support::ScopedConfigHome config;
    support::TempProgramFolder program{false};
    support::RecordedMessages messages;
    support::FakeAlbumWindows windows;
    int replaceAnswer = 6, deleteAnswer = 6;
    int replaceAsked = 0, deleteAsked = 0;
    QString source, shown, other;

    void SetUp() override
    {
        LoadExtensionLists();
        windows.RegisterWindow(AlbumWindow::ReplaceVerify, [this] {
            return std::make_unique<support::FakeConfirmation>(replaceAnswer, &replaceAsked);
        });
        windows.RegisterWindow(AlbumWindow::DeleteVerify, [this] {
            return std::make_unique<support::FakeConfirmation>(deleteAnswer, &deleteAsked);
        });
        windows.RegisterWindow(AlbumWindow::RenameFile, [] { return std::make_unique<support::FakeAlbumWindow>(); });
        SetAlbumWindows(&windows);
        shown = program.filePath(QStringLiteral("shown"));
        other = program.filePath(QStringLiteral("other"));
        QDir().mkpath(shown);
        QDir().mkpath(other);
        source = JoinPath(shown, QStringLiteral("a.jpg"));
        support::WriteFile(source, "the source");
        CurrentFolder = shown;
        CopyTargetFolder = shown;
    }
    void TearDown() override
    {
        for (AlbumWindow id : AllAlbumWindows)
            windows.UnloadWindow(id);
        SetAlbumWindows(nullptr);
    }

    // The chooser accepts `folder` and `name`; `meanwhile` runs as it closes.
    void chooserAccepts(const QString &folder, const QString &name, std::function<void()> meanwhile = {})
    {
        windows.onChooseDirectory = [=](const QString &, const QString &) {
            ChosenFolder = folder;
            TargetFileName = name;
            DirectoryCancelled = false;
            if (meanwhile)
                meanwhile();
        };
    }
    filecommands::Transfer run(bool move) { return move ? filecommands::Move(source) : filecommands::Copy(source); }
};

TEST_F(FileCommandsTest, ACopyGoesWhereTheChooserSaysAndTheNextStartsThere)
{
    chooserAccepts(other, QStringLiteral("b.jpg"));
    const filecommands::Transfer copied = filecommands::Copy(source);
    EXPECT_TRUE(copied.done);
    EXPECT_EQ(copied.target, JoinPath(other, QStringLiteral("b.jpg")));
    EXPECT_FALSE(copied.intoShownFolder);
    EXPECT_EQ(ContentsOf(copied.target), "the source");
    EXPECT_EQ(ContentsOf(source), "the source");
    EXPECT_EQ(SourceFile, source);
    EXPECT_EQ(CopyTargetFolder, other);

    // The next one starts at the last target; into the shown folder (spelled
    // with a trailing "/") the caller is told to refresh.
    chooserAccepts(shown + QStringLiteral("/"), QStringLiteral("c.jpg"));
    const filecommands::Transfer again = filecommands::Copy(source);
    EXPECT_TRUE(again.done);
    EXPECT_TRUE(again.intoShownFolder);
    EXPECT_EQ(again.target, JoinPath(shown, QStringLiteral("c.jpg")));
    EXPECT_EQ(windows.chooserStarts, QStringList({shown, other}));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(FileCommandsTest, TheChooserGetsTheModeAndTheFileNameToEdit)
{
    QStringList modes, names;
    windows.onChooseDirectory = [&](const QString &, const QString &mode) {
        modes << mode;
        names << TargetFileName;
    };
    EXPECT_FALSE(filecommands::Copy(source).done);
    EXPECT_FALSE(filecommands::Move(source).done);
    EXPECT_EQ(modes, QStringList({QStringLiteral("Copy"), QStringLiteral("Move")}));
    EXPECT_EQ(names, QStringList({QStringLiteral("a.jpg"), QStringLiteral("a.jpg")}));
    // Cancelled: nothing chosen, nothing copied, the start folder kept.
    EXPECT_EQ(CopyTargetFolder, shown);
    EXPECT_EQ(FolderEntries(shown), QStringList({QStringLiteral("a.jpg")}));
    EXPECT_TRUE(FolderEntries(other).isEmpty());
}

TEST_F(FileCommandsTest, CopyOrMoveOntoItselfDoesNothingHoweverTheFolderIsSpelled)
{
    const QString link = program.filePath(QStringLiteral("link"));
    ASSERT_EQ(::symlink(QFile::encodeName(shown).constData(), QFile::encodeName(link).constData()), 0);
    const QString spellings[] = {shown, shown + QStringLiteral("/"), shown + QStringLiteral("/./"),
                                 QStringLiteral("/") + shown, link};
    for (bool move : {false, true}) {
        for (const QString &folder : spellings) {
            SCOPED_TRACE((move ? "move into " : "copy into ") + folder.toStdString());
            chooserAccepts(folder, QStringLiteral("a.jpg"));
            EXPECT_FALSE(run(move).done);
            EXPECT_EQ(ContentsOf(source), "the source");
            EXPECT_EQ(FolderEntries(shown), QStringList({QStringLiteral("a.jpg")}));
            EXPECT_EQ(replaceAsked, 0);
        }
    }
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(FileCommandsTest, ANameThatIsNoFileNameCopiesNothing)
{
    const QString names[] = {QString(),
                             QStringLiteral("."),
                             QStringLiteral(".."),
                             QStringLiteral("x/y.jpg"),
                             QStringLiteral("../a.jpg"),
                             QStringLiteral("a\nb.jpg")};
    for (bool move : {false, true}) {
        for (const QString &name : names) {
            SCOPED_TRACE(name.toStdString());
            messages.clear();
            chooserAccepts(other, name);
            EXPECT_FALSE(run(move).done);
            EXPECT_EQ(messages.prompts(), QStringList({QStringLiteral("The file name is not valid.")}));
            EXPECT_TRUE(FolderEntries(other).isEmpty());
            EXPECT_EQ(FolderEntries(program.path()).size(), 2); // shown, other
            EXPECT_EQ(ContentsOf(source), "the source");
        }
    }
}

TEST_F(FileCommandsTest, ReplaceAnsweredNoLeavesBothFilesAndTheSource)
{
    const QString target = JoinPath(other, QStringLiteral("a.jpg"));
    support::WriteFile(target, "already there");
    for (int answer : {7, 2}) {
        replaceAnswer = answer;
        for (bool move : {false, true}) {
            chooserAccepts(other, QStringLiteral("a.jpg"));
            EXPECT_FALSE(run(move).done);
            EXPECT_EQ(ContentsOf(target), "already there");
            EXPECT_EQ(ContentsOf(source), "the source");
        }
    }
    EXPECT_EQ(replaceAsked, 4);
    // Yes replaces, and the move then has removed the source.
    replaceAnswer = 6;
    chooserAccepts(other, QStringLiteral("a.jpg"));
    EXPECT_TRUE(filecommands::Move(source).done);
    EXPECT_EQ(ContentsOf(target), "the source");
    EXPECT_FALSE(EntryExists(source));
}

TEST_F(FileCommandsTest, AMoveRemovesItsSourceOnlyWhenTheFileIsAtTheTarget)
{
    // The target name taken by a folder: refused, source kept.
    QDir().mkpath(JoinPath(other, QStringLiteral("a.jpg")));
    chooserAccepts(other, QStringLiteral("a.jpg"));
    EXPECT_FALSE(filecommands::Move(source).done);
    EXPECT_EQ(ContentsOf(source), "the source");
    EXPECT_TRUE(QFileInfo(JoinPath(other, QStringLiteral("a.jpg"))).isDir());
    EXPECT_EQ(messages.shown.size(), 1);

    chooserAccepts(other, QStringLiteral("b.jpg"));
    const filecommands::Transfer moved = filecommands::Move(source);
    EXPECT_TRUE(moved.done);
    EXPECT_FALSE(moved.intoShownFolder);
    EXPECT_FALSE(EntryExists(source));
    EXPECT_EQ(ContentsOf(moved.target), "the source");
}

TEST_F(FileCommandsTest, SourceOrTargetFolderGoneAfterChoosingGivesTheRoutinesMessage)
{
    for (bool move : {false, true}) {
        SCOPED_TRACE(move ? "move" : "copy");
        messages.clear();
        const QString gone = program.filePath(QStringLiteral("gone"));
        QDir().mkpath(gone);
        chooserAccepts(gone, QStringLiteral("a.jpg"), [&] { QDir(gone).removeRecursively(); });
        EXPECT_FALSE(run(move).done);
        EXPECT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(ContentsOf(source), "the source");
    }
    chooserAccepts(other, QStringLiteral("a.jpg"), [&] { QFile::remove(source); });
    messages.clear();
    EXPECT_FALSE(filecommands::Copy(source).done);
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(FolderEntries(other).isEmpty());
}

TEST_F(FileCommandsTest, DeleteAsksAndDeletesOnlyOnYes)
{
    SaveSetting(keys::DeleteOption, QStringLiteral("1"));
    for (int answer : {7, 2}) {
        deleteAnswer = answer;
        EXPECT_FALSE(filecommands::Delete(source));
        EXPECT_EQ(ContentsOf(source), "the source");
    }
    deleteAnswer = 6;
    EXPECT_TRUE(filecommands::Delete(source));
    EXPECT_FALSE(EntryExists(source));
    EXPECT_EQ(deleteAsked, 3);
    // A file already gone: nothing to delete.
    EXPECT_FALSE(filecommands::Delete(source));
}

// Files that are no picture, each beside the good one.
QStringList DamagedPictures(const QString &folder)
{
    const QByteArray png = support::EncodePicture(support::QuadrantPicture(QSize(40, 30)), "png");
    const QString zero = JoinPath(folder, QStringLiteral("zero.png"));
    const QString cut = JoinPath(folder, QStringLiteral("cut.png"));
    const QString text = JoinPath(folder, QStringLiteral("text.jpg"));
    const QString huge = JoinPath(folder, QStringLiteral("huge.png"));
    const QString fifo = JoinPath(folder, QStringLiteral("x.jpg"));
    support::WriteFile(zero, {});
    support::WriteFile(cut, png.left(png.size() / 2));
    support::WriteFile(text, "no picture at all");
    support::WriteFile(huge, support::WithPngSize(png, QSize(200000, 200000)));
    EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    return {zero, cut, text, huge, fifo, JoinPath(folder, QStringLiteral("missing.png"))};
}

TEST_F(FileCommandsTest, TheClipboardTakesThePictureAndADamagedOneLeavesItAlone)
{
    const QImage picture = support::QuadrantPicture(QSize(40, 30));
    const QString good = JoinPath(shown, QStringLiteral("good.png"));
    support::WriteFile(good, support::EncodePicture(picture, "png"));
    QClipboard *clipboard = QGuiApplication::clipboard();

    for (const QString &damaged : DamagedPictures(shown)) {
        SCOPED_TRACE(damaged.toStdString());
        clipboard->setText(QStringLiteral("earlier text"));
        messages.clear();
        EXPECT_FALSE(filecommands::Clipboard(damaged));
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].prompt, QStringLiteral("An invalid picture cannot be copied to the clipboard"));
        EXPECT_EQ(messages.shown[0].buttons, 48);
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("Quorvane"));
        EXPECT_EQ(clipboard->text(), QStringLiteral("earlier text"));

        messages.clear();
        EXPECT_FALSE(filecommands::Print(damaged));
        EXPECT_EQ(messages.prompts(),
                  QStringList({QStringLiteral("An invalid picture cannot be selected for printing")}));
        EXPECT_TRUE(PrintFilePath.isEmpty());
    }

    messages.clear();
    EXPECT_TRUE(filecommands::Clipboard(good));
    const QImage taken = clipboard->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(taken.size(), picture.size());
    EXPECT_EQ(taken, picture.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(FileCommandsTest, PrintHandsThePictureToThePrintDialog)
{
    const QString good = JoinPath(shown, QStringLiteral("good.png"));
    support::WriteFile(good, support::EncodePicture(support::QuadrantPicture(QSize(40, 30)), "png"));
    // No print dialog yet: its one message.
    EXPECT_FALSE(filecommands::Print(good));
    EXPECT_EQ(messages.prompts(), QStringList({QStringLiteral("PrinterSetup is not there yet.")}));
    EXPECT_EQ(PrintFilePath, good);

    // The dialog is shown modally and reads PrintFilePath.
    QString printed;
    bool modal = false;
    windows.RegisterWindow(AlbumWindow::PrinterSetup, [&] {
        auto dialog = std::make_unique<support::FakeConfirmation>(0);
        dialog->beforeAnswer = [&](support::FakeConfirmation &shownDialog) {
            printed = PrintFilePath;
            modal = shownDialog.isModalShown();
        };
        return dialog;
    });
    PrintFilePath.clear();
    EXPECT_TRUE(filecommands::Print(good));
    EXPECT_EQ(printed, good);
    EXPECT_TRUE(modal);

    // The real dialog, set to a PDF file from inside its modal loop: one page.
    windows.RegisterWindow(AlbumWindow::PrinterSetup, [] { return std::make_unique<quorvane::PrinterSetup>(); });
    const QString pdf = program.filePath(QStringLiteral("printed.pdf"));
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<quorvane::PrinterSetup *>(windows.Window(AlbumWindow::PrinterSetup));
        ASSERT_NE(dialog, nullptr);
        dialog->PrinterList->setCurrentText(quorvane::PrinterSetup::PdfFileEntry);
        dialog->PdfFileName->setText(pdf);
        dialog->okButton->click();
    });
    messages.clear();
    EXPECT_TRUE(filecommands::Print(good));
    EXPECT_EQ(windows.Window(AlbumWindow::PrinterSetup), nullptr);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.prompts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(support::ReadPdf(pdf).pages, 1);
}

TEST_F(FileCommandsTest, PaintGetsThePathAsItsOneArgument)
{
    ASSERT_TRUE(support::WriteStubProgram(program.path(), QStringLiteral("korbelle")));
    const QString names[] = {QStringLiteral("with space.jpg"), QStringLiteral("it's \"quoted\".jpg"),
                             QStringLiteral("-x.jpg"),         QStringLiteral("line\nbreak.jpg"),
                             QStringLiteral("Ölbild ñ.jpg"),   QStringLiteral("$(touch pwned).jpg")};
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString path = JoinPath(shown, name);
        support::WriteFile(path, "x");
        QFile::remove(program.filePath(QStringLiteral("korbelle.args")));
        filecommands::Paint(path);
        const auto arguments = support::StubArgumentBytes(program.path(), QStringLiteral("korbelle"));
        ASSERT_TRUE(arguments.has_value());
        EXPECT_EQ(*arguments, QList<QByteArray>({QFile::encodeName(path)}));
    }
    EXPECT_FALSE(EntryExists(program.filePath(QStringLiteral("pwned"))));
    EXPECT_TRUE(messages.shown.isEmpty());

    // Without the paint program: nothing, and no message.
    QFile::remove(program.filePath(QStringLiteral("korbelle")));
    filecommands::Paint(source);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(FileCommandsTest, EmailAttachesTheFileAndRenameOpensTheWindowWhereAsked)
{
    QTemporaryDir bin;
    support::ScopedPathFirst path(bin.path());
    ASSERT_TRUE(support::WriteStubProgram(bin.path(), QStringLiteral("xdg-email")));
    filecommands::Email(source);
    EXPECT_EQ(EmailAttachmentPath, source);
    EXPECT_EQ(support::StubArguments(bin.path(), QStringLiteral("xdg-email")),
              QStringList({QStringLiteral("--attach"), QFileInfo(source).canonicalFilePath()}));

    filecommands::Rename(QStringLiteral("a.jpg"), 1200, 3400);
    EXPECT_EQ(SourceFile, QStringLiteral("a.jpg"));
    EXPECT_EQ(RenameLeft, 1200);
    EXPECT_EQ(RenameTop, 3400);
    ui::Form *rename = windows.Window(AlbumWindow::RenameFile);
    ASSERT_NE(rename, nullptr);
    EXPECT_TRUE(rename->isVisible());
}

} // namespace
