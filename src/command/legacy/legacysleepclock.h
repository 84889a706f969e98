#pragma once

#include "command/interface/interactivecmd.h"
#include "legacy/sleepclockitem.h"

namespace __LegacyCmdHandler {

// A sleep clock of the legacy protocol: every field lives in the seven wire bytes of one clock
// item, so what the caller sets is exactly what the device receives.
class LegacySleepClock final : public InteractiveCmd::SleepClockBase
{
public:
    LegacySleepClock()
        : SleepClockBase(InteractiveCmd::LegacySleepClockTag)
    {
    }
    explicit LegacySleepClock(const CommunicationCmd::SleepClockItem &item)
        : SleepClockBase(InteractiveCmd::LegacySleepClockTag)
        , _item(item)
    {
    }

    // Taken only when bytes is exactly one item long.
    void fromByteArray(const QByteArray &bytes) override;
    void setId(int id) override { _item.id = static_cast<std::int8_t>(id); }
    int id() const override { return _item.id; }
    void setStartTime(const QTime &time) override;
    QTime startTime() const override { return QTime(_item.startHour, _item.startMinute); }
    void setEndTime(const QTime &time) override;
    QTime endTime() const override { return QTime(_item.endHour, _item.endMinute); }
    void setEnabled(bool enabled) override { _item.enabled = enabled ? 1 : 0; }
    bool isEnabled() const override { return _item.enabled != 0; }
    void setWeekdayEnabled(int day, bool enabled) override;
    void setWeekdayEnabledVal(const QList<bool> &days) override;
    bool isWeekdayEnabled(int day) const override;
    QList<bool> weekdayEnabledVal() const override;
    QByteArray toByteArray() const override { return _item.toByteArray(); }

    const CommunicationCmd::SleepClockItem &item() const { return _item; }

private:
    CommunicationCmd::SleepClockItem _item;
};

} // namespace __LegacyCmdHandler
