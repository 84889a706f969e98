#include "core/listenerslots.h"

#include <QAbstractSocket>

#include <limits>
#include <utility>

ListenerSlots::ListenerSlots(const Limits &limits, QObject *parent)
    : QObject(parent)
    , _limits(limits)
{
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, &ListenerSlots::expire);
}

ListenerSlots::Room ListenerSlots::roomFor(const QHostAddress &peer) const
{
    Room room;
    qsizetype fromPeer = 0;
    for (const Entry &entry : _entries) {
        if (entry.peer == peer)
            ++fromPeer;
    }
    // A sender that has used up its share only ever makes room among its own connections.
    if (fromPeer >= _limits.perAddress) {
        room.givesWay = oldestAwaiting(&peer);
        if (!room.givesWay) {
            room.admit = false;
            room.reason = QStringLiteral("already %1 connections from this address").arg(fromPeer);
        }
        return room;
    }
    if (_entries.size() >= _limits.total) {
        room.givesWay = oldestAwaiting(nullptr);
        if (!room.givesWay) {
            room.admit = false;
            room.reason = QStringLiteral("already %1 clients").arg(_entries.size());
        }
    }
    return room;
}

void ListenerSlots::add(QAbstractSocket *socket, const QHostAddress &peer)
{
    if (!socket || indexOf(socket) >= 0)
        return;
    _entries.append({socket, peer, QDeadlineTimer(_limits.requestMs), true});
    schedule();
}

void ListenerSlots::remove(QAbstractSocket *socket)
{
    const qsizetype index = indexOf(socket);
    if (index < 0)
        return;
    _entries.removeAt(index);
    schedule();
}

void ListenerSlots::requestComplete(QAbstractSocket *socket)
{
    const qsizetype index = indexOf(socket);
    if (index < 0)
        return;
    Entry &entry = _entries[index];
    entry.awaiting = false;
    entry.deadline = QDeadlineTimer(QDeadlineTimer::Forever);
    schedule();
}

void ListenerSlots::requestStarted(QAbstractSocket *socket)
{
    const qsizetype index = indexOf(socket);
    if (index < 0 || _entries.at(index).awaiting)
        return;
    Entry &entry = _entries[index];
    entry.awaiting = true;
    entry.deadline = QDeadlineTimer(_limits.requestMs);
    schedule();
}

bool ListenerSlots::awaitingRequest(QAbstractSocket *socket) const
{
    const qsizetype index = indexOf(socket);
    return index >= 0 && _entries.at(index).awaiting;
}

qsizetype ListenerSlots::indexOf(const QAbstractSocket *socket) const
{
    for (qsizetype i = 0; i < _entries.size(); ++i) {
        if (_entries.at(i).socket == socket)
            return i;
    }
    return -1;
}

QAbstractSocket *ListenerSlots::oldestAwaiting(const QHostAddress *peer) const
{
    for (const Entry &entry : _entries) {
        if (entry.awaiting && (!peer || entry.peer == *peer))
            return entry.socket;
    }
    return nullptr;
}

// One timer for the earliest deadline: the slots are few, a pass over them is cheap.
void ListenerSlots::schedule()
{
    qint64 earliest = std::numeric_limits<qint64>::max();
    for (const Entry &entry : std::as_const(_entries)) {
        if (entry.awaiting)
            earliest = qMin(earliest, entry.deadline.remainingTime());
    }
    if (earliest == std::numeric_limits<qint64>::max()) {
        _timer.stop();
        return;
    }
    _timer.start(int(qBound(qint64(0), earliest, qint64(std::numeric_limits<int>::max()))));
}

void ListenerSlots::expire()
{
    // Collected first: the listener removes each connection it closes while it is told.
    QList<QAbstractSocket *> late;
    for (const Entry &entry : std::as_const(_entries)) {
        if (entry.awaiting && entry.deadline.hasExpired())
            late.append(entry.socket);
    }
    for (QAbstractSocket *socket : std::as_const(late)) {
        const qsizetype index = indexOf(socket);
        if (index < 0)
            continue;
        // The slot is free whether or not the listener manages to close the connection.
        _entries.removeAt(index);
        Q_EMIT overdue(socket);
    }
    schedule();
}
