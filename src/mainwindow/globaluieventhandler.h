#pragma once

#include "mainwindow/customwindow.h"

#include <QObject>

// The application-wide event filter behind CustomWindow::globalUiEventHandler: every event of
// the application is offered to the registered delegates in order, and the first that takes it
// swallows it.
class _GlobalUiEventHandler final : public QObject, public CustomWindow::GlobalUiEventHandler
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_GlobalUiEventHandler)

public:
    _GlobalUiEventHandler();
    ~_GlobalUiEventHandler() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
