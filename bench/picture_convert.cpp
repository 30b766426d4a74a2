// Converts one picture file through the paint program's loader and writer:
//   picture_convert <in> <out>     the format by the out name's extension,
//                                  JPEG at the default compression (quality 63)
// The whole process is what picture_io_bench times, as it times convert.
#include "korbelle/core/PictureFiles.h"
#include "korbelle/core/PictureWriter.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[2]);
    QImage picture;
    if (!korbelle::LoadPictureIntoBox(QString::fromLocal8Bit(argv[1]), picture))
        return 1;
    const korbelle::WriteResult result =
        korbelle::WritePictureFile(picture, out, korbelle::SetSaveFormat(out), QStringLiteral("65"));
    if (!result.ok)
        std::fprintf(stderr, "%s\n", qPrintable(result.reason));
    return result.ok ? 0 : 1;
}
