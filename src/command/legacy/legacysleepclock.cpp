/*
 * Edits one wire-format clock item in place, so a setter's effect is at once visible to the
 * getters and to the encoded bytes. The list forms of the weekday calls go through the single-day
 * ones, which keeps the range check and the bit order in one place.
 */
#include "command/legacy/legacysleepclock.h"

namespace __LegacyCmdHandler {

namespace {

constexpr int DaysPerWeek = 7;

// Day d (0 Sunday to 6) is bit 6 - d of the weekday byte.
std::uint8_t dayBit(int day)
{
    // Day 0 gives 0x40 and day 6 gives 0x01. Callers check the range first, since a shift by a
    // negative count is undefined.
    return std::uint8_t(1u << (DaysPerWeek - 1 - day));
}

} // namespace

void LegacySleepClock::fromByteArray(const QByteArray &bytes)
{
    bool ok = false;
    // Parsed into a local first, so that bytes of the wrong length leave the current clock as it
    // was.
    const CommunicationCmd::SleepClockItem item = CommunicationCmd::SleepClockItem::fromByteArray(bytes, &ok);
    if (ok)
        _item = item;
}

void LegacySleepClock::setStartTime(const QTime &time)
{
    _item.startHour = std::uint8_t(time.hour());
    _item.startMinute = std::uint8_t(time.minute());
}

void LegacySleepClock::setEndTime(const QTime &time)
{
    _item.endHour = std::uint8_t(time.hour());
    _item.endMinute = std::uint8_t(time.minute());
}

void LegacySleepClock::setWeekdayEnabled(int day, bool enabled)
{
    if (day < 0 || day >= DaysPerWeek)
        return;
    if (enabled)
        _item.weekdays |= dayBit(day);
    else
        _item.weekdays &= std::uint8_t(~dayBit(day));
}

void LegacySleepClock::setWeekdayEnabledVal(const QList<bool> &days)
{
    // A list of another length changes no day at all.
    if (days.size() != DaysPerWeek)
        return;
    for (int day = 0; day < DaysPerWeek; ++day)
        setWeekdayEnabled(day, days.at(day));
}

bool LegacySleepClock::isWeekdayEnabled(int day) const
{
    return day >= 0 && day < DaysPerWeek && (_item.weekdays & dayBit(day)) != 0;
}

QList<bool> LegacySleepClock::weekdayEnabledVal() const
{
    QList<bool> days;
    for (int day = 0; day < DaysPerWeek; ++day)
        days.append(isWeekdayEnabled(day));
    return days;
}

} // namespace __LegacyCmdHandler
