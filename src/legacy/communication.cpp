/*
 * Talks to one device in small UDP datagrams and turns its replies into signals. A request is a
 * header of length, option, sub-operation and argument, followed by a payload; it passes refuse(),
 * is built by one of the two sendRequest() forms and leaves through write(). Replies enter through
 * processPendingDatagrams(), which drops other senders, and handleItem() looks up the ReplyRules
 * row whose handler emits the result. setDeviceIp() has to come before the named requests, since
 * they go to the stored address. Upgrade progress arrives separately, through a server shared by
 * the channels, and is reported as a reply too.
 */
#include "legacy/communication.h"

#include "devopt/devicecipher.h"
#include "devopt/devicetype.h"
#include "legacy/datacryptosessionhandler.h"
#include "legacy/myreplyrecords.h"
#include "legacy/qurtcpserver.h"
#include "transport/socket/managedsocketinterface.h"
#include "transport/socket/managedudpsocket.h"
#include "transport/socket/socketmanager.h"

#include <QLoggingCategory>

#include <iterator>

Q_LOGGING_CATEGORY(lcLegacyChannel, "zelo.legacy.channel")

using SocketManagerUV::ManagedUdpSocket;
using SocketManagerUV::MASocketUiInterface;

// Created by the first channel and shared by later ones; the destructor leaves it running.
qurTcpServer *Communication::s_upgradeServer = nullptr;
// Read once, when the first channel starts the server.
quint16 Communication::s_upgradeProgressPort = qurTcpServer::DefaultPort;

