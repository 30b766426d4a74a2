#pragma once
// Tests that render a window or control keep a PNG of it under build/snapshots/
// for a reviewer to look at.
#include <gtest/gtest.h>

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

// Whether two pictures have the same size and the same pixels (colour
// channels only). When they differ the failure names the first differing
// pixel and how many differ, and build/snapshots/ gets <name>-actual.png,
// <name>-expected.png and <name>-difference.png (differing pixels red on
// a dimmed copy of the expected picture).
::testing::AssertionResult SamePixels(const QImage &actual, const QImage &expected, const QString &name);

} // namespace support
