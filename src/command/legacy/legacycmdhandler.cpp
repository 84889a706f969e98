/*
 * Carries out device operations by three routes: long-lived carriers made on first use, per-call
 * handlers that live for one operation, and a data channel addressed by port and action. Replies
 * come back through replyCallback to onReply, which refreshes the feature list and passes tracked
 * codes on to report. The validator delegate, sender timing, credentials and crypto key can arrive
 * before the object that needs them exists, so they are kept and applied when it is made. The
 * decoders turn reply bytes into values without touching the handler's state.
 */
#include "command/legacy/legacycmdhandler.h"

#include "command/datachannel/cryptoinfoprovider.h"
#include "command/datachannel/dataexchangeactions.h"
#include "command/datachannel/dataexchangehandler.h"
#include "command/interface/capabilityhelpers.h"
#include "command/interface/deviceoperationtable.h"
#include "command/interface/operationcodes.h"
#include "command/legacy/devicefeaturelistprovider.h"
#include "command/legacy/deviceupgradehandler.h"
#include "command/legacy/homescreenbackgroundupload.h"
#include "command/legacy/homescreenbackgrounduploader.h"
#include "command/legacy/legacycallhandlers.h"
#include "command/legacy/legacycomm.h"
#include "command/legacy/legacysleepclock.h"
#include "command/legacy/setdisplayaudiohandler.h"
#include "command/legacy/setgeneralconfighandler.h"
#include "command/legacy/setpasswordhandler.h"
#include "command/legacy/setwifihandler.h"
#include "command/legacy/synchandler.h"
#include "core/messages.h"
#include "devopt/devicetype.h"
#include "devopt/firmwarerequirementtable.h"
#include "devopt/operation.h"
#include "legacy/communicationcmd.h"
#include "legacy/deviceversioninfo.h"
#include "legacy/slideshowprogressdata.h"

#include <QDebug>
#include <QFile>

#include <algorithm>

using namespace __LegacyCmdHandler;

namespace __LegacyCmdHandler {

// What the handler owns besides its carriers: the uploader and the device's feature list, and
// the data-channel credentials given before the data channel is made.
struct _Extras
{
    // Shared because setHomeScreenBackgroundUpload can bring one in from outside. Null is a valid
    // choice and turns uploads and resets into no-ops.
    std::shared_ptr<HomeScreenBackgroundUpload> uploader;
    // False until the device's own uploader is made or another carrier is set (null included).
    bool uploaderChosen = false;
    // One list object is shared with the command channel, the data channel's device facts and the
    // uploader carrier, so an update made in onReply is there for them at their next read.
    QSharedPointer<_DeviceFeatureListProvider> featureList;
    // Filled by setAuth only while there is no data channel. exchange() releases it into the new
    // channel, and the slot stays empty from then on.
    std::unique_ptr<DataExchangeHandler::RuntimeAuthDelegate> runtimeAuth;
    std::unique_ptr<DataExchangeHandler::RuntimeAuthDelegate> oneTimeAuth;
};

namespace {

// What the data channel reads of the device when it decides on encrypted sessions: the channel's
// control information and the handler's feature list, both read when asked.
class _ChannelDeviceFacts final : public DataChannelDeviceFacts
{
public:
    _ChannelDeviceFacts(QSharedPointer<Comm::DeviceCtlInfoCache> cache,
                        QSharedPointer<_DeviceFeatureListProvider> featureList)
        : _cache(std::move(cache))
        , _featureList(std::move(featureList))
    {
    }

    // Without a cache the three answers taken from it fall back to 0 and an empty version.
    int deviceType() const override { return _cache ? _cache->deviceType() : 0; }
    QString deviceVersion() const override { return _cache ? _cache->deviceVersion() : QString(); }
    int ctlFlags() const override { return _cache ? _cache->ctlFlags() : 0; }
    DevDef::DEVICE_FEATURE_LIST featureList() const override
    {
        // Takes a fresh snapshot at each call, so a list that arrives after this object was made
        // still counts at the next question.
        return _featureList ? DevDef::DEVICE_FEATURE_LIST(_featureList->snapshotMap()) : DevDef::DEVICE_FEATURE_LIST();
    }

private:
    QSharedPointer<Comm::DeviceCtlInfoCache> _cache;
    QSharedPointer<_DeviceFeatureListProvider> _featureList;
};

// The device's home-screen background uploader, reading the device from the handler's channel
// and feature list each time it queues a job.
class _UploaderCarrier final : public HomeScreenBackgroundUpload, public _HomeScreenBackgroundUploader::DeviceSource
{
public:
    _UploaderCarrier(QSharedPointer<Comm> comm, QSharedPointer<_DeviceFeatureListProvider> featureList,
                     const InteractiveCmdHandler::ReplyCallback &replyCallback)
        : _comm(std::move(comm))
        , _featureList(std::move(featureList))
        , _uploader(this, replyCallback)
    {
    }

    void uploadHomeScreenBackground(const homescreenconfig::BackgroundSetting &setting) override
    {
        _uploader.uploadHomeScreenBackground(setting);
    }
    void resetHomeScreenBackground() override { _uploader.resetHomeScreenBackground(); }
    void cancelHomeScreenBackground() override { _uploader.cancelHomeScreenBackground(); }
    bool isHomeScreenBackgroundRunning() const override { return _uploader.isHomeScreenBackgroundRunning(); }
    void setValidatorDelegate(CmdValidator::ValidatorDelegate *delegate) override { _uploader.setDelegate(delegate); }

    QString deviceIp() const override { return _comm->deviceIp(); }
    int deviceType() const override { return _comm->deviceCtlInfoCache()->deviceType(); }
    QString firmwareVersion() const override { return _comm->deviceCtlInfoCache()->deviceVersion(); }
    DevDef::DEVICE_FEATURE_LIST featureList() const override
    {
        return DevDef::DEVICE_FEATURE_LIST(_featureList->snapshotMap());
    }

private:
    QSharedPointer<Comm> _comm;
    QSharedPointer<_DeviceFeatureListProvider> _featureList;
    // Declared last on purpose: it is built after the channel and the feature list that it reads
    // through this object, and destroyed before them.
    _HomeScreenBackgroundUploader _uploader;
};

// The data channel's view of the command channel's crypto session under key.
DataExchangeHandler::DataCryptoSessionInfoProvider *newCryptoInfoProvider(
    const QSharedPointer<Comm> &comm, const QSharedPointer<_DeviceFeatureListProvider> &featureList, const QString &key)
{
    // The facts hold the cache and the list by shared pointer, so they stay readable without
    // reference to the handler that had them made.
    auto facts = QSharedPointer<const DataChannelDeviceFacts>(new _ChannelDeviceFacts(comm->deviceCtlInfoCache(), featureList));
    return new _CryptoInfoProvider(key, facts);
}

} // namespace

} // namespace __LegacyCmdHandler

