// The thumbnail window in this process: its layout, its life cycle and its
// lists, on real folders and a copy of the data file, with fake windows of
// later work.
#include "common/DataFile.h"
#include "common/MsgBoxEnhanced.h"
#include "common/Paths.h"
#include "common/PlaylistTables.h"
#include "common/ProgramVariables.h"
#include "controls/Ciferra.h"
#include "controls/Divider3D.h"
#include "controls/NewImage.h"
#include "controls/NewTabControl.h"
#include "controls/ThumbnailScroll.h"
#include "controls/hTooltip.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "quorvane/AlbumServices.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/MediaModule.h"
#include "quorvane/core/ThumbnailLayout.h"
#include "tests/support/Files.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/ThumbnailsFixture.h"
#include "tests/support/Waiting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

class ThumbnailsTest : public support::ThumbnailsFixture {
protected:
    // The name of a visible cell, label or box; empty when none is (the
    // tab control and the scroll bar of the current tab stay).
    QString visibleCell() const
    {
        for (QWidget *w : window->findChildren<QWidget *>())
            if (w != window->ThumbnailTabs && !qobject_cast<ThumbnailScroll *>(w) && w->isVisible())
                return w->objectName();
        return QString();
    }
};

TEST_F(ThumbnailsTest, LaysItselfOutForTheMainWindowAndTheThumbnailSize)
{
    Thumbnails &t = load();
    EXPECT_EQ(t.Width(), 9405);
    EXPECT_EQ(t.Height(), 4770);
    EXPECT_EQ(t.ThumbnailTabs->geometry(), QRect(0, 0, 627, 318));
    EXPECT_EQ(t.PicsPerRow, 5);
    EXPECT_EQ(t.PicsPerCol, 2);
    EXPECT_EQ(t.PicsPerPage, 10);
    EXPECT_EQ(t.ThumbImage.size(), 10u);
    EXPECT_EQ(t.VideosPerPage, 18);
    EXPECT_EQ(t.VideoIcon.size(), 18u);
    EXPECT_EQ(t.AudioName.size(), 18u);
    EXPECT_EQ(t.FrameInnerWidth, 8670);
    EXPECT_EQ(t.FrameInnerHeight, 3690);
    EXPECT_EQ(t.MaxNameWidth, 3758);
    EXPECT_EQ(t.LineR2->x1(), 8895);
    EXPECT_TRUE(t.LineT1->visible());
    EXPECT_FALSE(t.HighlightLine[0]->visible());
    // The cells of the picture tab in view, the others parked below the
    // window; windowless controls on the tab control.
    EXPECT_EQ(t.ThumbImage[6]->leftUnits(), 270 + 1440);
    EXPECT_EQ(t.ThumbImage[6]->topUnits(), 270 + 1440);
    EXPECT_EQ(t.VideoIcon[1]->topUnits(), 4770 + 270 + 360);
    EXPECT_EQ(t.VideoName[1]->top(), 4770 + 300 + 360);
    EXPECT_EQ(t.VideoName[9]->container(), t.ThumbnailTabs);
    EXPECT_EQ(t.VideoName[9]->left(), 195 + (8670 - 105) / 2.0 + 105 + 60 + 360);
    EXPECT_EQ(t.VScroll[2]->leftUnits(), 9405 - 480);
    ASSERT_TRUE(windows.bar);
    EXPECT_EQ(windows.bar->top, 4770);
    EXPECT_EQ(windows.bar->ButtonLeft(QStringLiteral("HelpButton")) + 330, 9405 - 60);
    EXPECT_EQ(ThumbnailTwips, 1440);
    EXPECT_DOUBLE_EQ(t.ThumbnailSize->value(), 1.0);
    EXPECT_EQ(services.ThumbnailsSize(), QSize(9405, 4770));
    support::SaveSnapshot(&t, QStringLiteral("thumbnails_layout"));
}

