#pragma once

#include "transport/rest/restfulreq.h"

#include <QString>
#include <QTime>
#include <QVariantMap>

// Readers of the small flat JSON objects the device API answers with. They keep no state, never
// allocate tokens on the heap and report failure only as empty or zero results. Every value is a
// view into the reply bytes, bounded by them; a reply that is not JSON, holds more tokens than the
// reader's budget, or lacks a key gives empty values. Keys are found by name, in any order.

// A view into reply bytes; empty is {nullptr, 0}. isString tells that the bytes are the inside of
// a JSON string (escapes still in place); text() unescapes them.
struct _JsonSlice
{
    const char *data = nullptr;
    int length = 0;
    bool isString = false;

    bool isEmpty() const { return data == nullptr || length <= 0; }
    // Raw bytes up to the first zero byte.
    QByteArrayView bytes() const;
    // The value as text: JSON escapes of a string resolved, UTF-8 decoded.
    QString text() const;

    static _JsonSlice of(const QByteArray &reply) { return {reply.constData(), int(reply.size()), false}; }
};

struct _NetworkInformationSlices
{
    _JsonSlice wifiIp;
    _JsonSlice lanIp;
    _JsonSlice ssid;
    _JsonSlice wifiMode;
    _JsonSlice wifiMac;
    _JsonSlice lanMac;
    _JsonSlice hotspotFallBack;
    _JsonSlice wifiSecurity; // only from firmware that reports it
};

struct _HotspotSettingsSlices
{
    _JsonSlice channel;
    _JsonSlice lanBridge;
};

struct _DeviceInfoAllSlices
{
    _JsonSlice edition;
    _JsonSlice buildNumber;
    _JsonSlice model;
    _JsonSlice deviceName;
    _JsonSlice ethHotspotBridge;
    _JsonSlice displayFormat;
    _JsonSlice appVersion;
    _JsonSlice hdmiCec;
    _JsonSlice deviceId;
    _JsonSlice language;
};

struct _ProgressNumbers
{
    quint64 total = 0;
    quint64 done = 0;
};

// The value of the one key of a reply that is an object with exactly that single pair; 1 and the
// slice when found, else 0 and the slice untouched.
int _jsonSingleValue(_JsonSlice reply, const char *key, _JsonSlice *out);

_NetworkInformationSlices _parseNetworkInformation(_JsonSlice reply);
_HotspotSettingsSlices _parseHotspotSettings(_JsonSlice reply);
_DeviceInfoAllSlices _parseDeviceInfoAll(_JsonSlice reply);
int _parseOnlineUsers(_JsonSlice reply);
QString _parseMessage(_JsonSlice reply);

// Converters of device texts (exact, case-sensitive) with their fallbacks.
int _wifiModeFromText(_JsonSlice value);      // "Wifi Client mode" 0, "HotSpot" 1, "Wifi Off" 2, else -1
int _editionFromText(_JsonSlice value);       // "EDU" 0, else 1
int _languageFromText(_JsonSlice value);      // the language names 0 to 12, else 0
int _onOffFromText(_JsonSlice value);         // "On" 1, else 0
int _displayFormatFromText(_JsonSlice value); // the display format names 0 to 6, else 0
int _trueFromText(_JsonSlice value);          // "true" 1, else 0
int _intFromText(_JsonSlice value);           // decimal value, else 0

// "done/total rest of text": {0, 0} unless the text has exactly three blank-separated parts and
// the first has exactly one "/".
_ProgressNumbers _parseProgressText(const QString &text);

// "h:m" with hour 0-23 and minute 0-59 sets time to h:m:00 and gives true; anything else gives
// false and leaves time untouched.
bool _parseClockTime(const QString &text, QTime *time);

// One entry of a sleep-timer reply's clock list: "start_time", "end_time" and seven
// comma-separated "repeat_day" numbers (Sunday first). True when all of it was read.
bool _parseSleepClock(const QVariantMap &entry, RESTfulReq::SleepTimerData *clock);
