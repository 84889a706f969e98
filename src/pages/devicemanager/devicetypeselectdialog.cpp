/*
 * Fills a combo box with device models and reports the type of the current one, which travels as
 * the item's user data, so the choice does not depend on the shown text.
 */
#include "pages/devicemanager/devicetypeselectdialog.h"

#include <QPushButton>

#include "core/messages.h"
#include "device/devicevalues.h"
#include "ui_devicetypeselectdialog.h"

DeviceTypeSelectDialog::DeviceTypeSelectDialog(QWidget *parent)
    : QDialog(parent)
    , _ui(std::make_unique<Ui::DeviceTypeSelectDialog>())
{
    _ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const std::pair<QDialogButtonBox::StandardButton, int> labels[] = {{QDialogButtonBox::Ok, 96},
                                                                       {QDialogButtonBox::Cancel, 97}};
    for (const auto &[which, text] : labels) {
        QPushButton *button = _ui->buttonBox->button(which);
        button->setText(Messages::getInstance()->get(text));
        button->setMinimumWidth(ButtonMinimumWidth);
    }
}

DeviceTypeSelectDialog::~DeviceTypeSelectDialog() = default;

void DeviceTypeSelectDialog::setDeviceTypes(const QList<DeviceTypeCount> &types)
{
    // Entries are appended to what the box already holds, so a second call adds to the first list
    // instead of replacing it.
    for (const DeviceTypeCount &entry : types) {
        QString text = DeviceValues::modelDisplayName(entry.type, QString());
        if (entry.count >= 2)
            text += QStringLiteral(" (%1)").arg(entry.count);
        _ui->cbTypeSelect->addItem(text, entry.type);
    }
}

int DeviceTypeSelectDialog::selectedType() const
{
    // With no current entry currentData is an invalid variant, which toInt turns into 0.
    return _ui->cbTypeSelect->currentData().toInt();
}