TEST_F(ThumbnailsTest, ASecondLayoutLeavesNoPictureNothingVisibleAndNoCaptions)
{
    Thumbnails &t = load();
    std::vector<QRect> places;
    for (NewImage *cell : t.ThumbImage) {
        places.push_back(cell->geometry());
        cell->LoadFile(QStringLiteral("x.jpg"), t.DimensionPicture);
        cell->show();
    }
    t.VideoIcon[3]->show();
    t.CountLabel[1]->setVisible(true);
    t.ThumbnailTabs->setCaption(1, QStringLiteral("Pictures (3)"));
    t.ChangeFormSize();
    ASSERT_EQ(t.ThumbImage.size(), places.size());
    // The layout parks every cell again, by the window's height.
    const int parked = t.ThumbnailTabs->height();
    for (size_t k = 0; k < places.size(); ++k) {
        EXPECT_EQ(t.ThumbImage[k]->geometry(), places[k].translated(0, parked)) << k;
        EXPECT_TRUE(t.ThumbImage[k]->Picture().isEmpty()) << k;
    }
    EXPECT_EQ(visibleCell(), QString());
    EXPECT_FALSE(t.CountLabel[1]->visible());
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(t.ThumbnailTabs->Caption(i), QString()) << i;

    // Another size: the grid is rebuilt for it.
    ThumbnailTwips = 720;
    t.ChangeFormSize();
    EXPECT_EQ(t.PicsPerPage, 44);
    EXPECT_EQ(t.ThumbImage.size(), 44u);
    ThumbnailTwips = 3420;
    t.ChangeFormSize();
    EXPECT_EQ(t.PicsPerPage, 2);
    EXPECT_EQ(t.ThumbImage.size(), 2u);
}

TEST_F(ThumbnailsTest, AFirstStartShowsTheUsersPicturesFolderAndMakesNoFolder)
{
    // The test's home holds no pictures folder: the home folder is shown.
    const QStringList programFolder = support::FolderEntries(folder.path());
    load();
    EXPECT_EQ(CurrentFolder, QDir::homePath());
    EXPECT_EQ(windows.folders, QStringList{QDir::homePath()});
    EXPECT_EQ(support::FolderEntries(folder.path()), programFolder) << "nothing made beside the program";
    EXPECT_FALSE(QFileInfo::exists(QDir::home().filePath(QStringLiteral("Pictures"))));
    EXPECT_EQ(ProgramFolder, folder.path());
    EXPECT_EQ(TessivoExePath, folder.filePath(QStringLiteral("tessivo")));
    EXPECT_TRUE(messages().contains(QStringLiteral("Quorvane\tCommandBar is not there yet.")));
    windows.UnloadWindow(AlbumWindow::Thumbnails);

    const QString pictures = QDir::home().filePath(QStringLiteral("Pictures"));
    ASSERT_TRUE(QDir().mkpath(pictures));
    windows.folders.clear();
    load();
    EXPECT_EQ(CurrentFolder, pictures);
    EXPECT_EQ(CopyTargetFolder, pictures);
    EXPECT_EQ(windows.folders, QStringList{pictures});
    QDir(pictures).removeRecursively();
}

TEST_F(ThumbnailsTest, AStoredFolderThatIsGoneOrRelativeOpensTheMediaFolder)
{
    const QString media = QDir::homePath(); // no pictures folder in the test's home
    const QString other = folder.filePath(QStringLiteral("Other"));
    QDir().mkpath(other);
    const struct {
        QString stored;
        QString opened;
    } cases[] = {{other, other},
                 {folder.filePath(QStringLiteral("Removed")), media},
                 {QStringLiteral("Other"), media},
                 {folder.deliveredFilePath(), media}};
    for (const auto &c : cases) {
        SaveSetting(keys::DefaultFolder, c.stored);
        load();
        EXPECT_EQ(CurrentFolder, c.opened) << c.stored.toStdString();
        windows.UnloadWindow(AlbumWindow::Thumbnails);
    }
}

