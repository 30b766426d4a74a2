#include "common/Background.h"

#include "common/ProgramServices.h"

Background::Background()
{
    setBorderStyle(ui::border::None);
    setFocusPolicy(Qt::StrongFocus);
    setBackColor(SystemColour::WindowText);
    setAutoRedraw(true);
}

void Background::Form_KeyDown(int &keyCode, int &shift)
{
    Services().HandleShortcutKey(this, keyCode, shift, false, false);
}
