#pragma once

#include "device/routines/interactivecmdroutinehandler.h"
#include "device/routines/legacyroutinequeryhandler.h"

// How long the program waits for a simulated device in the tests. The simulated devices answer
// from the test's own thread, which a busy machine keeps from them for most of a second while it
// builds a page or a table; a request waits long enough to ride that out, so that no device is
// taken for down, and no command for lost, only because the test was busy. A device that is
// really silent is still found down within a few seconds: four missed queries in a row.
namespace PeerTiming {

// Resend period and number of sends of a legacy request: it fails after 1.5 s without an answer.
constexpr int SenderInterval = 500;
constexpr int SenderSends = 3;
// The routines look at each device this often, so that its state follows within a second.
constexpr int RoutinePeriod = 200;

// The routines of every device made from now on: their queries and their period.
inline void shortenRoutines()
{
    LegacyRoutineQueryHandlerFactory::instance()->setSenderTiming(SenderInterval, SenderSends);
    DeviceRoutineHandler::instance()->setPeriodOverride(RoutinePeriod);
    InstantRoutineHandler::instance()->setPeriodOverride(RoutinePeriod);
}

} // namespace PeerTiming
