/*
 * Turns device replies into slices of their own bytes, and those slices into numbers and texts. A
 * reply is split into jsmn tokens in a stack array, values are picked by key, and each slice
 * points back into the reply, so the reply's bytes must outlive it. A failed read leaves slices
 * empty, and the converters map an empty slice to their fallback, so callers need no separate
 * error path. The last functions read progress, clock and sleep-timer texts that are already
 * decoded.
 */
#include "transport/rest/restfulreplyreaders.h"

#include "transport/rest/restfuldevicetexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

// The tokenizer's implementation lives in this file only, with internal linkage.
#define JSMN_STATIC
#include <jsmn.h>

#include <cstring>

namespace {

// Token budgets: single values, the hotspot settings, and the larger summaries.
constexpr int SingleValueTokens = 8;
constexpr int HotspotTokens = 16;
// The object takes one token and each flat pair two, so 16 tokens hold 7 pairs and 32 hold 15. One
// pair more and the reader gives no values at all, so a longer device reply needs a larger budget.
constexpr int SummaryTokens = 32;

// 0 when token is a string with exactly the bytes of name; -1 otherwise.
int _jsonTokenEquals(const char *json, const jsmntok_t &token, const char *name)
{
    if (token.type != JSMN_STRING)
        return -1;
    const std::size_t length = std::strlen(name);
    // The lengths must agree first: "channel" then does not match "channels", and memcmp stays
    // inside the token. Escapes are not resolved here, so a key written with them is not found.
    if (token.end - token.start != int(length))
        return -1;
    return std::memcmp(json + token.start, name, length) == 0 ? 0 : -1;
}

// Index just past the token at index and everything nested in it.
int skipToken(const jsmntok_t *tokens, int count, int index)
{
    // pending counts the tokens still to pass; each one settles itself and adds its children. For
    // {"a":[1,2]} from the key at index 1, it goes 1, 2, 1, 0 over the key, the array and the two
    // numbers, and the result is 5.
    int pending = 1;
    while (pending > 0 && index < count) {
        pending += tokens[index].size - 1;
        ++index;
    }
    return index;
}

_JsonSlice sliceOf(const char *json, const jsmntok_t &token)
{
    // The token's offsets leave out a string's quotes and end lies one past the last byte, so "On"
    // gives a length of 2.
    return {json + token.start, token.end - token.start, token.type == JSMN_STRING};
}

// Tokenizes the reply; the token count, or 0 when the reply is empty, not JSON, does not fit the
// budget or is not an object.
int tokenize(_JsonSlice reply, jsmntok_t *tokens, int budget)
{
    if (reply.isEmpty())
        return 0;
    jsmn_parser parser;
    jsmn_init(&parser);
    const int count = jsmn_parse(&parser, reply.data, std::size_t(reply.length), tokens, unsigned(budget));
    // jsmn reports errors, a full token array among them, as negative counts, and an empty object
    // is a single token; both end here as 0.
    if (count <= 1 || tokens[0].type != JSMN_OBJECT)
        return 0;
    return count;
}

// Stores the value of the pair whose key is name (the first such pair) in out: 0 when found,
// -1 otherwise with out left as it was. Nested values are stepped over whole.
int _jsonObjectValue(const char *json, const jsmntok_t *tokens, int count, const char *name, _JsonSlice *out)
{
    // Token 0 is the object itself, so the first key is token 1.
    int index = 1;
    for (int pair = 0; pair < tokens[0].size && index < count; ++pair) {
        const jsmntok_t &key = tokens[index];
        // A key with a value has size 1; the bounds test keeps the read of the value token inside
        // the array.
        if (key.size == 1 && index + 1 < count && _jsonTokenEquals(json, key, name) == 0) {
            *out = sliceOf(json, tokens[index + 1]);
            return 0;
        }
        index = skipToken(tokens, count, index);
    }
    return -1;
}

// Fills the named slots of a summary record from one reply.
template <typename Slices, std::size_t N>
Slices readNamed(_JsonSlice reply, jsmntok_t *tokens, int budget, const std::pair<const char *, _JsonSlice Slices::*> (&keys)[N])
{
    Slices slices;
    const int count = tokenize(reply, tokens, budget);
    if (count == 0)
        return slices;
    // Each name is searched from the first pair again, which makes the order of the reply
    // irrelevant. A missing key leaves its slot empty without affecting the others.
    for (const auto &[name, member] : keys)
        _jsonObjectValue(reply.data, tokens, count, name, &(slices.*member));
    return slices;
}

// A row ties a device key to the slot it fills; a new field needs a row here as well as a member
// in the record.
constexpr std::pair<const char *, _JsonSlice _NetworkInformationSlices::*> NetworkInformationKeys[] = {
    {"Wifi-Mode", &_NetworkInformationSlices::wifiMode},
    {"Lan-Mac", &_NetworkInformationSlices::lanMac},
    {"Lan-IP", &_NetworkInformationSlices::lanIp},
    {"Wifi-IP", &_NetworkInformationSlices::wifiIp},
    {"SSID", &_NetworkInformationSlices::ssid},
    {"Wifi-Mac", &_NetworkInformationSlices::wifiMac},
    {"enable_hotspot_fall_back", &_NetworkInformationSlices::hotspotFallBack},
    {"wifi_security", &_NetworkInformationSlices::wifiSecurity},
};

constexpr std::pair<const char *, _JsonSlice _HotspotSettingsSlices::*> HotspotSettingsKeys[] = {
    {"enable_lan_bridge", &_HotspotSettingsSlices::lanBridge},
    {"channel", &_HotspotSettingsSlices::channel},
};

constexpr std::pair<const char *, _JsonSlice _DeviceInfoAllSlices::*> DeviceInfoAllKeys[] = {
    {"edition", &_DeviceInfoAllSlices::edition},
    {"buildNumber", &_DeviceInfoAllSlices::buildNumber},
    {"model", &_DeviceInfoAllSlices::model},
    {"device_name", &_DeviceInfoAllSlices::deviceName},
    {"ethHotspotBridge", &_DeviceInfoAllSlices::ethHotspotBridge},
    {"display_format", &_DeviceInfoAllSlices::displayFormat},
    {"appVersion", &_DeviceInfoAllSlices::appVersion},
    {"hdmi_cec", &_DeviceInfoAllSlices::hdmiCec},
    {"device_id", &_DeviceInfoAllSlices::deviceId},
    {"language", &_DeviceInfoAllSlices::language},
};

// Converters compare the unescaped text, so "On" written as "\u004fn" still reads as On.
QByteArray textBytes(_JsonSlice value)
{
    return value.isString ? value.text().toUtf8() : value.bytes().toByteArray();
}

} // namespace