namespace {

constexpr int Refused = 4;
constexpr int CannotOpenFileMessage = 62;
// A reply to this option with sub-operation 0 and status 1 carries a new feature list, see
// onReply.
constexpr int FeatureListOption = 105;
constexpr int SleepTimerOption = 66;
constexpr int SleepTimerSet = 1;
constexpr int DsAutoPlayOption = 401;
constexpr int DsAutoPlaySet = 1;
// An hour or minute with this value is passed on by resetDevice as -1.
constexpr quint8 NoTime = 0xFF;

// Lets callers of the decoders pass null when they do not need the verdict.
void setOk(bool *ok, bool value)
{
    if (ok)
        *ok = value;
}

bool isLegacyOption(int cmd)
{
    // Both ranges include their ends: 127 and 256 pass, while 128 to 255 and 640 do not.
    return (cmd >= 0 && cmd <= 127) || (cmd >= 256 && cmd <= 639);
}

// A whole file as the device takes it; a null array when it cannot be read.
QByteArray readWhole(const QFileInfo &file, bool *read)
{
    // Text mode turns line ends of carriage return and line feed into a single line feed while
    // reading, so the result can be shorter than the file on disk.
    QFile f(file.filePath());
    *read = f.open(QIODevice::ReadOnly | QIODevice::Text);
    // A readable empty file also gives an empty array, so callers must go by the flag and not by
    // the size.
    return *read ? f.readAll() : QByteArray();
}

} // namespace

// Makes only what has to exist at once: the command channel, its crypto listener and the shared
// feature list. The listener is created from the channel and calls back with this object as its
// context, so it must not outlive the handler.
LegacyCmdHandler::LegacyCmdHandler(Device *owner, SocketManagerUV::SocketManager *socketManager)
    : InteractiveCmdHandler(e_Legacy, owner)
    , _comm(createCommandChannelComm(socketManager))
    , _socketManager(socketManager)
{
    // The carriers are made when first used: most devices of a fleet only ever run their
    // routines' queries, and each carrier costs a command sender or a socket's worth of state.
    _cryptoStateListener = _comm->createDataCryptoSessionStateListener({&LegacyCmdHandler::_cryptoSessionStateCallback, this});
    _extras = std::make_unique<_Extras>();
    _extras->featureList = QSharedPointer<_DeviceFeatureListProvider>::create();
    _comm->setDeviceFeatureListProvider(_extras->featureList);
}

// Takes the handler apart in a fixed order: dispose first, then cut the running per-call handlers
// loose, drop the carriers and the data channel, drop the crypto listener before the command
// channel it came from, and abort the calls at the very end, when they can no longer report here.
LegacyCmdHandler::~LegacyCmdHandler()
{
    // Job queues match the handler by its address, so it must still answer while they let go.
    dispose();
    // Running per-call handlers outlive this handler; nothing of theirs may reach it again.
    const QList<AutoCmdHandler *> calls = _liveCallHandlers;
    // From here on the local copy stands for the running calls, and the member no longer names
    // them.
    _liveCallHandlers.clear();
    for (AutoCmdHandler *call : calls) {
        // The empty reply callback stops further reports to this object. The null finish function
        // makes dispose skip removeCallHandler, whose context is a list inside this handler and
        // would be gone by the time the abort is confirmed.
        call->setReplyCallback({});
        dynamic_cast<AutoDelete *>(call)->setFinishCallback(nullptr, nullptr);
    }

    // Gives up this handler's share only; the list itself lives on for as long as another holder,
    // such as the channel, still has it.
    _extras->featureList.reset();
    _extras->uploader.reset();
    _syncHandler.reset();
    _passwordHandler.reset();
    _displayAudioHandler.reset();
    _generalConfigHandler.reset();
    _upgradeHandler.reset();
    _dataExchange.reset();
    _extras.reset();
    clearReplyListener();
    _cryptoStateListener.reset();
    _comm.reset();
    // Each aborted call disposes of itself when its sender confirms the abort.
    for (AutoCmdHandler *call : calls)
        call->abort();
}

// Carriers made on first use, with everything a carrier made up front would have been given since.

template<typename Carrier>
Carrier &LegacyCmdHandler::carrier(std::unique_ptr<Carrier> &slot)
{
    // Returns the carrier in the slot and makes it on the first call. Settings that came earlier
    // are applied here, while later changes reach it through setSenderTiming and wrapValidators. A
    // new carrier type therefore has to be added to the lists in both of those, and to the
    // destructor, or it would keep stale settings.
    if (!slot) {
        slot = std::make_unique<Carrier>(_comm);
        slot->setReplyCallback({&LegacyCmdHandler::replyCallback, this});
        if (_sharedDelegate)
            slot->setDelegate(newWrapper());
        // The flag decides and not the value, so an interval of 0 that was really set is passed on
        // too. Before the first setSenderTiming call the carrier keeps its own timing.
        if (_senderTimingSet) {
            slot->setSenderInterval(_senderInterval);
            slot->setSenderRetryCount(_senderRetryCount);
        }
    }
    return *slot;
}

// These accessors create the carrier when it is not there yet. Code that must not create one, such
// as stopSlideshowUpload, tests the slot directly.
SyncHandler &LegacyCmdHandler::syncHandler() { return carrier(_syncHandler); }
SetPasswordHandler &LegacyCmdHandler::passwordHandler() { return carrier(_passwordHandler); }
SetDisplayAudioHandler &LegacyCmdHandler::displayAudioHandler() { return carrier(_displayAudioHandler); }
SetGeneralConfigHandler &LegacyCmdHandler::generalConfigHandler() { return carrier(_generalConfigHandler); }
DeviceUpgradeHandler &LegacyCmdHandler::upgradeHandler() { return carrier(_upgradeHandler); }

