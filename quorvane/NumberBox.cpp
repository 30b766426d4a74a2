#include "quorvane/NumberBox.h"

#include "common/FormUtilities.h"
#include "controls/Ciferra.h"
#include "platform/core/FontMap.h"

#include <QLineEdit>

namespace quorvane {

Ciferra *NewOneTo99Box(QWidget *parent, const QString &name, int value, int left, int top, int width)
{
    const QFont font = OriginalFont(QStringLiteral("MS Sans Serif"), 8.25);
    auto *box = new Ciferra(parent);
    box->setObjectName(name);
    box->setFormat(QStringLiteral("#0"));
    box->setMinValue(1);
    box->setMaxValue(99);
    box->setUseMaxMinValues(true);
    box->setPositiveOnly(true);
    box->setFont(font);
    box->textBox()->setFont(font);
    box->setValue(value);
    PlaceControl(box, left, top, width, 315);
    return box;
}

} // namespace quorvane
