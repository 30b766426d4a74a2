// The browser window with real pages from the local server: placement,
// hiding and showing, keys, the menus and the toolbar, printing, saving and
// opening local files.
#include "common/Mixer.h"
#include "controls/AutoComplete.h"
#include "controls/Button.h"
#include "controls/WorkAreaInfo.h"
#include "platform/core/KeyCodes.h"
#include "tessivo/FindOnPage.h"
#include "tessivo/InternetOptions.h"
#include "tessivo/WebTabStrip.h"
#include "tessivo/core/BrowserLayout.h"
#include "tests/support/BrowserWindowFixture.h"
#include "tests/support/Files.h"
#include "tests/support/Snapshot.h"
#include "tests/support/SoundServer.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

using namespace tessivo;
using support::WaitFor;

namespace {

QString setting(const SettingKey &key)
{
    return GetSetting(key.Name(), QStringLiteral("(missing)"));
}

class BrowserWindow : public support::BrowserWindowTest {
protected:
    // Runs JavaScript in a page and waits for its result.
    QVariant run(WebPage *page, const QString &script)
    {
        QVariant result;
        bool done = false;
        page->enginePage()->runJavaScript(script, [&](const QVariant &value) {
            result = value;
            done = true;
        });
        WaitFor([&] { return done; }, LoadMs);
        return result;
    }
    // The work area in twips.
    QRectF workArea()
    {
        const WorkAreaInfo info(&browser());
        return QRectF(info.WorkAreaLeft(), info.WorkAreaTop(), info.WorkAreaWidth(), info.WorkAreaHeight());
    }
    // Answers the next modal dialog of this type once it shows.
    template <class Dialog>
    void whenShown(std::function<void(Dialog *)> act)
    {
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, act] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<Dialog *>(w); dialog && dialog->isVisible()) {
                    poll->stop();
                    poll->deleteLater();
                    act(dialog);
                    return;
                }
        });
        poll->start(50);
    }
};

TEST_F(BrowserWindow, WithoutStoredPlacementItFillsTheWorkAreaAndHidingKeepsItsTabs)
{
    Browser &b = browser();
    EXPECT_EQ(b.windowStateCode(), ui::state::Normal);
    const QRectF area = workArea();
    EXPECT_EQ(b.Width(), std::max(area.width(), browserlayout::MinimumWidth));
    EXPECT_EQ(b.Height(), std::max(area.height(), browserlayout::MinimumHeight));
    EXPECT_TRUE(BrowserOpen);
    EXPECT_EQ(b.tabs().TabCount(), 1);
    EXPECT_EQ(b.tabs().Tab(1).Caption, QStringLiteral("Blank"));
    ASSERT_TRUE(open("/a.html"));
    ASSERT_TRUE(open("/b.html"));
    support::SaveSnapshot(&b, QStringLiteral("browser_window"));

    // Closing hides it and stores its placement; the pages stay.
    b.Unload(ui::unload::FormControlMenu);
    EXPECT_TRUE(b.isLoaded());
    EXPECT_TRUE(b.isHidden());
    EXPECT_FALSE(BrowserOpen);
    EXPECT_EQ(setting(keys::BrowserMaximized), QStringLiteral("No"));
    EXPECT_EQ(setting(keys::BrowserHeight), QString::number(qRound(b.LastBrowserHeight)));
    EXPECT_EQ(setting(keys::BrowserWidth), QString::number(qRound(b.LastBrowserWidth)));
    EXPECT_NE(setting(keys::BrowserTop), QStringLiteral("(missing)"));
    EXPECT_EQ(extras.calls, QStringList{QStringLiteral("UnloadBlockedWebSites")});

    // Shown again: the same tabs; the second activation leaves the focus alone.
    b.Show();
    EXPECT_TRUE(BrowserOpen);
    EXPECT_EQ(b.tabs().TabCount(), 2);
    EXPECT_EQ(b.tabs().Tab(2).Caption, QStringLiteral("Page B"));
    page(2)->focus();
    QWidget *focused = QApplication::focusWidget();
    b.Form_Activate();
    EXPECT_EQ(QApplication::focusWidget(), focused);
}

