#pragma once

#include "command/sequence/sequencedelegate.h"
#include "devopt/backgroundsetting.h"

// The home-screen background of one device as a queued job: uploads the setting's pictures, or
// resets the device's background when the setting has none, and reads its progress from the
// uploader's "Uploading p.pp%" reports. The background goes over the legacy handler only; a
// RESTful handler gets a "Not Supported" error event instead, so the job ends and the queue moves on.
class HomeScreenBackgroundSequenceDelegate final : public _SequenceDelegate
{
public:
    // Default setting: 14 days, no pictures (a reset).
    HomeScreenBackgroundSequenceDelegate(const QSharedPointer<SequenceHandler> &handler, const QString &key);
    HomeScreenBackgroundSequenceDelegate(const QSharedPointer<SequenceHandler> &handler, const QString &key,
                                         const homescreenconfig::BackgroundSetting &setting);

    Operation operation() const override;
    bool isRunning() const override;
    int start() override;
    int cancel() override;

    const homescreenconfig::BackgroundSetting &setting() const { return _setting; }
    QString text;

protected:
    double progressFromText(const QString &text, bool *ok) const override;

private:
    homescreenconfig::BackgroundSetting _setting;
};
