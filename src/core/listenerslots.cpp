#include "core/listenerslots.h"

#include <QAbstractSocket>

#include <algorithm>
#include <limits>
#include <utility>

ListenerSlots::ListenerSlots(const Limits &limits, QObject *parent)
    : QObject(parent)
    , _limits(limits)
{
    _clock.start();
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, &ListenerSlots::expire);
}

ListenerSlots::Room ListenerSlots::roomFor(const QHostAddress &peer) const
{
    Room room;
    qsizetype fromPeer = 0;
    for (const Entry &entry : _entries) {
        if (entry.socket && entry.peer == peer)
            ++fromPeer;
    }
    const Entry *givesWay = nullptr;
    // A sender that has used up its share only ever makes room among its own connections.
    if (fromPeer >= _limits.perAddress) {
        givesWay = givingWay(&peer, true);
        if (!givesWay) {
            room.admit = false;
            room.reason = QStringLiteral("already %1 connections from this address").arg(fromPeer);
            return room;
        }
    } else if (count() >= _limits.total) {
        givesWay = givingWay(nullptr, false);
        // The user's own devices are bounded by the list they are in, not by strangers' room.
        if (!givesWay && !_kept(peer)) {
            room.admit = false;
            room.reason = QStringLiteral("already %1 clients").arg(count());
            return room;
        }
    }
    if (givesWay) {
        room.givesWay = givesWay->socket.data();
        room.givesWayIdle = !givesWay->awaiting;
    }
    return room;
}

void ListenerSlots::add(QAbstractSocket *socket, const QHostAddress &peer)
{
    if (!socket || indexOf(socket) >= 0)
        return;
    _entries.removeIf([](const Entry &entry) { return !entry.socket; });
    Entry entry{socket, peer, QDeadlineTimer(_limits.requestMs), true, _clock.elapsed()};
    // A kept peer is never cut for being slow to start.
    if (_kept(peer)) {
        entry.awaiting = false;
        entry.deadline = QDeadlineTimer(QDeadlineTimer::Forever);
    }
    _entries.append(std::move(entry));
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
    entry.activeAt = _clock.elapsed();
    schedule();
}

void ListenerSlots::requestStarted(QAbstractSocket *socket)
{
    const qsizetype index = indexOf(socket);
    if (index < 0)
        return;
    Entry &entry = _entries[index];
    entry.activeAt = _clock.elapsed();
    if (entry.awaiting || _kept(entry.peer))
        return;
    entry.awaiting = true;
    entry.deadline = QDeadlineTimer(_limits.requestMs);
    schedule();
}

void ListenerSlots::touch(QAbstractSocket *socket)
{
    const qsizetype index = indexOf(socket);
    if (index >= 0)
        _entries[index].activeAt = _clock.elapsed();
}

bool ListenerSlots::awaitingRequest(QAbstractSocket *socket) const
{
    const qsizetype index = indexOf(socket);
    return index >= 0 && _entries.at(index).awaiting;
}

int ListenerSlots::count() const
{
    return int(std::count_if(_entries.cbegin(), _entries.cend(),
                             [](const Entry &entry) { return !entry.socket.isNull(); }));
}

qsizetype ListenerSlots::indexOf(const QAbstractSocket *socket) const
{
    if (!socket)
        return -1;
    for (qsizetype i = 0; i < _entries.size(); ++i) {
        if (_entries.at(i).socket.data() == socket)
            return i;
    }
    return -1;
}

const ListenerSlots::Entry *ListenerSlots::givingWay(const QHostAddress *peer, bool withKept) const
{
    const Entry *idlest = nullptr;
    for (const Entry &entry : _entries) {
        if (!entry.socket || (peer && entry.peer != *peer) || (!withKept && _kept(entry.peer)))
            continue;
        if (entry.awaiting)
            return &entry;
        if (!idlest || entry.activeAt < idlest->activeAt)
            idlest = &entry;
    }
    return idlest;
}

// One timer for the earliest deadline: the slots are few, a pass over them is cheap.
void ListenerSlots::schedule()
{
    qint64 earliest = std::numeric_limits<qint64>::max();
    for (const Entry &entry : std::as_const(_entries)) {
        if (entry.socket && entry.awaiting)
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
    QList<QPointer<QAbstractSocket>> late;
    for (Entry &entry : _entries) {
        if (!entry.socket || !entry.awaiting || !entry.deadline.hasExpired())
            continue;
        // A peer that became one of the kept ones while it was waiting keeps its connection.
        if (_kept(entry.peer)) {
            entry.awaiting = false;
            entry.deadline = QDeadlineTimer(QDeadlineTimer::Forever);
            continue;
        }
        late.append(entry.socket);
    }
    for (const QPointer<QAbstractSocket> &socket : std::as_const(late)) {
        const qsizetype index = indexOf(socket.data());
        if (index < 0)
            continue;
        // The slot is free whether or not the listener manages to close the connection.
        _entries.removeAt(index);
        Q_EMIT overdue(socket.data());
    }
    schedule();
}
