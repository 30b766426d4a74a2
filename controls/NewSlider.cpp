#include "controls/NewSlider.h"

#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
constexpr int sliderHeight = 285; // twips
constexpr double grooveStart = 90;
constexpr Colour enabledThumb = RGB(255, 128, 0);
constexpr Colour disabledThumb = RGB(128, 128, 128);

// The groove: five lines from top to bottom, by their index.
struct GrooveLine {
    int index;
    double y;
    Colour colour;
};
constexpr GrooveLine grooveLines[] = {
    {3, 105, RGB(128, 128, 128)}, {1, 120, RGB(64, 64, 64)},    {0, 135, SystemColour::WindowText},
    {2, 150, RGB(192, 192, 192)}, {4, 165, RGB(224, 224, 224)},
};

// A line of every other pixel: the focus rectangle's sides.
class DottedLine : public ui::LineControl {
public:
    using ui::LineControl::LineControl;
    void paint(QPainter &painter) const override
    {
        const QColor c = ToQColor(borderColor());
        const QPoint a(px(x1()), py(y1()));
        for (const QRect &r : ui::LinePixels(a, QPoint(px(x2()), py(y2())), 1)) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    if (((x - a.x()) + (y - a.y())) % 2 == 0)
                        painter.fillRect(QRect(x, y, 1, 1), c);
                }
            }
        }
    }
};
} // namespace

NewSlider::NewSlider(QWidget *parent) : ui::UserControl(parent)
{
    for (const GrooveLine &g : grooveLines) {
        auto line = std::make_unique<ui::LineControl>(this);
        line->setBorderColor(g.colour);
        line->setPoints(grooveStart, g.y, grooveStart, g.y);
        m_lineMiddle[g.index] = std::move(line);
    }
    m_picture1 = std::make_unique<ui::ShapeControl>(this);
    m_picture1->setFilled(true);
    m_picture1->setFillColor(enabledThumb);
    m_picture1->move(45, 45, 90, 195);

    auto borderLine = [this](Colour c) {
        auto line = std::make_unique<ui::LineControl>(this);
        line->setBorderWidth(2);
        line->setBorderColor(c);
        return line;
    };
    // A sunken frame: shadow above and left, light below and right.
    m_lineTop = borderLine(RGB(128, 128, 128));
    m_lineLeft = borderLine(RGB(128, 128, 128));
    m_lineBottom = borderLine(RGB(255, 255, 255));
    m_lineRight = borderLine(RGB(255, 255, 255));

    auto dottedLine = [this] {
        std::unique_ptr<ui::LineControl> line = std::make_unique<DottedLine>(this);
        line->setVisible(false);
        return line;
    };
    m_dottedTop = dottedLine();
    m_dottedBottom = dottedLine();
    m_dottedLeft = dottedLine();
    m_dottedRight = dottedLine();

    ui::SurfaceWidget::setBackColor(m_backColor);
}

NewSlider::~NewSlider() = default;

double NewSlider::ThumbLeft() const
{
    return m_picture1->left();
}

// ---- Properties

void NewSlider::setValue(int New_Value)
{
    ensureLayout();
    m_value = New_Value;
    placeThumb(45 + m_twipsPerUnit * m_value);
    ValueSet(m_value);
    PropertyChanged(QStringLiteral("Value"));
}

void NewSlider::setMax(int New_Max)
{
    m_max = New_Max;
    ensureLayout();
    LayoutTrack();
    PropertyChanged(QStringLiteral("Max"));
}

void NewSlider::setLargeChange(int New_LargeChange)
{
    m_largeChange = New_LargeChange;
    PropertyChanged(QStringLiteral("LargeChange"));
}

void NewSlider::setBackColor(Colour New_BackColor)
{
    m_backColor = New_BackColor;
    ui::SurfaceWidget::setBackColor(m_backColor);
    PropertyChanged(QStringLiteral("BackColor"));
}

