#include "controls/HeightSettler.h"

#include "platform/core/Twips.h"

#include <QWidget>

bool HeightSettler::settle(QWidget &control, Snap snap, RowSnap &settled)
{
    if (m_settling || control.size() == m_settled)
        return false;
    m_settling = true;
    settled = snap(twips::roundHalfEven(control.height() * double(twips::perPixelY())));
    const int wanted = twips::toPixelsY(settled.Height);
    if (control.height() != wanted)
        control.resize(control.width(), wanted);
    m_settled = control.size();
    m_settling = false;
    return true;
}
