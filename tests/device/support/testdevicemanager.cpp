/*
 * Gives devices the hooks, filters and delegates they ask a manager for, and writes each use into
 * public fields for the test to check. The callbacks are plain functions that get the manager back
 * through their context pointer, while the filter and delegates store it directly. The manager
 * registers itself as the global instance when constructed, so it must outlive the devices it was
 * installed on. Up events pass straight through unless holdUpEvents is set; then they wait for
 * releaseUpEvents.
 */
#include "testdevicemanager.h"

namespace {

class ScriptedAuthDelegate final : public Device::AuthDelegate
{
public:
    explicit ScriptedAuthDelegate(TestDeviceManager *m) : manager(m) {}
    Device::AuthResult requestPassword(Device *) override
    {
        // The prompt may free the device, and this delegate with it.
        TestDeviceManager *const asked = manager;
        ++asked->passwordRequests;
        // Runs after the count is raised and before the answer is read, so the callback can still
        // change authAnswer for this very request.
        if (asked->whilePrompting)
            asked->whilePrompting();
        return asked->authAnswer;
    }
    bool isPrompting() const override { return false; }

    TestDeviceManager *manager;
};

class RecordingErrorDelegate final : public Device::OperationErrorDelegate
{
public:
    explicit RecordingErrorDelegate(TestDeviceManager *m) : manager(m) {}
    void operationRefused(int reason, int cmd, int) override { manager->refusals.append({reason, cmd}); }

    TestDeviceManager *manager;
};

int approve(void *context, Device *, int index, const QString &oldText, const QString &newText, int phase)
{
    auto *manager = static_cast<TestDeviceManager *>(context);
    manager->approvals.append({index, oldText, newText, phase});
    // Only phase 1 gets the scripted answer; other phases are recorded and answered with 0.
    return phase == 1 ? manager->approvalAnswer : 0;
}

void modified(void *context)
{
    ++static_cast<TestDeviceManager *>(context)->infoModifiedCount;
}

int notified(void *context, Device *, int kind, int)
{
    static_cast<TestDeviceManager *>(context)->notifications.append(QString::number(kind));
    return 0;
}

bool groupChanged(void *, Group *, int, const QString &, const QString &, int)
{
    return true;
}

} // namespace

// Holds up events while the manager says so, the way an id check would.
class TestDeviceManager::HoldingFilter final : public Device::DeviceEventFilter
{
public:
    explicit HoldingFilter(TestDeviceManager *m) : manager(m) {}
    void filter(const QSharedPointer<Event> &event) override
    {
        // A disconnect is neither accepted nor held, even while up events are being held.
        if (event->isDisconnect())
            return;
        if (manager->holdUpEvents) {
            // Marks the event as still undecided; the shared pointer kept in the list lets it be
            // accepted later, after this call has returned.
            event->deferred = true;
            held.append(event);
        } else {
            event->accept();
        }
    }

    TestDeviceManager *manager;
    QList<QSharedPointer<Event>> held;
};

TestDeviceManager::TestDeviceManager()
{
    DeviceManagerAccess::setInstance(this);
}

TestDeviceManager::~TestDeviceManager()
{
    // Devices go first, while the manager is still registered and its fields still exist, because
    // their callbacks point to it.
    qDeleteAll(_devices);
    // Another manager may have registered since; its registration has to stay.
    if (DeviceManagerAccess::instance() == this)
        DeviceManagerAccess::setInstance(nullptr);
}

Device *TestDeviceManager::addDevice(Device::DeviceInfo *info, bool restfulCommEnable)
{
    auto *device = new Device(nullptr, info);
    _devices.append(device);
    // The manager is installed before monitoring starts, so its hooks are in place when the device
    // begins to work.
    installOn(device);
    device->startMonitoring(restfulCommEnable);
    return device;
}

void TestDeviceManager::removeDevice(Device *device)
{
    // An unknown or already removed device is left alone, so a second call cannot queue a second
    // deletion. Once off the list, it is also out of reach of the destructor's qDeleteAll.
    if (_devices.removeAll(device) > 0)
        device->deleteLater();
}

Group::ChangeHook TestDeviceManager::groupInfoChangeCallback()
{
    return {&groupChanged, this};
}

Device::ChangeApprovalCallback TestDeviceManager::deviceInfoChangeCallback()
{
    return {&approve, this};
}

Device::InfoModifiedCallback TestDeviceManager::infoModifiedCallback()
{
    return {&modified, this};
}

Device::NotifierCallback TestDeviceManager::notifierCallback()
{
    return {&notified, this};
}

QSharedPointer<Device::DeviceEventFilter> TestDeviceManager::createDeviceEventFilter(Device *)
{
    auto filter = QSharedPointer<HoldingFilter>::create(this);
    // The manager shares ownership, so a filter and its held events remain reachable here even
    // after the device has let go of it.
    _filters.append(filter);
    return filter;
}

Device::AuthDelegate *TestDeviceManager::createDeviceAuthDelegate(Device *)
{
    return new ScriptedAuthDelegate(this);
}

Device::OperationErrorDelegate *TestDeviceManager::createOperationErrorDelegate(Device *)
{
    return new RecordingErrorDelegate(this);
}

void TestDeviceManager::updateZpLiveHub(const QString &hubName)
{
    hubActions.append(QStringLiteral("0 %1").arg(hubName));
}

void TestDeviceManager::deleteZpLiveHub(const QString &hubName, const QString &hubId, const QString &deviceAddress)
{
    hubActions.append(QStringLiteral("4 %1 %2 %3").arg(hubName, hubId, deviceAddress));
}

QString TestDeviceManager::deviceAddress(QObject *device) const
{
    auto *d = qobject_cast<Device *>(device);
    // An object that is null or not a Device gives an empty address.
    return d ? d->getInfo(Device::DeviceInfo::e_Device_IP) : QString();
}

bool TestDeviceManager::releaseUpEvents()
{
    bool released = false;
    for (const QSharedPointer<HoldingFilter> &filter : std::as_const(_filters)) {
        for (const QSharedPointer<Device::DeviceEventFilter::Event> &event : std::as_const(filter->held)) {
            // An event that has become invalid or was handled meanwhile is dropped without being
            // accepted. If only such events were held, the result is false although the lists were
            // not empty.
            if (event->isValid() && !event->handled) {
                event->accept();
                released = true;
            }
        }
        // Only the backlog goes; holdUpEvents is unchanged, so while it stays true the next up
        // event is held again.
        filter->held.clear();
    }
    return released;
}

int TestDeviceManager::heldUpEventCount() const
{
    int count = 0;
    // Counts events that have since become invalid too, as they leave the list only on release.
    for (const QSharedPointer<HoldingFilter> &filter : _filters)
        count += int(filter->held.size());
    return count;
}
