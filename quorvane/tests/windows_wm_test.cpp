// Every window of the album program as its user opens it: the real program
// under a window manager, its windows opened with the command keys of the
// thumbnails and the buttons of a picture window, closed with Esc. Each has
// its designed inside (a child window's inside the main window too), shows
// its last control and takes the keyboard focus. The CD, DVD and player
// windows belong to the player program (its own table); the guided tour
// runs only at a first start.
#include "quorvane/AlbumEdit.h"
#include "quorvane/ChooseDirectory.h"
#include "quorvane/DeleteVerify.h"
#include "quorvane/OptionsEntry.h"
#include "quorvane/PrinterSetup.h"
#include "quorvane/RenameFile.h"
#include "quorvane/SelectionSort.h"
#include "tests/support/AlbumOnDesktop.h"

#include <functional>

namespace {

class AlbumWindows : public support::AlbumOnDesktop {
protected:
    using Case = support::WindowCase;

    void check(const Case &c)
    {
        SCOPED_TRACE(c.name);
        if (!support::OpenDesignedWindow(program, c.window, c.open,
                                         QStringLiteral("quorvane-window-%1").arg(QString::fromLatin1(c.name)), 15000))
            return;
        support::Keys(QStringLiteral("Escape"));
        support::Settle(500);
        EXPECT_TRUE(program.running());
    }

    static std::function<void()> keys(const char *combination)
    {
        return [combination] { support::Keys(QString::fromLatin1(combination)); };
    }
    // A button of a picture window's row; the window opened first where
    // the window the last button opened took its place.
    std::function<void()> button(int n)
    {
        return [this, n] {
            if (support::CountRgb(support::GrabScreen(inside()), Red) < PictureLeast)
                ASSERT_NO_FATAL_FAILURE(open(Red));
            const QPoint at = rowButton(Red, n);
            ASSERT_FALSE(at.isNull());
            support::Click(at);
        };
    }
};

} // namespace

TEST_F(AlbumWindows, EachOpensAtItsDesignedSizeShowsItsLastControlAndTakesTheKeys)
{
    using namespace quorvane;
    // The main window at the size stored for it.
    support::CheckDesignedWindow(program, {"MainForm", "^ Quorvane$", QSize(15000, 10500), true},
                                 QStringLiteral("quorvane-window-main"));

    // From the thumbnails, with the command keys.
    const Case fromThumbnails[] = {
        {"options", keys("ctrl+o"), {"OptionsEntry", "", QSize(OptionsEntry::DesignWidth, OptionsEntry::DesignHeight)}},
        {"folder-chooser",
         keys("ctrl+l"),
         {"ChooseDirectory", "", QSize(ChooseDirectory::DesignWidth, ChooseDirectory::DesignHeight)}},
        {"search", keys("ctrl+f"), {"FindFiles", "", QSize(5550, 5715)}},
        {"selection-sort",
         keys("ctrl+s"),
         {"SelectionSort", "", QSize(SelectionSort::DesignWidth, SelectionSort::DesignHeight)}},
        // No album stored yet: the album editor, to make the first.
        {"album-editor", keys("ctrl+b"), {"AlbumEdit", "", QSize(AlbumEdit::DesignWidth, AlbumEdit::DesignHeight)}},
    };
    for (const Case &c : fromThumbnails)
        check(c);

    // A picture window, and the windows of its buttons.
    ASSERT_NO_FATAL_FAILURE(open(Red));
    support::CheckDesignedWindow(program, {"SingleImage", "", QSize()}, QStringLiteral("quorvane-window-picture"));
    const Case fromPicture[] = {
        {"rename", button(4), {"RenameFile", "", QSize(RenameFile::DesignWidth, RenameFile::DesignHeight)}},
        {"delete", button(7), {"DeleteVerify", "", QSize(DeleteVerify::DesignWidth, DeleteVerify::DesignHeight)}},
        {"print", button(9), {"PrinterSetup", "", QSize(PrinterSetup::DesignWidth, PrinterSetup::DesignHeight)}},
    };
    for (const Case &c : fromPicture)
        check(c);
}
