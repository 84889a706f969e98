#pragma once

#include <span>

// The fixed tables behind the device type functions, the feature list and the firmware gate.
// Each table lives in a file of its own as constant data; these accessors hand out views of it,
// so lookups never copy and any thread may read them.
namespace __DevDefTables {

// Sought in order in the model text, case-insensitively; the first found gives the type.
struct ModelNameRow
{
    const char *substring;
    int deviceType;
};
std::span<const ModelNameRow> modelNameRows();

// Tried in order among the rows of the text's own type; the first found gives the variant.
struct HardwareVariantRow
{
    int deviceType;
    const char *substring;
    int variant;
};
std::span<const HardwareVariantRow> hardwareVariantRows();

// Sought in order in the region text, case-insensitively.
struct RegionRow
{
    const char *substring;
    int region;
};
std::span<const RegionRow> regionRows();

// Membership of each device type, indexed by type number, in the sets that callers ask about.
enum TypeSet : unsigned {
    TypeSetPanel = 1u << 0,
    TypeSetFixedMiracast = 1u << 1,
    TypeSetOpsPanel = 1u << 2,
    TypeSetRestfulPort9443 = 1u << 3,
    TypeSetShortPassword = 1u << 4,
    TypeSetNumericPassword = 1u << 5,
    TypeSetDefault5GHz = 1u << 6,
};
std::span<const unsigned> deviceTypeSetRows();

// UTF-8 display names by language value.
std::span<const char *const> languageNameRows();

// Feature-list keys by feature index; nullptr where an index has no key.
std::span<const char *const> featureKeyRows();

// Feature index for each capability code from firstFeatureCapability on; -1 for none.
constexpr int firstFeatureCapability = 659;
std::span<const signed char> capabilityFeatureRows();

// Minimum firmware per capability code for the device types firstType to lastType. A row with a
// threshold holds its minimum only while the program version is at least that threshold.
struct FirmwareRequirementRow
{
    int capability;
    int firstType;
    int lastType;
    const char *minimum;
    const char *threshold;
};
std::span<const FirmwareRequirementRow> firmwareRequirementRows();

// The device types whose default home-screen layout differs from "everything on". A region or
// variant of -1 never matches; logName, when set, is written to the debug log.
struct HomeScreenDefaultRow
{
    int deviceType;
    bool signageInfo;
    int signageOffRegion;
    int dongleOffRegion;
    int dongleOffVariant;
    const char *logName;
};
std::span<const HomeScreenDefaultRow> homeScreenDefaultRows();

} // namespace __DevDefTables
