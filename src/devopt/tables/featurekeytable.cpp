/*
 * Lists the text key of each feature by its index, the number the capability table yields: code
 * 659 gives 13, and row 13 here is "appss_support". The two null rows keep the later indices in
 * place.
 */
#include "devopt/tables/builtintables.h"

namespace __DevDefTables {
namespace {
// Indexed by feature index 0 to 31; indices 23 and 26 have no key.
constexpr const char *kRows[] = {
    "cmd_proto_encrypt_support",
    "data_excg_server_proto_encrypt_support",
    "appss_proto_encrypt_support",
    "home_scr_config_support",
    "home_scr_custom_bg_support",
    "sleep_timer_support",
    "blue_light_filter_support",
    "mirroring_traffic_monitor_support",
    "home_screen_setting_support",
    "dynamic_timezone_list_support",
    "zp_alert_support",
    "rfid_login_support",
    "zelo_ds_support",
    "appss_support",
    "secure_dl_server_support",
    "hdmi_cec_support",
    "scheduled_reboot_support",
    "signage_setting_support",
    "screen_lock_support",
    "miracast_setting_support",
    "miracast_pw_enable_support",
    "audio_setting_support",
    "audio_setting_sample_rate_support",
    nullptr,
    "app_status_support",
    "kickstick_dongle_support",
    nullptr,
    "zp_live_support",
    "live_screen_support",
    "live_receiver_support",
    "disable_wifi_bluetooth_driver_support",
    "independent_wireless_network_configure_support",
};
// A row added or dropped stops the build here; two rows swapped do not.
static_assert(sizeof(kRows) / sizeof(kRows[0]) == 32);
} // namespace

std::span<const char *const> featureKeyRows()
{
    // Two entries are null pointers, so check an entry before making a string from it.
    return kRows;
}

} // namespace __DevDefTables
