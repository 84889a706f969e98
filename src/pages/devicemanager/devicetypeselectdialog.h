#pragma once

#include <QDialog>
#include <QList>

#include <memory>

namespace Ui {
class DeviceTypeSelectDialog;
}

// A device model and how many of the selected devices are of it.
struct DeviceTypeCount
{
    int type = 0;
    int count = 0;
};

// Asks which device model an operation on devices of several models shall use. The caller fills
// the models, may set its own window title, runs it modally and reads selectedType after Yes.
class DeviceTypeSelectDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceTypeSelectDialog)

public:
    static constexpr int ButtonMinimumWidth = 80;

    explicit DeviceTypeSelectDialog(QWidget *parent = nullptr);
    ~DeviceTypeSelectDialog() override;

    // One entry per element, in list order: the model's name, with " (n)" from two devices on.
    void setDeviceTypes(const QList<DeviceTypeCount> &types);
    // The type of the current entry; 0 while there is none.
    int selectedType() const;

private:
    std::unique_ptr<Ui::DeviceTypeSelectDialog> _ui;
};