TEST_F(BrowserWindow, ClosingStoresThePlacementByTheWindowsState)
{
    Browser &b = browser();
    for (const char *key : {"BrowserTop", "BrowserLeft", "BrowserHeight", "BrowserWidth"})
        SaveSetting(QString::fromLatin1(key), QStringLiteral("1234"));
    b.setWindowStateCode(ui::state::Maximized);
    ASSERT_TRUE(WaitFor([&] { return BrowserWindowMaximized; }, 2000));
    b.Unload();
    EXPECT_EQ(setting(keys::BrowserMaximized), QStringLiteral("Yes"));
    EXPECT_EQ(setting(keys::BrowserHeight), QStringLiteral("1234"));

    // Minimised from the normal state: "No", the size, not the place.
    b.Show();
    b.setWindowStateCode(ui::state::Normal);
    ASSERT_TRUE(WaitFor([&] { return !BrowserWindowMaximized; }, 2000));
    b.Move(300, -30, 10500, 7500);
    WaitFor([&] { return b.Width() == 10500; }, 2000);
    b.setWindowStateCode(ui::state::Minimized);
    b.Unload();
    EXPECT_EQ(setting(keys::BrowserMaximized), QStringLiteral("No"));
    EXPECT_EQ(setting(keys::BrowserWidth), QStringLiteral("10500"));
    EXPECT_EQ(setting(keys::BrowserTop), QStringLiteral("1234"));

    // Normal, with its top above the screen: "0".
    b.Show();
    b.setWindowStateCode(ui::state::Normal);
    b.Move(300, -30, 10500, 7500);
    b.Unload();
    EXPECT_EQ(setting(keys::BrowserTop), QStringLiteral("0"));
    EXPECT_EQ(setting(keys::BrowserLeft), QStringLiteral("300"));
}

class StoredPlacement : public BrowserWindow {
protected:
    void prepare() override
    {
        SaveSetting(keys::BrowserHeight, QStringLiteral("abc"));
        SaveSetting(keys::BrowserWidth, QStringLiteral("5000"));
        SaveSetting(keys::BrowserTop, QStringLiteral("150"));
        SaveSetting(keys::BrowserLeft, QStringLiteral("300"));
    }
};

TEST_F(StoredPlacement, AValueThatIsNoNumberKeepsTheDesignAndTheMinimumHolds)
{
    Browser &b = browser();
    EXPECT_EQ(b.Width(), browserlayout::MinimumWidth);
    EXPECT_EQ(b.Height(), browserlayout::DesignHeight);
    EXPECT_EQ(b.Top(), 150);
    EXPECT_EQ(b.Left(), 300);
}

