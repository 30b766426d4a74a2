#pragma once
// The dark backdrop behind the slideshow: a window without border, caption
// or controls in the window-text colour. Its keys are the album program's
// shortcut keys (Esc closes it, the function keys keep their meaning,
// Shift+Esc ends the program).
#include "platform/ui/Form.h"

class Background : public ui::Form {
    Q_OBJECT
public:
    Background();

protected:
    void Form_KeyDown(int &keyCode, int &shift) override;
};
