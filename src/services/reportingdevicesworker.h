#pragma once

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUdpSocket>

#include <array>
#include <list>
#include <unordered_map>
#include <vector>

#include "services/reportingdevices.h"

namespace __ReportingDevices {

// Why a datagram or payload was not turned into a report.
enum class DropKind {
    TooShort = 0,
    LengthMismatch,
    PayloadLength,
    FewPairs,
    BadPair,
    TooManyIds,
    Count
};

// Builds a report from a payload without logging; the kind of failure in error.
bool parseReport(const QString &address, quint16 port, const QString &payload, ReportingDevices::pDeviceInfo &info,
                 DropKind *error);

// The status-report listener. It lives in the registry's listener thread, reads datagrams from
// one IPv4 socket, drops malformed ones, keeps the last values of every numeric id to pass on only
// new or changed reports, and hands them over one per period. Anyone on the network can send a
// report with any id, so the ids of devices in the device list (setKnownIds) are kept apart: they
// are always tracked. Of the other ids at most maxIds are tracked, at most maxIdsPerAddress from
// one sender address; a new id beyond that makes the longest unseen one of that sender (or of all)
// give way, and the registry is told (forgotten). Reports wait in two lines, one for the ids of
// the device list and one for the others, which take turns at the hand-over; in each line the
// senders take turns, so neither a sender with many ids, nor one that sends the device list's ids,
// holds back another sender's report. Repeated drops are logged as periodic counts.
class ReportingDevicesWorker final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportingDevicesWorker)

public:
    static constexpr int BufferSize = 256;
    static constexpr int MaxDatagram = 255;
    static constexpr int DropLogIntervalMs = 10000;

    explicit ReportingDevicesWorker(const QHostAddress &bindAddress = QHostAddress(QHostAddress::AnyIPv4),
                                    int handOverMs = ReportingDevices::DefaultHandOverMs,
                                    int maxIds = ReportingDevices::DefaultMaxIds,
                                    int maxIdsPerAddress = ReportingDevices::DefaultMaxIdsPerAddress);
    ~ReportingDevicesWorker() override;

    quint16 localPort() const { return _socket ? _socket->localPort() : 0; }
    int historySize() const { return int(_history.size()); }
    int pendingSize() const { return _waiting; }

Q_SIGNALS:
    void incomingDeviceInfo(ReportingDevices::pDeviceInfo info);
    // An id outside the device list gave way to newer ones; its next report counts as new.
    void forgotten(quint32 idNumber);
    void listening(quint16 port);
    // The bind of port failed; portInUse when another socket holds it. listening(0) follows.
    void bindFailed(quint16 port, bool portInUse);

public Q_SLOTS:
    void setPort(quint16 port) { _port = port; }
    void restart(const QStringList &addresses);
    void stop();
    void clearHistory();
    void processPendingDatagrams();
    void proccessPendingInfo();
    // The numeric ids of the devices in the device list, sorted.
    void setKnownIds(const QList<quint32> &sortedIds);

private:
    using Ids = std::list<quint32>;

    // What the worker keeps of one numeric id.
    struct Seen
    {
        QStringList values;
        quint32 address = 0;
        bool known = false;
        // Places in _strangers and in its sender's list (an id outside the device list only).
        Ids::iterator age;
        Ids::iterator senderAge;
        // The report waiting for its hand-over, the sender it waits under and its place there.
        ReportingDevices::pDeviceInfo pending;
        quint32 waitingFrom = 0;
        Ids::iterator waitingAt;
    };
    // The ids outside the device list that came from one address, longest unseen first.
    struct Sender
    {
        Ids seen;
    };
    // The reports of one sender waiting in a line, oldest first, and its place among the turns.
    struct Waiting
    {
        Ids ids;
        std::list<quint32>::iterator turn;
    };
    // Reports waiting for the hand-over: one list per sender, and the senders in turn.
    struct Line
    {
        std::unordered_map<quint32, Waiting> senders;
        std::list<quint32> turns;
    };
    using History = std::unordered_map<quint32, Seen>;

    void closeSockets();
    void bindSockets();
    void queueDeviceInfo(const ReportingDevices::pDeviceInfo &info, quint32 address);
    bool isKnown(quint32 id) const;
    // Enters a stranger id in the age lists of all and of its sender ...
    void linkStranger(History::iterator seen);
    // ... and takes it out of them.
    void unlinkStranger(History::iterator seen);
    // Puts the id's report at the end of its sender's list in the line of its kind ...
    void enqueue(History::iterator seen);
    // ... and takes it out again.
    void dequeue(History::iterator seen);
    void makeRoomFor(quint32 address);
    void forget(quint32 id);
    void setPending(History::iterator seen, const ReportingDevices::pDeviceInfo &info);
    void drop(DropKind kind, const QString &firstLine);
    void flushDropCounts();
    void logDropCount(DropKind kind);

    struct DropLog
    {
        bool logged = false;
        qint64 suppressed = 0;
        QElapsedTimer since;
    };

    std::array<char, BufferSize> _buffer{};
    QUdpSocket *_socket = nullptr;
    QHostAddress _bindAddress;
    quint16 _port = ReportingDevices::DefaultPort;
    int _handOverMs;
    int _maxIds;
    int _maxIdsPerAddress;
    QStringList _addresses;
    // Node containers: the lines below hold places in each other that must not move.
    History _history;
    std::vector<quint32> _knownIds;
    // The ids outside the device list, longest unseen first.
    Ids _strangers;
    std::unordered_map<quint32, Sender> _senders;
    // Reports of the device list's ids, and of the others.
    Line _knownLine;
    Line _strangerLine;
    // Which line had the last hand-over, when both had reports waiting.
    bool _knownHandedLast = false;
    int _waiting = 0;
    QTimer *_pendingTimer = nullptr;
    std::array<DropLog, int(DropKind::Count)> _drops{};
};

} // namespace __ReportingDevices
