/*
 * Sets up a fixed-size confirmation dialog whose standard buttons carry translated texts and end
 * it as accepted or rejected.
 */
#include "pages/devicemanager/deviceidlemodedialog.h"

#include "ui_deviceidlemodedialog.h"

#include <QPushButton>

#include "core/messages.h"

DeviceIdleModeDialog::DeviceIdleModeDialog(QWidget *parent)
    : QDialog(parent)
    , _ui(std::make_unique<Ui::DeviceIdleModeDialog>())
{
    _ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(Width, Height);
    // Only the captions change; the buttons keep their Ok and Cancel roles, which drive the two
    // signals connected below.
    _ui->buttonBox->button(QDialogButtonBox::Ok)->setText(Messages::getInstance()->get(96));
    _ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(Messages::getInstance()->get(97));
    connect(_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Defined here because deleting the form needs its complete type, which the header only declares.
DeviceIdleModeDialog::~DeviceIdleModeDialog() = default;

void DeviceIdleModeDialog::setMessage(const QString &text)
{
    _ui->lbMsg->setText(text);
}

QString DeviceIdleModeDialog::message() const
{
    return _ui->lbMsg->text();
}
