#include "platform/resourcelimits.h"

#include <QDebug>

#include <algorithm>

#include <dirent.h>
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

long openFileLimit()
{
    rlimit limit {};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return -1;
    return static_cast<long>(limit.rlim_cur);
}

long openDescriptorCount()
{
    DIR *table = opendir("/proc/self/fd");
    if (!table)
        return -1;
    long count = 0;
    while (const dirent *entry = readdir(table)) {
        if (entry->d_name[0] != '.')
            ++count;
    }
    closedir(table);
    // The table's own descriptor was open while it was read.
    return std::max(0L, count - 1);
}

long reservedDescriptors(long limit)
{
    if (limit <= 0)
        return 0;
    // A sixteenth of a large limit, at least 256, but never more than half of a small one.
    return std::min(limit / 2, std::max(256L, limit / 16));
}

} // namespace Platform
