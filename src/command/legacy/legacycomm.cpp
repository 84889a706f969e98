/*
 * Wraps one device channel, for commands or for upgrades, behind a Comm that several threads can
 * use. Setters store the address or key under the mutex, where a reader sees it at once, and pass
 * the matching channel call to the channel's own thread. A command channel also feeds its device
 * signals into an info cache; that cache, its per-thread mirrors and the feature list answer what
 * the device supports. When the cache reports itself cleared, the feature list is reset too. The
 * two factory functions at the end do the wiring before the object is handed out.
 */
#include "command/legacy/legacycomm.h"

#include "command/legacy/datacryptosessionstatelistener.h"
#include "command/legacy/devicectlinfocache.h"
#include "command/legacy/devicefeaturelistprovider.h"
#include "command/legacy/qobjectdisposal.h"
#include "devopt/devicetype.h"
#include "devopt/optioncatalogue.h"
#include "legacy/communication.h"
#include "legacy/deviceversioninfo.h"
#include "legacy/zeloupgradecommunication.h"

#include <QPointer>
#include <QThread>

namespace __LegacyCmdHandler {

// The kind must match the real type of the channel, because the typed accessors cast on the kind
// alone. The channel belongs to this object from here on.
_Comm::_Comm(QObject *channel, int kind)
    : _channel(channel)
    , _kind(kind)
{
}

_Comm::~_Comm()
{
    disposeInItsThread(_channel);
    _channel = nullptr;
    QMutexLocker locker(&_mutex);
    _mirrors.clear();
    _featureList.reset();
    _key.clear();
}

void _Comm::setCtlInfoCache(_DeviceCtlInfoCache *cache)
{
    // The raw pointer stays beside the shared one for calls on the concrete class, such as
    // creating mirrors.
    _cacheObject = cache;
    _ctlInfoCache = shareInItsThread<DeviceCtlInfoCache>(cache);
    connect(cache, &_DeviceCtlInfoCache::sig_cleared, this, &_Comm::slot_onInfoCacheCleared);
}

Communication *_Comm::communication() const
{
    // The kind is the only guard of this static cast; an upgrade channel yields null.
    return _kind == CommandChannel ? static_cast<Communication *>(_channel) : nullptr;
}

ZeloUpgradeCommunication *_Comm::upgradeCommunication() const
{
    return _kind == UpgradeChannel ? static_cast<ZeloUpgradeCommunication *>(_channel) : nullptr;
}

int _Comm::channelLastError() const
{
    if (Communication *channel = communication())
        return channel->lastError();
    if (ZeloUpgradeCommunication *channel = upgradeCommunication())
        return channel->lastError();
    // Reached when the channel is null or its kind is neither of the two, so 0 can also mean that
    // there was nothing to ask.
    return 0;
}

void _Comm::inChannelThread(std::function<void()> work)
{
    if (!_channel)
        return;
    // In the channel's own thread the work is done on return; from another thread it is only
    // queued, and the caller must not count on its effect yet.
    if (_channel->thread() == QThread::currentThread()) {
        work();
        return;
    }
    // Through the thread's call queue, which carries the command senders' starts as well: a new
    // address or crypto session is in place before a query posted after it is sent.
    const std::shared_ptr<ThreadCallQueue> queue = ThreadCallQueue::of(_channel->thread());
    if (!queue)
        return;
    // The work holds a bare channel pointer, so the channel is checked again when the call is run:
    // it may be gone by then.
    queue->post(_liveness, [channel = QPointer<QObject>(_channel), work = std::move(work)] {
        if (channel)
            work();
    });
}

QString _Comm::deviceIp() const
{
    QMutexLocker locker(&_mutex);
    return _ip;
}

void _Comm::setDeviceIp(const QString &ip)
{
    {
        // The lock ends with this block, since the channel call below may run at once and must not
        // run under it.
        QMutexLocker locker(&_mutex);
        _ip = ip;
    }
    if (Communication *channel = communication())
        inChannelThread([channel, ip] { channel->setDeviceIp(ip); });
    else if (ZeloUpgradeCommunication *upgrade = upgradeCommunication())
        inChannelThread([upgrade, ip] { upgrade->setTargetIp(ip); });
}

QSharedPointer<Comm::DeviceCtlInfoCache> _Comm::deviceCtlInfoCache()
{
    if (_kind != CommandChannel || !_cacheObject)
        return {};
    QThread *current = QThread::currentThread();
    // The owning thread gets the original cache; each other thread gets one mirror, made on its
    // first call and returned again on later ones.
    if (current == thread())
        return _ctlInfoCache;
    QMutexLocker locker(&_mutex);
    QSharedPointer<DeviceCtlInfoCache> &mirror = _mirrors[current];
    if (!mirror) {
        mirror = shareInItsThread<DeviceCtlInfoCache>(_cacheObject->createMirror());
        // The mirror lives in that thread: it is let go there when the thread ends, while the
        // thread can still delete it.
        connect(current, &QThread::finished, this, [this, current] {
            // Declared before the locker and released after the unlock, so a mirror whose last
            // reference this is gets destroyed outside the mutex.
            QSharedPointer<DeviceCtlInfoCache> gone;
            QMutexLocker lock(&_mutex);
            gone = _mirrors.take(current);
            lock.unlock();
        }, Qt::DirectConnection);
    }
    return mirror;
}

void _Comm::resetDeviceCtlInfoCache()
{
    // Runs directly in the cache's thread and is queued from others, so a caller elsewhere may
    // still read old values afterwards. The slot is found by its name string.
    if (_kind == CommandChannel && _cacheObject)
        QMetaObject::invokeMethod(_cacheObject, "slot_reset", Qt::AutoConnection);
}

void _Comm::setDeviceFeatureListProvider(const QSharedPointer<DeviceFeatureListProvider> &provider)
{
    QMutexLocker locker(&_mutex);
    _featureList = provider;
}

QSharedPointer<Comm::DeviceFeatureListProvider> _Comm::featureList() const
{
    QMutexLocker locker(&_mutex);
    return _featureList;
}

bool _Comm::isCommandSupported(int cmd, int subopt)
{
    if (_kind != CommandChannel || !_cacheObject)
        return false;
    // An index of -1 means the operation has no feature entry, which leaves the decision to the
    // firmware version.
    const int index = DevOptDef::operationFeatureIndex(cmd, subopt);
    if (index != -1) {
        if (const QSharedPointer<DeviceFeatureListProvider> provider = featureList()) {
            // A provider of ours copies its map under its lock; anything else is asked for a
            // snapshot, which is the documented way to read it from any thread.
            QVariantMap features;
            if (auto *own = dynamic_cast<_DeviceFeatureListProvider *>(provider.data()))
                features = own->snapshotMap();
            else
                features = provider->snapshot()->map();
            // An entry that is present is final: false refuses the command even if the firmware is
            // new enough. A missing key falls through to the version check.
            const QString key = DevDef::featureListKey(index);
            if (!features.isEmpty() && features.contains(key))
                return features.value(key).toBool();
        }
    }
    const QSharedPointer<const DeviceCtlInfo> info = _cacheObject->info();
    const DeviceVersionInfo version {DevDef::normalizeVersion(info->ver, -1), info->type};
    return version.supportsCommand(cmd, subopt);
}

QString _Comm::keyText() const
{
    QMutexLocker locker(&_mutex);
    return _key;
}

void _Comm::setDataCryptoKey(const QString &key)
{
    {
        QMutexLocker locker(&_mutex);
        _key = key;
    }
    // Emitted after the lock is released, so a directly connected slot can call keyText.
    Q_EMIT sig_reqUpdateKey(key);
}

bool _Comm::startDataCryptoSession()
{
    Communication *channel = communication();
    // Without a key nothing is started. True means the start was passed on, not that a session is
    // established.
    const QString key = keyText();
    if (!channel || key.isEmpty())
        return false;
    inChannelThread([channel, key] { channel->startDataCryptoSession(key); });
    return true;
}

void _Comm::stopDataCryptoSession()
{
    Communication *channel = communication();
    if (!channel)
        return;
    // Clearing the key first tells the listeners, and makes a later start fail until a new key is
    // set.
    setDataCryptoKey(QString());
    inChannelThread([channel] { channel->stopDataCryptoSession(); });
}

QSharedPointer<Comm::DataCryptoSessionStateListener> _Comm::createDataCryptoSessionStateListener(
    const StateCallback &callback)
{
    auto *listener = new _DataCryptoSessionStateListener(callback);
    // On an upgrade channel the listener gets key changes only, as there is no session state to
    // follow.
    if (Communication *channel = communication())
        connect(channel, &Communication::sig_dataCryptoSessionStateChanged, listener,
                &_DataCryptoSessionStateListener::slot_onDataCryptoSessionStateChanged);
    // Subscribed before the key is read, so a change in between still arrives (and a repeat of
    // the same text is dropped by the listener).
    connect(this, &_Comm::sig_reqUpdateKey, listener, &_DataCryptoSessionStateListener::slot_onUpdateKey);
    listener->slot_onUpdateKey(keyText());
    return shareInItsThread<DataCryptoSessionStateListener>(listener);
}

void _Comm::slot_onInfoCacheCleared()
{
    if (const QSharedPointer<DeviceFeatureListProvider> provider = featureList())
        provider->reset();
}

QSharedPointer<Comm> createCommandChannelComm(SocketManagerUV::SocketManager *manager)
{
    auto *channel = new Communication(nullptr, manager);
    auto *comm = new _Comm(channel, Comm::CommandChannel);
    auto *cache = new _DeviceCtlInfoCache();
    QObject::connect(channel, &Communication::s_DeviceID, cache, &_DeviceCtlInfoCache::slot_onDeviceID);
    QObject::connect(channel, &Communication::s_DeviceVersion, cache, &_DeviceCtlInfoCache::slot_onDeviceVersion);
    QObject::connect(channel, &Communication::s_DeviceType, cache, &_DeviceCtlInfoCache::slot_onDeviceType);
    comm->setCtlInfoCache(cache);
    return shareInItsThread<Comm>(comm);
}

QSharedPointer<Comm> createUpgradeChannelComm(SocketManagerUV::SocketManager *manager)
{
    // No cache is set here, so deviceCtlInfoCache returns null and isCommandSupported returns
    // false for this kind.
    return shareInItsThread<Comm>(new _Comm(new ZeloUpgradeCommunication(nullptr, manager), Comm::UpgradeChannel));
}

} // namespace __LegacyCmdHandler
