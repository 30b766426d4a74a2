#include "controls/Label3D.h"

#include "platform/core/FontMap.h"
#include "platform/core/Twips.h"
#include "platform/ui/Pointers.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QVariant>
#include <cmath>
#include <optional>

namespace {
const QString kBackColor = QStringLiteral("BackColor");
const QString kFont = QStringLiteral("Font");
const QString kBackStyle = QStringLiteral("BackStyle");
const QString kBorderStyle = QStringLiteral("BorderStyle");
const QString kCaption = QStringLiteral("Caption");
const QString kColor1 = QStringLiteral("Color1");
const QString kColor2 = QStringLiteral("Color2");
const QString kShadowLeft = QStringLiteral("ShadowLeft");
const QString kShadowTop = QStringLiteral("ShadowTop");
const QString kAutoSize = QStringLiteral("AutoSize");
const QString kMouseIcon = QStringLiteral("MouseIcon");
const QString kMousePointer = QStringLiteral("MousePointer");

const QString kDesignCaption = QStringLiteral("3D Label");
constexpr Colour DesignColor1 = 255;
constexpr Colour DesignColor2 = 0;
constexpr int DesignShadow = 25;
constexpr double DesignWidth = 1470;
constexpr double DesignHeight = 1080;

QFont designFont()
{
    return OriginalFont(QStringLiteral("Comic Sans MS"), 15.75);
}

// The cursor of a pointer code; none means the default pointer of the place.
std::optional<QCursor> cursorOfPointer(int pointer, const QImage &icon)
{
    switch (pointer) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return QCursor(ui::StandardPointer(pointer));
    case ui::CustomPointer:
        if (!icon.isNull())
            return QCursor(QPixmap::fromImage(icon));
        return std::nullopt;
    default: return std::nullopt;
    }
}
} // namespace

Label3D::Label3D(QWidget *parent) : ui::UserControl(parent)
{
    surface().setBackColor(SystemColour::ButtonFace);
    for (auto &label : m_label) {
        label = std::make_unique<ui::LabelControl>(this);
        label->setBackOpaque(false);
        label->setAutoSize(true);
        label->setFont(designFont());
        label->setCaption(kDesignCaption);
        label->Click.connect([this] { Click(); });
        label->DblClick.connect([this] { DblClick(); });
        label->MouseMove.connect([this](int &b, int &s, double &x, double &y) { MouseMove(b, s, x, y); });
    }
    m_label[TextLabel]->setForeColor(DesignColor1);
    m_label[ShadowLabel]->setForeColor(DesignColor2);
    // The text is drawn above its shadow.
    m_label[TextLabel]->zOrder(true);
    setMouseTracking(true);
    applyBackStyle(0);
    resize(twips::toPixelsX(DesignWidth), twips::toPixelsY(DesignHeight));
    layOut();
}

Label3D::~Label3D() = default;

// ---- Properties

void Label3D::setBackColor(Colour New_BackColor)
{
    ui::UserControl::setBackColor(New_BackColor);
    update();
    PropertyChanged(kBackColor);
}

QFont Label3D::Font() const
{
    return m_label[TextLabel]->font();
}

void Label3D::setFont(const QFont &New_Font)
{
    for (auto &label : m_label)
        label->setFont(New_Font);
    layOut();
    PropertyChanged(kFont);
}

bool Label3D::setBackStyle(int New_BackStyle)
{
    if (New_BackStyle != 0 && New_BackStyle != 1)
        return refuse(InvalidBackStyle, QStringLiteral("Invalid BackStyle value (0 or 1 Only)"));
    applyBackStyle(New_BackStyle);
    PropertyChanged(kBackStyle);
    return true;
}

bool Label3D::setBorderStyle(int New_BorderStyle)
{
    if (New_BorderStyle != 0 && New_BorderStyle != 1)
        return refuse(InvalidBorderStyle, QStringLiteral("Invalid BorderStyle value (0 or 1 Only)"));
    applyBorderStyle(New_BorderStyle);
    PropertyChanged(kBorderStyle);
    return true;
}

void Label3D::Refresh()
{
    refresh();
}

QString Label3D::Caption() const
{
    return m_label[TextLabel]->caption();
}

