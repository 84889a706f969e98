#include "devopt/tables/builtintables.h"

namespace __DevDefTables {
namespace {
// Feature index of each capability code from 659 to 690; -1 where the code has no feature key.
constexpr signed char kRows[] = {
    13, // 659
    27, // 660
    17, // 661
    -1, // 662
    -1, // 663
    -1, // 664
    -1, // 665
    -1, // 666
    -1, // 667
    -1, // 668
    16, // 669
    -1, // 670
    -1, // 671
    3, // 672
    4, // 673
    11, // 674
    0, // 675
    1, // 676
    2, // 677
    9, // 678
    14, // 679
    7, // 680
    6, // 681
    -1, // 682
    -1, // 683
    20, // 684
    -1, // 685
    29, // 686
    28, // 687
    30, // 688
    -1, // 689
    31, // 690
};
static_assert(sizeof(kRows) == 32);
} // namespace

std::span<const signed char> capabilityFeatureRows()
{
    return kRows;
}

} // namespace __DevDefTables
