#include "localUpgradeServer/communication/httpconnectiongate.h"

#include "localUpgradeServer/communication/httpcode.h"
#include "localUpgradeServer/communication/httpresponse.h"

#include <QDebug>
#include <QList>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>

#include <sys/socket.h>

namespace {

// A refused caller that keeps sending gets this long to read its answer before the close, so
// the answer is not lost to a reset.
constexpr int RefusalLingerMs = 2000;
// Enough of a request line for a log.
constexpr qsizetype LoggedLineLength = 200;
// Connections taken in one pass of the accept loop before the other sockets get their turn.
constexpr int AcceptsPerTurn = 16;

// Where a handed-over connection keeps the method of its request.
constexpr const char *MethodProperty = "zeloRequestMethod";

constexpr qsizetype Incomplete = -1;
constexpr qsizetype Malformed = -2;

struct Head
{
    QByteArray requestLine;
    qint64 contentLength = 0;
    bool contentLengthValid = true;
    bool chunked = false;
    bool expectsContinue = false;
};

Head parseHead(const QByteArray &head)
{
    Head out;
    const QList<QByteArray> lines = head.split('\n');
    out.requestLine = lines.value(0).trimmed().left(LoggedLineLength);
    bool lengthSeen = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            bool ok = false;
            const qint64 length = value.toLongLong(&ok);
            // Two lengths that differ leave the body's end open to interpretation.
            if (!ok || length < 0 || (lengthSeen && length != out.contentLength))
                out.contentLengthValid = false;
            out.contentLength = length;
            lengthSeen = true;
        } else if (name == "transfer-encoding") {
            out.chunked = out.chunked || value.toLower().contains("chunked");
        } else if (name == "expect") {
            out.expectsContinue = value.toLower() == "100-continue";
        }
    }
    return out;
}

// Where a chunked body that begins at pos ends (just past its last line), Incomplete while more
// must come, Malformed when it cannot be a chunked body.
qsizetype chunkedBodyEnd(const QByteArray &data, qsizetype pos)
{
    for (;;) {
        const qsizetype lineEnd = data.indexOf("\r\n", pos);
        if (lineEnd < 0)
            return Incomplete;
        QByteArray sizeText = data.mid(pos, lineEnd - pos);
        if (const qsizetype extension = sizeText.indexOf(';'); extension >= 0)
            sizeText.truncate(extension);
        bool ok = false;
        const qint64 size = sizeText.trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0)
            return Malformed;
        pos = lineEnd + 2;
        if (size == 0) {
            // Trailer lines up to an empty one.
            for (;;) {
                const qsizetype end = data.indexOf("\r\n", pos);
                if (end < 0)
                    return Incomplete;
                if (end == pos)
                    return end + 2;
                pos = end + 2;
            }
        }
        if (data.size() - pos < size + 2)
            return Incomplete;
        if (data.at(pos + size) != '\r' || data.at(pos + size + 1) != '\n')
            return Malformed;
        pos += size + 2;
    }
}

