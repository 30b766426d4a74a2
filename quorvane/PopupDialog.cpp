#include "quorvane/PopupDialog.h"

#include "common/MessageSink.h"
#include "platform/core/FontMap.h"
#include "platform/core/Twips.h"
#include "platform/ui/GraphicControls.h"

#include <QMdiArea>

namespace quorvane {

void PopupDialog::PlaceInMainArea(double left, double top)
{
    QPoint origin;
    if (QMdiArea *area = ui::MdiArea())
        origin = area->viewport()->mapToGlobal(QPoint(0, 0));
    // The frame's corner is placed: the dialog keeps the client size it was made with.
    move(origin + QPoint(twips::toPixelsX(left), twips::toPixelsY(top)));
}

void PopupDialog::ShowActive()
{
    Show();
    if (!isLoaded())
        return;
    raise();
    activateWindow();
}

void PopupDialog::PlaceOutOfSight(double top)
{
    move(x(), twips::toPixelsY(top));
}

int PopupDialog::ShowOwnMessage(const QString &prompt, int buttons, const QString &title)
{
    int answer = 0;
    KeepingOpen([&] { answer = ShowMessage(prompt, buttons, title); });
    return answer;
}

void PopupDialog::KeepingOpen(const std::function<void()> &step)
{
    ++m_keptOpen;
    QPointer<PopupDialog> alive(this);
    step();
    if (!alive)
        return;
    // A message took the activation: the dialog takes it back, so that the
    // next window the user activates still closes it.
    if (--m_keptOpen == 0 && isLoaded() && isVisible() && !isActiveWindow())
        activateWindow();
}

void PopupDialog::Form_Deactivate()
{
    if (m_keptOpen == 0)
        Unload();
}

std::unique_ptr<ui::LabelControl> PopupDialog::MakeLabel(int left, int top, int width, int height,
                                                         const QString &caption)
{
    auto label = std::make_unique<ui::LabelControl>(this);
    label->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 8.25));
    label->setBackOpaque(false);
    label->setForeColor(RGB(0, 0, 0));
    label->move(left, top, width, height);
    label->setCaption(caption);
    return label;
}

} // namespace quorvane
