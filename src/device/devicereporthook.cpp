/*
 * Receives the reports of a device's command handlers, writes what they say into the record and
 * passes them on. The entry points lead to _handleReport, which picks by status whether a report
 * is a query answer, the result of a setting or a data reply. Payloads are decoded by the legacy
 * handler into a reply record, and the values go into the record without approval. Then
 * _passReportOn gives the report to the status handler and, if its command is wanted, to the reply
 * callback and the listener. The wait for the feature list runs through all of this, since
 * settings stay refused until a closing report ends it.
 */
#include "device/device.h"

#include <QDebug>

#include <algorithm>
#include <memory>
#include <optional>

#include "command/interface/operationcodes.h"
#include "command/restful/restfulcmdhandler.h"
#include "device/wraplegacycmdhandler.h"
#include "device/wraprestfulcmdhandler.h"
#include "device/wrapstatushandler.h"
#include "devopt/devicecipher.h"
#include "devopt/devicejsondata.h"
#include "devopt/devicexmldata.h"
#include "devopt/legacyreplyrecords.h"
#include "devopt/operation.h"
#include "devopt/replydata.h"
#include "devopt/replyfactoryregistry.h"
#include "devopt/selfdecodingreplyrecords.h"
#include "legacy/legacyreplyregistry.h"

namespace {

using DI = DeviceInfo;
using namespace DevOptDef;

// An in-progress report can carry a data reply. Timed-out and refused reports change no entry of
// the record.
enum ReportStatus { e_TimedOut = 0, e_InProgress = 1, e_Finished = 2, e_Failed = 3, e_Refused = 4 };

enum Option {
    UserNumber = 10,
    DeviceIdleMode = 39,
    NetworkInterface = 50,
    SettingsPassword = 51,
    DeviceName = 58,
    DeviceId = 64,
    TimeZone = 74,
    ZpAlert = 87,
    DeviceFeatureList = 105,
    RestfulToken = 129,
    GroupMemberList = 256,
};

constexpr int AllData = 1;
constexpr int AwakeIdleMode = 3;
constexpr int LastInterfaceQuery = 4;
constexpr int QueryNetworkInfo = 5;
constexpr int QueryTimezoneList = 2;
constexpr int GroupMemberQuery = 2;
constexpr int PasswordSet = 1;
constexpr int PasswordRemove = 2;
const QString AuthUser = QStringLiteral("user");

// Queries whose answer is one entry of the record, committed as the answer's text or number.
struct QueryRow
{
    int cmd;
    // Both bounds are inclusive; AnySubopt in firstSubopt makes the row cover every suboption.
    int firstSubopt;
    int lastSubopt;
    int index;
};

constexpr int AnySubopt = -1;

// _applyQueryResult searches this from the top and uses the first row that fits. A command listed
// here with a suboption outside its range, such as TimeZone with 2, goes on to the switch instead.
constexpr QueryRow kQueryRows[] = {
    {UserNumber, AnySubopt, AnySubopt, DI::e_Device_UserNumber},
    {12, AnySubopt, AnySubopt, DI::e_Device_WifiMac},
    {13, AnySubopt, AnySubopt, DI::e_Device_EthernetMac},
    {53, AnySubopt, AnySubopt, DI::e_Device_DisplayLanguage},
    {54, AnySubopt, AnySubopt, DI::e_Device_Edition},
    {55, AnySubopt, AnySubopt, DI::e_Device_QdvVersion},
    {56, AnySubopt, AnySubopt, DI::e_Device_FirmwareVersion},
    {57, AnySubopt, AnySubopt, DI::e_Device_FirmwareName},
    {DeviceName, AnySubopt, AnySubopt, DI::e_Device_Name},
    {DeviceId, AnySubopt, AnySubopt, DI::e_Device_ID},
    {72, AnySubopt, AnySubopt, DI::e_Device_FirmwareRegion},
    {TimeZone, 0, 0, DI::e_Device_TimeZone},
};

// Settings after which the device needs a while before it takes the next one.
struct WaitRow
{
    int cmd;
    int subopt;
    int state;
    int ticks;
};

// Command and suboption must both match exactly: 80 with 0 starts a wait of 35 ticks, while 80
// with 1 starts none.
constexpr WaitRow kWaitRows[] = {
    {79, 0, Device::e_PasswordResetting, 5},
    {80, 0, Device::e_ConfigurationApplying, 35},
    {90, 1, Device::e_SignageSettingApplying, 3},
    {91, 1, Device::e_PresentationSettingApplying, 3},
};

bool coversSubopt(const QueryRow &row, int subopt)
{
    return row.firstSubopt == AnySubopt || (subopt >= row.firstSubopt && subopt <= row.lastSubopt);
}

// A new record of the class the legacy decoder fills for (cmd, subopt): its own where it keeps
// one, else the catalogue's; null when neither knows the pair.
REPLY_DATA *newReplyRecord(int cmd, int subopt)
{
    // The caller owns the record from either source and keeps it in a unique_ptr.
    if (REPLY_DATA *record = CommunicationCmd::replyFactoryRegistry()->create(cmd, subopt))
        return record;
    return createReplyData(cmd, subopt);
}

// The one value of a single-value answer as the record stores it: its text, or its number.
std::optional<QString> singleValueText(const REPLY_DATA &record)
{
    // The casts find out which single-value class the decoder filled. A table row whose record has
    // a class not tried here commits nothing, so a new value type needs its own cast.
    if (const auto *text = dynamic_cast<const TYPED_REPLY_DATA<QString> *>(&record))
        return text->value;
    if (const auto *number = dynamic_cast<const TYPED_REPLY_DATA<int> *>(&record))
        return QString::number(number->value);
    if (const auto *language = dynamic_cast<const ENUM_REPLY_DATA<DevDef::LANGUAGE_OPTION> *>(&record))
        return QString::number(int(language->value));
    if (const auto *edition = dynamic_cast<const ENUM_REPLY_DATA<QDV_EDITION_VAL> *>(&record))
        return QString::number(int(edition->value));
    // Tells the caller to leave the entry as it is.
    return std::nullopt;
}

} // namespace

