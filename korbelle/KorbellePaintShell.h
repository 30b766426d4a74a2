#pragma once
// The paint program's shell as the drawing tools see it: the main window's
// active picture window, the program's message box and the picture
// windows' re-layout.
#include "korbelle/core/PaintShell.h"

namespace korbelle {

class KorbellePaintShell : public PaintShell {
public:
    PictureDocument *ActiveForm() override;
    int MsgBox(const QString &prompt, int buttons, const QString &title) override;
    void RealignZoom(PictureDocument &doc, double x, double y) override;
    PictureDocument *NewPaintWindow(const QImage &picture, const QString &name) override;
};

} // namespace korbelle
