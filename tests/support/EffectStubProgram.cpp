// An outside effect program for the paint program's tests. What it does to
// the picture file it is given depends on the name it was started under
// (its file name in lower case, less ".exe"):
//   invert   inverts the picture in place (BMP)
//   cancel   deletes the file
//   rotate   turns the picture a quarter to the right (BMP)
//   slow     waits until the file "go" lies beside the program, then inverts
//   garbage  writes bytes that are no picture
//   png      inverts and writes PNG into the file
//   bomb     writes a BMP header of 60,000 x 60,000 pixels and no more
//   forker   inverts, then leaves a child that writes garbage a while later
//   anything else changes nothing.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QThread>

#include <cstring>
#include <unistd.h>

namespace {

bool Invert(const QString &path, const char *format)
{
    QImage picture(path);
    if (picture.isNull())
        return false;
    picture.invertPixels();
    return picture.save(path, format);
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray HugeBmpHeader()
{
    QByteArray header(54, '\0');
    auto put = [&header](int at, quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            header[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    header[0] = 'B';
    header[1] = 'M';
    put(2, 54, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, 60000, 4);
    put(22, 60000, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    return header;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QString mode = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toLower();
    if (mode.endsWith(QLatin1String(".exe")))
        mode.chop(4);
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (mode == QLatin1String("invert"))
        return Invert(path, "BMP") ? 0 : 1;
    if (mode == QLatin1String("cancel"))
        return QFile::remove(path) ? 0 : 1;
    if (mode == QLatin1String("rotate")) {
        QImage picture(path);
        return picture.transformed(QTransform().rotate(90)).save(path, "BMP") ? 0 : 1;
    }
    if (mode == QLatin1String("slow")) {
        const QString go = QFileInfo(QString::fromLocal8Bit(argv[0])).dir().filePath(QStringLiteral("go"));
        while (!QFileInfo::exists(go))
            QThread::msleep(20);
        return Invert(path, "BMP") ? 0 : 1;
    }
    if (mode == QLatin1String("garbage")) {
        WriteBytes(path, QByteArray("this is no picture at all, only words"));
        return 0;
    }
    if (mode == QLatin1String("png"))
        return Invert(path, "PNG") ? 0 : 1;
    if (mode == QLatin1String("bomb")) {
        WriteBytes(path, HugeBmpHeader());
        return 0;
    }
    if (mode == QLatin1String("forker")) {
        if (!Invert(path, "BMP"))
            return 1;
        if (fork() == 0) {
            // Long after the parent ended.
            sleep(4);
            const char bytes[] = "late garbage";
            if (FILE *file = std::fopen(argv[1], "wb")) {
                std::fwrite(bytes, 1, std::strlen(bytes), file);
                std::fclose(file);
            }
            _exit(0);
        }
        return 0;
    }
    return 0;
}
