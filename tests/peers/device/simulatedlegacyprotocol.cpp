/*
 * Answers legacy command datagrams and the upgrade database reset from the device state passed in,
 * and keeps no state of its own. answer() checks the frame, consults the state's lists of
 * unanswered and failing requests, then tries the two setting tables; what no row matches goes to
 * special(), which picks a handler by option. The handlers read or change the state and build
 * replies with datagram(), an empty array meaning silence. Table settings are stored in
 * byteSettings under the option and its query sub-operation, with the table's default until one is
 * stored.
 */
#include "peers/device/simulatedlegacyprotocol.h"

#include "peers/device/envelopecipher.h"

#include <QtEndian>

namespace SimulatedLegacyProtocol {
namespace {

// Status codes for the argument byte of a reply. Some options answer with codes of their own:
// storing a restart time under option 62, for one, succeeds with 0.
constexpr int Failed = 0;
constexpr int Done = 1;
constexpr int RebootNeeded = 18;
constexpr int MiracastOption = 86;
constexpr int MiracastOn = 4;

// The cast method and the login role are set in the reverse of how they are reported: a set
// with argument 1 reads back as 0 (Miracast, the moderator), any other as 1.
bool isReportedInverted(int option)
{
    return option == 81 || option == 104;
}

// A decoded datagram. The option runs from 0 to 255, but sub and arg are read as signed bytes: an
// argument byte of 0xF6 arrives as -10, which is how a signed setting keeps its sign.
struct Request {
    int option = 0;
    int sub = 0;
    int arg = 0;
    QByteArray payload;
};

// A setting of one byte: the query answers it in the argument byte, the set stores the argument
// byte and answers with its status.
struct ByteSetting {
    int option;
    // Also the key the value is stored under, so a set and its query meet at the same entry.
    int querySub;
    int setSub;
    int defaultValue;
    int setStatus;
};

// An option may have several rows as long as their sub-operations differ. The row {52, 0, 1, 0,
// 18} reads: query 0 answers 0 until a set with sub-operation 1 stores something else, and that
// set is answered with 18.
constexpr ByteSetting ByteSettings[] = {
    {52, 0, 1, 0, RebootNeeded}, // display setting
    {53, 0, 1, 0, RebootNeeded}, // display language
    {65, 0, 1, 1, Done},         // slideshow full-screen control
    {67, 0, 1, 0, Done},         // blue-light filter, signed: the sign is the switch
    {67, 2, 3, 1, Done},         // mirroring traffic indicator
    {67, 7, 8, 0, Done},         // home screen
    {68, 2, 3, 0, Done},         // sampling rate
    {73, 0, 1, 1, Done},         // log download
    {81, 0, 1, 0, Done},         // miracast / googlecast
    {82, 0, 1, 1, Done},         // pin code
    {83, 0, 1, 1, Done},         // airplay password
    {84, 0, 1, 0, Done},         // airplay
    {85, 0, 1, 0, Done},         // googlecast
    {87, 3, 2, 1, Done},         // alert activation
    {90, 0, 1, 1, Done},         // signage
    {91, 0, 1, 0, Done},         // presentation
    {91, 2, 3, 1, Done},         // present agreement
    {104, 0, 1, 0, Done},        // login setting
};

// A switch set by one of two sub-operations; its query answers 1 for on.
struct SwitchSetting {
    int option;
    int querySub;
    // The sub-operation alone decides the new value, 1 for this one and 0 for offSub; the argument
    // byte plays no part.
    int onSub;
    int offSub;
    int defaultValue;
};

constexpr SwitchSetting SwitchSettings[] = {
    {69, 0, 1, 2, 0}, // Wi-Fi and Bluetooth disabled
    {86, 0, 1, 2, 0}, // miracast password
    {86, 3, 4, 5, 1}, // miracast
};

int key(int option, int querySub)
{
    // One number for each pair while the sub-operation stays within 0 to 255: option 67 with query
    // 2 gives 67 * 256 + 2 = 17154.
    return option * 256 + querySub;
}

QByteArray byteOf(int value)
{
    // Keeps the low eight bits: -1 becomes 0xFF and 300 becomes 44.
    return QByteArray(1, char(value));
}

QByteArray text(const QString &value)
{
    // 251 bytes and the four header bytes make 255, the most a length byte can state. The limit
    // counts UTF-8 bytes, not characters.
    return value.toUtf8().left(251);
}

// A field [n][bytes] of a reply payload.
QByteArray field(const QString &value)
{
    // Cut before it is measured, so the length byte matches what follows. "ab" becomes 02 61 62,
    // and an empty string a single zero byte.
    const QByteArray bytes = value.toUtf8().left(100);
    return byteOf(int(bytes.size())) + bytes;
}

QByteArray nestedItem(int option, int sub, int arg, const QByteArray &data)
{
    // Each item is a whole datagram with its own length byte, so a reader can step from one item
    // to the next.
    return datagram(option, sub, arg, data.left(100));
}

// The settings password in the form the query asks for. The second query form (of ALL_DATA and
// SETTINGS_PASSWORD) is answered sealed under the device's key text, its id from the sixth
// character on, whichever way the password was set; the first form in the clear. A sealed
// password is answered as it was set.
QByteArray storedSettingsPassword(const SimulatedDeviceState &s, bool sealed)
{
    const QString keyText = s.deviceId.mid(5);
    if (sealed) {
        return s.sealedSettingsPassword.isEmpty() ? EnvelopeCipher::encrypt(keyText, s.settingsPassword.toUtf8())
                                                  : s.sealedSettingsPassword;
    }
    // A sealed password takes precedence over a clear one. The sets in settingsPassword() clear
    // the field they do not fill, so they leave at most one of the two in use.
    return s.sealedSettingsPassword.isEmpty() ? s.settingsPassword.toUtf8()
                                              : EnvelopeCipher::decrypt(keyText, s.sealedSettingsPassword);
}

QByteArray allData(const SimulatedDeviceState &s, int sub)
{
    QByteArray items;
    // Without a password the item is left out rather than sent empty.
    if (const QByteArray password = storedSettingsPassword(s, sub == 1); !password.isEmpty())
        items += nestedItem(51, 0, 0, password);
    items += nestedItem(52, 0, byteSetting(s, 52, 0), {});
    items += nestedItem(53, 0, byteSetting(s, 53, 0), {});
    // Option 54 carries its value in the sub-operation byte, as its own query does; 52 and 53 use
    // the argument byte.
    items += nestedItem(54, byteSetting(s, 54, 0), 0, {});
    items += nestedItem(55, 0, 0, text(s.appVersion));
    items += nestedItem(56, 0, 0, text(s.bspVersion));
    items += nestedItem(57, 0, 0, text(s.model));
    items += nestedItem(58, 0, 0, text(s.deviceName));
    items += nestedItem(71, 0, s.hdmiCec == QLatin1String("On") ? 1 : 0, {});
    items += nestedItem(72, 0, 0, text(s.swEdition));
    // Ten items of four header bytes each take 40 of the 251 bytes, which leaves 211 for the
    // password and the texts together.
    return datagram(1, sub, 0, items.left(251));
}

QByteArray settingsPassword(SimulatedDeviceState &s, const Request &r)
{
    switch (r.sub) {
    case 0:
    case 3:
        // Both query forms are answered under sub-operation 0; only the payload tells them apart.
        return datagram(51, 0, 0, storedSettingsPassword(s, r.sub == 3));
    case 1: {
        const QStringList texts = textItems(r.payload);
        // A payload without items yields an empty text, which leaves the device without a
        // password.
        s.settingsPassword = texts.value(0);
        s.sealedSettingsPassword.clear();
        return datagram(51, 1, Done);
    }
    case 2:
        s.settingsPassword.clear();
        s.sealedSettingsPassword.clear();
        // Removal is answered under sub-operation 1, like a set, and is recognised by the 15.
        return datagram(51, 1, 15); // removal done
    case 4: {
        // The first byte must count exactly the rest: 32 sealed bytes travel as a payload of 33.
        // An empty payload is refused, while a lone zero byte passes and leaves both password
        // fields empty.
        const int n = r.payload.isEmpty() ? -1 : quint8(r.payload.at(0));
        if (n < 0 || n != r.payload.size() - 1)
            return datagram(51, 4, 0);
        s.sealedSettingsPassword = r.payload.mid(1);
        s.settingsPassword.clear();
        return datagram(51, 4, Done);
    }
    default:
        return {};
    }
}

QByteArray wifiSetting(SimulatedDeviceState &s, const Request &r)
{
    // The sub-operation names the action. Accepted ones leave the switch by break and are recorded
    // and answered Done at the end; refused and unknown ones return from inside it.
    switch (r.sub) {
    case 0: { // [S][ssid][P][password][1][security]([I][identity])
        const QByteArray &p = r.payload;
        int at = 0;
        // Reads one [n][bytes] item and moves on only if it fits. Unlike textItems() it accepts a
        // length of zero, so an empty password does not end the reading.
        auto next = [&p, &at](QString *out) {
            if (at >= p.size())
                return false;
            const int n = quint8(p.at(at));
            if (at + 1 + n > p.size())
                return false;
            *out = QString::fromUtf8(p.mid(at + 1, n));
            at += 1 + n;
            return true;
        };
        QString ssid, password, identity;
        // Two more bytes must follow the texts, the fixed 1 and the security code. For "ab" and
        // "12345678" the texts end at 3 + 9 = 12, so the payload needs at least 14 bytes.
        if (!next(&ssid) || !next(&password) || at + 2 > p.size() || p.at(at) != 1)
            return datagram(59, 0, 0);
        s.wifiSecurity = quint8(p.at(at + 1));
        // A negative value means the device does not report its security, and it stays that way.
        // Otherwise the codes 0, 1 and 2 read back as 0, 2 and 3, and those from 3 up unchanged.
        if (s.reportedWifiSecurity >= 0) {
            static constexpr int ReportedOfSet[] = {0, 2, 3};
            s.reportedWifiSecurity = s.wifiSecurity < 3 ? ReportedOfSet[s.wifiSecurity] : s.wifiSecurity;
        }
        at += 2;
        // The identity is optional; leaving it out clears the one stored before.
        if (at < p.size() && !next(&identity))
            return datagram(59, 0, 0);
        s.ssid = ssid;
        s.wifiPassword = password;
        s.wifiIdentity = identity;
        s.wifiModeCode = 0;
        s.wifiOn = true;
        break;
    }
    case 1:
        s.wifiModeCode = 1;
        s.hotspotOn = true;
        break;
    case 2:
        s.wifiModeCode = 2;
        s.wifiOn = false;
        s.hotspotOn = false;
        break;
    // Differs from 2 in that the hotspot stays as it is.
    case 6:
        s.wifiModeCode = 2;
        s.wifiOn = false;
        break;
    case 3: {
        const QStringList texts = textItems(r.payload);
        bool ok = false;
        const int channel = texts.value(0).toInt(&ok);
        // Exactly two texts are needed, such as "36" and "true". Any second text but "true" turns
        // the bridge off.
        if (!ok || texts.size() != 2)
            return datagram(59, 3, 0);
        s.hotspotChannel = channel;
        s.hotspotBridge = texts.at(1) == QLatin1String("true");
        s.hotspotOn = true;
        break;
    }
    // Changes nothing but the recorded sub-operation.
    case 4:
        break;
    case 5:
        s.hotspotOn = false;
        break;
    default:
        return {};
    }
    s.wifiSetting = r.sub;
    return datagram(59, r.sub, Done);
}

QByteArray resetDevice(SimulatedDeviceState &s, const Request &r)
{
    switch (r.sub) {
    case 0:
        ++s.rebootCount;
        // The restart is answered under sub-operation 1, the same as storing a schedule; the
        // argument tells the two apart.
        return datagram(62, 1, RebootNeeded);
    case 1:
        // A refusal has to be 5 here, because 0 stands for success in this reply.
        if (r.payload.size() != 2)
            return datagram(62, 1, 5);
        s.resetHour = quint8(r.payload.at(0));
        s.resetMinute = quint8(r.payload.at(1));
        return datagram(62, 1, 0); // the program reads 0 here as "schedule stored"
    case 2:
        return datagram(62, 2, 0, byteOf(s.resetHour) + byteOf(s.resetMinute));
    default:
        return {};
    }
}

QByteArray slideshow(SimulatedDeviceState &s, const Request &r)
{
    // A start (1) sets the run going, and each query (0) then moves it one step. With two progress
    // texts the first two queries answer DOWNLOAD#, the third OK# or ERROR#, and the fourth an
    // empty payload.
    switch (r.sub) {
    case 0:
        // Has to come before the check for a running synchronisation, since the stop has already
        // ended it. The flag is cleared here, so CANCEL# is told once.
        if (s.slideshowStopped) {
            s.slideshowStopped = false;
            return datagram(63, 0, 0, "CANCEL#");
        }
        if (!s.slideshowRunning)
            return datagram(63, 0, 0);
        if (s.slideshowStep < s.slideshowProgress.size())
            return datagram(63, 0, 0, "DOWNLOAD#" + text(s.slideshowProgress.at(s.slideshowStep++)));
        s.slideshowRunning = false;
        return datagram(63, 0, 0, s.slideshowFails ? QByteArray("ERROR#") : QByteArray("OK#"));
    case 1:
        // The console sends the start once a second until it hears the answer; one that comes
        // again while the synchronisation runs is that resend, answered alike, not a new upload.
        if (!s.slideshowRunning) {
            s.slideshowRunning = true;
            s.slideshowStep = 0;
            s.slideshowStopped = false;
            ++s.slideshowStarts;
        }
        return datagram(63, 0, 0);
    case 2:
        // Taken before the running flag is cleared, so a stop while nothing runs leaves no CANCEL#
        // for the next query.
        s.slideshowStopped = s.slideshowRunning;
        s.slideshowRunning = false;
        return datagram(63, 1, Done);
    default:
        return {};
    }
}

QByteArray sleepTimer(SimulatedDeviceState &s, const Request &r)
{
    if (r.sub == 0) {
        // [mode] travels in the argument byte, then [unused][idle time-out][clock list].
        return datagram(66, 0, s.sleepMode, byteOf(0) + byteOf(s.idleTimeout) + s.sleepClocks);
    }
    if (r.sub != 1)
        return {};
    // The argument is the new mode. Switching keeps the data of the other modes, so the clock list
    // survives a change to mode 2 and is still part of the query's answer.
    switch (r.arg) {
    case 0:
        s.sleepMode = 0;
        break;
    case 1:
        if (r.payload.isEmpty() || quint8(r.payload.at(0)) != r.payload.size() - 1)
            return datagram(66, 1, 0);
        s.sleepMode = 1;
        // Stored with its leading length byte, so the query can append it unchanged.
        s.sleepClocks = r.payload;
        break;
    case 2:
        // The payload must be a 1 followed by the idle time-out.
        if (r.payload.size() != 2 || r.payload.at(0) != 1)
            return datagram(66, 1, 0);
        s.sleepMode = 2;
        s.idleTimeout = quint8(r.payload.at(1));
        break;
    default:
        return datagram(66, 1, 0);
    }
    return datagram(66, 1, Done);
}

QByteArray displaySetting2(SimulatedDeviceState &s, const Request &r)
{
    // The table rows of option 67 answer sub-operations 0 to 3, 7 and 8 before this is reached,
    // which leaves 4 to 6.
    switch (r.sub) {
    case 4: { // bits 0/1 the lock state, bits 2/3 the password state
        const int lock = s.screenLockEnable == 0 ? 2 : 1;
        const int password = s.screenLockPassword.isEmpty() ? 1 : 2;
        // Each state is 1 or 2 in its own pair of bits, and the two count in opposite directions.
        // Lock on with a password gives 1 + 8 = 9; lock off without one gives 2 + 4 = 6.
        return datagram(67, 4, lock | (password << 2));
    }
    case 5:
        s.screenLockPassword = QString::fromUtf8(r.payload);
        // An empty payload removes the password, and that is answered with 51 instead of Done.
        return datagram(67, 5, s.screenLockPassword.isEmpty() ? 51 : Done);
    case 6:
        s.screenLockEnable = r.arg;
        return datagram(67, 6, Done);
    default:
        return {};
    }
}

QByteArray audio(SimulatedDeviceState &s, const Request &r)
{
    if (r.sub == 0)
        return datagram(68, 0, 0, s.audioOutput);
    if (r.sub == 1) {
        if (r.payload.size() != 2)
            return datagram(68, 1, 0);
        // The two bytes are kept without being interpreted and are what the query sends back.
        s.audioOutput = r.payload;
        return datagram(68, 1, Done);
    }
    return {};
}

QByteArray textSetting(QString *value, const Request &r, int option, bool textItemsForm)
{
    // The query sends the bare text in both forms; textItemsForm matters only to the set, which
    // then takes the first [n][bytes] item instead of the whole payload.
    if (r.sub == 0)
        return datagram(option, 0, 0, text(*value));
    if (r.sub == 1) {
        *value = textItemsForm ? textItems(r.payload).value(0) : QString::fromUtf8(r.payload);
        return datagram(option, 1, Done);
    }
    return {};
}

QByteArray special(SimulatedDeviceState &s, const Request &r)
{
    // Sees only pairs that no table row took: for option 52 the table answers sub-operations 0 and
    // 1, so 2 alone is handled here. A new table row would hide a case below with the same pair.
    switch (r.option) {
    case 0:
        return r.sub == 0 ? datagram(0, 0, 0) : QByteArray();
    case 1:
        return r.sub == 0 || r.sub == 1 ? allData(s, r.sub) : QByteArray();
    case 10:
        return datagram(10, s.userCount, 0);
    case 11:
        return datagram(11, 0, 0, text(s.hostName));
    case 12:
        return datagram(12, 0, 0, text(s.wifiMac));
    case 13:
        return datagram(13, 0, 0, text(s.lanMac));
    case 33:
        return datagram(33, 0, Done);
    case 39:
        if (r.sub == 0)
            return datagram(39, byteSetting(s, 39, 0) ? 31 : 32, 0);
        if (r.sub == 1 || r.sub == 2) {
            s.byteSettings[key(39, 0)] = r.sub == 1 ? 1 : 0;
            return datagram(39, r.sub, Done);
        }
        return {};
    case 50: // the Wi-Fi mode travels in the sub-operation byte
    {
        // Firmware that reports the client network's security adds it as a fifth field.
        QByteArray fields = field(s.ssid) + field(s.wifiIp) + field(s.lanIp);
        if (s.reportedWifiSecurity >= 0)
            fields += field(QString::number(s.reportedWifiSecurity));
        return datagram(50, s.wifiModeCode, 0, fields);
    }
    case 51:
        return settingsPassword(s, r);
    case 52:
        return r.sub == 2 ? datagram(52, 0, 0, text(s.displayModes)) : QByteArray();
    case 54:
        return datagram(54, byteSetting(s, 54, 0), 0);
    case 55:
        return datagram(55, 0, 0, text(s.appVersion));
    case 56:
        return datagram(56, 0, 0, text(s.bspVersion));
    case 57:
        return datagram(57, 0, 0, text(s.model));
    case 58:
        return textSetting(&s.deviceName, r, 58, true);
    case 59:
        return wifiSetting(s, r);
    case 60:
        if (r.sub != 0)
            return {};
        // Counts the start; the flag that asks for progress texts is set by answer() afterwards.
        ++s.appUpgradeStarts;
        return datagram(60, 0, Done);
    case 61:
        ++s.appResetCount;
        return datagram(61, 1, Done);
    case 62:
        return resetDevice(s, r);
    case 63:
        return slideshow(s, r);
    case 64:
        // Adds the flag in the argument byte; any other sub-operation gets the same text with a 0
        // there.
        if (r.sub == 1)
            return datagram(64, 1, s.deviceIdFlag, text(s.deviceId));
        return datagram(64, 0, 0, text(s.deviceId));
    case 66:
        return sleepTimer(s, r);
    case 67:
        return displaySetting2(s, r);
    case 68:
        return audio(s, r);
    case 70: { // [channel][bridge] in the header, then [fall-back][n][channel list]
        // Cut to 200 bytes so that the two bytes before it and the list fit into the 251 of a
        // payload, and so that the count sent is that of the cut list.
        const QByteArray list = s.channelList.toUtf8().left(200);
        return datagram(70, s.hotspotChannel, s.hotspotBridge ? 1 : 0,
                        byteOf(s.hotspotFallBack == QLatin1String("true") ? 1 : 0) + byteOf(int(list.size())) + list);
    }
    case 71:
        if (r.sub == 0)
            return datagram(71, 0, s.hdmiCec == QLatin1String("On") ? 1 : 0);
        if (r.sub == 1) {
            s.hdmiCec = r.arg ? QStringLiteral("On") : QStringLiteral("Off");
            return datagram(71, 1, Done);
        }
        return {};
    case 72:
        return datagram(72, 0, 0, text(s.swEdition));
    case 74:
        return textSetting(&s.timeZone, r, 74, false);
    case 75:
        if (r.sub == 2)
            return datagram(75, 2, 0, text(s.systemTime));
        return textSetting(&s.ntpServer, r, 75, false);
    case 103:
        if (r.sub == 0)
            return datagram(103, 1, s.moderatorCredential ? 19 : 20);
        if (r.sub == 1) {
            s.moderatorCredential = false;
            return datagram(103, 1, 0);
        }
        return {};
    default:
        return {};
    }
}

} // namespace

QByteArray datagram(int option, int sub, int argument, const QByteArray &payload)
{
    const QByteArray body = payload.left(251);
    // The length byte counts the whole datagram, itself included: datagram(51, 1, Done) gives 04
    // 33 01 01, and a full payload gives 255.
    return byteOf(int(body.size()) + 4) + byteOf(option) + byteOf(sub) + byteOf(argument) + body;
}

QStringList textItems(const QByteArray &payload)
{
    QStringList texts;
    for (int at = 0; at < payload.size();) {
        const int n = quint8(payload.at(at));
        // A zero length or an item that runs past the end stops the reading, and the items before
        // it are kept. 02 "36" 04 "true" 00 gives "36" and "true".
        if (n == 0 || at + 1 + n > payload.size())
            break;
        texts << QString::fromUtf8(payload.mid(at + 1, n));
        at += 1 + n;
    }
    return texts;
}

int byteSetting(const SimulatedDeviceState &state, int option, int querySub)
{
    // A stored value wins over both tables, and a pair that is in neither reads as 0.
    const auto found = state.byteSettings.constFind(key(option, querySub));
    if (found != state.byteSettings.constEnd())
        return *found;
    for (const ByteSetting &setting : ByteSettings) {
        if (setting.option == option && setting.querySub == querySub)
            return setting.defaultValue;
    }
    for (const SwitchSetting &setting : SwitchSettings) {
        if (setting.option == option && setting.querySub == querySub)
            return setting.defaultValue;
    }
    return 0;
}

Answer answer(SimulatedDeviceState &state, const QByteArray &bytes)
{
    // The length byte must match the bytes received, so a truncated, padded or longer than
    // 255-byte datagram meets silence.
    if (bytes.size() < 4 || quint8(bytes.at(0)) != bytes.size())
        return {};
    const Request r {quint8(bytes.at(1)), qint8(bytes.at(2)), qint8(bytes.at(3)), bytes.mid(4)};
    // Uses the raw sub-operation byte rather than the signed r.sub. For option 5 and byte 0xFF
    // this gives 5 * 256 + 255 = 1535; with -1 it would be 1279, a number that belongs to option
    // 4.
    const int requestKey = r.option * 256 + quint8(bytes.at(2));
    // Checked first, so a request in both lists stays unanswered. Neither list lets the request
    // change the state.
    if (state.unansweredRequests.contains(requestKey))
        return {};
    if (state.failingRequests.contains(requestKey))
        return {datagram(r.option, r.sub, Failed)};
    for (const ByteSetting &setting : ByteSettings) {
        // The search goes on past a row whose sub-operations do not fit, because a later row may
        // have the same option.
        if (setting.option != r.option)
            continue;
        if (r.sub == setting.querySub)
            return {datagram(r.option, r.sub, byteSetting(state, r.option, r.sub))};
        if (r.sub == setting.setSub) {
            // The value is stored as it will be reported, so the query needs no conversion: option
            // 81 set with argument 1 is stored as 0.
            state.byteSettings[key(r.option, setting.querySub)]
                = isReportedInverted(r.option) ? (r.arg == 1 ? 0 : 1) : r.arg;
            return {datagram(r.option, r.sub, setting.setStatus)};
        }
    }
    for (const SwitchSetting &setting : SwitchSettings) {
        if (setting.option != r.option)
            continue;
        if (r.sub == setting.querySub)
            return {datagram(r.option, r.sub, byteSetting(state, r.option, r.sub))};
        if (r.sub == setting.onSub || r.sub == setting.offSub) {
            state.byteSettings[key(r.option, setting.querySub)] = r.sub == setting.onSub ? 1 : 0;
            // Miracast takes the radio.
            if (r.option == MiracastOption && r.sub == MiracastOn)
                state.wifiModeCode = 3;
            return {datagram(r.option, r.sub, Done)};
        }
    }
    Answer result {special(state, r)};
    // A start that the state marks as failing or unanswered has returned before this point, so it
    // triggers no progress texts.
    result.startsUpgradeProgress = r.option == 60 && r.sub == 0;
    return result;
}

QByteArray answerUpgrade(SimulatedDeviceState &state, const QByteArray &request)
{
    constexpr int Header = 8;
    constexpr int ResetDb = 4;
    // The first four bytes hold the size of the whole message, themselves included, with the most
    // significant byte first. A request longer than eight bytes passes if its size is stated
    // correctly.
    if (request.size() < Header || qFromBigEndian<quint32>(request.constData()) != quint32(request.size())
        || request.at(4) != ResetDb)
        return {};
    // Counted even when the scripted status reports a failure.
    ++state.upgradeDbResets;
    // Filled with zeros, so the last byte stays 0; the fifth and sixth bytes repeat the command
    // and the request's own sixth byte.
    QByteArray reply(Header, '\0');
    qToBigEndian<quint32>(Header, reply.data());
    reply[4] = char(ResetDb);
    reply[5] = request.at(5);
    reply[6] = char(state.upgradeResetStatus);
    return reply;
}

} // namespace SimulatedLegacyProtocol