QHostAddress peerOf(qintptr descriptor)
{
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (::getpeername(int(descriptor), reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return QHostAddress();
    return QHostAddress(reinterpret_cast<const sockaddr *>(&address));
}

void closeDescriptor(qintptr descriptor)
{
    QTcpSocket closer;
    if (closer.setSocketDescriptor(descriptor))
        closer.abort();
}

QByteArray pathOf(const QByteArray &requestLine)
{
    const QList<QByteArray> parts = requestLine.split(' ');
    QByteArray target = parts.value(1);
    if (const qsizetype query = target.indexOf('?'); query >= 0)
        target.truncate(query);
    return parts.value(0) + ' ' + target;
}

// How many accepted connections the server holds for us between two event-loop turns.
int pendingLimit(const HttpConnectionGate::Limits &limits)
{
    return std::max(1, limits.maxConnections);
}

} // namespace

HttpConnectionGate::HttpConnectionGate(const Limits &limits, QObject *parent)
    : QSslServer(parent)
    , _limits(limits)
{
    setMaxPendingConnections(pendingLimit(limits));
    _clock.start();
}

HttpConnectionGate::~HttpConnectionGate()
{
    abortAll();
}

void HttpConnectionGate::abortAll()
{
    // A waiting connection is closed through a socket that takes it over.
    for (const qintptr descriptor : std::as_const(_waiting))
        closeDescriptor(descriptor);
    _waiting.clear();
    const QList<QSslSocket *> sockets = _connections.keys();
    for (QSslSocket *socket : sockets)
        socket->abort();
}

void HttpConnectionGate::answerAndClose(QTcpSocket *socket, const QByteArray &data)
{
    socket->write(data);
    // Queued, so the parser that called us has finished with the socket before it disconnects;
    // the close waits for the answer to be written.
    QMetaObject::invokeMethod(socket, &QAbstractSocket::disconnectFromHost, Qt::QueuedConnection);
}

QByteArray HttpConnectionGate::requestMethod(const QTcpSocket *socket)
{
    return socket->property(MethodProperty).toByteArray();
}

void HttpConnectionGate::incomingConnection(qintptr socketDescriptor)
{
    // The server's accept loop goes on while the backlog holds a connection, so a sender that
    // connects faster than we take them would keep it going and starve every open connection.
    // After a few it ends (it stops once the pending connections reach their maximum) and the
    // next pass waits for the event loop's next turn.
    if (_acceptedThisTurn++ == 0)
        QMetaObject::invokeMethod(this, &HttpConnectionGate::_endAcceptTurn, Qt::QueuedConnection);
    if (_acceptedThisTurn == AcceptsPerTurn)
        setMaxPendingConnections(0);
    if (!_makeRoomFor(peerOf(socketDescriptor))) {
        _waiting.append(socketDescriptor);
        return;
    }
    _accept(socketDescriptor);
}

bool HttpConnectionGate::_makeRoomFor(const QHostAddress &peer)
{
    const bool peerOverShare = _incompleteFrom(peer) >= _limits.maxPerAddress;
    if (peerOverShare) {
        if (QSslSocket *oldest = _oldestIncomplete(&peer, _limits.perAddressGraceMs)) {
            _drop(oldest, "gives way to a newer one from its address");
            return true;
        }
    }
    if (_connections.size() < _limits.maxConnections)
        return true;
    // Every slot is taken. A sender over its share pays for the room it needs with its own
    // connections, however new: one that opens them faster than the grace runs out must not make
    // the connections of others the oldest incomplete ones.
    if (peerOverShare) {
        if (QSslSocket *oldest = _oldestIncomplete(&peer)) {
            _drop(oldest, "gives way to a newer one from its address, every slot is taken");
            return true;
        }
    }
    if (QSslSocket *oldest = _oldestOverShare()) {
        _drop(oldest, "gives way to a newer one, every slot is taken and its address holds more than its share");
        return true;
    }
    if (QSslSocket *oldest = _oldestIncomplete(nullptr)) {
        _drop(oldest, "gives way to a newer one, every slot is taken");
        return true;
    }
    return false;
}

qsizetype HttpConnectionGate::_incompleteFrom(const QHostAddress &peer) const
{
    return std::count_if(_connections.cbegin(), _connections.cend(), [&peer](const Connection &connection) {
        return connection.peer == peer && connection.stage != Stage::HandedOver;
    });
}

QSslSocket *HttpConnectionGate::_oldestOverShare() const
{
    QHash<QHostAddress, int> incomplete;
    for (const Connection &connection : _connections) {
        if (connection.stage != Stage::HandedOver)
            ++incomplete[connection.peer];
    }
    QSslSocket *oldest = nullptr;
    quint64 oldestSerial = 0;
    for (auto it = _connections.cbegin(); it != _connections.cend(); ++it) {
        if (it->stage == Stage::HandedOver || incomplete.value(it->peer) < _limits.maxPerAddress)
            continue;
        if (!oldest || it->serial < oldestSerial) {
            oldest = it.key();
            oldestSerial = it->serial;
        }
    }
    return oldest;
}

QSslSocket *HttpConnectionGate::_oldestIncomplete(const QHostAddress *peer, qint64 minAgeMs) const
{
    QSslSocket *oldest = nullptr;
    quint64 oldestSerial = 0;
    const qint64 now = _clock.elapsed();
    for (auto it = _connections.cbegin(); it != _connections.cend(); ++it) {
        if (it->stage == Stage::HandedOver || (peer && it->peer != *peer) || now - it->acceptedMs < minAgeMs)
            continue;
        if (!oldest || it->serial < oldestSerial) {
            oldest = it.key();
            oldestSerial = it->serial;
        }
    }
    return oldest;
}

void HttpConnectionGate::_drop(QSslSocket *socket, const char *why)
{
    const Connection connection = _connections.take(socket);
    qWarning().nospace() << "HttpListener: connection from " << connection.peer.toString() << " " << why << ", closed";
    socket->abort();
    socket->deleteLater();
}

HttpConnectionGate::Stage HttpConnectionGate::_stageOf(QSslSocket *socket) const
{
    const auto it = _connections.constFind(socket);
    return it == _connections.cend() ? Stage::HandedOver : it->stage;
}

void HttpConnectionGate::_setStage(QSslSocket *socket, Stage stage)
{
    const auto it = _connections.find(socket);
    if (it != _connections.end())
        it->stage = stage;
}

void HttpConnectionGate::_accept(qintptr socketDescriptor)
{
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        qWarning() << "HttpListener: cannot take a connection:" << socket->errorString();
        delete socket;
        return;
    }
    _connections.insert(socket, Connection{Stage::Reading, _nextSerial++, socket->peerAddress(), _clock.elapsed()});
    _pauseWhenFull();
    connect(socket, &QObject::destroyed, this, [this, socket] { _forget(socket); });

    // Both bounds count from the connection, so no trickle of bytes extends them.
    const auto bound = [this, socket](int ms, const char *why) {
        auto *timer = new QTimer(socket);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, socket, why] {
            if (_stageOf(socket) != Stage::HandedOver)
                _drop(socket, why);
        });
        timer->start(ms);
        return timer;
    };
    QTimer *handshake = bound(_limits.handshakeTimeoutMs, "did not end its TLS handshake in time");
    connect(socket, &QSslSocket::encrypted, handshake, &QTimer::stop);
    bound(_limits.requestTimeoutMs, "did not send a whole request in time");

    connect(socket, &QIODevice::readyRead, this, [this, socket] { _inspect(socket); });
    connect(socket, &QAbstractSocket::disconnected, this, [this, socket] {
        if (_stageOf(socket) != Stage::HandedOver)
            socket->deleteLater();
    });

    socket->setSslConfiguration(sslConfiguration());
    // The socket stops reading once it holds one byte more than a request may have.
    socket->setReadBufferSize(_limits.maxRequestSize + 1);
    socket->startServerEncryption();
}

