#include "korbelle/PictureWindow.h"

#include "korbelle/core/PictureDocument.h"
#include "platform/ui/Form.h"

namespace korbelle {

QString PictureWindow::Tag()
{
    return document().Tag;
}

void PictureWindow::setTag(const QString &name)
{
    document().Tag = name;
}

QString PictureWindow::caption()
{
    return form()->caption();
}

void PictureWindow::setCaption(const QString &text)
{
    form()->setCaption(text);
}

void PictureWindow::Show()
{
    form()->Show(false);
}

bool PictureWindow::Unload()
{
    return form()->Unload();
}

bool PictureWindow::Dirty()
{
    return document().Dirty;
}

void PictureWindow::setDirty(bool changed)
{
    document().Dirty = changed;
}

bool PictureWindow::OpenedFile()
{
    return document().OpenedFile;
}

void PictureWindow::setOpenedFile(bool opened)
{
    document().OpenedFile = opened;
}

double PictureWindow::GetZoomFactor()
{
    return document().ZoomFactor;
}

} // namespace korbelle
