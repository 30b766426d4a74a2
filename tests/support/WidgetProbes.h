#pragma once
// Looking at widgets from a test: how often one was resized, where the
// parts of a scroll bar lie.
#include <QObject>
#include <QRect>
#include <QStyle>

class QScrollBar;

namespace support {

// Counts the resize events of the widgets it is installed on.
class ResizeCounter : public QObject {
public:
    int resizes = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The rectangle of a part (the thumb, an arrow ...) of a scroll bar as its style lays it out.
QRect ScrollBarPart(QScrollBar *bar, QStyle::SubControl part);

} // namespace support
