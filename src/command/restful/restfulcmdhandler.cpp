/*
 * Sends requests to a device's RESTful API and turns its replies into reports under legacy option
 * numbers. A command or query goes through _send with a request code, a sub code and a builder; a
 * sink registered in _sinks then gathers the reply. Callbacks on the shared _request feed
 * progress, data and the final status back, and _onReply converts them through RESTfulLegacyMap.
 * While a login (TokenCode) is pending, other requests wait in _held and go out after its answer.
 * Device error texts become codes for the owner's error callback, filtered by a count of logins.
 */
#include "command/restful/restfulcmdhandler.h"

#include "command/interface/deviceoperationtable.h"
#include "command/interface/operationcodes.h"
#include "command/restful/restfullegacymap.h"
#include "command/restful/restfulsleepclock.h"
#include "command/restful/restfulwrapvalidatordelegate.h"
#include "core/messages.h"
#include "core/mysetting.h"
#include "core/singleshotdatacallback.h"
#include "devopt/operation.h"
#include "legacy/operationstatusmsg.h"
#include "platform/privatefiles.h"
#include "transport/rest/restfulapi.h"
#include "transport/rest/restfulreplyreaders.h"
#include "transport/rest/restfulsleeptimer.h"
#include "transport/rest/restfultracker.h"

#include <QDebug>
#include <QDir>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace __RESTfulCmdHandler;

namespace __RESTfulCmdHandler {

// What one request collects until its reply: the body, or for a log download the target file,
// written beside it and put in its place only when the download succeeds.
struct _ReplySink
{
    // Grows piece by piece in _onReplyData; _onReply takes it out before the sink is freed.
    QByteArray data;
    // Null except for a log download. Destroying a QSaveFile that was not committed discards what
    // was written and leaves the target untouched, so freeing the sink is all the clean-up a
    // failed download needs.
    std::unique_ptr<QSaveFile> file;
    // The logins begun before the request went out.
    quint64 login = 0;
};

} // namespace __RESTfulCmdHandler

