/*
 * Plays the device end of four TCP ports on one address and answers requests from a store of
 * content that its connections share. Bytes from a socket collect in its Connection, and
 * onReadyRead hands them to the signage, session or plain frame reader. A session's deciphered
 * bodies go through readFrames as well, so plain and enciphered requests meet in the same two
 * frame handlers. These log the request, update the store and answer through sendFrame, which
 * wraps the reply again when a session is on. Replies can be cut up, glued together or trickled
 * out byte by byte, so that the other end has to reassemble them.
 */
#include "peers/device/simulateddatachannel.h"

#include "peers/device/envelopecipher.h"
#include "peers/device/signagecipher.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

namespace {

constexpr int HeaderLength = 8;
constexpr quint8 Marker = 0x7F;
constexpr int PieceGapMsecs = 30;

enum Command { Data = 0, Challenge = 1, ChallengeAnswer = 2, Approval = 3, DataWithToken = 4 };

// Folds the pair into one number, constexpr so that it can serve as a case label: (103, 100)
// becomes 26468. Pairs stay distinct as long as the sub-operation is below 256, which holds for
// one read from a single byte.
constexpr int key(int optionId, int subOperationId)
{
    return optionId * 256 + subOperationId;
}

// Where an upload's content is read back.
int retrieveOf(int optionId, int subOperationId)
{
    // Maps an upload to the request that reads it back. A pair not listed gives -1, which no real
    // pair folds to, and handleDataFrame then skips its double store.
    static const QHash<int, int> pairs = {
        { key(103, 100), key(103, 101) },
        { key(103, 102), key(103, 103) },
        { key(76, 100), key(76, 101) },
        { key(80, 4), key(80, 3) },
        { key(87, 1), key(87, 0) },
        { key(102, 11), key(102, 10) },
        { key(256, 1), key(256, 2) },
    };
    return pairs.value(key(optionId, subOperationId), -1);
}

// An app-store change as the device applies it: each named package of the change takes its new
// enable state in the device's list; the answer lists the apps it changed, whole. A list or a
// change that is no JSON array leaves the list as the change says, as any other upload.
bool applyAppStatusChange(QByteArray &list, const QByteArray &change, QByteArray &changed)
{
    const QJsonDocument listed = QJsonDocument::fromJson(list);
    const QJsonDocument asked = QJsonDocument::fromJson(change);
    if (!listed.isArray() || !asked.isArray())
        return false;
    // The work is done on a copy, and list and changed are written only at the end, so a false
    // return leaves both as they were.
    QJsonArray apps = listed.array();
    QJsonArray answer;
    for (const QJsonValue &wanted : asked.array()) {
        const QString package = wanted.toObject().value(QStringLiteral("package_name")).toString();
        // Only the first app with the package name is changed. A package the list does not hold is
        // neither added nor mentioned in the answer.
        for (qsizetype at = 0; at < apps.size(); ++at) {
            QJsonObject app = apps.at(at).toObject();
            if (app.value(QStringLiteral("package_name")).toString() != package)
                continue;
            app.insert(QStringLiteral("enable_status"), wanted.toObject().value(QStringLiteral("enable_status")));
            apps.replace(at, app);
            answer.append(app);
            break;
        }
    }
    list = QJsonDocument(apps).toJson(QJsonDocument::Compact);
    changed = QJsonDocument(answer).toJson(QJsonDocument::Compact);
    return true;
}

quint16 freshKeyId()
{
    // The upper bound is exclusive, so ids run from 1 to 65535 and 0 is never drawn.
    return quint16(QRandomGenerator::global()->bounded(1, 0x10000));
}

bool isAppssPort(quint16 port)
{
    return port == SimulatedDataChannel::AppServicePort;
}

// ok says only that the marker byte is in its place; the caller still has to check the length
// against the header size and the bytes received.
struct PacketHeader {
    bool ok = false;
    qint64 length = 0;
    int command = -1;
    quint16 keyId = 0;
};

// The two envelope layouts: a 32-bit length for data-exchange frames, a 16-bit length and the
// bytes 1, 0 for app-service frames.
PacketHeader readPacketHeader(quint16 port, const QByteArray &bytes)
{
    PacketHeader header;
    if (bytes.size() < HeaderLength)
        return header;
    const auto *data = bytes.constData();
    // App-service bytes 00 1D 7F 01 01 00 12 34 read as length 29, command 1 (Challenge) and key
    // id 0x1234. The key id sits in the last two bytes in both layouts.
    if (isAppssPort(port)) {
        header.ok = quint8(bytes.at(2)) == Marker;
        header.length = qFromBigEndian<quint16>(data);
        header.command = quint8(bytes.at(3));
    } else {
        header.ok = quint8(bytes.at(4)) == Marker;
        header.length = qFromBigEndian<quint32>(data);
        header.command = quint8(bytes.at(5));
    }
    header.keyId = qFromBigEndian<quint16>(data + 6);
    return header;
}

// A request frame's length counts its header on both frame ports.
qint64 frameLength(quint16 port, const QByteArray &bytes)
{
    // Gives -1 until the length field itself has arrived, which readFrames takes as a sign to wait
    // for more bytes.
    if (isAppssPort(port))
        return bytes.size() < 2 ? -1 : qint64(qFromBigEndian<quint16>(bytes.constData()));
    return bytes.size() < 4 ? -1 : qint64(qFromBigEndian<quint32>(bytes.constData()));
}

QByteArray dataReply(int optionId, int byte6, int byte7, const QByteArray &payload, bool encrypted)
{
    QByteArray frame(HeaderLength, '\0');
    // The length field counts the payload alone in a plain reply but the header too inside a
    // session: five bytes of payload give 5 or 13.
    qToBigEndian<quint32>(quint32(payload.size() + (encrypted ? HeaderLength : 0)), frame.data());
    frame[4] = char(optionId);
    frame[5] = char(0);
    frame[6] = char(byte6);
    frame[7] = char(byte7);
    return frame + payload;
}

QByteArray appssReply(int messageType, int byte4, int byte5, int byte6, const QByteArray &data = QByteArray())
{
    QByteArray frame(HeaderLength, '\0');
    // Unlike dataReply, this length counts the header whether or not a session is on, so five
    // bytes of data always give 13.
    qToBigEndian<quint16>(quint16(data.size() + HeaderLength), frame.data());
    frame[2] = char(messageType);
    frame[4] = char(byte4);
    frame[5] = char(byte5);
    frame[6] = char(byte6);
    return frame + data;
}

QList<QByteArray> split(const QByteArray &bytes, int pieces)
{
    QList<QByteArray> out;
    // The piece size is rounded up, so the last piece may be shorter and there may be fewer pieces
    // than asked for: 10 bytes in 3 give 4, 4 and 2, while 5 bytes in 4 give 2, 2 and 1.
    const qsizetype size = qMax<qsizetype>(1, (bytes.size() + pieces - 1) / pieces);
    for (qsizetype at = 0; at < bytes.size(); at += size)
        out.append(bytes.mid(at, size));
    // Empty input still gives one empty piece, so that a session reply without content goes out as
    // a packet.
    if (out.isEmpty())
        out.append(QByteArray());
    return out;
}

} // namespace

