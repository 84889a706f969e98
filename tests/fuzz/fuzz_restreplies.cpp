// The flat JSON replies of the device REST API and the texts inside them. The readers take views
// into the reply, so the target hands them the fuzzer's own block of exactly the input's size:
// a read past its end is then seen by AddressSanitizer.

#include "fuzzsupport.h"

#include "transport/rest/restfulreplyreaders.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace {

// Bounds of the current input, set by the entry point before the first reader runs; read()
// measures each slice against them.
const char *begin = nullptr;
const char *end = nullptr;

void read(_JsonSlice slice)
{
    // An empty slice need not point into the reply, so it leaves before the range check.
    if (slice.isEmpty())
        return;
    // The end is exclusive, so a slice may stop exactly there: in a 10-byte reply, offset 4 with
    // length 6 passes and length 7 aborts.
    FUZZ_CHECK(slice.data >= begin && slice.data + slice.length <= end);
    (void)slice.bytes();
    (void)slice.text();
    (void)_wifiModeFromText(slice);
    (void)_editionFromText(slice);
    (void)_languageFromText(slice);
    (void)_onOffFromText(slice);
    (void)_displayFormatFromText(slice);
    (void)_trueFromText(slice);
    (void)_intFromText(slice);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The slice length is an int, so a larger size would not survive the int(size) conversion
    // below.
    if (size > size_t(std::numeric_limits<int>::max()))
        return 0;
    begin = reinterpret_cast<const char *>(data);
    end = begin + size;
    const _JsonSlice reply{begin, int(size), false};

    _JsonSlice single;
    // The slice is looked at only after a non-zero result, which is what says it was filled.
    if (_jsonSingleValue(reply, "message", &single) != 0)
        read(single);

    const _NetworkInformationSlices network = _parseNetworkInformation(reply);
    for (const _JsonSlice &slice : {network.wifiIp, network.lanIp, network.ssid, network.wifiMode, network.wifiMac,
                                    network.lanMac, network.hotspotFallBack})
        read(slice);
    const _HotspotSettingsSlices hotspot = _parseHotspotSettings(reply);
    read(hotspot.channel);
    read(hotspot.lanBridge);
    const _DeviceInfoAllSlices info = _parseDeviceInfoAll(reply);
    for (const _JsonSlice &slice : {info.edition, info.buildNumber, info.model, info.deviceName,
                                    info.ethHotspotBridge, info.displayFormat, info.appVersion, info.hdmiCec,
                                    info.deviceId, info.language})
        read(slice);
    (void)_parseOnlineUsers(reply);
    (void)_parseMessage(reply);

    const QString text = QString::fromUtf8(begin, qsizetype(size));
    const _ProgressNumbers progress = _parseProgressText(text);
    (void)progress;
    QTime time(1, 2, 3);
    // A failed parse must leave the caller's time untouched; 01:02:03 is set beforehand so that a
    // stray write shows.
    if (!_parseClockTime(text, &time))
        FUZZ_CHECK(time == QTime(1, 2, 3));

    // Input that is no JSON object becomes an empty map, so the clock reader meets missing entries
    // too.
    const QVariantMap entry = QJsonDocument::fromJson(FuzzSupport::bytes(data, size)).object().toVariantMap();
    RESTfulReq::SleepTimerData clock;
    (void)_parseSleepClock(entry, &clock);
    return 0;
}
