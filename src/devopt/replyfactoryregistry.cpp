#include "devopt/replyfactoryregistry.h"

#include "devopt/legacyreplyrecords.h"
#include "devopt/selfdecodingreplyrecords.h"

namespace DevOptDef {
namespace {

// The catalogue cannot decode what only the legacy protocol reads: these records are made here
// and filled by that protocol's own decoders, so the catalogue refuses to fill them.
bool refuseLegacyOnly(const QByteArray &, REPLY_DATA *)
{
    return false;
}

template<typename Record>
constexpr ReplyFactory legacyOnly()
{
    return {&createReplyRecord<Record>, &refuseLegacyOnly};
}

template<typename E>
constexpr ReplyFactory single()
{
    return replyFactoryOf<ENUM_REPLY_DATA<E>>();
}

struct Registration
{
    int optionId;
    int subOperationId;
    ReplyFactory factory;
};

// Which record answers which operation, by (option id, sub-operation id).
const Registration registrations[] = {
    {11, 0, replyFactoryOf<TYPED_REPLY_DATA<QString>>()},  // HOST_NAME QUERY
    {12, 0, replyFactoryOf<TYPED_REPLY_DATA<QString>>()},  // WIFI_MAC_ADDRESS QUERY
    {13, 0, replyFactoryOf<TYPED_REPLY_DATA<QString>>()},  // ETHERNET_MAC_ADDRESS QUERY
    {55, 0, replyFactoryOf<TYPED_REPLY_DATA<QString>>()},  // QDV_VERSION QUERY
    {56, 0, replyFactoryOf<TYPED_REPLY_DATA<QString>>()},  // BSP_VERSION QUERY
    {57, 0, replyFactoryOf<TYPED_REPLY_DATA<QString>>()},  // ZLB_MODEL QUERY
    {58, 0, replyFactoryOf<TYPED_REPLY_DATA<QString>>()},  // DEVICE_NAME QUERY
    {58, 1, replyFactoryOf<TYPED_REPLY_DATA<QString>>()},  // DEVICE_NAME SET
    {64, 0, replyFactoryOf<TYPED_REPLY_DATA<QString>>()},  // DEVICE_ID QUERY
    {72, 0, replyFactoryOf<TYPED_REPLY_DATA<QString>>()},  // SW_EDITION QUERY
    {74, 0, replyFactoryOf<TYPED_REPLY_DATA<QString>>()},  // TIME_ZONE QUERY
    {75, 0, replyFactoryOf<TYPED_REPLY_DATA<QString>>()},  // NTP_SETTING QUERY
    {75, 2, replyFactoryOf<TYPED_REPLY_DATA<QString>>()},  // NTP_SETTING FETCH_SYSTIME

    {51, 0, replyFactoryOf<TYPED_REPLY_DATA<QByteArray>>()},   // SETTINGS_PASSWORD QUERY
    {51, 1, replyFactoryOf<TYPED_REPLY_DATA<QByteArray>>()},   // SETTINGS_PASSWORD SET
    {76, 101, replyFactoryOf<TYPED_REPLY_DATA<QByteArray>>()}, // ROUTING_TABLE DOWNLOAD
    {76, 102, replyFactoryOf<TYPED_REPLY_DATA<QByteArray>>()}, // ROUTING_TABLE GET_STATUS
    {80, 3, replyFactoryOf<TYPED_REPLY_DATA<QByteArray>>()},   // ZELO_CONFIGURATION GET_HOME_SCREEN_CONFIG
    {87, 0, replyFactoryOf<TYPED_REPLY_DATA<QByteArray>>()},   // ZP_ALERT DOWNLOAD_MSG
    {103, 101, replyFactoryOf<TYPED_REPLY_DATA<QByteArray>>()}, // MODERATOR_CREDENTIAL DOWNLOAD
    {103, 103, replyFactoryOf<TYPED_REPLY_DATA<QByteArray>>()}, // MODERATOR_CREDENTIAL DOWNLOAD_RFID_LOGIN_LIST
    {105, 0, replyFactoryOf<TYPED_REPLY_DATA<QByteArray>>()},  // DEVICE_FEATURE_LIST QUERY
    {129, 0, replyFactoryOf<TYPED_REPLY_DATA<QByteArray>>()},  // GET_TOKEN QUERY

    {10, 0, replyFactoryOf<TYPED_REPLY_DATA<int>>()}, // USER_NUMBER QUERY
    {52, 0, replyFactoryOf<TYPED_REPLY_DATA<int>>()}, // DISPLAY_SETTING QUERY

    {69, 0, replyFactoryOf<TYPED_REPLY_DATA<bool>>()}, // DEVICE_HARDWARE_SETTINGS QUERY_DISABLE_WIFI_BT_STATE
    {71, 0, replyFactoryOf<TYPED_REPLY_DATA<bool>>()}, // HDMI_CEC QUERY

    {39, 0, single<DEVICE_IDLE_MODE_VAL>()},
    {53, 0, single<DevDef::LANGUAGE_OPTION>()},
    {54, 0, single<QDV_EDITION_VAL>()},
    {65, 0, single<SLIDESHOW_FULL_SCR_CTL_VAL>()},
    {67, 2, single<DISPLAY_SETTING_2_MIRRORING_TRAFFIC_INDICATOR_ENABLE_VAL>()},
    {67, 7, single<DISPLAY_SETTING_2_QUERY_HOME_SCREEN_SETTING_ENABLE_VAL>()},
    {68, 2, single<DevDef::AUDIO_SETTING_SAMPLING_RATE>()},
    {73, 0, single<LOG_DOWNLOAD_VAL>()},
    {81, 0, single<MIRACAST_GOOGLECAST_VAL>()},
    {82, 0, single<PIN_CODE_SETTING_VAL>()},
    {83, 0, single<AIRPLAY_PASSWORD_SETTING_VAL>()},
    {84, 0, single<AIRPLAY_SETTING_VAL>()},
    {85, 0, single<GOOGLECAST_SETTING_VAL>()},
    {86, 0, single<MIRACAST_SETTING_PW_ENABLED_VAL>()},
    {86, 3, single<MIRACAST_SETTING_ENABLED_VAL>()},
    {87, 3, single<ZP_ALERT_OPT_QUERY_STATUS_VAL>()},
    {90, 0, single<SIGNAGE_SETTING_VAL>()},
    {91, 0, single<PRESENTATION_SETTING_VAL>()},
    {91, 2, single<PRESENTATION_SETTING_PRESENT_AGREEMENT_VAL>()},
    {103, 0, single<MODERATOR_CREDENTIAL_OPT_QUERY_VAL>()},
    {104, 0, single<DevDef::CLIENT_LOGIN_ROLE>()},

    {1, 0, legacyOnly<ALL_DATA_DATA>()}, // ALL_DATA QUERY
    {1, 1, legacyOnly<ALL_DATA_DATA>()}, // ALL_DATA QUERY2
    {50, 0, legacyOnly<NETWORK_INTERFACE_DATA>()},
    {50, 5, replyFactoryOf<NETWORK_INTERFACE_QUERY_NETWORK_INFO_DATA>()},
    {52, 2, legacyOnly<DISPLAY_SETTING_SUPPORTED_LIST_DATA>()},
    {62, 2, legacyOnly<RESET_DEVICE_SCHEDULE_DATA>()},
    {63, 0, legacyOnly<SLIDESHOW_PROGRESS_DATA>()},
    {64, 1, legacyOnly<DEVICE_ID_ADVANCED_DATA>()},
    {66, 0, legacyOnly<DEVICE_SLEEP_TIMER_DATA>()},
    {67, 0, legacyOnly<DISPLAY_SETTING_2_BLUE_LIGHT_FILTER_DATA>()},
    {67, 4, legacyOnly<DISPLAY_SETTING_2_DEVICE_SCREEN_LOCK_STATE_DATA>()},
    {68, 0, legacyOnly<AUDIO_SETTING_OUTPUT_DATA>()},
    {70, 0, legacyOnly<NETWORK_INTERFACE_1_DATA>()},
    {74, 2, replyFactoryOf<TIMEZONE_LIST_DATA>()}, // TIME_ZONE QUERY_LIST
    {102, 10, replyFactoryOf<APP_STATUS_DATA>()}, // SERVICE_OPERATION QUERY_APP_STORE_APP_STATUS
    {102, 11, replyFactoryOf<APP_STATUS_DATA>()}, // SERVICE_OPERATION SET_APP_STATUS
    {256, 2, replyFactoryOf<ZP_LIVE_GROUP_INFO_DATA>()},
    {258, 1, replyFactoryOf<ZP_LIVE_APP_STATE_DATA>()},
    {400, 0, replyFactoryOf<DS_PLAYLIST_DATA>()},
    {401, 0, replyFactoryOf<DS_AUTOPLAY_SETTING_DATA>()},
};

} // namespace

QSharedPointer<ReplyFactoryMap> replyFactoryRegistry()
{
    // A function-local static: built once, thread-safely, whenever the first caller comes, so no
    // other file's static initialiser can see it half filled.
    static const QSharedPointer<ReplyFactoryMap> registry = [] {
        const QSharedPointer<ReplyFactoryMap> map(new ReplyFactoryMap);
        for (const Registration &row : registrations)
            map->insert(row.optionId, row.subOperationId, row.factory);
        return map;
    }();
    return registry;
}

void registerReplyFactory(int optionId, int subOperationId, const ReplyFactory &factory)
{
    replyFactoryRegistry()->insert(optionId, subOperationId, factory);
}

bool hasReplyParser(int optionId, int subOperationId)
{
    return replyFactoryRegistry()->find(optionId, subOperationId).parse != nullptr;
}

bool parseReplyData(int optionId, int subOperationId, const QByteArray &payload, REPLY_DATA *target)
{
    return replyFactoryRegistry()->parse(optionId, subOperationId, payload, target);
}

REPLY_DATA *createReplyData(int optionId, int subOperationId)
{
    return replyFactoryRegistry()->create(optionId, subOperationId);
}

} // namespace DevOptDef
