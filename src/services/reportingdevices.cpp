#include "services/reportingdevices.h"

#include <QDebug>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <limits>
#include <utility>

#include "core/notifyaddrchange.h"
#include "core/reportserverport.h"
#include "services/reportingdevicesworker.h"
#include "services/serviceslog.h"

using __ReportingDevices::ReportingDevicesWorker;

namespace {

constexpr int KnownIdsDelayMs = 250;

// Keeps a report alive while the device manager works on the change asked for it.
struct IpCorrectionHolder
{
    QPointer<ReportingDevices> registry;
    ReportingDevices::pDeviceInfo report;
};

bool sameMac(const QString &known, const QString &reported)
{
    return !known.isEmpty() && known.compare(reported.trimmed(), Qt::CaseInsensitive) == 0;
}

// A device that knows a MAC address is only moved by a report with the same one: anyone on the
// network can send a report with a device's id.
bool macAllows(const Device *device, const ReportingDevices::pDeviceInfo &report)
{
    using Info = Device::DeviceInfo;
    const QString wifi = device->getInfo(Info::e_Device_WifiMac).trimmed();
    const QString lan = device->getInfo(Info::e_Device_EthernetMac).trimmed();
    if (wifi.isEmpty() && lan.isEmpty())
        return true;
    return sameMac(wifi, report->value(Info::e_Device_WifiMac)) || sameMac(lan, report->value(Info::e_Device_EthernetMac));
}

} // namespace

ReportingDevices *ReportingDevices::getInstance()
{
    static auto *instance = new ReportingDevices;
    return instance;
}

ReportingDevices::ReportingDevices()
    : ReportingDevices(Options())
{
}

ReportingDevices::ReportingDevices(const Options &options)
    : _options(options)
{
    qRegisterMetaType<ReportingDevices::pDeviceInfo>("ReportingDevices::pDeviceInfo");
    _worker = new ReportingDevicesWorker(_options.bindAddress, _options.handOverMs, _options.maxIds,
                                         _options.maxIdsPerAddress);
    _worker->moveToThread(&_thread);
    _thread.setObjectName(QStringLiteral("ReportingDevices"));
    _thread.start(QThread::currentThread()->priority());
    connect(_worker, &ReportingDevicesWorker::incomingDeviceInfo, this, &ReportingDevices::slot_incomingDeviceInfo,
            Qt::QueuedConnection);
    connect(_worker, &ReportingDevicesWorker::bindFailed, this, &ReportingDevices::onBindFailed, Qt::QueuedConnection);
    connect(_worker, &ReportingDevicesWorker::listening, this, &ReportingDevices::onListening, Qt::QueuedConnection);
    connect(_worker, &ReportingDevicesWorker::forgotten, this, &ReportingDevices::onForgotten, Qt::QueuedConnection);
    _knownIdsTimer.setSingleShot(true);
    _knownIdsTimer.setInterval(KnownIdsDelayMs);
    connect(&_knownIdsTimer, &QTimer::timeout, this, &ReportingDevices::_sendKnownIds);
    if (_options.followAddressChanges)
        connect(NotifyAddrChange::getInstance(), &NotifyAddrChange::addrChange, this, &ReportingDevices::addrChange);
}

ReportingDevices::~ReportingDevices()
{
    if (_options.followAddressChanges)
        disconnect(NotifyAddrChange::getInstance(), nullptr, this, nullptr);
    disconnect(_worker, nullptr, this, nullptr);
    // The worker is stopped and deleted in its own thread before the thread ends, so its sockets
    // and timer never outlive it and no report is handed over half-way.
    ReportingDevicesWorker *worker = _worker;
    _worker = nullptr;
    QMetaObject::invokeMethod(
        worker,
        [worker] {
            worker->stop();
            delete worker;
        },
        Qt::BlockingQueuedConnection);
    _thread.quit();
    _thread.wait();
}

QStringList ReportingDevices::hostAddresses() const
{
    return NotifyAddrChange::getInstance()->ipAddresses();
}

