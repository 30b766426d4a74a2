#pragma once
// Answers the programs' own message box windows (common/MessageBox) as a
// user would, by clicking their buttons, while the object lives: each box
// shown gets the next caption of the list clicked ("&Yes", "&No", "Cancel",
// "&OK"; "{Esc}" presses Esc instead). Messages are shown, not logged, meanwhile (QUORVANE_MESSAGE_LOG is
// set aside and put back afterwards).
#include <QByteArray>
#include <QObject>
#include <QStringList>

class QTimer;

namespace support {

class MessageBoxAnswers : public QObject {
public:
    explicit MessageBoxAnswers(QStringList captions);
    ~MessageBoxAnswers() override;

    // The titles of the boxes answered so far, in order.
    const QStringList &titles() const { return m_titles; }
    // The captions not used yet.
    const QStringList &remaining() const { return m_captions; }

private:
    void look();

    QStringList m_captions;
    QStringList m_titles;
    QByteArray m_log;
    QTimer *m_timer;
};

} // namespace support
