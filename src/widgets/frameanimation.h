#pragma once

#include <QList>

// One tick of a frame animation: the frame to show now, with frameIndex moved on to the next one
// and back to 0 after the last. Null, and frameIndex untouched, when there are no frames; an index
// outside the list (the owner shortened it) starts again at the first frame.
template <typename Frame>
const Frame *nextAnimationFrame(const QList<Frame> &frames, int &frameIndex)
{
    if (frames.isEmpty())
        return nullptr;
    if (frameIndex < 0 || frameIndex >= frames.size())
        frameIndex = 0;
    const Frame *frame = &frames.at(frameIndex);
    frameIndex = (frameIndex + 1) % int(frames.size());
    return frame;
}
