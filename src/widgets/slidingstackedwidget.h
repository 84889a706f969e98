#pragma once

#include <QEasingCurve>
#include <QPoint>
#include <QStackedWidget>

class QParallelAnimationGroup;

// A stacked widget that changes pages with an animation: the old page slides out while the new
// one slides in from the opposite side. One slide runs at a time; a page change asked for while
// one runs is dropped, not queued. The setters take effect at the next slide.
class SlidingStackedWidget final : public QStackedWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SlidingStackedWidget)

public:
    enum t_direction {
        LeftToRight = 0, // the new page enters from the left
        RightToLeft = 1, // from the right
        TopToBottom = 2, // from above
        BottomToTop = 3, // from below
        Automatic = 4,   // chosen from the order of the two pages
    };
    Q_ENUM(t_direction)

    explicit SlidingStackedWidget(QWidget *parent = nullptr);

public Q_SLOTS:
    void setSpeed(int speed);
    void setAnimation(QEasingCurve::Type animationtype);
    void setVerticalMode(bool vertical = true);
    void setWrap(bool wrap);

    // To the next or previous page; at the ends only with wrap, and then around to the other end.
    void slideInNext();
    void slideInPrev();

    // To page idx. An index past the last page goes round to the front and one below 0 to the
    // back, each entering from a fixed side; otherwise direction decides.
    void slideInIdx(int idx, t_direction direction = Automatic);

    void animationDoneSlot();

Q_SIGNALS:
    void animationStart(int now, int next);
    void animationFinished(int index);

protected:
    int speed = 500;
    QEasingCurve::Type animationtype = QEasingCurve::OutBack;
    bool vertical = false;
    int now = 0;
    int next = 0;
    bool wrap = false;
    QPoint pnow;
    bool active = false;

private:
    void _slideInWidget(QWidget *incoming, t_direction direction);

    QParallelAnimationGroup *_animation = nullptr;
};