TEST_F(BrowserWindow, TheKeys)
{
    const support::PrivateSoundServer sound;
    ASSERT_TRUE(sound.isRunning()) << sound.error().toStdString();
    ASSERT_TRUE(OpenMixer(0));
    sound.pactl({QStringLiteral("set-sink-volume"), support::PrivateSoundServer::sinkName(), QStringLiteral("50%")});
    Browser &b = browser();
    ASSERT_TRUE(open("/a.html"));
    QString opened, saved;
    b.ChooseFileToOpen = [&](const QString &folder, const QString &) {
        opened = folder;
        return QString();
    };
    b.ChooseFileToSave = [&](const QString &suggested) {
        saved = suggested;
        return QString();
    };
    auto keyUp = [&](int code, int shift) {
        int k = code, s = shift;
        QMetaObject::invokeMethod(&b, [&] {}); // keep the loop going
        b.Form_KeyUp(k, s);
    };
    auto keyDown = [&](int code, int shift) {
        int k = code, s = shift;
        b.Form_KeyDown(k, s);
        return k;
    };

    // Ctrl: New, Open, Save, Find, Print (with its dialog).
    keyDown('N', vk::CtrlMask);
    EXPECT_EQ(b.tabs().TabCount(), 2);
    keyDown('O', vk::CtrlMask);
    EXPECT_FALSE(opened.isEmpty());
    b.tabs().SelectTab(1);
    keyDown('S', vk::CtrlMask);
    EXPECT_TRUE(saved.endsWith(QStringLiteral("Page A.html"))) << saved.toStdString();
    keyDown('F', vk::CtrlMask);
    ASSERT_NE(b.findDialog(), nullptr);
    EXPECT_TRUE(b.findDialog()->isVisible());
    b.findDialog()->close();
    bool printAsked = false;
    whenShown<QPrintDialog>([&](QPrintDialog *dialog) {
        printAsked = true;
        dialog->reject();
    });
    keyDown('P', vk::CtrlMask);
    EXPECT_TRUE(printAsked);

    // Ctrl+A, C, V, X follow the Edit items' state.
    b.mnuEditSelectAll->setEnabled(false);
    page(1)->focus();
    EXPECT_EQ(keyDown('A', vk::CtrlMask), 0) << "a page does not act on it either";
    support::Settle(200);
    EXPECT_FALSE(page(1)->enginePage()->hasSelection());
    b.mnuEditSelectAll->setEnabled(true);
    keyDown('A', vk::CtrlMask);
    EXPECT_TRUE(WaitFor([&] { return page(1)->enginePage()->hasSelection(); }, LoadMs));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    b.mnuEditCopy->setEnabled(false);
    keyDown('C', vk::CtrlMask);
    support::Settle(200);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    b.mnuEditCopy->setEnabled(true);
    keyDown('C', vk::CtrlMask);
    EXPECT_TRUE(
        WaitFor([] { return QGuiApplication::clipboard()->text().contains(QStringLiteral("page A")); }, LoadMs));
    run(page(1), QStringLiteral("document.body.innerHTML = '<input id=box value=\"typed\">';"
                                "document.getElementById('box').focus(); document.getElementById('box').select();"));
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    b.mnuEditPaste->setEnabled(true);
    keyDown('V', vk::CtrlMask);
    EXPECT_TRUE(WaitFor([&] { return run(page(1), QStringLiteral("box.value")).toString() == QLatin1String("pasted"); },
                        LoadMs));
    run(page(1), QStringLiteral("box.select();"));
    b.mnuEditCut->setEnabled(false);
    keyDown('X', vk::CtrlMask);
    support::Settle(200);
    EXPECT_EQ(run(page(1), QStringLiteral("box.value")).toString(), QStringLiteral("pasted"));
    b.mnuEditCut->setEnabled(true);
    keyDown('X', vk::CtrlMask);
    EXPECT_TRUE(WaitFor([&] { return run(page(1), QStringLiteral("box.value")).toString().isEmpty(); }, LoadMs));

    // Alt at key-up: the menus, a new page, closing.
    const std::pair<int, QMenu *> menus[] = {
        {'E', b.EditMenu}, {'F', b.FileMenu}, {'G', b.GoMenu}, {'V', b.FavoritesMenu}, {'W', b.ViewMenu}};
    for (const auto &[key, menu] : menus) {
        EXPECT_EQ(keyDown(key, vk::AltMask), key) << "nothing at key-down";
        EXPECT_FALSE(menu->isVisible());
        keyUp(key, vk::AltMask);
        EXPECT_TRUE(menu->isVisible()) << char(key);
        menu->hide();
    }
    keyUp('N', vk::AltMask);
    EXPECT_EQ(b.tabs().TabCount(), 3);
    keyUp('C', vk::AltMask);
    EXPECT_EQ(b.tabs().TabCount(), 2);
    messageLog.messages(); // the close-all question is answered No (its default)
    keyUp('A', vk::AltMask);
    EXPECT_EQ(b.tabs().TabCount(), 2);
    EXPECT_TRUE(messageLog.messages().contains(
        QStringLiteral("Web Browser\tAre you sure you wish to close all browser windows?")));

    // F6, F7, F8 on the sound server; F2 minimises; Esc hides.
    keyDown(vk::F1 + 5, 0);
    EXPECT_EQ(sound.outputPercent(), 49);
    keyDown(vk::F1 + 6, 0);
    keyDown(vk::F1 + 6, 0);
    EXPECT_EQ(sound.outputPercent(), 51);
    keyDown(vk::F1 + 7, 0);
    EXPECT_TRUE(sound.outputMuted());
    keyDown(vk::F1 + 7, 0);
    keyDown(vk::F1 + 1, vk::ShiftMask);
    EXPECT_EQ(b.windowStateCode(), ui::state::Minimized);
    b.setWindowStateCode(ui::state::Normal);
    keyDown(vk::Escape, 0);
    EXPECT_TRUE(b.isHidden());
    EXPECT_TRUE(b.isLoaded());
    CloseMixer();
}

