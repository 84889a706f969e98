#pragma once

#include "storage/group.h"

// A group that also carries the settings of a hub session: hub id, moderator and source. A
// differing field text always passes the change hook, even while updates are suppressed, since
// the device manager turns hub changes into hub actions.
class ZpLiveHub : public Group
{
public:
    class DefaultZpLiveHubInfo;

    enum HubField {
        e_HubId = 2,
        e_Moderator = 3,
        e_Source = 4,
        e_FieldCount = 5,
    };

    // A null info becomes a DefaultZpLiveHubInfo with five empty fields.
    explicit ZpLiveHub(GroupInfo *info = nullptr);

    bool setInfoValue(int index, const QString &text) override;

    static bool isHub(const Group *group) { return dynamic_cast<const ZpLiveHub *>(group) != nullptr; }
};

class ZpLiveHub::DefaultZpLiveHubInfo final : public TextGroupInfo
{
public:
    DefaultZpLiveHubInfo()
        : TextGroupInfo(e_hub)
    {
    }
    void attach(Group *group) override { _group = group; }
    Group *group() const override { return _group; }

private:
    Group *_group = nullptr;
};