// Makes the data channel on first use and hands it all that was kept for it: the reply callback, a
// validator wrapper, the two credentials and a provider for the latest crypto key. Sender timing
// is not among them; it goes to the command carriers and the per-call handlers.
DataExchangeHandler &LegacyCmdHandler::exchange()
{
    if (!_dataExchange) {
        _dataExchange = std::make_unique<DataExchangeHandler>(nullptr, _socketManager);
        _dataExchange->setReplyCallback({&LegacyCmdHandler::replyCallback, this});
        if (_sharedDelegate)
            _dataExchange->setDelegate(newWrapper());
        // Release gives the delegate away and leaves the slot empty, so it is not deleted twice.
        // Once the channel exists, setAuth passes new delegates straight to it.
        if (_extras->runtimeAuth)
            _dataExchange->setRuntimeAuthDelegate(_extras->runtimeAuth.release());
        if (_extras->oneTimeAuth)
            _dataExchange->setOneTimeAuthDelegate(_extras->oneTimeAuth.release());
        // The key text the command channel handed over last, as the channel would have been told.
        if (_cryptoStateListener && !_cryptoStateListener->keyText.isEmpty())
            _dataExchange->setCryptoInfoProvider(
                newCryptoInfoProvider(_comm, _extras->featureList, _cryptoStateListener->keyText));
    }
    return *_dataExchange;
}

// Makes the device's own uploader unless one has been chosen already. The result can be null,
// namely after setHomeScreenBackgroundUpload was given null, so callers have to test it.
HomeScreenBackgroundUpload *LegacyCmdHandler::uploader()
{
    if (!_extras->uploaderChosen) {
        _extras->uploaderChosen = true;
        _extras->uploader = std::make_shared<_UploaderCarrier>(_comm, _extras->featureList,
                                                               ReplyCallback{&LegacyCmdHandler::replyCallback, this});
        if (_sharedDelegate)
            _extras->uploader->setValidatorDelegate(newWrapper());
    }
    return _extras->uploader.get();
}

// Judges by the given version and device type alone and needs no channel. isSupported is the
// counterpart that asks this handler's own channel.
bool LegacyCmdHandler::isCommandSupported(const QString &version, int deviceType, int cmd, int subopt)
{
    return DeviceVersionInfo{DevDef::normalizeVersion(version, -1), deviceType}.supportsCommand(cmd, subopt);
}

int LegacyCmdHandler::dataChannelPort(int action, int deviceType, const QString &version,
                                      const DevDef::DEVICE_FEATURE_LIST &featureList)
{
    // The family of the action picks the port, and version, device type and feature list refine
    // the choice. A result of 0 means there is no port: the action has no reply group, or its
    // family has no case in the switch.
    const __DataExchangeHandler::ActionDef def = __DataExchangeHandler::actionDef(action);
    if (def.group == __DataExchangeHandler::ReplyGroup::None)
        return 0;
    switch (def.family) {
    case __DataExchangeHandler::Family::DataExchange:
        return DevOptDef::isSupportedByFirmware(deviceType, version, SecureDataPortCapability) ? SecureDataPort
                                                                                                 : DataPort;
    case __DataExchangeHandler::Family::AppService:
        return appServicePort(deviceType, version, featureList);
    case __DataExchangeHandler::Family::Signage:
        return signagePort(deviceType, version, featureList);
    }
    return 0;
}

// Decoders.

double LegacyCmdHandler::slideshowProgressPercent(const QString &text, bool *ok)
{
    const CommunicationCmd::SLIDESHOW_PROGRESS_DATA progress(text);
    if (!progress.valid)
        return 0;
    setOk(ok, true);
    return progress.percent;
}

// Byte 0 of the reply is the mode, byte 2 the delay, and the clock list with its count byte starts
// at byte 3. The bytes 1, 0, 30, 0 give mode 1, delay 30, no clocks and ok true. A reply of two
// bytes or fewer gives a default timer and ok false.
InteractiveCmd::SleepTimer LegacyCmdHandler::sleepClockList(const QByteArray &reply, bool *ok)
{
    SleepTimer timer;
    if (reply.size() <= 2) {
        setOk(ok, false);
        return timer;
    }
    // Mode and delay are read as signed bytes: 0xFF comes out as -1 and not as 255.
    timer.mode = static_cast<signed char>(reply.at(0));
    timer.delay = static_cast<signed char>(reply.at(2));
    const QByteArray list = reply.mid(3);
    // A device without clocks writes no list at all, or a lone count byte of 0: neither is a
    // broken list, and the mode and delay before it still hold.
    if (list.isEmpty() || (list.size() == 1 && list.at(0) == 0)) {
        setOk(ok, true);
        return timer;
    }
    bool parsed = false;
    const QList<CommunicationCmd::SleepClockItem> items = CommunicationCmd::parseSleepClockList(list, &parsed);
    // When the list is broken no clock is added and ok becomes false, yet the timer still carries
    // the mode and delay read above.
    if (parsed) {
        for (const CommunicationCmd::SleepClockItem &item : items)
            timer.clocks.append(QSharedPointer<LegacySleepClock>::create(item));
    }
    setOk(ok, parsed);
    return timer;
}

QList<QPair<QString, QString>> LegacyCmdHandler::dsPlaylists(const QByteArray &reply, bool *ok)
{
    const DataExchangeData::DsPlaylistList list = DataExchangeData::DsPlaylistList::fromText(reply);
    // An invalid reply also returns an empty list, so ok is what tells it from a device that has
    // no playlists.
    setOk(ok, list.valid);
    return list.valid ? list.items : QList<QPair<QString, QString>>();
}

InteractiveCmd::DsAutoPlay LegacyCmdHandler::dsAutoPlaySetting(const QByteArray &reply, bool *ok)
{
    const DataExchangeData::DsAutoPlaySetting setting = DataExchangeData::DsAutoPlaySetting::fromText(reply);
    setOk(ok, setting.valid);
    DsAutoPlay result;
    // Fields are taken over only from a valid setting. Otherwise the caller gets a default
    // DsAutoPlay along with ok false.
    if (setting.valid) {
        result.startTarget = setting.startTarget;
        result.startTime = setting.startTime;
        result.showConnInfo = setting.showConnInfo;
        result.fromExtStorage = setting.fromExtStorage;
    }
    return result;
}

bool LegacyCmdHandler::isSuccessReply(const QByteArray &reply, bool *ok)
{
    // ok tells whether there was a byte to judge, the result whether that byte is 0. An empty
    // reply gives false for both; a first byte of 4 gives ok true and the result false.
    setOk(ok, !reply.isEmpty());
    return !reply.isEmpty() && reply.at(0) == 0;
}

QPair<int, InteractiveCmd::ZpLiveCommander> LegacyCmdHandler::zpLiveRecordA(const QByteArray &, bool *)
{
    return {2, {}};
}

