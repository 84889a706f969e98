/*
 * Plays one device over two UDP sockets on a single loopback address. A command datagram goes from
 * onReadyRead to handle, which unwraps an envelope if there is one and keeps a PeerSession for
 * each host and port. The legacy bytes then go to answer, and the reply leaves through
 * sendDatagram, which wraps it again when the peer is approved. Requests on the upgrade port skip
 * the session logic and are answered plain. A start call has to succeed first, because the data
 * channel, REST API and upgrade service need the bound address.
 */
#include "peers/device/simulateddevice.h"

#include "peers/device/envelopecipher.h"
#include "peers/device/simulateddatachannel.h"
#include "peers/device/simulateddevicerestapi.h"
#include "peers/device/simulatedlegacyprotocol.h"
#include "peers/device/simulatedupgradechannel.h"
#include "peers/device/simulatedupgradeservice.h"

#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

SimulatedDevice::SimulatedDevice(QObject *parent)
    : QObject(parent)
{
}

SimulatedDevice::~SimulatedDevice() = default;

// The channel stays in a local pointer until it listens, so a failed start leaves dataChannel()
// null and the call can be repeated. Once a channel is held, further calls return true and change
// nothing.
bool SimulatedDevice::startDataChannel()
{
    if (_dataChannel)
        return true;
    auto channel = std::make_unique<SimulatedDataChannel>();
    if (_address.isNull() || !channel->start(_address))
        return false;
    _dataChannel = std::move(channel);
    return true;
}

bool SimulatedDevice::startRestApi(quint16 port)
{
    if (_restApi)
        return true;
    if (_address.isNull())
        return false;
    auto api = std::make_unique<SimulatedDeviceRestApi>(_state, _address);
    if (!api->listen(port))
        return false;
    _restApi = std::move(api);
    return true;
}

// A call while a service is held makes a second one, which takes over only after its own listen
// succeeds; on failure the held one stays.
bool SimulatedDevice::startUpgradeService(quint16 port)
{
    if (_address.isNull())
        return false;
    auto service = std::make_unique<SimulatedUpgradeService>(_address, _state);
    if (!service->listen(port))
        return false;
    _upgradeService = std::move(service);
    return true;
}

bool SimulatedDevice::start()
{
    // The first number is 2 to 249, and the loop wraps within that range, so each of the 248
    // addresses is tried once. With first 249, i = 0 gives 2 + 247 = 249 and i = 1 gives 2 + 248 %
    // 248 = 2.
    const int first = QRandomGenerator::global()->bounded(2, 250);
    for (int i = 0; i < 248; ++i) {
        const int n = 2 + (first - 2 + i) % 248;
        if (bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(n))))
            return true;
    }
    return false;
}

bool SimulatedDevice::start(const QHostAddress &address)
{
    return !_socket && bind(address);
}

bool SimulatedDevice::bind(const QHostAddress &address)
{
    // Exclusive, so that two devices of parallel tests never share an address.
    auto socket = std::make_unique<QUdpSocket>(this);
    // Both sockets stay in unique_ptrs until both are bound. If the second bind fails, the first
    // socket closes too and no member has changed, so start() can try the next address. After
    // release() the device owns them as their QObject parent.
    auto upgrade = std::make_unique<QUdpSocket>(this);
    if (!socket->bind(address, CommandPort, QAbstractSocket::DontShareAddress)
        || !upgrade->bind(address, UpgradePort, QAbstractSocket::DontShareAddress))
        return false;
    _socket = socket.release();
    _upgradeSocket = upgrade.release();
    _address = address;
    connect(_socket, &QUdpSocket::readyRead, this, &SimulatedDevice::onReadyRead);
    connect(_upgradeSocket, &QUdpSocket::readyRead, this, &SimulatedDevice::onUpgradeReadyRead);
    return true;
}

QString SimulatedDevice::peerName(const QHostAddress &host, quint16 port)
{
    // The port is part of the key, so two sockets on one host negotiate separate sessions.
    return host.toString() + QLatin1Char(':') + QString::number(port);
}

quint16 SimulatedDevice::freshKeyId()
{
    // The upper bound is exclusive: ids run from 1 to 65535, and 0 is not drawn.
    return quint16(QRandomGenerator::global()->bounded(1, 0x10000));
}

bool SimulatedDevice::isApproved(const QHostAddress &host, quint16 port) const
{
    // value() gives a default, unapproved session for an unknown peer and adds no entry to the
    // hash.
    return _peers.value(peerName(host, port)).approved;
}

QByteArray SimulatedDevice::statusReport(const SimulatedDeviceState &state)
{
    // The cut counts UTF-8 bytes, not characters, and keeps the total length within its one-byte
    // field: 250 + 5 = 255. A long name or SSID can push the last fields out or be split inside a
    // character.
    const QByteArray payload = QStringLiteral("ID^%1|NAME^%2|WMODE^%3|SSID^%4|WIP^%5|LIP^%6|MAC^%7|ETHMAC^%8|VER^%9")
                                   .arg(state.deviceId, state.deviceName, QString::number(state.wifiModeCode), state.ssid,
                                        state.wifiIp, state.lanIp, state.wifiMac, state.lanMac, state.appVersion)
                                   .toUtf8()
                                   .left(250);
    return statusReportDatagram(payload);
}

