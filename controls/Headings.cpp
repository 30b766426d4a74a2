#include "controls/Headings.h"

#include "common/ProgramVariables.h"
#include "platform/core/Twips.h"

Headings::Headings(QWidget *parent) : FaceControl(parent, QStringLiteral("Headings"))
{
    // A title, not a field: the focus passes it by.
    setFocusPolicy(Qt::NoFocus);
}

void Headings::Refresh()
{
    refresh();
}

// ---- Stored properties

void Headings::InitProperties()
{
    initFace();
    invalidate();
}

void Headings::ReadProperties(const PropertyBag &bag)
{
    readFace(bag);
    invalidate();
}

void Headings::WriteProperties(PropertyBag &bag) const
{
    writeFace(bag);
}

// ---- Painting

void Headings::onPaint()
{
    ui::Surface &s = surface();
    const double W = twips::roundHalfEven(s.scaleWidth() - 10);
    const double H = twips::roundHalfEven(s.scaleHeight() - 10);
    beginFace();
    s.box(0, 0, W, H);
    // Bottom and right edges first, three pixels deep; the top and left win the corners.
    drawEdge(Edge::BottomRight, W, H, {RGB(0, 0, 0), RGB(128, 128, 128), LightGrey});
    drawEdge(Edge::TopLeft, W, H, {RGB(255, 255, 255), SystemColour::Light3D});
    printCaption(m_foreColor);
}
