// The paint program's main window in this process, with its picture
// windows, a fake tool panel where a test needs one, a fake clock for the
// start-up's waits, and presence servers of the test's own standing in for
// the other programs.
#include "common/DataFile.h"
#include "common/Logo.h"
#include "common/ProgramVariables.h"
#include "common/SystemMenu.h"
#include "common/SystemMonitor.h"
#include "common/frmAbout.h"
#include "controls/ExplorerTreeView.h"
#include "controls/WorkAreaInfo.h"
#include "korbelle/KorbelleModule.h"
#include "korbelle/KorbelleServices.h"
#include "korbelle/KorbelleWindows.h"
#include "korbelle/MainForm.h"
#include "korbelle/PaintModule.h"
#include "korbelle/PictureWindow.h"
#include "korbelle/PrepareGui.h"
#include "korbelle/ToolPanelFace.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/frmPaint.h"
#include "platform/files/FolderWatch.h"
#include "platform/presence/Presence.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "tests/support/KorbelleShell.h"
#include "tests/support/MessageBoxAnswers.h"
#include "tests/support/Pixels.h"
#include "tests/support/Snapshot.h"
#include "tests/support/StubProgram.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/Waiting.h"
#include "tests/support/WorkArea.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace korbelle;

namespace {

// The open and save dialog, as far as the folder refresh reaches it.
class FakeSaveDialog : public ui::Form {
public:
    FakeSaveDialog()
    {
        FolderTree = new ExplorerTreeView(this);
        FolderTree->setObjectName(QStringLiteral("FolderTree"));
    }
    ExplorerTreeView *FolderTree;
};

// A tool panel of `count` strips of the given width (the first may differ).
class FakePanel : public ToolPanelFace {
public:
    FakePanel(int count, int firstWidth)
    {
        for (int i = 0; i < count; ++i) {
            auto *strip = new ui::PictureBox;
            strip->setScaleMode(ui::ScaleMode::Pixels);
            strip->setAutoRedraw(true);
            strip->resize(i == 0 ? firstWidth : 300, 29);
            strip->hide();
            auto *icon = new ui::PictureBox(strip);
            icon->setScaleMode(ui::ScaleMode::Pixels);
            icon->setAutoRedraw(true);
            icon->setBackColor(RGB(255, 255, 255));
            icon->setGeometry(-3, 0, 31, 28);
            strips.push_back(strip);
            icons.push_back(icon);
        }
    }
    ~FakePanel() override
    {
        for (auto &strip : strips) {
            if (strip && !strip->parentWidget())
                delete strip.data();
        }
    }
    void SelectTool(qint16 &tool) override
    {
        Drawing().CurrentTool = tool;
        for (int i = 0; i < int(strips.size()); ++i)
            strips[i]->setVisible(i == tool);
        calls << QStringLiteral("tool %1").arg(tool);
    }
    void InitToolSettings() override { calls << QStringLiteral("settings"); }
    void DrawColorGradient() override { calls << QStringLiteral("gradient"); }
    ui::SurfaceWidget *DrawToolbar(int tool) override
    {
        return tool >= 0 && tool < int(strips.size()) ? strips[tool].data() : nullptr;
    }
    ui::SurfaceWidget *ToolIcon(int tool) override
    {
        return tool >= 0 && tool < int(icons.size()) ? icons[tool].data() : nullptr;
    }

    std::vector<QPointer<ui::PictureBox>> strips;
    std::vector<QPointer<ui::PictureBox>> icons;
    QStringList calls;
};

// What the splash showed at each of the start-up's waits.
struct Wait {
    QString splashText;
    int seconds;
    bool operator==(const Wait &) const = default;
};

class MainFormTest : public support::KorbelleShellTest {
protected:
    QList<Wait> waits;

    void SetUp() override
    {
        support::KorbelleShellTest::SetUp();
        SetWaiter([this](int seconds) {
            const Logo *splash = SplashWindow();
            waits.push_back({splash && splash->isVisible() ? splash->Message->caption() : QString(), seconds});
        });
    }
};

} // namespace

