#pragma once
// The heading cells of the list and grid controls: light grey with black
// text, centred, in the sunken frame; a heading of width 0 is hidden and flat.
#include "platform/ui/GraphicControls.h"

#include <memory>

namespace ui {
class SurfaceWidget;
}

std::unique_ptr<ui::LabelControl> MakeHeading(ui::SurfaceWidget *control, const QString &caption);

// Shows (three-dimensional) or hides (flat) a heading, in the heading colours.
void ShowHeading(ui::LabelControl &heading, bool shown);
