/*
 * Works off queued background uploads and resets against a device's download service. The public
 * entry points only fill the queue and arm the timer; runNext takes the front job, checks it and
 * sends the request, and the request's callbacks report progress and the outcome. onReply ends the
 * request and arms the timer for the next job. Between send and reply, _inFlight, _currentCmd,
 * _currentSubopt and _responseBuffer describe the one running request, and the callbacks rely on
 * them.
 */
#include "command/legacy/homescreenbackgrounduploader.h"

#include "command/interface/capabilityhelpers.h"
#include "command/restful/restfulcmdhandler.h"
#include "core/messages.h"
#include "core/mysetting.h"
#include "devopt/operation.h"
#include "legacy/operationstatusmsg.h"
#include "transport/rest/restfulapi.h"
#include "transport/rest/restfultracker.h"

#include <QDebug>

#include <cmath>

namespace {

constexpr int MsgActionCanceled = 47;
constexpr int MsgStartSynchronization = 48;
constexpr int MsgSynchronizationFinished = 49;
constexpr int MsgUploading = 95;
constexpr unsigned GeneralBusy = 4;
constexpr unsigned GeneralSomethingWrong = 5;
constexpr unsigned GeneralNotSupported = 10;

constexpr const char *TrackerName = "_HomeScreenBackgroundUploader::_tracker";

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// The outcome of a finished request by its HTTP status.
struct ReplyOutcome
{
    QString message;
    bool error = true;
    int status = 3;
};

// Judges by the HTTP status alone, not by the reply body. A cancelled request (499) counts as a
// regular end with status 2 and no error, 599 gives status 0, and a code not listed, such as 500,
// falls to the default with status 3.
ReplyOutcome outcomeOf(int httpStatus, int cmd, int subopt)
{
    switch (httpStatus) {
    case 200: return {message(MsgSynchronizationFinished), false, 2};
    case 499: return {message(MsgActionCanceled), false, 2};
    case 599: return {getOperationStatusMsg(cmd, subopt, 0, 0), true, 0};
    case 400: return {getOperationStatusMsg(cmd, subopt, 3, 2), true, 3};
    default: return {getOperationStatusMsg(cmd, subopt, 3, 3), true, 3};
    }
}

} // namespace

// The request takes the tracker's pointer, so _tracker must stay declared before _request in the
// class: members are initialised in declaration order.
_HomeScreenBackgroundUploader::_HomeScreenBackgroundUploader(const DeviceSource *source,
                                                             const InteractiveCmdHandler::ReplyCallback &replyCallback)
    : _source(source)
    , _tracker(new RESTfulTracker)
    , _request(QString(), QLatin1String(RESTfulCmdHandler::DefaultUser),
               MySetting::getInstance()->get(QLatin1String(RESTfulCmdHandler::DefaultPasswordKey),
                                             QLatin1String(RESTfulCmdHandler::DefaultPassword)),
               QString(), RESTfulAPI::instance(), static_cast<RESTfulObjTracker *>(_tracker), nullptr)
    , _replyCallback(replyCallback)
{
    _tracker->name = QLatin1String(TrackerName);
    _request.timeout = TimeoutMs;
    _request.maxReplyBytes = MaxReplyBytes;
    _request.progressCallback = {&_HomeScreenBackgroundUploader::restfulProgressCallback, this};
    _request.replyCallback = {&_HomeScreenBackgroundUploader::restfulReplyCallback, this};
    _request.dataCallback = {&_HomeScreenBackgroundUploader::restfulReplyDataCallback, this};
    _timer.function = &_HomeScreenBackgroundUploader::runNextJob;
    _timer.context = this;
}

_HomeScreenBackgroundUploader::~_HomeScreenBackgroundUploader()
{
    // Deleting the tracker aborts what is still in flight, so no callback reaches us afterwards.
    delete _tracker;
    _timer.timer.stop();
    _timer.function = nullptr;
}

void _HomeScreenBackgroundUploader::setPorts(int securePort, int plainPort)
{
    _securePort = securePort;
    _plainPort = plainPort;
}

QString _HomeScreenBackgroundUploader::trackerName() const
{
    return _tracker->name;
}

// Without a source each job counts as unsupported. The true result is also what allows target() to
// use _source unchecked.
bool _HomeScreenBackgroundUploader::isSupported() const
{
    if (!_source)
        return false;
    return supportsCustomHomeScreenBackground(_source->deviceType(), _source->firmwareVersion(), _source->featureList());
}