InteractiveCmd::ZpLiveGroupInfo LegacyCmdHandler::zpLiveRecordB(const QByteArray &, bool *)
{
    return {};
}

QPair<int, QList<InteractiveCmd::ZpLiveGroupInfo>> LegacyCmdHandler::zpLiveRecordC(const QByteArray &, bool *)
{
    return {-1, {}};
}

int LegacyCmdHandler::resetScheduleFromReply(const QByteArray &, bool *)
{
    return NoResetSchedule;
}

// Unpacks two settings from the first byte, each with the values 0, 1 or 2. Bits 0 and 1 make the
// first, bits 2 and 3 the second, and the lower bit of a pair wins if both are set. For example
// 0x09 has bits 0 and 3 set and gives 1 and 2, while 0x03 gives 1 and 0.
QPair<int, int> LegacyCmdHandler::stateFlagPairFromReply(const QByteArray &reply, bool *ok)
{
    if (reply.isEmpty()) {
        setOk(ok, false);
        return {0, 0};
    }
    setOk(ok, true);
    const auto bits = quint8(reply.at(0));
    const int first = (bits & 0x1) ? 1 : (bits & 0x2) ? 2 : 0;
    const int second = (bits & 0x4) ? 1 : (bits & 0x8) ? 2 : 0;
    return {first, second};
}

bool LegacyCmdHandler::parseReply(int cmd, int subopt, const QByteArray &payload, DevOptDef::REPLY_DATA *target)
{
    if (!target)
        return false;
    // For these four codes the target parses the payload itself and its own validity is the
    // result. The remaining codes go to the common parser, which also needs the code and
    // sub-operation to know the layout.
    if (cmd == 256 || cmd == 258 || cmd == 400 || cmd == 401) {
        target->parse(payload);
        return target->isValid();
    }
    return CommunicationCmd::parseReply(cmd, subopt, payload, target);
}

// Credentials, address, support.

void LegacyCmdHandler::setAuth(const QString &user, const QString &password)
{
    // The user name goes no further than the log; the delegate carries just the password. It is
    // given to the data channel if there is one, and otherwise waits in _extras until exchange()
    // makes it. A second call before that replaces the waiting delegate and deletes the first.
    qDebug() << "LegacyCmdHandler::setAuth" << user;
    auto *delegate = new _RuntimeAuthDelegate(password, QStringLiteral("run time"));
    if (_dataExchange)
        _dataExchange->setRuntimeAuthDelegate(delegate);
    else
        _extras->runtimeAuth.reset(delegate);
}

void LegacyCmdHandler::setOneTimeAuth(const QString &user, const QString &password)
{
    // Works as setAuth does, but with a slot of its own, so the one-time password and the run-time
    // password do not displace each other.
    qDebug() << "LegacyCmdHandler::setOneTimeAuth" << user;
    auto *delegate = new _RuntimeAuthDelegate(password, QStringLiteral("one time"));
    if (_dataExchange)
        _dataExchange->setOneTimeAuthDelegate(delegate);
    else
        _extras->oneTimeAuth.reset(delegate);
}

void LegacyCmdHandler::setIp(const QString &ip)
{
    _comm->setDeviceIp(ip);
}

QString LegacyCmdHandler::ip() const
{
    // The channel pointer is null once the destructor has dropped it, and the address is then
    // empty.
    return _comm ? _comm->deviceIp() : QString();
}

bool LegacyCmdHandler::isSupported(int cmd, int subopt)
{
    // The range test comes first, so a code outside the protocol's ranges is not put to the
    // channel.
    return isLegacyOption(cmd) && _comm->isCommandSupported(cmd, subopt);
}

// Tells whether this path has the operation at all, whatever the device's firmware can do; that
// second question is for isSupported. One option can have several routes, so the answer is yes if
// one of them has exactly this sub-operation, or if the pair can be queried.
bool LegacyCmdHandler::carries(int option, int subopt) const
{
    if (!isLegacyOption(option))
        return false;
    const QList<const DeviceOperationRoute *> routes = deviceOperationRoutesOf(option);
    const bool routed = std::any_of(routes.cbegin(), routes.cend(), [subopt](const DeviceOperationRoute *route) {
        return route->subOperation == subopt;
    });
    return routed || isQueryableOperation(option, subopt);
}

DevDef::DEVICE_FEATURE_LIST LegacyCmdHandler::featureList() const
{
    return DevDef::DEVICE_FEATURE_LIST(_extras->featureList->snapshotMap());
}

void LegacyCmdHandler::setSenderTiming(int intervalMsecs, int retryCount)
{
    // The values are kept for carriers made later and for new per-call handlers, and the loop
    // below updates the carriers that exist already. Per-call handlers that are running keep the
    // timing they were adopted with.
    _senderInterval = intervalMsecs;
    _senderRetryCount = retryCount;
    _senderTimingSet = true;
    for (CmdHandlerBase *handler : std::initializer_list<CmdHandlerBase *>{
             _syncHandler.get(), _passwordHandler.get(), _displayAudioHandler.get(),
             _generalConfigHandler.get(), _upgradeHandler.get()}) {
        if (!handler)
            continue;
        handler->setSenderInterval(intervalMsecs);
        handler->setSenderRetryCount(retryCount);
    }
}

void LegacyCmdHandler::setHomeScreenBackgroundUpload(std::shared_ptr<HomeScreenBackgroundUpload> uploader)
{
    // Set for a null uploader as well. Otherwise the next upload would make the device's own
    // uploader against the caller's choice.
    _extras->uploaderChosen = true;
    _extras->uploader = std::move(uploader);
    // Without a delegate newWrapper gives null, which is passed on as it is. A later
    // setValidatorDelegate reaches this uploader through wrapValidators.
    if (_extras->uploader)
        _extras->uploader->setValidatorDelegate(newWrapper());
}

// The validator wrap.

CmdValidator::ValidatorDelegate *LegacyCmdHandler::newWrapper() const
{
    // Each receiver gets a wrapper of its own around the one shared delegate, so giving one
    // receiver a new wrapper leaves the others as they are.
    return _sharedDelegate ? new _LegacyWrapValidator(_sharedDelegate) : nullptr;
}

