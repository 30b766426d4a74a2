#pragma once
// The busy notice "Clearing Browser History", placed against the thumbnail
// window. No window of the album program shows it; the rebuild after a change
// of screen size unloads it like the other notices.
#include "common/BusyNotice.h"

class CleaningMessage : public BusyNotice {
    Q_OBJECT
public:
    CleaningMessage();
};