namespace {

// One reply item as the walk found it; the payload is the item's bytes after its header.
struct Item {
    int option = 0;
    // sub and arg arrive through qint8, so a byte of 200 is held as -56, while option comes
    // through quint8 and stays within 0 to 255.
    int sub = 0;
    int arg = 0;
    QByteArray payload;
    // Counts the four header bytes as well, so 4 means that there is no payload.
    int length = 0;
};

// Keeps just the low eight bits: 300 becomes 44. Callers that write a length have to rule out
// larger values themselves.
QByteArray byteOf(int value)
{
    return QByteArray(1, char(value));
}

QString textOf(const QByteArray &bytes)
{
    // The text ends at the first zero byte, if there is one, so padding after it does not end up
    // in the string.
    const qsizetype zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

void emitReply(Communication &channel, const Item &item, const QByteArray &payload)
{
    // Header values go out as received; a handler that has to report others emits s_REPLY itself,
    // as resetDevice() does.
    Q_EMIT channel.s_REPLY(item.option, item.sub, item.arg, payload);
}

// The rules shared by many options.
void withPayload(Communication &c, const Item &i) { emitReply(c, i, i.payload); }
void withNothing(Communication &c, const Item &i) { emitReply(c, i, {}); }
void subInPayload(Communication &c, const Item &i) { emitReply(c, i, byteOf(i.sub)); }

// A query answers with its value in the argument byte; every other sub-operation is a set.
template <int... QuerySubs>
void queryArgElseNothing(Communication &c, const Item &i)
{
    // The fold compares the sub-operation with each listed number. With <0, 2, 4, 7>, sub 4 passes
    // the argument byte on as payload, while sub 1 gives an empty one.
    emitReply(c, i, ((i.sub == QuerySubs) || ...) ? byteOf(i.arg) : QByteArray());
}

// Query 0 with the value in the argument byte, set 1 without payload; nothing else is known.
void queryOrSet(Communication &c, const Item &i)
{
    // Any other sub-operation emits nothing, although handleItem() has then already taken the
    // item.
    if (i.sub == 0)
        emitReply(c, i, byteOf(i.arg));
    else if (i.sub == 1)
        emitReply(c, i, {});
}

// The display setting and language: the set is only answered for "reboot needed" (18).
void displayValue(Communication &c, const Item &i)
{
    constexpr int RebootNeeded = 18;
    // A set acknowledged with any argument other than 18 emits nothing, so a listener cannot count
    // on a reply to every set.
    if (i.sub == 0)
        emitReply(c, i, byteOf(i.arg));
    else if (i.sub == 1 && i.arg == RebootNeeded)
        emitReply(c, i, {});
    else if (i.sub == 2)
        emitReply(c, i, {});
}

void supportedDisplayList(Communication &c, const Item &i)
{
    if (i.sub == 0)
        emitReply(c, i, i.payload);
}

void allData(Communication &c, const Item &i)
{
    // The raw block goes out first, then the version and device type parsed from it.
    emitReply(c, i, i.payload);
    CommunicationCmd::MY_ALL_DATA_DATA data;
    data.parse(i.payload);
    Q_EMIT c.s_DeviceVersion(data.qdvVersion);
    Q_EMIT c.s_DeviceType(DevDef::deviceTypeFromModelName(data.model));
}

void idleMode(Communication &c, const Item &i)
{
    constexpr int Asleep = 31;
    constexpr int Awake = 32;
    // Sub 32 becomes payload 1 and sub 31 becomes 0; other sub-operations are reported with an
    // empty payload.
    if (i.sub == Asleep || i.sub == Awake)
        emitReply(c, i, byteOf(i.sub == Awake ? 1 : 0));
    else
        emitReply(c, i, {});
}

// The mode is put in front as a field of length 1, so sub 2 with payload P is reported as 01 02 P.
// The parsed copy serves the debug line only; listeners get the rebuilt bytes.
void networkInterface(Communication &c, const Item &i)
{
    // The Wi-Fi mode comes in the sub-operation byte; it becomes the first field.
    const QByteArray payload = byteOf(1) + byteOf(i.sub) + i.payload;
    CommunicationCmd::MY_NETWORK_INTERFACE_DATA data;
    data.parse(payload);
    qCDebug(lcLegacyChannel) << "NETWORK_INTERFACE wifi mode" << data.wifi_mode << "fields" << payload.size();
    emitReply(c, i, payload);
}

void qdvVersion(Communication &c, const Item &i)
{
    emitReply(c, i, i.payload);
    Q_EMIT c.s_DeviceVersion(textOf(i.payload));
}

void zlbModel(Communication &c, const Item &i)
{
    emitReply(c, i, i.payload);
    Q_EMIT c.s_DeviceType(DevDef::deviceTypeFromModelName(textOf(i.payload)));
}

// Receives header-only items, since longer ones have their own row. Apart from the one case below,
// the argument passes through unchanged.
void resetDevice(Communication &c, const Item &i)
{
    // A schedule set that the device acknowledges with 0 is reported as "no code" (127).
    if (i.sub == 1 && i.arg == 0)
        Q_EMIT c.s_REPLY(i.option, 1, 127, {});
    else
        emitReply(c, i, {});
}

void slideshowShort(Communication &c, const Item &i)
{
    // The bare acknowledgement is given a text, so listeners find one in the payload here just as
    // they do for slideshowProgress().
    if (i.sub == 0 && i.arg == 0)
        emitReply(c, i, QByteArrayLiteral("START_SUCCESS#"));
    else
        emitReply(c, i, {});
}

void slideshowProgress(Communication &c, const Item &i)
{
    // The received sub-operation and argument are replaced by 0, which puts progress texts under
    // the same numbers as the start message above.
    Q_EMIT c.s_REPLY(i.option, 0, 0, i.payload);
}

void deviceId(Communication &c, const Item &i)
{
    constexpr int QueryAdvanced = 1;
    if (i.sub != QueryAdvanced) {
        emitReply(c, i, i.payload);
        Q_EMIT c.s_DeviceID(textOf(i.payload), 0);
        return;
    }
    // In the advanced form the argument byte tells the kind of ID. It is packed into the payload
    // together with the ID and also passed as the second value of s_DeviceID, where the plain form
    // passes 0.
    CommunicationCmd::MY_DEVICE_ID_ADVANCED_DATA data;
    data.id = i.payload;
    data.idKind = char(i.arg);
    const QByteArray payload = data.toByteArray();
    emitReply(c, i, payload);
    Q_EMIT c.s_DeviceID(textOf(payload), char(i.arg));
}

void sleepTimerList(Communication &c, const Item &i)
{
    // A one-byte list carries nothing readable; it counts as a skipped item.
    if (i.sub == 0 && i.payload.size() > 1)
        emitReply(c, i, byteOf(i.arg) + i.payload);
}

void audio(Communication &c, const Item &i)
{
    QByteArray payload;
    // Sub 0 brings its value in the payload and sub 2 in the argument byte; any other combination
    // is reported with an empty payload.
    if (i.length > 4 && i.sub == 0)
        payload = i.payload;
    else if (i.length == 4 && i.sub == 2)
        payload = byteOf(i.arg);
    emitReply(c, i, payload);
}

void hardware(Communication &c, const Item &i)
{
    emitReply(c, i, i.length == 4 && i.sub == 0 ? byteOf(i.arg) : QByteArray());
}

void networkInterface1(Communication &c, const Item &i)
{
    // [channel][bridge] from the header, then the fall-back flag and the channel list text.
    QByteArray payload = byteOf(i.sub) + byteOf(i.arg);
    // The bytes after the header: none, the flag alone, or the flag, a list length and the list.
    const int extra = i.length - 4;
    if (extra == 1) {
        payload += i.payload.left(1);
    } else if (extra > 1) {
        // The list length has to match what is left after header, flag and length byte: an item of
        // 12 bytes must say 6. On a mismatch nothing is emitted.
        if (qint8(i.payload.at(1)) != i.length - 6) {
            qCDebug(lcLegacyChannel) << "NETWORK_INTERFACE_1 protocol error";
            return;
        }
        // The list length is left out, so listeners get channel, bridge, flag and then the list up
        // to the end.
        payload += i.payload.left(1) + i.payload.mid(2);
    }
    emitReply(c, i, payload);
}

void ntp(Communication &c, const Item &i)
{
    // Sub-operations other than 0, 1 and 2 emit nothing.
    if (i.sub == 1)
        emitReply(c, i, {});
    else if (i.sub == 0 || i.sub == 2)
        emitReply(c, i, i.payload);
}

void moderator(Communication &c, const Item &i)
{
    // Arguments 19 and 20 are repeated in the payload; for others the payload is empty and the
    // argument is found in the signal alone.
    emitReply(c, i, i.arg == 19 || i.arg == 20 ? byteOf(i.arg) : QByteArray());
}

enum class Length { Any, Exactly4, AtLeast4, MoreThan4 };

// An option may have several rows that differ by length. Option 66, for instance, goes to
// queryOrSet() with a length of 4 and to sleepTimerList() when longer. The lengths of such rows do
// not overlap at present; if they did, their order would decide.
struct ReplyRule {
    int option;
    Length length;
    void (*handle)(Communication &, const Item &);
};

// How each answered option becomes a reply item; the first row that matches option and item
// length applies, and an item no row matches is skipped.
constexpr ReplyRule ReplyRules[] = {
    {0, Length::Exactly4, withNothing},           // KEEP_ALIVE
    {1, Length::Any, allData},                    // ALL_DATA
    {10, Length::Any, subInPayload},              // USER_NUMBER: the value is the sub byte
    {11, Length::Any, withPayload},               // HOST_NAME
    {12, Length::AtLeast4, withPayload},          // WIFI_MAC_ADDRESS
    {13, Length::AtLeast4, withPayload},          // ETHERNET_MAC_ADDRESS
    {33, Length::Exactly4, withNothing},          // REQUEST_SESSION_END
    {39, Length::Exactly4, idleMode},             // DEVICE_IDLE_MODE
    {50, Length::Any, networkInterface},          // NETWORK_INTERFACE
    {51, Length::Exactly4, withNothing},          // SETTINGS_PASSWORD
    {51, Length::MoreThan4, withPayload},         // SETTINGS_PASSWORD: never logged
    {52, Length::Exactly4, displayValue},         // DISPLAY_SETTING
    {52, Length::MoreThan4, supportedDisplayList},
    {53, Length::Exactly4, displayValue},         // DISPLAY_LANGUAGE
    {54, Length::Exactly4, subInPayload},         // QDV_EDITION: the edition is the sub byte
    {55, Length::MoreThan4, qdvVersion},          // QDV_VERSION
    {56, Length::MoreThan4, withPayload},         // BSP_VERSION
    {57, Length::MoreThan4, zlbModel},            // ZLB_MODEL
    {58, Length::AtLeast4, withPayload},          // DEVICE_NAME
    {59, Length::Any, withNothing},               // WIFI_SETTING
    {60, Length::Any, withNothing},               // QDV_UPGRADE
    {61, Length::Any, withNothing},               // RESET_QDV
    {62, Length::Exactly4, resetDevice},          // RESET_DEVICE
    {62, Length::MoreThan4, withPayload},         // RESET_DEVICE: [hour][minute]
    {63, Length::Exactly4, slideshowShort},       // SLIDESHOW
    {63, Length::MoreThan4, slideshowProgress},   // SLIDESHOW: a progress text
    {64, Length::MoreThan4, deviceId},            // DEVICE_ID
    {65, Length::Exactly4, queryOrSet},           // SLIDESHOW_FULL_SCR_CTL
    {66, Length::Exactly4, queryOrSet},           // DEVICE_SLEEP_TIMER
    {66, Length::MoreThan4, sleepTimerList},
    {67, Length::Exactly4, queryArgElseNothing<0, 2, 4, 7>}, // DISPLAY_SETTING_2
    {68, Length::Any, audio},                     // AUDIO_SETTING
    {69, Length::Any, hardware},                  // DEVICE_HARDWARE_SETTINGS
    {70, Length::AtLeast4, networkInterface1},    // NETWORK_INTERFACE_1
    {71, Length::Exactly4, queryArgElseNothing<0>}, // HDMI_CEC
    {72, Length::MoreThan4, withPayload},         // SW_EDITION
    {73, Length::Exactly4, queryOrSet},           // LOG_DOWNLOAD
    {74, Length::AtLeast4, withPayload},          // TIME_ZONE
    {75, Length::Any, ntp},                       // NTP_SETTING
    {81, Length::Exactly4, queryArgElseNothing<0>}, // MIRACAST_GOOGLECAST
    {82, Length::Exactly4, queryArgElseNothing<0>}, // PIN_CODE_SETTING
    {83, Length::Exactly4, queryArgElseNothing<0>}, // AIRPLAY_PASSWORD_SETTING
    {84, Length::Exactly4, queryArgElseNothing<0>}, // AIRPLAY_SETTING
    {85, Length::Exactly4, queryArgElseNothing<0>}, // GOOGLECAST_SETTING
    {86, Length::Exactly4, queryArgElseNothing<0, 3>}, // MIRACAST_SETTING
    {87, Length::Exactly4, queryArgElseNothing<3>}, // ZP_ALERT
    {90, Length::Exactly4, queryArgElseNothing<0>}, // SIGNAGE_SETTING
    {91, Length::Exactly4, queryArgElseNothing<0, 2>}, // PRESENTATION_SETTING
    {103, Length::Any, moderator},                // MODERATOR_CREDENTIAL
    {104, Length::Exactly4, queryArgElseNothing<0>}, // LOGIN_SETTING
};

bool lengthMatches(Length rule, int length)
{
    switch (rule) {
    case Length::Any:
    case Length::AtLeast4:
        return true; // every walked item has at least its header
    case Length::Exactly4:
        return length == 4;
    case Length::MoreThan4:
        return length > 4;
    }
    return false;
}

// [n][n bytes] for a non-empty text; nothing for an empty one.
QByteArray textItem(const QString &text)
{
    // An empty text leaves no length byte behind either, so "ab", "" and "c" become 02 a b 01 c
    // and the third text moves up to second place.
    if (text.isEmpty())
        return {};
    const QByteArray bytes = text.toUtf8();
    // The filler is never sent: its size alone makes the check in sendRequest() fail, before an
    // over-long text could get a length byte that has wrapped.
    if (bytes.size() > Communication::MaxDatagramLength)
        return QByteArray(Communication::MaxDatagramLength + 1, '\0'); // too long for any datagram
    return byteOf(int(bytes.size())) + bytes;
}

} // namespace

Communication::Communication(QObject *parent, SocketManagerUV::SocketManager *manager)
    : QObject(parent)
{
    if (!manager)
        manager = SocketManagerUV::SocketManager::instance();
    _socket = manager->createUdpSocket(MASocketUiInterface::DatagramQueue);
    if (_socket) {
        connect(_socket, &MASocketUiInterface::dataCryptoSessionStateChanged, this,
                &Communication::sig_dataCryptoSessionStateChanged);
        _socket->setCryptoSessionHandlerCreator(__Communication::createDataCryptoSessionHandler);
        // Port 0 lets the system choose a free local port, so several channels can exist side by
        // side.
        if (auto *worker = _socket->socketInterface())
            worker->bind(QHostAddress::AnyIPv4, 0);
        connect(_socket, &MASocketUiInterface::readyRead, this, &Communication::processPendingDatagrams);
    } else {
        // Without a socket every send fails with SendFailed and no reply ever comes.
        qCWarning(lcLegacyChannel) << "Communication has no socket";
    }
    if (!s_upgradeServer) {
        // It has no parent, because it must outlive the channel that happens to create it.
        s_upgradeServer = new qurTcpServer();
        s_upgradeServer->start(s_upgradeProgressPort);
    }
    _upgradeListener = connect(s_upgradeServer, &qurTcpServer::In, this, &Communication::slot_incommingUpgradeMsg);
}

Communication::~Communication()
{
    // Progress is cut off first, then the device is taken off the shared server, which would
    // otherwise keep it registered after the channel is gone.
    disconnect(_upgradeListener);
    if (!_deviceIp.isEmpty())
        s_upgradeServer->removeDevice(_deviceIp);
    if (_socket) {
        // Keeps signals sent while the socket is being deleted from reaching a channel that is
        // itself half destroyed. The channel owns the socket.
        disconnect(_socket, nullptr, this, nullptr);
        delete _socket;
    }
}

void Communication::setUpgradeProgressPort(quint16 port)
{
    // Has an effect only before the first channel is constructed, because the running server is
    // not restarted.
    s_upgradeProgressPort = port;
}

qurTcpServer *Communication::upgradeProgressServer()
{
    // Null until the first channel has been constructed.
    return s_upgradeServer;
}

void Communication::setDeviceIp(const QString &ip)
{
    // True only when a set address is replaced or cleared. The first address, or the same one
    // again, leaves a session alone.
    const bool stop = !_deviceIp.isEmpty() && _deviceIp != ip;
    if (_deviceIp != ip) {
        // The old key must not be tried on datagrams of the new device in
        // unwrapFromEndedSession().
        _sessionKeyText.clear();
        // The progress listener keeps the connections of the devices a channel talks to.
        if (!_deviceIp.isEmpty())
            s_upgradeServer->removeDevice(_deviceIp);
        if (!ip.isEmpty())
            s_upgradeServer->addDevice(ip);
    }
    _deviceIp = ip;
    // Text that is no address gives a null one; refuse() then reports InvalidIp and incoming
    // datagrams are dropped.
    _deviceAddress = QHostAddress(ip);
    if (stop && _socket)
        _socket->stopDataCryptoSession();
}

int Communication::cryptoState() const
{
    // This file acts on 0 for no session, 1 while negotiating and 2 once established. Without a
    // socket the state is 0.
    return _socket ? _socket->cryptoState() : 0;
}

bool Communication::hasDataCryptoSession() const
{
    // A session still being negotiated counts as well.
    return cryptoState() != 0;
}

void Communication::startDataCryptoSession(const QString &keyText)
{
    // Kept beyond the end of the session, because unwrapFromEndedSession() needs it.
    _sessionKeyText = keyText;
    if (_socket)
        _socket->startDataCryptoSession(QHostAddress(_deviceIp), _devicePort, keyText);
}

void Communication::stopDataCryptoSession()
{
    // _sessionKeyText stays as it is, so replies the device still wraps can be read.
    if (_socket)
        _socket->stopDataCryptoSession();
}

void Communication::setCryptoSessionResendInterval(int msecs)
{
    if (_socket)
        _socket->setCryptoSessionResendInterval(msecs);
}

QHostAddress Communication::addressOf(const QString &ip) const
{
    // Nearly every request goes to the device's own address, parsed once when it was set.
    return ip == _deviceIp ? _deviceAddress : QHostAddress(ip);
}

// refuse() asks with the caller's numbers and write() with the bytes of the finished datagram.
// Both must use this one test, or a query let past the first would take the ordinary write path at
// the second.
bool Communication::isPresenceQuery(int option, int subOperation)
{
    // KEEP_ALIVE, DEVICE_ID (both forms) and the DEVICE_IDLE_MODE query: what the check-alive
    // routine asks. They carry nothing of the user's, and a device that announces a session it
    // then never completes still answers them plain; held back, such a device would be declared
    // gone every few routine periods while its negotiation is retried.
    return (option == 0 && subOperation == 0) || (option == 64 && (subOperation == 0 || subOperation == 1))
        || (option == 39 && subOperation == 0);
}

bool Communication::refuse(const QString &ip, int option, int subOperation, int argument, bool logBlocked)
{
    // Each sendRequest() starts here, so an error left by an earlier request is cleared. A refusal
    // sets _lastError but, unlike a failed write, does not emit s_send_fail.
    _lastError = NoError;
    if (addressOf(ip).isNull()) {
        qCDebug(lcLegacyChannel) << "Communication::sendRequest with invalid ip";
        _lastError = InvalidIp;
        return true;
    }
    // Holding requests back while negotiating keeps them from going out before the session
    // protects them.
    if (cryptoState() == 1 && !isPresenceQuery(option, subOperation)) {
        if (logBlocked)
            qCDebug(lcLegacyChannel) << "Communication::sendRequest blocked due to CryptoSessionStateNegotiating"
                                     << ip << option << subOperation << argument;
        _lastError = CryptoSessionNegotiating;
        return true;
    }
    return false;
}

void Communication::write(const QHostAddress &host, const QByteArray &datagram, bool textForm, int subOperation,
                          int argument)
{
    auto *worker = _socket ? _socket->socketInterface() : nullptr;
    // Option and sub-operation are read back from bytes 1 and 2, so the size is checked before
    // at() is used.
    const bool presence = datagram.size() > 2 && isPresenceQuery(quint8(datagram.at(1)), quint8(datagram.at(2)));
    const qint64 written = !worker ? -1
        : presence                 ? worker->writeThroughNegotiation(datagram, host, _devicePort)
                                   : worker->write(datagram, host, _devicePort);
    // A missing socket yields -1 above and so ends in the same error and signal as a failed write.
    if (written < 0) {
        if (textForm)
            qCDebug(lcLegacyChannel) << "Communication::sendRequest send: fail";
        else
            qCWarning(lcLegacyChannel) << "Communication::sendRequest send: fail " << subOperation << argument;
        _lastError = SendFailed;
        Q_EMIT s_send_fail();
    }
}

void Communication::tooLong(int option, int subOperation)
{
    qCWarning(lcLegacyChannel) << "Communication::sendRequest refused: the request does not fit one datagram"
                               << option << subOperation;
    // Nothing has been written at this point; callers learn of it through the same signal as for a
    // failed write.
    _lastError = RequestTooLong;
    Q_EMIT s_send_fail();
}

void Communication::sendRequest(const QString &ip, int option, int subOperation, int argument,
                                const QByteArray &payload)
{
    if (refuse(ip, option, subOperation, argument, true))
        return;
    // Checked before the length byte is made: 252 payload bytes plus the header would be 256,
    // which wraps to 0.
    if (payload.size() > MaxPayloadLength) {
        tooLong(option, subOperation);
        return;
    }
    QByteArray datagram;
    datagram.reserve(ReceiveBufferSize);
    // The length includes the header, so three payload bytes give 7.
    datagram += byteOf(int(payload.size()) + HeaderLength);
    datagram += byteOf(option);
    datagram += byteOf(subOperation);
    datagram += byteOf(argument);
    datagram += payload;
    write(addressOf(ip), datagram, false, subOperation, argument);
}

void Communication::sendRequest(const QString &ip, int option, int subOperation, int argument,
                                const QString &text1, const QString &text2, const QString &text3)
{
    if (refuse(ip, option, subOperation, argument, false))
        return;
    QByteArray datagram;
    datagram.reserve(ReceiveBufferSize);
    datagram += byteOf(0); // the length, once known
    datagram += byteOf(option);
    datagram += byteOf(subOperation);
    datagram += byteOf(argument);
    for (const QString *text : {&text1, &text2, &text3}) {
        const QByteArray item = textItem(*text);
        if (datagram.size() + item.size() >= MaxDatagramLength) { // the closing zero must fit too
            tooLong(option, subOperation);
            return;
        }
        datagram += item;
    }
    datagram += '\0';
    // The closing zero is counted too. Option 58, sub 1 with the text "Lab" gives 4 + 1 + 3 + 1 =
    // 9 bytes: 09 3A 01 00 03 4C 61 62 00.
    datagram[0] = char(datagram.size());
    write(addressOf(ip), datagram, true, subOperation, argument);
}

void Communication::sendOperation(int option, int subOperation, int argument)
{
    // The empty payload makes this a bare header with a length byte of 4.
    sendRequest(_deviceIp, option, subOperation, argument, QByteArray());
}

#define ZELO_LEGACY_DEFINE_PLAIN(name, option, sub) \
    void Communication::name() { sendOperation(option, sub, 0); }
#define ZELO_LEGACY_DEFINE_VALUE(name, option, sub) \
    void Communication::name(int value) { sendOperation(option, sub, value); }
// True is sent as 0 and false as 1, so an option that expects the opposite cannot use this shape;
// see sendHdmiCecSet().
#define ZELO_LEGACY_DEFINE_FLAG(name, option, sub) \
    void Communication::name(bool flag) { sendOperation(option, sub, flag ? 0 : 1); }
// The choice selects the sub-operation here, and the argument stays 0.
#define ZELO_LEGACY_DEFINE_CHOICE(name, option, whenTrue, whenFalse) \
    void Communication::name(bool choice) { sendOperation(option, choice ? whenTrue : whenFalse, 0); }
// Sends the bare UTF-8 bytes, with neither the length byte nor the closing zero of the text form.
#define ZELO_LEGACY_DEFINE_UTF8(name, option, sub) \
    void Communication::name(const QString &text) { sendRequest(_deviceIp, option, sub, 0, text.toUtf8()); }
// Each list applies the given macro to its entries, which yields one method definition per entry.
ZELO_LEGACY_PLAIN_REQUESTS(ZELO_LEGACY_DEFINE_PLAIN)
ZELO_LEGACY_VALUE_REQUESTS(ZELO_LEGACY_DEFINE_VALUE)
ZELO_LEGACY_FLAG_REQUESTS(ZELO_LEGACY_DEFINE_FLAG)
ZELO_LEGACY_CHOICE_REQUESTS(ZELO_LEGACY_DEFINE_CHOICE)
ZELO_LEGACY_UTF8_REQUESTS(ZELO_LEGACY_DEFINE_UTF8)
#undef ZELO_LEGACY_DEFINE_PLAIN
#undef ZELO_LEGACY_DEFINE_VALUE
#undef ZELO_LEGACY_DEFINE_FLAG
#undef ZELO_LEGACY_DEFINE_CHOICE
#undef ZELO_LEGACY_DEFINE_UTF8

void Communication::sendDeviceNameSet(const QString &name)
{
    // Three texts select the form with length bytes and a closing zero; the two empty ones add
    // nothing.
    sendRequest(_deviceIp, 58, 1, 0, name, QString(), QString());
}

void Communication::sendWifiSettingSetChannel(int channel, bool lanBridge)
{
    // Both values travel as text: channel 6 with the bridge on becomes 01 "6" 04 "true" 00 after
    // the header.
    sendRequest(_deviceIp, 59, 3, 0, QString::number(channel),
                lanBridge ? QStringLiteral("true") : QStringLiteral("false"), QString());
}

void Communication::sendSettingsPasswordSet(const QString &password, const QString &keyText)
{
    // The sub-operation tells the two forms apart: 1 carries the password as text, 4 carries it
    // encrypted under the key text.
    if (keyText.isEmpty()) {
        sendRequest(_deviceIp, 51, 1, 0, password, QString(), QString());
        return;
    }
    const QByteArray sealed = DevDef::devicePasswordAesEncrypt(keyText, password);
    // Past MaxPayloadLength the payload form refuses it, before the length byte could wrap.
    sendRequest(_deviceIp, 51, 4, 0, byteOf(int(sealed.size())) + sealed);
}

void Communication::sendModeratorCredentialQuery()
{
    qCDebug(lcLegacyChannel) << "q_MODERATOR_CREDENTIAL";
    sendOperation(103, 0, 0);
}

void Communication::sendWifiSettingSetClient(const QString &ssid, const QString &password, int security,
                                             const QString &identity)
{
    // A field whose length byte would wrap makes the payload longer than MaxPayloadLength, so the
    // payload form refuses the request whole.
    const QByteArray ssidBytes = ssid.toUtf8();
    const QByteArray passwordBytes = password.toUtf8();
    const QByteArray identityBytes = identity.toUtf8();
    // Unlike in textItem(), an empty field keeps its zero length byte, so the fields after it stay
    // in place. SSID "Lab" without a password and with security 0 gives 03 4C 61 62 00 01 00.
    QByteArray payload = byteOf(int(ssidBytes.size())) + ssidBytes + byteOf(int(passwordBytes.size()))
        + passwordBytes + byteOf(1) + byteOf(security);
    // Without an identity the field is left out altogether, length byte included.
    if (!identity.isEmpty())
        payload += byteOf(int(identityBytes.size())) + identityBytes;
    sendRequest(_deviceIp, 59, 0, 0, payload);
}

void Communication::sendResetDeviceSetSchedule(quint8 hour, quint8 minute)
{
    constexpr quint8 NoSchedule = 127;
    constexpr quint8 RebootNow = 255;
    // The pair 255, 255 is no time but a restart at once, sent as sub-operation 0 without a
    // payload.
    if (hour == RebootNow && minute == RebootNow) {
        sendOperation(62, 0, 0);
        return;
    }
    // The special value counts only in both places: 127 with 127 is accepted, 127 with 30 is
    // refused, and so is 24 with 0.
    if ((hour <= 23 && minute <= 59) || (hour == NoSchedule && minute == NoSchedule)) {
        CommunicationCmd::MY_RESET_DEVICE_SCHEDULE_DATA schedule;
        schedule.hour = hour;
        schedule.minute = minute;
        sendRequest(_deviceIp, 62, 1, 0, schedule.toByteArray());
        return;
    }
    qCWarning(lcLegacyChannel) << "Communication::sendResetDeviceSetSchedule refused: no such time" << hour << minute;
    // Only the error is set: nothing is sent and s_send_fail is not emitted.
    _lastError = InvalidArgument;
}

void Communication::sendHdmiCecSet(bool flag)
{
    // True is 1 here, the reverse of ZELO_LEGACY_DEFINE_FLAG, which is why this method is written
    // out.
    sendOperation(71, 1, flag ? 1 : 0);
}

void Communication::sendAudioSettingSetOutput(const QByteArray &payload)
{
    sendRequest(_deviceIp, 68, 1, 0, payload);
}

void Communication::sendDeviceSleepTimerSetIdleTimeout(int value)
{
    constexpr int IdleTimeoutMode = 2;
    // The leading 1 is the length of the value, which is cut to its low byte.
    sendRequest(_deviceIp, 66, 1, IdleTimeoutMode, byteOf(1) + byteOf(value));
}

void Communication::sendDeviceSleepTimerSetClockList(const QByteArray &packedClocks)
{
    constexpr int ClockListMode = 1;
    // An empty list sends nothing and leaves _lastError as it was.
    if (packedClocks.isEmpty())
        return;
    sendRequest(_deviceIp, 66, 1, ClockListMode, packedClocks);
}

void Communication::processPendingDatagrams()
{
    if (!_socket)
        return;
    while (_socket->hasPendingDatagrams()) {
        QHostAddress sender;
        quint16 port = 0;
        int n = int(_socket->readDatagram(_buffer.data(), qint64(_buffer.size()), &sender, &port));
        // Devices may answer from another source port than the one they listen on, so the
        // address alone tells whose reply this is.
        if (_deviceAddress.isNull() || !sender.isEqual(_deviceAddress, QHostAddress::ConvertV4MappedToIPv4))
            continue;
        // Declared outside the if below, because datagram may point into it until the item has
        // been handled.
        QByteArray unwrapped;
        const char *datagram = _buffer.data();
        if (unwrapFromEndedSession(n, unwrapped)) {
            datagram = unwrapped.constData();
            n = int(unwrapped.size());
        }
        if (n < HeaderLength) {
            qCWarning(lcLegacyChannel)
                << "Communication::processPendingDatagrams drop packet because the header length is incorrect"
                << sender.toString();
            return;
        }
        // The first byte has to equal the size received, so nine bytes must start with 09. No
        // reply longer than 255 bytes can pass.
        if (quint8(datagram[0]) != n) {
            qCWarning(lcLegacyChannel)
                << "Communication::processPendingDatagrams drop packet because the protocol is incorrect"
                << sender.toString();
            return;
        }
        for (int offset = 0; offset < n;) {
            const int length = quint8(datagram[offset]);
            // A length below the header size would make the payload size negative, and a length of
            // 0 would never move offset on.
            if (length < HeaderLength || offset + length > n)
                break;
            // The payload is a copy, so a listener may keep it after _buffer is filled by the next
            // datagram.
            handleItem(quint8(datagram[offset + 1]), qint8(datagram[offset + 2]), qint8(datagram[offset + 3]),
                       QByteArray(datagram + offset + HeaderLength, length - HeaderLength), length);
            offset += length;
        }
        // Sent once for each datagram that passed the checks, even when no rule matched its
        // content.
        Q_EMIT s_PROTOCOL_END();
    }
}

bool Communication::unwrapFromEndedSession(int size, QByteArray &plain) const
{
    // While a session is established the socket has already unwrapped what came in; any other
    // time an envelope is a device still in the session we ended. Only a reply whose inner
    // datagram checks out under the last key is taken; anything else is read as it came.
    constexpr int EnvelopeHeaderLength = __Communication::__DataCryptoSessionHandler::HeaderLength;
    // FF 7F marks an envelope. Read as a plain reply it would be option 127, which has no row in
    // ReplyRules, so no known answer is mistaken for one.
    if (_sessionKeyText.isEmpty() || size <= EnvelopeHeaderLength || quint8(_buffer[0]) != 0xFF
        || quint8(_buffer[1]) != 0x7F || cryptoState() == 2)
        return false;
    // The session object lives for this one datagram, so trying the old key does not touch the
    // state of the socket's own session.
    __Communication::__DataCryptoSessionHandler::__Session session(_sessionKeyText);
    bool hasOutput = false;
    session.decryptNext(QByteArray(_buffer.data(), size), plain, hasOutput);
    return hasOutput;
}

void Communication::handleItem(int option, int subOperation, int argument, const QByteArray &payload, int length)
{
    const Item item {option, subOperation, argument, payload, length};
    // The search stops at the first matching row. An item without one is dropped with neither a
    // signal nor a log line.
    for (const ReplyRule &rule : ReplyRules) {
        if (rule.option == option && lengthMatches(rule.length, length)) {
            // Lengths only: a payload may hold a password.
            qCDebug(lcLegacyChannel) << "Communication reply" << option << subOperation << argument << length;
            rule.handle(*this, item);
            return;
        }
    }
}

void Communication::slot_incommingUpgradeMsg(QString address, QString text)
{
    // The server is shared, so messages about other devices arrive here too. The comparison is by
    // text, so the address must be spelled as it was given to setDeviceIp().
    if (address != _deviceIp)
        return;
    qCDebug(lcLegacyChannel).nospace() << "Communication::slot_incommingUpgradeMsg [" << address << "] " << text;
    const QStringList parts = text.split(QLatin1Char('#'));
    // Exactly one '#' is required: "35#OK" is reported with argument 35 and payload "OK", while
    // "35" and "35#a#b" are ignored.
    if (parts.size() != 2)
        return;
    constexpr int QdvUpgrade = 60;
    constexpr int Response = 1;
    // A first part that is not a number becomes 0, as toInt() returns that on failure.
    Q_EMIT s_REPLY(QdvUpgrade, Response, parts.at(0).toInt(), parts.at(1).toUtf8());
}
