#pragma once

#include <QString>

namespace Platform {

// Opens a local file with the desktop's default action for its type, as a double click in the
// file manager would: xdg-open with the absolute path as its one argument, never through a shell
// and without changing the working directory. True when the desktop reported that it opened the
// file; waits at most timeoutMs for that answer. Safe to call from any thread.
bool openWithDesktop(const QString &absolutePath, int timeoutMs = 15000);

// The same opener started detached, for the GUI thread: nothing waits for the desktop's answer,
// which only the log hears of. True when xdg-open was started.
bool openWithDesktopDetached(const QString &absolutePath);

} // namespace Platform
