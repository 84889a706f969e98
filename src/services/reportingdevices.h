#pragma once

#include <QHash>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QObject>
#include <QSharedPointer>
#include <QThread>
#include <QTimer>

#include <optional>
#include <vector>

#include "core/reportserverport.h"
#include "core/timercallback.h"
#include "devicemanager/devicemanager.h"
#include "services/reportingdeviceinfo.h"

namespace __ReportingDevices {
class ReportingDevicesWorker;
}

// How the registry listens; the program takes the defaults, tests bind loopback.
struct ReportingDevicesOptions
{
    // Any IPv4 address of the PC; tests bind 127.0.0.1.
    QHostAddress bindAddress = QHostAddress(QHostAddress::AnyIPv4);
    // The port of the settings unless given; 0 lets the system choose.
    std::optional<quint16> port;
    int handOverMs = 100;
    // Ids outside the device list that the listener tracks, in all and from one address.
    int maxIds = 16384;
    int maxIdsPerAddress = 1024;
    // Whether the PC's address changes restart the listener.
    bool followAddressChanges = true;
    // How often a scheduled address correction is asked of the device manager.
    int ipCorrectionPeriodMs = 200;
};

// The registry of devices that send status reports to this PC. It runs the listener worker in a
// thread of its own, keeps one report per numeric id and links each report with the managed
// devices of the same id. Everything here belongs to the GUI thread; the worker is reached only
// through queued calls and answers only through its queued signal.
class ReportingDevices final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportingDevices)

public:
    using pDeviceInfo = QSharedPointer<__ReportingDevices::_DeviceInfo>;

    static constexpr quint16 DefaultPort = ReportServerPort::Default;
    static constexpr int DefaultHandOverMs = 100;
    static constexpr int DefaultMaxIds = 16384;
    static constexpr int DefaultMaxIdsPerAddress = 1024;

    // Where the managed devices come from (the device manager's list).
    struct DeviceSource
    {
        QList<Device *> (*function)(void *context) = nullptr;
        void *context = nullptr;
    };

    // Asks the device manager to change a device with a change set (DeviceManager::
    // requestChangeDevice); null when it refuses at once.
    struct ChangeRequester
    {
        DeviceManager::pResult (*function)(void *context, Device *device,
            const DeviceManager::pDeviceChanges &changes) = nullptr;
        void *context = nullptr;
    };

    using Options = ReportingDevicesOptions;

    static ReportingDevices *getInstance();

    ReportingDevices();
    explicit ReportingDevices(const Options &options);
    ~ReportingDevices() override;

    static bool parseMessage(const QString &address, quint16 port, const QString &payload, pDeviceInfo &info);

    void setDeviceSource(const DeviceSource &source)
    {
        _deviceSource = source;
        _indexStale = true;
        _scheduleKnownIds();
    }
    void setChangeRequester(const ChangeRequester &requester) { _changeRequester = requester; }

    // Address correction: a managed device that is offline while reports of its id come from
    // another address is moved to that address, one device manager request per period. Reports
    // are unchecked datagrams, so a device that knows a MAC address is only moved by a report that
    // carries the same one, and the senders take turns (the oldest report of the sender served
    // longest ago goes first): one that sends many ids holds back no other. Off by default.
    void setIpCorrectionEnabled(bool on);
    void pauseIpCorrection();
    void resumeIpCorrection();
    bool isIpCorrectionEnabled() const { return _ipCorrectionEnabled; }
    bool isIpCorrectionRunning() const { return _ipCorrectionTimer.timer.isActive(); }
    QList<pDeviceInfo> ipCorrectionSchedule() const { return _ipCorrectionSchedule; }
    // The first device of the report that is offline at another address, or null.
    static Device *_findIpCorrectionTarget(const pDeviceInfo &report);

    void restart();
    void clearHistory();
    // Every report of the registry, in the order of their record addresses.
    QList<pDeviceInfo> deviceInfos() const;
    bool isAdded(const pDeviceInfo &info) const { return info && info->_added; }
    QStringList hostAddresses() const;
    // The port the listener bound last, 0 before the first bind succeeded.
    quint16 listeningPort() const { return _listeningPort; }
    // The port the last bind failed on, 0 when the listener listens (or has not tried yet).
    quint16 failedPort() const { return _failedPort; }
    bool isFailedPortInUse() const { return _failedPortInUse; }

