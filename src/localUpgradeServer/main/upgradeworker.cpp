#include "localUpgradeServer/main/upgradeworker.h"

// Out of line, so that each class's virtual table is emitted once, here.
UpgradeWorker::~UpgradeWorker() = default;

UpgradeWorkerFactory::~UpgradeWorkerFactory() = default;
