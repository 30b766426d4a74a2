#include "tests/support/StreamWatcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace support {

bool StreamWatcher::open()
{
    m_loop = pa_threaded_mainloop_new();
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "stream watcher");
    pa_context_set_state_callback(m_context, &StreamWatcher::onState, this);
    pa_context_set_subscribe_callback(m_context, &StreamWatcher::onEvent, this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return false;
    pa_threaded_mainloop_start(m_loop);
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_ready || m_failed; });
    if (!m_ready)
        return false;
    lock.unlock();
    pa_threaded_mainloop_lock(m_loop);
    pa_operation_unref(pa_context_subscribe(m_context, PA_SUBSCRIPTION_MASK_SINK_INPUT, nullptr, nullptr));
    pa_threaded_mainloop_unlock(m_loop);
    return true;
}

StreamWatcher::~StreamWatcher()
{
    if (!m_loop)
        return;
    pa_threaded_mainloop_stop(m_loop);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    pa_threaded_mainloop_free(m_loop);
}

void StreamWatcher::forget()
{
    std::lock_guard lock(m_mutex);
    m_firstStream.clear();
}

std::optional<StreamWatcher::Clock::time_point> StreamWatcher::streamOf(qint64 pid, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        {
            std::lock_guard lock(m_mutex);
            if (auto it = m_firstStream.find(pid); it != m_firstStream.end())
                return it->second;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return std::nullopt;
}

void StreamWatcher::onState(pa_context *c, void *self)
{
    auto *w = static_cast<StreamWatcher *>(self);
    std::lock_guard lock(w->m_mutex);
    const pa_context_state_t s = pa_context_get_state(c);
    w->m_ready = s == PA_CONTEXT_READY;
    w->m_failed = !PA_CONTEXT_IS_GOOD(s);
    w->m_changed.notify_all();
}

void StreamWatcher::onEvent(pa_context *c, pa_subscription_event_type_t type, uint32_t index, void *self)
{
    if ((type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) != PA_SUBSCRIPTION_EVENT_NEW)
        return;
    auto *arrival = new Arrival{static_cast<StreamWatcher *>(self), Clock::now()};
    pa_operation_unref(pa_context_get_sink_input_info(c, index, &StreamWatcher::onInfo, arrival));
}

void StreamWatcher::onInfo(pa_context *, const pa_sink_input_info *info, int eol, void *data)
{
    auto *arrival = static_cast<Arrival *>(data);
    if (eol) {
        delete arrival;
        return;
    }
    const char *pid = info ? pa_proplist_gets(info->proplist, PA_PROP_APPLICATION_PROCESS_ID) : nullptr;
    if (!pid)
        return;
    std::lock_guard lock(arrival->self->m_mutex);
    arrival->self->m_firstStream.try_emplace(QByteArray(pid).toLongLong(), arrival->at);
}

} // namespace support
