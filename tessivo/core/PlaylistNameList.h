#pragma once
// What the playlist chooser and the playlist editor keep of the playlists
// of one kind, without any window: the names as the name list shows them
// and their keys in parallel (PlaylistIDs), and the chooser's count-down to
// opening the preselected playlist by itself.
#include "common/PlaylistTables.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tessivo {

class PlaylistNameList {
public:
    // Takes the lists in their order, leaving out those without a name;
    // answers the position of `rememberedId` (0 when it is not there).
    int fill(const QList<PlaylistChoice> &lists, int rememberedId);
    // Removes the entry at `position` from both; false when there is none.
    bool remove(int position);

    const QStringList &names() const { return m_names; }
    const QList<int> &ids() const { return m_ids; }
    int size() const { return int(m_names.size()); }
    bool isEmpty() const { return m_names.isEmpty(); }
    // The key of the entry at `position`; nothing when there is none.
    std::optional<int> idAt(int position) const;

private:
    QStringList m_names;
    QList<int> m_ids;
};

// The count-down to opening by itself: from 10 down by one a tick; the tick
// after the one that reached 0 opens (the eleventh from the start). Once
// stopped it stays stopped.
class AutoOpenCountdown {
public:
    static constexpr int Full = 10;

    void start();
    void stop();
    // One tick of the timer: answers whether the playlist opens now.
    bool tick();

    bool running() const { return m_running; }
    int value() const { return m_value; }

private:
    bool m_running = false;
    int m_value = Full;
};

} // namespace tessivo