void Label3D::setCaption(const QString &New_Caption)
{
    for (auto &label : m_label)
        label->setCaption(New_Caption);
    layOut();
    PropertyChanged(kCaption);
}

Colour Label3D::Color1() const
{
    return m_label[TextLabel]->foreColor();
}

void Label3D::setColor1(Colour New_Color1)
{
    m_label[TextLabel]->setForeColor(New_Color1);
    PropertyChanged(kColor1);
}

Colour Label3D::Color2() const
{
    return m_label[ShadowLabel]->foreColor();
}

void Label3D::setColor2(Colour New_Color2)
{
    m_label[ShadowLabel]->setForeColor(New_Color2);
    PropertyChanged(kColor2);
}

void Label3D::setShadowLeft(int New_ShadowLeft)
{
    m_shadowLeft = New_ShadowLeft;
    ui::LabelControl &text = *m_label[TextLabel], &shadow = *m_label[ShadowLabel];
    shadow.move(text.left() + m_shadowLeft, shadow.top());
    layOut();
    PropertyChanged(kShadowLeft);
}

void Label3D::setShadowTop(int New_ShadowTop)
{
    m_shadowTop = New_ShadowTop;
    ui::LabelControl &text = *m_label[TextLabel], &shadow = *m_label[ShadowLabel];
    shadow.move(shadow.left(), text.top() + m_shadowTop);
    layOut();
    PropertyChanged(kShadowTop);
}

bool Label3D::setAutoSize(int New_AutoSize)
{
    if (New_AutoSize != 0 && New_AutoSize != 1)
        return refuse(InvalidAutoSize, QStringLiteral("Invalid AutoSize value (0 or 1 Only)"));
    m_autoSize = New_AutoSize;
    PropertyChanged(kAutoSize);
    FitToCaption();
    return true;
}

void Label3D::setMouseIcon(const QImage &New_MouseIcon)
{
    m_mouseIcon = New_MouseIcon;
    m_labelIcon = m_mouseIcon;
    showPointer(false);
    PropertyChanged(kMouseIcon);
}

void Label3D::setMousePointer(int New_MousePointer)
{
    m_mousePointer = New_MousePointer;
    m_labelPointer = m_mousePointer;
    showPointer(false);
    PropertyChanged(kMousePointer);
}

bool Label3D::refuse(int number, const QString &description)
{
    ErrorRaised(number, description);
    return false;
}

void Label3D::applyBackStyle(int style)
{
    m_backStyle = style;
    // A transparent control lets its container show through around the text.
    setAttribute(Qt::WA_OpaquePaintEvent, style == 1);
    update();
}

void Label3D::applyBorderStyle(int style)
{
    m_borderStyle = style;
    setBorderPixels(style == 1 ? 1 : 0);
    layOut();
}

// ---- Stored properties

void Label3D::InitProperties()
{
    m_autoSize = 1;
    m_shadowLeft = DesignShadow;
    m_shadowTop = DesignShadow;
    layOut();
}

void Label3D::ReadProperties(const PropertyBag &bag)
{
    ui::UserControl::setBackColor(bag.ReadProperty(kBackColor, SystemColour::ButtonFace).toUInt());
    const QFont ambient = Ambient().Font;
    const QFont font = FontOf(bag.ReadProperty(kFont, QVariant::fromValue(ambient)), ambient);
    for (auto &label : m_label)
        label->setFont(font);
    // Only the two codes the setters accept are applied.
    const int backStyle = bag.ReadProperty(kBackStyle, 0).toInt();
    if (backStyle == 0 || backStyle == 1)
        applyBackStyle(backStyle);
    const int borderStyle = bag.ReadProperty(kBorderStyle, 0).toInt();
    if (borderStyle == 0 || borderStyle == 1)
        applyBorderStyle(borderStyle);
    const QString caption = bag.ReadProperty(kCaption, kDesignCaption).toString();
    for (auto &label : m_label)
        label->setCaption(caption);
    m_label[TextLabel]->setForeColor(bag.ReadProperty(kColor1, DesignColor1).toUInt());
    m_label[ShadowLabel]->setForeColor(bag.ReadProperty(kColor2, DesignColor2).toUInt());
    m_shadowLeft = bag.ReadProperty(kShadowLeft, DesignShadow).toInt();
    m_shadowTop = bag.ReadProperty(kShadowTop, DesignShadow).toInt();
    m_autoSize = bag.ReadProperty(kAutoSize, 1).toInt();
    // As MouseIcon set does, without telling the host of a change while it loads.
    m_mouseIcon = PictureOf(bag.ReadProperty(kMouseIcon));
    m_labelIcon = m_mouseIcon;
    m_mousePointer = bag.ReadProperty(kMousePointer, 0).toInt();
    showPointer(false);
    // The control is laid out once loaded, as its first resize would.
    layOut();
}