namespace {

// Ids for Messages::get, not status numbers or request codes.
constexpr int SomethingWentWrong = 45;
constexpr int ActionCanceled = 47;
constexpr int NotSupported = 178;

// Request codes that need handling of their own. The code given to _send has to be the one the
// built request carries as opt, because the reply side recognises the request by opt alone.
constexpr int TokenCode = 129;
constexpr int SlideshowUploadCode = 137;
constexpr int LogDownloadCode = 146;
constexpr int PasswordSetCode = 148;
constexpr int DeviceNameSetCode = 153;
constexpr int BuildNumberCode = 157;
constexpr int DeviceInfoAllCode = 162;
constexpr int NetworkInformationCode = 166;
constexpr int HotspotSettingsCode = 177;
constexpr int SleepTimerCode = 181;
constexpr int DateCode = 143;
constexpr int ResetFileCode = 150;
// A legacy option number, unlike the request codes above: it is compared with the option that
// remap returns.
constexpr int SlideshowOption = 63;

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// Keeps only the low eight bits: 300 becomes 44, and a parser result of -1 goes out as 0xFF.
QByteArray byte(int value)
{
    return QByteArray(1, char(value));
}

QByteArray utf8(const _JsonSlice &slice)
{
    return slice.text().toUtf8();
}

// [length][text], the text cut to what one length byte can count.
QByteArray lengthPrefixed(const _JsonSlice &slice)
{
    // The cut counts UTF-8 bytes, not characters, because the length byte does too. "abc" becomes
    // 03 61 62 63, and an empty text becomes the single byte 00.
    const QByteArray text = utf8(slice).left(255);
    return byte(int(text.size())) + text;
}

// "a b" -> ("a", "b"); a text without a blank has an empty second part.
QPair<QString, QString> twoParts(const QString &text)
{
    // Third and later parts are dropped: "7.1 204 x" gives "7.1" and "204".
    const QStringList parts = text.split(u' ');
    return {parts.value(0), parts.value(1)};
}

// The payloads of the queries whose reply is one JSON member.
enum class _Payload {
    Empty,
    OnlineUsers,
    ModeratorPresent,
    Raw,
    Edition,
    Text,
    Language,
    OnOff,
    DisplayFormat,
    Timezone,
    SleepState,
};

// Ties a request code to the JSON member holding its answer and to the way that member is encoded.
// A null member means the payload does not come from a single member.
struct _PayloadRow
{
    int code;
    const char *member;
    _Payload payload;
};

constexpr _PayloadRow PayloadRows[] = {
    {131, "OnlineUsers", _Payload::OnlineUsers},
    {139, nullptr, _Payload::ModeratorPresent},
    {140, nullptr, _Payload::Raw},
    {154, "edition", _Payload::Edition},
    {155, "model", _Payload::Text},
    {156, "appVersion", _Payload::Text},
    {157, "buildNumber", _Payload::Text},
    {158, "language", _Payload::Language},
    {159, "hdmi_cec", _Payload::OnOff},
    {160, "config", _Payload::DisplayFormat},
    {163, "enable_pin_code", _Payload::OnOff},
    {164, "enable_airplay_password", _Payload::OnOff},
    {165, "timezone", _Payload::Timezone},
    {179, "sleep_state", _Payload::SleepState},
};

// Builds the data of the final report for a query that _reportQuery has no case for. Example: code
// 155 picks the member "model" and returns its text as UTF-8.
QByteArray payloadOf(int code, const QByteArray &body)
{
    const _PayloadRow *row = nullptr;
    for (const _PayloadRow &candidate : PayloadRows) {
        if (candidate.code == code)
            row = &candidate;
    }
    // A code without a row, such as 145, ends with empty data. Its body has already gone to the
    // listener in the status 1 reports of _onReplyData.
    if (!row)
        return {};
    // Stays empty when the row names no member or the reply lacks it; the conversions below then
    // run on an empty text.
    _JsonSlice value;
    if (row->member)
        _jsonSingleValue(_JsonSlice::of(body), row->member, &value);
    switch (row->payload) {
    case _Payload::Empty:
        return {};
    case _Payload::OnlineUsers:
        return byte(_parseOnlineUsers(_JsonSlice::of(body)));
    // The body is not read: a successful reply is the whole answer. The opposite answer comes from
    // handleRESTfulErr, which reports NoCredentialFileData when the device says the file does not
    // exist.
    case _Payload::ModeratorPresent:
        return byte(19);
    case _Payload::Raw:
        return body;
    case _Payload::Edition:
        return byte(_editionFromText(value));
    case _Payload::Text:
        return utf8(value);
    case _Payload::Language:
        return byte(_languageFromText(value));
    case _Payload::OnOff:
        return byte(_onOffFromText(value) == 0 ? 0 : 1);
    case _Payload::DisplayFormat:
        return byte(_displayFormatFromText(value));
    case _Payload::Timezone: {
        // Keeps what stands before the first blank and takes out the backslash of an escaped
        // slash: "Europe\/Berlin (x)" becomes "Europe/Berlin".
        QString zone = value.text().split(u' ').value(0);
        const qsizetype backslash = zone.indexOf(u'\\');
        if (backslash >= 0)
            zone.remove(backslash, 1);
        return zone.toUtf8();
    }
    case _Payload::SleepState:
        return byte(value.text() == QLatin1String("true") ? 1 : 0);
    }
    return {};
}

// Device error texts and the codes the owner receives; 0: nothing to pass on.
struct _ErrorRow
{
    const char *text;
    int code;
};

// Matched by the whole text, case included. A row with code 0 marks a text that is known but
// deliberately raises no error callback.
constexpr _ErrorRow ErrorRows[] = {
    {"auth require", 0},         {"Restful disable", 1}, {"auth password error", 2},
    {"token error", 3},          {"token overdue", 4},   {"token require", 5},
    {"password error", 6},       {"Unimplemented function", 7},
};
// Kept out of ErrorRows because this text is an answer and not an error: it is reported as data
// with status 2 and never reaches the error callback.
constexpr const char *MissingCredentialFile = "teacher credential file not exist";
constexpr int NoCredentialFileData = 20;

// The query behind the key of an operation: its option id for the option as a whole, option id
// + 0xFFFF for any of its sub-operations.
struct _QueryRow
{
    int key;
    int code;
    int (RESTfulReq::*build)();
};

// Several options may share a request: 56 and 72 both send code 157, whose reply holds both values
// and is split by _reportBuildNumber. Only the first row with a matching key is used, so keys must
// be unique.
constexpr _QueryRow QueryRows[] = {
    {1, 162, &RESTfulReq::deviceinfoAll},
    {10, 131, &RESTfulReq::operationsConnectedUsers},
    {39, 179, &RESTfulReq::idleModeGetSleepState},
    {50, 166, &RESTfulReq::networkInformation},
    {52, 160, &RESTfulReq::deviceinfoDisplay},
    {52 + 0xFFFF, 161, &RESTfulReq::deviceinfoSupportDisplay},
    {53, 158, &RESTfulReq::deviceinfoLanguage},
    {54, 154, &RESTfulReq::deviceinfoEdition},
    {55, 156, &RESTfulReq::deviceinfoAppVersion},
    {56, 157, &RESTfulReq::deviceinfoBuildNumber},
    {57, 155, &RESTfulReq::deviceinfoModel},
    {66, 181, &RESTfulReq::idleModeGetSleepTimer},
    {70, 177, &RESTfulReq::networkWirelessHotspotSettings},
    {71, 159, &RESTfulReq::deviceinfoHdmi},
    {72, 157, &RESTfulReq::deviceinfoBuildNumber},
    {74, 165, &RESTfulReq::deviceinfoTimezone},
    {82, 163, &RESTfulReq::deviceinfoPincode},
    {83, 164, &RESTfulReq::deviceinfoAirplayPassword},
    {103, 139, &RESTfulReq::moderatorConfigRetrieve},
};

// A negative sub-operation means the option as a whole. Option 52 with sub -1 gives key 52 and
// finds code 160; option 52 with sub 0 or above gives 52 + 65535 = 65587 and finds code 161.
int queryKey(const Operation &operation)
{
    return operation.subOperationId() < 0 ? operation.optionId() : operation.optionId() + 0xFFFF;
}

// Requests whose form the device's API leaves open: refused, never sent.
bool isUnknownForm(int code, int sub)
{
    return (code == ResetFileCode || code == DateCode) && sub == 1;
}

const _QueryRow *queryRow(const Operation &operation)
{
    const int key = queryKey(operation);
    for (const _QueryRow &row : QueryRows) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

// Inserting, looking up and removing the delegate entry all use this conversion, so the map sees
// the same base-class pointer as key each time.
RESTfulObjTracker *contextOf(RESTfulTracker *tracker)
{
    return tracker;
}

} // namespace

// An error code on its way to the owner through SingleShotDataCallback. It carries the login count
// of the failed request, because whether the code still matters is decided on delivery.
struct RESTfulCmdHandler::_PendingError
{
    // Tells _deliverError whether handler may still be used; the raw pointer alone cannot.
    std::weak_ptr<int> alive;
    RESTfulCmdHandler *handler = nullptr;
    int code = 0;
    quint64 login = 0;
};

// The arguments of a _send call that came while a login was pending, kept so that _sendHeld can
// repeat the call unchanged.
struct RESTfulCmdHandler::_HeldRequest
{
    int code = 0;
    int sub = 0;
    // Runs possibly long after the caller has returned, so builders must capture by value and not
    // by reference.
    std::function<int(RESTfulReq &)> build;
    int messageId = 0;
    // Held beside the builder and not captured in it, because std::function needs a copyable
    // callable and a unique_ptr is not. If the request is dropped while waiting, the uncommitted
    // file goes with it.
    std::unique_ptr<QSaveFile> file;
};

// Starts with the default user and the stored password, and with no token. Members are initialised
// in the order the class declares them, so _tracker and _sink must stay declared ahead of
// _request, which takes both. A null sink selects the shared RESTfulAPI instance.
RESTfulCmdHandler::RESTfulCmdHandler(Device *owner, RESTfulReqHandler *sink)
    : InteractiveCmdHandler(e_RESTful, owner)
    , _tracker(std::make_unique<RESTfulTracker>())
    , _sink(sink ? sink : RESTfulAPI::instance())
    , _request(QString(), QString::fromLatin1(DefaultUser),
               MySetting::getInstance()->get(QLatin1String(DefaultPasswordKey), QLatin1String(DefaultPassword)),
               QString(), _sink, contextOf(_tracker.get()), nullptr)
{
    _tracker->name = QStringLiteral("RESTfulCmdHandler::_tracker, device ip:");
    _request.timeout = TimeoutMs;
    // The static callbacks cast the context back to this handler, so its address has to stay valid
    // for as long as a request can still call back.
    _request.progressCallback = {&RESTfulCmdHandler::progressCallback, this};
    _request.replyCallback = {&RESTfulCmdHandler::restfulReplyCallback, this};
    _request.dataCallback = {&RESTfulCmdHandler::replyDataCallback, this};

    // The entry exists from the start, so a request sent before a delegate is installed is
    // refused with a report instead of silently.
    _RESTfulWrapValidatorDelegateMap *map = _RESTfulWrapValidatorDelegateMap::instance();
    map->insert(contextOf(_tracker.get()),
                new _RESTfulWrapValidatorDelegate(contextOf(_tracker.get()), &RESTfulCmdHandler::failCallback, this));
    _sink->addValidatorDelegate(map);
}

// The order matters. The delegate entry is removed while the tracker still exists, since the
// tracker's address is its key, and the tracker goes before the sinks, since open requests point
// to them.
RESTfulCmdHandler::~RESTfulCmdHandler()
{
    dispose();
    const int removed = _RESTfulWrapValidatorDelegateMap::instance()->remove(contextOf(_tracker.get()));
    qDebug() << "RESTfulCmdHandler::~RESTfulCmdHandler" << removed;
    clearReplyListener();
    // Requests still open are aborted and call nothing back, so their sinks are freed here.
    _tracker.reset();
    qDeleteAll(_sinks);
    _sinks.clear();
}

unsigned RESTfulCmdHandler::legacyCmdFor(int code)
{
    return RESTfulLegacyMap::legacyCmdFor(code);
}

// Returns done as a percentage of total: 50 of 200 gives 25. When the counts cannot be read, or
// total is 0 and the division would be undefined, it returns 0; only ok tells that from a real 0.
double RESTfulCmdHandler::slideshowProgressPercent(const QString &text, bool *ok)
{
    quint64 done = 0;
    quint64 total = 0;
    const bool read = progressCounts(text, 3, &done, &total) && total != 0;
    if (ok)
        *ok = read;
    return read ? double(done) / double(total) * 100.0 : 0;
}

// Takes the raw body that _reportQuery passes on for SleepTimerCode. The record is accepted as a
// whole or not at all: a negative mode or delay, or an empty clock list, gives a default timer and
// ok set to false.
InteractiveCmd::SleepTimer RESTfulCmdHandler::sleepClockList(const QByteArray &reply, bool *ok)
{
    const _RESTfulSleepTimerRecord record = _parseSleepTimer(QString::fromUtf8(reply));
    SleepTimer timer;
    const bool valid = record.mode >= 0 && record.suspendDelayMinutes >= 0 && !record.clocks.isEmpty();
    if (valid) {
        timer.mode = record.mode;
        timer.delay = record.suspendDelayMinutes;
        for (const RESTfulReq::SleepTimerData &data : record.clocks) {
            auto clock = QSharedPointer<RESTfulSleepClock>::create();
            clock->setTimerData(data);
            timer.clocks.append(clock);
        }
    }
    if (ok)
        *ok = valid;
    return timer;
}

// Replies arrive through the callbacks set on _request, so there is nothing to parse on this path.
bool RESTfulCmdHandler::parseReply(int, int, const QByteArray &, DevOptDef::REPLY_DATA *)
{
    return false;
}

void RESTfulCmdHandler::setAuth(const QString &user, const QString &password)
{
    _request.setAuthorization(user, password);
}

void RESTfulCmdHandler::setToken(const QString &token)
{
    _request.setToken(token);
}

// Reads the password setting again instead of remembering the one from construction, so a setting
// changed meanwhile takes effect here.
void RESTfulCmdHandler::forgetLogin()
{
    _request.setAuthorization(QString::fromLatin1(DefaultUser),
                              MySetting::getInstance()->get(QLatin1String(DefaultPasswordKey), QLatin1String(DefaultPassword)));
    _request.setToken(QString());
}

void RESTfulCmdHandler::setIp(const QString &ip)
{
    _request.setHost(ip);
    _tracker->name = QStringLiteral("RESTfulCmdHandler::_tracker, device ip:") + ip;
}

void RESTfulCmdHandler::setPort(int port)
{
    _request.setPort(port);
}

// Installed on the shared RESTfulAPI instance and not on this handler's sink, so it is not tied to
// a single device.
void RESTfulCmdHandler::setRequestObserver(const RequestObserver &observer)
{
    RESTfulAPI::instance()->setEventCallback(observer);
}

bool RESTfulCmdHandler::isSupported(int cmd, int)
{
    return (cmd >= 128 && cmd <= 255) || (cmd >= 512 && cmd <= 639);
}

// True when a route sends this option and sub-operation as a RESTful request in a form that is
// known, or when a query row covers it.
bool RESTfulCmdHandler::carries(int option, int subopt) const
{
    for (const DeviceOperationRoute *route : deviceOperationRoutesOf(option)) {
        if (route->subOperation == subopt && route->restfulKind == DeviceOperationRoute::e_RESTfulRequest
            && !isUnknownForm(route->requestCode, route->requestSub))
            return true;
    }
    // The order of the two tests keeps Operation::find to operations that isQueryableOperation has
    // accepted.
    return isQueryableOperation(option, subopt) && queryRow(Operation::find(option, subopt)) != nullptr;
}

void RESTfulCmdHandler::cancelAll()
{
    // What waits for a login ends as cancelled, as a request in flight does; first, so that the
    // cancelled login's answer sends none of it.
    for (const std::unique_ptr<_HeldRequest> &request : std::exchange(_held, {})) {
        const RESTfulLegacyMap::LegacyPair pair = RESTfulLegacyMap::remap(request->code, request->sub);
        report(message(ActionCanceled), false, 2, pair.option, pair.subOperation, nullptr);
    }
    _tracker->cancelAll();
}

// The caller's delegate is wrapped in the entry under this handler's tracker, so a refusal still
// reaches failCallback, which has to release the sink.
void RESTfulCmdHandler::setValidatorDelegate(CmdValidator::ValidatorDelegate *delegate)
{
    setDelegate(delegate);
    _RESTfulWrapValidatorDelegateMap *map = _RESTfulWrapValidatorDelegateMap::instance();
    _RESTfulWrapValidatorDelegate *entry = map->entry(contextOf(_tracker.get()));
    if (!entry) {
        entry = new _RESTfulWrapValidatorDelegate(contextOf(_tracker.get()), &RESTfulCmdHandler::failCallback, this);
        map->insert(contextOf(_tracker.get()), entry);
    }
    entry->setWrappedDelegate(delegate);
}

void RESTfulCmdHandler::setErrorCallback(const ErrorCallback &callback)
{
    _errorCallback = callback;
}

void RESTfulCmdHandler::report(const QString &message, bool error, int status, int cmd, int subopt,
                               const QByteArray *data)
{
    deliverReport(QStringLiteral("[RESTful] ") + message, error, status, cmd, subopt, data);
}

// Sending.

void RESTfulCmdHandler::_send(int code, int sub, std::function<int(RESTfulReq &)> build, int messageId,
                              std::unique_ptr<QSaveFile> file)
{
    // A login is under way: a request sent now would go without the token it brings, and a
    // device that wants one refuses it. It waits for the login's answer and goes out after it.
    if (code != TokenCode && _tracker->isPending(TokenCode, 0)) {
        // The open download file moves along with the request; leaving it behind would discard it
        // when this call returns.
        _held.push_back(std::make_unique<_HeldRequest>(_HeldRequest{code, sub, std::move(build), messageId, std::move(file)}));
        return;
    }
    // Counted before the sink is stamped, so the login carries its own number. With _logins at 4,
    // a new login makes it 5 and is stamped 5, while requests sent earlier keep 4 and can be told
    // apart in forwardRESTfulErr.
    if (code == TokenCode)
        ++_logins;
    auto *sink = new _ReplySink;
    sink->file = std::move(file);
    sink->login = _logins;
    _sinks.insert(sink);
    // The sink travels as user data, which is how _sinkOf finds it again from a reply. It is set
    // only while the builder runs, so that _request does not keep a pointer to a sink that may be
    // freed later.
    _request.setUserData(sink);
    const int result = build(_request);
    _request.setUserData(nullptr);
    if (result == 0)
        return;
    // Nothing went out and nothing will call back.
    _releaseSink(sink);
    _refuse(code, sub, _request.refusal.isEmpty() ? message(messageId) : _request.refusal);
}

// Empties _held before sending, because _send may append to it again; looping over the member
// itself would break when it grows.
void RESTfulCmdHandler::_sendHeld()
{
    // In the order they were asked for; a request that starts a new login holds the rest again.
    std::vector<std::unique_ptr<_HeldRequest>> held = std::exchange(_held, {});
    for (std::unique_ptr<_HeldRequest> &request : held)
        _send(request->code, request->sub, std::move(request->build), request->messageId, std::move(request->file));
}

// Reports a request that did not go out, as an error with status 4, under the same legacy option
// its reply would have had.
void RESTfulCmdHandler::_refuse(int code, int sub, const QString &text)
{
    const RESTfulLegacyMap::LegacyPair pair = RESTfulLegacyMap::remap(code, sub);
    report(text, true, 4, pair.option, pair.subOperation, nullptr);
}

// The user data is only a candidate: it is looked up in _sinks by address and not read before
// that, so a pointer to a released sink yields null.
_ReplySink *RESTfulCmdHandler::_sinkOf(const RESTfulParam *request) const
{
    auto *sink = request ? static_cast<_ReplySink *>(request->userData) : nullptr;
    return _sinks.contains(sink) ? sink : nullptr;
}

// _sinks decides ownership: the sink is deleted only if it was still listed, so releasing it a
// second time, as after a refusal inside the builder, does nothing.
void RESTfulCmdHandler::_releaseSink(_ReplySink *sink)
{
    if (sink && _sinks.remove(sink))
        delete sink;
}

// Called when validation turns a request down. No reply will follow, so the sink is released here
// before the verdict's message is reported.
void RESTfulCmdHandler::failCallback(void *handler, const RESTfulReq &request, const CmdValidator::Verdict &verdict)
{
    auto *self = static_cast<RESTfulCmdHandler *>(handler);
    self->_releaseSink(self->_sinkOf(&request));
    self->_refuse(request.opt, request.subOpt, verdict.message);
}

void RESTfulCmdHandler::startSlideshowUpload()
{
    // Only files directly in this folder are uploaded, not those in subfolders. A missing folder
    // is created empty, so that first call ends in the builder's refusal.
    const QDir folder(QDir::homePath() + QStringLiteral("/ZeloDesk.Slideshow"));
    QList<QFileInfo> files;
    if (folder.exists())
        files = folder.entryInfoList(QDir::Files);
    else
        Platform::makePrivateFolder(folder.path());
    // Without files the builder refuses, and the caller hears of it.
    _send(SlideshowUploadCode, 1, [=](RESTfulReq &r) { return r.slideshowConfigUpload(files); });
}

void RESTfulCmdHandler::stopSlideshowUpload()
{
    _tracker->cancel(SlideshowUploadCode, 1);
}

bool RESTfulCmdHandler::isSlideshowUploadRunning()
{
    return _tracker->isPending(SlideshowUploadCode, 1) && !_tracker->isFinished(SlideshowUploadCode, 1);
}

void RESTfulCmdHandler::downloadModeratorCredentials()
{
    _send(140, 0, [](RESTfulReq &r) { return r.moderatorConfigDownload(); });
}

// Uses the same code and sub as the upload from memory below, so the reports of the two look alike
// to a listener.
void RESTfulCmdHandler::uploadModeratorCredentialsFile(const QFileInfo &file)
{
    _send(141, 1, [=](RESTfulReq &r) { return r.moderatorConfigUploadFile(file); });
}

void RESTfulCmdHandler::uploadModeratorCredentials(const QByteArray &data)
{
    _send(141, 1, [=](RESTfulReq &r) { return r.moderatorConfigUpload(data); });
}

void RESTfulCmdHandler::removeModeratorCredentials()
{
    _send(142, 1, [](RESTfulReq &r) { return r.moderatorConfigDelete(); });
}

void RESTfulCmdHandler::startFirmwareUpgrade()
{
    _send(134, 1, [](RESTfulReq &r) { return r.firmwareStartUpgrade(); });
}

void RESTfulCmdHandler::queryFirmwareUpgradeStatus()
{
    _send(135, 0, [](RESTfulReq &r) { return r.firmwareQueryStatus(); });
}

void RESTfulCmdHandler::setSettingsPassword(const QString &newPassword, const QString &currentPassword, const QString &)
{
    // Remembered because _onReply reports the accepted password from here and not from the reply's
    // body.
    _pendingPassword = newPassword;
    // The builder takes the current password from the credentials.
    _request.setAuthorization(QString::fromLatin1(DefaultUser), currentPassword);
    _send(PasswordSetCode, 1, [=](RESTfulReq &r) { return r.passwordSet(newPassword); });
}

void RESTfulCmdHandler::removeSettingsPassword()
{
    _send(149, 1, [](RESTfulReq &r) { return r.passwordRemove(); });
}

void RESTfulCmdHandler::resetPasswordFromFile(const QFileInfo &file)
{
    // The device's form for a reset file is not known, so nothing is sent.
    Q_UNUSED(file)
    _refuse(ResetFileCode, 1, message(NotSupported));
}

void RESTfulCmdHandler::setWifiEnabled(bool on)
{
    if (on)
        _send(173, 1, [](RESTfulReq &r) { return r.networkWirelessWiFiEnable(-1); });
    else
        _send(172, 1, [](RESTfulReq &r) { return r.networkWirelessTurnOff(); });
}

void RESTfulCmdHandler::setWiFiAsHotspot()
{
    _send(175, 1, [](RESTfulReq &r) { return r.networkWirelessHotspotEnable(); });
}

void RESTfulCmdHandler::configWifiHotspot(int channel, bool lanBridge)
{
    _send(176, 1, [=](RESTfulReq &r) { return r.networkWirelessHotspotConfig(channel, lanBridge); });
}

void RESTfulCmdHandler::setWiFiAsClient(const QString &ssid, const QString &password, bool hotspotFallBack,
                                        const QString &identity, int)
{
    // The RESTful request names no security; it carries the hotspot fall-back instead.
    _send(174, 1, [=](RESTfulReq &r) {
        return r.networkWirelessWiFiConfig(ssid, password, identity, hotspotFallBack ? 1 : 0);
    });
}

void RESTfulCmdHandler::setDisplaySetting(int format)
{
    _send(160, 1, [=](RESTfulReq &r) { return r.deviceinfoDisplaySet(format); });
}

void RESTfulCmdHandler::setDisplayLanguage(int language)
{
    _send(158, 1, [=](RESTfulReq &r) { return r.deviceinfoLanguageSet(language); });
}

void RESTfulCmdHandler::setHdmiCec(bool on)
{
    _send(159, 1, [=](RESTfulReq &r) { return r.deviceinfoHdmiSet(on); });
}

void RESTfulCmdHandler::setDeviceName(const QString &name)
{
    // Remembered for the same purpose as _pendingPassword: it becomes the data of the success
    // report.
    _pendingName = name;
    _send(DeviceNameSetCode, 1, [=](RESTfulReq &r) { return r.deviceinfoDeviceNameSet(name); });
}

void RESTfulCmdHandler::setEdition(quint8 edition)
{
    // Edition 0 is the education edition.
    _send(154, 1, [=](RESTfulReq &r) { return r.deviceinfoEditionSet(edition == 0); });
}

void RESTfulCmdHandler::uploadConfigurationFile(const QFileInfo &file)
{
    _send(178, 1, [=](RESTfulReq &r) { return r.reportServerSetupFile(file); });
}

void RESTfulCmdHandler::setTimezone(const QString &timezone)
{
    _send(165, 1, [=](RESTfulReq &r) { return r.deviceinfoTimezoneSet(timezone); });
}

void RESTfulCmdHandler::setPinCodeEnabled(bool enabled)
{
    _send(163, 1, [=](RESTfulReq &r) { return r.deviceinfoPincodeSet(enabled); });
}

void RESTfulCmdHandler::setAirPlayPasswordEnabled(bool enabled)
{
    _send(164, 1, [=](RESTfulReq &r) { return r.deviceinfoAirplayPasswordSet(enabled); });
}

// Sub 1 asks for sleep and 2 for waking. Both differ from 0, so the reply is handled as a
// command's and a failure is reported.
void RESTfulCmdHandler::setSleepState(bool sleep)
{
    _send(180, sleep ? 1 : 2, [=](RESTfulReq &r) { return r.idleModeSetSleepState(sleep); });
}

void RESTfulCmdHandler::disableSleepTimer()
{
    _send(182, 1, [](RESTfulReq &r) { return r.idleModeSetSleepTimer(false, 0); });
}

void RESTfulCmdHandler::setSleepTimerDelay(int minutes)
{
    _send(182, 1, [=](RESTfulReq &r) { return r.idleModeSetSleepTimer(true, minutes); });
}

// Gives the one kind of clock that setDeviceSleepTimerClock accepts.
QSharedPointer<InteractiveCmd::SleepClockBase> RESTfulCmdHandler::createSleepClock()
{
    return QSharedPointer<RESTfulSleepClock>::create();
}

void RESTfulCmdHandler::setDeviceSleepTimerClock(const QList<QSharedPointer<SleepClockBase>> &clocks)
{
    QList<RESTfulReq::SleepTimerData> entries;
    for (const QSharedPointer<SleepClockBase> &clock : clocks) {
        // The tag is what makes the static_cast below valid. Null clocks and clocks of another
        // handler are skipped, not fatal: of one null, one foreign and one matching clock, the
        // matching one is sent.
        if (!clock || clock->kindTag() != RESTfulSleepClockTag) {
            qDebug() << "RESTfulCmdHandler::setDeviceSleepTimerClock invalid";
            continue;
        }
        entries.append(static_cast<const RESTfulSleepClock &>(*clock).timerData());
    }
    // No clock of this handler's kind: nothing this path can send.
    if (entries.isEmpty()) {
        reportUnsupported("setDeviceSleepTimerClock");
        return;
    }
    const QByteArray body = _sleepClockListToJson(entries);
    _send(182, 1, [=](RESTfulReq &r) { return r.idleModeSetSleepTimerBody(body); });
}

// Sent with sub 0, which leads the reply to _reportQuery; a failed query therefore gives no status
// report.
void RESTfulCmdHandler::query(const Operation &operation)
{
    const _QueryRow *row = queryRow(operation);
    if (!row) {
        reportUnsupported(operation.optionId(), operation.subOperationId());
        return;
    }
    // Capturing the pointer is fine even if the request is held, because row points into a static
    // table.
    _send(row->code, 0, [row](RESTfulReq &r) { return (r.*(row->build))(); });
}

bool RESTfulCmdHandler::canQuery(const Operation &operation)
{
    if (operation.accessKind() == Operation::wr)
        return false;
    const int option = operation.optionId();
    const bool restfulCode = (option >= 128 && option <= 255) || (option >= 512 && option <= 639);
    return restfulCode && queryRow(operation) != nullptr;
}

// The login itself is not held back by _send: it is the request whose answer the others wait for.
// Its reply sets the token in _reportQuery.
void RESTfulCmdHandler::getToken(const QString &description)
{
    _send(TokenCode, 0, [=](RESTfulReq &r) { return r.getToken(description); });
}

void RESTfulCmdHandler::revokeToken(const QString &token)
{
    _send(130, 1, [=](RESTfulReq &r) { return r.revokeToken(token); });
}

void RESTfulCmdHandler::queryConnectedUsers()
{
    _send(131, 0, [](RESTfulReq &r) { return r.operationsConnectedUsers(); });
}

void RESTfulCmdHandler::queryDate()
{
    _send(143, 0, [](RESTfulReq &r) { return r.timeDate(); });
}

void RESTfulCmdHandler::setDate(int date)
{
    // The device's form of a new date is not known, so its builder never sends one.
    _send(DateCode, 1, [=](RESTfulReq &r) { return r.timeDateSet(QString::number(date)); }, NotSupported);
}

void RESTfulCmdHandler::retrieveSlideshowConfig()
{
    _send(136, 0, [](RESTfulReq &r) { return r.slideshowConfigRetrieve(); });
}

void RESTfulCmdHandler::deleteSlideshowConfig()
{
    _send(138, 0, [](RESTfulReq &r) { return r.slideshowConfigDelete(); });
}

void RESTfulCmdHandler::queryDeviceLogList()
{
    _send(145, 0, [](RESTfulReq &r) { return r.deviceLogsList(); });
}

void RESTfulCmdHandler::downloadDeviceLog(const QString &fileName, const QFileInfo &target)
{
    // The log goes to a file beside the target, which replaces it only when the device sent the
    // whole log: a refused or failed download leaves the user's file as it was. A device log may
    // hold what the device was told: owner-only before anything is written.
    auto file = std::make_unique<QSaveFile>(target.absoluteFilePath());
    // Opened before the request is sent, so a target that cannot be written is refused at once. If
    // only the permissions fail, leaving the function discards the file beside the target.
    if (!file->open(QIODevice::WriteOnly) || !file->setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
        qWarning() << "RESTfulCmdHandler::downloadDeviceLog cannot write" << target.absoluteFilePath();
        _refuse(LogDownloadCode, 0, message(SomethingWentWrong));
        return;
    }
    _send(LogDownloadCode, 0, [=](RESTfulReq &r) { return r.deviceLogsDownload(fileName, target); }, SomethingWentWrong,
          std::move(file));
}

void RESTfulCmdHandler::setupReportServer(const QString &address, int port, int period)
{
    _send(151, 0, [=](RESTfulReq &r) { return r.reportServerSetup(address, port, period); });
}

void RESTfulCmdHandler::queryLanMacAddress()
{
    _send(167, 0, [](RESTfulReq &r) { return r.networkLANMacAddress(); });
}

// The LAN settings 168 to 171 use one code for reading and writing: sub 0 asks and sub 1 sets.
// _onReply chooses between its query and command handling by that sub.
void RESTfulCmdHandler::queryLanAddressing()
{
    _send(168, 0, [](RESTfulReq &r) { return r.networkLANAddressing(); });
}

void RESTfulCmdHandler::setLanAddressing(bool dhcp)
{
    _send(168, 1, [=](RESTfulReq &r) { return r.networkLANAddressingSet(dhcp); });
}

void RESTfulCmdHandler::queryLanHostname()
{
    _send(169, 0, [](RESTfulReq &r) { return r.networkLANHostname(); });
}

void RESTfulCmdHandler::setLanHostname(const QString &hostName)
{
    _send(169, 1, [=](RESTfulReq &r) { return r.networkLANHostnameSet(hostName); });
}

void RESTfulCmdHandler::queryLanIpAddress()
{
    _send(170, 0, [](RESTfulReq &r) { return r.networkLANIpAddress(); });
}

void RESTfulCmdHandler::setLanIpAddress(const QString &address)
{
    _send(170, 1, [=](RESTfulReq &r) { return r.networkLANIpAddressSet(address); });
}

void RESTfulCmdHandler::queryLanSubnetMask()
{
    _send(171, 0, [](RESTfulReq &r) { return r.networkLANSubnetMask(); });
}

void RESTfulCmdHandler::setLanSubnetMask(const QString &mask)
{
    _send(171, 1, [=](RESTfulReq &r) { return r.networkLANSubnetMaskSet(mask); });
}

// Replies.

void RESTfulCmdHandler::progressCallback(void *context, const RESTfulParam *request, qint64 total, qint64 done)
{
    if (request)
        static_cast<RESTfulCmdHandler *>(context)->_onProgress(*request, total, done);
}

void RESTfulCmdHandler::replyDataCallback(void *context, const RESTfulParam *request, const QByteArray &data)
{
    if (request)
        static_cast<RESTfulCmdHandler *>(context)->_onReplyData(*request, data);
}

void RESTfulCmdHandler::restfulReplyCallback(void *context, const RESTfulParam *request, int httpCode)
{
    if (!request)
        return;
    auto *self = static_cast<RESTfulCmdHandler *>(context);
    // The reports made in _onReply may lead the owner to delete this handler. The weak pointer is
    // taken beforehand so that this can be noticed without touching self.
    const std::weak_ptr<int> alive = self->_alive;
    // Read before _onReply, so that the request need not be looked at again after the owner has
    // been called.
    const bool login = request->opt == TokenCode;
    self->_onReply(*request, httpCode);
    // Whatever the login's answer, what waited for it goes now: with the token when it came,
    // else to hear the device's own refusal.
    if (login && !alive.expired())
        self->_sendHeld();
}

// Reports progress with status 1. Slideshow uploads are thinned out to steps of ProgressStep and
// carry the counts in the text; other requests are reported on each call.
void RESTfulCmdHandler::_onProgress(const RESTfulParam &request, qint64 total, qint64 done)
{
    // Nothing to move gives no percentage; requests without a body start this way.
    if (!isTrackedCode(request.opt) || total <= 0)
        return;
    const RESTfulLegacyMap::LegacyPair pair = RESTfulLegacyMap::remap(request.opt, request.subOpt);
    QString text = getOperationStatusMsg(pair.option, pair.subOperation, 1, 0);
    if (pair.option == SlideshowOption) {
        text += QStringLiteral(" %1/%2").arg(done).arg(total);
        const double percent = double(done) / double(total) * 100.0;
        // A percentage below the last one means another transfer has begun. With 40 remembered and
        // 5 arriving, the memory drops to 0 and the step is measured from there; otherwise nothing
        // would show until the new upload passed the old mark.
        if (_lastProgressPercent > percent)
            _lastProgressPercent = 0;
        // Too small a step is dropped unless the upload is complete, so 100 percent is reported
        // even when it follows closely on the last report.
        if (percent - _lastProgressPercent >= ProgressStep)
            _lastProgressPercent = percent;
        else if (int(percent) < 100)
            return;
    }
    report(text, false, 1, pair.option, pair.subOperation, nullptr);
}

// Each piece is passed to the listener as it arrives, with status 1, and also gathered for the
// final report.
void RESTfulCmdHandler::_onReplyData(const RESTfulParam &request, const QByteArray &data)
{
    if (!isTrackedCode(request.opt))
        return;
    const RESTfulLegacyMap::LegacyPair pair = RESTfulLegacyMap::remap(request.opt, request.subOpt);
    report(getOperationStatusMsg(pair.option, pair.subOperation, 1, 0), false, 1, pair.option, pair.subOperation, &data);
    // Looked up after the report, so a sink released by what the listener did there is not written
    // to.
    _ReplySink *sink = _sinkOf(&request);
    if (!sink)
        return;
    if (request.opt == LogDownloadCode) {
        if (sink->file)
            sink->file->write(data);
    } else {
        sink->data.append(data);
    }
}

// Ends a request: settles the download file, frees the sink and then reports. Code 499 is a
// cancellation; after that, sub 0 goes the query way and other subs the command way.
void RESTfulCmdHandler::_onReply(const RESTfulParam &request, int httpCode)
{
    qDebug("RESTfulCmdHandler::%s opt %d subopt %d code %d\n", "restfulReplyCallback", request.opt,
           int(request.subOpt), httpCode);
    _ReplySink *sink = _sinkOf(&request);
    // Taken out now because the sink is released before the body is parsed.
    const QByteArray body = sink ? sink->data : QByteArray();
    const quint64 sentAfterLogin = sink ? sink->login : _logins;
    // Only a whole log replaces the target; any other end drops what came. A log the device sent
    // but that could not be stored is a failure all the same.
    bool unstored = false;
    if (sink && sink->file && httpCode == 200 && !sink->file->commit()) {
        qWarning() << "RESTfulCmdHandler::restfulReplyCallback cannot write" << sink->file->fileName()
                   << sink->file->errorString();
        unstored = true;
    }
    // The sink goes whatever is reported.
    _releaseSink(sink);
    if (!isTrackedCode(request.opt))
        return;

    const RESTfulLegacyMap::LegacyPair pair = RESTfulLegacyMap::remap(request.opt, request.subOpt);
    if (httpCode == 499) {
        // A cancelled request has no result to convert, whatever it asked for.
        report(message(ActionCanceled), false, 2, pair.option, pair.subOperation, nullptr);
        return;
    }
    const bool error = httpCode != 200 || unstored;
    // Success is 2 and failure 3, except that 599 gives 0. So 404 gives 3, and so does a 200 whose
    // log could not be stored.
    const int status = error ? (httpCode == 599 ? 0 : 3) : 2;
    QString text = getOperationStatusMsg(pair.option, pair.subOperation, status, 0);

    // The sink is gone by now and is only tested for null. A log went to its file, so its final
    // report carries no data.
    if (!sink || request.opt == LogDownloadCode) {
        report(text, error, status, pair.option, pair.subOperation, nullptr);
        return;
    }

    if (request.subOpt != 0) {
        if (error) {
            const QString deviceText = _parseMessage(_JsonSlice::of(body));
            handleRESTfulErr(deviceText, sentAfterLogin);
            // The device's own words are used only when there is no text for this operation and
            // status.
            if (text.isEmpty())
                text = deviceText;
            report(text, true, status, pair.option, pair.subOperation, nullptr);
            return;
        }
        QByteArray data;
        bool hasData = true;
        // These two commands report the value that was set, so the listener learns it without a
        // new query; other commands report no data.
        if (request.opt == PasswordSetCode)
            data = _pendingPassword.toUtf8();
        else if (request.opt == DeviceNameSetCode)
            data = _pendingName.toUtf8();
        else
            hasData = false;
        report(text, false, status, pair.option, pair.subOperation, hasData ? &data : nullptr);
        return;
    }

    if (error) {
        // A failed query reports nothing; its device text may still matter to the owner.
        handleRESTfulErr(_parseMessage(_JsonSlice::of(body)), sentAfterLogin);
        return;
    }
    _reportQuery(request.opt, pair.option, pair.subOperation, status, text, body);
}

// One text serves two legacy options: "7.1 204" reports "7.1" as option 56 and "204" as option 72.
// Without a blank, 72 is still reported, with empty data.
void RESTfulCmdHandler::_reportBuildNumber(int status, const QString &text, const QString &buildNumber)
{
    const QPair<QString, QString> parts = twoParts(buildNumber);
    const QByteArray first = parts.first.toUtf8();
    const QByteArray second = parts.second.toUtf8();
    report(text, false, status, 56, 0, &first);
    report(text, false, status, 72, 0, &second);
}

// Turns a successful query's body into one or more reports. Cases that split the body name their
// legacy options themselves; the rest use the option and sub that remap gave.
void RESTfulCmdHandler::_reportQuery(int code, int option, int sub, int status, const QString &text,
                                     const QByteArray &body)
{
    const _JsonSlice reply = _JsonSlice::of(body);
    switch (code) {
    case TokenCode: {
        _JsonSlice token;
        // A reply without a token is not reported. The requests waiting for it are still sent, by
        // restfulReplyCallback.
        if (!_jsonSingleValue(reply, "token", &token))
            return;
        const QByteArray bytes = utf8(token);
        // Must come before _sendHeld, because the waiting builders work on _request and need the
        // new token there.
        setToken(token.text());
        // What waited for the login goes first, before what the owner sends on the token.
        _sendHeld();
        report(text, false, status, TokenCode, 0, &bytes);
        return;
    }
    case BuildNumberCode: {
        _JsonSlice value;
        _jsonSingleValue(reply, "buildNumber", &value);
        _reportBuildNumber(status, text, value.text());
        return;
    }
    case DeviceInfoAllCode: {
        const _DeviceInfoAllSlices all = _parseDeviceInfoAll(reply);
        // Reports each part under the option its single query has, such as 57 for the model and 53
        // for the language, so a listener needs no separate handling for the combined reply.
        const auto send = [&](int legacy, const QByteArray &data) { report(text, false, status, legacy, 0, &data); };
        send(54, byte(_editionFromText(all.edition)));
        _reportBuildNumber(status, text, all.buildNumber.text());
        send(57, utf8(all.model));
        send(58, utf8(all.deviceName));
        send(52, byte(_displayFormatFromText(all.displayFormat)));
        send(55, utf8(all.appVersion));
        send(71, byte(_onOffFromText(all.hdmiCec)));
        send(64, utf8(all.deviceId));
        send(53, byte(_languageFromText(all.language)));
        return;
    }
    case NetworkInformationCode: {
        const _NetworkInformationSlices network = _parseNetworkInformation(reply);
        // Kept for HotspotSettingsCode, whose report includes this flag although it is taken from
        // the network reply.
        _hotspotFallBack = network.hotspotFallBack.text() == QLatin1String("true");
        // The record is the byte 1, the mode byte, then network name, Wi-Fi address and LAN
        // address, each behind its length. A network named "lab" gives 01, mode, 03, l, a, b and
        // so on. An empty field still takes its 00 byte, so the later ones keep their order.
        QByteArray interfaces = byte(1) + byte(_wifiModeFromText(network.wifiMode)) + lengthPrefixed(network.ssid)
            + lengthPrefixed(network.wifiIp) + lengthPrefixed(network.lanIp);
        // The client network's security, where the firmware names it, as the record's fifth field.
        if (!network.wifiSecurity.isEmpty())
            interfaces += lengthPrefixed(network.wifiSecurity);
        const QByteArray wifiMac = utf8(network.wifiMac);
        const QByteArray lanMac = utf8(network.lanMac);
        report(text, false, status, option, sub, &interfaces);
        report(text, false, status, 12, 0, &wifiMac);
        report(text, false, status, 13, 0, &lanMac);
        return;
    }
    case HotspotSettingsCode: {
        const _HotspotSettingsSlices hotspot = _parseHotspotSettings(reply);
        // Three bytes: channel, LAN bridge, and the fall-back from the last network information
        // reply. Channel 6 with the bridge "On" and no fall-back gives 6, 1, 0.
        const QByteArray data = byte(_intFromText(hotspot.channel))
            + byte(hotspot.lanBridge.text() == QLatin1String("On") ? 1 : 0) + byte(_hotspotFallBack ? 1 : 0);
        report(text, false, status, 70, 0, &data);
        return;
    }
    case SleepTimerCode:
        // The body is passed on unchanged because sleepClockList does the parsing.
        report(text, false, status, option, sub, &body);
        return;
    default: {
        const QByteArray data = payloadOf(code, body);
        report(text, false, status, option, sub, &data);
        return;
    }
    }
}

// Sorts a device text into an answer, a code for the owner or nothing; a text not in the table is
// only logged. sentAfterLogin is the login count stamped on the failed request, not the present
// one.
void RESTfulCmdHandler::handleRESTfulErr(const QString &text, quint64 sentAfterLogin)
{
    qDebug() << "RESTfulCmdHandler::handleRESTfulErr" << text;
    if (text == QLatin1String(MissingCredentialFile)) {
        const QByteArray data = byte(NoCredentialFileData);
        report(text, false, 2, 0, 0, &data);
        return;
    }
    for (const _ErrorRow &row : ErrorRows) {
        if (text != QLatin1String(row.text))
            continue;
        // Posted instead of called directly. The pending error holds _alive weakly, so it does not
        // keep the handler's life marker going while it waits.
        if (row.code != 0)
            SingleShotDataCallback::post(&RESTfulCmdHandler::_deliverError, nullptr,
                                         new _PendingError{_alive, this, row.code, sentAfterLogin});
        return;
    }
}

void RESTfulCmdHandler::_deliverError(void *, void *data)
{
    // Takes ownership first, so the data is freed whether or not the handler still exists.
    std::unique_ptr<_PendingError> pending(static_cast<_PendingError *>(data));
    if (!pending->alive.expired())
        pending->handler->forwardRESTfulErr(pending->code, pending->login);
}

// Runs on delivery, so it judges by the login state of that moment and not of the failed reply.
// Codes 1, 6 and 7 pass whatever that state is; 2 to 5 may be dropped.
void RESTfulCmdHandler::forwardRESTfulErr(int code, quint64 sentAfterLogin)
{
    // While a login is pending, complaints about credentials or the token are not passed on, since
    // its answer is still to come. Once it has ended, a request stamped 4 with _logins at 5 has
    // its token error dropped by the next check.
    if (code >= 2 && code <= 5 && _tracker->isPending(TokenCode, 0)) {
        qDebug() << "RESTfulCmdHandler::handleRESTfulErr drop error internally because in getToken now";
        return;
    }
    // A token refused to a request that went out before the latest login says nothing of the
    // token that login brought; when it arrives after that login ended, it must not start
    // another one (with a password the device may just have refused).
    if (code >= 3 && code <= 5 && sentAfterLogin != _logins) {
        qDebug() << "RESTfulCmdHandler::handleRESTfulErr drop token error of a request sent before the latest login";
        return;
    }
    // The callback is optional; without one the code is dropped here.
    if (_errorCallback.function)
        _errorCallback.function(_errorCallback.context, code);
}
