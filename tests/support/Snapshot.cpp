#include "tests/support/Snapshot.h"

#include <QDir>
#include <QPainter>
#include <QWidget>

namespace support {

QString SaveSnapshot(const QImage &image, const QString &name)
{
    const QString folder = QStringLiteral(SNAPSHOT_FOLDER);
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    image.save(path, "PNG");
    return path;
}

QString SaveSnapshot(QWidget *widget, const QString &name)
{
    return SaveSnapshot(widget->grab().toImage(), name);
}

QString SaveSnapshotRow(const QList<QImage> &images, const QString &name)
{
    int width = 0, height = 1;
    for (const QImage &image : images) {
        width += image.width() + 4;
        height = std::max(height, image.height());
    }
    QImage sheet(std::max(width, 1), height, QImage::Format_RGB32);
    sheet.fill(Qt::gray);
    QPainter painter(&sheet);
    int x = 0;
    for (const QImage &image : images) {
        painter.drawImage(x, 0, image);
        x += image.width() + 4;
    }
    painter.end();
    return SaveSnapshot(sheet, name);
}

} // namespace support
