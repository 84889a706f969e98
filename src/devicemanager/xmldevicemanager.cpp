/*
 * Keeps the device and group lists in an XML database file. A load takes the guard and has the
 * file agent read the document; _databaseRead then replaces the lists, or keeps them and has the
 * unreadable file set aside. A save turns the lists into a document at once, hands it to the agent
 * and remembers the values written, so that _completeCallback commits only the records unchanged
 * since. Parsing and both ways of loading share _makeInfos, and the long steps of a load pause so
 * the window can run.
 */
#include "devicemanager/xmldevicemanager.h"

#include <QBuffer>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QXmlStreamWriter>

#include "core/mysetting.h"
#include "devicemanager/asyncfileagent.h"
#include "devicemanager/databasedocument.h"
#include "storage/internalzplivehub.h"
#include "storage/zplivehub.h"
#include "transport/socket/socketmanager.h"

namespace {

using Info = Device::DeviceInfo;
using SocketManagerUV::SocketManager;

using Document = _DatabaseDocument;

// The info entry each device attribute holds, and the order the infos get them in.
const int DeviceFields[] = {Info::e_Device_ID, Info::e_Device_Description, Info::e_Device_IP, Info::e_Device_Group,
    Info::e_Device_ZpLiveHub, Info::e_Device_Name, Info::e_Device_EntryID};
// These are attribute numbers, not info entries: each one indexes both a device's list of read
// values and DeviceFields, so DeviceFields must keep the order of the a_ constants.
constexpr int ReadOrder[] = {Document::a_ID, Document::a_DeviceName, Document::a_Description, Document::a_IP,
    Document::a_Group, Document::a_EntryID, Document::a_ZpLiveHub};

// The flags tell the reader which lists are wanted; parseXmlData passes its output pointers here,
// so a null list turns into false.
Document::Reading documentReading(bool hubs, bool devices, bool groups)
{
    Document::Reading reading;
    reading.hubsInDocument = hubs;
    reading.devices = devices;
    reading.groups = groups;
    reading.logPrefix = hubs ? "ZpLiveManagerUI::parseXmlData" : "XmlDeviceManager::parseXmlData";
    return reading;
}

// Fits the socket manager to the callback form of BulkSocketPool; the context is not needed, and a
// type other than Tcp is served as UDP.
int preallocateFromManager(void *, int type, quint16 count)
{
    SocketManager *manager = SocketManager::instance();
    return type == SocketManager::Tcp ? manager->preallocateTcpSockets(count) : manager->preallocateUdpSockets(count);
}

// Fills one pool type; answers how many of count it made.
quint16 fillPool(const BulkSocketPool &pool, int type, quint16 count, const char *remainsLog, const char *doneLog)
{
    quint16 remains = count;
    while (remains > 0) {
        // A call may make fewer sockets than asked, so the rest is asked for again: of 100 wanted
        // and 60 made, the next call asks for 40. A missing callback counts as no socket made.
        const int made = pool.preallocate ? pool.preallocate(pool.context, type, remains) : 0;
        // Without this stop a pool that makes nothing would keep the loop running for ever.
        if (made <= 0) {
            qWarning() << "createBulkSockets stopped: the pool made no socket," << remains << "of" << count << "left";
            break;
        }
        // Limited to what is left, so a pool that reports more than asked cannot wrap the unsigned
        // counter: 70 made with 40 left subtracts 40.
        remains -= quint16(qMin<int>(made, remains));
        qInfo() << remainsLog << remains;
    }
    if (remains == 0)
        qInfo() << doneLog;
    return count - remains;
}

} // namespace

quint16 createBulkSockets(quint16 count)
{
    return createBulkSockets(count, BulkSocketPool{preallocateFromManager, nullptr});
}

