#pragma once

#include <QMutex>
#include <QSharedPointer>
#include <QString>

#include "devopt/devicefeaturelist.h"

class Communication;
class QObject;
class ZeloUpgradeCommunication;

// The one face of a device's legacy UDP channel for everything that talks to the device through
// it: the command handler, its senders and the per-device routines. Besides the channel it keeps
// what the channel learns about the device (id, firmware version, type, control flags), the
// device's feature list and the data-crypto key text, and answers from them whether the device
// supports a command. Shared by pointer. The device's routines call deviceIp,
// deviceCtlInfoCache, resetDeviceCtlInfoCache, isCommandSupported, setDataCryptoKey,
// startDataCryptoSession and stopDataCryptoSession from their worker threads, so an
// implementation carries those calls to the channel's own thread (the channel itself is used
// on that thread only); everything else is called on the thread the wrapper lives in.
class Comm
{
public:
    // The two channels a wrapper can carry.
    enum ChannelKind { CommandChannel = 0, UpgradeChannel = 1 };

    // What the channel has learnt about the device behind it; readers from other threads get a
    // mirror of their own (deviceCtlInfoCache).
    class DeviceCtlInfoCache
    {
    public:
        virtual ~DeviceCtlInfoCache() = default;
        virtual QString deviceId() const = 0;
        virtual QString deviceVersion() const = 0;
        virtual int deviceType() const = 0;
        virtual int ctlFlags() const { return 0; }
        virtual void reset() = 0;
    };

    // The feature map itself is not guarded: readers on another thread than the provider's take
    // a snapshot and read that.
    class DeviceFeatureListProvider : public DevDef::DEVICE_FEATURE_LIST
    {
    public:
        virtual ~DeviceFeatureListProvider() = default;
        virtual QSharedPointer<DeviceFeatureListProvider> follow() = 0;
        virtual QSharedPointer<DeviceFeatureListProvider> snapshot() = 0;
        virtual void reset() = 0;
    };

    // Told about the channel's encrypted session: 0 none, 1 negotiating, 2 established, and 3
    // whenever the key text changed (the new text is keyText).
    class DataCryptoSessionStateListener
    {
    public:
        virtual ~DataCryptoSessionStateListener() = default;
        void (*function)(void *context, int state) = nullptr;
        void *context = nullptr;
        QString keyText;
    };

    struct StateCallback
    {
        void (*function)(void *context, int state) = nullptr;
        void *context = nullptr;
    };

    virtual ~Comm() = default;
    virtual QString deviceIp() const = 0;
    virtual void setDeviceIp(const QString &ip) = 0;
    // Any thread: on a thread other than the channel's, a mirror living in the calling thread
    // (one per thread, kept while the wrapper lives).
    virtual QSharedPointer<DeviceCtlInfoCache> deviceCtlInfoCache() = 0;
    virtual void resetDeviceCtlInfoCache() {}
    virtual void setDeviceFeatureListProvider(const QSharedPointer<DeviceFeatureListProvider> &) {}
    // Any thread. A negative sub id asks about the option as a whole.
    virtual bool isCommandSupported(int, int) { return false; }
    virtual void setDataCryptoKey(const QString &key) = 0;
    virtual bool startDataCryptoSession() = 0;
    virtual void stopDataCryptoSession() = 0;
    virtual QSharedPointer<DataCryptoSessionStateListener> createDataCryptoSessionStateListener(
        const StateCallback &callback) = 0;

    // The channel itself, for the command senders: its kind (-1 none), the channel object (its
    // thread is where requests must be built) and, for the command channel, the Communication.
    virtual int channelKind() const { return -1; }
    virtual QObject *channelObject() const { return nullptr; }
    virtual Communication *communication() const { return nullptr; }
    virtual ZeloUpgradeCommunication *upgradeCommunication() const { return nullptr; }
    // The last error code of the channel's latest send; channel thread only.
    virtual int channelLastError() const { return 0; }
};

// The device-control information as one record that is never changed once built, so a reader
// holding it keeps a consistent copy while the cache swaps in a new one.
struct DeviceCtlInfo
{
    QString id;
    QString ver;
    int type = 0;
    int ctl_flags = 0;
};

namespace __LegacyCmdHandler {

// The record slot of a cache: assignment swaps the whole record and every read pins the current
// one, both under a lock, so a thread reading while another swaps never sees a torn pointer.
class SharedCtlInfo
{
public:
    struct Pinned
    {
        QSharedPointer<const DeviceCtlInfo> record;
        const DeviceCtlInfo *operator->() const { return record.data(); }
    };

    SharedCtlInfo() = default;
    Q_DISABLE_COPY_MOVE(SharedCtlInfo)

    SharedCtlInfo &operator=(QSharedPointer<const DeviceCtlInfo> record)
    {
        if (!record)
            record = QSharedPointer<const DeviceCtlInfo>::create();
        QMutexLocker locker(&_mutex);
        _record.swap(record);
        return *this;
    }
    QSharedPointer<const DeviceCtlInfo> load() const
    {
        QMutexLocker locker(&_mutex);
        return _record;
    }
    Pinned operator->() const { return {load()}; }

private:
    mutable QMutex _mutex;
    QSharedPointer<const DeviceCtlInfo> _record = QSharedPointer<const DeviceCtlInfo>::create();
};

// The common part of the control-information caches: the record and one change callback that a
// holder of the cache sets directly (the last one set wins).
class _DeviceCtlInfoCacheBase : public Comm::DeviceCtlInfoCache
{
public:
    QString deviceId() const override { return record->id; }
    QString deviceVersion() const override { return record->ver; }
    int deviceType() const override { return record->type; }
    int ctlFlags() const override { return record->ctl_flags; }
    void reset() override
    {
        record = QSharedPointer<const DeviceCtlInfo>::create();
        notifyChanged();
    }

    // The whole record at once, for a reader that needs its fields consistent with each other.
    QSharedPointer<const DeviceCtlInfo> info() const { return record.load(); }

    void (*changeFunction)(void *context) = nullptr;
    void *changeContext = nullptr;

protected:
    void notifyChanged()
    {
        if (changeFunction)
            changeFunction(changeContext);
    }

    SharedCtlInfo record;
};

} // namespace __LegacyCmdHandler
