/*
 * Answers the device's REST requests from the state object it shares with the device's other
 * channels. The HTTPS peer does the transport: on each request it signals, answer() works out a
 * reply from the state as it stands, changes the state where the request is a write, and hands the
 * reply back to the peer under the request's target. No lock guards the state, so whatever else
 * touches it must do so in the thread that runs answer().
 */
#include "peers/device/simulateddevicerestapi.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The body goes out as one chunk. QJsonObject keeps its keys sorted, so the order in which a
// caller lists the fields is not the order on the wire.
HttpsPeer::Reply jsonReply(int status, const QJsonObject &object)
{
    HttpsPeer::Reply reply;
    reply.status = status;
    reply.chunks = {QJsonDocument(object).toJson(QJsonDocument::Compact)};
    reply.headers = {{"Content-Type", "application/json"}};
    return reply;
}

HttpsPeer::Reply message(int status, const char *text)
{
    return jsonReply(status, {{QStringLiteral("message"), QString::fromLatin1(text)}});
}

// The value of key in a form body, read literally as the device firmware does: pairs end at "&",
// the value starts after the first "=", and nothing is percent-decoded.
QString formValue(const QByteArray &body, const QString &key)
{
    // The "=" belongs to the prefix, so looking for "password" passes over "password2=x". In
    // "old_password=a&password=b%20c=d" the key "password" gives "b%20c=d". The first matching
    // pair wins, and an absent key and an empty value both read as empty.
    const QByteArray wanted = key.toUtf8() + '=';
    for (const QByteArray &pair : body.split('&')) {
        if (pair.startsWith(wanted))
            return QString::fromUtf8(pair.mid(wanted.size()));
    }
    return QString();
}

} // namespace

// The state must not be null: answer() dereferences it without a check.
SimulatedDeviceRestApi::SimulatedDeviceRestApi(std::shared_ptr<SimulatedDeviceState> state,
                                               const QHostAddress &address, QObject *parent)
    : QObject(parent)
    , _state(std::move(state))
    , _peer(address, true)
{
    // The peer picks the reply for a request after this signal, so each request is answered from
    // the state as it is at that moment.
    connect(&_peer, &HttpsPeer::requestReceived, this, [this] { answer(); }, Qt::DirectConnection);
    _peer.setDefaultReply(message(404, "Not Found"));
}

SimulatedDeviceRestApi::~SimulatedDeviceRestApi() = default;

bool SimulatedDeviceRestApi::listen(quint16 port)
{
    return _peer.listen(port);
}

// Goes by the start of the target alone, so refused logins, repeated ones and targets with a query
// are listed too.
QStringList SimulatedDeviceRestApi::tokenLogins() const
{
    QStringList logins;
    for (const HttpsPeer::Request &request : _peer.requests()) {
        if (request.target.startsWith("/Zelo/v1/getToken"))
            logins.append(QString::fromUtf8(request.header("auth")));
    }
    return logins;
}

