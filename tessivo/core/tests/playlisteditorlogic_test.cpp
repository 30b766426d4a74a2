// The playlist editor's rules without a window: patterns, the search name,
// the found files' order and the hand-back on closing.
#include "tessivo/core/PlaylistEditorLogic.h"

#include <gtest/gtest.h>

using namespace tessivo::playlisteditor;

TEST(PlaylistEditorLogic, PatternsOfEachTypeForAName)
{
    const struct {
        const char *kind;
        int item;
        const char *name;
        const char *patterns;
    } cases[] = {
        {"A", 0, "", "*.mp3;*.mp1;*.mp2;*.mpa;*.wav;*.wma;*.asf;*.mid;*.midi;*.rmi;"},
        {"A", 1, "", "*.mp3;*.mp1;*.mp2;*.mpa;"},
        {"A", 3, "ab*", "ab*.wma;ab*.asf;"},
        {"A", 4, "x", "x.mid;x.midi;x.rmi;"},
        {"V", 0, "", "*.avi;*.ivf;*.mpg;*.mpe;*.mpv;*.m1v;*.mps;*.mpeg;*.mpv2;*.wmv;"},
        {"V", 2, "abc", "abc.mpg;abc.mpe;abc.mpv;abc.m1v;abc.mps;abc.mpeg;abc.mpv2;"},
        {"V", 3, "", "*.wmv;"},
        {"V", 4, "", ""},
        {"A", -1, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.item) + " " + c.name);
        EXPECT_EQ(PatternList(QString::fromLatin1(c.kind), c.item, QString::fromLatin1(c.name)),
                  QString::fromLatin1(c.patterns));
    }
    EXPECT_EQ(FileTypeCaptions(QStringLiteral("A")),
              (QStringList{QStringLiteral("All audios"), QStringLiteral("MP3 files (*.mp3;*.mp1;*.mp2;*.mpa)"),
                           QStringLiteral("WAV files (*.wav)"), QStringLiteral("WMA files (*.wma;*.asf)"),
                           QStringLiteral("MIDI files (*.mid;*.midi;*.rmi)")}));
    EXPECT_EQ(FileTypeCaptions(QStringLiteral("V")).last(), QStringLiteral("WMV files (*.wmv)"));
}

TEST(PlaylistEditorLogic, TheSearchNameKeepsNoPathCharacters)
{
    for (const QChar c : QStringLiteral("\"./:<>?\\|\t\n"))
        EXPECT_FALSE(AllowedInSearchName(c)) << int(c.unicode());
    for (const QChar c : QStringLiteral("*a[]é -_'"))
        EXPECT_TRUE(AllowedInSearchName(c)) << int(c.unicode());
    EXPECT_EQ(CleanSearchName(QStringLiteral("../etc/passwd")), QStringLiteral("etcpasswd"));
    EXPECT_EQ(CleanSearchName(QStringLiteral("a*b\x01\r\n[x]")), QStringLiteral("a*b[x]"));
    EXPECT_EQ(CleanSearchName(QStringLiteral("..")), QString());
}

TEST(PlaylistEditorLogic, FoundFilesByPathIgnoringCaseThenExactly)
{
    EXPECT_EQ(SortFoundFiles({QStringLiteral("/m/b.mp3"), QStringLiteral("/M/a.mp3"), QStringLiteral("/m/A.mp3"),
                              QStringLiteral("/m/a.mp3"), QStringLiteral("/a/z.mp3")}),
              (QStringList{QStringLiteral("/a/z.mp3"), QStringLiteral("/M/a.mp3"), QStringLiteral("/m/A.mp3"),
                           QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3")}));
}

TEST(PlaylistEditorLogic, TheHandBackOnClosing)
{
    const auto audio = [](auto change) {
        HandBackState s;
        s.kind = QStringLiteral("A");
        s.currentPlaylistId = 7;
        s.loadedPlaylistId = 7;
        change(s);
        return s;
    };
    const struct {
        const char *what;
        HandBackState state;
        HandBack expected;
    } cases[] = {
        {"saved while a large audio player shows another playlist",
         audio([](HandBackState &s) {
             s.playlistSaved = true;
             s.loadedPlaylistId = 3;
             s.audioPlayerOpen = true;
             s.audioPlayerHeight = 7035;
         }),
         {true, true, true, true, false, false, false}},
        {"a player 3900 high, nothing saved: the chooser",
         audio([](HandBackState &s) {
             s.loadedPlaylistId = 3;
             s.audioPlayerOpen = true;
             s.audioPlayerHeight = 3900;
         }),
         {true, false, false, false, false, false, true}},
        {"a large player on this playlist, nothing saved: shown again",
         audio([](HandBackState &s) {
             s.audioPlayerOpen = true;
             s.audioPlayerHeight = 7035;
         }),
         {true, false, true, false, false, false, false}},
        {"an open video playlist window on another playlist",
         audio([](HandBackState &s) {
             s.kind = QStringLiteral("V");
             s.loadedPlaylistId = 2;
             s.videoPlaylistOpen = true;
         }),
         {true, true, false, false, true, false, false}},
        {"no playlist current: the chooser, nothing stored",
         audio([](HandBackState &s) { s.currentPlaylistId = 0; }),
         {false, false, false, false, false, false, true}},
        {"no playlist of the kind at all: nothing opens",
         audio([](HandBackState &s) {
             s.currentPlaylistId = 0;
             s.playlistsOfKind = false;
         }),
         {false, false, false, false, false, false, false}},
        {"audio without a sound device: the message only",
         audio([](HandBackState &s) {
             s.playlistSaved = true;
             s.audioPlayerOpen = true;
             s.audioPlayerHeight = 7035;
             s.soundDevice = false;
         }),
         {true, true, false, false, false, true, false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const HandBack got = DecideHandBack(c.state);
        EXPECT_EQ(got.storeSettings, c.expected.storeSettings);
        EXPECT_EQ(got.closePlayers, c.expected.closePlayers);
        EXPECT_EQ(got.reopenAudio, c.expected.reopenAudio);
        EXPECT_EQ(got.reloadAudio, c.expected.reloadAudio);
        EXPECT_EQ(got.reopenVideo, c.expected.reopenVideo);
        EXPECT_EQ(got.noSoundMessage, c.expected.noSoundMessage);
        EXPECT_EQ(got.openChooser, c.expected.openChooser);
    }
}
