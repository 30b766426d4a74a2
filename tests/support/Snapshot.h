#pragma once
// Tests that render a window or control keep a PNG of it under build/snapshots/
// for a reviewer to look at.
#include <QImage>
#include <QList>
#include <QString>

class QWidget;

namespace support {

// Saves `image` as build/snapshots/<name>.png; answers the file's path.
QString SaveSnapshot(const QImage &image, const QString &name);

// Renders `widget` (shown or not) and saves it as above.
QString SaveSnapshot(QWidget *widget, const QString &name);

// Saves the pictures side by side on grey, 4 pixels apart.
QString SaveSnapshotRow(const QList<QImage> &images, const QString &name);

} // namespace support
