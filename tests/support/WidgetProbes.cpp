#include "tests/support/WidgetProbes.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace support {

bool ResizeCounter::eventFilter(QObject *watched, QEvent *event)
{
    resizes += event->type() == QEvent::Resize;
    return QObject::eventFilter(watched, event);
}

QRect ScrollBarPart(QScrollBar *bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

} // namespace support