TEST_F(BrowserWindow, KeysReachTheWindowWhileAPageHasTheFocus)
{
    Browser &b = browser();
    ASSERT_TRUE(open("/a.html"));
    page(1)->focus();
    QWidget *proxy = page(1)->view()->focusProxy();
    ASSERT_NE(proxy, nullptr);
    QTest::keyClick(proxy, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(b.tabs().TabCount(), 2);
    b.tabs().SelectTab(1);
    page(1)->focus();
    QTest::keyClick(page(1)->view()->focusProxy(), Qt::Key_Escape);
    EXPECT_TRUE(b.isHidden());
}

TEST_F(BrowserWindow, TheEditAndViewMenusFollowThePage)
{
    Browser &b = browser();
    ASSERT_TRUE(open("/a.html"));
    b.MenuBar_Click(1);
    EXPECT_FALSE(b.mnuEditCut->isEnabled());
    EXPECT_FALSE(b.mnuEditCopy->isEnabled());
    EXPECT_TRUE(b.mnuEditSelectAll->isEnabled());
    b.EditMenu->hide();
    page(1)->enginePage()->triggerAction(QWebEnginePage::SelectAll);
    ASSERT_TRUE(WaitFor([&] { return page(1)->enginePage()->hasSelection(); }, LoadMs));
    EXPECT_TRUE(WaitFor(
        [&] {
            b.UpdateEditMenu();
            return b.mnuEditCopy->isEnabled();
        },
        LoadMs));
    b.MenuBar_Click(1);
    EXPECT_TRUE(b.mnuEditCopy->isEnabled());
    b.EditMenu->hide();

    b.MenuBar_Click(2);
    b.ViewMenu->hide();
    auto checked = [&] {
        QStringList names;
        for (QAction *item : b.mnuViewFonts->actions())
            if (item->isChecked())
                names << item->objectName();
        return names;
    };
    EXPECT_EQ(checked(), QStringList{QStringLiteral("mnuViewFontsMedium")});
    b.mnuViewFontsLargest->trigger();
    EXPECT_DOUBLE_EQ(page(1)->enginePage()->zoomFactor(), 1.5);
    b.MarkTextSize();
    EXPECT_EQ(checked(), QStringList{QStringLiteral("mnuViewFontsLargest")});
    page(1)->enginePage()->setZoomFactor(1.1);
    b.MarkTextSize();
    EXPECT_TRUE(checked().isEmpty());
    for (const auto &[level, zoom] : {std::pair{0, 0.75}, {1, 0.9}, {2, 1.0}, {3, 1.2}, {4, 1.5}})
        EXPECT_EQ(Browser::TextSizeOf(zoom), level);
}

TEST_F(BrowserWindow, TheToolbar)
{
    Browser &b = browser();
    // Back without history speaks; Stop finishes the bar in white.
    b.backButton_Click();
    b.forwardButton_Click();
    EXPECT_EQ(messageLog.messages(),
              (QStringList{QStringLiteral("Web Browser\tThere is no page available to go back"),
                           QStringLiteral("Web Browser\tThere is no page available to go forward")}));
    ASSERT_TRUE(open("/a.html"));
    page(1)->navigate(server.url(QStringLiteral("/b.html")));
    ASSERT_TRUE(WaitFor([&] { return finished(1, address("/b.html")); }, LoadMs));
    EXPECT_TRUE(b.backButton->isEnabled());
    b.backButton_Click();
    EXPECT_TRUE(WaitFor([&] { return finished(1, address("/a.html")); }, LoadMs));
    EXPECT_TRUE(b.forwardButton->isEnabled());
    b.ProgressBar1->setValue(300);
    b.stopButton_Click();
    EXPECT_EQ(b.ProgressBar1->value(), 10000);
    EXPECT_EQ(b.ProgressBar1->property("textColour").value<Colour>(), ProgressFinished);
    EXPECT_EQ(b.tabs().Entry(1).TabProgress, 10000);

    // Search: the Blank tab itself, else a new tab first.
    server.addHtml(QStringLiteral("/search.html"), QStringLiteral("Search"));
    SaveSetting(keys::BrowserSearchPage, address("/search.html"));
    b.searchButton_Click();
    ASSERT_EQ(b.tabs().TabCount(), 2);
    ASSERT_TRUE(WaitFor([&] { return finished(2, address("/search.html")); }, LoadMs));
    b.newpageButton_Click();
    const int count = b.tabs().TabCount();
    b.searchButton_Click();
    EXPECT_EQ(b.tabs().TabCount(), count);

    // Home: the home page's setting, only a web page.
    SaveSetting(keys::BrowserHomePage, address("/a.html"));
    b.homeButton_Click();
    EXPECT_TRUE(WaitFor([&] { return finished(b.tabs().SelectedTab(), address("/a.html")); }, LoadMs));
    SaveSetting(keys::BrowserHomePage, QStringLiteral("javascript:alert(1)"));
    const int requests = int(server.requests().size());
    b.homeButton_Click();
    support::Settle(300);
    EXPECT_EQ(server.requests().size(), requests);

    // Block: an address other than about:blank goes to the editor's box.
    b.blockButton_Click();
    b.Combo1->setText(QStringLiteral("about:blank"));
    b.blockButton_Click();
    b.Combo1->setText(QString());
    b.blockButton_Click();
    b.testButton_Click();
    b.cleanButton_Click();
    EXPECT_EQ(extras.calls, (QStringList{QStringLiteral("ShowBlockedWebSites ") + address("/a.html"),
                                         QStringLiteral("ShowBlockedWebSites "), QStringLiteral("ShowBlockedWebSites "),
                                         QStringLiteral("testButton_Click"), QStringLiteral("cleanButton_Click")}));

    // The maker's site is no address here: its button does nothing.
    EXPECT_FALSE(b.makerSiteButton->isEnabled());
}

TEST_F(BrowserWindow, TheStandInsOfTheExtrasSayTheyAreNotThereYet)
{
    tessivo::SetBrowserExtras(nullptr);
    Browser &b = browser();
    b.blockButton_Click();
    b.testButton_Click();
    b.cleanButton_Click();
    QStringList texts;
    for (const QString &message : messageLog.messages())
        texts << message.section(QLatin1Char('\t'), 1);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("BlockedWebSites is not there yet."),
                                  QStringLiteral("ConnectionReport is not there yet."),
                                  QStringLiteral("CleanUp is not there yet.")}));
}

