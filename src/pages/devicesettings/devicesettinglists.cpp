/*
 * Turns what a device reports into the rows of the settings page's choice boxes, using constant
 * tables and no state of its own. Format names run through an ordered rule table that decides the
 * shown text, languages are filtered by two flags, and zones come from either the device or the
 * built-in list. A row pairs a text for people with the value that stands for it, so callers
 * should select by the value and not by the row number. The zone aliases and the hotspot channels
 * are separate lookups that share nothing with the row builders.
 */
#include "pages/devicesettings/devicesettinglists.h"

#include <QDebug>

#include "devopt/devicetype.h"

namespace DeviceSettingLists {
namespace {

// A piece of text to look for anywhere in a format name; a null text matches nothing.
struct Pattern
{
    const char *text;
    Qt::CaseSensitivity sensitivity;
};

// What a format rule does with a pair whose name matches it.
enum class FormatAction { Add, AddAutoConfig, Pending4K };

struct FormatRule
{
    Pattern first;
    Pattern second; // null text: one pattern only
    FormatAction action;
    // Used by Add only; the other two actions take their text elsewhere, so it is null there.
    const char *text;
};

constexpr Qt::CaseSensitivity Ci = Qt::CaseInsensitive;

// Top to bottom, the first match wins: the names of the 60 Hz forms are contained in those of the
// 50 Hz forms, so the 50 Hz rules come first.
constexpr FormatRule FormatRules[] = {
    {{"AutoConfig", Ci}, {"Auto Config", Qt::CaseSensitive}, FormatAction::AddAutoConfig, nullptr},
    {{"1024x768", Ci}, {nullptr, Ci}, FormatAction::Add, "XGA (1024 x 768)"},
    {{"1280x800", Ci}, {nullptr, Ci}, FormatAction::Add, "WXGA (1280 x 800)"},
    {{"1280x720-50Hz", Ci}, {nullptr, Ci}, FormatAction::Add, "720p 50Hz (1280 x 720)"},
    {{"1280x720", Ci}, {nullptr, Ci}, FormatAction::Add, "720p 60Hz (1280 x 720)"},
    {{"1920x1080-50Hz", Ci}, {nullptr, Ci}, FormatAction::Add, "1080p 50Hz (1920 x 1080)"},
    {{"1920x1080", Ci}, {nullptr, Ci}, FormatAction::Add, "1080p 60Hz (1920 x 1080)"},
    {{"3840x2160_25", Ci}, {"3840x2160-25", Ci}, FormatAction::Add, "4K 25Hz (3840 x 2160)"},
    {{"3840x2160_30", Ci}, {"3840x2160-30", Ci}, FormatAction::Pending4K, nullptr},
    {{"3840x2160_50", Ci}, {"3840x2160-50", Ci}, FormatAction::Add, "4K 50Hz (3840 x 2160)"},
    {{"3840x2160_60", Ci}, {"3840x2160-60", Ci}, FormatAction::Pending4K, nullptr},
};

// The null test is needed: an empty pattern is contained in any string, so a rule without a second
// pattern would otherwise match every name.
bool contains(const QString &name, const Pattern &pattern)
{
    return pattern.text && name.contains(QLatin1String(pattern.text), pattern.sensitivity);
}

// Returns a pointer into the constant table, or null when no rule fits. "1920x1080-60Hz" passes
// over the 50 Hz rule and stops at the plain "1920x1080" one, giving "1080p 60Hz (1920 x 1080)".
const FormatRule *matchingRule(const QString &name)
{
    for (const FormatRule &rule : FormatRules) {
        if (contains(name, rule.first) || contains(name, rule.second))
            return &rule;
    }
    return nullptr;
}

// The code is the value stored with the row. The condition is checked against the two flags of
// displayLanguages; no firmware version is read here.
struct Language
{
    const char *text; // UTF-8
    int code;
    enum Condition { Always, FromFirmware240, WithKorean } condition;
};

// Codes are fixed while rows move: without simplified Chinese, the entry with code 3 sits in row
// 2.
constexpr Language Languages[] = {
    {"English", 0, Language::Always},
    {"中文 (繁體)", 1, Language::Always},
    {"中文 (简体)", 2, Language::FromFirmware240},
    {"日本語", 3, Language::Always},
    {"Francais", 4, Language::Always},
    {"Deutsch", 5, Language::Always},
    {"Espanol", 6, Language::Always},
    // The devices' own spelling: a Latin capital P, then Cyrillic with a combining accent.
    {"P\xd1\x83\xcc\x81\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9", 7, Language::Always},
    {"Polski", 8, Language::Always},
    {"Italiano", 9, Language::Always},
    {"Svenska", 10, Language::Always},
    {"Dansk", 11, Language::Always},
    {"Nederlands", 12, Language::Always},
    {"한국어", 13, Language::WithKorean},
};

// A device reports its zone by its current IANA name; the built-in list keeps some old names and
// names a few cities only beside the entry whose zone it sends.
struct ZoneAlias
{
    const char *reported;
    const char *listed;
};

// Read in one direction only, from reported to listed. Several reported names may share a listed
// one, as both Istanbul names do.
constexpr ZoneAlias ZoneAliases[] = {
    {"Asia/Kolkata", "Asia/Calcutta"},
    {"Asia/Kathmandu", "Asia/Katmandu"},
    {"Asia/Yangon", "Asia/Rangoon"},
    {"America/Nuuk", "America/Godthab"},
    {"America/Buenos_Aires", "America/Argentina/Buenos_Aires"},
    {"Europe/Berlin", "Europe/Amsterdam"},
    {"Europe/Dublin", "Europe/London"},
    {"Europe/Istanbul", "Europe/Athens"},
    {"Asia/Istanbul", "Europe/Athens"},
    {"Australia/Canberra", "Australia/Sydney"},
    {"Australia/ACT", "Australia/Sydney"},
};

// "Asia/Tokyo" with the offset "+09:00" becomes "Asia/Tokyo (+09:00)".
QString zoneText(const QString &name, const QString &offset)
{
    return name + QStringLiteral(" (") + offset + QLatin1Char(')');
}

} // namespace

QList<Item> displayFormats(const QList<DisplayFormatPair> &pairs, const QString &autoConfigText)
{
    // The values are not consecutive: 1080p 60Hz is 5, not 4.
    if (pairs.isEmpty()) {
        return {{autoConfigText, 0},
                {QStringLiteral("XGA (1024 x 768)"), 1},
                {QStringLiteral("WXGA (1280 x 800)"), 2},
                {QStringLiteral("720p 60Hz (1280 x 720)"), 3},
                {QStringLiteral("1080p 60Hz (1920 x 1080)"), 5}};
    }
    QList<Item> items;
    // Points into the caller's list, which is why the loop below must go over references; a copy
    // of the pair would be gone after its turn.
    const DisplayFormatPair *pending = nullptr;
    for (const DisplayFormatPair &pair : pairs) {
        qDebug() << "DisplayFormatPair" << pair.name << pair.value;
        const FormatRule *rule = matchingRule(pair.name);
        if (!rule) {
            items.append({pair.name, pair.value});
            continue;
        }
        switch (rule->action) {
        case FormatAction::AddAutoConfig:
            items.append({autoConfigText, pair.value});
            break;
        case FormatAction::Add:
            items.append({QString::fromLatin1(rule->text), pair.value});
            break;
        case FormatAction::Pending4K:
            // A later match replaces an earlier one. For 3840x2160_30, 1024x768, 3840x2160_60 the
            // result is XGA and then 4K 60Hz; the 30 Hz form is dropped.
            pending = &pair;
            break;
        }
    }
    if (pending) {
        // Only the 30 Hz and 60 Hz rules leave a pending pair, so a name without the 30 Hz pattern
        // is the 60 Hz form.
        const bool thirty = pending->name.contains(QLatin1String("3840x2160_30"), Ci)
                            || pending->name.contains(QLatin1String("3840x2160-30"), Ci);
        items.append({thirty ? QStringLiteral("4K 30Hz (3840 x 2160)") : QStringLiteral("4K 60Hz (3840 x 2160)"),
                      pending->value});
    }
    return items;
}

QList<Item> displayLanguages(bool simplifiedChinese, bool korean)
{
    QList<Item> items;
    for (const Language &language : Languages) {
        if ((language.condition == Language::FromFirmware240 && !simplifiedChinese)
            || (language.condition == Language::WithKorean && !korean))
            continue;
        items.append({QString::fromUtf8(language.text), language.code});
    }
    return items;
}

// The two sources are never mixed: one device zone is enough to leave the built-in list out.
QList<Item> timeZones(const QList<DevDef::DEVICE_TIMEZONE> &deviceZones,
                      const QList<DeviceTimeZone::TimeZoneStr> &builtIn, const QString &noneText)
{
    QList<Item> items;
    if (!deviceZones.isEmpty()) {
        for (const DevDef::DEVICE_TIMEZONE &zone : deviceZones)
            items.append({zoneText(zone.name, zone.offset), zone.id});
    } else {
        for (const DeviceTimeZone::TimeZoneStr &zone : builtIn)
            items.append({zoneText(zone.name, zone.offset), zone.id});
    }
    // Added in both cases, so the result has at least this row. Its data is the fixed word "None",
    // whatever text is shown.
    items.append({noneText, QStringLiteral("None")});
    return items;
}

// The comparison is exact and case-sensitive. "Asia/Kolkata" gives "Asia/Calcutta", while a zone
// without an alias gives an empty string.
QString listedZoneFor(const QString &zone)
{
    for (const ZoneAlias &alias : ZoneAliases) {
        if (zone == QLatin1String(alias.reported))
            return QString::fromLatin1(alias.listed);
    }
    return {};
}

} // namespace DeviceSettingLists

QList<WifiChannel> DeviceSettingLists::hotspotChannels(bool fromDevice, const QList<uint> &reported, int deviceType,
                                                       int regionCode)
{
    QList<WifiChannel> channels;
    if (!fromDevice)
        return channels;
    // The default plan brings its own value and band for each channel, whereas a reported channel
    // below serves as its own value.
    if (reported.isEmpty()) {
        for (const DevDef::WIFI_CHANNEL &channel : DevDef::defaultWifiChannelList(deviceType, regionCode))
            channels.append({channel.channel, channel.value, channel.is5GHz ? 1 : 0});
        return channels;
    }
    // Channels above 13 are the 5 GHz band's.
    for (const uint channel : reported)
        channels.append({int(channel), int(channel), channel > 13 ? 1 : 0});
    return channels;
}
