// The shared search window on generated folder trees, with the real folder
// tree over drives of the test's own (temporary folders, and a CUE/BIN audio
// CD image as a CD drive). The window here has the player program's layout
// and hooks that record what the programs would do.
#include "common/CDAudio.h"
#include "common/DataFile.h"
#include "common/FileSearch.h"
#include "common/MediaSearchTypes.h"
#include "common/PathShortening.h"
#include "common/ProgramVariables.h"
#include "controls/BalloonTips.h"
#include "controls/ExplorerTreeView.h"
#include "platform/cdtitles/CdTitleLookup.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "sharedwindows/FindFilesWindow.h"
#include "sharedwindows/SearchResultList.h"
#include "tests/support/CdImages.h"
#include "tests/support/FakeCdLookup.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/Files.h"
#include "tests/support/SearchWindowChecks.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/Waiting.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The window with hooks that record: what a chosen line opens, the
// messages, the steps of the activation, the drives read.
class RecordingSearch : public FindFilesWindow {
public:
    RecordingSearch() : FindFilesWindow(FindFilesLayout::Player()) { setCaption(QStringLiteral(" Media Search")); }

    QStringList opened;
    QStringList messages;
    QStringList steps;
    bool helpOn = false;

    using FindFilesWindow::SelectedResultPath;

protected:
    void PlaceAtLoad() override { steps << QStringLiteral("place"); }
    void HandleKey(int &keyCode, int &shift) override
    {
        if (keyCode == 27 && shift == 0)
            Unload();
    }
    void ActivationStarting() override { steps << QStringLiteral("activate"); }
    void ActivationFolderSet() override { steps << QStringLiteral("folder set"); }
    bool PopupHelpOn() const override { return helpOn; }
    void BeforeCdDriveRead(const std::shared_ptr<Drive> &drive) override
    {
        steps << QStringLiteral("cd ") + drive->Path();
        FindFilesWindow::BeforeCdDriveRead(drive);
    }
    void StoreOnHide() override { steps << QStringLiteral("store"); }
    void ShowSelectedFile() override { opened << SelectedResultPath(); }
    QString MessageTitle() const override { return QStringLiteral("File Search"); }
    void ShowSearchMessage(const QString &text, int buttons) override
    {
        messages << QStringLiteral("%1 %2 %3").arg(buttons).arg(MessageTitle(), text);
    }
};

QStringList lines(const SearchResultList &list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.line(i);
    return out;
}

class FindFilesWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.isValid());
        ASSERT_TRUE(program.isValid());
        root = tree.path();
        drives = std::make_shared<support::FakeDriveSource>();
        drives->list = {support::FakeDriveSource::drive(root, drivetype::Fixed, true, QStringLiteral("MEDIA"))};
        FileSystem = std::make_shared<FileSystemObject>(drives);
        LastSearchFolder.clear();
        FindFilesLoaded = false;
        ProgramClosing = false;
        SaveSetting(keys::DefaultFolder, root);
    }
    void TearDown() override
    {
        if (window) {
            ProgramClosing = true;
            window->Unload();
            delete window;
        }
        ProgramClosing = false;
        CloseAllMCIDevices();
        CdLookup.reset();
        CloseDataFile();
        DriveEntry = nullptr;
        FileSystem = nullptr;
    }

    QString p(const QString &relative) const { return root + QLatin1Char('/') + relative; }
    QString p(const char *relative) const { return p(QString::fromUtf8(relative)); }
    void files(std::initializer_list<const char *> names)
    {
        for (const char *name : names)
            support::Touch(p(QString::fromUtf8(name)));
    }
    // `count` empty files in `folder`, named by their number.
    void manyFiles(const QString &folder, int count, const char *extension)
    {
        QDir().mkpath(folder);
        for (int i = 0; i < count; ++i) {
            const QByteArray name = QFile::encodeName(folder) + "/f" + QByteArray::number(i) + "." + extension;
            const int fd = ::open(name.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            ASSERT_GE(fd, 0);
            ::close(fd);
        }
    }

    // A found path as the result list shows it: shortened to the list's
    // width less 300 twips, keeping its first two characters.
    QString shortened(const QString &path) const
    {
        return ShortenPathForPicture(window->FileList->font(), path, window->FileList->width() * 15 - 300,
                                     int(root.size()));
    }

    RecordingSearch *open()
    {
        window = new RecordingSearch;
        window->Load();
        window->Show();
        QApplication::setActiveWindow(window);
        window->activateWindow();
        support::WaitFor([this] { return window->isActiveWindow(); }, 2000);
        return window;
    }
    // Chooses a type and a folder and runs the search.
    void search(int type, const QString &folder, const QString &name = QString())
    {
        window->FileType->setCurrentIndex(type);
        window->FolderTree->setPath(folder);
        window->FileName->setText(name);
        window->startButton_Click();
    }

    support::ScopedConfigHome config;
    support::TempProgramFolder program;
    QTemporaryDir tree;
    QString root;
    std::shared_ptr<support::FakeDriveSource> drives;
    QPointer<RecordingSearch> window;
};

} // namespace