void LegacyCmdHandler::setValidatorDelegate(CmdValidator::ValidatorDelegate *delegate)
{
    // Takes ownership of the delegate. Setting the one already held has to stop here: a reset with
    // the same pointer would start a second ownership count for one object, and letting go of the
    // old count could delete the delegate while it is still in use.
    if (delegate && delegate == _sharedDelegate.get())
        return;
    // Shared: wrappers lent to running per-call handlers keep the delegate they were made with.
    _sharedDelegate.reset(delegate);
    // The handler's own validator gets a wrapper just as the carriers do, so one replacement of
    // the delegate is carried to them all by the same means. With a null delegate they are given
    // null.
    CmdValidator::setDelegate(newWrapper());
    wrapValidators();
}

void LegacyCmdHandler::wrapValidators()
{
    // Carriers not made yet get theirs when they are made.
    for (CmdValidator *carrier : std::initializer_list<CmdValidator *>{
             _syncHandler.get(), _passwordHandler.get(), _displayAudioHandler.get(),
             _generalConfigHandler.get(), _upgradeHandler.get(), _dataExchange.get()}) {
        // Once the delegate has been removed this passes null, so that a carrier made earlier does
        // not stay with the previous wrapper.
        if (carrier)
            carrier->setDelegate(newWrapper());
    }
    // Reads the slot and not uploader(), which would make an uploader merely to configure it.
    if (_extras->uploader)
        _extras->uploader->setValidatorDelegate(newWrapper());
}

// The reply path.

void LegacyCmdHandler::replyCallback(void *context, const QString &message, bool error, int status, int cmd,
                                     int subopt, const QByteArray *data)
{
    // The cast relies on each registration in this class passing this as the context. A
    // registration with another object would end in undefined behaviour.
    static_cast<LegacyCmdHandler *>(context)->onReply(message, error, status, cmd, subopt, data);
}

// Meeting point for the replies of carriers, per-call handlers, uploader and data channel. The
// feature list is updated before the report goes out, so a listener that calls featureList() on
// hearing the report already gets the new one. The update does not depend on the code being
// tracked.
void LegacyCmdHandler::onReply(const QString &message, bool error, int status, int cmd, int subopt,
                               const QByteArray *data)
{
    // An unreadable list leaves the one the handler has.
    if (cmd == FeatureListOption && subopt == 0 && status == 1 && data)
        _extras->featureList->slot_onUpdate(*data);
    // Replies to codes that are not tracked end here without a report.
    if (isTrackedCode(cmd))
        report(message, error, status, cmd, subopt, data);
}

// Replies reach this through onReply, while refusals decided in this class call it directly and so
// do not pass the tracked-code test there.
void LegacyCmdHandler::report(const QString &message, bool error, int status, int cmd, int subopt,
                              const QByteArray *data)
{
    deliverReport(message, error, status, cmd, subopt, data);
}

// The crypto-key hand-over.

void LegacyCmdHandler::_cryptoSessionStateCallback(void *context, int state)
{
    static_cast<LegacyCmdHandler *>(context)->onCryptoSessionState(state);
}

void LegacyCmdHandler::onCryptoSessionState(int state)
{
    // Other states leave the present provider in place. The listener can be null if the callback
    // comes while it is still being created in the constructor, or after the destructor has reset
    // it.
    if (state != 3 || !_cryptoStateListener)
        return;
    const QString key = _cryptoStateListener->keyText;
    // A data channel not made yet takes the key when it is made.
    if (key.isEmpty()) {
        // Without a key the data channel loses its provider. If there is no data channel yet
        // nothing needs clearing, since exchange() looks at the key text itself when it makes one.
        qDebug() << "LegacyCmdHandler::_cryptoSessionStateCallback clear info provider" << ip();
        if (_dataExchange)
            _dataExchange->setCryptoInfoProvider(nullptr);
        return;
    }
    qDebug() << "LegacyCmdHandler::_cryptoSessionStateCallback set info provider" << ip();
    // The key is fixed in the provider when it is built, so a new key means a new provider, while
    // the device facts behind it continue to be read live.
    if (_dataExchange)
        _dataExchange->setCryptoInfoProvider(newCryptoInfoProvider(_comm, _extras->featureList, key));
}



// Per-call handlers.

void LegacyCmdHandler::removeCallHandler(void *list, AutoCmdHandler *handler)
{
    // The finish callback is a plain function pointer, so the list travels as its context. This
    // only takes the handler off the list; dispose has queued the deletion before it calls here.
    static_cast<QList<AutoCmdHandler *> *>(list)->removeOne(handler);
}

// Prepares a per-call handler and has to run before its operation starts: a refusal during
// validation already needs the delegate, the reply callback and the finish callback. From here on
// the handler disposes of itself, so the caller must neither delete it nor keep the pointer. The
// list exists so that the destructor can detach and abort the calls that are still running.
void LegacyCmdHandler::adoptCallHandler(AutoCmdHandler *handler)
{
    if (_sharedDelegate)
        handler->setDelegate(newWrapper());
    // Passed on only for a positive interval; otherwise the call keeps the interval and retry
    // count it was made with.
    if (_senderInterval > 0) {
        handler->setSenderInterval(_senderInterval);
        handler->setSenderRetryCount(_senderRetryCount);
    }
    _liveCallHandlers.append(handler);
    // AutoDelete is a sibling base of the command handler and not one of its ancestors, so the
    // cast has to be a dynamic one across the class. The result is used untested, which means that
    // a handler adopted here must derive from both.
    dynamic_cast<AutoDelete *>(handler)->setFinishCallback(&LegacyCmdHandler::removeCallHandler, &_liveCallHandlers);
    handler->setReplyCallback({&LegacyCmdHandler::replyCallback, this});
}

// The caller starts one operation on the result and then lets go of it, because the handler
// disposes of itself when that operation finishes, is aborted or is refused.
SetWifiHandler *LegacyCmdHandler::newWifiCall()
{
    auto *call = new _AutoSetWifiHandler(_comm);
    adoptCallHandler(call);
    return call;
}

// Data-channel operations.

void LegacyCmdHandler::requestDataExchange(const QString &ip, int port, int action, const QByteArray &payload)
{
    exchange().request(ip, port, action, payload);
}

void LegacyCmdHandler::requestAction(const char *operation, const QByteArray &payload)
{
    // The operation's name is the key to the route table, which supplies the action code. Address,
    // port and payload are then passed to the data channel, which is made at this point if it does
    // not exist.
    const DeviceOperationRoute *route = deviceOperationRoute(QLatin1String(operation));
    // A name without a route, or with a route of another kind, sends nothing and leaves only a log
    // line. No report goes out, so the names used below have to agree with the table.
    if (!route || route->legacyKind != DeviceOperationRoute::e_LegacyAction) {
        qWarning() << "LegacyCmdHandler::requestAction no data-channel action for" << operation;
        return;
    }
    const QSharedPointer<Comm::DeviceCtlInfoCache> info = _comm->deviceCtlInfoCache();
    // Worked out anew for each request, so the port follows a device version or feature list that
    // has been learned since the last one.
    const int port = dataChannelPort(route->action, info->deviceType(), info->deviceVersion(), featureList());
    requestDataExchange(_comm->deviceIp(), port, route->action, payload);
}

