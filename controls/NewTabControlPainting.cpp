// The bottom-tab painting of NewTabControl and its window outline.
#include "controls/NewTabControl.h"

#include "platform/core/Twips.h"

#include <QPolygon>
#include <QRegion>

namespace {

// A position along one axis: a length of the control (0, W, H, T, T2) plus twips.
enum class Base { Zero, W, H, T, T2 };
struct Coord {
    Base base;
    int offset;
};

enum class Group { Always, CurrentTab1, CurrentTab2, CurrentTab3 };

struct TabLine {
    Group group;
    int width;
    Coord x1, y1, x2, y2;
    Colour colour;
};

constexpr Colour White = RGB(255, 255, 255);
constexpr Colour Black = RGB(0, 0, 0);
constexpr Colour Light = NewTabControl::EdgeLight;
constexpr Colour Dark = NewTabControl::EdgeDark;
constexpr Colour Mid = NewTabControl::EdgeMid;
constexpr Colour Pale = RGB(200, 200, 200);

constexpr Coord z(int o = 0)
{
    return {Base::Zero, o};
}
constexpr Coord w(int o = 0)
{
    return {Base::W, o};
}
constexpr Coord h(int o = 0)
{
    return {Base::H, o};
}
constexpr Coord t(int o = 0)
{
    return {Base::T, o};
}
constexpr Coord t2(int o = 0)
{
    return {Base::T2, o};
}

constexpr Group All = Group::Always;

// Drawn in this order: frame, corner bevels, tab separators, the band top
// above every tab but the current one, notch bevels, outline.
constexpr TabLine tabLines[] = {
    // frame: raised top and left, shaded bottom and right
    {All, 1, z(15), z(15), w(-15), z(15), White},
    {All, 1, z(30), z(30), w(-30), z(30), Light},
    {All, 1, z(15), z(15), z(15), h(-75), White},
    {All, 1, z(30), z(30), z(30), h(-90), Light},
    {All, 1, z(75), h(-30), w(-75), h(-30), Dark},
    {All, 1, z(90), h(-45), w(-90), h(-45), Mid},
    {All, 1, w(-30), z(15), w(-30), h(-75), Dark},
    {All, 1, w(-45), z(30), w(-45), h(-90), Mid},
    // corner bevels
    {All, 2, z(15), h(-75), z(60), h(-30), Dark},
    {All, 2, z(15), h(-90), z(75), h(-30), Mid},
    {All, 2, w(-75), h(-30), w(-30), h(-75), Dark},
    {All, 2, w(-90), h(-45), w(-45), h(-90), Mid},
    // tab separators: black, dark edge on the left, light edge on the right
    {All, 1, t(), h(-300), t(), h(), Black},
    {All, 1, t2(), h(-300), t2(), h(), Black},
    {All, 1, t(-15), h(-300), t(-15), h(-15), Dark},
    {All, 1, t(-30), h(-300), t(-30), h(-15), Mid},
    {All, 1, t2(-15), h(-300), t2(-15), h(-15), Dark},
    {All, 1, t2(-30), h(-300), t2(-30), h(-15), Mid},
    {All, 1, t(15), h(-300), t(15), h(-15), Pale},
    {All, 1, t(30), h(-300), t(30), h(-30), Light},
    {All, 1, t2(15), h(-300), t2(15), h(-15), Pale},
    {All, 1, t2(30), h(-300), t2(30), h(-30), Light},
    // band top with tab 1 open
    {Group::CurrentTab1, 1, t(), h(-300), w(), h(-300), Black},
    {Group::CurrentTab1, 1, t(-30), h(-315), w(-15), h(-315), Dark},
    {Group::CurrentTab1, 1, t(-30), h(-330), w(-15), h(-330), Mid},
    // band top with tab 2 open
    {Group::CurrentTab2, 1, z(), h(-300), t(), h(-300), Black},
    {Group::CurrentTab2, 1, t2(), h(-300), w(), h(-300), Black},
    {Group::CurrentTab2, 1, z(15), h(-315), t(15), h(-315), Dark},
    {Group::CurrentTab2, 1, z(30), h(-330), t(30), h(-330), Mid},
    {Group::CurrentTab2, 1, t2(-30), h(-315), w(-15), h(-315), Dark},
    {Group::CurrentTab2, 1, t2(-30), h(-330), w(-30), h(-330), Mid},
    // band top with tab 3 open
    {Group::CurrentTab3, 1, z(), h(-300), t2(), h(-300), Black},
    {Group::CurrentTab3, 1, z(15), h(-315), t2(15), h(-315), Dark},
    {Group::CurrentTab3, 1, z(30), h(-330), t2(30), h(-330), Mid},
    // notch bevels
    {All, 2, t(15), h(-75), t(60), h(-30), Dark},
    {All, 2, t(15), h(-90), t(75), h(-30), Dark},
    {All, 2, t2(15), h(-75), t2(60), h(-30), Dark},
    {All, 2, t2(15), h(-90), t2(75), h(-30), Dark},
    {All, 2, t(-75), h(-30), t(-30), h(-75), Dark},
    {All, 2, t(-90), h(-45), t(-45), h(-90), Dark},
    {All, 2, t2(-75), h(-30), t2(-30), h(-75), Dark},
    {All, 2, t2(-90), h(-45), t2(-45), h(-90), Dark},
    // outline
    {All, 1, z(), z(), z(), h(-60), Black},
    {All, 1, z(), z(), w(), z(), Black},
    {All, 1, w(-15), z(), w(-15), h(-60), Black},
    {All, 1, z(60), h(-15), w(-60), h(-15), Black},
    {All, 1, z(), h(-75), z(75), h(), Black},
    {All, 1, t(), h(-60), t(60), h(), Black},
    {All, 1, t2(), h(-60), t2(60), h(), Black},
    {All, 1, t(-60), h(), t(), h(-60), Black},
    {All, 1, t2(-60), h(), t2(), h(-60), Black},
    {All, 1, w(-75), h(), w(), h(-75), Black},
};
static_assert(std::size(tabLines) == 52);

struct Lengths {
    double W, H, T, T2;
    double operator()(Coord c) const
    {
        switch (c.base) {
        case Base::W: return W + c.offset;
        case Base::H: return H + c.offset;
        case Base::T: return T + c.offset;
        case Base::T2: return T2 + c.offset;
        case Base::Zero: break;
        }
        return c.offset;
    }
};

bool drawn(Group group, qint16 currentTab)
{
    switch (group) {
    case Group::Always: return true;
    case Group::CurrentTab1: return currentTab == 1;
    case Group::CurrentTab2: return currentTab == 2;
    case Group::CurrentTab3: return currentTab == 3;
    }
    return false;
}

} // namespace

