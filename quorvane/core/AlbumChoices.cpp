#include "quorvane/core/AlbumChoices.h"

namespace quorvane {

AlbumChoices ChooseAlbums(const QList<PlaylistChoice> &albums, int storedAlbum)
{
    AlbumChoices choices;
    for (const PlaylistChoice &album : albums) {
        if (album.PlaylistName.isEmpty())
            continue;
        if (album.PlaylistID == storedAlbum)
            choices.preselect = choices.count();
        choices.names << album.PlaylistName;
        choices.ids << album.PlaylistID;
    }
    return choices;
}

bool RemoveAlbumChoice(AlbumChoices &choices, int index)
{
    if (index < 0 || index >= choices.count())
        return false;
    choices.names.removeAt(index);
    choices.ids.removeAt(index);
    choices.preselect = 0;
    return true;
}

} // namespace quorvane
