#pragma once

#include <QByteArray>

#include "devopt/legacyreplyrecords.h"

// The legacy protocol's decoders of the answers that have a structure of their own. Each class
// fills the fields of the option catalogue's record it derives from and adds none, so its
// inherited copyTo hands the result to a caller's record of the catalogue's class. Every decoder
// reads only the bytes present: an item or field that claims more than is left ends the walk and
// keeps what was read before. A payload that does not fit leaves valid false.
namespace CommunicationCmd {

// The value cut to a signed byte and widened again, as it travels in an argument byte.
int toChar(int value);

// (1, 0): a run of items [length][option][sub][argument][data], length counting the header.
class MY_ALL_DATA_DATA final : public DevOptDef::ALL_DATA_DATA
{
public:
    void parse(const QByteArray &payload) override;

    // Whether the payload carried the display-language item: a reply without it says nothing
    // about the language, which displayLanguage's 0 cannot tell.
    bool displayLanguageReported = false;
};

// (50, 0): a run of fields [n][n bytes]: Wi-Fi mode, SSID, Wi-Fi address, wired address.
class MY_NETWORK_INTERFACE_DATA final : public DevOptDef::NETWORK_INTERFACE_DATA
{
public:
    void parse(const QByteArray &payload) override;
};

// (70, 0): [channel][bridge][hotspot fallback][channel list text "1,6,11"].
class MY_NETWORK_INTERFACE_1_DATA final : public DevOptDef::NETWORK_INTERFACE_1_DATA
{
public:
    void parse(const QByteArray &payload) override;
};

// (63, 0): the answer carries nothing this record reads; progress comes as a text instead (see
// slideshowprogressdata.h), so the record always stays at its defaults, not valid.
class MY_SLIDESHOW_PROGRESS_DATA final : public DevOptDef::SLIDESHOW_PROGRESS_DATA
{
public:
    void parse(const QByteArray &payload) override;
};

// (52, 2): "header;name,value;...;i,current" as text.
class MY_DISPLAY_SETTING_SUPPORTED_LIST_DATA final : public DevOptDef::DISPLAY_SETTING_SUPPORTED_LIST_DATA
{
public:
    void parse(const QByteArray &payload) override;
};

// (66, 0): [mode][unused][suspend delay][clock list]. Missing bytes of a short payload read as 0.
class MY_DEVICE_SLEEP_TIMER_DATA final : public DevOptDef::DEVICE_SLEEP_TIMER_DATA
{
public:
    void parse(const QByteArray &payload) override;
};

// (62, 2): [hour][minute], a time of day or both 127 for no schedule.
class MY_RESET_DEVICE_SCHEDULE_DATA final : public DevOptDef::RESET_DEVICE_SCHEDULE_DATA
{
public:
    void parse(const QByteArray &payload) override;
    // The two bytes parse accepts; no bytes for any other pair.
    QByteArray toByteArray() const;
};

// (64, 1): "<id bytes>[,<one flag character>]".
class MY_DEVICE_ID_ADVANCED_DATA final : public DevOptDef::DEVICE_ID_ADVANCED_DATA
{
public:
    void parse(const QByteArray &payload) override;
    // The inverse of parse.
    QByteArray toByteArray() const;
};

// (67, 0): one signed byte, its sign the switch and its magnitude the strength.
class MY_DISPLAY_SETTING_2_BLUE_LIGHT_FILTER_DATA final : public DevOptDef::DISPLAY_SETTING_2_BLUE_LIGHT_FILTER_DATA
{
public:
    void parse(const QByteArray &payload) override;
};

// (67, 4): one byte of flags, bits 0/1 the lock state, bits 2/3 the password state.
class MY_DISPLAY_SETTING_2_DEVICE_SCREEN_LOCK_STATE_DATA final
    : public DevOptDef::DISPLAY_SETTING_2_DEVICE_SCREEN_LOCK_STATE_DATA
{
public:
    void parse(const QByteArray &payload) override;
};

// (68, 0): [output][enabled outputs bit set].
class MY_AUDIO_SETTING_OUTPUT_DATA final : public DevOptDef::AUDIO_SETTING_OUTPUT_DATA
{
public:
    void parse(const QByteArray &payload) override;
    // [output][enabled outputs], the low byte of each.
    QByteArray toByteArray() const;
};

} // namespace CommunicationCmd
