#include "platform/resourcelimits.h"

#include <QDebug>

#include <sys/resource.h>

namespace Platform {

long raiseOpenFileLimit()
{
    rlimit limit {};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return -1;
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    const long value = limit.rlim_cur == RLIM_INFINITY ? -1 : static_cast<long>(limit.rlim_cur);
    qDebug() << "Platform::raiseOpenFileLimit open file limit" << value;
    return value;
}

} // namespace Platform
