#pragma once
// Media files made for a test: tones through sox, short movies through
// ffmpeg, MIDI files, and the ID3 tags of an MP3 written here byte by byte. Each maker
// answers false (and says why in *error) when the file could not be made.
#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

class QProcessEnvironment;

namespace support {

// Runs a tool to its end (two minutes at most); false (and why in *error)
// when it cannot be started or fails. `environment`: its own, when given.
bool RunTool(const QString &program, const QStringList &args, QString *error,
             const QProcessEnvironment *environment = nullptr);

// A sine tone of `seconds` (format by the extension: .mp3, .wav, .ogg ...).
bool MakeTone(const QString &path, double seconds, QString *error = nullptr, int frequency = 440);

// A test-pattern movie of `seconds` at `size` and 25 frames a second, with
// a tone when `withSound` (format by the extension: .mp4, .avi ...).
bool MakeMovie(const QString &path, double seconds, QSize size, bool withSound = true, QString *error = nullptr);

// One file of a given kind made by ffmpeg: a picture of one colour and/or
// a sine tone, with the codecs and container named (ffmpeg's names; an
// empty format: by the extension). The colour and the pitch tell one file
// from another on the screen and the speakers.
struct ClipRecipe {
    QString videoCodec; // empty: no pictures
    QString audioCodec; // empty: no sound
    QString format;
    QStringList extra; // further output options
};
struct ClipLook {
    double seconds = 2;
    QSize size{160, 120};
    QColor colour = Qt::red;
    int toneHz = 440;
};
bool MakeClip(const QString &path, const ClipRecipe &recipe, const ClipLook &look, QString *error = nullptr);

// A standard MIDI file (format 0) of notes on a piano for about `seconds`;
// as `riff`, wrapped in a RIFF "RMID" file (.rmi).
bool MakeMidi(const QString &path, double seconds, bool riff = false);

// Puts an ID3v2.3 tag with title and artist in front of the file.
bool PrependId3v2(const QString &path, const QString &title, const QString &artist);
// Appends a 128-byte ID3v1 tag with title and artist.
bool AppendId3v1(const QString &path, const QString &title, const QString &artist);

} // namespace support