TEST_F(FindFilesWindowTest, LoadsWithItsControlsTheTypesAndTheStartFolder)
{
    files({"Photos/a.jpg", "Photos/sub/b.gif", "Empty/.hidden.jpg"});
    SaveSetting(keys::SearchSubfolders, QStringLiteral("false"));
    open();
    EXPECT_EQ(window->steps.first(), QStringLiteral("place"));
    EXPECT_EQ(window->FileType->count(), 21);
    EXPECT_EQ(window->FileType->currentIndex(), 0);
    EXPECT_EQ(window->FileType->currentText(), QStringLiteral("All supported media types"));
    EXPECT_FALSE(window->Check1->isChecked());
    EXPECT_TRUE(FindFilesLoaded);
    EXPECT_EQ(window->StartFolder, root);
    EXPECT_EQ(window->FolderTree->Path(), root);
    EXPECT_EQ(window->DefaultFolderPath, root);
    EXPECT_EQ(window->dName->caption(), root + QLatin1Char(' '));
    EXPECT_EQ(window->startButton->text(), QStringLiteral("&Start"));
    EXPECT_FALSE(window->stopButton->isEnabled());
    EXPECT_EQ(window->defaultButton(), window->startButton);
    EXPECT_EQ(window->stopButton->text(), QStringLiteral("Sto&p"));
    EXPECT_EQ(window->Label1->caption(), QStringLiteral("File name:"));
    EXPECT_EQ(window->Count2->caption(), QStringLiteral("found:"));
    EXPECT_EQ(window->Picture1->backColor(), RGB(190, 190, 190));
    const QSize client(5550 / 15, 5955 / 15);
    EXPECT_EQ(window->size(), client);
    // Ticking the box writes the setting at once.
    window->Check1->setChecked(true);
    EXPECT_EQ(GetSetting(keys::SearchSubfolders), QStringLiteral("True"));
    window->Check1->setChecked(false);
    EXPECT_EQ(GetSetting(keys::SearchSubfolders), QStringLiteral("False"));
}

TEST_F(FindFilesWindowTest, TheSubfolderSettingReadsTrueUnlessItSaysFalse)
{
    struct Case {
        const char *stored;
        bool subfolders;
    };
    const Case cases[] = {{"True", true}, {"false", false}, {"FALSE", false}, {"0", true}, {"abc", true}, {"", true}};
    for (const Case &c : cases) {
        SaveSetting(keys::SearchSubfolders, QString::fromUtf8(c.stored));
        EXPECT_EQ(FindFilesWindow::SubfoldersSetting(), c.subfolders) << c.stored;
    }
    DeleteSetting(keys::SearchSubfolders);
    EXPECT_TRUE(FindFilesWindow::SubfoldersSetting());
}

