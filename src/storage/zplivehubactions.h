#pragma once

#include <QString>

class QObject;

// What a hub needs of the device manager's hub part: queueing the hub actions that bring the
// hub's devices in step, and the address of a member device (its information entry 0), which
// this library cannot read itself. The device manager implements it.
class ZpLiveHubActions
{
public:
    virtual ~ZpLiveHubActions() = default;
    // Hub action 0: update the hub on its devices.
    virtual void updateZpLiveHub(const QString &hubName) = 0;
    // Hub action 4: delete the hub on the device at deviceAddress.
    virtual void deleteZpLiveHub(const QString &hubName, const QString &hubId, const QString &deviceAddress) = 0;
    virtual QString deviceAddress(QObject *device) const = 0;

protected:
    ZpLiveHubActions() = default;
};
