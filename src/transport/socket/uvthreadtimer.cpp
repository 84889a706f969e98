#include "transport/socket/uvthreadtimer.h"

#include "transport/socket/socketlog.h"

#include <uv.h>

#include <cstdlib>

namespace SocketManagerUV {

struct UVthreadTimer::Private {
    uv_loop_t *loop = nullptr;
    uv_timer_t *handle = nullptr;
    Callback callback;
    int repeatCount = -1;
    bool active = false;
};

namespace {

void onTimerClosed(uv_handle_t *handle)
{
    delete reinterpret_cast<uv_timer_t *>(handle);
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
    const auto interval = static_cast<uint64_t>(qMax(0, msecs));
    // libuv counts from the loop's idea of now, taken when it last woke; a worker that slept a
    // long time before this start (from a queued call, say) would see the timer fire that much
    // early.
    uv_update_time(_d->loop);
    uv_timer_start(
        _d->handle,
        [](uv_timer_t *handle) {
            auto *d = static_cast<Private *>(handle->data);
            if (!d)
                return;
            if (d->repeatCount > 0) {
                --d->repeatCount;
            } else if (d->repeatCount == 0) {
                uv_timer_stop(handle);
                d->active = false;
            }
            // Last, because the callback may destroy the timer and with it d.
            const Callback callback = d->callback;
            if (callback.function)
                callback.function(callback.context);
        },
        interval, interval);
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