// What the device remembers about one socket. It is created in onNewConnection and freed when the
// socket is destroyed.
struct SimulatedDataChannel::Connection {
    // A session moves forward through these: an empty Data packet draws the challenge, and the
    // right answer draws the approval. Requests are taken only after that.
    enum Phase { AwaitEstablish, AwaitAnswer, Approved };

    QTcpSocket *socket = nullptr;
    quint16 port = 0;
    // Bytes as they came from the socket, kept until they make up a whole frame, packet or line.
    QByteArray received;
    // Deciphered session bodies joined together, since one request frame may be spread over
    // several packets.
    QByteArray frame;
    Phase phase = AwaitEstablish;
    // On a data port that also takes plain frames: whether the console opened a session here,
    // known from the first eight bytes.
    enum Mode { Undecided, Plain, Session };
    Mode mode = Undecided;
    // The id the challenge went out under, needed again to work out the answer expected for it.
    quint16 challengeKeyId = 0;
    bool signageApproved = false;
};

SimulatedDataChannel::SimulatedDataChannel(QObject *parent)
    : QObject(parent)
{
    // Content for a fresh device, which setContent can replace. The 400 and 401 entries hold
    // signage text; a data frame's option id is one byte and app-service requests use 256 to 258,
    // so no frame can reach them.
    _content.insert(key(87, 0), QByteArrayLiteral("<zp-alert Version=\"1.0\"/>"));
    _content.insert(key(74, 2), QByteArrayLiteral("<timezones/>"));
    _content.insert(key(50, 5), QByteArrayLiteral("{\"Wifi-Mode\":\"0\"}"));
    _content.insert(key(105, 0), QByteArrayLiteral("{\"cmd_proto_encrypt_support\":true}"));
    _content.insert(key(400, 0), QByteArrayLiteral("Lobby:3,Hall:5"));
    _content.insert(key(401, 0), QByteArrayLiteral("true:30:[Last Played]:false"));
}

