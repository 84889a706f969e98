#include "devicemanager/deviceeventfilter.h"

#include <QDebug>
#include <QPointer>

#include "device/routines/interactivecmdroutineevent.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "devicemanager/devicemanageruserdata.h"
#include "devicemanager/duphandler.h"
#include "devicemanager/internalresult.h"

namespace {

using Info = Device::DeviceInfo;
using pResult = DeviceManager::pResult;

class InstantDeviceIdQuery final : public DeviceIdQuery
{
public:
    pInteractiveCmdRoutineHandle start(Device *device, const Callback &answer) override
    {
        InstantRoutineHandler *routines = InstantRoutineHandler::instance();
        const QSharedPointer<InteractiveCmdHandler> handler = device->commandHandler(Device::e_LegacyHandler);
        if (!handler)
            return {};
        pInteractiveCmdRoutineHandle handle = routines->createHandle(handler.data());
        if (!handle || !routines->installDeviceId(handle, answer))
            return {};
        routines->start(handle);
        return handle;
    }

    void stop(const pInteractiveCmdRoutineHandle &handle) override
    {
        if (handle)
            InstantRoutineHandler::instance()->stop(handle);
    }
};

void registerMetaType()
{
    static const bool registered = [] {
        qRegisterMetaType<_DeviceEventFilter::pDeviceIdVerification>("_DeviceEventFilter::pDeviceIdVerification");
        return true;
    }();
    Q_UNUSED(registered);
}

bool isUsableDeviceId(const QString &id)
{
    return !id.isEmpty() && !id.startsWith(QLatin1Char('D'));
}

DeviceManager *managerOf(const DeviceManager::DeviceLookup &lookup)
{
    return static_cast<DeviceManager *>(lookup.context);
}

bool isReal(const pResult &request)
{
    const _InternalResult *internal = request ? _InternalResult::cast(request.data()) : nullptr;
    return internal && !internal->placeholder;
}

// The device's parked add, else its parked change, runs (a placeholder runs nothing).
void runParked(DeviceManager *manager, Device *device)
{
    pResult request = manager->takePendingResult(device, DeviceManager::e_AddRequest, true);
    if (!isReal(request))
        request = manager->takePendingResult(device, DeviceManager::e_ChangeRequest, true);
    manager->invokeResultCallback(request);
}

// The device names the listed devices that bear its ID, and they name it back, so that removing
// any of them leaves no list naming a removed device. The refused device is not listed and its
// requester may delete it: on that the others forget it.
void linkDuplicates(Device *device, const QList<Device *> &found)
{
    const DeviceManager::pDuplicateList forward = _DupHandler::duplicateListOf(device);
    QList<QPointer<Device>> linked;
    for (Device *other : found) {
        if (other == device)
            continue;
        if (!forward->contains(other))
            forward->append(other);
        const DeviceManager::pDuplicateList reverse = _DupHandler::reverseDuplicateListOf(other);
        if (!reverse->contains(device))
            reverse->append(device);
        linked.append(other);
    }
    // Only the pointer value of the dying device is used: its record is gone by then.
    QObject::connect(device, &QObject::destroyed, [device, linked] {
        for (const QPointer<Device> &other : linked) {
            if (other)
                _DupHandler::reverseDuplicateListOf(other.data())->removeAll(device);
        }
    });
}

// A real parked add runs unless a listed device bears id; then it is refused with 11 through
// its completion callback alone, and the requester decides about the device.
void releaseAdd(DeviceManager *manager, const DeviceManager::DeviceLookup &lookup, Device *device,
                const pResult &add, const QString &id)
{
    if (!isReal(add))
        return;
    const QList<Device *> found = lookup.function ? lookup.function(lookup.context, id) : QList<Device *>();
    if (found.isEmpty()) {
        manager->invokeResultCallback(add);
        return;
    }
    linkDuplicates(device, found);
    add->setCode(DeviceManager::e_DeviceIdExists);
}

} // namespace

DeviceIdQuery *DeviceIdQuery::instant()
{
    static InstantDeviceIdQuery query;
    return &query;
}

_DeviceEventFilter::_DeviceEventFilter(const DeviceManager::DeviceLookup &lookup)
    : _lookup(lookup)
{
    registerMetaType();
}

void _DeviceEventFilter::filter(const QSharedPointer<Event> &event)
{
    if (!event)
        return;
    Device *device = event->device;
    DeviceManager *manager = managerOf(_lookup);
    if (!device || !manager) {
        event->accept();
        return;
    }

    if (event->isDisconnect()) {
        // The down event goes through at once; only the parked request it releases may wait.
        const pDeviceIdVerification verification = verificationOf(device);
        if (verification && verification->isHolding())
            verification->stop();
        else
            runParkedRequest(device);
        event->accept();
        return;
    }

    const QString id = device->getInfo(Info::e_Device_ID);
    if (isUsableDeviceId(id)) {
        // Only a device with a parked add waits for the load; a listed one goes online at once.
        // A held event the device cancelled in the meantime (it went down) is not looked at
        // again: its down event released the request.
        if (isReal(manager->takePendingResult(device, DeviceManager::e_AddRequest, false))
            && putOffWhileLoading([this, event] {
                   if (event->isValid() && !event->handled)
                       filter(event);
               })) {
            event->deferred = true;
            return;
        }
        const QPointer<Device> alive = device;
        releaseAdd(manager, _lookup, device, manager->takePendingResult(device, DeviceManager::e_AddRequest, true), id);
        // A requester that deleted the refused device has cancelled the event with it.
        if (alive)
            event->accept();
        return;
    }

    pDeviceIdVerification verification = verificationOf(device);
    if (!verification) {
        verification = pDeviceIdVerification::create(device, sharedFromThis().toWeakRef(), idQuery());
        device->info()->setUserData(_DeviceManagerUserData::keys().deviceIdVerification.key(), QVariant::fromValue(verification));
    }
    verification->hold(event);
}