// Reply receivers.

bool Device::setReplyListener(InteractiveCmdHandler::ReplyListener *listener, int count, const int *codes)
{
    // The listener belongs to the device from the moment of the call, so it is deleted even when
    // it is refused. The installed listener and its codes then stay in force.
    if (count > InteractiveCmdHandler::MaxTrackedCodes) {
        delete listener;
        return false;
    }
    // Passing the installed listener again only changes the codes; without this test it would be
    // deleted while still in use.
    if (listener != _replyListener) {
        delete _replyListener;
        _replyListener = listener;
    }
    _storeReplyCodes(count, codes);
    return true;
}

bool Device::setReplyCallback(const InteractiveCmdHandler::ReplyCallback &callback, int count, const int *codes)
{
    if (count > InteractiveCmdHandler::MaxTrackedCodes)
        return false;
    _replyCallback = callback;
    // Callback and listener share one list of codes, so setting either of them replaces the filter
    // for both.
    _storeReplyCodes(count, codes);
    return true;
}

void Device::_storeReplyCodes(int count, const int *codes)
{
    _replyCodeCount = count;
    if (count > 0 && codes)
        std::copy(codes, codes + count, _replyCodes.begin());
}

bool Device::isReplyWanted(int code) const
{
    if (_replyCodeCount == InteractiveCmdHandler::AllCodes)
        return true;
    // Codes from 128 to 255 are RESTful requests. GroupMemberList, at 256, lies above that range
    // and counts as a legacy option.
    const auto isRestful = [](int c) { return c >= 128 && c <= 255; };
    const int legacy = isRestful(code) ? int(RESTfulCmdHandler::legacyCmdFor(code)) : -1;
    // Keeps the search inside the array even for a negative count, which then matches nothing.
    const int count = std::clamp(_replyCodeCount, 0, InteractiveCmdHandler::MaxTrackedCodes);
    return std::any_of(_replyCodes.begin(), _replyCodes.begin() + count, [&](int entry) {
        // Codes of the same kind must be equal. A follower of 129 gets report 129 but not report
        // 10; a follower of 10 gets 10 and also each RESTful code that legacyCmdFor maps to 10.
        if (isRestful(entry) == isRestful(code))
            return entry == code;
        // A RESTful request reaches a caller that follows the legacy option it stands for; a
        // legacy report never reaches one that follows a RESTful request code.
        return isRestful(code) && entry == legacy;
    });
}

