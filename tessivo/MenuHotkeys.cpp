// The main window's system-wide hot keys and the mute button pictures.
#include "common/FormUtilities.h"
#include "controls/GlobalHotkeyControl.h"
#include "platform/ui/PictureBox.h"
#include "tessivo/HotkeyActions.h"
#include "tessivo/Menu.h"
#include "tessivo/PlayerPictures.h"

#include <QMetaObject>

namespace tessivo {

namespace {

struct HotkeyDesign {
    GlobalHotkeyControl *Menu::*control;
    const char *name;
    int vkey;
    void (Menu::*handler)();
};

// Ctrl+Alt and the key, as the window was designed. Ctrl+Alt+F5 to F7 are
// the X server's console switches on its usual keymap: the key presses
// never reach a program there, and D, I and M do the same.
const HotkeyDesign Designs[] = {
    {&Menu::HotkeyPlay, "HotkeyPlay", 89, &Menu::HotkeyPlay_HotkeyPressed},
    {&Menu::HotkeyPause, "HotkeyPause", 80, &Menu::HotkeyPause_HotkeyPressed},
    {&Menu::HotkeyStop, "HotkeyStop", 83, &Menu::HotkeyStop_HotkeyPressed},
    {&Menu::HotkeyRewind, "HotkeyRewind", 82, &Menu::HotkeyRewind_HotkeyPressed},
    {&Menu::HotkeyFastBack, "HotkeyFastBack", 66, &Menu::HotkeyFastBack_HotkeyPressed},
    {&Menu::HotkeyFastForward, "HotkeyFastForward", 70, &Menu::HotkeyFastForward_HotkeyPressed},
    {&Menu::HotkeyNext, "HotkeyNext", 78, &Menu::HotkeyNext_HotkeyPressed},
    {&Menu::HotkeyDecreaseVol, "HotkeyDecreaseVol", 68, &Menu::HotkeyDecreaseVol_HotkeyPressed},
    {&Menu::HotkeyDecreaseVol2, "HotkeyDecreaseVol2", 117, &Menu::HotkeyDecreaseVol2_HotkeyPressed},
    {&Menu::HotkeyIncreaseVol, "HotkeyIncreaseVol", 73, &Menu::HotkeyIncreaseVol_HotkeyPressed},
    {&Menu::HotkeyIncreaseVol2, "HotkeyIncreaseVol2", 118, &Menu::HotkeyIncreaseVol2_HotkeyPressed},
    {&Menu::HotkeyMute, "HotkeyMute", 77, &Menu::HotkeyMute_HotkeyPressed},
    {&Menu::HotkeyMute2, "HotkeyMute2", 116, &Menu::HotkeyMute2_HotkeyPressed},
};

template <typename Action>
void onTarget(Action action)
{
    if (const std::optional<PlayerTarget> target = HotkeyTarget())
        action(Actions(), *target);
}

} // namespace

void Menu::CreateHotkeys()
{
    Picture1 = new ui::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPicture(pictures::SpeakerPicture(false));
    Picture2 = new ui::PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setPicture(pictures::SpeakerPicture(true));
    for (ui::PictureBox *box : {Picture1, Picture2})
        box->hide();

    for (const HotkeyDesign &design : Designs) {
        auto *control = new GlobalHotkeyControl(this);
        control->setObjectName(QString::fromLatin1(design.name));
        this->*design.control = control;
        const auto handler = design.handler;
        // The handlers let events run; never inside the key's own event.
        control->HotkeyPressed.connect([this, handler] {
            QMetaObject::invokeMethod(
                this, [this, handler] { (this->*handler)(); }, Qt::QueuedConnection);
        });
    }
}

QList<GlobalHotkeyControl *> Menu::Hotkeys() const
{
    QList<GlobalHotkeyControl *> controls;
    for (const HotkeyDesign &design : Designs)
        controls << this->*design.control;
    return controls;
}

void Menu::RegisterHotkeys()
{
    for (const HotkeyDesign &design : Designs) {
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("CtrlKey"), true, false);
        bag.WriteProperty(QStringLiteral("AltKey"), true, false);
        bag.WriteProperty(QStringLiteral("ShiftKey"), false, false);
        bag.WriteProperty(QStringLiteral("WinKey"), false, true);
        bag.WriteProperty(QStringLiteral("Enabled"), true, true);
        bag.WriteProperty(QStringLiteral("VKey"), design.vkey, 65);
        (this->*design.control)->load(bag);
    }
}

void Menu::StopHotkeys()
{
    for (GlobalHotkeyControl *control : Hotkeys())
        control->StopHotkey();
}

void Menu::HotkeyPlay_HotkeyPressed()
{
    onTarget([](PlayerActions &actions, PlayerTarget target) { actions.Play(target); });
}

void Menu::HotkeyPause_HotkeyPressed()
{
    onTarget([](PlayerActions &actions, PlayerTarget target) { actions.Pause(target); });
}

void Menu::HotkeyStop_HotkeyPressed()
{
    onTarget([](PlayerActions &actions, PlayerTarget target) { actions.Stop(target); });
}

void Menu::HotkeyRewind_HotkeyPressed()
{
    onTarget([](PlayerActions &actions, PlayerTarget target) { actions.Rewind(target); });
}

void Menu::HotkeyFastBack_HotkeyPressed()
{
    onTarget([](PlayerActions &actions, PlayerTarget target) { actions.JumpBack(target); });
}

void Menu::HotkeyFastForward_HotkeyPressed()
{
    onTarget([](PlayerActions &actions, PlayerTarget target) { actions.JumpForward(target); });
}

void Menu::HotkeyNext_HotkeyPressed()
{
    onTarget([](PlayerActions &actions, PlayerTarget target) { actions.Next(target); });
}

void Menu::HotkeyDecreaseVol_HotkeyPressed()
{
    StepVolume(-1);
}

void Menu::HotkeyDecreaseVol2_HotkeyPressed()
{
    StepVolume(-1);
}

void Menu::HotkeyIncreaseVol_HotkeyPressed()
{
    StepVolume(1);
}

void Menu::HotkeyIncreaseVol2_HotkeyPressed()
{
    StepVolume(1);
}

void Menu::HotkeyMute_HotkeyPressed()
{
    ToggleMute();
}

void Menu::HotkeyMute2_HotkeyPressed()
{
    ToggleMute();
}

} // namespace tessivo
