#include "platform/desktop/AtomTable.h"

namespace desktop {

AtomTable &AtomTable::global()
{
    static AtomTable table;
    return table;
}

std::uint16_t AtomTable::addAtom(const QString &name)
{
    if (name.isEmpty())
        return 0;
    if (const auto known = m_byName.constFind(name); known != m_byName.cend()) {
        ++m_entries[*known].count;
        return *known;
    }
    std::uint16_t atom = 0;
    if (!m_freed.empty()) {
        atom = *m_freed.begin();
        m_freed.erase(m_freed.begin());
    } else if (m_next <= 0xFFFF) {
        atom = std::uint16_t(m_next++);
    } else {
        return 0;
    }
    m_entries.insert(atom, {name, 1});
    m_byName.insert(name, atom);
    return atom;
}

bool AtomTable::deleteAtom(std::uint16_t atom)
{
    const auto it = m_entries.find(atom);
    if (it == m_entries.end())
        return false;
    if (--it->count == 0) {
        m_byName.remove(it->name);
        m_entries.erase(it);
        m_freed.insert(atom);
    }
    return true;
}

QString AtomTable::atomName(std::uint16_t atom) const
{
    const auto it = m_entries.constFind(atom);
    return it == m_entries.cend() ? QString() : it->name;
}

int AtomTable::count(std::uint16_t atom) const
{
    const auto it = m_entries.constFind(atom);
    return it == m_entries.cend() ? 0 : it->count;
}

} // namespace desktop