quint16 createBulkSockets(quint16 count, const BulkSocketPool &pool)
{
    if (count == 0)
        return 0;
    qInfo() << "createBulkSockets start, count" << count;
    const quint16 tcp = fillPool(pool, SocketManager::Tcp, count, "createBulkSockets Tcp remains", "createBulkSockets Tcp done");
    const quint16 udp = fillPool(pool, SocketManager::Udp, count, "createBulkSockets Udp remains", "createBulkSockets Udp done");
    // The answer counts what both types reached: 100 TCP and 80 UDP sockets give 80.
    const quint16 made = qMin(tcp, udp);
    qInfo() << "createBulkSockets end, remains" << count - made;
    return made;
}

XmlDeviceManager::XmlDeviceManager()
    : _agent(new _AsyncFileAgent)
{
    // The agent calls back through static functions that cast this pointer back to the manager, so
    // the manager has to outlive the agent.
    _agent->setCompletionCallback({_completeEntry, _databaseReadEntry, this});
}

XmlDeviceManager::~XmlDeviceManager()
{
    _dropDeferredExchanges();
    // The agent finishes the writes already sent before the lists go.
    delete _agent;
}

bool XmlDeviceManager::mayRead()
{
    return true;
}

bool XmlDeviceManager::mayWrite()
{
    return true;
}

// Asks only the records now in the lists, groups first, and stops at the first modified one. An
// info stays modified until a successful write commits it.
bool XmlDeviceManager::isDataModified()
{
    const QList<Group *> groups = groupList();
    for (const Group *group : groups) {
        if (group->info()->isModified(-1))
            return true;
    }
    const QList<Device *> devices = deviceList();
    for (const Device *device : devices) {
        if (device->info()->isModified(-1))
            return true;
    }
    return false;
}

// Nothing is loaded yet on return. The agent's answer arrives in _databaseRead, and both of its
// outcomes call endLoadData, which ends what beginLoadData started here.
bool XmlDeviceManager::processLoadData()
{
    qInfo() << "XmlDeviceManager::processLoadData";
    // The guard holds until the read completes, so no save or reload runs on half-replaced lists.
    beginLoadData(1);
    loadFromXML();
    return false;
}

// Answers false on every path, so the return value does not tell whether a save began;
// onSaveDataBegin does.
bool XmlDeviceManager::processSaveData(bool immediate)
{
    qInfo() << "XmlDeviceManager::processSaveData" << immediate;
    if (!mayWrite() || isSyncRequired())
        return false;
    // Ends before the begin notice, so a save skipped here brings no finished notice either.
    if (!immediate && !isDataModified()) {
        qInfo() << "XmlDeviceManager::processSaveData leave";
        return false;
    }
    // Set before the write is sent; _completeCallback clears it again and answers the begin notice
    // with onSaveDataFinished, whether the write succeeded or not.
    setSaving(true);
    setSaveMode(0);
    onSaveDataBegin(0);
    asyncSaveXML();
    return false;
}