TEST_F(ThumbnailsTest, TheStoredThumbnailSizeIsShownInInches)
{
    const struct {
        const char *stored;
        int twips;
        double inches;
    } cases[] = {{"2160", 2160, 1.5}, {"600", 600, 600 / 1440.0}, {"abc", 1440, 1.0}, {"50", 120, 120 / 1440.0}};
    for (const auto &c : cases) {
        SaveSetting(keys::ThumbnailSize, QString::fromLatin1(c.stored));
        Thumbnails &t = load();
        EXPECT_EQ(ThumbnailTwips, c.twips) << c.stored;
        EXPECT_NEAR(t.ThumbnailSize->value(), c.inches, 0.001) << c.stored; // shown as "0.000"
        EXPECT_GE(t.PicsPerPage, 1);
        windows.UnloadWindow(AlbumWindow::Thumbnails);
    }
}

TEST_F(ThumbnailsTest, TheAssociationsAreAppliedOncePerRunAfterTheOptionsWereSaved)
{
    SaveSetting(keys::Defined, QStringLiteral("No"));
    Thumbnails &t = load();
    t.Form_Activate();
    t.Form_Activate();
    EXPECT_EQ(windows.associations, 0);
    EXPECT_FALSE(AssociationsReset);
    SaveSetting(keys::Defined, QStringLiteral("Yes"));
    t.Form_Activate();
    t.Form_Activate();
    EXPECT_EQ(windows.associations, 1);
    EXPECT_TRUE(AssociationsReset);
    EXPECT_EQ(HelpForm.data(), &t);
}

TEST_F(ThumbnailsTest, ActivationMinimisesTheOpenWindowsUnlessARebuildJustRan)
{
    Thumbnails &t = load();
    // The flags are raised by hand once the windows' own activations are over.
    windows.RegisterWindow(AlbumWindow::SingleImage, [] { return std::make_unique<support::FakeAlbumWindow>(); });
    ui::Form *image = windows.LoadWindow(AlbumWindow::SingleImage);
    ui::Form *options = windows.LoadWindow(AlbumWindow::OptionsEntry);
    ui::Form *rename = windows.LoadWindow(AlbumWindow::RenameFile);
    image->Show();
    options->Show();
    support::Settle(50); // the windows' own activations are over
    SingleImageOpen = OptionsEntryOpen = true;

    SkipWindowMinimize = true;
    t.Form_Activate();
    EXPECT_FALSE(SkipWindowMinimize);
    EXPECT_EQ(image->windowStateCode(), ui::state::Normal);
    EXPECT_EQ(windows.Window(AlbumWindow::RenameFile), nullptr); // the rename window goes every time
    (void)rename;

    t.Form_Activate();
    EXPECT_EQ(image->windowStateCode(), ui::state::Minimized);
    EXPECT_EQ(options->windowStateCode(), ui::state::Minimized);

    // While the windows are rebuilt, activation does nothing more.
    image->setWindowStateCode(ui::state::Normal);
    RebuildingForms = true;
    t.Form_Activate();
    EXPECT_EQ(image->windowStateCode(), ui::state::Normal);
    RebuildingForms = false;
}

TEST_F(ThumbnailsTest, ActivationTurnsTheCurrentTabsWheelOnAndDeactivationAllOff)
{
    Thumbnails &t = load();
    t.Form_Activate();
    EXPECT_TRUE(t.VScroll[t.CurrentTab()]->MouseWheel());
    t.VScroll[2]->setMouseWheel(true);
    t.Form_Deactivate();
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(t.VScroll[i]->MouseWheel()) << i;
}

