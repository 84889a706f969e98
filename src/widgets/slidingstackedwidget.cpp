/*
 * Slides one page out while another comes in, and makes the new page current only at the end. The
 * public slide calls meet in slideInIdx, which brings the index into range and hands the page to
 * _slideInWidget; that puts the incoming page beside the visible one, animates both positions and
 * records now, next and pnow. animationDoneSlot finishes the change from those three, and until
 * then active turns further slides away.
 */
#include "widgets/slidingstackedwidget.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

SlidingStackedWidget::SlidingStackedWidget(QWidget *parent)
    : QStackedWidget(parent)
{
}

void SlidingStackedWidget::setSpeed(int value)
{
    speed = value;
}

void SlidingStackedWidget::setAnimation(QEasingCurve::Type value)
{
    animationtype = value;
}

void SlidingStackedWidget::setVerticalMode(bool value)
{
    vertical = value;
}

void SlidingStackedWidget::setWrap(bool value)
{
    wrap = value;
}

void SlidingStackedWidget::slideInNext()
{
    const int current = currentIndex();
    if (wrap || current < count() - 1)
        slideInIdx(current + 1);
}

void SlidingStackedWidget::slideInPrev()
{
    const int current = currentIndex();
    if (wrap || current > 0)
        slideInIdx(current - 1);
}

void SlidingStackedWidget::slideInIdx(int idx, t_direction direction)
{
    const int pages = count();
    if (pages == 0)
        return;
    // With 4 pages, 5 becomes 1 and -1 becomes 3. The direction is replaced because Automatic
    // compares the wrapped indexes: going on from page 3 to page 0 would look like a step back.
    if (idx >= pages) {
        direction = vertical ? TopToBottom : RightToLeft;
        idx %= pages;
    } else if (idx < 0) {
        direction = vertical ? BottomToTop : LeftToRight;
        // Also far below 0: C++'s remainder of a negative number is negative.
        idx = (idx % pages + pages) % pages;
    }
    _slideInWidget(widget(idx), direction);
}

void SlidingStackedWidget::_slideInWidget(QWidget *incoming, t_direction direction)
{
    if (active)
        return;
    active = true;

    const int nowIndex = currentIndex();
    const int nextIndex = indexOf(incoming);
    QWidget *outgoing = widget(nowIndex);
    // active must be cleared here, or every later slide would be refused.
    if (nowIndex == nextIndex || !outgoing || !incoming) {
        active = false;
        return;
    }

    if (direction == Automatic) {
        if (nowIndex < nextIndex)
            direction = vertical ? TopToBottom : RightToLeft;
        else
            direction = vertical ? BottomToTop : LeftToRight;
    }

    const int w = frameRect().width();
    const int h = frameRect().height();
    incoming->setGeometry(0, 0, w, h);

    // Both pages travel by this offset. At a width of 800, RightToLeft gives (-800, 0): the
    // incoming page goes from x = 800 to 0 while the outgoing one moves 800 to the left.
    QPoint offset;
    switch (direction) {
    case LeftToRight:
        offset = QPoint(w, 0);
        break;
    case RightToLeft:
        offset = QPoint(-w, 0);
        break;
    case TopToBottom:
        offset = QPoint(0, h);
        break;
    case BottomToTop:
        offset = QPoint(0, -h);
        break;
    case Automatic:
        break;
    }

    const QPoint pnext = incoming->pos();
    pnow = outgoing->pos();
    incoming->move(pnext - offset);
    incoming->show();
    incoming->raise();

    auto *outAnimation = new QPropertyAnimation(outgoing, "pos");
    outAnimation->setDuration(speed);
    outAnimation->setEasingCurve(animationtype);
    outAnimation->setStartValue(pnow);
    outAnimation->setEndValue(pnow + offset);

    auto *inAnimation = new QPropertyAnimation(incoming, "pos");
    inAnimation->setDuration(speed);
    inAnimation->setEasingCurve(animationtype);
    inAnimation->setStartValue(pnext - offset);
    inAnimation->setEndValue(pnext);

    _animation = new QParallelAnimationGroup(this);
    _animation->addAnimation(outAnimation);
    _animation->addAnimation(inAnimation);
    connect(_animation, &QParallelAnimationGroup::finished, this, &SlidingStackedWidget::animationDoneSlot);

    now = nowIndex;
    next = nextIndex;
    active = true;
    Q_EMIT animationStart(now, next);
    _animation->start();
}

void SlidingStackedWidget::animationDoneSlot()
{
    if (_animation) {
        // This slot runs from the group's own finished signal, so deletion waits for the event
        // loop; the group takes both animations with it.
        _animation->deleteLater();
        _animation = nullptr;
    }
    setCurrentIndex(next);
    // The slide left the old page outside the frame; it goes back to pnow, hidden, ready to be
    // shown again.
    if (QWidget *outgoing = widget(now)) {
        outgoing->hide();
        outgoing->move(pnow);
    }
    active = false;
    Q_EMIT animationFinished(currentIndex());
}
