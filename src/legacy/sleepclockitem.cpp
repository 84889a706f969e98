/*
 * Converts sleep clocks between wire bytes, SleepClockItem and the option catalogue's record. A
 * single clock is copied as raw memory, which works because the struct is seven one-byte fields
 * with no padding. The list functions build on that copy and put one count byte in front, holding
 * the length of the clocks in bytes rather than their number.
 */
#include "legacy/sleepclockitem.h"

#include <QDebug>

#include <cstring>

namespace CommunicationCmd {

QByteArray SleepClockItem::toByteArray() const
{
    return QByteArray(reinterpret_cast<const char *>(this), WireSize);
}

SleepClockItem SleepClockItem::fromByteArray(const QByteArray &bytes, bool *ok)
{
    SleepClockItem item;
    const bool fits = bytes.size() == WireSize;
    if (fits)
        std::memcpy(static_cast<void *>(&item), bytes.constData(), WireSize);
    if (ok)
        *ok = fits;
    return item;
}

DevOptDef::DEVICE_SLEEP_CLOCK SleepClockItem::toRecordClock() const
{
    return {static_cast<quint8>(id), startHour, startMinute, endHour, endMinute, enabled, weekdays};
}

SleepClockItem SleepClockItem::fromRecordClock(const DevOptDef::DEVICE_SLEEP_CLOCK &clock)
{
    return {static_cast<std::int8_t>(clock.id), clock.startHour, clock.startMinute, clock.endHour,
            clock.endMinute, clock.enabled, clock.weekdayMask};
}

QList<SleepClockItem> parseSleepClockList(const QByteArray &bytes, bool *ok)
{
    // Two clocks arrive as 14 and then 14 bytes, 15 in all. A count byte of 128 or more turns
    // negative, so count + 1 is at most 0 and the size test below refuses it.
    const int count = bytes.isEmpty() ? 0 : static_cast<signed char>(bytes.at(0));
    qDebug() << "CommunicationCmd::parseSleepClockList" << count << bytes.size();

    QList<SleepClockItem> clocks;
    if (count == 0 || bytes.size() != count + 1) {
        if (ok)
            *ok = false;
        return clocks;
    }
    // A tail shorter than a clock is ignored: with count 10 the size is 11, the clock at offset 1
    // is taken, and offset 8 ends the loop because 8 + 7 exceeds 11.
    for (qsizetype offset = 1; offset + SleepClockItem::WireSize <= bytes.size(); offset += SleepClockItem::WireSize)
        clocks.append(SleepClockItem::fromByteArray(bytes.mid(offset, SleepClockItem::WireSize)));
    if (ok)
        *ok = true;
    return clocks;
}

QByteArray packSleepClockList(const QList<SleepClockItem> &clocks, bool *ok)
{
    const bool fits = clocks.size() <= MaxSleepClocks;
    if (ok)
        *ok = fits;
    QByteArray bytes;
    if (!fits) {
        qWarning() << "CommunicationCmd::packSleepClockList: refused" << clocks.size() << "clocks, at most"
                   << MaxSleepClocks << "fit";
        return bytes;
    }
    if (clocks.isEmpty())
        return bytes;
    bytes.reserve(1 + clocks.size() * SleepClockItem::WireSize);
    // Three clocks give 21; the limit checked above keeps this positive when it is read back
    // signed.
    bytes.append(static_cast<char>(clocks.size() * SleepClockItem::WireSize));
    for (const SleepClockItem &clock : clocks)
        bytes.append(clock.toByteArray());
    return bytes;
}

} // namespace CommunicationCmd
