#include "platform/core/KeyCodes.h"
#include "platform/ui/Form.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/Input.h"
#include "platform/ui/KeyRelay.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/UserControl.h"
#include "tests/support/Snapshot.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <map>

namespace {

// A control with two stored properties and an inner text box, as the custom controls are built.
class SampleControl : public ui::UserControl {
public:
    explicit SampleControl(QWidget *parent) : ui::UserControl(parent), m_text(new QLineEdit(this))
    {
        new ui::KeyRelay(m_text, this);
        m_text->setGeometry(2, 2, 100, 20);
    }
    QString Caption() const { return m_caption; }
    void setCaption(const QString &c)
    {
        m_caption = c;
        PropertyChanged(QStringLiteral("Caption"));
    }
    int Shape() const { return m_shape; }
    QLineEdit *text() const { return m_text; }
    QStringList ambientChanges;

protected:
    void InitProperties() override
    {
        m_caption = QStringLiteral("SampleControl");
        m_shape = 0;
    }
    void ReadProperties(const PropertyBag &bag) override
    {
        m_caption = bag.ReadProperty(QStringLiteral("Caption"), QStringLiteral("SampleControl")).toString();
        m_shape = bag.ReadProperty(QStringLiteral("Shape"), 0).toInt();
    }
    void WriteProperties(PropertyBag &bag) const override
    {
        bag.WriteProperty(QStringLiteral("Caption"), m_caption, QStringLiteral("SampleControl"));
        bag.WriteProperty(QStringLiteral("Shape"), m_shape, 0);
    }
    void AmbientChanged(const QString &name) override
    {
        ambientChanges << name;
        if (name == QLatin1String("BackColor"))
            surface().setBackColor(Ambient().BackColor);
    }

private:
    QString m_caption;
    int m_shape = 0;
    QLineEdit *m_text;
};

class SampleForm : public ui::Form {
public:
    QStringList calls;
    bool refuseClose = false;

protected:
    void Form_Load() override { calls << QStringLiteral("Load"); }
    void Form_QueryUnload(int &cancel, int mode) override
    {
        calls << QStringLiteral("QueryUnload %1").arg(mode);
        if (refuseClose)
            cancel = 1;
    }
    void Form_Unload(int &) override { calls << QStringLiteral("Unload"); }

public:
    void Form_Activate() override { calls << QStringLiteral("Activate"); }
    void Form_Deactivate() override { calls << QStringLiteral("Deactivate"); }
};

void sendMouse(QWidget *w, QEvent::Type type, QPoint local, QPoint global, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(local), QPointF(global), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST(UserControl, StoresOnlyPropertiesThatDifferFromTheirDefaults)
{
    ui::Form host;
    SampleControl control(&host);
    control.initNew();
    PropertyBag bag;
    control.save(bag);
    EXPECT_TRUE(bag.keys().isEmpty());

    QStringList heard;
    control.PropertyChangedNotice.connect([&](const QString &key) { heard << key; });
    control.setCaption(QStringLiteral("Play"));
    EXPECT_EQ(heard, QStringList{QStringLiteral("Caption")});
    control.save(bag);
    EXPECT_EQ(bag.keys(), QStringList{QStringLiteral("Caption")});

    SampleControl placed(&host);
    placed.load(bag);
    EXPECT_EQ(placed.Caption(), QStringLiteral("Play"));
    EXPECT_EQ(placed.Shape(), 0);
}

TEST(UserControl, HearsTheHostsAmbientChanges)
{
    ui::Form host;
    host.setBackColor(RGB(10, 20, 30));
    QWidget plain(&host); // a plain widget between them does not hide the host
    SampleControl control(&plain);
    EXPECT_EQ(control.Ambient().BackColor, RGB(10, 20, 30));
    EXPECT_EQ(control.backColor(), RGB(10, 20, 30));

    host.setBackColor(RGB(200, 100, 0));
    EXPECT_EQ(control.ambientChanges, QStringList{QStringLiteral("BackColor")});
    EXPECT_EQ(control.Ambient().BackColor, RGB(200, 100, 0));
    EXPECT_EQ(control.backColor(), RGB(200, 100, 0));

    QFont f(QStringLiteral("DejaVu Serif"), 14);
    host.setSurfaceFont(f);
    EXPECT_EQ(control.ambientChanges.last(), QStringLiteral("Font"));
    EXPECT_EQ(control.Ambient().Font.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_NE(control.font().family(), QStringLiteral("DejaVu Serif")); // only told, not changed
}

TEST(UserControl, HostsChangeKeysByReference)
{
    ui::Form host;
    SampleControl control(&host);
    host.resize(200, 60);
    control.resize(150, 30);
    host.show();
    control.text()->setFocus();

    // A host that zeroes the code of Delete stops it; one that turns "a" into "b" types "b".
    control.KeyDown.connect([](int &code, int &) {
        if (code == vk::Delete)
            code = 0;
    });
    control.KeyPress.connect([](int &ascii) {
        if (ascii == 'a')
            ascii = 'b';
        if (ascii == 'x')
            ascii = 0;
    });
    QTest::keyClicks(control.text(), QStringLiteral("axc"));
    EXPECT_EQ(control.text()->text(), QStringLiteral("bc"));
    control.text()->setCursorPosition(0);
    QTest::keyClick(control.text(), Qt::Key_Delete);
    EXPECT_EQ(control.text()->text(), QStringLiteral("bc"));
    QTest::keyClick(control.text(), Qt::Key_End);
    QTest::keyClick(control.text(), Qt::Key_Backspace);
    EXPECT_EQ(control.text()->text(), QStringLiteral("b"));
}

TEST(SurfaceWidget, WindowHandlesAreDistinctDecimalText)
{
    ui::Form a, b;
    bool ok = false;
    a.hwnd().toULongLong(&ok);
    EXPECT_TRUE(ok);
    EXPECT_NE(a.hwnd(), b.hwnd());
    EXPECT_EQ(a.internalWinId(), WId(0)); // asking for hwnd needs no native window
}

TEST(SurfaceWidget, ClickNeedsTheLeftButtonReleasedInside)
{
    ui::Form form;
    form.resize(100, 100);
    int clicks = 0;
    QStringList mouse;
    form.Click.connect([&] { ++clicks; });
    form.MouseDown.connect(
        [&](int &b, int &, double &x, double &y) { mouse << QStringLiteral("down %1 %2 %3").arg(b).arg(x).arg(y); });
    form.MouseUp.connect([&](int &b, int &, double &, double &) { mouse << QStringLiteral("up %1").arg(b); });
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(10, 20));
    QTest::mouseClick(&form, Qt::RightButton, {}, QPoint(10, 20));
    QTest::mousePress(&form, Qt::LeftButton, {}, QPoint(10, 20));
    QTest::mouseRelease(&form, Qt::LeftButton, {}, QPoint(150, 20)); // released outside
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(mouse.first(), QStringLiteral("down 1 150 300")); // twips
    EXPECT_EQ(mouse[3], QStringLiteral("up 2"));
}

TEST(SurfaceWidget, MouseMoveIsRaisedWithoutAButtonHeld)
{
    ui::Form form;
    form.setGeometry(50, 50, 100, 100);
    ui::PictureBox box(&form);
    box.setGeometry(40, 40, 40, 40);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QStringList moves;
    form.MouseMove.connect(
        [&](int &b, int &, double &x, double &y) { moves << QStringLiteral("form %1 %2 %3").arg(b).arg(x).arg(y); });
    box.MouseMove.connect(
        [&](int &b, int &, double &x, double &y) { moves << QStringLiteral("box %1 %2 %3").arg(b).arg(x).arg(y); });
    QTest::mouseMove(form.windowHandle(), QPoint(10, 20));
    QTest::mouseMove(form.windowHandle(), QPoint(50, 45));
    EXPECT_EQ(moves, (QStringList{"form 0 150 300", "box 0 150 75"}));
}

TEST(SurfaceWidget, ASurfaceNeverDrawnOnShowsItsBackColourAndStillKeepsNoPixels)
{
    ui::Form form;
    form.resize(120, 80);
    form.setBackColor(RGB(10, 200, 30));
    ui::PictureBox box(&form);
    box.setGeometry(20, 10, 50, 40);
    box.setBackColor(RGB(200, 0, 100));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QImage before = form.grab().toImage();
    support::SaveSnapshot(before, QStringLiteral("surfacewidget_plain"));
    EXPECT_EQ(before.pixel(5, 5), qRgb(10, 200, 30));
    EXPECT_EQ(before.pixel(119, 79), qRgb(10, 200, 30));
    EXPECT_EQ(before.pixel(30, 20), qRgb(200, 0, 100));
    EXPECT_TRUE(form.surface().plain());
    EXPECT_TRUE(box.surface().plain());

    // Drawn on, it shows what was drawn over the same colour.
    box.surface().setDrawWidth(1);
    box.surface().box(0, 0, 150, 150, RGB(0, 0, 255), true);
    const QImage after = form.grab().toImage();
    EXPECT_EQ(after.pixel(20, 10), qRgb(0, 0, 255));
    EXPECT_EQ(after.pixel(40, 30), qRgb(200, 0, 100));
    EXPECT_EQ(after.pixel(5, 5), qRgb(10, 200, 30));
    EXPECT_FALSE(box.surface().plain());
}

TEST(GraphicControls, PaintInOrderAndTakeTheirMouse)
{
    ui::Form form;
    form.resize(120, 80);
    form.setBackColor(RGB(255, 255, 255));
    ui::ShapeControl shape(&form);
    shape.move(150, 150, 600, 600); // pixels 10..49
    shape.setBackOpaque(true);
    shape.setBackColor(RGB(0, 0, 255));
    ui::LabelControl label(&form);
    label.setBackColor(RGB(255, 255, 0));
    label.move(450, 450, 900, 300); // pixels 30..89 x 30..49, above the shape
    label.setCaption(QStringLiteral("Label"));
    ui::LineControl line(&form);
    line.setPoints(0, 1050, 1500, 1050); // row 70, pixels 0..99
    line.setBorderColor(RGB(255, 0, 0));

    QImage image = form.grab().toImage();
    support::SaveSnapshot(image, QStringLiteral("graphic_controls"));
    EXPECT_EQ(image.pixel(15, 15) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(image.pixel(49, 49) & 0xFFFFFF, 0xFFFF00u); // the label is on top
    EXPECT_EQ(image.pixel(100, 70) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(image.pixel(99, 70) & 0xFFFFFF, 0xFF0000u);
    shape.zOrder(true);
    image = form.grab().toImage();
    EXPECT_EQ(image.pixel(45, 45) & 0xFFFFFF, 0x0000FFu);
    label.zOrder(true);

    int labelClicks = 0, formClicks = 0;
    double downX = -1;
    label.Click.connect([&] { ++labelClicks; });
    label.MouseDown.connect([&](int &, int &, double &x, double &) { downX = x; });
    form.Click.connect([&] { ++formClicks; });
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(labelClicks, 1);
    EXPECT_EQ(formClicks, 0);
    EXPECT_EQ(downX, 150); // relative to the label
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(110, 10));
    EXPECT_EQ(formClicks, 1);
}

TEST(GraphicControls, LabelsShowMarkupAsTyped)
{
    ui::Form form;
    form.resize(300, 60);
    ui::LabelControl label(&form);
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("<b>holiday</b> & <i>sea</i>.jpg"));
    const QFontMetrics m = form.surface().fontMetrics(label.font());
    EXPECT_EQ(label.width(), m.horizontalAdvance(label.caption()) * 15.0);
    EXPECT_EQ(label.height(), m.height() * 15.0);
    support::SaveSnapshot(&form, QStringLiteral("label_plain_text"));
}

TEST(Form, RunsItsLifecycleInOrder)
{
    SampleForm form;
    form.Show();
    EXPECT_TRUE(form.isVisible());
    form.Show();
    EXPECT_EQ(form.calls.count(QStringLiteral("Load")), 1);

    form.refuseClose = true;
    EXPECT_FALSE(form.Unload());
    EXPECT_TRUE(form.isVisible());
    form.close(); // the user closes it: refused as well
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.calls.filter(QStringLiteral("QueryUnload")),
              (QStringList{QStringLiteral("QueryUnload 1"), QStringLiteral("QueryUnload 0")}));

    form.refuseClose = false;
    int unloaded = 0;
    form.Unloaded.connect([&] { ++unloaded; });
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(unloaded, 1);
    EXPECT_EQ(form.calls.last(), QStringLiteral("Unload"));
    form.Show();
    EXPECT_EQ(form.calls.count(QStringLiteral("Load")), 2);
}

TEST(Form, AWindowHiddenAndShownAgainIsActivatedAgain)
{
    SampleForm form;
    form.Show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.calls.contains(QStringLiteral("Activate")); }, 2000));
    // Coming back to the program activates nothing again.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&form);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.calls.count(QStringLiteral("Activate")), 1);

    form.Hide();
    EXPECT_EQ(form.calls.last(), QStringLiteral("Deactivate"));
    form.Show();
    QApplication::setActiveWindow(&form);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.calls.count(QStringLiteral("Activate")) == 2; }, 2000));
    EXPECT_EQ(form.calls.count(QStringLiteral("Deactivate")), 1);
}