TEST_F(FindFilesWindowTest, TheStartFolderFallsBackToTheDefaultFolder)
{
    files({"Default/a.jpg", "Last/b.txt", "OnlyHidden/.c.jpg", "OnlyFolders/sub/d.jpg"});
    SaveSetting(keys::DefaultFolder, p(QStringLiteral("Default")));
    struct Case {
        QString last;
        QString expected;
    };
    const Case cases[] = {
        {QString(), p(QStringLiteral("Default"))},
        {p(QStringLiteral("Last")), p(QStringLiteral("Last"))},
        {p(QStringLiteral("OnlyHidden")), p(QStringLiteral("Default"))},
        {p(QStringLiteral("OnlyFolders")), p(QStringLiteral("Default"))},
        {p(QStringLiteral("Gone")), p(QStringLiteral("Default"))},
        {p(QStringLiteral("Last/b.txt")), p(QStringLiteral("Default"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.last.toStdString());
        LastSearchFolder = c.last;
        open();
        EXPECT_EQ(window->StartFolder, c.expected);
        ProgramClosing = true;
        window->Unload();
        ProgramClosing = false;
        delete window;
    }
    // The default folder gone as well: the tree's own fallback, "/" (here no drive is "/": nothing).
    SaveSetting(keys::DefaultFolder, p(QStringLiteral("Gone")));
    LastSearchFolder.clear();
    open();
    EXPECT_EQ(window->FolderTree->Path(), QString());
    // No stored folder: the user's pictures folder, else the home folder.
    DeleteSetting(keys::DefaultFolder);
    EXPECT_EQ(FindFilesWindow::DefaultFolderSetting(), QDir::homePath());
    ASSERT_TRUE(QDir::home().mkdir(QStringLiteral("Pictures")));
    EXPECT_EQ(FindFilesWindow::DefaultFolderSetting(), QDir::home().filePath(QStringLiteral("Pictures")));
    QDir::home().rmdir(QStringLiteral("Pictures"));
}

TEST_F(FindFilesWindowTest, SearchesByNameAndTypeAndListsSortedByPathIgnoringCase)
{
    files({"beach.jpg", "Beach.PNG", "beach2.jpg", "beachball.gif", "x.jpeg", "x.mpv", "notes.txt", "Zoo/beach.tiff",
           "album/Beach.mid", "sub/BEACH.avi", "photos.jpg/inside.txt", "a/z.jpg"});
    open();
    search(0, root, QStringLiteral("beach"));
    EXPECT_EQ(window->HoldList, (QStringList{p("album/Beach.mid"), p("beach.jpg"), p("Beach.PNG"), p("sub/BEACH.avi"),
                                             p("Zoo/beach.tiff")}));
    search(0, root, QStringLiteral("beach*"));
    EXPECT_EQ(window->HoldList.size(), 7);
    EXPECT_TRUE(window->HoldList.contains(p("beachball.gif")));
    // A folder whose name matches is listed; the long extensions are found; .mpv is listed.
    search(0, root);
    for (const char *expected : {"photos.jpg", "x.jpeg", "x.mpv", "a/z.jpg"})
        EXPECT_TRUE(window->HoldList.contains(p(QString::fromUtf8(expected)))) << expected;
    EXPECT_FALSE(window->HoldList.contains(p("notes.txt")));
    QStringList sorted = window->HoldList;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(window->HoldList, sorted);
    // Line i stands for entry i: the lines are the paths, shortened to fit.
    ASSERT_EQ(window->FileList->count(), window->HoldList.size());
    EXPECT_EQ(window->FileList->line(0), shortened(window->HoldList.first()));
    EXPECT_TRUE(window->FileList->line(0).startsWith(root)) << "the drive's path stays in front";
    EXPECT_EQ(window->Count3->caption(), QStringLiteral("%1 ").arg(window->HoldList.size()));
    EXPECT_EQ(window->TypePatterns.count(QLatin1Char(';')), 35);

    // Without subfolders only the folder itself; a type of its own.
    window->Check1->setChecked(false);
    search(17, root);
    EXPECT_TRUE(window->HoldList.isEmpty());
    search(3, root);
    EXPECT_EQ(window->HoldList, QStringList{p("beachball.gif")});
    window->FileType->setCurrentIndex(-1);
    window->startButton_Click();
    EXPECT_TRUE(window->TypePatterns.isEmpty());
    EXPECT_TRUE(window->HoldList.isEmpty());
}

TEST_F(FindFilesWindowTest, TheButtonsFollowTheStateTableAndEnterShowsTheFirstResult)
{
    files({"a.jpg", "b.jpg", "c.gif"});
    open();
    // Idle, no results.
    EXPECT_TRUE(window->startButton->isEnabled());
    EXPECT_EQ(window->startButton->text(), QStringLiteral("&Start"));
    EXPECT_EQ(window->FileList->count(), 0);

    // Searching: the five waiting lines, Stop the default button with the focus.
    QStringList during;
    bool startEnabled = true, stopEnabled = false, stopDefault = false, stopFocused = false;
    QTimer::singleShot(0, [&] {
        during = lines(*window->FileList);
        startEnabled = window->startButton->isEnabled();
        stopEnabled = window->stopButton->isEnabled();
        stopDefault = window->defaultButton() == window->stopButton;
        stopFocused = window->stopButton->hasFocus();
    });
    manyFiles(p(QStringLiteral("many")), 3000, "jpg");
    search(0, root);
    EXPECT_EQ(during, (QStringList{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                                   QString(31, QLatin1Char(' ')) + QStringLiteral("... Searching ...")}));
    EXPECT_FALSE(startEnabled);
    EXPECT_TRUE(stopEnabled);
    EXPECT_TRUE(stopDefault);
    EXPECT_TRUE(stopFocused);

    // Idle with results: the list has the focus, the first line selected, Start reads Show.
    EXPECT_EQ(window->HoldList.size(), 3003);
    EXPECT_TRUE(window->FileList->hasFocus());
    EXPECT_EQ(window->FileList->currentRow(), 0);
    EXPECT_EQ(window->startButton->text(), QStringLiteral("&Show"));
    EXPECT_TRUE(window->startButton->isEnabled());
    EXPECT_EQ(window->defaultButton(), window->startButton);
    EXPECT_FALSE(window->stopButton->isEnabled());
    QTest::keyClick(window->FileList, Qt::Key_Return);
    EXPECT_EQ(window->opened, QStringList{p(QStringLiteral("a.jpg"))});
    window->FileList->setCurrentRow(2);
    window->startButton->click();
    EXPECT_EQ(window->opened.last(), window->HoldList.at(2));

    // The focus on the name, the type or the box, or a change of the name, turns it back to Start.
    for (QWidget *control : {static_cast<QWidget *>(window->FileName), static_cast<QWidget *>(window->FileType),
                             static_cast<QWidget *>(window->Check1), static_cast<QWidget *>(window->FolderTree)}) {
        window->FileList->setFocus();
        ASSERT_EQ(window->startButton->text(), QStringLiteral("&Show"));
        control->setFocus();
        EXPECT_EQ(window->startButton->text(), QStringLiteral("&Start")) << control->objectName().toStdString();
    }
    window->FileName->setText(QStringLiteral("ab"));
    window->FileName->setFocus();
    EXPECT_EQ(window->FileName->selectedText(), QStringLiteral("ab"));
    // A change of type empties the list (not HoldList).
    window->FileType->setCurrentIndex(3);
    EXPECT_EQ(window->FileList->count(), 0);
    EXPECT_EQ(window->HoldList.size(), 3003);

    // Nothing found: the name box has the focus, Start stays Start, the count empty.
    search(17, root);
    EXPECT_EQ(window->FileList->count(), 0);
    EXPECT_TRUE(window->FileName->hasFocus());
    EXPECT_EQ(window->startButton->text(), QStringLiteral("&Start"));
    EXPECT_EQ(window->Count3->caption(), QString());
    // Enter with the focus in the name box starts the search.
    window->FileName->clear();
    window->FileType->setCurrentIndex(3);
    QTest::keyClick(window->FileName, Qt::Key_Return);
    EXPECT_EQ(window->HoldList, QStringList{p(QStringLiteral("c.gif"))});
    // The status box passes the focus on to the name box.
    window->Picture1->setFocus();
    EXPECT_TRUE(window->FileName->hasFocus());
}

TEST_F(FindFilesWindowTest, StopFromATimerListsWhatWasFoundAndTimersFireMeanwhile)
{
    for (int folder = 0; folder < 40; ++folder)
        manyFiles(p(QStringLiteral("d%1/e").arg(folder, 2, 10, QLatin1Char('0'))), 500, "png");
    open();
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(5);
    QTimer stopper;
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        if (SearchFoundCount >= 2000 && window->stopButton->isEnabled())
            window->stopButton->click();
    });
    stopper.start(5);
    search(0, root);
    ticker.stop();
    EXPECT_GE(window->HoldList.size(), 2000);
    EXPECT_LT(window->HoldList.size(), 20000) << "the search ran to the end";
    EXPECT_EQ(window->FileList->count(), window->HoldList.size());
    EXPECT_GT(ticks, 0);
    // What was found opens: line i is entry i.
    const int last = int(window->HoldList.size()) - 1;
    window->FileList->setCurrentRow(last);
    window->FileList_DblClick();
    EXPECT_EQ(window->opened, QStringList{window->HoldList.at(last)});
    EXPECT_TRUE(window->startButton->isEnabled());
    EXPECT_FALSE(window->stopButton->isEnabled());
}

