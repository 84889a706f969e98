#include "devicemanager/cmdtcpsocket.h"

#include <QDebug>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "core/listenerslots.h"
#include "devicemanager/lookupxmldata.h"

namespace {

constexpr int LoggedCommandChars = 32;

} // namespace

cmdTcpSocket::cmdTcpSocket(DeviceManager *manager, int clientId, int replyDelayMs, int idleMs, ListenerSlots *listenerSlots,
                           QObject *parent)
    : QTcpSocket(parent)
    , _manager(manager)
    , _clientId(clientId)
    , _replyDelayMs(replyDelayMs)
    , _slots(listenerSlots)
{
    _idle.setSingleShot(true);
    _idle.setInterval(idleMs);
    connect(&_idle, &QTimer::timeout, this, [this] { refuse(QStringLiteral("idle")); });
    _replyTimer.setSingleShot(true);
    connect(&_replyTimer, &QTimer::timeout, this, &cmdTcpSocket::writeRoutine);
    connect(this, &QTcpSocket::readyRead, this, &cmdTcpSocket::ReadData);
    connect(this, &QTcpSocket::disconnected, this, &cmdTcpSocket::DisConnect);
    // The next piece goes out once the peer has taken the previous one.
    connect(this, &QTcpSocket::bytesWritten, this, [this] {
        _idle.start();
        if (_slots)
            _slots->touch(this);
        // A reply stays until the socket has passed on its last byte: until then its tail is
        // what a half-close would leave unsent.
        if (!_buffer.isEmpty() && _position >= _buffer.size() && bytesToWrite() == 0) {
            _buffer.clear();
            _position = 0;
        }
        if (!_buffer.isEmpty() || (!_queued.isEmpty() && !_replyTimer.isActive()))
            writeRoutine();
    });
    // The socket gives up its descriptor as soon as it reads the end of the peer's data.
    connect(this, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            _keepReplyAfterHalfClose();
    });
}

cmdTcpSocket::~cmdTcpSocket()
{
    // The base destructor still closes the connection and emits disconnected(); by then this
    // part of the object is gone, so nothing of it may be called.
    disconnect(this, nullptr, this, nullptr);
    _closeSpare();
}

bool cmdTcpSocket::open(qintptr descriptor)
{
    if (!setSocketDescriptor(descriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite))
        return false;
    _spare = ::fcntl(int(descriptor), F_DUPFD_CLOEXEC, 0);
    _peerAddress = peerAddress().toString();
    _peerText = QStringLiteral("%1:%2").arg(_peerAddress).arg(peerPort());
    _idle.start();
    return true;
}

QString cmdTcpSocket::loggableCommand(const QString &text)
{
    QString shown;
    const QString cut = text.left(LoggedCommandChars);
    for (const QChar c : cut) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            shown += QLatin1Char('\\') + c;
        else
            shown += c;
    }
    if (text.size() > LoggedCommandChars)
        shown += QStringLiteral("...");
    return shown;
}

void cmdTcpSocket::ReadData()
{
    if (_reported)
        return;
    _idle.start();
    const QByteArray bytes = read(MaxRequestBytes + 1);
    if (bytes.size() > MaxRequestBytes) {
        refuse(QStringLiteral("a read larger than 1024 bytes"));
        return;
    }
    const qsizetype zero = bytes.indexOf('\0');
    const QString text = QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
    qInfo().noquote() << "ZeloLookup CMD: \"" + loggableCommand(text) + "\"";
    if (text.toLower() != QLatin1String("getlist")) {
        // The peer's protocol has no error reply: anything else is passed over, up to a limit,
        // and within the time a request has.
        _bytesWithoutCommand += bytes.size();
        if (_bytesWithoutCommand > MaxRequestBytes) {
            refuse(QStringLiteral("more than 1024 bytes without a getlist"));
            return;
        }
        if (_slots)
            _slots->requestStarted(this);
        return;
    }
    _bytesWithoutCommand = 0;
    if (_slots)
        _slots->requestComplete(this);
    if (_queued.size() >= MaxQueuedReplies) {
        qWarning().noquote() << "cmdTcpSocket: request of" << _peerText << "dropped," << _queued.size()
                             << "replies are still waiting for the peer";
        return;
    }
    // Built now, so the reply shows the list as it was when the request was read.
    _queued.append(buildLookupXmlData(_manager).toUtf8());
    if (_buffer.isEmpty() && !_replyTimer.isActive())
        _replyTimer.start(_replyDelayMs);
}

