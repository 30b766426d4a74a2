#include "common/DeleteMessage.h"

DeleteMessage::DeleteMessage() : BusyNotice({2490, "Deleting File", 150, 2220, Reference::MainForm, 300}) {}