SimulatedDataChannel::~SimulatedDataChannel()
{
    // A socket still open frees its connection record as it goes, through a connection that the
    // base destructor would cut before it deletes the children.
    qDeleteAll(findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly));
}

bool SimulatedDataChannel::start(const QHostAddress &address)
{
    for (const quint16 port : { DataPort, SecondDataPort, AppServicePort, SignagePort }) {
        auto *server = new QTcpServer(this);
        // Either every port listens or none does. The servers already started are deleted when one
        // port is taken, which leaves the object ready to try another address. The failed server
        // is not in the list yet and goes separately.
        if (!server->listen(address, port)) {
            qDeleteAll(_servers);
            _servers.clear();
            delete server;
            return false;
        }
        connect(server, &QTcpServer::newConnection, this, [this, server, port] { onNewConnection(server, port); });
        _servers.append(server);
    }
    _address = address;
    return true;
}

void SimulatedDataChannel::stop()
{
    // Ends listening only. Accepted sockets were given to this object as their parent, so open
    // connections carry on.
    qDeleteAll(_servers);
    _servers.clear();
}

bool SimulatedDataChannel::start()
{
    const int first = QRandomGenerator::global()->bounded(2, 250);
    for (int i = 0; i < 248; ++i) {
        if (start(QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + (first - 2 + i) % 248))))
            return true;
    }
    return false;
}

void SimulatedDataChannel::setContent(int optionId, int subOperationId, const QByteArray &content)
{
    _content.insert(key(optionId, subOperationId), content);
}

QByteArray SimulatedDataChannel::content(int optionId, int subOperationId) const
{
    return _content.value(key(optionId, subOperationId));
}

void SimulatedDataChannel::setAppState(char first, char second)
{
    // These go out as bytes 5 and 6 of the default app-service answer.
    _appState[0] = first;
    _appState[1] = second;
}

bool SimulatedDataChannel::takeNextReply(QByteArray &reply)
{
    // The flag, not the content, says whether a reply is prepared, so an empty one counts too. It
    // is used up by the first request that takes it, on a frame port or the signage port.
    if (!_hasNextReply)
        return false;
    reply = _nextReply;
    _hasNextReply = false;
    _nextReply.clear();
    return true;
}

