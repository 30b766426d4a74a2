#include "korbelle/FontChoosers.h"

#include "korbelle/MainForm.h"
#include "korbelle/PaintModule.h"
#include "korbelle/ToolPanelFace.h"
#include "korbelle/frmFontStyle.h"
#include "korbelle/frmFonts.h"
#include "platform/core/Twips.h"
#include "platform/ui/PictureBox.h"

#include <QCoreApplication>

namespace korbelle {

namespace {

// Esc closes the list through the panel's button; with Shift the main window goes too.
void Escaped(bool fonts, int shift)
{
    if (fonts)
        Panel().ShowHideFonts();
    else
        Panel().ShowHideFontStyle();
    if (shift == 1) {
        if (ui::Form *main = MainWindow())
            main->Unload();
    }
}

void Place(QWidget *list, QPoint twips)
{
    // The main window's client area begins where its top bar does.
    QPoint client;
    if (MainForm *main = MainForm::instance(); main && list->parentWidget() == main)
        client = main->TopBar->geometry().topLeft();
    list->move(client + QPoint(twips::toPixelsX(twips.x()), twips::toPixelsY(twips.y())));
    list->show();
    list->raise();
    list->setFocus();
}

} // namespace

FontChoosers::~FontChoosers()
{
    // Lists never given to a window go here, while there is an application.
    if (!QCoreApplication::instance())
        return;
    if (m_fonts && !m_fonts->parentWidget())
        delete m_fonts.data();
    if (m_styles && !m_styles->parentWidget())
        delete m_styles.data();
}

korbelle::frmFonts *FontChoosers::fontList() const
{
    return m_fonts.data();
}

korbelle::frmFontStyle *FontChoosers::styleList() const
{
    return m_styles.data();
}

korbelle::frmFonts *FontChoosers::makeFonts()
{
    if (m_fonts && !m_rebuildFonts)
        return m_fonts;
    delete m_fonts.data();
    m_rebuildFonts = false;
    auto *list = new korbelle::frmFonts(m_families ? *m_families : korbelle::frmFonts::SystemFontFamilies(),
                                        MainForm::instance());
    list->hide();
    list->onEscape = [this](int shift) {
        m_rebuildFonts = true;
        Escaped(true, shift);
    };
    m_fonts = list;
    return list;
}

korbelle::frmFontStyle *FontChoosers::makeStyles()
{
    if (m_styles && !m_rebuildStyles)
        return m_styles;
    delete m_styles.data();
    m_rebuildStyles = false;
    auto *list = new korbelle::frmFontStyle(MainForm::instance());
    list->hide();
    list->onEscape = [this](int shift) {
        m_rebuildStyles = true;
        Escaped(false, shift);
    };
    m_styles = list;
    return list;
}

void FontChoosers::showFonts(QPoint twips)
{
    Place(makeFonts(), twips);
}

void FontChoosers::hideFonts()
{
    if (m_fonts)
        m_fonts->hide();
}

void FontChoosers::showFontStyles(QPoint twips)
{
    Place(makeStyles(), twips);
}

void FontChoosers::hideFontStyles()
{
    if (m_styles)
        m_styles->hide();
}

ui::SurfaceWidget *FontChoosers::frmFonts()
{
    return makeFonts();
}

ui::SurfaceWidget *FontChoosers::frmFontStyle()
{
    return makeStyles();
}

} // namespace korbelle