TEST_F(MainFormTest, TheSplashShowsEachSetUpStepBeforeASecondsWaitAndGoesAtTheEndOfTheLoad)
{
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("1"));
    ShowSplashWhenWanted();
    ASSERT_TRUE(SplashShown);
    EXPECT_EQ(SplashWindow()->Label[0]->caption(), QStringLiteral("Korbelle"));
    load();
    const QList<Wait> expected = {
        {QStringLiteral("PLEASE WAIT... Setting up display data"), 1},
        {QStringLiteral("Loading Colors..."), 1},
        {QStringLiteral("Loading Fonts..."), 1},
        {QStringLiteral("Loading Fontstyles..."), 1},
        {QStringLiteral("Loading Effects..."), 1},
        {QStringLiteral("Preparing GUI..."), 1},
        {QStringLiteral("Loading Swatches"), 1},
    };
    EXPECT_EQ(waits, expected);
    EXPECT_FALSE(SplashShown);
    EXPECT_EQ(SplashWindow(), nullptr);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(MainFormTest, TheSplashShowsOnlyForANumberOneAndWhileNeitherOtherProgramRuns)
{
    const struct {
        const char *setting;
        QString otherProgram;
        bool splash;
    } cases[] = {
        {"1", {}, true},
        {"1.0", {}, true},
        {"2", {}, false},
        {"0", {}, false},
        {"abc", {}, false},
        {"1", presence::TessivoCaption, false},
        {"1", presence::QuorvaneCaption, false},
    };
    for (const auto &c : cases) {
        waits.clear();
        SaveSetting(keys::ShowSplashScreen, QString::fromLatin1(c.setting));
        presence::PresenceServer other(c.otherProgram.isEmpty() ? QStringLiteral("unused") : c.otherProgram);
        if (!c.otherProgram.isEmpty())
            ASSERT_TRUE(other.claim());
        ShowSplashWhenWanted();
        EXPECT_EQ(SplashShown, c.splash) << c.setting << c.otherProgram.toStdString();
        EXPECT_EQ(waits.size(), c.splash ? 1 : 0) << "no splash, no wait";
        UnloadSplash();
    }
}

TEST_F(MainFormTest, TheStoredPlacementIsTakenUpToItsFirstBadValue)
{
    // Nothing stored: the window's design size, centred.
    for (const SettingKey &key : {keys::KorbelleLeft, keys::KorbelleTop, keys::KorbelleWidth, keys::KorbelleHeight})
        SaveSetting(key, QString());
    load();
    const QRectF design(form->Left(), form->Top(), form->Width(), form->Height());
    EXPECT_EQ(design.size(), QSizeF(9600, 6780));
    closeForm();

    const struct {
        const char *width, *height, *left, *top, *maximised;
        QRectF placement;
        int state;
    } cases[] = {
        {"10500", "7500", "300", "450", "No", {300, 450, 10500, 7500}, ui::state::Normal},
        {"abc", "7500", "300", "450", "No", design, ui::state::Normal},
        {"10500", "7500", "99999999999", "450", "No", {design.left(), design.top(), 10500, 7500}, ui::state::Normal},
        // The first resize raises a small size to the least one.
        {"5000", "7500", "300", "450", "No", {300, 450, 9600, 7500}, ui::state::Normal},
        {"10500", "3000", "300", "450", "No", {300, 450, 10500, 6780}, ui::state::Normal},
        {"10500", "7500", "300", "450", "yes", {300, 450, 10500, 7500}, ui::state::Normal},
        {"10500", "7500", "300", "450", "Yes", {300, 450, 10500, 7500}, ui::state::Maximized},
    };
    for (const auto &c : cases) {
        SaveSetting(keys::KorbelleWidth, QString::fromLatin1(c.width));
        SaveSetting(keys::KorbelleHeight, QString::fromLatin1(c.height));
        SaveSetting(keys::KorbelleLeft, QString::fromLatin1(c.left));
        SaveSetting(keys::KorbelleTop, QString::fromLatin1(c.top));
        SaveSetting(keys::KorbelleMaximized, QString::fromLatin1(c.maximised));
        load();
        EXPECT_EQ(form->windowStateCode(), c.state) << c.width << " " << c.left << " " << c.maximised;
        if (c.state == ui::state::Normal)
            EXPECT_EQ(QRectF(form->Left(), form->Top(), form->Width(), form->Height()), c.placement)
                << c.width << " " << c.height << " " << c.left;
        closeForm();
    }

    // The user's resize below the least size: raised again, one side after the
    // other; not when the window comes back from maximised.
    SaveSetting(keys::KorbelleMaximized, QStringLiteral("No"));
    load();
    form->Move(form->Left(), form->Top(), 4500, 4500);
    ASSERT_TRUE(support::WaitFor([&] { return form->Width() == 9600 && form->Height() == 6780; }))
        << form->Width() << " x " << form->Height();
    EXPECT_EQ(form->NormalWidth, 9600);
}

