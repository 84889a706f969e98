#pragma once

// The device option catalogue as data: one row per option, in ascending option id, read as
//     ROW(option id, option name, access kind, (sub-operation name, sub-operation id, access kind)...)
// Every row becomes the class DevOptDef::<option name>_OPT with one nested class
// <sub-operation name>_OPT per sub-operation (see optioncatalogue.h). The irregular ids and access
// kinds are the devices' own protocol: sub-operation ids are not always dense or zero-based, and an
// option's access kind does not always follow from its sub-operations (80 and 500).
//
// At most nine sub-operations a row (the width of the generator in optioncatalogue.h).
#define DEVOPT_OPTION_TABLE(ROW) \
    ROW(0, KEEP_ALIVE, rd, (QUERY, 0, rd)) \
    ROW(1, ALL_DATA, rd, (QUERY, 0, rd), (QUERY2, 1, rd)) \
    ROW(10, USER_NUMBER, rd, (QUERY, 0, rd)) \
    ROW(11, HOST_NAME, rd, (QUERY, 0, rd)) \
    ROW(12, WIFI_MAC_ADDRESS, rd, (QUERY, 0, rd)) \
    ROW(13, ETHERNET_MAC_ADDRESS, rd, (QUERY, 0, rd)) \
    ROW(33, REQUEST_SESSION_END, wr, (SET, 0, wr)) \
    ROW(39, DEVICE_IDLE_MODE, rw, (QUERY, 0, rd), (SET_SLEEP, 1, wr), (SET_WAKE, 2, wr)) \
    ROW(50, NETWORK_INTERFACE, rd, (QUERY, 0, rd), (QUERY_NETWORK_INFO, 5, rd)) \
    ROW(51, SETTINGS_PASSWORD, rw, (QUERY, 0, rd), (SET, 1, wr), (REMOVE, 2, wr), (QUERY2, 3, rd), (SET2, 4, wr)) \
    ROW(52, DISPLAY_SETTING, rw, (QUERY, 0, rd), (SET, 1, wr), (QUERY_SUPPORTED_LIST, 2, rd)) \
    ROW(53, DISPLAY_LANGUAGE, rw, (QUERY, 0, rd), (SET, 1, wr)) \
    ROW(54, QDV_EDITION, rd, (QUERY, 0, rd)) \
    ROW(55, QDV_VERSION, rd, (QUERY, 0, rd)) \
    ROW(56, BSP_VERSION, rd, (QUERY, 0, rd)) \
    ROW(57, ZLB_MODEL, rd, (QUERY, 0, rd)) \
    ROW(58, DEVICE_NAME, rw, (QUERY, 0, rd), (SET, 1, wr)) \
    ROW(59, WIFI_SETTING, wr, (SET_CLIENT, 0, wr), (SET_HOTSPOT, 1, wr), (SET_OFF, 2, wr), (SET_CHANNEL, 3, wr), \
        (SET_ON_VIA_LAN, 4, wr), (SET_HOTSPOT_OFF, 5, wr), (SET_WIFI_OFF, 6, wr)) \
    ROW(60, QDV_UPGRADE, rw, (SET_START, 0, wr), (RESPONSE, 1, rd)) \
    ROW(61, RESET_QDV, wr, (SET, 0, wr)) \
    ROW(62, RESET_DEVICE, rw, (SET, 0, wr), (SET_SCHEDULE, 1, wr), (QUERY_SCHEDULE, 2, rd)) \
    ROW(63, SLIDESHOW, rw, (QUERY, 0, rd), (SET_START, 1, wr), (SET_STOP, 2, wr)) \
    ROW(64, DEVICE_ID, rd, (QUERY, 0, rd), (QUERY_ADVANCED, 1, rd)) \
    ROW(65, SLIDESHOW_FULL_SCR_CTL, rw, (QUERY, 0, rd), (SET, 1, wr)) \
    ROW(66, DEVICE_SLEEP_TIMER, rw, (QUERY, 0, rd), (SET, 1, wr)) \
    ROW(67, DISPLAY_SETTING_2, rw, (QUERY_BLUE_LIGHT_FILTER_VAL, 0, rd), (SET_BLUE_LIGHT_FILTER_VAL, 1, wr), \
        (QUERY_MIRRORING_TRAFFIC_INDICATOR_ENABLE, 2, rd), (SET_MIRRORING_TRAFFIC_INDICATOR_ENABLE, 3, wr), \
        (QUERY_SCREEN_LOCK_STATE, 4, rd), (SET_SCREEN_LOCK_PASSWORD, 5, wr), (SET_SCREEN_LOCK_ENABLE, 6, wr), \
        (QUERY_HOME_SCREEN_SETTING, 7, rd), (SET_HOME_SCREEN_SETTING, 8, wr)) \
    ROW(68, AUDIO_SETTING, rw, (QUERY_OUTPUT, 0, rd), (SET_OUTPUT, 1, wr), (QUERY_SAMPLING_RATE, 2, rd), \
        (SET_SAMPLING_RATE, 3, wr)) \
    ROW(69, DEVICE_HARDWARE_SETTINGS, rw, (QUERY_DISABLE_WIFI_BT_STATE, 0, rd), (SET_DISABLE_WIFI_BT_ON, 1, wr), \
        (SET_DISABLE_WIFI_BT_OFF, 2, wr)) \
    ROW(70, NETWORK_INTERFACE_1, rd, (QUERY, 0, rd)) \
    ROW(71, HDMI_CEC, rw, (QUERY, 0, rd), (SET, 1, wr)) \
    ROW(72, SW_EDITION, rd, (QUERY, 0, rd)) \
    ROW(73, LOG_DOWNLOAD, rw, (QUERY, 0, rd), (SET, 1, wr)) \
    ROW(74, TIME_ZONE, rw, (QUERY, 0, rd), (SET, 1, wr), (QUERY_LIST, 2, rd)) \
    ROW(75, NTP_SETTING, rw, (QUERY, 0, rd), (SET, 1, wr), (FETCH_SYSTIME, 2, rd)) \
    ROW(76, ROUTING_TABLE, rw, (UPLOAD, 100, wr), (DOWNLOAD, 101, wr), (GET_STATUS, 102, rd)) \
    ROW(79, ZELO_PASSWORD_RESET, wr, (SET, 0, wr)) \
    ROW(80, ZELO_CONFIGURATION, wr, (SET, 0, wr), (GET_HOME_SCREEN_CONFIG, 3, rd), (SET_HOME_SCREEN_CONFIG, 4, wr)) \
    ROW(81, MIRACAST_GOOGLECAST, rw, (QUERY, 0, rd), (SET, 1, wr)) \
    ROW(82, PIN_CODE_SETTING, rw, (QUERY, 0, rd), (SET, 1, wr)) \
    ROW(83, AIRPLAY_PASSWORD_SETTING, rw, (QUERY, 0, rd), (SET, 1, wr)) \
    ROW(84, AIRPLAY_SETTING, rw, (QUERY, 0, rd), (SET, 1, wr)) \
    ROW(85, GOOGLECAST_SETTING, rw, (QUERY, 0, rd), (SET, 1, wr)) \
    ROW(86, MIRACAST_SETTING, rw, (QUERY_PW_ENABLED, 0, rd), (SET_PW_ENABLE, 1, wr), (SET_PW_DISABLE, 2, wr), \
        (QUERY_ENABLED, 3, rd), (SET_ENABLE, 4, wr), (SET_DISABLE, 5, wr)) \
    ROW(87, ZP_ALERT, rw, (DOWNLOAD_MSG, 0, rd), (UPLOAD_MSG, 1, wr), (SET_ACTIVATION, 2, wr), (QUERY_STATUS, 3, rd)) \
    ROW(90, SIGNAGE_SETTING, rw, (QUERY, 0, rd), (SET, 1, wr)) \
    ROW(91, PRESENTATION_SETTING, rw, (QUERY, 0, rd), (SET, 1, wr), (QUERY_PRESENT_AGREEMENT, 2, rd), \
        (SET_PRESENT_AGREEMENT, 3, wr)) \
    ROW(102, SERVICE_OPERATION, rw, (QUERY_APP_STORE_APP_STATUS, 10, rd), (SET_APP_STATUS, 11, wr)) \
    ROW(103, MODERATOR_CREDENTIAL, rw, (QUERY, 0, rd), (REMOVE, 1, wr), (UPLOAD, 100, wr), (DOWNLOAD, 101, wr), \
        (UPLOAD_RFID_LOGIN_LIST, 102, wr), (DOWNLOAD_RFID_LOGIN_LIST, 103, wr)) \
    ROW(104, LOGIN_SETTING, rw, (QUERY, 0, rd), (SET, 1, wr)) \
    ROW(105, DEVICE_FEATURE_LIST, rd, (QUERY, 0, rd)) \
    ROW(129, GET_TOKEN, rd, (QUERY, 0, rd)) \
    ROW(256, GROUP_MEMBER_LIST, rw, (SET, 1, wr), (QUERY, 2, rd), (DELETE, 3, wr)) \
    ROW(257, GROUP_BROADCASTING, wr, (START, 1, wr), (STOP, 2, wr)) \
    ROW(258, ZPLIVE_APP_STATE, rd, (QUERY, 1, rd)) \
    ROW(400, DS_PLAYLIST, rd, (QUERY, 0, rd)) \
    ROW(401, DS_AUTOPLAY_SETTING, rw, (QUERY, 0, rd), (SET, 1, wr)) \
    ROW(454, ZELO_UPGRADE_RESET_DB, wr, (SET, 0, wr)) \
    ROW(455, HOME_SCREEN_BACKGROUND, wr, (SET, 0, wr), (RESET, 1, wr)) \
    ROW(500, EXT_PROTOCOL, na, (CONNECTION_CHALLENGE, 1, na), (CONNECTION_CHALLENGE_ANSWER, 2, wr), \
        (CONNECTION_APPROVAL, 3, na))
