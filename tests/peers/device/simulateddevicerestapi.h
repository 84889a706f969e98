#pragma once

#include "peers/device/simulateddevicestate.h"
#include "peers/httpspeer.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <memory>

// A device's HTTPS REST API on its own loopback address: device information ("/Deviceinfo/All",
// "/Deviceinfo/DeviceName" read and write), "/Network/Information", the client network set
// ("/Network/Wireless/WiFi/Config", with its hotspot fall-back) and "/getToken", answered from
// the device's state. Every request needs the Basic credentials "user" and the device password;
// the token request also needs the password in its "auth" header, and is refused with the
// firmware's "auth password error" otherwise. With the state's tokenRequired, every other request
// needs the current token: without one it hears "token require", with another "token error".
// Other paths answer 404. It lives in the thread that creates it.
class SimulatedDeviceRestApi final : public QObject
{
    Q_DISABLE_COPY_MOVE(SimulatedDeviceRestApi)

public:
    static constexpr quint16 DefaultPort = 9443;

    explicit SimulatedDeviceRestApi(std::shared_ptr<SimulatedDeviceState> state,
                                    const QHostAddress &address = QHostAddress::LocalHost, QObject *parent = nullptr);
    ~SimulatedDeviceRestApi() override;

    // The device's port is fixed on real devices; tests may pass 0 for a free one.
    bool listen(quint16 port = DefaultPort);
    quint16 port() const { return _peer.port(); }
    HttpsPeer &peer() { return _peer; }
    SimulatedDeviceState &state() { return *_state; }
    // The token requests received so far, and the password each one logged in with.
    QStringList tokenLogins() const;
    // Holds back the answers to requests for path (the target without its query) until the
    // peer's releaseHeld; each is still made from the state as it is when its request arrives.
    void holdAnswersTo(const QByteArray &path) { _heldPaths.insert(path); }

private:
    void answer();

    std::shared_ptr<SimulatedDeviceState> _state;
    HttpsPeer _peer;
    QSet<QByteArray> _heldPaths;
};
