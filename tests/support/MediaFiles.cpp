#include "tests/support/MediaFiles.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

namespace support {
namespace {
bool runTool(const QString &program, const QStringList &args, QString *error)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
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
    return runTool(QStringLiteral("sox"),
                   {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-c"),
                    QStringLiteral("2"), path, QStringLiteral("synth"), QString::number(seconds),
                    QStringLiteral("sine"), QString::number(frequency), QStringLiteral("vol"), QStringLiteral("0.5")},
                   error);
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
    return runTool(QStringLiteral("ffmpeg"), args, error);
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