TEST_F(BrowserWindow, PrintingWritesThePageWithOrWithoutTheDialog)
{
    Browser &b = browser();
    ASSERT_TRUE(open("/a.html"));
    QTemporaryDir out;
    const QString direct = out.filePath(QStringLiteral("direct.pdf"));
    b.Printer().setOutputFormat(QPrinter::PdfFormat);
    b.Printer().setOutputFileName(direct);
    int printed = 0;
    QObject::connect(page(1)->view(), &QWebEngineView::printFinished, [&](bool ok) { printed += ok; });
    // The toolbar's print shows no dialog (one would wait here for ever).
    b.printButton_Click();
    ASSERT_TRUE(WaitFor([&] { return printed == 1; }, LoadMs));
    EXPECT_GT(QFileInfo(direct).size(), 1000);
    EXPECT_TRUE(support::ContentsOf(direct).startsWith("%PDF"));

    const QString withDialog = out.filePath(QStringLiteral("dialog.pdf"));
    b.Printer().setOutputFileName(withDialog);
    bool asked = false;
    whenShown<QPrintDialog>([&](QPrintDialog *dialog) {
        asked = true;
        dialog->accept();
    });
    b.mnuFilePrint_Click();
    EXPECT_TRUE(asked);
    ASSERT_TRUE(WaitFor([&] { return printed == 2; }, LoadMs));
    EXPECT_GT(QFileInfo(withDialog).size(), 1000) << b.Printer().outputFileName().toStdString();
}

TEST_F(BrowserWindow, SaveWritesThePageWithItsText)
{
    Browser &b = browser();
    ASSERT_TRUE(open("/a.html"));
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("saved.html"));
    b.ChooseFileToSave = [&](const QString &) { return path; };
    b.mnuFileSaveAs_Click();
    EXPECT_TRUE(WaitFor([&] { return support::ContentsOf(path).contains("The text of page A."); }, LoadMs));
    // Cancelled: nothing.
    b.ChooseFileToSave = [](const QString &) { return QString(); };
    b.mnuFileSave_Click();
}

