#pragma once
// The notice "Updating Playlist" that the playlist editor shows while it adds
// many files or removes duplicates: centred over the editor, 300 twips up.
#include "common/BusyNotice.h"

namespace tessivo {

class CopyMessage : public BusyNotice {
public:
    // Placed against `editor` when it loads.
    explicit CopyMessage(ui::Form *editor);
};

} // namespace tessivo
