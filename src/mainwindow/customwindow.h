#pragma once

#include <QWidget>

// The program's one top-level window, which pages and dialogs use as their parent, and its way
// out: closing the program at once or after a delay. The window built last is the instance.
// GUI thread only.
class CustomWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustomWindow)

public:
    explicit CustomWindow(QWidget *parent = nullptr);
    ~CustomWindow() override;

    // The window built last, or null before one is built and after it is gone.
    static CustomWindow *instance();

    // Runs closeApp() once, msec milliseconds from now; 0 means on the next pass of the event loop.
    void closeAppLater(int msec);

public Q_SLOTS:
    // Lets the local upgrade client forget its task, then ends the event loop.
    void closeApp();
};
