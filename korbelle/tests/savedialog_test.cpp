// The open and save dialog through its face, over real folders and files
// under the test's own XDG folders: the types a name selects, the names it
// gives back, the compression, the Open form, the tiles, the listed files,
// the shortened folder, and File Open through the real dialog.
#include "common/PathShortening.h"
#include "controls/Ciferra.h"
#include "controls/ExplorerTreeView.h"
#include "korbelle/SaveDialog.h"
#include "korbelle/core/DialogFilters.h"
#include "platform/core/KeyCodes.h"
#include "tests/support/KorbelleDialogs.h"
#include "tests/support/KorbelleShell.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TestPictures.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

using namespace korbelle;
using support::DialogFolders;

namespace {

class SaveDialogTest : public ::testing::Test {
protected:
    support::ScopedConfigHome config;
    DialogFolders folders{config.path()};
    KorbelleWindows windows;

    void SetUp() override
    {
        RegisterKorbelleWindows(windows);
        SetKorbelleWindows(&windows);
        SetFileDialogMaker(MakeSaveDialogFileDialog);
    }
    void TearDown() override
    {
        SetFileDialogMaker({});
        SetKorbelleWindows(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SaveDialog *dialog() const { return qobject_cast<SaveDialog *>(windows.Window(KorbelleWindow::SaveDialog)); }
    template <typename Act>
    void whileSaving(FileDialog &face, Act act)
    {
        support::WhileShown([this] { return dialog(); }, act, [&face] { face.ShowSave(); });
    }
    template <typename Act>
    void whileOpening(FileDialog &face, Act act)
    {
        support::WhileShown([this] { return dialog(); }, act, [&face] { face.ShowOpen(); });
    }

    // A dialog for saving into the folder with the File menu's filter.
    std::unique_ptr<FileDialog> saveDialog(const QString &folder, const QString &name, int filterIndex = 0)
    {
        std::unique_ptr<FileDialog> face = NewFileDialog();
        face->setDialogTitle(QStringLiteral("Save As..."));
        face->setFilter(PictureSaveFilter());
        face->setFilterIndex(filterIndex);
        face->setInitDir(folder);
        face->setFileName(name);
        return face;
    }
};

} // namespace

TEST_F(SaveDialogTest, AProposedNameSelectsItsTypeAndComesBackWithTheFolder)
{
    const QString pics = folders.at(QStringLiteral("pics"));
    std::unique_ptr<FileDialog> face = saveDialog(pics, QStringLiteral("scan.gif"));
    ASSERT_TRUE(dialog());
    EXPECT_TRUE(SaveDialogLoaded);
    EXPECT_EQ(dialog()->caption(), QStringLiteral(" Save As..."));
    whileSaving(*face, [&](SaveDialog &d) {
        EXPECT_EQ(d.FileType->currentIndex(), 1);
        EXPECT_EQ(d.InputFileName->currentText(), QStringLiteral("scan.gif"));
        EXPECT_EQ(d.Label1->text(), QStringLiteral("Save in:"));
        EXPECT_EQ(d.Label3->text(), QStringLiteral("Save as type:"));
        EXPECT_EQ(d.saveButton->text(), QStringLiteral("&Save"));
        EXPECT_TRUE(d.saveButton->isEnabled());
        EXPECT_TRUE(d.saveButton->isDefault());
        EXPECT_TRUE(d.CompressionScroll->isVisible());
        EXPECT_FALSE(d.CompressionNumber->Enabled()) << "GIF has no compression";
        EXPECT_EQ(d.height(), d.CompressionScroll->geometry().bottom() + 1 + 13);
        EXPECT_EQ(d.File1->count(), 1) << "scan.gif itself";
        support::SaveSnapshot(&d, QStringLiteral("korbelle_save_dialog"));
        d.saveButton->click();
    });
    EXPECT_EQ(face->FileName(), pics + QStringLiteral("/scan.gif"));
    EXPECT_EQ(face->FilterIndex(), 1);
    face.reset();
    EXPECT_FALSE(SaveDialogLoaded);
}

TEST_F(SaveDialogTest, AJpegTypeGivesTheNameItsExtensionAndStoresTheCompressionWithinItsBounds)
{
    const QString pics = folders.at(QStringLiteral("pics"));
    const struct {
        const char *typed;
        double compression;
        const char *name;
        const char *stored;
        bool typedFirst; // the name typed before the type is chosen
    } cases[] = {
        {"photo", 10, "photo.jpg", "20", false},
        {"photo", 500, "photo.jpg", "130", false},
        {"holiday.photo.bmp", 77, "holiday.jpg", "77", true},
    };
    for (const auto &c : cases) {
        std::unique_ptr<FileDialog> face = saveDialog(pics, QString());
        whileSaving(*face, [&](SaveDialog &d) {
            // No name proposed: the first type, and the name box holds its extension.
            EXPECT_EQ(d.FileType->currentIndex(), 0);
            EXPECT_EQ(d.InputFileName->currentText(), QStringLiteral(".bmp"));
            EXPECT_FALSE(d.saveButton->isEnabled());
            if (c.typedFirst)
                d.InputFileName->setEditText(QString::fromLatin1(c.typed));
            d.FileType->setCurrentIndex(2);
            d.FileType_Click();
            EXPECT_TRUE(d.CompressionNumber->Enabled());
            EXPECT_TRUE(d.CompressionScroll->isEnabled());
            EXPECT_EQ(d.File1->count(), 2) << "a.jpg and b.JPEG";
            if (!c.typedFirst)
                d.InputFileName->setEditText(QString::fromLatin1(c.typed));
            d.CompressionNumber->setValue(c.compression);
            EXPECT_EQ(d.CompressionScroll->value(), std::clamp(int(c.compression), 20, 130));
            d.saveButton->click();
        });
        EXPECT_EQ(face->FileName(), pics + QLatin1Char('/') + QString::fromLatin1(c.name)) << c.typed;
        EXPECT_EQ(GetSetting(keys::JPEGCompression), QString::fromLatin1(c.stored));
        EXPECT_EQ(face->JPEGCompression(), QString::fromLatin1(c.stored).toInt());
    }
    // The scroll bar moves the number box.
    std::unique_ptr<FileDialog> face = saveDialog(pics, QStringLiteral("x.jpg"));
    whileSaving(*face, [&](SaveDialog &d) {
        d.CompressionScroll->setValue(90);
        EXPECT_EQ(d.CompressionNumber->value(), 90);
        d.saveButton->click();
    });
    EXPECT_EQ(GetSetting(keys::JPEGCompression), QStringLiteral("90"));
}

TEST_F(SaveDialogTest, ANameThatIsOnlyAnExtensionLeavesOnlyCancelAndCancelReadsEmpty)
{
    const QString pics = folders.at(QStringLiteral("pics"));
    std::unique_ptr<FileDialog> face = saveDialog(pics, QStringLiteral("picture.bmp"));
    whileSaving(*face, [&](SaveDialog &d) {
        for (const char *name : {".png", "", "dir/.x"}) {
            d.InputFileName->setEditText(QString::fromLatin1(name));
            EXPECT_FALSE(d.saveButton->isEnabled()) << name;
            EXPECT_TRUE(d.cancelButton->isDefault()) << name;
        }
        // Enter presses the default button: Cancel.
        QTest::keyClick(d.InputFileName, Qt::Key_Return);
    });
    EXPECT_EQ(face->FileName(), QString());
    EXPECT_TRUE(dialog()) << "read again, the dialog is loaded afresh";

    // The close box cancels too; and so does Esc.
    face = saveDialog(pics, QStringLiteral("picture.bmp"));
    whileSaving(*face, [&](SaveDialog &d) { d.close(); });
    EXPECT_EQ(face->FileName(), QString());
    face = saveDialog(pics, QStringLiteral("picture.bmp"));
    whileSaving(*face, [&](SaveDialog &d) { QTest::keyClick(d.InputFileName, Qt::Key_Escape); });
    EXPECT_EQ(face->FileName(), QString());
}

TEST_F(SaveDialogTest, NamesStandForPathsCleaned)
{
    const QString pics = folders.at(QStringLiteral("pics"));
    const struct {
        QString typed, path;
    } cases[] = {
        {QStringLiteral("/tmp/x.png"), QStringLiteral("/tmp/x.png")},
        {QStringLiteral("../x.png"), folders.at(QStringLiteral("x.png"))},
        {QStringLiteral("a/b.png"), pics + QStringLiteral("/a/b.png")},
        {QString(300, QLatin1Char('n')) + QStringLiteral(".bmp"), pics + QLatin1Char('/') + QString(300, 'n') + ".bmp"},
    };
    for (const auto &c : cases) {
        std::unique_ptr<FileDialog> face = saveDialog(pics, QStringLiteral("picture.bmp"));
        whileSaving(*face, [&](SaveDialog &d) {
            d.InputFileName->setEditText(c.typed);
            QTest::keyClick(d.InputFileName, Qt::Key_Return);
        });
        EXPECT_EQ(face->FileName(), c.path);
        EXPECT_FALSE(face->FileName().contains(QStringLiteral("//")));
    }
}

TEST_F(SaveDialogTest, TheOpenFormHasNoCompressionAndGivesTheNameAsTyped)
{
    const QString pics = folders.at(QStringLiteral("pics"));
    std::unique_ptr<FileDialog> face = NewFileDialog();
    face->setDialogTitle(QStringLiteral("Open..."));
    face->setFilter(PictureOpenFilter());
    face->setFilterIndex(1);
    face->setInitDir(pics);
    face->setFileName(QString());
    EXPECT_EQ(dialog()->caption(), QStringLiteral(" Open..."));
    whileOpening(*face, [&](SaveDialog &d) {
        EXPECT_EQ(d.FileType->currentIndex(), 1) << "FilterIndex 1 selects the second entry";
        EXPECT_EQ(d.Label1->text(), QStringLiteral("Open from:"));
        EXPECT_EQ(d.Label3->text(), QStringLiteral("Files of type:"));
        EXPECT_EQ(d.saveButton->text(), QStringLiteral("&Open"));
        EXPECT_FALSE(d.Label4->isVisible());
        EXPECT_FALSE(d.CompressionNumber->isVisible());
        EXPECT_FALSE(d.CompressionScroll->isEnabled());
        EXPECT_EQ(d.height(), d.FileType->geometry().bottom() + 1 + 12);
        EXPECT_EQ(d.InputFileName->currentText(), QString()) << "an open dialog leaves the name alone";
        // Bitmaps: a.bmp, c.BMP.
        EXPECT_EQ(d.FileCount->text(), QStringLiteral("2 "));
        d.FileType->setCurrentIndex(3);
        d.FileType_Click();
        EXPECT_FALSE(d.CompressionNumber->Enabled()) << "an open dialog never writes the compression";
        support::SaveSnapshot(&d, QStringLiteral("korbelle_open_dialog"));
        d.InputFileName->setEditText(QStringLiteral("readme"));
        d.saveButton->click();
    });
    EXPECT_EQ(face->FileName(), pics + QStringLiteral("/readme"));
    EXPECT_EQ(face->FilterIndex(), 3);
    EXPECT_EQ(GetSetting(keys::JPEGCompression), QStringLiteral("65")) << "not written";

    // The file list: a click names the file, a double click opens it.
    face = NewFileDialog();
    face->setFilter(PictureOpenFilter());
    face->setInitDir(pics);
    whileOpening(*face, [&](SaveDialog &d) {
        ASSERT_GT(d.File1->count(), 0);
        QListWidgetItem *first = d.File1->item(0);
        EXPECT_EQ(first->text(), QStringLiteral("a.bmp"));
        emit d.File1->itemClicked(first);
        EXPECT_EQ(d.InputFileName->currentText(), QStringLiteral("a.bmp"));
        emit d.File1->itemDoubleClicked(first);
    });
    EXPECT_EQ(face->FileName(), pics + QStringLiteral("/a.bmp"));
}

TEST_F(SaveDialogTest, AFilterIndexOutOfRangeSelectsNoTypeUntilTheDialogShows)
{
    for (int index : {-1, 99}) {
        std::unique_ptr<FileDialog> face = NewFileDialog();
        face->setFilter(PictureSaveFilter());
        face->setFilterIndex(index);
        EXPECT_EQ(face->FilterIndex(), -1) << index;
        face->setInitDir(folders.at(QStringLiteral("pics")));
        whileOpening(*face, [&](SaveDialog &d) {
            EXPECT_EQ(d.FileType->currentIndex(), 0);
            d.cancelButton->click();
        });
    }
    // An entry without a pattern lists nothing.
    std::unique_ptr<FileDialog> face = NewFileDialog();
    face->setFilter(QStringLiteral("All|*.*|Nothing|"));
    face->setFilterIndex(1);
    face->setInitDir(folders.at(QStringLiteral("pics")));
    EXPECT_EQ(dialog()->FileType->count(), 2);
    EXPECT_EQ(dialog()->File1->count(), 0);
    EXPECT_EQ(dialog()->FileCount->text(), QStringLiteral("0 "));
}

TEST_F(SaveDialogTest, TheTilesLeadToTheDesktopAndDocumentsFoldersAndLightForTheirSubfolders)
{
    std::unique_ptr<FileDialog> face = saveDialog(folders.at(QStringLiteral("pics")), QStringLiteral("a.bmp"));
    SaveDialog &d = *dialog();
    EXPECT_FALSE(d.LocationRaised(1));
    EXPECT_FALSE(d.LocationRaised(2));
    EXPECT_EQ(d.LocCaption[1]->text(), QStringLiteral(" Desktop"));
    EXPECT_EQ(d.LocCaption[2]->text(), QStringLiteral("My Documents"));

    QTest::mouseClick(d.LocCaption[1], Qt::LeftButton);
    EXPECT_EQ(d.CurrentFolder(), folders.desktop());
    EXPECT_TRUE(d.LocationRaised(1));
    EXPECT_EQ(d.Location[1]->size(), QSize(82, 72)) << "1230 x 1080 twips";
    EXPECT_FALSE(d.LocationRaised(2));
    EXPECT_EQ(d.Location[2]->size(), QSize(81, 73)) << "1215 x 1095 twips";

    d.FolderTree->setPath(folders.documents() + QStringLiteral("/Letters"));
    EXPECT_TRUE(d.LocationRaised(2));
    EXPECT_EQ(d.Location[2]->size(), QSize(82, 74)) << "1230 x 1110 twips";
    EXPECT_FALSE(d.LocationRaised(1));
    EXPECT_EQ(d.Location[1]->size(), QSize(81, 73));

    d.FolderTree->setPath(folders.at(QStringLiteral("home/Desktop2")));
    EXPECT_EQ(d.CurrentFolder(), folders.at(QStringLiteral("home/Desktop2")));
    EXPECT_FALSE(d.LocationRaised(1));
    EXPECT_FALSE(d.LocationRaised(2));

    QTest::mouseClick(d.LocPicture[2], Qt::LeftButton);
    EXPECT_EQ(d.CurrentFolder(), folders.documents());
    EXPECT_TRUE(d.LocationRaised(2));
}

TEST_F(SaveDialogTest, TheCountReadsWithSeparatorsAndAFolderThatCannotBeListedIsEmpty)
{
    const QString many = folders.at(QStringLiteral("many"));
    ASSERT_TRUE(QDir().mkpath(many));
    for (int i = 0; i < 1234; ++i) {
        QFile file(many + QStringLiteral("/p%1.bmp").arg(i));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    std::unique_ptr<FileDialog> face = saveDialog(many, QStringLiteral("p0.bmp"));
    SaveDialog &d = *dialog();
    d.FileType->setCurrentIndex(0);
    d.FileType_Click();
    EXPECT_EQ(d.FileCount->text(), QStringLiteral("1,234 "));
    EXPECT_EQ(d.File1->count(), 1234);

    // The folder goes while it is shown: the next reading finds nothing.
    ASSERT_TRUE(QDir(many).removeRecursively());
    d.RefreshFileList();
    EXPECT_EQ(d.File1->count(), 0);
    EXPECT_EQ(d.FileCount->text(), QStringLiteral("0 "));
}

TEST_F(SaveDialogTest, TheFolderIsShownShortenedToFit)
{
    const QString deep = folders.at(QStringLiteral("deep/aaaaaaaaaaaaaaaa/bbbbbbbbbbbbbbbbbbbbb/cccccccccccccccccc/"
                                                   "dddddddddddddddddddd/eeeeeeeeeeeeeeeeeee/ffffffffffff"));
    ASSERT_TRUE(QDir().mkpath(deep));
    std::unique_ptr<FileDialog> face = saveDialog(folders.at(QStringLiteral("pics")), QString());
    SaveDialog &d = *dialog();
    EXPECT_EQ(d.CurrentPath->text(), QLatin1Char(' ') + folders.at(QStringLiteral("pics")));
    d.FolderTree->setPath(deep);
    ASSERT_EQ(d.CurrentFolder(), deep);
    const QString shown = d.CurrentPath->text();
    EXPECT_TRUE(shown.startsWith(QStringLiteral(" / .../"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("/ffffffffffff"))) << shown.toStdString();
    EXPECT_LE(QFontMetrics(d.font()).horizontalAdvance(shown) * 15 + 60, d.CurrentPath->width() * 15);

    // The rule itself, keeping the first character: folders fold into the
    // marker from the first on; a single over-long name is cut from its end.
    const QFont font = d.font();
    const QFontMetrics metrics(font);
    auto widthOf = [&](const QString &s) { return metrics.horizontalAdvance(s) * 15 + 60; };
    const QString path = QStringLiteral(" /home/u/a/b/c");
    EXPECT_EQ(ShortenPathForForm(font, path, widthOf(path), 1), path);
    EXPECT_EQ(ShortenPathForForm(font, path, widthOf(QStringLiteral(" / .../b/c")), 1), QStringLiteral(" / .../b/c"));
    const QString longName = QStringLiteral(" /") + QString(200, QLatin1Char('x'));
    const QString cut = ShortenPathForForm(font, longName, 3000, 1);
    EXPECT_TRUE(longName.startsWith(cut));
    EXPECT_LT(cut.size(), longName.size());
    EXPECT_LE(widthOf(cut), 3000);
}

namespace {

// The real dialog in the real shell: the main window's File Open.
class RealDialogShellTest : public support::KorbelleShellTest {
protected:
    std::unique_ptr<DialogFolders> folders;
    void SetUp() override
    {
        support::KorbelleShellTest::SetUp();
        windows.RegisterWindow(KorbelleWindow::SaveDialog, [] { return std::make_unique<SaveDialog>(); });
        folders = std::make_unique<DialogFolders>(config->path());
        SetFileDialogMaker(MakeSaveDialogFileDialog);
    }
    void TearDown() override
    {
        support::KorbelleShellTest::TearDown();
        folders.reset();
    }
    SaveDialog *dialog() const { return qobject_cast<SaveDialog *>(windows.Window(KorbelleWindow::SaveDialog)); }
};

} // namespace

TEST_F(RealDialogShellTest, FileOpenPicksAFolderInTheTreeAndATypedNameOpensThePicture)
{
    const QString pics = folders->at(QStringLiteral("pics"));
    const QByteArray png = support::EncodePicture(support::QuadrantPicture({40, 30}), "png");
    QFile file(pics + QStringLiteral("/sub/photo.png"));
    ASSERT_TRUE(QDir().mkpath(pics + QStringLiteral("/sub")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png);
    file.close();
    load();
    support::WhileShown([this] { return dialog(); },
                        [&](SaveDialog &d) {
                            // The tree shows the folder the menu offers; the user picks another in it.
                            QTreeWidgetItem *current = d.FolderTree->TV()->currentItem();
                            ASSERT_TRUE(current);
                            d.FolderTree->TV()->expandItem(current);
                            QTreeWidgetItem *sub = nullptr;
                            for (int i = 0; i < current->childCount(); ++i) {
                                if (current->child(i)->text(0) == QLatin1String("sub"))
                                    sub = current->child(i);
                            }
                            ASSERT_TRUE(sub);
                            const QRect place = d.FolderTree->TV()->visualItemRect(sub);
                            QTest::mouseClick(d.FolderTree->TV()->viewport(), Qt::LeftButton, {}, place.center());
                            EXPECT_EQ(d.CurrentFolder(), pics + QStringLiteral("/sub"));
                            EXPECT_EQ(d.File1->count(), 1);
                            d.InputFileName->setFocus();
                            QTest::keyClicks(d.InputFileName, QStringLiteral("photo.png"));
                            QTest::keyClick(d.InputFileName, Qt::Key_Return);
                        },
                        [&] {
                            PictureFolder = pics;
                            form->FileOpen->trigger();
                        });
    PictureWindow *window = windows.ActivePaintWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Tag(), pics + QStringLiteral("/sub/photo.png"));
    EXPECT_EQ(window->document().pictureSize(), QSize(40, 30));
    EXPECT_FALSE(dialog()) << "the dialog went with its use";
    EXPECT_EQ(PictureFolder, pics + QStringLiteral("/sub"));
}

TEST_F(RealDialogShellTest, AFolderMadeInTheShownFolderShowsInTheOpenDialogTree)
{
    const QString pics = folders->at(QStringLiteral("pics"));
    load();
    support::WhileShown([this] { return dialog(); },
                        [&](SaveDialog &d) {
                            QTreeWidgetItem *current = d.FolderTree->TV()->currentItem();
                            ASSERT_TRUE(current);
                            d.FolderTree->TV()->expandItem(current);
                            auto childTexts = [&] {
                                QStringList texts;
                                QTreeWidgetItem *item = d.FolderTree->TV()->currentItem();
                                for (int i = 0; item && i < item->childCount(); ++i)
                                    texts << item->child(i)->text(0);
                                return texts;
                            };
                            EXPECT_FALSE(childTexts().contains(QStringLiteral("made")));
                            ASSERT_TRUE(QDir(pics).mkdir(QStringLiteral("made")));
                            EXPECT_TRUE(
                                QTest::qWaitFor([&] { return childTexts().contains(QStringLiteral("made")); }, 5000));
                            EXPECT_EQ(d.CurrentFolder(), pics);
                            d.cancelButton->click();
                        },
                        [&] {
                            PictureFolder = pics;
                            form->FileOpen->trigger();
                        });
    EXPECT_TRUE(windows.PaintWindows().isEmpty());
}
