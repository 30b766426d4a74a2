#pragma once
// Mouse gestures as the window system delivers them.
#include <QPoint>

class QWidget;

namespace support {

// A double click at `at`: a click, then the double-click press and its
// release (QTest::mouseDClick leaves out the first release).
void DoubleClick(QWidget *widget, QPoint at);

} // namespace support
