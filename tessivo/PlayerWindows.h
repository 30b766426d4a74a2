#pragma once
// The player program's windows as the shell reaches them: one face per
// window, with the few members the shell and the other windows call. A
// window that is not built yet has a stand-in face: showing it says once
// "<window> is not there yet." and gives nothing; loading it without showing
// says nothing. The program installs its set of faces (SetPlayerWindows);
// tests install fakes.
#include <QString>

class ExplorerTreeView;

namespace ui {
class Form;
}

namespace tessivo {

struct CdTitleEdit;

class PlayerFace {
public:
    explicit PlayerFace(QString name);
    virtual ~PlayerFace();
    PlayerFace(const PlayerFace &) = delete;
    PlayerFace &operator=(const PlayerFace &) = delete;

    // The window's name as its code knows it ("SingleAudio").
    const QString &name() const { return m_name; }

    // The window when it is loaded, else null; never loads it.
    virtual ui::Form *loadedForm() const;
    // The window, loaded when it is not, to be shown; null when it cannot be
    // had (a stand-in says so).
    virtual ui::Form *form();
    // Loads the window without showing it (the start-up's pre-loads);
    // answers whether it is loaded.
    virtual bool load();

protected:
    // The one message of a window that is not there yet.
    void notThereYet() const;

private:
    QString m_name;
};

// The audio player.
class SingleAudioFace : public PlayerFace {
public:
    SingleAudioFace();
    // Plays MediaCommand (loads and shows the window).
    virtual void LoadAudio();
    // The compact and the full (playlist) layout.
    virtual void SetSmall();
    virtual void SetLarge();
    // Plays the next song of its playlist.
    virtual void GetNextItem();
    // The window shows its full layout.
    virtual bool LargeSize() const;
    // Plays on (resumes or starts the loaded song) with its position following.
    virtual void resumePlay();
    virtual void focusPauseButton();
    // Ticks or clears its continuous-play box as a click does (the window is
    // loaded when it is not; the choice is stored).
    virtual void setContinuousPlay(bool on);
};

// The video player.
class SingleVideoFace : public PlayerFace {
public:
    SingleVideoFace();
    // Plays MediaCommand (loads the window).
    virtual void LoadVideo();
    virtual void focusPauseButton();
    // The playlist entries it found missing one after another (the video
    // playlist window clears it when the user switches playlists).
    virtual int InvalidCount() const;
    virtual void setInvalidCount(int count);
};

// The audio CD player.
class PlayCDFace : public PlayerFace {
public:
    PlayCDFace();
    // Loads and shows the window and plays the disc of DriveEntry, or the
    // track that MediaCommand addresses.
    virtual void LoadAudio();
    // A disc is loaded and ready in it.
    virtual bool DiscLoaded() const;
    // The drive it plays: the drive's device path (empty when none).
    virtual QString SaveDriveLetter() const;