// The hook.

void Device::_wrapCallbackEntry(void *context, const QString &message, bool error, int status, int cmd, int subopt,
                                const QByteArray *data)
{
    // The context is the device itself, passed as a plain pointer. Each entry names its own
    // handler as the source, so _passReportOn can tell which one reported.
    if (auto *device = static_cast<Device *>(context))
        device->_handleReport(device->_legacyHandler.data(), message, error, status, cmd, subopt, data);
}

void Device::_wrapRESTfulCallbackEntry(void *context, const QString &message, bool error, int status, int cmd,
                                       int subopt, const QByteArray *data)
{
    if (auto *device = static_cast<Device *>(context))
        device->_handleReport(device->_restfulHandler.data(), message, error, status, cmd, subopt, data);
}

void Device::_wrapCallback(const QString &message, bool error, int status, int cmd, int subopt, const QByteArray *data)
{
    // Reports raised by the device itself have no source handler; _passReportOn then uses the
    // preferred one.
    _handleReport(nullptr, message, error, status, cmd, subopt, data);
}

void Device::_handleReport(InteractiveCmdHandler *source, const QString &message, bool error, int status, int cmd,
                           int subopt, const QByteArray *data)
{
    switch (status) {
    case e_Finished:
    case e_Failed:
        // This firmware sends final reports that mean nothing. The wait for the feature list ends
        // all the same: only this report ends it, and until then every setting is refused.
        if (getInfo(DI::e_Device_QdvVersion).startsWith(QLatin1String("v1.5"))) {
            _endFeatureListWaitOn(cmd, subopt);
            // The report stops here: no entry changes, and neither the status handler nor the
            // receivers hear of it.
            return;
        }
        // Emitted before the result is applied, so a directly connected slot still sees the old
        // record.
        Q_EMIT s_PROTOCOL_END();
        if (status == e_Failed) {
            // A failed command changes no entry, but a failed feature list query must still
            // release the settings.
            _endFeatureListWaitOn(cmd, subopt);
        } else if (data && isReadableOperationCode(cmd, subopt)) {
            // The device's own findings need no one's approval.
            const ChangeApprovalCallback approval = changeApproval;
            // _commitInfo never asks, but code it notifies may call setInfo, which finds no
            // approval function and goes ahead. The callback is put back as soon as the answer is
            // applied.
            changeApproval = {};
            _applyQueryResult(cmd, subopt, *data);
            changeApproval = approval;
        } else {
            // Also reached by a query that finished without data, which is how a feature list
            // query can end up in _applySetResult.
            _applySetResult(cmd, subopt, data);
        }
        break;
    case e_InProgress:
        // False means a progress report without content, which is dropped before anyone is told.
        if (!_applyDataReply(cmd, subopt, data))
            return;
        break;
    default:
        // No answer will follow a timeout or a refusal, so the wait has to end here as well.
        _endFeatureListWaitOn(cmd, subopt);
        break;
    }
    _passReportOn(source, message, error, status, cmd, subopt, data);
}

