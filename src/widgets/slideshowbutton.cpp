/*
 * Steps the button's icon on each timer tick; a null result from nextAnimationFrame leaves the
 * current icon in place.
 */
#include "widgets/slideshowbutton.h"

#include "widgets/frameanimation.h"

slideshowbutton::slideshowbutton(QWidget *parent)
    : QPushButton(parent)
{
    connect(&timer, &QTimer::timeout, this, &slideshowbutton::slot_onTimeout);
}

slideshowbutton::~slideshowbutton()
{
    timer.disconnect(this);
}

void slideshowbutton::slot_onTimeout()
{
    const QIcon *icon = nextAnimationFrame(icons, frameIndex);
    if (!icon)
        return;
    setIcon(*icon);
    update();
}