TEST_F(MainFormTest, TheClosingStoresThePlacementByTheStateTheLastResizeSaw)
{
    // Dragged off the left: stored at 0.
    load();
    form->Move(-1500, 600);
    QTest::qWait(20);
    form->Unload();
    EXPECT_EQ(endings, QList<int>{0});
    EXPECT_EQ(GetSetting(keys::KorbelleMaximized), QStringLiteral("No"));
    EXPECT_EQ(GetSetting(keys::KorbelleLeft), QStringLiteral("0"));
    EXPECT_EQ(GetSetting(keys::KorbelleTop), QStringLiteral("600"));
    EXPECT_EQ(GetSetting(keys::KorbelleWidth), QStringLiteral("10500"));
    closeForm();

    // Maximised: only that is written.
    SaveSetting(keys::KorbelleLeft, QStringLiteral("300"));
    load();
    form->setWindowStateCode(ui::state::Maximized);
    QTest::qWait(50);
    form->Unload();
    EXPECT_EQ(GetSetting(keys::KorbelleMaximized), QStringLiteral("Yes"));
    EXPECT_EQ(GetSetting(keys::KorbelleLeft), QStringLiteral("300"));
    EXPECT_EQ(GetSetting(keys::KorbelleWidth), QStringLiteral("10500"));
    closeForm();

    // Minimised from the normal state: "No", no position, the normal size.
    SaveSetting(keys::KorbelleMaximized, QStringLiteral("No"));
    SaveSetting(keys::KorbelleLeft, QStringLiteral("300"));
    SaveSetting(keys::KorbelleWidth, QStringLiteral("11100"));
    load();
    form->Move(900, 900);
    form->setWindowStateCode(ui::state::Minimized);
    QTest::qWait(50);
    form->Unload();
    EXPECT_EQ(GetSetting(keys::KorbelleMaximized), QStringLiteral("No"));
    EXPECT_EQ(GetSetting(keys::KorbelleLeft), QStringLiteral("300"));
    EXPECT_EQ(GetSetting(keys::KorbelleWidth), QStringLiteral("11100"));
    EXPECT_EQ(GetSetting(keys::KorbelleHeight), QStringLiteral("7500"));
}

TEST_F(MainFormTest, ClosingStopsAtThePictureWhoseUserKeepsItAndAsksNoOther)
{
    load();
    PictureWindow *first = newPicture(QStringLiteral("a.png"), true);
    PictureWindow *second = newPicture(QStringLiteral("b.png"), true);
    {
        support::MessageBoxAnswers cancel({QStringLiteral("Cancel")});
        EXPECT_FALSE(form->Unload());
        EXPECT_EQ(cancel.titles(), QStringList{QStringLiteral("Changed Image")}) << "the second window is not asked";
    }
    EXPECT_TRUE(form->isLoaded());
    EXPECT_TRUE(first->form()->isLoaded());
    EXPECT_TRUE(second->form()->isLoaded());
    EXPECT_FALSE(ProgramClosing);
    EXPECT_TRUE(endings.isEmpty());
    EXPECT_EQ(windows.ActivePaintWindow(), first) << "the window kept gets the focus";

    support::MessageBoxAnswers discard({QStringLiteral("&No"), QStringLiteral("&No")});
    EXPECT_TRUE(form->Unload());
    EXPECT_EQ(discard.titles().size(), 2);
    EXPECT_EQ(endings, QList<int>{0});
    EXPECT_TRUE(windows.PaintWindows().isEmpty());
}

