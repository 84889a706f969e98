#pragma once

#include <QMap>
#include <QPixmap>

// The frames of the loading spinner that waiting panels and dialogs cycle through: eight 33 x 33
// squares cut once, top to bottom, from the strip ":/icons/icons/loading-blue.png" and kept until
// the process ends. A missing or too short strip gives null frames. GUI thread only.
class LoadingFrames final
{
public:
    static constexpr int kFrameCount = 8;
    static constexpr int kFrameSize = 33;

    LoadingFrames(const LoadingFrames &) = delete;
    LoadingFrames &operator=(const LoadingFrames &) = delete;

    // The frame with that index, a null pixmap when there is none.
    QPixmap frame(int index) const { return _frames.value(index); }

private:
    friend const LoadingFrames &loadingFrames();
    LoadingFrames();

    QMap<int, QPixmap> _frames;
};

// The spinner, built on first use.
const LoadingFrames &loadingFrames();

// loadingFrames().frame(index).
QPixmap loadingFrame(int index);
