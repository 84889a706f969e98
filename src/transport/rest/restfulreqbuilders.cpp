// The endpoint builders of RESTfulReq. Which code, method, path and content type an endpoint has
// is data in the endpoint table; what is left here is how each one fills its body and query.

#include "transport/rest/restfulreq.h"

#include "devopt/backgroundsetting.h"
#include "transport/rest/homescreenbackgroundmultipartdata.h"
#include "transport/rest/restfuldevicetexts.h"
#include "transport/rest/restfulendpoint.h"
#include "transport/rest/restfulsleeptimer.h"
#include "transport/rest/slideshowindexjson.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace {

using E = RESTfulEndpoint;
using Pairs = QList<QPair<QString, QString>>;

// The spelling with a capital first letter is what the HDMI, pin code and AirPlay setters below
// send. The wireless setters use trueFalse() instead, so the two helpers are not interchangeable.
QString onOff(bool on)
{
    return on ? QStringLiteral("On") : QStringLiteral("Off");
}

QString trueFalse(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// "?" and the pairs, each value percent-encoded in full, so no value can add a pair, end the URL
// or change its path.
QString queryOf(const Pairs &pairs)
{
    // QUrlQuery takes its items as already percent-encoded, so a raw "%41" in a value would be
    // read as an escape. Encoding first turns the "%" into "%25", and a value "a&b=c" becomes
    // "a%26b%3Dc" and stays one value. Keys are not encoded here, so they must be plain literals,
    // as they are in the callers below. An empty list would give a lone "?", but the callers pass
    // at least one pair.
    QUrlQuery query;
    for (const auto &[key, value] : pairs)
        query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    return u'?' + query.query(QUrl::FullyEncoded);
}

// A query the caller composed: its pairs stay as they are, but characters a URL cannot carry
// (blanks, "#", non-ASCII) are percent-encoded. Empty gives nothing.
QString callerQuery(const QByteArray &bytes)
{
    // The bytes may come from a buffer that runs on past its text, so they end at the first NUL:
    // "a=1", NUL, "b=2" gives "a=1". The cut comes before the empty check, so a query that starts
    // with NUL also adds no "?" to the path.
    const qsizetype zero = bytes.indexOf('\0');
    const QString text = QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
    if (text.isEmpty())
        return {};
    return u'?' + QUrlQuery(text).query(QUrl::FullyEncoded);
}

// Shared by the stop, clear and status builders of the upgrade task. TaskID goes out even when it
// is empty, while an empty entryId leaves its pair out altogether: "7" and "3" give
// "?TaskID=7&EntryID=3", "7" and an empty text give "?TaskID=7".
QString taskQuery(const QString &taskId, const QString &entryId)
{
    Pairs pairs{{QStringLiteral("TaskID"), taskId}};
    if (!entryId.isEmpty())
        pairs.append({QStringLiteral("EntryID"), entryId});
    return queryOf(pairs);
}

// A value pasted between the quotes of the device's pseudo-JSON: a quote or backslash would end
// or bend the value, so both are escaped.
QByteArray quotedPaste(const QString &text)
{
    // Going byte by byte is correct for UTF-8, because the bytes of a multi-byte character are all
    // above 0x7F and cannot be mistaken for a quote or backslash. The text a"b becomes a\"b. Other
    // characters, control characters included, pass unchanged.
    QByteArray out;
    for (char c : text.toUtf8()) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

} // namespace

// First half of each build. Builders call this, then fill body, files or parts, then call
// finishEndpoint() with the same endpoint. Values that differ from the table, such as the subOpt
// of idleModeSetSleepState(), must be set after this call or they are overwritten.
void RESTfulReq::beginEndpoint(const RESTfulEndpoint &endpoint)
{
    beginBuild(endpoint.code, 0);
    subOpt = endpoint.subOpt;
    contentType = endpoint.contentType;
}

int RESTfulReq::finishEndpoint(const RESTfulEndpoint &endpoint, const QString &query, int encodingType)
{
    // The query is appended to the table path without a separator, so it must be empty or begin
    // with its own "?", as queryOf() and callerQuery() make it.
    return finishBuild(endpoint.baseType, QLatin1StringView(endpoint.path) + query, endpoint.method, encodingType);
}

// For endpoints with neither body nor files: what is not in the table can come only from the query
// and the encoding type. The id arrives as a plain int and the cast below checks nothing, so
// callers must pass a value of E::Id.
int RESTfulReq::sendEndpoint(int endpointId, const QString &query, int encodingType)
{
    const RESTfulEndpoint &endpoint = RESTfulEndpoint::of(E::Id(endpointId));
    beginEndpoint(endpoint);
    return finishEndpoint(endpoint, query, encodingType);
}

int RESTfulReq::sendEndpointForm(int endpointId, const QList<QPair<QString, QString>> &pairs)
{
    // The check runs before beginEndpoint(), so a refused form never starts a build. The pairs are
    // joined with "&", and a value that holds one would read as a further pair. The caller gets -1
    // and finds the reason in refusal.
    if (QString why = formRefusal(pairs); !why.isEmpty()) {
        // The log names the endpoint's code and not the value, which for some callers is a
        // password or a token.
        qWarning() << "RESTfulReq::sendEndpointForm refused a value with \"&\", code"
                   << RESTfulEndpoint::of(E::Id(endpointId)).code;
        clearBody();
        refusal = std::move(why);
        return -1;
    }
    return sendEndpointBody(endpointId, formBody(pairs));
}

// Takes a finished body and sends the bytes as they are, so escaping or encoding is up to the
// caller. sendEndpointForm() ends here too, once its pairs have passed the check. These endpoints
// get no query.
int RESTfulReq::sendEndpointBody(int endpointId, const QByteArray &data, int encodingType)
{
    const RESTfulEndpoint &endpoint = RESTfulEndpoint::of(E::Id(endpointId));
    beginEndpoint(endpoint);
    body = data;
    return finishEndpoint(endpoint, {}, encodingType);
}

// The content is handed on as a file entry and body is not filled here. For an endpoint that needs
// a file and a query together, the steps are written out, as in deviceLogsDownload().
int RESTfulReq::sendEndpointFile(int endpointId, const QFileInfo &file)
{
    const RESTfulEndpoint &endpoint = RESTfulEndpoint::of(E::Id(endpointId));
    beginEndpoint(endpoint);
    files.append(file);
    return finishEndpoint(endpoint);
}

// As with the other form builders, a value with "&" makes this return -1 instead of sending a
// changed text.
int RESTfulReq::getToken(const QString &description)
{
    return sendEndpointForm(E::GetToken, {{QStringLiteral("description"), description}});
}

int RESTfulReq::revokeToken(const QString &tokenText)
{
    return sendEndpointForm(E::RevokeToken, {{QStringLiteral("token"), tokenText}});
}

// Where the table says all there is to say, a builder is this one line. A new endpoint of this
// kind needs a table entry and nothing more in the way of body or query code.
int RESTfulReq::operationsConnectedUsers() { return sendEndpoint(E::OperationsConnectedUsers); }
int RESTfulReq::operationsReboot() { return sendEndpoint(E::OperationsReboot); }
int RESTfulReq::operationsRestart() { return sendEndpoint(E::OperationsRestart); }
int RESTfulReq::firmwareStartUpgrade() { return sendEndpoint(E::FirmwareStartUpgrade); }
int RESTfulReq::firmwareQueryStatus() { return sendEndpoint(E::FirmwareQueryStatus); }
int RESTfulReq::slideshowConfigRetrieve() { return sendEndpoint(E::SlideshowConfigRetrieve); }

// Splits the list into two channels: "index.xml" is converted to JSON and becomes the body, the
// other entries go into files in list order. For index.xml, a.jpg and b.jpg the body is the
// converted index and files gets the two pictures. The index may stand anywhere in the list. If it
// is absent, body is not filled here and the pictures are still sent.
int RESTfulReq::slideshowConfigUpload(const QList<QFileInfo> &fileList)
{
    const RESTfulEndpoint &endpoint = RESTfulEndpoint::of(E::SlideshowConfigUpload);
    beginEndpoint(endpoint);
    if (fileList.isEmpty())
        return -1;
    for (const QFileInfo &file : fileList) {
        // The comparison is case-sensitive, so a file named "Index.xml" is treated as a picture.
        if (file.fileName() != QLatin1StringView("index.xml")) {
            files.append(file);
            continue;
        }
        // An empty result counts as a failed conversion and gives up the whole upload, not just
        // this file.
        body = _slideShowXmlToJson(file);
        if (body.isEmpty()) {
            // Sending the pictures without their index would report success for a slideshow the
            // device cannot show.
            clearBody();
            return -1;
        }
    }
    return finishEndpoint(endpoint);
}

int RESTfulReq::slideshowConfigDelete() { return sendEndpoint(E::SlideshowConfigDelete); }
int RESTfulReq::moderatorConfigRetrieve() { return sendEndpoint(E::ModeratorConfigRetrieve); }
int RESTfulReq::moderatorConfigDownload() { return sendEndpoint(E::ModeratorConfigDownload); }

int RESTfulReq::moderatorConfigUpload(const QByteArray &credentialList)
{
    return sendEndpointBody(E::ModeratorConfigUpload, credentialList);
}

// Same endpoint as moderatorConfigUpload(), but the list travels as a file entry instead of as
// body bytes.
int RESTfulReq::moderatorConfigUploadFile(const QFileInfo &file) { return sendEndpointFile(E::ModeratorConfigUpload, file); }
int RESTfulReq::moderatorConfigDelete() { return sendEndpoint(E::ModeratorConfigDelete); }
int RESTfulReq::timeDate() { return sendEndpoint(E::TimeDate); }

int RESTfulReq::timeDateSet(const QString &)
{
    return -1;
}

int RESTfulReq::timeTimeZone() { return sendEndpoint(E::TimeTimeZone); }

int RESTfulReq::timeTimeZoneSet(const QString &)
{
    return -1;
}

int RESTfulReq::deviceLogsList() { return sendEndpoint(E::DeviceLogsList); }

// Built by hand because sendEndpointFile() takes no query. The name goes into the query fully
// encoded, so "a b.log" becomes "?filename=a%20b.log", while target goes into files.
int RESTfulReq::deviceLogsDownload(const QString &fileName, const QFileInfo &target)
{
    const RESTfulEndpoint &endpoint = RESTfulEndpoint::of(E::DeviceLogsDownload);
    beginEndpoint(endpoint);
    files.append(target);
    return finishEndpoint(endpoint, queryOf({{QStringLiteral("filename"), fileName}}));
}

int RESTfulReq::password() { return sendEndpoint(E::Password); }

int RESTfulReq::passwordSet(const QString &newPassword)
{
    // The old password is not a parameter: it is taken from authorization, which must therefore
    // still hold the current credentials when this is called. The split is at the first colon, so
    // "user:a:b" gives "a:b" and a password may contain colons. Without a colon old_password is
    // sent empty.
    const qsizetype colon = authorization.indexOf(u':');
    const QString current = colon < 0 ? QString() : authorization.mid(colon + 1);
    // The new password fills both the new and the confirm field, so a caller who wants the user to
    // type it twice has to compare the two entries itself. An "&" in the old or the new password
    // makes the form refuse.
    return sendEndpointForm(E::PasswordSet, {{QStringLiteral("old_password"), current},
                                             {QStringLiteral("new_password"), newPassword},
                                             {QStringLiteral("confirm_password"), newPassword}});
}

int RESTfulReq::passwordRemove() { return sendEndpoint(E::PasswordRemove); }
int RESTfulReq::passwordUploadFile(const QFileInfo &file) { return sendEndpointFile(E::PasswordUploadFile, file); }

int RESTfulReq::reportServerSetup(const QString &address, int serverPort, int period)
{
    // Written by hand because the keys have no quotes, which QJsonDocument cannot produce. The
    // numbers are quoted as texts too: "host", 80 and 5 give [{ip: "host"},{port: "80"},{period:
    // "5"}]. Only the address needs quotedPaste(), since a formatted int holds no quote or
    // backslash. Neither number is range-checked here.
    const QByteArray data = "[{ip: \"" + quotedPaste(address) + "\"},{port: \"" + QByteArray::number(serverPort)
        + "\"},{period: \"" + QByteArray::number(period) + "\"}]";
    return sendEndpointBody(E::ReportServerSetup, data);
}

int RESTfulReq::deviceinfoDeviceId() { return sendEndpoint(E::DeviceinfoDeviceId); }
int RESTfulReq::deviceinfoDeviceName() { return sendEndpoint(E::DeviceinfoDeviceName); }

int RESTfulReq::deviceinfoDeviceNameSet(const QString &name)
{
    return sendEndpointForm(E::DeviceinfoDeviceNameSet, {{QStringLiteral("device_name"), name}});
}

int RESTfulReq::deviceinfoEdition() { return sendEndpoint(E::DeviceinfoEdition); }

// The flag chooses between two fixed texts, so "EDU" and "CORP" are the only editions this can
// send.
int RESTfulReq::deviceinfoEditionSet(bool edu)
{
    return sendEndpointForm(E::DeviceinfoEditionSet,
                            {{QStringLiteral("edition"), edu ? QStringLiteral("EDU") : QStringLiteral("CORP")}});
}

int RESTfulReq::deviceinfoModel() { return sendEndpoint(E::DeviceinfoModel); }
int RESTfulReq::deviceinfoAppVersion() { return sendEndpoint(E::DeviceinfoAppVersion); }
int RESTfulReq::deviceinfoBuildNumber() { return sendEndpoint(E::DeviceinfoBuildNumber); }
int RESTfulReq::deviceinfoLanguage() { return sendEndpoint(E::DeviceinfoLanguage); }

// The form carries the text that _languageName() gives for the number, not the number itself.
// deviceinfoDisplaySet() does the same through _displayFormatName().
int RESTfulReq::deviceinfoLanguageSet(int language)
{
    return sendEndpointForm(E::DeviceinfoLanguageSet, {{QStringLiteral("language"), _languageName(language)}});
}

int RESTfulReq::deviceinfoHdmi() { return sendEndpoint(E::DeviceinfoHdmi); }

int RESTfulReq::deviceinfoHdmiSet(bool on)
{
    return sendEndpointForm(E::DeviceinfoHdmiSet, {{QStringLiteral("hdmi_cec"), onOff(on)}});
}

int RESTfulReq::deviceinfoDisplay() { return sendEndpoint(E::DeviceinfoDisplay); }

int RESTfulReq::deviceinfoDisplaySet(int format)
{
    return sendEndpointForm(E::DeviceinfoDisplaySet, {{QStringLiteral("config"), _displayFormatName(format)}});
}

int RESTfulReq::deviceinfoSupportDisplay() { return sendEndpoint(E::DeviceinfoSupportDisplay); }
int RESTfulReq::deviceinfoAll() { return sendEndpoint(E::DeviceinfoAll); }
int RESTfulReq::deviceinfoPincode() { return sendEndpoint(E::DeviceinfoPincode); }

int RESTfulReq::deviceinfoPincodeSet(bool on)
{
    return sendEndpointForm(E::DeviceinfoPincodeSet, {{QStringLiteral("enable_pin_code"), onOff(on)}});
}

int RESTfulReq::deviceinfoAirplayPassword() { return sendEndpoint(E::DeviceinfoAirplayPassword); }

int RESTfulReq::deviceinfoAirplayPasswordSet(bool on)
{
    return sendEndpointForm(E::DeviceinfoAirplayPasswordSet, {{QStringLiteral("enable_airplay_password"), onOff(on)}});
}

int RESTfulReq::deviceinfoTimezone() { return sendEndpoint(E::DeviceinfoTimezone); }

int RESTfulReq::deviceinfoTimezoneSet(const QString &timezone)
{
    return sendEndpointForm(E::DeviceinfoTimezoneSet, {{QStringLiteral("timezone"), timezone}});
}

int RESTfulReq::networkInformation() { return sendEndpoint(E::NetworkInformation); }
int RESTfulReq::networkLANMacAddress() { return sendEndpoint(E::NetworkLANMacAddress); }
int RESTfulReq::networkLANAddressing() { return sendEndpoint(E::NetworkLANAddressing); }

// Another body with an unquoted key, so it is kept as literal text and not built with QJsonObject.
// Both variants are fixed, which leaves nothing to escape. STATIC carries no address or mask;
// those have setters of their own below.
int RESTfulReq::networkLANAddressingSet(bool dhcp)
{
    return sendEndpointBody(E::NetworkLANAddressingSet,
                            dhcp ? QByteArrayLiteral("{lanSetting: \"DHCP\"}") : QByteArrayLiteral("{lanSetting: \"STATIC\"}"));
}

int RESTfulReq::networkLANHostname() { return sendEndpoint(E::NetworkLANHostname); }

int RESTfulReq::networkLANHostnameSet(const QString &hostName)
{
    return sendEndpointForm(E::NetworkLANHostnameSet, {{QStringLiteral("hostName"), hostName}});
}

int RESTfulReq::networkLANIpAddress() { return sendEndpoint(E::NetworkLANIpAddress); }

int RESTfulReq::networkLANIpAddressSet(const QString &address)
{
    return sendEndpointForm(E::NetworkLANIpAddressSet, {{QStringLiteral("ipAddress"), address}});
}

int RESTfulReq::networkLANSubnetMask() { return sendEndpoint(E::NetworkLANSubnetMask); }

int RESTfulReq::networkLANSubnetMaskSet(const QString &mask)
{
    return sendEndpointForm(E::NetworkLANSubnetMaskSet, {{QStringLiteral("subnetMask"), mask}});
}

int RESTfulReq::networkWirelessTurnOff() { return sendEndpoint(E::NetworkWirelessTurnOff); }

// fallBack has three states: negative means not given and sends the request without a form, 0
// sends "false", and a positive number sends "true". A caller that wants the option off must pass
// 0, because -1 does not mention it at all.
int RESTfulReq::networkWirelessWiFiEnable(int fallBack)
{
    if (fallBack < 0)
        return sendEndpoint(E::NetworkWirelessWiFiEnable);
    return sendEndpointForm(E::NetworkWirelessWiFiEnable,
                            {{QStringLiteral("enable_hotspot_fall_back"), trueFalse(fallBack != 0)}});
}

int RESTfulReq::networkWirelessWiFiConfig(const QString &ssid, const QString &wifiPassword, const QString &identity,
                                          int fallBack)
{
    // Only the ssid is always sent. An empty password or identity and a negative fallBack are left
    // out, so the form does not mention them: "Lab" with nothing else gives just ssid, while
    // "Lab", "pw", no identity and 0 give ssid, password and enable_hotspot_fall_back as "false".
    Pairs pairs{{QStringLiteral("ssid"), ssid}};
    if (!wifiPassword.isEmpty())
        pairs.append({QStringLiteral("password"), wifiPassword});
    if (!identity.isEmpty())
        pairs.append({QStringLiteral("identity"), identity});
    if (fallBack >= 0)
        pairs.append({QStringLiteral("enable_hotspot_fall_back"), trueFalse(fallBack != 0)});
    return sendEndpointForm(E::NetworkWirelessWiFiConfig, pairs);
}

int RESTfulReq::networkWirelessHotspotEnable() { return sendEndpoint(E::NetworkWirelessHotspotEnable); }

// The channel is sent as decimal text without a range check. Both pairs are always present, so
// there is no way to change one and leave the other unmentioned.
int RESTfulReq::networkWirelessHotspotConfig(int channel, bool lanBridge)
{
    return sendEndpointForm(E::NetworkWirelessHotspotConfig, {{QStringLiteral("channel"), QString::number(channel)},
                                                              {QStringLiteral("enable_lan_bridge"), trueFalse(lanBridge)}});
}

int RESTfulReq::networkWirelessHotspotSettings() { return sendEndpoint(E::NetworkWirelessHotspotSettings); }
int RESTfulReq::reportServerSetupFile(const QFileInfo &file) { return sendEndpointFile(E::ReportServerSetupFile, file); }
int RESTfulReq::idleModeGetSleepState() { return sendEndpoint(E::IdleModeGetSleepState); }

int RESTfulReq::idleModeSetSleepState(bool sleep)
{
    const RESTfulEndpoint &endpoint = RESTfulEndpoint::of(E::IdleModeSetSleepState);
    beginEndpoint(endpoint);
    // Sleep and wake share one endpoint and one code, so subOpt is what tells the two requests
    // apart: 1 for sleep, 2 for wake. It has to follow beginEndpoint(), which sets subOpt from the
    // table.
    subOpt = sleep ? 1 : 2;
    // formBody() is called directly, without the refusal check, because both possible values are
    // fixed and contain no "&".
    body = formBody({{QStringLiteral("sleep_state"), sleep ? QStringLiteral("Sleep") : QStringLiteral("Wake")}});
    return finishEndpoint(endpoint);
}

int RESTfulReq::idleModeGetSleepTimer() { return sendEndpoint(E::IdleModeGetSleepTimer); }

// Writes mode 2 with the delay, or mode 0 alone: true and 15 give
// {"mode":2,"suspend_delay_minutes":15}, false gives {"mode":0} whatever the delay is. The mode is
// a JSON number here, whereas _sleepClockListToJson() writes it as text.
int RESTfulReq::idleModeSetSleepTimer(bool suspend, int delayMinutes)
{
    QJsonObject object{{QStringLiteral("mode"), suspend ? 2 : 0}};
    if (suspend)
        object.insert(QStringLiteral("suspend_delay_minutes"), delayMinutes);
    return sendEndpointBody(E::IdleModeSetSleepTimer, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// For a body that is already composed, such as a clock schedule, which the two modes above cannot
// express. The bytes are not parsed or checked.
int RESTfulReq::idleModeSetSleepTimerBody(const QByteArray &jsonBody)
{
    return sendEndpointBody(E::IdleModeSetSleepTimer, jsonBody);
}

int RESTfulReq::customizedbackgroundUploadfile(const homescreenconfig::BackgroundSetting &setting)
{
    const RESTfulEndpoint &endpoint = RESTfulEndpoint::of(E::CustomizedbackgroundUploadfile);
    beginEndpoint(endpoint);
    // This endpoint is filled through parts, not through body or files. The assignment replaces
    // the whole list, and it stands between begin and finish like the other fillings.
    parts = _HomeScreenBackgroundMultipartData::partsFor(setting);
    return finishEndpoint(endpoint);
}

int RESTfulReq::customizedbackgroundReset() { return sendEndpoint(E::CustomizedbackgroundReset); }
int RESTfulReq::dataStorageLoginInfo() { return sendEndpoint(E::DataStorageLoginInfo); }

int RESTfulReq::dataStorageLogin(const QStringList &texts)
{
    // Only empty texts would leave nothing but separators.
    const bool allEmpty = std::all_of(texts.begin(), texts.end(), [](const QString &text) { return text.isEmpty(); });
    // The texts are sent by position, without keys, so empty ones keep their place: "a", an empty
    // text and "b" give "a&&b". Two empty texts would give just "&" and send the word "Empty"
    // instead. An empty list does the same, because all_of() is true when there is nothing to
    // test.
    const QByteArray data = allEmpty ? QByteArrayLiteral("Empty") : texts.join(u'&').toUtf8();
    return sendEndpointBody(E::DataStorageLogin, data);
}

int RESTfulReq::dataStorageManage(int encodingType) { return sendEndpoint(E::DataStorageManage, {}, encodingType); }

int RESTfulReq::dataStorageManagePost(const QByteArray &data, int encodingType)
{
    return sendEndpointBody(E::DataStorageManagePost, data, encodingType);
}

// The caller brings the query ready made, so it goes through callerQuery(), which keeps its "&"
// and "=" as separators; queryOf() would encode them into a single value. The two access data
// getters below follow the same rule. An empty query requests the plain path.
int RESTfulReq::dataStorageUserData(int encodingType, const QByteArray &query)
{
    return sendEndpoint(E::DataStorageUserData, callerQuery(query), encodingType);
}

int RESTfulReq::dataStorageUserDataPost(const QByteArray &data, int encodingType)
{
    return sendEndpointBody(E::DataStorageUserDataPost, data, encodingType);
}

int RESTfulReq::dataStorageAccessData(int encodingType, const QByteArray &query)
{
    return sendEndpoint(E::DataStorageAccessData, callerQuery(query), encodingType);
}

int RESTfulReq::dataStorageAccessDataPost(const QByteArray &data, int encodingType)
{
    return sendEndpointBody(E::DataStorageAccessDataPost, data, encodingType);
}

int RESTfulReq::dataStorageAccessDataUserBased(int encodingType, const QByteArray &query)
{
    return sendEndpoint(E::DataStorageAccessDataUserBased, callerQuery(query), encodingType);
}

int RESTfulReq::dataStorageAccessDataUserBasedPost(const QByteArray &data, int encodingType)
{
    return sendEndpointBody(E::DataStorageAccessDataUserBasedPost, data, encodingType);
}

// The diff data builders with an Action send a fixed word under their own endpoint id, so word and
// id must be changed together. The words contain no "&", so the form check does not stop them.
int RESTfulReq::dataStorageDiffDataReset()
{
    return sendEndpointForm(E::DataStorageDiffDataReset, {{QStringLiteral("Action"), QStringLiteral("Reset")}});
}

int RESTfulReq::dataStorageDiffData(int encodingType) { return sendEndpoint(E::DataStorageDiffData, {}, encodingType); }

int RESTfulReq::dataStorageDiffDataGetCountAndKeep()
{
    return sendEndpointForm(E::DataStorageDiffDataGetCountAndKeep,
                            {{QStringLiteral("Action"), QStringLiteral("GetCountAndKeep")}});
}

int RESTfulReq::dataStorageDiffDataGetStatusAndKeep()
{
    return sendEndpointForm(E::DataStorageDiffDataGetStatusAndKeep,
                            {{QStringLiteral("Action"), QStringLiteral("GetStatusAndKeep")}});
}

// Starting a task takes the whole description as a body, sent unchanged. Stop, clear and status
// below refer to a task by its ids in the query and send no body.
int RESTfulReq::localUpgradeTaskStart(const QByteArray &taskXml, int encodingType)
{
    return sendEndpointBody(E::LocalUpgradeTaskStart, taskXml, encodingType);
}

int RESTfulReq::localUpgradeTaskStop(const QString &taskId, const QString &entryId)
{
    return sendEndpoint(E::LocalUpgradeTaskStop, taskQuery(taskId, entryId));
}

int RESTfulReq::localUpgradeTaskClear(const QString &taskId, const QString &entryId)
{
    return sendEndpoint(E::LocalUpgradeTaskClear, taskQuery(taskId, entryId));
}

// Unlike stop and clear, status lets the caller choose the encoding type, which is handed through
// to finishBuild().
int RESTfulReq::localUpgradeTaskStatus(const QString &taskId, const QString &entryId, int encodingType)
{
    return sendEndpoint(E::LocalUpgradeTaskStatus, taskQuery(taskId, entryId), encodingType);
}

int RESTfulReq::localUpgradeTaskTaskList(int encodingType)
{
    return sendEndpoint(E::LocalUpgradeTaskTaskList, {}, encodingType);
}
