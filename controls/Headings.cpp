#include "controls/Headings.h"

#include "common/ProgramVariables.h"
#include "platform/core/Twips.h"

#include <QVariant>

namespace {
const QString kCaption = QStringLiteral("Caption");
const QString kForeColor = QStringLiteral("ForeColor");
const QString kBackColor = QStringLiteral("BackColor");
const QString kFont = QStringLiteral("Font");

const QString kClassName = QStringLiteral("Headings");

QFont fontOf(const QVariant &stored, const QFont &fallback)
{
    return stored.metaType() == QMetaType::fromType<QFont>() ? stored.value<QFont>() : fallback;
}
} // namespace

Headings::Headings(QWidget *parent) : ui::UserControl(parent), m_caption(kClassName)
{
    // A title, not a field: the focus passes it by.
    setFocusPolicy(Qt::NoFocus);
    surface().setForeColor(m_foreColor);
}

// ---- Properties

QFont Headings::Font() const
{
    return surface().font();
}

void Headings::setFont(const QFont &New_Font)
{
    setSurfaceFont(New_Font);
    Refresh();
    PropertyChanged(kFont);
}

Colour Headings::ForeColor() const
{
    return surface().foreColor();
}

void Headings::setForeColor(Colour New_ForeColor)
{
    surface().setForeColor(New_ForeColor);
    m_foreColor = New_ForeColor;
    Refresh();
    PropertyChanged(kForeColor);
}

void Headings::setBackColor(Colour New_BackColor)
{
    m_backColor = New_BackColor;
    Refresh();
    PropertyChanged(kBackColor);
}

void Headings::setCaption(const QString &New_Caption)
{
    m_caption = New_Caption;
    Refresh();
    PropertyChanged(kCaption);
}

void Headings::Refresh()
{
    refresh();
}

// ---- Stored properties

void Headings::InitProperties()
{
    m_foreColor = SystemColour::ButtonText;
    surface().setForeColor(m_foreColor);
    m_backColor = SystemColour::ButtonFace;
    m_caption = kClassName;
    QFont font = surface().font();
    font.setFamily(Ambient().Font.family());
    setSurfaceFont(font);
    invalidate();
}

void Headings::ReadProperties(const PropertyBag &bag)
{
    m_caption = bag.ReadProperty(kCaption, kClassName).toString();
    surface().setBackColor(Ambient().BackColor);
    m_foreColor = bag.ReadProperty(kForeColor, SystemColour::ButtonText).toUInt();
    surface().setForeColor(m_foreColor);
    m_backColor = bag.ReadProperty(kBackColor, SystemColour::ButtonFace).toUInt();
    const QFont ambient = Ambient().Font;
    setSurfaceFont(fontOf(bag.ReadProperty(kFont, QVariant::fromValue(ambient)), ambient));
    invalidate();
}

void Headings::WriteProperties(PropertyBag &bag) const
{
    bag.WriteProperty(kCaption, m_caption, kClassName);
    bag.WriteProperty(kForeColor, m_foreColor, SystemColour::ButtonText);
    bag.WriteProperty(kBackColor, m_backColor, SystemColour::ButtonFace);
    bag.WriteProperty(kFont, QVariant::fromValue(surface().font()), QVariant::fromValue(Ambient().Font));
}

void Headings::AmbientChanged(const QString &propertyName)
{
    if (propertyName == QLatin1String("BackColor")) {
        surface().setBackColor(Ambient().BackColor);
        invalidate();
    }
}

// ---- Painting

void Headings::onPaint()
{
    ui::Surface &s = surface();
    const double W = twips::roundHalfEven(s.scaleWidth() - 10);
    const double H = twips::roundHalfEven(s.scaleHeight() - 10);
    const Colour hostBack = Ambient().BackColor;

    s.cls();
    s.setDrawWidth(1);
    s.setFillStyle(ui::FillStyle::Solid);
    s.setFillColor(m_backColor);
    s.setBackColor(hostBack);

    s.setForeColor(hostBack);
    s.box(0, 0, W, H);

    // Bottom and right edges first, three pixels deep; the top and left win the corners.
    s.setForeColor(RGB(0, 0, 0));
    s.line(0, H, W + 15, H);
    s.line(W, 0, W, H);
    s.setForeColor(RGB(128, 128, 128));
    s.line(15, H - 15, W - 5, H - 15);
    s.line(W - 15, 15, W - 15, H - 5);
    s.setForeColor(LightGrey);
    s.line(30, H - 30, W - 20, H - 30);
    s.line(W - 30, 30, W - 30, H - 20);
    s.setForeColor(RGB(255, 255, 255));
    s.line(0, 0, W, 0);
    s.line(0, 0, 0, H);
    s.setForeColor(SystemColour::Light3D);
    s.line(15, 15, W - 15, 15);
    s.line(15, 15, 15, H - 15);

    s.setForeColor(m_foreColor);
    double x = (s.scaleWidth() - s.textWidth(m_caption)) / 2;
    if (x < 5)
        x = 5;
    double y = (s.scaleHeight() - s.textHeight(m_caption)) / 2;
    if (y < 5)
        y = 5;
    s.setCurrentX(x);
    s.setCurrentY(y);
    s.setFontTransparent(true);
    s.print(m_caption);
    s.setFontTransparent(false);
    s.setForeColor(m_foreColor);
}