TEST_F(MainFormTest, PanelKeysMinimiseOnF2CloseOnEscAndIgnoreEscWithCtrlOrAlt)
{
    load();
    for (const Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::AltModifier}) {
        QTest::keyClick(form->LeftBar, Qt::Key_Escape, modifier);
        EXPECT_TRUE(form->isLoaded());
    }
    QTest::keyClick(form->TopBar, Qt::Key_F2);
    EXPECT_EQ(form->windowStateCode(), ui::state::Minimized);
    form->setWindowStateCode(ui::state::Normal);
    newPicture(QStringLiteral("a.png"), false);
    QTest::keyClick(form->Cmd[3], Qt::Key_Escape);
    EXPECT_FALSE(form->isLoaded());
    EXPECT_EQ(endings, QList<int>{0});
    EXPECT_TRUE(windows.PaintWindows().isEmpty());
}

TEST_F(MainFormTest, ShiftEscInAWindowClosesItAndThenTheProgram)
{
    load();
    PictureWindow *picture = newPicture(QStringLiteral("a.png"), false);
    CloseOnEscape(picture->form(), 27, 2);
    EXPECT_TRUE(picture->form()->isLoaded()) << "Ctrl+Esc does nothing";
    CloseOnEscape(picture->form(), 27, 1);
    EXPECT_FALSE(form->isLoaded());
    EXPECT_EQ(endings, QList<int>{0});
}

TEST_F(MainFormTest, ASmallerWorkAreaFitsTheWindowIntoIt)
{
    SaveSetting(keys::KorbelleLeft, QStringLiteral("0"));
    SaveSetting(keys::KorbelleTop, QStringLiteral("0"));
    SaveSetting(keys::KorbelleWidth, QStringLiteral("11000"));
    SaveSetting(keys::KorbelleHeight, QStringLiteral("8000"));
    load();
    EXPECT_TRUE(support::SetWorkArea(QRect(0, 0, 700, 500)));
    ASSERT_TRUE(support::WaitFor([&] { return form->Width() == 10500; }));
    EXPECT_EQ(form->Height(), 7500);
    // Back to the larger area: nothing grows.
    EXPECT_TRUE(support::SetWorkArea(workArea));
    QTest::qWait(50);
    EXPECT_EQ(form->Width(), 10500);
}

TEST_F(MainFormTest, TheFileMenuFollowsThePictureWindowsTheAlbumProgramAndTheSplashSetting)
{
    ASSERT_TRUE(support::WriteStubProgram(folder->path(), QStringLiteral("quorvane")));
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("1"));
    load();
    form->File_Click();
    for (QAction *item : {form->Save, form->SaveAs, form->Close})
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    EXPECT_TRUE(form->Quorvane->isEnabled());
    EXPECT_TRUE(form->Splash->isChecked());

    PictureWindow *picture = newPicture(QStringLiteral("a.png"), false);
    form->File_Click();
    for (QAction *item : {form->Save, form->SaveAs, form->Close})
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();

    form->Quorvane->trigger();
    EXPECT_EQ(support::StubArguments(folder->path(), QStringLiteral("quorvane")), QStringList());
    {
        presence::PresenceServer album(presence::QuorvaneCaption);
        ASSERT_TRUE(album.claim());
        form->File_Click();
        EXPECT_FALSE(form->Quorvane->isEnabled());
    }

    form->Splash->trigger();
    EXPECT_EQ(GetSetting(keys::ShowSplashScreen), QStringLiteral("0"));
    form->File_Click();
    EXPECT_FALSE(form->Splash->isChecked());
    form->Splash->trigger();
    EXPECT_EQ(GetSetting(keys::ShowSplashScreen), QStringLiteral("1"));

    QPointer<ui::Form> closed = picture->form();
    form->Close->trigger();
    EXPECT_FALSE(closed && closed->isLoaded());
    form->Exit->trigger();
    ASSERT_TRUE(support::WaitFor([&] { return !endings.isEmpty(); }));
    EXPECT_EQ(endings, QList<int>{0});
}

