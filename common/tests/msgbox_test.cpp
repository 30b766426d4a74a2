#include "common/Beep.h"
#include "common/MessageBox.h"
#include "common/MessageLog.h"
#include "common/MessageSink.h"
#include "common/MsgBoxEnhanced.h"
#include "platform/core/Twips.h"
#include "platform/ui/Form.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "tests/support/Files.h"
#include "tests/support/MessageLogFile.h"
#include "tests/support/Pixels.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/Waiting.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

class CountingSound : public SoundOutput {
public:
    int beeps = 0;
    void PlayBeep(BeepKind) override { ++beeps; }
};

QList<MessageBox *> shownBoxes()
{
    QList<MessageBox *> boxes;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<MessageBox *>(w); box && box->isVisible())
            boxes << box;
    }
    return boxes;
}

// Runs `action` once a message box (with `text`, when given) is shown and active.
void whenShown(std::function<void(MessageBox *)> action, const QString &text = QString())
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    const QDeadlineTimer deadline(5000);
    QObject::connect(timer, &QTimer::timeout, [timer, deadline, action, text] {
        for (MessageBox *box : shownBoxes()) {
            if (QApplication::activeWindow() == box && (text.isEmpty() || box->MsgText->caption() == text)) {
                timer->stop();
                timer->deleteLater();
                action(box);
                return;
            }
        }
        if (deadline.hasExpired()) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no message box was shown";
            for (MessageBox *box : shownBoxes())
                box->Answer(-99);
        }
    });
    timer->start();
}

QPushButton *buttonNamed(MessageBox *box, const QString &caption)
{
    for (QPushButton *b : box->MsgButton) {
        if (b->isVisible() && b->text() == caption)
            return b;
    }
    return nullptr;
}

class MsgBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ReleaseGlobalMsgBox();
        GlobalMsgBox();
        SetSoundOutput(&sound);
    }
    void TearDown() override
    {
        for (MessageBox *box : shownBoxes())
            box->Answer(0);
        SetSoundOutput(nullptr);
        ReleaseGlobalMsgBox();
        QTest::qWait(20);
    }
    CountingSound sound;
};

} // namespace

TEST(DecodeButtons, TakesTheCodeApart)
{
    struct Case {
        int buttons;
        QStringList captions;
        int iconGroup;
        int defaultIndex;
    };
    const QString ok = "&OK", cancel = "Cancel", yes = "&Yes", no = "&No";
    const Case cases[] = {
        {0, {ok}, 0, 0},
        {1, {ok, cancel}, 0, 0},
        {2, {"&Abort", "&Retry", "&Ignore"}, 0, 0},
        {3 + 512, {yes, no, cancel}, 0, 2},
        {36, {yes, no}, 2, 0},
        {292, {yes, no}, 2, 1},
        {48, {ok}, 3, 0},
        {16 + 5, {"&Retry", cancel}, 1, 0},
        {64 + 7, {ok}, 4, 0}, // sets 6 to 15 are one OK button
        {4144, {ok}, 3, -1},  // 4096 only pushes the default out of range
        {1 + 768, {ok, cancel}, 0, -1},
        {80, {ok}, 5, 0},
        {-1, {ok}, 0, 0},
        {-300, {ok}, -18, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.buttons);
        const ButtonsCode code = DecodeButtons(c.buttons);
        EXPECT_EQ(code.captions, c.captions);
        EXPECT_EQ(code.iconGroup, c.iconGroup);
        EXPECT_EQ(code.defaultIndex, c.defaultIndex);
    }
    EXPECT_EQ(AnswerOfCaption("&No"), 7);
    EXPECT_EQ(AnswerOfCaption("Cancel"), 2);
    EXPECT_EQ(AnswerOfCaption("Button1"), -1);
}

