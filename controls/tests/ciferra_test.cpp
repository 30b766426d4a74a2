#include "controls/Ciferra.h"

#include "platform/core/KeyCodes.h"
#include "platform/ui/Form.h"
#include "tests/support/Snapshot.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A window with a number box and a second box to take the focus away.
struct Host {
    ui::Form form;
    Ciferra *box;
    QLineEdit *other;
    int changes = 0;
    QList<int> pressed;
    QList<int> downs;
    QList<double> lost; // the number as the host hears the focus leave

    Host()
    {
        form.resize(300, 80);
        other = new QLineEdit(&form); // first in the tab order: the box starts without the focus
        other->setGeometry(10, 40, 100, 21);
        box = new Ciferra(&form);
        box->initNew();
        box->setGeometry(10, 10, 150, 21);
        box->Change.connect([this] { ++changes; });
        box->KeyPress.connect([this](int &ascii) { pressed << ascii; });
        box->KeyDown.connect([this](int &code, int &) { downs << code; });
        box->LostFocus.connect([this] { lost << box->value(); });
        form.show();
        QApplication::setActiveWindow(&form);
    }
    QLineEdit *text() const { return box->textBox(); }
    void focusBox() { box->setFocus(); }
    void focusAway() { other->setFocus(); }
};

} // namespace

TEST(Ciferra, ANewBoxShowsItsInitialTextUntilAValueIsSet)
{
    Host h;
    EXPECT_EQ(h.text()->text(), QStringLiteral("txtNumber"));
    EXPECT_EQ(h.box->value(), 0);
    EXPECT_EQ(h.box->MaxTextLength(), 10);
    EXPECT_TRUE(h.text()->alignment().testFlag(Qt::AlignRight));
    PropertyBag bag;
    h.box->save(bag);
    EXPECT_TRUE(bag.keys().isEmpty());
    EXPECT_EQ(h.changes, 0);
}

TEST(Ciferra, SettingTheValueShowsItFormattedAndRaisesChange)
{
    Host h;
    QStringList notices;
    h.box->PropertyChangedNotice.connect([&](const QString &key) { notices << key; });
    h.box->setValue(1234.5);
    EXPECT_EQ(h.text()->text(), QStringLiteral("1,234.50"));
    EXPECT_EQ(h.changes, 2); // the text change reads "1,234.50" as 1, then the setter's own
    EXPECT_EQ(notices, QStringList{QStringLiteral("Value")});
    EXPECT_DOUBLE_EQ(h.box->value(), 1234.5);

    h.changes = 0;
    h.box->setValue(5);
    EXPECT_EQ(h.text()->text(), QStringLiteral("5.00"));
    EXPECT_EQ(h.changes, 1); // "5.00" reads as the number shown: only the setter's

    // Bounds are not applied by the setter.
    h.box->setMaxValue(10);
    h.box->setValue(QStringLiteral("-1234.5"));
    EXPECT_EQ(h.text()->text(), QStringLiteral("(1,234.50)"));
    EXPECT_DOUBLE_EQ(h.box->value(), -1234.5);

    // Numbers longer than the mask come back whole.
    h.box->setValue(12345678.25);
    EXPECT_EQ(h.text()->text(), QStringLiteral("12,345,678.25"));
    EXPECT_DOUBLE_EQ(h.box->value(), 12345678.25);

    h.text()->setText(QString());
    EXPECT_EQ(h.box->value(), 0);
    h.text()->setText(QStringLiteral("12.5"));
    EXPECT_DOUBLE_EQ(h.box->value(), 12.5);
}

TEST(Ciferra, TheBoundsKeepTheirOrder)
{
    Host h;
    h.box->setMinValue(5);
    h.box->setMaxValue(3);
    EXPECT_DOUBLE_EQ(h.box->MaxValue(), 999999.99);
    h.box->setMaxValue(100);
    h.box->setMinValue(150);
    EXPECT_DOUBLE_EQ(h.box->MinValue(), 100);

    Ciferra positive(&h.form);
    positive.initNew();
    positive.setPositiveOnly(true);
    positive.setMaxValue(-50);
    positive.setMinValue(-2);
    EXPECT_DOUBLE_EQ(positive.MaxValue(), 50);
    EXPECT_DOUBLE_EQ(positive.MinValue(), 2);
}

