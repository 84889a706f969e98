#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

#include "device/devicemanageraccess.h"
#include "storage/zplivehubactions.h"

// A device manager for tests: it answers change approvals with a scripted answer and records
// every call, can hold a device's up events until the test releases them, answers password
// prompts with a scripted result and records refused operations and hub actions ("0 <hub>" for an
// update, "4 <hub> <id> <address>" for a deletion).
class TestDeviceManager final : public DeviceManagerAccess, public ZpLiveHubActions
{
public:
    struct ApprovalCall
    {
        int index = -1;
        QString oldText;
        QString newText;
        int phase = -1;
    };

    class HoldingFilter;

    TestDeviceManager();
    ~TestDeviceManager() override;

    // Makes a device, installs this manager on it and starts its monitoring.
    Device *addDevice(Device::DeviceInfo *info, bool restfulCommEnable);
    // Takes the device out of the list and frees it on a later pass of the event loop, as the
    // device manager does with a device that leaves.
    void removeDevice(Device *device);

    // It has no hub level; the hub actions are only recorded.
    // The devices made by addDevice, in order.
    QList<Device *> deviceList() const override { return _devices; }
    ZpLiveManagerUI *zpLiveManagerUI() override { return nullptr; }
    Group::ChangeHook groupInfoChangeCallback() override;
    Device::ChangeApprovalCallback deviceInfoChangeCallback() override;
    Device::InfoModifiedCallback infoModifiedCallback() override;
    Device::NotifierCallback notifierCallback() override;
    QSharedPointer<Device::DeviceEventFilter> createDeviceEventFilter(Device *device) override;
    Device::AuthDelegate *createDeviceAuthDelegate(Device *device) override;
    Device::OperationErrorDelegate *createOperationErrorDelegate(Device *device) override;
    int deviceControlRights() const override { return rights; }

    void updateZpLiveHub(const QString &hubName) override;
    void deleteZpLiveHub(const QString &hubName, const QString &hubId, const QString &deviceAddress) override;
    QString deviceAddress(QObject *device) const override;

    // Accepts every up event the filter holds; false when none was held.
    bool releaseUpEvents();
    int heldUpEventCount() const;

    // What the approval answers before a change.
    int approvalAnswer = Device::ApproveChange;
    QList<ApprovalCall> approvals;
    int infoModifiedCount = 0;
    // "<kind>" per notification, in order.
    QStringList notifications;
    bool holdUpEvents = false;
    Device::AuthResult authAnswer;
    int passwordRequests = 0;
    // Runs while a password prompt is open, before its answer.
    std::function<void()> whilePrompting;
    // (reason, cmd) per refused operation.
    QList<QPair<int, int>> refusals;
    QStringList hubActions;
    int rights = DeviceOptCtrl::ReadRight | DeviceOptCtrl::WriteRight;

private:
    QList<QSharedPointer<HoldingFilter>> _filters;
    QList<Device *> _devices;
};
