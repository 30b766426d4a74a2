#include "common/ProgramServices.h"

bool ProgramServices::HandleSystemCommand(std::uint32_t)
{
    return false;
}
void ProgramServices::HandleAppActivate() {}
void ProgramServices::HandleAppDeactivate() {}
void ProgramServices::HandleFolderChange() {}
void ProgramServices::HandleShortcutKey(QWidget *, int, int, bool, bool) {}
void ProgramServices::SetSplashStatus(const QString &) {}
QSize ProgramServices::MainFormSize() const
{
    return {};
}
QSize ProgramServices::ThumbnailsSize() const
{
    return {};
}
QPixmap ProgramServices::DeletedImage()
{
    return {};
}

namespace {
ProgramServices defaultServices;
ProgramServices *installed = nullptr;
} // namespace

ProgramServices &Services()
{
    return installed ? *installed : defaultServices;
}

void SetProgramServices(ProgramServices *services)
{
    installed = services;
}
