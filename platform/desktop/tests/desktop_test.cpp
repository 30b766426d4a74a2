#include "platform/desktop/AtomTable.h"
#include "platform/desktop/KeyGrab.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

using desktop::AtomTable;
using desktop::HotkeyError;
using desktop::KeyGrab;

TEST(AtomTable, NamesGetNumbersFromC000AndAreCounted)
{
    AtomTable table;
    const auto first = table.addAtom(QStringLiteral("CONTROL+ALT+089"));
    const auto second = table.addAtom(QStringLiteral("CONTROL+ALT+080"));
    EXPECT_EQ(first, 0xC000);
    EXPECT_EQ(second, 0xC001);
    EXPECT_EQ(table.addAtom(QStringLiteral("CONTROL+ALT+089")), first);
    EXPECT_EQ(table.count(first), 2);
    EXPECT_EQ(table.atomName(second), QStringLiteral("CONTROL+ALT+080"));

    // Deleting counts down; the name goes with the last count.
    EXPECT_TRUE(table.deleteAtom(first));
    EXPECT_EQ(table.atomName(first), QStringLiteral("CONTROL+ALT+089"));
    EXPECT_TRUE(table.deleteAtom(first));
    EXPECT_EQ(table.count(first), 0);
    EXPECT_TRUE(table.atomName(first).isEmpty());
    EXPECT_FALSE(table.deleteAtom(first));
    EXPECT_FALSE(table.deleteAtom(0));
    EXPECT_EQ(table.size(), 1);

    // A freed number is handed out again, lowest first.
    EXPECT_EQ(table.addAtom(QStringLiteral("WIN+SHIFT+065")), first);
    EXPECT_EQ(table.addAtom(QString()), 0);
}

TEST(AtomTable, AFullTableAddsNothing)
{
    AtomTable table;
    for (int i = 0; i <= 0xFFFF - AtomTable::First; ++i)
        ASSERT_NE(table.addAtom(QString::number(i)), 0) << i;
    EXPECT_EQ(table.addAtom(QStringLiteral("one more")), 0);
    EXPECT_EQ(table.addAtom(QStringLiteral("7")), AtomTable::First + 7);
}

TEST(KeyGrab, OffscreenAnswersUnsupportedAndGrabsNothing)
{
    KeyGrab &grab = KeyGrab::instance();
    EXPECT_FALSE(grab.supported());
    QSignalSpy pressed(&grab, &KeyGrab::hotkeyPressed);
    EXPECT_EQ(grab.registerHotKey(7, 0xC000, desktop::hotkeymod::Control | desktop::hotkeymod::Alt, 89),
              HotkeyError::Unsupported);
    EXPECT_EQ(grab.lastError(), HotkeyError::Unsupported);
    EXPECT_FALSE(grab.holds(desktop::hotkeymod::Control | desktop::hotkeymod::Alt, 89));
    EXPECT_EQ(grab.registrationCount(), 0);
    EXPECT_FALSE(grab.unregisterHotKey(7, 0xC000));
    grab.releaseWindow(7);
    QCoreApplication::processEvents();
    EXPECT_EQ(pressed.count(), 0);
}
