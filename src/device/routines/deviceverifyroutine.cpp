/*
 * Runs two collections over a device's channel: one waits for the model and version, the other for
 * a fixed set of answers. In both, doExec sends each query through a handler of its own, onReport
 * files the answers in whatever order they come, and the report that completes the set ends the
 * routine and posts everything in one signal. The receivers repackage these signals as events, and
 * the raw blocks of the data refresh are decoded only there.
 */
#include "device/routines/deviceverifyroutine.h"

#include "command/legacy/comm.h"
#include "devopt/devicetype.h"
#include "devopt/firmwarerequirementtable.h"
#include "devopt/replydata.h"
#include "legacy/myreplyrecords.h"

#include <algorithm>

namespace __InteractiveCmdRoutineHandler {

namespace {

enum : int { QdvVersion = 55, ZlbModel = 57 };
// The firmware capability of an encrypted command channel.
constexpr int EncryptedChannelCapability = 675;

// The option each part of a data refresh asks, in the order they are sent.
constexpr int RefreshOptions[] = {1, 64, 58, 12, 13, 50};

} // namespace

void _DeviceVerifyDelegate::doExec()
{
    if (!_modelQuery)
        _modelQuery = makeQueryHandler();
    if (!_versionQuery)
        _versionQuery = makeQueryHandler();
    // Both are asked on each run, even when one text is already known; a newer answer then
    // replaces it.
    query(_modelQuery, ZlbModel, -1);
    query(_versionQuery, QdvVersion, -1);
}

void _DeviceVerifyDelegate::onReport(bool error, int, int cmd, int sub, const QByteArray &data)
{
    if (!error && isSub(sub, 0, -1)) {
        if (cmd == QdvVersion)
            _version = DevOptDef::replyText(data);
        else if (cmd == ZlbModel)
            _model = DevOptDef::replyText(data);
    }
    // The texts outlive a run, so a model from one run can pair with a version from a later one.
    // An empty reply counts as not yet known.
    if (_model.isEmpty() || _version.isEmpty())
        return;
    const QSharedPointer<Comm::DeviceCtlInfoCache> cache = comm ? comm->deviceCtlInfoCache() : nullptr;
    // Only bit 0 matters: flags of 5 ask for a session, flags of 4 leave the decision to the
    // firmware table.
    const bool asked = cache && (cache->ctlFlags() & 1);
    if (comm
        && (asked
            || DevOptDef::isSupportedByFirmware(DevDef::deviceTypeFromModelName(_model), _version,
                                                EncryptedChannelCapability)))
        comm->startDataCryptoSession();
    const QString model = _model;
    const QString version = _version;
    // A stray report before the routine is taken down must not verify the device twice.
    _model.clear();
    _version.clear();
    callExecuted();
    callFinished();
    postEvent([this, model, version] { Q_EMIT sig_deviceVerified(model, version); });
}

void _DeviceVerifyDelegate::stop()
{
    // Dropping the handlers makes the next doExec create new ones, and clearing the texts makes
    // both answers necessary again.
    _modelQuery.reset();
    _versionQuery.reset();
    _model.clear();
    _version.clear();
}

void _DeviceVerifiedReceiver::slot_deviceVerified(const QString &model, const QString &version)
{
    deliver(new DeviceVerifyEvent(model, version));
}

void _RefreshDeviceDataDelegate::doExec()
{
    // Answers to an earlier, incomplete run no longer count, so the set must fill up again from
    // this run on.
    std::fill(std::begin(_done), std::end(_done), false);
    for (int part = 0; part < PartCount; ++part) {
        if (!_queries[part])
            _queries[part] = makeQueryHandler();
        query(_queries[part], RefreshOptions[part], -1);
    }
}

void _RefreshDeviceDataDelegate::onReport(bool error, int, int cmd, int sub, const QByteArray &data)
{
    const auto found = std::find(std::begin(RefreshOptions), std::end(RefreshOptions), cmd);
    if (found == std::end(RefreshOptions))
        return;
    // The position in RefreshOptions is the part number, so that table and the Part enum must keep
    // the same order. Option 58 stands at position 2, for example, which is DeviceName.
    const int part = int(found - std::begin(RefreshOptions));
    // The all-data answer may come back with sub 0 or 1, the others with 0 or -1. Any other sub is
    // ignored and does not mark the part as done.
    if (part == AllData ? !isSub(sub, 0, 1) : !isSub(sub, 0, -1))
        return;
    if (!error) {
        if (part == AllData)
            _allData = data;
        else if (part == NetworkInterface)
            _networkInterface = data;
        else
            _texts[part] = DevOptDef::replyText(data);
    }
    // Set after a failure too, so one option the device cannot answer does not hold back the other
    // five.
    _done[part] = true;
    if (!std::all_of(std::begin(_done), std::end(_done), [](bool d) { return d; }))
        return;
    // The emission runs later from the queue, so it captures these copies and not the members,
    // which stop() may have cleared by then.
    const QByteArray allData = _allData;
    const QByteArray networkInterface = _networkInterface;
    const QString id = _texts[DeviceId], name = _texts[DeviceName], wifiMac = _texts[WifiMac], lanMac = _texts[LanMac];
    // Only a new full set of answers may post again.
    std::fill(std::begin(_done), std::end(_done), false);
    callExecuted();
    callFinished();
    postEvent([=, this] { Q_EMIT sig_incommingData(allData, id, name, wifiMac, lanMac, networkInterface); });
}

void _RefreshDeviceDataDelegate::stop()
{
    for (pRoutineQueryHandler &q : _queries)
        q.reset();
    _allData.clear();
    _networkInterface.clear();
    for (QString &t : _texts)
        t.clear();
    std::fill(std::begin(_done), std::end(_done), false);
}

void _RefreshDeviceDataReceiver::slot_incommingData(const QByteArray &allData, const QString &id, const QString &name,
                                                    const QString &wifiMac, const QString &lanMac,
                                                    const QByteArray &networkInterface)
{
    auto *event = new DeviceInfoEvent;
    event->deviceId = id;
    event->deviceName = name;
    CommunicationCmd::MY_ALL_DATA_DATA all;
    all.parse(allData);
    // When the block does not decode, the event keeps its defaults, such as allDataRead false and
    // displayLanguage -1.
    if (all.isValid()) {
        event->allDataRead = true;
        event->passwordData = all.password;
        event->swEdition = all.softwareEdition;
        event->model = all.model;
        event->bspVersion = all.bspVersion;
        event->qdvVersion = all.qdvVersion;
        event->qdvEdition = all.edition;
        if (all.displayLanguageReported)
            event->displayLanguage = all.displayLanguage;
    }
    event->wifiMac = wifiMac;
    event->lanMac = lanMac;
    CommunicationCmd::MY_NETWORK_INTERFACE_DATA network;
    network.parse(networkInterface);
    event->ssid = network.ssid;
    event->wifiIp = network.WIFI_IP;
    event->lanIp = network.LAN_IP;
    // The raw bytes decide, so that without an answer the record's own initial mode is not
    // mistaken for a reported one.
    event->wifiMode = networkInterface.isEmpty() ? 4 : network.wifi_mode;
    deliver(event);
}

} // namespace __InteractiveCmdRoutineHandler
