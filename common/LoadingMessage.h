#pragma once
// The busy notice "Loading Thumbnails": shown by the thumbnail window while it builds a page of thumbnails.
#include "common/BusyNotice.h"

class LoadingMessage : public BusyNotice {
    Q_OBJECT
public:
    LoadingMessage();
};
