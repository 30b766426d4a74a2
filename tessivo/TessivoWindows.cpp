#include "tessivo/TessivoWindows.h"

namespace tessivo {

TessivoWindows::TessivoWindows() = default;

TessivoWindows::~TessivoWindows() = default;

SingleAudioFace &TessivoWindows::SingleAudio()
{
    return m_singleAudio;
}

PlayCDFace &TessivoWindows::PlayCD()
{
    return m_playCD;
}

PlayerFace &TessivoWindows::PlayDVD()
{
    return m_playDVD;
}

FindFilesFace &TessivoWindows::FindFiles()
{
    return m_findFiles;
}

BrowserFace &TessivoWindows::Browser()
{
    return m_browser;
}

SingleVideoFace &TessivoWindows::SingleVideo()
{
    return m_singleVideo;
}

PlayerFace &TessivoWindows::SingleImage()
{
    return m_singleImage;
}

PlayerFace &TessivoWindows::CDDriveSelect()
{
    return m_cdDriveSelect;
}

CDTitleFace &TessivoWindows::CDTitle()
{
    return m_cdTitle;
}

PlaylistSelectFace &TessivoWindows::PlaylistSelect()
{
    return m_playlistSelect;
}

PlayList1Face &TessivoWindows::PlayList1()
{
    return m_playList1;
}

PlayerFace &TessivoWindows::PlayList2()
{
    return m_playList2;
}

PlayerFace &TessivoWindows::SleepTimer()
{
    return m_sleepTimer;
}

PlayerFace &TessivoWindows::AlarmClock()
{
    return m_alarmClock;
}

} // namespace tessivo
