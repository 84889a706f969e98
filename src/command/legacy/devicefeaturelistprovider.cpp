/*
 * Keeps one device's feature map current and passes each change on. Reply bytes enter through
 * slot_onUpdate, are parsed, replace the map under the mutex, and are then announced through the
 * change function and sig_update. The signal carries the raw bytes, so a follower parses them
 * again for itself.
 */
#include "command/legacy/devicefeaturelistprovider.h"

#include "command/legacy/qobjectdisposal.h"
#include "devopt/devicejsondata.h"

namespace __LegacyCmdHandler {

_DeviceFeatureListProvider::_DeviceFeatureListProvider(QObject *parent)
    : QObject(parent)
{
}

_DeviceFeatureListProvider::~_DeviceFeatureListProvider() = default;

QVariantMap _DeviceFeatureListProvider::snapshotMap() const
{
    QMutexLocker locker(&_mutex);
    return map();
}

// Called with the mutex released, so the change function may call snapshotMap(), which takes the
// same non-recursive lock.
void _DeviceFeatureListProvider::notifyChanged()
{
    if (changeFunction)
        changeFunction(changeContext);
}

QSharedPointer<Comm::DeviceFeatureListProvider> _DeviceFeatureListProvider::follow()
{
    auto *follower = new _DeviceFeatureListProvider();
    // Connected before the map is copied, so an update arriving between the two still reaches the
    // follower.
    connect(this, &_DeviceFeatureListProvider::sig_update, follower, &_DeviceFeatureListProvider::slot_onUpdate);
    connect(this, &_DeviceFeatureListProvider::sig_reset, follower, &_DeviceFeatureListProvider::slot_onReset);
    follower->map() = snapshotMap();
    return shareInItsThread<Comm::DeviceFeatureListProvider>(follower);
}

QSharedPointer<Comm::DeviceFeatureListProvider> _DeviceFeatureListProvider::snapshot()
{
    auto *copy = new _DeviceFeatureListProvider();
    copy->map() = snapshotMap();
    return shareInItsThread<Comm::DeviceFeatureListProvider>(copy);
}

void _DeviceFeatureListProvider::reset()
{
    slot_onReset();
}

void _DeviceFeatureListProvider::slot_onUpdate(QByteArray data)
{
    // Parsed into a local first: a reply that fails to parse leaves the map untouched and
    // announces nothing.
    QVariantMap parsed;
    if (!DevDef::fromDeviceFeatureListData(data, parsed))
        return;
    {
        QMutexLocker locker(&_mutex);
        map() = parsed;
    }
    notifyChanged();
    Q_EMIT sig_update(data);
}

void _DeviceFeatureListProvider::slot_onReset()
{
    {
        QMutexLocker locker(&_mutex);
        map().clear();
    }
    notifyChanged();
    Q_EMIT sig_reset();
}

} // namespace __LegacyCmdHandler