// Builds the whole document in memory, so it shows the lists as they are during this call and
// later edits cannot reach a write already queued.
QByteArray XmlDeviceManager::buildXmlData()
{
    qInfo() << (_hubsInDocument ? "ZpLiveManagerUI::buildXmlData" : "XmlDeviceManager::buildXmlData") << false;
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    // The writer's own declaration would use double quotes; it starts the root on a new line.
    buffer.write(Document::declaration());

    QXmlStreamWriter writer(&buffer);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);
    writer.writeStartElement(Document::rootTag());
    writer.writeAttribute(Document::versionAttribute(), Document::version());

    const QList<Group *> groups = groupList();
    writer.writeStartElement(QStringLiteral("Groups"));
    for (const Group *group : groups) {
        // Hubs stand in the group list too. With hubs in the document they are left for their own
        // section below; otherwise they are written here like plain groups.
        if (_hubsInDocument && ZpLiveHub::isHub(group))
            continue;
        writer.writeEmptyElement(QStringLiteral("Group"));
        // The position of an attribute is also the number of its info entry, so the attribute list
        // must follow the order of the entries.
        for (int i = 0; i < Document::groupAttributes().size(); ++i)
            writer.writeAttribute(Document::groupAttributes().at(i), group->info()->value(i));
    }
    writer.writeEndElement();

    const QList<Device *> devices = deviceList();
    writer.writeStartElement(QStringLiteral("Devices"));
    for (const Device *device : devices) {
        writer.writeEmptyElement(QStringLiteral("Device"));
        const Info *info = device->info();
        for (int a = 0; a < Document::a_Count; ++a) {
            // Left out altogether, not written empty, when the document has no hubs.
            if (a == Document::a_ZpLiveHub && !_hubsInDocument)
                continue;
            writer.writeAttribute(Document::deviceAttributes().at(a), info->value(DeviceFields[a]));
        }
    }
    writer.writeEndElement();

    if (_hubsInDocument) {
        writer.writeStartElement(QStringLiteral("ZpLiveHubs"));
        for (const Group *group : groups) {
            if (!ZpLiveHub::isHub(group))
                continue;
            writer.writeEmptyElement(QStringLiteral("ZpLiveHub"));
            for (int i = 0; i < Document::hubAttributes().size(); ++i)
                writer.writeAttribute(Document::hubAttributes().at(i), group->info()->value(i));
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return document;
}

// Makes new infos and leaves the manager's own lists alone; a null output list skips that kind of
// record. A bad document appends nothing and leaves its reason in _parseError. The infos are plain
// pointers that pass to the caller.
bool XmlDeviceManager::parseXmlData(const QByteArray &input, DeviceInfoList *devices, GroupInfoList *groups)
{
    const Document document = Document::read(input, documentReading(_hubsInDocument, devices, groups));
    if (!document.ok) {
        _parseError = document.error;
        return false;
    }
    _parseError.clear();
    _makeInfos(document, devices, groups, [] {});
    return true;
}

// Calls pace after each info made, so that a long load can pause between records; parseXmlData
// passes one that does nothing.
template <typename Pace>
void XmlDeviceManager::_makeInfos(const Document &document, DeviceInfoList *devices, GroupInfoList *groups, Pace pace)
{
    if (groups) {
        for (const Document::GroupEntry &entry : document.groups) {
            // The info type chosen here is how _installDocument later tells a hub from a plain
            // group.
            Group::GroupInfo *info = newGroupInfo(entry.hub);
            for (int i = 0; i < entry.values.size(); ++i)
                info->setValue(i, entry.values.at(i));
            // Committed so that values just read do not count as changes, which would make the
            // next unforced save write the file again.
            info->commit();
            groups->append(info);
            pace();
        }
    }
    if (devices) {
        for (const QStringList &values : document.devices) {
            Info *info = newDeviceInfo();
            for (const int a : ReadOrder) {
                // Without hubs in the document the hub entry keeps the value the new info started
                // with.
                if (a != Document::a_ZpLiveHub || _hubsInDocument)
                    info->setValue(DeviceFields[a], values.at(a));
            }
            info->commit();
            devices->append(info);
            pace();
        }
    }
}

void XmlDeviceManager::onImportXmlDataProceedNotify(int, int, int, const pPendingResults &, const pPendingResults &) {}
void XmlDeviceManager::onExportXmlDataFinishedNotify(int, int, int) {}

QString XmlDeviceManager::databaseFileName()
{
    return QStringLiteral("ZeloDesk_DB.xml");
}

QString XmlDeviceManager::publicPath()
{
    return MySetting::getEvnVar(MySetting::e_public_folder) + QLatin1Char('/') + databaseFileName();
}

QString XmlDeviceManager::homePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + QLatin1Char('/') + databaseFileName();
}

