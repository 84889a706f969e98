#include "services/reportingdevices.h"

#include <QDebug>
#include <QMetaObject>

#include "core/mysetting.h"
#include "core/notifyaddrchange.h"
#include "services/reportingdevicesworker.h"
#include "services/serviceslog.h"

using __ReportingDevices::ReportingDevicesWorker;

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
    _worker = new ReportingDevicesWorker(_options.bindAddress, _options.handOverMs, _options.maxIds);
    _worker->moveToThread(&_thread);
    _thread.setObjectName(QStringLiteral("ReportingDevices"));
    _thread.start(QThread::currentThread()->priority());
    connect(_worker, &ReportingDevicesWorker::incomingDeviceInfo, this, &ReportingDevices::slot_incomingDeviceInfo,
            Qt::QueuedConnection);
    connect(_worker, &ReportingDevicesWorker::listening, this, &ReportingDevices::onListening, Qt::QueuedConnection);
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

quint16 ReportingDevices::portFromSetting(const QString &text)
{
    bool ok = false;
    const uint port = text.trimmed().toUInt(&ok);
    if (ok && port >= 1 && port <= 65535)
        return quint16(port);
    qWarning().noquote() << QStringLiteral("REPORT_SERVER_PORT \"%1\" is no port number, using %2").arg(text).arg(DefaultPort);
    return DefaultPort;
}

QStringList ReportingDevices::hostAddresses() const
{
    return NotifyAddrChange::getInstance()->ipAddresses();
}

void ReportingDevices::restart()
{
    const quint16 port = _options.port ? *_options.port
                                       : portFromSetting(MySetting::getInstance()->get(
                                             MySetting::keyText(MySetting::REPORT_SERVER_PORT),
                                             QString::number(DefaultPort)));
    const QStringList addresses = _options.followAddressChanges ? hostAddresses() : QStringList();
    QMetaObject::invokeMethod(_worker, "setPort", Qt::QueuedConnection, Q_ARG(quint16, port));
    QMetaObject::invokeMethod(_worker, "restart", Qt::QueuedConnection, Q_ARG(QStringList, addresses));
}

void ReportingDevices::clearHistory()
{
    QMetaObject::invokeMethod(_worker, "clearHistory", Qt::QueuedConnection);
    _devicesByReport.clear();
    _reportsById.clear();
    _reportsByDevice.clear();
}

void ReportingDevices::onListening(quint16 port)
{
    _listeningPort = port;
    Q_EMIT listening(port);
}

QList<Device *> ReportingDevices::managedDevices() const
{
    if (!_deviceSource.function)
        return {};
    return _deviceSource.function(_deviceSource.context);
}

QList<Device *> ReportingDevices::devicesWithId(quint32 id)
{
    const QList<Device *> devices = managedDevices();
    if (_indexStale || devices.constData() != _indexedDevices.constData() || devices.size() != _indexedDevices.size()) {
        _devicesById.clear();
        for (Device *device : devices)
            _devicesById[device->idNumber()].append(device);
        _indexedDevices = devices;
        _indexStale = false;
    }
    return _devicesById.value(id);
}

// Devices without a real id (a placeholder id or none yet) are never matched with a report:
// every such device and report shares numeric id 0.
bool ReportingDevices::isLinkable(const Device *device)
{
    return device && device->idNumber() != 0
        && !device->getInfo(Device::DeviceInfo::e_Device_ID).startsWith(QLatin1Char('D'));
}

void ReportingDevices::slot_incomingDeviceInfo(ReportingDevices::pDeviceInfo info)
{
    if (!info)
        return;
    using Info = Device::DeviceInfo;
    if (const pDeviceInfo known = _reportsById.value(info->_idNumber)) {
        for (int i = 0; i < Info::e_Device_InfoCount; ++i)
            known->setValue(i, info->value(i));
        if (known->isModified(-1)) {
            qCInfo(lcReports).noquote() << QStringLiteral("ReportingDevicesHandler::slot_incomingDeviceInfo Device [%1] value changed! %2")
                                     .arg(known->value(Info::e_Device_ID), known->value(Info::e_Device_IP));
            known->commit();
            Q_EMIT update(known);
        }
        return;
    }
    qCInfo(lcReports).noquote() << QStringLiteral("ReportingDevicesHandler::slot_incomingDeviceInfo New Device [%1] is incomming! %2")
                             .arg(info->value(Info::e_Device_ID), info->value(Info::e_Device_IP));
    info->_devices = QSharedPointer<QList<Device *>>::create();
    _devicesByReport.insert(info.data(), info);
    _reportsById.insert(info->_idNumber, info);
    if (info->_idNumber != 0) {
        const QList<Device *> devices = devicesWithId(info->_idNumber);
        for (Device *device : devices) {
            if (device->idNumber() != info->_idNumber || !isLinkable(device))
                continue;
            // A device is linked to one report at most: its old report loses it first.
            if (_reportsByDevice.contains(device))
                unlink(device);
            info->_devices->append(device);
            _reportsByDevice.insert(device, info);
        }
    }
    info->_added = !info->_devices->isEmpty();
    Q_EMIT incomingNewDevice(info);
}

void ReportingDevices::link(Device *device, const pDeviceInfo &report)
{
    report->_devices->append(device);
    report->_added = true;
    _reportsByDevice.insert(device, report);
    Q_EMIT update(report);
}

void ReportingDevices::unlink(Device *device)
{
    const pDeviceInfo report = _reportsByDevice.take(device);
    if (!report)
        return;
    report->_devices->removeAll(device);
    report->_added = !report->_devices->isEmpty();
    Q_EMIT update(report);
}

void ReportingDevices::deviceInstalled(Device *device)
{
    _indexStale = true;
    if (_devicesByReport.isEmpty() || !device)
        return;
    qCInfo(lcReports).noquote() << "ReportingDevices::deviceInstalled" << device->getInfo(Device::DeviceInfo::e_Device_IP);
    deviceIdChanged(device);
}

void ReportingDevices::deviceIdChanged(Device *device)
{
    _indexStale = true;
    if (_devicesByReport.isEmpty() || !device)
        return;
    if (!isLinkable(device)) {
        // A device that lost its id keeps no link to the report of its old one.
        unlink(device);
        return;
    }
    unlink(device);
    if (const pDeviceInfo report = _reportsById.value(device->idNumber()))
        link(device, report);
}

void ReportingDevices::deviceUninstalled(Device *device)
{
    _indexStale = true;
    if (_devicesByReport.isEmpty() || !device || !_reportsByDevice.contains(device))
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
