#pragma once
// The player program's windows played by fakes, for the tests of the shell:
// every face makes a plain window of its name when it is loaded or asked
// for, and every call on it is written down in `calls` ("PlayCD.LoadAudio",
// "Browser.OpenURL http://h/x", ...). A face whose `missing` is set answers
// as a window that is not there yet. Link tessivo_windows to use it.
#include "common/ProgramVariables.h"
#include "platform/files/FileSystemObject.h"
#include "platform/ui/Form.h"
#include "tessivo/PlayerWindows.h"
#include "tessivo/core/CdTitleEdit.h"

#include <QStringList>
#include <memory>
#include <utility>

namespace support {

// A fake's window. One that refuses to close keeps itself open as a user
// cancelling its closing question would (UnloadCancelled set).
class FakeForm : public ui::Form {
public:
    bool refuses = false;

protected:
    void Form_QueryUnload(int &cancel, int) override
    {
        if (refuses) {
            cancel = 1;
            UnloadCancelled = true;
        }
    }
};

template <class Face>
class FakeFace : public Face {
public:
    template <class... Args>
    explicit FakeFace(QStringList &calls, Args &&...args) : Face(std::forward<Args>(args)...), m_calls(calls)
    {
    }

    // The face answers as a window not there yet.
    bool missing = false;
    // Its window refuses to close (see FakeForm).
    bool refusesUnload = false;
    // Where the window's unloads are written down ("PlayCD"), when set.
    QStringList *unloadLog = nullptr;

    ui::Form *loadedForm() const override { return m_form && m_form->isLoaded() ? m_form.get() : nullptr; }
    ui::Form *form() override
    {
        record(QStringLiteral("form"));
        return make();
    }
    bool load() override
    {
        record(QStringLiteral("load"));
        return make() != nullptr;
    }
    // The window as it is, loaded or not (null before it was first made).
    ui::Form *window() const { return m_form.get(); }

protected:
    void record(const QString &what, const QString &detail = QString())
    {
        m_calls << this->name() + QLatin1Char('.') + what + (detail.isEmpty() ? QString() : QLatin1Char(' ') + detail);
    }
    ui::Form *make()
    {
        if (missing)
            return nullptr;
        if (!m_form) {
            m_form = std::make_unique<FakeForm>();
            m_form->setObjectName(this->name());
            m_form->setCaption(this->name());
            m_form->Move(0, 0, 4000, 3000);
            m_form->Unloaded.connect([this] {
                if (unloadLog)
                    *unloadLog << this->name();
            });
        }
        m_form->refuses = refusesUnload;
        if (!m_form->isLoaded())
            m_form->Load();
        return m_form.get();
    }

private:
    QStringList &m_calls;
    std::unique_ptr<FakeForm> m_form;
};

class FakeSingleAudio : public FakeFace<tessivo::SingleAudioFace> {
public:
    using FakeFace::FakeFace;
    bool large = false;
    void LoadAudio() override
    {
        record(QStringLiteral("LoadAudio"), MediaCommand);
        make();
    }
    void SetSmall() override
    {
        record(QStringLiteral("SetSmall"));
        large = false;
    }
    void SetLarge() override
    {
        record(QStringLiteral("SetLarge"));
        large = true;
    }
    void GetNextItem() override { record(QStringLiteral("GetNextItem")); }
    bool LargeSize() const override { return large; }
    void resumePlay() override { record(QStringLiteral("resumePlay")); }
    void focusPauseButton() override { record(QStringLiteral("focusPauseButton")); }
    void setContinuousPlay(bool on) override
    {
        record(QStringLiteral("setContinuousPlay"), on ? QStringLiteral("True") : QStringLiteral("False"));
    }
};

class FakeSingleVideo : public FakeFace<tessivo::SingleVideoFace> {
public:
    using FakeFace::FakeFace;
    void LoadVideo() override
    {
        record(QStringLiteral("LoadVideo"), MediaCommand);
        make();
    }
    void focusPauseButton() override { record(QStringLiteral("focusPauseButton")); }
    void setInvalidCount(int count) override { record(QStringLiteral("setInvalidCount"), QString::number(count)); }
};

class FakePlayCD : public FakeFace<tessivo::PlayCDFace> {
public:
    using FakeFace::FakeFace;
    bool discLoaded = false;
    // The drive it is to play (DriveEntry) and the command it is given.
    void LoadAudio() override
    {
        record(QStringLiteral("LoadAudio"),
               (DriveEntry ? DriveEntry->Path() : QStringLiteral("<no drive>")) + QLatin1Char(' ') + MediaCommand);
        make();
    }
    bool DiscLoaded() const override { return discLoaded; }
    // The drive it plays (its device path).
    QString driveLetter;
    QString SaveDriveLetter() const override { return driveLetter; }

