#include "devicemanager/cmdtcpsocket.h"

#include <QDebug>

#include <utility>

#include "devicemanager/lookupxmldata.h"

namespace {

constexpr int LoggedCommandChars = 32;

} // namespace

cmdTcpSocket::cmdTcpSocket(DeviceManager *manager, int clientId, int replyDelayMs, int idleMs, QObject *parent)
    : QTcpSocket(parent)
    , _manager(manager)
    , _clientId(clientId)
    , _replyDelayMs(replyDelayMs)
{
    _idle.setSingleShot(true);
    _idle.setInterval(idleMs);
    connect(&_idle, &QTimer::timeout, this, [this] { _refuse("idle"); });
    _replyTimer.setSingleShot(true);
    connect(&_replyTimer, &QTimer::timeout, this, &cmdTcpSocket::writeRoutine);
    connect(this, &QTcpSocket::readyRead, this, &cmdTcpSocket::ReadData);
    connect(this, &QTcpSocket::disconnected, this, &cmdTcpSocket::DisConnect);
    // The next piece goes out once the peer has taken the previous one.
    connect(this, &QTcpSocket::bytesWritten, this, [this] {
        _idle.start();
        if (!_buffer.isEmpty())
            writeRoutine();
    });
}

cmdTcpSocket::~cmdTcpSocket()
{
    // The base destructor still closes the connection and emits disconnected(); by then this
    // part of the object is gone, so nothing of it may be called.
    disconnect(this, nullptr, this, nullptr);
}

bool cmdTcpSocket::open(qintptr descriptor)
{
    if (!setSocketDescriptor(descriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite))
        return false;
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
        _refuse("a read larger than 1024 bytes");
        return;
    }
    const qsizetype zero = bytes.indexOf('\0');
    const QString text = QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
    qInfo().noquote() << "ZeloLookup CMD: \"" + loggableCommand(text) + "\"";
    if (text.toLower() != QLatin1String("getlist")) {
        // The peer's protocol has no error reply: anything else is passed over, up to a limit.
        _bytesWithoutCommand += bytes.size();
        if (_bytesWithoutCommand > MaxRequestBytes)
            _refuse("more than 1024 bytes without a getlist");
        return;
    }
    _bytesWithoutCommand = 0;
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
    while (!_buffer.isEmpty() && bytesToWrite() < PieceBytes) {
        const qint64 length = qMin<qint64>(PieceBytes, _buffer.size() - _position);
        const qint64 written = write(_buffer.constData() + _position, length);
        if (written < 0) {
            qWarning().noquote() << "cmdTcpSocket::writeRoutine write error" << _peerText << errorString();
            _refuse("write error");
            return;
        }
        _position += written;
        qDebug() << "cmdTcpSocket::writeRoutine" << written << _position << _buffer.size();
        if (_position >= _buffer.size()) {
            _buffer.clear();
            _position = 0;
            _startNextReply();
        }
    }
}

void cmdTcpSocket::_refuse(const char *reason)
{
    if (_reported)
        return;
    qWarning().noquote() << "cmdTcpSocket: closing the connection of" << _peerText << "-" << reason;
    _queued.clear();
    _buffer.clear();
    abort();
    DisConnect();
}

void cmdTcpSocket::DisConnect()
{
    if (std::exchange(_reported, true))
        return;
    qDebug() << "cmdTcpSocket::DisConnect()";
    _idle.stop();
    _replyTimer.stop();
    Q_EMIT ClientDisConnect(_clientId, _peerAddress);
    deleteLater();
}
