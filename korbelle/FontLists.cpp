#include "korbelle/FontLists.h"

#include "common/MessageSink.h"

#include <QString>

namespace korbelle {

void FontLists::showFonts(QPoint)
{
    ShowMessage(QStringLiteral("frmFonts is not there yet."));
}

void FontLists::hideFonts() {}

void FontLists::showFontStyles(QPoint)
{
    ShowMessage(QStringLiteral("frmFontStyle is not there yet."));
}

void FontLists::hideFontStyles() {}

ui::SurfaceWidget *FontLists::frmFonts()
{
    return nullptr;
}

ui::SurfaceWidget *FontLists::frmFontStyle()
{
    return nullptr;
}

namespace {
FontLists *installed = nullptr;
} // namespace

FontLists &Fonts()
{
    static FontLists standIn;
    return installed ? *installed : standIn;
}

void SetFontLists(FontLists *lists)
{
    installed = lists;
}

} // namespace korbelle
