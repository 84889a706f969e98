/*
 * Sends option requests to a device as single UDP datagrams and turns its answers to the reset
 * request into s_REPLY. The constructor obtains a queueing socket from the manager, and its
 * readyRead signal drives the reading of replies. _targetIp serves both directions: the reset
 * request goes there, and replies from any other sender are dropped. The outcome of the latest
 * request stays in _lastError.
 */
#include "legacy/zeloupgradecommunication.h"

#include "transport/socket/managedsocketinterface.h"
#include "transport/socket/managedudpsocket.h"
#include "transport/socket/socketmanager.h"

#include <QHostAddress>
#include <QLoggingCategory>
#include <QtEndian>

Q_LOGGING_CATEGORY(lcUpgradeChannel, "zelo.legacy.upgrade")

using SocketManagerUV::MASocketUiInterface;

namespace {
constexpr int ResetDbOption = 4;
} // namespace

ZeloUpgradeCommunication::ZeloUpgradeCommunication(QObject *parent, SocketManagerUV::SocketManager *manager)
    : QObject(parent)
{
    if (!manager)
        manager = SocketManagerUV::SocketManager::instance();
    _socket = manager->createUdpSocket(MASocketUiInterface::DatagramQueue);
    // The object survives without a socket: a request that passes the address and size checks then
    // ends in SendFailed.
    if (!_socket) {
        qCWarning(lcUpgradeChannel) << "ZeloUpgradeCommunication has no socket";
        return;
    }
    if (auto *worker = _socket->socketInterface())
        worker->bind(0);
    connect(_socket, &MASocketUiInterface::readyRead, this, &ZeloUpgradeCommunication::processPendingDatagrams);
}

ZeloUpgradeCommunication::~ZeloUpgradeCommunication()
{
    // Disconnecting first keeps a signal raised while the socket is deleted from reaching this
    // half-destroyed object.
    if (_socket) {
        disconnect(_socket, &MASocketUiInterface::readyRead, this, &ZeloUpgradeCommunication::processPendingDatagrams);
        delete _socket;
    }
}

void ZeloUpgradeCommunication::sendRequest(const QString &ip, int option, int subOperation, int argument,
                                           const QByteArray &payload)
{
    _lastError = NoError;
    const QHostAddress host(ip);
    // QHostAddress parses literal addresses only, so a host name ends here too. This case is
    // reported through _lastError alone, without s_send_fail.
    if (host.isNull()) {
        qCDebug(lcUpgradeChannel) << "ZeloUpgradeCommunication::sendRequest with invalid ip";
        _lastError = InvalidIp;
        return;
    }
    if (payload.size() > MaxPayloadLength) {
        qCWarning(lcUpgradeChannel) << "ZeloUpgradeCommunication::sendRequest refused: payload of" << payload.size()
                                    << "bytes does not fit one datagram";
        _lastError = RequestTooLong;
        Q_EMIT s_send_fail();
        return;
    }
    QByteArray datagram(HeaderLength, '\0');
    // The length counts the header as well as the payload, in big-endian order, just as the reply
    // check expects it.
    qToBigEndian<quint32>(quint32(payload.size() + HeaderLength), datagram.data());
    // Only the low eight bits of each value travel: an argument of 200 goes out as 0xC8, which
    // reads as -56 when taken as signed.
    datagram[4] = char(option);
    datagram[5] = char(subOperation);
    datagram[6] = char(argument);
    datagram += payload;
    auto *worker = _socket ? _socket->socketInterface() : nullptr;
    if (!worker || worker->write(datagram, host, _port) < 0) {
        qCDebug(lcUpgradeChannel) << "ZeloUpgradeCommunication::sendRequest send: fail";
        _lastError = SendFailed;
        Q_EMIT s_send_fail();
    }
}

void ZeloUpgradeCommunication::sendZeloUpgradeResetDbSet()
{
    sendRequest(_targetIp, ResetDbOption, 0, 0, QByteArray());
}

void ZeloUpgradeCommunication::processPendingDatagrams()
{
    if (!_socket || !_socket->hasPendingDatagrams())
        return;
    QHostAddress sender;
    const qint64 n = _socket->readDatagram(_buffer.data(), BufferSize, &sender);
    // The sender is compared after the read, so a stranger's datagram has already left the queue
    // when it is ignored. The conversion mode lets an IPv4 sender reported in IPv6-mapped form
    // match a plain IPv4 target.
    const QHostAddress target(_targetIp);
    if (target.isNull() || !sender.isEqual(target, QHostAddress::ConvertV4MappedToIPv4))
        return;
    // Fewer bytes than a header leave nothing to read; the buffer still holds an older reply.
    if (n < HeaderLength || _buffer[4] != ResetDbOption)
        return;
    // The length field must equal the bytes received, so a reply cut short or padded is refused.
    if (qFromBigEndian<quint32>(_buffer.data()) != quint32(n)) {
        qCDebug(lcUpgradeChannel) << "ZeloUpgradeCommunication::processPendingDatagrams protocol error!";
        return;
    }
    // Both bytes are passed on signed, 0xFF as -1. Any payload in the reply is left out: the
    // signal carries an empty array.
    Q_EMIT s_REPLY(ResetDbOption, qint8(_buffer[5]), qint8(_buffer[6]), QByteArray());
}