void SimulatedDataChannel::onNewConnection(QTcpServer *server, quint16 port)
{
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        ++_connectionCount;
        auto *connection = new Connection;
        connection->socket = socket;
        connection->port = port;
        // The server is the socket's parent at first and would take it along when stop deletes the
        // servers.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, connection] { onReadyRead(connection); });
        // deleteLater waits for the event loop, so a handler that closes the socket can still
        // finish its work with the connection record.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [connection] { delete connection; });
        // With a password the device asks for it as soon as a peer connects.
        if (port == SignagePort && !_signagePassword.isEmpty())
            writeOut(socket, SignageCipher::pack(QByteArrayLiteral("[REQ_PW]")));
    }
}

void SimulatedDataChannel::onReadyRead(Connection *connection)
{
    // The bytes have to be added before inSession is asked, because it settles the mode from the
    // first eight. With fewer than that it says no, and readFrames then leaves them where they
    // are.
    connection->received.append(connection->socket->readAll());
    if (connection->port == SignagePort)
        readSignage(connection);
    else if (inSession(connection))
        readSessionPackets(connection);
    else
        readFrames(connection, connection->received, false);
}

QByteArray SimulatedDataChannel::envelope(
    bool appService, const QString &base, int command, quint16 keyId, const QByteArray &plain)
{
    // CFB adds no padding, so the plain size already gives the length on the wire: a 21-byte body
    // makes 29.
    const qint64 length = HeaderLength + plain.size();
    QByteArray out(HeaderLength, '\0');
    if (appService) {
        qToBigEndian<quint16>(quint16(length), out.data());
        out[2] = char(Marker);
        out[3] = char(command);
        out[4] = char(1);
        out[5] = char(0);
    } else {
        qToBigEndian<quint32>(quint32(length), out.data());
        out[4] = char(Marker);
        out[5] = char(command);
    }
    qToBigEndian<quint16>(keyId, out.data() + 6);
    return out + EnvelopeCipher::encrypt(EnvelopeCipher::keyText(base, keyId), plain);
}

void SimulatedDataChannel::readSessionPackets(Connection *connection)
{
    QByteArray &bytes = connection->received;
    while (bytes.size() >= HeaderLength) {
        const PacketHeader header = readPacketHeader(connection->port, bytes);
        // After a wrong marker or an impossible length there is no telling where the next packet
        // starts, so everything buffered is dropped. The connection and its phase stay as they
        // are.
        if (!header.ok || header.length < HeaderLength) {
            bytes.clear();
            Q_EMIT envelopeRejected(connection->port);
            return;
        }
        // The rest of the packet is still to come; what has arrived stays buffered for the next
        // read.
        if (bytes.size() < header.length)
            return;
        const QByteArray body = EnvelopeCipher::decrypt(
            EnvelopeCipher::keyText(_base, header.keyId), bytes.mid(HeaderLength, header.length - HeaderLength));
        bytes.remove(0, header.length);
        QTcpSocket *socket = connection->socket;
        switch (connection->phase) {
        case Connection::AwaitEstablish:
            // A packet that does not fit the current phase is consumed without an answer and
            // leaves the phase unchanged.
            if (header.command != Data || !body.isEmpty())
                break;
            connection->challengeKeyId = freshKeyId();
            connection->phase = Connection::AwaitAnswer;
            {
                const QByteArray challenge = envelope(isAppssPort(connection->port), _base, Challenge, connection->challengeKeyId, _question);
                // The cut falls three bytes into the body, so the first piece of 11 bytes gives
                // away the full length but not the whole challenge.
                if (_splitChallenge)
                    sendPieces(socket, { challenge.left(HeaderLength + 3), challenge.mid(HeaderLength + 3) });
                else
                    writeOut(socket, challenge);
            }
            break;
        case Connection::AwaitAnswer: {
            if (header.command != ChallengeAnswer)
                break;
            // The peer has to send back the question enciphered under the challenge's key id, as
            // the body of a packet with a key id of its own. The decryption above took off only
            // the packet's layer, so what is compared here is still ciphertext.
            const QByteArray expected = EnvelopeCipher::encrypt(
                EnvelopeCipher::keyText(_base, connection->challengeKeyId), _question);
            if (body != expected) {
                Q_EMIT answerRejected(connection->port);
                socket->disconnectFromHost();
                return;
            }
            connection->phase = Connection::Approved;
            // The approval carries the token that the peer puts in front of the body in
            // DataWithToken packets.
            writeOut(socket, envelope(isAppssPort(connection->port), _base, Approval, freshKeyId(), _token.toUtf8()));
            Q_EMIT sessionApproved(connection->port);
            break;
        }
        case Connection::Approved:
            // Once approved, data is taken with or without the token in front. The token is cut
            // off, so that frame collects nothing but request bytes; another command or a wrong
            // token adds nothing to it.
            if (header.command == Data) {
                connection->frame.append(body);
            } else if (header.command == DataWithToken && body.startsWith(_token.toUtf8())) {
                connection->frame.append(body.mid(_token.toUtf8().size()));
            } else {
                Q_EMIT tokenRejected(connection->port);
                break;
            }
            readFrames(connection, connection->frame, true);
            break;
        }
    }
}

