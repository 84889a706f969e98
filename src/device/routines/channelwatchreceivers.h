#pragma once

#include "command/legacy/comm.h"
#include "device/routines/routineexecdelegate.h"

namespace __InteractiveCmdRoutineHandler {

// Follows the channel's control-information cache on the owner's thread and delivers the device
// id and control flags whenever one of them changed.
class _DeviceCtlInfoReceiver final : public RoutineExecResultReceiver
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_DeviceCtlInfoReceiver)

public:
    _DeviceCtlInfoReceiver(const Callback &callback, const QSharedPointer<Comm::DeviceCtlInfoCache> &cache);
    ~_DeviceCtlInfoReceiver() override;
    void clearCallback() override { resetCallback(); }

private:
    static void onChanged(void *context);

    QSharedPointer<Comm::DeviceCtlInfoCache> _cache;
    QString _lastId;
    int _lastFlags = 0;
};

// Delivers the states of the channel's encrypted session: 0 none, 1 negotiating, 2 established.
class _CryptoSessionStateReceiver final : public RoutineExecResultReceiver
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_CryptoSessionStateReceiver)

public:
    _CryptoSessionStateReceiver(const Callback &callback, Comm &comm);
    ~_CryptoSessionStateReceiver() override;
    void clearCallback() override { resetCallback(); }

private:
    static void onState(void *context, int state);

    QSharedPointer<Comm::DataCryptoSessionStateListener> _listener;
};

} // namespace __InteractiveCmdRoutineHandler
