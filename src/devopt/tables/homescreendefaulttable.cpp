/*
 * Supplies home-screen defaults for six device types; only the rows of types 12 and 13 carry a
 * text, the others hold a null pointer.
 */
#include "devopt/tables/builtintables.h"

namespace __DevDefTables {
namespace {
constexpr HomeScreenDefaultRow kRows[] = {
    {8, true, -1, 1, -1, nullptr},
    {9, true, -1, 1, -1, nullptr},
    {12, true, 6, -1, -1, "DEVICE_TYPE_ZELO_ZP_J74"},
    {13, true, 6, -1, -1, "DEVICE_TYPE_ZELO_ZP_J85"},
    {19, true, -1, -1, 16, nullptr},
    {22, false, -1, -1, -1, nullptr},
};
} // namespace

std::span<const HomeScreenDefaultRow> homeScreenDefaultRows()
{
    return kRows;
}

} // namespace __DevDefTables
