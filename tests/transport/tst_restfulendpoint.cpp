/*
 * Pins down the request each RESTfulReq builder hands to its handler: operation codes, method,
 * URL, body, content type and encoding. Most builders are rows of one table, each holding a
 * callable that one shared test runs on a fresh request with a CapturingHandler, which records the
 * request and returns a preset result. The same test then checks that the request keeps its codes
 * and URL but drops its payload and returns to default types. Separate tests cover a missing
 * handler, file uploads, sets that are refused, and special characters in form values and queries.
 * The gzip codec must be registered before the table runs.
 */
#include "support/capturinghandler.h"

#include "transport/rest/gzipcompressor.h"
#include "transport/rest/restfulreq.h"

#include <QTest>

#include <functional>

using Build = std::function<int(RESTfulReq &)>;
// Qt Test stores column values as meta types, so the callable must be declared as one before it
// can be a column or be fetched. The macro has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Build)

namespace {

// Plain int copies of the enumerators, because the table columns and the captured fields are int
// and QCOMPARE wants the same type on both sides.
constexpr int GET = RESTfulParam::e_GET;
constexpr int POST = RESTfulParam::e_POST;
constexpr int DEL = RESTfulParam::e_DELETE;
constexpr int Json = RESTfulData::e_ApplicationJson;
constexpr int Form = RESTfulData::e_FormUrlEncoded;
constexpr int Multi = RESTfulData::e_MultipartFormData;
constexpr int Octet = RESTfulData::e_OctetStream;
constexpr int Xml = RESTfulData::e_ApplicationXml;
// Belongs in the encoding column, unlike the constants above it, which are content types. Both are
// int, so the compiler will not notice if they are swapped.
constexpr int Gzip = RESTfulData::e_Gzip;

// The four roots share host and port and differ in the service path. Upg has no such path, since
// its rows add /LocalUpgrade themselves.
const QString Dev = QStringLiteral("https://10.0.0.5:9443/Zelo/v1");
const QString Dl = QStringLiteral("https://10.0.0.5:9443/download-server/v1");
const QString Arc = QStringLiteral("https://10.0.0.5:9443/ZeloArc/v1");
const QString Upg = QStringLiteral("https://10.0.0.5:9443");

// The host must match the one in the URL roots above. The default password contains a colon on
// purpose: the password row depends on it to show where the credentials are split. A null handler
// is allowed and used below.
RESTfulReq makeRequest(RESTfulReqHandler *handler, const QString &password = QStringLiteral("pa:ss"))
{
    return RESTfulReq(QStringLiteral("10.0.0.5"), QStringLiteral("user"), password, QStringLiteral("tok"), handler,
                      nullptr, nullptr);
}

} // namespace

// Every builder against a recording handler: what goes out, and that the request is left clean.
class tst_RESTfulEndpoint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this slot before the others. An encoding without a registered codec goes out as
    // 0, as one row shows, so without this step the gzip rows would fail.
    void initTestCase();
    void builders_data();
    void builders();
    void withoutHandlerNothingIsSent();
    void unsendableSetsReturnMinusOne();
    void formValuesCannotAddPairs();
    void queriesCannotBendTheUrl();
};

void tst_RESTfulEndpoint::initTestCase()
{
    // Encoded rows need a gzip codec in the registry.
    RESTfulData::registerDataEncodingHandler(GzipCompressor::sharedInstance());
}

