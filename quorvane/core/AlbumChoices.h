#pragma once
// The album chooser's list: the names it shows, paired position by position
// with the albums' keys (the chooser hands them to AlbumIDList), and the
// entry to select first. No widgets: the chooser fills its list from here.
#include "common/PlaylistTables.h"

#include <QList>
#include <QStringList>

namespace quorvane {

struct AlbumChoices {
    QStringList names;
    QList<int> ids;    // ids[i] is the key of names[i]
    int preselect = 0; // the stored album's entry, else the first

    bool isEmpty() const { return names.isEmpty(); }
    int count() const { return int(names.size()); }
};

// The albums in the order given, leaving out those whose name is empty;
// the entry of `storedAlbum` is preselected when it is listed.
AlbumChoices ChooseAlbums(const QList<PlaylistChoice> &albums, int storedAlbum);

// Removes entry `index` and its key, keeping the pairing of those behind
// it; false (and nothing removed) for an index outside the list.
bool RemoveAlbumChoice(AlbumChoices &choices, int index);

} // namespace quorvane
