#include "tests/support/Snapshot.h"

#include <QDir>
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

} // namespace support
