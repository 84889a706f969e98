/*
 * Runs many SimulatedDevice objects in one process, spread over worker threads called shards.
 * start() walks the loopback addresses and sets up each device inside its shard's thread, and
 * later access from the fleet goes through Shard::run, which blocks the caller until the work is
 * done. Devices with hub features also register their data channels in a table shared by all
 * fleets, through which hub records and session changes reach the other members as queued calls.
 * stop() takes the fleet's channels out of that table before it destroys the shards.
 */
#include "peers/device/simulateddevicefleet.h"

#include "peers/device/simulateddatachannel.h"
#include "peers/device/simulatedupgradechannel.h"

#include <algorithm>

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QThread>

#include <openssl/crypto.h>

namespace {

// Skips addresses whose last octet is 0 or 255. The number is in host order, as toIPv4Address()
// gives it.
bool usable(quint32 ip)
{
    const quint32 last = ip & 0xFF;
    return last != 0 && last != 0xFF;
}

// Joined by OR to the id flag letter, so the letter itself changes: 'D' (0x44) becomes 0x54 and
// 'E' (0x45) becomes 0x55.
constexpr char FeatureListFlag = 0x10;

// The addresses a hub record lists for its members.
// The data channels of every fleet's hub members by address, as the devices of one site find each
// other; read from the devices' threads.
struct HubNeighbourhood
{
    QMutex mutex;
    // The table does not own the channels. An entry has to be removed under the mutex before its
    // channel is deleted, because other devices' threads call through these pointers.
    QHash<quint32, SimulatedDataChannel *> channels;
};

HubNeighbourhood &hubNeighbourhood()
{
    static HubNeighbourhood neighbourhood;
    return neighbourhood;
}

// Text that is not a JSON object gives an empty list. A missing or unreadable address field reads
// as 0 and is skipped, and an address listed twice is kept once, so a member is not told the same
// thing twice.
QList<quint32> hubMemberAddresses(const QByteArray &record)
{
    QList<quint32> found;
    const QJsonArray members = QJsonDocument::fromJson(record).object().value(QStringLiteral("groupMember")).toArray();
    for (const QJsonValue &member : members) {
        for (const char *field : {"ipAddress1", "ipAddress2", "ipAddress3"}) {
            const QHostAddress address(member.toObject().value(QLatin1String(field)).toString());
            const quint32 ip = address.toIPv4Address();
            if (ip != 0 && !found.contains(ip))
                found.append(ip);
        }
    }
    return found;
}

} // namespace

// One worker thread with the devices that live in it.
struct SimulatedDeviceFleet::Shard {
    QThread thread;
    QObject *home = nullptr; // lives in thread; parent of its devices
    // The devices belong to home; these pointers are only for finding them. Use them inside run()
    // alone, since the devices live in the worker thread.
    std::vector<SimulatedDevice *> devices;

    Shard()
    {
        // Made without a parent, because Qt does not move an object that has one to another
        // thread.
        home = new QObject;
        home->moveToThread(&thread);
        thread.start();
    }

    // Returns only when work has finished in the shard's thread, which is why callers may capture
    // locals by reference. Calling it from that same thread, for example from within work, would
    // deadlock.
    void run(const std::function<void()> &work)
    {
        QMetaObject::invokeMethod(home, work, Qt::BlockingQueuedConnection);
    }

    ~Shard()
    {
        // The devices hold sockets and timers, which have to be destroyed in the thread they live
        // in.
        run([this] {
            delete home; // and its devices
            home = nullptr;
            // The devices' TLS servers gave the thread its own OpenSSL state. The library frees it
            // when the thread ends, which may be after wait() has returned and after the leak
            // check at exit: freed here, it is gone before the thread finishes.
            OPENSSL_thread_stop();
        });
        thread.quit();
        // A QThread must not be destroyed while it still runs, so the destructor waits for the
        // thread to end.
        thread.wait();
    }
};

SimulatedDeviceFleet::SimulatedDeviceFleet(QObject *parent)
    : QObject(parent)
{
}

SimulatedDeviceFleet::~SimulatedDeviceFleet()
{
    stop();
}

QHostAddress SimulatedDeviceFleet::nextAddress(const QHostAddress &address)
{
    quint32 ip = address.toIPv4Address();
    do {
        ++ip;
    } while (!usable(ip));
    if ((ip >> 24) != 127)
        return {};
    return QHostAddress(ip);
}

