#pragma once

#include "command/sequence/sequentialoperation.h"

// The process-wide queue of slideshow uploads: one device at a time, started at creation.
class SlideshowSequentialOperation final : public SequentialOperation
{
public:
    static SlideshowSequentialOperation *getInstance();

private:
    SlideshowSequentialOperation();
};