TEST(Ciferra, TurningTheBoundsOnBringsTheStoredValueInside)
{
    struct Case {
        QVariant stored;
        double min, max;
        QString shown;
        int changes;
    };
    const Case cases[] = {
        {QVariant(), 1, 10, QStringLiteral("1.00"), 1}, // no value counts as 0
        {2, 5, 900, QStringLiteral("5.00"), 1},           {1000, 5, 900, QStringLiteral("900.00"), 1},
        {5000, 5, 1200.5, QStringLiteral("1,200.50"), 2}, {7, 5, 900, QStringLiteral("7.00"), 0},
    };
    for (const Case &c : cases) {
        Host h;
        if (c.stored.isValid())
            h.box->setValue(c.stored);
        h.box->setMaxValue(c.max);
        h.box->setMinValue(c.min);
        h.changes = 0;
        h.box->setUseMaxMinValues(true);
        EXPECT_EQ(h.changes, c.changes) << c.shown.toStdString();
        if (c.changes) {
            EXPECT_EQ(h.text()->text(), c.shown);
        }
    }

    // With the bounds on, a bound set later clamps the stored value at once.
    Host h;
    h.box->setValue(50);
    h.box->setUseMaxMinValues(true);
    h.box->setMaxValue(20);
    EXPECT_EQ(h.text()->text(), QStringLiteral("20.00"));
}

