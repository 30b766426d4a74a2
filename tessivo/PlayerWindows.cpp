#include "tessivo/PlayerWindows.h"

#include "common/MessageSink.h"
#include "platform/ui/Form.h"

namespace tessivo {

PlayerFace::PlayerFace(QString name) : m_name(std::move(name)) {}

PlayerFace::~PlayerFace() = default;

ui::Form *PlayerFace::loadedForm() const
{
    return nullptr;
}

ui::Form *PlayerFace::form()
{
    notThereYet();
    return nullptr;
}

bool PlayerFace::load()
{
    return loadedForm() != nullptr;
}

void PlayerFace::notThereYet() const
{
    ShowMessage(m_name + QStringLiteral(" is not there yet."));
}

SingleAudioFace::SingleAudioFace() : PlayerFace(QStringLiteral("SingleAudio")) {}

void SingleAudioFace::LoadAudio()
{
    form();
}

void SingleAudioFace::SetSmall() {}

void SingleAudioFace::SetLarge()
{
    form();
}

void SingleAudioFace::GetNextItem() {}

void SingleAudioFace::resumePlay() {}

bool SingleAudioFace::LargeSize() const
{
    return false;
}

void SingleAudioFace::focusPauseButton() {}

void SingleAudioFace::setContinuousPlay(bool) {}

SingleVideoFace::SingleVideoFace() : PlayerFace(QStringLiteral("SingleVideo")) {}

void SingleVideoFace::LoadVideo()
{
    form();
}

void SingleVideoFace::focusPauseButton() {}

int SingleVideoFace::InvalidCount() const
{
    return 0;
}

void SingleVideoFace::setInvalidCount(int) {}

PlayCDFace::PlayCDFace() : PlayerFace(QStringLiteral("PlayCD")) {}

void PlayCDFace::LoadAudio()
{
    form();
}

bool PlayCDFace::DiscLoaded() const
{
    return false;
}

QString PlayCDFace::SaveDriveLetter() const
{
    return {};
}

QString PlayCDFace::StatusLabel() const
{
    return QString();
}
void PlayCDFace::setStatusLabel(const QString &) {}
QString PlayCDFace::cTimeLabel() const
{
    return QString();
}
void PlayCDFace::setcTimeLabel(const QString &) {}
void PlayCDFace::setTimer1(bool) {}
int PlayCDFace::Slider1() const
{
    return 0;
}
void PlayCDFace::setSlider1(int) {}
int PlayCDFace::Slider1Max() const
{
    return 0;
}
int PlayCDFace::Slider1LargeChange() const
{
    return 0;
}
void PlayCDFace::setSongListRow(int) {}
int PlayCDFace::TrackCount() const
{
    return 0;
}
int PlayCDFace::CurrentTrack() const
{
    return 0;
}
int PlayCDFace::CurrentDiscTrack() const
{
    return CurrentTrack();
}
int PlayCDFace::TrackElapsed() const
{
    return 0;
}
int PlayCDFace::SequenceOption() const
{
    return 0;
}
int PlayCDFace::LastStartedTrack() const
{
    return 0;
}
void PlayCDFace::setLastStartedTrack(int) {}
void PlayCDFace::ChangeCDPosition() {}
void PlayCDFace::StartRandomTrack() {}
void PlayCDFace::StartSelectedTrack() {}

void PlayCDFace::TitlesEdited(const CdTitleEdit &) {}

CDTitleFace::CDTitleFace() : PlayerFace(QStringLiteral("CDTitle")) {}

void CDTitleFace::Edit(const CdTitleEdit &)
{
    ShowMessage(QStringLiteral("CD Song Titles is not there yet."));
}

BrowserFace::BrowserFace() : PlayerFace(QStringLiteral("Browser")) {}

void BrowserFace::OpenURL(const QString &) {}

void BrowserFace::focusAddressBox() {}

bool BrowserFace::FitsToWorkAreaItself() const
{
    return false;
}

PlaylistSelectFace::PlaylistSelectFace() : PlayerFace(QStringLiteral("PlaylistSelect")) {}

void PlaylistSelectFace::stopCountdown() {}

PlayList1Face::PlayList1Face() : PlayerFace(QStringLiteral("PlayList1")) {}

void PlayList1Face::GetNextItem() {}

int PlayList1Face::rowCount() const
{
    return 0;
}

FindFilesFace::FindFilesFace() : PlayerFace(QStringLiteral("FindFiles")) {}

void FindFilesFace::clearResults() {}

ExplorerTreeView *FindFilesFace::FolderTree() const
{
    return nullptr;
}

PlayerWindows::PlayerWindows() = default;

PlayerWindows::~PlayerWindows() = default;

SingleAudioFace &PlayerWindows::SingleAudio()
{
    return m_singleAudio;
}

SingleVideoFace &PlayerWindows::SingleVideo()
{
    return m_singleVideo;
}

PlayerFace &PlayerWindows::SingleImage()
{
    return m_singleImage;
}

PlayCDFace &PlayerWindows::PlayCD()
{
    return m_playCD;
}

PlayerFace &PlayerWindows::PlayDVD()
{
    return m_playDVD;
}

BrowserFace &PlayerWindows::Browser()
{
    return m_browser;
}

PlaylistSelectFace &PlayerWindows::PlaylistSelect()
{
    return m_playlistSelect;
}

PlayList1Face &PlayerWindows::PlayList1()
{
    return m_playList1;
}

PlayerFace &PlayerWindows::PlayList2()
{
    return m_playList2;
}

FindFilesFace &PlayerWindows::FindFiles()
{
    return m_findFiles;
}

PlayerFace &PlayerWindows::SleepTimer()
{
    return m_sleepTimer;
}

PlayerFace &PlayerWindows::AlarmClock()
{
    return m_alarmClock;
}

PlayerFace &PlayerWindows::CDDriveSelect()
{
    return m_cdDriveSelect;
}

CDTitleFace &PlayerWindows::CDTitle()
{
    return m_cdTitle;
}

namespace {
PlayerWindows *installed = nullptr;
} // namespace

PlayerWindows &Windows()
{
    static PlayerWindows standIns;
    return installed ? *installed : standIns;
}

void SetPlayerWindows(PlayerWindows *windows)
{
    installed = windows;
}

bool CloseWindow(PlayerFace &face)
{
    ui::Form *window = face.loadedForm();
    return !window || window->Unload();
}

} // namespace tessivo
