// The File menu's picture commands on the real main window with a scripted
// open and save dialog and real files: Open, Save in each file's own format,
// Save As with its names and questions, the failures, and the New picture
// dialog.
#include "controls/Ciferra.h"
#include "korbelle/frmNew.h"
#include "korbelle/frmPaint.h"
#include "tests/support/Files.h"
#include "tests/support/KorbelleShell.h"
#include "tests/support/MessageBoxAnswers.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestPictures.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <sys/stat.h>

using namespace korbelle;

namespace {


class FileMenuTest : public support::KorbelleShellTest {
protected:
    support::ScratchFolder files;

    QString picture(const QString &name, const QByteArray &bytes) { return files.write(name, bytes); }
    QString png(const QString &name)
    {
        return picture(name, support::EncodePicture(support::QuadrantPicture({40, 30}), "png"));
    }
    // Opens the file through File Open; the window, or null.
    PictureWindow *openFile(const QString &path)
    {
        dialogs.answers = {path};
        form->FileOpen->trigger();
        return windows.ActivePaintWindow();
    }
};

} // namespace

TEST_F(FileMenuTest, OpenShowsThePictureNamedAfterItsFileWithItsInformation)
{
    load();
    const QString path = png(QStringLiteral("a.png"));
    PictureWindow *window = openFile(path);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->caption(), path + QStringLiteral(" - 100%"));
    EXPECT_EQ(window->Tag(), path);
    EXPECT_EQ(window->document().BufferTag, path);
    EXPECT_TRUE(window->OpenedFile());
    EXPECT_FALSE(window->Dirty());
    EXPECT_EQ(window->document().pictureSize(), QSize(40, 30));
    EXPECT_TRUE(form->InfoFrame->isVisible());
    EXPECT_EQ(form->iType->text(), QStringLiteral("PNG"));
    EXPECT_EQ(form->IWidth->text(), QStringLiteral("40"));
    EXPECT_EQ(form->IHeight->text(), QStringLiteral("30"));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Open..."));
    EXPECT_FALSE(dialogs.shown[0].save);
    EXPECT_TRUE(dialogs.shown[0].filter.startsWith(QStringLiteral("All picture files|*.bmp;*.dib;")));
    EXPECT_EQ(dialogs.shown[0].folder, QDir::homePath()) << "no pictures folder: the home folder";
    // The dialogs offer the file's folder from now on.
    EXPECT_EQ(PictureFolder, files.root());
    EXPECT_EQ(GetSetting(keys::KorbelleFolder), files.root());
    EXPECT_TRUE(form->FileOpen->isEnabled());
}

