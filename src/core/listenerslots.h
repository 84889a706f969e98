#pragma once

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QAbstractSocket;

// The connection slots of a TCP listener that faces the network, shared out so that no one sender
// can hold the service: at most `total` connections, at most `perAddress` of them from one
// address, and a connection must complete its request within `requestMs` of being accepted (or of
// the first byte of a later request), however many bytes it trickles in meanwhile. When there is
// no room, a connection gives way to the new one: the oldest still waiting for its request, else
// the one idle longest whatever it has sent (a client that has its answer has what it came for).
// A sender over its share only ever makes room among its own connections. Peers the listener
// keeps (the user's own devices) have no request deadline and never give way to another address;
// a kept peer is admitted even when only kept connections are left. The listener tells when a
// request is complete and when a connection moves bytes, and closes the connections named by
// overdue() and by a Room. Connections are held by QPointer: one that is gone is never named.
// One thread only (the listener's).
class ListenerSlots final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListenerSlots)

public:
    struct Limits
    {
        int total = 32;
        int perAddress = 4;
        int requestMs = 5000;
    };

    // Where a new connection fits: admitted (after givesWay, when set, has been closed), or
    // refused with the reason for the log.
    struct Room
    {
        bool admit = true;
        QAbstractSocket *givesWay = nullptr;
        // The connection giving way had completed its request and was only the idle longest.
        bool givesWayIdle = false;
        QString reason;
    };

    // Whether connections from a peer are kept: called on the listener's thread whenever room is
    // made or a deadline runs out, so the answer may change over time.
    using KeepPeer = std::function<bool(const QHostAddress &peer)>;

    explicit ListenerSlots(const Limits &limits, QObject *parent = nullptr);

    const Limits &limits() const { return _limits; }
    // Apply to connections accepted from now on (and to the room left for them).
    void setLimits(const Limits &limits) { _limits = limits; }
    void setTotal(int count) { _limits.total = count; }
    void setPerAddress(int count) { _limits.perAddress = count; }
    void setRequestMs(int msecs) { _limits.requestMs = msecs; }
    void setKeepPeer(KeepPeer keep) { _keep = std::move(keep); }

    Room roomFor(const QHostAddress &peer) const;
    // Takes a slot for an accepted connection; its request deadline starts now.
    void add(QAbstractSocket *socket, const QHostAddress &peer);
    void remove(QAbstractSocket *socket);
    // The connection sent a whole request: no deadline until its next one begins.
    void requestComplete(QAbstractSocket *socket);
    // Bytes of a new request arrived: its deadline runs from now (one already running stays).
    void requestStarted(QAbstractSocket *socket);
    // The connection moved bytes (a reply going out): it is not idle.
    void touch(QAbstractSocket *socket);
    bool awaitingRequest(QAbstractSocket *socket) const;
    int count() const;

Q_SIGNALS:
    // The connection did not complete its request in time; the listener closes it.
    void overdue(QAbstractSocket *socket);

private:
    struct Entry
    {
        QPointer<QAbstractSocket> socket;
        QHostAddress peer;
        // Runs while a request is awaited; forever once it is complete.
        QDeadlineTimer deadline;
        bool awaiting = true;
        // When the connection last did something, on _clock.
        qint64 activeAt = 0;
    };

    bool _kept(const QHostAddress &peer) const { return _keep && _keep(peer); }
    qsizetype indexOf(const QAbstractSocket *socket) const;
    // The connection that gives way among those of peer (all when null), leaving kept peers'
    // out unless withKept: the oldest awaiting a request, else the one idle longest.
    const Entry *givingWay(const QHostAddress *peer, bool withKept) const;
    void schedule();
    void expire();

    Limits _limits;
    KeepPeer _keep;
    // In the order the connections were accepted.
    QList<Entry> _entries;
    QTimer _timer;
    QElapsedTimer _clock;
};
