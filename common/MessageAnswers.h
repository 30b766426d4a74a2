#pragma once
// The answers of the message box and the buttons-and-icon code it is asked
// with: shared by the message-box module and its window.
#include <QString>
#include <QStringList>

// Answers of MsgBox.
namespace answer {
constexpr int TimedOut = 0; // count-down ran out, not modal, or closed another way
constexpr int OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
} // namespace answer

// The buttons-and-icon code taken apart.
struct ButtonsCode {
    int defaultButton = 0; // the default button's position (0 first)
    int iconGroup = 0;     // 1 hand, 2 question mark, 3 exclamation mark, 4 asterisk
    int buttonSet = 0;     // 0 to 5
    QStringList captions;  // the set's buttons from left to right
    int defaultIndex = -1; // the button marked as default, -1 none
};
ButtonsCode DecodeButtons(int Buttons);

// The answer of a button by its caption; -1 for a caption that is none of them.
int AnswerOfCaption(const QString &caption);