void SimulatedDataChannel::readFrames(Connection *connection, QByteArray &bytes, bool encrypted)
{
    // One read may bring several frames or only part of one. bytes is the connection's own buffer,
    // so whole frames are removed from it and an incomplete one waits there for the next call.
    for (;;) {
        const qint64 length = frameLength(connection->port, bytes);
        if (length < HeaderLength || bytes.size() < length)
            return;
        const QByteArray frame = bytes.left(length);
        bytes.remove(0, length);
        if (isAppssPort(connection->port))
            handleAppssFrame(connection, frame, encrypted);
        else
            handleDataFrame(connection, frame, encrypted);
    }
}

// True means that the caller should work out the usual answer. The request is logged and signalled
// in any case; a silent device then sends nothing and keeps a prepared reply for later, while a
// prepared reply goes out at once. With false the caller returns, so the request changes no
// content.
bool SimulatedDataChannel::answersOwnRequest(Connection *connection, const Request &request)
{
    _requests.append(request);
    Q_EMIT requestReceived(connection->port);
    if (_silent)
        return false;
    QByteArray reply;
    if (!takeNextReply(reply))
        return true;
    sendFrame(connection, reply);
    return false;
}

void SimulatedDataChannel::handleDataFrame(Connection *connection, const QByteArray &frame, bool encrypted)
{
    const int optionId = quint8(frame.at(4));
    const int subOperationId = quint8(frame.at(6));
    const int argument = quint8(frame.at(7));
    const QByteArray payload = frame.mid(HeaderLength);
    if (!answersOwnRequest(connection, { connection->port, optionId, subOperationId, argument, payload, encrypted }))
        return;
    QByteArray reply;
    const int retrieve = retrieveOf(optionId, subOperationId);
    // Works on a copy of the app list, which goes back into the store only if the change could be
    // applied.
    QByteArray apps = _content.value(key(102, 10));
    QByteArray changedApps;
    if (key(optionId, subOperationId) == key(102, 11) && applyAppStatusChange(apps, payload, changedApps)) {
        _content.insert(key(102, 10), apps);
        // The changed apps are kept under the upload's own pair, where the lookup below finds them
        // as the payload of the default answer.
        _content.insert(key(102, 11), changedApps);
    } else if (retrieve >= 0) {
        _content.insert(key(optionId, subOperationId), payload);
        // Stored under both pairs, so that the matching read request returns what was uploaded.
        _content.insert(retrieve, payload);
    }
    // Read after the updates above, so an answer already shows what this request changed. A pair
    // never stored gives an empty payload.
    const QByteArray stored = _content.value(key(optionId, subOperationId));
    switch (key(optionId, subOperationId)) {
    case key(79, 0):
    case key(80, 0):
    case key(103, 100):
    case key(103, 102):
    case key(76, 100):
        // Needed for (79, 0) and (80, 0), which have no pair to be read back at and so were not
        // stored above.
        _content.insert(key(optionId, subOperationId), payload);
        reply = dataReply(optionId, 1, 0, QByteArray(), encrypted);
        break;
    case key(80, 4):
        reply = dataReply(optionId, 4, 1, QByteArray(), encrypted);
        break;
    case key(87, 1):
        reply = dataReply(optionId, 1, 1, QByteArray(), encrypted);
        break;
    case key(80, 3):
        reply = dataReply(optionId, 3, 0, stored, encrypted);
        break;
    case key(103, 101):
    case key(103, 103):
    case key(76, 101):
    case key(76, 102):
        // These reads are answered with 0 in byte 6, not with the sub-operation as in the default
        // case.
        reply = dataReply(optionId, 0, 0, stored, encrypted);
        break;
    default:
        // Sub-matched data: the sub-operation in byte 6; the time-zone list by its argument.
        reply = dataReply(optionId, subOperationId, 0, stored, encrypted);
        break;
    }
    sendFrame(connection, reply);
}

