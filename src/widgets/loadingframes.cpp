#include "widgets/loadingframes.h"

LoadingFrames::LoadingFrames()
{
    const QPixmap strip(QStringLiteral(":/icons/icons/loading-blue.png"));
    for (int i = 0; i < kFrameCount; ++i) {
        const QRect square(0, kFrameSize * i, kFrameSize, kFrameSize);
        _frames.insert(i, strip.rect().contains(square) ? strip.copy(square) : QPixmap());
    }
}

const LoadingFrames &loadingFrames()
{
    // Never destroyed: a pixmap must not be freed after the application object is gone, and owners
    // may ask for frames up to the very end.
    static const LoadingFrames *const instance = new LoadingFrames;
    return *instance;
}

QPixmap loadingFrame(int index)
{
    return loadingFrames().frame(index);
}
