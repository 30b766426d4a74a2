#include "tests/support/DvdFolders.h"

#include "tests/support/MediaFiles.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QStringList>

namespace support {

std::vector<DvdTitleSpec> StandardDvdTitles()
{
    return {{6, {2, 4}, 440, QStringLiteral("testsrc")}, {4, {}, 660, QStringLiteral("smptebars")}};
}

bool MakeDvdFolder(const QString &folder, const std::vector<DvdTitleSpec> &titles, QString *error)
{
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return false;
    QStringList movies;
    for (size_t i = 0; i < titles.size(); ++i) {
        const DvdTitleSpec &t = titles[i];
        const QString movie = dir.filePath(QStringLiteral("title%1.mpg").arg(i + 1));
        const QString seconds = QString::number(t.seconds);
        if (!RunTool(QStringLiteral("ffmpeg"),
                     {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                      QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      t.pattern + QStringLiteral("=size=720x576:rate=25:duration=") + seconds, QStringLiteral("-f"),
                      QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("sine=frequency=%1:sample_rate=48000:duration=%2").arg(t.toneHz).arg(seconds),
                      QStringLiteral("-target"), QStringLiteral("pal-dvd"), QStringLiteral("-aspect"),
                      QStringLiteral("4:3"), QStringLiteral("-bitexact"), movie},
                     error))
            return false;
        movies << movie;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VIDEO_FORMAT"), QStringLiteral("PAL"));
    for (size_t i = 0; i < titles.size(); ++i) {
        QStringList chapters{QStringLiteral("0")};
        for (double c : titles[i].chapters)
            chapters << QString::number(c);
        if (!RunTool(QStringLiteral("dvdauthor"),
                     {QStringLiteral("-o"), folder, QStringLiteral("-t"), QStringLiteral("-c"),
                      chapters.join(QLatin1Char(',')), movies[int(i)]},
                     error, &env))
            return false;
    }
    if (!RunTool(QStringLiteral("dvdauthor"), {QStringLiteral("-o"), folder, QStringLiteral("-T")}, error, &env))
        return false;
    for (const QString &movie : movies)
        QFile::remove(movie);
    return QDir(dir.filePath(QStringLiteral("VIDEO_TS"))).exists();
}

} // namespace support