void LegacyCmdHandler::reportUnreadable(const char *operation, const QFileInfo &file)
{
    // Under the id its callers listen for, as every refusal.
    const DeviceOperationRoute *route = deviceOperationRoute(QLatin1String(operation));
    qWarning() << "LegacyCmdHandler: cannot read the file of" << operation;
    // The file's path goes into the message text. A name without a route is reported with -1 for
    // both option and sub-operation.
    report(Messages::getInstance()->get(CannotOpenFileMessage).arg(file.filePath()), true, Refused,
           route ? route->option : -1, route ? route->subOperation : -1, nullptr);
}

// Device operations, in the order of the interface.

void LegacyCmdHandler::startSlideshowUpload() { syncHandler().start(); }
// A sync that was never made has nothing to stop and does not run.
void LegacyCmdHandler::stopSlideshowUpload()
{
    if (_syncHandler)
        _syncHandler->tryStop();
}

bool LegacyCmdHandler::isSlideshowUploadRunning() { return _syncHandler && _syncHandler->isRunning(); }

void LegacyCmdHandler::uploadHomeScreenBackground(const homescreenconfig::BackgroundSetting &setting)
{
    // If null was chosen as the uploader, the call ends here without a report.
    if (HomeScreenBackgroundUpload *carrier = uploader())
        carrier->uploadHomeScreenBackground(setting);
}

void LegacyCmdHandler::resetHomeScreenBackground()
{
    if (HomeScreenBackgroundUpload *carrier = uploader())
        carrier->resetHomeScreenBackground();
}

void LegacyCmdHandler::cancelHomeScreenBackground()
{
    // Nothing can run on an uploader that was never made.
    if (_extras->uploader)
        _extras->uploader->cancelHomeScreenBackground();
}

bool LegacyCmdHandler::isHomeScreenBackgroundRunning()
{
    // Asking must not create an uploader, so the slot is read directly; an empty slot counts as
    // not running.
    return _extras->uploader && _extras->uploader->isHomeScreenBackgroundRunning();
}

void LegacyCmdHandler::downloadModeratorCredentials() { requestAction("downloadModeratorCredentials"); }

void LegacyCmdHandler::uploadModeratorCredentialsFile(const QFileInfo &file)
{
    // The file is read whole, here in the call, and its bytes take the same way as data given
    // directly. A file that cannot be read is reported under the file operation's own name, and
    // nothing is sent.
    bool read = false;
    const QByteArray data = readWhole(file, &read);
    if (read)
        uploadModeratorCredentials(data);
    else
        reportUnreadable("uploadModeratorCredentialsFile", file);
}

void LegacyCmdHandler::uploadModeratorCredentials(const QByteArray &data)
{
    requestAction("uploadModeratorCredentials", data);
}

void LegacyCmdHandler::removeModeratorCredentials() { generalConfigHandler().removeModeratorCredentials(); }
void LegacyCmdHandler::uploadRfidLoginList(const QByteArray &data) { requestAction("uploadRfidLoginList", data); }
void LegacyCmdHandler::downloadRfidLoginList() { requestAction("downloadRfidLoginList"); }
// Clearing is an upload with an empty payload and has no action of its own.
void LegacyCmdHandler::clearRfidLoginList() { uploadRfidLoginList(QByteArray()); }

void LegacyCmdHandler::uploadRoutingTableFile(const QFileInfo &file)
{
    // Success is judged by opening the file, so a readable empty file is still uploaded, as an
    // empty table.
    bool read = false;
    const QByteArray data = readWhole(file, &read);
    if (read)
        uploadRoutingTable(data);
    else
        reportUnreadable("uploadRoutingTableFile", file);
}

void LegacyCmdHandler::uploadRoutingTable(const QByteArray &data) { requestAction("uploadRoutingTable", data); }
void LegacyCmdHandler::downloadRoutingTable() { requestAction("downloadRoutingTable"); }
void LegacyCmdHandler::queryRoutingTableStatus() { requestAction("queryRoutingTableStatus"); }
void LegacyCmdHandler::setNtpSetting(const QString &setting) { generalConfigHandler().setNtpSetting(setting); }
void LegacyCmdHandler::startFirmwareUpgrade() { upgradeHandler().startFirmwareUpgrade(); }

// The unnamed second argument has no use on this path; only the new password and the key text go
// to the carrier.
void LegacyCmdHandler::setSettingsPassword(const QString &newPassword, const QString &, const QString &keyText)
{
    passwordHandler().setSettingsPassword(newPassword, keyText);
}

void LegacyCmdHandler::removeSettingsPassword() { passwordHandler().removeSettingsPassword(); }

void LegacyCmdHandler::resetPasswordFromFile(const QFileInfo &file)
{
    // The content is passed on unread and unchecked by this class; the only failure noticed here
    // is a file that does not open.
    bool read = false;
    const QByteArray data = readWhole(file, &read);
    if (read)
        resetPassword(data);
    else
        reportUnreadable("resetPasswordFromFile", file);
}

void LegacyCmdHandler::resetPassword(const QByteArray &data) { requestAction("resetPassword", data); }
// Each Wi-Fi change runs on a new per-call handler, so its busy state and its end concern that one
// change. The pointer is not kept, since the handler disposes of itself.
void LegacyCmdHandler::setWifiEnabled(bool on) { newWifiCall()->setWifiEnabled(on); }
void LegacyCmdHandler::setWiFiAsHotspot() { newWifiCall()->setWiFiAsHotspot(); }
void LegacyCmdHandler::configWifiHotspot(int channel, bool lanBridge) { newWifiCall()->configWifiHotspot(channel, lanBridge); }

// The arguments change places on the way: identity comes before security here, and security before
// identity in the handler's call.
void LegacyCmdHandler::setWiFiAsClient(const QString &ssid, const QString &password, bool, const QString &identity,
                                       int security)
{
    // The request's last fixed byte is the network's security; the protocol has no place for
    // the hotspot fall-back, which only the RESTful path carries.
    newWifiCall()->setWiFiAsClient(ssid, password, security, identity);
}

