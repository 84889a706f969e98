#include "localUpgradeServer/communication/upgradepackagetables.h"

#include <array>

namespace UpgradePackageTables {

namespace {

constexpr std::array<ModelMapping, 6> kModelMappings{{
    {"ZB-B8", "zb-b8"},
    {"ZP-J73-KRN2190", "ZP-J73-KRN2190"},
    {"ZP-J73-KRT3310", "ZP-J73-KRT3310"},
    {"ZP-J73-KRT3420", "ZP-J73-KRT3420"},
    {"ZP-J73-WQT3310", "ZP-J73-WQT3310"},
    {"ZP-J73-WQT3420", "ZP-J73-WQT3420"},
}};

// "Above 4.901" is 4.902 or later, and so on: the minimum is the first version that may take it.
// The rows of one kind end with its catch-all row (null edition).
constexpr std::array<EditionLimit, 9> kEditionLimits{{
    {PackageKind::Direct, "ARC-US-CORP-EDU", true, 4, 902, "direct : ZeloArc US/EU device version is no support"},
    {PackageKind::Direct, "ARC-EU-CORP-EDU", true, 4, 902, "direct : ZeloArc US/EU device version is no support"},
    {PackageKind::Direct, nullptr, false, 0, 0, "direct : ZeloArc device version is no support"},
    {PackageKind::Normal, "ARC-US-CORP-EDU", true, 4, 8, "normal : ZeloArc US/EU device version is no support"},
    {PackageKind::Normal, "ARC-EU-CORP-EDU", true, 4, 8, "normal : ZeloArc US/EU device version is no support"},
    {PackageKind::Normal, "ARC-TW-CORP-EDU", true, 9, 5, "normal : ZeloArc TW device version is no support"},
    {PackageKind::Normal, "ARC-CN-CORP", true, 9, 4, "normal : ZeloArc CN device version is no support"},
    {PackageKind::Normal, "ARC-CN-EDU", true, 9, 4, "normal : ZeloArc CN device version is no support"},
    {PackageKind::Normal, nullptr, false, 0, 0, "normal : ZeloArc device version is no support"},
}};

} // namespace

std::span<const ModelMapping> modelMappings()
{
    return kModelMappings;
}

const EditionLimit &editionLimit(PackageKind kind, const QString &swEdition)
{
    for (const EditionLimit &row : kEditionLimits) {
        if (row.kind != kind)
            continue;
        if (row.edition == nullptr || swEdition == QLatin1String(row.edition))
            return row;
    }
    // Each kind ends with its catch-all row, so the loop always returns.
    return kEditionLimits.back();
}

} // namespace UpgradePackageTables
