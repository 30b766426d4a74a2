#pragma once
// The DVD player window's control over libVLC's DVD navigation
// (platform/media/DvdPlayer.h): the film painted in a widget of its own,
// full screen on request (Esc or a double click there ends it), the disc's
// identity from libdvdread, the tray through the CD layer's door (a folder
// has none).
#include "tessivo/DvdControl.h"

#include <memory>

namespace media {
class DvdPlayer;
}

namespace tessivo {

class DvdPicture;

class VlcDvdControl : public DvdControl {
public:
    VlcDvdControl();
    ~VlcDvdControl() override;

    QWidget *picture() override;
    bool open(const QString &source) override;
    bool Play() override;
    bool Pause() override;
    bool Stop() override;
    bool PlayBackwards(double speed) override;
    bool PlayForwards(double speed) override;
    bool ShowMenu(int menu) override;
    bool setFullScreenMode(bool on) override;
    bool SelectUpperButton() override;
    bool SelectLowerButton() override;
    bool SelectLeftButton() override;
    bool SelectRightButton() override;
    bool PlayNextChapter() override;
    bool PlayPrevChapter() override;
    bool Eject() override;
    bool Step(int frames) override;
    std::optional<int> PlayState() override;
    std::optional<int> CurrentTitle() override;
    std::optional<int> CurrentChapter() override;
    std::optional<QString> CurrentTime() override;
    std::optional<QString> TotalTitleTime() override;
    std::optional<QString> DVDUniqueID() override;

    media::DvdPlayer &player() { return *m_player; }

private:
    std::unique_ptr<media::DvdPlayer> m_player;
    std::unique_ptr<DvdPicture> m_picture;
    QString m_source;
    std::optional<QString> m_identity;
};

} // namespace tessivo
