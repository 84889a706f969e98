#pragma once

#include <QObject>
#include <QString>

#include "device/defaultdeviceinfo.h"
#include "device/deviceeventfilter.h"
#include "device/deviceinfo.h"
#include "device/deviceoptctrl.h"
#include "device/routines/interactivecmdroutineevent.h"
#include "device/routines/routineexecdelegate.h"

namespace __Device {
class _InternalFilter;
}

// The one object through which the program sees one managed device: its information record,
// its liveness, and the hooks the device manager installs on it. The device manager creates
// and destroys every device. GUI thread only.
class Device final : public QObject, public DeviceOptCtrl
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Device)

public:
    using DeviceInfo = ::DeviceInfo;
    using DefaultDeviceInfo = ::DefaultDeviceInfo;
    using DeviceEventFilter = ::DeviceEventFilter;
    using RoutineCallback = __InteractiveCmdRoutineHandler::RoutineExecResultReceiver::Callback;

    // Notification kinds, each with its signal.
    enum Notification {
        Connected = 0,
        Disconnected = 1,
        IdleModeStateChanged = 2,
        TypeVersionVerified = 3,
        PasswordStateChanged = 4,
        UserNumberChanged = 5,
        IdChanged = 6,
        CryptoSessionStateChanged = 7,
        ZpAlertStatusChanged = 8,
        FeatureListUpdated = 9,
    };

    // Answers of the change approval, asked before a caller changes an information entry.
    enum ChangeApproval {
        ApproveChange = 0,
        RefuseChange = 1,
        RefuseNoPermission = 2, // refused with "No permission."
        RefuseChangeQuietly = 3,
    };

    struct ChangeApprovalCallback
    {
        // phase 1 before the change (the answer counts), 0 after it.
        int (*function)(void *context, Device *device, int index, const QString &oldText, const QString &newText, int phase) = nullptr;
        void *context = nullptr;
    };
    struct InfoModifiedCallback
    {
        void (*function)(void *context) = nullptr;
        void *context = nullptr;
    };
    struct NotifierCallback
    {
        int (*function)(void *context, Device *device, int kind, int argument) = nullptr;
        void *context = nullptr;
    };

    // info may be null: the device then makes a default record. It owns the record either way.
    explicit Device(QObject *parent = nullptr, DeviceInfo *info = nullptr);
    ~Device() override;

    void setEventFilter(const QSharedPointer<DeviceEventFilter> &filter);
    // Where the check-alive routine delivers: through the alive-event filter to icrEventCallback.
    RoutineCallback aliveEventReceiver() const;

    QString getInfo(int index) const;
    bool isOnline() const;
    bool isAwake() const;

    void icrEventCallback(const pInteractiveCmdRoutineEvent &event);
    void handleAliveState(int state);
    int notify(int kind, int argument);

    // Feature tests: pure reads of what this device can do (devicefeatures.cpp).

    // Settings access and the checks made before every operation (settingsaccess.cpp).

    // The hook that reads every command report of both handlers (devicereporthook.cpp).

    ChangeApprovalCallback changeApproval;
    InfoModifiedCallback infoModified;
    NotifierCallback notifier;
    // Set by the device manager while it applies stored data; suppresses the change callbacks.
    bool storageUpdate = false;

Q_SIGNALS:
    void s_PROTOCOL_END();
    void g_connected();
    void g_disconnected();
    void s_idleModeStateChanged();
    void s_typeVersionVerified();
    void s_passwordStateChanged();
    void s_userNumberChanged();
    void s_idChanged();
    void s_cryptoSessionStateChanged();
    void s_zpAlertStatusChanged();
    void s_featureListUpdated();

private:
    static void _icrEventCallback(void *context, pInteractiveCmdRoutineEvent *event);

    DeviceInfo *_info = nullptr;
    __Device::_InternalFilter *_internalFilter = nullptr;
};
