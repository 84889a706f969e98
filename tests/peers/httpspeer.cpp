/*
 * Serves one HTTP request per connection and answers it from a handler or a table of scripted
 * replies. Sockets come in through accept, readFrom gathers head and body as data arrives, respond
 * picks the reply, and writeReply sends the head and hands the body to sendPiece or pumpEndless,
 * which go on from timers and write signals. All of it runs on the event loop of the object's
 * thread without locks. A socket may vanish between two steps, and the QPointers to it then turn
 * null. Identity and handshake timeout are read in listen, so they must be set before it.
 */
#include "peers/httpspeer.h"

#include "peers/testcertificate.h"

#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

#include <utility>

#include <sys/socket.h>

namespace {

constexpr qsizetype MaxHeadSize = 64 * 1024;
// Connections the kernel holds for the peer until its thread takes them. Tests open a few hundred
// at once, and the thread that serves them may be starved: with a short queue the kernel first
// falls back to SYN cookies and then resets connections the peer never saw, which the client
// reports as no HTTP response.
constexpr int ListenBacklog = 1024;

} // namespace

// What is known of one request so far. The readyRead lambda shares ownership, so it lasts as long
// as that signal connection does.
struct HttpsPeer::Connection
{
    QPointer<QTcpSocket> socket;
    QByteArray buffer;
    Request request;
    bool headDone = false;
    qint64 bodyLength = 0;
    bool answered = false;
};

QByteArray HttpsPeer::headerValue(const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &name)
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QByteArray HttpsPeer::Request::header(const QByteArray &name) const
{
    return headerValue(headers, name);
}

int HttpsPeer::Request::headerCount(const QByteArray &name) const
{
    int count = 0;
    for (const auto &header : headers)
        count += header.first.compare(name, Qt::CaseInsensitive) == 0 ? 1 : 0;
    return count;
}

HttpsPeer::HttpsPeer(const QHostAddress &address, bool tls, QObject *parent)
    : QObject(parent)
    , _address(address)
    , _tls(tls)
{
}

HttpsPeer::~HttpsPeer() = default;

void HttpsPeer::setIdentity(const QSslCertificate &certificate, const QSslKey &key)
{
    _certificate = certificate;
    _key = key;
}

bool HttpsPeer::listen(quint16 port)
{
    if (_tls) {
        // A pair made here is kept, so listening again presents the same certificate.
        if (_certificate.isNull() || _key.isNull()) {
            const TestCertificate made = TestCertificate::generate({_address});
            if (made.isNull())
                return false;
            _certificate = made.certificate;
            _key = made.key;
        }
        _certificatePem = _certificate.toPem();
        auto server = std::make_unique<QSslServer>();
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(_certificate);
        configuration.setPrivateKey(_key);
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        server->setSslConfiguration(configuration);
        // A client that gives up during the handshake must not leave it hanging.
        server->setHandshakeTimeout(_handshakeTimeoutMs);
        _server = std::move(server);
    } else {
        _server = std::make_unique<QTcpServer>();
    }
    _server->setListenBacklogSize(ListenBacklog);
    // This signal comes when the socket is already queued, which nextPendingConnection needs;
    // newConnection may come earlier.
    connect(_server.get(), &QTcpServer::pendingConnectionAvailable, this, &HttpsPeer::accept);
    return _server->listen(_address, port);
}

quint16 HttpsPeer::port() const
{
    return _server ? _server->serverPort() : 0;
}

QString HttpsPeer::baseUrl() const
{
    return QStringLiteral("%1://%2:%3").arg(_tls ? u"https" : u"http", _address.toString()).arg(port());
}

const HttpsPeer::Reply &HttpsPeer::replyFor(const QByteArray &target) const
{
    const Reply *best = &_defaultReply;
    // Starting at -1 lets an empty prefix beat the default reply. With /api and /api/v1 scripted,
    // /api/v1/x matches lengths 4 and 7 and takes the second.
    qsizetype bestLength = -1;
    for (auto it = _replies.cbegin(); it != _replies.cend(); ++it) {
        if (target.startsWith(it.key()) && it.key().size() > bestLength) {
            best = &it.value();
            bestLength = it.key().size();
        }
    }
    return *best;
}