void HttpConnectionGate::_endAcceptTurn()
{
    const bool ended = _acceptedThisTurn >= AcceptsPerTurn;
    _acceptedThisTurn = 0;
    if (!ended)
        return;
    setMaxPendingConnections(pendingLimit(_limits));
    if (isListening() && !_full())
        resumeAccepting();
}

bool HttpConnectionGate::_full() const
{
    // New callers are still taken while one of them could take the place of an incomplete one.
    return _connections.size() >= _limits.maxConnections && !_oldestIncomplete(nullptr);
}

void HttpConnectionGate::_pauseWhenFull()
{
    if (_full())
        pauseAccepting();
}

void HttpConnectionGate::_inspect(QSslSocket *socket)
{
    const Stage stage = _stageOf(socket);
    if (stage == Stage::HandedOver)
        return;
    if (stage == Stage::Refused) {
        socket->skip(socket->bytesAvailable());
        return;
    }

    const QByteArray buffered = socket->peek(_limits.maxRequestSize + 1);
    const bool overflow = buffered.size() > _limits.maxRequestSize;
    const qsizetype headEnd = buffered.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        if (overflow)
            _refuse(socket, HttpCode::Status_EntityTooLarge, "request head too large", buffered.left(LoggedLineLength));
        return;
    }
    const qsizetype bodyStart = headEnd + 4;
    const Head head = parseHead(buffered.left(headEnd));
    if (!head.contentLengthValid) {
        _refuse(socket, 0, "malformed Content-Length", head.requestLine);
        return;
    }

    qsizetype requestEnd = Incomplete;
    if (head.chunked) {
        requestEnd = chunkedBodyEnd(buffered, bodyStart);
        if (requestEnd == Malformed) {
            _refuse(socket, 0, "malformed chunked body", head.requestLine);
            return;
        }
        if (requestEnd == Incomplete && overflow) {
            _refuse(socket, HttpCode::Status_EntityTooLarge, "chunked body grew past the limit", head.requestLine);
            return;
        }
    } else {
        if (head.contentLength > _limits.maxRequestSize - bodyStart) {
            _refuse(socket, HttpCode::Status_EntityTooLarge, "Content-Length over the limit", head.requestLine);
            return;
        }
        if (buffered.size() >= bodyStart + head.contentLength)
            requestEnd = bodyStart + head.contentLength;
    }

    if (requestEnd == Incomplete) {
        if (head.expectsContinue && stage == Stage::Reading) {
            _setStage(socket, Stage::Continued);
            socket->write("HTTP/1.1 100 Continue\r\n\r\n");
        }
        return;
    }
    _handOver(socket, head.requestLine.left(head.requestLine.indexOf(' ')));
}

