#pragma once

#include <QDialog>
#include <QPair>

#include <memory>

namespace Ui {
class ResetDeviceScheculeSetting;
}

// "Daily Auto-Reboot": switches a device's daily reboot off or sets its time of day. A schedule
// is (hour, minute); (127, 127) means off, which is what the device takes for no daily reboot.
// Apply accepts without a check; the caller sends the schedule when it changed.
class ResetDeviceScheculeSetting final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResetDeviceScheculeSetting)

public:
    static constexpr int Off = 127;

    explicit ResetDeviceScheculeSetting(QWidget *parent = nullptr);
    ~ResetDeviceScheculeSetting() override;

    // Any pair but (127, 127) selects "Enable"; one that is no time of day leaves the time as it is.
    void setSchedule(const QPair<int, int> &schedule);
    QPair<int, int> getSchedule() const;

private Q_SLOTS:
    void on_rbDisable_clicked(bool checked);
    void on_rbEnable_clicked(bool checked);
    void on_btnApply_clicked(bool checked);
    void on_btnCancel_clicked(bool checked);

private:
    std::unique_ptr<Ui::ResetDeviceScheculeSetting> ui;
};
