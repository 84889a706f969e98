#pragma once

#include <QIcon>
#include <QList>
#include <QPushButton>
#include <QTimer>

// A push button whose icon steps through icons, one per tick of its timer: blinking and busy
// buttons. Owners fill icons, call slot_onTimeout() once so that the first icon shows at once, and
// start timer with their interval; it ticks until they stop it.
class slideshowbutton final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(slideshowbutton)

public:
    explicit slideshowbutton(QWidget *parent = nullptr);
    ~slideshowbutton() override;

    QTimer timer;
    QList<QIcon> icons;
    // The icon the next tick shows.
    int frameIndex = 0;

public Q_SLOTS:
    // Shows the icon at frameIndex and moves on; does nothing while icons is empty.
    void slot_onTimeout();
};
