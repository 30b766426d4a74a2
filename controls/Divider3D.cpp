#include "controls/Divider3D.h"

#include "platform/core/Twips.h"

namespace {
// The design size; the lines keep these places until the first resize.
constexpr double DesignWidth = 1200;
constexpr double DesignHeight = 3600;

struct LineDesign {
    double x;
    Colour colour;
};
constexpr std::array<LineDesign, Divider3D::LineCount> designLines{{
    {0, RGB(255, 255, 255)},
    {15, RGB(255, 255, 255)},
    {DesignWidth - 30, RGB(128, 128, 128)},
    {DesignWidth - 15, RGB(64, 64, 64)},
}};
} // namespace

Divider3D::Divider3D(QWidget *parent) : ui::UserControl(parent)
{
    // A divider is no stop for the focus.
    setFocusPolicy(Qt::NoFocus);
    setAutoRedraw(true);
    surface().setBackColor(SystemColour::ButtonFace);
    resize(twips::toPixelsX(DesignWidth), twips::toPixelsY(DesignHeight));
    for (size_t i = 0; i < m_vline.size(); ++i) {
        m_vline[i] = std::make_unique<ui::LineControl>(this);
        m_vline[i]->setBorderColor(designLines[i].colour);
        m_vline[i]->setPoints(designLines[i].x, 0, designLines[i].x, DesignHeight);
    }
}

Divider3D::~Divider3D() = default;

void Divider3D::onResize()
{
    const double width = surface().scaleWidth(), height = surface().scaleHeight();
    for (auto &line : m_vline)
        line->setPoints(line->x1(), line->y1(), line->x2(), height);
    m_vline[2]->setPoints(width - 30, m_vline[2]->y1(), width - 30, m_vline[2]->y2());
    m_vline[3]->setPoints(width - 15, m_vline[3]->y1(), width - 15, m_vline[3]->y2());
    ui::UserControl::onResize();
}
