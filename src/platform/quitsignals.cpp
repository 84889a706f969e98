/*
 * Turns SIGTERM, SIGINT and SIGHUP into an ordinary Qt quit. The handler only writes the signal
 * number into a socket pair; the notifier on the other end wakes the event loop, which calls quit
 * outside the signal handler.
 */
#include "platform/quitsignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QObject>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <initializer_list>
#include <sys/socket.h>
#include <unistd.h>

namespace Platform {

namespace {

int signalWriteEnd = -1;

void onTerminationSignal(int signal)
{
    // write may change errno while the interrupted code has yet to read its own.
    const int saved = errno;
    const char byte = char(signal);
    // A full pipe already holds a quit to come.
    [[maybe_unused]] const ssize_t written = ::write(signalWriteEnd, &byte, 1);
    errno = saved;
}

} // namespace

void quitOnTerminationSignals(QObject *parent)
{
    int ends[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0) {
        qWarning() << "quitOnTerminationSignals : no pipe for the signals; they end the program at once";
        return;
    }
    // Must be set before the handlers are installed below, as they write to it.
    signalWriteEnd = ends[1];
    auto *notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [read = ends[0]] {
        char byte = 0;
        // Empties the non-blocking socket, so several signals cause one quit and the last is
        // logged.
        while (::read(read, &byte, 1) == 1) {
        }
        qDebug() << "quitOnTerminationSignals : signal" << int(byte) << "; quitting";
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

} // namespace Platform
