// What the CD benchmarks set up before their rounds: cd-paranoia and pacat
// for the pipe they are measured against, a private sound server, a
// generated audio CD image and a watcher of the server's streams.
#pragma once

#include "tests/support/CdImages.h"
#include "tests/support/SoundServer.h"
#include "tests/support/StreamWatcher.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>
#include <vector>

namespace bench {

class CdBench {
public:
    // `tracks` tracks of `seconds` each; false, said on stderr, when anything
    // is missing.
    bool prepare(int tracks, double seconds)
    {
        for (const char *tool : {"cd-paranoia", "pacat"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                std::fprintf(stderr, "%s is not installed (deps/debian.txt lists it)\n", tool);
                return false;
            }
        }
        if (!server.isRunning()) {
            std::fprintf(stderr, "no sound server: %s\n", qPrintable(server.error()));
            return false;
        }
        QString error;
        image = support::MakeAudioCdImage(folder.path(), QStringLiteral("bench"),
                                          {std::vector<double>(tracks, seconds)}, &error);
        if (!image) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return false;
        }
        if (!watcher.open()) {
            std::fprintf(stderr, "cannot watch the sound server's streams\n");
            return false;
        }
        return true;
    }

    const QString &cuePath() const { return image->cuePath; }
    QProcessEnvironment clientEnvironment() const { return server.clientEnvironment(); }

    support::PrivateSoundServer server;
    QTemporaryDir folder;
    std::optional<support::CdImage> image;
    support::StreamWatcher watcher;
};

} // namespace bench