void ReportingDevices::restart()
{
    const quint16 port = _options.port ? *_options.port : ReportServerPort::setting();
    const QStringList addresses = _options.followAddressChanges ? hostAddresses() : QStringList();
    // Known before the first datagram is read.
    _sendKnownIds();
    QMetaObject::invokeMethod(_worker, "setPort", Qt::QueuedConnection, Q_ARG(quint16, port));
    QMetaObject::invokeMethod(_worker, "restart", Qt::QueuedConnection, Q_ARG(QStringList, addresses));
}

void ReportingDevices::clearHistory()
{
    QMetaObject::invokeMethod(_worker, "clearHistory", Qt::QueuedConnection);
    _clearIpCorrectionSchedule();
    _reportsById.clear();
    _reportsByDevice.clear();
}

void ReportingDevices::onListening(quint16 port)
{
    _listeningPort = port;
    if (port != 0)
        _failedPort = 0;
    Q_EMIT listening(port);
}

void ReportingDevices::onBindFailed(quint16 port, bool portInUse)
{
    _failedPort = port;
    _failedPortInUse = portInUse;
    Q_EMIT listenFailed(port, portInUse);
}

void ReportingDevices::_scheduleKnownIds()
{
    if (!_knownIdsTimer.isActive())
        _knownIdsTimer.start();
}

void ReportingDevices::_sendKnownIds()
{
    _knownIdsTimer.stop();
    _refreshIndex();
    QList<quint32> ids(_indexIds.cbegin(), _indexIds.cend());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    if (ids == _sentKnownIds)
        return;
    _sentKnownIds = ids;
    ReportingDevicesWorker *worker = _worker;
    QMetaObject::invokeMethod(worker, [worker, ids] { worker->setKnownIds(ids); }, Qt::QueuedConnection);
}

void ReportingDevices::onForgotten(quint32 idNumber)
{
    const auto found = _reportsById.find(idNumber);
    // A report some device links to stays: that device is in the list after all.
    if (found == _reportsById.end() || !found.value()->_devices || !found.value()->_devices->isEmpty())
        return;
    const pDeviceInfo report = found.value();
    _reportsById.erase(found);
    _removeIpCorrectionSchedule(report);
    Q_EMIT forgotten(report);
}

QList<Device *> ReportingDevices::managedDevices() const
{
    if (!_deviceSource.function)
        return {};
    return _deviceSource.function(_deviceSource.context);
}

void ReportingDevices::_refreshIndex()
{
    const QList<Device *> devices = managedDevices();
    if (!_indexStale && _indexedIdGeneration == Device::idGeneration() && devices.constData() == _indexedDevices.constData()
        && devices.size() == _indexedDevices.size())
        return;
    struct Entry
    {
        quint32 id;
        qsizetype position;
        Device *device;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(devices.size()));
    for (qsizetype i = 0; i < devices.size(); ++i) {
        Device *device = devices.at(i);
        if (isLinkable(device))
            entries.push_back({device->idNumber(), i, device});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.id != b.id ? a.id < b.id : a.position < b.position;
    });
    _indexIds.clear();
    _indexDevices.clear();
    _indexIds.reserve(entries.size());
    _indexDevices.reserve(entries.size());
    for (const Entry &entry : entries) {
        _indexIds.push_back(entry.id);
        _indexDevices.push_back(entry.device);
    }
    _indexedDevices = devices;
    _indexedIdGeneration = Device::idGeneration();
    _indexStale = false;
    // A device is linked to one report at most, so the manager's devices bound the links; sized
    // once here, linking a fleet does not grow the map step by step.
    _reportsByDevice.reserve(devices.size());
    // Reports come mostly from managed devices: room for one each.
    _reportsById.reserve(devices.size());
}

// Devices without a real id (a placeholder id "D..." or none yet) are never matched with a
// report: every such device and report has numeric id 0, and a device keeps its numeric id in
// step with its id text.
bool ReportingDevices::isLinkable(const Device *device)
{
    return device && device->idNumber() != 0;
}

