// The hover looks of the tool and option buttons on a real X server: the
// pointer moved for real, so the buttons get the window system's own enter
// and leave events.
#include "korbelle/MainForm.h"
#include "korbelle/core/DrawingState.h"
#include "platform/ui/PictureBox.h"
#include "tests/support/Snapshot.h"
#include "tests/support/ToolPanelFixture.h"
#include "tests/support/Waiting.h"

#include <QApplication>
#include <QCursor>
#include <QMdiArea>
#include <QTest>
#include <gtest/gtest.h>

using namespace korbelle;
using support::LookOf;

namespace {

class ToolHoverTest : public support::ToolPanelTest {
protected:
    // Moves the pointer onto the middle of the widget and waits for the looks.
    void pointAt(QWidget *widget)
    {
        QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
        QTest::qWait(150);
    }
    void pointAway()
    {
        QCursor::setPos(form->MdiClient->mapToGlobal(form->MdiClient->rect().center()));
        QTest::qWait(150);
    }
    bool looks(ui::SurfaceWidget *button, ButtonLook look)
    {
        return support::WaitFor([&] { return LookOf(button) == look; }, 2000);
    }
};

} // namespace

TEST_F(ToolHoverTest, TheButtonUnderThePointerIsRaisedTheOthersFlatAndThePressedOneSunken)
{
    load();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    pointAway();
    ui::PictureBox *pen = form->Cmd[tool::Pen];
    ui::PictureBox *fill = form->Cmd[tool::FloodFill];

    pointAt(pen);
    EXPECT_TRUE(looks(pen, ButtonLook::Raised));
    EXPECT_EQ(LookOf(fill), ButtonLook::Flat);
    EXPECT_EQ(LookOf(form->Cmd[tool::Cursor]), ButtonLook::Sunken);
    support::SaveSnapshot(form->LeftBar, QStringLiteral("korbelle_tool_buttons_hover"));

    pointAt(fill);
    EXPECT_TRUE(looks(fill, ButtonLook::Raised));
    EXPECT_TRUE(looks(pen, ButtonLook::Flat)) << "left: flat again";

    // The pressed one stays sunken under the pointer.
    pointAt(form->Cmd[tool::Cursor]);
    EXPECT_TRUE(looks(fill, ButtonLook::Flat));
    EXPECT_EQ(LookOf(form->Cmd[tool::Cursor]), ButtonLook::Sunken);

    // The option buttons of the pen's strip alike.
    QTest::mouseClick(pen, Qt::LeftButton);
    ui::PictureBox *straight = panel->Cmd3[1];
    pointAt(straight);
    EXPECT_TRUE(looks(straight, ButtonLook::Raised));
    EXPECT_EQ(LookOf(panel->Cmd3[0]), ButtonLook::Sunken);
    support::SaveSnapshot(panel->DrawToolbar(tool::Pen), QStringLiteral("korbelle_pen_strip_hover"));
    pointAway();
    EXPECT_TRUE(looks(straight, ButtonLook::Flat));
    EXPECT_EQ(LookOf(pen), ButtonLook::Sunken);
}
