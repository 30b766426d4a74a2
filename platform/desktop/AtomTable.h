#pragma once
// The program's own table of atoms: a name stands for a 16-bit number from
// 0xC000 upwards and is counted each time it is added; deleting counts down
// and frees the number when the count reaches 0. A freed number is handed
// out again, lowest first, so a name deleted and added again gets its old
// number back while no other name took it meanwhile.
#include <QHash>
#include <QString>
#include <cstdint>
#include <set>

namespace desktop {

class AtomTable {
public:
    static constexpr std::uint16_t First = 0xC000;

    // The table of the running program.
    static AtomTable &global();

    // The atom of `name`, its count raised; 0 for an empty name or a full table.
    std::uint16_t addAtom(const QString &name);
    // Counts the atom down; false when there is no such atom.
    bool deleteAtom(std::uint16_t atom);
    // The atom's name; empty when there is no such atom.
    QString atomName(std::uint16_t atom) const;
    // How often the atom was added and not deleted; 0 when there is none.
    int count(std::uint16_t atom) const;
    int size() const { return int(m_entries.size()); }

private:
    struct Entry {
        QString name;
        int count;
    };
    QHash<std::uint16_t, Entry> m_entries;
    QHash<QString, std::uint16_t> m_byName;
    std::set<std::uint16_t> m_freed; // numbers below m_next that are free again
    std::uint32_t m_next = First;    // the lowest number never handed out
};

} // namespace desktop
