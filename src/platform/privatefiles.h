#pragma once

#include <QString>

#include <sys/types.h>

namespace Platform {

// Files that hold secrets (settings, databases, logs) are never readable by others, not even for
// a moment: folders are made owner-only as they are created, files are created owner-only, and
// what an earlier run left looser is tightened.

// Creates path and every missing folder above it as 0700 whatever the umask; true when path is a
// folder afterwards. Folders that exist already keep their mode.
bool makePrivateFolder(const QString &path);

// Takes group and other access away from an existing file (0600) or folder (0700). True when it
// was looser and is owner-only now; false when it was fine, is missing or cannot be changed.
bool tightenToOwner(const QString &path);

// While one lives, every file and folder the process creates starts owner-only (umask 077),
// including the temporary and lock files that Qt makes beside a file it rewrites. The umask is
// process-wide: keep the scope short.
class OwnerOnlyCreation final
{
public:
    OwnerOnlyCreation();
    ~OwnerOnlyCreation();
    OwnerOnlyCreation(const OwnerOnlyCreation &) = delete;
    OwnerOnlyCreation &operator=(const OwnerOnlyCreation &) = delete;

private:
    mode_t _previous = 0;
};

} // namespace Platform
