#pragma once
// Checks the album program's two settings dialogs (options, selection and
// sort) share: the question their closing asks after a change, and Shift+Esc
// in them. Header only, linked through testsupport_album.
#include "common/ProgramVariables.h"
#include "quorvane/core/MediaModule.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/ThumbnailsFixture.h"

#include <QPushButton>
#include <QString>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>

namespace support {

// The album program's tests reach its windows and variables unqualified.
using namespace ::quorvane;

// A case of the closing question (Yes, No, Cancel: buttons 35) after a
// change: the answer given and whether a save refuses the change; then
// whether the dialog closes, the change is written, and how many messages
// show in all (the question first).
struct ClosingCase {
    const char *name;
    int answer;
    bool refused;
    bool closes;
    bool written;
    int messages;
};

// Runs each case on a dialog with an exitButton: `change(case)` opens it
// with a change made (one that a save refuses when the case says so) and
// gives it; `dialog()` is the dialog while it is open; `checkStored(case)`
// checks what the settings hold. MsgResponse keeps the answer, and
// UnloadCancelled is set exactly when the dialog stays. A dialog left open
// is closed with No.
template <typename Dialog>
void CheckClosingQuestion(RecordedMessages &shown, std::initializer_list<ClosingCase> cases, const QString &question,
                          const QString &title, const std::function<Dialog &(const ClosingCase &)> &change,
                          const std::function<Dialog *()> &dialog,
                          const std::function<void(const ClosingCase &)> &checkStored)
{
    for (const ClosingCase &c : cases) {
        SCOPED_TRACE(c.name);
        UnloadCancelled = false;
        shown.clear();
        Dialog &d = change(c);
        shown.answerWith({c.answer});
        d.exitButton->click();
        ASSERT_GE(shown.shown.size(), 1);
        EXPECT_EQ(shown.shown[0].prompt, question);
        EXPECT_EQ(shown.shown[0].buttons, 35);
        EXPECT_EQ(shown.shown[0].title, title);
        EXPECT_EQ(shown.shown.size(), c.messages);
        EXPECT_EQ(MsgResponse, c.answer);
        EXPECT_EQ(dialog() == nullptr, c.closes);
        EXPECT_EQ(UnloadCancelled, !c.closes);
        checkStored(c);
        if (Dialog *open = dialog()) {
            shown.answerWith({7});
            open->exitButton->click();
        }
    }
}

// Shift+Esc in the open dialog (whose closing asks its question): Cancel
// keeps the dialog and the program; No closes the dialog, and then the
// program ends (the main window's unload asked for once, ShiftEscapeExit).
inline void CheckShiftEscapeEndsTheProgramOnlyWhenTheDialogCloses(RecordedMessages &shown,
                                                                  const FakeAlbumWindows &windows,
                                                                  const std::function<QWidget *()> &dialog)
{
    ASSERT_NE(dialog(), nullptr);
    shown.answerWith({2});
    QTest::keyClick(dialog(), Qt::Key_Escape, Qt::ShiftModifier);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(windows.mainUnloads, 0);
    EXPECT_FALSE(ShiftEscapeExit);

    shown.answerWith({7});
    QTest::keyClick(dialog(), Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(windows.mainUnloads, 1);
    EXPECT_TRUE(ShiftEscapeExit);
}

} // namespace support