TEST_F(BrowserWindow, BrowseStoresTheFolderAndTheNextDialogStartsThere)
{
    Browser &b = browser();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Local Page.HTM"));
    support::WriteFile(file, support::HtmlPage(QStringLiteral("Local"), QStringLiteral("local text")));
    QStringList started;
    QString filter;
    b.ChooseFileToOpen = [&](const QString &start, const QString &f) {
        started << start;
        filter = f;
        return file;
    };
    b.openButton_Click();
    EXPECT_EQ(started.value(0), QDir::homePath());
    EXPECT_EQ(GetSetting(keys::BrowserPath), folder.path());
    EXPECT_TRUE(
        filter.startsWith(QStringLiteral("HTML Files (*.htm;*html;*.shtml) (*.htm *.html *.shtml);;ASP Files")));
    EXPECT_TRUE(filter.endsWith(QStringLiteral("All Files (*.*) (*)")));
    ASSERT_TRUE(
        WaitFor([&] { return finished(b.tabs().SelectedTab(), QUrl::fromLocalFile(file).toString()); }, LoadMs));
    EXPECT_EQ(b.tabs().Tab(b.tabs().SelectedTab()).Caption, QStringLiteral("Local"));
    EXPECT_EQ(b.tabs().Entry(b.tabs().SelectedTab()).TabURL, QUrl::fromLocalFile(file).toString());
    b.openButton_Click();
    EXPECT_EQ(started.value(1), folder.path());

    // A stored folder that is gone, or a file: the home folder.
    SaveSetting(keys::BrowserPath, folder.filePath(QStringLiteral("gone")));
    EXPECT_EQ(Browser::OpenFileFolder(), QDir::homePath());
    SaveSetting(keys::BrowserPath, file);
    EXPECT_EQ(Browser::OpenFileFolder(), QDir::homePath());
    // Cancelled: nothing stored, nothing opened.
    SaveSetting(keys::BrowserPath, folder.path());
    b.ChooseFileToOpen = [](const QString &, const QString &) { return QString(); };
    const int count = b.tabs().TabCount();
    b.openButton_Click();
    EXPECT_EQ(b.tabs().TabCount(), count);
    EXPECT_EQ(GetSetting(keys::BrowserPath), folder.path());
}

TEST_F(BrowserWindow, FindAndTheInternetOptions)
{
    Browser &b = browser();
    ASSERT_TRUE(open("/a.html"));
    b.findButton_Click();
    FindOnPage *find = b.findDialog();
    ASSERT_NE(find, nullptr);
    find->FindText->setText(QStringLiteral("page A"));
    find->findButton_Click();
    EXPECT_TRUE(WaitFor([&] { return find->lastMatches() == 1; }, LoadMs));
    EXPECT_EQ(find->Result->text(), QStringLiteral("1 of 1"));
    find->FindText->setText(QStringLiteral("nowhere at all"));
    find->findButton_Click();
    EXPECT_TRUE(WaitFor([&] { return find->lastMatches() == 0; }, LoadMs));

    InternetOptions options(&b);
    EXPECT_EQ(options.HomePage->text(), QStringLiteral("about:blank"));
    options.HomePage->setText(QStringLiteral("http://home.example/"));
    options.SearchPage->setText(QStringLiteral("http://search.example/"));
    options.accept();
    EXPECT_EQ(GetSetting(keys::BrowserHomePage), QStringLiteral("http://home.example/"));
    EXPECT_EQ(GetSetting(keys::BrowserSearchPage), QStringLiteral("http://search.example/"));
}

TEST_F(BrowserWindow, TheTimerTicksWhileShownOnly)
{
    Browser &b = browser();
    EXPECT_TRUE(WaitFor([&] { return extras.ticks >= 1; }, 2000));
    b.Unload();
    const int ticks = extras.ticks;
    support::Settle(400);
    EXPECT_EQ(extras.ticks, ticks);
    EXPECT_FALSE(b.Timer1->isActive());
    b.Show();
    b.Form_Activate();
    EXPECT_TRUE(b.Timer1->isActive());
}

TEST_F(BrowserWindow, TheSettingChangeFitsTheWindowToTheWorkArea)
{
    Browser &b = browser();
    const QRectF area = workArea();
    b.Move(0, 0, area.width(), area.height());
    ASSERT_TRUE(WaitFor([&] { return b.Height() == area.height(); }, 2000));
    // The fit itself is arithmetic (BrowserLayout); here a maximised window stays.
    b.setWindowStateCode(ui::state::Maximized);
    const double height = b.Height();
    b.SysInfo_SettingChanged();
    EXPECT_EQ(b.Height(), height);
}

} // namespace

namespace {

TEST_F(BrowserWindow, TheTipsFollowThePopUpHelpAtActivation)
{
    Browser &b = browser();
    ShowPopupHelpFlag = true;
    b.Form_Activate();
    EXPECT_EQ(b.BalloonOCX.TipCount(), 22);
    const auto maker = b.BalloonOCX.Tip(b.makerSiteButton);
    ASSERT_TRUE(maker);
    EXPECT_EQ(maker->title, QStringLiteral("Program Site"));
    EXPECT_EQ(maker->text, QStringLiteral("Click here to go to the program's web site"));
    ShowPopupHelpFlag = false;
    b.Form_Activate();
    EXPECT_EQ(b.BalloonOCX.TipCount(), 0);
}

} // namespace
