#pragma once
// For the end-to-end tests of the programs: when the environment variable
// QUORVANE_MESSAGE_LOG names a file, every message a program would show is
// appended there instead, one line "title<TAB>text", and answered with its
// default button without being shown.
#include <QString>

// The log's file, empty when messages are shown as usual.
QString MessageLogPath();
bool MessageLogActive();
// Appends one message; false when the log cannot be written.
bool AppendToMessageLog(const QString &title, const QString &text);