    // What the hot keys and the context menu's commands use of the window:
    // the captions of its StatusLabel ("Playing", "Paused", "Stopped") and
    // cTimeLabel ("mm:ss" into the track), its position timer Timer1, its
    // position slider Slider1 (seconds into the track), the current row of
    // its song list SongList (setting it starts that track) ...
    virtual QString StatusLabel() const;
    virtual void setStatusLabel(const QString &caption);
    virtual QString cTimeLabel() const;
    virtual void setcTimeLabel(const QString &caption);
    virtual void setTimer1(bool on);
    virtual int Slider1() const;
    virtual void setSlider1(int value);
    virtual int Slider1Max() const;
    virtual int Slider1LargeChange() const;
    virtual void setSongListRow(int row);
    // ... its public values: the disc's tracks, the track playing (1 = the
    // first), the seconds played of it, the play-sequence option (0 single
    // pass, 1 continuous, 2 random, 3 selected tracks) and the track it
    // started last (0 makes the next start seek) ...
    virtual int TrackCount() const;
    virtual int CurrentTrack() const;
    // The disc's own number of that track (a data track before the audio
    // tracks counts on the disc, not in the list).
    virtual int CurrentDiscTrack() const;
    virtual int TrackElapsed() const;
    virtual int SequenceOption() const;
    virtual int LastStartedTrack() const;
    virtual void setLastStartedTrack(int track);
    // ... and its members: the disc to the slider's position, a random
    // track, the next selected track.
    virtual void ChangeCDPosition();
    virtual void StartRandomTrack();
    virtual void StartSelectedTrack();
    // The title editor saved these titles: they show at once when they are
    // for the loaded disc; for another disc nothing changes.
    virtual void TitlesEdited(const CdTitleEdit &edit);
};

// The CD title editor.
class CDTitleFace : public PlayerFace {
public:
    CDTitleFace();
    // Shows the editor, not modal, for the disc and titles given.
    virtual void Edit(const CdTitleEdit &edit);
};

// The web browser.
class BrowserFace : public PlayerFace {
public:
    BrowserFace();
    virtual void OpenURL(const QString &url);
    virtual void focusAddressBox();
    // The window fits itself to a changed work area (then the main window
    // leaves it alone).
    virtual bool FitsToWorkAreaItself() const;
};

// The playlist chooser.
class PlaylistSelectFace : public PlayerFace {
public:
    PlaylistSelectFace();
    // Stops its count-down to opening the last playlist and hides the
    // count-down's label and bar (the chooser's short form).
    virtual void stopCountdown();
};

// The video playlist window.
class PlayList1Face : public PlayerFace {
public:
    PlayList1Face();
    virtual void GetNextItem();
    virtual int rowCount() const;
};

// The file search window.
class FindFilesFace : public PlayerFace {
public:
    FindFilesFace();
    virtual void clearResults();
    // Its folder tree; null while it has none.
    virtual ExplorerTreeView *FolderTree() const;
};

class PlayerWindows {
public:
    PlayerWindows();
    virtual ~PlayerWindows();
    PlayerWindows(const PlayerWindows &) = delete;
    PlayerWindows &operator=(const PlayerWindows &) = delete;

    virtual SingleAudioFace &SingleAudio();
    virtual SingleVideoFace &SingleVideo();
    virtual PlayerFace &SingleImage();
    virtual PlayCDFace &PlayCD();
    virtual PlayerFace &PlayDVD();
    virtual BrowserFace &Browser();
    virtual PlaylistSelectFace &PlaylistSelect();
    virtual PlayList1Face &PlayList1();
    virtual PlayerFace &PlayList2();
    virtual FindFilesFace &FindFiles();
    virtual PlayerFace &SleepTimer();
    virtual PlayerFace &AlarmClock();
    virtual PlayerFace &CDDriveSelect();
    virtual CDTitleFace &CDTitle();

private:
    SingleAudioFace m_singleAudio;
    SingleVideoFace m_singleVideo;
    PlayerFace m_singleImage{QStringLiteral("SingleImage")};
    PlayCDFace m_playCD;
    PlayerFace m_playDVD{QStringLiteral("PlayDVD")};
    BrowserFace m_browser;
    PlaylistSelectFace m_playlistSelect;
    PlayList1Face m_playList1;
    PlayerFace m_playList2{QStringLiteral("PlayList2")};
    FindFilesFace m_findFiles;
    PlayerFace m_sleepTimer{QStringLiteral("SleepTimer")};
    PlayerFace m_alarmClock{QStringLiteral("AlarmClock")};
    PlayerFace m_cdDriveSelect{QStringLiteral("CDDriveSelect")};
    CDTitleFace m_cdTitle;
};

// The program's windows; never null (the stand-ins until a set is installed).
PlayerWindows &Windows();

// Closes the window behind a face when it is loaded; false when it stayed
// (its closing was refused).
bool CloseWindow(PlayerFace &face);
// Installs the program's windows (not owned); null restores the stand-ins.
void SetPlayerWindows(PlayerWindows *windows);

} // namespace tessivo