void SimulatedDataChannel::handleAppssFrame(Connection *connection, const QByteArray &frame, bool encrypted)
{
    const int service = quint8(frame.at(2));
    const int subOperationId = quint8(frame.at(5));
    // Services 16 and 17 become options 256 and 257, and any other becomes 258. A data frame's
    // option id ends at 255, so the two kinds of request never share an entry in the store.
    const int optionId = service == 16 ? 256 : service == 17 ? 257 : 258;
    const QByteArray data = frame.mid(HeaderLength);
    if (!answersOwnRequest(connection, { connection->port, optionId, subOperationId, 0, data, encrypted }))
        return;
    QByteArray reply;
    // With an error set, the requests that change something leave the store and the app state
    // alone and answer with 1 in byte 5 and the error in byte 6. Reads are answered as usual.
    const bool failed = _appServiceError != 0;
    switch (key(optionId, subOperationId)) {
    case key(256, 1):
        if (!failed)
            _content.insert(key(256, 2), data);
        reply = appssReply(12, 16, failed ? 1 : 0, _appServiceError);
        break;
    case key(256, 3):
        if (!failed)
            _content.remove(key(256, 2));
        reply = appssReply(12, 16, failed ? 1 : 0, _appServiceError);
        break;
    case key(256, 2):
        reply = appssReply(16, 2, 0, 0, _content.value(key(256, 2)));
        break;
    case key(257, 1):
    case key(257, 2):
        // The device a session starts on shows it as the screen; a stop ends either role.
        if (!failed && subOperationId == 1)
            setAppState(1, 2);
        else if (!failed)
            setAppState(1, 0);
        reply = appssReply(12, 17, failed ? 1 : 0, _appServiceError);
        break;
    default:
        reply = appssReply(20, 2, _appState[0], _appState[1]);
        break;
    }
    sendFrame(connection, reply);
    // Told after the answer, so that what others do with it comes later.
    if (!failed && (key(optionId, subOperationId) == key(256, 1) || key(optionId, subOperationId) == key(256, 3)))
        Q_EMIT hubRecordChanged(_content.value(key(256, 2)));
    // A silent device or a prepared reply has returned long before this, so neither signal goes
    // out for those requests.
    if (!failed && optionId == 257 && (subOperationId == 1 || subOperationId == 2))
        Q_EMIT sessionChanged(subOperationId == 1, _content.value(key(256, 2)));
}