TEST_F(MsgBoxTest, LetsNormaliseWhatTheyStore)
{
    MsgBoxEnhanced &box = GlobalMsgBox();
    struct Case {
        std::function<void(int)> let;
        std::function<int()> get;
        int value;
        int expected;
    };
    auto direction = [&](int v) { box.setGradientDirection(v); };
    auto getDirection = [&] { return box.GradientDirection(); };
    const Case cases[] = {
        {direction, getDirection, 1, 1},
        {direction, getDirection, 4, 4},
        {direction, getDirection, 5, 6},
        {direction, getDirection, 6, 5},
        {direction, getDirection, 15, 16},
        {direction, getDirection, 16, 15},
        {direction, getDirection, 0, 1},
        {direction, getDirection, 17, 1},
        {[&](int v) { box.setTimerSeconds(v); }, [&] { return box.TimerSeconds(); }, -5, 0},
        {[&](int v) { box.setTimerSeconds(v); }, [&] { return box.TimerSeconds(); }, 7, 7},
        {[&](int v) { box.setStartUpPosition(v); }, [&] { return box.StartUpPosition(); }, 3, 2},
        {[&](int v) { box.setStartUpPosition(v); }, [&] { return box.StartUpPosition(); }, 0, 0},
        {[&](int v) { box.setHeadingType(v); }, [&] { return box.HeadingType(); }, 2, 0},
        {[&](int v) { box.setHeadingType(v); }, [&] { return box.HeadingType(); }, 1, 1},
        {[&](int v) { box.setTextAlignment(v); }, [&] { return box.TextAlignment(); }, 3, 0},
        {[&](int v) { box.setTextAlignment(v); }, [&] { return box.TextAlignment(); }, 2, 2},
        {[&](int v) { box.setTop(v); }, [&] { return box.Top(); }, -10, 0},
        {[&](int v) { box.setLeft(v); }, [&] { return box.Left(); }, 450, 450},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        cases[i].let(cases[i].value);
        EXPECT_EQ(cases[i].get(), cases[i].expected);
    }

    // -1 stands for each colour's default system colour.
    box.setBackColorHeading(RGB(1, 2, 3));
    box.setBackColorHeading(0xFFFFFFFFu);
    EXPECT_EQ(box.BackColorHeading(), 0x80000002u);
    box.setBackColorBody(0xFFFFFFFFu);
    EXPECT_EQ(box.BackColorBody(), 0x8000000Fu);
    box.setBackColorButtons(0xFFFFFFFFu);
    EXPECT_EQ(box.BackColorButtons(), 0x8000000Fu);
    box.setForeColorBody(0xFFFFFFFFu);
    EXPECT_EQ(box.ForeColorBody(), 0x80000012u);
    box.setForeColorHeading(0xFFFFFFFFu);
    EXPECT_EQ(box.ForeColorHeading(), 0x8000000Eu);
}

TEST_F(MsgBoxTest, ANewObjectStartsFromTheDefaultsSharedOnesIncluded)
{
    StyleMessageBox();
    GlobalMsgBox().setTimerSeconds(5);
    GlobalMsgBox().setModal(false);
    GlobalMsgBox().setDefaultTitle("Quorvane");
    EXPECT_EQ(MsgBackColorBody, RGB(255, 255, 255));
    EXPECT_TRUE(MsgGradientPaint);
    EXPECT_EQ(MsgHeadingType, 1);
    EXPECT_TRUE(MsgMoveable);
    EXPECT_EQ(GlobalMsgBox().TextAlignment(), 2);

    ReleaseGlobalMsgBox();
    MsgBoxEnhanced &fresh = GlobalMsgBox();
    EXPECT_EQ(fresh.BackColorBody(), 0x8000000Fu);
    EXPECT_FALSE(fresh.GradientPaint());
    EXPECT_EQ(fresh.HeadingType(), 0);
    EXPECT_FALSE(fresh.Moveable());
    EXPECT_TRUE(fresh.Modal());
    EXPECT_TRUE(fresh.KeepOnTop());
    EXPECT_EQ(fresh.TimerSeconds(), 0);
    EXPECT_TRUE(fresh.SoundBeep());
    EXPECT_TRUE(fresh.ControlBox());
    EXPECT_EQ(fresh.StartUpPosition(), 2);
    EXPECT_EQ(fresh.DefaultTitle(), QString());
    EXPECT_EQ(fresh.IconWidth(), fresh.IconHeight());
    EXPECT_GT(fresh.IconWidth(), 0);
    EXPECT_EQ(fresh.IconIds(), (QList<int>{32513, 32514, 32515, 32516}));
}