void Device::_passReportOn(InteractiveCmdHandler *source, const QString &message, bool error, int status, int cmd,
                           int subopt, const QByteArray *data)
{
    if (_statusHandler) {
        // The jobs of a queue follow the handler that runs them, so the event goes out under the
        // face of the handler that reported, not of whichever one is preferred now.
        QSharedPointer<InteractiveCmdHandler> preferred;
        if (!source) {
            // The shared pointer is declared outside this block so that it keeps the handler alive
            // until dispatch returns; source is only a raw pointer.
            preferred = commandHandler(e_PreferredHandler);
            source = preferred.data();
        }
        _statusHandler->dispatch(Operation::find(cmd, subopt), EventType(message, status, error), source);
    }
    // The filter applies to the callback and the listener only; the status handler has already had
    // the report.
    if (!isReplyWanted(cmd))
        return;
    if (_replyCallback.function)
        _replyCallback.function(_replyCallback.context, message, error, status, cmd, subopt, data);
    if (_replyListener)
        _replyListener->onReport(message, error, status, cmd, subopt, data);
}

bool Device::_decodeReply(int cmd, int subopt, const QByteArray &data, DevOptDef::REPLY_DATA *record) const
{
    // Both handlers report payloads in the legacy layout, which only the legacy decoder reads.
    const QSharedPointer<InteractiveCmdHandler> decoder = commandHandler(e_LegacyHandler);
    // A null record counts as a failed decode, so callers can pass the result of newReplyRecord
    // without testing it.
    return record && decoder && decoder->parseReply(cmd, subopt, data, record);
}

QString Device::_storedPasswordData(const QString &password) const
{
    if (!isAesPasswordSupported())
        return password;
    // The same hexadecimal form in which _applyQueryResult stores the device's own password data,
    // so the entry has one format whichever way it was learnt.
    return QString::fromLatin1(DevDef::devicePasswordAesEncrypt(_passwordKeyText(), password).toHex());
}

void Device::_applyQueryResult(int cmd, int subopt, const QByteArray &data)
{
    for (const QueryRow &row : kQueryRows) {
        if (row.cmd != cmd || !coversSubopt(row, subopt))
            continue;
        const std::unique_ptr<REPLY_DATA> record(newReplyRecord(cmd, subopt));
        // An answer that does not decode leaves the entry alone, and the switch below is not tried
        // for it.
        if (!_decodeReply(cmd, subopt, data, record.get()))
            return;
        const std::optional<QString> value = singleValueText(*record);
        if (!value)
            return;
        _commitInfo(row.index, *value);
        if (cmd == DeviceId)
            qInfo() << "t : " << *value << getInfo(DI::e_Device_IP);
        return;
    }

    switch (cmd) {
    case DeviceIdleMode: {
        ENUM_REPLY_DATA<DEVICE_IDLE_MODE_VAL> record;
        const bool current = _info->flag(DI::e_Device_Awake);
        // An answer that does not decode shows no difference.
        const bool awake = _decodeReply(cmd, subopt, data, &record) ? int(record.value) == AwakeIdleMode : current;
        // The first answer is announced even if it equals the stored flag, since nobody has been
        // told a mode yet. With the flag false, a first answer other than 3 is announced and a
        // second one is not.
        if (awake != current || !_idleModeKnown) {
            _idleModeKnown = true;
            setInfoFlag(DI::e_Device_Awake, awake);
            notify(IdleModeStateChanged, 0);
        }
        break;
    }
    case NetworkInterface: {
        // Suboptions 0 to 4 share one record layout. The query with 5 has its own and is handled
        // as a data reply in _applyDataReply.
        if (subopt > LastInterfaceQuery)
            break;
        // Every interface query answers with the record of the plain query.
        const std::unique_ptr<REPLY_DATA> record(newReplyRecord(cmd, 0));
        // The pointer refers into the record, so the reads below see what the decoder has filled
        // in meanwhile.
        const auto *network = dynamic_cast<const NETWORK_INTERFACE_DATA *>(record.get());
        if (!network || !_decodeReply(cmd, subopt, data, record.get()))
            break;
        _commitInfo(DI::e_Device_WifiIp, network->WIFI_IP);
        _commitInfo(DI::e_Device_LanIp, network->LAN_IP);
        _commitInfo(DI::e_Device_Ssid, network->ssid);
        // The record keeps "no mode yet" when the answer had no mode byte.
        _commitInfo(DI::e_Device_WifiMode, QString::number(network->wifi_mode));
        break;
    }
    case SettingsPassword: {
        TYPED_REPLY_DATA<QByteArray> record;
        if (!_decodeReply(cmd, subopt, data, &record))
            break;
        // Binary password data is kept as hexadecimal: the bytes 0x0a 0xff become "0aff". Plain
        // data is stored as text.
        const QString stored = isAesPasswordSupported() ? QString::fromLatin1(record.value.toHex())
                                                        : replyText(record.value);
        _commitInfo(DI::e_Device_PasswordData, stored);
        // The RESTful handler counts as active only while the device has a password, so this
        // follows the entry just committed.
        _restfulActive = !getInfo(DI::e_Device_PasswordData).isEmpty();
        break;
    }
    case DeviceFeatureList:
        _endFeatureListWaitOn(cmd, subopt);
        break;
    case RestfulToken: {
        // A copy, so that nothing the commit below clears can take the password away before it is
        // stored as the settings password.
        const QString password = _restfulAuthPassword;
        // Without a remembered login password there is nothing to store or grant, but the token is
        // still used.
        if (!password.isEmpty()) {
            // The commit forgets the old access, so the new one is granted after it.
            _commitInfo(DI::e_Device_PasswordData, _storedPasswordData(password));
            _settingsPassword = password;
            _settingsAccessGranted = true;
        }
        // The device took the login: a refused one may be asked for again.
        _restfulLoginAsked = false;
        if (const QSharedPointer<InteractiveCmdHandler> handler = commandHandler(e_PreferredHandler)) {
            // The token has to be in place before the query that follows, which relies on it.
            handler->setToken(replyText(data));
            // The whole device information is one query, of the option as a whole.
            handler->query(Operation::find(AllData, -1));
        }
        break;
    }
    default:
        break;
    }
}

