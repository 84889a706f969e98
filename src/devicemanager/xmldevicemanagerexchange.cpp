// The device-list exchange of XmlDeviceManager: importing a device list (a plain export or a
// scrambled database file) into the manager and exporting the lists as a plain document.

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <memory>

#include "core/singleshotdatacallback.h"
#include "devicemanager/asyncfileagent.h"
#include "devicemanager/internalresult.h"
#include "devicemanager/xmldevicemanager.h"
#include "storage/internalzplivehub.h"
#include "storage/zplivehub.h"

// One import request, from the request until the import has run.
struct _ImportDataJob
{
    QByteArray data;
    bool append = false;
    void (*yield)(void *argument) = nullptr;
    void *argument = nullptr;
};

namespace {

using Info = Device::DeviceInfo;

// The import lets the window run after these many items of each of its loops.
constexpr int YieldEvery = 50;

const char *boolText(bool value)
{
    return value ? "true" : "false";
}

// Calls the job's yield after the 2nd, 52nd, 102nd ... item of a loop.
void yieldAfter(const _ImportDataJob *job, qsizetype position)
{
    if (position % YieldEvery == 1 && job->yield)
        job->yield(job->argument);
}

DeviceManager::pResult addResult(DeviceManager *manager, void *target, int type)
{
    auto result = QSharedPointer<_InternalResult>::create();
    result->target = target;
    result->type = type;
    result->operation = DeviceManager::e_AddRequest;
    result->manager = manager;
    return result;
}

} // namespace

void XmlDeviceManager::_processPendingEvents(void *)
{
    QCoreApplication::processEvents();
}

void XmlDeviceManager::setImportYield(void (*yield)(void *argument), void *argument)
{
    _importYield = yield;
    _importYieldArgument = argument;
}

void XmlDeviceManager::requestImportXmlData(const QByteArray &data, bool append)
{
    if (data.isEmpty())
        return;
    qInfo() << "XmlDeviceManager::requestImportXmlData" << boolText(append);
    // Imported items go straight to the lists, past the request queue, so the queue's own test
    // must be made here.
    if (!mayWrite() || isSyncRequired()) {
        qWarning() << "XmlDeviceManager::requestImportXmlData writing is not allowed now; nothing is imported";
        return;
    }
    auto *job = new _ImportDataJob{data, append, _importYield, _importYieldArgument};
    // The agent is the manager's own object, so ~XmlDeviceManager finds the calls still waiting.
    auto *call = new SingleShotDataCallback(&XmlDeviceManager::_importEntry, this, job);
    call->setParent(_agent);
    QTimer::singleShot(0, call, &QObject::deleteLater);
}

void XmlDeviceManager::requestExportXmlData(const QString &path)
{
    if (path.isEmpty())
        return;
    qInfo() << "XmlDeviceManager::requestExportXmlData" << path;
    auto *call = new SingleShotDataCallback(&XmlDeviceManager::_exportEntry, this, new QString(path));
    call->setParent(_agent);
    QTimer::singleShot(0, call, &QObject::deleteLater);
}

void XmlDeviceManager::_importEntry(void *context, void *job)
{
    static_cast<XmlDeviceManager *>(context)->_importData(static_cast<_ImportDataJob *>(job));
}

void XmlDeviceManager::_exportEntry(void *context, void *path)
{
    static_cast<XmlDeviceManager *>(context)->_exportData(static_cast<QString *>(path));
}

void XmlDeviceManager::_dropDeferredExchanges()
{
    const QList<SingleShotDataCallback *> calls = _agent->findChildren<SingleShotDataCallback *>(Qt::FindDirectChildrenOnly);
    for (SingleShotDataCallback *call : calls) {
        if (call->function == &XmlDeviceManager::_importEntry)
            delete static_cast<_ImportDataJob *>(call->data);
        else if (call->function == &XmlDeviceManager::_exportEntry)
            delete static_cast<QString *>(call->data);
        else
            continue;
        call->function = nullptr;
        delete call;
    }
}

bool XmlDeviceManager::_putOffExchange(SingleShotDataCallback::Function function, void *data)
{
    if (!isLoadingData())
        return false;
    // Kept as a call of the agent, so that a manager going away drops it with the others.
    auto *call = new SingleShotDataCallback(function, this, data);
    call->setParent(_agent);
    putOffWhileLoading([call = QPointer<SingleShotDataCallback>(call)] {
        if (call)
            call->deleteLater();
    });
    return true;
}

