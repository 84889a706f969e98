#pragma once

#include "command/interface/sequencehandler.h"

namespace __Device {

// The status handler both handlers of a device share, so that job queues follow a device's
// jobs whichever handler runs them.
class _WrapStatusHandler final : public SequenceHandler::StatusHandler
{
public:
    _WrapStatusHandler() = default;
};

} // namespace __Device