bool SimulatedDataChannel::inSession(Connection *connection) const
{
    // Without a base key text there are no sessions at all. With one, the app-service port always
    // expects them, and the data ports do too unless they also take plain frames.
    if (_base.isEmpty())
        return false;
    if (isAppssPort(connection->port) || !_plainDataPorts)
        return true;
    // A data port that takes plain frames still takes the session a console opens on it, as the
    // firmware that encrypts its data exchange does: the opening packet has the marker where a
    // plain frame has its option id, and no option id is 0x7F.
    if (connection->mode == Connection::Undecided && connection->received.size() >= HeaderLength) {
        // Settled once, while the connection's first bytes are still in the buffer; sendFrame asks
        // again when they are gone. A start of 00 00 00 08 7F 00 opens a session.
        const bool opening = quint8(connection->received.at(4)) == Marker && connection->received.at(5) == char(Data);
        connection->mode = opening ? Connection::Session : Connection::Plain;
    }
    return connection->mode == Connection::Session;
}

void SimulatedDataChannel::sendFrame(Connection *connection, const QByteArray &frame)
{
    if (!inSession(connection)) {
        sendPieces(connection->socket, split(frame, _replyPieces));
        return;
    }
    // Each piece of the frame in a packet of its own, each packet written in two halves.
    QList<QByteArray> writes;
    for (const QByteArray &piece : split(frame, _replyPieces)) {
        const QByteArray wrapped = envelope(isAppssPort(connection->port), _base, Data, freshKeyId(), piece);
        // Glued packets all go into a single write, so the other end has to find the packet
        // borders by their lengths.
        if (_gluedWrites) {
            if (writes.isEmpty())
                writes.append(QByteArray());
            writes.last().append(wrapped);
            continue;
        }
        if (_replyPieces == 1) {
            writes.append(wrapped);
            continue;
        }
        // A 10-byte frame in 3 pieces makes packets of 12, 12 and 10 bytes with their headers,
        // written as 6, 6, 6, 6, 5 and 5.
        writes.append(wrapped.left(wrapped.size() / 2));
        writes.append(wrapped.mid(wrapped.size() / 2));
    }
    sendPieces(connection->socket, writes);
}

void SimulatedDataChannel::sendPieces(QTcpSocket *socket, const QList<QByteArray> &pieces)
{
    // The socket may be deleted before a later piece is due; the guard is then null and the piece
    // is dropped.
    QPointer<QTcpSocket> guard(socket);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QByteArray piece = pieces.at(i);
        if (i == 0) {
            writeOut(socket, piece);
            continue;
        }
        // Each delay counts from this call, so the pieces leave at 0, 30, 60 ms and so on.
        QTimer::singleShot(int(i) * PieceGapMsecs, this, [this, guard, piece] {
            if (guard)
                writeOut(guard, piece);
        });
    }
}

void SimulatedDataChannel::writeOut(QTcpSocket *socket, const QByteArray &bytes)
{
    if (!_oneBytePerWrite) {
        socket->write(bytes);
        // Hands the bytes to the system at once, so that pieces written one after another do not
        // merge in the socket's own buffer.
        socket->flush();
        return;
    }
    // One queue serves the sockets in the order of their writes, and an entry is sent to its end
    // before the next one starts.
    _trickling.append({socket, bytes});
    if (!_trickleTimer) {
        _trickleTimer = new QTimer(this);
        _trickleTimer->setInterval(1);
        connect(_trickleTimer, &QTimer::timeout, this, &SimulatedDataChannel::trickle);
    }
    _trickleTimer->start();
}

void SimulatedDataChannel::trickle()
{
    // Passes over entries that are sent in full or whose socket is gone, so that the byte below
    // has somewhere to go.
    while (!_trickling.isEmpty() && (!_trickling.first().first || _trickling.first().second.isEmpty()))
        _trickling.removeFirst();
    if (_trickling.isEmpty()) {
        _trickleTimer->stop();
        return;
    }
    // Bound by reference, so removing the byte shortens the queued entry itself. A reply of 100
    // bytes takes 100 ticks of the timer.
    auto &[socket, bytes] = _trickling.first();
    socket->write(bytes.left(1));
    socket->flush();
    bytes.remove(0, 1);
}

