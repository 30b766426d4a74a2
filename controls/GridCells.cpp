#include "controls/GridCells.h"

namespace {
constexpr Colour HeadingBack = 0x00C0C0C0, HeadingFore = 0x00000000;
}

std::unique_ptr<ui::LabelControl> MakeHeading(ui::SurfaceWidget *control, const QString &caption)
{
    auto heading = std::make_unique<ui::LabelControl>(control);
    heading->setAlignment(ui::LabelControl::Center);
    heading->setBordered(true);
    heading->setCaption(caption);
    ShowHeading(*heading, true);
    return heading;
}

void ShowHeading(ui::LabelControl &heading, bool shown)
{
    heading.setAppearance(shown ? ui::LabelControl::ThreeD : ui::LabelControl::Flat);
    heading.setBackColor(HeadingBack);
    heading.setForeColor(HeadingFore);
    heading.setVisible(shown);
}
