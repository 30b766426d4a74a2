// The palette window on the real main window: the cells of the active
// picture or of its floating selection, the scroll bar's rows, and its
// closing on Esc and when another window is activated.
#include "korbelle/KorbelleWindows.h"
#include "korbelle/MainForm.h"
#include "korbelle/PaletteWindow.h"
#include "korbelle/PictureWindow.h"
#include "korbelle/SwatchCells.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/Selection.h"
#include "korbelle/frmPalette.h"
#include "tests/support/KorbelleShell.h"
#include "tests/support/Snapshot.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace korbelle;

namespace {

class PaletteTest : public support::KorbelleShellTest {
protected:
    // A picture whose first n pixels (row by row) have n distinct colours, the rest black.
    PictureWindow *pictureOf(int colours, QSize size = {40, 30})
    {
        PictureWindow *window = newPicture(QStringLiteral("Untitled"), false, size);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::black);
        for (int i = 0; i < colours; ++i)
            image.setPixel(i % size.width(), i / size.width(), qRgb(10 + i % 200, 1 + i / 200, 50));
        window->document().setPicture(image);
        return window;
    }
    frmPalette *open()
    {
        Palette().Show();
        return qobject_cast<frmPalette *>(windows.Window(KorbelleWindow::frmPalette));
    }
};

} // namespace

TEST_F(PaletteTest, TheCellsHoldThePicturesColoursAndTheScrollBarItsRows)
{
    load();
    const struct {
        int colours;
        int cells;
        bool enabled;
        int maximum;
    } cases[] = {{0, 1, false, 0},  {1, 1, false, 0},  {69, 69, false, 0},
                 {70, 70, true, 1}, {71, 71, true, 1}, {100, 100, true, 4}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.colours);
        PictureWindow *window = pictureOf(c.colours);
        frmPalette *palette = open();
        ASSERT_TRUE(palette && palette->isVisible());
        const auto &cells = palette->Display->cells();
        ASSERT_EQ(int(cells.size()), c.cells);
        EXPECT_EQ(palette->VScroll1->isEnabled(), c.enabled);
        EXPECT_EQ(palette->VScroll1->maximum(), c.maximum);
        if (c.colours == 0)
            EXPECT_EQ(cells[0].colour, Colour(SystemColour::Window)) << "all black: cell 0 in the window colour";
        else
            EXPECT_EQ(cells[0].colour, RGB(10, 1, 50)) << "the top left pixel first";
        if (c.colours == 100) {
            palette->VScroll1->setValue(2);
            EXPECT_EQ(palette->Display->y(), -24);
            support::SaveSnapshot(palette, QStringLiteral("korbelle_palette"));
        }
        // Clicks on a cell do nothing.
        const auto colours = Drawing().SelColor;
        QTest::mouseClick(palette->Display, Qt::LeftButton, {}, palette->Display->CellRect(0).center());
        EXPECT_EQ(Drawing().SelColor, colours);
        QTest::keyClick(palette, Qt::Key_Escape);
        EXPECT_EQ(windows.Window(KorbelleWindow::frmPalette), nullptr) << "Esc closes it";
        window->setDirty(false);
        window->Unload();
    }
}

TEST_F(PaletteTest, AFloatingSelectionIsScannedAloneAndAnotherWindowsActivationClosesIt)
{
    load();
    PictureWindow *window = pictureOf(30, {10, 10});
    PictureDocument &doc = window->document();
    PlaceFrame(doc, doc.SelectArea, QRect(0, 1, 3, 2));
    ASSERT_TRUE(LiftSelection(doc));
    frmPalette *palette = open();
    ASSERT_NE(palette, nullptr);
    // Rows 1 and 2, columns 0 to 2: pixels 10, 11, 12 and 20, 21, 22.
    std::vector<Colour> got;
    for (const auto &cell : palette->Display->cells())
        got.push_back(cell.colour);
    EXPECT_EQ(got, (std::vector<Colour>{RGB(20, 1, 50), RGB(21, 1, 50), RGB(22, 1, 50), RGB(30, 1, 50), RGB(31, 1, 50),
                                        RGB(32, 1, 50)}));

    QApplication::setActiveWindow(palette);
    QApplication::setActiveWindow(form.get());
    QCoreApplication::processEvents();
    EXPECT_EQ(windows.Window(KorbelleWindow::frmPalette), nullptr);
}
