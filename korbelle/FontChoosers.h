#pragma once
// The program's font and font-style lists behind the tool panel's
// FontLists: made on first use as hidden children of the main window (the
// font list built then, the panel's font label set to its first family),
// shown at the place the panel asks. Esc closes a list through the panel's
// button (so the button and its flag follow) and the next opening builds
// it anew; Shift+Esc closes the main window as well.
#include "korbelle/FontLists.h"

#include <QPointer>
#include <QStringList>
#include <optional>

namespace korbelle {

class frmFonts;
class frmFontStyle;

class FontChoosers : public FontLists {
public:
    FontChoosers() = default;
    // Lists of these families in place of the system's (tests).
    explicit FontChoosers(QStringList families) : m_families(std::move(families)) {}
    ~FontChoosers() override;

    void showFonts(QPoint twips) override;
    void hideFonts() override;
    void showFontStyles(QPoint twips) override;
    void hideFontStyles() override;
    ui::SurfaceWidget *frmFonts() override;
    ui::SurfaceWidget *frmFontStyle() override;

    korbelle::frmFonts *fontList() const;
    korbelle::frmFontStyle *styleList() const;

private:
    korbelle::frmFonts *makeFonts();
    korbelle::frmFontStyle *makeStyles();
    std::optional<QStringList> m_families;
    QPointer<korbelle::frmFonts> m_fonts;
    QPointer<korbelle::frmFontStyle> m_styles;
    bool m_rebuildFonts = false, m_rebuildStyles = false;
};

} // namespace korbelle
