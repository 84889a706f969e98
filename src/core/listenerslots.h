#pragma once

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class QAbstractSocket;

// The connection slots of a TCP listener that faces the network, shared out so that no one sender
// can hold the service: at most `total` connections, at most `perAddress` of them from one
// address, and a connection must complete its request within `requestMs` of being accepted (or of
// the first byte of a later request), however many bytes it trickles in meanwhile. When there is
// no room, the oldest connection still waiting for its request gives way to the new one; only
// when every connection in the way has completed one is the new one refused. The listener tells
// when a request is complete and closes the connections named by overdue() and by a Room.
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
        QString reason;
    };

    explicit ListenerSlots(const Limits &limits, QObject *parent = nullptr);

    const Limits &limits() const { return _limits; }
    // Apply to connections accepted from now on (and to the room left for them).
    void setLimits(const Limits &limits) { _limits = limits; }
    void setTotal(int count) { _limits.total = count; }
    void setPerAddress(int count) { _limits.perAddress = count; }
    void setRequestMs(int msecs) { _limits.requestMs = msecs; }

    Room roomFor(const QHostAddress &peer) const;
    // Takes a slot for an accepted connection; its request deadline starts now.
    void add(QAbstractSocket *socket, const QHostAddress &peer);
    void remove(QAbstractSocket *socket);
    // The connection sent a whole request: no deadline until its next one begins.
    void requestComplete(QAbstractSocket *socket);
    // Bytes of a new request arrived: its deadline runs from now (one already running stays).
    void requestStarted(QAbstractSocket *socket);
    bool awaitingRequest(QAbstractSocket *socket) const;
    int count() const { return int(_entries.size()); }

Q_SIGNALS:
    // The connection did not complete its request in time; the listener closes it.
    void overdue(QAbstractSocket *socket);

private:
    struct Entry
    {
        QAbstractSocket *socket = nullptr;
        QHostAddress peer;
        // Runs while a request is awaited; forever once it is complete.
        QDeadlineTimer deadline;
        bool awaiting = true;
    };

    qsizetype indexOf(const QAbstractSocket *socket) const;
    // The first (oldest) connection still awaiting a request, of peer when given.
    QAbstractSocket *oldestAwaiting(const QHostAddress *peer) const;
    void schedule();
    void expire();

    Limits _limits;
    // In the order the connections were accepted.
    QList<Entry> _entries;
    QTimer _timer;
};
