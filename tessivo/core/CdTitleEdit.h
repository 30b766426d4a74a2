#pragma once
// What the CD player hands the title editor, and what the editor hands back
// after a save: the disc by its key and identity, and its titles. The track
// count is the number of track titles.
#include "common/CdTitleTables.h"

#include <QString>

namespace tessivo {

struct CdTitleEdit {
    int key = 0;         // the disc's CD_Titles.MediaID; 0 while it has no row
    QString identity;    // its MediaNumber
    CdDiscTitles titles; // title, artist, style, year (0: none), the tracks' titles

    int trackCount() const { return int(titles.trackTitles.size()); }
    // Both name the same disc: its key when both have one, else its identity.
    bool sameDisc(const CdTitleEdit &other) const
    {
        if (key > 0 && other.key > 0)
            return key == other.key;
        return !identity.isEmpty() && identity.compare(other.identity, Qt::CaseInsensitive) == 0;
    }
};

} // namespace tessivo