void LegacyCmdHandler::setWiFiAsHotspotOff() { newWifiCall()->setWiFiAsHotspotOff(); }
void LegacyCmdHandler::setWiFiAsWifiOff() { newWifiCall()->setWiFiAsWifiOff(); }
void LegacyCmdHandler::setDisplaySetting(int format) { displayAudioHandler().setDisplaySetting(format); }
void LegacyCmdHandler::setDisplayLanguage(int language) { displayAudioHandler().setDisplayLanguage(language); }
void LegacyCmdHandler::setHdmiCec(bool on) { displayAudioHandler().setHdmiCec(on); }
// The cast keeps the bit pattern and only changes the sign: 200 is passed on as -56, which is the
// same byte.
void LegacyCmdHandler::setBlueLightFilter(quint8 value) { displayAudioHandler().setBlueLightFilter(qint8(value)); }

void LegacyCmdHandler::setMirroringTrafficIndicatorEnabled(bool enabled)
{
    displayAudioHandler().setMirroringTrafficIndicatorEnabled(enabled);
}

void LegacyCmdHandler::setHomeScreenSetting(bool enabled) { displayAudioHandler().setHomeScreenSetting(enabled); }

void LegacyCmdHandler::setScreenLockPassword(const QString &password)
{
    displayAudioHandler().setScreenLockPassword(password);
}

void LegacyCmdHandler::setScreenLockEnabled(bool enabled) { displayAudioHandler().setScreenLockEnabled(enabled); }

void LegacyCmdHandler::setAudioOutput(const DevOptDef::AUDIO_SETTING_OUTPUT_DATA &output)
{
    displayAudioHandler().setAudioOutput(output);
}

void LegacyCmdHandler::setAudioSamplingRate(int rate) { displayAudioHandler().setAudioSamplingRate(rate); }
void LegacyCmdHandler::setDeviceName(const QString &name) { generalConfigHandler().setDeviceName(name); }
void LegacyCmdHandler::setEdition(quint8 edition) { generalConfigHandler().setEdition(edition); }

// Hour and minute are converted independently: hour 3 with minute 0xFF goes on as 3 and -1. The
// value 0 stays 0, so midnight remains a real time and is not taken for a missing one.
void LegacyCmdHandler::resetDevice(bool appOnly, quint8 hour, quint8 minute)
{
    // The general handler picks the sub-operation from the values it will really send.
    generalConfigHandler().resetDevice(appOnly, hour == NoTime ? -1 : int(hour), minute == NoTime ? -1 : int(minute));
}

void LegacyCmdHandler::uploadConfigurationFile(const QFileInfo &file)
{
    // Request and unreadable-file report use the same operation name here, so both belong to one
    // route.
    bool read = false;
    const QByteArray data = readWhole(file, &read);
    if (read)
        requestAction("uploadConfigurationFile", data);
    else
        reportUnreadable("uploadConfigurationFile", file);
}

void LegacyCmdHandler::setHomeScreenConfig(const homescreenconfig::LayoutOptions &options)
{
    requestAction("setHomeScreenConfig", DevDef::toDeviceHomeScreenConfigXmlData(options));
}

void LegacyCmdHandler::queryHomeScreenConfig() { requestAction("queryHomeScreenConfig"); }
// The payload is exactly one byte, the kind itself: a listKind of 2 is sent as the single byte
// 0x02 and not as the digit.
void LegacyCmdHandler::queryTimezoneList(quint8 listKind) { requestAction("queryTimezoneList", QByteArray(1, char(listKind))); }
void LegacyCmdHandler::setTimezone(const QString &timezone) { generalConfigHandler().setTimezone(timezone); }
void LegacyCmdHandler::setAirPlayEnabled(bool enabled) { generalConfigHandler().setAirPlayEnabled(enabled); }
void LegacyCmdHandler::setGoogleCastEnabled(bool enabled) { generalConfigHandler().setGoogleCastEnabled(enabled); }
void LegacyCmdHandler::setMiracastEnabled(bool enabled) { generalConfigHandler().setMiracastEnabled(enabled); }

void LegacyCmdHandler::setMiracastPasswordEnabled(bool enabled)
{
    generalConfigHandler().setMiracastPasswordEnabled(enabled);
}

void LegacyCmdHandler::setSignageEnabled(bool enabled) { generalConfigHandler().setSignageEnabled(enabled); }
void LegacyCmdHandler::setPresentationSetting(bool enabled) { generalConfigHandler().setPresentationSetting(enabled); }
void LegacyCmdHandler::setPresentAgreement(bool enabled) { generalConfigHandler().setPresentAgreement(enabled); }

void LegacyCmdHandler::setMiracastGoogleCast(bool enabled)
{
    // The general handler has a separate call for each direction and no flag to pass on.
    if (enabled)
        generalConfigHandler().setMiracastGoogleCastOn();
    else
        generalConfigHandler().setMiracastGoogleCastOff();
}

void LegacyCmdHandler::setPinCodeEnabled(bool enabled) { generalConfigHandler().setPinCodeEnabled(enabled); }
void LegacyCmdHandler::setAirPlayPasswordEnabled(bool enabled) { generalConfigHandler().setAirPlayPasswordEnabled(enabled); }
void LegacyCmdHandler::setSleepState(bool sleep) { generalConfigHandler().setSleepState(sleep); }
void LegacyCmdHandler::setSlideshowFullScreen(bool enabled) { generalConfigHandler().setSlideshowFullScreen(enabled); }
void LegacyCmdHandler::setLogDownload(bool enabled) { generalConfigHandler().setLogDownload(enabled); }
void LegacyCmdHandler::disableSleepTimer() { generalConfigHandler().disableSleepTimer(); }
void LegacyCmdHandler::setSleepTimerDelay(int minutes) { generalConfigHandler().setSleepTimerDelay(minutes); }
void LegacyCmdHandler::setLoginSetting(bool enabled) { generalConfigHandler().setLoginSetting(enabled); }

QSharedPointer<InteractiveCmd::SleepClockBase> LegacyCmdHandler::createSleepClock()
{
    // setDeviceSleepTimerClock accepts only clocks of this class, so callers should get theirs
    // from here and fill them in.
    return QSharedPointer<LegacySleepClock>::create();
}

