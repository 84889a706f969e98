#include "legacy/replymappingtable.h"

#include <algorithm>

#include "devopt/optioncatalogue.h"
#include "devopt/replyfactory.h"
#include "legacy/myreplyrecords.h"

namespace __CommunicationCmd {
namespace {

using namespace DevOptDef;
using V = ReplyValid;

// An option's answer with only the option id, for sets the device acknowledges without saying
// which sub-operation it ran; it answers every waiting command of the option.
class PlainSetOperation final : public __Operation::__wr
{
public:
    explicit PlainSetOperation(int optionId) { _optionId = optionId; }
};

template<typename Named>
Operation named(int, int)
{
    return Named(false);
}

Operation plainSet(int optionId, int)
{
    return PlainSetOperation(optionId);
}

Operation catalogue(int optionId, int subOperationId)
{
    return Operation::find(optionId, subOperationId);
}

template<typename Named>
constexpr OperationMaker op = &named<Named>;
constexpr OperationMaker plain = &plainSet;
constexpr OperationMaker found = &catalogue;

template<typename Record>
constexpr ReplyDataMaker record = &createReplyRecord<Record>;
template<typename E>
constexpr ReplyDataMaker value = &createReplyRecord<ENUM_REPLY_DATA<E>>;
template<typename T>
constexpr ReplyDataMaker typed = &createReplyRecord<TYPED_REPLY_DATA<T>>;

using namespace CommunicationCmd;

// An item that no line of its option matches answers nothing; so does every option not listed.
// Columns: option, sub-operation, argument, minimum payload size, operation, valid, record.
constexpr ReplyRule rules[] = {
    // Options only ever queried: every reply is the answer to the query.
    {0, any(), any(), 0, op<KEEP_ALIVE_OPT::QUERY_OPT>, V::One, nullptr},
    {1, any(), any(), 0, op<ALL_DATA_OPT::QUERY_OPT>, V::One, record<MY_ALL_DATA_DATA>},
    {10, any(), any(), 0, op<USER_NUMBER_OPT::QUERY_OPT>, V::One, typed<int>},
    {11, any(), any(), 0, op<HOST_NAME_OPT::QUERY_OPT>, V::One, typed<QString>},
    {12, any(), any(), 0, op<WIFI_MAC_ADDRESS_OPT::QUERY_OPT>, V::One, typed<QString>},
    {13, any(), any(), 0, op<ETHERNET_MAC_ADDRESS_OPT::QUERY_OPT>, V::One, typed<QString>},

    {33, any(), any(), 0, op<REQUEST_SESSION_END_OPT::SET_OPT>, V::One, nullptr},

    // The idle-mode query is answered with sub-operation 31 (awake) or 32 (asleep).
    {39, is(31, 32), any(), 0, op<DEVICE_IDLE_MODE_OPT::QUERY_OPT>, V::One, value<DEVICE_IDLE_MODE_VAL>},
    {39, is(1), any(), 0, plain, V::One, nullptr},
    {39, any(), any(), 0, plain, V::Argument, nullptr},

    {50, any(), any(), 0, op<NETWORK_INTERFACE_OPT::QUERY_OPT>, V::One, record<MY_NETWORK_INTERFACE_DATA>},

    // Argument 15 to a password set: the password was removed.
    {51, is(0), any(), 0, op<SETTINGS_PASSWORD_OPT::QUERY_OPT>, V::One, typed<QByteArray>},
    {51, is(1), is(15), 0, op<SETTINGS_PASSWORD_OPT::REMOVE_OPT>, V::One, nullptr},
    {51, is(1), any(), 0, op<SETTINGS_PASSWORD_OPT::SET_OPT>, V::One, nullptr},
    {51, any(), any(), 0, plain, V::Argument, nullptr},

    // Both display queries come back with sub-operation 0: the current setting as the single
    // byte the channel copies from the argument, the supported list as a text of several bytes.
    {52, is(0), any(), 2, op<DISPLAY_SETTING_OPT::QUERY_SUPPORTED_LIST_OPT>, V::One,
     record<MY_DISPLAY_SETTING_SUPPORTED_LIST_DATA>},
    {52, is(0), any(), 0, op<DISPLAY_SETTING_OPT::QUERY_OPT>, V::One, typed<int>},
    {52, is(1), any(), 0, op<DISPLAY_SETTING_OPT::SET_OPT>, V::One, nullptr},
    {52, any(), any(), 0, op<DISPLAY_SETTING_OPT::SET_OPT>, V::Argument, nullptr},

    {53, is(0), any(), 0, op<DISPLAY_LANGUAGE_OPT::QUERY_OPT>, V::One, value<DevDef::LANGUAGE_OPTION>},
    {53, is(1), any(), 0, op<DISPLAY_LANGUAGE_OPT::SET_OPT>, V::One, nullptr},
    {53, any(), any(), 0, op<DISPLAY_LANGUAGE_OPT::SET_OPT>, V::Argument, nullptr},

    {54, any(), any(), 0, op<QDV_EDITION_OPT::QUERY_OPT>, V::One, value<QDV_EDITION_VAL>},
    {55, any(), any(), 0, op<QDV_VERSION_OPT::QUERY_OPT>, V::One, typed<QString>},
    {56, any(), any(), 0, op<BSP_VERSION_OPT::QUERY_OPT>, V::One, typed<QString>},
    {57, any(), any(), 0, op<ZLB_MODEL_OPT::QUERY_OPT>, V::One, typed<QString>},

    {58, is(0), any(), 0, op<DEVICE_NAME_OPT::QUERY_OPT>, V::One, typed<QString>},
    {58, is(1), any(), 0, op<DEVICE_NAME_OPT::SET_OPT>, V::One, nullptr},
    {58, any(), any(), 0, op<DEVICE_NAME_OPT::SET_OPT>, V::Argument, nullptr},

    {59, is(1), any(), 0, plain, V::One, nullptr},
    {59, any(), any(), 0, plain, V::Argument, nullptr},

    {60, is(1), any(), 0, op<QDV_UPGRADE_OPT::SET_START_OPT>, V::One, nullptr},
    {60, any(), any(), 0, op<QDV_UPGRADE_OPT::SET_START_OPT>, V::Argument, nullptr},

    {61, is(1), any(), 0, op<RESET_QDV_OPT::SET_OPT>, V::One, nullptr},
    {61, any(), any(), 0, op<RESET_QDV_OPT::SET_OPT>, V::Argument, nullptr},

    // Only the schedule query carries a payload. With sub-operation 1, argument 127 confirms a
    // stored schedule and 18 an accepted reboot; any other argument there answers nothing.
    {62, any(), any(), 1, op<RESET_DEVICE_OPT::QUERY_SCHEDULE_OPT>, V::One, record<MY_RESET_DEVICE_SCHEDULE_DATA>},
    {62, isNot(1), any(), 0, plain, V::Argument, nullptr},
    {62, is(1), is(127), 0, op<RESET_DEVICE_OPT::SET_SCHEDULE_OPT>, V::One, nullptr},
    {62, is(1), is(18), 0, op<RESET_DEVICE_OPT::SET_OPT>, V::One, nullptr},

    // A progress text is the query's answer; an empty start confirmation answers every waiting
    // slideshow command.
    {63, any(), any(), 1, op<SLIDESHOW_OPT::QUERY_OPT>, V::One, record<MY_SLIDESHOW_PROGRESS_DATA>},
    {63, is(0), any(), 0, op<SLIDESHOW_OPT>, V::One, nullptr},
    {63, is(1), any(), 0, op<SLIDESHOW_OPT::SET_STOP_OPT>, V::One, nullptr},
    {63, any(), any(), 0, plain, V::Argument, nullptr},

    {64, is(1), any(), 0, op<DEVICE_ID_OPT::QUERY_ADVANCED_OPT>, V::One, record<MY_DEVICE_ID_ADVANCED_DATA>},
    {64, any(), any(), 0, op<DEVICE_ID_OPT::QUERY_OPT>, V::One, typed<QString>},

    {65, is(0), any(), 0, op<SLIDESHOW_FULL_SCR_CTL_OPT::QUERY_OPT>, V::One, value<SLIDESHOW_FULL_SCR_CTL_VAL>},
    {65, is(1), any(), 0, op<SLIDESHOW_FULL_SCR_CTL_OPT::SET_OPT>, V::One, nullptr},
    {65, any(), any(), 0, op<SLIDESHOW_FULL_SCR_CTL_OPT::SET_OPT>, V::Argument, nullptr},

    {66, is(0), any(), 0, op<DEVICE_SLEEP_TIMER_OPT::QUERY_OPT>, V::One, record<MY_DEVICE_SLEEP_TIMER_DATA>},
    {66, is(1), any(), 0, op<DEVICE_SLEEP_TIMER_OPT::SET_OPT>, V::Argument, nullptr},

    {67, is(0), any(), 0, op<DISPLAY_SETTING_2_OPT::QUERY_BLUE_LIGHT_FILTER_VAL_OPT>, V::One,
     record<MY_DISPLAY_SETTING_2_BLUE_LIGHT_FILTER_DATA>},
    {67, is(1), any(), 0, op<DISPLAY_SETTING_2_OPT::SET_BLUE_LIGHT_FILTER_VAL_OPT>, V::Argument, nullptr},
    {67, is(2), any(), 0, op<DISPLAY_SETTING_2_OPT::QUERY_MIRRORING_TRAFFIC_INDICATOR_ENABLE_OPT>, V::One,
     value<DISPLAY_SETTING_2_MIRRORING_TRAFFIC_INDICATOR_ENABLE_VAL>},
    {67, is(3), any(), 0, op<DISPLAY_SETTING_2_OPT::SET_MIRRORING_TRAFFIC_INDICATOR_ENABLE_OPT>, V::Argument, nullptr},
    {67, is(4), any(), 0, op<DISPLAY_SETTING_2_OPT::QUERY_SCREEN_LOCK_STATE_OPT>, V::One,
     record<MY_DISPLAY_SETTING_2_DEVICE_SCREEN_LOCK_STATE_DATA>},
    {67, is(5), any(), 0, op<DISPLAY_SETTING_2_OPT::SET_SCREEN_LOCK_PASSWORD_OPT>, V::Argument, nullptr},
    {67, is(6), any(), 0, op<DISPLAY_SETTING_2_OPT::SET_SCREEN_LOCK_ENABLE_OPT>, V::Argument, nullptr},
    {67, is(7), any(), 0, op<DISPLAY_SETTING_2_OPT::QUERY_HOME_SCREEN_SETTING_OPT>, V::One,
     value<DISPLAY_SETTING_2_QUERY_HOME_SCREEN_SETTING_ENABLE_VAL>},
    {67, is(8), any(), 0, op<DISPLAY_SETTING_2_OPT::SET_HOME_SCREEN_SETTING_OPT>, V::Argument, nullptr},

    {68, is(0), any(), 0, op<AUDIO_SETTING_OPT::QUERY_OUTPUT_OPT>, V::One, record<MY_AUDIO_SETTING_OUTPUT_DATA>},
    {68, is(1), any(), 0, op<AUDIO_SETTING_OPT::SET_OUTPUT_OPT>, V::Argument, nullptr},
    {68, is(2), any(), 0, op<AUDIO_SETTING_OPT::QUERY_SAMPLING_RATE_OPT>, V::One,
     value<DevDef::AUDIO_SETTING_SAMPLING_RATE>},
    {68, is(3), any(), 0, op<AUDIO_SETTING_OPT::SET_SAMPLING_RATE_OPT>, V::Argument, nullptr},

    // The hardware switches answer done with 1, or with 18 when the change needs a reboot.
    {69, is(0), any(), 0, op<DEVICE_HARDWARE_SETTINGS_OPT::QUERY_DISABLE_WIFI_BT_STATE_OPT>, V::One, typed<bool>},
    {69, is(1), is(1, 18), 0, op<DEVICE_HARDWARE_SETTINGS_OPT::SET_DISABLE_WIFI_BT_ON_OPT>, V::One, nullptr},
    {69, is(1), any(), 0, op<DEVICE_HARDWARE_SETTINGS_OPT::SET_DISABLE_WIFI_BT_ON_OPT>, V::Argument, nullptr},
    {69, is(2), is(1, 18), 0, op<DEVICE_HARDWARE_SETTINGS_OPT::SET_DISABLE_WIFI_BT_OFF_OPT>, V::One, nullptr},
    {69, is(2), any(), 0, op<DEVICE_HARDWARE_SETTINGS_OPT::SET_DISABLE_WIFI_BT_OFF_OPT>, V::Argument, nullptr},

    {70, any(), any(), 0, op<NETWORK_INTERFACE_1_OPT::QUERY_OPT>, V::One, record<MY_NETWORK_INTERFACE_1_DATA>},

    {71, is(0), any(), 0, op<HDMI_CEC_OPT::QUERY_OPT>, V::One, typed<bool>},
    {71, is(1), any(), 0, op<HDMI_CEC_OPT::SET_OPT>, V::One, nullptr},
    {71, any(), any(), 0, op<HDMI_CEC_OPT::SET_OPT>, V::Argument, nullptr},

    {72, any(), any(), 0, op<SW_EDITION_OPT::QUERY_OPT>, V::One, typed<QString>},

    {73, is(0), any(), 0, op<LOG_DOWNLOAD_OPT::QUERY_OPT>, V::One, value<LOG_DOWNLOAD_VAL>},
    {73, is(1), any(), 0, op<LOG_DOWNLOAD_OPT::SET_OPT>, V::Argument, nullptr},

    // The time-zone list query is not answered on this channel: sub-operation 2 is a set answer.
    {74, is(0), any(), 0, op<TIME_ZONE_OPT::QUERY_OPT>, V::One, typed<QString>},
    {74, is(1), any(), 0, op<TIME_ZONE_OPT::SET_OPT>, V::One, nullptr},
    {74, any(), any(), 0, op<TIME_ZONE_OPT::SET_OPT>, V::Argument, nullptr},

    {75, is(0), any(), 0, op<NTP_SETTING_OPT::QUERY_OPT>, V::One, typed<QString>},
    {75, is(1), any(), 0, op<NTP_SETTING_OPT::SET_OPT>, V::Argument, nullptr},
    {75, is(2), any(), 0, op<NTP_SETTING_OPT::FETCH_SYSTIME_OPT>, V::One, typed<QString>},

    // Routing tables and password resets travel elsewhere; a reply here never reports success.
    {76, any(), any(), 0, op<ROUTING_TABLE_OPT>, V::Zero, nullptr},
    {79, any(), any(), 0, op<ZELO_PASSWORD_RESET_OPT>, V::Zero, nullptr},

    // The configuration set is answered with sub-operation 1 (accepted) or 2 (refused).
    {80, is(1), any(), 0, op<ZELO_CONFIGURATION_OPT::SET_OPT>, V::One, nullptr},
    {80, is(2), any(), 0, op<ZELO_CONFIGURATION_OPT::SET_OPT>, V::Two, nullptr},
    {80, is(3), any(), 0, op<ZELO_CONFIGURATION_OPT::GET_HOME_SCREEN_CONFIG_OPT>, V::One, nullptr},
    {80, is(4), any(), 0, op<ZELO_CONFIGURATION_OPT::SET_HOME_SCREEN_CONFIG_OPT>, V::Argument, nullptr},

    {81, is(0), any(), 0, op<MIRACAST_GOOGLECAST_OPT::QUERY_OPT>, V::One, value<MIRACAST_GOOGLECAST_VAL>},
    {81, is(1), any(), 0, op<MIRACAST_GOOGLECAST_OPT::SET_OPT>, V::One, nullptr},
    {81, any(), any(), 0, op<MIRACAST_GOOGLECAST_OPT::SET_OPT>, V::Argument, nullptr},

    {82, is(0), any(), 0, op<PIN_CODE_SETTING_OPT::QUERY_OPT>, V::One, value<PIN_CODE_SETTING_VAL>},
    {82, is(1), any(), 0, op<PIN_CODE_SETTING_OPT::SET_OPT>, V::One, nullptr},
    {82, any(), any(), 0, op<PIN_CODE_SETTING_OPT::SET_OPT>, V::Argument, nullptr},

    {83, is(0), any(), 0, op<AIRPLAY_PASSWORD_SETTING_OPT::QUERY_OPT>, V::One, value<AIRPLAY_PASSWORD_SETTING_VAL>},
    {83, is(1), any(), 0, op<AIRPLAY_PASSWORD_SETTING_OPT::SET_OPT>, V::One, nullptr},
    {83, any(), any(), 0, op<AIRPLAY_PASSWORD_SETTING_OPT::SET_OPT>, V::Argument, nullptr},

    // The casting, alert, signage, presentation and login options name their sub-operation as
    // the catalogue knows it; a pair it does not know names nothing but still carries the code.
    {84, any(), any(), 0, found, V::OneForQuery, value<AIRPLAY_SETTING_VAL>},
    {85, any(), any(), 0, found, V::OneForQuery, value<GOOGLECAST_SETTING_VAL>},
    {86, is(0), any(), 0, found, V::OneForQuery, value<MIRACAST_SETTING_PW_ENABLED_VAL>},
    {86, is(3), any(), 0, found, V::OneForQuery, value<MIRACAST_SETTING_ENABLED_VAL>},
    {86, any(), any(), 0, found, V::OneForQuery, nullptr},
    {87, is(3), any(), 0, found, V::OneForQuery, value<ZP_ALERT_OPT_QUERY_STATUS_VAL>},
    {87, any(), any(), 0, found, V::OneForQuery, nullptr},
    {90, any(), any(), 0, found, V::OneForQuery, value<SIGNAGE_SETTING_VAL>},
    {91, any(), any(), 0, found, V::OneForQuery, value<PRESENTATION_SETTING_VAL>},

    // App-service operations (102) have no answer on this channel.

    // Removing credentials is answered with argument 0; a query with argument 19 or 20.
    {103, isNot(1), any(), 0, op<MODERATOR_CREDENTIAL_OPT::REMOVE_OPT>, V::Argument, nullptr},
    {103, is(1), is(0), 0, op<MODERATOR_CREDENTIAL_OPT::REMOVE_OPT>, V::One, nullptr},
    {103, is(1), is(19, 20), 0, op<MODERATOR_CREDENTIAL_OPT::QUERY_OPT>, V::One,
     value<MODERATOR_CREDENTIAL_OPT_QUERY_VAL>},

    {104, any(), any(), 0, found, V::OneForQuery, value<DevDef::CLIENT_LOGIN_ROLE>},
};

static_assert(std::is_sorted(std::begin(rules), std::end(rules),
                             [](const ReplyRule &a, const ReplyRule &b) { return a.optionId < b.optionId; }),
              "the lines must be grouped in ascending option id");

} // namespace

std::span<const ReplyRule> replyRules()
{
    return rules;
}

} // namespace __CommunicationCmd
