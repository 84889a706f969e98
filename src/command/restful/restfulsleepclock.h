#pragma once

#include "command/interface/interactivecmd.h"
#include "transport/rest/restfulreq.h"

namespace __RESTfulCmdHandler {

// A sleep clock of the RESTful path: plain storage of the fields, handed to the request builder
// as a sleep-timer entry.
class RESTfulSleepClock final : public __InteractiveCmd::DefaultSleepClock
{
public:
    RESTfulSleepClock()
        : DefaultSleepClock(InteractiveCmd::RESTfulSleepClockTag)
    {
    }

    RESTfulReq::SleepTimerData timerData() const;
    void setTimerData(const RESTfulReq::SleepTimerData &data);
};

} // namespace __RESTfulCmdHandler
