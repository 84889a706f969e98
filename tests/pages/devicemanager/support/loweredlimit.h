#pragma once

#include <QtGlobal>

#include <sys/resource.h>

#include "platform/resourcelimits.h"

// The soft descriptor limit lowered for the object's span, so that room descriptors are left
// above the reserve now; the old limit comes back when it goes.
class LoweredLimit
{
public:
    explicit LoweredLimit(long room)
    {
        getrlimit(RLIMIT_NOFILE, &_saved);
        const long open = Platform::openDescriptorCount();
        long limit = open + room;
        while (limit - Platform::reservedDescriptors(limit) - open < room)
            ++limit;
        rlimit low = _saved;
        low.rlim_cur = rlim_t(limit);
        _ok = open > 0 && rlim_t(limit) <= _saved.rlim_max && setrlimit(RLIMIT_NOFILE, &low) == 0;
    }
    ~LoweredLimit() { setrlimit(RLIMIT_NOFILE, &_saved); }
    Q_DISABLE_COPY_MOVE(LoweredLimit)

    bool ok() const { return _ok; }

private:
    rlimit _saved {};
    bool _ok = false;
};