TEST_F(FindFilesWindowTest, ADoubleClickInTheTreeDuringASearchSearchesTheNewFolderInstead)
{
    for (int folder = 0; folder < 40; ++folder)
        manyFiles(p(QStringLiteral("big/d%1").arg(folder)), 500, "png");
    files({"small/one.gif", "small/two.jpg"});
    open();
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        if (SearchFoundCount < 500)
            return;
        chooser.stop();
        window->FolderTree->setPath(p("small"));
        window->FolderTree_DblClick();
    });
    chooser.start(5);
    search(0, p("big"));
    EXPECT_EQ(window->HoldList, (QStringList{p("small/one.gif"), p("small/two.jpg")}));
    EXPECT_EQ(lines(*window->FileList), (QStringList{shortened(p("small/one.gif")), shortened(p("small/two.jpg"))}));
    EXPECT_FALSE(window->searching());
    EXPECT_TRUE(window->startButton->isEnabled());
    EXPECT_FALSE(window->stopButton->isEnabled());
    EXPECT_TRUE(window->opened.isEmpty());
}

TEST_F(FindFilesWindowTest, CountsWithGroupsAndListsNoMoreThanTheLimit)
{
    manyFiles(p(QStringLiteral("some")), 1234, "gif");
    manyFiles(p(QStringLiteral("lots")), 40000, "jpg");
    open();
    search(0, p(QStringLiteral("some")));
    EXPECT_EQ(window->Count3->caption(), QStringLiteral("1,234 "));
    EXPECT_TRUE(window->messages.isEmpty());

    search(0, p(QStringLiteral("lots")));
    ASSERT_EQ(window->HoldList.size(), SearchMatchLimit);
    EXPECT_EQ(window->FileList->count(), SearchMatchLimit);
    EXPECT_EQ(window->Count3->caption(), QStringLiteral("32,767 "));
    EXPECT_EQ(window->messages,
              QStringList{QStringLiteral(
                  "48 File Search More than 32,767 files were found. Only the first 32,767 are listed.")});
    // The lines are made a slice at a time; the last one opens the last entry.
    EXPECT_GT(window->FileList->linesToMake(), 0);
    window->FileList->setCurrentRow(SearchMatchLimit - 1);
    window->FileList_DblClick();
    EXPECT_EQ(window->opened, QStringList{window->HoldList.last()});
    EXPECT_TRUE(support::WaitFor([this] { return window->FileList->linesToMake() == 0; }, 20000));
    EXPECT_EQ(window->FileList->line(SearchMatchLimit - 1), shortened(window->HoldList.last()));
}

