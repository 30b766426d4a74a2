#include "common/LoadingMessage.h"

LoadingMessage::LoadingMessage() : BusyNotice({3675, "Loading Thumbnails", 135, 3420, Reference::Thumbnails, 0}) {}
