#pragma once
// The commands handed to a running program by its later starts (the player
// and the paint program), run one after the other in the order they
// arrived. A command runs to its end before the next begins, also when it
// waits for the user (a message box lets events run, and with them new
// arrivals and new calls of run(), which only queue); nothing is lost and
// nothing runs twice.
#include <QString>
#include <deque>
#include <functional>

class CommandQueue {
public:
    using Dispatch = std::function<void(const QString &command)>;

    explicit CommandQueue(Dispatch dispatch);

    // Adds a command at the end.
    void enqueue(const QString &command);
    // Runs the waiting commands in order until none is left. Does nothing
    // while the queue is held, or when called from inside a dispatch (the
    // run going on takes the new arrivals).
    void run();

    // A held queue only collects (the program is still starting).
    void setHeld(bool held) { m_held = held; }
    bool held() const { return m_held; }
    bool dispatching() const { return m_dispatching; }
    int waiting() const { return int(m_waiting.size()); }

private:
    Dispatch m_dispatch;
    std::deque<QString> m_waiting;
    bool m_held = true;
    bool m_dispatching = false;
};
