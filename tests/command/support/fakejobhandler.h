#pragma once

#include "command/interface/interactivecmdhandler.h"
#include "command/legacy/homescreenbackgrounduploader.h"

#include <QList>
#include <QString>

#include <memory>

// A device-command handler as a job queue sees it, with what the device does around it: every
// report goes to the recorder's callback and, as a status event, through the handler's status
// handler. Slideshow uploads and, without an uploader, background jobs only record their calls
// and run until the test reports their end; with an uploader the background operations go to it.
class FakeJobHandler final : public InteractiveCmdHandler, public _HomeScreenBackgroundUploader::DeviceSource
{
public:
    FakeJobHandler(const QString &ip, int kind = e_Legacy);
    ~FakeJobHandler() override;

    // The uploader gets the handler as its device and its reports go through report().
    _HomeScreenBackgroundUploader &useUploader();

    // A report from the device, e.g. (Messages 49, false, 2, 63, 1).
    void deviceReport(const QString &message, bool error, int status, int cmd, int subopt);

    double slideshowProgressPercent(const QString &text, bool *ok) override;
    SleepTimer sleepClockList(const QByteArray &, bool *ok) override;
    bool parseReply(int, int, const QByteArray &, DevOptDef::REPLY_DATA *) override { return false; }
    void setIp(const QString &ip) override { _ip = ip; }
    QString ip() const override { return _ip; }
    bool isSupported(int, int) override { return true; }
    void report(const QString &message, bool error, int status, int cmd, int subopt, const QByteArray *data) override;

    void startSlideshowUpload() override;
    void stopSlideshowUpload() override;
    bool isSlideshowUploadRunning() override { return slideshowRunning; }
    void uploadHomeScreenBackground(const homescreenconfig::BackgroundSetting &setting) override;
    void resetHomeScreenBackground() override;
    void cancelHomeScreenBackground() override;
    bool isHomeScreenBackgroundRunning() override;

    // DeviceSource
    QString deviceIp() const override { return _ip; }
    int deviceType() const override { return 0; }
    QString firmwareVersion() const override { return QStringLiteral("1.0.0"); }
    DevDef::DEVICE_FEATURE_LIST featureList() const override { return features; }

    DevDef::DEVICE_FEATURE_LIST features;
    bool slideshowRunning = false;
    bool backgroundRunning = false;
    // Calls in order: "start", "stop", "upload", "reset", "cancel".
    QStringList calls;

private:
    QString _ip;
    std::unique_ptr<_HomeScreenBackgroundUploader> _uploader;
};
