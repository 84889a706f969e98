/*
 * Sets the disposition of SIGPIPE to ignore for the whole process, every thread included.
 */
#include "platform/brokenpipe.h"

#include <csignal>

namespace Platform {

void ignoreBrokenPipe()
{
    struct sigaction action { };
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
}

} // namespace Platform
