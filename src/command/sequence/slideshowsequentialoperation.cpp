/*
 * Creates the one slideshow queue on first use and starts it at once, so jobs added later are
 * queued without a separate start().
 */
#include "command/sequence/slideshowsequentialoperation.h"

SlideshowSequentialOperation *SlideshowSequentialOperation::getInstance()
{
    // Lives until the process ends.
    static SlideshowSequentialOperation *const instance = new SlideshowSequentialOperation;
    return instance;
}

SlideshowSequentialOperation::SlideshowSequentialOperation()
    : SequentialOperation(1)
{
    start();
}