// One row per call, with the arguments chosen so that defaults, omitted fields and out-of-range
// values show up in the expected request. A new builder needs a row here to be covered.
void tst_RESTfulEndpoint::builders_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<int>("opt");
    QTest::addColumn<int>("subOpt");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("contentType");
    QTest::addColumn<int>("contentEncoding");

    // Fills in the usual case: empty body, form content type, no encoding. Taking the callable as
    // Build converts the lambda before it is streamed; streamed directly it would not have the
    // column's type.
    auto row = [](const char *what, Build build, int opt, int subOpt, int method, const QString &url,
                  const QByteArray &body = {}, int contentType = Form, int encoding = 0) {
        QTest::newRow(what) << build << opt << subOpt << method << url << body << contentType << encoding;
    };

    // A GET may carry a body here: the description goes in the form body, not in the URL.
    row("token with description", [](RESTfulReq &r) { return r.getToken(QStringLiteral("desk")); }, 129, 0, GET,
        Dev + "/getToken", "description=desk");
    row("revoke token", [](RESTfulReq &r) { return r.revokeToken(QStringLiteral("t1")); }, 130, 1, POST,
        Dev + "/revoketoken", "token=t1");
    row("connected users", [](RESTfulReq &r) { return r.operationsConnectedUsers(); }, 131, 0, GET,
        Dev + "/Operations/ConnectedUsers");
    row("reboot", [](RESTfulReq &r) { return r.operationsReboot(); }, 132, 1, POST, Dev + "/Operations/Reboot");
    row("restart", [](RESTfulReq &r) { return r.operationsRestart(); }, 133, 1, POST, Dev + "/Operations/Restart");
    row("firmware start", [](RESTfulReq &r) { return r.firmwareStartUpgrade(); }, 134, 1, POST,
        Dev + "/Firmware/StartUpgrade");
    row("firmware status", [](RESTfulReq &r) { return r.firmwareQueryStatus(); }, 135, 0, GET,
        Dev + "/Firmware/QueryStatus");
    row("slideshow retrieve", [](RESTfulReq &r) { return r.slideshowConfigRetrieve(); }, 136, 0, GET,
        Dev + "/SlideshowConfig/Retrieve");
    // Sub-operation 0 although it deletes, unlike the moderator delete below, which uses 1.
    row("slideshow delete is a DELETE read", [](RESTfulReq &r) { return r.slideshowConfigDelete(); }, 138, 0, DEL,
        Dev + "/SlideshowConfig/Delete");
    // The JSON content type is set although there is no body.
    row("moderator retrieve", [](RESTfulReq &r) { return r.moderatorConfigRetrieve(); }, 139, 0, GET,
        Dev + "/ModeratorConfig/Retrieve", {}, Json);
    // Method and URL equal those of the row above, so code 140 instead of 139 is all that
    // separates the two requests.
    row("moderator download shares the path, told apart by code",
        [](RESTfulReq &r) { return r.moderatorConfigDownload(); }, 140, 0, GET, Dev + "/ModeratorConfig/Retrieve", {},
        Json);
    // The bytes go into the body unchanged, whereas the file form, tested further down, attaches a
    // file and leaves the body empty.
    row("moderator upload from bytes", [](RESTfulReq &r) { return r.moderatorConfigUpload("u1;p1"); }, 141, 1, POST,
        Dev + "/ModeratorConfig/Upload", "u1;p1", Multi);
    row("moderator delete", [](RESTfulReq &r) { return r.moderatorConfigDelete(); }, 142, 1, DEL,
        Dev + "/ModeratorConfig/Delete");
    row("date", [](RESTfulReq &r) { return r.timeDate(); }, 143, 0, GET, Dev + "/Time/Date");
    row("time zone", [](RESTfulReq &r) { return r.timeTimeZone(); }, 144, 0, GET, Dev + "/Time/TimeZone");
    row("logs list", [](RESTfulReq &r) { return r.deviceLogsList(); }, 145, 0, GET, Dev + "/Device/Logs/List");
    // The local target path is not part of the URL or the body; only the log's name is sent.
    row("log download keeps the slash before the query",
        [](RESTfulReq &r) { return r.deviceLogsDownload(QStringLiteral("sys.log"), QFileInfo(QStringLiteral("/tmp/x"))); },
        146, 0, GET, Dev + "/Device/Logs/Download/?filename=sys.log");
    row("password", [](RESTfulReq &r) { return r.password(); }, 147, 0, GET, Dev + "/Password");
    // Splitting at the last colon would lose the first part of the old password. The new password
    // is sent twice, as itself and as its confirmation.
    row("password set sends all after the first colon as the old one",
        [](RESTfulReq &r) { return r.passwordSet(QStringLiteral("new")); }, 148, 1, POST, Dev + "/Password/Set",
        "old_password=pa:ss&new_password=new&confirm_password=new");
    row("password remove", [](RESTfulReq &r) { return r.passwordRemove(); }, 149, 1, DEL, Dev + "/Password/Remove");
    // The keys are unquoted and the numbers are quoted, so a JSON writer cannot produce this text
    // and it must be compared exactly. It is also a POST with sub-operation 0.
    row("report server pseudo-JSON byte for byte",
        [](RESTfulReq &r) { return r.reportServerSetup(QStringLiteral("10.1.2.3"), 8080, 60); }, 151, 0, POST,
        Dev + "/ReportServer/Setup", R"([{ip: "10.1.2.3"},{port: "8080"},{period: "60"}])");
    // The quote and the backslash each get a backslash in front, so the pasted value stays inside
    // its quotes; the brace needs no change.
    row("report server escapes what it pastes",
        [](RESTfulReq &r) { return r.reportServerSetup(QStringLiteral(R"(a"}\b)"), 1, 2); }, 151, 0, POST,
        Dev + "/ReportServer/Setup", R"([{ip: "a\"}\\b"},{port: "1"},{period: "2"}])");
    row("device id", [](RESTfulReq &r) { return r.deviceinfoDeviceId(); }, 152, 0, GET, Dev + "/Deviceinfo/DeviceId");
    row("device name", [](RESTfulReq &r) { return r.deviceinfoDeviceName(); }, 153, 0, GET,
        Dev + "/Deviceinfo/DeviceName");
    // Read and set share code 153 and the path; sub-operation 1 and the POST mark the set. The
    // space in the value is sent as it is, without form encoding.
    row("device name set", [](RESTfulReq &r) { return r.deviceinfoDeviceNameSet(QStringLiteral("Room 1")); }, 153, 1,
        POST, Dev + "/Deviceinfo/DeviceName", "device_name=Room 1");
    row("edition", [](RESTfulReq &r) { return r.deviceinfoEdition(); }, 154, 0, GET, Dev + "/Deviceinfo/Edition");
    row("edition set EDU", [](RESTfulReq &r) { return r.deviceinfoEditionSet(true); }, 154, 1, POST,
        Dev + "/Deviceinfo/Edition", "edition=EDU");
    row("edition set CORP", [](RESTfulReq &r) { return r.deviceinfoEditionSet(false); }, 154, 1, POST,
        Dev + "/Deviceinfo/Edition", "edition=CORP");
    row("model", [](RESTfulReq &r) { return r.deviceinfoModel(); }, 155, 0, GET, Dev + "/Deviceinfo/Model");
    row("app version", [](RESTfulReq &r) { return r.deviceinfoAppVersion(); }, 156, 0, GET,
        Dev + "/Deviceinfo/AppVersion");
    row("build number", [](RESTfulReq &r) { return r.deviceinfoBuildNumber(); }, 157, 0, GET,
        Dev + "/Deviceinfo/BuildNumber");
    row("language", [](RESTfulReq &r) { return r.deviceinfoLanguage(); }, 158, 0, GET, Dev + "/Deviceinfo/Language");
    // The highest index that has a name; the next row steps one past it.
    row("language set 12", [](RESTfulReq &r) { return r.deviceinfoLanguageSet(12); }, 158, 1, POST,
        Dev + "/Deviceinfo/Language", "language=DUTCH");
    // An index without a name is still sent, with nothing after the equals sign, and the call does
    // not fail.
    row("language out of range sends an empty value", [](RESTfulReq &r) { return r.deviceinfoLanguageSet(13); }, 158,
        1, POST, Dev + "/Deviceinfo/Language", "language=");
    row("hdmi", [](RESTfulReq &r) { return r.deviceinfoHdmi(); }, 159, 0, GET, Dev + "/Deviceinfo/Hdmi");
    // This switch is written as On or Off, while the wireless builders below write true or false.
    row("hdmi set", [](RESTfulReq &r) { return r.deviceinfoHdmiSet(true); }, 159, 1, POST, Dev + "/Deviceinfo/Hdmi",
        "hdmi_cec=On");
    row("display", [](RESTfulReq &r) { return r.deviceinfoDisplay(); }, 160, 0, GET, Dev + "/Deviceinfo/Display");
    row("display set", [](RESTfulReq &r) { return r.deviceinfoDisplaySet(6); }, 160, 1, POST,
        Dev + "/Deviceinfo/Display", "config=FORMAT_2160p");
    // Unlike the language, an index outside the table falls back to a real value here, the
    // automatic format.
    row("display set out of range is auto", [](RESTfulReq &r) { return r.deviceinfoDisplaySet(-1); }, 160, 1, POST,
        Dev + "/Deviceinfo/Display", "config=FORMAT_AUTO_CONFIG");
    row("supported displays", [](RESTfulReq &r) { return r.deviceinfoSupportDisplay(); }, 161, 0, GET,
        Dev + "/Deviceinfo/SupportDisplay");
    row("all", [](RESTfulReq &r) { return r.deviceinfoAll(); }, 162, 0, GET, Dev + "/Deviceinfo/All");
    row("pin code", [](RESTfulReq &r) { return r.deviceinfoPincode(); }, 163, 0, GET, Dev + "/Deviceinfo/Pincode");
    row("pin code set off", [](RESTfulReq &r) { return r.deviceinfoPincodeSet(false); }, 163, 1, POST,
        Dev + "/Deviceinfo/Pincode", "enable_pin_code=Off");
    row("airplay password", [](RESTfulReq &r) { return r.deviceinfoAirplayPassword(); }, 164, 0, GET,
        Dev + "/Deviceinfo/AirplayPassword");
    row("airplay password set", [](RESTfulReq &r) { return r.deviceinfoAirplayPasswordSet(true); }, 164, 1, POST,
        Dev + "/Deviceinfo/AirplayPassword", "enable_airplay_password=On");
    row("timezone", [](RESTfulReq &r) { return r.deviceinfoTimezone(); }, 165, 0, GET, Dev + "/Deviceinfo/Timezone");
    // The slash stays unescaped because this is a form value in the body; in a query it would
    // become %2F.
    row("timezone set", [](RESTfulReq &r) { return r.deviceinfoTimezoneSet(QStringLiteral("Europe/Paris")); }, 165, 1,
        POST, Dev + "/Deviceinfo/Timezone", "timezone=Europe/Paris");
    row("network information", [](RESTfulReq &r) { return r.networkInformation(); }, 166, 0, GET,
        Dev + "/Network/Information");
    row("LAN MAC", [](RESTfulReq &r) { return r.networkLANMacAddress(); }, 167, 0, GET, Dev + "/Network/LAN/MacAddress");
    row("LAN addressing", [](RESTfulReq &r) { return r.networkLANAddressing(); }, 168, 0, GET,
        Dev + "/Network/LAN/Addressing");
    // The body is brace text with an unquoted key, yet the content type remains the form default.
    // The flag picks between the two words DHCP and STATIC.
    row("LAN addressing DHCP", [](RESTfulReq &r) { return r.networkLANAddressingSet(true); }, 168, 1, POST,
        Dev + "/Network/LAN/Addressing", R"({lanSetting: "DHCP"})");
    row("LAN addressing static", [](RESTfulReq &r) { return r.networkLANAddressingSet(false); }, 168, 1, POST,
        Dev + "/Network/LAN/Addressing", R"({lanSetting: "STATIC"})");
    row("LAN host name", [](RESTfulReq &r) { return r.networkLANHostname(); }, 169, 0, GET,
        Dev + "/Network/LAN/Hostname");
    row("LAN host name set", [](RESTfulReq &r) { return r.networkLANHostnameSet(QStringLiteral("zd1")); }, 169, 1,
        POST, Dev + "/Network/LAN/Hostname", "hostName=zd1");
    row("LAN address", [](RESTfulReq &r) { return r.networkLANIpAddress(); }, 170, 0, GET,
        Dev + "/Network/LAN/IpAddress");
    row("LAN address set", [](RESTfulReq &r) { return r.networkLANIpAddressSet(QStringLiteral("10.0.0.9")); }, 170, 1,
        POST, Dev + "/Network/LAN/IpAddress", "ipAddress=10.0.0.9");
    row("LAN mask", [](RESTfulReq &r) { return r.networkLANSubnetMask(); }, 171, 0, GET,
        Dev + "/Network/LAN/SubnetMask");
    row("LAN mask set", [](RESTfulReq &r) { return r.networkLANSubnetMaskSet(QStringLiteral("255.255.0.0")); }, 171,
        1, POST, Dev + "/Network/LAN/SubnetMask", "subnetMask=255.255.0.0");
    row("wireless off", [](RESTfulReq &r) { return r.networkWirelessTurnOff(); }, 172, 1, POST,
        Dev + "/Network/Wireless/TurnOff");
    // The fall-back argument has three states: -1 leaves the field out, 0 sends false, and a
    // positive number sends true, as the row with 5 below shows. Here that leaves the body empty.
    row("Wi-Fi enable without fall-back has no body", [](RESTfulReq &r) { return r.networkWirelessWiFiEnable(-1); },
        173, 1, POST, Dev + "/Network/Wireless/WiFi/Enable");
    row("Wi-Fi enable fall-back 0", [](RESTfulReq &r) { return r.networkWirelessWiFiEnable(0); }, 173, 1, POST,
        Dev + "/Network/Wireless/WiFi/Enable", "enable_hotspot_fall_back=false");
    // Empty password and identity drop their pairs completely, rather than sending the keys with
    // empty values.
    row("Wi-Fi config ssid only",
        [](RESTfulReq &r) { return r.networkWirelessWiFiConfig(QStringLiteral("net"), {}, {}, -1); }, 174, 1, POST,
        Dev + "/Network/Wireless/WiFi/Config", "ssid=net");
    row("Wi-Fi config password and fall-back",
        [](RESTfulReq &r) { return r.networkWirelessWiFiConfig(QStringLiteral("net"), QStringLiteral("pw"), {}, 5); },
        174, 1, POST, Dev + "/Network/Wireless/WiFi/Config", "ssid=net&password=pw&enable_hotspot_fall_back=true");
    // Identity comes between password and fall-back; the order counts because the body is compared
    // as text.
    row("Wi-Fi config enterprise",
        [](RESTfulReq &r) {
            return r.networkWirelessWiFiConfig(QStringLiteral("net"), QStringLiteral("pw"), QStringLiteral("me"), 0);
        },
        174, 1, POST, Dev + "/Network/Wireless/WiFi/Config",
        "ssid=net&password=pw&identity=me&enable_hotspot_fall_back=false");
    row("hotspot enable", [](RESTfulReq &r) { return r.networkWirelessHotspotEnable(); }, 175, 1, POST,
        Dev + "/Network/Wireless/Hotspot/Enable");
    // Both values are always given for this call, so it has no omitted form: the number is written
    // in decimal and the flag as true or false.
    row("hotspot config", [](RESTfulReq &r) { return r.networkWirelessHotspotConfig(36, true); }, 176, 1, POST,
        Dev + "/Network/Wireless/Hotspot/Config", "channel=36&enable_lan_bridge=true");
    row("hotspot settings", [](RESTfulReq &r) { return r.networkWirelessHotspotSettings(); }, 177, 0, GET,
        Dev + "/Network/Wireless/Hotspot/Settings");
    row("sleep state", [](RESTfulReq &r) { return r.idleModeGetSleepState(); }, 179, 0, GET,
        Dev + "/IdleMode/GetSleepState", {}, Json);
    row("sleep", [](RESTfulReq &r) { return r.idleModeSetSleepState(true); }, 180, 1, POST,
        Dev + "/IdleMode/SetSleepState", "sleep_state=Sleep");
    // Sleep and wake share code 180, path and method, so the sub-operation lets the two be told
    // apart without reading the body.
    row("wake goes out as sub-operation 2", [](RESTfulReq &r) { return r.idleModeSetSleepState(false); }, 180, 2, POST,
        Dev + "/IdleMode/SetSleepState", "sleep_state=Wake");
    row("sleep timer", [](RESTfulReq &r) { return r.idleModeGetSleepTimer(); }, 181, 0, GET,
        Dev + "/IdleMode/GetSleepTimer", {}, Json);
    // A ready-made body is passed through untouched and only the JSON content type is added. This
    // is the way for a clock list, whose mode is the text "1", while the rows below send mode as a
    // number.
    row("sleep timer body", [](RESTfulReq &r) { return r.idleModeSetSleepTimerBody(R"({"mode":"1"})"); }, 182, 1, POST,
        Dev + "/IdleMode/SetSleepTimer", R"({"mode":"1"})", Json);
    row("idle suspend 30", [](RESTfulReq &r) { return r.idleModeSetSleepTimer(true, 30); }, 182, 1, POST,
        Dev + "/IdleMode/SetSleepTimer", R"({"mode":2,"suspend_delay_minutes":30})", Json);
    // When switched off, the 30 minutes are ignored and no delay field is written.
    row("idle suspend off", [](RESTfulReq &r) { return r.idleModeSetSleepTimer(false, 30); }, 182, 1, POST,
        Dev + "/IdleMode/SetSleepTimer", R"({"mode":0})", Json);
    row("background reset on the download service", [](RESTfulReq &r) { return r.customizedbackgroundReset(); }, 184,
        1, POST, Dl + "/customizedbackground/reset");
    row("storage login info", [](RESTfulReq &r) { return r.dataStorageLoginInfo(); }, 185, 0, GET,
        Arc + "/DataStorage/LoginInfo");
    // The texts are joined with "&" but sent as an octet stream, not as a form, and as
    // sub-operation 0 although it is a POST.
    row("storage login", [](RESTfulReq &r) { return r.dataStorageLogin({QStringLiteral("a=1"), QStringLiteral("b=2")}); },
        186, 0, POST, Arc + "/DataStorage/Login", "a=1&b=2", Octet);
    row("storage login without texts", [](RESTfulReq &r) { return r.dataStorageLogin({}); }, 186, 0, POST,
        Arc + "/DataStorage/Login", "Empty", Octet);
    // Two empty texts give the same placeholder as none; joining them blindly would have sent a
    // lone "&".
    row("storage login of empty texts", [](RESTfulReq &r) { return r.dataStorageLogin({QString(), QString()}); }, 186,
        0, POST, Arc + "/DataStorage/Login", "Empty", Octet);
    row("manage gzip", [](RESTfulReq &r) { return r.dataStorageManage(Gzip); }, 187, 0, GET,
        Arc + "/DataStorage/Manage", {}, Xml, Gzip);
    // Nothing is registered for encoding 2, so the request goes out with 0 instead of naming an
    // encoding that cannot be handled. The call itself still succeeds.
    row("manage with an encoding nobody has", [](RESTfulReq &r) { return r.dataStorageManage(2); }, 187, 0, GET,
        Arc + "/DataStorage/Manage", {}, Xml, 0);
    // The captured body is still the plain text: the builder only marks the encoding, and what
    // reaches the handler is not compressed.
    row("manage post", [](RESTfulReq &r) { return r.dataStorageManagePost("<x/>", Gzip); }, 187, 1, POST,
        Arc + "/DataStorage/Manage", "<x/>", Octet, Gzip);
    // The question mark is added only when there is a query to follow it.
    row("user data without query has no question mark", [](RESTfulReq &r) { return r.dataStorageUserData(0, {}); },
        188, 0, GET, Arc + "/DataStorage/UserData");
    // The length 12 is given so that the array keeps its zero byte and the four bytes behind it: 7
    // + 1 + 4. The query in the URL must end after the first seven.
    row("user data query up to its zero byte",
        [](RESTfulReq &r) { return r.dataStorageUserData(Gzip, QByteArray("a=1&b=2\0junk", 12)); }, 188, 0, GET,
        Arc + "/DataStorage/UserData?a=1&b=2", {}, Form, Gzip);
    row("user data post", [](RESTfulReq &r) { return r.dataStorageUserDataPost("d", 0); }, 188, 1, POST,
        Arc + "/DataStorage/UserData", "d", Octet);
    row("access data", [](RESTfulReq &r) { return r.dataStorageAccessData(0, "k=v"); }, 189, 0, GET,
        Arc + "/DataStorage/AccessData?k=v");
    row("access data post", [](RESTfulReq &r) { return r.dataStorageAccessDataPost("d", Gzip); }, 189, 1, POST,
        Arc + "/DataStorage/AccessData", "d", Octet, Gzip);
    // Extends the path of the access data calls but has its own code, 190 instead of 189.
    row("access data user based", [](RESTfulReq &r) { return r.dataStorageAccessDataUserBased(0, "u=1"); }, 190, 0,
        GET, Arc + "/DataStorage/AccessData/UserBased?u=1");
    row("access data user based post", [](RESTfulReq &r) { return r.dataStorageAccessDataUserBasedPost("d", 0); },
        190, 1, POST, Arc + "/DataStorage/AccessData/UserBased", "d", Octet);
    // Reset, count and status all POST to this one path; the Action value in the body and the
    // codes 191, 193 and 194 tell them apart.
    row("diff reset", [](RESTfulReq &r) { return r.dataStorageDiffDataReset(); }, 191, 1, POST,
        Arc + "/DataStorage/DiffData", "Action=Reset");
    // The same path again, this time as a GET with code 192 and the XML content type.
    row("diff data", [](RESTfulReq &r) { return r.dataStorageDiffData(Gzip); }, 192, 0, GET,
        Arc + "/DataStorage/DiffData", {}, Xml, Gzip);
    row("diff count", [](RESTfulReq &r) { return r.dataStorageDiffDataGetCountAndKeep(); }, 193, 1, POST,
        Arc + "/DataStorage/DiffData", "Action=GetCountAndKeep");
    row("diff status", [](RESTfulReq &r) { return r.dataStorageDiffDataGetStatusAndKeep(); }, 194, 1, POST,
        Arc + "/DataStorage/DiffData", "Action=GetStatusAndKeep");
    // The XML task goes in the body here, while the stop and clear rows name their task in the
    // query and send no body.
    row("upgrade start", [](RESTfulReq &r) { return r.localUpgradeTaskStart("<t/>", Gzip); }, 195, 1, POST,
        Upg + "/LocalUpgrade/Task/Start", "<t/>", Xml, Gzip);
    row("upgrade stop", [](RESTfulReq &r) { return r.localUpgradeTaskStop(QStringLiteral("T1"), QStringLiteral("E2")); },
        196, 1, POST, Upg + "/LocalUpgrade/Task/Stop?TaskID=T1&EntryID=E2");
    // An empty entry leaves out the whole EntryID pair, including its "&".
    row("upgrade clear", [](RESTfulReq &r) { return r.localUpgradeTaskClear(QStringLiteral("T1"), {}); }, 197, 1, POST,
        Upg + "/LocalUpgrade/Task/Clear?TaskID=T1");
    row("upgrade status without entry",
        [](RESTfulReq &r) { return r.localUpgradeTaskStatus(QStringLiteral("T1"), {}, 0); }, 198, 0, GET,
        Upg + "/LocalUpgrade/Task/Status?TaskID=T1");
    row("upgrade status with entry",
        [](RESTfulReq &r) { return r.localUpgradeTaskStatus(QStringLiteral("T1"), QStringLiteral("E2"), Gzip); }, 198, 0,
        GET, Upg + "/LocalUpgrade/Task/Status?TaskID=T1&EntryID=E2", {}, Form, Gzip);
    row("upgrade task list", [](RESTfulReq &r) { return r.localUpgradeTaskTaskList(Gzip); }, 199, 0, GET,
        Upg + "/LocalUpgrade/Task/TaskList", {}, Form, Gzip);
    // This builder takes no encoding argument, so the field must be 0 even though a gzip codec is
    // registered.
    row("diff reset never encodes", [](RESTfulReq &r) { return r.dataStorageDiffDataReset(); }, 191, 1, POST,
        Arc + "/DataStorage/DiffData", "Action=Reset", Form, 0);
}