void HttpsPeer::accept()
{
    while (QTcpSocket *socket = _server->nextPendingConnection()) {
        auto connection = std::make_shared<Connection>();
        connection->socket = socket;
        ++_openConnections;
        connect(socket, &QTcpSocket::readyRead, this, [this, connection] { readFrom(connection.get()); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            --_openConnections;
            // abort can emit disconnected at once, while readFrom or respond is still using the
            // socket, so deletion waits for the event loop.
            socket->deleteLater();
            Q_EMIT connectionClosed();
        });
        // Bytes that came before readyRead was connected raise no signal of their own, and may be
        // the whole request.
        if (socket->bytesAvailable() > 0)
            readFrom(connection.get());
    }
}

void HttpsPeer::readFrom(Connection *connection)
{
    QTcpSocket *socket = connection->socket;
    if (!socket)
        return;
    // Leaves before readAll, so unread bytes stay in the kernel and hold the sender back.
    if (_stoppedReading.contains(socket))
        return;
    const QByteArray data = socket->readAll();
    if (connection->answered)
        return;
    connection->buffer += data;
    if (!connection->headDone) {
        const qsizetype end = connection->buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            if (connection->buffer.size() > MaxHeadSize)
                socket->abort();
            return;
        }
        const QList<QByteArray> lines = connection->buffer.left(end).split('\n');
        connection->buffer.remove(0, end + 4);
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        connection->request.method = requestLine.value(0);
        connection->request.target = requestLine.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            // Splits at the first colon, so a value such as localhost:8080 keeps its port; a line
            // without a name is skipped.
            if (colon > 0)
                connection->request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        }
        connection->headDone = true;
        // A missing or unreadable length gives 0, which makes the request complete as soon as its
        // head is.
        connection->bodyLength = connection->request.header("Content-Length").toLongLong();
        // This and the next check use the scripted replies even when a handler is set, because a
        // handler is asked after the whole body has come.
        if (replyFor(connection->request.target).behaviour == Reply::e_StopReading) {
            // Whatever the kernel buffers is all the sender gets rid of; the rest waits.
            connection->answered = true;
            // Qt then buffers at most one byte ahead of a read; the 0 in resumeReading means no
            // limit.
            socket->setReadBufferSize(1);
            _stoppedReading.append(socket);
            _requests.append(connection->request);
            Q_EMIT requestReceived();
            return;
        }
        if (replyFor(connection->request.target).behaviour == Reply::e_CloseEarly) {
            connection->answered = true;
            _requests.append(connection->request);
            Q_EMIT requestReceived();
            socket->abort();
            return;
        }
    }
    if (!connection->buffer.isEmpty()) {
        _bodyBytes += connection->buffer.size();
        connection->request.body += connection->buffer;
        connection->buffer.clear();
        Q_EMIT bodyReceived(_bodyBytes);
    }
    // With a Content-Length of 10, a first part of 6 bytes waits and the next 4 complete it. The
    // request is recorded before respond, so a stalled one still shows in requests().
    if (connection->request.body.size() >= connection->bodyLength) {
        connection->answered = true;
        _requests.append(connection->request);
        Q_EMIT requestReceived();
        respond(connection);
    }
}

void HttpsPeer::resumeReading()
{
    // Emptied before the sockets are touched, so readFrom no longer turns back early for them.
    const QList<QPointer<QTcpSocket>> sockets = std::exchange(_stoppedReading, {});
    for (const QPointer<QTcpSocket> &socket : sockets) {
        if (!socket)
            continue;
        socket->setReadBufferSize(0);
        socket->readAll(); // readFrom drops what follows: the connection is answered

    }
}

void HttpsPeer::respond(Connection *connection)
{
    // A copy, so the reply stays valid whatever is scripted later. By now the body has been read,
    // so e_StopReading from a handler is answered like e_Answer.
    const Reply reply = _handler ? _handler(connection->request) : replyFor(connection->request.target);
    if (reply.behaviour == Reply::e_Stall)
        return;
    if (reply.behaviour == Reply::e_CloseEarly) {
        connection->socket->abort();
        return;
    }
    if (reply.behaviour == Reply::e_Hold) {
        _held.append({connection->socket, connection->request.target, reply});
        return;
    }
    writeReply(connection->socket, reply);
}

