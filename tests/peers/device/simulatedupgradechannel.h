#pragma once

#include <QByteArray>
#include <QList>

struct SimulatedDeviceState;

// The device's side of the upgrade channel's commands 1 to 3 (device info, password state with
// the device's RSA public key, and the password proof it decrypts), as plain functions.
// Datagrams: [length, 4 bytes big-endian][command][0][0][0][JSON payload].
namespace SimulatedUpgradeChannel {

// The replies to one request, usually one; none for requests the device does not know or is
// told to leave unanswered.
QList<QByteArray> answer(SimulatedDeviceState &state, const QByteArray &request);
QByteArray datagram(int command, const QByteArray &payload);
// The text between the PEM markers of the device's key of that size, ending with a line feed.
QByteArray publicKeyBody(int bits);
// Makes the key of that size before a device needs it: making it takes a loaded machine
// seconds, which the first answer that needs it must not spend.
void prepareKey(int bits);

} // namespace SimulatedUpgradeChannel