QByteArray SimulatedDevice::statusReportDatagram(const QByteArray &payload)
{
    QByteArray datagram;
    // The 5 counts the header bytes. A payload of 4 bytes gives 9, 'P', 0, 0, 4 and then the
    // payload. Both lengths keep only their low 8 bits, so a payload of 251 bytes gives a first
    // byte of 0.
    datagram.append(char(payload.size() + 5));
    datagram.append('P');
    datagram.append(2, '\0');
    datagram.append(char(payload.size()));
    return datagram + payload;
}

void SimulatedDevice::sendStatusReport(const QHostAddress &host, quint16 port)
{
    sendRaw(statusReport(*_state), host, port);
}

void SimulatedDevice::startStatusReports(const QHostAddress &host, quint16 port, int intervalMs)
{
    // Only one report timer exists at a time, so a new target replaces the previous one. The state
    // is read at each tick, so later changes to it show up in the next report.
    stopStatusReports();
    _reportTimer = new QTimer(this);
    connect(_reportTimer, &QTimer::timeout, this, [this, host, port] { sendStatusReport(host, port); });
    _reportTimer->start(intervalMs);
    sendStatusReport(host, port);
}

void SimulatedDevice::stopStatusReports()
{
    delete _reportTimer;
    _reportTimer = nullptr;
}

void SimulatedDevice::sendRaw(const QByteArray &bytes, const QHostAddress &host, quint16 port)
{
    if (_socket)
        _socket->writeDatagram(bytes, host, port);
}

void SimulatedDevice::sendUpgradeRaw(const QByteArray &bytes, const QHostAddress &host, quint16 port)
{
    if (_upgradeSocket)
        _upgradeSocket->writeDatagram(bytes, host, port);
}

void SimulatedDevice::sendDatagram(const QByteArray &datagram, const QHostAddress &host, quint16 port)
{
    // Approval is looked up at the moment of sending, so a reply that was delayed follows the
    // session as it stands then, not as it was when the request came.
    if (!_base.isEmpty() && isApproved(host, port))
        sendRaw(EnvelopeCipher::packet(EnvelopeCipher::Data, _base, freshKeyId(), datagram), host, port);
    else
        sendRaw(datagram, host, port);
}

void SimulatedDevice::onReadyRead()
{
    while (_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = _socket->receiveDatagram();
        // The datagram has already been taken from the socket, so what arrives during silence is
        // lost and is not handled once the device speaks again.
        if (_silent)
            continue;
        QHostAddress sender = datagram.senderAddress();
        sender = QHostAddress(sender.toIPv4Address());
        handle(datagram.data(), sender, quint16(datagram.senderPort()));
    }
}

void SimulatedDevice::onUpgradeReadyRead()
{
    while (_upgradeSocket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = _upgradeSocket->receiveDatagram();
        const QHostAddress sender(datagram.senderAddress().toIPv4Address());
        const auto port = quint16(datagram.senderPort());
        Q_EMIT upgradeRequestReceived(datagram.data(), sender, port);
        if (!_answers)
            continue;
        // Both handlers see every request, and either may have nothing to send. The silent switch
        // has no effect on this port; only _answers turns the replies off.
        const QByteArray reply = SimulatedLegacyProtocol::answerUpgrade(*_state, datagram.data());
        if (!reply.isEmpty())
            _upgradeSocket->writeDatagram(reply, sender, port);
        for (const QByteArray &answer : SimulatedUpgradeChannel::answer(*_state, datagram.data()))
            _upgradeSocket->writeDatagram(answer, sender, port);
    }
}

void SimulatedDevice::answer(const QByteArray &datagram, const QHostAddress &host, quint16 port)
{
    if (!_answers)
        return;
    const SimulatedLegacyProtocol::Answer result = SimulatedLegacyProtocol::answer(*_state, datagram);
    // The delay is looked up by bytes 1 and 2 read as a big-endian number: 0x01 0x02 gives 1 * 256
    // + 2 = 258. Datagrams under 4 bytes are answered at once.
    const int delayMs
        = datagram.size() >= 4 ? _state->answerDelaysMs.value(quint8(datagram.at(1)) * 256 + quint8(datagram.at(2))) : 0;
    if (!result.reply.isEmpty() && delayMs > 0) {
        QTimer::singleShot(delayMs, this, [this, reply = result.reply, host, port] { sendDatagram(reply, host, port); });
    } else if (!result.reply.isEmpty()) {
        sendDatagram(result.reply, host, port);
    }
    // Does not wait for a delayed reply, so progress may begin before the reply has left.
    if (result.startsUpgradeProgress)
        sendUpgradeProgress(host);
}

