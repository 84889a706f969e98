/*
 * Is the owner's side of the routines: it makes handles, puts a delegate and a receiver on them
 * and queues requests on a RoutineHolder, to whose worker thread the delegates are moved. A device
 * routine needs createHandle, install and then start; a timer routine comes complete from
 * createTimerRoutine and begins with setTimer or start. Timer settings exist twice, in the
 * receiver for the owner's questions and in a list on the handle for the worker. Of the two
 * process-wide instances, the instant one also serves as the timer service.
 */
#include "device/routines/interactivecmdroutinehandler.h"

#include "command/legacy/legacycmdhandler.h"
#include "device/routines/legacyroutinequeryhandler.h"
#include "device/routines/routinehandle.h"
#include "device/routines/routineholder.h"
#include "device/routines/timerroutine.h"

#include "transport/socket/socketmanager.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

using namespace __InteractiveCmdRoutineHandler;

namespace {

// Atomic because device routines read it while making their query handlers on the worker thread.
// The factory is not owned here.
std::atomic<RoutineQueryHandlerFactory *> installedQueryFactory{nullptr};

// Gives null for an empty handle and for a handle of another class, so callers test the result
// before using it.
_InteractiveCmdRoutineHandle *concrete(const pInteractiveCmdRoutineHandle &handle)
{
    return dynamic_cast<_InteractiveCmdRoutineHandle *>(handle.data());
}

// The kind test is what makes the static_cast valid: install() refuses handles without a channel,
// so a timer handle gets its receiver only from createTimerRoutine().
_TimerReceiver *timerReceiver(const _InteractiveCmdRoutineHandle *h)
{
    return h && h->kind == _InteractiveCmdRoutineHandle::TimerRoutine ? static_cast<_TimerReceiver *>(h->receiver)
                                                                       : nullptr;
}

// The two routine threads are process-wide and never deleted, but they must stop with the
// application object: left running into static destruction they touch freed memory or hang the
// exit. Post routines run last-added first, so making sure the socket manager (whose own post
// routine tears the sockets down) exists before ours are added stops the routines, which still
// hold sockets, first.
template<typename Handler>
Handler *stoppedWithApplication(Handler *handler)
{
    SocketManagerUV::SocketManager::instance();
    qAddPostRoutine([] { Handler::instance()->shutdown(); });
    return handler;
}

} // namespace

InteractiveCmdRoutineHandler::InteractiveCmdRoutineHandler(int dispatchDelayMs)
{
    // Queued signals between threads can carry only types the meta-object system knows. The static
    // runs the registration once, however many handlers are built.
    static const bool registered = [] {
        qRegisterMetaType<pInteractiveCmdRoutineHandle>("pInteractiveCmdRoutineHandle");
        qRegisterMetaType<pInteractiveCmdRoutineHandleList>("pInteractiveCmdRoutineHandleList");
        qRegisterMetaType<InteractiveCmdRoutineHandleActionList>("InteractiveCmdRoutineHandleActionList");
        return true;
    }();
    Q_UNUSED(registered);
    _holder = new RoutineHolder(dispatchDelayMs);
}

InteractiveCmdRoutineHandler::~InteractiveCmdRoutineHandler()
{
    delete _holder;
}

SocketManagerUV::LoopContext InteractiveCmdRoutineHandler::loopContext() const
{
    return _holder->loopContext();
}

void InteractiveCmdRoutineHandler::shutdown()
{
    _holder->shutdown();
}

pInteractiveCmdRoutineHandle InteractiveCmdRoutineHandler::createHandle(InteractiveCmdHandler *handler) const
{
    // A RESTful device is watched over its HTTPS API, never by these routines.
    if (!handler || handler->isRESTful())
        return {};
    // Any other kind of handler yields a null handle, which the other methods here ignore.
    const auto *legacy = dynamic_cast<const LegacyCmdHandler *>(handler);
    return legacy ? createHandle(legacy->comm()) : pInteractiveCmdRoutineHandle();
}

pInteractiveCmdRoutineHandle InteractiveCmdRoutineHandler::createHandle(const QSharedPointer<Comm> &comm) const
{
    if (!comm)
        return {};
    // The handle is still bare: start() does nothing with it until install() has added a delegate
    // and a receiver.
    return pInteractiveCmdRoutineHandle(
        new _InteractiveCmdRoutineHandle(_holder, _InteractiveCmdRoutineHandle::DeviceRoutine, comm));
}

