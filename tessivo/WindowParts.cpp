#include "tessivo/WindowParts.h"

#include "common/FormUtilities.h"
#include "platform/core/FontMap.h"
#include "platform/core/Twips.h"
#include "platform/ui/GraphicControls.h"

#include <QPushButton>

namespace tessivo {

QFont WindowFont()
{
    return OriginalFont(QStringLiteral("MS Sans Serif"), 8.25);
}

void SetControlBackColour(QWidget *control, Colour colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    palette.setColor(QPalette::Button, ToQColor(colour));
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

void SetControlTextColour(QWidget *control, Colour colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, ToQColor(colour));
    palette.setColor(QPalette::ButtonText, ToQColor(colour));
    control->setPalette(palette);
}

std::unique_ptr<ui::LabelControl> MakeWindowLabel(ui::SurfaceWidget *on, const QString &caption, double left,
                                                  double top, double width, double height, Colour fore)
{
    auto label = std::make_unique<ui::LabelControl>(on);
    label->setFont(WindowFont());
    label->setBackOpaque(false);
    label->setForeColor(fore);
    label->setCaption(caption);
    label->move(left, top, width, height);
    return label;
}

QPushButton *MakeWindowButton(QWidget *parent, const char *name, const QString &caption, double left, double top,
                              double width, double height)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(WindowFont());
    PlaceControl(button, left, top, width, height);
    return button;
}

} // namespace tessivo
