#pragma once
// The look of the player program's skinned windows (the audio player, the
// CD player, the sleep timer, the alarm clock): the window is clipped to its
// client area less a thin margin, and a bevelled frame of nested grey lines
// is drawn along its edges, light at the top and left, dark at the bottom
// and right. Sizes are in twips.
namespace ui {
class Form;
}

namespace tessivo {

// Clips the window to the rectangle from (2, title height) to (width - 3,
// height - 3) in its pixels, right and bottom edges left out. A window too
// small for it shows nothing.
void SetFormRegion(ui::Form *form);

// SetFormRegion, then the frame's eight light and ten dark lines on the
// window's surface, in its scale. Run again after each change of size.
void DrawFormFrame(ui::Form *form);

// The window's inner width in twips, rounded to a whole number.
int GetFormInnerWidth(const ui::Form *form);

} // namespace tessivo
