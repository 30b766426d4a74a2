#pragma once
// Drawing the players' and the browser's pictures: a square picture of
// `size` pixels on a transparent ground, drawn with antialiasing in a grid
// of `grid` units that is scaled to the size.
#include <QImage>
#include <QPainter>

namespace tessivo::pictures {

template <typename Draw>
QImage DrawnPicture(int size, double grid, Draw draw)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / grid, size / grid);
    draw(p);
    return image;
}

} // namespace tessivo::pictures
