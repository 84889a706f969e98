#include "transport/socket/uvthreadtimer.h"

#include "transport/socket/socketlog.h"

#include <uv.h>

#include <cstdlib>

namespace SocketManagerUV {

struct UVthreadTimer::Private {
    uv_loop_t *loop = nullptr;
    uv_timer_t *handle = nullptr;
    Callback callback;
    int interval = 0;
    int repeatCount = -1;
    quint64 due = 0;
    bool active = false;
    bool coarse = false;
    // Whether this run fires on the grid: coarse, with an interval wide enough for one.
    bool aligned = false;

    static void onExpiry(uv_timer_t *handle);
};

namespace {

void onTimerClosed(uv_handle_t *handle)
{
    delete reinterpret_cast<uv_timer_t *>(handle);
}

// The grid a coarse interval aligns to: the widest step within a twentieth of the interval.
quint64 coarseGrid(int msecs)
{
    static constexpr int Steps[] = {1000, 500, 250, 100, 50, 20};
    for (int step : Steps) {
        if (step * 20 <= msecs)
            return quint64(step);
    }
    return 0;
}

} // namespace

UVthreadTimer::UVthreadTimer(const LoopContext &context)
    : _d(new Private)
{
    _d->loop = context.loop;
}

UVthreadTimer::~UVthreadTimer()
{
    if (_d->handle) {
        uv_timer_stop(_d->handle);
        // The handle outlives us until libuv has closed it; it must not lead back here.
        _d->handle->data = nullptr;
        auto *h = reinterpret_cast<uv_handle_t *>(_d->handle);
        if (!uv_is_closing(h))
            uv_close(h, onTimerClosed);
    }
    delete _d;
}

void UVthreadTimer::setCallback(const Callback &callback)
{
    _d->callback = callback;
}

void UVthreadTimer::setCoarse(bool coarse)
{
    _d->coarse = coarse;
}

quint64 UVthreadTimer::coarseDue(quint64 now, int msecs)
{
    const quint64 interval = quint64(qMax(0, msecs));
    const quint64 grid = coarseGrid(msecs);
    if (grid == 0)
        return now + interval;
    return (now + interval + grid - 1) / grid * grid;
}

quint64 UVthreadTimer::nextCoarseDue(quint64 lastDue, quint64 now, int msecs)
{
    const quint64 due = coarseDue(lastDue, msecs);
    return due > now ? due : coarseDue(now, msecs);
}

void UVthreadTimer::start(int msecs, int repeatCount)
{
    if (!_d->handle) {
        auto *handle = new uv_timer_t;
        if (uv_timer_init(_d->loop, handle) != 0) {
            qCCritical(lcSocket) << "UVthreadTimer::start uv_timer_init failed";
            std::abort();
        }
        handle->data = _d;
        _d->handle = handle;
    }
    _d->active = true;
    _d->repeatCount = repeatCount;
    _d->interval = qMax(0, msecs);
    const auto interval = static_cast<uint64_t>(_d->interval);
    // libuv counts from the loop's idea of now, taken when it last woke; a worker that slept a
    // long time before this start (from a queued call, say) would see the timer fire that much
    // early.
    uv_update_time(_d->loop);
    _d->aligned = _d->coarse && coarseGrid(_d->interval) != 0;
    if (_d->aligned) {
        const quint64 now = uv_now(_d->loop);
        _d->due = coarseDue(now, _d->interval);
        uv_timer_start(_d->handle, &Private::onExpiry, _d->due - now, 0);
    } else {
        uv_timer_start(_d->handle, &Private::onExpiry, interval, interval);
    }
}

void UVthreadTimer::Private::onExpiry(uv_timer_t *handle)
{
    auto *d = static_cast<Private *>(handle->data);
    if (!d)
        return;
    if (d->repeatCount > 0) {
        --d->repeatCount;
    } else if (d->repeatCount == 0) {
        uv_timer_stop(handle);
        d->active = false;
    }
    if (d->aligned && d->active) {
        const quint64 now = uv_now(d->loop);
        d->due = nextCoarseDue(d->due, now, d->interval);
        uv_timer_start(handle, &Private::onExpiry, d->due - now, 0);
    }
    // Last, because the callback may destroy the timer and with it d.
    const Callback callback = d->callback;
    if (callback.function)
        callback.function(callback.context);
}

void UVthreadTimer::stop()
{
    if (_d->handle && _d->active) {
        uv_timer_stop(_d->handle);
        _d->active = false;
    }
}

bool UVthreadTimer::isActive() const
{
    return _d->active;
}

int UVthreadTimer::repeatCount() const
{
    return _d->repeatCount;
}

} // namespace SocketManagerUV