void cmdTcpSocket::_startNextReply()
{
    if (_buffer.isEmpty() && !_queued.isEmpty()) {
        _buffer = _queued.takeFirst();
        _position = 0;
    }
}

void cmdTcpSocket::writeRoutine()
{
    if (_reported || state() != QAbstractSocket::ConnectedState)
        return;
    _startNextReply();
    // One piece at a time: the socket's own buffer never holds more than about a piece.
    while (!_buffer.isEmpty() && _position < _buffer.size() && bytesToWrite() < PieceBytes) {
        const qint64 length = qMin<qint64>(PieceBytes, _buffer.size() - _position);
        const qint64 written = write(_buffer.constData() + _position, length);
        if (written < 0) {
            qWarning().noquote() << "cmdTcpSocket::writeRoutine write error" << _peerText << errorString();
            refuse(QStringLiteral("write error"));
            return;
        }
        _position += written;
        qDebug() << "cmdTcpSocket::writeRoutine" << written << _position << _buffer.size();
    }
}

void cmdTcpSocket::_keepReplyAfterHalfClose()
{
    if (_reported || _drainNotifier || _spare < 0)
        return;
    // What the socket still held is the tail of the reply going out; a reply still due goes
    // now, the peer has said all it will.
    QByteArray rest;
    if (!_buffer.isEmpty())
        rest = _buffer.mid(qMax<qint64>(0, _position - bytesToWrite()));
    for (const QByteArray &reply : std::as_const(_queued))
        rest += reply;
    _buffer.clear();
    _queued.clear();
    _position = 0;
    _replyTimer.stop();
    if (rest.isEmpty())
        return;
    qDebug().noquote() << "cmdTcpSocket:" << _peerText << "ended its side;" << rest.size() << "bytes of reply follow";
    _drain = std::move(rest);
    _drainPosition = 0;
    _drainNotifier = std::make_unique<QSocketNotifier>(_spare, QSocketNotifier::Write);
    connect(_drainNotifier.get(), &QSocketNotifier::activated, this, &cmdTcpSocket::_drainReply);
    _idle.start();
}

void cmdTcpSocket::_drainReply()
{
    while (_drainPosition < _drain.size()) {
        const qint64 length = qMin<qint64>(PieceBytes, _drain.size() - _drainPosition);
        const ssize_t sent = ::send(_spare, _drain.constData() + _drainPosition, size_t(length), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            _idle.start();
            return;
        }
        if (sent <= 0) {
            qWarning().noquote() << "cmdTcpSocket::writeRoutine write error" << _peerText << qt_error_string(errno);
            break;
        }
        _drainPosition += sent;
        if (_slots)
            _slots->touch(this);
    }
    // The close sends the end of the stream after the last byte.
    _drainNotifier.reset();
    _drain.clear();
    _closeSpare();
    DisConnect();
}

void cmdTcpSocket::_closeSpare()
{
    _drainNotifier.reset();
    if (_spare >= 0)
        ::close(std::exchange(_spare, -1));
}

void cmdTcpSocket::refuse(const QString &reason)
{
    if (_reported)
        return;
    qWarning().noquote() << "cmdTcpSocket: closing the connection of" << _peerText << "-" << reason;
    _queued.clear();
    _buffer.clear();
    _closeSpare();
    abort();
    DisConnect();
}

void cmdTcpSocket::DisConnect()
{
    // The socket's own close while the reply still drains is not the end of the connection.
    if (_drainNotifier)
        return;
    if (std::exchange(_reported, true))
        return;
    qDebug() << "cmdTcpSocket::DisConnect()";
    _idle.stop();
    _replyTimer.stop();
    _closeSpare();
    Q_EMIT ClientDisConnect(_clientId, _peerAddress);
    deleteLater();
}