TEST_F(MainFormTest, TheWindowMenuTilesInRowsOrColumnsAndListsThePictures)
{
    load();
    newPicture(QStringLiteral("a.png"), false);
    newPicture(QStringLiteral("b.png"), false);
    const QSize area = form->MdiClient->viewport()->size();
    form->ArrHorizontal->trigger();
    QList<QMdiSubWindow *> subs = form->MdiClient->subWindowList();
    ASSERT_EQ(subs.size(), 2);
    for (QMdiSubWindow *sub : subs)
        EXPECT_EQ(sub->width(), area.width());
    EXPECT_EQ(subs[0]->geometry().bottom() + 1, subs[1]->y());
    form->ArrVertival->trigger();
    for (QMdiSubWindow *sub : subs)
        EXPECT_EQ(sub->height(), area.height());
    EXPECT_EQ(subs[0]->geometry().right() + 1, subs[1]->x());

    emit form->Window->aboutToShow();
    QStringList listed;
    for (QAction *item : form->Window->actions()) {
        if (!item->isSeparator())
            listed << item->text();
    }
    EXPECT_EQ(listed,
              (QStringList{"Tile &Horizontal", "Tile &Vertical", "&Cascade", "&1 a.png - 100%", "&2 b.png - 100%"}));
}

TEST_F(MainFormTest, TheSetUpDocksEveryStripThereIsAndDrawsTheEdges)
{
    for (const int count : {15, 10}) {
        FakePanel panel(count, count == 15 ? 329 : 900);
        SetToolPanel(&panel);
        load();
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(panel.strips[i]);
            EXPECT_EQ(panel.strips[i]->parentWidget(), form->TopBar) << i;
            EXPECT_EQ(panel.strips[i]->pos(), QPoint(5, 3)) << i;
            EXPECT_EQ(panel.strips[i]->isVisible(), i == 0) << i;
        }
        EXPECT_EQ(panel.calls, (QStringList{"settings", "gradient", "tool 0"}));
        EXPECT_EQ(Drawing().SelColor[0], RGB(0, 0, 0));
        EXPECT_EQ(Drawing().SelColor[1], RGB(255, 255, 255));
        if (count == 10) {
            // A strip wider than the bar pushes the coordinates box right of it.
            EXPECT_EQ(form->CoordsInfo->x(), 905);
        } else {
            EXPECT_EQ(form->CoordsInfo->geometry().right(), form->TopBar->width() - 1);
        }
        const Colour shadow = ResolveColour(SystemColour::ButtonShadow);
        const Colour highlight = ResolveColour(SystemColour::ButtonHighlight);
        const QImage top = form->TopBar->grab().toImage();
        EXPECT_EQ(support::PixelAt(top, 400, 0), shadow);
        EXPECT_EQ(support::PixelAt(top, 400, 1), highlight);
        const QImage coords = form->CoordsInfo->surface().image();
        EXPECT_EQ(support::PixelAt(coords, 0, 10), shadow);
        EXPECT_EQ(support::PixelAt(coords, 1, 10), highlight);
        const QImage icon = panel.icons[count - 1]->surface().image();
        EXPECT_EQ(support::PixelAt(icon, 29, 5), shadow);
        EXPECT_EQ(support::PixelAt(icon, 30, 5), highlight);
        EXPECT_EQ(support::PixelAt(icon, 27, 5), RGB(255, 255, 255));
        const QImage split = form->SplitH[0]->surface().image();
        EXPECT_EQ(support::PixelAt(split, 20, 0), shadow);
        EXPECT_EQ(support::PixelAt(split, 20, 1), highlight);
        const QImage colours = form->ColorsBg->surface().image();
        EXPECT_EQ(support::PixelAt(colours, 20, 0), shadow);
        if (count == 15)
            support::SaveSnapshot(form.get(), QStringLiteral("korbelle_main_window"));
        closeForm();
        SetToolPanel(nullptr);
    }
}

