#include "controls/NewTabControl.h"

#include "platform/core/Twips.h"

#include <algorithm>

namespace {
const QString keyEnabled = QStringLiteral("Enabled");
const QString keyGradient = QStringLiteral("Gradient");
const QString keyBackColor = QStringLiteral("BackColor");
const QString keyForeColor = QStringLiteral("ForeColor");
const QString keyTabLocation = QStringLiteral("TabLocation");
const QString keyTabs = QStringLiteral("Tabs");
const QString keyTab = QStringLiteral("Tab");
const QString keyFont = QStringLiteral("Font");
const QString keyCaption = QStringLiteral("Caption");
const QString keyCurrentTab = QStringLiteral("CurrentTab");

constexpr double labelHeight = 240;
constexpr double bandHeight = 300;
} // namespace

NewTabControl::NewTabControl(QWidget *parent) : ui::UserControl(parent)
{
    setAutoRedraw(true);
    ui::SurfaceWidget::setBackColor(PanelColour);
    for (int i = 1; i <= 3; ++i) {
        auto label = std::make_unique<ui::LabelControl>(this);
        label->setAlignment(ui::LabelControl::Center);
        label->setBackOpaque(false);
        label->setCaption(QStringLiteral("Tab%1").arg(i));
        label->move(0, 0, 0, labelHeight);
        m_CaptionLabel[i - 1] = std::move(label);
        connectLabel(i);
    }
}

NewTabControl::~NewTabControl() = default;

void NewTabControl::connectLabel(int index)
{
    ui::LabelControl &label = *m_CaptionLabel[index - 1];
    label.Click.connect([this, index] { setCurrentTab(static_cast<qint16>(index)); });
    label.MouseDown.connect([this](int &b, int &s, double &x, double &y) {
        if (m_Enabled)
            MouseDown(b, s, x, y);
    });
    label.MouseMove.connect([this](int &b, int &s, double &x, double &y) {
        if (m_Enabled)
            MouseMove(b, s, x, y);
    });
    label.MouseUp.connect([this](int &b, int &s, double &x, double &y) {
        if (m_Enabled)
            MouseUp(b, s, x, y);
    });
}

void NewTabControl::setEnabled(bool New_Enabled)
{
    m_Enabled = New_Enabled;
    for (auto &label : m_CaptionLabel)
        label->setEnabled(New_Enabled);
    update();
    PropertyChanged(keyEnabled);
}

void NewTabControl::setGradient(bool New_Gradient)
{
    m_Gradient = New_Gradient;
    RePaint();
    PropertyChanged(keyGradient);
}

std::optional<QFont> NewTabControl::Font() const
{
    if (!m_Enabled)
        return std::nullopt;
    return font();
}

void NewTabControl::setFont(const QFont &New_Font)
{
    if (!m_Enabled)
        return;
    setSurfaceFont(New_Font);
    for (auto &label : m_CaptionLabel)
        label->setFont(New_Font);
    PropertyChanged(keyFont);
}

Colour NewTabControl::ForeColor() const
{
    return m_Enabled ? m_ForeColor : 0;
}

void NewTabControl::setForeColor(Colour New_ForeColor)
{
    if (!m_Enabled)
        return;
    ui::SurfaceWidget::setForeColor(New_ForeColor);
    m_ForeColor = New_ForeColor;
    for (auto &label : m_CaptionLabel)
        label->setForeColor(New_ForeColor);
    PropertyChanged(keyForeColor);
}

Colour NewTabControl::BackColor() const
{
    return m_Enabled ? m_BackColor : 0;
}

void NewTabControl::setBackColor(Colour New_BackColor)
{
    if (!m_Enabled || m_Gradient)
        return;
    m_BackColor = New_BackColor;
    RePaint();
    PropertyChanged(keyBackColor);
}

QString NewTabControl::Caption(int TabNumber, bool *ok) const
{
    if (ok)
        *ok = true;
    if (!m_Enabled)
        return {};
    if (TabNumber < 1 || TabNumber > 3) {
        if (ok)
            *ok = false;
        return {};
    }
    return m_CaptionLabel[TabNumber - 1]->caption();
}

bool NewTabControl::setCaption(int TabNumber, const QString &New_Caption)
{
    if (!m_Enabled)
        return true;
    if (TabNumber < 1 || TabNumber > 3)
        return false;
    if (New_Caption == m_TabCaptions[TabNumber])
        return true;
    m_CaptionLabel[TabNumber - 1]->setCaption(New_Caption);
    m_TabCaptions[TabNumber] = New_Caption;
    PropertyChanged(keyCaption);
    return true;
}