TEST_F(MsgBoxTest, EachWayOfAnsweringGivesItsAnswer)
{
    struct Case {
        const char *name;
        int buttons;
        std::function<void(MessageBox *)> act;
        int expected;
    };
    auto click = [](const char *caption) {
        return [caption](MessageBox *box) {
            QPushButton *b = buttonNamed(box, caption);
            ASSERT_NE(b, nullptr) << caption;
            QTest::mouseClick(b, Qt::LeftButton);
        };
    };
    auto key = [](Qt::Key k) {
        return [k](MessageBox *box) {
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : box;
            QTest::keyClick(target, k);
        };
    };
    auto closeBox = [](MessageBox *box) {
        const QPoint at(box->ControlBoxUp->pixelBounds().center());
        QTest::mousePress(box->TopHeading, Qt::LeftButton, {}, at);
        EXPECT_EQ(box->ControlBoxUp->picture(), box->ControlBoxDn->picture()); // the pressed look
        QTest::mouseRelease(box->TopHeading, Qt::LeftButton, {}, at);
    };
    const Case cases[] = {
        {"OK", 0, click("&OK"), 1},
        {"Cancel", 1, click("Cancel"), 2},
        {"Abort", 2, click("&Abort"), 3},
        {"Retry", 2, click("&Retry"), 4},
        {"Ignore", 2, click("&Ignore"), 5},
        {"Yes", 3, click("&Yes"), 6},
        {"No", 3, click("&No"), 7},
        {"Esc", 0, key(Qt::Key_Escape), 2},
        {"Esc with OK and Cancel", 1, key(Qt::Key_Escape), 2},
        {"close box", 4, closeBox, 2},
        {"closed by the window manager", 4, [](MessageBox *box) { box->close(); }, 0},
        {"Enter on the default button", 292, key(Qt::Key_Return), 7},
        {"Space on the default button", 36, key(Qt::Key_Space), 6},
        {"the marked letter", 4, key(Qt::Key_N), 7},
        {"a letter no button marks", 0,
         [](MessageBox *box) {
             QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Z);
             EXPECT_TRUE(box->isVisible());
             box->Answer(1);
         },
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        whenShown(c.act);
        EXPECT_EQ(GlobalMsgBox().MsgBox(QStringLiteral("Answer me"), c.buttons, "Test"), c.expected);
        EXPECT_EQ(MsgResult, c.expected);
        EXPECT_TRUE(shownBoxes().isEmpty());
    }
}

TEST_F(MsgBoxTest, TheCountDownAnswersZeroAndStartsAgainOnReturn)
{
    GlobalMsgBox().setTimerSeconds(1);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(GlobalMsgBox().MsgBox("Closing by itself", 4), 0);
    EXPECT_GE(clock.elapsed(), 900);

    // Leaving the box and coming back starts the second again.
    GlobalMsgBox().setModal(false);
    EXPECT_EQ(GlobalMsgBox().MsgBox("Wait for me", 0), 0);
    ASSERT_EQ(shownBoxes().size(), 1);
    MessageBox *box = shownBoxes().first();
    ASSERT_TRUE(support::WaitFor([&] { return QApplication::activeWindow() == box; }, 1000));
    ui::Form other;
    other.Move(0, 0, 1500, 1500);
    QTest::qWait(600);
    other.Show();
    other.activateWindow();
    ASSERT_TRUE(support::WaitFor([&] { return QApplication::activeWindow() == &other; }, 1000));
    box->activateWindow();
    ASSERT_TRUE(support::WaitFor([&] { return QApplication::activeWindow() == box; }, 1000));
    clock.restart();
    QTest::qWait(600); // 1.2 s after the box was first shown
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(support::WaitFor([&] { return shownBoxes().isEmpty(); }, 2000));
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_EQ(MsgResult, 0);
}

TEST_F(MsgBoxTest, NotModalAnswersZeroAtOnceAndTheWindowWaits)
{
    GlobalMsgBox().setModal(false);
    EXPECT_EQ(GlobalMsgBox().MsgBox("Still here", 4), 0);
    ASSERT_EQ(shownBoxes().size(), 1);
    MessageBox *box = shownBoxes().first();
    QTest::qWait(50);
    EXPECT_TRUE(box->isVisible());
    QTest::mouseClick(buttonNamed(box, "&Yes"), Qt::LeftButton);
    EXPECT_EQ(MsgResult, 6);
    EXPECT_TRUE(shownBoxes().isEmpty());
}

TEST_F(MsgBoxTest, QuestionsAskedWhileOneIsOpenEachGetTheirOwnAnswer)
{
    int second = -1, third = -1;
    whenShown(
        [&](MessageBox *a) {
            // Two more questions while the first is open, as from timers or other windows.
            QTimer::singleShot(0, [&] { second = GlobalMsgBox().MsgBox("Second?", 3, "Two"); });
            QTimer::singleShot(20, [&] {
                GlobalMsgBox().setModal(false);
                third = GlobalMsgBox().MsgBox("Third?", 1, "Three");
                GlobalMsgBox().setModal(true);
            });
            QTimer::singleShot(150, [&, a] {
                // The open window is still the first question's, and the only one shown.
                EXPECT_EQ(a->MsgText->caption(), "First?");
                EXPECT_EQ(a->TopCaption->caption(), "One");
                EXPECT_EQ(shownBoxes(), QList<MessageBox *>{a});
                EXPECT_EQ(third, 0); // not modal: answered at once, shown later
                whenShown([](MessageBox *b) { QTest::mouseClick(buttonNamed(b, "&No"), Qt::LeftButton); }, "Second?");
                QTest::mouseClick(buttonNamed(a, "&Yes"), Qt::LeftButton);
            });
        },
        "First?");
    EXPECT_EQ(GlobalMsgBox().MsgBox("First?", 4, "One"), 6);
    EXPECT_EQ(second, 7);
    EXPECT_EQ(third, 0);

    // The third, not modal, came after the second and waits for its answer.
    ASSERT_TRUE(support::WaitFor([] { return shownBoxes().size() == 1; }, 1000));
    MessageBox *last = shownBoxes().first();
    EXPECT_EQ(last->MsgText->caption(), "Third?");
    QTest::mouseClick(buttonNamed(last, "Cancel"), Qt::LeftButton);
    EXPECT_EQ(MsgResult, 2);
}

