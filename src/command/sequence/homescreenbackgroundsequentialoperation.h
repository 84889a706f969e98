#pragma once

#include "command/sequence/sequentialoperation.h"

// The process-wide queue of home-screen background jobs: one device at a time, started at
// creation; when a batch is over the queue forgets all its jobs.
class HomeScreenBackgroundSequentialOperation final : public SequentialOperation
{
public:
    static HomeScreenBackgroundSequentialOperation *getInstance();

private:
    HomeScreenBackgroundSequentialOperation();
    static void batchFinished(void *context);
};
