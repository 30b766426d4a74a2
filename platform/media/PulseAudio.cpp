#include "platform/media/PulseAudio.h"

#include "platform/core/Logging.h"

#include <QCoreApplication>
#include <atomic>
#include <cmath>
#include <functional>
#include <pulse/pulseaudio.h>
#include <unistd.h>
#include <vector>

namespace sound {
namespace {
constexpr int requestTimeoutMs = 1000;

pa_volume_t toVolume(int percent)
{
    const double v = std::max(0, percent) * double(PA_VOLUME_NORM) / 100.0;
    return pa_volume_t(std::min<double>(std::lround(v), PA_VOLUME_MAX));
}

int toPercent(const pa_cvolume &volume)
{
    return int(std::lround(pa_cvolume_max(&volume) * 100.0 / PA_VOLUME_NORM));
}

const char *defaultName(Device device)
{
    return device == Device::Output ? "@DEFAULT_SINK@" : "@DEFAULT_SOURCE@";
}

QByteArray programName()
{
    QByteArray name = QCoreApplication::applicationName().toUtf8();
    return name.isEmpty() ? QByteArrayLiteral("Quorvane") : name;
}

struct DeviceState {
    bool found = false;
    pa_cvolume volume{};
    bool mute = false;
};

struct StreamState {
    uint32_t index;
    pa_cvolume volume;
    bool mute;
};
} // namespace

struct PulseConnection::Private {
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    bool expired = false;
    bool broken = false; // the server stopped answering: dropped after the call
    QString reported;    // the last failure logged: a connection tried again tells each reason once
    const QByteArray pid = QByteArray::number(qint64(::getpid()));
    // What was last set for each group, for streams that start later (-1: nothing).
    std::atomic<int> groupVolume[2] = {-1, -1};
    std::atomic<int> groupMute[2] = {-1, -1};
    // Kept under the main loop's lock.
    std::function<void()> changeListener;

    pa_mainloop_api *api() const { return pa_threaded_mainloop_get_api(loop); }

    void report(const QString &why)
    {
        if (why == reported)
            return;
        reported = why;
        qCWarning(lcMedia, "The sound server: %s", qPrintable(why));
    }

    bool contextGood() const { return PA_CONTEXT_IS_GOOD(pa_context_get_state(context)); }

    // Waits (lock held) until `done` or the time-out; answers done().
    bool waitFor(const std::function<bool()> &done, int timeoutMs)
    {
        if (done())
            return true;
        expired = false;
        pa_time_event *timer = pa_context_rttime_new(
            context, pa_rtclock_now() + pa_usec_t(timeoutMs) * PA_USEC_PER_MSEC,
            [](pa_mainloop_api *, pa_time_event *, const struct timeval *, void *self) {
                auto *p = static_cast<Private *>(self);
                p->expired = true;
                pa_threaded_mainloop_signal(p->loop, 0);
            },
            this);
        while (!done() && !expired)
            pa_threaded_mainloop_wait(loop);
        if (timer)
            api()->time_free(timer);
        return done();
    }

    // Runs a request to its end (lock held); a request left unanswered marks the connection broken.
    bool run(pa_operation *op)
    {
        if (!op)
            return false;
        const bool finished =
            waitFor([&] { return pa_operation_get_state(op) != PA_OPERATION_RUNNING || !contextGood(); },
                    requestTimeoutMs);
        const bool ok = pa_operation_get_state(op) == PA_OPERATION_DONE;
        if (pa_operation_get_state(op) == PA_OPERATION_RUNNING)
            pa_operation_cancel(op);
        pa_operation_unref(op);
        if (!finished || !contextGood()) {
            if (!broken)
                report(QStringLiteral("it stopped answering (%1)")
                           .arg(QString::fromUtf8(pa_strerror(pa_context_errno(context)))));
            broken = true;
        }
        return ok;
    }