void Label3D::WriteProperties(PropertyBag &bag) const
{
    const QVariant ambient = QVariant::fromValue(Ambient().Font);
    bag.WriteProperty(kBackColor, backColor(), SystemColour::ButtonFace);
    bag.WriteProperty(kFont, QVariant::fromValue(m_label[TextLabel]->font()), ambient);
    bag.WriteProperty(kFont, QVariant::fromValue(m_label[ShadowLabel]->font()), ambient);
    bag.WriteProperty(kBackStyle, m_backStyle, 0);
    bag.WriteProperty(kBorderStyle, m_borderStyle, 0);
    bag.WriteProperty(kCaption, m_label[TextLabel]->caption(), kDesignCaption);
    bag.WriteProperty(kCaption, m_label[ShadowLabel]->caption(), kDesignCaption);
    bag.WriteProperty(kColor1, m_label[TextLabel]->foreColor(), DesignColor1);
    bag.WriteProperty(kColor2, m_label[ShadowLabel]->foreColor(), DesignColor2);
    bag.WriteProperty(kShadowLeft, m_shadowLeft, DesignShadow);
    bag.WriteProperty(kShadowTop, m_shadowTop, DesignShadow);
    bag.WriteProperty(kAutoSize, m_autoSize, 1);
    bag.WriteProperty(kMouseIcon, StoredPicture(m_mouseIcon));
    bag.WriteProperty(kMousePointer, m_mousePointer, 0);
}

// ---- Layout

void Label3D::onResize()
{
    layOut();
    ui::UserControl::onResize();
}

void Label3D::layOut()
{
    if (m_autoSize != 1)
        FitToCaption();
    ui::LabelControl &text = *m_label[TextLabel], &shadow = *m_label[ShadowLabel];
    const double left = (surface().scaleWidth() - (m_shadowLeft + text.width())) / 2;
    const double top = (surface().scaleHeight() - (m_shadowTop + text.height())) / 2;
    text.move(left, top);
    shadow.move(m_shadowLeft + left, m_shadowTop + top);
}

void Label3D::FitToCaption()
{
    const ui::LabelControl &text = *m_label[TextLabel];
    const double width = text.width() + std::abs(m_shadowLeft);
    const double height = text.height() + std::abs(m_shadowTop);
    resize(twips::toPixelsX(width), twips::toPixelsY(height));
}

// ---- Painting and pointer

void Label3D::paintEvent(QPaintEvent *event)
{
    if (m_backStyle == 1) {
        ui::UserControl::paintEvent(event);
        return;
    }
    // Transparent: only the border and the labels are drawn over the container.
    QPainter p(this);
    if (borderPixels() > 0) {
        p.setPen(QColor(0, 0, 0));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QRect content = contentRect();
    p.setClipRect(content);
    p.translate(content.topLeft());
    for (const ui::GraphicControl *g : graphics()) {
        if (g->visible()) {
            p.save();
            g->paint(p);
            p.restore();
        }
    }
}

void Label3D::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint() - contentRect().topLeft();
    bool overLabel = false;
    for (const auto &label : m_label)
        overLabel = overLabel || label->pixelBounds().contains(at);
    showPointer(overLabel);
    ui::UserControl::mouseMoveEvent(event);
}

void Label3D::showPointer(bool overLabel)
{
    const std::optional<QCursor> cursor =
        overLabel ? cursorOfPointer(m_labelPointer, m_labelIcon) : cursorOfPointer(m_mousePointer, m_mouseIcon);
    if (cursor)
        setCursor(*cursor);
    else
        unsetCursor();
}