// Tops the fleet up to options.count devices and returns how many there are, which is fewer when
// the addresses or the attempts run out. Devices from an earlier call count towards the total.
int SimulatedDeviceFleet::start(const Options &options)
{
    QHostAddress next = options.first;
    if (!usable(next.toIPv4Address()))
        next = nextAddress(next);
    // With 0 no shard would accept a device and the fleet would stay empty.
    const int perThread = qMax(1, options.devicesPerThread);
    // Addresses already taken are skipped, but not without end.
    int attemptsLeft = options.count + 1024;
    while (size() < options.count && !next.isNull() && attemptsLeft > 0) {
        // A new thread starts only when the last shard is full: 5 devices at 2 per thread give
        // shards of 2, 2 and 1. A later call first fills up the last shard.
        if (_shards.empty() || int(_shards.back()->devices.size()) >= perThread)
            _shards.push_back(std::make_unique<Shard>());
        Shard &shard = *_shards.back();
        // Fill the shard in one blocking call into its thread.
        QList<QHostAddress> started;
        // The devices are created in the shard's thread so that their sockets and timers belong to
        // it. The caller is blocked meanwhile, so the lambda can change next, attemptsLeft and
        // started by reference.
        shard.run([&] {
            while (int(shard.devices.size()) < perThread && size() + started.size() < options.count
                   && !next.isNull() && attemptsLeft > 0) {
                --attemptsLeft;
                auto *device = new SimulatedDevice(shard.home);
                SimulatedDeviceState &state = device->state();
                state.model = options.model;
                state.appVersion = options.firmware;
                device->setProgressPort(options.progressPort);
                const QHostAddress address = next;
                // Moves on before the device starts, so a failure below goes to the following
                // address instead of trying this one again.
                next = nextAddress(next);
                // The device has to bind first, since the other services use its address. If any
                // requested service fails, the whole device is given up, not just that service.
                if (!device->start(address)
                    || (options.upgradeServicePort != 0 && !device->startUpgradeService(options.upgradeServicePort))
                    || ((options.dataChannels || options.hubs || !options.features.isEmpty())
                        && !device->startDataChannel())
                    || (options.restApiPort != 0 && !device->startRestApi(options.restApiPort))) {
                    delete device;
                    continue;
                }
                const quint32 ip = address.toIPv4Address();
                state.deviceId = QStringLiteral("SIM%1").arg(ip & 0xFFFFFF, 8, 16, QLatin1Char('0')).toUpper();
                if (options.plain) {
                    state.deviceIdFlag = 'D';
                } else {
                    state.deviceIdFlag = 'E';
                    device->setSessionKeyText(options.sessionKeyText.isEmpty() ? state.deviceId
                                                                               : options.sessionKeyText);
                }
                state.settingsPassword = options.devicePassword;
                state.password = options.devicePassword;
                // A password protects the HTTPS API: every request but the login needs its token.
                state.tokenRequired = !options.devicePassword.isEmpty();
                if (options.devicePassword.isEmpty())
                    state.upgradeKeyBits = 0;
                else if (options.upgradeServicePort != 0)
                    SimulatedUpgradeChannel::prepareKey(state.upgradeKeyBits);
                // Devices of the current batch are not yet in size(), so they are added here to
                // keep the numbers running: 4 earlier devices and 2 in this batch make the next
                // one "Device 7".
                state.deviceName = QStringLiteral("Device %1").arg(size() + started.size() + 1);
                state.wifiIp = state.lanIp = address.toString();
                // Set for plain devices too: their command port has no key, but joinHubs and
                // offerFeatures still give this text to the data channel.
                const QString keyText = options.sessionKeyText.isEmpty() ? state.deviceId : options.sessionKeyText;
                // joinHubs has to come before offerFeatures: it writes the whole feature list,
                // while offerFeatures adds to the list it finds.
                if (options.hubs)
                    joinHubs(*device, keyText, options.plain);
                if (!options.features.isEmpty())
                    offerFeatures(*device, keyText, options.plain, options.features);
                shard.devices.push_back(device);
                started << address;
            }
        });
        _addresses << started;
        // Nothing started in a fresh shard means that the addresses or the attempts have run out,
        // so the empty thread is removed again.
        if (started.isEmpty() && shard.devices.empty()) {
            _shards.pop_back();
            break;
        }
    }
    return size();
}

void SimulatedDeviceFleet::stop()
{
    {
        // No member passes anything on to a device that is about to go.
        HubNeighbourhood &hubs = hubNeighbourhood();
        QMutexLocker locker(&hubs.mutex);
        // Removes only this fleet's entries, since other fleets share the table.
        for (const quint32 ip : std::as_const(_hubAddresses))
            hubs.channels.remove(ip);
        _hubAddresses.clear();
    }
    // Has to happen after the mutex is released. A device thread waiting for it in passHubRecord
    // or passSession could not run the deletion that ~Shard blocks on, and both sides would hang.
    _shards.clear();
    _addresses.clear();
}

