#pragma once

#include "devicemanager/devicemanager.h"

// The result the device manager makes for each request: it knows its operation, the manager
// that made it and the step that completes it when it was parked; a change request carries the
// changed copy of its target's info. The placeholders answer lookups that find nothing pending.
class _InternalResult final : public DeviceManager::Result
{
public:
    using RunFunction = void (DeviceManager::*)(const DeviceManager::pResult &request);

    _InternalResult() = default;
    ~_InternalResult() override;

    // Takes the request out of its target's pending list and out of the queue, and clears
    // target, type, callbacks, manager and run function.
    void cancel() override;

    static _InternalResult *cast(DeviceManager::Result *result) { return dynamic_cast<_InternalResult *>(result); }

    bool placeholder = false;
    int operation = DeviceManager::e_AddRequest;
    RunFunction run = nullptr;
    DeviceManager *manager = nullptr;
    DeviceManager::pGroupChanges groupChanges;
    DeviceManager::pDeviceChanges deviceChanges;
};
