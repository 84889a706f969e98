/*
 * Puts a routine into a device handle, one method per kind. Each method tests the handle first, so
 * a refusal there returns false before anything is allocated, then builds the objects and passes
 * them to install(), which stores them in the handle. Six kinds pair a delegate, working on the
 * worker loop, with a receiver on the calling thread; the two channel watchers have a receiver
 * alone.
 */
#include "device/routines/interactivecmdroutinehandler.h"

#include "device/routines/channelwatchreceivers.h"
#include "device/routines/checkaliveroutine.h"
#include "device/routines/deviceverifyroutine.h"
#include "device/routines/routinehandle.h"
#include "device/routines/singlequeryroutines.h"

using namespace __InteractiveCmdRoutineHandler;

namespace {

// The preconditions every install checks before it makes anything.
bool installable(const pInteractiveCmdRoutineHandle &handle)
{
    // The cast gives null for an empty handle and for a handle of another class, so both are
    // refused here.
    const auto *h = dynamic_cast<const _InteractiveCmdRoutineHandle *>(handle.data());
    // Both halves are tested because a channel watcher leaves delegate null and shows up by its
    // receiver alone. Whether the handle belongs to this handler is left to install(), which
    // deletes both objects if it refuses.
    return h && h->comm && !h->delegate && !h->receiver;
}

} // namespace

// One device routine: its delegate on the worker thread, its receiver here, the delegate's signal
// queued to the receiver's slot.
#define ZELO_INSTALL_ROUTINE(Delegate, Receiver, signal, slot)                                          \
    if (!installable(handle))                                                                            \
        return false;                                                                                    \
    auto *delegate = new Delegate(loopContext());                                                        \
    auto *receiver = new Receiver(callbackOr(callback));                                                 \
    QObject::connect(delegate, &Delegate::signal, receiver, &Receiver::slot);                            \
    return install(handle, delegate, receiver);

bool InteractiveCmdRoutineHandler::installCheckAlive(const pInteractiveCmdRoutineHandle &handle, const Callback &callback)
{
    // The connection is made before install() moves the delegate to the worker thread. Qt picks
    // direct or queued delivery at each emit, by the receiver's thread, so results still cross
    // over queued.
    ZELO_INSTALL_ROUTINE(_CheckAliveDelegate, _CheckAliveResultReceiver, sig_aliveStateChanged, slot_aliveStateChanged)
}

bool InteractiveCmdRoutineHandler::installUserNumber(const pInteractiveCmdRoutineHandle &handle, const Callback &callback)
{
    ZELO_INSTALL_ROUTINE(_UserNumberDelegate, _UserNumberResultReceiver, sig_userNumberChanged, slot_userNumberChanged)
}

bool InteractiveCmdRoutineHandler::installDeviceVerify(const pInteractiveCmdRoutineHandle &handle,
                                                       const Callback &callback)
{
    ZELO_INSTALL_ROUTINE(_DeviceVerifyDelegate, _DeviceVerifiedReceiver, sig_deviceVerified, slot_deviceVerified)
}

bool InteractiveCmdRoutineHandler::installZpAlertStatus(const pInteractiveCmdRoutineHandle &handle,
                                                        const Callback &callback)
{
    ZELO_INSTALL_ROUTINE(_ZpAlertStatusDelegate, _ZpAlertStatusResultReceiver, sig_statusChanged, slot_statusChanged)
}

bool InteractiveCmdRoutineHandler::installRefreshDeviceData(const pInteractiveCmdRoutineHandle &handle,
                                                            const Callback &callback)
{
    // The signal and slot names are pasted into member pointers, so their spelling must match the
    // declarations.
    ZELO_INSTALL_ROUTINE(_RefreshDeviceDataDelegate, _RefreshDeviceDataReceiver, sig_incommingData,
                         slot_incommingData)
}

bool InteractiveCmdRoutineHandler::installDeviceId(const pInteractiveCmdRoutineHandle &handle, const Callback &callback)
{
    ZELO_INSTALL_ROUTINE(_DeviceIDDelegate, _DeviceIDResultReceiver, sig_deviceID, slot_deviceID)
}

#undef ZELO_INSTALL_ROUTINE

bool InteractiveCmdRoutineHandler::installDeviceCtlInfo(const pInteractiveCmdRoutineHandle &handle,
                                                        const Callback &callback)
{
    if (!installable(handle))
        return false;
    // installable() has already proved the type and a non-null channel, so a static cast is
    // enough.
    const auto *h = static_cast<const _InteractiveCmdRoutineHandle *>(handle.data());
    // With a null delegate nothing runs on the worker; the receiver works from the channel's own
    // cache.
    return install(handle, nullptr, new _DeviceCtlInfoReceiver(callbackOr(callback), h->comm->deviceCtlInfoCache()));
}

bool InteractiveCmdRoutineHandler::installCryptoSessionState(const pInteractiveCmdRoutineHandle &handle,
                                                             const Callback &callback)
{
    if (!installable(handle))
        return false;
    const auto *h = static_cast<const _InteractiveCmdRoutineHandle *>(handle.data());
    return install(handle, nullptr, new _CryptoSessionStateReceiver(callbackOr(callback), *h->comm));
}