QByteArrayView _JsonSlice::bytes() const
{
    if (isEmpty())
        return {};
    const void *zero = std::memchr(data, '\0', std::size_t(length));
    return QByteArrayView(data, zero ? static_cast<const char *>(zero) - data : length);
}

QString _JsonSlice::text() const
{
    const QByteArrayView raw = bytes();
    // Only a string with a backslash needs the JSON parser; everything else is decoded directly.
    if (!isString || !raw.contains('\\'))
        return QString::fromUtf8(raw);
    // Let the JSON parser resolve the escapes of the string as it stood in the reply.
    const QByteArray wrapped = "[\"" + raw.toByteArray() + "\"]";
    const QJsonDocument document = QJsonDocument::fromJson(wrapped);
    // When the escapes cannot be resolved, the text is returned with them still in place.
    if (!document.isArray() || !document.array().first().isString())
        return QString::fromUtf8(raw);
    return document.array().first().toString();
}

int _jsonSingleValue(_JsonSlice reply, const char *key, _JsonSlice *out)
{
    jsmntok_t tokens[SingleValueTokens];
    // Three tokens are the object, its key and its value, as in {"message":"ok"}. A second pair
    // makes five, and the reply is then refused even if the key is there.
    if (tokenize(reply, tokens, SingleValueTokens) != 3 || _jsonTokenEquals(reply.data, tokens[1], key) != 0)
        return 0;
    *out = sliceOf(reply.data, tokens[2]);
    return 1;
}

_NetworkInformationSlices _parseNetworkInformation(_JsonSlice reply)
{
    jsmntok_t tokens[SummaryTokens];
    return readNamed<_NetworkInformationSlices>(reply, tokens, SummaryTokens, NetworkInformationKeys);
}