QList<ReportingDevices::pDeviceInfo> ReportingDevices::deviceInfos() const
{
    QList<pDeviceInfo> reports = _reportsById.values();
    std::sort(reports.begin(), reports.end(),
              [](const pDeviceInfo &a, const pDeviceInfo &b) { return a.data() < b.data(); });
    return reports;
}

void ReportingDevices::slot_incomingDeviceInfo(const ReportingDevices::pDeviceInfo &info)
{
    if (!info)
        return;
    using Info = Device::DeviceInfo;
    // One look-up finds the report of the id or makes its place.
    pDeviceInfo &registered = _reportsById[info->_idNumber];
    if (registered) {
        const pDeviceInfo known = registered;
        for (int i = 0; i < Info::e_Device_InfoCount; ++i)
            known->setValue(i, info->value(i));
        // The address correction compares the device with the address the reports come from now.
        const bool moved = known->_ipNumber != info->_ipNumber;
        known->_ipNumber = info->_ipNumber;
        if (known->isModified(-1)) {
            qCInfo(lcReports).noquote() << QStringLiteral("ReportingDevicesHandler::slot_incomingDeviceInfo Device [%1] value changed! %2")
                                     .arg(known->value(Info::e_Device_ID), known->value(Info::e_Device_IP));
            known->commit();
            // A device whose address changed while the program runs is corrected like one seen
            // anew.
            if (moved)
                _scheduleWhenTargeted(known);
            Q_EMIT update(known);
        }
        return;
    }
    qCInfo(lcReports).noquote() << QStringLiteral("ReportingDevicesHandler::slot_incomingDeviceInfo New Device [%1] is incomming! %2")
                             .arg(info->value(Info::e_Device_ID), info->value(Info::e_Device_IP));
    // A report comes with an empty list of its own; one that was listed before starts afresh.
    if (!info->_devices || !info->_devices->isEmpty())
        info->_devices = QSharedPointer<QList<Device *>>::create();
    registered = info;
    if (info->_idNumber != 0) {
        _refreshIndex();
        const auto first = std::lower_bound(_indexIds.cbegin(), _indexIds.cend(), info->_idNumber);
        for (auto it = first; it != _indexIds.cend() && *it == info->_idNumber; ++it)
            _moveLink(_indexDevices[size_t(it - _indexIds.cbegin())], info, false);
    }
    info->_added = !info->_devices->isEmpty();
    _scheduleWhenTargeted(info);
    Q_EMIT incomingNewDevice(info);
}

void ReportingDevices::_moveLink(Device *device, const pDeviceInfo &report, bool announce)
{
    // About one device is linked per report: when the map must grow, it makes room for as many
    // links as there are reports at once rather than doubling step by step.
    if (_reportsByDevice.size() >= _reportsByDevice.capacity())
        _reportsByDevice.reserve(std::max(_reportsById.size(), 2 * _reportsByDevice.size()));
    // A device is linked to one report at most: its old report loses it first (the same report
    // too: the device then goes to the end of its list, as after any new link).
    if (__ReportingDevices::_DeviceInfo *previous = std::exchange(_reportsByDevice[device], report.data()))
        _dropFromReport(previous, device);
    QList<Device *> &devices = *report->_devices;
    // Nearly every report has one device: room for exactly that, without the growth policy.
    if (devices.capacity() == 0)
        devices.reserve(1);
    devices.append(device);
    if (!announce)
        return;
    report->_added = true;
    _scheduleWhenTargeted(report);
    Q_EMIT update(report);
}

void ReportingDevices::unlink(Device *device)
{
    if (__ReportingDevices::_DeviceInfo *report = _reportsByDevice.take(device))
        _dropFromReport(report, device);
}

void ReportingDevices::_dropFromReport(__ReportingDevices::_DeviceInfo *report, Device *device)
{
    // The registry holds every report a device is linked to, under the report's own id.
    const pDeviceInfo held = _reportsById.value(report->_idNumber);
    Q_ASSERT(held.data() == report);
    report->_devices->removeAll(device);
    report->_added = !report->_devices->isEmpty();
    _removeIpCorrectionSchedule(held);
    Q_EMIT update(held);
}