Q_SIGNALS:
    void incomingNewDevice(ReportingDevices::pDeviceInfo info);
    void update(ReportingDevices::pDeviceInfo info);
    // A report of a device outside the device list left the registry, to bound it against a
    // flood of made-up ids.
    void forgotten(ReportingDevices::pDeviceInfo info);
    void reset();
    // The listener bound (port) or failed to (0).
    void listening(quint16 port);
    // The listener could not bind port: no report reaches the program until the port changes.
    void listenFailed(quint16 port, bool portInUse);

public Q_SLOTS:
    void slot_incomingDeviceInfo(const ReportingDevices::pDeviceInfo &info);
    void deviceInstalled(Device *device);
    void deviceUninstalled(Device *device);
    void deviceIdChanged(Device *device);
    void deviceIpChanged(Device *device);
    void addrChange(const QNetworkInterface &iface, const QString &oldIp, const QString &newIp);

private:
    QList<Device *> managedDevices() const;
    // The listener keeps the ids of the device list apart: it learns them a few times a second at
    // most, however many devices the manager announces.
    void _scheduleKnownIds();
    void _sendKnownIds();
    void onForgotten(quint32 idNumber);
    // Rebuilds the index when the manager's list or a device's id changed since it was built.
    void _refreshIndex();
    static bool isLinkable(const Device *device);
    // Links the device to the report, taking it from the report it was linked to first; with
    // announce, the report's flag, correction and update follow at once (a new report sets them
    // once for all its devices).
    void _moveLink(Device *device, const pDeviceInfo &report, bool announce);
    void unlink(Device *device);
    // The report loses the device from its list (the device's own entry is the caller's).
    void _dropFromReport(__ReportingDevices::_DeviceInfo *report, Device *device);
    void onListening(quint16 port);
    void onBindFailed(quint16 port, bool portInUse);

    void _scheduleIpCorrection(const pDeviceInfo &report);
    void _removeIpCorrectionSchedule(const pDeviceInfo &report);
    void _clearIpCorrectionSchedule();
    pDeviceInfo _takeNextIpCorrection();
    void _scheduleWhenTargeted(const pDeviceInfo &report);
    void _handlingIpCorrectionRouting();
    static void _ipCorrectionEntry(void *context);
    static void _ipCorrectionResult(void *context, DeviceManager::Result *result);
    static void _deleteDeviceInfoHolder(void *context, DeviceManager::Result *result);

    Options _options;
    QThread _thread;
    __ReportingDevices::ReportingDevicesWorker *_worker = nullptr;
    // The registry: one report per numeric id; a report's _devices is its list of linked devices.
    QHash<quint32, pDeviceInfo> _reportsById;
    // The report each linked device is in; _reportsById holds those reports (it never lets one
    // go while a device is linked to it), so a plain pointer is enough here.
    QHash<Device *, __ReportingDevices::_DeviceInfo *> _reportsByDevice;
    DeviceSource _deviceSource;
    // The linkable managed devices sorted by numeric id (then by their place in the manager's
    // list), so a new report finds its devices without a pass over the whole list. The ids and
    // the devices are two flat arrays: a search reads only the ids, a few kilobytes that stay in
    // the cache, and building the index takes one allocation each, not one per id. The index
    // keeps a copy of the list it was built from: while that copy shares the source's list, the
    // source has not changed it (a change would have detached it). A device's id can change in
    // place, without a word to the registry: the devices' id generation tells.
    QList<Device *> _indexedDevices;
    std::vector<quint32> _indexIds;
    std::vector<Device *> _indexDevices;
    quint64 _indexedIdGeneration = 0;
    bool _indexStale = true;
    QTimer _knownIdsTimer;
    QList<quint32> _sentKnownIds;
    quint16 _listeningPort = 0;
    quint16 _failedPort = 0;
    bool _failedPortInUse = false;

    ChangeRequester _changeRequester;
    bool _ipCorrectionEnabled = false;
    TimerCallback _ipCorrectionTimer{this};
    // Oldest first; a report carries its _ipCorrectionScheduled mark exactly while it is here.
    QList<pDeviceInfo> _ipCorrectionSchedule;
    // When each sender's report was last taken from the schedule (a count of takes), so that the
    // senders take turns; forgotten whenever the schedule runs empty.
    QHash<quint32, quint64> _ipCorrectionServed;
    quint64 _ipCorrectionTakes = 0;
};

Q_DECLARE_METATYPE(ReportingDevices::pDeviceInfo)