qint16 NewTabControl::CurrentTab() const
{
    return m_Enabled ? m_CurrentTab : 0;
}

void NewTabControl::setCurrentTab(qint16 New_Tab)
{
    if (!m_Enabled)
        return;
    m_CurrentTab = New_Tab;
    RePaint();
    Click(m_PreviousTab, m_CurrentTab);
    m_PreviousTab = m_CurrentTab;
    PropertyChanged(keyCurrentTab);
}

qint16 NewTabControl::Tabs() const
{
    return m_Enabled ? m_Tabs : 0;
}

void NewTabControl::RePaint()
{
    switch (m_TabLocation) {
    case 0: PaintTabsLocation0(); break;
    case 1: PaintTabsLocation1(); break;
    case 2: PaintTabsLocation2(); break;
    case 3: PaintTabsLocation3(); break;
    default: break;
    }
}

void NewTabControl::InitProperties()
{
    m_Enabled = true;
    m_Gradient = false;
    m_ForeColor = SystemColour::ButtonText;
    m_BackColor = SystemColour::ButtonFace;
    m_TabLocation = 1;
    m_Tabs = 3;
    m_CurrentTab = 0;
    m_PreviousTab = 0;
    QFont f = font();
    f.setFamily(Ambient().Font.family());
    setSurfaceFont(f);
}

void NewTabControl::ReadProperties(const PropertyBag &bag)
{
    setEnabled(bag.ReadProperty(keyEnabled, true).toBool());
    setGradient(bag.ReadProperty(keyGradient, false).toBool());
    setWindowEnabled(m_Enabled);
    setBackColor(bag.ReadProperty(keyBackColor, SystemColour::ButtonFace).toUInt());
    setForeColor(bag.ReadProperty(keyForeColor, SystemColour::ButtonText).toUInt());
    m_TabLocation = bag.ReadProperty(keyTabLocation, 1).toInt();
    // The width is divided by the number of tabs: a stored count below 1 would divide by nothing.
    const int tabs = bag.ReadProperty(keyTabs, 3).toInt();
    m_Tabs = static_cast<qint16>(tabs < 1 ? 3 : tabs);
    const QVariant storedFont = bag.ReadProperty(keyFont, QVariant::fromValue(Ambient().Font));
    setFont(storedFont.canConvert<QFont>() ? storedFont.value<QFont>() : Ambient().Font);
}

void NewTabControl::WriteProperties(PropertyBag &bag) const
{
    bag.WriteProperty(keyEnabled, m_Enabled, true);
    bag.WriteProperty(keyGradient, m_Gradient, false);
    bag.WriteProperty(keyForeColor, m_ForeColor, SystemColour::ButtonText);
    bag.WriteProperty(keyBackColor, m_BackColor, SystemColour::ButtonFace);
    bag.WriteProperty(keyTabLocation, m_TabLocation, 1);
    bag.WriteProperty(keyTabs, m_Tabs, 3);
    bag.WriteProperty(keyTab, CurrentTab(), 1);
    bag.WriteProperty(keyFont, QVariant::fromValue(font()), QVariant::fromValue(Ambient().Font));
}

void NewTabControl::onResize()
{
    const ui::Surface &s = surface();
    const double width = s.scaleWidth(), height = s.scaleHeight();
    m_TabWidth = twips::roundHalfEven(width / m_Tabs);
    m_DoubleTabWidth = 2 * m_TabWidth;
    const double lefts[3] = {75.0, m_TabWidth + 75.0, m_DoubleTabWidth + 75.0};
    for (int i = 0; i < 3; ++i)
        m_CaptionLabel[i]->move(lefts[i], height - 285, std::max(0, m_TabWidth - 120), labelHeight);
    RePaint();
}

void NewTabControl::onMouseDown(int button, int shift, double x, double y)
{
    if (!m_Enabled)
        return;
    if (y >= surface().scaleHeight() - bandHeight) {
        // The boundaries are those of three tabs, whatever Tabs holds.
        const qint16 pressed = x < m_TabWidth ? 1 : (x <= m_DoubleTabWidth ? 2 : 3);
        if (pressed != m_CurrentTab)
            setCurrentTab(pressed);
    }
    MouseDown(button, shift, x, y);
}

void NewTabControl::onMouseMove(int button, int shift, double x, double y)
{
    if (m_Enabled)
        MouseMove(button, shift, x, y);
}

void NewTabControl::onMouseUp(int button, int shift, double x, double y)
{
    if (m_Enabled)
        MouseUp(button, shift, x, y);
}