TEST_F(MsgBoxTest, AModalQuestionWaitsForAnOpenModelessOne)
{
    GlobalMsgBox().setModal(false);
    GlobalMsgBox().MsgBox("Modeless", 4);
    GlobalMsgBox().setModal(true);
    ASSERT_EQ(shownBoxes().size(), 1);
    MessageBox *modeless = shownBoxes().first();
    whenShown([](MessageBox *b) { QTest::mouseClick(buttonNamed(b, "&OK"), Qt::LeftButton); }, "Modal");
    QTimer::singleShot(100, [modeless] { QTest::mouseClick(buttonNamed(modeless, "&No"), Qt::LeftButton); });
    EXPECT_EQ(GlobalMsgBox().MsgBox("Modal", 1), 1);
}

TEST_F(MsgBoxTest, TitleComesFromTitleDefaultActiveWindowOrMessage)
{
    MsgBoxEnhanced &box = GlobalMsgBox();
    EXPECT_EQ(box.ChooseTitle("Given"), "Given");
    EXPECT_EQ(box.ChooseTitle(QString()), "Message"); // no active window
    ui::Form window;
    window.setCaption(" Quorvane");
    window.Move(0, 0, 3000, 3000);
    window.Show();
    window.activateWindow();
    ASSERT_TRUE(support::WaitFor([&] { return QApplication::activeWindow() == &window; }, 1000));
    EXPECT_EQ(box.ChooseTitle(QString()), " Quorvane");
    window.setCaption(QString(300, QLatin1Char('x')));
    EXPECT_EQ(box.ChooseTitle(QString()).size(), 255);
    box.setDefaultTitle("Tessivo");
    EXPECT_EQ(box.ChooseTitle(QString()), "Tessivo");
    EXPECT_EQ(box.ChooseTitle("Given"), "Given");

    box.setModal(false);
    box.MsgBox("Titled", 0);
    ASSERT_EQ(shownBoxes().size(), 1);
    EXPECT_EQ(shownBoxes().first()->TopCaption->caption(), "Tessivo");
}

