#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>

#include "core/timercallback.h"
#include "devicemanager/devicemanager.h"

// The device manager's private part. It receives the signals of every listed device and turns
// them into event codes for the manager, and it holds the manager's timers, request queue,
// shared event filter and save state. The manager owns it.
class _DeviceEventWrapper final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_DeviceEventWrapper)

public:
    _DeviceEventWrapper() = default;
    ~_DeviceEventWrapper() override = default;

    // Connects the seven device signals to the slots below, once per device.
    void connectDevice(Device *device);
    void disconnectDevice(Device *device);

    DeviceManager::EventCallback eventCallback;
    // Waiting requests, oldest first.
    QList<DeviceManager::pResult> requestQueue;
    TimerCallback defferTimer;
    TimerCallback loadTimer;
    TimerCallback saveTimer;
    QSharedPointer<Device::DeviceEventFilter> eventFilter;
    int saveMode = 0;
    bool immediateSave = false;
    bool saving = false;
    bool restfulCommEnable = false;

    // The one placeholder result of each target kind, made on first use.
    DeviceManager::pResult groupPlaceholder;
    DeviceManager::pResult devicePlaceholder;

    // The loading guard: nesting depth, and the timer work that came due while it was up.
    int loadingDepth = 0;
    // Parked requests run from inside a device's own event handling while this is above 0.
    int parkedRunDepth = 0;
    bool defferPutOff = false;
    bool loadPutOff = false;
    bool savePutOff = false;
    // Work of the layers above (imports, exports, hub actions) that came due under the guard.
    QList<std::function<void()>> workPutOff;

    // Objects that have left the lists and wait for a later pass of the event loop to be freed,
    // so that none goes inside a call a page is making on it. The manager frees what is left.
    QList<QPointer<Device>> leavingDevices;
    // The size at which the freed devices' null entries are dropped next, so a run of removals
    // costs linear time, not a scan of the list each.
    qsizetype leavingPruneAt = 64;
    // While a teardown will free the leaving devices itself, they get no deferred deletion.
    bool freeingLeftDirectly = false;
    QList<Group *> leavingGroups;
    // Frees the groups that have left; runs from a zero timer.
    void freeLeavingGroups();

    // Each takes the device whose signal it stands for: asking sender() instead walks every
    // connection of this object, one per signal of every listed device.
    void slot_dataComplition(Device *device);
    void slot_currDeviceOnline(Device *device);
    void slot_currDeviceOffline(Device *device);
    void slot_currDeviceIdleModeChanged(Device *device);
    void slot_typeVersionVerified(Device *device);
    void slot_idChanged(Device *device);
    void slot_featureListUpdated(Device *device);

private:
    void _deliver(Device *device, int code);

    // The devices connected now; a lambda connection cannot be made unique by Qt.
    QSet<const Device *> _connected;
};
