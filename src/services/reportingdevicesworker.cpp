/*
 * Turns status datagrams from a UDP socket into a paced stream of device reports. A restart
 * empties the history and binds the socket anew; its readyRead signal then drives
 * processPendingDatagrams, which checks the frame and passes what parses to queueDeviceInfo. That
 * compares the report with the values stored for its id and puts a new or changed one in a line,
 * from which a repeating timer hands over one report per tick. The history owns the state of an
 * id, while the age lists and lines hold ids and addresses tied to it by stored iterators, so
 * unlinking has to precede any change of the address or kind they were filed under.
 */
#include "services/reportingdevicesworker.h"

#include <QDebug>
#include <QNetworkDatagram>

#include <algorithm>
#include <utility>

namespace __ReportingDevices {

namespace {

// Byte 0 carries the length of the whole datagram, byte 1 its type and byte 4 the payload length,
// so the payload starts at byte 5. A payload of 20 bytes makes a datagram of 25, with 25 in byte 0
// and 20 in byte 4.
constexpr int HeaderLength = 4;
constexpr int PayloadOffset = 5;
constexpr char StatusReportType = 0x50;

const char *dropName(DropKind kind)
{
    switch (kind) {
    case DropKind::TooShort: return "too short";
    case DropKind::LengthMismatch: return "length mismatch";
    case DropKind::PayloadLength: return "sub payload length";
    case DropKind::FewPairs: return "too few pairs";
    case DropKind::BadPair: return "malformed pair";
    case DropKind::TooManyIds: return "too many device ids";
    default: return "other";
    }
}

} // namespace

// Both limits are raised to at least 1: with 0, makeRoomFor would take the front of an empty list.
ReportingDevicesWorker::ReportingDevicesWorker(const QHostAddress &bindAddress, int handOverMs, int maxIds,
                                               int maxIdsPerAddress)
    : _bindAddress(bindAddress)
    , _handOverMs(handOverMs)
    , _maxIds(qMax(1, maxIds))
    , _maxIdsPerAddress(qMax(1, maxIdsPerAddress))
{
}

ReportingDevicesWorker::~ReportingDevicesWorker()
{
    if (_pendingTimer)
        _pendingTimer->stop();
    closeSockets();
    flushDropCounts();
}

// The addresses are only logged and kept; the socket binds _bindAddress. A port given to setPort
// takes effect here, at the next bind. With the history cleared, the next report of any id counts
// as new.
void ReportingDevicesWorker::restart(const QStringList &addresses)
{
    QStringList quoted;
    for (const QString &address : addresses)
        quoted.append(QLatin1Char('"') + address + QLatin1Char('"'));
    qInfo().noquote() << QStringLiteral("ReportingDevicesWorker::restart (%1)").arg(quoted.join(QStringLiteral(", ")));
    _addresses = addresses;
    clearHistory();
    closeSockets();
    bindSockets();
}

// Only the listening ends: the history stays, and reports already waiting are still handed over by
// the timer.
void ReportingDevicesWorker::stop()
{
    qInfo().noquote() << "ReportingDevicesWorker::stop";
    closeSockets();
}

void ReportingDevicesWorker::clearHistory()
{
    // The age lists and both lines hold only ids that are in the history, so an empty history
    // means they are empty too.
    if (_history.empty())
        return;
    qInfo().noquote() << "ReportingDevicesWorker::clearHistory";
    _history.clear();
    _strangers.clear();
    _senders.clear();
    _knownLine = Line();
    _strangerLine = Line();
    _waiting = 0;
    if (_pendingTimer)
        _pendingTimer->stop();
    // Has to run before the reset below, which would discard a count not yet logged.
    flushDropCounts();
    // The id cap warns again after a clear.
    _drops[int(DropKind::TooManyIds)] = DropLog();
}

void ReportingDevicesWorker::closeSockets()
{
    if (!_socket)
        return;
    disconnect(_socket, nullptr, this, nullptr);
    delete _socket;
    _socket = nullptr;
}

// One socket on the wildcard address receives what a socket per local address would, and keeps
// listening when the PC has only loopback; senders stay plain IPv4.
void ReportingDevicesWorker::bindSockets()
{
    _socket = new QUdpSocket(this);
    if (!_socket->bind(_bindAddress, _port)) {
        qWarning().noquote() << QStringLiteral("Reporting Device Server failed to bind %1:%2: %3")
                                    .arg(_bindAddress.toString())
                                    .arg(_port)
                                    .arg(_socket->errorString());
        // The error is read before the socket is deleted, and _socket is null before the signals
        // go out, so a slot that asks for localPort gets 0.
        const bool inUse = _socket->error() == QAbstractSocket::AddressInUseError;
        delete _socket;
        _socket = nullptr;
        Q_EMIT bindFailed(_port, inUse);
        Q_EMIT listening(0);
        return;
    }
    connect(_socket, &QUdpSocket::readyRead, this, &ReportingDevicesWorker::processPendingDatagrams);
    qWarning().noquote() << QStringLiteral("Reporting Device Server Bind IP: %1 ...").arg(_bindAddress.toString());
    // The port is asked of the socket because the system picks one when _port is 0.
    Q_EMIT listening(_socket->localPort());
}

void ReportingDevicesWorker::processPendingDatagrams()
{
    // Only a readyRead of the current socket gets through; a direct call of this slot has no such
    // sender and does nothing.
    auto *socket = qobject_cast<QUdpSocket *>(sender());
    if (!socket || socket != _socket)
        return;
    // Every datagram is taken off the socket, so a bad one never holds back the next.
    while (_socket && _socket->hasPendingDatagrams()) {
        QHostAddress from;
        quint16 fromPort = 0;
        const qint64 length = _socket->readDatagram(_buffer.data(), MaxDatagram, &from, &fromPort);
        if (length < 0)
            break;
        // A datagram of 4 bytes or fewer has no byte 4, which is read below as the payload length.
        if (length <= HeaderLength) {
            drop(DropKind::TooShort,
                 QStringLiteral("ReportingDevicesWorker::processPendingDatagrams drop packet because the packet_length "
                                "is not greater-equal to MSG_HEADER_LENGTH + 1"));
            continue;
        }
        // Plain char may be signed: without the cast a length of 200 would read as -56 and never
        // match.
        const auto declared = quint8(_buffer[0]);
        if (length != declared) {
            drop(DropKind::LengthMismatch,
                 QStringLiteral("ReportingDevices::processPendingDatagrams drop packet because packet length: %1 "
                                "is not match with header length: %2")
                     .arg(length)
                     .arg(declared));
            continue;
        }
        // Datagrams of another type are passed over without being counted as drops.
        if (_buffer[1] != StatusReportType)
            continue;
        const auto payloadLength = quint8(_buffer[4]);
        // The payload must fill the rest of the datagram exactly, which keeps the text conversion
        // below within the bytes just received.
        if (payloadLength == 0 || payloadLength + PayloadOffset != length) {
            drop(DropKind::PayloadLength,
                 QStringLiteral("ReportingDevices::processPendingDatagrams drop packet because the sub payload length "
                                "is incorrect"));
            continue;
        }
        const QString payload = QString::fromUtf8(_buffer.data() + PayloadOffset, payloadLength);
        // A dual-stack peer form never reaches here: the socket is IPv4 only.
        const QString address = from.toString();
        ReportingDevices::pDeviceInfo info;
        // parseReport has to set the kind whenever it fails: drop uses it as an index into _drops,
        // and Count lies past the end.
        DropKind error = DropKind::Count;
        if (parseReport(address, fromPort, payload, info, &error))
            queueDeviceInfo(info, from.toIPv4Address());
        else if (error == DropKind::FewPairs)
            drop(error, QStringLiteral("ReportingDevices::parseMessage pairs.length() < 8, error"));
        else
            drop(error, QStringLiteral("ReportingDevices::parseMessage nv.length() != 2, error"));
    }
}

// The ids must come sorted, as isKnown searches them by halving. Only ids whose kind changed are
// touched, and _waiting stays the same because a waiting report merely changes lines.
void ReportingDevicesWorker::setKnownIds(const QList<quint32> &sortedIds)
{
    _knownIds.assign(sortedIds.cbegin(), sortedIds.cend());
    for (auto seen = _history.begin(); seen != _history.end(); ++seen) {
        const bool known = isKnown(seen->first);
        if (known == seen->second.known)
            continue;
        // A waiting report moves to the line of its new kind, behind its sender's others there.
        const bool waiting = bool(seen->second.pending);
        // dequeue picks the line by the known flag, so it has to run before the flag changes, and
        // enqueue after it.
        if (waiting)
            dequeue(seen);
        if (known)
            unlinkStranger(seen);
        seen->second.known = known;
        if (!known)
            linkStranger(seen);
        if (waiting)
            enqueue(seen);
    }
}

bool ReportingDevicesWorker::isKnown(quint32 id) const
{
    return std::binary_search(_knownIds.cbegin(), _knownIds.cend(), id);
}

// Appending makes the id the most recently seen in both lists. entry.address must be set first,
// and the iterators kept here let unlinkStranger erase without a search.
void ReportingDevicesWorker::linkStranger(History::iterator seen)
{
    const quint32 id = seen->first;
    Seen &entry = seen->second;
    Sender &sender = _senders[entry.address];
    entry.age = _strangers.insert(_strangers.end(), id);
    entry.senderAge = sender.seen.insert(sender.seen.end(), id);
}

// entry.address must still be the one the id was linked under. A sender left without ids is
// removed, so _senders holds no empty lists.
void ReportingDevicesWorker::unlinkStranger(History::iterator seen)
{
    Seen &entry = seen->second;
    const auto found = _senders.find(entry.address);
    Q_ASSERT(found != _senders.end());
    Sender &sender = found->second;
    _strangers.erase(entry.age);
    sender.seen.erase(entry.senderAge);
    if (sender.seen.empty())
        _senders.erase(found);
}

// A sender gets a turn, at the end, only with its first waiting report; further ones join its
// list. The address is kept in waitingFrom as well, because entry.address can change while the
// report waits.
void ReportingDevicesWorker::enqueue(History::iterator seen)
{
    Seen &entry = seen->second;
    Line &line = entry.known ? _knownLine : _strangerLine;
    const auto [place, first] = line.senders.try_emplace(entry.address);
    Waiting &waiting = place->second;
    if (first)
        waiting.turn = line.turns.insert(line.turns.end(), entry.address);
    entry.waitingFrom = entry.address;
    entry.waitingAt = waiting.ids.insert(waiting.ids.end(), seen->first);
}

// Leaves pending and _waiting as they are; the caller settles them. A sender with nothing left to
// wait for loses its turn too.
void ReportingDevicesWorker::dequeue(History::iterator seen)
{
    Seen &entry = seen->second;
    Line &line = entry.known ? _knownLine : _strangerLine;
    const auto place = line.senders.find(entry.waitingFrom);
    Q_ASSERT(place != line.senders.end());
    place->second.ids.erase(entry.waitingAt);
    if (place->second.ids.empty()) {
        line.turns.erase(place->second.turn);
        line.senders.erase(place);
    }
}

// Forgetting one id of a full sender also frees a place in the overall count, so one branch is
// enough. With a limit of 2 per address and ids 7 and 9 from a sender, 7 seen longest ago, a new
// id 11 from it pushes out 7.
void ReportingDevicesWorker::makeRoomFor(quint32 address)
{
    const auto sender = _senders.find(address);
    if (sender != _senders.end() && int(sender->second.seen.size()) >= _maxIdsPerAddress) {
        drop(DropKind::TooManyIds,
             QStringLiteral("ReportingDevicesWorker: %1 sends reports of more than %2 device ids outside the device "
                            "list; the longest unseen of them give way")
                 .arg(QHostAddress(address).toString())
                 .arg(_maxIdsPerAddress));
        forget(sender->second.seen.front());
    } else if (int(_strangers.size()) >= _maxIds) {
        drop(DropKind::TooManyIds,
             QStringLiteral("ReportingDevicesWorker: %1 device ids outside the device list are tracked already; the "
                            "longest unseen give way")
                 .arg(_maxIds));
        forget(_strangers.front());
    }
}

// For ids outside the device list only, since it unlinks them from the age lists. A report still
// waiting is discarded without a hand-over. The id is taken by value because the list node it was
// read from is destroyed here.
void ReportingDevicesWorker::forget(quint32 id)
{
    const auto seen = _history.find(id);
    if (seen == _history.end())
        return;
    unlinkStranger(seen);
    if (seen->second.pending) {
        dequeue(seen);
        --_waiting;
    }
    _history.erase(seen);
    Q_EMIT forgotten(id);
}

void ReportingDevicesWorker::queueDeviceInfo(const ReportingDevices::pDeviceInfo &info, quint32 address)
{
    if (!_pendingTimer) {
        _pendingTimer = new QTimer(this);
        _pendingTimer->setInterval(_handOverMs);
        connect(_pendingTimer, &QTimer::timeout, this, &ReportingDevicesWorker::proccessPendingInfo);
    }
    const quint32 id = info->_idNumber;
    QStringList values = info->values();
    auto seen = _history.find(id);
    if (seen == _history.end()) {
        const bool known = isKnown(id);
        // Room is made before the new id is linked, so it cannot be the one to give way.
        if (!known)
            makeRoomFor(address);
        seen = _history.emplace(id, Seen()).first;
        seen->second.values = std::move(values);
        seen->second.address = address;
        seen->second.known = known;
        if (!known)
            linkStranger(seen);
    } else {
        Seen &entry = seen->second;
        if (!entry.known) {
            // Seen again: the last to give way, and counted against the address it comes from now.
            unlinkStranger(seen);
            entry.address = address;
            linkStranger(seen);
        } else {
            entry.address = address;
        }
        // An unchanged report has renewed the id's age and address by now, but nothing is handed
        // over for it.
        if (entry.values == values)
            return;
        entry.values = std::move(values);
        // A newer report of a waiting id takes the older one's place in the line of the sender it
        // comes from.
        if (entry.pending && entry.waitingFrom != address) {
            dequeue(seen);
            enqueue(seen);
        }
    }
    setPending(seen, info);
    // Restarting a running timer would starve the registry under a steady stream of reports.
    if (!_pendingTimer->isActive())
        _pendingTimer->start();
}

// At most one report per id waits, so _waiting counts ids, and a device that changes faster than
// the hand-over delivers only its latest state.
void ReportingDevicesWorker::setPending(History::iterator seen, const ReportingDevices::pDeviceInfo &info)
{
    Seen &entry = seen->second;
    // A newer report of a waiting id takes the older one's place.
    if (entry.pending) {
        entry.pending = info;
        return;
    }
    entry.pending = info;
    ++_waiting;
    enqueue(seen);
}

// While both lines hold reports, the known one goes first and they alternate from there. Within a
// line, if sender A waits with ids 1 and 2 and B with 3, the order is 1, 3, 2.
void ReportingDevicesWorker::proccessPendingInfo()
{
    // The two lines take turns while both have reports waiting.
    const bool known = !_knownLine.turns.empty() && (_strangerLine.turns.empty() || !_knownHandedLast);
    Line &line = known ? _knownLine : _strangerLine;
    if (!line.turns.empty()) {
        _knownHandedLast = known;
        // Splicing moves the node without invalidating the stored turn iterator, so dequeue can
        // still erase the turn when this was the sender's last report.
        const quint32 address = line.turns.front();
        // The sender's next report waits for its next turn, behind every other sender's.
        line.turns.splice(line.turns.end(), line.turns, line.turns.begin());
        const auto seen = _history.find(line.senders.at(address).ids.front());
        Q_ASSERT(seen != _history.end() && seen->second.pending);
        dequeue(seen);
        // The entry is emptied and the count lowered before the signal, so a slot that gets back
        // into the worker finds consistent state; the entry is not used after it.
        const ReportingDevices::pDeviceInfo info = std::exchange(seen->second.pending, {});
        --_waiting;
        if (info)
            Q_EMIT incomingDeviceInfo(info);
    }
    if (_waiting == 0 && _pendingTimer)
        _pendingTimer->stop();
}

// The first drop of a kind is logged in full, later ones are counted. After a first drop at 0 s
// and five more by 3 s, one at 12 s logs 6 and starts a new interval. No timer is involved: a
// count waits for the next drop of its kind or for flushDropCounts.
void ReportingDevicesWorker::drop(DropKind kind, const QString &firstLine)
{
    DropLog &log = _drops[int(kind)];
    if (!log.logged) {
        log.logged = true;
        log.since.start();
        if (kind == DropKind::TooManyIds)
            qWarning().noquote() << firstLine;
        else
            qInfo().noquote() << firstLine;
        return;
    }
    ++log.suppressed;
    if (log.since.elapsed() >= DropLogIntervalMs)
        logDropCount(kind);
}

void ReportingDevicesWorker::logDropCount(DropKind kind)
{
    DropLog &log = _drops[int(kind)];
    qWarning().noquote() << QStringLiteral("ReportingDevicesWorker: %1 more reports dropped (%2)")
                                .arg(log.suppressed)
                                .arg(QLatin1String(dropName(kind)));
    // Zeroing the count keeps a later flush from logging the same drops again.
    log.suppressed = 0;
    log.since.start();
}

void ReportingDevicesWorker::flushDropCounts()
{
    for (int i = 0; i < int(DropKind::Count); ++i) {
        if (_drops[i].suppressed > 0)
            logDropCount(DropKind(i));
    }
}

} // namespace __ReportingDevices
