#include "common/CopyMessage.h"

CopyMessage::CopyMessage() : BusyNotice({2610, "Updating List", 135, 2340, Reference::MainForm, 300}) {}
