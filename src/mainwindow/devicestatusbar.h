#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class DeviceStatusBar;
}

// The line under a device table: the number of devices listed and, in brackets behind their
// LEDs, how many are online, sleeping and offline. The page counts; this widget only formats,
// and does not check that the three counts add up to the total.
class DeviceStatusBar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceStatusBar)

public:
    explicit DeviceStatusBar(QWidget *parent = nullptr);
    ~DeviceStatusBar() override;

    void setCounts(int total, int online, int idle, int offline);

private:
    std::unique_ptr<Ui::DeviceStatusBar> ui;
};
