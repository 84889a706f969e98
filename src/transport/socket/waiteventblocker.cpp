/*
 * Blocks its caller in a local event loop that either a single-shot timer or exit() ends; _done
 * tells wait() which of them came.
 */
#include "transport/socket/waiteventblocker.h"

#include <QEventLoop>
#include <QTimer>

namespace SocketManagerUV {

WaitEventBlocker::WaitEventBlocker(QObject *parent)
    : QObject(parent)
{
}

bool WaitEventBlocker::wait(int msecs)
{
    _done = false;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer); // a caller that asks for 500 ms must not get 475
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(qMax(0, msecs));
    _loop = &loop;
    loop.exec();
    // The loop dies with this call, so a later exit() must find null.
    _loop = nullptr;
    return _done;
}

void WaitEventBlocker::exit()
{
    _done = true;
    if (_loop)
        _loop->quit();
}

} // namespace SocketManagerUV
