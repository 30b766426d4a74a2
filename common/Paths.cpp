#include "common/Paths.h"

#include "common/ProgramVariables.h"
#include "platform/files/FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString FileNamePart(const QString &path)
{
    qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

QString FolderPart(const QString &path)
{
    qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.left(slash);
}

QString JoinPath(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

bool SameFolder(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

QString FileTitle(const QString &path)
{
    QString name = FileNamePart(path);
    qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString FileExtension(const QString &name)
{
    qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.mid(dot + 1).toLower();
}

QChar MediaKind(const QString &name)
{
    const QString ext = FileExtension(name);
    if (ext == QLatin1String("ico"))
        return u'I';
    if (ext == QLatin1String("cur"))
        return u'C';
    if (ext == QLatin1String("ra") || ext == QLatin1String("ram") || ext == QLatin1String("rm"))
        return u'R';

    auto inTable = [&ext](const QStringList &table, int count) {
        for (int i = 0; i < count && i < table.size(); ++i) {
            if (table[i] == ext)
                return true;
        }
        return false;
    };
    if (inTable(PictureExtensions, PictureExtensionCount))
        return u'P';
    if (inTable(VideoExtensions, VideoExtensionCount))
        return u'V';
    if (inTable(AudioExtensions, AudioExtensionCount))
        return u'A';
    if (inTable(WebExtensions, WebExtensionCount))
        return u'W';

    if (name.left(3).toLower() == QLatin1String("ftp") || name.left(4).toLower() == QLatin1String("http"))
        return u'W';
    return u'U';
}

bool JpegComplete(const QString &path)
{
    // Opened without blocking and refused unless it is a regular file, so that
    // a pipe or device with a picture's name cannot stall the caller.
    int fd = ::open(files::NameBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool answer = false;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        const QString ext = FileExtension(path);
        if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg") || ext == QLatin1String("jpe")) {
            unsigned char tail[2] = {0, 0};
            answer = st.st_size >= 2 && ::pread(fd, tail, 2, st.st_size - 2) == 2 && tail[0] == 0xFF && tail[1] == 0xD9;
        } else {
            answer = true;
        }
    }
    ::close(fd);
    return answer;
}

void LoadExtensionLists()
{
    PictureExtensionCount = 19;
    VideoExtensionCount = 9;
    AudioExtensionCount = 11;
    WebExtensionCount = 5;
    PictureExtensions = {QStringLiteral("bmp"), QStringLiteral("dib"),  QStringLiteral("rle"), QStringLiteral("xbm"),
                         QStringLiteral("gif"), QStringLiteral("jpeg"), QStringLiteral("jpe"), QStringLiteral("jpg"),
                         QStringLiteral("wmf"), QStringLiteral("emf"),  QStringLiteral("png"), QStringLiteral("mng"),
                         QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("jfx"), QStringLiteral("pcx"),
                         QStringLiteral("xif"), QStringLiteral("ico"),  QStringLiteral("cur")};
    VideoExtensions = {QStringLiteral("avi"),  QStringLiteral("ivf"),  QStringLiteral("mpg"),
                       QStringLiteral("mpe"),  QStringLiteral("mpeg"), QStringLiteral("m1v"),
                       QStringLiteral("mpv2"), QStringLiteral("wmv"),  QStringLiteral("mps")};
    AudioExtensions = {QStringLiteral("mp3"),  QStringLiteral("mp2"), QStringLiteral("mp1"), QStringLiteral("mpa"),
                       QStringLiteral("wav"),  QStringLiteral("wma"), QStringLiteral("asf"), QStringLiteral("mid"),
                       QStringLiteral("midi"), QStringLiteral("rmi"), QStringLiteral("cda")};
    WebExtensions = {QStringLiteral("htm"), QStringLiteral("html"), QStringLiteral("asp"), QStringLiteral("xml"),
                     QStringLiteral("com")};
}

void LoadGenreList()
{
    static const char *const names[GenreCount] = {
        "Blues", "Classic Rock", "Country", "Dance", "Disco", "Funk", "Grunge", "Hip-Hop", "Jazz", "Metal", "New Age",
        "Oldies", "Other", "Pop", "Rhythm and Blues", "Rap", "Reggae", "Rock", "Techno", "Industrial", "Alternative",
        "Ska", "Death Metal", "Pranks", "Soundtrack", "Euro-Techno", "Ambient", "Trip-Hop", "Vocal", "Jazz+Funk",
        "Fusion", "Trance", "Classical", "Instrumental", "Acid", "House", "Game", "Sound Clip", "Gospel", "Noise",
        "AlternRock", "Bass", "Soul", "Punk", "Space", "Meditative", "Instrumental Pop", "Instrumental Rock", "Ethnic",
        "Gothic", "Darkwave", "Techno-Industrial", "Electronic", "Pop-Folk", "Eurodance", "Dream", "Southern Rock",
        "Comedy", "Cult", "Gangsta", "Top 40", "Christian Rap", "Pop/Funk", "Jungle", "Native American", "Cabaret",
        "New Wave", "Psychadelic", "Rave", "Showtunes", "Trailer", "Lo-Fi", "Tribal", "Acid Punk", "Acid Jazz", "Polka",
        "Retro", "Musical", "Rock and Roll", "Hard Rock",
        // the common extension of the standard list
        "Folk", "Folk-Rock", "National Folk", "Swing", "Fast Fusion", "Bebob", "Latin", "Revival", "Celtic",
        "Bluegrass", "Avantgarde", "Gothic Rock", "Progressive Rock", "Psychedelic Rock", "Symphonic Rock", "Slow Rock",
        "Big Band", "Chorus", "Easy Listening", "Acoustic", "Humour", "Speech", "Chanson", "Opera", "Chamber Music",
        "Sonata", "Symphony", "Booty Brass", "Primus", "Porn Groove", "Satire", "Slow Jam", "Club", "Tango", "Samba",
        "Folklore", "Ballad", "Poweer Ballad", "Rhytmic Soul", "Freestyle", "Duet", "Punk Rock", "Drum Solo",
        "A Capela", "Euro-House", "Dance Hall"};
    for (int i = 0; i < GenreCount; ++i)
        GenreNames[static_cast<size_t>(i)] = QString::fromLatin1(names[i]);
}