TEST(Form, ModalShowReturnsWhenTheWindowUnloads)
{
    SampleForm form;
    QTimer::singleShot(50, &form, [&] { form.Unload(); });
    form.Show(true);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.isModalShown());
    EXPECT_EQ(form.calls.last(), QStringLiteral("Unload"));
}

TEST(Form, AModalWindowThatChangesItsFlagsStaysModal)
{
    SampleForm form;
    bool stillModal = false;
    bool stillVisible = false;
    QTimer::singleShot(50, &form, [&] {
        form.setOnTop(true);
        form.setBorderStyle(ui::border::FixedDialog);
        form.setOnTop(false);
        QTimer::singleShot(50, &form, [&] {
            stillModal = form.isModalShown();
            stillVisible = form.isVisible();
            form.Unload();
        });
    });
    form.Show(true);
    EXPECT_TRUE(stillModal) << "the modal run ended when the flags changed";
    EXPECT_TRUE(stillVisible);
    EXPECT_FALSE(form.isModalShown());
}

TEST(Form, PositionAndSizeAreInTwips)
{
    ui::Form form;
    form.Move(1500, 750, 4500, 3000);
    EXPECT_EQ(form.Left(), 1500);
    EXPECT_EQ(form.Top(), 750);
    EXPECT_EQ(form.Width(), 4500);
    EXPECT_EQ(form.Height(), 3000);
    EXPECT_EQ(form.scaleWidth(), 4500); // no frame on this platform
    form.setWindowStateCode(ui::state::Minimized);
    EXPECT_EQ(form.windowStateCode(), ui::state::Minimized);
    form.setWindowStateCode(ui::state::Normal);
    EXPECT_EQ(form.windowStateCode(), ui::state::Normal);
}