void XmlDeviceManager::_importData(_ImportDataJob *job)
{
    // Started from the yield of a running import or load: it would add to lists still being
    // built, and open a load inside the load. It runs once that one has finished.
    if (_putOffExchange(&XmlDeviceManager::_importEntry, job))
        return;
    const std::unique_ptr<_ImportDataJob> owned(job);
    qInfo() << "XmlDeviceManager::_importData append" << boolText(job->append);
    // Replacing the manager's content by a document is not offered; the window always appends.
    if (!job->append)
        return;
    if (!mayWrite() || isSyncRequired()) {
        qWarning() << "XmlDeviceManager::_importData writing is not allowed now; nothing is imported";
        return;
    }
    _importing = true;
    // The loading guard puts the save timer, the request queue and reloads off while the yield
    // lets the event loop run in the middle of the import.
    beginLoadData(1);

    qInfo() << "XmlDeviceManager::_importData parseXmlData";
    DeviceInfoList deviceInfos;
    GroupInfoList groupInfos;
    if (!parseXmlData(job->data, &deviceInfos, &groupInfos)) {
        qInfo() << "XmlDeviceManager::_importData parseXmlData failed";
        onImportXmlDataProceedNotify(9, 0, 0, pPendingResults::create(), pPendingResults::create());
        _importing = false;
        endLoadData(9);
        return;
    }
    qInfo() << "XmlDeviceManager::_importData parseXmlData ok";
    if (job->yield)
        job->yield(job->argument);
    const int devicesRead = int(deviceInfos.size());
    const int groupsRead = int(groupInfos.size());

    // Judged by value, against the lists as the import found them and the items it keeps, so
    // nothing the event loop does meanwhile leaves a stale pointer here, and a name or address
    // that a document holds twice is added once (the request queue would refuse the second).
    QSet<QString> names;
    const QList<Group *> groups = groupList();
    for (const Group *group : groups)
        names.insert(group->info()->value(Group::e_Name));
    GroupInfoList newGroupInfos;
    for (qsizetype p = 0; p < groupInfos.size(); ++p) {
        Group::GroupInfo *info = groupInfos.at(p);
        const QString name = info->value(Group::e_Name);
        if (names.contains(name)) {
            delete info;
        } else {
            names.insert(name);
            newGroupInfos.append(info);
        }
        yieldAfter(job, p);
    }

    QSet<quint32> addresses;
    const QList<Device *> devices = deviceList();
    for (const Device *device : devices)
        addresses.insert(device->ipNumber());
    DeviceInfoList newDeviceInfos;
    for (qsizetype p = 0; p < deviceInfos.size(); ++p) {
        Info *info = deviceInfos.at(p);
        const quint32 address = Device::ipToNumber(info->value(Info::e_Device_IP));
        if (addresses.contains(address)) {
            delete info;
        } else {
            addresses.insert(address);
            newDeviceInfos.append(info);
        }
        yieldAfter(job, p);
    }

    const pPendingResults groupResults = pPendingResults::create();
    for (qsizetype p = 0; p < newGroupInfos.size(); ++p) {
        Group::GroupInfo *info = newGroupInfos.at(p);
        Group *group = dynamic_cast<ZpLiveHub::DefaultZpLiveHubInfo *>(info)
                           ? static_cast<Group *>(new _InternalZpLiveHub(zpLiveHubActions(), info))
                           : new Group(info);
        const pResult result = addResult(this, group, e_GroupTarget);
        groupResults->append(result);
        processAddRequest(result);
        yieldAfter(job, p);
    }

    const pPendingResults deviceResults = pPendingResults::create();
    if (!newDeviceInfos.isEmpty()) {
        const quint16 sockets = createBulkSockets(quint16(qMin<qsizetype>(newDeviceInfos.size(), 0xFFFF)));
        qInfo() << "XmlDeviceManager::_importData _createBulkDeviceSockets" << sockets;
    }
    for (qsizetype p = 0; p < newDeviceInfos.size(); ++p) {
        auto *device = new Device(nullptr, newDeviceInfos.at(p));
        const pResult result = addResult(this, device, e_DeviceTarget);
        deviceResults->append(result);
        processAddRequest(result);
        // A device that entered the lists joins the group and the hub its record names, exactly
        // as it does when the saved file is loaded again.
        if (result->code == e_Done)
            _joinNamedGroups(device);
        yieldAfter(job, p);
    }

    onImportXmlDataProceedNotify(0, devicesRead, groupsRead, deviceResults, groupResults);
    _importing = false;
    endLoadData(0);
}

void XmlDeviceManager::_exportData(QString *path)
{
    // A load under way would write its half-built lists.
    if (_putOffExchange(&XmlDeviceManager::_exportEntry, path))
        return;
    const std::unique_ptr<QString> owned(path);
    qInfo() << "XmlDeviceManager::_exportData save to" << *path;
    // Paths keep the platform's own separators; the worker writes plain UTF-8 through a
    // temporary file, so a failed export leaves a file already there as it was.
    _agent->write(*path, buildXmlData(), _AsyncFileWorker::e_ExportFile);
}