_HotspotSettingsSlices _parseHotspotSettings(_JsonSlice reply)
{
    jsmntok_t tokens[HotspotTokens];
    return readNamed<_HotspotSettingsSlices>(reply, tokens, HotspotTokens, HotspotSettingsKeys);
}

_DeviceInfoAllSlices _parseDeviceInfoAll(_JsonSlice reply)
{
    jsmntok_t tokens[SummaryTokens];
    return readNamed<_DeviceInfoAllSlices>(reply, tokens, SummaryTokens, DeviceInfoAllKeys);
}

int _parseOnlineUsers(_JsonSlice reply)
{
    _JsonSlice value;
    // The result can be ignored because a failure leaves value empty, which reads as 0; no users
    // and an unreadable reply therefore look the same.
    _jsonSingleValue(reply, "OnlineUsers", &value);
    return _intFromText(value);
}

QString _parseMessage(_JsonSlice reply)
{
    _JsonSlice value;
    _jsonSingleValue(reply, "message", &value);
    return value.text();
}

int _wifiModeFromText(_JsonSlice value)
{
    const QByteArray text = textBytes(value);
    if (text == "Wifi Client mode")
        return 0;
    if (text == "HotSpot")
        return 1;
    if (text == "Wifi Off")
        return 2;
    return -1;
}

int _editionFromText(_JsonSlice value)
{
    return textBytes(value) == "EDU" ? 0 : 1;
}

int _languageFromText(_JsonSlice value)
{
    // A negative lookup result becomes 0, so the fallback cannot be told from the language
    // numbered 0.
    return qMax(0, _languageFromName(textBytes(value)));
}

int _onOffFromText(_JsonSlice value)
{
    return textBytes(value) == "On" ? 1 : 0;
}

int _displayFormatFromText(_JsonSlice value)
{
    return qMax(0, _displayFormatFromName(textBytes(value)));
}

int _trueFromText(_JsonSlice value)
{
    // Both the JSON literal true and the string "true" give 1, since textBytes() drops the
    // difference.
    return textBytes(value) == "true" ? 1 : 0;
}

int _intFromText(_JsonSlice value)
{
    bool ok = false;
    // "12abc" and numbers beyond the int range fail the conversion and give 0.
    const int number = textBytes(value).toInt(&ok, 10);
    return ok ? number : 0;
}

_ProgressNumbers _parseProgressText(const QString &text)
{
    const QStringList parts = text.split(u' ');
    if (parts.size() != 3)
        return {};
    const QStringList counts = parts.first().split(u'/');
    if (counts.size() != 2)
        return {};
    // The total goes first in the record although it comes second in the text: "3/10 files done"
    // gives total 10 and done 3.
    return {counts.at(1).toULongLong(), counts.at(0).toULongLong()};
}

bool _parseClockTime(const QString &text, QTime *time)
{
    const QStringList parts = text.split(u':');
    if (parts.size() != 2)
        return false;
    const int hours = parts.at(0).toInt();
    const int minutes = parts.at(1).toInt();
    // An hour of 25 would later be written back as "25:..", which no device accepts.
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59)
        return false;
    time->setHMS(hours, minutes, 0, 0);
    return true;
}

// Fields are filled as they are read, so after false the clock may be partly changed and should
// not be used.
bool _parseSleepClock(const QVariantMap &entry, RESTfulReq::SleepTimerData *clock)
{
    clock->id = 0;
    clock->isEnabled = true;
    if (!_parseClockTime(entry.value(QStringLiteral("start_time")).toString(), &clock->startTime))
        return false;
    if (!_parseClockTime(entry.value(QStringLiteral("end_time")).toString(), &clock->endTime))
        return false;
    const QStringList days = entry.value(QStringLiteral("repeat_day")).toString().split(u',');
    // This also keeps the index below inside weekdayEnabled. "0,1,1,1,1,1,0" enables Monday to
    // Friday.
    if (days.size() != int(clock->weekdayEnabled.size()))
        return false;
    for (int day = 0; day < days.size(); ++day) {
        bool ok = false;
        const int value = days.at(day).toInt(&ok, 10);
        // One day that is not a number fails the whole entry.
        if (!ok)
            return false;
        clock->weekdayEnabled[day] = value != 0;
    }
    return true;
}
