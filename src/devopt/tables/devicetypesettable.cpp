/*
 * Maps each device type to the sets it belongs to, one flag per set, OR-ed into a single unsigned
 * value. A row's position is the device type, and the number in front of it is just a comment, so
 * a row inserted in the middle shifts the types after it. Type 19, for instance, carries four
 * flags, and AND-ing the row with one of them tests for that set; type 10 holds 0.
 */
#include "devopt/tables/builtintables.h"

namespace __DevDefTables {
namespace {
// Indexed by device type 0 to 26; a number outside the table belongs to no set.
constexpr unsigned kRows[] = {
    /*  0 */ TypeSetRestfulPort9443 | TypeSetShortPassword | TypeSetNumericPassword,
    /*  1 */ TypeSetRestfulPort9443,
    /*  2 */ TypeSetRestfulPort9443,
    /*  3 */ TypeSetRestfulPort9443,
    /*  4 */ TypeSetPanel,
    /*  5 */ TypeSetPanel | TypeSetShortPassword,
    /*  6 */ TypeSetRestfulPort9443,
    /*  7 */ TypeSetRestfulPort9443,
    /*  8 */ TypeSetFixedMiracast | TypeSetShortPassword,
    /*  9 */ TypeSetShortPassword | TypeSetDefault5GHz,
    /* 10 */ 0,
    /* 11 */ TypeSetPanel | TypeSetDefault5GHz,
    /* 12 */ TypeSetPanel | TypeSetShortPassword | TypeSetNumericPassword,
    /* 13 */ TypeSetPanel | TypeSetShortPassword | TypeSetNumericPassword,
    /* 14 */ TypeSetPanel | TypeSetShortPassword | TypeSetNumericPassword,
    /* 15 */ TypeSetPanel | TypeSetShortPassword | TypeSetNumericPassword,
    /* 16 */ TypeSetPanel | TypeSetShortPassword | TypeSetNumericPassword,
    /* 17 */ TypeSetRestfulPort9443,
    /* 18 */ TypeSetOpsPanel | TypeSetShortPassword | TypeSetDefault5GHz,
    /* 19 */ TypeSetFixedMiracast | TypeSetOpsPanel | TypeSetShortPassword | TypeSetDefault5GHz,
    /* 20 */ TypeSetShortPassword | TypeSetDefault5GHz,
    /* 21 */ TypeSetFixedMiracast | TypeSetOpsPanel | TypeSetShortPassword | TypeSetDefault5GHz,
    /* 22 */ TypeSetShortPassword | TypeSetDefault5GHz,
    /* 23 */ TypeSetPanel | TypeSetShortPassword,
    /* 24 */ TypeSetPanel | TypeSetShortPassword,
    /* 25 */ TypeSetPanel | TypeSetShortPassword,
    /* 26 */ TypeSetPanel | TypeSetShortPassword,
};
} // namespace

// The span takes its length, 27, from the array and checks no index, so compare a type with size()
// before using it.
std::span<const unsigned> deviceTypeSetRows()
{
    return kRows;
}

} // namespace __DevDefTables
