#pragma once

#include "transport/rest/curlreq.h"
#include "transport/rest/restfulcallback.h"
#include "transport/rest/restfuldata.h"
#include "transport/rest/restfulparam.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>

class RESTfulReqHandler;
struct RESTfulEndpoint;

namespace homescreenconfig {
struct BackgroundSetting;
}

// One REST request object, owned by its caller and reused for every send: peer, scheme,
// credentials, token, time-out and callbacks stay as the owner set them, while each builder fills
// the identity and body, hands the request to its handler and clears the body again. Used only on
// its owner's thread; the handler works on a copy.
class RESTfulReq : public RESTfulParam, public RESTfulData
{
public:
    // The service a URL is built for; each has its own base path.
    enum BaseType : int {
        e_DeviceApi = 0,
        e_LocalUpgradeServer = 1,
        e_DownloadServer = 2,
        e_DataStorage = 3,
    };

    static constexpr int DefaultPort = 9443;

    // One clock of the device sleep timer: the device turns on at startTime and off at endTime on
    // the enabled weekdays (index 0 Sunday to 6 Saturday).
    struct SleepTimerData
    {
        int id = 0;
        QTime startTime;
        QTime endTime;
        bool isEnabled = true;
        std::array<bool, 7> weekdayEnabled{};
    };

    using ProgressCallback = RESTfulCallback<const RESTfulParam *, qint64, qint64>; // total, sent
    using ReplyCallback = RESTfulCallback<const RESTfulParam *, int>;               // status
    using DataCallback = RESTfulCallback<const RESTfulParam *, const QByteArray &>; // reply chunk

    RESTfulReq(const QString &host, const QString &user, const QString &password, const QString &token,
               RESTfulReqHandler *handler, void *handlerContext, void *userData);
    // Copies share body, files and the part objects.
    RESTfulReq(const RESTfulReq &other) = default;
    RESTfulReq &operator=(const RESTfulReq &other) = default;
    ~RESTfulReq() override = default;

    void setAuthorization(const QString &user, const QString &password);
    void setToken(const QString &text) { token = text; }
    void setHost(const QString &text) { host = text; }
    void setPort(int number) { port = number; }

    // Scheme, host, port and the base path of baseType (nothing for unknown types); empty when the
    // host is not acceptable, so no URL is ever built from it.
    QString urlFor(int baseType) const;
    QString defaultUrl() const { return urlFor(e_DeviceApi); }
    QString baseUrl() const override { return defaultUrl(); }

    // True for the request codes whose bodies and replies may be encoded, once a handler for
    // encodingType is registered.
    static bool allowsEncodedBody(int requestCode, int encodingType);

    // key=value pairs joined by "&", UTF-8, every value byte for byte: devices read form values
    // literally, so "%", "+" and "=" must reach them as typed.
    static QByteArray formBody(const QList<QPair<QString, QString>> &pairs);
    // Why pairs cannot go out as a form (a value with "&" would add or override a pair), naming
    // the field and the character; empty when they can.
    static QString formRefusal(const QList<QPair<QString, QString>> &pairs);

    // The two halves of every builder. beginBuild sets the code and sub-operation and starts from
    // an empty body; the builder then fills body, files or parts and contentType. finishBuild sets
    // url (base of baseType + pathAndQuery) and method, applies encodingType when
    // allowsEncodedBody permits, sends to handler when there is one, clears the body and returns
    // the handler's result: 0 without a handler, -1 when the host is refused or the handler refused.
    void beginBuild(int requestCode, quint8 subOperation = 0);
    int finishBuild(int baseType, const QString &pathAndQuery, quint8 httpMethod, int encodingType = e_NoEncoding);

    // Endpoint builders. Each sets the request code, sub-operation, method, URL, body and content
    // type of its endpoint, sends through handler (0 without one), clears the body and returns the
    // send result. Form values are written as formBody writes them; queries are percent-encoded.

