// The browser's menus (the menu bar's pop-ups and the tab strip's context
// menu), its toolbar and the buttons of its address row, and its tips.
#include "common/FormUtilities.h"
#include "common/ProgramVariables.h"
#include "controls/AutoComplete.h"
#include "controls/Button.h"
#include "controls/ButtonFlat.h"
#include "platform/core/Twips.h"
#include "platform/settings/Settings.h"
#include "tessivo/Browser.h"
#include "tessivo/BrowserExtras.h"
#include "tessivo/FindOnPage.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/InternetOptions.h"
#include "tessivo/WebPage.h"
#include "tessivo/WebTabStrip.h"
#include "tessivo/WindowParts.h"
#include "tessivo/core/TessivoLogging.h"
#include "tessivo/core/TessivoModule.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QWebEngineView>
#include <cmath>

namespace tessivo {

namespace {

// The text sizes "Smallest" to "Largest" as the page's zoom.
constexpr double TextSizeZoom[5] = {0.75, 0.9, 1.0, 1.2, 1.5};

QAction *item(QMenu *menu, QAction *&action, const char *name, const QString &caption, bool enabled = true)
{
    AddMenuItem(menu, action, name, caption)->setEnabled(enabled);
    return action;
}

} // namespace

void Browser::CreateMenus()
{
    auto menu = [this](QMenu *&m, const char *name) {
        m = new QMenu(this);
        m->setObjectName(QString::fromLatin1(name));
    };
    menu(FileMenu, "FileMenu");
    item(FileMenu, mnuFileNew, "mnuFileNew", QStringLiteral("New\tCtrl+N"));
    item(FileMenu, mnuFileOpen, "mnuFileOpen", QStringLiteral("Open...\tCtrl+O"));
    item(FileMenu, mnuFileSave, "mnuFileSave", QStringLiteral("Save\tCtrl+S"));
    item(FileMenu, mnuFileSaveAs, "mnuFileSaveAs", QStringLiteral("Save As..."));
    FileMenu->addSeparator();
    item(FileMenu, mnuFilePageSetup, "mnuFilePageSetup", QStringLiteral("Page Setup..."));
    item(FileMenu, mnuFilePrint, "mnuFilePrint", QStringLiteral("Print...\tCtrl+P"));
    item(FileMenu, mnuFilePrintPreview, "mnuFilePrintPreview", QStringLiteral("Print Preview..."));
    FileMenu->addSeparator();
    item(FileMenu, mnuWorkOffline, "mnuWorkOffline", QStringLiteral("Work Offline"), false);
    item(FileMenu, mnuFileClose, "mnuFileClose", QStringLiteral("Close"));

    menu(EditMenu, "EditMenu");
    item(EditMenu, mnuEditCut, "mnuEditCut", QStringLiteral("Cut\tCtrl+X"));
    item(EditMenu, mnuEditCopy, "mnuEditCopy", QStringLiteral("Copy\tCtrl+C"));
    item(EditMenu, mnuEditPaste, "mnuEditPaste", QStringLiteral("Paste\tCtrl+V"));
    EditMenu->addSeparator();
    item(EditMenu, mnuEditSelectAll, "mnuEditSelectAll", QStringLiteral("Select All\tCtrl+A"));
    EditMenu->addSeparator();
    item(EditMenu, mnuEditFind, "mnuEditFind", QStringLiteral("Find (on This Page)...\tCtrl+F"));

    menu(ViewMenu, "ViewMenu");
    mnuViewFonts = ViewMenu->addMenu(QStringLiteral("Fonts"));
    mnuViewFonts->setObjectName(QStringLiteral("mnuViewFonts"));
    item(mnuViewFonts, mnuViewFontsLargest, "mnuViewFontsLargest", QStringLiteral("Largest"));
    item(mnuViewFonts, mnuViewFontsLarger, "mnuViewFontsLarger", QStringLiteral("Larger"));
    item(mnuViewFonts, mnuViewFontsMedium, "mnuViewFontsMedium", QStringLiteral("Medium"));
    item(mnuViewFonts, mnuViewFontsSmaller, "mnuViewFontsSmaller", QStringLiteral("Smaller"));
    item(mnuViewFonts, mnuViewFontsSmallest, "mnuViewFontsSmallest", QStringLiteral("Smallest"));
    for (QAction *size :
         {mnuViewFontsLargest, mnuViewFontsLarger, mnuViewFontsMedium, mnuViewFontsSmaller, mnuViewFontsSmallest})
        size->setCheckable(true);
    ViewMenu->addSeparator();
    item(ViewMenu, mnuViewSource, "mnuViewSource", QStringLiteral("Source"), false);
    ViewMenu->addSeparator();
    item(ViewMenu, mnuViewInternetOptions, "mnuViewInternetOptions", QStringLiteral("Internet Options..."));

    menu(GoMenu, "GoMenu");
    item(GoMenu, mnuGoBack, "mnuGoBack", QStringLiteral("Back"))->setVisible(false);
    item(GoMenu, mnuGoForward, "mnuGoForward", QStringLiteral("Forward"))->setVisible(false);
    item(GoMenu, mnuGoUpOneLevel, "mnuGoUpOneLevel", QStringLiteral("Up One Level"))->setVisible(false);
    GoMenu->addSeparator()->setVisible(false);
    item(GoMenu, mnuGoHomePage, "mnuGoHomePage", QStringLiteral("Home Page"));
    item(GoMenu, mnuGoSearchTheWeb, "mnuGoSearchTheWeb", QStringLiteral("SearchTheWeb"));
    GoMenu->addSeparator();
    item(GoMenu, mnuGoMail, "mnuGoMail", QStringLiteral("Mail"), false);
    item(GoMenu, mnuGoNews, "mnuGoNews", QStringLiteral("News"), false);
    item(GoMenu, mnuGoMyComputer, "mnuGoMyComputer", QStringLiteral("My Computer"), false);
    item(GoMenu, mnuGoAddressBook, "mnuGoAddressBook", QStringLiteral("Address Book"), false);

    menu(FavoritesMenu, "FavoritesMenu");
    item(FavoritesMenu, mnuFavoritesAdd, "mnuFavoritesAdd", QStringLiteral("Add to Favorites"), false);
    item(FavoritesMenu, mnuFavoritesOrganize, "mnuFavoritesOrganize", QStringLiteral("Organize Favorites"), false);
    FavoritesMenu->addSeparator();
    item(FavoritesMenu, mnuFavoritesManage, "mnuFavoritesManage", QStringLiteral("Manage Subscriptions"), false);
    item(FavoritesMenu, mnuFavoritesShow, "mnuFavoritesShow", QStringLiteral("Show Favorites"), false);

    menu(AddDeleteMenu, "AddDeleteMenu");
    item(AddDeleteMenu, mnuAdd, "mnuAdd", QStringLiteral("Add New      Alt+N"));
    item(AddDeleteMenu, mnuDelete, "mnuDelete", QStringLiteral("Close            Alt+C"));
    item(AddDeleteMenu, mnuDeleteAll, "mnuDeleteAll", QStringLiteral("Close All       Alt+A"));
    item(AddDeleteMenu, mnuMove, "mnuMove", QStringLiteral("Move"));

    const std::pair<QAction *, void (Browser::*)()> actions[] = {
        {mnuFileNew, &Browser::newpageButton_Click},
        {mnuFileOpen, &Browser::openButton_Click},
        {mnuFileSave, &Browser::mnuFileSave_Click},
        {mnuFileSaveAs, &Browser::mnuFileSaveAs_Click},
        {mnuFilePageSetup, &Browser::mnuFilePageSetup_Click},
        {mnuFilePrint, &Browser::mnuFilePrint_Click},
        {mnuFilePrintPreview, &Browser::mnuFilePrintPreview_Click},
        {mnuFileClose, &Browser::mnuFileClose_Click},
        {mnuEditCut, &Browser::mnuEditCut_Click},
        {mnuEditCopy, &Browser::mnuEditCopy_Click},
        {mnuEditPaste, &Browser::mnuEditPaste_Click},
        {mnuEditSelectAll, &Browser::mnuEditSelectAll_Click},
        {mnuEditFind, &Browser::findButton_Click},
        {mnuViewInternetOptions, &Browser::optionsButton_Click},
        {mnuGoHomePage, &Browser::homeButton_Click},
        {mnuGoSearchTheWeb, &Browser::searchButton_Click},
    };
    for (const auto &[action, handler] : actions)
        connect(action, &QAction::triggered, this, handler);
    const std::pair<QAction *, int> sizes[] = {{mnuViewFontsLargest, 4},
                                               {mnuViewFontsLarger, 3},
                                               {mnuViewFontsMedium, 2},
                                               {mnuViewFontsSmaller, 1},
                                               {mnuViewFontsSmallest, 0}};
    for (const auto &[action, level] : sizes)
        connect(action, &QAction::triggered, this, [this, level = level] { SetTextSize(level); });
    connect(mnuAdd, &QAction::triggered, this, [this] { m_tabs->mnuAdd_Click(); });
    connect(mnuDelete, &QAction::triggered, this, [this] { m_tabs->mnuDelete_Click(); });
    connect(mnuDeleteAll, &QAction::triggered, this, [this] { m_tabs->mnuDeleteAll_Click(); });
    connect(mnuMove, &QAction::triggered, this, [this] { m_tabs->mnuMove_Click(); });
}

// ---- The menu bar.

void Browser::MenuBar_Click(int index)
{
    if (index < 0 || index > 4)
        return;
    QMenu *menus[5] = {FileMenu, EditMenu, ViewMenu, GoMenu, FavoritesMenu};
    if (index == 1)
        UpdateEditMenu();
    else if (index == 2)
        MarkTextSize();
    const QRect label = MenuBar[index]->geometry();
    const QPoint at(label.left() + twips::toPixelsX(30), label.bottom() + 1 + twips::toPixelsY(30));
    menus[index]->popup(mapToGlobal(at));
}

void Browser::UpdateEditMenu()
{
    const WebPage *page = ActivePage();
    const std::pair<QAction *, QWebEnginePage::WebAction> items[] = {{mnuEditCut, QWebEnginePage::Cut},
                                                                     {mnuEditCopy, QWebEnginePage::Copy},
                                                                     {mnuEditPaste, QWebEnginePage::Paste},
                                                                     {mnuEditSelectAll, QWebEnginePage::SelectAll}};
    for (const auto &[action, command] : items)
        action->setEnabled(page && page->enginePage()->action(command)->isEnabled());
}

int Browser::TextSizeOf(double zoomFactor)
{
    for (int level = 0; level < 5; ++level)
        if (std::abs(zoomFactor - TextSizeZoom[level]) < 0.001)
            return level;
    return -1;
}

void Browser::MarkTextSize()
{
    QAction *items[5] = {mnuViewFontsSmallest, mnuViewFontsSmaller, mnuViewFontsMedium, mnuViewFontsLarger,
                         mnuViewFontsLargest};
    for (QAction *size : items)
        size->setChecked(false);
    const WebPage *page = ActivePage();
    const int level = page ? TextSizeOf(page->enginePage()->zoomFactor()) : -1;
    if (level >= 0)
        items[level]->setChecked(true);
}

void Browser::SetTextSize(int level)
{
    if (WebPage *page = ActivePage(); page && level >= 0 && level <= 4)
        page->enginePage()->setZoomFactor(TextSizeZoom[level]);
}

void Browser::pageAction(int action)
{
    if (WebPage *page = ActivePage())
        page->enginePage()->triggerAction(QWebEnginePage::WebAction(action));
}

void Browser::mnuEditCut_Click()
{
    pageAction(QWebEnginePage::Cut);
}

void Browser::mnuEditCopy_Click()
{
    pageAction(QWebEnginePage::Copy);
}

void Browser::mnuEditPaste_Click()
{
    pageAction(QWebEnginePage::Paste);
}

void Browser::mnuEditSelectAll_Click()
{
    pageAction(QWebEnginePage::SelectAll);
}

void Browser::mnuFileClose_Click()
{
    Unload(ui::unload::FormCode);
}

// ---- Saving and printing.

void Browser::saveActivePage(bool as)
{
    Q_UNUSED(as); // a page has no file of its own: both ask for one
    WebPage *page = ActivePage();
    if (!page)
        return;
    QString suggested = page->enginePage()->title();
    suggested.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("_"));
    if (suggested.isEmpty())
        suggested = QStringLiteral("page");
    const QString path = ChooseFileToSave(QDir::home().filePath(suggested + QStringLiteral(".html")));
    if (path.isEmpty())
        return;
    page->enginePage()->save(path, QWebEngineDownloadRequest::CompleteHtmlSaveFormat);
}

