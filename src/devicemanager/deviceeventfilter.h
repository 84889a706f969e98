#pragma once

#include <QEnableSharedFromThis>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>

#include <functional>

#include "device/deviceeventfilter.h"
#include "device/routines/interactivecmdroutinehandle.h"
#include "device/routines/routineexecdelegate.h"
#include "devicemanager/devicemanager.h"

class DeviceIdVerification;

// How the event filter asks a device for its ID once: a handle with the one-off ID routine
// installed on the device's legacy command handler, started at once. The answer callback gets a
// DeviceIdEvent on the GUI thread, only for a successful reply with a non-empty ID. The default
// runs on the instant routine handler; tests put a scripted one in its place.
class DeviceIdQuery
{
public:
    using Callback = __InteractiveCmdRoutineHandler::RoutineExecResultReceiver::Callback;

    virtual ~DeviceIdQuery() = default;
    // Empty when the device has no legacy handler to ask through.
    virtual pInteractiveCmdRoutineHandle start(Device *device, const Callback &answer) = 0;
    virtual void stop(const pInteractiveCmdRoutineHandle &handle) = 0;

    // The one on the instant routine handler.
    static DeviceIdQuery *instant();
};

// The event filter the device manager shares among all its devices. A device whose ID is known
// when it comes up goes online at once, and its parked add runs or is refused with code 11 when
// a listed device bears the ID. A device that comes up with an empty or placeholder ID stays
// offline until its one-off ID query answers (see DeviceIdVerification). A device that goes down
// gets its parked add or change run with the ID it has. While the manager loads (its loading
// guard is up), every such release waits and runs once the load is over, so that no decision is
// taken against half-cleared lists; the device stays offline meanwhile. The manager detaches the
// filter when it goes, so devices that outlive the manager ask nobody. GUI thread only.
class _DeviceEventFilter final : public Device::DeviceEventFilter, public QEnableSharedFromThis<_DeviceEventFilter>
{
public:
    using pDeviceIdVerification = QSharedPointer<DeviceIdVerification>;

    explicit _DeviceEventFilter(const DeviceManager::DeviceLookup &lookup);
    ~_DeviceEventFilter() override = default;

    void filter(const QSharedPointer<Event> &event) override;

    QList<Device *> devicesWithId(const QString &id) const;
    const DeviceManager::DeviceLookup &lookup() const { return _lookup; }
    void detach() { _lookup = {}; }
    // Not owned; null goes back to the instant routine handler.
    void setIdQuery(DeviceIdQuery *query) { _idQuery = query; }
    DeviceIdQuery *idQuery() const { return _idQuery ? _idQuery : DeviceIdQuery::instant(); }

    // The device's verification, or null when it never needed one.
    static pDeviceIdVerification verificationOf(const Device *device);

    // While the manager loads, keeps release for runPutOff and answers true; else false, and the
    // caller releases at once.
    bool putOffWhileLoading(std::function<void()> release);
    bool hasPutOff() const { return !_putOff.isEmpty(); }
    // The releases kept during a load, in the order they came; nothing while a load runs again.
    void runPutOff();
    // Runs the device's parked add, else its parked change, now or after the load.
    void runParkedRequest(Device *device);

private:
    DeviceManager::DeviceLookup _lookup;
    DeviceIdQuery *_idQuery = nullptr;
    QList<std::function<void()>> _putOff;
};

Q_DECLARE_METATYPE(_DeviceEventFilter::pDeviceIdVerification)

// The ID check of one device that came up without a usable ID, kept in the device's record for
// the device's life and reused at its next connect. It holds the connect event (the device stays
// offline) until the ID query answers or the device goes down. Its ID query is detached and
// stopped when it goes, so a late answer reaches nothing. Works off the device's parked add or
// change request on the manager that the lookup names. GUI thread only.
class DeviceIdVerification final : public QEnableSharedFromThis<DeviceIdVerification>
{
    Q_DISABLE_COPY_MOVE(DeviceIdVerification)

public:
    using pEvent = QSharedPointer<Device::DeviceEventFilter::Event>;

    // The lookup is read through the filter, so that a manager that detached its filter is
    // reached by no verification either.
    DeviceIdVerification(Device *device, const QWeakPointer<_DeviceEventFilter> &filter, DeviceIdQuery *query)
        : _device(device), _filter(filter), _query(query)
    {
    }
    ~DeviceIdVerification();

    // Holds event and starts a new ID query, dropping an earlier event and query.
    void hold(const pEvent &event);
    // The device reported id.
    void answer(const QString &id);
    // The device went down while its event was held: its parked request runs with the ID it has.
    void stop();
    bool isHolding() const;
    pInteractiveCmdRoutineHandle routineHandle() const { return _handle; }

private:
    static void _answerEntry(void *context, pInteractiveCmdRoutineEvent *event);
    void _stopQuery();
    DeviceManager::DeviceLookup _lookup() const;

    // The device owns this object through its record, so it outlives every call made here.
    Device *_device = nullptr;
    QWeakPointer<_DeviceEventFilter> _filter;
    DeviceIdQuery *_query = nullptr;
    pEvent _held;
    pInteractiveCmdRoutineHandle _handle;
};
