#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DeviceIdleModeDialog;
}

// The Yes/No question with which the device manager page confirms turning a device's display on
// or off. A fixed 280 x 110 window; the caller sets the window title and the question, runs it
// modally and reads accepted (Yes) or rejected (No). The question is shown as plain text, as it
// carries the device's own name.
class DeviceIdleModeDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceIdleModeDialog)

public:
    static constexpr int Width = 280;
    static constexpr int Height = 110;

    explicit DeviceIdleModeDialog(QWidget *parent = nullptr);
    ~DeviceIdleModeDialog() override;

    void setMessage(const QString &text);
    QString message() const;

private:
    std::unique_ptr<Ui::DeviceIdleModeDialog> _ui;
};
