#pragma once

#include "command/legacy/comm.h"

#include <QObject>
#include <QString>

namespace __LegacyCmdHandler {

// The control-information cache of a command channel, and the mirrors that follow it from other
// threads. The channel's identity signals feed the source cache; each change swaps in a new
// record and is announced by sig_update, which a mirror takes through slot_onUpdate without
// announcing it again. Lives in one thread; its record may be read from any.
class _DeviceCtlInfoCache final : public QObject, public _DeviceCtlInfoCacheBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_DeviceCtlInfoCache)

public:
    explicit _DeviceCtlInfoCache(QObject *parent = nullptr);
    ~_DeviceCtlInfoCache() override;

    // A new cache in the calling thread that starts from this one's record and follows it.
    _DeviceCtlInfoCache *createMirror();

    void reset() override;

Q_SIGNALS:
    void sig_update(QString id, QString ver, int type, char ctlFlags);
    void sig_cleared();

public Q_SLOTS:
    void slot_onUpdate(QString id, QString ver, int type, char ctlFlags);
    void slot_reset();
    void slot_onDeviceID(QString id, char ctlFlags);
    void slot_onDeviceVersion(QString ver);
    void slot_onDeviceType(int type);

private:
    void swapIn(const DeviceCtlInfo &info, bool announce);
};

} // namespace __LegacyCmdHandler
