#include "korbelle/ToolPictures.h"

#include <QImageReader>
#include <QPixmap>

namespace korbelle {

namespace {

// The program's own pictures are PNG: read as such, without asking every
// picture plug-in whether it knows them better (which loads each of them).
QImage iconFile(const QString &name)
{
    QImageReader reader(QStringLiteral(":/korbelle/icons/%1.png").arg(name), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QImage ToolPicture(int tool, int side)
{
    QImage picture;
    if (tool >= 0 && tool < 15)
        picture = iconFile(QStringLiteral("tool-") + twoDigits(tool));
    if (picture.isNull()) {
        picture = QImage(side, side, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        return picture;
    }
    if (picture.width() != side)
        picture = picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

QString ToolName(int tool)
{
    static const char *const names[] = {
        "Cursor",           "Pen Tool",      "Magnifying Tool", "Floodfill Tool",  "Gradient Tool",
        "Select Area Tool", "Airbrush Tool", "Crop Tool",       "Eyedropper Tool", "Rectangle Tool",
        "Circle Tool",      "Brighten Tool", "Text Tool",       "Blur Tool",       "Eraser Tool",
    };
    return tool >= 0 && tool < 15 ? QString::fromLatin1(names[tool]) : QString();
}

QPoint ToolPointerHotSpot(int tool)
{
    // The pen, airbrush and eyedropper point with their lower left, the
    // magnifier with its lens, the bucket with its spout, the eraser with
    // its middle; the others with their top left corner.
    switch (tool) {
    case 1:
    case 6:
    case 8: return {0, 15};
    case 2: return {4, 4};
    case 3: return {13, 14};
    case 14: return {16, 16};
    default: return {0, 0};
    }
}

QCursor ToolPointer(int tool)
{
    if (tool < 1 || tool > 14)
        return QCursor(Qt::ArrowCursor);
    const QImage picture = iconFile(QStringLiteral("pointer-") + twoDigits(tool));
    if (picture.isNull())
        return QCursor(Qt::ArrowCursor);
    const QPoint hot = ToolPointerHotSpot(tool);
    return QCursor(QPixmap::fromImage(picture), hot.x(), hot.y());
}

QImage ButtonPicture(const QString &name)
{
    return iconFile(name);
}

} // namespace korbelle