// Visits the shards one after another, so work does not run in two threads at once and may write
// to the caller's locals. It must not be called from a device's thread, which would wait for
// itself.
void SimulatedDeviceFleet::forEachDevice(const std::function<void(SimulatedDevice &)> &work)
{
    for (const std::unique_ptr<Shard> &shard : _shards) {
        shard->run([&] {
            for (SimulatedDevice *device : shard->devices)
                work(*device);
        });
    }
}

bool SimulatedDeviceFleet::withDevice(const QHostAddress &address, const std::function<void(SimulatedDevice &)> &work)
{
    for (const std::unique_ptr<Shard> &shard : _shards) {
        bool found = false;
        shard->run([&] {
            for (SimulatedDevice *device : shard->devices) {
                if (device->address() == address) {
                    work(*device);
                    found = true;
                    // Leaves only the lambda; found tells the outer loop to stop asking further
                    // shards.
                    return;
                }
            }
        });
        if (found)
            return true;
    }
    return false;
}

// Returns false when no device has the address, when it has no data channel, or when listening
// again fails.
bool SimulatedDeviceFleet::setDataChannelFault(const QHostAddress &address, DataChannelFault fault)
{
    bool applied = false;
    withDevice(address, [&](SimulatedDevice &device) {
        SimulatedDataChannel *channel = device.dataChannel();
        if (!channel)
            return;
        applied = true;
        // Each call sets every fault anew, so choosing one clears the others. Any value but
        // Refused also reopens a channel that an earlier Refused had stopped.
        channel->setSilent(fault == DataChannelFault::Silent);
        channel->setAppServiceError(fault == DataChannelFault::AppServiceError ? FaultAppServiceErrorCode : 0);
        if (fault == DataChannelFault::Refused)
            channel->stop();
        else if (!channel->isListening())
            applied = channel->start(device.address());
    });
    return applied;
}

QByteArray SimulatedDeviceFleet::deviceListDocument(int count)
{
    QList<QPair<QString, QString>> devices;
    forEachDevice([&devices](SimulatedDevice &device) {
        devices.append({device.address().toString(), device.state().deviceName});
    });
    std::sort(devices.begin(), devices.end(), [](const auto &a, const auto &b) {
        return QHostAddress(a.first).toIPv4Address() < QHostAddress(b.first).toIPv4Address();
    });
    // A negative count, or one above the number of devices, lists them all.
    if (count >= 0 && count < devices.size())
        devices.resize(count);
    // The console reads a file as plain text only when it starts with exactly this declaration.
    QByteArray xml = "<?xml version='1.0' encoding='UTF-8'?>\n<ZeloDesk_DB Version=\"1.0\">\n <Groups/>\n <Devices>\n";
    for (const auto &[address, name] : std::as_const(devices)) {
        xml += "  <Device ID=\"\" Description=\"\" IP=\"" + address.toHtmlEscaped().toUtf8()
            + "\" Group=\"\" ZpLiveHub=\"\" DeviceName=\"" + name.toHtmlEscaped().toUtf8() + "\" EntryID=\"\"/>\n";
    }
    xml += " </Devices>\n <ZpLiveHubs/>\n</ZeloDesk_DB>\n";
    return xml;
}

void SimulatedDeviceFleet::sendReports(quint16 port, const QHostAddress &host)
{
    forEachDevice([port, host](SimulatedDevice &device) { device.sendStatusReport(host, port); });
}

void SimulatedDeviceFleet::joinHubs(SimulatedDevice &device, const QString &keyText, bool plain)
{
    // The control-flag bit 16 beside the id says that the device answers the feature-list query.
    device.state().deviceIdFlag = char(device.state().deviceIdFlag | FeatureListFlag);
    SimulatedDataChannel *channel = device.dataChannel();
    // The object is left open here so that the encryption entry can be added; setContent below
    // gets it with the closing brace.
    QByteArray features = "{\"appss_support\":true,\"zp_live_support\":true,\"live_screen_support\":true,"
                          "\"live_receiver_support\":true";
    if (!plain)
        features += ",\"cmd_proto_encrypt_support\":true";
    channel->setContent(105, 0, features + '}');
    channel->setSessionKeyText(keyText);
    channel->setPlainDataPorts(true);
    const quint32 self = device.address().toIPv4Address();
    {
        HubNeighbourhood &hubs = hubNeighbourhood();
        QMutexLocker locker(&hubs.mutex);
        hubs.channels.insert(self, channel);
        // Remembers what this fleet registered, so that stop() can take it out again.
        _hubAddresses.append(self);
    }
    // The channel is the context object, so the handler runs in the channel's thread and the
    // connection ends with it. Only the address is captured, not the fleet or the device.
    connect(channel, &SimulatedDataChannel::hubRecordChanged, channel,
            [self](const QByteArray &record) { passHubRecord(self, record); });
    connect(channel, &SimulatedDataChannel::sessionChanged, channel,
            [self](bool started, const QByteArray &record) { passSession(self, started, record); });
}