// Runs one row on a new handler and request, checks what was recorded, and then checks what the
// call left in the request.
void tst_RESTfulEndpoint::builders()
{
    QFETCH(Build, build);
    QFETCH(int, opt);
    QFETCH(int, subOpt);
    QFETCH(int, method);
    QFETCH(QString, url);
    QFETCH(QByteArray, body);
    QFETCH(int, contentType);
    QFETCH(int, contentEncoding);

    CapturingHandler handler;
    // A value other than 0 proves that the builder returns the handler's result, since 0 is also
    // what comes back without a handler.
    handler.result = 7;
    RESTfulReq request = makeRequest(&handler);
    QCOMPARE(build(request), 7);
    // Confirms a single send per call and makes sure there is a first entry to refer to below.
    QCOMPARE(handler.sent.size(), 1);
    const CapturedRequest &sent = handler.sent.first();
    QCOMPARE(sent.opt, opt);
    QCOMPARE(sent.subOpt, subOpt);
    QCOMPARE(sent.method, method);
    QCOMPARE(sent.url, url);
    QCOMPARE(sent.body, body);
    QCOMPARE(sent.contentType, contentType);
    QCOMPARE(sent.contentEncoding, contentEncoding);

    // The owner's request keeps its identity but no body.
    QCOMPARE(request.opt, opt);
    // Code, sub-operation and URL must survive the call, so that the owner can still tell which
    // operation the request stands for.
    QCOMPARE(request.subOpt, subOpt);
    QCOMPARE(request.url, url);
    QVERIFY(request.body.isEmpty());
    QVERIFY(request.files.isEmpty());
    QVERIFY(request.parts.isEmpty());
    // Content type and encoding go back to the defaults as well. Otherwise a JSON or gzip call
    // would change the next builder that relies on them, such as a plain form set on the same
    // request.
    QCOMPARE(request.contentType, int(RESTfulData::e_FormUrlEncoded));
    QCOMPARE(request.contentEncoding, 0);
}

