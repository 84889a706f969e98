/*
 * Turns the form's two buttons into the dialog's result; setupUi connects these slots by object
 * name, so renaming a button would disconnect it.
 */
#include "dialogs/uploadconfigconfirm.h"

#include "dialogs/dialoghelpers.h"
#include "ui_uploadconfigconfirm.h"

UploadConfigConfirm::UploadConfigConfirm(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::UploadConfigConfirm>())
{
    ui->setupUi(this);
    removeContextHelpButton(this);
}

UploadConfigConfirm::~UploadConfigConfirm() = default;

void UploadConfigConfirm::on_pushButton_clicked()
{
    accept();
}

void UploadConfigConfirm::on_pushButton_2_clicked()
{
    reject();
}