namespace {

struct FeatureKeys
{
    const char *name;
    QList<QByteArray> keys;
};

const FeatureKeys &featureKeys(int feature)
{
    // The position in the table is the feature's number, so the order must not change: 2 is
    // "signage". The index is not checked here; callers keep it within 0 to FeatureCount - 1.
    static const FeatureKeys table[SimulatedDeviceFleet::FeatureCount] = {
        {"announcements", {"zp_alert_support"}},
        {"credentials", {"rfid_login_support"}},
        {"signage", {"signage_setting_support"}},
        {"audio", {"audio_setting_support", "audio_setting_sample_rate_support"}},
        {"home-screen", {"home_scr_config_support", "home_scr_custom_bg_support"}},
    };
    return table[feature];
}

} // namespace

QString SimulatedDeviceFleet::featureName(int feature)
{
    return feature >= 0 && feature < FeatureCount ? QString::fromLatin1(featureKeys(feature).name) : QString();
}

// The match is exact, including case. An unknown name gives -1, which offerFeatures skips.
int SimulatedDeviceFleet::featureFromName(const QString &name)
{
    for (int feature = 0; feature < FeatureCount; ++feature) {
        if (name == QLatin1String(featureKeys(feature).name))
            return feature;
    }
    return -1;
}

void SimulatedDeviceFleet::offerFeatures(SimulatedDevice &device, const QString &keyText, bool plain,
                                         const QList<int> &features)
{
    device.state().deviceIdFlag = char(device.state().deviceIdFlag | FeatureListFlag);
    SimulatedDataChannel *channel = device.dataChannel();
    // The hub features, when the device has them, stay in the list.
    QJsonObject list = QJsonDocument::fromJson(channel->content(105, 0)).object();
    if (!plain)
        list.insert(QStringLiteral("cmd_proto_encrypt_support"), true);
    for (const int feature : features) {
        if (feature < 0 || feature >= FeatureCount)
            continue;
        for (const QByteArray &key : featureKeys(feature).keys)
            list.insert(QString::fromLatin1(key), true);
    }
    channel->setContent(105, 0, QJsonDocument(list).toJson(QJsonDocument::Compact));
    // As for hubs: the data ports take plain frames, the app service the device's session.
    channel->setSessionKeyText(keyText);
    channel->setPlainDataPorts(true);
}

void SimulatedDeviceFleet::passHubRecord(quint32 from, const QByteArray &record)
{
    // A deleted record leaves the others as they are: each member is asked on its own.
    if (record.isEmpty())
        return;
    HubNeighbourhood &hubs = hubNeighbourhood();
    QMutexLocker locker(&hubs.mutex);
    // The sender is skipped because it holds the record already. Listed addresses that are not in
    // the table give a null pointer and are passed over.
    for (const quint32 ip : hubMemberAddresses(record)) {
        SimulatedDataChannel *member = ip == from ? nullptr : hubs.channels.value(ip);
        // The call is queued because the member may live in another thread, and waiting for it
        // with the mutex held could deadlock. stop() needs the same mutex to remove a channel, so
        // the pointer is valid while the call is posted; if the channel is deleted before the call
        // runs, Qt discards it.
        if (member)
            QMetaObject::invokeMethod(member, [member, record] { member->setContent(256, 2, record); },
                                      Qt::QueuedConnection);
    }
}

// Needs no check for an empty record, which yields no addresses. Members get state 2, 0 on a start
// and 1, 0 on a stop, each set in the member's own thread.
void SimulatedDeviceFleet::passSession(quint32 from, bool started, const QByteArray &record)
{
    HubNeighbourhood &hubs = hubNeighbourhood();
    QMutexLocker locker(&hubs.mutex);
    for (const quint32 ip : hubMemberAddresses(record)) {
        SimulatedDataChannel *member = ip == from ? nullptr : hubs.channels.value(ip);
        if (member)
            QMetaObject::invokeMethod(member, [member, started] { member->setAppState(started ? 2 : 1, 0); },
                                      Qt::QueuedConnection);
    }
}