void ReportingDevices::deviceInstalled(Device *device)
{
    _indexStale = true;
    _scheduleKnownIds();
    if (_reportsById.isEmpty() || !device)
        return;
    qCInfo(lcReports).noquote() << "ReportingDevices::deviceInstalled" << device->getInfo(Device::DeviceInfo::e_Device_IP);
    deviceIdChanged(device);
}

void ReportingDevices::deviceIdChanged(Device *device)
{
    _indexStale = true;
    _scheduleKnownIds();
    if (_reportsById.isEmpty() || !device)
        return;
    // A device that lost its id, or whose id no report has, keeps no link to the report of its
    // old one; otherwise it moves to the report of its id (its old report loses it first).
    const pDeviceInfo report = isLinkable(device) ? _reportsById.value(device->idNumber()) : pDeviceInfo();
    if (!report) {
        unlink(device);
        return;
    }
    _moveLink(device, report, true);
}

void ReportingDevices::deviceUninstalled(Device *device)
{
    _indexStale = true;
    _scheduleKnownIds();
    if (_reportsById.isEmpty() || !device || !_reportsByDevice.contains(device))
        return;
    qCInfo(lcReports).noquote() << "ReportingDevices::deviceUninstalled" << device->getInfo(Device::DeviceInfo::e_Device_IP);
    unlink(device);
}

void ReportingDevices::deviceIpChanged(Device *device)
{
    Q_UNUSED(device);
}

void ReportingDevices::addrChange(const QNetworkInterface &iface, const QString &oldIp, const QString &newIp)
{
    Q_UNUSED(iface);
    Q_UNUSED(oldIp);
    Q_UNUSED(newIp);
    clearHistory();
    restart();
    Q_EMIT reset();
}

void ReportingDevices::setIpCorrectionEnabled(bool on)
{
    if (on) {
        _ipCorrectionTimer.function = &ReportingDevices::_ipCorrectionEntry;
        _ipCorrectionTimer.context = this;
        _ipCorrectionTimer.remaining = -1;
        _ipCorrectionTimer.timer.start(_options.ipCorrectionPeriodMs);
    } else {
        _ipCorrectionTimer.function = nullptr;
        _ipCorrectionTimer.context = nullptr;
        _ipCorrectionTimer.timer.stop();
        _clearIpCorrectionSchedule();
    }
    _ipCorrectionEnabled = on;
}

void ReportingDevices::pauseIpCorrection()
{
    if (_ipCorrectionEnabled)
        _ipCorrectionTimer.timer.stop();
}

void ReportingDevices::resumeIpCorrection()
{
    if (!_ipCorrectionEnabled)
        return;
    _ipCorrectionTimer.remaining = -1;
    _ipCorrectionTimer.timer.start(_options.ipCorrectionPeriodMs);
}

Device *ReportingDevices::_findIpCorrectionTarget(const pDeviceInfo &report)
{
    // Id 0 stands for every device without a real id.
    if (!report || report->_idNumber == 0)
        return nullptr;
    for (Device *device : std::as_const(*report->_devices)) {
        if (!device->isOnline() && device->ipNumber() != report->_ipNumber && macAllows(device, report))
            return device;
    }
    return nullptr;
}

void ReportingDevices::_scheduleWhenTargeted(const pDeviceInfo &report)
{
    if (_ipCorrectionEnabled && _findIpCorrectionTarget(report))
        _scheduleIpCorrection(report);
}

void ReportingDevices::_scheduleIpCorrection(const pDeviceInfo &report)
{
    if (!_ipCorrectionEnabled || !report || report->_ipCorrectionScheduled || _ipCorrectionSchedule.contains(report))
        return;
    qCInfo(lcReports).noquote() << "ReportingDevices::_scheduleIpCorrection" << report->value(Device::DeviceInfo::e_Device_IP);
    _ipCorrectionSchedule.append(report);
    report->_ipCorrectionScheduled = true;
}

