#include "tessivo/core/PageView.h"

namespace tessivo {

void PageView::close()
{
    if (m_closed)
        return;
    m_closed = true;
    stop();
    setVisible(false);
    deleteLater();
}

} // namespace tessivo
