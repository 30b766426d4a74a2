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

::testing::AssertionResult SamePixels(const QImage &actual, const QImage &expected, const QString &name)
{
    const auto keep = [&] {
        SaveSnapshot(actual, name + QStringLiteral("-actual"));
        SaveSnapshot(expected, name + QStringLiteral("-expected"));
    };
    if (actual.size() != expected.size()) {
        keep();
        return ::testing::AssertionFailure() << "the sizes differ: " << actual.width() << " x " << actual.height()
                                             << " against " << expected.width() << " x " << expected.height();
    }
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage e = expected.convertToFormat(QImage::Format_RGB32);
    QImage difference(e.size(), QImage::Format_RGB32);
    qint64 count = 0;
    QPoint first;
    for (int y = 0; y < e.height(); ++y) {
        const auto *ra = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *re = reinterpret_cast<const QRgb *>(e.constScanLine(y));
        auto *rd = reinterpret_cast<QRgb *>(difference.scanLine(y));
        for (int x = 0; x < e.width(); ++x) {
            if ((ra[x] & 0xFFFFFF) != (re[x] & 0xFFFFFF)) {
                if (count++ == 0)
                    first = QPoint(x, y);
                rd[x] = qRgb(255, 0, 0);
            } else {
                rd[x] = qRgb(qRed(re[x]) / 3 + 128, qGreen(re[x]) / 3 + 128, qBlue(re[x]) / 3 + 128);
            }
        }
    }
    if (count == 0)
        return ::testing::AssertionSuccess();
    keep();
    SaveSnapshot(difference, name + QStringLiteral("-difference"));
    const QRgb got = a.pixel(first), want = e.pixel(first);
    return ::testing::AssertionFailure() << count << " pixels differ; the first at (" << first.x() << ", " << first.y()
                                         << "): " << std::hex << (got & 0xFFFFFF) << " against " << (want & 0xFFFFFF)
                                         << std::dec << " (see build/snapshots/" << name.toStdString()
                                         << "-difference.png)";
}

} // namespace support
