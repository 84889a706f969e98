#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUdpSocket>

#include <array>
#include <deque>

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
// new or changed reports, and hands them over one per period. Memory is bounded: at most maxIds
// ids are tracked until the next clear, and repeated drops are logged as periodic counts.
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
                                    int maxIds = ReportingDevices::DefaultMaxIds);
    ~ReportingDevicesWorker() override;

    quint16 localPort() const { return _socket ? _socket->localPort() : 0; }
    int historySize() const { return int(_history.size()); }
    int pendingSize() const { return int(_pendingOrder.size()); }

Q_SIGNALS:
    void incomingDeviceInfo(ReportingDevices::pDeviceInfo info);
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

private:
    void closeSockets();
    void bindSockets();
    void queueDeviceInfo(const ReportingDevices::pDeviceInfo &info);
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
    QStringList _addresses;
    QHash<quint32, QStringList> _history;
    // Ids in arrival order and the latest report of each, so a newer report of a waiting id
    // takes the older one's place.
    std::deque<quint32> _pendingOrder;
    QHash<quint32, ReportingDevices::pDeviceInfo> _pending;
    QTimer *_pendingTimer = nullptr;
    std::array<DropLog, int(DropKind::Count)> _drops{};
};

} // namespace __ReportingDevices
