/*
 * Runs one device's background change as a queued job. An empty picture list means a reset, both
 * in operation() and in start(), so the two tests must stay alike or statuses would be filed under
 * the wrong operation. The command handler is fetched anew on each call, because it becomes null
 * once the device handler is disposed.
 */
#include "command/sequence/homescreenbackgroundsequencedelegate.h"

#include "command/interface/interactivecmdhandler.h"
#include "command/legacy/homescreenbackgrounduploader.h"
#include "devopt/optioncatalogue.h"
#include "legacy/operationstatusmsg.h"

#include <QDebug>

namespace {

constexpr unsigned GeneralNotSupported = 10;
constexpr int RefusedStatus = 4;

} // namespace

HomeScreenBackgroundSequenceDelegate::HomeScreenBackgroundSequenceDelegate(const QSharedPointer<SequenceHandler> &handler,
                                                                           const QString &key)
    : _SequenceDelegate(handler, key)
{
}

HomeScreenBackgroundSequenceDelegate::HomeScreenBackgroundSequenceDelegate(
    const QSharedPointer<SequenceHandler> &handler, const QString &key, const homescreenconfig::BackgroundSetting &setting)
    : _SequenceDelegate(handler, key)
    , _setting(setting)
{
}

Operation HomeScreenBackgroundSequenceDelegate::operation() const
{
    if (_setting.images.isEmpty())
        return DevOptDef::HOME_SCREEN_BACKGROUND_OPT::RESET_OPT(false);
    return DevOptDef::HOME_SCREEN_BACKGROUND_OPT::SET_OPT(false);
}

bool HomeScreenBackgroundSequenceDelegate::isRunning() const
{
    InteractiveCmdHandler *handler = commandHandler();
    return handler && handler->isHomeScreenBackgroundRunning();
}

int HomeScreenBackgroundSequenceDelegate::start()
{
    InteractiveCmdHandler *handler = commandHandler();
    // A missing handler and a background already running both give -1, with the job's state left
    // untouched.
    if (!handler || handler->isHomeScreenBackgroundRunning())
        return -1;
    // Reset before the handler is called, since a status reported during that call would otherwise
    // be overwritten here.
    _state = e_Running;
    _progress = 0.0;
    _pending = false;
    if (handler->isRESTful()) {
        qDebug() << "HomeScreenBackgroundSequenceDelegate::start RESTful handler has no background upload"
                 << description();
        // The refusal travels as an error event, which onStatus() turns into e_Error, so start()
        // itself still returns 0.
        handler->notifyStatus(operation(), EventType(getGeneralErrorMsg(GeneralNotSupported), RefusedStatus, true));
        return 0;
    }
    if (_setting.images.isEmpty())
        handler->resetHomeScreenBackground();
    else
        handler->uploadHomeScreenBackground(_setting);
    return 0;
}

int HomeScreenBackgroundSequenceDelegate::cancel()
{
    InteractiveCmdHandler *handler = commandHandler();
    if (!handler || !handler->isHomeScreenBackgroundRunning())
        return -1;
    // The state is not changed here; it becomes e_Cancelled when onStatus() receives a cancel
    // event.
    handler->cancelHomeScreenBackground();
    return 0;
}

double HomeScreenBackgroundSequenceDelegate::progressFromText(const QString &text, bool *ok) const
{
    bool parsed = false;
    const double percent = _HomeScreenBackgroundUploader::percentFromProgressText(text, &parsed);
    // A text the uploader's parser cannot read goes on to the handler's own parser. With no
    // handler left, the failed parse is the answer and ok is set to false.
    if (parsed || !commandHandler()) {
        if (ok)
            *ok = parsed;
        return percent;
    }
    return commandHandler()->progressPercentFromText(text, ok);
}
