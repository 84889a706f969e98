/*
 * Copies a sleep clock's fields into the request builder's entry and back. Both functions must
 * cover the same fields, since one handled on one side only would be lost on a round trip.
 */
#include "command/restful/restfulsleepclock.h"

namespace __RESTfulCmdHandler {

RESTfulReq::SleepTimerData RESTfulSleepClock::timerData() const
{
    RESTfulReq::SleepTimerData data;
    data.id = id();
    data.startTime = startTime();
    data.endTime = endTime();
    data.isEnabled = isEnabled();
    // The entry's own array sets the number of days, so the index stays inside it.
    for (int day = 0; day < int(data.weekdayEnabled.size()); ++day)
        data.weekdayEnabled[size_t(day)] = isWeekdayEnabled(day);
    return data;
}

void RESTfulSleepClock::setTimerData(const RESTfulReq::SleepTimerData &data)
{
    setId(data.id);
    setStartTime(data.startTime);
    setEndTime(data.endTime);
    setEnabled(data.isEnabled);
    for (int day = 0; day < int(data.weekdayEnabled.size()); ++day)
        setWeekdayEnabled(day, data.weekdayEnabled[size_t(day)]);
}

} // namespace __RESTfulCmdHandler
