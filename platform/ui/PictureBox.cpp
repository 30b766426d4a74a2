#include "platform/ui/PictureBox.h"

namespace ui {

PictureBox::PictureBox(QWidget *parent) : SurfaceWidget(parent)
{
    setAutoRedraw(true);
    if (SurfaceWidget *host = hostSurface())
        surface().setBackColor(host->backColor());
}

void PictureBox::setPicture(const QImage &picture)
{
    surface().setPicture(picture);
    fit();
}

void PictureBox::setAutoSize(bool on)
{
    m_autoSize = on;
    fit();
}

void PictureBox::fit()
{
    if (m_autoSize && !picture().isNull())
        resize(picture().size() + QSize(2 * borderPixels(), 2 * borderPixels()));
}

} // namespace ui
