/*
 * Pairs six region codes with the numbers 1 to 6, as a read-only span.
 */
#include "devopt/tables/builtintables.h"

namespace __DevDefTables {
namespace {
constexpr RegionRow kRows[] = {
    {"US", 1},
    {"EU", 2},
    {"CN", 3},
    {"TW", 4},
    {"JP", 5},
    {"FR", 6},
};
} // namespace

std::span<const RegionRow> regionRows()
{
    return kRows;
}

} // namespace __DevDefTables