    // Device API.
    int getToken(const QString &description);
    int revokeToken(const QString &tokenText);
    int operationsConnectedUsers();
    int operationsReboot();
    int operationsRestart();
    int firmwareStartUpgrade();
    int firmwareQueryStatus();
    int slideshowConfigRetrieve();
    // The file named "index.xml" becomes the JSON body, every other file is attached. -1 without
    // sending for an empty list or an index that cannot be read or parsed.
    int slideshowConfigUpload(const QList<QFileInfo> &fileList);
    int slideshowConfigDelete();
    int moderatorConfigRetrieve();
    int moderatorConfigDownload();
    int moderatorConfigUpload(const QByteArray &credentialList);
    int moderatorConfigUploadFile(const QFileInfo &file);
    int moderatorConfigDelete();
    int timeDate();
    // The device's form for a new date or time zone is not known, so nothing is sent: -1.
    int timeDateSet(const QString &value);
    int timeTimeZone();
    int timeTimeZoneSet(const QString &value);
    int deviceLogsList();
    // The local target file is recorded in files; the caller writes the reply into it.
    int deviceLogsDownload(const QString &fileName, const QFileInfo &target);
    int password();
    // The current password is the part of authorization after its first colon.
    int passwordSet(const QString &newPassword);
    int passwordRemove();
    int passwordUploadFile(const QFileInfo &file);
    int reportServerSetup(const QString &address, int serverPort, int period);
    int deviceinfoDeviceId();
    int deviceinfoDeviceName();
    int deviceinfoDeviceNameSet(const QString &name);
    int deviceinfoEdition();
    int deviceinfoEditionSet(bool edu);
    int deviceinfoModel();
    int deviceinfoAppVersion();
    int deviceinfoBuildNumber();
    int deviceinfoLanguage();
    int deviceinfoLanguageSet(int language);
    int deviceinfoHdmi();
    int deviceinfoHdmiSet(bool on);
    int deviceinfoDisplay();
    int deviceinfoDisplaySet(int format);
    int deviceinfoSupportDisplay();
    int deviceinfoAll();
    int deviceinfoPincode();
    int deviceinfoPincodeSet(bool on);
    int deviceinfoAirplayPassword();
    int deviceinfoAirplayPasswordSet(bool on);
    int deviceinfoTimezone();
    int deviceinfoTimezoneSet(const QString &timezone);
    int networkInformation();
    int networkLANMacAddress();
    int networkLANAddressing();
    int networkLANAddressingSet(bool dhcp);
    int networkLANHostname();
    int networkLANHostnameSet(const QString &hostName);
    int networkLANIpAddress();
    int networkLANIpAddressSet(const QString &address);
    int networkLANSubnetMask();
    int networkLANSubnetMaskSet(const QString &mask);
    int networkWirelessTurnOff();
    // A negative fall-back leaves enable_hotspot_fall_back out.
    int networkWirelessWiFiEnable(int fallBack);
    int networkWirelessWiFiConfig(const QString &ssid, const QString &wifiPassword, const QString &identity,
                                  int fallBack);
    int networkWirelessHotspotEnable();
    int networkWirelessHotspotConfig(int channel, bool lanBridge);
    int networkWirelessHotspotSettings();
    int reportServerSetupFile(const QFileInfo &file);
    int idleModeGetSleepState();
    // Sleep goes out with subOpt 1, Wake with subOpt 2.
    int idleModeSetSleepState(bool sleep);
    int idleModeGetSleepTimer();
    // Idle suspend: mode 2 with the delay, or mode 0 alone when suspend is off.
    int idleModeSetSleepTimer(bool suspend, int delayMinutes);
    // Clock schedule and other prepared JSON bodies.
    int idleModeSetSleepTimerBody(const QByteArray &jsonBody);

    // Device download service.
    int customizedbackgroundUploadfile(const homescreenconfig::BackgroundSetting &setting);
    int customizedbackgroundReset();

    // Backend data storage. Query bytes are read up to their first zero byte.
    int dataStorageLoginInfo();
    // The texts joined by "&", or "Empty" when that gives nothing.
    int dataStorageLogin(const QStringList &texts);
    int dataStorageManage(int encodingType);
    int dataStorageManagePost(const QByteArray &data, int encodingType);
    int dataStorageUserData(int encodingType, const QByteArray &query);
    int dataStorageUserDataPost(const QByteArray &data, int encodingType);
    int dataStorageAccessData(int encodingType, const QByteArray &query);
    int dataStorageAccessDataPost(const QByteArray &data, int encodingType);
    int dataStorageAccessDataUserBased(int encodingType, const QByteArray &query);
    int dataStorageAccessDataUserBasedPost(const QByteArray &data, int encodingType);
    int dataStorageDiffDataReset();
    int dataStorageDiffData(int encodingType);
    int dataStorageDiffDataGetCountAndKeep();
    int dataStorageDiffDataGetStatusAndKeep();

    // Local upgrade server. An empty entry id leaves EntryID out of the query.
    int localUpgradeTaskStart(const QByteArray &taskXml, int encodingType);
    int localUpgradeTaskStop(const QString &taskId, const QString &entryId);
    int localUpgradeTaskClear(const QString &taskId, const QString &entryId);
    int localUpgradeTaskStatus(const QString &taskId, const QString &entryId, int encodingType);
    int localUpgradeTaskTaskList(int encodingType);

    QString requestId;
    bool https = true;
    RESTfulReqHandler *handler = nullptr;
    void *handlerContext = nullptr;
    int timeout = -1; // milliseconds; -1 none
    // The reply body may hold this many bytes; a longer one ends the request with status 0 and no
    // more data calls. Callers that expect less say so.
    qint64 maxReplyBytes = DefaultMaxReplyBytes;
    ProgressCallback progressCallback;
    ReplyCallback replyCallback;
    DataCallback dataCallback;
    QString authorization; // user ":" password
    QString token;
    // Why the last builder sent nothing, for the caller's report; empty when it sent or refused
    // without a reason of its own.
    QString refusal;

private:
    // Starts a build for the endpoint: code, sub-operation and content type from its row.
    void beginEndpoint(const RESTfulEndpoint &endpoint);
    // Finishes it: path of the row plus query, method of the row.
    int finishEndpoint(const RESTfulEndpoint &endpoint, const QString &query = {}, int encodingType = e_NoEncoding);
    // An endpoint with no body.
    int sendEndpoint(int endpointId, const QString &query = {}, int encodingType = e_NoEncoding);
    // An endpoint with one form body.
    int sendEndpointForm(int endpointId, const QList<QPair<QString, QString>> &pairs);
    // An endpoint with prepared body bytes.
    int sendEndpointBody(int endpointId, const QByteArray &data, int encodingType = e_NoEncoding);
    // An endpoint with one attached file.
    int sendEndpointFile(int endpointId, const QFileInfo &file);
};
