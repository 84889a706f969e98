/*
 * Turns the payload bytes of legacy replies into record fields, and some of the records back into
 * bytes. The two byte readers give 0 past the end of the payload, and the walks over
 * length-prefixed parts check each length against what is left before they cut a slice. Setting
 * valid is the last step of a parse that accepts its payload; one that refuses returns before it,
 * so callers look at valid before trusting the fields.
 */
#include "legacy/myreplyrecords.h"

#include <QList>
#include <QString>

#include <cstdlib>

#include "legacy/sleepclockitem.h"

namespace CommunicationCmd {
namespace {

// Item options of the all-data answer that carry a field.
enum AllDataItem {
    SettingsPassword = 51,
    DisplaySetting = 52,
    DisplayLanguage = 53,
    QdvEdition = 54,
    QdvVersion = 55,
    BspVersion = 56,
    ZlbModel = 57,
    DeviceName = 58,
    HdmiCec = 71,
    SwEdition = 72,
};

constexpr int kItemHeaderSize = 4;

int signedAt(const QByteArray &bytes, qsizetype index)
{
    // The cast fixes the sign whatever the platform's plain char is: byte 0xFF reads as -1 here
    // and as 255 in unsignedAt.
    return index < bytes.size() ? static_cast<qint8>(bytes.at(index)) : 0;
}

int unsignedAt(const QByteArray &bytes, qsizetype index)
{
    return index < bytes.size() ? static_cast<quint8>(bytes.at(index)) : 0;
}

bool isDailyTimeOrNone(int hour, int minute)
{
    constexpr int none = DevOptDef::RESET_DEVICE_SCHEDULE_DATA::NoSchedule;
    // The marker must stand in both places: 23:59 and 127:127 pass, 127:0 and 24:00 do not.
    return (hour <= 23 && minute <= 59) || (hour == none && minute == none);
}

} // namespace

int toChar(int value)
{
    // For example 200 becomes -56, while -128 to 127 stay as they are.
    return static_cast<qint8>(value);
}

void MY_ALL_DATA_DATA::parse(const QByteArray &payload)
{
    if (payload.isEmpty())
        return;
    for (qsizetype offset = 0; offset < payload.size();) {
        const int length = signedAt(payload, offset);
        // Refusing lengths below the header size also keeps the walk moving, since a length of 0
        // would never advance offset. The length is signed, so an item ends at 127 bytes, 123 of
        // them data, and a byte from 0x80 up stops the walk.
        if (length < kItemHeaderSize || length > payload.size() - offset)
            break;
        const int option = unsignedAt(payload, offset + 1);
        const int sub = signedAt(payload, offset + 2);
        const int argument = signedAt(payload, offset + 3);
        const QByteArray data = payload.mid(offset + kItemHeaderSize, length - kItemHeaderSize);
        switch (option) {
        case SettingsPassword:
            password = data;
            break;
        case DisplaySetting:
            displaySetting = argument;
            break;
        case DisplayLanguage:
            displayLanguage = argument;
            displayLanguageReported = true;
            break;
        case QdvEdition:
            edition = sub;
            break;
        case QdvVersion:
            qdvVersion = DevOptDef::replyText(data);
            break;
        case BspVersion:
            bspVersion = DevOptDef::replyText(data);
            break;
        case ZlbModel:
            model = DevOptDef::replyText(data);
            break;
        case DeviceName:
            deviceName = DevOptDef::replyText(data);
            break;
        case HdmiCec:
            hdmiCec = argument != 0;
            break;
        case SwEdition:
            softwareEdition = DevOptDef::replyText(data);
            break;
        // An unknown option is stepped over by its length, so the items after it are still read.
        default:
            break;
        }
        offset += length;
    }
    // Also reached when a bad length broke the walk off: valid tells that a payload came, not that
    // every item was read.
    valid = true;
}

void MY_NETWORK_INTERFACE_DATA::parse(const QByteArray &payload)
{
    // Fields are known by position alone, so an empty one still counts: the bytes 01 02 00 give
    // mode 2, then an empty SSID.
    int field = 0;
    for (qsizetype offset = 0; offset < payload.size(); ++field) {
        const int n = signedAt(payload, offset);
        // The extra 1 is the length byte itself, which n does not include.
        if (n < 0 || n > payload.size() - offset - 1)
            break;
        const QByteArray data = payload.mid(offset + 1, n);
        switch (field) {
        case 0:
            wifi_mode = signedAt(data, 0);
            break;
        case 1:
            ssid = DevOptDef::replyText(data).remove(QLatin1Char('"'));
            break;
        case 2:
            WIFI_IP = DevOptDef::replyText(data);
            break;
        case 3:
            LAN_IP = DevOptDef::replyText(data);
            break;
        case 4: {
            bool number = false;
            const int security = DevOptDef::replyText(data).toInt(&number);
            // Text that is no number, the empty text included, and negative numbers all become -1.
            wifi_security = number && security >= 0 ? security : -1;
            break;
        }
        default:
            break;
        }
        offset += n + 1;
    }
    // Unlike the all-data answer, an empty payload is accepted here: the loop does not run and the
    // fields keep their values.
    valid = true;
}

void MY_NETWORK_INTERFACE_1_DATA::parse(const QByteArray &payload)
{
    if (payload.size() < 2)
        return;
    channel = unsignedAt(payload, 0);
    enable_ethHotspotBridge = payload.at(1) != 0;
    // The third byte is optional; when it is missing, signedAt gives 0 and the fallback reads as
    // off.
    use_hotspot_if_wifi_failed = signedAt(payload, 2) != 0;
    if (payload.size() > 3) {
        QList<quint32> channels;
        const QStringList parts = DevOptDef::replyText(payload.mid(3)).split(QLatin1Char(','));
        for (const QString &part : parts)
            channels.append(part.toUInt()); // 0 for an empty part or one that is no number
        channel_list = channels;
    }
    valid = true;
}

void MY_SLIDESHOW_PROGRESS_DATA::parse(const QByteArray &) {}

void MY_DISPLAY_SETTING_SUPPORTED_LIST_DATA::parse(const QByteArray &payload)
{
    const QStringList items = DevOptDef::replyText(payload).split(QLatin1Char(';'));
    // Results gather in locals and reach the record only after the loop, so a malformed later
    // entry leaves the record untouched. The text "modes;std,0;vivid,3;i,3" skips the header,
    // lists two entries and sets current to 3.
    int currentValue = -1;
    QList<DevOptDef::DISPLAY_SETTING_ENTRY> formats;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString &item = items.at(i);
        const QStringList parts = item.split(QLatin1Char(','));
        if (i == 0) {
            // The first entry may be a header without a value, but never empty.
            if (item.isEmpty())
                return;
            if (parts.size() != 2)
                continue;
        } else {
            if (item.isEmpty())
                continue;
            if (parts.size() != 2)
                return;
        }
        // The name "i" is reserved for the current value at any position, the first included;
        // without such an entry current becomes -1.
        if (parts.at(0) == QLatin1String("i"))
            currentValue = parts.at(1).toInt();
        else
            formats.append({parts.at(0), parts.at(1).toInt()});
    }
    current = currentValue;
    entries = formats;
    valid = true;
}

