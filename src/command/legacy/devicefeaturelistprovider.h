#pragma once

#include "command/legacy/comm.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>

namespace __LegacyCmdHandler {

// A device's feature list as the handler learns it from feature-list replies. Followers mirror
// it (and pass every change on to their own followers); snapshots are detached copies. The map
// is replaced and copied under a lock, so snapshot() may be called from any thread.
class _DeviceFeatureListProvider final : public QObject, public Comm::DeviceFeatureListProvider
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_DeviceFeatureListProvider)

public:
    explicit _DeviceFeatureListProvider(QObject *parent = nullptr);
    ~_DeviceFeatureListProvider() override;

    QSharedPointer<Comm::DeviceFeatureListProvider> follow() override;
    QSharedPointer<Comm::DeviceFeatureListProvider> snapshot() override;
    void reset() override;

    // A copy of the map, taken under the lock; any thread.
    QVariantMap snapshotMap() const;

    void (*changeFunction)(void *context) = nullptr;
    void *changeContext = nullptr;

Q_SIGNALS:
    void sig_update(QByteArray data);
    void sig_reset();

public Q_SLOTS:
    // A JSON object replaces the map; anything else changes nothing.
    void slot_onUpdate(QByteArray data);
    void slot_onReset();

private:
    void notifyChanged();

    mutable QMutex _mutex;
};

} // namespace __LegacyCmdHandler
