#include "pages/devicemanager/groupscrollarea.h"

#include <QDebug>
#include <QScrollBar>

GroupScrollArea::GroupScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    _timer.setInterval(StepMs);
    connect(&_timer, &QTimer::timeout, this, &GroupScrollArea::slot_onTimeout);
}

GroupScrollArea::~GroupScrollArea() = default;

void GroupScrollArea::stopAutoScroll()
{
    _direction = e_None;
    _timer.stop();
}

void GroupScrollArea::slot_onDragStart(QPoint position)
{
    const QWidget *contents = widget();
    qDebug() << "GroupScrollArea::slot_onDragStart" << position << viewport()->size()
             << (contents ? contents->size() : QSize());
}

void GroupScrollArea::slot_onDragEnd()
{
    stopAutoScroll();
}

void GroupScrollArea::slot_onDragEnter()
{
    // Only an edge zone a move has named scrolls; entering the next entry goes on with it.
    if (_direction != e_None && !_timer.isActive())
        _timer.start();
}

void GroupScrollArea::slot_onDragMove(QPoint position)
{
    const QWidget *contents = widget();
    const int viewportHeight = viewport()->height();
    if (!contents || contents->height() <= viewportHeight || viewportHeight <= 0)
        return;
    // The contents widget sits at zero or above it while scrolled.
    const int y = contents->y() + position.y();
    const double percent = double(y) / viewportHeight * 100.0;
    if (percent < 10) {
        _direction = e_Up;
    } else if (percent > 90) {
        _direction = e_Down;
    } else {
        // The middle zone also forgets the edge, so the next entry entered does not scroll on.
        stopAutoScroll();
        return;
    }
    if (!_timer.isActive())
        _timer.start();
}

void GroupScrollArea::slot_onDragLeave()
{
    _timer.stop();
}

void GroupScrollArea::slot_onTimeout()
{
    if (_direction == e_None)
        return;
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->value() + (_direction == e_Up ? -StepPixels : StepPixels));
}