TEST(LayOutMessage, FollowsTheLayoutRules)
{
    MessageLayoutInput base;
    base.titleWidth = 600;
    base.controlBox = true;
    base.buttonCount = 1;
    base.textWidth = 1000;
    base.textHeight = 195;
    base.iconWidth = 480;
    base.iconHeight = 480;
    base.screen = QRect(0, 0, 12000, 9000);
    base.available = base.screen;

    struct Case {
        const char *name;
        std::function<void(MessageLayoutInput &)> change;
        std::function<void(const MessageLayout &)> check;
    };
    const Case cases[] = {
        {"three buttons, short text and title", [](MessageLayoutInput &in) { in.buttonCount = 3; },
         [](const MessageLayout &r) {
             EXPECT_EQ(r.windowWidth, 4065);
             EXPECT_EQ(r.firstButtonLeft, 285);
             EXPECT_EQ(r.textLeft, 150);
             EXPECT_EQ(r.textTop, 150);
             EXPECT_EQ(r.buttonTop, 150 + 195 + 180);
             EXPECT_EQ(r.windowHeight, r.buttonTop + 375 + 570);
             EXPECT_EQ(r.closeBoxLeft, 4065 - 360);
         }},
        {"wide text", [](MessageLayoutInput &in) { in.textWidth = 5000; },
         [](const MessageLayout &r) { EXPECT_EQ(r.windowWidth, 5000 + 150 + 255); }},
        {"wide title with close box", [](MessageLayoutInput &in) { in.titleWidth = 3000; },
         [](const MessageLayout &r) { EXPECT_EQ(r.windowWidth, 3000 + 300 + 270); }},
        {"wide title without close box",
         [](MessageLayoutInput &in) {
             in.titleWidth = 3000;
             in.controlBox = false;
         },
         [](const MessageLayout &r) { EXPECT_EQ(r.windowWidth, 3300); }},
        {"one very long line", [](MessageLayoutInput &in) { in.textWidth = 40000; },
         [](const MessageLayout &r) {
             EXPECT_EQ(r.windowWidth, 12000 - 240);
             EXPECT_EQ(r.left, 120);
         }},
        {"right-aligned",
         [](MessageLayoutInput &in) {
             in.textAlignment = 1;
             in.buttonCount = 3;
         },
         [](const MessageLayout &r) { EXPECT_EQ(r.textLeft, 4065 - 1000 - 270); }},
        {"centred, on a 15-twip step",
         [](MessageLayoutInput &in) {
             in.textAlignment = 2;
             in.buttonCount = 3;
         },
         // (4065 - 1000) / 2 = 1532.5, to even 1532, less 1532 mod 15 and 30.
         [](const MessageLayout &r) { EXPECT_EQ(r.textLeft, 1500); }},
        {"centred text as wide as the window",
         [](MessageLayoutInput &in) {
             in.textAlignment = 2;
             in.textWidth = 5000;
         },
         // The window is 5405: (5405 - 5000) / 2 = 202.5 to even 202, less 7 and 30.
         [](const MessageLayout &r) { EXPECT_EQ(r.textLeft, 165); }},
        {"centred text wider than the screen keeps the left margin",
         [](MessageLayoutInput &in) {
             in.textAlignment = 2;
             in.textWidth = 40000;
         },
         [](const MessageLayout &r) { EXPECT_EQ(r.textLeft, 150); }},
        {"one line beside an icon", [](MessageLayoutInput &in) { in.icon = true; },
         [](const MessageLayout &r) {
             EXPECT_EQ(r.textLeft, 480 + 270);
             EXPECT_EQ(r.textTop, 142 + 180 - 15); // (480 - 195) / 2 = 142.5 to even
             EXPECT_EQ(r.buttonTop, 480 + 330);
         }},
        {"several lines beside an icon",
         [](MessageLayoutInput &in) {
             in.icon = true;
             in.textHeight = 780;
         },
         [](const MessageLayout &r) {
             EXPECT_EQ(r.textTop, 150);
             EXPECT_EQ(r.buttonTop, 150 + 780 + 180);
         }},
        {"text higher than the screen is cut above the buttons", [](MessageLayoutInput &in) { in.textHeight = 50000; },
         [](const MessageLayout &r) {
             EXPECT_EQ(r.windowHeight, 9000);
             EXPECT_EQ(r.top, 0);
             EXPECT_EQ(r.buttonTop + 330 + 375, 9000 - 240);
             EXPECT_TRUE(r.textCut);
             EXPECT_EQ(r.textHeight, r.buttonTop - 180 - 150);
         }},
        {"at Top and Left",
         [](MessageLayoutInput &in) {
             in.startUpPosition = 0;
             in.top = 600;
             in.left = 900;
         },
         [](const MessageLayout &r) {
             EXPECT_EQ(r.top, 600);
             EXPECT_EQ(r.left, 900);
         }},
        {"centred over the active window",
         [](MessageLayoutInput &in) {
             in.startUpPosition = 1;
             in.activeWindow = QRect(3000, 1500, 6000, 4500);
         },
         [](const MessageLayout &r) {
             EXPECT_EQ(r.left, 3000 + (6000 - 1665) / 2 + 1); // 2167.5 to even 2168
             EXPECT_EQ(r.top, 1500 + (4500 - r.windowHeight) / 2);
         }},
        {"centred over a window partly off the screen stays on it",
         [](MessageLayoutInput &in) {
             in.startUpPosition = 1;
             in.activeWindow = QRect(-3000, 8000, 3000, 3000);
         },
         [](const MessageLayout &r) {
             EXPECT_EQ(r.left, 0);
             EXPECT_EQ(r.top, 9000 - r.windowHeight);
         }},
        {"centred on the screen", [](MessageLayoutInput &) {},
         [](const MessageLayout &r) {
             EXPECT_EQ(r.left, (12000 - 1665) / 2 + 1);
             EXPECT_EQ(r.top, twips::roundHalfEven((9000 - r.windowHeight) / 2.0));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MessageLayoutInput in = base;
        c.change(in);
        c.check(LayOutMessage(in));
    }
}

TEST_F(MsgBoxTest, TheWindowIsLaidOutAroundItsMessage)
{
    GlobalMsgBox().setModal(false);
    GlobalMsgBox().MsgBox("Short", 2, "T");
    MessageBox *box = shownBoxes().value(0);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Width(), 4065);
    EXPECT_EQ(box->Background->widthUnits(), 4065);
    EXPECT_EQ(box->TopHeading->widthUnits(), 4065);
    EXPECT_EQ(box->MsgButton[0]->x(), 285 / 15);
    EXPECT_EQ(box->MsgButton[1]->x(), (285 + 1200) / 15);
    EXPECT_FALSE(box->MsgButton[3]->isVisible());
    EXPECT_FALSE(box->HLine[0]->visible()); // HeadingType 0
    const int oneLineButtons = box->MsgButton[0]->y();
    const double oneLineHeight = box->MsgText->height();
    box->Answer(0);

    // Line breaks make the text higher and move the buttons down as much.
    GlobalMsgBox().setHeadingType(1);
    GlobalMsgBox().MsgBox("Short\r\nSecond line\r\nThird line", 2, "T");
    box = shownBoxes().value(0);
    ASSERT_NE(box, nullptr);
    const double grown = box->MsgText->height() - oneLineHeight;
    EXPECT_GT(grown, 0);
    EXPECT_EQ(box->MsgButton[0]->y() - oneLineButtons, twips::toPixelsY(grown));
    EXPECT_TRUE(box->HLine[2]->visible());
    EXPECT_EQ(box->HLine[2]->x2(), box->Width());
    box->Answer(0);

    // However long the text, the window and its buttons stay on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QString(400, QLatin1Char('W'));
    GlobalMsgBox().MsgBox(lines.join('\n'), 4, "T");
    box = shownBoxes().value(0);
    ASSERT_NE(box, nullptr);
    support::SaveSnapshot(box, "messagebox_long_text");
    EXPECT_TRUE(screen.contains(box->frameGeometry()));
    EXPECT_EQ(box->Width(), screen.width() * 15 - 240);
    const QRect buttonOnScreen(box->MsgButton[1]->mapToGlobal(QPoint(0, 0)), box->MsgButton[1]->size());
    EXPECT_TRUE(screen.contains(buttonOnScreen));
    EXPECT_LT(box->MsgText->top() + box->MsgText->height(), box->MsgButton[0]->y() * 15);
}

TEST_F(MsgBoxTest, NoActiveWindowCentresOnTheScreenFromThenOn)
{
    MsgBoxEnhanced &box = GlobalMsgBox();
    box.setModal(false);
    box.setStartUpPosition(1);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    box.MsgBox("Where am I?", 0, "T");
    MessageBox *shown = shownBoxes().value(0);
    ASSERT_NE(shown, nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(shown->frameGeometry().center().x(), screen.center().x(), 1);
    EXPECT_NEAR(shown->frameGeometry().center().y(), screen.center().y(), 1);
    EXPECT_EQ(box.StartUpPosition(), 2);
    shown->Answer(0);

    // Over an active window.
    ui::Form window;
    window.Move(1500, 1500, 6000, 4500);
    window.Show();
    window.activateWindow();
    ASSERT_TRUE(support::WaitFor([&] { return QApplication::activeWindow() == &window; }, 1000));
    box.setStartUpPosition(1);
    box.MsgBox("Over you", 0, "T");
    shown = shownBoxes().value(0);
    ASSERT_NE(shown, nullptr);
    EXPECT_NEAR(shown->frameGeometry().center().x(), window.frameGeometry().center().x(), 1);
    EXPECT_NEAR(shown->frameGeometry().center().y(), window.frameGeometry().center().y(), 1);
    EXPECT_EQ(box.StartUpPosition(), 1);
}

TEST_F(MsgBoxTest, TheHeadingLooksInactiveWhileAnotherWindowIsActive)
{
    GlobalMsgBox().setModal(false);
    GlobalMsgBox().MsgBox("Look at my heading", 3, "Heading");
    MessageBox *box = shownBoxes().value(0);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(support::WaitFor([&] { return QApplication::activeWindow() == box; }, 1000));
    auto headingAt = [&](int x) { return box->TopHeading->surface().image().pixel(x, 10) & 0xFFFFFF; };
    EXPECT_EQ(headingAt(0), support::RgbOf(SystemColour::ActiveCaption));
    EXPECT_TRUE(box->headingActive());
    EXPECT_EQ(QApplication::focusWidget(), box->MsgButton[0]); // the default button
    box->MsgButton[1]->setFocus();
    QTest::qWait(150);
    EXPECT_EQ(QApplication::focusWidget(), box->MsgButton[1]); // the watch keeps it there

    ui::Form other;
    other.Move(0, 0, 1500, 1500);
    other.Show();
    other.activateWindow();
    ASSERT_TRUE(support::WaitFor([&] { return QApplication::activeWindow() == &other; }, 1000));
    QTest::qWait(120);
    EXPECT_FALSE(box->headingActive());
    EXPECT_EQ(headingAt(0), support::RgbOf(SystemColour::InactiveCaption));
    support::SaveSnapshot(box, "messagebox_inactive");

    // Coming back selects the default button again.
    box->activateWindow();
    ASSERT_TRUE(support::WaitFor([&] { return box->headingActive(); }, 1000));
    EXPECT_EQ(headingAt(0), support::RgbOf(SystemColour::ActiveCaption));
    EXPECT_TRUE(support::WaitFor([&] { return QApplication::focusWidget() == box->MsgButton[0]; }, 1000));
    box->Answer(0);

    // Without a default button the last focused one keeps the focus.
    GlobalMsgBox().MsgBox("No default", 4096 + 4, "Heading");
    box = shownBoxes().value(0);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(support::WaitFor([&] { return QApplication::activeWindow() == box; }, 1000));
    box->MsgButton[1]->setFocus();
    other.activateWindow();
    ASSERT_TRUE(support::WaitFor([&] { return QApplication::activeWindow() == &other; }, 1000));
    box->activateWindow();
    ASSERT_TRUE(support::WaitFor([&] { return box->headingActive(); }, 1000));
    QTest::qWait(120);
    EXPECT_EQ(QApplication::focusWidget(), box->MsgButton[1]);
}

TEST_F(MsgBoxTest, SolidHeadingIsFilledPlain)
{
    GlobalMsgBox().setModal(false);
    GlobalMsgBox().setSolidColorHeading(true);
    GlobalMsgBox().setBackColorHeading(RGB(0, 128, 0));
    GlobalMsgBox().MsgBox("Solid", 0, "Solid");
    MessageBox *box = shownBoxes().value(0);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(support::WaitFor([&] { return box->headingActive(); }, 1000));
    const QImage heading = box->TopHeading->surface().image();
    EXPECT_EQ(heading.pixel(0, 2) & 0xFFFFFF, support::RgbOf(RGB(0, 128, 0)));
    EXPECT_EQ(heading.pixel(heading.width() - 30, 2) & 0xFFFFFF, support::RgbOf(RGB(0, 128, 0)));
}

TEST_F(MsgBoxTest, EachIconStyleDrawsItsIconAndOthersNone)
{
    struct Case {
        int buttons;
        const char *name;
        bool icon;
    };
    const Case cases[] = {
        {0, "none", false},        {16, "critical", true}, {32 + 4, "question", true}, {48, "exclamation", true},
        {64, "information", true}, {80, "group5", false},  {-16, "negative", false},
    };
    const int iconLeft = 120 / 15, iconTop = 180 / 15;
    const int iconSize = GlobalMsgBox().IconWidth() / 15;
    GlobalMsgBox().setModal(false);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Plain body: every pixel of the icon's place that is not the body colour is the icon's.
        GlobalMsgBox().MsgBox("A message with an icon", c.buttons, "Icons");
        MessageBox *box = shownBoxes().value(0);
        ASSERT_NE(box, nullptr);
        const QImage body = box->Background->surface().image();
        const QRgb plain = support::RgbOf(SystemColour::ButtonFace);
        int iconPixels = 0;
        for (int y = iconTop; y < iconTop + iconSize; ++y)
            for (int x = iconLeft; x < iconLeft + iconSize; ++x)
                iconPixels += (body.pixel(x, y) & 0xFFFFFF) != plain;
        if (c.icon) {
            EXPECT_GT(iconPixels, iconSize * iconSize / 4);
            EXPECT_EQ(box->MsgText->left(), GlobalMsgBox().IconWidth() + 270);
        } else {
            EXPECT_EQ(iconPixels, 0);
            EXPECT_EQ(box->MsgText->left(), 150);
        }
        box->Answer(0);

        // The programs' own look, for the record.
        StyleMessageBox();
        GlobalMsgBox().MsgBox(
            QStringLiteral("Style %1: the message box with this icon\nand a second line.").arg(c.buttons), c.buttons,
            "Quorvane");
        box = shownBoxes().value(0);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(support::WaitFor([&] { return box->headingActive(); }, 1000));
        support::SaveSnapshot(box, QStringLiteral("messagebox_icon_%1").arg(c.name));
        box->Answer(0);
        ReleaseGlobalMsgBox();
        GlobalMsgBox().setModal(false);
    }
}

TEST_F(MsgBoxTest, GradientBodyIsPaintedOnActivation)
{
    MsgBoxEnhanced &box = GlobalMsgBox();
    box.setModal(false);
    box.setGradientPaint(true);
    box.setBackColorBody(RGB(255, 255, 255));
    box.MsgBox("Linear", 0, "G");
    MessageBox *shown = shownBoxes().value(0);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(support::WaitFor([&] { return shown->headingActive(); }, 1000));
    const QImage body = shown->Background->surface().image();
    EXPECT_EQ(body.pixel(body.width() - 2, 0) & 0xFFFFFF, 0xFFFFFFu);      // the first band is the colour
    EXPECT_LT(qRed(body.pixel(body.width() - 2, body.height() - 1)), 128); // growing darker
    shown->Answer(0);

    // A patterned body resolves a system colour in the shared setting.
    box.setBackColorBody(0xFFFFFFFFu);
    box.setGradientDirection(7); // stored as 8: the colour at the middle, black outside
    box.MsgBox("Patterned", 0, "G");
    shown = shownBoxes().value(0);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(support::WaitFor([&] { return shown->headingActive(); }, 1000));
    EXPECT_EQ(box.BackColorBody(), ResolveColour(SystemColour::ButtonFace));
    support::SaveSnapshot(shown, "messagebox_patterned");
}

TEST_F(MsgBoxTest, DraggingFollowsMoveable)
{
    MsgBoxEnhanced &box = GlobalMsgBox();
    box.setModal(false);
    for (bool moveable : {false, true}) {
        SCOPED_TRACE(moveable);
        box.setMoveable(moveable);
        box.MsgBox("Drag me", 0, "Drag");
        MessageBox *shown = shownBoxes().value(0);
        ASSERT_NE(shown, nullptr);
        struct Spot {
            QWidget *widget;
            QPoint at;
        };
        const Spot spots[] = {
            {shown->TopHeading, shown->TopCaption->pixelBounds().center()},
            {shown->Background, shown->MsgText->pixelBounds().center()},
            {shown->Background, QPoint(2, shown->Background->height() - 3)},
        };
        for (const Spot &s : spots) {
            // The press alone moves nothing; the drag from it does.
            QTest::mousePress(s.widget, Qt::LeftButton, {}, s.at);
            EXPECT_FALSE(shown->dragging());
            QTest::mouseMove(s.widget, s.at + QPoint(15, 10));
            EXPECT_EQ(shown->dragging(), moveable);
            QTest::mouseRelease(shown, Qt::LeftButton, {}, s.widget->mapTo(shown, s.at + QPoint(15, 10)));
            EXPECT_FALSE(shown->dragging());
        }
        // The rest of the heading never moves the window.
        QTest::mousePress(shown->TopHeading, Qt::LeftButton, {}, QPoint(shown->TopHeading->width() / 2, 2));
        EXPECT_FALSE(shown->dragging());
        QTest::mouseRelease(shown->TopHeading, Qt::LeftButton, {}, QPoint(shown->TopHeading->width() / 2, 2));
        shown->Answer(0);
    }
}

TEST_F(MsgBoxTest, WithoutCloseBoxEscStillAnswersCancel)
{
    GlobalMsgBox().setControlBox(false);
    whenShown([](MessageBox *box) {
        EXPECT_FALSE(box->ControlBoxUp->visible());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Escape);
    });
    EXPECT_EQ(GlobalMsgBox().MsgBox("No close box", 0, "T"), 2);
}