void Browser::mnuFileSave_Click()
{
    saveActivePage(false);
}

void Browser::mnuFileSaveAs_Click()
{
    saveActivePage(true);
}

QPrinter &Browser::Printer()
{
    // Made at the first print: finding the printers takes its time.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void Browser::printActivePage(QPrinter &printer)
{
    if (WebPage *page = ActivePage())
        page->view()->print(&printer);
}

void Browser::printButton_Click()
{
    printActivePage(Printer());
}

void Browser::mnuFilePrint_Click()
{
    QPrintDialog dialog(&Printer(), this);
    if (dialog.exec() == QDialog::Accepted)
        printActivePage(Printer());
}

void Browser::mnuFilePrintPreview_Click()
{
    WebPage *page = ActivePage();
    if (!page)
        return;
    QPrintPreviewDialog preview(&Printer(), this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [page](QPrinter *printer) {
        // The preview paints now: the page's print is waited for.
        QEventLoop wait;
        connect(page->view(), &QWebEngineView::printFinished, &wait, &QEventLoop::quit);
        page->view()->print(printer);
        wait.exec();
    });
    preview.exec();
}

void Browser::mnuFilePageSetup_Click()
{
    QPageSetupDialog dialog(&Printer(), this);
    dialog.exec();
}

// ---- Toolbar.

void Browser::newpageButton_Click()
{
    m_tabs->NewBlankPage();
}

void Browser::backButton_Click()
{
    PageView *page = m_tabs->ActivePage();
    if (!page || !page->back())
        ShowFormMessage(this, QStringLiteral("There is no page available to go back"), 0,
                        QStringLiteral("Web Browser"));
}

void Browser::forwardButton_Click()
{
    PageView *page = m_tabs->ActivePage();
    if (!page || !page->forward())
        ShowFormMessage(this, QStringLiteral("There is no page available to go forward"), 0,
                        QStringLiteral("Web Browser"));
}

void Browser::stopButton_Click()
{
    if (PageView *page = m_tabs->ActivePage())
        page->stop();
    m_tabs->Entry(m_tabs->SelectedTab()).TabProgress = 10000;
    setProgressValue(10000);
    setProgressColour(ProgressFinished);
}

void Browser::refreshButton_Click()
{
    if (PageView *page = m_tabs->ActivePage())
        page->reload();
}

namespace {

// The home or search page: a web page of the settings, else nothing.
void goTo(PageView *page, const SettingKey &key)
{
    QUrl address;
    const AddressKind kind = ClassifyAddress(QUrl::fromUserInput(GetSetting(key)).toString(), &address);
    if (kind != AddressKind::Web && kind != AddressKind::Blank) {
        qCWarning(lcBrowser) << "the setting" << key.Name() << "is no web page";
        return;
    }
    if (page)
        page->navigate(address);
}

} // namespace

void Browser::homeButton_Click()
{
    goTo(m_tabs->ActivePage(), keys::BrowserHomePage);
}

void Browser::searchButton_Click()
{
    if (m_tabs->Tab(m_tabs->SelectedTab()).Caption != QLatin1String("Blank"))
        newpageButton_Click();
    goTo(m_tabs->ActivePage(), keys::BrowserSearchPage);
}

void Browser::findButton_Click()
{
    WebPage *page = ActivePage();
    if (!page)
        return;
    page->focus();
    if (!m_find)
        m_find = new FindOnPage(this);
    m_find->showFor(page);
}

FindOnPage *Browser::findDialog() const
{
    return m_find;
}

void Browser::optionsButton_Click()
{
    InternetOptions options(this);
    options.exec();
}

void Browser::blockButton_Click()
{
    const QString text = Combo1->Text();
    Extras().ShowBlockedWebSites(*this, text.isEmpty() || text == QLatin1String("about:blank") ? QString() : text);
}

void Browser::testButton_Click()
{
    Extras().testButton_Click(*this);
}

void Browser::cleanButton_Click()
{
    Extras().cleanButton_Click(*this);
}

void Browser::makerSiteButton_Click()
{
    if (!MakerSite.isEmpty())
        OpenURL(MakerSite);
}

// ---- The open-file dialog.

QStringList Browser::OpenFileFilters()
{
    // The descriptions as they read; the patterns of each in Qt's form after them.
    const std::pair<const char *, const char *> filters[] = {
        {"HTML Files (*.htm;*html;*.shtml)", "*.htm *.html *.shtml"},
        {"ASP Files (*.asp)", "*.asp"},
        {"XML Files (*.xml)", "*.xml"},
        {"Text Files (*.txt)", "*.txt"},
        {"PNG Files (*.png)", "*.png"},
        {"ART Files (*.art)", "*.art"},
        {"AU Files (*.au)", "*.au"},
        {"AIFF Files (*.aiff)", "*.aiff"},
        {"XBR Files (*.xbr)", "*.xbr"},
        {"All Files (*.*)", "*"},
    };
    QStringList list;
    for (const auto &[description, patterns] : filters)
        list << QStringLiteral("%1 (%2)").arg(QLatin1String(description), QLatin1String(patterns));
    return list;
}

QString Browser::OpenFileFolder()
{
    const QString stored = GetSetting(keys::BrowserPath);
    if (!stored.isEmpty() && QFileInfo(stored).isDir())
        return stored;
    return QDir::homePath();
}

void Browser::openButton_Click()
{
    const QString name = ChooseFileToOpen(OpenFileFolder(), OpenFileFilters().join(QStringLiteral(";;")));
    if (!name.isEmpty()) {
        // Every path here holds "/": the folder is stored for each file.
        SaveSetting(keys::BrowserPath, QFileInfo(name).absolutePath());
        m_rules->OpenLocalFile(name);
    }
    focusAddressBox();
}

// ---- Tips.

void Browser::SetBrowserTips()
{
    const BalloonTip tips[] = {
        {newpageButton, "New Page", "Click here to open a new web page"},
        {backButton, "Go Back", "Click here to go back to the previous web page"},
        {forwardButton, "Go Forward", "Click here to go forward to the next web page"},
        {stopButton, "Stop", "Click here to stop loading the current web page"},
        {refreshButton, "Reload", "Click here to reload the current web page"},
        {homeButton, "Home", "Click here to go directly to you 'home' web page"},
        {searchButton, "Search", "Click here to directly to your 'search' web page"},
        {findButton, "Find", "Click here to find a string of characters on the current web page"},
        {printButton, "Print", "Click here to print the current web page"},
        {testButton, "Test", "Click here to test your Internet connection and to get your IP address and domain name"},
        {optionsButton, "Options", "Click here to view or update your general Internet options"},
        {blockButton, "Block", "Click here to add the current page to your popup ad block list"},
        {cleanButton, "Clean", "Click here to clear all browser history"},
        {openButton, "Browse", "Click here to find a web page on your computer to open"},
        {makerSiteButton, "Program Site", "Click here to go to the program's web site"},
        {deleteButton, "Close", "Click here to close the current web page"},
        {deleteallButton, "Close All", "Click here to close all open web pages"},
        {Combo1, "Address", "Enter the address of the web page you wish to open"},
        {Combo2, "Saved Links", "Provides a list of favorite web links for selection"},
        {addButton, "Add", "Click here to add the current URL to your list of favorites"},
        {removeButton, "Remove", "Click here to remove the currently selected favorite link from the list"},
        {Check1, "Close Popup Windows Automatically?", "Turns the popup website blocking feature on and off"},
    };
    AddTipTable(BalloonOCX, tips);
}

} // namespace tessivo
