// The answers of newer firmware that their records read themselves (network information, hub
// group and app state, signage playlists and autoplay, app store, time zones), and the option
// catalogue's reply registry over every operation it knows. Every reader sees the same payload.

#include "fuzzsupport.h"

#include "devopt/replyfactoryregistry.h"
#include "devopt/selfdecodingreplyrecords.h"

#include <memory>

using namespace DevOptDef;

namespace {

template<typename Record>
Record decoded(const QByteArray &payload)
{
    Record record;
    record.parse(payload);
    return record;
}

void hubGroup(const QByteArray &payload)
{
    const auto group = decoded<ZP_LIVE_GROUP_INFO_DATA>(payload);
    if (!group.isValid())
        return;
    FUZZ_CHECK(!group.groupName.isEmpty() && !group.groupId.isEmpty());
    for (const ZP_LIVE_GROUP_MEMBER &member : group.members)
        FUZZ_CHECK(member.addresses.size() == 3);
}

// What the set request sends is what the query reads back.
void autoplay(const QByteArray &payload)
{
    const auto setting = decoded<DS_AUTOPLAY_SETTING_DATA>(payload);
    if (!setting.isValid())
        return;
    FUZZ_CHECK(!setting.startTarget.contains(QLatin1Char(':')));
    FUZZ_CHECK(decoded<DS_AUTOPLAY_SETTING_DATA>(setting.toByteArray()) == setting);
}

void playlists(const QByteArray &payload)
{
    const auto list = decoded<DS_PLAYLIST_DATA>(payload);
    for (const DS_PLAYLIST_ENTRY &entry : list.playlists)
        FUZZ_CHECK(!entry.name.contains(QLatin1Char(',')));
}

// The operations whose records read themselves, and one of each generic record class.
void registry(const QByteArray &payload)
{
    static const int pairs[][2] = {{50, 5},  {74, 2}, {102, 10}, {102, 11}, {256, 2}, {258, 1}, {400, 0},
                                   {401, 0}, {1, 0},  {10, 0},   {51, 0},   {53, 0},  {58, 0},  {69, 0}};
    for (const auto &pair : pairs) {
        const std::unique_ptr<REPLY_DATA> target(createReplyData(pair[0], pair[1]));
        FUZZ_CHECK(target);
        (void)parseReplyData(pair[0], pair[1], payload, target.get());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray payload = FuzzSupport::bytes(data, size);
    (void)decoded<NETWORK_INTERFACE_QUERY_NETWORK_INFO_DATA>(payload);
    hubGroup(payload);
    (void)decoded<ZP_LIVE_APP_STATE_DATA>(payload);
    playlists(payload);
    autoplay(payload);
    (void)decoded<APP_STATUS_DATA>(payload);
    (void)decoded<TIMEZONE_LIST_DATA>(payload);
    registry(payload);
    return 0;
}