bool InteractiveCmdRoutineHandler::install(const pInteractiveCmdRoutineHandle &handle, Delegate *delegate,
                                           Receiver *receiver)
{
    _InteractiveCmdRoutineHandle *h = concrete(handle);
    // Both objects belong to this call even when it fails. A handle takes one routine only, so a
    // second install deletes the new pair and leaves the first in place; a timer handle is refused
    // because it has no channel.
    if (!h || h->owner != _holder || !h->comm || h->delegate || h->receiver) {
        delete delegate;
        delete receiver;
        return false;
    }
    if (delegate) {
        // Everything is set before the move, because afterwards the delegate belongs to the worker
        // thread. The receiver is not moved and so keeps its thread.
        delegate->comm = h->comm;
        delegate->setPeriodOverride(_periodOverride);
        delegate->moveToThread(_holder->workerThread());
    }
    h->delegate = delegate;
    h->receiver = receiver;
    return true;
}

void InteractiveCmdRoutineHandler::queueAction(int kind, const pInteractiveCmdRoutineHandle &handle)
{
    const _InteractiveCmdRoutineHandle *h = concrete(handle);
    // install() also accepts a null delegate or receiver, but a handle that lacks either is never
    // queued.
    if (!h || h->owner != _holder || !h->delegate || !h->receiver)
        return;
    _holder->queue(kind, handle);
}

void InteractiveCmdRoutineHandler::start(const pInteractiveCmdRoutineHandle &handle)
{
    const _InteractiveCmdRoutineHandle *h = concrete(handle);
    if (!h)
        return;
    if (h->kind == _InteractiveCmdRoutineHandle::TimerRoutine) {
        // Restarts with the interval and count the receiver holds; setTimer() also sets the
        // elapsed count back to 0.
        const RoutineTimerService::TimerInfo info = timerInfo(handle);
        setTimer(handle, info.interval, info.count);
        return;
    }
    queueAction(InteractiveCmdRoutineHandleAction::Add, handle);
}

void InteractiveCmdRoutineHandler::stop(const pInteractiveCmdRoutineHandle &handle)
{
    const _InteractiveCmdRoutineHandle *h = concrete(handle);
    if (!h)
        return;
    if (h->kind == _InteractiveCmdRoutineHandle::TimerRoutine)
        stopTimer(handle);
    else
        queueAction(InteractiveCmdRoutineHandleAction::Remove, handle);
}

pInteractiveCmdRoutineHandle InteractiveCmdRoutineHandler::createTimerRoutine(const TimerCallback &callback,
                                                                              int interval, int count)
{
    auto *h = new _InteractiveCmdRoutineHandle(_holder, _InteractiveCmdRoutineHandle::TimerRoutine, {});
    pInteractiveCmdRoutineHandle handle(h);
    // This provider goes to the delegate for the worker thread. The receiver gets a separate one
    // with the same values, so the owner can read and change its copy without touching the
    // worker's.
    const QSharedPointer<_TimerDelegate::TimerInfoProvider> provider =
        _TimerDelegate::TimerInfoProvider::create(interval, count);
    auto *delegate = new _TimerDelegate(_holder->loopContext(), provider);
    auto *receiver = new _TimerReceiver({callback.function, callback.context});
    receiver->provider = QSharedPointer<_TimerDelegate::TimerInfoProvider>::create();
    receiver->provider->assign(provider.data());
    // An automatic connection compares threads at each emission, so once the delegate has moved,
    // the timeouts are queued to the receiver's thread.
    QObject::connect(delegate, &_TimerDelegate::sig_timeout, receiver, &_TimerReceiver::slot_onTimeout);
    delegate->moveToThread(_holder->workerThread());
    h->delegate = delegate;
    h->receiver = receiver;
    return handle;
}

void InteractiveCmdRoutineHandler::setTimer(const pInteractiveCmdRoutineHandle &handle, int interval, int count)
{
    queueTimerSetting(handle, interval, count, true);
}

void InteractiveCmdRoutineHandler::updateTimer(const pInteractiveCmdRoutineHandle &handle, int interval, int count)
{
    queueTimerSetting(handle, interval, count, false);
}

// Shared path of setTimer() and updateTimer(). Both record new values, but only arming clears the
// elapsed count and marks the timer active; an update leaves both as they are, so it does not
// start a stopped timer in the owner's view.
void InteractiveCmdRoutineHandler::queueTimerSetting(const pInteractiveCmdRoutineHandle &handle, int interval,
                                                     int count, bool arm)
{
    _InteractiveCmdRoutineHandle *h = concrete(handle);
    _TimerReceiver *receiver = timerReceiver(h);
    if (!receiver || h->owner != _holder)
        return;
    const QSharedPointer<_TimerDelegate::TimerInfoProvider> provider =
        _TimerDelegate::TimerInfoProvider::create(interval, count);
    // Appended before the action is queued, so the setting is already on the handle when the
    // worker gets to the action.
    h->appendPendingTimerInfo(provider);
    if (!receiver->provider)
        receiver->provider = QSharedPointer<_TimerDelegate::TimerInfoProvider>::create();
    receiver->provider->assign(provider.data());
    if (arm) {
        receiver->elapsed = 0;
        receiver->active = true;
    }
    _holder->queue(arm ? InteractiveCmdRoutineHandleAction::Add : InteractiveCmdRoutineHandleAction::Update, handle);
}