void SimulatedDataChannel::readSignage(Connection *connection)
{
    QTcpSocket *socket = connection->socket;
    if (_signagePassword.isEmpty()) {
        // Without the handshake every read is one plain command.
        const QByteArray command = connection->received.trimmed();
        connection->received.clear();
        // Signage commands have no option ids, so -1 stands in for both; the last field records
        // whether the command came enciphered.
        _requests.append({ connection->port, -1, -1, 0, command, false });
        Q_EMIT requestReceived(connection->port);
        if (!_silent)
            sendPieces(socket, split(signageAnswer(command), _replyPieces));
        return;
    }
    // Base64 text holds no newline, so each one ends a message. An unfinished line stays buffered,
    // and several lines in one read are handled in turn.
    for (qsizetype end = connection->received.indexOf('\n'); end >= 0; end = connection->received.indexOf('\n')) {
        const QByteArray line = connection->received.left(end + 1);
        connection->received.remove(0, end + 1);
        const QByteArray plain = SignageCipher::unpack(line);
        if (!connection->signageApproved) {
            // Until a password is accepted, other lines are dropped without an answer or a log
            // entry.
            if (!plain.startsWith("SET_PW;"))
                continue;
            const QString password = QString::fromUtf8(plain.mid(7));
            // Rejected passwords are recorded as well. After one the device asks again, and the
            // peer may try once more on the same connection.
            _signagePasswords.append(password);
            connection->signageApproved = _acceptAnyPassword || password == _signagePassword;
            writeOut(socket, SignageCipher::pack(
                connection->signageApproved ? QByteArrayLiteral("[REQ_PW_OK]") : QByteArrayLiteral("[REQ_PW]")));
            if (connection->signageApproved)
                Q_EMIT sessionApproved(connection->port);
            continue;
        }
        _requests.append({ connection->port, -1, -1, 0, plain, true });
        Q_EMIT requestReceived(connection->port);
        if (_silent)
            continue;
        const QByteArray answer = SignageCipher::pack(signageAnswer(plain));
        // Puts an unasked notice in front of the answer in the same write, so the reader has to
        // separate the lines and pick out the one it waits for.
        if (_gluedWrites)
            writeOut(socket, SignageCipher::pack(QByteArrayLiteral("[NOTICE] screen on")) + answer);
        else
            sendPieces(socket, split(answer, _replyPieces));
    }
}

QByteArray SimulatedDataChannel::signageAnswer(const QByteArray &command)
{
    QByteArray reply;
    // A prepared reply goes before everything else, even a set error.
    if (takeNextReply(reply))
        return reply;
    static const QByteArray setPrefix = QByteArrayLiteral("REMOTE_CONTROL;[SET_ZeloScreen_Playlist_Settings]");
    if (_signageError != 0) {
        // The error follows the tag of the request it answers: error 3 on a playlist request gives
        // [GET_PLAYLISTS][ERROR]3. Settings sent meanwhile are not stored.
        const QByteArray error = QByteArrayLiteral("[ERROR]") + QByteArray::number(_signageError);
        return (command == "GET_PLAYLISTS;NULL" ? QByteArrayLiteral("[GET_PLAYLISTS]")
                                                : QByteArrayLiteral("[REMOTE_CONTROL]"))
            + error;
    }
    if (command == "GET_PLAYLISTS;NULL")
        return QByteArrayLiteral("[GET_PLAYLISTS]") + _content.value(key(400, 0));
    if (command == "REMOTE_CONTROL;[GET_All]")
        return QByteArrayLiteral("[REMOTE_CONTROL][GET_All][GET_ZeloScreen_Playlist_Settings]")
            + _content.value(key(401, 0));
    if (command.startsWith(setPrefix)) {
        // Keeps the text after the prefix unparsed, and the [GET_All] answer above returns it as
        // it came.
        _content.insert(key(401, 0), command.mid(setPrefix.size()));
        return QByteArrayLiteral("[REMOTE_CONTROL][OK]");
    }
    return QByteArrayLiteral("[REMOTE_CONTROL][ERROR]5");
}
