#pragma once

#include <QByteArray>
#include <QString>

#include <type_traits>

#include "devopt/devicetype.h"

// The decoded content of a device's answer to one operation. A caller makes a record of the class
// the operation answers with, has a reply decoder fill it, and reads its fields. Records are plain
// values owned by whoever made them, hold Qt value types only and never refer to another object;
// a decoder fills a record in the thread that owns it.
namespace DevOptDef {

class REPLY_DATA
{
public:
    REPLY_DATA() = default;
    REPLY_DATA(const REPLY_DATA &) = default;
    REPLY_DATA &operator=(const REPLY_DATA &) = default;
    virtual ~REPLY_DATA();

    // Fills this record from a payload. The base reads nothing.
    virtual void parse(const QByteArray &payload);
    // Copies every field, valid included, into a target of this record's class or of a class
    // derived from it, and returns true; false, with the target untouched, for a null target or
    // one of another class. The base copies nothing.
    virtual bool copyTo(REPLY_DATA *target) const;
    virtual bool isValid() const;

    // The base of the member-wise equality of the record classes: by itself it compares valid only.
    bool operator==(const REPLY_DATA &) const = default;

    // Set by a decoder when it accepted the payload.
    bool valid = false;
};

// The copyTo of every record class: the run-time class check and a plain assignment of the
// target's part of that class, so a target derived from Record keeps its own extra state.
template<typename Record>
bool copyRecordTo(const Record &source, REPLY_DATA *target)
{
    Record *const typed = dynamic_cast<Record *>(target);
    if (!typed)
        return false;
    *typed = source;
    return true;
}

// Gives a structured record class its copyTo and member-wise equality (valid included).
#define DEVOPT_REPLY_RECORD(Record) \
    bool copyTo(REPLY_DATA *target) const override { return DevOptDef::copyRecordTo(*this, target); } \
    bool operator==(const Record &) const = default;

// The text of a payload as devices write it, a C string: the bytes before the first zero byte
// (all of them when there is none), decoded as UTF-8.
QString replyText(const QByteArray &payload);

// The first payload byte as a signed 8-bit number; 0 for an empty payload.
int firstReplyByte(const QByteArray &payload);

// One value from the first payload byte, for settings the device answers with a single number.
// The number is carried unchanged; the enumerations have no named values of their own.
template<typename E>
class ENUM_REPLY_DATA : public REPLY_DATA
{
    static_assert(std::is_enum_v<E>);

public:
    // Leaves valid alone: a single-value answer is always usable.
    void parse(const QByteArray &payload) override { value = static_cast<E>(firstReplyByte(payload)); }
    bool copyTo(REPLY_DATA *target) const override { return copyRecordTo(*this, target); }
    bool isValid() const override { return true; }

    E value = static_cast<E>(0);
};

// One value of type T for answers that carry a single byte, text or block of bytes:
// QByteArray the whole payload, QString its text, bool whether the first byte is not 0, int the
// first byte as a signed number.
template<typename T>
class TYPED_REPLY_DATA : public REPLY_DATA
{
    static_assert(std::is_same_v<T, QByteArray> || std::is_same_v<T, QString> || std::is_same_v<T, bool>
                  || std::is_same_v<T, int>);

public:
    TYPED_REPLY_DATA() = default;
    explicit TYPED_REPLY_DATA(const QByteArray &payload)
        requires std::is_same_v<T, QString>
        : value(replyText(payload))
    {
    }

    void parse(const QByteArray &payload) override
    {
        if constexpr (std::is_same_v<T, QByteArray>)
            value = payload;
        else if constexpr (std::is_same_v<T, QString>)
            value = replyText(payload);
        else if constexpr (std::is_same_v<T, bool>)
            value = !payload.isEmpty() && payload.at(0) != 0;
        else
            value = firstReplyByte(payload);
    }
    bool copyTo(REPLY_DATA *target) const override { return copyRecordTo(*this, target); }
    bool isValid() const override { return true; }

    T value{};
};

// The device's numbers for single-value settings (see ENUM_REPLY_DATA).
enum QDV_EDITION_VAL : qint32 {};
enum LOG_DOWNLOAD_VAL : qint32 {};
enum AIRPLAY_SETTING_VAL : qint32 {};
enum SIGNAGE_SETTING_VAL : qint32 {};
enum DEVICE_IDLE_MODE_VAL : qint32 {};
enum PIN_CODE_SETTING_VAL : qint32 {};
enum GOOGLECAST_SETTING_VAL : qint32 {};
enum MIRACAST_GOOGLECAST_VAL : qint32 {};
enum PRESENTATION_SETTING_VAL : qint32 {};
enum SLIDESHOW_FULL_SCR_CTL_VAL : qint32 {};
enum AIRPLAY_PASSWORD_SETTING_VAL : qint32 {};
enum MIRACAST_SETTING_ENABLED_VAL : qint32 {};
enum ZP_ALERT_OPT_QUERY_STATUS_VAL : qint32 {};
enum MIRACAST_SETTING_PW_ENABLED_VAL : qint32 {};
enum MODERATOR_CREDENTIAL_OPT_QUERY_VAL : qint32 {};
enum PRESENTATION_SETTING_PRESENT_AGREEMENT_VAL : qint32 {};
enum DISPLAY_SETTING_2_QUERY_HOME_SCREEN_SETTING_ENABLE_VAL : qint32 {};
enum DISPLAY_SETTING_2_MIRRORING_TRAFFIC_INDICATOR_ENABLE_VAL : qint32 {};

} // namespace DevOptDef

namespace DevDef {

// 0 logs in as moderator, any other number as user.
enum CLIENT_LOGIN_ROLE : qint32 {};
// 0 is 44.1 kHz, 1 is 48 kHz.
enum AUDIO_SETTING_SAMPLING_RATE : qint32 {};

} // namespace DevDef
