#pragma once

#include "command/legacy/comm.h"
#include "peers/device/simulateddevice.h"
#include "transport/socket/socketmanager.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSharedPointer>

#include <memory>

class Communication;

// A simulated device on its own 127.0.0.N and a command channel wrapper aimed at it, in the
// test's thread. The device keeps every request it hears; in scripted mode it answers only what
// the test queued for a request's (option, sub-operation), one queued answer per request.
class LegacyDeviceFixture final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LegacyDeviceFixture)

public:
    static constexpr int Timeout = 5000;

    // Scripted: the device answers only what the test queued. DeviceAnswers: it answers from its
    // own state, as a device would.
    enum Mode { Scripted, DeviceAnswers };

    explicit LegacyDeviceFixture(Mode mode = Scripted);
    ~LegacyDeviceFixture() override;

    // Ready once the device has heard the channel.
    bool start();

    // [length][option][sub-operation][argument][payload].
    static QByteArray datagram(int option, int sub, int argument, const QByteArray &payload = {});

    // The next request of (option, sub) is answered with these datagrams.
    void answer(int option, int sub, const QList<QByteArray> &datagrams);
    void answer(int option, int sub, const QByteArray &datagram) { answer(option, sub, QList<QByteArray> {datagram}); }
    // A datagram from the device that no request asked for.
    void sendToChannel(const QByteArray &datagram);

    bool waitForRequests(int count, int timeoutMs = Timeout);
    // No further request arrives for the whole period.
    bool staysSilent(int periodMs);
    // "option/sub" of each request heard, in order.
    QStringList requestIds() const;

    QString ip() const { return _device->address().toString(); }
    SimulatedDevice *device() const { return _device.get(); }
    SocketManagerUV::SocketManager *manager() const { return _manager.get(); }
    Communication *channel() const;
    // Feeds the channel's identity signals, as its replies would.
    void setDeviceIdentity(const QString &version, int type);

    QSharedPointer<Comm> comm;
    QList<QByteArray> requests;

private:
    void onDatagram(const QByteArray &datagram, const QHostAddress &host, quint16 port);

    const Mode _mode;
    std::unique_ptr<SocketManagerUV::SocketManager> _manager;
    std::unique_ptr<SimulatedDevice> _device;
    QHash<int, QList<QList<QByteArray>>> _script;
    QHostAddress _channelHost;
    quint16 _channelPort = 0;
};
