#include "devopt/tables/builtintables.h"

namespace __DevDefTables {
namespace {
// Type 19 tells its two models apart by the last three characters of their model codes alone.
constexpr HardwareVariantRow kRows[] = {
    {4, "ZB-T31", 1},
    {4, "ZB-T32", 2},
    {11, "KRT2190", 3},
    {11, "KRT3310", 4},
    {11, "KRT3311", 5},
    {11, "KRT3420", 6},
    {11, "KRT3421", 7},
    {11, "WQT3310", 8},
    {11, "WQT3311", 9},
    {11, "WQT3420", 10},
    {11, "WQT3421", 11},
    {11, "MVT2190", 12},
    {11, "MVT3310", 13},
    {11, "MVT3420", 14},
    {19, "Q44", 15},
    {19, "Q45", 16},
};
} // namespace

std::span<const HardwareVariantRow> hardwareVariantRows()
{
    return kRows;
}

} // namespace __DevDefTables
