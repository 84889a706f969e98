#include "devopt/tables/builtintables.h"

namespace __DevDefTables {
namespace {
// The order matters where one text could hold two substrings (21 is tested before 20); type 10
// has no model text.
constexpr ModelNameRow kRows[] = {
    {"ZeloBeam-ZB-B8", 1},
    {"ZeloBeam-ZB-E21", 2},
    {"ZeloBeam-ZB-C11", 3},
    {"ZeloBeam-ZB-T31", 4},
    {"ZeloBeam-ZB-T32", 4},
    {"ZeloBeam-ZB-T41", 5},
    {"ZeloBeam-ZB-V51", 6},
    {"ZeloBeam-ZB-M07", 7},
    {"ZeloBeam-ZB-H52", 8},
    {"ZeloBeam-ZB-P71", 9},
    {"ZP-J73", 11},
    {"ZP-J74", 12},
    {"ZP-J85", 13},
    {"GW4", 14},
    {"GW5_series", 15},
    {"ZP-F17", 16},
    {"ZeloBeam-ZB-H14", 17},
    {"ZS-Q33", 18},
    {"ZS-Q44", 19},
    {"ZS-Q45", 19},
    {"ZS-F18", 21},
    {"ZeloBeam-ZB-H38", 20},
    {"ZeloBeam-ZB-P61", 22},
    {"ZP-W41", 23},
    {"ZP-W42", 24},
    {"ZP-W51", 25},
    {"HZ3_PY3_series", 26},
};
} // namespace

std::span<const ModelNameRow> modelNameRows()
{
    return kRows;
}

} // namespace __DevDefTables
