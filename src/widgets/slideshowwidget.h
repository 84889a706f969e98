#pragma once

#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QTimer>

// A label that shows its frames one after another, one per tick of its timer: the spinner of the
// waiting panels. Owners fill frames, call slot_onTimeout() once so that the first frame shows at
// once, and start timer with their interval; it ticks until they stop it.
class slideshowwidget final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(slideshowwidget)

public:
    explicit slideshowwidget(QWidget *parent = nullptr);
    ~slideshowwidget() override;

    QTimer timer;
    QList<QPixmap> frames;
    // The frame the next tick shows.
    int frameIndex = 0;

public Q_SLOTS:
    // Shows the frame at frameIndex and moves on; does nothing while frames is empty.
    void slot_onTimeout();
};
