/*
 * Turns the short texts and numbers a device reports into answers by scanning fixed tables. Model
 * text becomes a type number through a first-match substring search; that number then indexes a
 * bit-mask table behind the yes/no questions, selects the hardware variant rows, and shapes the
 * password checks and the default Wi-Fi channels. The order of the table rows is therefore part of
 * the behaviour. Unrecognised texts and out-of-range numbers get a neutral answer instead of an
 * error.
 */
#include "devopt/devicetype.h"

#include "devopt/tables/builtintables.h"

#include <QByteArray>

namespace DevDef {
namespace {

bool containsNoCase(const QString &text, const char *substring)
{
    return text.contains(QLatin1String(substring), Qt::CaseInsensitive);
}

// The type number is the row's index and the row is a bit mask. Numbers outside the table belong
// to no set, which is why usesRestfulPort9440, the one negated question, answers true for them.
bool inTypeSet(int deviceType, unsigned set)
{
    const auto rows = __DevDefTables::deviceTypeSetRows();
    if (deviceType < 0 || static_cast<size_t>(deviceType) >= rows.size())
        return false;
    return (rows[static_cast<size_t>(deviceType)] & set) != 0;
}

// The device's own C code reads these texts as strings, so a zero byte ends them.
QByteArray bytesUpToZero(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return bytes;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool isLower(char c)
{
    return c >= 'a' && c <= 'z';
}

} // namespace

int deviceTypeFromModelName(const QString &modelName)
{
    if (modelName.isEmpty())
        return DEVICE_TYPE_UNKNOWN;
    // The first matching row wins, so a row whose substring also occurs inside a longer one must
    // come after it, or it would claim the longer model's texts.
    for (const auto &row : __DevDefTables::modelNameRows()) {
        if (containsNoCase(modelName, row.substring))
            return row.deviceType;
    }
    return DEVICE_TYPE_UNKNOWN;
}

int hardwareVariantFromModelName(const QString &modelName)
{
    const int type = deviceTypeFromModelName(modelName);
    for (const auto &row : __DevDefTables::hardwareVariantRows()) {
        // The type must match as well, so the same substring can stand for different variants
        // under different types.
        if (row.deviceType == type && containsNoCase(modelName, row.substring))
            return row.variant;
    }
    return 0;
}

int wifiRegionCode(const QString &regionText)
{
    for (const auto &row : __DevDefTables::regionRows()) {
        if (containsNoCase(regionText, row.substring))
            return row.region;
    }
    return WIFI_REGION_UNKNOWN;
}

bool isPanelType(int deviceType)
{
    return inTypeSet(deviceType, __DevDefTables::TypeSetPanel);
}

bool hasFixedMiracastSupport(int deviceType)
{
    return inTypeSet(deviceType, __DevDefTables::TypeSetFixedMiracast);
}

bool isOpsPanelType(int deviceType)
{
    return inTypeSet(deviceType, __DevDefTables::TypeSetOpsPanel);
}

bool usesRestfulPort9440(int deviceType)
{
    return !inTypeSet(deviceType, __DevDefTables::TypeSetRestfulPort9443);
}

bool usesShortPasswordRule(int deviceType)
{
    return inTypeSet(deviceType, __DevDefTables::TypeSetShortPassword);
}

bool usesNumericPassword(int deviceType)
{
    return inTypeSet(deviceType, __DevDefTables::TypeSetNumericPassword);
}

bool isPasswordValid(const QString &password, int deviceType)
{
    // The short rule counts the whole encoding; only the long rule stops at a zero byte.
    if (usesShortPasswordRule(deviceType))
        return password.toUtf8().size() >= 4;
    // A character outside ASCII adds two or more bytes to the length but counts as neither digit
    // nor letter: "Abcde1é" is seven characters but eight bytes, and passes.
    const QByteArray bytes = bytesUpToZero(password);
    bool digit = false;
    bool upper = false;
    bool lower = false;
    for (const char c : bytes) {
        digit = digit || isDigit(c);
        upper = upper || isUpper(c);
        lower = lower || isLower(c);
    }
    return digit && upper && lower && bytes.size() >= 8;
}

bool isNumericPasswordValid(const QString &password, int deviceType)
{
    if (!usesNumericPassword(deviceType))
        return false;
    int digits = 0;
    for (const char c : bytesUpToZero(password))
        digits += isDigit(c) ? 1 : 0;
    return digits == 4;
}

bool isOrganizationIdValid(const QString &organizationId)
{
    int counted = 0;
    for (const char c : bytesUpToZero(organizationId))
        counted += (isDigit(c) || isUpper(c)) ? 1 : 0;
    return counted == 8;
}

QList<WIFI_CHANNEL> defaultWifiChannelList(int deviceType, int regionCode)
{
    QList<WIFI_CHANNEL> channels;
    if (deviceType == DEVICE_TYPE_UNKNOWN)
        return channels;
    // Channels run to 13 unless a case below lowers the limit. ZB_C11 stops at 11 whatever the
    // region; ZB_P71 also does so when the region is unknown, so it gets 1 to 11 without a region
    // but 1 to 13 for CN.
    int last = 13;
    if (deviceType == DEVICE_TYPE_ZELO_ZB_C11)
        last = 11;
    else if (deviceType == DEVICE_TYPE_ZELO_ZB_P71 && regionCode == WIFI_REGION_UNKNOWN)
        last = 11;
    else if (regionCode == WIFI_REGION_US || regionCode == WIFI_REGION_EU)
        last = 11;
    for (int channel = 1; channel <= last; ++channel)
        channels.append(WIFI_CHANNEL{channel, channel, false});
    if (inTypeSet(deviceType, __DevDefTables::TypeSetDefault5GHz)) {
        for (const int channel : {36, 40, 44, 48})
            channels.append(WIFI_CHANNEL{channel, channel, true});
    }
    return channels;
}

QString languageName(int language)
{
    const auto rows = __DevDefTables::languageNameRows();
    if (language < 0 || static_cast<size_t>(language) >= rows.size())
        return QString();
    return QString::fromUtf8(rows[static_cast<size_t>(language)]);
}

QStringList languageNames()
{
    // A name's position in the list is its LANGUAGE_OPTION number, so entries must not be sorted
    // or left out.
    QStringList names;
    for (int language = 0; language < LANGUAGE_COUNT; ++language)
        names.append(languageName(language));
    return names;
}

QString normalizeVersion(const QString &version, int count)
{
    QString text = version;
    if (text.startsWith(QLatin1Char('v'), Qt::CaseInsensitive))
        text.remove(QLatin1Char('v'), Qt::CaseInsensitive);
    if (count < 0)
        return text;
    if (count == 0)
        return QString();
    // "v2.10.4" with a count of 2 gives "2.10"; a text with fewer parts than count is kept whole.
    // Since the test is for an empty result and not for the first part, leading empty parts leave
    // no dot: ".5.1" with a count of 3 gives "5.1".
    QString result;
    const QStringList parts = text.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < parts.size() && i < count; ++i) {
        if (result.isEmpty())
            result = parts.at(i);
        else
            result += QLatin1Char('.') + parts.at(i);
    }
    return result;
}

} // namespace DevDef
