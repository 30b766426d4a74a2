#pragma once
// The busy notice "Deleting File": shown by the file wipe while it overwrites and deletes files.
#include "common/BusyNotice.h"

class DeleteMessage : public BusyNotice {
    Q_OBJECT
public:
    DeleteMessage();
};
