#pragma once

#include "device/routines/deviceroutinedelegate.h"

namespace __InteractiveCmdRoutineHandler {

// Asks a device how many users are connected and posts the number when it changed; a failed
// query counts as 0 users.
class _UserNumberDelegate final : public _DeviceRoutineDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_UserNumberDelegate)

public:
    using _DeviceRoutineDelegate::_DeviceRoutineDelegate;
    void stop() override;

public Q_SLOTS:
    void doExec() override;

Q_SIGNALS:
    void sig_userNumberChanged(int number);

protected:
    void onReport(bool error, int status, int cmd, int sub, const QByteArray &data) override;

private:
    pRoutineQueryHandler _query;
    int _last = -1;
};

class _UserNumberResultReceiver final : public RoutineExecResultReceiver
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_UserNumberResultReceiver)

public:
    using RoutineExecResultReceiver::RoutineExecResultReceiver;
    void clearCallback() override { resetCallback(); }

public Q_SLOTS:
    void slot_userNumberChanged(int number);
};

// Asks a device's alert status (where the device supports it) and posts it when it changed; a
// failed query changes nothing.
class _ZpAlertStatusDelegate final : public _DeviceRoutineDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_ZpAlertStatusDelegate)

public:
    static constexpr int Period = 2000;

    using _DeviceRoutineDelegate::_DeviceRoutineDelegate;
    void stop() override;
    int period() const override { return periodOr(Period); }

public Q_SLOTS:
    void doExec() override;

Q_SIGNALS:
    void sig_statusChanged(int status);

protected:
    void onReport(bool error, int status, int cmd, int sub, const QByteArray &data) override;

private:
    pRoutineQueryHandler _query;
    // A device without an alert reports 1, so a first 1 posts nothing.
    int _last = 1;
};

class _ZpAlertStatusResultReceiver final : public RoutineExecResultReceiver
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_ZpAlertStatusResultReceiver)

public:
    using RoutineExecResultReceiver::RoutineExecResultReceiver;
    void clearCallback() override { resetCallback(); }

public Q_SLOTS:
    void slot_statusChanged(int status);
};

// Asks a device for its id until it answers with one, posts it and ends.
class _DeviceIDDelegate final : public _DeviceRoutineDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_DeviceIDDelegate)

public:
    using _DeviceRoutineDelegate::_DeviceRoutineDelegate;
    void stop() override
    {
        _query.reset();
        _found = false;
    }

public Q_SLOTS:
    void doExec() override;

Q_SIGNALS:
    void sig_deviceID(const QString &id);

protected:
    void onReport(bool error, int status, int cmd, int sub, const QByteArray &data) override;

private:
    pRoutineQueryHandler _query;
    bool _found = false;
};

class _DeviceIDResultReceiver final : public RoutineExecResultReceiver
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_DeviceIDResultReceiver)

public:
    using RoutineExecResultReceiver::RoutineExecResultReceiver;
    void clearCallback() override { resetCallback(); }

public Q_SLOTS:
    void slot_deviceID(const QString &id);
};

} // namespace __InteractiveCmdRoutineHandler
