#pragma once

namespace Platform {

// Raises the soft limit of open descriptors to the hard limit and returns the limit now in force
// (-1 when it cannot be read). A fleet holds several sockets per device, far above the usual 1024.
long raiseOpenFileLimit();

// The soft limit of open descriptors in force now; -1 when there is none or it cannot be read.
long openFileLimit();

// How many descriptors the process has open now; -1 when that cannot be learnt. It reads the
// process's descriptor table, so its cost grows with the number open: callers count now and then,
// not per socket.
long openDescriptorCount();

// The descriptors kept out of the fleet's reach under a limit: Qt makes a pipe for every thread
// it starts, and files, logs, TLS and HTTP connections open their own. A thread that gets no
// pipe ends the process, so what grows with the fleet stops at this reserve instead.
long reservedDescriptors(long limit);

} // namespace Platform