TEST(Ciferra, StoredPropertiesRoundTrip)
{
    Host h;
    h.box->setFormat(QStringLiteral("##0 %"));
    h.box->setValue(75);
    h.box->setMaxValue(100);
    h.box->setMinValue(1);
    h.box->setUseMaxMinValues(true);
    h.box->setPositiveOnly(true);
    h.box->setEnabled(false);
    h.box->setBackColor(QStringLiteral("&H0000FFFF&"));
    h.box->setForeColor(QStringLiteral("255"));
    h.box->setLocked(true);
    PropertyBag bag;
    h.box->save(bag);
    EXPECT_EQ(bag.keys().size(), 10);

    Ciferra placed(&h.form);
    int changes = 0;
    placed.Change.connect([&] { ++changes; });
    placed.load(bag);
    EXPECT_EQ(placed.textBox()->text(), QStringLiteral("75 %"));
    EXPECT_EQ(placed.MaxTextLength(), 5);
    EXPECT_DOUBLE_EQ(placed.MaxValue(), 100);
    EXPECT_DOUBLE_EQ(placed.MinValue(), 1);
    EXPECT_TRUE(placed.UseMaxMinValues());
    EXPECT_TRUE(placed.PositiveOnly());
    EXPECT_FALSE(placed.Enabled());
    EXPECT_FALSE(placed.textBox()->isEnabled());
    EXPECT_TRUE(placed.textBox()->isReadOnly());
    EXPECT_EQ(placed.BackColor(), QStringLiteral("&H0000FFFF&"));
    EXPECT_EQ(placed.textBox()->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(placed.textBox()->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(changes, 1);

    // Bounds are not applied on reading.
    PropertyBag outside;
    outside.WriteProperty(QStringLiteral("Value"), 500);
    outside.WriteProperty(QStringLiteral("MaxValue"), 100);
    outside.WriteProperty(QStringLiteral("UseMaxMinValues"), true);
    Ciferra loose(&h.form);
    loose.load(outside);
    EXPECT_EQ(loose.textBox()->text(), QStringLiteral("500.00"));
}

TEST(Ciferra, ColourTextsAreReadAsTheyAreWritten)
{
    const std::pair<QString, Colour> cases[] = {
        {QStringLiteral("&H00FFFFFF&"), 0x00FFFFFF}, {QStringLiteral("&H00FF0000"), 0x00FF0000},
        {QStringLiteral("&H8000000F&"), 0x8000000F}, {QStringLiteral("&hff"), 0xFF},
        {QStringLiteral("65280"), 0xFF00},           {QStringLiteral("rubbish"), 0},
    };
    for (const auto &[text, colour] : cases)
        EXPECT_EQ(ColourFromText(text), colour) << text.toStdString();

    Host h;
    h.box->setBackColor(QStringLiteral("&H00FF0000"));
    EXPECT_EQ(h.box->BackColor(), QStringLiteral("&H00FF0000"));
    EXPECT_EQ(h.text()->palette().color(QPalette::Base), QColor(0, 0, 255));
}

TEST(Ciferra, TheKeyFilterLetsThroughWhatANumberNeeds)
{
    struct Case {
        const char *name;
        QString format;
        bool positiveOnly, locked;
        QString text;
        int selectionStart, selectionLength; // a length of 0 puts the caret at the start
        char typed;
        bool passes;
    };
    const QString mask = QStringLiteral("###,##0.00;(##,###.00)");
    const QString ten = QStringLiteral("1234567890");
    const Case cases[] = {
        {"digit", mask, false, false, QStringLiteral("12"), 2, 0, '3', true},
        {"digit in a full box", mask, false, false, ten, 10, 0, '1', false},
        {"digit over a full box selected", mask, false, false, ten, 0, 10, '1', true},
        {"digit over part of a full box", mask, false, false, ten, 0, 9, '1', false},
        {"backspace in a full box", mask, false, false, ten, 10, 0, '\b', true},
        {"point", mask, false, false, QStringLiteral("12"), 2, 0, '.', true},
        {"second point", mask, false, false, QStringLiteral("1.2"), 3, 0, '.', false},
        {"point over all", mask, false, false, QStringLiteral("1.2"), 0, 3, '.', true},
        {"point without one in the mask", QStringLiteral("##0"), false, false, QStringLiteral("12"), 2, 0, '.', false},
        {"point in a full box", mask, false, false, ten, 10, 0, '.', false},
        {"minus at the start", mask, false, false, QStringLiteral("12"), 0, 0, '-', true},
        {"minus after the start", mask, false, false, QStringLiteral("12"), 1, 0, '-', false},
        {"minus when positive only", mask, true, false, QStringLiteral("12"), 0, 0, '-', false},
        {"letter", mask, false, false, QStringLiteral("12"), 2, 0, 'a', false},
        {"blank", mask, false, false, QStringLiteral("12"), 2, 0, ' ', false},
        {"plus", mask, false, false, QStringLiteral("12"), 0, 0, '+', false},
        {"digit when locked", mask, false, true, QStringLiteral("12"), 2, 0, '3', false},
        {"backspace when locked", mask, false, true, QStringLiteral("12"), 2, 0, '\b', false},
    };
    for (const Case &c : cases) {
        Host h;
        h.box->setFormat(c.format);
        h.box->setPositiveOnly(c.positiveOnly);
        h.box->setLocked(c.locked);
        h.focusBox();
        h.text()->setText(c.text);
        if (c.selectionLength)
            h.text()->setSelection(c.selectionStart, c.selectionLength);
        else
            h.text()->setCursorPosition(c.selectionStart);
        h.pressed.clear();
        if (c.typed == '\b')
            QTest::keyClick(h.text(), Qt::Key_Backspace);
        else
            QTest::keyClick(h.text(), c.typed);
        EXPECT_EQ(h.pressed.size(), c.passes ? 1 : 0) << c.name;
        EXPECT_EQ(h.text()->text() != c.text, c.passes) << c.name;
    }
}

TEST(Ciferra, KeysReachTheHostByReference)
{
    Host h;
    h.focusBox();
    h.text()->setText(QString());
    h.box->KeyPress.connect([](int &ascii) {
        if (ascii == '1')
            ascii = '7';
        if (ascii == '2')
            ascii = 0;
    });
    int ups = 0;
    h.box->KeyUp.connect([&](int &, int &) { ++ups; });
    QTest::keyClicks(h.text(), QStringLiteral("1x23"));
    EXPECT_EQ(h.text()->text(), QStringLiteral("73"));
    EXPECT_EQ(h.downs, (QList<int>{'1', 'X', '2', '3'})); // KeyDown comes for refused keys too
    EXPECT_EQ(ups, 4);

    // Enter and control characters are refused; Tab still moves the focus.
    h.pressed.clear();
    QTest::keyClick(h.text(), Qt::Key_Return);
    QTest::keyClick(h.text(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(h.pressed.isEmpty());
    QTest::keyClick(h.text(), Qt::Key_Tab);
    EXPECT_TRUE(h.other->hasFocus());
}

TEST(Ciferra, ControlASelectsTheWholeTextSoThatTypingReplacesIt)
{
    Host h;
    h.focusBox();
    h.text()->setText(QStringLiteral("300"));
    h.text()->setCursorPosition(3);
    QTest::keyClick(h.text(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(h.text()->selectedText(), QStringLiteral("300"));
    EXPECT_TRUE(h.pressed.isEmpty()) << "the control character itself is refused";
    QTest::keyClicks(h.text(), QStringLiteral("8000"));
    EXPECT_EQ(h.text()->text(), QStringLiteral("8000"));
}

TEST(Ciferra, ControlCXAndVActOnTheWholeText)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    struct Case {
        const char *name;
        bool locked;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString clipboardAfter;
        QString textAfter;
    };
    const Case cases[] = {
        {"copy", false, Qt::Key_C, Qt::ControlModifier, QStringLiteral("12.5"), QStringLiteral("12.5")},
        {"cut", false, Qt::Key_X, Qt::ControlModifier, QStringLiteral("12.5"), QString()},
        {"paste", false, Qt::Key_V, Qt::ControlModifier, QStringLiteral("-1234.5"), QStringLiteral("(1,234.50)")},
        {"ctrl+shift+c is no copy", false, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier,
         QStringLiteral("-1234.5"), QStringLiteral("12.5")},
        {"copy when locked", true, Qt::Key_C, Qt::ControlModifier, QStringLiteral("12.5"), QStringLiteral("12.5")},
        // A locked box keeps its text.
        {"cut when locked", true, Qt::Key_X, Qt::ControlModifier, QStringLiteral("12.5"), QStringLiteral("12.5")},
        {"paste when locked", true, Qt::Key_V, Qt::ControlModifier, QStringLiteral("-1234.5"), QStringLiteral("12.5")},
    };
    for (const Case &c : cases) {
        Host h;
        h.focusBox();
        h.text()->setText(QStringLiteral("12.5"));
        h.text()->setCursorPosition(1);
        h.box->setLocked(c.locked);
        clipboard->setText(QStringLiteral("-1234.5"));
        h.pressed.clear();
        QTest::keyClick(h.text(), c.key, c.modifiers);
        EXPECT_EQ(clipboard->text(), c.clipboardAfter) << c.name;
        EXPECT_EQ(h.text()->text(), c.textAfter) << c.name;
        EXPECT_TRUE(h.pressed.isEmpty()) << c.name;        // the control character itself is refused
        EXPECT_EQ(h.downs.count(int(c.key)), 1) << c.name; // Qt::Key_C is the virtual key C
        if (c.key == Qt::Key_V && !c.locked) {
            EXPECT_EQ(h.text()->selectedText(), c.textAfter) << c.name;
        }
    }
}

TEST(Ciferra, EnteringShowsTheBareNumberAndLeavingFormatsIt)
{
    Host h;
    h.box->setValue(1234.5);
    h.changes = 0;
    h.focusBox();
    EXPECT_TRUE(h.box->GotFocus());
    EXPECT_EQ(h.text()->text(), QStringLiteral("1234.50"));
    EXPECT_EQ(h.text()->selectedText(), QStringLiteral("1234.50"));
    EXPECT_TRUE(h.text()->alignment().testFlag(Qt::AlignLeft));
    EXPECT_EQ(h.changes, 0);

    QTest::keyClicks(h.text(), QStringLiteral("-77.125"));
    EXPECT_DOUBLE_EQ(h.box->value(), -77.125); // read while editing
    h.focusAway();
    EXPECT_FALSE(h.box->GotFocus());
    EXPECT_EQ(h.text()->text(), QStringLiteral("(77.12)"));
    EXPECT_TRUE(h.text()->alignment().testFlag(Qt::AlignRight));
    PropertyBag bag;
    h.box->save(bag);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Value")).toDouble(), 1234.5); // what was set, not typed

    // Leaving the window is no leaving of the box.
    h.focusBox();
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(h.text(), &out);
    EXPECT_TRUE(h.box->GotFocus());
}

TEST(Ciferra, LeavingHoldsTheNumberBetweenTheBounds)
{
    struct Case {
        const char *name;
        bool bounds;
        double min, max;
        QString typed;
        QString shown;
    };
    const Case cases[] = {
        {"empty, bounds off", false, 5, 900, QString(), QStringLiteral("0.00")},
        {"empty, minimum above 0", true, 5, 900, QString(), QStringLiteral("5.00")},
        {"empty, minimum 0", true, 0, 900, QString(), QStringLiteral("0.00")},
        {"below", true, 5, 900, QStringLiteral("2"), QStringLiteral("5.00")},
        {"above", true, 5, 900, QStringLiteral("1000"), QStringLiteral("900.00")},
        {"inside", true, 5, 900, QStringLiteral("12.5"), QStringLiteral("12.50")},
        {"above, bounds off", false, 5, 900, QStringLiteral("1000"), QStringLiteral("1,000.00")},
    };
    for (const Case &c : cases) {
        Host h;
        h.box->setMaxValue(c.max);
        h.box->setMinValue(c.min);
        h.box->setValue(10);
        h.box->setUseMaxMinValues(c.bounds);
        h.focusBox();
        h.text()->setText(c.typed);
        h.focusAway();
        EXPECT_EQ(h.text()->text(), c.shown) << c.name;
        // The host hears of it once, with the number already held.
        EXPECT_EQ(h.lost.size(), 1) << c.name;
        if (!h.lost.isEmpty())
            EXPECT_EQ(h.lost.first(), h.box->value()) << c.name;
    }

    // A pasted number shows formatted while editing; the bounds still see all of it.
    Host h;
    h.box->setMaxValue(100);
    h.box->setUseMaxMinValues(true);
    h.focusBox();
    QGuiApplication::clipboard()->setText(QStringLiteral("1234.5"));
    QTest::keyClick(h.text(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(h.text()->text(), QStringLiteral("1,234.50"));
    h.focusAway();
    EXPECT_EQ(h.text()->text(), QStringLiteral("100.00"));
}

TEST(Ciferra, ALockedBoxStaysAsItIsWhenEntered)
{
    Host h;
    h.box->setValue(1234.5);
    h.box->setLocked(true);
    h.focusBox();
    EXPECT_TRUE(h.box->GotFocus());
    EXPECT_EQ(h.text()->text(), QStringLiteral("1,234.50"));
    EXPECT_TRUE(h.text()->alignment().testFlag(Qt::AlignRight));
    h.focusAway();
    EXPECT_EQ(h.text()->text(), QStringLiteral("1,234.50"));
}

TEST(Ciferra, HighlightSelectsTheBareNumber)
{
    Host h;
    h.box->setValue(-12);
    h.changes = 0;
    h.box->Highlight();
    EXPECT_EQ(h.text()->text(), QStringLiteral("-12.00"));
    EXPECT_EQ(h.text()->selectedText(), QStringLiteral("-12.00"));
    EXPECT_EQ(h.changes, 1);
}

TEST(Ciferra, KeepsItsHeightAndRelaysTheMouse)
{
    Host h;
    h.box->resize(150, 10);
    EXPECT_EQ(h.box->height(), 19); // 285 twips
    EXPECT_EQ(h.text()->geometry(), QRect(0, 0, 150, 19));

    QList<double> at;
    h.box->MouseDown.connect([&](int &button, int &, double &x, double &y) { at << button << x << y; });
    QTest::mousePress(h.text(), Qt::LeftButton, {}, QPoint(4, 6));
    EXPECT_EQ(at, (QList<double>{1, 60, 90}));

    h.box->setValue(98765.4);
    h.focusAway();
    support::SaveSnapshot(&h.form, QStringLiteral("ciferra"));
}
