#pragma once

#include "command/interface/interactivecmdhandler.h"
#include "core/timercallback.h"
#include "devopt/backgroundsetting.h"
#include "devopt/cmdvalidator.h"
#include "devopt/devicefeaturelist.h"
#include "transport/rest/restfulreq.h"

#include <QByteArray>
#include <QString>

#include <deque>
#include <memory>

class RESTfulTracker;

// Sends home-screen backgrounds of one legacy device to the device's download service: an upload
// of pictures (option 455, sub-operation 0) or a reset to the device's own picture (455.1). Jobs
// wait in a queue that a zero-delay timer works off one job per tick; one request is in flight
// at a time, and a job taken while one is in flight is refused with status 4, not kept.
//
// Every job ends in reports to the owner's callback: "Start synchronization." (status 1), then
// "Uploading p.pp%" steps of at least 2.5 points (status 1), then the outcome by HTTP status
// (2 finished or cancelled, 0 timed out, 3 failed). A job that cannot run at all (device without
// custom backgrounds, no validator rules, refused by the rules, nothing sent) gets one status-4
// report, so nobody waits for it. The reports are always delivered from the event loop, never
// from inside an entry point. GUI thread only.
class _HomeScreenBackgroundUploader final : public CmdValidator
{
public:
    // What the uploader reads of its device each time a job is queued.
    class DeviceSource
    {
    public:
        DeviceSource() = default;
        virtual ~DeviceSource() = default;
        Q_DISABLE_COPY_MOVE(DeviceSource)

        virtual QString deviceIp() const = 0;
        virtual int deviceType() const = 0;
        virtual QString firmwareVersion() const = 0;
        virtual DevDef::DEVICE_FEATURE_LIST featureList() const = 0;
    };

    static constexpr int OptionId = 455;
    static constexpr int SetSubOperation = 0;
    static constexpr int ResetSubOperation = 1;
    static constexpr int UploadCode = 183;
    static constexpr int ResetCode = 184;
    // The device's download service: over TLS where the device has the secure one, else plain.
    static constexpr int SecurePort = 9440;
    static constexpr int PlainPort = 9445;
    static constexpr int TimeoutMs = 10000;
    // A device answers an upload or a reset with a short status; a longer reply fails the job.
    static constexpr qint64 MaxReplyBytes = 64 * 1024;
    static constexpr double ProgressStep = 2.5;

    // source is not owned and outlives the uploader; reports go to replyCallback. The request
    // starts with the RESTful handler's default device credentials.
    _HomeScreenBackgroundUploader(const DeviceSource *source, const InteractiveCmdHandler::ReplyCallback &replyCallback);
    ~_HomeScreenBackgroundUploader() override;
    Q_DISABLE_COPY_MOVE(_HomeScreenBackgroundUploader)

    void uploadHomeScreenBackground(const homescreenconfig::BackgroundSetting &setting);
    void resetHomeScreenBackground();
    // Cancels the request in flight; its reply then reports "Action canceled.". Queued jobs stay.
    void cancelHomeScreenBackground();
    bool isHomeScreenBackgroundRunning() const;

    // The device-side ports; tests move them off the fixed ones.
    void setPorts(int securePort, int plainPort);
    // The time-out of each request; TimeoutMs unless a test shortens it.
    void setRequestTimeout(int msec) { _request.timeout = msec; }
    const RESTfulReq &request() const { return _request; }
    QString trackerName() const;
    int queuedJobs() const { return int(_queue.size()); }

    // The progress text of a percentage, "Uploading 42.50%" in English, and back: the background
    // job reads its progress from these reports. ok is false for any other text.
    static QString progressText(double percent);
    static double percentFromProgressText(const QString &text, bool *ok);

    // The queue tick and the request's callbacks; context is the uploader.
    static void runNextJob(void *context);
    static void restfulProgressCallback(void *context, const RESTfulParam *request, qint64 total, qint64 sent);
    static void restfulReplyDataCallback(void *context, const RESTfulParam *request, const QByteArray &data);
    static void restfulReplyCallback(void *context, const RESTfulParam *request, int status);

private:
    struct _Job
    {
        int subopt = SetSubOperation;
        std::unique_ptr<homescreenconfig::BackgroundSetting> upload;
        // Queued only to say that the device has no custom backgrounds.
        bool unsupported = false;
    };

    bool isSupported() const;
    // Points the request at the device: host, port and scheme.
    void target();
    void enqueue(_Job job);
    void armTimer();
    void runNext();
    void onProgress(qint64 total, qint64 sent);
    void onReplyData(const RESTfulParam *request, const QByteArray &data);
    void onReply(const RESTfulParam *request, int status);
    void report(const QString &message, bool error, int status, int cmd, int subopt);

    const DeviceSource *_source = nullptr;
    std::deque<_Job> _queue;
    RESTfulTracker *_tracker = nullptr;
    RESTfulReq _request;
    int _currentCmd = 0;
    int _currentSubopt = 0;
    double _lastPercent = 0.0;
    TimerCallback _timer;
    InteractiveCmdHandler::ReplyCallback _replyCallback;
    int _securePort = SecurePort;
    int _plainPort = PlainPort;
    // The reply buffer of the request in flight; the request carries its address as user data.
    std::unique_ptr<QByteArray> _responseBuffer;
    // A request is in flight from a successful send until its reply callback.
    bool _inFlight = false;
};
