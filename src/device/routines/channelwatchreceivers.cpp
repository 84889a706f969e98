/*
 * Turns two function-pointer hooks of a channel into events for a routine's owner. Each receiver
 * registers a static function with its own address as the context when it is built; the static
 * function casts the context back and delivers an event, and the destructor withdraws the
 * registration. The control-information side compares with the values last seen, while the session
 * side passes states on without comparing.
 */
#include "device/routines/channelwatchreceivers.h"

namespace __InteractiveCmdRoutineHandler {

namespace {

__LegacyCmdHandler::_DeviceCtlInfoCacheBase *watchable(const QSharedPointer<Comm::DeviceCtlInfoCache> &cache)
{
    return dynamic_cast<__LegacyCmdHandler::_DeviceCtlInfoCacheBase *>(cache.data());
}

} // namespace

_DeviceCtlInfoReceiver::_DeviceCtlInfoReceiver(const Callback &cb, const QSharedPointer<Comm::DeviceCtlInfoCache> &cache)
    : RoutineExecResultReceiver(cb)
    , _cache(cache)
{
    if (!_cache)
        return;
    // What the cache already holds is the baseline and is not delivered; only a later difference
    // is.
    _lastId = _cache->deviceId();
    _lastFlags = _cache->ctlFlags();
    if (auto *base = watchable(_cache)) {
        base->changeFunction = &_DeviceCtlInfoReceiver::onChanged;
        base->changeContext = this;
    }
}

_DeviceCtlInfoReceiver::~_DeviceCtlInfoReceiver()
{
    auto *base = watchable(_cache);
    // The cache has one slot for function and context, so a receiver built later over the same
    // cache takes it over. Clearing it without this test would cut that one off.
    if (base && base->changeContext == this) {
        base->changeFunction = nullptr;
        base->changeContext = nullptr;
    }
}

void _DeviceCtlInfoReceiver::onChanged(void *context)
{
    auto *self = static_cast<_DeviceCtlInfoReceiver *>(context);
    const QString id = self->_cache->deviceId();
    const int flags = self->_cache->ctlFlags();
    if (id == self->_lastId && flags == self->_lastFlags)
        return;
    self->_lastId = id;
    self->_lastFlags = flags;
    self->deliver(new DeviceCtlInfoEvent(id, flags));
}

_CryptoSessionStateReceiver::_CryptoSessionStateReceiver(const Callback &cb, Comm &comm)
    : RoutineExecResultReceiver(cb)
{
    _listener = comm.createDataCryptoSessionStateListener({&_CryptoSessionStateReceiver::onState, this});
}

_CryptoSessionStateReceiver::~_CryptoSessionStateReceiver()
{
    // The channel may keep the listener longer than this receiver lives.
    if (_listener) {
        _listener->function = nullptr;
        _listener->context = nullptr;
    }
}

void _CryptoSessionStateReceiver::onState(void *context, int state)
{
    // 3 only says that the key text changed.
    if (state >= 0 && state <= 2)
        static_cast<_CryptoSessionStateReceiver *>(context)->deliver(new CryptoSessionEvent(state));
}

} // namespace __InteractiveCmdRoutineHandler
