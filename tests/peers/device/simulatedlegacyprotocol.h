#pragma once

#include "peers/device/simulateddevicestate.h"

#include <QByteArray>
#include <QStringList>

// The device's side of the legacy command channel and of the upgrade channel, as plain functions
// of the device's state, so one thread can play many devices. Requests are datagrams
// [length][option][sub-operation][argument][payload]; each answered request gets one reply of the
// same layout. Sets change the state, so a later query reads back what was set.
namespace SimulatedLegacyProtocol {

struct Answer {
    QByteArray reply;                  // empty: the device stays silent
    bool startsUpgradeProgress = false; // send the progress texts to the requester
};

Answer answer(SimulatedDeviceState &state, const QByteArray &request);

// [00 00 00 08][4][sub][status][0] for a well-formed reset of the upgrade database, else empty.
QByteArray answerUpgrade(SimulatedDeviceState &state, const QByteArray &request);

QByteArray datagram(int option, int sub, int argument, const QByteArray &payload = {});
// The [n][bytes] items of a text-form request, up to its closing zero.
QStringList textItems(const QByteArray &payload);
// A byte setting by its option and query sub-operation, with the device's default.
int byteSetting(const SimulatedDeviceState &state, int option, int querySub);

} // namespace SimulatedLegacyProtocol