// Covers a request without a handler first, then gives the same object one and tries the builders
// that attach a file.
void tst_RESTfulEndpoint::withoutHandlerNothingIsSent()
{
    RESTfulReq request = makeRequest(nullptr);
    // Without a handler the call still returns 0, builds the URL and clears the body, so 0 alone
    // does not show that something was sent.
    QCOMPARE(request.deviceinfoDeviceNameSet(QStringLiteral("x")), 0);
    QCOMPARE(request.url, Dev + "/Deviceinfo/DeviceName");
    QVERIFY(request.body.isEmpty());

    // Files attached by the file forms are recorded for the transport, then cleared.
    CapturingHandler handler;
    // The handler can be set after construction; the following calls on this request go to it.
    request.handler = &handler;
    const QFileInfo file(QStringLiteral("/tmp/cred.bin"));
    QCOMPARE(request.moderatorConfigUploadFile(file), 0);
    QCOMPARE(request.reportServerSetupFile(file), 0);
    QCOMPARE(request.passwordUploadFile(file), 0);
    QCOMPARE(handler.sent.size(), 3);
    // Listed in the order of the three calls above, because the loop matches them by position.
    const int codes[] = {141, 178, 150};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(handler.sent.at(i).opt, codes[i]);
        // Exactly one file per request: if the list were not cleared between calls, the second
        // would already hold two.
        QCOMPARE(handler.sent.at(i).files, QList<QFileInfo>{file});
        QVERIFY(handler.sent.at(i).body.isEmpty());
        QCOMPARE(handler.sent.at(i).contentType, Multi);
    }
    QVERIFY(request.files.isEmpty());
}

