#pragma once
// The player program's own windows behind their faces; the windows that
// are not built yet keep their stand-ins.
#include "tessivo/AlarmClock.h"
#include "tessivo/Browser.h"
#include "tessivo/CDDriveSelect.h"
#include "tessivo/CDTitle.h"
#include "tessivo/FindFiles.h"
#include "tessivo/PlayCD.h"
#include "tessivo/PlayDVD.h"
#include "tessivo/PlayList1.h"
#include "tessivo/PlayList2.h"
#include "tessivo/PlayerWindows.h"
#include "tessivo/PlaylistSelect.h"
#include "tessivo/SingleAudio.h"
#include "tessivo/SingleImage.h"
#include "tessivo/SingleVideo.h"
#include "tessivo/SleepTimer.h"

namespace tessivo {

class TessivoWindows : public PlayerWindows {
public:
    TessivoWindows();
    ~TessivoWindows() override;

    SingleAudioFace &SingleAudio() override;
    PlayCDFace &PlayCD() override;
    PlayerFace &PlayDVD() override;
    FindFilesFace &FindFiles() override;
    BrowserFace &Browser() override;
    SingleVideoFace &SingleVideo() override;
    PlayerFace &SingleImage() override;
    PlayerFace &CDDriveSelect() override;
    CDTitleFace &CDTitle() override;
    PlaylistSelectFace &PlaylistSelect() override;
    PlayList1Face &PlayList1() override;
    PlayerFace &PlayList2() override;
    PlayerFace &SleepTimer() override;
    PlayerFace &AlarmClock() override;

private:
    SingleAudioWindow m_singleAudio;
    PlayCDWindow m_playCD;
    PlayDVDWindow m_playDVD;
    FindFilesWindowFace m_findFiles;
    BrowserWindow m_browser;
    SingleVideoWindow m_singleVideo;
    SingleImageWindow m_singleImage;
    CDDriveSelectWindow m_cdDriveSelect;
    CDTitleWindow m_cdTitle;
    PlaylistSelectWindow m_playlistSelect;
    PlayList1Window m_playList1;
    PlayList2Window m_playList2;
    SleepTimerWindow m_sleepTimer;
    AlarmClockWindow m_alarmClock;
};

} // namespace tessivo
