#include "core/routinetimerservice.h"

#include "core/defaultroutinetimerservice.h"

#include <atomic>

namespace {
std::atomic<RoutineTimerService *> installedService{nullptr};
}

RoutineTimerService *RoutineTimerService::instance()
{
    if (RoutineTimerService *service = installedService.load())
        return service;
    // Never destroyed: handles booked on it may live until the process ends.
    static RoutineTimerService *const builtIn = new DefaultRoutineTimerService;
    return builtIn;
}

void RoutineTimerService::install(RoutineTimerService *service)
{
    installedService.store(service);
}
