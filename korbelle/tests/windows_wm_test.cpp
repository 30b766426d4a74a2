// Every window of the paint program as its user opens it: the real program
// under a window manager, its windows opened from its menus (with their
// keys) and its panels, closed with Esc. Each has its designed inside (or
// outside, where the design gives that), shows its last control and takes
// the keyboard focus.
#include "tests/support/PaintOnDesktop.h"

namespace {

class PaintWindows : public support::PaintOnDesktop {
protected:
    using Case = support::WindowCase;

    void check(const Case &c)
    {
        SCOPED_TRACE(c.name);
        if (!support::OpenDesignedWindow(program, c.window, c.open,
                                         QStringLiteral("korbelle-window-%1").arg(QString::fromLatin1(c.name)), 15000))
            return;
        const QString shown = c.window.caption.isEmpty() ? QString() : support::WaitForWindow(c.window.caption, 2000);
        support::Keys(QStringLiteral("Escape"));
        if (!shown.isEmpty()) {
            EXPECT_TRUE(support::WaitForWindowGone(shown)) << "still open";
        }
        EXPECT_TRUE(support::WaitForActiveWindow(main)) << "the main window is active again";
        support::Settle(300);
    }

    static std::function<void()> keys(std::initializer_list<const char *> strokes)
    {
        QStringList list;
        for (const char *stroke : strokes)
            list << QString::fromLatin1(stroke);
        return [list] {
            for (const QString &stroke : list)
                support::Keys(stroke);
        };
    }
};

} // namespace

TEST_F(PaintWindows, EachOpensAtItsDesignedSizeShowsItsLastControlAndTakesTheKeys)
{
    // The main window at its first size (outside 9600 x 6780 twips).
    support::CheckDesignedWindow(program, {"MainForm", "^ Korbelle$", QSize(9600, 6780), true},
                                 QStringLiteral("korbelle-window-main"));
    ASSERT_NO_FATAL_FAILURE(newPicture(60, 45));

    const Case cases[] = {
        {"new-image", keys({"alt+f", "n"}), {"frmNew", "^ New Image$", QSize()}},
        {"image-size", keys({"alt+i", "s"}), {"frmSize", "^ Image Size$", QSize()}},
        {"save-as", keys({"alt+f", "a"}), {"SaveDialog", "^ Save As\\.\\.\\.$", QSize()}},
        {"about", keys({"alt+h", "a"}), {"frmAbout", "^ About Quorvane$", QSize(6000, 4335), true}},
        {"colour-chooser",
         [this] { support::DoubleClick(foregroundBox()); },
         {"frmColor", "^ Color Picker$", QSize(5535, 4260)}},
        {"new-swatch", [this] { support::Click(swatchArea()); }, {"frmNewSwatch", "^ New Swatch$", QSize(3825, 1125)}},
    };
    for (const Case &c : cases)
        check(c);
}