    // The group of one of this program's streams; -1 for a stream of another program.
    int groupOf(const pa_sink_input_info *info) const
    {
        const char *owner = pa_proplist_gets(info->proplist, PA_PROP_APPLICATION_PROCESS_ID);
        if (!owner || pid != owner)
            return -1;
        const char *slot = pa_proplist_gets(info->proplist, StreamSlotProperty);
        return slot && qstrcmp(slot, CdStreamSlot) == 0 ? int(StreamGroup::Cd) : int(StreamGroup::Wave);
    }

    std::vector<StreamState> streams(StreamGroup group)
    {
        struct Query {
            Private *self;
            int group;
            std::vector<StreamState> found;
        } query{this, int(group), {}};
        run(pa_context_get_sink_input_info_list(
            context,
            [](pa_context *, const pa_sink_input_info *info, int eol, void *q) {
                auto *query = static_cast<Query *>(q);
                if (eol)
                    pa_threaded_mainloop_signal(query->self->loop, 0);
                else if (info && query->self->groupOf(info) == query->group)
                    query->found.push_back({info->index, info->volume, info->mute != 0});
            },
            &query));
        return query.found;
    }

    DeviceState device(Device which)
    {
        struct Query {
            Private *self;
            DeviceState state;
        } query{this, {}};
        if (which == Device::Output) {
            run(pa_context_get_sink_info_by_name(
                context, defaultName(which),
                [](pa_context *, const pa_sink_info *info, int eol, void *q) {
                    auto *query = static_cast<Query *>(q);
                    if (info && !eol)
                        query->state = {true, info->volume, info->mute != 0};
                    pa_threaded_mainloop_signal(query->self->loop, 0);
                },
                &query));
        } else {
            run(pa_context_get_source_info_by_name(
                context, defaultName(which),
                [](pa_context *, const pa_source_info *info, int eol, void *q) {
                    auto *query = static_cast<Query *>(q);
                    if (info && !eol)
                        query->state = {true, info->volume, info->mute != 0};
                    pa_threaded_mainloop_signal(query->self->loop, 0);
                },
                &query));
        }
        return query.state;
    }

    static void signalDone(pa_context *, int, void *self)
    {
        pa_threaded_mainloop_signal(static_cast<Private *>(self)->loop, 0);
    }

    // A stream of this program started: give it what was set for its group.
    static void onSubscription(pa_context *c, pa_subscription_event_type_t type, uint32_t index, void *self)
    {
        if (auto *p = static_cast<Private *>(self); p->changeListener)
            p->changeListener();
        if ((type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) != PA_SUBSCRIPTION_EVENT_SINK_INPUT
            || (type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) != PA_SUBSCRIPTION_EVENT_NEW)
            return;
        auto *p = static_cast<Private *>(self);
        if (p->groupVolume[0] < 0 && p->groupVolume[1] < 0 && p->groupMute[0] < 0 && p->groupMute[1] < 0)
            return;
        if (pa_operation *op = pa_context_get_sink_input_info(c, index, &Private::onNewStream, p))
            pa_operation_unref(op);
    }

    static void onNewStream(pa_context *c, const pa_sink_input_info *info, int eol, void *self)
    {
        auto *p = static_cast<Private *>(self);
        if (eol || !info)
            return;
        const int group = p->groupOf(info);
        if (group < 0)
            return;
        if (const int v = p->groupVolume[group]; v >= 0) {
            pa_cvolume volume = info->volume;
            pa_cvolume_scale(&volume, toVolume(v));
            if (pa_operation *op = pa_context_set_sink_input_volume(c, info->index, &volume, nullptr, nullptr))
                pa_operation_unref(op);
        }
        if (const int m = p->groupMute[group]; m >= 0) {
            if (pa_operation *op = pa_context_set_sink_input_mute(c, info->index, m, nullptr, nullptr))
                pa_operation_unref(op);
        }
    }
};

PulseConnection::PulseConnection() : d(std::make_unique<Private>()) {}

PulseConnection::~PulseConnection()
{
    close();
}

bool PulseConnection::open(int timeoutMs)
{
    close();
    d->loop = pa_threaded_mainloop_new();
    if (!d->loop) {
        d->report(QStringLiteral("no connection can be made"));
        return false;
    }
    const QByteArray name = programName();
    pa_proplist *props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, name.constData());
    d->context = pa_context_new_with_proplist(d->api(), name.constData(), props);
    pa_proplist_free(props);
    if (!d->context || pa_threaded_mainloop_start(d->loop) < 0) {
        close();
        d->report(QStringLiteral("no connection can be made"));
        return false;
    }