TEST(Form, AFramelessFormFollowsTheMouse)
{
    ui::Form form;
    form.setBorderStyle(ui::border::None);
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    form.setGeometry(100, 100, 200, 100);
    form.show();
    form.MouseDown.connect([&](int &, int &, double &, double &) { form.beginDrag(); });
    const QPoint start = form.pos();
    // A click moves nothing.
    sendMouse(&form, QEvent::MouseButtonPress, {20, 20}, start + QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(form.dragging());
    sendMouse(&form, QEvent::MouseButtonRelease, {20, 20}, start + QPoint(20, 20), Qt::LeftButton, Qt::NoButton);
    sendMouse(&form, QEvent::MouseMove, {50, 40}, start + QPoint(50, 40), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(form.pos(), start);
    EXPECT_FALSE(form.dragging());
    // A drag: the point pressed stays under the pointer.
    sendMouse(&form, QEvent::MouseButtonPress, {20, 20}, start + QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    sendMouse(&form, QEvent::MouseMove, {50, 40}, start + QPoint(50, 40), Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(form.dragging());
    EXPECT_EQ(form.pos(), start + QPoint(30, 20));
    sendMouse(&form, QEvent::MouseButtonRelease, {60, 60}, start + QPoint(60, 60), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(form.pos(), start + QPoint(40, 40));
    EXPECT_FALSE(form.dragging());
    sendMouse(&form, QEvent::MouseMove, {0, 0}, start, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(form.pos(), start + QPoint(40, 40));
}

TEST(Form, KeepOnTopSetsAndClears)
{
    ui::Form form;
    form.show();
    form.setOnTop(true);
    EXPECT_TRUE(form.onTop());
    EXPECT_TRUE(form.isVisible());
    form.setOnTop(false);
    EXPECT_FALSE(form.onTop());
    EXPECT_TRUE(form.isVisible());
}

TEST(Form, KeyPreviewSeesTheControlsKeysFirst)
{
    class PreviewForm : public ui::Form {
    public:
        QList<int> codes;

    protected:
        void Form_KeyDown(int &code, int &) override
        {
            codes << code;
            if (code == (vk::F1 + 4))
                code = 0;
        }
    } form;
    QLineEdit edit(&form);
    form.setKeyPreview(true);
    form.show();
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_F5);
    QTest::keyClicks(&edit, QStringLiteral("q"));
    // A key the control leaves comes up to the form, which has had it once.
    QTest::keyClick(&edit, Qt::Key_F6);
    EXPECT_EQ(form.codes, (QList<int>{(vk::F1 + 4), 'Q', vk::F1 + 5}));
    // Without a control the form's own key reaches its handler.
    form.setFocus();
    QTest::keyClick(&form, Qt::Key_F6);
    EXPECT_EQ(form.codes.size(), 4);
    EXPECT_EQ(edit.text(), QStringLiteral("q"));
    // An open menu of the form keeps its keys: Esc closes the menu only.
    QMenu menu(&form);
    menu.addAction(QStringLiteral("Item"));
    menu.popup(form.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QTest::keyClick(&menu, Qt::Key_Escape);
    EXPECT_EQ(form.codes.size(), 4);
    EXPECT_FALSE(menu.isVisible());
}

TEST(Input, SendKeysMovesTheFocus)
{
    ui::Form form;
    QLineEdit first(&form), second(&form), third(&form);
    form.show();
    QApplication::setActiveWindow(&form);
    first.setFocus();
    ASSERT_TRUE(ui::SendKeys(QStringLiteral("{TAB}")));
    ui::DoEvents();
    EXPECT_TRUE(second.hasFocus());
    ui::SendKeys(QStringLiteral("{TAB}"));
    ui::DoEvents();
    EXPECT_TRUE(third.hasFocus());
    ui::SendKeys(QStringLiteral("+{TAB}"));
    ui::DoEvents();
    EXPECT_TRUE(second.hasFocus());
    ui::SendKeys(QStringLiteral("ab{ENTER}"));
    ui::DoEvents();
    EXPECT_EQ(second.text(), QStringLiteral("ab"));
    EXPECT_FALSE(ui::SendKeys(QStringLiteral("{NOSUCHKEY}")));
    EXPECT_FALSE(ui::SendKeys(QStringLiteral("{TAB")));
}

TEST(Input, TheHookSeesAndMayConsumeEvents)
{
    ui::Form form;
    form.resize(100, 100);
    form.show();
    int wheels = 0, seen = 0;
    int clicks = 0;
    form.Click.connect([&] { ++clicks; });
    const int id = ui::InputHook::instance().add([&](QObject *, QEvent *e) {
        ++seen;
        if (e->type() == QEvent::Wheel) {
            ++wheels;
            return true;
        }
        return false;
    });
    QWheelEvent wheel(QPointF(10, 10), QPointF(form.mapToGlobal(QPoint(10, 10))), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&form, &wheel);
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(wheels, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_GE(seen, 3);
    ui::InputHook::instance().remove(id);
    EXPECT_FALSE(ui::InputHook::instance().active());
}

TEST(Input, TheHookSeesAnIgnoredEventOnceNotAgainAtEachParent)
{
    // A widget that ignores mouse, wheel and keys: Qt hands them on to its parents.
    ui::Form form;
    form.resize(200, 200);
    ui::PictureBox box(&form);
    box.setGeometry(10, 10, 150, 150);
    QWidget inner(&box);
    inner.setGeometry(10, 10, 100, 100);
    inner.setFocusPolicy(Qt::StrongFocus);
    form.show();
    inner.setFocus();
    std::map<int, QList<QObject *>> seen;
    const int id = ui::InputHook::instance().add([&](QObject *receiver, QEvent *e) {
        seen[e->type()] << receiver;
        return false;
    });
    // As the window system delivers them: spontaneous, so that Qt propagates them.
    QWheelEvent wheel(QPointF(5, 5), inner.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(&inner, &wheel);
    QTest::mousePress(&inner, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&inner, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(&inner, Qt::Key_A);
    // Two separate turns at the same spot are two events.
    QWheelEvent again(QPointF(5, 5), inner.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&again);
    qApp->notify(&inner, &again);
    ui::InputHook::instance().remove(id);

    const QList<QObject *> once{&inner};
    const QList<QObject *> twice{&inner, &inner};
    EXPECT_EQ(seen[QEvent::Wheel], twice);
    EXPECT_EQ(seen[QEvent::MouseButtonPress], once);
    EXPECT_EQ(seen[QEvent::MouseButtonRelease], once);
    EXPECT_EQ(seen[QEvent::KeyPress], once);
    EXPECT_EQ(seen[QEvent::KeyRelease], once);
}

TEST(Input, TheHookSeesAWheelTurnOnceThoughAScrollAreaHandsItToItsScrollBar)
{
    // A window in a scroll area's viewport that ignores the wheel: the area
    // takes the turn and gives the same event to its scroll bar.
    QScrollArea area;
    area.resize(200, 200);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui::Form form;
    form.resize(180, 600);
    area.setWidget(&form);
    area.show();
    int wheels = 0;
    const int id = ui::InputHook::instance().add([&](QObject *, QEvent *e) {
        wheels += e->type() == QEvent::Wheel;
        return false;
    });
    QWheelEvent wheel(QPointF(5, 5), form.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(&form, &wheel);
    ui::InputHook::instance().remove(id);
    EXPECT_GT(area.verticalScrollBar()->value(), 0) << "the area scrolled";
    area.takeWidget();
    EXPECT_EQ(wheels, 1);
}

TEST(PictureBox, ShowsItsPictureBehindTheDrawing)
{
    ui::Form form;
    ui::PictureBox box(&form);
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(QColor(0, 128, 0));
    box.setAutoSize(true);
    box.setPicture(picture);
    EXPECT_EQ(box.size(), QSize(30, 20));
    box.setBorderStyle(1);
    box.setPicture(picture);
    EXPECT_EQ(box.size(), QSize(34, 24));
    box.surface().line(0, 0, 150, 0, RGB(255, 0, 0));
    const QImage image = box.grab().toImage();
    support::SaveSnapshot(image, QStringLiteral("picture_box"));
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0x808080u); // the sunken frame, on the outermost pixels
    EXPECT_EQ(image.pixel(33, 23) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(image.pixel(32, 22) & 0xFFFFFF, 0xC0C0C0u);
    EXPECT_EQ(image.pixel(2, 2) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(image.pixel(5, 10) & 0xFFFFFF, 0x008000u);
}

TEST(PictureBox, GrowsToALargerPictureAndHoldsAllOfIt)
{
    ui::Form form;
    ui::PictureBox box(&form);
    box.hide(); // as the measuring boxes of the windows are
    box.setAutoSize(true);
    for (const QSize size : {QSize(20, 10), QSize(300, 200), QSize(40, 250)}) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(0, 0, 200));
        picture.setPixel(size.width() - 1, size.height() - 1, qRgb(250, 0, 0));
        box.setPicture(picture);
        const QImage &shown = box.surface().image();
        ASSERT_EQ(shown.size(), size);
        EXPECT_EQ(shown.pixel(size.width() - 1, size.height() - 1) & 0xFFFFFF, 0xFA0000u) << size.width();
        EXPECT_EQ(shown.pixel(size.width() / 2, size.height() / 2) & 0xFFFFFF, 0x0000C8u) << size.width();
    }
    // Switched on after the picture came: the same.
    ui::PictureBox later(&form);
    QImage picture(260, 180, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 200));
    later.setPicture(picture);
    later.setAutoSize(true);
    EXPECT_EQ(later.surface().image().pixel(250, 170) & 0xFFFFFF, 0x0000C8u);
}

TEST(GraphicControls, LabelsWrapAtBlanksOnly)
{
    ui::Form form;
    form.resize(300, 100);
    ui::LabelControl words(&form);
    const QFontMetrics m = form.surface().fontMetrics(words.font());
    words.move(0, 0, (m.horizontalAdvance(QStringLiteral("three")) + 4) * 15.0, 600);
    words.setWordWrap(true);
    words.setAutoSize(true);
    words.setCaption(QStringLiteral("one two three"));
    EXPECT_EQ(words.height(), 3 * m.height() * 15.0);

    // A path has no blank to wrap at: it stays on one line, cut at the edge.
    ui::LabelControl path(&form);
    path.setBackColor(RGB(255, 255, 255));
    path.setForeColor(RGB(0, 0, 0));
    const QString text = QStringLiteral("/home/ann/Pictures/Holidays/2003");
    const int halfWidth = m.horizontalAdvance(text) / 2;
    path.move(0, 900, halfWidth * 15.0, 3 * m.height() * 15.0);
    path.setCaption(text);
    const QImage image = form.grab().toImage();
    support::SaveSnapshot(image, QStringLiteral("label_wrapping"));
    auto inked = [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < halfWidth; ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(60, 60 + m.height()));
    EXPECT_FALSE(inked(60 + m.height(), 60 + 3 * m.height()));
}