void NewTabControl::SetTabRegion()
{
    QPolygon outline;
    for (int i = 0; i < m_RegionPointCount; ++i)
        outline << m_RegionPoints[i];
    setMask(QRegion(outline, Qt::OddEvenFill));
}

void NewTabControl::PaintGreyGradient()
{
    ui::Surface &s = surface();
    const double W = s.scaleWidth(), H = s.scaleHeight();
    const int step = twips::roundHalfEven((H - 300) / 158);
    double y = 45;
    for (int g = 80; g <= 238; ++g) {
        s.box(0, y, W, y + step, RGB(g, g, g), true);
        y += step;
    }
}

void NewTabControl::PaintTabsLocation1()
{
    ui::Surface &s = surface();
    s.cls();
    s.setDrawWidth(1);
    const Lengths at{s.scaleWidth(), s.scaleHeight(), double(m_TabWidth), double(m_DoubleTabWidth)};

    const double outline[12][2] = {
        {0, 0},
        {0, at.H - 75},
        {75, at.H},
        {at.T - 60, at.H},
        {at.T, at.H - 60},
        {at.T + 60, at.H},
        {at.T2 - 60, at.H},
        {at.T2, at.H - 60},
        {at.T2 + 60, at.H},
        {at.W - 60, at.H},
        {at.W, at.H - 60},
        {at.W, 0},
    };
    m_RegionPoints.fill(QPoint(0, 0));
    m_RegionPointCount = 12;
    for (int i = 0; i < 12; ++i)
        m_RegionPoints[i] = QPoint(twips::toPixelsX(outline[i][0]), twips::toPixelsY(outline[i][1]));
    SetTabRegion();

    if (m_Gradient)
        PaintGreyGradient();

    for (const TabLine &l : tabLines) {
        if (!drawn(l.group, m_CurrentTab))
            continue;
        s.setDrawWidth(l.width);
        s.line(at(l.x1), at(l.y1), at(l.x2), at(l.y2), l.colour);
    }
    s.setDrawWidth(1);
}
