#include "tessivo/BrowserAddLink.h"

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
#include "tessivo/core/TessivoModule.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tessivo {

namespace {

constexpr auto place = PlaceControl;

QFont dialogFont()
{
    return OriginalFont(QStringLiteral("MS Sans Serif"), 8.25);
}

std::unique_ptr<ui::LabelControl> label(ui::SurfaceWidget *on, const QString &caption, double left, double top,
                                        double width, double height, Colour colour)
{
    auto control = std::make_unique<ui::LabelControl>(on);
    control->setFont(dialogFont());
    control->setBackOpaque(false);
    control->setForeColor(colour);
    control->setCaption(caption);
    control->move(left, top, width, height);
    return control;
}

constexpr double InnerWidth = 5175, InnerHeight = 1695;

} // namespace

BrowserAddLink::BrowserAddLink(Browser *browser) : BalloonOCX(this), m_browser(browser)
{
    setObjectName(QStringLiteral("BrowserAddLink"));
    setCaption(QStringLiteral(" Add Browser Saved Link"));
    setBorderStyle(ui::border::FixedToolWindow);
    setAutoRedraw(true);
    setKeyPreview(true);
    setFont(dialogFont());
    setSurfaceFont(dialogFont());
    resize(twips::toPixelsX(InnerWidth), twips::toPixelsY(InnerHeight));

    Label1 = label(this, QStringLiteral("Description:"), 240, 255, 855, 255, RGB(0, 0, 0));
    WebDesc = new QLineEdit(this);
    WebDesc->setObjectName(QStringLiteral("WebDesc"));
    WebDesc->setMaxLength(40);
    place(WebDesc, 1200, 240, 2895, 285);
    Label3 = label(this, QStringLiteral("(Optional)"), 4230, 255, 735, 255, SystemColour::Highlight);
    Label2 = label(this, QStringLiteral("Web Site:"), 240, 615, 855, 255, RGB(0, 0, 0));
    WebSite = new QLineEdit(this);
    WebSite->setObjectName(QStringLiteral("WebSite"));
    WebSite->setMaxLength(169);
    place(WebSite, 1200, 600, 3735, 285);
    saveButton = new QPushButton(QStringLiteral("&Save"), this);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    place(saveButton, 960, 1080, 855, 375);
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    place(closeButton, 3360, 1080, 855, 375);
    setTabOrder(WebDesc, WebSite);
    setTabOrder(WebSite, saveButton);
    setTabOrder(saveButton, closeButton);

    connect(WebDesc, &QLineEdit::textChanged, this, [this] { UpdateLinkButtons(); });
    connect(WebSite, &QLineEdit::textChanged, this, [this] { UpdateLinkButtons(); });
    for (QLineEdit *box : {WebDesc, WebSite})
        box->installEventFilter(this);
    connect(saveButton, &QPushButton::clicked, this, [this] { saveButton_Click(); });
    connect(closeButton, &QPushButton::clicked, this, [this] { Unload(ui::unload::FormCode); });
}

BrowserAddLink::~BrowserAddLink() = default;

void BrowserAddLink::Form_Load()
{
    PaintGradient(this, 255, 255, 255, 1);
    // Below the browser's Add button, its right edge near the button's.
    const QPushButton *add = m_browser->addButton;
    const double addTop = twips::fromPixelsY(add->y()), addLeft = twips::fromPixelsX(add->x());
    const double addHeight = twips::fromPixelsY(add->height()), addWidth = twips::fromPixelsX(add->width());
    // Moved only: the window keeps the inner size of its design under its frame.
    move(twips::toPixelsX(addLeft + m_browser->Left() + addWidth - Width() + 60),
         twips::toPixelsY(addTop + m_browser->Top() + 2 * addHeight + 30));
    for (QPushButton *button : {saveButton, closeButton}) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, ToQColor(LightGrey));
        button->setPalette(palette);
    }
    saveButton->setEnabled(false);
    m_default.set(closeButton);
}

void BrowserAddLink::offer(const QString &address)
{
    WebSite->setText(address);
    m_default.set(closeButton);
    saveButton->setEnabled(false);
}

void BrowserAddLink::Form_Activate()
{
    SetFormOnTop(this, true);
    ActiveForm = this;
    if (ShowPopupHelpFlag != m_tipsShown) {
        if (ShowPopupHelpFlag)
            SetLinkTips();
        else
            BalloonOCX.RemoveAllTips();
        m_tipsShown = ShowPopupHelpFlag;
    }
}

void BrowserAddLink::SetLinkTips()
{
    const BalloonTip tips[] = {
        {WebDesc, "Description", "Enter a short description for this saved link"},
        {WebSite, "Web Site", "Enter the URL of the save link"},
        {saveButton, "Save", "Save the current link"},
        {closeButton, "Close", "Closes the form without saving changes"},
    };
    AddTipTable(BalloonOCX, tips);
}

void BrowserAddLink::UpdateLinkButtons()
{
    // The description never matters.
    const bool site = !WebSite->text().isEmpty();
    saveButton->setEnabled(site);
    m_default.set(site ? saveButton : closeButton);
}

bool BrowserAddLink::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && (watched == WebDesc || watched == WebSite)) {
        SelectAllText(static_cast<QLineEdit *>(watched));
        UpdateLinkButtons();
    }
    return ui::Form::eventFilter(watched, event);
}

void BrowserAddLink::saveButton_Click()
{
    // The stored form: "description||address", the address without a
    // leading "http://" and one trailing "/", cut to 200 characters.
    const QString text = savedLinkText(WebDesc->text(), WebSite->text());
    addSavedLink(WebDesc->text(), WebSite->text());
    if (BrowserOpen) {
        m_browser->AddToFavorites(text);
        m_browser->LoadFavoritesList();
    }
    Unload(ui::unload::FormCode);
}

void BrowserAddLink::Form_KeyDown(int &KeyCode, int &Shift)
{
    if (KeyCode == vk::Return && Shift == 0) {
        if (m_default.press())
            KeyCode = 0;
        return;
    }
    HandleFormKeyDown(this, KeyCode, Shift, false, false);
}

void BrowserAddLink::Form_QueryUnload(int &, int)
{
    BalloonOCX.RemoveAllTips();
    m_tipsShown = false;
}

} // namespace tessivo
