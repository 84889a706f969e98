/*
 * Steps the label's pixmap on each timer tick; nextAnimationFrame picks it by frameIndex, and a
 * null result leaves the picture as it is.
 */
#include "widgets/slideshowwidget.h"

#include "widgets/frameanimation.h"

slideshowwidget::slideshowwidget(QWidget *parent)
    : QLabel(parent)
{
    connect(&timer, &QTimer::timeout, this, &slideshowwidget::slot_onTimeout);
}

slideshowwidget::~slideshowwidget()
{
    timer.disconnect(this);
}

void slideshowwidget::slot_onTimeout()
{
    const QPixmap *frame = nextAnimationFrame(frames, frameIndex);
    if (!frame)
        return;
    setPixmap(*frame);
    update();
}
