#include "common/MediaSearchTypes.h"

#include <algorithm>

namespace mediasearch {

namespace {

using G = PatternGroup;

struct SearchType {
    const char *caption;
    QList<PatternGroup> groups;
};

const QList<SearchType> &searchTypes()
{
    static const QList<SearchType> types{
        {"All supported media types",
         {G::Bitmaps, G::Gif, G::Jpeg, G::Metafiles, G::NetworkGraphics, G::Tif, G::Pcx, G::Xif, G::Icons,
          G::VideoFiles, G::Movies, G::WindowsVideo, G::Mp3, G::Wav, G::WindowsAudio, G::CdAudio, G::Midi}},
        {"All pictures",
         {G::Bitmaps, G::Gif, G::Jpeg, G::Metafiles, G::NetworkGraphics, G::Tif, G::Pcx, G::Xif, G::Icons}},
        {"Bitmaps (*.bmp;*.dib;*.rle;*.xbm)", {G::Bitmaps}},
        {"GIF images (*.gif)", {G::Gif}},
        {"JPEG images (*.jpeg;*.jpg;*.jpe)", {G::Jpeg}},
        {"Metafiles (*.wmf;*.emf)", {G::Metafiles}},
        {"Network graphics images (*.png;*.mng)", {G::NetworkGraphics}},
        {"TIF format images (*.tif;*.tiff;*.jfx)", {G::Tif}},
        {"PCX images (*.pcx)", {G::Pcx}},
        {"XIF images (*.xif)", {G::Xif}},
        {"Icons and cursors (*.ico; *.cur)", {G::Icons}},
        {"All videos", {G::VideoFiles, G::Movies, G::WindowsVideo}},
        {"Video files (*.avi;*.ivf)", {G::VideoFiles}},
        {"Movie files (*.mpg;*.mpe;*.mpeg;*.mpv2;*.m1v;*.mps)", {G::Movies}},
        {"WMV video files (*.wmv)", {G::WindowsVideo}},
        {"All audios", {G::Mp3, G::Wav, G::WindowsAudio, G::CdAudio, G::Midi}},
        {"MP3 files (*.mp3;*.mp1;*.mp2;*.mpa)", {G::Mp3}},
        {"WAV files (*.wav)", {G::Wav}},
        {"WMA audio files (*.wma;*.asf)", {G::WindowsAudio}},
        {"CD audio track files (*.cda)", {G::CdAudio}},
        {"MIDI files (*.mid;*.midi;*.rmi)", {G::Midi}},
    };
    return types;
}

QStringList words(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *w : list)
        out << QLatin1String(w);
    return out;
}

} // namespace

QStringList SearchTypeCaptions()
{
    QStringList captions;
    for (const SearchType &type : searchTypes())
        captions << QLatin1String(type.caption);
    return captions;
}

QList<PatternGroup> SearchTypeGroups(int typeIndex)
{
    if (typeIndex < 0 || typeIndex >= searchTypes().size())
        return {};
    return searchTypes().at(typeIndex).groups;
}

bool SearchTypeHasGroup(int typeIndex, PatternGroup group)
{
    return SearchTypeGroups(typeIndex).contains(group);
}

QStringList GroupExtensions(PatternGroup group)
{
    switch (group) {
    case G::Bitmaps: return words({"bmp", "dib", "rle", "xbm"});
    case G::Gif: return words({"gif"});
    case G::Jpeg: return words({"jpe", "jpg"});
    case G::Metafiles: return words({"wmf", "emf"});
    case G::NetworkGraphics: return words({"png", "mng"});
    case G::Tif: return words({"tif", "jfx"});
    case G::Pcx: return words({"pcx"});
    case G::Xif: return words({"xif"});
    case G::Icons: return words({"ico", "cur"});
    case G::VideoFiles: return words({"avi", "ivf"});
    case G::Movies: return words({"mpg", "mpe", "mpv", "m1v", "mps"});
    case G::WindowsVideo: return words({"wmv"});
    case G::Mp3: return words({"mp3", "mp2", "mp1", "mpa"});
    case G::Wav: return words({"wav"});
    case G::WindowsAudio: return words({"wma", "asf"});
    case G::CdAudio: return words({"cda"});
    case G::Midi: return words({"mid", "rmi"});
    }
    return {};
}

QStringList GroupLongExtensions(PatternGroup group)
{
    switch (group) {
    case G::Jpeg: return words({"jpeg"});
    case G::Tif: return words({"tiff"});
    case G::Movies: return words({"mpeg", "mpv2"});
    case G::Midi: return words({"midi"});
    default: return {};
    }
}

QString NamePrefix(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("*") : name;
}

void AddPattern(QString &patterns, const QString &pattern)
{
    patterns += pattern + QLatin1Char(';');
}

void AddPatternGroup(QString &patterns, PatternGroup group, const QString &prefix)
{
    for (const QString &extension : GroupExtensions(group))
        AddPattern(patterns, prefix + QLatin1Char('.') + extension);
}

QString TypePatterns(int typeIndex, const QString &prefix)
{
    QString patterns;
    for (PatternGroup group : SearchTypeGroups(typeIndex))
        AddPatternGroup(patterns, group, prefix);
    return patterns;
}

QString SearchPatternList(int typeIndex, const QString &prefix)
{
    QString patterns = TypePatterns(typeIndex, prefix);
    for (PatternGroup group : SearchTypeGroups(typeIndex))
        for (const QString &extension : GroupLongExtensions(group))
            AddPattern(patterns, prefix + QLatin1Char('.') + extension);
    return patterns;
}

bool IsDiscardedNameCharacter(QChar c)
{
    static const QString discarded = QStringLiteral("\"./:<>?\\|");
    const char16_t u = c.unicode();
    return discarded.contains(c) || u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0);
}

QString FilteredSearchName(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!IsDiscardedNameCharacter(c))
            out += c;
    return out;
}

void SortSearchResults(QStringList &paths)
{
    std::sort(paths.begin(), paths.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
}

QString TrackLine(int track, const QString &title)
{
    if (!title.isEmpty())
        return title;
    return QStringLiteral("Track%1").arg(track, 2, 10, QLatin1Char('0'));
}

} // namespace mediasearch
