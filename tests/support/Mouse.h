#pragma once
// Mouse gestures as the window system delivers them.
#include <QPoint>
#include <Qt>

class QWidget;

namespace support {

// A double click at `at`: a click, then the double-click press and its
// release (QTest::mouseDClick leaves out the first release).
void DoubleClick(QWidget *widget, QPoint at);

// A move to `at` (which may lie outside the widget) with the buttons held,
// as the widget that took the press gets it.
void HeldMove(QWidget *widget, QPoint at, Qt::MouseButtons held = Qt::LeftButton);

} // namespace support
