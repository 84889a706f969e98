#include "command/legacy/timercallbackhandler.h"

namespace __LegacyCmdHandler {

_TimerCallbackHandler::_TimerCallbackHandler(QObject *owner)
    : _timer(new QTimer(owner))
{
    _timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(_timer, &QTimer::timeout, _timer, [this] { onTimeout(); });
}

_TimerCallbackHandler::~_TimerCallbackHandler()
{
    delete _timer;
}

void _TimerCallbackHandler::start(int msecs, int repeatCount)
{
    _repeatCount = repeatCount;
    _timer->start(qMax(0, msecs));
}

void _TimerCallbackHandler::stop()
{
    _timer->stop();
}

bool _TimerCallbackHandler::isActive() const
{
    return _timer->isActive();
}

void _TimerCallbackHandler::onTimeout()
{
    if (_repeatCount == 0)
        _timer->stop();
    else if (_repeatCount > 0)
        --_repeatCount;
    if (_callback.function)
        _callback.function(_callback.context);
}

} // namespace __LegacyCmdHandler
