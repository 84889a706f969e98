#pragma once

namespace Platform {

// Raises the soft limit of open descriptors to the hard limit and returns the limit now in force
// (-1 when it cannot be read). A fleet holds several sockets per device, far above the usual 1024.
long raiseOpenFileLimit();

} // namespace Platform
