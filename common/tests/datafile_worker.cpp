// Another program on the data file of the current folder, for the tests:
//   datafile_worker write NAME SECONDS ENTRIES
//       for SECONDS, makes playlists "NAME-i" of ENTRIES entries "NAME/i/j"
//       and captions "NAME-i.jpg"; prints how many it made; closes (and so
//       compacts) the file.
//   datafile_worker churn PLAYLISTID ENTRIES
//       saves playlist PLAYLISTID over and over, version k holding
//       ENTRIES + k % 7 entries "v<k>/<j>"; prints "saving k" before each
//       save. Runs until it is killed.
#include "common/CaptionTable.h"
#include "common/DataFile.h"
#include "common/PlaylistTables.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

int write(const QString &name, int seconds, int entries)
{
    QElapsedTimer clock;
    clock.start();
    int made = 0;
    while (clock.elapsed() < seconds * 1000) {
        const QString list = QStringLiteral("%1-%2").arg(name).arg(made);
        const std::optional<int> id = addPlaylist(list, QStringLiteral("A"), false, false);
        if (!id) {
            std::fprintf(stderr, "add %s failed: %s\n", qPrintable(list), qPrintable(DataConnection.lastError()));
            return 3;
        }
        QList<PlaylistEntry> rows;
        for (int j = 0; j < entries; ++j)
            rows.append({QStringLiteral("%1/%2/%3").arg(name).arg(made).arg(j), j % 2 == 0, 0});
        if (!savePlaylistEntries(*id, rows)) {
            std::fprintf(stderr, "save %s failed: %s\n", qPrintable(list), qPrintable(DataConnection.lastError()));
            return 3;
        }
        if (!saveCaption(list + QStringLiteral(".jpg"), QStringLiteral("caption of ") + list)) {
            std::fprintf(stderr, "caption %s failed\n", qPrintable(list));
            return 3;
        }
        ++made;
    }
    std::printf("%d\n", made);
    return 0;
}

int churn(int playlistId, int entries)
{
    for (int k = 0;; ++k) {
        QList<PlaylistEntry> rows;
        const int count = entries + k % 7;
        rows.reserve(count);
        for (int j = 0; j < count; ++j)
            rows.append({QStringLiteral("v%1/%2").arg(k).arg(j), false, 0});
        std::printf("saving %d\n", k);
        std::fflush(stdout);
        if (!savePlaylistEntries(playlistId, rows))
            return 3;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (!OpenDataFile())
        return 4;
    int result = 2;
    if (args.size() == 5 && args[1] == QLatin1String("write"))
        result = write(args[2], args[3].toInt(), args[4].toInt());
    else if (args.size() == 4 && args[1] == QLatin1String("churn"))
        result = churn(args[2].toInt(), args[3].toInt());
    CloseDataFile();
    return result;
}
