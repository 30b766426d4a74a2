#pragma once
// The DVD player window's control: the disc's picture and the operations
// the window calls on it by name. Each operation answers whether it was
// done; a refused or failed one changes nothing (the window's run-time
// error, which its handlers ignore). Reads answer nothing when they fail.
// The program installs the real control's maker; tests install fakes.
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace tessivo {

class DvdControl {
public:
    virtual ~DvdControl();

    // The picture of the film, to be placed in the window (owned by the control).
    virtual QWidget *picture() = 0;
    // Opens the disc at `source` (the mount point or folder holding
    // VIDEO_TS, or a device node); false when it holds no DVD that plays.
    virtual bool open(const QString &source) = 0;

    virtual bool Play() = 0;
    virtual bool Pause() = 0;
    virtual bool Stop() = 0;
    virtual bool PlayBackwards(double speed) = 0;
    virtual bool PlayForwards(double speed) = 0;
    // 2 the title menu, 7 the chapter menu.
    virtual bool ShowMenu(int menu) = 0;
    virtual bool setFullScreenMode(bool on) = 0;
    virtual bool SelectUpperButton() = 0;
    virtual bool SelectLowerButton() = 0;
    virtual bool SelectLeftButton() = 0;
    virtual bool SelectRightButton() = 0;
    virtual bool PlayNextChapter() = 0;
    virtual bool PlayPrevChapter() = 0;
    virtual bool Eject() = 0;
    virtual bool Step(int frames) = 0;

    // 2 playing (scanning too), 1 paused, 0 stopped, ended or empty, -1 opening.
    virtual std::optional<int> PlayState() = 0;
    // The disc's title playing (0 in a menu) and its chapter (from 1).
    virtual std::optional<int> CurrentTitle() = 0;
    virtual std::optional<int> CurrentChapter() = 0;
    // "hh:mm:ss" into the title, and the title's length.
    virtual std::optional<QString> CurrentTime() = 0;
    virtual std::optional<QString> TotalTitleTime() = 0;
    // The disc's identity (32 lower-case hex digits for a real disc).
    virtual std::optional<QString> DVDUniqueID() = 0;
};

// Makes the window's control; without one installed the control plays
// nothing and every disc fails its check.
using DvdControlMaker = std::function<std::unique_ptr<DvdControl>()>;
void SetDvdControlMaker(DvdControlMaker maker);
std::unique_ptr<DvdControl> MakeDvdControl();

} // namespace tessivo
