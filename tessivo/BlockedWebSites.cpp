#include "tessivo/BlockedWebSites.h"

#include "common/FormUtilities.h"
#include "common/ProgramVariables.h"
#include "common/WebBrowserTable.h"
#include "platform/core/FontMap.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/ui/GraphicControls.h"
#include "tessivo/Browser.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/WindowParts.h"
#include "tessivo/core/BrowserLists.h"
#include "tessivo/core/TessivoModule.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace tessivo {

namespace {

constexpr double InnerWidth = 5250, InnerHeight = 4740;

QFont windowFont()
{
    return OriginalFont(QStringLiteral("MS Sans Serif"), 8.25);
}

QPushButton *button(QWidget *on, const char *name, const QString &caption, double top)
{
    auto *control = new QPushButton(caption, on);
    control->setObjectName(QString::fromLatin1(name));
    PlaceControl(control, 4155, top, 855, 375);
    TintControl(control, QPalette::Button, LightGrey);
    return control;
}

} // namespace

BlockedWebSites::BlockedWebSites(Browser &browser) : BalloonOCX(this), m_browser(browser)
{
    setObjectName(QStringLiteral("BlockedWebSites"));
    setCaption(QStringLiteral(" Web-Site Blocking"));
    setBorderStyle(ui::border::FixedToolWindow);
    setAutoRedraw(true);
    setKeyPreview(true);
    setFont(windowFont());
    setSurfaceFont(windowFont());
    resize(twips::toPixelsX(InnerWidth), twips::toPixelsY(InnerHeight));

    Label1 = std::make_unique<ui::LabelControl>(this);
    Label1->setFont(windowFont());
    Label1->setBackOpaque(false);
    Label1->setCaption(QStringLiteral("Web sites to block:"));
    Label1->move(240, 255, 1410, 255);
    WebSite = new QLineEdit(this);
    WebSite->setObjectName(QStringLiteral("WebSite"));
    WebSite->setMaxLength(1 << 20);
    PlaceControl(WebSite, 240, 525, 3735, 285);
    SiteList = new QListWidget(this);
    SiteList->setObjectName(QStringLiteral("SiteList"));
    PlaceControl(SiteList, 240, 900, 3735, 3180);
    Check1 = new QCheckBox(QStringLiteral("Close popup windows automatically?"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    PlaceControl(Check1, 240, 4230, 2895, 255);
    Check1->setAutoFillBackground(true);
    TintControl(Check1, QPalette::Window, MediumGrey);
    TintControl(Check1, QPalette::Button, MediumGrey);
    addButton = button(this, "addButton", QStringLiteral("&Add"), 240);
    removeButton = button(this, "removeButton", QStringLiteral("&Remove"), 720);
    saveButton = button(this, "saveButton", QStringLiteral("&Save"), 1200);
    closeButton = button(this, "closeButton", QStringLiteral("Close"), 1680);
    QWidget *order[] = {WebSite, SiteList, Check1, addButton, removeButton, saveButton, closeButton};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    MenuFile = new QMenu(this);
    MenuFile->setObjectName(QStringLiteral("MenuFile"));
    mnuDelete = MenuFile->addAction(QStringLiteral("Remove"));
    mnuDelete->setObjectName(QStringLiteral("mnuDelete"));

    connect(WebSite, &QLineEdit::textChanged, this, [this] { WebSite_Change(); });
    connect(addButton, &QPushButton::clicked, this, [this] { addButton_Click(); });
    connect(removeButton, &QPushButton::clicked, this, [this] { removeButton_Click(); });
    connect(mnuDelete, &QAction::triggered, this, [this] { removeButton_Click(); });
    connect(saveButton, &QPushButton::clicked, this, [this] { saveButton_Click(); });
    connect(closeButton, &QPushButton::clicked, this, [this] { Unload(ui::unload::FormCode); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    for (QWidget *control : order)
        control->installEventFilter(this);
    SiteList->viewport()->installEventFilter(this);
}

BlockedWebSites::~BlockedWebSites() = default;

void BlockedWebSites::Form_Load()
{
    PaintGradient(this, 255, 255, 255, 1);
    // Moved only: the window keeps the inner size of its design under its frame.
    move(twips::toPixelsX(m_browser.Left() + (m_browser.Width() - Width()) / 2),
         twips::toPixelsY(m_browser.Top() + (m_browser.Height() - Height()) / 2));
    Check1->setChecked(m_browser.check1() != 0);
    SiteList->clear();
    for (const QString &site : blockedSites())
        if (!site.isEmpty())
            insertSorted(site);
    addButton->setEnabled(false);
    removeButton->setEnabled(false);
    saveButton->setEnabled(false);
    m_default.set(closeButton);
    ListSaved = false;
}

void BlockedWebSites::Form_Activate()
{
    SetFormOnTop(this, true);
    ActiveForm = this;
    if (ShowPopupHelpFlag != m_tipsShown) {
        if (ShowPopupHelpFlag)
            SetSiteTips();
        else
            BalloonOCX.RemoveAllTips();
        m_tipsShown = ShowPopupHelpFlag;
    }
}

void BlockedWebSites::SetSiteTips()
{
    const BalloonTip tips[] = {
        {WebSite, "Web Site to Block",
         "Enter the URL of the website you wish to block (partial references are acceptable), then click on the "
         "'Add' button."},
        {SiteList, "List of Blocked Sites", "Displays a list of all websites to block"},
        {Check1, "Close Popup Windows Automatically?", "Turns the popup website blocking feature on and off"},
        {addButton, "Add", "Adds the current URL to your list of websites to block"},
        {removeButton, "Remove", "Removes the selected item from the list of websites to block"},
        {saveButton, "Save", "Permanently saves the current list of websites to block"},
        {closeButton, "Close", "Closes the form without saving changes"},
    };
    AddTipTable(BalloonOCX, tips);
}

QStringList BlockedWebSites::entries() const
{
    QStringList out;
    for (int i = 0; i < SiteList->count(); ++i)
        out << SiteList->item(i)->text();
    return out;
}

void BlockedWebSites::insertSorted(const QString &entry)
{
    // Sorted without regard to case; an entry equal but for case goes after.
    int row = 0;
    while (row < SiteList->count() && SiteList->item(row)->text().compare(entry, Qt::CaseInsensitive) <= 0)
        ++row;
    SiteList->insertItem(row, entry);
}

void BlockedWebSites::ResetSiteSelection()
{
    SiteList->setCurrentRow(-1);
    SiteList->clearSelection();
    removeButton->setEnabled(false);
    if (m_default.current() == closeButton)
        m_default.set(nullptr);
}

void BlockedWebSites::defaultToSaveOrClose()
{
    m_default.set(saveButton->isEnabled() ? saveButton : closeButton);
}

void BlockedWebSites::WebSite_Change()
{
    if (WebSite->text().isEmpty()) {
        addButton->setEnabled(false);
        defaultToSaveOrClose();
    } else {
        addButton->setEnabled(true);
        m_default.set(addButton);
    }
}

void BlockedWebSites::WebSite_GotFocus()
{
    SelectAllText(WebSite);
    ResetSiteSelection();
    WebSite_Change();
}

void BlockedWebSites::SiteList_GotFocus()
{
    if (SiteList->count() > 0) {
        if (SiteList->currentRow() < 0 || SiteList->selectedItems().isEmpty())
            SiteList->setCurrentRow(0);
        removeButton->setEnabled(true);
        m_default.set(removeButton);
    } else {
        removeButton->setEnabled(false);
        defaultToSaveOrClose();
    }
}

void BlockedWebSites::addButton_Click()
{
    const QString text = WebSite->text();
    if (!entries().contains(text, Qt::CaseSensitive)) {
        insertSorted(text);
        saveButton->setEnabled(true);
    }
    SiteList->setCurrentRow(-1);
    SiteList->clearSelection();
    WebSite->clear();
    WebSite->setFocus();
}

void BlockedWebSites::removeButton_Click()
{
    const QList<QListWidgetItem *> selected = SiteList->selectedItems();
    const int row = selected.isEmpty() ? -1 : SiteList->row(selected.first());
    if (row >= 0)
        delete SiteList->takeItem(row);
    saveButton->setEnabled(true);
    if (SiteList->count() == 0) {
        removeButton->setEnabled(false);
        if (!WebSite->text().isEmpty())
            m_default.set(addButton);
        else
            defaultToSaveOrClose();
        WebSite->setFocus();
        return;
    }
    if (row >= 0)
        SiteList->setCurrentRow(std::max(0, row - 1));
}

void BlockedWebSites::SiteList_RightPress(const QPoint &at)
{
    const int row = ListItemAtPoint(SiteList, twips::fromPixelsX(at.x()), twips::fromPixelsY(at.y()));
    if (row >= 0 && row < SiteList->count())
        SiteList->setCurrentRow(row);
    else
        SiteList->clearSelection();
    MenuFile->popup(SiteList->viewport()->mapToGlobal(at));
}

void BlockedWebSites::saveButton_Click()
{
    if (!saveBlockedSites(entries())) {
        // The old rows stay; the list may be saved again.
        ShowFormMessage(this, QStringLiteral("The list of blocked sites could not be saved."), 48,
                        QStringLiteral("Web-Site Blocking"));
        return;
    }
    ListSaved = true;
    SiteList->setCurrentRow(-1);
    SiteList->clearSelection();
    saveButton->setEnabled(false);
    m_default.set(closeButton);
    closeButton->setFocus();
}

void BlockedWebSites::Check1_Click()
{
    m_browser.lists().SetCheck1(Check1->isChecked() ? 1 : 0);
}

bool BlockedWebSites::eventFilter(QObject *watched, QEvent *event)
{
    // The window sees the whole program's events (key preview); its own
    // controls are looked at once they are all made.
    if (!mnuDelete)
        return ui::Form::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        if (watched == WebSite)
            WebSite_GotFocus();
        else if (watched == SiteList)
            SiteList_GotFocus();
        else if (watched == addButton || watched == saveButton || watched == closeButton)
            ResetSiteSelection();
        else if (watched == Check1) {
            ResetSiteSelection();
            m_default.set(closeButton);
        }
    }
    if (watched == SiteList->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            SiteList->setFocus();
            SiteList_RightPress(mouse->position().toPoint());
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void BlockedWebSites::Form_KeyDown(int &KeyCode, int &Shift)
{
    if (KeyCode == vk::Return && Shift == 0) {
        auto *focused = qobject_cast<QPushButton *>(focusWidget());
        if (m_default.press()) {
            KeyCode = 0;
        } else if (focused && focused->isEnabled()) {
            // Without a default the button that has the focus takes Enter.
            KeyCode = 0;
            focused->click();
        }
        return;
    }
    HandleFormKeyDown(this, KeyCode, Shift, false, false);
}

void BlockedWebSites::Form_QueryUnload(int &, int)
{
    BalloonOCX.RemoveAllTips();
    m_tipsShown = false;
    if (ListSaved && BrowserOpen)
        m_browser.LoadBlockedList();
}

} // namespace tessivo
