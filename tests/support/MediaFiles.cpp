#include "tests/support/MediaFiles.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <algorithm>

namespace support {

bool RunTool(const QString &program, const QStringList &args, QString *error, const QProcessEnvironment *environment)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (environment)
        p.setProcessEnvironment(*environment);
    p.start(program, args);
    if (!p.waitForStarted(10000)) {
        if (error)
            *error = program + QStringLiteral(" cannot be started (deps/debian.txt lists it)");
        return false;
    }
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error)
            *error = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAll());
        p.kill();
        p.waitForFinished(1000);
        return false;
    }
    return true;
}

namespace {

QByteArray syncSafe(quint32 n)
{
    QByteArray out;
    for (int shift : {21, 14, 7, 0})
        out += char((n >> shift) & 0x7F);
    return out;
}

QByteArray textFrame(const char *id, const QString &text)
{
    const QByteArray body = '\0' + text.toLatin1(); // encoding 0: Latin-1
    QByteArray frame(id, 4);
    const quint32 n = quint32(body.size());
    for (int shift : {24, 16, 8, 0})
        frame += char((n >> shift) & 0xFF);
    frame += QByteArray(2, '\0'); // flags
    return frame + body;
}

QByteArray field(const QString &text, int width)
{
    return text.toLatin1().left(width).leftJustified(width, ' ');
}
} // namespace

bool MakeTone(const QString &path, double seconds, QString *error, int frequency)
{
    QFile::remove(path);
    return RunTool(QStringLiteral("sox"),
                   {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-c"),
                    QStringLiteral("2"), path, QStringLiteral("synth"), QString::number(seconds),
                    QStringLiteral("sine"), QString::number(frequency), QStringLiteral("vol"), QStringLiteral("0.5")},
                   error);
}

bool MakeMidi(const QString &path, double seconds, bool riff)
{
    // 480 ticks a beat at 120 beats a minute: 960 ticks a second.
    QByteArray track;
    const auto delta = [&track](quint32 ticks) {
        QByteArray bytes(1, char(ticks & 0x7F));
        while (ticks >>= 7)
            bytes.prepend(char(0x80 | (ticks & 0x7F)));
        track += bytes;
    };
    const auto event = [&track](std::initializer_list<int> bytes) {
        for (int b : bytes)
            track += char(b);
    };
    delta(0);
    event({0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}); // 500000 us a beat
    delta(0);
    event({0xC0, 0x00}); // piano
    const int notes = std::max(1, int(seconds * 2));
    for (int i = 0; i < notes; ++i) {
        const int key = 60 + (i % 8);
        delta(0);
        event({0x90, key, 0x70});
        delta(480);
        event({0x80, key, 0x40});
    }
    delta(0);
    event({0xFF, 0x2F, 0x00});

    const auto be32 = [](quint32 v) {
        const char bytes[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(bytes, 4);
    };
    const auto le32 = [](quint32 v) {
        const char bytes[] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        return QByteArray(bytes, 4);
    };
    QByteArray smf = QByteArray("MThd") + be32(6) + QByteArray("\x00\x00\x00\x01\x01\xE0", 6);
    smf += QByteArray("MTrk") + be32(quint32(track.size())) + track;
    if (riff) {
        const QByteArray data = QByteArray("data") + le32(quint32(smf.size())) + smf;
        smf = QByteArray("RIFF") + le32(quint32(4 + data.size())) + QByteArray("RMID") + data;
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(smf) == smf.size();
}

bool MakeMovie(const QString &path, double seconds, QSize size, bool withSound, QString *error)
{
    QStringList args = {QStringLiteral("-hide_banner"),
                        QStringLiteral("-loglevel"),
                        QStringLiteral("error"),
                        QStringLiteral("-nostdin"),
                        QStringLiteral("-y"),
                        QStringLiteral("-f"),
                        QStringLiteral("lavfi"),
                        QStringLiteral("-i"),
                        QStringLiteral("testsrc=size=%1x%2:rate=25").arg(size.width()).arg(size.height())};
    if (withSound)
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
             << QStringLiteral("sine=frequency=440:sample_rate=44100");
    args << QStringLiteral("-t") << QString::number(seconds) << QStringLiteral("-c:v") << QStringLiteral("mpeg4")
         << QStringLiteral("-q:v") << QStringLiteral("5") << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p");
    if (withSound)
        args << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-b:a") << QStringLiteral("96k");
    args << path;
    return RunTool(QStringLiteral("ffmpeg"), args, error);
}

bool MakeClip(const QString &path, const ClipRecipe &recipe, const ClipLook &look, QString *error)
{
    QStringList args = {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                        QStringLiteral("-nostdin"), QStringLiteral("-y")};
    if (!recipe.videoCodec.isEmpty())
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
             << QStringLiteral("color=c=0x%1:size=%2x%3:rate=25")
                    .arg(look.colour.rgb() & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(look.size.width())
                    .arg(look.size.height());
    if (!recipe.audioCodec.isEmpty())
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
             << QStringLiteral("sine=frequency=%1:sample_rate=44100").arg(look.toneHz);
    args << QStringLiteral("-t") << QString::number(look.seconds);
    if (!recipe.videoCodec.isEmpty())
        args << QStringLiteral("-c:v") << recipe.videoCodec << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p");
    if (!recipe.audioCodec.isEmpty())
        args << QStringLiteral("-c:a") << recipe.audioCodec;
    args << recipe.extra;
    if (!recipe.format.isEmpty())
        args << QStringLiteral("-f") << recipe.format;
    args << path;
    return RunTool(QStringLiteral("ffmpeg"), args, error);
}

bool PrependId3v2(const QString &path, const QString &title, const QString &artist)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray audio = f.readAll();
    f.close();
    QByteArray frames;
    if (!title.isNull())
        frames += textFrame("TIT2", title);
    if (!artist.isNull())
        frames += textFrame("TPE1", artist);
    QByteArray tag = QByteArrayLiteral("ID3\x03\x00\x00");
    tag += syncSafe(quint32(frames.size())) + frames;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(tag + audio) == tag.size() + audio.size();
}

bool AppendId3v1(const QString &path, const QString &title, const QString &artist)
{
    QByteArray tag = QByteArrayLiteral("TAG");
    tag += field(title, 30) + field(artist, 30) + field(QString(), 30) + field(QString(), 4);
    tag += QByteArray(28, '\0') + '\0' + char(1) + char(12); // comment, track 1, genre 12
    QFile f(path);
    return f.open(QIODevice::Append) && f.write(tag) == 128;
}

} // namespace support
