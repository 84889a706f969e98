#pragma once

#include <QByteArray>
#include <QList>
#include <QSocketNotifier>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

class DeviceManager;
class ListenerSlots;

// One client of the device-list lookup server. Each read is one request: the text up to the
// first zero byte, answered when its lower-case form is exactly "getlist" with the manager's
// device list, 100 ms later. Replies are queued, so a request that arrives while a reply is still
// going out is answered after it and the two never interleave; a reply goes out in pieces as the
// peer reads, so a slow reader holds no more than a piece in the socket buffer. The connection is
// closed when a read is larger than MaxRequestBytes, when that much arrived without a "getlist",
// when nothing moved for the idle time, and when the listener's slots say so (a request that took
// too long, or room for a newer connection). A peer that ends its side after its request (as a
// shell pipe does) still gets the whole reply before the close. GUI thread only.
class cmdTcpSocket final : public QTcpSocket
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(cmdTcpSocket)

public:
    static constexpr int MaxRequestBytes = 1024;
    static constexpr int DefaultReplyDelayMs = 100;
    static constexpr int DefaultIdleMs = 60000;
    // Further requests while this many replies wait are dropped, so a client that never reads
    // cannot make the console build replies without end.
    static constexpr int MaxQueuedReplies = 4;
    static constexpr qint64 PieceBytes = 64 * 1024;

    // listenerSlots is the listener's share-out of connections, told of every request; it outlives the
    // socket.
    cmdTcpSocket(DeviceManager *manager, int clientId, int replyDelayMs, int idleMs, ListenerSlots *listenerSlots,
                 QObject *parent);
    ~cmdTcpSocket() override;

    // Takes over the accepted connection; false when the descriptor cannot be used.
    bool open(qintptr descriptor);

    // The descriptor the connection was accepted on, for the log: after a half-close the number
    // may already belong to a newer connection.
    int clientId() const { return _clientId; }
    QString peerText() const { return _peerText; }
    // Logs why and closes; DisConnect follows.
    void refuse(const QString &reason);
    // The request text as it is logged: at most 32 characters, control characters escaped.
    static QString loggableCommand(const QString &text);

Q_SIGNALS:
    void ClientDisConnect(int clientId, QString address);

public Q_SLOTS:
    void ReadData();
    void writeRoutine();
    void DisConnect();

private:
    void _startNextReply();
    // The peer ended its side: what it has not received yet goes out through the second
    // descriptor, which keeps the connection open after the socket has let go of its own.
    void _keepReplyAfterHalfClose();
    void _drainReply();
    void _closeSpare();

    DeviceManager *_manager = nullptr;
    QByteArray _buffer;
    qint64 _position = 0;
    int _clientId = -1;
    QList<QByteArray> _queued;
    qint64 _bytesWithoutCommand = 0;
    int _replyDelayMs = DefaultReplyDelayMs;
    QTimer _idle;
    QTimer _replyTimer;
    ListenerSlots *_slots = nullptr;
    // A second descriptor of the connection, so a reply survives the peer's half-close.
    int _spare = -1;
    QByteArray _drain;
    qint64 _drainPosition = 0;
    std::unique_ptr<QSocketNotifier> _drainNotifier;
    // The peer as it was when the connection was accepted: it stays after the close.
    QString _peerAddress;
    QString _peerText;
    bool _reported = false;
};