void HttpConnectionGate::_refuse(QSslSocket *socket, int code, const char *why, const QByteArray &requestLine)
{
    _setStage(socket, Stage::Refused);
    socket->skip(socket->bytesAvailable());
    if (code == 0) {
        qWarning().nospace() << "HttpListener: " << why << ": " << pathOf(requestLine) << ", connection closed";
        socket->abort();
        socket->deleteLater();
        return;
    }
    const QByteArray reason = HttpCode::toAsciiString(code);
    qWarning().nospace() << "HttpListener: " << why << ": " << pathOf(requestLine) << " -> " << code << ' '
                         << reason.constData();
    HttpResponse response;
    response.setStatus(code, reason);
    socket->write(response.toWire());
    // A caller that waited for "100 Continue" has sent nothing more and closes on the answer;
    // one that is still sending gets a little time to read the answer first.
    QTimer::singleShot(RefusalLingerMs, socket, &QAbstractSocket::disconnectFromHost);
}

void HttpConnectionGate::_handOver(QSslSocket *socket, const QByteArray &method)
{
    socket->setProperty(MethodProperty, method);
    _setStage(socket, Stage::HandedOver);
    _pauseWhenFull();
    disconnect(socket, &QIODevice::readyRead, this, nullptr);
    // From here the parser answers at once; what is left to bound is a caller that does not take
    // its answer.
    auto *idle = new QTimer(socket);
    idle->setSingleShot(true);
    connect(idle, &QTimer::timeout, socket, [this, socket] {
        qWarning() << "HttpListener: connection from" << socket->peerAddress().toString()
                   << "took no answer for" << _limits.readTimeoutMs << "ms, closed";
        socket->abort();
    });
    connect(socket, &QIODevice::bytesWritten, idle, qOverload<>(&QTimer::start));
    idle->start(_limits.readTimeoutMs);
    addPendingConnection(socket);
    Q_EMIT newConnection();
    // The request is already in the socket's buffer, so no further readyRead would tell the
    // parser it is there.
    QMetaObject::invokeMethod(
        socket, [socket] { Q_EMIT socket->readyRead(); }, Qt::QueuedConnection);
}

void HttpConnectionGate::_forget(QObject *socket)
{
    _connections.remove(static_cast<QSslSocket *>(socket));
    while (!_waiting.isEmpty() && _connections.size() < _limits.maxConnections)
        _accept(_waiting.takeFirst());
    if (isListening() && _connections.size() < _limits.maxConnections)
        resumeAccepting();
}