void SimulatedDevice::sendUpgradeProgress(const QHostAddress &host)
{
    // One connection per upgrade, from the device's own address, one text per write.
    auto *socket = new QTcpSocket(this);
    auto *pace = new QTimer(socket);
    pace->setInterval(_progressIntervalMs);
    // A copy of the texts, used up one by one, so the state keeps its list for the next upgrade.
    auto texts = std::make_shared<QStringList>(_state->progressTexts);
    // The timer starts on connection, so the first text leaves one interval later, and one more
    // tick after the last text closes the connection. Two texts at 20 ms leave at about 20 and 40
    // ms, and the close follows at about 60.
    connect(pace, &QTimer::timeout, socket, [this, socket, pace, texts] {
        if (texts->isEmpty()) {
            pace->stop();
            socket->disconnectFromHost();
            return;
        }
        const QString text = texts->takeFirst();
        socket->write(text.toUtf8());
        Q_EMIT progressSent(text);
    });
    connect(socket, &QTcpSocket::connected, pace, qOverload<>(&QTimer::start));
    auto finish = [this, socket] {
        // A connection can report both an error and a disconnect. The property lets only the first
        // through, so progressFinished comes once, also when the connection is refused.
        if (socket->property("finished").toBool())
            return;
        socket->setProperty("finished", true);
        socket->deleteLater();
        Q_EMIT progressFinished();
    };
    connect(socket, &QTcpSocket::disconnected, this, finish);
    connect(socket, &QTcpSocket::errorOccurred, this, finish);
    // Binding has to come before connecting, so that the connection comes from the device's own
    // address; port 0 lets the system choose the port.
    socket->bind(_address, 0);
    socket->connectToHost(host, _progressPort);
}

void SimulatedDevice::handle(const QByteArray &bytes, const QHostAddress &host, quint16 port)
{
    Q_EMIT rawReceived(bytes, host, port);
    const EnvelopeCipher::Parsed parsed
        = _base.isEmpty() ? EnvelopeCipher::Parsed() : EnvelopeCipher::parse(_base, bytes);
    // The session is removed before answer() runs, so sendDatagram finds the peer unapproved and
    // replies plain.
    if (!parsed.ok) {
        // Only an approved session ends: a negotiation under way goes on.
        if (!_keepsSession && isApproved(host, port))
            _peers.remove(peerName(host, port));
        Q_EMIT datagramReceived(bytes, false, QString(), host, port);
        answer(bytes, host, port);
        return;
    }
    // Adds an empty, unapproved entry for a new peer, which the checks below turn away. The
    // reference points into the hash, so nothing may insert or remove peers while it is still in
    // use.
    PeerSession &peer = _peers[peerName(host, port)];
    switch (parsed.command) {
    case EnvelopeCipher::Data:
        // An envelope of a bare header is the request to establish a session. It is counted and
        // signalled even when it is then dropped. Data with a body from an unapproved peer is
        // ignored without a signal.
        if (bytes.size() == EnvelopeCipher::HeaderLength) {
            ++_establishRequests;
            Q_EMIT establishRequestReceived(host, port);
            if (_dropRequests > 0) {
                --_dropRequests;
                return;
            }
            // Every request starts the negotiation over with a new challenge.
            peer = PeerSession { freshKeyId(), _question, false };
            sendRaw(EnvelopeCipher::packet(EnvelopeCipher::Challenge, _base, peer.challengeKeyId, peer.question),
                host, port);
            Q_EMIT challengeSent(host, port);
        } else if (peer.approved) {
            Q_EMIT datagramReceived(parsed.body, true, QString(), host, port);
            answer(parsed.body, host, port);
        }
        return;
    case EnvelopeCipher::ChallengeAnswer: {
        // The question is empty when no challenge is open, which includes the time after approval,
        // so a repeated answer is ignored.
        if (peer.question.isEmpty())
            return;
        // The device encrypts its own question under the challenge's key id and compares the
        // results, without decrypting the peer's answer. After a wrong answer the question stays
        // open and the peer may try again.
        const QByteArray expected
            = EnvelopeCipher::encrypt(EnvelopeCipher::keyText(_base, peer.challengeKeyId), peer.question);
        if (parsed.body != expected) {
            Q_EMIT answerRejected(host, port);
            return;
        }
        peer.approved = true;
        peer.question.clear();
        // Sent raw because the packet is already enveloped; sendDatagram would wrap it a second
        // time now that the peer is approved.
        sendRaw(EnvelopeCipher::packet(EnvelopeCipher::Approval, _base, freshKeyId(), _token.toUtf8()), host, port);
        Q_EMIT sessionApproved(host, port);
        return;
    }
    case EnvelopeCipher::DataWithToken: {
        if (!peer.approved)
            return;
        const QByteArray token = _token.toUtf8();
        if (!parsed.body.startsWith(token))
            return;
        // The body is the token followed directly by the legacy datagram: with the token "tok" the
        // datagram starts at byte 3.
        const QByteArray datagram = parsed.body.mid(token.size());
        Q_EMIT datagramReceived(datagram, true, _token, host, port);
        answer(datagram, host, port);
        return;
    }
    default:
        return;
    }
}
