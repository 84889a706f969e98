#pragma once

#include "storage/zplivehub.h"

class ZpLiveHubActions;

// The hub the device manager builds: adding or removing a member queues the hub action that
// updates the hub on its devices, and removing the last member deletes the hub on that device.
// The action queue is not owned and must outlive the hub.
class _InternalZpLiveHub final : public ZpLiveHub
{
public:
    explicit _InternalZpLiveHub(ZpLiveHubActions *actions, GroupInfo *info = nullptr);

    bool addMember(QObject *device) override;
    bool removeMember(QObject *device) override;

private:
    ZpLiveHubActions *_actions = nullptr;
};
