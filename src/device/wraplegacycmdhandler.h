#pragma once

#include "command/legacy/legacycmdhandler.h"
#include "device/wrapcmdhandler.h"

namespace __Device {

// The legacy handler a device owns from its construction to its destruction.
class _WrapLegacyCmdHandler final : public _WrapCmdHandlerOver<LegacyCmdHandler>
{
public:
    explicit _WrapLegacyCmdHandler(Device *device, SocketManagerUV::SocketManager *socketManager = nullptr)
        : _WrapCmdHandlerOver<LegacyCmdHandler>(device, socketManager)
    {
    }
};

} // namespace __Device