// Prefers the public file; failing that, it copies the home one there, and from then on the public
// copy is the one found first. The answer is empty only when neither file exists.
QString XmlDeviceManager::handleXmlFilePath()
{
    const QString pub = publicPath();
    if (QFileInfo::exists(pub)) {
        qInfo() << "handleXmlFilePath ZeloDesk_DB.xml from public " << pub;
        return pub;
    }
    const QString home = homePath();
    if (!QFileInfo::exists(home))
        return QString();
    qInfo() << "handleXmlFilePath ZeloDesk_DB.xml from org";
    if (QFile::copy(home, pub)) {
        // QFile::copy carries the source's permissions over, so a read-only original would leave
        // its owner a copy that cannot be written.
        QFile::setPermissions(pub, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qInfo() << "handleXmlFilePath copy ZeloDesk_DB.xml from org to public success";
        return pub;
    }
    // Creating an empty database instead would hide the real one for good.
    qWarning() << "handleXmlFilePath cannot copy" << home << "to" << pub << "; reading it where it is";
    return home;
}

void XmlDeviceManager::loadFromXML()
{
    QString path = handleXmlFilePath();
    if (path.isEmpty()) {
        // Neither file exists, so the lists as they stand now are written out to make one.
        path = publicPath();
        qInfo() << "XmlDeviceManager::loadFromXML create ZeloDesk_DB.xml" << path;
        asyncSaveXML();
    }
    // Kept because the read callback brings no path; _loadFailed and _databaseRead need it to
    // name, protect or release the file.
    _loadingPath = path;
    // Served after the write above, so the new file is what is read; the document is read on
    // the worker's thread as well.
    _agent->readDatabase(path, documentReading(_hubsInDocument, true, true));
}

// Reads the bytes during the call, without the agent. The document is checked before
// _installDocument clears anything, so bad data leaves the current lists as they were.
bool XmlDeviceManager::loadFromXmlData(const QByteArray &data)
{
    qInfo() << "XmlDeviceManager::loadFromXmlData";
    const Document document = Document::read(data, documentReading(_hubsInDocument, true, true));
    if (!document.ok) {
        _parseError = document.error;
        return false;
    }
    _parseError.clear();
    _installDocument(document);
    return true;
}

// Replaces the lists in a fixed order: make the infos, clear the old records, build the new ones,
// add them, and join devices to groups last.
void XmlDeviceManager::_installDocument(const Document &document)
{
    // Thousands of devices take seconds to make and wire: the window runs between slices of the
    // work, while the guard keeps saves, reloads and queued requests off the half-filled lists.
    holdLoadGuard();
    QElapsedTimer slice;
    slice.start();
    // Does nothing until a slice has lasted LoadSliceMs, then lets the window run and restarts the
    // clock, so the time spent in the pause is not charged to the next slice.
    const auto pace = [&] {
        if (slice.elapsed() < LoadSliceMs)
            return;
        if (_importYield)
            _importYield(_importYieldArgument);
        slice.restart();
    };

    DeviceInfoList deviceInfos;
    GroupInfoList groupInfos;
    // Done while the old lists are still whole, so the pauses in this step do not run the window
    // on emptied ones.
    _makeInfos(document, &deviceInfos, &groupInfos, pace);

    clearForReload(
        [this] {
            if (_importYield)
                _importYield(_importYieldArgument);
        },
        LoadSliceMs);

    QList<Group *> newGroups;
    newGroups.reserve(groupInfos.size());
    for (Group::GroupInfo *info : std::as_const(groupInfos)) {
        // A hub info needs the hub class, which also takes the actions object; any other info gets
        // a plain group.
        if (dynamic_cast<ZpLiveHub::DefaultZpLiveHubInfo *>(info))
            newGroups.append(new _InternalZpLiveHub(zpLiveHubActions(), info));
        else
            newGroups.append(new Group(info));
    }
    // The count has 16 bits, so it is capped: 70000 devices ask for 65535 sockets of each type.
    // Fewer sockets made does not stop the load; the number is only logged.
    const quint16 sockets = createBulkSockets(quint16(qMin<qsizetype>(deviceInfos.size(), 0xFFFF)));
    qInfo() << "XmlDeviceManager::parseXmlData _createBulkDeviceSockets" << sockets;
    // The sockets are made without a pause, and their time is not charged to the first slice of
    // making devices.
    slice.restart();
    QList<Device *> newDevices;
    newDevices.reserve(deviceInfos.size());
    for (Info *info : std::as_const(deviceInfos)) {
        newDevices.append(new Device(nullptr, info));
        pace();
    }

    // Groups and devices are all added before the joining starts, so a device can find its group
    // wherever the two stood in the document.
    for (Group *group : std::as_const(newGroups))
        processAddRequest(takePendingResult(group, e_AddRequest, true));
    for (Device *device : std::as_const(newDevices)) {
        processAddRequest(takePendingResult(device, e_AddRequest, true));
        pace();
    }

    const QList<Device *> devices = deviceList();
    for (Device *device : devices) {
        _joinNamedGroups(device);
        pace();
    }
    // Listeners are told only after the members are joined, and while the guard still holds.
    if (shouldNotifyDevicesReloaded())
        onDevicesReloaded();
    // Pairs with holdLoadGuard at the top; a return added anywhere between the two would leave the
    // guard held.
    releaseLoadGuard();
}

// A device can belong to a plain group and a hub at once, each named in its own info entry and
// both looked up among the groups. An empty name, or one no group bears, joins nothing.
void XmlDeviceManager::_joinNamedGroups(Device *device) const
{
    for (const int field : {int(Info::e_Device_Group), int(Info::e_Device_ZpLiveHub)}) {
        const QString name = device->getInfo(field);
        if (Group *group = name.isEmpty() ? nullptr : findGroupByName(name))
            group->addMember(device);
    }
}

void XmlDeviceManager::asyncSaveXML()
{
    const QString path = publicPath();
    qInfo() << "XmlDeviceManager::asyncSaveXML save" << databaseFileName() << "to " << path;
    // Taken in the same call as the document, so both describe one state. Each write queues one
    // snapshot and _completeCallback takes the oldest, so writes must be answered in the order
    // they were sent.
    _writesUnderWay.append(_writtenRecords());
    _agent->write(path, buildXmlData(), _AsyncFileWorker::e_DatabaseFile);
}

namespace {

// Takes every entry, also those the document leaves out, so a change to any of them makes the
// comparison in _commitWritten fail.
template <typename Info>
QStringList recordValues(const Info *info)
{
    QStringList values;
    values.reserve(info->count());
    for (int i = 0; i < info->count(); ++i)
        values.append(info->value(i));
    return values;
}

} // namespace

// The addresses serve only as keys and are not followed later, so a record may be freed while its
// write is under way.
XmlDeviceManager::_WrittenRecords XmlDeviceManager::_writtenRecords() const
{
    _WrittenRecords written;
    const QList<Group *> groups = groupList();
    const QList<Device *> devices = deviceList();
    written.values.reserve(groups.size() + devices.size());
    for (const Group *group : groups)
        written.values.insert(group, recordValues(group->info()));
    for (const Device *device : devices)
        written.values.insert(device, recordValues(device->info()));
    return written;
}

void XmlDeviceManager::_commitWritten(const _WrittenRecords &written)
{
    // By value, not by identity: a record made anew at a freed one's address is saved when the
    // file holds what it holds.
    const auto holds = [&written](const void *record, const QStringList &values) {
        const auto it = written.values.constFind(record);
        return it != written.values.cend() && *it == values;
    };
    const QList<Group *> groups = groupList();
    for (Group *group : groups) {
        // Example: a name is written as B and changed to C before the write ends. The snapshot
        // holds B and the record C, so the record stays modified and the next save writes C.
        if (holds(group, recordValues(group->info())))
            group->info()->commit();
    }
    const QList<Device *> devices = deviceList();
    for (Device *device : devices) {
        if (holds(device, recordValues(device->info())))
            device->info()->commit();
    }
}

// The agent keeps a plain function pointer and a context, which is the manager given in the
// constructor.
void XmlDeviceManager::_completeEntry(void *context, const QByteArray &data, int status, int operation, int tag)
{
    static_cast<XmlDeviceManager *>(context)->_completeCallback(data, status, operation, tag);
}

void XmlDeviceManager::_databaseReadEntry(void *context, const Document &document, int status)
{
    static_cast<XmlDeviceManager *>(context)->_databaseRead(document, status);
}

// The error text and the aside path stay set until the database file is loaded or a database write
// succeeds; either one clears both.
void XmlDeviceManager::_loadFailed(const QString &reason)
{
    _lastLoadError = QStringLiteral("The device database %1 was not loaded: %2").arg(_loadingPath, reason);
    // Named now, so the user can be told where the file goes before anything is written.
    _lastLoadAsidePath = _AsyncFileWorker::asidePath(_loadingPath, QDateTime::currentDateTime());
    qWarning().noquote() << _lastLoadError << "; the current lists are kept and the file is set aside as"
                         << _lastLoadAsidePath << "by the next save";
    // Queued before the guard lifts, so every save the load put off finds the file protected.
    _agent->protectFile(_loadingPath, _lastLoadAsidePath);
    endLoadData(e_OtherFailure);
}

void XmlDeviceManager::_databaseRead(const Document &document, int status)
{
    qInfo() << "XmlDeviceManager::_completeCallback" << status << _AsyncFileWorker::e_Read
            << _AsyncFileWorker::e_DatabaseFile;
    // The status speaks only for reading the file; whether its content could be parsed is told by
    // document.ok below.
    if (status != _AsyncFileWorker::e_Done) {
        _loadFailed(QStringLiteral("the file cannot be read"));
        return;
    }
    qInfo() << "XmlDeviceManager::loadFromXmlData";
    if (!document.ok) {
        _parseError = document.error;
        _loadFailed(_parseError);
        return;
    }
    _parseError.clear();
    _installDocument(document);
    _lastLoadError.clear();
    _lastLoadAsidePath.clear();
    // Takes back the protection an earlier failed load may have asked for, now that the file has
    // been read and parsed.
    _agent->releaseFile(_loadingPath);
    // Comes last because saves put off during the load may run from here on and must find the
    // lists complete.
    endLoadData(e_Done);
}

void XmlDeviceManager::_completeCallback(const QByteArray &, int status, int operation, int tag)
{
    qInfo() << "XmlDeviceManager::_completeCallback" << status << operation << tag;
    // The database comes back through _databaseRead; a plain read has nothing to complete here.
    if (operation == _AsyncFileWorker::e_Read)
        return;
    // Exports queue no snapshot, so they must leave before one is taken below. The counts they
    // report are those of the lists now, not when the export was sent.
    if (tag == _AsyncFileWorker::e_ExportFile) {
        onExportXmlDataFinishedNotify(status, int(deviceList().size()), int(groupList().size()));
        return;
    }
    // Taken off after a failed write as well; otherwise each later write would be matched with the
    // snapshot of an earlier one.
    const _WrittenRecords written = _writesUnderWay.isEmpty() ? _WrittenRecords() : _writesUnderWay.takeFirst();
    if (status == _AsyncFileWorker::e_Done) {
        // A damaged file was moved aside before this write: the database on disk is sound again,
        // and nothing is left to warn about.
        _lastLoadError.clear();
        _lastLoadAsidePath.clear();
        _commitWritten(written);
    }
    // After a failure the infos keep their changes, so the next save is not skipped.
    setSaving(false);
    setSaveMode(0);
    // Called after the flags are cleared, so a listener finds the manager no longer saving.
    onSaveDataFinished(status);
}

// A hub must get a DefaultZpLiveHubInfo or a type derived from it, or _installDocument would make
// a plain group of it.
Group::GroupInfo *XmlDeviceManager::newGroupInfo(bool hub)
{
    if (hub)
        return new ZpLiveHub::DefaultZpLiveHubInfo;
    return new Group::DefaultGroupInfo;
}

Device::DeviceInfo *XmlDeviceManager::newDeviceInfo()
{
    return new Device::DefaultDeviceInfo;
}

// Whatever this answers is handed to each hub that _installDocument makes; here that is null.
ZpLiveHubActions *XmlDeviceManager::zpLiveHubActions()
{
    return nullptr;
}