TEST_F(FileMenuTest, AFileThatIsNoPictureIsSaidSoAndLeavesNoWindow)
{
    load();
    const QString fifo = files.path(QStringLiteral("pipe.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir(files.root()).mkdir(QStringLiteral("folder.png"));
    const QStringList paths = {
        files.path(QStringLiteral("missing.png")),
        fifo,
        files.path(QStringLiteral("folder.png")),
        picture(QStringLiteral("garbage.png"), QByteArray(500, 'x')),
    };
    for (const QString &path : paths) {
        EXPECT_EQ(openFile(path), nullptr) << path.toStdString();
        EXPECT_EQ(messages().last(), QStringLiteral("Korbelle\tThe selected picture file is missing or invalid"));
    }
    EXPECT_TRUE(windows.PaintWindows().isEmpty());
    // A name starting with a blank opens nothing and says nothing.
    const int said = int(messages().size());
    EXPECT_EQ(openFile(QStringLiteral(" ") + png(QStringLiteral("b.png"))), nullptr);
    EXPECT_EQ(messages().size(), said);
}

TEST_F(FileMenuTest, SaveWritesEachFileInItsOwnFormat)
{
    load();
    const QImage quadrants = support::QuadrantPicture({40, 30});
    const struct {
        const char *name;
        QByteArray bytes;
        ImageType type;
    } cases[] = {
        {"a.png", support::EncodePicture(quadrants, "png"), ImageType::Png},
        {"b.jpg", support::EncodePicture(quadrants, "jpeg"), ImageType::Jpeg},
        {"c.gif", support::MakeGifPicture(quadrants), ImageType::Gif},
        {"d.bmp", support::EncodePicture(quadrants, "bmp"), ImageType::Bmp},
        {"e.dib", support::EncodePicture(quadrants, "bmp"), ImageType::Bmp},
    };
    for (const auto &c : cases) {
        const QString path = picture(QString::fromLatin1(c.name), c.bytes);
        PictureWindow *window = openFile(path);
        ASSERT_TRUE(window) << c.name;
        window->document().Buffer.pset(0, 0, RGB(1, 2, 3));
        window->setDirty(true);
        form->Save->trigger();
        EXPECT_EQ(support::PictureFileType(path), c.type) << c.name;
        EXPECT_FALSE(window->Dirty()) << c.name;
        EXPECT_EQ(window->caption(), path + QStringLiteral(" - 100%"));
        EXPECT_NE(support::ContentsOf(path), c.bytes) << c.name << " was written";
        window->Unload();
    }
    // TIFF by its magic number; JPEG by the stored compression.
    const QString tiff = picture(QStringLiteral("f.tif"), support::EncodePicture(quadrants, "tiff"));
    openFile(tiff);
    form->Save->trigger();
    EXPECT_TRUE(support::ContentsOf(tiff).startsWith("II*") || support::ContentsOf(tiff).startsWith("MM"));
    const QString jpeg =
        picture(QStringLiteral("g.jpg"), support::EncodePicture(support::PhotoLikePicture({200, 150}), "jpeg"));
    openFile(jpeg);
    SaveSetting(keys::JPEGCompression, QStringLiteral("20"));
    form->Save->trigger();
    const qint64 best = QFileInfo(jpeg).size();
    SaveSetting(keys::JPEGCompression, QStringLiteral("130"));
    form->Save->trigger();
    EXPECT_LT(QFileInfo(jpeg).size(), best) << "130 is the smaller file";
    EXPECT_TRUE(dialogs.shown.size() == int(std::size(cases)) + 2) << "Save asked for no names";
}

TEST_F(FileMenuTest, AFileTheWriterCannotWriteGoesToSaveAsAsABitmapAndIsLeftAlone)
{
    load();
    const QByteArray pcx = support::MakePcx(support::QuadrantPicture({40, 30}), 8, 1);
    const QString path = picture(QStringLiteral("x.pcx"), pcx);
    PictureWindow *window = openFile(path);
    ASSERT_TRUE(window);
    window->setDirty(true);
    dialogs.answers = {files.path(QStringLiteral("x.bmp"))};
    form->Save->trigger();
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_TRUE(dialogs.shown[1].save);
    EXPECT_EQ(dialogs.shown[1].proposedName, QStringLiteral("x.bmp"));
    EXPECT_EQ(dialogs.shown[1].folder, files.root());
    EXPECT_EQ(support::ContentsOf(path), pcx) << "the .pcx is unchanged";
    EXPECT_EQ(support::PictureFileType(files.path(QStringLiteral("x.bmp"))), ImageType::Bmp);
    EXPECT_EQ(window->document().BufferTag, files.path(QStringLiteral("x.bmp")));
    EXPECT_EQ(window->caption(), files.path(QStringLiteral("x.bmp")) + QStringLiteral(" - 100%"));
    EXPECT_FALSE(window->Dirty());
}

TEST_F(FileMenuTest, SaveAsGivesANameWithoutDotTheFormatsExtensionAndAsksBeforeReplacing)
{
    load();
    QDir(files.root()).mkdir(QStringLiteral("a.b"));
    // A new picture: a bitmap.
    PictureWindow *fresh = newPicture(QStringLiteral("Untitled"), true);
    dialogs.answers = {files.path(QStringLiteral("a.b/photo"))};
    const QString offered = PictureFolder;
    form->SaveAs->trigger();
    EXPECT_EQ(dialogs.shown.last().folder, offered);
    EXPECT_EQ(dialogs.shown.last().proposedName, QString());
    EXPECT_EQ(fresh->document().BufferTag, files.path(QStringLiteral("a.b/photo.bmp")));
    EXPECT_EQ(support::PictureFileType(files.path(QStringLiteral("a.b/photo.bmp"))), ImageType::Bmp);
    EXPECT_EQ(fresh->caption(), files.path(QStringLiteral("a.b/photo.bmp")) + QStringLiteral(" - 100%"));
    EXPECT_EQ(fresh->Tag(), files.path(QStringLiteral("a.b/photo.bmp")));

    // A JPEG's picture keeps its format for a name without one.
    PictureWindow *photo =
        openFile(picture(QStringLiteral("p.jpg"), support::EncodePicture(support::QuadrantPicture({40, 30}), "jpeg")));
    dialogs.answers = {files.path(QStringLiteral("a.b/copy"))};
    form->SaveAs->trigger();
    EXPECT_EQ(dialogs.shown.last().proposedName, QStringLiteral("p.jpg"));
    EXPECT_EQ(support::PictureFileType(files.path(QStringLiteral("a.b/copy.jpg"))), ImageType::Jpeg);

    // Another file that exists: the replace question; No writes nothing.
    const QString other = png(QStringLiteral("other.png"));
    const QByteArray before = support::ContentsOf(other);
    photo->setDirty(true);
    dialogs.answers = {other};
    {
        support::MessageBoxAnswers no({QStringLiteral("&No")});
        form->SaveAs->trigger();
        EXPECT_EQ(no.titles(), QStringList{QStringLiteral("File Already Exists")});
    }
    EXPECT_EQ(support::ContentsOf(other), before);
    EXPECT_TRUE(photo->Dirty());
    // Its own name asks nothing.
    dialogs.answers = {files.path(QStringLiteral("a.b/copy.jpg"))};
    form->SaveAs->trigger();
    EXPECT_FALSE(photo->Dirty());

    // Cancel writes nothing and leaves the next format a bitmap.
    photo->setDirty(true);
    dialogs.answers = {QString()};
    form->SaveAs->trigger();
    EXPECT_TRUE(photo->Dirty());
    EXPECT_EQ(form->SaveFormat, WriteFormat::Bmp);
}

TEST_F(FileMenuTest, AFailedSaveSaysSoAndChangesNothing)
{
    load();
    PictureWindow *window = newPicture(QStringLiteral("Untitled"), true);
    const QImage before = window->document().Buffer.image();
    dialogs.answers = {files.path(QStringLiteral("missing/x.png"))};
    form->SaveAs->trigger();
    // The message, and on its next line the system's reason.
    EXPECT_TRUE(messages().contains(QStringLiteral("Korbelle\tThe save operation failed.")))
        << messages().join('\n').toStdString();
    EXPECT_TRUE(messages().last().contains(QStringLiteral("does not exist"))) << messages().last().toStdString();
    EXPECT_TRUE(window->Dirty());
    EXPECT_EQ(window->document().BufferTag, QString());
    EXPECT_EQ(window->caption(), QStringLiteral("Untitled - 100%"));
    EXPECT_EQ(window->document().Buffer.image(), before);
    EXPECT_FALSE(QFileInfo::exists(files.path(QStringLiteral("missing"))));
}

TEST_F(FileMenuTest, TheDialogsFolderIsRememberedExactlyAsItIsWritten)
{
    load();
    QDir(files.root()).mkdir(QStringLiteral("Pics"));
    QDir(files.root()).mkdir(QStringLiteral("pics"));
    PictureFolder = files.path(QStringLiteral("Pics"));
    openFile(
        files.write(QStringLiteral("pics/a.png"), support::EncodePicture(support::QuadrantPicture({8, 8}), "png")));
    EXPECT_EQ(PictureFolder, files.path(QStringLiteral("pics")));
    EXPECT_EQ(GetSetting(keys::KorbelleFolder), files.path(QStringLiteral("pics")));
}

TEST(PictureFolderAtTheStart, IsTheLastFolderWhileItIsThereElseThePicturesFolder)
{
    support::ScopedConfigHome config;
    support::ScratchFolder home;
    const support::ScopedEnvironment homeVariable("HOME", home.root());
    ASSERT_TRUE(QDir().mkpath(home.path(QStringLiteral("Last"))));
    support::WriteFile(home.path(QStringLiteral("a.png")), "x");
    const std::pair<QString, QString> cases[] = {
        {QString(), home.root()}, // no pictures folder: the home folder
        {home.path(QStringLiteral("Last")), home.path(QStringLiteral("Last"))},
        {home.path(QStringLiteral("Removed")), home.root()},
        {home.path(QStringLiteral("a.png")), home.root()},
        {QStringLiteral("Last"), home.root()},
    };
    for (const auto &[stored, expected] : cases) {
        SaveSetting(keys::KorbelleFolder, stored);
        EXPECT_EQ(StartingPictureFolder(), expected) << stored.toStdString();
    }
    ASSERT_TRUE(QDir().mkpath(home.path(QStringLiteral("Pictures"))));
    SaveSetting(keys::KorbelleFolder, QString());
    EXPECT_EQ(StartingPictureFolder(), home.path(QStringLiteral("Pictures")));
}

// ---- The New picture dialog.

class NewPictureTest : public support::KorbelleShellTest {
protected:
    frmNew *dialog()
    {
        form->NewImage->trigger();
        return static_cast<frmNew *>(windows.Window(KorbelleWindow::frmNew));
    }
};

TEST_F(NewPictureTest, OnAFreshProfileOKOpensAWhiteUntitledPictureOf400By300)
{
    load();
    frmNew *d = dialog();
    ASSERT_TRUE(d);
    EXPECT_FALSE(form->isEnabled()) << "the main window waits for the dialog";
    EXPECT_EQ(d->caption(), QStringLiteral(" New Image"));
    EXPECT_EQ(d->parentWidget(), nullptr);
    EXPECT_EQ(d->txtName->text(), QStringLiteral("Untitled"));
    EXPECT_EQ(d->txtWidth->value(), 400);
    EXPECT_EQ(d->txtHeight->value(), 300);
    EXPECT_TRUE(d->Option1[0]->isChecked());
    d->Command1_Click(1);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_FALSE(d->isVisible());
    PictureWindow *window = windows.ActivePaintWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->caption(), QStringLiteral("Untitled - 100%"));
    EXPECT_EQ(window->Tag(), QStringLiteral("Untitled"));
    EXPECT_EQ(window->document().BufferTag, QString());
    EXPECT_EQ(window->document().pictureSize(), QSize(400, 300));
    EXPECT_EQ(window->document().Buffer.image().pixel(200, 150), qRgb(255, 255, 255));
    EXPECT_FALSE(window->Dirty());
}

TEST_F(NewPictureTest, StoredSizesAndEmptyBoxesAreHeldToOneTo8000)
{
    const struct {
        const char *width, *height;
        double shownWidth, shownHeight;
    } cases[] = {
        {"abc", "300", 400, 300},
        {"-5", "999999", 1, 8000},
        {"12.6", "0", 13, 1},
    };
    for (const auto &c : cases) {
        SaveSetting(keys::NewImageWidth, QString::fromLatin1(c.width));
        SaveSetting(keys::NewImageHeight, QString::fromLatin1(c.height));
        frmNew d;
        d.Load();
        EXPECT_EQ(d.txtWidth->value(), c.shownWidth) << c.width;
        EXPECT_EQ(d.txtHeight->value(), c.shownHeight) << c.height;
    }
    load();
    frmNew *d = dialog();
    d->txtWidth->setValue(QString());
    d->txtHeight->setValue(20000);
    d->Command1_Click(1);
    EXPECT_EQ(windows.ActivePaintWindow()->document().pictureSize(), QSize(1, 8000));
}

TEST_F(NewPictureTest, TheBackgroundTakesTheCurrentColoursAndDefaultsAreStored)
{
    Drawing().SelColor = {RGB(10, 20, 30), RGB(200, 100, 0)};
    load();
    Drawing().SelColor = {RGB(10, 20, 30), RGB(200, 100, 0)};
    frmNew *d = dialog();
    d->Option1[1]->setChecked(true);
    d->Command1_Click(1);
    EXPECT_EQ(windows.ActivePaintWindow()->document().Buffer.image().pixel(0, 0), qRgb(10, 20, 30));
    d = dialog();
    EXPECT_TRUE(d->Option1[1]->isChecked()) << "the dialog keeps its entries";
    d->Option1[2]->setChecked(true);
    d->txtName->setText(QStringLiteral("Sketch"));
    d->txtWidth->setValue(64);
    d->Command1_Click(1);
    PictureWindow *window = windows.ActivePaintWindow();
    EXPECT_EQ(window->document().Buffer.image().pixel(5, 5), qRgb(200, 100, 0));
    EXPECT_EQ(window->caption(), QStringLiteral("Sketch - 100%"));

    d = dialog();
    d->Command2_Click();
    EXPECT_EQ(GetSetting(keys::NewImageTitle), QStringLiteral("Sketch"));
    EXPECT_EQ(GetSetting(keys::NewImageWidth), QStringLiteral("64"));
    EXPECT_EQ(GetSetting(keys::NewImageHeight), QStringLiteral("300"));
    EXPECT_EQ(GetSetting(keys::ImageDefaultBackground), QStringLiteral("2"));
    EXPECT_TRUE(d->isVisible()) << "the dialog stays open";
}

TEST_F(NewPictureTest, CancelAndEscHideTheDialogKeepingItsFieldsAndGiveTheMainWindowBack)
{
    load();
    frmNew *d = dialog();
    d->txtName->setText(QStringLiteral("Changed"));
    d->Command1_Click(0);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(form->isEnabled());
    EXPECT_TRUE(windows.PaintWindows().isEmpty());
    d = dialog();
    EXPECT_EQ(d->txtName->text(), QStringLiteral("Changed"));
    QTest::keyClick(d->txtName, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(d->isLoaded()) << "only hidden";
    EXPECT_TRUE(form->isEnabled());
    // The main window's closing unloads it for real.
    form->Unload();
    EXPECT_FALSE(d->isLoaded());
}
