/*
 * Creates the queue on the first getInstance() call and starts it from the constructor, so callers
 * need not start it themselves.
 */
#include "command/sequence/homescreenbackgroundsequentialoperation.h"

HomeScreenBackgroundSequentialOperation *HomeScreenBackgroundSequentialOperation::getInstance()
{
    // Lives until the process ends.
    static HomeScreenBackgroundSequentialOperation *const instance = new HomeScreenBackgroundSequentialOperation;
    return instance;
}

HomeScreenBackgroundSequentialOperation::HomeScreenBackgroundSequentialOperation()
    : SequentialOperation(1)
{
    // Set before start() so that it is in place for the first batch; the static function gets the
    // queue back through the context pointer.
    setAllFinishedCallback({&HomeScreenBackgroundSequentialOperation::batchFinished, this});
    start();
}

void HomeScreenBackgroundSequentialOperation::batchFinished(void *context)
{
    if (context)
        static_cast<HomeScreenBackgroundSequentialOperation *>(context)->removeAllSequenceDelegates();
}