TEST_F(ThumbnailsTest, ClosingRemovesEveryTip)
{
    Thumbnails &t = load();
    t.BalloonOCX.AddTip(t.PositionNumber[1], QStringLiteral("x"), 1, QStringLiteral("y"), 1, 65535, 0);
    t.BalloonOCX.AddTip(t.CountLabel[1].get(), QStringLiteral("x"), 1, QStringLiteral("y"), 1, 65535, 0);
    t.TTHelpText = std::make_unique<hTooltip>();
    ASSERT_EQ(t.BalloonOCX.TipCount(), 2);
    EXPECT_TRUE(windows.UnloadWindow(AlbumWindow::Thumbnails));
    EXPECT_EQ(t.BalloonOCX.TipCount(), 0);
    EXPECT_EQ(t.TTHelpText, nullptr);
}

TEST_F(ThumbnailsTest, TheListsOfAFolderOpenTheFirstTabWithFiles)
{
    Thumbnails &t = load();
    const struct {
        QStringList files;
        QStringList pictures, videos, audios;
        int tab;
    } cases[] = {
        {{"a.bmp", "b.JPG", "c.ico", "d.tga"}, {"a.bmp", "b.JPG", "c.ico"}, {}, {}, 1},
        {{"clip.avi", "song.mp3"}, {}, {"clip.avi"}, {"song.mp3"}, 2},
        {{"song.mp3", "z.MIDI"}, {}, {}, {"song.mp3", "z.MIDI"}, 3},
        {{"readme.txt"}, {}, {}, {}, 1},
    };
    for (const auto &c : cases) {
        showFolder(c.files);
        EXPECT_EQ(PictureFiles, c.pictures + QStringList{QString()});
        EXPECT_EQ(VideoFiles, c.videos + QStringList{QString()});
        EXPECT_EQ(AudioFiles, c.audios + QStringList{QString()});
        EXPECT_EQ(t.TotalImages, c.pictures.size());
        EXPECT_EQ(t.TotalVideos, c.videos.size());
        EXPECT_EQ(t.TotalAudios, c.audios.size());
        EXPECT_EQ(t.CurrentTab(), c.tab) << c.files.join(',').toStdString();
        EXPECT_EQ(t.ThumbnailTabs->Caption(1), QStringLiteral("Pictures (%1)").arg(c.pictures.size()));
        EXPECT_TRUE(t.ThumbnailTabs->isVisible());
    }
    // A folder that cannot be listed: three empty lists, the first tab.
    showFolder({"a.png", "b.avi"});
    CurrentFolder = folder.filePath(QStringLiteral("gone"));
    t.ChangeDirectory();
    EXPECT_EQ(PictureFiles, QStringList{QString()});
    EXPECT_EQ(VideoFiles, QStringList{QString()});
    EXPECT_EQ(t.TotalImages + t.TotalVideos + t.TotalAudios, 0);
    EXPECT_EQ(t.CurrentTab(), 1);
}

TEST_F(ThumbnailsTest, TheSortSettingsAreReadAsStoredAndAppliedAsTheyCan)
{
    Thumbnails &t = load();
    const struct {
        const char *order, *descending;
        int kept;
        bool flag;
        QStringList pictures;
    } cases[] = {
        {"2", "False", 2, false, {"b.gif", "c.GIF", "a.png"}},
        {"1", "True", 1, true, {"c.GIF", "b.gif", "a.png"}},
        {"9", "maybe", 9, false, {"a.png", "b.gif", "c.GIF"}},
        {"abc", "1", 1, true, {"c.GIF", "b.gif", "a.png"}},
    };
    for (const auto &c : cases) {
        SaveSetting(keys::SortOrder, QString::fromLatin1(c.order));
        SaveSetting(keys::SortDescending, QString::fromLatin1(c.descending));
        showFolder({"a.png", "b.gif", "c.GIF"});
        EXPECT_EQ(FileSortOrder, c.kept) << c.order;
        EXPECT_EQ(SortDescendingFlag, c.flag) << c.descending;
        EXPECT_EQ(PictureFiles.mid(0, 3), c.pictures) << c.order << "/" << c.descending;
    }
    SaveSetting(keys::SelectPictures, QStringLiteral("0000100000000000000"));
    showFolder({"a.png", "b.gif"});
    EXPECT_EQ(t.PicturePattern, QStringLiteral("*.png;*.mng;"));
    EXPECT_EQ(PictureFiles, (QStringList{"a.png", QString()}));
}

