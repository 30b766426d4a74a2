#include "common/CleaningMessage.h"

CleaningMessage::CleaningMessage() : BusyNotice({4515, "Clearing Browser History", 135, 4260, Reference::Thumbnails, 0})
{
}
