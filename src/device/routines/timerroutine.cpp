/*
 * Produces the ticks of a repeating timer and filters them on the owner's side. doExec reports the
 * current tick with the setting's id, and slot_onTimeout, which takes the same arguments, passes
 * it to the callback only while the receiver is active and the ids match. A new setting is copied
 * into the delegate's existing provider and restarts the numbering at 0.
 */
#include "device/routines/timerroutine.h"

#include <QUuid>

#include <zlib.h>

#include <limits>

namespace __InteractiveCmdRoutineHandler {

QSharedPointer<_TimerDelegate::TimerInfoProvider> _TimerDelegate::TimerInfoProvider::create(int interval, int count)
{
    const QByteArray text = QUuid::createUuid().toByteArray();
    const auto id = quint32(crc32(0L, reinterpret_cast<const Bytef *>(text.constData()), uInt(text.size())));
    return QSharedPointer<TimerInfoProvider>::create(interval, count, id);
}

QString _TimerDelegate::TimerInfoProvider::description() const
{
    return QStringLiteral("_TimerDelegate id:%1 period:%2 count:%3").arg(_id).arg(_interval).arg(_count);
}

void _TimerDelegate::TimerInfoProvider::reset()
{
    _interval = -1;
    _count = -1;
    _id = 0;
}

bool _TimerDelegate::TimerInfoProvider::assign(const InfoProvider *other)
{
    const auto *timer = dynamic_cast<const TimerInfoProvider *>(other);
    if (!timer)
        return false;
    _interval = timer->_interval;
    _count = timer->_count;
    _id = timer->_id;
    return true;
}

_TimerDelegate::_TimerDelegate(const SocketManagerUV::LoopContext &l, const QSharedPointer<TimerInfoProvider> &provider)
    : RoutineExecDelegate(l)
    , _provider(provider.data())
{
    // The shared pointer keeps the object alive that the raw _provider points to; applyTimerInfo
    // copies values into it, so the raw pointer stays valid.
    infoProvider = provider;
}

void _TimerDelegate::applyTimerInfo(const pInfoProvider &provider)
{
    if (provider && _provider->assign(provider.data()))
        _tick = 0;
}

void _TimerDelegate::stop()
{
    _provider->reset();
    _tick = 0;
}

void _TimerDelegate::doExec()
{
    const int tick = _tick;
    Q_EMIT sig_timeout(_provider->interval(), _provider->count(), tick, _provider->id());
    // Ticks start at 0, so a count of 3 reports ticks 0, 1, 2 and 3 and finishes on the fourth. A
    // count of -1 never matches and runs on.
    if (_provider->count() == tick) {
        callExecuted();
        callFinished();
        return;
    }
    // An endless timer counts its ticks too, so its owner can tell how long it has waited.
    if (_tick < std::numeric_limits<int>::max())
        ++_tick;
    callExecuted();
}

void _TimerReceiver::slot_onTimeout(int interval, int count, int tick, uint id)
{
    if (!active || !provider || id != provider->id())
        return;
    elapsed = tick;
    if (provider->count() == elapsed) {
        provider->setId(0);
        elapsed = 0;
        active = false;
    }
    // Last: the function may restart, stop or even destroy its own timer.
    TimerCallback cb;
    {
        // The lock covers only the copy, so the function may call clearCallback without a
        // deadlock.
        QMutexLocker locker(&callbackMutex);
        cb = timerCallback;
    }
    if (cb.function)
        cb.function(cb.context, interval, count, tick);
}

} // namespace __InteractiveCmdRoutineHandler
