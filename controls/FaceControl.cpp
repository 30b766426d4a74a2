#include "controls/FaceControl.h"

#include <QVariant>

namespace {
const QString kCaption = QStringLiteral("Caption");
const QString kForeColor = QStringLiteral("ForeColor");
const QString kBackColor = QStringLiteral("BackColor");
const QString kFont = QStringLiteral("Font");
} // namespace

FaceControl::FaceControl(QWidget *parent, const QString &className)
    : ui::UserControl(parent), m_caption(className), m_className(className)
{
    surface().setForeColor(m_foreColor);
}

// ---- Properties

QFont FaceControl::Font() const
{
    return surface().font();
}

void FaceControl::setFont(const QFont &New_Font)
{
    setSurfaceFont(New_Font);
    faceChanged();
    PropertyChanged(kFont);
}

Colour FaceControl::ForeColor() const
{
    return surface().foreColor();
}

void FaceControl::setForeColor(Colour New_ForeColor)
{
    surface().setForeColor(New_ForeColor);
    m_foreColor = New_ForeColor;
    faceChanged();
    PropertyChanged(kForeColor);
}

void FaceControl::setBackColor(Colour New_BackColor)
{
    m_backColor = New_BackColor;
    faceChanged();
    PropertyChanged(kBackColor);
}

void FaceControl::setCaption(const QString &New_Caption)
{
    m_caption = New_Caption;
    faceChanged();
    PropertyChanged(kCaption);
}

// ---- Stored properties

void FaceControl::initFace()
{
    m_foreColor = SystemColour::ButtonText;
    surface().setForeColor(m_foreColor);
    m_backColor = SystemColour::ButtonFace;
    m_caption = m_className;
    QFont font = surface().font();
    font.setFamily(Ambient().Font.family());
    setSurfaceFont(font);
}

void FaceControl::readFace(const PropertyBag &bag)
{
    m_caption = bag.ReadProperty(kCaption, m_className).toString();
    surface().setBackColor(Ambient().BackColor);
    m_foreColor = bag.ReadProperty(kForeColor, SystemColour::ButtonText).toUInt();
    surface().setForeColor(m_foreColor);
    m_backColor = bag.ReadProperty(kBackColor, SystemColour::ButtonFace).toUInt();
    const QFont ambient = Ambient().Font;
    setSurfaceFont(FontOf(bag.ReadProperty(kFont, QVariant::fromValue(ambient)), ambient));
}

void FaceControl::writeFace(PropertyBag &bag) const
{
    bag.WriteProperty(kCaption, m_caption, m_className);
    bag.WriteProperty(kForeColor, m_foreColor, SystemColour::ButtonText);
    bag.WriteProperty(kBackColor, m_backColor, SystemColour::ButtonFace);
    bag.WriteProperty(kFont, QVariant::fromValue(surface().font()), QVariant::fromValue(Ambient().Font));
}

void FaceControl::AmbientChanged(const QString &propertyName)
{
    if (propertyName == QLatin1String("BackColor")) {
        surface().setBackColor(Ambient().BackColor);
        // Changing the background clears the surface; the face comes back with the paint.
        invalidate();
    }
}

// ---- Painting

void FaceControl::beginFace()
{
    ui::Surface &s = surface();
    s.cls();
    s.setDrawWidth(1);
    s.setFillStyle(ui::FillStyle::Solid);
    s.setFillColor(m_backColor);
    const Colour hostBack = Ambient().BackColor;
    s.setBackColor(hostBack);
    s.setForeColor(hostBack);
}

void FaceControl::drawEdge(Edge edge, double W, double H, std::initializer_list<Colour> rings)
{
    ui::Surface &s = surface();
    double d = 0; // the ring's inset
    for (const Colour colour : rings) {
        s.setForeColor(colour);
        if (edge == Edge::TopLeft) {
            s.line(d, d, W - d, d);
            s.line(d, d, d, H - d);
        } else if (d == 0) {
            s.line(0, H, W + 15, H);
            s.line(W, 0, W, H);
        } else {
            s.line(d, H - d, W + 10 - d, H - d);
            s.line(W - d, d, W - d, H + 10 - d);
        }
        d += 15;
    }
}

void FaceControl::printCaption(Colour ink)
{
    ui::Surface &s = surface();
    double x = (s.scaleWidth() - s.textWidth(m_caption)) / 2;
    if (x < 5)
        x = 5;
    double y = (s.scaleHeight() - s.textHeight(m_caption)) / 2;
    if (y < 5)
        y = 5;
    s.setCurrentX(x);
    s.setCurrentY(y);
    s.setForeColor(ink);
    s.setFontTransparent(true);
    s.print(m_caption);
    s.setFontTransparent(false);
    s.setForeColor(m_foreColor);
}
