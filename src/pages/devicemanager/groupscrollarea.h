#pragma once

#include <QPoint>
#include <QScrollArea>
#include <QTimer>

// The scroll area of the group and hub lists. While a drag hovers in the top or bottom tenth of
// the viewport it scrolls by itself, 4 pixels every 10 ms, as long as the list is taller than
// the viewport. The entries and gaps report their drags to the slots; the points are in the
// coordinates of the list's contents widget. GUI thread only.
class GroupScrollArea final : public QScrollArea
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GroupScrollArea)

public:
    static constexpr int StepMs = 10;
    static constexpr int StepPixels = 4;

    enum Direction {
        e_None = -1,
        e_Up = 0,
        e_Down = 1,
    };

    explicit GroupScrollArea(QWidget *parent = nullptr);
    ~GroupScrollArea() override;

    int direction() const { return _direction; }
    bool isAutoScrolling() const { return _timer.isActive(); }
    // Ends any auto-scroll, as the end of a drag does.
    void stopAutoScroll();

public Q_SLOTS:
    void slot_onDragStart(QPoint position);
    void slot_onDragEnd();
    void slot_onDragEnter();
    void slot_onDragMove(QPoint position);
    void slot_onDragLeave();
    void slot_onTimeout();

private:
    QTimer _timer;
    int _direction = e_None;
};