// Call only after isSupported() returned true. With the default ports a device with the secure
// server is addressed by https on 9440, another one by plain http on 9445.
void _HomeScreenBackgroundUploader::target()
{
    const QString address = _source->deviceIp();
    const bool secure =
        supportsSecureDownloadServer(_source->deviceType(), _source->firmwareVersion(), _source->featureList());
    _request.setHost(address);
    _request.setPort(secure ? _securePort : _plainPort);
    _request.https = secure;
    _tracker->name = QLatin1String(TrackerName) + QStringLiteral(", ip:") + address;
}

void _HomeScreenBackgroundUploader::uploadHomeScreenBackground(const homescreenconfig::BackgroundSetting &setting)
{
    _Job job;
    job.subopt = SetSubOperation;
    if (isSupported()) {
        target();
        // The job keeps its own copy, since the caller's setting may be gone by the time the timer
        // takes the job.
        job.upload = std::make_unique<homescreenconfig::BackgroundSetting>(setting);
    } else {
        job.unsupported = true;
    }
    enqueue(std::move(job));
}

void _HomeScreenBackgroundUploader::resetHomeScreenBackground()
{
    _Job job;
    job.subopt = ResetSubOperation;
    if (isSupported())
        target();
    else
        job.unsupported = true;
    enqueue(std::move(job));
}

void _HomeScreenBackgroundUploader::cancelHomeScreenBackground()
{
    if (isHomeScreenBackgroundRunning())
        _tracker->cancelAll();
}

// Also asks for support, so a request in flight reads as not running, and cancelling does nothing,
// once the source no longer reports custom backgrounds.
bool _HomeScreenBackgroundUploader::isHomeScreenBackgroundRunning() const
{
    return _inFlight && isSupported();
}

void _HomeScreenBackgroundUploader::enqueue(_Job job)
{
    _queue.push_back(std::move(job));
    armTimer();
}

// Each tick handles one job, so a path that finishes a job must arm the timer again or the
// remaining jobs stand still.
void _HomeScreenBackgroundUploader::armTimer()
{
    if (_queue.empty())
        return;
    _timer.remaining = 1;
    _timer.timer.start(0);
}

void _HomeScreenBackgroundUploader::runNextJob(void *context)
{
    if (context)
        static_cast<_HomeScreenBackgroundUploader *>(context)->runNext();
}

void _HomeScreenBackgroundUploader::runNext()
{
    if (_queue.empty())
        return;
    // Taken off the queue before any report, so a callback that queues another job finds the queue
    // consistent.
    _Job job = std::move(_queue.front());
    _queue.pop_front();

    if (job.unsupported) {
        // Armed before the report, so the next job is already scheduled when the owner's callback
        // runs.
        armTimer();
        report(getGeneralErrorMsg(GeneralNotSupported), true, 4, OptionId, job.subopt);
        return;
    }
    // The reply of the request in flight restarts the queue.
    if (_inFlight) {
        // Not armed here, unlike the other refusals: with the request still running, the next tick
        // would only refuse the next job too.
        report(getGeneralErrorMsg(GeneralBusy), true, 4, OptionId, job.subopt);
        return;
    }
    // Without rules nothing may be sent; the job still ends, so a batch waiting on it goes on.
    if (!delegate()) {
        qDebug() << "_HomeScreenBackgroundUploader::runNextJob no validator delegate";
        armTimer();
        report(getGeneralErrorMsg(GeneralSomethingWrong), true, 4, OptionId, job.subopt);
        return;
    }
    const Operation op = Operation::find(OptionId, job.subopt);
    const CmdValidator::Verdict verdict =
        delegate()->validate(op.accessKind() == Operation::rd, false, OptionId, job.subopt);
    if (!verdict.accepted) {
        armTimer();
        report(verdict.message, true, 4, OptionId, job.subopt);
        return;
    }

    // Set before the send, because the callbacks report under these values and measure their
    // progress steps from this percentage.
    _lastPercent = 0.0;
    _currentCmd = OptionId;
    _currentSubopt = job.subopt;
    // Must name the same request that is sent below, since the tracker is asked for it by this
    // code.
    const int code = job.subopt == SetSubOperation ? UploadCode : ResetCode;
    // A fresh buffer for each request. Its address identifies the request: onReplyData and onReply
    // touch the buffer only when the address they are given matches.
    _responseBuffer = std::make_unique<QByteArray>();
    _request.setUserData(_responseBuffer.get());
    const int result = job.subopt == SetSubOperation ? _request.customizedbackgroundUploadfile(*job.upload)
                                                     : _request.customizedbackgroundReset();
    _request.setUserData(nullptr);
    job.upload.reset();

    // A request the client refused or dropped never calls back: say so now instead of leaving the
    // job started forever.
    if (result != 0 || !_tracker->isPending(code, 0)) {
        qWarning() << "_HomeScreenBackgroundUploader::runNextJob request not sent, code" << code << "result" << result;
        _responseBuffer.reset();
        armTimer();
        report(getOperationStatusMsg(OptionId, job.subopt, 3, 3), true, 4, OptionId, job.subopt);
        return;
    }
    // Set before the report, so a callback asking isHomeScreenBackgroundRunning() already sees the
    // request. The timer is not armed on this path; onReply does that.
    _inFlight = true;
    report(message(MsgStartSynchronization), false, 1, OptionId, job.subopt);
}

