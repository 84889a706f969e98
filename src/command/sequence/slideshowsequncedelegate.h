#pragma once

#include "command/sequence/sequencedelegate.h"

// The slideshow upload of one device as a queued job: starts the device's slideshow upload,
// stops it on cancel, and reads its progress with the handler's slideshow progress decoder.
class SlideshowSequnceDelegate final : public _SequenceDelegate
{
public:
    SlideshowSequnceDelegate(const QSharedPointer<SequenceHandler> &handler, const QString &key);

    Operation operation() const override;
    bool isRunning() const override;
    int start() override;
    int cancel() override;

protected:
    double progressFromText(const QString &text, bool *ok) const override;
};
