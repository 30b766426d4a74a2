#pragma once
// The busy notice "Updating List": shown by the album editor while it fills or checks its list.
#include "common/BusyNotice.h"

class CopyMessage : public BusyNotice {
    Q_OBJECT
public:
    CopyMessage();
};
