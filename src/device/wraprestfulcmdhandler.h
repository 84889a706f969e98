#pragma once

#include "command/restful/restfulcmdhandler.h"
#include "device/wrapcmdhandler.h"

namespace __Device {

// The RESTful handler a device creates once its verified type and firmware allow it.
class _WrapRESTfulCmdHandler final : public _WrapCmdHandlerOver<RESTfulCmdHandler>
{
public:
    explicit _WrapRESTfulCmdHandler(Device *device, RESTfulReqHandler *sink = nullptr)
        : _WrapCmdHandlerOver<RESTfulCmdHandler>(device, sink)
    {
    }
};

} // namespace __Device
