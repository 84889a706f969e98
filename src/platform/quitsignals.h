#pragma once

class QObject;

namespace Platform {

// Turns SIGTERM, SIGINT and SIGHUP (the session ending, a service manager or ZeloDesk stopping the
// program) into QCoreApplication::quit(), so that the program leaves through the end of its main()
// as from its own Exit instead of dying where it stands. The signal handler only writes to a pipe
// that the event loop of the calling thread reads. Call once, after the application object exists;
// parent owns the pipe's reader.
void quitOnTerminationSignals(QObject *parent);

} // namespace Platform