TEST_F(ThumbnailsTest, TheScrollRangeHasOnePositionAPage)
{
    MdiClientHeight = 8500; // 5 x 4 cells
    Thumbnails &t = load();
    ASSERT_EQ(t.PicsPerPage, 20);
    const struct {
        int files, max;
    } cases[] = {{20, 0}, {21, 1}, {40, 1}, {41, 2}, {0, 0}};
    for (const auto &c : cases) {
        QStringList names;
        for (int i = 0; i < c.files; ++i)
            names << QStringLiteral("p%1.jpg").arg(i);
        showFolder(names);
        EXPECT_EQ(t.VScroll[1]->Max(), c.max) << c.files;
        EXPECT_EQ(t.VScroll[1]->value(), 0);
    }
}

TEST_F(ThumbnailsTest, AnAlbumListsItsRowsByKindInItsOrder)
{
    Thumbnails &t = load();
    const std::optional<int> album = addPlaylist(QStringLiteral("Holidays"), QStringLiteral("B"), false);
    ASSERT_TRUE(album);
    ASSERT_TRUE(saveAlbumEntries(*album, {QStringLiteral("/p/z.jpeg"), QStringLiteral("/m/b.mp3"),
                                          QStringLiteral("http://example.invalid/x.jpg"), QStringLiteral("/p/a.png"),
                                          QStringLiteral("/v/c.avi"), QStringLiteral("noext")}));
    AlbumMode = true;
    CurrentAlbumID = *album;
    SaveSetting(keys::SelectPictures, QStringLiteral("00000000000000000000")); // the masks play no part
    t.ChangePattern();
    EXPECT_EQ(PictureFiles, (QStringList{"/p/z.jpeg", "/p/a.png", QString()}));
    EXPECT_EQ(VideoFiles, (QStringList{"/v/c.avi", QString()}));
    EXPECT_EQ(AudioFiles, (QStringList{"/m/b.mp3", QString()}));
    EXPECT_EQ(t.CurrentTab(), 1);
}

TEST_F(ThumbnailsTest, MoreThan32767FilesOfAKindShowTheFirstOnesAndSaySoOnce)
{
    Thumbnails &t = load();
    const QString path = folder.filePath(QStringLiteral("many"));
    QDir().mkpath(path);
    for (int i = 0; i < thumbnails::MaxEntries + 1; ++i)
        support::MakeSizedFile(path + QStringLiteral("/p%1.png").arg(i, 5, 10, QLatin1Char('0')), 0);
    support::Touch(path + QStringLiteral("/song.mp3"));
    CurrentFolder = path;
    t.ChangePattern();
    EXPECT_EQ(t.TotalImages, thumbnails::MaxEntries);
    EXPECT_EQ(PictureFiles.size(), thumbnails::MaxEntries + 1);
    EXPECT_EQ(PictureFiles.at(thumbnails::MaxEntries - 1), QStringLiteral("p32766.png"));
    EXPECT_EQ(t.TotalAudios, 1);
    EXPECT_EQ(messages().count(
                  QStringLiteral("Quorvane\tOnly the first 32,767 picture files of this folder are shown.")),
              1);
}

} // namespace

namespace {
TEST(ThumbnailsMediaFolder, ThePathsOfTheProgramHaveOneSlashAtTheRoot)
{
    const QString before = QDir::currentPath();
    QDir::setCurrent(QStringLiteral("/"));
    BuildProgramPaths();
    EXPECT_EQ(ProgramFolder, QStringLiteral("/"));
    EXPECT_EQ(TessivoExePath, QStringLiteral("/tessivo"));
    QDir::setCurrent(before);
    EXPECT_EQ(Thumbnails::MediaFolder(), QDir::homePath()) << "the media folder is the user's, wherever the program is";
}
} // namespace