TEST_F(MsgBoxTest, BeepsWhenShownUnlessSwitchedOff)
{
    GlobalMsgBox().setModal(false);
    GlobalMsgBox().MsgBox("Beep", 0);
    EXPECT_EQ(sound.beeps, 1);
    shownBoxes().value(0)->Answer(0);
    GlobalMsgBox().setSoundBeep(false);
    GlobalMsgBox().MsgBox("Quiet", 0);
    EXPECT_EQ(sound.beeps, 1);
    shownBoxes().value(0)->Answer(0);

    // No sound output: silent, and the message still shows.
    SetSoundOutput(nullptr);
    GlobalMsgBox().setSoundBeep(true);
    GlobalMsgBox().MsgBox("Nothing to play on", 0);
    EXPECT_EQ(shownBoxes().size(), 1);
}

TEST_F(MsgBoxTest, SharedRoutinesMessagesGoThroughTheProgramsBox)
{
    GlobalMsgBox().setDefaultTitle("Quorvane");
    whenShown([](MessageBox *box) {
        EXPECT_EQ(box->MsgText->caption(), "The data file cannot be opened");
        EXPECT_EQ(box->TopCaption->caption(), "Quorvane");
        QTest::mouseClick(buttonNamed(box, "Cancel"), Qt::LeftButton);
    });
    EXPECT_EQ(ShowMessage("The data file cannot be opened", 16 + 1), 2);

    // After the program's box is dropped, the next message makes a fresh one.
    ReleaseGlobalMsgBox();
    whenShown([](MessageBox *box) {
        EXPECT_EQ(box->TopCaption->caption(), "Error");
        QTest::mouseClick(buttonNamed(box, "&OK"), Qt::LeftButton);
    });
    EXPECT_EQ(ShowMessage("Again", 48, "Error"), 1);
}

TEST(MessageLog, TheLogIsTheUsersAloneWhateverTheUmask)
{
    const support::MessageLogFile log;
    const support::ScopedUmask umask(0);
    // The messages name the user's files and folders.
    ASSERT_TRUE(AppendToMessageLog(QStringLiteral("Quorvane"), QStringLiteral("/home/u/secret.jpg was moved")));
    EXPECT_EQ(support::ModeOf(log.path()), 0600);
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("Quorvane\t/home/u/secret.jpg was moved")});
}