    pa_threaded_mainloop_lock(d->loop);
    pa_context_set_state_callback(
        d->context,
        [](pa_context *, void *self) { pa_threaded_mainloop_signal(static_cast<Private *>(self)->loop, 0); }, d.get());
    // Never start a server: none running means no sound device.
    bool ok = pa_context_connect(d->context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0
              && d->waitFor(
                  [&] {
                      const pa_context_state_t s = pa_context_get_state(d->context);
                      return s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s);
                  },
                  timeoutMs)
              && pa_context_get_state(d->context) == PA_CONTEXT_READY;
    QString why;
    if (!ok) {
        const pa_context_state_t s = pa_context_get_state(d->context);
        why = PA_CONTEXT_IS_GOOD(s) ? QStringLiteral("no answer within %1 ms").arg(timeoutMs)
                                    : QString::fromUtf8(pa_strerror(pa_context_errno(d->context)));
    } else {
        pa_context_set_subscribe_callback(d->context, &Private::onSubscription, d.get());
        ok = d->run(
            pa_context_subscribe(d->context,
                                 pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK_INPUT | PA_SUBSCRIPTION_MASK_SINK
                                                        | PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SERVER),
                                 &Private::signalDone, d.get()));
        if (!ok)
            why = QStringLiteral("it refused to report the streams");
    }
    pa_threaded_mainloop_unlock(d->loop);
    if (!ok) {
        close();
        d->report(QStringLiteral("not connected: %1").arg(why));
    } else {
        d->reported.clear();
    }
    return ok;
}

void PulseConnection::close()
{
    if (!d->loop)
        return;
    if (d->context) {
        pa_threaded_mainloop_lock(d->loop);
        pa_context_set_state_callback(d->context, nullptr, nullptr);
        pa_context_set_subscribe_callback(d->context, nullptr, nullptr);
        pa_context_disconnect(d->context);
        pa_context_unref(d->context);
        d->context = nullptr;
        pa_threaded_mainloop_unlock(d->loop);
    }
    pa_threaded_mainloop_stop(d->loop);
    pa_threaded_mainloop_free(d->loop);
    d->loop = nullptr;
    d->broken = false;
}

bool PulseConnection::isOpen() const
{
    if (!d->loop || !d->context || d->broken)
        return false;
    pa_threaded_mainloop_lock(d->loop);
    const bool ready = pa_context_get_state(d->context) == PA_CONTEXT_READY;
    pa_threaded_mainloop_unlock(d->loop);
    return ready;
}

namespace {
// Runs `work` with the main loop locked on an open connection and drops a
// connection that stopped answering; `fallback` when there is none.
template <typename Result, typename Work>
Result locked(PulseConnection &connection, pa_threaded_mainloop *&loop, bool &broken, Result fallback, Work work)
{
    if (!connection.isOpen())
        return fallback;
    pa_threaded_mainloop_lock(loop);
    Result result = work();
    pa_threaded_mainloop_unlock(loop);
    if (broken)
        connection.close();
    return result;
}
} // namespace

std::optional<int> PulseConnection::volume(Device device)
{
    return locked<std::optional<int>>(*this, d->loop, d->broken, std::nullopt, [&]() -> std::optional<int> {
        const DeviceState state = d->device(device);
        if (!state.found)
            return std::nullopt;
        return toPercent(state.volume);
    });
}

bool PulseConnection::setVolume(Device device, int percent)
{
    return locked<bool>(*this, d->loop, d->broken, false, [&] {
        DeviceState state = d->device(device);
        if (!state.found)
            return false;
        // Scaled, so that the balance between the channels stays.
        pa_cvolume_scale(&state.volume, toVolume(percent));
        pa_operation *op = device == Device::Output
                               ? pa_context_set_sink_volume_by_name(d->context, defaultName(device), &state.volume,
                                                                    &Private::signalDone, d.get())
                               : pa_context_set_source_volume_by_name(d->context, defaultName(device), &state.volume,
                                                                      &Private::signalDone, d.get());
        return d->run(op);
    });
}

