#include "device/authbinder.h"

namespace __Device {

_AuthBinder::~_AuthBinder() = default;

int _AuthBinder::bind(const Operation &operation, const Device::AuthResultEx &result)
{
    Q_UNUSED(operation);
    Q_UNUSED(result);
    return -1;
}

int _AuthBinder::bindDefault(const Device::AuthResultEx &result)
{
    Q_UNUSED(result);
    return -1;
}

} // namespace __Device