// Both calls must fail with -1 before the handler is reached, which the empty list confirms.
void tst_RESTfulEndpoint::unsendableSetsReturnMinusOne()
{
    // The device's form for a new date or time zone is unknown: never send an empty set that the
    // caller would take for success.
    CapturingHandler handler;
    RESTfulReq request = makeRequest(&handler);
    QCOMPARE(request.timeDateSet(QStringLiteral("2026-01-01")), -1);
    QCOMPARE(request.timeTimeZoneSet(QStringLiteral("UTC")), -1);
    QVERIFY(handler.sent.isEmpty());
}

void tst_RESTfulEndpoint::formValuesCannotAddPairs()
{
    // Values go out as typed; one with "&" would add a pair, so nothing of it is sent.
    CapturingHandler handler;
    // This password contains an equals sign, so the expected old_password below shows that only
    // "&" is refused.
    RESTfulReq request = makeRequest(&handler, QStringLiteral("o=ld"));
    QCOMPARE(request.deviceinfoDeviceNameSet(QStringLiteral("a&password=x")), -1);
    // One bad value stops the whole form: the network name alone would be fine, but it is not sent
    // without its password.
    QCOMPARE(request.networkWirelessWiFiConfig(QStringLiteral("net"), QStringLiteral("p&w=1"), {}, -1), -1);
    QVERIFY(handler.sent.isEmpty());
    // These characters are allowed and must arrive unchanged. A receiver that decodes forms in the
    // usual way would read "+" as a space, but the body is sent as typed.
    request.networkWirelessWiFiConfig(QStringLiteral("caf\u00e9 net"), QStringLiteral("p+w=1%"), {}, -1);
    request.passwordSet(QStringLiteral("n=w"));
    // Text goes out as UTF-8, so the accented letter takes two bytes, c3 and a9. Space, plus,
    // equals and percent are not escaped. The refused calls recorded nothing, hence index 0.
    QCOMPARE(handler.sent.at(0).body, QByteArray("ssid=caf\xc3\xa9 net&password=p+w=1%"));
    QCOMPARE(handler.sent.at(1).body, QByteArray("old_password=o=ld&new_password=n=w&confirm_password=n=w"));
}

