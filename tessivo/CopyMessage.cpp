#include "tessivo/CopyMessage.h"

namespace tessivo {

CopyMessage::CopyMessage(ui::Form *editor)
    : BusyNotice({3210, "Updating Playlist", 150, 2940, Reference::MainForm, 300})
{
    setObjectName(QStringLiteral("CopyMessage"));
    setReferenceWindow(editor);
}

} // namespace tessivo