void _HomeScreenBackgroundUploader::restfulProgressCallback(void *context, const RESTfulParam *, qint64 total,
                                                            qint64 sent)
{
    if (context)
        static_cast<_HomeScreenBackgroundUploader *>(context)->onProgress(total, sent);
}

// Thins out progress to steps of ProgressStep. Starting from 0, 10 of 1000 bytes (1%) is silent,
// 30 (3%) is reported and becomes the new base, 50 (5%) is only 2 points on and silent, and 60
// (6%) is reported.
void _HomeScreenBackgroundUploader::onProgress(qint64 total, qint64 sent)
{
    // The size is not known yet: there is nothing to say.
    if (total <= 0)
        return;
    const double percent = double(sent) / double(total) * 100.0;
    double step = percent - _lastPercent;
    // The count went backwards, as from 60% to 10%: measuring restarts at 0, so the step is 10 and
    // is reported.
    if (step < 0) {
        _lastPercent = 0.0;
        step = percent;
    }
    // A value of 100% or more is reported even after a small step, so 99% followed by 100% still
    // shows the end.
    if (step >= ProgressStep)
        _lastPercent = percent;
    else if (int(percent) < 100)
        return;
    report(progressText(percent), false, 1, _currentCmd, _currentSubopt);
}

// percentFromProgressText() reads this exact form back, so the two must change together.
QString _HomeScreenBackgroundUploader::progressText(double percent)
{
    return message(MsgUploading) + u' ' + QString::number(percent, 'f', 2) + u'%';
}

double _HomeScreenBackgroundUploader::percentFromProgressText(const QString &text, bool *ok)
{
    const QString prefix = message(MsgUploading) + u' ';
    bool parsed = false;
    double percent = 0.0;
    if (text.startsWith(prefix) && text.endsWith(u'%')) {
        // Drops the prefix and the closing percent sign: "Uploading 42.50%" has 16 characters and
        // a prefix of 10, leaving 16 - 10 - 1 = 5, "42.50".
        const QString number = text.mid(prefix.size(), text.size() - prefix.size() - 1);
        percent = number.toDouble(&parsed);
        parsed = parsed && std::isfinite(percent);
    }
    if (ok)
        *ok = parsed;
    return parsed ? percent : 0.0;
}

void _HomeScreenBackgroundUploader::restfulReplyDataCallback(void *context, const RESTfulParam *request,
                                                             const QByteArray &data)
{
    if (context && request)
        static_cast<_HomeScreenBackgroundUploader *>(context)->onReplyData(request, data);
}

void _HomeScreenBackgroundUploader::onReplyData(const RESTfulParam *request, const QByteArray &data)
{
    // Only the length: a body from the network is never logged as it came.
    qDebug() << "_HomeScreenBackgroundUploader::restfulReplyDataCallback" << data.size() << "bytes";
    // Data of a request that does not own the current buffer is not stored, though the report
    // below is still made.
    if (request->userData && request->userData == _responseBuffer.get())
        _responseBuffer->append(data);
    report(getOperationStatusMsg(_currentCmd, _currentSubopt, 1, 0), false, 1, _currentCmd, _currentSubopt);
}

void _HomeScreenBackgroundUploader::restfulReplyCallback(void *context, const RESTfulParam *request, int status)
{
    if (context && request)
        static_cast<_HomeScreenBackgroundUploader *>(context)->onReply(request, status);
}

void _HomeScreenBackgroundUploader::onReply(const RESTfulParam *request, int status)
{
    qDebug() << "_HomeScreenBackgroundUploader::restfulReplyCallback" << request->opt << request->url << status;
    // Every finished request gets its final report, whether or not it carried a buffer.
    const ReplyOutcome outcome = outcomeOf(status, _currentCmd, _currentSubopt);
    // Cleared before the report, so the owner's callback no longer sees a running request and the
    // next tick may send.
    _inFlight = false;
    if (request->userData && request->userData == _responseBuffer.get())
        _responseBuffer.reset();
    armTimer();
    report(outcome.message, outcome.error, outcome.status, _currentCmd, _currentSubopt);
}

void _HomeScreenBackgroundUploader::report(const QString &text, bool error, int status, int cmd, int subopt)
{
    _replyCallback.call(text, error, status, cmd, subopt, nullptr);
}
