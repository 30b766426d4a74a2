#pragma once
// What the stand-in bus programs of the tests share: each call they get is
// appended to their record file as one JSON line, and they say "ready" on
// their output once they own their name (support::RecordingStub waits for
// it). Header only: each program is an executable of its own.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstdio>

namespace support {

inline void AppendCallRecord(const QString &record, const QJsonObject &call)
{
    QFile file(record);
    if (file.open(QIODevice::Append))
        file.write(QJsonDocument(call).toJson(QJsonDocument::Compact) + '\n');
}

// Says "ready", or the bus's error on the error output (answering the
// program's exit code: 0 ready, 1 not).
inline int SayReady(const char *program, bool owned, const QString &error)
{
    if (!owned) {
        std::fprintf(stderr, "%s: %s\n", program, qPrintable(error));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return 0;
}

} // namespace support