TEST_F(FindFilesWindowTest, ResultLinesAreShortenedToFitTheList)
{
    const QString deep = QStringLiteral("a very long folder name/another long folder name/yet another one/and more/");
    files({"x.gif"});
    support::Touch(p(deep + QStringLiteral("picture.gif")));
    open();
    search(3, root);
    ASSERT_EQ(window->HoldList.size(), 2);
    const QString shown = window->FileList->line(0);
    EXPECT_NE(shown, window->HoldList.at(0));
    EXPECT_TRUE(shown.contains(QStringLiteral("/ .../"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("/picture.gif"))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(root + QStringLiteral("/ .../"))) << shown.toStdString();
    EXPECT_EQ(window->FileList->line(1), shortened(p(QStringLiteral("x.gif"))));
}

TEST_F(FindFilesWindowTest, AwkwardTreesAndNamesAreSearchedToTheEnd)
{
    files({"ok.jpg", "-rf.jpg", "back\\slash.jpg", "new\nline.jpg", "deep/one.gif"});
    QFile::link(p(QStringLiteral("deep")), p(QStringLiteral("deep/loop")));
    QFile::link(QStringLiteral(".."), p(QStringLiteral("deep/up")));
    const QByteArray invalid = QFile::encodeName(root) + "/bad\xff\xfe.jpg";
    const int fd = ::open(invalid.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    open();
    search(0, root);
    EXPECT_EQ(window->HoldList.size(), 6);
    for (const char *name : {"ok.jpg", "-rf.jpg", "back\\slash.jpg", "new\nline.jpg", "deep/one.gif"})
        EXPECT_TRUE(window->HoldList.contains(p(QString::fromUtf8(name)))) << name;
    // A control character shows as one mark; the entry keeps the real name.
    const int newline = int(window->HoldList.indexOf(p(QStringLiteral("new\nline.jpg"))));
    EXPECT_FALSE(window->FileList->line(newline).contains(QLatin1Char('\n')));
    ::unlink(invalid.constData()); // a name QDir cannot remove
}

TEST_F(FindFilesWindowTest, TheNameBoxNeverTakesAPathAnExtensionOrAQuestionMark)
{
    open();
    window->FileName->setFocus();
    QTest::keyClicks(window->FileName, QStringLiteral("a.b?c\\d/e*"));
    EXPECT_EQ(window->FileName->text(), QStringLiteral("abcde*"));
    for (const QString &pasted : {QStringLiteral("../x"), QStringLiteral("a/b"), QStringLiteral("t\ta\nb"),
                                  QString(255, QLatin1Char('n')), QStringLiteral("**")}) {
        window->FileName->clear();
        QApplication::clipboard()->setText(pasted);
        window->FileName->paste();
        EXPECT_EQ(window->FileName->text(), mediasearch::FilteredSearchName(pasted)) << pasted.toStdString();
    }
    // The name is matched inside the folders only: "../x" finds no x above.
    files({"inside/x.jpg"});
    support::Touch(QFileInfo(root).path() + QStringLiteral("/x.jpg"));
    window->FileName->setText(QStringLiteral("../x"));
    window->FolderTree->setPath(p(QStringLiteral("inside")));
    window->startButton_Click();
    EXPECT_EQ(window->HoldList, QStringList{p(QStringLiteral("inside/x.jpg"))});
    QFile::remove(QFileInfo(root).path() + QStringLiteral("/x.jpg"));
}

TEST_F(FindFilesWindowTest, HidingEmptiesTheResultsAndKeepsTheFolder)
{
    files({"Pics/a.jpg", "Pics/b.jpg"});
    open();
    search(0, p(QStringLiteral("Pics")));
    ASSERT_EQ(window->FileList->count(), 2);
    // Coming back to the window (the program activated again) keeps the results.
    window->Form_Activate();
    EXPECT_EQ(window->FileList->count(), 2);

    QTest::keyClick(window->FileList, Qt::Key_Escape);
    support::ExpectHiddenWithResultsReset(*window);
    EXPECT_EQ(LastSearchFolder, p(QStringLiteral("Pics")));
    EXPECT_TRUE(FindFilesLoaded) << "hidden, not unloaded";
    EXPECT_TRUE(window->steps.contains(QStringLiteral("store")));

    // Shown again: the same folder, no new folder selection.
    window->steps.clear();
    window->Show();
    window->Form_Activate();
    EXPECT_EQ(window->FolderTree->Path(), p(QStringLiteral("Pics")));
    EXPECT_EQ(window->steps, (QStringList{QStringLiteral("activate"), QStringLiteral("folder set")}));
    // The folder gone meanwhile: back to the default folder.
    QDir(p(QStringLiteral("Pics"))).removeRecursively();
    window->Form_Activate();
    EXPECT_EQ(window->StartFolder, root);

    // The program closing unloads it.
    ProgramClosing = true;
    EXPECT_TRUE(window->Unload());
    EXPECT_FALSE(FindFilesLoaded);
    ProgramClosing = false;
}

TEST_F(FindFilesWindowTest, BalloonsAreSetAndClearedOncePerChange)
{
    open();
    window->helpOn = true;
    window->Form_Activate();
    EXPECT_EQ(window->BalloonOCX->TipCount(), 9);
    const auto tip = window->BalloonOCX->Tip(window->FileList);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->title, QStringLiteral("Search Results"));
    EXPECT_TRUE(
        tip->text.startsWith(QStringLiteral("Displays the results of a search.\nFiles can be viewed/played by")));
    EXPECT_EQ(tip->visibleMs, 65535);
    EXPECT_EQ(window->BalloonOCX->Tip(window->Count3.get())->title, QStringLiteral("Files Found"));
    EXPECT_TRUE(window->BalloonHelpShown);
    window->helpOn = false;
    window->Form_Activate();
    EXPECT_EQ(window->BalloonOCX->TipCount(), 0);
    EXPECT_FALSE(window->BalloonHelpShown);
    // Unchanged: nothing is registered again.
    window->Form_Activate();
    EXPECT_EQ(window->BalloonOCX->TipCount(), 0);
}

namespace {

class CdSearchTest : public FindFilesWindowTest {
protected:
    void SetUp() override
    {
        FindFilesWindowTest::SetUp();
        ASSERT_TRUE(images.isValid());
        ASSERT_TRUE(OpenDataFile());
        QString error;
        auto made = support::MakeAudioCdImage(images.path(), QStringLiteral("disc"), {{1.0, 1.5, 2.0}}, &error);
        ASSERT_TRUE(made) << error.toStdString();
        image = *made;
        image.addTo(*drives);
        auto lookup = std::make_unique<support::FakeCdLookup>();
        lookup->matches = {support::FakeCdLookup::Match(QStringLiteral("Album"),
                                                        {QStringLiteral("First"), QString(), QStringLiteral("Third")})};
        CdLookup = std::move(lookup);
        files({"Music/song.mp3"});
    }
    QTemporaryDir images;
    support::CdImage image;
};

} // namespace

TEST_F(CdSearchTest, AnAudioCdListsItsTracksAtOnceAndLocksTheNameBox)
{
    open();
    window->FileName->setText(QStringLiteral("song"));
    window->FileType->setCurrentIndex(15); // All audios
    window->FolderTree->setPath(image.cuePath);
    EXPECT_TRUE(window->steps.contains(QStringLiteral("cd ") + image.cuePath));
    EXPECT_TRUE(window->AudioCdSelected);
    EXPECT_EQ(window->StartFolder, image.cuePath);
    EXPECT_EQ(lines(*window->FileList),
              (QStringList{QStringLiteral("First"), QStringLiteral("Track02"), QStringLiteral("Third")}));
    EXPECT_EQ(window->HoldList, (QStringList{CdTrackAddress(*DriveEntry, 1), CdTrackAddress(*DriveEntry, 2),
                                             CdTrackAddress(*DriveEntry, 3)}));
    EXPECT_EQ(window->Count3->caption(), QStringLiteral("3 "));
    EXPECT_EQ(window->FileName->text(), QString());
    EXPECT_TRUE(window->FileName->isReadOnly());
    EXPECT_EQ(window->FileName->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(window->startButton->isEnabled());
    // Line i opens entry i.
    window->FileList->setCurrentRow(1);
    window->FileList_DblClick();
    EXPECT_EQ(window->opened, QStringList{CdTrackAddress(*DriveEntry, 2)});
    // Coming back keeps the tracks.
    window->Form_Activate();
    EXPECT_EQ(window->FileList->count(), 3);

    // Another drive: the name box and Start are usable again.
    window->FolderTree->setPath(p(QStringLiteral("Music")));
    EXPECT_FALSE(window->AudioCdSelected);
    EXPECT_FALSE(window->FileName->isReadOnly());
    EXPECT_EQ(window->FileName->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(window->startButton->isEnabled());
    EXPECT_EQ(window->FileList->count(), 0);
}

TEST_F(CdSearchTest, APictureTypeListsTheTrackLinesButNoTrackOpens)
{
    open();
    window->FileType->setCurrentIndex(1); // All pictures
    window->FolderTree->setPath(image.cuePath);
    EXPECT_EQ(window->FileList->count(), 3);
    EXPECT_TRUE(window->HoldList.isEmpty());
    window->FileList->setCurrentRow(0);
    window->FileList_DblClick();
    EXPECT_EQ(window->opened, QStringList{QString()});
}

TEST_F(CdSearchTest, ACdDriveWithoutAnAudioDiscIsAnOrdinaryFolder)
{
    drives->list.push_back(support::FakeDriveSource::drive(p(QStringLiteral("Music")), drivetype::CdRom, false));
    open();
    window->FolderTree->setPath(p(QStringLiteral("Music")));
    EXPECT_FALSE(window->AudioCdSelected);
    EXPECT_TRUE(window->startButton->isEnabled());
    EXPECT_FALSE(window->FileName->isReadOnly());
    search(15, p(QStringLiteral("Music")));
    EXPECT_EQ(window->HoldList, QStringList{p(QStringLiteral("Music/song.mp3"))});
}

TEST_F(FindFilesWindowTest, LooksAsLaidOut)
{
    files({"Holiday/beach.jpg", "Holiday/Beach/sunset.png", "Music/song.mp3", "Videos/clip.avi"});
    open();
    window->FolderTree->setPath(root);
    search(0, root);
    ASSERT_EQ(window->HoldList.size(), 4);
    support::SaveSnapshot(window, QStringLiteral("findfileswindow"));
}
