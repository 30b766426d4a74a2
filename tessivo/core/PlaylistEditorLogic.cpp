#include "tessivo/core/PlaylistEditorLogic.h"

#include <algorithm>

namespace tessivo::playlisteditor {

namespace {

struct FileType {
    const char *caption;
    QList<const char *> extensions;
};

const QList<const char *> Mp3 = {"mp3", "mp1", "mp2", "mpa"};
const QList<const char *> Wav = {"wav"};
const QList<const char *> Wma = {"wma", "asf"};
const QList<const char *> Midi = {"mid", "midi", "rmi"};
const QList<const char *> Avi = {"avi", "ivf"};
const QList<const char *> Mpeg = {"mpg", "mpe", "mpv", "m1v", "mps", "mpeg", "mpv2"};
const QList<const char *> Wmv = {"wmv"};

QList<FileType> typesOf(const QString &kind)
{
    if (kind == QLatin1String("A"))
        return {
            {"All audios", Mp3 + Wav + Wma + Midi},
            {"MP3 files (*.mp3;*.mp1;*.mp2;*.mpa)", Mp3},
            {"WAV files (*.wav)", Wav},
            {"WMA files (*.wma;*.asf)", Wma},
            {"MIDI files (*.mid;*.midi;*.rmi)", Midi},
        };
    return {
        {"All videos", Avi + Mpeg + Wmv},
        {"Video files (*.avi;*.ivf)", Avi},
        {"Movie files (*.mpg;*.mpe;*.mpeg;*.mpv2;*.m1v;*.mps)", Mpeg},
        {"WMV files (*.wmv)", Wmv},
    };
}

} // namespace

QStringList FileTypeCaptions(const QString &kind)
{
    QStringList captions;
    for (const FileType &type : typesOf(kind))
        captions << QString::fromLatin1(type.caption);
    return captions;
}

QString PatternList(const QString &kind, int item, const QString &name)
{
    const QList<FileType> types = typesOf(kind);
    if (item < 0 || item >= types.size())
        return QString();
    const QString stem = name.isEmpty() ? QStringLiteral("*") : name;
    QString patterns;
    for (const char *extension : types[item].extensions)
        patterns += stem + QLatin1Char('.') + QLatin1String(extension) + QLatin1Char(';');
    return patterns;
}

bool AllowedInSearchName(QChar c)
{
    return !QStringLiteral("\"./:<>?\\|").contains(c) && c.category() != QChar::Other_Control;
}

QString CleanSearchName(const QString &name)
{
    QString clean;
    for (const QChar c : name)
        if (AllowedInSearchName(c))
            clean += c;
    return clean;
}

QStringList SortFoundFiles(QStringList files)
{
    std::stable_sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return files;
}

bool AudioPlayerLarge(const HandBackState &state)
{
    return state.audioPlayerOpen && state.audioPlayerHeight > 3900;
}

HandBack DecideHandBack(const HandBackState &state)
{
    HandBack out;
    const bool audio = state.kind == QLatin1String("A");
    const bool large = AudioPlayerLarge(state);
    if (state.currentPlaylistId > 0) {
        out.storeSettings = true;
        const bool other = state.loadedPlaylistId != state.currentPlaylistId;
        bool reopen = false;
        if ((large && other) || state.playlistSaved || (state.videoPlaylistOpen && other)) {
            reopen = large || state.videoPlaylistOpen;
            out.closePlayers = true;
        }
        if (large || reopen || state.videoPlaylistOpen) {
            if (audio) {
                if (!state.soundDevice) {
                    out.noSoundMessage = true;
                } else {
                    // A playlist saved or not shown yet is loaded and started.
                    out.reloadAudio = state.playlistSaved || other;
                    out.reopenAudio = true;
                }
            } else {
                out.reopenVideo = true;
            }
            return out;
        }
    }
    // The chooser, unless it would find nothing and open the editor again.
    out.openChooser = state.playlistsOfKind;
    return out;
}

} // namespace tessivo::playlisteditor