void HttpsPeer::releaseHeld(const QByteArray &prefix)
{
    // Matches leave _held before the first write, so signals raised while writing cannot disturb
    // the loop over it.
    QList<_Held> released;
    for (auto it = _held.begin(); it != _held.end();) {
        if (it->target.startsWith(prefix)) {
            released.append(*it);
            it = _held.erase(it);
        } else {
            ++it;
        }
    }
    for (const _Held &held : std::as_const(released))
        writeReply(held.socket, held.reply);
}

void HttpsPeer::writeReply(QPointer<QTcpSocket> socket, const Reply &reply)
{
    if (!socket)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\n";
    for (const auto &[name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    if (reply.chunked) {
        head += "Transfer-Encoding: chunked\r\n";
    } else if (reply.behaviour == Reply::e_Endless) {
        // No length: the body runs until the connection closes.
    } else {
        qint64 length = 0;
        for (const QByteArray &chunk : reply.chunks)
            length += chunk.size();
        // Chunks of 3 and 4 bytes announce 7; a declaredLength of 20 announces 20 with 7 sent, and
        // 0 counts as a declared value too.
        if (reply.declaredLength >= 0)
            length = reply.declaredLength;
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    }
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    if (reply.behaviour == Reply::e_Endless) {
        const QList<QByteArray> pieces = reply.chunks.isEmpty() ? QList<QByteArray>{QByteArray(16384, 'x')} : reply.chunks;
        // The raw pointer is not used after its socket is gone, because that socket is itself the
        // sender of the signal.
        const auto more = [this, s = socket.data(), pieces, chunked = reply.chunked] { pumpEndless(s, pieces, chunked); };
        // Over TLS what leaves is counted in encrypted bytes.
        if (auto *secure = qobject_cast<QSslSocket *>(socket.data()))
            connect(secure, &QSslSocket::encryptedBytesWritten, this, more);
        else
            connect(socket, &QTcpSocket::bytesWritten, this, more);
        pumpEndless(socket, pieces, reply.chunked);
        return;
    }
    if (reply.behaviour == Reply::e_AnswerThenReset) {
        for (const QByteArray &chunk : reply.chunks)
            socket->write(chunk);
        // Hands the data to the kernel first, since abort discards what Qt still buffers.
        socket->flush();
        // A close without lingering resets the connection, behind what was already sent.
        const linger noLinger{1, 0};
        ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &noLinger, sizeof noLinger);
        socket->abort();
        return;
    }
    sendPiece(socket, reply.chunks, reply.chunked, reply.pieceDelayMs);
}

void HttpsPeer::pumpEndless(QTcpSocket *socket, const QList<QByteArray> &pieces, bool chunked)
{
    // Writes only while little waits to go out, so the peer's own memory stays flat however long
    // the client keeps reading.
    constexpr qint64 Backlog = 64 * 1024;
    const auto *secure = qobject_cast<QSslSocket *>(socket);
    // Under TLS, data waits in two places: plain bytes not yet encrypted, and encrypted bytes not
    // yet sent.
    const auto pending = [&] { return socket->bytesToWrite() + (secure ? secure->encryptedBytesToWrite() : 0); };
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    // Checked once per round over the pieces: with the default 16384-byte piece, an idle plain
    // socket gets four rounds before 65536 is reached.
    while (pending() < Backlog) {
        for (const QByteArray &piece : pieces) {
            const qint64 written = chunked ? socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n")
                                           : socket->write(piece);
            if (written <= 0)
                return;
            _endlessBytes += piece.size();
        }
    }
}

void HttpsPeer::sendPiece(QPointer<QTcpSocket> socket, QList<QByteArray> pieces, bool chunked, int delayMs)
{
    if (!socket)
        return;
    // disconnectFromHost sends what is still buffered before it closes.
    if (pieces.isEmpty()) {
        if (chunked)
            socket->write("0\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    const QByteArray piece = pieces.takeFirst();
    if (chunked)
        socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
    else
        socket->write(piece);
    socket->flush();
    // No delay follows the last piece: the next call finds the list empty and closes at once.
    if (pieces.isEmpty() || delayMs <= 0) {
        sendPiece(socket, pieces, chunked, delayMs);
        return;
    }
    // The QPointer is captured because the client may leave during the delay; the next call then
    // does nothing.
    QTimer::singleShot(delayMs, this, [this, socket, pieces, chunked, delayMs] { sendPiece(socket, pieces, chunked, delayMs); });
}