void MY_DEVICE_SLEEP_TIMER_DATA::parse(const QByteArray &payload)
{
    if (payload.isEmpty())
        return;
    mode = signedAt(payload, 0);
    value = signedAt(payload, 2);
    if (payload.size() > 3) {
        bool ok = false;
        const QList<SleepClockItem> clocks = parseSleepClockList(payload.mid(3), &ok);
        // A clock list that cannot be read does not spoil the reply: sleepClocks stays as it was,
        // and mode and value still count.
        if (ok) {
            sleepClocks.clear();
            for (const SleepClockItem &clock : clocks)
                sleepClocks.append(clock.toRecordClock());
        }
    }
    valid = true;
}

void MY_RESET_DEVICE_SCHEDULE_DATA::parse(const QByteArray &payload)
{
    if (payload.size() != 2)
        return;
    const int h = unsignedAt(payload, 0);
    const int m = unsignedAt(payload, 1);
    if (!isDailyTimeOrNone(h, m))
        return;
    hour = static_cast<quint8>(h);
    minute = static_cast<quint8>(m);
    valid = true;
}

QByteArray MY_RESET_DEVICE_SCHEDULE_DATA::toByteArray() const
{
    QByteArray bytes;
    if (isDailyTimeOrNone(hour, minute)) {
        bytes.append(static_cast<char>(hour));
        bytes.append(static_cast<char>(minute));
    }
    return bytes;
}

void MY_DEVICE_ID_ADVANCED_DATA::parse(const QByteArray &payload)
{
    const QList<QByteArray> parts = payload.split(',');
    if (parts.isEmpty() || parts.at(0).isEmpty())
        return;
    id = parts.at(0);
    // The flag counts only as a single character: "AB,1" gives '1', while "AB" and "AB,12" give 0.
    // Parts after the second are ignored.
    idKind = parts.size() >= 2 && parts.at(1).size() == 1 ? parts.at(1).at(0) : 0;
    valid = true;
}

QByteArray MY_DEVICE_ID_ADVANCED_DATA::toByteArray() const
{
    QByteArray bytes = id;
    if (!id.isEmpty() && idKind != 0) {
        bytes.append(',');
        bytes.append(idKind);
    }
    return bytes;
}

void MY_DISPLAY_SETTING_2_BLUE_LIGHT_FILTER_DATA::parse(const QByteArray &payload)
{
    const int v = signedAt(payload, 0);
    // Zero counts as on. Byte 0xE2 is -30, so the filter is off with strength 30 kept; -128 gives
    // 128, which still fits the unsigned level.
    enabled = v >= 0;
    level = static_cast<quint8>(std::abs(v));
    valid = true;
}

void MY_DISPLAY_SETTING_2_DEVICE_SCREEN_LOCK_STATE_DATA::parse(const QByteArray &payload)
{
    if (payload.isEmpty())
        return;
    const int b = unsignedAt(payload, 0);
    // In each pair the lower bit wins when both are set, and 0 means neither is. Byte 0x09 gives
    // lock state 1 from bit 0 and password state 2 from bit 3.
    lockState = (b & 0x01) ? 1 : (b & 0x02) ? 2 : 0;
    passwordState = (b & 0x04) ? 1 : (b & 0x08) ? 2 : 0;
    valid = true;
}

void MY_AUDIO_SETTING_OUTPUT_DATA::parse(const QByteArray &payload)
{
    if (payload.size() != 2)
        return;
    output = signedAt(payload, 0);
    value = signedAt(payload, 1);
    valid = true;
}

QByteArray MY_AUDIO_SETTING_OUTPUT_DATA::toByteArray() const
{
    QByteArray bytes;
    // Because parse reads signed bytes, -1 comes back as -1 but 200 would come back as -56.
    bytes.append(static_cast<char>(output));
    bytes.append(static_cast<char>(value));
    return bytes;
}

} // namespace CommunicationCmd
