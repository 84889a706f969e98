#include "peers/device/simulateddevice.h"

#include "peers/device/envelopecipher.h"

#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QUdpSocket>

SimulatedDevice::SimulatedDevice(QObject *parent)
    : QObject(parent)
{
}

SimulatedDevice::~SimulatedDevice() = default;

bool SimulatedDevice::start()
{
    const int first = QRandomGenerator::global()->bounded(2, 250);
    for (int i = 0; i < 248; ++i) {
        const int n = 2 + (first - 2 + i) % 248;
        auto *socket = new QUdpSocket(this);
        const QHostAddress address(QStringLiteral("127.0.0.%1").arg(n));
        // Exclusive, so that two devices of parallel tests never share an address.
        if (socket->bind(address, CommandPort, QAbstractSocket::DontShareAddress)) {
            _socket = socket;
            _address = address;
            connect(_socket, &QUdpSocket::readyRead, this, &SimulatedDevice::onReadyRead);
            return true;
        }
        delete socket;
    }
    return false;
}

QString SimulatedDevice::peerName(const QHostAddress &host, quint16 port)
{
    return host.toString() + QLatin1Char(':') + QString::number(port);
}

quint16 SimulatedDevice::freshKeyId()
{
    return quint16(QRandomGenerator::global()->bounded(1, 0x10000));
}

bool SimulatedDevice::isApproved(const QHostAddress &host, quint16 port) const
{
    return _peers.value(peerName(host, port)).approved;
}

void SimulatedDevice::sendRaw(const QByteArray &bytes, const QHostAddress &host, quint16 port)
{
    if (_socket)
        _socket->writeDatagram(bytes, host, port);
}

void SimulatedDevice::sendDatagram(const QByteArray &datagram, const QHostAddress &host, quint16 port)
{
    if (!_base.isEmpty() && isApproved(host, port))
        sendRaw(EnvelopeCipher::packet(EnvelopeCipher::Data, _base, freshKeyId(), datagram), host, port);
    else
        sendRaw(datagram, host, port);
}

void SimulatedDevice::onReadyRead()
{
    while (_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = _socket->receiveDatagram();
        QHostAddress sender = datagram.senderAddress();
        sender = QHostAddress(sender.toIPv4Address());
        handle(datagram.data(), sender, quint16(datagram.senderPort()));
    }
}

void SimulatedDevice::handle(const QByteArray &bytes, const QHostAddress &host, quint16 port)
{
    Q_EMIT rawReceived(bytes, host, port);
    const EnvelopeCipher::Parsed parsed
        = _base.isEmpty() ? EnvelopeCipher::Parsed() : EnvelopeCipher::parse(_base, bytes);
    if (!parsed.ok) {
        Q_EMIT datagramReceived(bytes, false, QString(), host, port);
        return;
    }
    PeerSession &peer = _peers[peerName(host, port)];
    switch (parsed.command) {
    case EnvelopeCipher::Data:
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
        }
        return;
    case EnvelopeCipher::ChallengeAnswer: {
        if (peer.question.isEmpty())
            return;
        const QByteArray expected
            = EnvelopeCipher::encrypt(EnvelopeCipher::keyText(_base, peer.challengeKeyId), peer.question);
        if (parsed.body != expected) {
            Q_EMIT answerRejected(host, port);
            return;
        }
        peer.approved = true;
        peer.question.clear();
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
        Q_EMIT datagramReceived(parsed.body.mid(token.size()), true, _token, host, port);
        return;
    }
    default:
        return;
    }
}
