#include "tessivo/core/PlaylistNameList.h"

namespace tessivo {

int PlaylistNameList::fill(const QList<PlaylistChoice> &lists, int rememberedId)
{
    m_names.clear();
    m_ids.clear();
    int position = 0;
    for (const PlaylistChoice &list : lists) {
        if (list.PlaylistName.isEmpty())
            continue;
        if (list.PlaylistID == rememberedId)
            position = int(m_names.size());
        m_names << list.PlaylistName;
        m_ids << list.PlaylistID;
    }
    return position;
}

bool PlaylistNameList::remove(int position)
{
    if (position < 0 || position >= m_names.size())
        return false;
    m_names.removeAt(position);
    m_ids.removeAt(position);
    return true;
}

std::optional<int> PlaylistNameList::idAt(int position) const
{
    if (position < 0 || position >= m_ids.size())
        return std::nullopt;
    return m_ids[position];
}

void AutoOpenCountdown::start()
{
    m_value = Full;
    m_running = true;
}

void AutoOpenCountdown::stop()
{
    m_running = false;
    m_value = Full;
}

bool AutoOpenCountdown::tick()
{
    if (!m_running)
        return false;
    if (m_value > 0) {
        --m_value;
        return false;
    }
    return true;
}

} // namespace tessivo
