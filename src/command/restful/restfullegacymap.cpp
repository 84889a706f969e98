#include "command/restful/restfullegacymap.h"

#include <QMap>

namespace RESTfulLegacyMap {

namespace {

struct _Row
{
    int code;
    int sub;
    int option;
    int optionSub;
};

// request code.sub -> legacy option.sub
constexpr _Row Rows[] = {
    {131, 0, 10, 0},    // Operations/ConnectedUsers
    {132, 1, 61, 0},    // Operations/Reboot
    {134, 1, 60, 0},    // Firmware/StartUpgrade
    {135, 0, 60, 1},    // Firmware/QueryStatus
    {137, 1, 63, 1},    // SlideshowConfig/Upload
    {139, 0, 103, 0},   // ModeratorConfig/Retrieve, as presence
    {140, 0, 103, 101}, // ModeratorConfig/Retrieve, the list
    {141, 1, 103, 100}, // ModeratorConfig/Upload
    {142, 1, 103, 1},   // ModeratorConfig/Delete
    {147, 0, 51, 0},    // GET Password
    {148, 1, 51, 1},    // Password/Set
    {149, 1, 51, 2},    // Password/Remove
    {150, 1, 79, 1},    // POST Password
    {152, 0, 64, 0},    // Deviceinfo/DeviceId
    {153, 0, 58, 0},    // Deviceinfo/DeviceName
    {153, 1, 58, 1},
    {154, 0, 54, 0}, // Deviceinfo/Edition
    {154, 1, 54, 1},
    {158, 0, 53, 0}, // Deviceinfo/Language
    {158, 1, 53, 1},
    {159, 0, 71, 0}, // Deviceinfo/Hdmi
    {159, 1, 71, 1},
    {160, 0, 52, 0}, // Deviceinfo/Display
    {160, 1, 52, 1},
    {162, 0, 1, 0},  // Deviceinfo/All
    {163, 0, 82, 0}, // Deviceinfo/Pincode
    {163, 1, 82, 1},
    {164, 0, 83, 0}, // Deviceinfo/AirplayPassword
    {164, 1, 83, 1},
    {165, 0, 74, 0}, // Deviceinfo/Timezone
    {165, 1, 74, 1},
    {166, 0, 50, 0}, // Network/Information
    {172, 1, 59, 2}, // Network/Wireless/TurnOff
    {173, 1, 59, 4}, // Network/Wireless/WiFi/Enable
    {174, 1, 59, 0}, // Network/Wireless/WiFi/Config
    {175, 1, 59, 1}, // Network/Wireless/Hotspot/Enable
    {176, 1, 59, 3}, // Network/Wireless/Hotspot/Config
    {177, 0, 70, 0}, // Network/Wireless/Hotspot/Settings
    {178, 1, 80, 0}, // ReportServer/Setup with a file
    {179, 0, 39, 0}, // IdleMode/GetSleepState
    {180, 1, 39, 1}, // IdleMode/SetSleepState
    {180, 2, 39, 2},
    {181, 0, 66, 0}, // IdleMode/GetSleepTimer
    {182, 1, 66, 1}, // IdleMode/SetSleepTimer
};

// One key per pair; code * 256 keeps sub-operations of one code from reaching into the next.
unsigned pairKey(int code, int sub)
{
    return unsigned(code) * 256u + unsigned(sub);
}

struct _Map
{
    QMap<unsigned, unsigned> options;
    QMap<unsigned, LegacyPair> pairs;
};

const _Map &map()
{
    static const _Map built = [] {
        _Map m;
        // A code of several rows keeps the option of its last row; all rows of a code agree.
        for (const _Row &row : Rows) {
            m.options.insert(unsigned(row.code), unsigned(row.option));
            m.pairs.insert(pairKey(row.code, row.sub), {row.option, row.optionSub});
        }
        return m;
    }();
    return built;
}

} // namespace

unsigned legacyCmdFor(int requestCode)
{
    return requestCode < 0 ? 0 : map().options.value(unsigned(requestCode), 0);
}

LegacyPair remap(int requestCode, int subOperation)
{
    if (requestCode < 0 || subOperation < 0 || subOperation > 255)
        return {requestCode, subOperation};
    const auto found = map().pairs.constFind(pairKey(requestCode, subOperation));
    return found == map().pairs.cend() ? LegacyPair{requestCode, subOperation} : *found;
}

} // namespace RESTfulLegacyMap
