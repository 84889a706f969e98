#pragma once

#include "command/legacy/comm.h"
#include "core/threadcallqueue.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>

class QThread;

namespace SocketManagerUV {
class SocketManager;
}

namespace __LegacyCmdHandler {

class _DeviceCtlInfoCache;

// The device channel wrapper: a command channel (kind 0, a Communication with its control
// information cache) or an upgrade channel (kind 1). It lives in the thread that made it, with
// its channel. The operations marked "any thread" on Comm read only locked or immutable state;
// channel commands from another thread are queued into the channel's thread, because the
// channel may only be used there.
class _Comm final : public QObject, public Comm
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_Comm)

public:
    // Takes ownership of channel, which must live in the current thread.
    _Comm(QObject *channel, int kind);
    ~_Comm() override;

    QString deviceIp() const override;
    void setDeviceIp(const QString &ip) override;
    QSharedPointer<DeviceCtlInfoCache> deviceCtlInfoCache() override;
    void resetDeviceCtlInfoCache() override;
    void setDeviceFeatureListProvider(const QSharedPointer<DeviceFeatureListProvider> &provider) override;
    bool isCommandSupported(int cmd, int subopt) override;
    void setDataCryptoKey(const QString &key) override;
    bool startDataCryptoSession() override;
    void stopDataCryptoSession() override;
    QSharedPointer<DataCryptoSessionStateListener> createDataCryptoSessionStateListener(
        const StateCallback &callback) override;

    int channelKind() const override { return _kind; }
    QObject *channelObject() const override { return _channel; }
    Communication *communication() const override;
    ZeloUpgradeCommunication *upgradeCommunication() const override;
    int channelLastError() const override;

    // Sets the control-information cache of a command channel; kind 0 wrappers get theirs from
    // createCommandChannelComm.
    void setCtlInfoCache(_DeviceCtlInfoCache *cache);

Q_SIGNALS:
    void sig_reqUpdateKey(QString key);

public Q_SLOTS:
    void slot_onInfoCacheCleared();

private:
    void inChannelThread(std::function<void()> work);
    QString keyText() const;
    QSharedPointer<DeviceFeatureListProvider> featureList() const;

    QObject *_channel = nullptr;
    // The channel lives in the wrapper's thread and goes there; calls queued for it check that
    // it is still there.
    const ThreadCallQueue::pLiveness _liveness = ThreadCallQueue::makeLiveness();
    const int _kind = CommandChannel;
    _DeviceCtlInfoCache *_cacheObject = nullptr;
    QSharedPointer<DeviceCtlInfoCache> _ctlInfoCache;

    mutable QMutex _mutex; // guards the four below
    QString _ip;
    QSharedPointer<DeviceFeatureListProvider> _featureList;
    QString _key;
    QHash<QThread *, QSharedPointer<DeviceCtlInfoCache>> _mirrors;
};

// The command channel of one device over a new Communication (from manager, or the process-wide
// socket manager), with an empty control-information cache fed by the channel.
QSharedPointer<Comm> createCommandChannelComm(SocketManagerUV::SocketManager *manager = nullptr);
// The upgrade channel of one device over a new ZeloUpgradeCommunication; no control information.
QSharedPointer<Comm> createUpgradeChannelComm(SocketManagerUV::SocketManager *manager = nullptr);

} // namespace __LegacyCmdHandler
