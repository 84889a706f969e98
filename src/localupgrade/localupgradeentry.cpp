#include "localupgrade/localupgradeentry.h"

// Out of line, so that each class's virtual table is emitted once, here.
LocalUpgradeEntryUpdateDelegate::~LocalUpgradeEntryUpdateDelegate() = default;

LocalUpgradeEntry::~LocalUpgradeEntry() = default;