void InteractiveCmdRoutineHandler::stopTimer(const pInteractiveCmdRoutineHandle &handle)
{
    _InteractiveCmdRoutineHandle *h = concrete(handle);
    _TimerReceiver *receiver = timerReceiver(h);
    // A timer that is not active is left alone, so stopping twice queues only one removal.
    if (!receiver || h->owner != _holder || !receiver->active)
        return;
    if (receiver->provider)
        receiver->provider->setId(0);
    // The owner's view changes at once: isTimerActive() is false from here on, even though the
    // worker handles the removal later.
    receiver->elapsed = 0;
    receiver->active = false;
    _holder->queue(InteractiveCmdRoutineHandleAction::Remove, handle);
}

RoutineTimerService::TimerInfo InteractiveCmdRoutineHandler::timerInfo(const pInteractiveCmdRoutineHandle &handle) const
{
    const _InteractiveCmdRoutineHandle *h = concrete(handle);
    const _TimerReceiver *receiver = timerReceiver(h);
    if (!receiver || h->owner != _holder)
        return {};
    // Without settings, interval and count read -1 and the id 0, while the elapsed count is still
    // the real one.
    if (!receiver->provider)
        return {-1, -1, receiver->elapsed, 0};
    return {receiver->provider->interval(), receiver->provider->count(), receiver->elapsed, receiver->provider->id()};
}

bool InteractiveCmdRoutineHandler::isTimerActive(const pInteractiveCmdRoutineHandle &handle) const
{
    const _InteractiveCmdRoutineHandle *h = concrete(handle);
    const _TimerReceiver *receiver = timerReceiver(h);
    return receiver && h->owner == _holder && receiver->active;
}

void *InteractiveCmdRoutineHandler::userPointer(const pInteractiveCmdRoutineHandle &handle)
{
    const _InteractiveCmdRoutineHandle *h = concrete(handle);
    return h ? h->userPointer : nullptr;
}

void InteractiveCmdRoutineHandler::setUserPointer(const pInteractiveCmdRoutineHandle &handle, void *pointer)
{
    // The pointer is only stored for the caller; the handler neither uses nor frees it.
    if (_InteractiveCmdRoutineHandle *h = concrete(handle))
        h->userPointer = pointer;
}

void InteractiveCmdRoutineHandler::setQueryHandlerFactory(RoutineQueryHandlerFactory *factory)
{
    installedQueryFactory.store(factory);
}

RoutineQueryHandlerFactory *InteractiveCmdRoutineHandler::queryHandlerFactory()
{
    // Loaded once, so the pointer tested is the pointer returned even if another thread installs a
    // factory in between. Setting null brings the legacy factory back.
    RoutineQueryHandlerFactory *factory = installedQueryFactory.load();
    return factory ? factory : LegacyRoutineQueryHandlerFactory::instance();
}

DeviceRoutineHandler *DeviceRoutineHandler::instance()
{
    static DeviceRoutineHandler *const handler = stoppedWithApplication(new DeviceRoutineHandler);
    return handler;
}

InstantRoutineHandler *InstantRoutineHandler::instance()
{
    static InstantRoutineHandler *const handler = [] {
        auto *h = new InstantRoutineHandler;
        // The first call of instance() also installs the timer service, so it has to come before
        // the service is used through this handler.
        RoutineTimerService::install(h);
        return stoppedWithApplication(h);
    }();
    return handler;
}

RoutineTimerService::HandlePtr InstantRoutineHandler::createTimerRoutine(TickFunction function, void *context,
                                                                         int interval, int count)
{
    return createTimerRoutine(TimerCallback{function, context}, interval, count);
}

void InstantRoutineHandler::setTimer(const HandlePtr &handle, int msec, int count)
{
    // The cast pointer's type selects the inherited overload; passing the handle on unchanged
    // would call this method again without end. A handle of another class becomes null and is
    // ignored there.
    setTimer(qSharedPointerDynamicCast<InteractiveCmdRoutineHandle>(handle), msec, count);
}

void InstantRoutineHandler::stopTimer(const HandlePtr &handle)
{
    stopTimer(qSharedPointerDynamicCast<InteractiveCmdRoutineHandle>(handle));
}

bool InstantRoutineHandler::isTimerActive(const HandlePtr &handle) const
{
    // A foreign or empty handle becomes null here as well and reads as not active.
    return isTimerActive(qSharedPointerDynamicCast<InteractiveCmdRoutineHandle>(handle));
}

RoutineTimerService::TimerInfo InstantRoutineHandler::timerInfo(const HandlePtr &handle) const
{
    return timerInfo(qSharedPointerDynamicCast<InteractiveCmdRoutineHandle>(handle));
}
