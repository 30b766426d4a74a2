#include "common/CommandQueue.h"

CommandQueue::CommandQueue(Dispatch dispatch) : m_dispatch(std::move(dispatch)) {}

void CommandQueue::enqueue(const QString &command)
{
    m_waiting.push_back(command);
}

void CommandQueue::run()
{
    if (m_held || m_dispatching)
        return;
    m_dispatching = true;
    while (!m_waiting.empty() && !m_held) {
        const QString command = m_waiting.front();
        m_waiting.pop_front();
        if (m_dispatch)
            m_dispatch(command);
    }
    m_dispatching = false;
}
