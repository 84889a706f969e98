#pragma once

namespace Platform {

// Makes a write to a connection that the peer has closed fail with an error code instead of
// ending the process with SIGPIPE, as libuv leaves that signal alone. Safe to call repeatedly.
void ignoreBrokenPipe();

} // namespace Platform
