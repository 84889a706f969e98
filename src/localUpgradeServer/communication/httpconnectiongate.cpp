#include "localUpgradeServer/communication/httpconnectiongate.h"

#include "localUpgradeServer/communication/httpcode.h"
#include "localUpgradeServer/communication/httpresponse.h"

#include <QDebug>
#include <QList>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>

namespace {

// A refused caller that keeps sending gets this long to read its answer before the close, so
// the answer is not lost to a reset.
constexpr int RefusalLingerMs = 2000;
// Enough of a request line for a log.
constexpr qsizetype LoggedLineLength = 200;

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

QByteArray pathOf(const QByteArray &requestLine)
{
    const QList<QByteArray> parts = requestLine.split(' ');
    QByteArray target = parts.value(1);
    if (const qsizetype query = target.indexOf('?'); query >= 0)
        target.truncate(query);
    return parts.value(0) + ' ' + target;
}

} // namespace

HttpConnectionGate::HttpConnectionGate(const Limits &limits, QObject *parent)
    : QSslServer(parent)
    , _limits(limits)
{
    setMaxPendingConnections(std::max(1, limits.maxConnections));
}

HttpConnectionGate::~HttpConnectionGate()
{
    abortAll();
}

void HttpConnectionGate::abortAll()
{
    // A waiting connection is closed through a socket that takes it over.
    for (const qintptr descriptor : std::as_const(_waiting)) {
        QTcpSocket closer;
        if (closer.setSocketDescriptor(descriptor))
            closer.abort();
    }
    _waiting.clear();
    const QList<QSslSocket *> sockets = _stages.keys();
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

void HttpConnectionGate::incomingConnection(qintptr socketDescriptor)
{
    if (_open >= _limits.maxConnections) {
        _waiting.append(socketDescriptor);
        return;
    }
    _accept(socketDescriptor);
}

void HttpConnectionGate::_accept(qintptr socketDescriptor)
{
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        qWarning() << "HttpListener: cannot take a connection:" << socket->errorString();
        delete socket;
        return;
    }
    ++_open;
    _stages.insert(socket, Stage::Reading);
    if (_open >= _limits.maxConnections)
        pauseAccepting();
    connect(socket, &QObject::destroyed, this, [this, socket] { _forget(socket); });

    auto *idle = new QTimer(socket);
    idle->setSingleShot(true);
    idle->setInterval(_limits.readTimeoutMs);
    connect(idle, &QTimer::timeout, socket, [this, socket] {
        qWarning() << "HttpListener: connection from" << socket->peerAddress().toString() << "idle for"
                   << _limits.readTimeoutMs << "ms, closed";
        const bool ours = _stages.value(socket) != Stage::HandedOver;
        socket->abort();
        if (ours)
            socket->deleteLater();
    });
    connect(socket, &QIODevice::readyRead, idle, qOverload<>(&QTimer::start));
    connect(socket, &QIODevice::bytesWritten, idle, qOverload<>(&QTimer::start));
    connect(socket, &QIODevice::readyRead, this, [this, socket] { _inspect(socket); });
    connect(socket, &QAbstractSocket::disconnected, this, [this, socket] {
        if (_stages.value(socket) != Stage::HandedOver)
            socket->deleteLater();
    });

    socket->setSslConfiguration(sslConfiguration());
    // The socket stops reading once it holds one byte more than a request may have.
    socket->setReadBufferSize(_limits.maxRequestSize + 1);
    idle->start();
    socket->startServerEncryption();
}

void HttpConnectionGate::_inspect(QSslSocket *socket)
{
    const Stage stage = _stages.value(socket, Stage::HandedOver);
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
            _stages.insert(socket, Stage::Continued);
            socket->write("HTTP/1.1 100 Continue\r\n\r\n");
        }
        return;
    }
    _handOver(socket);
}

void HttpConnectionGate::_refuse(QSslSocket *socket, int code, const char *why, const QByteArray &requestLine)
{
    _stages.insert(socket, Stage::Refused);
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

void HttpConnectionGate::_handOver(QSslSocket *socket)
{
    _stages.insert(socket, Stage::HandedOver);
    disconnect(socket, &QIODevice::readyRead, this, nullptr);
    addPendingConnection(socket);
    Q_EMIT newConnection();
    // The request is already in the socket's buffer, so no further readyRead would tell the
    // parser it is there.
    QMetaObject::invokeMethod(
        socket, [socket] { Q_EMIT socket->readyRead(); }, Qt::QueuedConnection);
}

void HttpConnectionGate::_forget(QObject *socket)
{
    _stages.remove(static_cast<QSslSocket *>(socket));
    --_open;
    while (!_waiting.isEmpty() && _open < _limits.maxConnections)
        _accept(_waiting.takeFirst());
    if (isListening() && _open < _limits.maxConnections)
        resumeAccepting();
}
