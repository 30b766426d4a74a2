#pragma once
// Collects the messages logged while it lives (all categories), so that a
// test can check that a failure speaks, in which category and at which
// level, and that no secret goes into the log. Messages still reach the
// handler that was installed before.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace support {

struct LoggedMessage {
    QtMsgType type;
    QString category;
    QString text;
};

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QList<LoggedMessage> messages() const;
    // The warnings of one category ("quorvane.settings").
    QStringList warnings(const QString &category) const;
    // Whether any message holds the text.
    bool contains(const QString &text) const;
    void clear();
};

// What the process writes to its standard error (libraries that print
// their complaints themselves) while it lives; the writes go nowhere else.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;

    // What was written so far.
    QByteArray text() const;

private:
    int m_saved = -1;
    int m_file = -1;
};

} // namespace support
