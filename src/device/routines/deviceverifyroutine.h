#pragma once

#include "device/routines/deviceroutinedelegate.h"

namespace __InteractiveCmdRoutineHandler {

// Asks a device for its model and firmware version until both are known; then starts the
// channel's encrypted session when the device asks for one (control flag bit 0) or its firmware
// has it, posts both texts and ends.
class _DeviceVerifyDelegate final : public _DeviceRoutineDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_DeviceVerifyDelegate)

public:
    using _DeviceRoutineDelegate::_DeviceRoutineDelegate;
    void stop() override;

public Q_SLOTS:
    void doExec() override;

Q_SIGNALS:
    void sig_deviceVerified(const QString &model, const QString &version);

protected:
    void onReport(bool error, int status, int cmd, int sub, const QByteArray &data) override;

private:
    pRoutineQueryHandler _modelQuery;
    pRoutineQueryHandler _versionQuery;
    QString _model;
    QString _version;
};

class _DeviceVerifiedReceiver final : public RoutineExecResultReceiver
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_DeviceVerifiedReceiver)

public:
    using RoutineExecResultReceiver::RoutineExecResultReceiver;
    void clearCallback() override { resetCallback(); }

public Q_SLOTS:
    void slot_deviceVerified(const QString &model, const QString &version);
};

// Gathers a device's whole information in one run of six queries; once all six have answered
// (a failed one counts as answered without a value) it posts them together and ends.
class _RefreshDeviceDataDelegate final : public _DeviceRoutineDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_RefreshDeviceDataDelegate)

public:
    using _DeviceRoutineDelegate::_DeviceRoutineDelegate;
    void stop() override;

public Q_SLOTS:
    void doExec() override;

Q_SIGNALS:
    void sig_incommingData(const QByteArray &allData, const QString &id, const QString &name, const QString &wifiMac,
                           const QString &lanMac, const QByteArray &networkInterface);

protected:
    void onReport(bool error, int status, int cmd, int sub, const QByteArray &data) override;

private:
    enum Part { AllData, DeviceId, DeviceName, WifiMac, LanMac, NetworkInterface, PartCount };

    pRoutineQueryHandler _queries[PartCount];
    QByteArray _allData;
    QString _texts[PartCount];
    QByteArray _networkInterface;
    bool _done[PartCount] = {};
};

class _RefreshDeviceDataReceiver final : public RoutineExecResultReceiver
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_RefreshDeviceDataReceiver)

public:
    using RoutineExecResultReceiver::RoutineExecResultReceiver;
    void clearCallback() override { resetCallback(); }

public Q_SLOTS:
    void slot_incommingData(const QByteArray &allData, const QString &id, const QString &name, const QString &wifiMac,
                            const QString &lanMac, const QByteArray &networkInterface);
};

} // namespace __InteractiveCmdRoutineHandler