TEST_F(MainFormTest, TheStandInPanelDocksItsDropDownsHiddenAndShowsTheCurrentStrip)
{
    load();
    ToolPanelFace &panel = Panel();
    for (ui::SurfaceWidget *dropDown : {panel.frmSelector(), panel.frmFonts(), panel.frmFontStyle()}) {
        EXPECT_EQ(dropDown->parentWidget(), form.get());
        EXPECT_FALSE(dropDown->isVisible());
    }
    form->Cmd_Click(12);
    EXPECT_EQ(Drawing().CurrentTool, 12);
    for (int i = 0; i < ToolPanelFace::ToolCount; ++i)
        EXPECT_EQ(panel.DrawToolbar(i)->isVisible(), i == 12) << i;
    // The text tool's strip is 545 wide: the coordinates box moves right of it.
    EXPECT_GE(form->CoordsInfo->x(), 550);
    support::SaveSnapshot(form.get(), QStringLiteral("korbelle_main_window_text_tool"));
}

TEST_F(MainFormTest, TheSystemMenuBeginsWithAboutQuorvaneWhichShowsTheAboutBox)
{
    load();
    SystemMenu *menu = SystemMenu::find(form.get());
    ASSERT_TRUE(menu);
    const QList<QAction *> items = menu->menu()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QStringLiteral("About Quorvane"));
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_FALSE(HandleSystemMenuCommand(61536)) << "another command is the system's";
    items[0]->trigger();
    ASSERT_TRUE(support::WaitFor([] { return AboutBox().isVisible(); }));
}

TEST_F(MainFormTest, AFolderMadeInAShownFolderRefreshesOnlyALoadedSaveDialogsTree)
{
    windows.RegisterWindow(KorbelleWindow::SaveDialog, [] { return std::make_unique<FakeSaveDialog>(); });
    load();
    QTemporaryDir shown;
    ShownFolders::instance().add(shown.path());
    auto *dialog = static_cast<FakeSaveDialog *>(windows.LoadWindow(KorbelleWindow::SaveDialog));
    ASSERT_TRUE(dialog);
    QPointer<ExplorerTreeView> tree = dialog->FolderTree;
    tree->setPath(shown.path());
    const FolderNode *before = tree->Root(0);
    ASSERT_TRUE(before);
    ASSERT_TRUE(QDir(shown.path()).mkdir(QStringLiteral("new")));
    ASSERT_TRUE(support::WaitFor([&] { return tree->Root(0) != before; })) << "the tree was built again";

    windows.UnloadWindow(KorbelleWindow::SaveDialog);
    ASSERT_TRUE(tree);
    const FolderNode *unloaded = tree->Root(0);
    ASSERT_TRUE(QDir(shown.path()).mkdir(QStringLiteral("newer")));
    support::Settle(800);
    EXPECT_EQ(tree->Root(0), unloaded) << "an unloaded dialog's tree is left alone";
    ShownFolders::instance().remove(shown.path());
}

TEST_F(MainFormTest, TheFormGradientTakesAnyOtherTypeAsOneAndStopsEachChannelAtZero)
{
    auto paint = [](int red, int green, int blue, int type) {
        ui::PictureBox box;
        box.setScaleMode(ui::ScaleMode::Pixels);
        box.setAutoRedraw(true);
        box.resize(170, 170);
        PaintFormGradient(&box, red, green, blue, type);
        return box.surface().image();
    };
    const QImage one = paint(200, 120, 60, 1);
    EXPECT_EQ(paint(200, 120, 60, 0), one);
    EXPECT_EQ(paint(200, 120, 60, 7), one);
    EXPECT_EQ(support::PixelAt(one, 50, 0), RGB(197, 117, 57)) << "the first band is 3 darker";
    EXPECT_NE(paint(200, 120, 60, 2), one);
    const QImage low = paint(2, 200, 1, 3);
    for (int x = 0; x < 170; x += 2) {
        EXPECT_EQ(RedOf(support::PixelAt(low, x, 80)), 0) << x;
        EXPECT_EQ(BlueOf(support::PixelAt(low, x, 80)), 0) << x;
    }
}
