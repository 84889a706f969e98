#include "services/reportingdevicesworker.h"

#include <QDebug>
#include <QNetworkDatagram>

namespace __ReportingDevices {

namespace {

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

ReportingDevicesWorker::ReportingDevicesWorker(const QHostAddress &bindAddress, int handOverMs, int maxIds)
    : _bindAddress(bindAddress)
    , _handOverMs(handOverMs)
    , _maxIds(maxIds)
{
}

ReportingDevicesWorker::~ReportingDevicesWorker()
{
    if (_pendingTimer)
        _pendingTimer->stop();
    closeSockets();
    flushDropCounts();
}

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

void ReportingDevicesWorker::stop()
{
    qInfo().noquote() << "ReportingDevicesWorker::stop";
    closeSockets();
}

void ReportingDevicesWorker::clearHistory()
{
    if (_history.isEmpty() && _pendingOrder.empty())
        return;
    qInfo().noquote() << "ReportingDevicesWorker::clearHistory";
    _history.clear();
    _pending.clear();
    _pendingOrder.clear();
    if (_pendingTimer)
        _pendingTimer->stop();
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
        const bool inUse = _socket->error() == QAbstractSocket::AddressInUseError;
        delete _socket;
        _socket = nullptr;
        Q_EMIT bindFailed(_port, inUse);
        Q_EMIT listening(0);
        return;
    }
    connect(_socket, &QUdpSocket::readyRead, this, &ReportingDevicesWorker::processPendingDatagrams);
    qWarning().noquote() << QStringLiteral("Reporting Device Server Bind IP: %1 ...").arg(_bindAddress.toString());
    Q_EMIT listening(_socket->localPort());
}

void ReportingDevicesWorker::processPendingDatagrams()
{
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
        if (length <= HeaderLength) {
            drop(DropKind::TooShort,
                 QStringLiteral("ReportingDevicesWorker::processPendingDatagrams drop packet because the packet_length "
                                "is not greater-equal to MSG_HEADER_LENGTH + 1"));
            continue;
        }
        const auto declared = quint8(_buffer[0]);
        if (length != declared) {
            drop(DropKind::LengthMismatch,
                 QStringLiteral("ReportingDevices::processPendingDatagrams drop packet because packet length: %1 "
                                "is not match with header length: %2")
                     .arg(length)
                     .arg(declared));
            continue;
        }
        if (_buffer[1] != StatusReportType)
            continue;
        const auto payloadLength = quint8(_buffer[4]);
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
        DropKind error = DropKind::Count;
        if (parseReport(address, fromPort, payload, info, &error))
            queueDeviceInfo(info);
        else if (error == DropKind::FewPairs)
            drop(error, QStringLiteral("ReportingDevices::parseMessage pairs.length() < 8, error"));
        else
            drop(error, QStringLiteral("ReportingDevices::parseMessage nv.length() != 2, error"));
    }
}

void ReportingDevicesWorker::queueDeviceInfo(const ReportingDevices::pDeviceInfo &info)
{
    if (!_pendingTimer) {
        _pendingTimer = new QTimer(this);
        _pendingTimer->setInterval(_handOverMs);
        connect(_pendingTimer, &QTimer::timeout, this, &ReportingDevicesWorker::proccessPendingInfo);
    }
    const quint32 id = info->_idNumber;
    const QStringList values = info->values();
    auto seen = _history.find(id);
    if (seen == _history.end()) {
        if (_history.size() >= _maxIds) {
            drop(DropKind::TooManyIds,
                 QStringLiteral("ReportingDevicesWorker: %1 device ids are tracked already, further ids are dropped "
                                "until the history is cleared")
                     .arg(_maxIds));
            return;
        }
        _history.insert(id, values);
    } else if (*seen == values) {
        return;
    } else {
        *seen = values;
    }
    auto waiting = _pending.find(id);
    if (waiting != _pending.end()) {
        *waiting = info;
    } else {
        _pending.insert(id, info);
        _pendingOrder.push_back(id);
    }
    // Restarting a running timer would starve the registry under a steady stream of reports.
    if (!_pendingTimer->isActive())
        _pendingTimer->start();
}

void ReportingDevicesWorker::proccessPendingInfo()
{
    if (!_pendingOrder.empty()) {
        const quint32 id = _pendingOrder.front();
        _pendingOrder.pop_front();
        const ReportingDevices::pDeviceInfo info = _pending.take(id);
        if (info)
            Q_EMIT incomingDeviceInfo(info);
    }
    if (_pendingOrder.empty() && _pendingTimer)
        _pendingTimer->stop();
}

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
