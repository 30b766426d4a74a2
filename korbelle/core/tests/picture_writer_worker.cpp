// Writes one photo-like picture with WritePictureFile, for the tests that
// stop a writer half-way (a file-size limit, a kill):
//   picture_writer_worker <path> <format 1-5> <width> <height>
// Prints "writing" before it starts and the failure's reason after; exits
// 0 on success, 1 on failure.
#include "korbelle/core/PictureWriter.h"
#include "tests/support/TestPictures.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 5)
        return 2;
    // A file-size limit makes writes fail rather than end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const QImage picture = support::PhotoLikePicture(QSize(atoi(argv[3]), atoi(argv[4])));
    std::printf("writing\n");
    std::fflush(stdout);
    const korbelle::WriteResult result =
        korbelle::WritePictureFile(picture, QString::fromLocal8Bit(argv[1]), korbelle::WriteFormat(atoi(argv[2])),
                                   QStringLiteral("65"));
    if (!result.ok)
        std::printf("%s\n", qPrintable(result.reason));
    return result.ok ? 0 : 1;
}