void Device::_applySetResult(int cmd, int subopt, const QByteArray *data)
{
    for (const WaitRow &row : kWaitRows) {
        if (row.cmd == cmd && row.subopt == subopt) {
            // Such a setting changes no entry of the record; it only starts the time in which the
            // device is busy.
            _startWaitAction(row.state, row.ticks);
            return;
        }
    }
    if (cmd == DeviceFeatureList) {
        _endFeatureListWaitOn(cmd, subopt);
        return;
    }
    const QSharedPointer<InteractiveCmdHandler> preferred = commandHandler(e_PreferredHandler);
    if (cmd == SettingsPassword && subopt == PasswordSet) {
        TYPED_REPLY_DATA<QByteArray> record;
        // Without a readable password neither the handler nor the record is touched.
        if (!data || !_decodeReply(cmd, subopt, *data, &record))
            return;
        const QString password = replyText(record.value);
        if (preferred)
            preferred->setAuth(AuthUser, password);
        _commitInfo(DI::e_Device_PasswordData, _storedPasswordData(password));
        // Whoever just set the password may go on changing settings with it.
        _settingsPassword = password;
        _settingsAccessGranted = true;
    } else if (cmd == SettingsPassword && subopt == PasswordRemove) {
        // The handler must stop sending a password that the device no longer has.
        if (preferred)
            preferred->setAuth(AuthUser, QString());
        _commitInfo(DI::e_Device_PasswordData, QString());
        _restfulActive = false;
    } else if (cmd == DeviceName && subopt == 1) {
        TYPED_REPLY_DATA<QString> record;
        // The new name is taken from the report's payload, so a report without one leaves the
        // stored name as it is.
        if (data && _decodeReply(cmd, subopt, *data, &record))
            _commitInfo(DI::e_Device_Name, record.value);
    }
}

