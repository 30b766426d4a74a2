// Forms as MDI children of a main window's child-window area.
#include "platform/ui/Form.h"
#include "tests/support/Snapshot.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ChildForm : public ui::Form {
public:
    explicit ChildForm(QString name, QStringList *log) : m_name(std::move(name)), m_log(log) { setMdiChild(true); }
    void Form_Activate() override { *m_log << m_name + QStringLiteral(" Activate"); }
    void Form_Deactivate() override { *m_log << m_name + QStringLiteral(" Deactivate"); }

protected:
    void Form_Load() override { *m_log << m_name + QStringLiteral(" Load"); }

private:
    QString m_name;
    QStringList *m_log;
};

// A main window whose client area is the child-window area.
struct MainWindow {
    ui::Form form;
    QMdiArea *area;
    QStringList log;

    MainWindow()
    {
        area = new QMdiArea(&form);
        area->setBackground(Qt::black);
        form.setGeometry(50, 50, 640, 480);
        area->setGeometry(0, 0, 640, 480);
        ui::SetMdiArea(area);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    ~MainWindow() { ui::SetMdiArea(nullptr); }
};

TEST(MdiChild, StaysTopLevelWithoutAnArea)
{
    QStringList log;
    ChildForm child(QStringLiteral("A"), &log);
    child.Move(1500, 750, 3000, 1500);
    child.Show();
    EXPECT_TRUE(child.isWindow());
    EXPECT_EQ(child.subWindow(), nullptr);
    EXPECT_EQ(child.Left(), 1500);
}

TEST(MdiChild, LivesInASubWindowPlacedInTwipsOfTheArea)
{
    MainWindow main;
    ChildForm child(QStringLiteral("A"), &main.log);
    child.setBorderStyle(ui::border::None);
    child.Load();
    ASSERT_NE(child.subWindow(), nullptr);
    EXPECT_FALSE(child.isWindow());
    EXPECT_TRUE(child.subWindow()->windowFlags().testFlag(Qt::FramelessWindowHint));
    child.Move(1500, 750, 3000, 1500);
    child.Show();
    EXPECT_EQ(child.subWindow()->geometry(), QRect(100, 50, 200, 100));
    EXPECT_EQ(child.Left(), 1500);
    EXPECT_EQ(child.Top(), 750);
    EXPECT_EQ(child.Width(), 3000);
    EXPECT_EQ(child.Height(), 1500);
    EXPECT_EQ(child.scaleWidth(), 3000); // frameless: the form fills its sub-window
    EXPECT_EQ(child.mapTo(&main.form, QPoint(0, 0)), QPoint(100, 50));

    child.setWindowStateCode(ui::state::Maximized);
    EXPECT_EQ(child.windowStateCode(), ui::state::Maximized);
    EXPECT_EQ(child.subWindow()->size(), main.area->viewport()->size());
    child.setWindowStateCode(ui::state::Normal);
    EXPECT_EQ(child.windowStateCode(), ui::state::Normal);
    EXPECT_FALSE(main.form.windowState().testFlag(Qt::WindowMaximized));
    support::SaveSnapshot(&main.form, QStringLiteral("mdi_child_frameless"));
}

TEST(MdiChild, ActivatesWithItsSubWindow)
{
    MainWindow main;
    ChildForm a(QStringLiteral("A"), &main.log), b(QStringLiteral("B"), &main.log);
    a.Move(0, 0, 3000, 1500);
    b.Move(4500, 0, 3000, 1500);
    a.Show();
    b.Show();
    QTest::qWait(20);
    EXPECT_EQ(main.log, (QStringList{"A Load", "A Activate", "B Load", "A Deactivate", "B Activate"}));
    EXPECT_EQ(ui::Form::lastActive(), &b);

    main.log.clear();
    main.area->setActiveSubWindow(a.subWindow());
    EXPECT_EQ(main.log, (QStringList{"B Deactivate", "A Activate"}));

    // Unloading the active child deactivates nothing; the next one activates.
    main.log.clear();
    EXPECT_TRUE(a.Unload());
    QTest::qWait(20);
    EXPECT_FALSE(a.subWindow()->isVisible());
    EXPECT_FALSE(main.log.contains("A Deactivate"));
}

TEST(MdiChild, ASecondWindowOfTheProgramDeactivatesTheChildAndComingBackActivatesIt)
{
    MainWindow main;
    ChildForm a(QStringLiteral("A"), &main.log);
    a.Show();
    QTest::qWait(20);
    main.log.clear();
    ui::Form dialog;
    dialog.setGeometry(700, 50, 100, 100);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::qWait(20);
    EXPECT_EQ(main.log, (QStringList{"A Deactivate"}));
    main.log.clear();
    main.form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main.form));
    QTest::qWait(20);
    EXPECT_EQ(main.log, (QStringList{"A Activate"}));
}

TEST(MdiChild, DestroyingTheMainWindowTakesTheChildrenAlong)
{
    QStringList log;
    auto *main = new ui::Form;
    auto *area = new QMdiArea(main);
    ui::SetMdiArea(area);
    QPointer<ChildForm> child = new ChildForm(QStringLiteral("A"), &log);
    child->Show();
    delete main;
    EXPECT_TRUE(child.isNull());
    ui::SetMdiArea(nullptr);

    // And a child destroyed first leaves no empty sub-window behind.
    auto *main2 = new ui::Form;
    auto *area2 = new QMdiArea(main2);
    ui::SetMdiArea(area2);
    auto *child2 = new ChildForm(QStringLiteral("B"), &log);
    child2->Show();
    QPointer<QMdiSubWindow> sub = child2->subWindow();
    delete child2;
    QTest::qWait(10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sub.isNull());
    ui::SetMdiArea(nullptr);
    delete main2;
}

} // namespace