// The order of the checks decides which error a request hears: the token request comes first
// because its sender cannot have a token yet, then the token, then the Basic credentials, then the
// path. What matches no branch keeps the 404 set at the start.
void SimulatedDeviceRestApi::answer()
{
    const HttpsPeer::Request &request = _peer.requests().last();
    const SimulatedDeviceState &s = *_state;
    // Built before any branch runs, so a password change is checked against the old password and
    // the next request already needs the new one.
    const QByteArray credentials = "Basic " + QByteArray("user:" + s.password.toUtf8()).toBase64();
    HttpsPeer::Reply reply = message(404, "Not Found");
    const qsizetype query = request.target.indexOf('?');
    const QByteArray path = query < 0 ? request.target : request.target.left(query);

    // Another method on this path is no token request: it passes the ordinary checks and ends as
    // 404.
    const bool tokenRequest = path == "/Zelo/v1/getToken" && request.method == "GET";
    if (tokenRequest) {
        reply = request.header("Authorization") == credentials && request.header("auth") == s.password.toUtf8()
            ? jsonReply(200, {{QStringLiteral("token"), s.token}})
            : message(401, "auth password error");
    } else if (s.tokenRequired && request.header("token").isEmpty()) {
        // Comes before the credentials check, so a request lacking both hears about the token.
        reply = message(401, "token require");
    } else if (s.tokenRequired && request.header("token") != s.token.toUtf8()) {
        reply = message(401, "token error");
    } else if (request.header("Authorization") != credentials) {
        reply = message(401, "Unauthorized");
    } else if (path == "/Zelo/v1/Password/Set" && request.method == "POST") {
        const QString current = formValue(request.body, QStringLiteral("old_password"));
        const QString next = formValue(request.body, QStringLiteral("new_password"));
        if (current != s.password) {
            reply = message(401, "password error");
        } else if (next.isEmpty() || next != formValue(request.body, QStringLiteral("confirm_password"))) {
            // A confirmation that differs from the new password gets this same answer.
            reply = message(400, "new_password missing");
        } else {
            // The token stays as it was, so clients holding it need only change their Basic
            // credentials.
            _state->password = next;
            reply = message(200, "OK");
        }
    } else if (path == "/Zelo/v1/Deviceinfo/DeviceName" && request.method == "GET") {
        reply = jsonReply(200, {{QStringLiteral("device_name"), s.deviceName}});
    } else if (path == "/Zelo/v1/Deviceinfo/DeviceName" && request.method == "POST") {
        const QString name = formValue(request.body, QStringLiteral("device_name"));
        if (name.isEmpty()) {
            reply = message(400, "device_name missing");
        } else {
            _state->deviceName = name;
            reply = message(200, "OK");
        }
    } else if (path == "/Zelo/v1/Deviceinfo/All" && request.method == "GET") {
        reply = jsonReply(200, {
                                   {QStringLiteral("edition"), s.edition},
                                   {QStringLiteral("buildNumber"), s.buildNumber},
                                   {QStringLiteral("model"), s.model},
                                   {QStringLiteral("device_name"), s.deviceName},
                                   {QStringLiteral("ethHotspotBridge"), s.ethHotspotBridge},
                                   {QStringLiteral("display_format"), s.displayFormat},
                                   {QStringLiteral("appVersion"), s.appVersion},
                                   {QStringLiteral("hdmi_cec"), s.hdmiCec},
                                   {QStringLiteral("device_id"), s.deviceId},
                                   {QStringLiteral("language"), s.language},
                               });
    } else if (path == "/Zelo/v1/Network/Wireless/WiFi/Config" && request.method == "POST") {
        const QString ssid = formValue(request.body, QStringLiteral("ssid"));
        if (ssid.isEmpty()) {
            reply = message(400, "ssid missing");
        } else {
            _state->ssid = ssid;
            // Password and identity are overwritten even when the form omits them, which clears
            // the previous network's values; the fall-back setting below changes only when a value
            // is sent.
            _state->wifiPassword = formValue(request.body, QStringLiteral("password"));
            _state->wifiIdentity = formValue(request.body, QStringLiteral("identity"));
            const QString fallBack = formValue(request.body, QStringLiteral("enable_hotspot_fall_back"));
            if (!fallBack.isEmpty())
                _state->hotspotFallBack = fallBack;
            _state->wifiSetting = 0;
            reply = message(200, "OK");
        }
    } else if (path == "/Zelo/v1/Network/Information" && request.method == "GET") {
        QJsonObject network{
            {QStringLiteral("Wifi-Mode"), s.wifiMode},
            {QStringLiteral("Lan-Mac"), s.lanMac},
            {QStringLiteral("Lan-IP"), s.lanIp},
            {QStringLiteral("Wifi-IP"), s.wifiIp},
            {QStringLiteral("SSID"), s.ssid},
            {QStringLiteral("Wifi-Mac"), s.wifiMac},
            {QStringLiteral("enable_hotspot_fall_back"), s.hotspotFallBack},
        };
        // Firmware that reports the client network's security names it too.
        if (s.reportedWifiSecurity >= 0)
            network.insert(QStringLiteral("wifi_security"), s.reportedWifiSecurity);
        // Security code 0 is still reported, since only a negative value drops the field.
        reply = jsonReply(200, network);
    }
    // Only the answer is held back: a write has already changed the state by now.
    if (_heldPaths.contains(path))
        reply.behaviour = HttpsPeer::Reply::e_Hold;
    // Uses the full target, query included, while the branches and the held paths go by the path
    // alone. Every branch must reach this call, or its reply never gets to the peer.
    _peer.setReply(request.target, reply);
}
