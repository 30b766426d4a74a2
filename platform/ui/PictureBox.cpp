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
    // Sized first: the surface keeps what it holds when it grows, and a
    // picture drawn into the old size would stay cut to it.
    fit(picture);
    surface().setPicture(picture);
}

void PictureBox::setAutoSize(bool on)
{
    m_autoSize = on;
    const QImage shown = picture();
    if (fit(shown))
        surface().setPicture(shown);
}

bool PictureBox::fit(const QImage &picture)
{
    if (!m_autoSize || picture.isNull())
        return false;
    const QSize wanted = picture.size() + QSize(2 * borderPixels(), 2 * borderPixels());
    if (size() == wanted)
        return false;
    resize(wanted);
    return true;
}

} // namespace ui
