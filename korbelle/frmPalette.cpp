#include "korbelle/frmPalette.h"

#include "korbelle/KorbelleModule.h"
#include "korbelle/KorbelleWindows.h"
#include "korbelle/MainForm.h"
#include "korbelle/PaintModule.h"
#include "korbelle/PictureWindow.h"
#include "korbelle/SwatchCells.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/Engine.h"
#include "korbelle/core/PaletteScan.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/SwatchGrid.h"

#include <QApplication>
#include <QScrollBar>

namespace korbelle {

frmPalette::frmPalette()
{
    setObjectName(QStringLiteral("frmPalette"));
    setCaption(QStringLiteral(" Image Palette"));
    setBorderStyle(ui::border::FixedToolWindow);
    setKeyPreview(true);
    setFixedSize(1860 / 15 + 255 / 15, 1335 / 15);

    Background = new QWidget(this);
    Background->setObjectName(QStringLiteral("Background"));
    Background->setGeometry(0, 0, 1875 / 15, 1335 / 15);
    Background->setAutoFillBackground(true);
    QPalette window = Background->palette();
    window.setColor(QPalette::Window, ToQColor(SystemColour::Window));
    Background->setPalette(window);
    Display = new SwatchCells(Background);
    Display->setGeometry(0, 0, 1875 / 15, SwatchCell);

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setGeometry(1860 / 15, 0, 255 / 15, 1335 / 15);
    VScroll1->setRange(0, 0);
    VScroll1->setPageStep(1);
    VScroll1->setEnabled(false);
    VScroll1->setFocusPolicy(Qt::NoFocus);
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmPalette::ScrollPalette);
}

frmPalette::~frmPalette() = default;

void frmPalette::Form_Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PaletteRows = 1;
    PaletteColors.clear();
    PlaceWindow();
    // The scan runs to its end before anything else does.
    if (PictureWindow *window = Windows().ActivePaintWindow())
        PaletteColors = ScanPaletteColours(TargetLayer(window->document()).image());

    const SwatchGridLayout layout = LayOutSwatches(int(PaletteColors.size()));
    std::vector<SwatchCells::Cell> cells;
    for (size_t i = 0; i < PaletteColors.size(); ++i)
        cells.push_back({PaletteColors[i], layout.cells[i]});
    // Cell 0 shows from the start, in the window colour until it gets one.
    if (cells.empty())
        cells.push_back({SystemColour::Window, QPoint(0, 0)});
    Display->setCells(std::move(cells));
    Display->resize(Display->width(), layout.displayHeight);
    PaletteRows = layout.rowsBegun();
    const int maximum = SwatchScrollMaximum(PaletteRows);
    VScroll1->setEnabled(maximum > 0);
    VScroll1->setMaximum(maximum);
    QApplication::restoreOverrideCursor();
}

void frmPalette::PlaceWindow()
{
    MainForm *main = MainForm::instance();
    PictureWindow *window = Windows().ActivePaintWindow();
    if (!main || !window)
        return;
    const ui::Form *picture = window->form();
    double top = nearest(main->Top() + picture->Top() + picture->Height() + MainFrameHeight - Height() - 135);
    if (main->Top() + main->Height() < top + Height() + 45)
        top = nearest(main->Top() + main->Height() - Height() - 45);
    double left = nearest(main->Left() + picture->Left() + picture->Width() + MainFrameWidth - Width() - 2340);
    if (main->Left() + main->Width() < left + Width() + 45)
        left = nearest(main->Left() + main->Width() - Width() - 45);
    Move(left, top);
}

void frmPalette::ScrollPalette()
{
    Display->move(0, SwatchDisplayTop(VScroll1->value()));
}

void frmPalette::Form_Deactivate()
{
    Unload();
}

void frmPalette::Form_KeyDown(int &keyCode, int &shift)
{
    CloseOnEscape(this, keyCode, shift);
}

void ShowPaletteWindow()
{
    // Each opening scans anew.
    if (ui::Form *open = Windows().Window(KorbelleWindow::frmPalette))
        open->Unload();
    if (ui::Form *palette = Windows().LoadWindow(KorbelleWindow::frmPalette)) {
        palette->Show(false);
        palette->activateWindow();
    }
}

} // namespace korbelle
