#pragma once

#include <QByteArray>
#include <QList>

#include <cstdint>

#include "devopt/legacyreplyrecords.h"

namespace CommunicationCmd {

// One on/off clock of a device's sleep timer, laid out exactly as its seven wire bytes. A cleared
// clock is seven zero bytes. Day bits: bit 6 Sunday down to bit 0 Saturday (day index d is bit
// 6 - d); bit 7 carries no day.
struct SleepClockItem
{
    static constexpr int WireSize = 7;

    std::int8_t id = 0;
    std::uint8_t startHour = 0;
    std::uint8_t startMinute = 0;
    std::uint8_t endHour = 0;
    std::uint8_t endMinute = 0;
    std::uint8_t enabled = 0; // 0 off, anything else on
    std::uint8_t weekdays = 0;

    void clear() { *this = SleepClockItem(); }
    void copyFrom(const SleepClockItem &other) { *this = other; }
    QByteArray toByteArray() const;
    // A cleared clock and ok false unless bytes holds exactly seven bytes.
    static SleepClockItem fromByteArray(const QByteArray &bytes, bool *ok = nullptr);

    // The same seven bytes as the option catalogue's sleep-timer record holds them.
    DevOptDef::DEVICE_SLEEP_CLOCK toRecordClock() const;
    static SleepClockItem fromRecordClock(const DevOptDef::DEVICE_SLEEP_CLOCK &clock);

    bool operator==(const SleepClockItem &) const = default;
};
static_assert(sizeof(SleepClockItem) == SleepClockItem::WireSize);

// The count byte of a clock list is read signed, so 18 clocks (126 bytes) is the most it holds.
constexpr int MaxSleepClocks = 127 / SleepClockItem::WireSize;

// [count * 7][clock]...: an empty list, ok false, when the count byte is 0 or does not match the
// size; the whole clocks present otherwise (none for a count below 7), ok true. Logs the count
// byte and size at debug level.
QList<SleepClockItem> parseSleepClockList(const QByteArray &bytes, bool *ok = nullptr);

// The inverse of parseSleepClockList; no bytes for an empty list. A list longer than
// MaxSleepClocks cannot be counted in one signed byte: it is refused with a null array and ok
// false, so it is never sent as the empty list it would otherwise look like.
QByteArray packSleepClockList(const QList<SleepClockItem> &clocks, bool *ok = nullptr);

} // namespace CommunicationCmd
