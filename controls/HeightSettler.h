#pragma once
// Keeps a list or grid control on the height its rows snap to (RowSnap.h).
// The control calls settle() from its resize handling and before any member
// that needs the rows per page: Qt tells a hidden widget nothing of its size
// until it is shown, and hosts fill their lists before that.
#include "controls/RowSnap.h"

#include <QSize>
#include <optional>

class QWidget;

class HeightSettler {
public:
    using Snap = RowSnap (*)(int height);

    // The settled size in twips, and the rows that fit it.
    struct Settled {
        int Width;
        int Height;
        int RowsPerPage;
    };

    // When the control's size changed since it last settled: gives it its
    // snapped height (the nested resize this causes finds it settling and
    // does nothing) and answers the size it settled on; else nothing.
    std::optional<Settled> settle(QWidget &control, Snap snap);

private:
    QSize m_settled;
    bool m_settling = false;
};
