#include "tessivo/core/TessivoModule.h"

namespace tessivo {

bool AudioPlayerOpen = false;
bool PlayCDLoaded = false;
bool VideoPlaylistOpen = false;
bool BrowserOpen = false;
bool DVDWindowMaximized = false;
bool DVDWindowShown = false;
bool DVDReady = false;
bool SavedSpeakerMute = false;
bool AlarmClockShown = false;
bool BrowserWindowMaximized = false;

QString CurrentPlaylistType;
int CurrentPlaylistID = 0;
int LoadedPlaylistID = 0;
QList<int> PlaylistIDs;

bool DataFileCommandAtStart = false;
bool ShowPopupHelpFlag = false;
QString TempFolder;
bool CdDriveCancelled = false;

void ResetTessivoModule()
{
    AudioPlayerOpen = false;
    PlayCDLoaded = false;
    VideoPlaylistOpen = false;
    BrowserOpen = false;
    DVDWindowMaximized = false;
    DVDWindowShown = false;
    DVDReady = false;
    SavedSpeakerMute = false;
    AlarmClockShown = false;
    BrowserWindowMaximized = false;
    DvdUnattended = false;
    CurrentPlaylistType.clear();
    CurrentPlaylistID = 0;
    LoadedPlaylistID = 0;
    PlaylistIDs.clear();
    DataFileCommandAtStart = false;
    ShowPopupHelpFlag = false;
    TempFolder.clear();
    CdDriveCancelled = false;
}

} // namespace tessivo
