#include "controls/NewLabel.h"

#include "platform/core/Twips.h"

NewLabel::NewLabel(QWidget *parent) : NewLabelBase(parent)
{
    label1().setAutoSize(true);
    label1().move(0, 0);
}

NewLabel::~NewLabel() = default;

void NewLabel::Resize()
{
    resize(twips::toPixelsX(Label1().width()), height());
    resize(width(), twips::toPixelsY(Label1().height()));
}
