#pragma once

#include <QPointer>

#include "mainwindow/mainwindowparts.h"

class ZpAlertUI;

// The announcements page as the main window drives it: made when the window takes its widget,
// the window's commands passed on. The window's page stack deletes the widget; one never handed
// over is deleted here. GUI thread only.
class ZpAlertWindowPage final : public WindowSubPage
{
public:
    ZpAlertWindowPage() = default;
    ~ZpAlertWindowPage() override;
    Q_DISABLE_COPY_MOVE(ZpAlertWindowPage)

    ZpAlertUI *page() const;

    QWidget *takeWidget() override;
    void activate() override;
    void startLoadingDevices() override;
    void stopTimer() override;
    void deactivate() override;

private:
    QPointer<ZpAlertUI> _page;
    bool _taken = false;
};
