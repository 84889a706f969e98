/*
 * Supplies the default reply decoders, the sleep clock helpers and the plain in-memory clock.
 * Progress texts are really parsed here, while the other decoders return a fixed empty value and
 * set ok to false for a subclass to replace. The clock helpers work through the virtual getters
 * and setters, so they can compare and copy clocks of different kinds.
 */
#include "command/interface/interactivecmd.h"

namespace {

void setOk(bool *ok, bool value)
{
    if (ok)
        *ok = value;
}

} // namespace

// With partCount 2, "Upload 50/200" gives done 50 and total 200. A doubled blank adds an empty
// part and so fails the count. The outputs are untouched when the shape is wrong, but a bad number
// still writes them, so use them only after true.
bool InteractiveCmd::progressCounts(const QString &text, int partCount, quint64 *done, quint64 *total)
{
    const QStringList parts = text.split(u' ');
    const QStringList counts = parts.size() == partCount ? parts.last().split(u'/') : QStringList();
    if (counts.size() != 2)
        return false;
    bool doneOk = false;
    bool totalOk = false;
    *done = counts.at(0).toULongLong(&doneOk);
    *total = counts.at(1).toULongLong(&totalOk);
    return doneOk && totalOk;
}

double InteractiveCmd::progressPercentFromText(const QString &text, bool *ok)
{
    quint64 done = 0;
    // Wide integers keep byte counts above 4 GB exact; the division happens in double, so 50/200
    // gives 25 and not 0.
    quint64 total = 0;
    // 0/0 is a transfer that has nothing to move; any other zero total gives no percentage.
    if (!progressCounts(text, 2, &done, &total) || (total == 0 && done != 0)) {
        setOk(ok, false);
        return 0;
    }
    setOk(ok, true);
    return total == 0 ? 0 : double(done) / double(total) * 100.0;
}

QList<QPair<QString, QString>> InteractiveCmd::dsPlaylists(const QByteArray &, bool *ok)
{
    setOk(ok, false);
    return {};
}

InteractiveCmd::DsAutoPlay InteractiveCmd::dsAutoPlaySetting(const QByteArray &, bool *ok)
{
    setOk(ok, false);
    return {};
}

bool InteractiveCmd::isSuccessReply(const QByteArray &, bool *ok)
{
    setOk(ok, false);
    return false;
}

// The first value is 2 even though nothing was decoded, so callers must look at ok rather than at
// the number.
QPair<int, InteractiveCmd::ZpLiveCommander> InteractiveCmd::zpLiveRecordA(const QByteArray &, bool *ok)
{
    setOk(ok, false);
    return {2, {}};
}

InteractiveCmd::ZpLiveGroupInfo InteractiveCmd::zpLiveRecordB(const QByteArray &, bool *ok)
{
    setOk(ok, false);
    return {};
}

QPair<int, QList<InteractiveCmd::ZpLiveGroupInfo>> InteractiveCmd::zpLiveRecordC(const QByteArray &, bool *ok)
{
    setOk(ok, false);
    return {-1, {}};
}

// Returns the value that means no schedule, because 0 would read as hour 0, minute 0.
int InteractiveCmd::resetScheduleFromReply(const QByteArray &, bool *ok)
{
    setOk(ok, false);
    return NoResetSchedule;
}

QPair<int, int> InteractiveCmd::stateFlagPairFromReply(const QByteArray &, bool *ok)
{
    setOk(ok, false);
    return {0, 0};
}

// The kind tag is not compared, so a default clock and a legacy clock with equal fields count as
// the same.
bool InteractiveCmd::isSameSleepClock(const SleepClockBase &a, const SleepClockBase &b)
{
    return a.id() == b.id() && a.isEnabled() == b.isEnabled() && a.startTime() == b.startTime()
        && a.endTime() == b.endTime() && a.weekdayEnabledVal() == b.weekdayEnabledVal();
}

// The kind tag stays that of the target. The target's setters decide what they accept; a default
// clock ignores a weekday list that does not have seven flags.
void InteractiveCmd::copySleepClock(SleepClockBase &to, const SleepClockBase &from)
{
    to.setId(from.id());
    to.setStartTime(from.startTime());
    to.setEndTime(from.endTime());
    to.setEnabled(from.isEnabled());
    to.setWeekdayEnabledVal(from.weekdayEnabledVal());
}

QSharedPointer<InteractiveCmd::SleepClockBase> InteractiveCmd::createDefaultSleepClock()
{
    return QSharedPointer<__InteractiveCmd::DefaultSleepClock>::create();
}

namespace __InteractiveCmd {

void DefaultSleepClock::setWeekdayEnabled(int day, bool enabled)
{
    if (day >= 0 && day < _days.size())
        _days[day] = enabled;
}

// Refusing other lengths keeps the list at seven flags, which the day range 0 to 6 relies on.
void DefaultSleepClock::setWeekdayEnabledVal(const QList<bool> &days)
{
    if (days.size() == _days.size())
        _days = days;
}

// A day outside the list reads as disabled; the range test must come first, since at() requires a
// valid index.
bool DefaultSleepClock::isWeekdayEnabled(int day) const
{
    return day >= 0 && day < _days.size() && _days.at(day);
}

} // namespace __InteractiveCmd