// Queries are percent-encoded, in contrast to form bodies. The three calls cover two separate
// values, a file name and a query given as a whole.
void tst_RESTfulEndpoint::queriesCannotBendTheUrl()
{
    CapturingHandler handler;
    RESTfulReq request = makeRequest(&handler);
    // Both values are encoded on their own, so the "&", "=" and "#" inside the first one turn into
    // %26, %3D and %23 and cannot start a second EntryID or a fragment.
    request.localUpgradeTaskStatus(QStringLiteral("T&EntryID=x#"), QStringLiteral("a b+/?"), 0);
    request.deviceLogsDownload(QStringLiteral("../a&b.log"), QFileInfo());
    // A whole query keeps its own "=" as a separator, and "&" too, as the user data row shows.
    // Only what would break the URL changes here: the space to %20 and "#" to %23.
    request.dataStorageAccessData(0, "q=a b#frag");
    QCOMPARE(handler.sent.at(0).url, Upg + "/LocalUpgrade/Task/Status?TaskID=T%26EntryID%3Dx%23&EntryID=a%20b%2B%2F%3F");
    // The dots stay but the slash becomes %2F, so the name remains a single query value.
    QCOMPARE(handler.sent.at(1).url, Dev + "/Device/Logs/Download/?filename=..%2Fa%26b.log");
    QCOMPARE(handler.sent.at(2).url, Arc + "/DataStorage/AccessData?q=a%20b%23frag");
}

// Supplies main with a QCoreApplication, so no display is needed. The generated moc file has to be
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_RESTfulEndpoint)
#include "tst_restfulendpoint.moc"