void ReportingDevices::_removeIpCorrectionSchedule(const pDeviceInfo &report)
{
    if (!_ipCorrectionEnabled || !report || !report->_ipCorrectionScheduled)
        return;
    if (_ipCorrectionSchedule.removeAll(report) > 0)
        qCInfo(lcReports).noquote() << "ReportingDevices::_removeIpCorrectionSchedule"
                                    << QStringLiteral("\"%1\"").arg(report->value(Device::DeviceInfo::e_Device_IP));
    report->_ipCorrectionScheduled = false;
}

void ReportingDevices::_clearIpCorrectionSchedule()
{
    for (const pDeviceInfo &report : std::as_const(_ipCorrectionSchedule))
        report->_ipCorrectionScheduled = false;
    _ipCorrectionSchedule.clear();
    _ipCorrectionServed.clear();
}

ReportingDevices::pDeviceInfo ReportingDevices::_takeNextIpCorrection()
{
    // The oldest report of the sender whose report was taken longest ago (never, at best).
    qsizetype next = 0;
    quint64 servedAt = std::numeric_limits<quint64>::max();
    for (qsizetype i = 0; i < _ipCorrectionSchedule.size() && servedAt != 0; ++i) {
        const quint64 at = _ipCorrectionServed.value(_ipCorrectionSchedule.at(i)->_ipNumber, 0);
        if (at < servedAt) {
            servedAt = at;
            next = i;
        }
    }
    const pDeviceInfo report = _ipCorrectionSchedule.takeAt(next);
    report->_ipCorrectionScheduled = false;
    if (_ipCorrectionSchedule.isEmpty())
        _ipCorrectionServed.clear();
    else
        _ipCorrectionServed.insert(report->_ipNumber, ++_ipCorrectionTakes);
    return report;
}

void ReportingDevices::_ipCorrectionEntry(void *context)
{
    static_cast<ReportingDevices *>(context)->_handlingIpCorrectionRouting();
}

void ReportingDevices::_handlingIpCorrectionRouting()
{
    using Info = Device::DeviceInfo;
    if (!_ipCorrectionEnabled || _ipCorrectionSchedule.isEmpty())
        return;
    const pDeviceInfo report = _takeNextIpCorrection();
    // Looked up anew: the device may have come online or been moved while the report waited.
    Device *device = _findIpCorrectionTarget(report);
    if (!device)
        return;
    qCWarning(lcReports).noquote() << QStringLiteral(
        "ReportingDevicesHandler::_handlingIpCorrectionRouting Device [\"%1\"] is going to change ip from \"%2\" to %3")
                                          .arg(device->getInfo(Info::e_Device_ID), device->getInfo(Info::e_Device_IP),
                                              report->value(Info::e_Device_IP));
    // The change set is a copy of the report with the device's own group, description and hub in
    // it, so only the address changes. A copy, because the manager reads it only when its queue
    // runs (held during a load) and a report arriving meanwhile rewrites the registry's record.
    const DeviceManager::pDeviceChanges changes(report->clone());
    for (int index : {Info::e_Device_Group, Info::e_Device_Description, Info::e_Device_ZpLiveHub})
        changes->setValue(index, device->getInfo(index));

    const DeviceManager::pResult request =
        _changeRequester.function ? _changeRequester.function(_changeRequester.context, device, changes) : nullptr;
    if (!request) {
        qCWarning(lcReports).noquote() << "ReportingDevicesHandler::_handlingIpCorrectionRouting the device manager took no change for"
                                       << device->getInfo(Info::e_Device_ID);
        return;
    }
    auto *holder = new IpCorrectionHolder{this, report};
    request->completion = {&ReportingDevices::_ipCorrectionResult, holder};
    request->releaseHook = {&ReportingDevices::_deleteDeviceInfoHolder, holder};
}

void ReportingDevices::_ipCorrectionResult(void *context, DeviceManager::Result *result)
{
    auto *holder = static_cast<IpCorrectionHolder *>(context);
    if (result->code == DeviceManager::e_ServerBusy && holder->registry)
        holder->registry->_scheduleIpCorrection(holder->report);
}

void ReportingDevices::_deleteDeviceInfoHolder(void *context, DeviceManager::Result *)
{
    delete static_cast<IpCorrectionHolder *>(context);
}
