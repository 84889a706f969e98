/*
 * Keeps the address and key it is given, counts cache resets and crypto starts and stops, and does
 * no communication. A test steers it through the public fields and reads the counters back. The
 * key goes through one mutex on both the writing and the reading side.
 */
#pragma once

#include <QAtomicInt>
#include <QMutex>
#include <QSharedPointer>
#include <QString>

#include "command/legacy/comm.h"

// A device channel with nothing behind it: it keeps what the routines tell it and answers from
// what the test set. Safe to call from a routine thread.
class FakeComm final : public Comm
{
public:
    class Cache final : public __LegacyCmdHandler::_DeviceCtlInfoCacheBase
    {
    public:
        void set(const QString &id, const QString &ver, int type, int flags)
        {
            // The whole record is replaced before the change is announced, so a listener that
            // reads it then finds the new values. Holders of the old pointer keep the old ones.
            record = QSharedPointer<const DeviceCtlInfo>::create(DeviceCtlInfo{id, ver, type, flags});
            notifyChanged();
        }
    };

    explicit FakeComm(const QString &ip = QStringLiteral("127.0.0.1")) : _ip(ip) {}

    QString deviceIp() const override { return _ip; }
    void setDeviceIp(const QString &ip) override { _ip = ip; }
    QSharedPointer<DeviceCtlInfoCache> deviceCtlInfoCache() override { return cache; }
    void resetDeviceCtlInfoCache() override { cacheResets.ref(); }
    // The default of -1 leaves all non-negative commands supported.
    bool isCommandSupported(int cmd, int) override { return cmd != unsupportedCommand; }
    void setDataCryptoKey(const QString &key) override
    {
        QMutexLocker locker(&_mutex);
        _key = key;
    }
    bool startDataCryptoSession() override
    {
        cryptoStarts.ref();
        return true;
    }
    void stopDataCryptoSession() override { cryptoStops.ref(); }
    QSharedPointer<DataCryptoSessionStateListener> createDataCryptoSessionStateListener(
        const StateCallback &callback) override
    {
        auto listener = QSharedPointer<DataCryptoSessionStateListener>::create();
        listener->function = callback.function;
        listener->context = callback.context;
        // Kept weakly: the caller owns the listener, and the entry turns null once the caller
        // drops it.
        listeners.append(listener);
        return listener;
    }

    QString key() const
    {
        QMutexLocker locker(&_mutex);
        return _key;
    }

    QSharedPointer<Cache> cache = QSharedPointer<Cache>::create();
    QList<QWeakPointer<DataCryptoSessionStateListener>> listeners;
    int unsupportedCommand = -1;
    QAtomicInt cacheResets;
    QAtomicInt cryptoStarts;
    QAtomicInt cryptoStops;

private:
    mutable QMutex _mutex;
    QString _ip;
    QString _key;
};