void NewSlider::setSliderShape(int New_Shape)
{
    m_sliderShape = New_Shape;
    ApplySliderShape();
    PropertyChanged(QStringLiteral("SliderShape"));
}

void NewSlider::setEnabled(bool New_Enabled)
{
    m_enabled = New_Enabled;
    applyEnabled();
    PropertyChanged(QStringLiteral("Enabled"));
}

void NewSlider::setShowBorder(bool New_ShowBorder)
{
    m_showBorder = New_ShowBorder;
    ApplyBorder();
    PropertyChanged(QStringLiteral("ShowBorder"));
}

void NewSlider::applyEnabled()
{
    setWindowEnabled(m_enabled);
    m_picture1->setFillColor(m_enabled ? enabledThumb : disabledThumb);
}

void NewSlider::ApplySliderShape()
{
    if (m_sliderShape != 0 && m_sliderShape != 1)
        return;
    m_picture1->setShape(m_sliderShape == 0 ? ui::ShapeControl::Rectangle : ui::ShapeControl::Oval);
    m_picture1->move(m_picture1->left(), 45, 90);
}

void NewSlider::ApplyBorder()
{
    for (ui::LineControl *line : {m_lineTop.get(), m_lineBottom.get(), m_lineLeft.get(), m_lineRight.get()})
        line->setVisible(m_showBorder);
    update();
}

// ---- Layout

// Hosts size a slider and set its value before it is first shown; the
// layout follows the size at once rather than at the first resize event.
void NewSlider::ensureLayout()
{
    if (width() != m_laidOutWidth)
        layoutToWidth();
}

void NewSlider::onResize()
{
    layoutToWidth();
}

void NewSlider::layoutToWidth()
{
    const int tall = twips::toPixelsY(sliderHeight);
    if (height() != tall)
        resize(width(), tall);
    m_laidOutWidth = width();
    const double w = scaleWidth();
    for (const GrooveLine &g : grooveLines)
        m_lineMiddle[g.index]->setPoints(grooveStart, g.y, w - 90, g.y);
    m_lineTop->setPoints(0, 0, w, 0);
    m_lineBottom->setPoints(0, 270, w, 285);
    m_lineLeft->setPoints(0, 0, 0, 285);
    m_lineRight->setPoints(w - 15, 0, w, 285);
    LayoutTrack();
}

void NewSlider::LayoutTrack()
{
    // No scale for a slider without range: the groove stays as it was.
    if (m_max <= 0)
        return;
    const double w = scaleWidth();
    float perUnit = static_cast<float>((w - 180) / m_max);
    double end;
    if (perUnit <= 0) {
        perUnit = 1;
        end = w - 90;
    } else {
        end = std::floor(static_cast<double>(perUnit) * m_max) + 90;
    }
    m_twipsPerUnit = perUnit;
    m_grooveEnd = end;
    for (const GrooveLine &g : grooveLines)
        m_lineMiddle[g.index]->setPoints(grooveStart, g.y, end, g.y);
    m_dottedTop->setPoints(30, 30, end + 45, 30);
    m_dottedBottom->setPoints(30, 240, end + 45, 240);
    m_dottedLeft->setPoints(30, 30, 30, 240);
    m_dottedRight->setPoints(end + 45, 30, end + 45, 240);
}

int NewSlider::ThumbLeftFromX(double x) const
{
    double left;
    if (x >= m_grooveEnd - m_twipsPerUnit)
        left = m_grooveEnd - 45;
    else if (x <= grooveStart + m_twipsPerUnit)
        left = grooveStart - 45;
    else
        left = x - 45;
    return twips::roundHalfEven(left);
}

void NewSlider::placeThumb(double left)
{
    m_picture1->move(left, 45, 90, 195);
}

int NewSlider::valueAtThumb() const
{
    // Before any layout there is no scale: the value stays.
    if (m_twipsPerUnit <= 0)
        return m_value;
    return twips::roundHalfEven((m_picture1->left() - 45) / m_twipsPerUnit);
}

// ---- Mouse, keys and focus

