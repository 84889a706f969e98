#pragma once

#include <QString>

namespace Platform {

// Opens a local file with the desktop's default application for its type, without a shell;
// false when the desktop has no way to open it.
bool openWithDefaultApplication(const QString &path);

} // namespace Platform