std::optional<bool> PulseConnection::mute(Device device)
{
    return locked<std::optional<bool>>(*this, d->loop, d->broken, std::nullopt, [&]() -> std::optional<bool> {
        const DeviceState state = d->device(device);
        if (!state.found)
            return std::nullopt;
        return state.mute;
    });
}

bool PulseConnection::setMute(Device device, bool on)
{
    return locked<bool>(*this, d->loop, d->broken, false, [&] {
        pa_operation *op =
            device == Device::Output
                ? pa_context_set_sink_mute_by_name(d->context, defaultName(device), on, &Private::signalDone, d.get())
                : pa_context_set_source_mute_by_name(d->context, defaultName(device), on, &Private::signalDone,
                                                     d.get());
        return d->run(op);
    });
}

std::optional<int> PulseConnection::streamVolume(StreamGroup group)
{
    return locked<std::optional<int>>(*this, d->loop, d->broken, std::nullopt, [&]() -> std::optional<int> {
        const std::vector<StreamState> found = d->streams(group);
        if (!found.empty())
            return toPercent(found.front().volume);
        const int remembered = d->groupVolume[int(group)];
        return remembered >= 0 ? remembered : 100;
    });
}

bool PulseConnection::setStreamVolume(StreamGroup group, int percent)
{
    return locked<bool>(*this, d->loop, d->broken, false, [&] {
        d->groupVolume[int(group)] = std::max(0, percent);
        bool ok = true;
        for (StreamState &s : d->streams(group)) {
            pa_cvolume_scale(&s.volume, toVolume(percent));
            ok = d->run(pa_context_set_sink_input_volume(d->context, s.index, &s.volume, &Private::signalDone, d.get()))
                 && ok;
        }
        return ok && !d->broken;
    });
}

std::optional<bool> PulseConnection::streamMute(StreamGroup group)
{
    return locked<std::optional<bool>>(*this, d->loop, d->broken, std::nullopt, [&]() -> std::optional<bool> {
        const std::vector<StreamState> found = d->streams(group);
        if (!found.empty())
            return found.front().mute;
        return d->groupMute[int(group)] == 1;
    });
}

bool PulseConnection::setStreamMute(StreamGroup group, bool on)
{
    return locked<bool>(*this, d->loop, d->broken, false, [&] {
        d->groupMute[int(group)] = on ? 1 : 0;
        bool ok = true;
        for (const StreamState &s : d->streams(group))
            ok = d->run(pa_context_set_sink_input_mute(d->context, s.index, on, &Private::signalDone, d.get())) && ok;
        return ok && !d->broken;
    });
}

std::optional<int> PulseConnection::outputCount()
{
    return locked<std::optional<int>>(*this, d->loop, d->broken, std::nullopt, [&]() -> std::optional<int> {
        struct Query {
            Private *self;
            int count = 0;
        } query{d.get()};
        const bool ok = d->run(pa_context_get_sink_info_list(
            d->context,
            [](pa_context *, const pa_sink_info *info, int eol, void *q) {
                auto *query = static_cast<Query *>(q);
                if (eol)
                    pa_threaded_mainloop_signal(query->self->loop, 0);
                else if (info)
                    ++query->count;
            },
            &query));
        if (!ok)
            return std::nullopt;
        return query.count;
    });
}

int CountOutputs(int timeoutMs)
{
    PulseConnection connection;
    if (!connection.open(timeoutMs))
        return 0;
    return connection.outputCount().value_or(0);
}

void PulseConnection::setChangeListener(std::function<void()> listener)
{
    if (!d->loop) {
        d->changeListener = std::move(listener);
        return;
    }
    pa_threaded_mainloop_lock(d->loop);
    d->changeListener = std::move(listener);
    pa_threaded_mainloop_unlock(d->loop);
}

} // namespace sound