void LegacyCmdHandler::setDeviceSleepTimerClock(const QList<QSharedPointer<SleepClockBase>> &clocks)
{
    QList<CommunicationCmd::SleepClockItem> items;
    for (const QSharedPointer<SleepClockBase> &clock : clocks) {
        // The cast gives null for a clock of another class and for a null pointer alike. Such an
        // entry is logged and left out while the others still go: three clocks with one foreign
        // among them are sent as a list of two.
        const auto *legacy = dynamic_cast<const LegacySleepClock *>(clock.data());
        if (!legacy) {
            qDebug() << "LegacyCmdHandler::setDeviceSleepTimerClock invalid";
            continue;
        }
        items.append(legacy->item());
    }
    sendSleepClocks(items);
}

void LegacyCmdHandler::setSleepTimerClocks(const QList<CommunicationCmd::SleepClockItem> &clocks)
{
    sendSleepClocks(clocks);
}

void LegacyCmdHandler::sendSleepClocks(const QList<CommunicationCmd::SleepClockItem> &items)
{
    // No clock of this handler's kind: nothing this path can send.
    if (items.isEmpty()) {
        // An empty list handed in by the caller ends here as well, so this path never sends a list
        // without clocks.
        reportUnsupported(SleepTimerOption, SleepTimerSet);
        return;
    }
    bool fits = false;
    // The count and the clocks are packed before a carrier is touched, so a list that does not fit
    // is refused as a whole and not cut to size.
    const QByteArray packed = CommunicationCmd::packSleepClockList(items, &fits);
    if (!fits) {
        // The device reads the count byte signed: a longer list would arrive as garbage.
        report(QString(), true, Refused, SleepTimerOption, SleepTimerSet, nullptr);
        return;
    }
    generalConfigHandler().setSleepTimerClocks(packed);
}

void LegacyCmdHandler::endSession() { generalConfigHandler().endSession(); }
void LegacyCmdHandler::queryAppStatus() { requestAction("queryAppStatus"); }

void LegacyCmdHandler::setAppStatus(const QList<DevDef::APP_STATUS_INFO> &apps)
{
    const QByteArray text = DevDef::toDeviceAppStatusJsonData(apps);
    // Empty text means the conversion gave nothing to send. The request is then reported as
    // unsupported and no empty payload goes to the device.
    if (text.isEmpty()) {
        reportUnsupported("setAppStatus");
        return;
    }
    requestAction("setAppStatus", text);
}

// The payloads of this group are passed on exactly as the caller built them.
void LegacyCmdHandler::setZpLiveGroup(const QByteArray &data) { requestAction("setZpLiveGroup", data); }
void LegacyCmdHandler::queryZpLiveGroups() { requestAction("queryZpLiveGroups"); }
void LegacyCmdHandler::deleteZpLiveGroup(const QByteArray &data) { requestAction("deleteZpLiveGroup", data); }
void LegacyCmdHandler::startZpLiveBroadcasting(const QByteArray &data) { requestAction("startZpLiveBroadcasting", data); }
void LegacyCmdHandler::stopZpLiveBroadcasting(const QByteArray &data) { requestAction("stopZpLiveBroadcasting", data); }
void LegacyCmdHandler::queryZpLiveAppState() { requestAction("queryZpLiveAppState"); }
void LegacyCmdHandler::queryDsPlaylists() { requestAction("queryDsPlaylists"); }
void LegacyCmdHandler::queryDsAutoPlaySetting() { requestAction("queryDsAutoPlaySetting"); }

void LegacyCmdHandler::setDsAutoPlaySetting(const DsAutoPlay &setting)
{
    // The text form has no escape: a target that would break it is refused, not sent cut.
    if (!DataExchangeData::DsAutoPlaySetting::isSendableTarget(setting.startTarget)) {
        report(QString(), true, Refused, DsAutoPlayOption, DsAutoPlaySet, nullptr);
        return;
    }
    // The record knows the text form that the device reads, so the setting is copied into it field
    // by field. dsAutoPlaySetting takes the same four fields back out of a reply; a new field has
    // to be added in both places.
    DataExchangeData::DsAutoPlaySetting record;
    record.showConnInfo = setting.showConnInfo;
    record.startTime = setting.startTime;
    record.startTarget = setting.startTarget;
    record.fromExtStorage = setting.fromExtStorage;
    requestAction("setDsAutoPlaySetting", record.toText());
}

void LegacyCmdHandler::resetUpgradeDatabase()
{
    auto *call = new _AutoResetZeloUpgradeDB(_socketManager);
    // The reset runs over a channel of its own, which does not know the device yet. The address
    // has to be copied from the command channel before the operation starts.
    call->channel()->setDeviceIp(_comm->deviceIp());
    adoptCallHandler(call);
    call->resetUpgradeDatabase();
}

void LegacyCmdHandler::downloadAlertMessages() { requestAction("downloadAlertMessages"); }

void LegacyCmdHandler::uploadAlertMessages(const QList<DevDef::DEVICE_ALERT_MSG> &messages)
{
    // The messages are turned into the device's XML form first, and the whole list goes out as one
    // payload.
    requestAction("uploadAlertMessages", DevDef::toDeviceAlertMsgXmlData(messages));
}

void LegacyCmdHandler::setAlertActivation(bool active) { generalConfigHandler().setAlertActivation(active); }
void LegacyCmdHandler::queryNetworkInfo() { requestAction("queryNetworkInfo"); }
void LegacyCmdHandler::queryFeatureList() { requestAction("queryFeatureList"); }

void LegacyCmdHandler::query(const Operation &operation)
{
    // A set-only operation or an option the protocol does not have cannot be queried here.
    if (operation.accessKind() == Operation::wr || !isLegacyOption(operation.optionId())) {
        reportUnsupported(operation.optionId(), operation.subOperationId());
        return;
    }
    auto *call = new _AutoQueryHandler(_comm);
    adoptCallHandler(call);
    // The pointer is not to be used after this: validation may have refused the operation already,
    // and the handler's deletion is then queued.
    call->startOperation(operation);
}

bool LegacyCmdHandler::canQuery(const Operation &operation)
{
    // The same test as in query(), so an operation that would be refused there is answered with no
    // here. The two conditions have to be changed together.
    if (operation.accessKind() == Operation::wr || !isLegacyOption(operation.optionId()))
        return false;
    // Asks with -1 in place of the operation's own sub-operation, so two operations of one option
    // get the same answer.
    return _comm->isCommandSupported(operation.optionId(), -1);
}

// Disabling and enabling are two separate calls on the general carrier, which is made here if this
// is its first use.
void LegacyCmdHandler::setWifiBtDisabled() { generalConfigHandler().setWifiBtDisabled(); }
void LegacyCmdHandler::setWifiBtEnabled() { generalConfigHandler().setWifiBtEnabled(); }
