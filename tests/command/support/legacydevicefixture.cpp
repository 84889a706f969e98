/*
 * Runs a simulated device and a real command channel against each other in one process. start()
 * builds the socket manager, the device and the channel in that order and returns true once a
 * keep-alive has arrived. From then on onDatagram() logs what the device hears, remembers the
 * sender's address and plays the next scripted answer. The waiting methods run the event loop,
 * which is what lets datagrams arrive.
 */
#include "support/legacydevicefixture.h"

#include "command/legacy/legacycomm.h"
#include "legacy/communication.h"

#include <QTest>

LegacyDeviceFixture::LegacyDeviceFixture(Mode mode)
    : _mode(mode)
{
}

LegacyDeviceFixture::~LegacyDeviceFixture()
{
    // Reverse order of creation: the channel was created with a raw pointer to the manager, so the
    // manager goes last.
    comm.reset();
    _device.reset();
    _manager.reset();
}

bool LegacyDeviceFixture::start()
{
    Communication::setUpgradeProgressPort(0);
    _manager = std::make_unique<SocketManagerUV::SocketManager>();
    _device = std::make_unique<SimulatedDevice>();
    _device->setAnswersLegacyRequests(_mode == DeviceAnswers);
    if (!_device->start())
        return false;
    connect(_device.get(), &SimulatedDevice::datagramReceived, this,
            [this](const QByteArray &datagram, bool, const QString &, const QHostAddress &host, quint16 port) {
                onDatagram(datagram, host, port);
            });
    comm = __LegacyCmdHandler::createCommandChannelComm(_manager.get());
    comm->setDeviceIp(ip());
    // The channel's socket comes up in its worker thread; a first datagram waits for it. A
    // keep-alive heard by the device means the channel is ready, and tells the device where the
    // channel listens.
    channel()->sendKeepAliveQuery();
    if (!waitForRequests(1))
        return false;
    // Drops the keep-alive, so a test's own first request is number one. The channel's address
    // learned from it stays.
    requests.clear();
    return true;
}

QByteArray LegacyDeviceFixture::datagram(int option, int sub, int argument, const QByteArray &payload)
{
    QByteArray bytes;
    // The length byte counts the four header bytes too: the payload "Room" gives 8. One byte holds
    // at most 255, so a payload may have up to 251 bytes.
    bytes.append(char(payload.size() + 4));
    bytes.append(char(option));
    bytes.append(char(sub));
    bytes.append(char(argument));
    return bytes + payload;
}

void LegacyDeviceFixture::answer(int option, int sub, const QList<QByteArray> &datagrams)
{
    // The key is unique while sub is below 256: 58/0 becomes 14848. One call adds one queue entry,
    // which a single request uses up whole.
    _script[option * 256 + sub].append(datagrams);
}

void LegacyDeviceFixture::onDatagram(const QByteArray &datagram, const QHostAddress &host, quint16 port)
{
    // Stored before the size check, so even a short datagram updates where sendToChannel() sends.
    _channelHost = host;
    _channelPort = port;
    requests.append(datagram);
    if (datagram.size() < 4)
        return;
    // Without the unsigned casts, a byte above 127 could turn negative and miss its key.
    auto it = _script.find(quint8(datagram.at(1)) * 256 + quint8(datagram.at(2)));
    if (it == _script.end() || it->isEmpty())
        return;
    for (const QByteArray &reply : it->takeFirst())
        _device->sendDatagram(reply, host, port);
}

void LegacyDeviceFixture::sendToChannel(const QByteArray &datagram)
{
    _device->sendDatagram(datagram, _channelHost, _channelPort);
}

bool LegacyDeviceFixture::waitForRequests(int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return requests.size() >= count; }, timeoutMs);
}

bool LegacyDeviceFixture::staysSilent(int periodMs)
{
    // Only requests after this point count, and the first one ends the wait early.
    const qsizetype before = requests.size();
    return !QTest::qWaitFor([&] { return requests.size() > before; }, periodMs);
}

QStringList LegacyDeviceFixture::requestIds() const
{
    QStringList ids;
    for (const QByteArray &request : requests)
        ids.append(request.size() < 4 ? QStringLiteral("?")
                                      : QStringLiteral("%1/%2").arg(quint8(request.at(1))).arg(quint8(request.at(2))));
    return ids;
}

Communication *LegacyDeviceFixture::channel() const
{
    return comm ? comm->communication() : nullptr;
}

void LegacyDeviceFixture::setDeviceIdentity(const QString &version, int type)
{
    // Needs a successful start(), since channel() is null before the channel exists.
    Q_EMIT channel()->s_DeviceVersion(version);
    Q_EMIT channel()->s_DeviceType(type);
}
