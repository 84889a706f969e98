/*
 * Maps the queue's start, cancel and progress calls onto the slideshow upload of the device's
 * command handler. Whether the job runs is read from that handler, not from a flag kept here.
 */
#include "command/sequence/slideshowsequncedelegate.h"

#include "command/interface/interactivecmdhandler.h"
#include "devopt/optioncatalogue.h"

SlideshowSequnceDelegate::SlideshowSequnceDelegate(const QSharedPointer<SequenceHandler> &handler, const QString &key)
    : _SequenceDelegate(handler, key)
{
}

Operation SlideshowSequnceDelegate::operation() const
{
    return DevOptDef::SLIDESHOW_OPT::SET_START_OPT(false);
}

bool SlideshowSequnceDelegate::isRunning() const
{
    InteractiveCmdHandler *handler = commandHandler();
    return handler && handler->isSlideshowUploadRunning();
}

int SlideshowSequnceDelegate::start()
{
    InteractiveCmdHandler *handler = commandHandler();
    if (!handler || handler->isSlideshowUploadRunning())
        return -1;
    // Reset before the upload begins, so an event sent during the call is not overwritten.
    _state = e_Running;
    _progress = 0.0;
    _pending = false;
    handler->startSlideshowUpload();
    return 0;
}

int SlideshowSequnceDelegate::cancel()
{
    InteractiveCmdHandler *handler = commandHandler();
    if (!handler || !handler->isSlideshowUploadRunning())
        return -1;
    // The state stays as it is: the job counts as ended only when the device's report reaches
    // onStatus().
    handler->stopSlideshowUpload();
    return 0;
}

double SlideshowSequnceDelegate::progressFromText(const QString &text, bool *ok) const
{
    InteractiveCmdHandler *handler = commandHandler();
    if (!handler) {
        if (ok)
            *ok = false;
        return 0.0;
    }
    return handler->slideshowProgressPercent(text, ok);
}
