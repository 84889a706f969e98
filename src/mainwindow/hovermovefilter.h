#pragma once

#include <QObject>

// Hands the main window's hover moves to its edge resizing; never consumes an event.
class HoverMoveFilter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HoverMoveFilter)

public:
    explicit HoverMoveFilter(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
