#pragma once

#include "command/legacy/comm.h"
#include "device/routines/deviceroutinedelegate.h"

namespace __InteractiveCmdRoutineHandler {

// Keeps watch over whether a device answers. Until the device's id is known it asks for the id
// (whose text becomes the channel's crypto key), then sends keep-alives, and once the device is
// up and its firmware knows idle modes it asks for the idle mode instead. It posts up (1) on the
// first answer, sleep (2) and awake (3) only on change, and down (0) at the first failure before
// any answer or after four failures in a row; nothing while nothing changes.
class _CheckAliveDelegate final : public _DeviceRoutineDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_CheckAliveDelegate)

public:
    using _DeviceRoutineDelegate::_DeviceRoutineDelegate;

    void reset() override { stop(); }
    void stop() override;

public Q_SLOTS:
    void doExec() override;

Q_SIGNALS:
    void sig_aliveStateChanged(int state, const QString &text, char ctlFlags);

protected:
    void onReport(bool error, int status, int cmd, int sub, const QByteArray &data) override;

private:
    void alive();
    void miss();
    void post(int state);

    pRoutineQueryHandler _query;
    int _misses = -1;
    bool _down = false;
    bool _up = false;
    bool _sleep = false;
    bool _awake = true;
    QString _deviceId;
    QSharedPointer<Comm::DeviceCtlInfoCache> _cache;
    char _ctlFlags = 0;
};

class _CheckAliveResultReceiver final : public RoutineExecResultReceiver
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_CheckAliveResultReceiver)

public:
    using RoutineExecResultReceiver::RoutineExecResultReceiver;
    void clearCallback() override { resetCallback(); }

public Q_SLOTS:
    void slot_aliveStateChanged(int state, const QString &text, char ctlFlags);
};

} // namespace __InteractiveCmdRoutineHandler
