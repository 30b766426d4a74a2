#include "platform/ui/UserControl.h"

#include "platform/core/FontMap.h"

namespace ui {

UserControl::UserControl(QWidget *parent) : SurfaceWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // A control keeps its own font: the host's font reaches it only as an ambient change.
    setSurfaceFont(Ambient().Font);
    surface().setBackColor(Ambient().BackColor);
}

void UserControl::initNew()
{
    InitProperties();
}

void UserControl::load(const PropertyBag &bag)
{
    ReadProperties(bag);
}

void UserControl::save(PropertyBag &bag) const
{
    WriteProperties(bag);
}

AmbientProperties UserControl::Ambient() const
{
    if (SurfaceWidget *host = hostSurface())
        return {host->backColor(), host->foreColor(), host->font(), true};
    if (QWidget *parent = parentWidget())
        return {FromQColor(parent->palette().color(parent->backgroundRole())),
                FromQColor(parent->palette().color(parent->foregroundRole())), parent->font(), true};
    return {SystemColour::ButtonFace, SystemColour::ButtonText, OriginalFont(QStringLiteral("MS Sans Serif"), 8.25),
            true};
}

void UserControl::PropertyChanged(const QString &key)
{
    PropertyChangedNotice(key);
}

} // namespace ui
