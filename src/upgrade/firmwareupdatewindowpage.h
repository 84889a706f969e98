#pragma once

#include <QPointer>

#include "mainwindow/mainwindowparts.h"

class FirmwareUpdateUI;

// The firmware-update page as the main window drives it: the page is made when the window takes
// its widget (after the device manager page exists), and the window's commands go to it. The
// window's page stack deletes the widget; one never handed over is deleted here. GUI thread only.
class FirmwareUpdateWindowPage final : public WindowSubPage
{
public:
    FirmwareUpdateWindowPage() = default;
    ~FirmwareUpdateWindowPage() override;
    Q_DISABLE_COPY_MOVE(FirmwareUpdateWindowPage)

    FirmwareUpdateUI *page() const;

    QWidget *takeWidget() override;
    void activate() override;
    void startLoadingDevices() override;
    void stopTimer() override;
    void deactivate() override;

private:
    QPointer<FirmwareUpdateUI> _page;
    bool _taken = false;
};