    // The window's state as the hot keys see it; its song list and members are written down.
    QString statusLabel, timeLabel;
    bool timer = false;
    int slider = 0, sliderMax = 0, largeChange = 1;
    int trackCount = 0, currentTrack = 1, trackElapsed = 0, sequenceOption = 0, lastStartedTrack = 0;
    QString StatusLabel() const override { return statusLabel; }
    void setStatusLabel(const QString &caption) override { statusLabel = caption; }
    QString cTimeLabel() const override { return timeLabel; }
    void setcTimeLabel(const QString &caption) override { timeLabel = caption; }
    void setTimer1(bool on) override { timer = on; }
    int Slider1() const override { return slider; }
    void setSlider1(int value) override { slider = value; }
    int Slider1Max() const override { return sliderMax; }
    int Slider1LargeChange() const override { return largeChange; }
    void setSongListRow(int row) override { record(QStringLiteral("SongList.Row"), QString::number(row)); }
    int TrackCount() const override { return trackCount; }
    int CurrentTrack() const override { return currentTrack; }
    int TrackElapsed() const override { return trackElapsed; }
    int SequenceOption() const override { return sequenceOption; }
    int LastStartedTrack() const override { return lastStartedTrack; }
    void setLastStartedTrack(int track) override { lastStartedTrack = track; }
    void ChangeCDPosition() override { record(QStringLiteral("ChangeCDPosition")); }
    void StartRandomTrack() override { record(QStringLiteral("StartRandomTrack")); }
    void StartSelectedTrack() override { record(QStringLiteral("StartSelectedTrack")); }
    // The titles the editor handed back, the last first.
    QList<tessivo::CdTitleEdit> edited;
    void TitlesEdited(const tessivo::CdTitleEdit &edit) override
    {
        record(QStringLiteral("TitlesEdited"), edit.titles.title);
        edited.prepend(edit);
    }
};

class FakeCDTitle : public FakeFace<tessivo::CDTitleFace> {
public:
    using FakeFace::FakeFace;
    // What the editor was given, the last first.
    QList<tessivo::CdTitleEdit> given;
    void Edit(const tessivo::CdTitleEdit &edit) override
    {
        record(QStringLiteral("Edit"), QString::number(edit.key));
        given.prepend(edit);
        make();
    }
};

class FakeBrowser : public FakeFace<tessivo::BrowserFace> {
public:
    using FakeFace::FakeFace;
    void OpenURL(const QString &url) override { record(QStringLiteral("OpenURL"), url); }
    void focusAddressBox() override { record(QStringLiteral("focusAddressBox")); }
};

class FakePlaylistSelect : public FakeFace<tessivo::PlaylistSelectFace> {
public:
    using FakeFace::FakeFace;
    void stopCountdown() override { record(QStringLiteral("stopCountdown")); }
};

class FakePlayList1 : public FakeFace<tessivo::PlayList1Face> {
public:
    using FakeFace::FakeFace;
    void GetNextItem() override { record(QStringLiteral("GetNextItem")); }
};

class FakeFindFiles : public FakeFace<tessivo::FindFilesFace> {
public:
    using FakeFace::FakeFace;
    // The folder tree the window shows (none unless the test gives one).
    ExplorerTreeView *folderTree = nullptr;
    void clearResults() override { record(QStringLiteral("clearResults")); }
    ExplorerTreeView *FolderTree() const override { return folderTree; }
};

using FakeWindow = FakeFace<tessivo::PlayerFace>;

class FakePlayerWindows : public tessivo::PlayerWindows {
public:
    QStringList calls;
    // The windows in the order they unloaded.
    QStringList unloaded;

    FakeSingleAudio singleAudio{calls};
    FakeSingleVideo singleVideo{calls};
    FakeWindow singleImage{calls, QStringLiteral("SingleImage")};
    FakePlayCD playCD{calls};
    FakeWindow playDVD{calls, QStringLiteral("PlayDVD")};
    FakeBrowser browser{calls};
    FakePlaylistSelect playlistSelect{calls};
    FakePlayList1 playList1{calls};
    FakeWindow playList2{calls, QStringLiteral("PlayList2")};
    FakeFindFiles findFiles{calls};
    FakeWindow sleepTimer{calls, QStringLiteral("SleepTimer")};
    FakeWindow alarmClock{calls, QStringLiteral("AlarmClock")};
    FakeWindow cdDriveSelect{calls, QStringLiteral("CDDriveSelect")};
    FakeCDTitle cdTitle{calls};

    FakePlayerWindows()
    {
        for (auto *log : {&singleAudio.unloadLog, &singleVideo.unloadLog, &singleImage.unloadLog, &playCD.unloadLog,
                          &playDVD.unloadLog, &browser.unloadLog, &playlistSelect.unloadLog, &playList1.unloadLog,
                          &playList2.unloadLog, &findFiles.unloadLog, &sleepTimer.unloadLog, &alarmClock.unloadLog,
                          &cdDriveSelect.unloadLog, &cdTitle.unloadLog})
            *log = &unloaded;
        tessivo::SetPlayerWindows(this);
    }
    ~FakePlayerWindows() override { tessivo::SetPlayerWindows(nullptr); }

    tessivo::SingleAudioFace &SingleAudio() override { return singleAudio; }
    tessivo::SingleVideoFace &SingleVideo() override { return singleVideo; }
    tessivo::PlayerFace &SingleImage() override { return singleImage; }
    tessivo::PlayCDFace &PlayCD() override { return playCD; }
    tessivo::PlayerFace &PlayDVD() override { return playDVD; }
    tessivo::BrowserFace &Browser() override { return browser; }
    tessivo::PlaylistSelectFace &PlaylistSelect() override { return playlistSelect; }
    tessivo::PlayList1Face &PlayList1() override { return playList1; }
    tessivo::PlayerFace &PlayList2() override { return playList2; }
    tessivo::FindFilesFace &FindFiles() override { return findFiles; }
    tessivo::PlayerFace &SleepTimer() override { return sleepTimer; }
    tessivo::PlayerFace &AlarmClock() override { return alarmClock; }
    tessivo::PlayerFace &CDDriveSelect() override { return cdDriveSelect; }
    tessivo::CDTitleFace &CDTitle() override { return cdTitle; }
};

} // namespace support
