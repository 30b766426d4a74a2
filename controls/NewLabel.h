#pragma once
// One line of text on a back colour, without a frame. The label takes the
// size of its text; the control keeps its own size until Resize is called.
// The label's click and mouse events and the control's key events are
// relayed to the host.
#include "controls/NewLabelBase.h"

class NewLabel : public NewLabelBase {
    Q_OBJECT
public:
    explicit NewLabel(QWidget *parent = nullptr);
    ~NewLabel() override;

    // The control takes the size of its label.
    void Resize();
};
