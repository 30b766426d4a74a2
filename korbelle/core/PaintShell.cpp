#include "korbelle/core/PaintShell.h"

namespace korbelle {

PictureDocument *PaintShell::ActiveForm()
{
    return nullptr;
}

int PaintShell::MsgBox(const QString &, int, const QString &)
{
    return 2;
}

void PaintShell::RealignZoom(PictureDocument &, double, double) {}

PictureDocument *PaintShell::NewPaintWindow(const QImage &, const QString &)
{
    return nullptr;
}

namespace {
PaintShell *installed = nullptr;
} // namespace

PaintShell &Shell()
{
    static PaintShell defaults;
    return installed ? *installed : defaults;
}

void SetPaintShell(PaintShell *shell)
{
    installed = shell;
}

} // namespace korbelle