QList<Device *> _DeviceEventFilter::devicesWithId(const QString &id) const
{
    return _lookup.function ? _lookup.function(_lookup.context, id) : QList<Device *>();
}

bool _DeviceEventFilter::putOffWhileLoading(std::function<void()> release)
{
    const DeviceManager *manager = managerOf(_lookup);
    if (!manager || !manager->isLoadingData())
        return false;
    _putOff.append(std::move(release));
    return true;
}

void _DeviceEventFilter::runPutOff()
{
    const DeviceManager *manager = managerOf(_lookup);
    if (manager && manager->isLoadingData())
        return;
    // A release may delete a device, and with it what another release holds: each checks its own.
    const QSharedPointer<_DeviceEventFilter> self = sharedFromThis();
    const QList<std::function<void()>> releases = std::exchange(_putOff, {});
    for (const std::function<void()> &release : releases)
        release();
}

void _DeviceEventFilter::runParkedRequest(Device *device)
{
    const QPointer<Device> target = device;
    const auto release = [this, target] {
        if (DeviceManager *manager = managerOf(_lookup); manager && target)
            runParked(manager, target);
    };
    if (!putOffWhileLoading(release))
        release();
}

_DeviceEventFilter::pDeviceIdVerification _DeviceEventFilter::verificationOf(const Device *device)
{
    if (!device || !device->info())
        return {};
    return device->info()->userData(_DeviceManagerUserData::keys().deviceIdVerification.key()).value<pDeviceIdVerification>();
}

DeviceIdVerification::~DeviceIdVerification()
{
    qInfo() << "DeviceIdVerification::~DeviceIdVerification";
    _stopQuery();
    _held.reset();
}

void DeviceIdVerification::_stopQuery()
{
    if (!_handle)
        return;
    // Detached first: an answer already on its way must reach nothing.
    _handle->detach();
    if (_query)
        _query->stop(_handle);
    _handle.reset();
}

DeviceManager::DeviceLookup DeviceIdVerification::_lookup() const
{
    const QSharedPointer<_DeviceEventFilter> filter = _filter.toStrongRef();
    return filter ? filter->lookup() : DeviceManager::DeviceLookup{};
}

bool DeviceIdVerification::isHolding() const
{
    // A down event cancels the held event before the filter sees it; it is still ours to finish.
    return _held && !_held->handled;
}

void DeviceIdVerification::hold(const pEvent &event)
{
    _held = event;
    _stopQuery();
    if (_query)
        _handle = _query->start(_device, {&DeviceIdVerification::_answerEntry, this});
    if (!_handle)
        qWarning() << "DeviceIdVerification: no ID query for" << _device->getInfo(Info::e_Device_IP);
    event->deferred = true;
}

void DeviceIdVerification::_answerEntry(void *context, pInteractiveCmdRoutineEvent *event)
{
    if (!context || !event || !*event || (*event)->type != InteractiveCmdRoutineEvent::DeviceId)
        return;
    static_cast<DeviceIdVerification *>(context)->answer(static_cast<const DeviceIdEvent &>(**event).deviceId);
}

void DeviceIdVerification::answer(const QString &id)
{
    if (!_held || !_held->isValid() || _held->handled)
        return;
    // During a load the answer waits with the event it answers; a newer connect drops it.
    if (const QSharedPointer<_DeviceEventFilter> filter = _filter.toStrongRef()) {
        const QWeakPointer<DeviceIdVerification> weak = sharedFromThis().toWeakRef();
        const pEvent answered = _held;
        if (filter->putOffWhileLoading([weak, answered, id] {
                const QSharedPointer<DeviceIdVerification> self = weak.toStrongRef();
                if (self && self->_held == answered)
                    self->answer(id);
            }))
            return;
    }
    // A completion callback may delete the device, and this object with its record.
    const QSharedPointer<DeviceIdVerification> self = sharedFromThis();
    const QPointer<Device> device = _device;
    const pEvent event = _held;
    const DeviceManager::DeviceLookup lookup = _lookup();
    if (DeviceManager *manager = managerOf(lookup)) {
        if (id == _device->getInfo(Info::e_Device_ID)) {
            runParked(manager, _device);
        } else {
            _device->setInfo(Info::e_Device_ID, id);
            const pResult add = manager->takePendingResult(_device, DeviceManager::e_AddRequest, true);
            if (isReal(add)) {
                releaseAdd(manager, lookup, _device, add, id);
            } else {
                const pResult change = manager->takePendingResult(_device, DeviceManager::e_ChangeRequest, true);
                if (isReal(change)) {
                    // A device that turned out to be entered twice keeps its records as they are.
                    if (_DupHandler::duplicateListOf(_device)->isEmpty())
                        manager->invokeResultCallback(change);
                    else
                        change->setCode(DeviceManager::e_DeviceIdExists);
                }
            }
        }
    }
    if (!device)
        return;
    event->accept();
    _held.reset();
}

void DeviceIdVerification::stop()
{
    if (!isHolding())
        return;
    qInfo() << "DeviceIdVerification::stop";
    if (_query && _handle)
        _query->stop(_handle);
    const QSharedPointer<DeviceIdVerification> self = sharedFromThis();
    const QPointer<Device> device = _device;
    if (const QSharedPointer<_DeviceEventFilter> filter = _filter.toStrongRef(); filter && filter->lookup().context)
        filter->runParkedRequest(_device);
    if (device)
        _held.reset();
}
