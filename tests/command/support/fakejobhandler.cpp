/*
 * Reports from the test, through deviceReport(), and from the uploader, through its reply
 * callback, meet in report(), which delivers them and then dispatches them as status events. The
 * job calls append their names to one list, so a test can check their order across slideshow and
 * background jobs. After that a background call goes to the uploader if useUploader() has created
 * one, and otherwise at most sets a flag.
 */
#include "support/fakejobhandler.h"

#include "devopt/operation.h"

FakeJobHandler::FakeJobHandler(const QString &ip, int kind)
    : InteractiveCmdHandler(kind, nullptr)
    , _ip(ip)
{
    setStatusHandler(QSharedPointer<StatusHandler>::create());
}

FakeJobHandler::~FakeJobHandler()
{
    // While ip() still answers, so that queues can match the handler.
    dispose();
    // The uploader was given a raw pointer to this handler, so it goes while the handler's members
    // still exist.
    _uploader.reset();
}

_HomeScreenBackgroundUploader &FakeJobHandler::useUploader()
{
    // Created on first use; later calls return the same uploader with its state.
    if (!_uploader) {
        _uploader = std::make_unique<_HomeScreenBackgroundUploader>(
            this, ReplyCallback{&CallbackAdapters::forward<&FakeJobHandler::report>, this});
    }
    return *_uploader;
}

void FakeJobHandler::deviceReport(const QString &message, bool error, int status, int cmd, int subopt)
{
    report(message, error, status, cmd, subopt, nullptr);
}

double FakeJobHandler::slideshowProgressPercent(const QString &text, bool *ok)
{
    return progressPercentFromText(text, ok);
}

InteractiveCmd::SleepTimer FakeJobHandler::sleepClockList(const QByteArray &, bool *ok)
{
    // ok may be null. False marks the empty result as a failure.
    if (ok)
        *ok = false;
    return {};
}

void FakeJobHandler::report(const QString &message, bool error, int status, int cmd, int subopt, const QByteArray *data)
{
    deliverReport(message, error, status, cmd, subopt, data);
    // The reply callback comes first, so it has run before the status event goes out. Without a
    // status handler only the callback is served.
    if (const QSharedPointer<StatusHandler> status_ = statusHandler())
        status_->dispatch(Operation::find(cmd, subopt), EventType(message, status, error), this);
}

void FakeJobHandler::startSlideshowUpload()
{
    calls.append(QStringLiteral("start"));
    slideshowRunning = true;
}

void FakeJobHandler::stopSlideshowUpload()
{
    // slideshowRunning stays true, because asking for a stop does not yet end the upload.
    calls.append(QStringLiteral("stop"));
}

void FakeJobHandler::uploadHomeScreenBackground(const homescreenconfig::BackgroundSetting &setting)
{
    calls.append(QStringLiteral("upload"));
    if (_uploader)
        _uploader->uploadHomeScreenBackground(setting);
    else
        backgroundRunning = true;
}

void FakeJobHandler::resetHomeScreenBackground()
{
    calls.append(QStringLiteral("reset"));
    if (_uploader)
        _uploader->resetHomeScreenBackground();
    else
        backgroundRunning = true;
}

void FakeJobHandler::cancelHomeScreenBackground()
{
    calls.append(QStringLiteral("cancel"));
    if (_uploader)
        _uploader->cancelHomeScreenBackground();
}

bool FakeJobHandler::isHomeScreenBackgroundRunning()
{
    return _uploader ? _uploader->isHomeScreenBackgroundRunning() : backgroundRunning;
}
