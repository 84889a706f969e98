#include "devopt/devicefeaturelist.h"
#include "devopt/optioncatalogue.h"

#include <climits>

namespace {

struct FeatureRow
{
    int optionId;
    int firstSubOperationId;
    int lastSubOperationId;
    int featureIndex;
};

// Any sub-operation id, including -1 and ids no sub-operation uses.
constexpr int AnyFirst = INT_MIN;
constexpr int AnyLast = INT_MAX;

// Which feature-list key governs an operation. The first row that covers a pair wins, so a row for
// some sub-operations of an option comes before the row for the rest of it. Option 86 is not an
// off-by-one: its password switch governs sub-operations 1 to 3, query 0 belongs to the setting.
constexpr FeatureRow featureRows[] = {
    {50, 5, 5, DevDef::FEATURE_INDEPENDENT_WIRELESS_NETWORK_CONFIGURE},
    {62, 1, 2, DevDef::FEATURE_SCHEDULED_REBOOT},
    {66, AnyFirst, AnyLast, DevDef::FEATURE_SLEEP_TIMER},
    {67, 0, 1, DevDef::FEATURE_BLUE_LIGHT_FILTER},
    {67, 2, 3, DevDef::FEATURE_MIRRORING_TRAFFIC_MONITOR},
    {67, 4, 6, DevDef::FEATURE_SCREEN_LOCK},
    {67, 7, 8, DevDef::FEATURE_HOME_SCREEN_SETTING},
    {68, 0, 1, DevDef::FEATURE_AUDIO_SETTING},
    {68, 2, 3, DevDef::FEATURE_AUDIO_SETTING_SAMPLE_RATE},
    {69, 0, 2, DevDef::FEATURE_DISABLE_WIFI_BLUETOOTH_DRIVER},
    {71, AnyFirst, AnyLast, DevDef::FEATURE_HDMI_CEC},
    {74, 2, 2, DevDef::FEATURE_DYNAMIC_TIMEZONE_LIST},
    {80, 3, 4, DevDef::FEATURE_HOME_SCR_CONFIG},
    {86, 1, 3, DevDef::FEATURE_MIRACAST_PW_ENABLE},
    {86, AnyFirst, AnyLast, DevDef::FEATURE_MIRACAST_SETTING},
    {87, AnyFirst, AnyLast, DevDef::FEATURE_ZP_ALERT},
    {90, AnyFirst, AnyLast, DevDef::FEATURE_SIGNAGE_SETTING},
    {102, 10, 11, DevDef::FEATURE_APP_STATUS},
    {103, 102, 103, DevDef::FEATURE_RFID_LOGIN},
    {256, AnyFirst, AnyLast, DevDef::FEATURE_APPSS},
    {257, AnyFirst, AnyLast, DevDef::FEATURE_APPSS},
    {258, AnyFirst, AnyLast, DevDef::FEATURE_APPSS},
    {400, AnyFirst, AnyLast, DevDef::FEATURE_ZELO_DS},
    {401, AnyFirst, AnyLast, DevDef::FEATURE_ZELO_DS},
    {455, AnyFirst, AnyLast, DevDef::FEATURE_HOME_SCR_CUSTOM_BG},
};

} // namespace

namespace DevOptDef {

int operationFeatureIndex(int optionId, int subOperationId)
{
    // No feature key governs an option above 511, whatever later rows might say.
    if (optionId > 511)
        return -1;
    for (const FeatureRow &row : featureRows) {
        if (row.optionId == optionId && subOperationId >= row.firstSubOperationId
            && subOperationId <= row.lastSubOperationId)
            return row.featureIndex;
    }
    return -1;
}

} // namespace DevOptDef