bool Device::_applyDataReply(int cmd, int subopt, const QByteArray *data)
{
    // Only these pairs bring data in a progress report. Others return true and are passed on
    // unchanged.
    const bool known = (cmd == NetworkInterface && subopt == QueryNetworkInfo)
                       || (cmd == TimeZone && subopt == QueryTimezoneList) || (cmd == ZpAlert && subopt == 0)
                       || (cmd == DeviceFeatureList && subopt == 0)
                       || (cmd == GroupMemberList && subopt == GroupMemberQuery);
    if (cmd == DeviceFeatureList)
        qInfo() << "_wrapCallback" << "device feature list arrived" << getInfo(DI::e_Device_IP);
    if (!known)
        return true;
    // A progress report of these carries no data and interests no one.
    if (!data)
        return false;

    switch (cmd) {
    case NetworkInterface: {
        NETWORK_INTERFACE_QUERY_NETWORK_INFO_DATA record;
        if (!_decodeReply(cmd, subopt, *data, &record))
            break;
        if (record.isWifiOn && record.wifiIp != QLatin1String("0.0.0.0") && record.wifiSsid != QLatin1String("----")) {
            _commitInfo(DI::e_Device_WifiIp, record.wifiIp);
            _commitInfo(DI::e_Device_Ssid, record.wifiSsid);
        } else if (record.isHotspotOn) {
            _commitInfo(DI::e_Device_WifiIp, record.hotspotIp);
            _commitInfo(DI::e_Device_Ssid, record.hotspotSsid);
        } else {
            // With neither in use the placeholders replace the old values, so that a lost
            // connection does not leave its address behind.
            _commitInfo(DI::e_Device_WifiIp, QStringLiteral("0.0.0.0"));
            _commitInfo(DI::e_Device_Ssid, QStringLiteral("----"));
        }
        _commitInfo(DI::e_Device_LanIp, record.lanIp);
        break;
    }
    case TimeZone: {
        DeviceUserData::DeviceTimezoneList zones;
        // The list goes into the record directly rather than through _commitInfo, so this step
        // calls neither infoModified nor the refresh delegate.
        if (DevDef::fromDeviceTimezoneListXmlData(*data, zones))
            DeviceUserData::setDeviceTimezoneList(*_info, zones);
        break;
    }
    case ZpAlert: {
        DeviceUserData::DeviceAlertMsgList messages;
        if (DevDef::fromDeviceAlertMsgXmlData(*data, messages))
            DeviceUserData::setDeviceAlertMsgList(*_info, messages);
        break;
    }
    case DeviceFeatureList:
        _receiveFeatureList(*data);
        break;
    case GroupMemberList: {
        ZP_LIVE_GROUP_INFO_DATA record;
        if (_decodeReply(cmd, subopt, *data, &record))
            _commitInfo(DI::e_Device_ZpLiveGroupId, record.groupId);
        break;
    }
    default:
        break;
    }
    // True even if the payload did not decode: the record stays as it was, but the report still
    // goes to the receivers.
    return true;
}

void Device::_receiveFeatureList(const QByteArray &data)
{
    DevDef::DEVICE_FEATURE_LIST list;
    // A payload that is no JSON object leaves the list as it was; the tests then use the
    // firmware table.
    if (!DevDef::fromDeviceFeatureListData(data, list))
        return;
    qInfo() << "_wrapCallback" << "DevDef::fromDeviceFeatureListData" << getInfo(DI::e_Device_ID)
            << getInfo(DI::e_Device_IP) << replyText(data);
    // Completed before it is stored, so that whoever reads the list after the notification finds
    // the implied features in it.
    list.addImpliedFeatures();
    DeviceUserData::setDeviceFeatureList(*_info, list);
    notify(FeatureListUpdated, 0);
}

void Device::_endFeatureListWaitOn(int cmd, int subopt)
{
    // Tests the running state too, so that a wait started from kWaitRows, such as a password
    // reset, is not cut short by a late feature list report.
    if (cmd != DeviceFeatureList || subopt != 0 || waitActionState() != e_FeatureListRequested)
        return;
    // Stopped before the signal, so that a slot can start a new wait without losing it at once.
    stopWaitAction();
    Q_EMIT onWaitActionStateChanged(e_FeatureListRequested, false);
}
