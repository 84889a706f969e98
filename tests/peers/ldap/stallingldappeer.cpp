/*
 * Speaks just enough LDAP to keep a client waiting: binds succeed, extended requests are refused
 * and searches are only counted. accept() gives each connection its own buffer, read() cuts
 * complete messages out of it and acts on the operation tag, and answer() encodes the short
 * replies. All of it runs on the signals of the sockets, so the owning thread needs a running
 * event loop.
 */
#include "peers/ldap/stallingldappeer.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {

// Operation tags of the LDAP messages this peer reads and writes.
constexpr quint8 kBindRequest = 0x60;
constexpr quint8 kBindResponse = 0x61;
// Unbind and abandon are primitive, so their tags are 0x40 plus the operation number: 2 gives 0x42
// and 16 gives 0x50. The constructed ones start from 0x60, so search, number 3, is 0x63.
constexpr quint8 kUnbindRequest = 0x42;
constexpr quint8 kSearchRequest = 0x63;
constexpr quint8 kAbandonRequest = 0x50;
constexpr quint8 kExtendedRequest = 0x77;
constexpr quint8 kExtendedResponse = 0x78;
// A result code, not a tag like the constants above.
constexpr quint8 kProtocolError = 2;

// Reads a BER length at pos; -1 when more bytes are needed, -2 when it is not one we accept.
qsizetype readLength(const QByteArray &data, qsizetype &pos)
{
    if (pos >= data.size())
        return -1;
    const quint8 first = quint8(data.at(pos++));
    // Below 0x80 the byte is the length itself. Otherwise its low seven bits count the length
    // bytes that follow: 82 01 00 means two bytes and a length of 256.
    if (first < 0x80)
        return first;
    const int count = first & 0x7f;
    // A count of zero is the indefinite form, which LDAP does not allow; more than four bytes is
    // refused as too long.
    if (count == 0 || count > 4)
        return -2;
    if (pos + count > data.size())
        return -1;
    qsizetype length = 0;
    for (int i = 0; i < count; ++i)
        length = (length << 8) | quint8(data.at(pos++));
    return length;
}

} // namespace

StallingLdapPeer::StallingLdapPeer(QObject *parent)
    : QObject(parent)
    , _server(new QTcpServer(this))
{
    connect(_server, &QTcpServer::newConnection, this, &StallingLdapPeer::accept);
}

StallingLdapPeer::~StallingLdapPeer() = default;

bool StallingLdapPeer::listen(const QHostAddress &address, quint16 port)
{
    return _server->listen(address, port);
}

QHostAddress StallingLdapPeer::address() const
{
    return _server->serverAddress();
}

quint16 StallingLdapPeer::port() const
{
    return _server->serverPort();
}

void StallingLdapPeer::accept()
{
    // One newConnection signal may stand for several waiting clients, so the queue is emptied. A
    // buffer lives from here until its socket disconnects, which is what openConnections() counts.
    while (QTcpSocket *socket = _server->nextPendingConnection()) {
        ++_connections;
        _buffers.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            _buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

// TCP may split or join messages, so bytes pile up in the buffer and the loop takes out whole
// messages until the rest is incomplete. An incomplete message stays put and is parsed again from
// its first byte on the next readyRead.
void StallingLdapPeer::read(QTcpSocket *socket)
{
    QByteArray &buffer = _buffers[socket];
    buffer += socket->readAll();
    for (;;) {
        // LDAPMessage ::= SEQUENCE { messageID INTEGER, protocolOp, ... }
        if (buffer.size() < 2)
            return;
        if (quint8(buffer.at(0)) != 0x30) {
            // abort() can emit disconnected at once, and that handler removes the entry that
            // buffer refers to. Nothing may touch buffer afterwards, hence the immediate return;
            // the same goes for the other abort and for the unbind case.
            socket->abort();
            return;
        }
        qsizetype pos = 1;
        const qsizetype length = readLength(buffer, pos);
        if (length == -1)
            return;
        if (length < 0 || pos + length > buffer.size()) {
            if (length < 0)
                socket->abort();
            return;
        }
        const QByteArray message = buffer.mid(pos, length);
        buffer.remove(0, pos + length);
        // The message has already left the buffer, so one without a readable ID is skipped and the
        // loop goes on with the next.
        if (message.size() < 3 || quint8(message.at(0)) != 0x02)
            continue;
        const int idLength = quint8(message.at(1));
        if (message.size() < 2 + idLength + 1)
            continue;
        const QByteArray messageId = message.mid(2, idLength);
        // The operation tag follows the ID. In 02 01 05 63 the ID is one byte long, so the tag is
        // at index 3: a search.
        switch (quint8(message.at(2 + idLength))) {
        case kBindRequest:
            ++_binds;
            answer(socket, messageId, kBindResponse, 0);
            break;
        case kSearchRequest:
            ++_searches; // and never answered
            break;
        case kAbandonRequest:
            ++_abandons;
            break;
        case kUnbindRequest:
            ++_unbinds;
            socket->disconnectFromHost();
            return;
        case kExtendedRequest:
            // The request's name is not read, so any extended operation is counted and refused
            // alike.
            ++_extended;
            answer(socket, messageId, kExtendedResponse, kProtocolError);
            break;
        default:
            break;
        }
    }
}

// Lengths are written as single bytes, which holds below 128. The result takes 7 bytes, so with a
// one-byte message ID the body is 12 bytes and the whole reply 14.
void StallingLdapPeer::answer(QTcpSocket *socket, const QByteArray &messageId, quint8 operation, quint8 code)
{
    // resultCode ENUMERATED, matchedDN "", diagnosticMessage ""
    const QByteArray result = QByteArray("\x0a\x01", 2) + char(code) + QByteArray("\x04\x00\x04\x00", 4);
    const QByteArray body = QByteArray(1, '\x02') + char(messageId.size()) + messageId + char(operation)
        + char(result.size()) + result;
    socket->write(QByteArray(1, '\x30') + char(body.size()) + body);
}