void NewSlider::onMouseDown(int button, int, double x, double)
{
    if (button != ui::mouse::Left)
        return;
    ensureLayout();
    m_scrolling = true;
    placeThumb(ThumbLeftFromX(x));
    m_value = std::clamp(valueAtThumb(), 0, std::max(0, m_max));
}

void NewSlider::onMouseMove(int, int, double x, double y)
{
    if (!m_scrolling || x < 0 || x > scaleWidth() || y < 0 || y > scaleHeight())
        return;
    placeThumb(ThumbLeftFromX(x));
    m_value = valueAtThumb();
    Scroll(m_value);
}

void NewSlider::onMouseUp(int button, int, double, double)
{
    m_scrolling = false;
    if (button == ui::mouse::Left)
        Changed(m_value);
}

int NewSlider::onKeyDown(int keyCode, int)
{
    bool stepped = false;
    if (keyCode == vk::Right && m_value < m_max) {
        ++m_value;
        stepped = true;
    } else if (keyCode == vk::Left && m_value >= 1) {
        --m_value;
        stepped = true;
    }
    if (stepped) {
        ensureLayout();
        placeThumb(45 + m_twipsPerUnit * m_value);
        Scroll(m_value);
        PropertyChanged(QStringLiteral("Value"));
    }
    return keyCode;
}

void NewSlider::onGotFocus()
{
    for (ui::LineControl *line : {m_dottedTop.get(), m_dottedBottom.get(), m_dottedLeft.get(), m_dottedRight.get()})
        line->setVisible(true);
    // The host hears of it too (the players pass the focus on).
    ui::UserControl::onGotFocus();
}

void NewSlider::onLostFocus()
{
    for (ui::LineControl *line : {m_dottedTop.get(), m_dottedBottom.get(), m_dottedLeft.get(), m_dottedRight.get()})
        line->setVisible(false);
    ui::UserControl::onLostFocus();
}

// ---- Stored properties

void NewSlider::InitProperties()
{
    m_backColor = SystemColour::ButtonFace;
    m_showBorder = true;
    m_value = 0;
    m_max = 100;
    m_largeChange = 1;
    m_sliderShape = 0;
    m_enabled = true;
    m_scrolling = false;
}

void NewSlider::ReadProperties(const PropertyBag &bag)
{
    m_enabled = bag.ReadProperty(QStringLiteral("Enabled"), true).toBool();
    applyEnabled();
    m_backColor = bag.ReadProperty(QStringLiteral("BackColor"), SystemColour::ButtonFace).toUInt();
    ui::SurfaceWidget::setBackColor(m_backColor);
    m_showBorder = bag.ReadProperty(QStringLiteral("ShowBorder"), true).toBool();
    ApplyBorder();
    m_value = bag.ReadProperty(QStringLiteral("Value"), 0).toInt();
    m_max = bag.ReadProperty(QStringLiteral("Max"), 100).toInt();
    m_largeChange = bag.ReadProperty(QStringLiteral("LargeChange"), 1).toInt();
    m_sliderShape = bag.ReadProperty(QStringLiteral("Shape"), 0).toInt();
    ApplySliderShape();
    // Laid out for the stored Max when next needed, as a newly placed slider is.
    m_laidOutWidth = -1;
}

void NewSlider::WriteProperties(PropertyBag &bag) const
{
    bag.WriteProperty(QStringLiteral("Enabled"), m_enabled, true);
    bag.WriteProperty(QStringLiteral("BackColor"), m_backColor, SystemColour::ButtonFace);
    bag.WriteProperty(QStringLiteral("ShowBorder"), m_showBorder, true);
    bag.WriteProperty(QStringLiteral("Value"), m_value, 0);
    bag.WriteProperty(QStringLiteral("Max"), m_max, 100);
    bag.WriteProperty(QStringLiteral("LargeChange"), m_largeChange, 1);
    bag.WriteProperty(QStringLiteral("Shape"), m_sliderShape, 0);
}
