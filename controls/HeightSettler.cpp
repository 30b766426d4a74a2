#include "controls/HeightSettler.h"

#include "platform/core/Twips.h"

#include <QWidget>

std::optional<HeightSettler::Settled> HeightSettler::settle(QWidget &control, Snap snap)
{
    if (m_settling || control.size() == m_settled)
        return std::nullopt;
    m_settling = true;
    const RowSnap settled = snap(twips::roundHalfEven(control.height() * double(twips::perPixelY())));
    const int wanted = twips::toPixelsY(settled.Height);
    if (control.height() != wanted)
        control.resize(control.width(), wanted);
    m_settled = control.size();
    m_settling = false;
    return Settled{twips::roundHalfEven(control.width() * double(twips::perPixelX())), settled.Height,
                   settled.RowsPerPage};
}
