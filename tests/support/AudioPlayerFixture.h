#pragma once
// The audio player window under test: the real window among fake windows
// (tests/support/FakePlayerWindows.h), a copy of the data file, the real
// player on a private sound server, songs made from one tagged tone, and
// the messages written to a log. Link tessivo_windows to use it.
#include "common/DataFile.h"
#include "common/Mixer.h"
#include "common/PlaylistTables.h"
#include "common/ProgramVariables.h"
#include "controls/AudioVideoPlayer.h"
#include "platform/settings/Settings.h"
#include "tessivo/Menu.h"
#include "tessivo/SingleAudio.h"
#include "tessivo/core/TessivoModule.h"
#include "tests/support/FakePlayerWindows.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/MessageLogFile.h"
#include "tests/support/SessionBus.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/Waiting.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace support {

// The playlist editor with unsaved changes whose user answers Cancel.
class CancellingEditor : public ui::Form {
protected:
    void Form_QueryUnload(int &cancel, int) override
    {
        UnloadCancelled = true;
        cancel = 1;
    }
};

class CancellingEditorFace : public tessivo::PlayerFace {
public:
    CancellingEditorFace() : tessivo::PlayerFace(QStringLiteral("PlayList2")) {}
    ui::Form *loadedForm() const override
    {
        return editor.isLoaded() ? const_cast<CancellingEditor *>(&editor) : nullptr;
    }
    ui::Form *form() override
    {
        editor.Load();
        return &editor;
    }
    CancellingEditor editor;
};

// The fakes, with the real audio player among them.
class AudioWindows : public FakePlayerWindows {
public:
    tessivo::SingleAudioWindow audio;
    tessivo::PlayerFace *editor = nullptr; // another playlist editor, when set
    tessivo::PlayerFace *alarm = nullptr;  // the real alarm clock, when set
    tessivo::SingleAudioFace &SingleAudio() override { return audio; }
    tessivo::PlayerFace &PlayList2() override { return editor ? *editor : playList2; }
    tessivo::PlayerFace &AlarmClock() override { return alarm ? *alarm : alarmClock; }
};

class AudioPlayerFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        bus = new PrivateSessionBus;
        server = new PrivateSoundServer;
        media = new QTemporaryDir;
        QString error;
        const QString tone = media->filePath(QStringLiteral("tone.mp3"));
        madeTone = MakeTone(tone, 2, &error) && PrependId3v2(tone, QStringLiteral("Rain"), QStringLiteral("Ana"));
        madeError = error;
    }
    static void TearDownTestSuite()
    {
        delete media;
        delete server;
        delete bus;
    }

    void SetUp() override
    {
        ASSERT_TRUE(server->isRunning()) << server->error().toStdString();
        ASSERT_TRUE(madeTone) << madeError.toStdString();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(OpenDataFile());
        SaveSetting(keys::ShowSongChangePopup, QStringLiteral("0"));
        for (const SettingKey &key : {keys::AudioTop, keys::AudioLeft, keys::ContinuousPlayAudio})
            DeleteSetting(key);
        ASSERT_TRUE(OpenMixer(0));
    }
    void TearDown() override
    {
        if (ui::Form *window = windows.audio.loadedForm())
            window->Unload();
        QCoreApplication::processEvents();
        CloseMixer();
        CloseDataFile();
        MediaCommand.clear();
    }

    // A song: a copy of the tone under its own name.
    QString song(const QString &name)
    {
        const QString path = media->filePath(name);
        if (!QFile::exists(path))
            EXPECT_TRUE(QFile::copy(media->filePath(QStringLiteral("tone.mp3")), path));
        return path;
    }
    // A tone of its own length.
    QString tone(const QString &name, double seconds)
    {
        const QString path = media->filePath(name);
        QString error;
        if (!QFile::exists(path))
            EXPECT_TRUE(MakeTone(path, seconds, &error)) << error.toStdString();
        return path;
    }
    QString missing(const QString &name) const { return media->filePath(QStringLiteral("gone/") + name); }

    // A playlist of entries as given (rows, files and ticks as stored), chosen.
    int playlist(const QList<PlaylistEntry> &entries, int sequence = 0, const QString &name = QStringLiteral("Songs"))
    {
        const std::optional<int> id = addPlaylist(name, QStringLiteral("A"), false, false);
        EXPECT_TRUE(id);
        Transaction transaction(DataConnection);
        for (const PlaylistEntry &entry : entries) {
            Statement insert =
                DataConnection.prepare(QStringLiteral("INSERT INTO PlaylistFiles (PlaylistID, PlaylistRow, "
                                                      "PlaylistFile, PlaylistSelected) VALUES (?, ?, ?, ?)"));
            EXPECT_TRUE(insert.bind(1, *id)
                            .bind(2, entry.PlaylistRow)
                            .bind(3, entry.PlaylistFile)
                            .bind(4, entry.PlaylistSelected)
                            .run());
        }
        EXPECT_TRUE(transaction.commit());
        EXPECT_TRUE(setPlaylistSequence(*id, sequence));
        SaveSetting(keys::AudioPlaylistSelected, QString::number(*id));
        return *id;
    }
    // Rows 1 to n of the given songs.
    int playlistOf(const QStringList &files, int sequence = 0)
    {
        QList<PlaylistEntry> entries;
        for (int i = 0; i < files.size(); ++i)
            entries.append({files[i], false, i + 1});
        return playlist(entries, sequence);
    }

    tessivo::SingleAudio *window() { return windows.audio.window() ? windows.audio.window() : open(); }
    tessivo::SingleAudio *open()
    {
        windows.audio.load();
        return windows.audio.window();
    }
    // The single song of the command line, as the dispatch plays it.
    tessivo::SingleAudio *playSingle(const QString &path)
    {
        MediaCommand = path;
        windows.audio.LoadAudio();
        if (tessivo::SingleAudio *w = windows.audio.window()) {
            w->Show();
            if (w->LargeSize)
                w->SetSmall();
        }
        return windows.audio.window();
    }
    bool playing(tessivo::SingleAudio *w)
    {
        return WaitFor([&] { return w->AudioPlayer1->PlayState() == 2; }, 8000);
    }

    QStringList messages() const { return messageLog.messages(); }
    QList<bool> storedTicks(int id)
    {
        QList<bool> ticks;
        for (const PlaylistEntry &entry : playlistEntries(id))
            ticks << entry.PlaylistSelected;
        return ticks;
    }
    static QImage iconOf(const QPushButton *button)
    {
        return button->icon().pixmap(12, 12).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    static inline PrivateSessionBus *bus = nullptr;
    static inline PrivateSoundServer *server = nullptr;
    static inline QTemporaryDir *media = nullptr;
    static inline bool madeTone = false;
    static inline QString madeError;
    MessageLogFile messageLog;
    TempProgramFolder folder;
    AudioWindows windows;
    tessivo::Menu menu;
};

} // namespace support
