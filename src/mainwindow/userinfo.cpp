#include "mainwindow/userinfo.h"

#include "ui_userinfo.h"

#include "mainwindow/userrecord.h"

#include "core/messages.h"

namespace {

constexpr int kYes = 96;
constexpr int kNo = 97;
constexpr int kHeightWithDomain = 290;
constexpr int kHeightWithoutDomain = 260;
constexpr int kPasswordRowHeight = 30;

QString yesNo(bool on)
{
    return Messages::getInstance()->get(on ? kYes : kNo);
}

} // namespace

UserInfo::UserInfo(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::UserInfo>())
{
    ui->setupUi(this);
}

UserInfo::~UserInfo() = default;

void UserInfo::setUserRecord(const UserRecord &record)
{
    // The mode row stays hidden whatever the record says; the mode is kept for the record only.
    ui->frmAccessMode->hide();
    ui->leUserName->setText(record.name);

    // Rows are shown again when a later record has them, so a panel can be filled twice.
    const bool hasDomain = !record.domain.isEmpty();
    ui->leUserDomain->setText(record.domain);
    ui->frmUserDomain->setVisible(hasDomain);
    const int height = hasDomain ? kHeightWithDomain : kHeightWithoutDomain;

    ui->leUserAuthority->setText(record.authority);
    ui->leAccessMode->setText(record.exclusive_mode ? tr("Exclusive") : tr("Public"));
    ui->leDeviceQuery->setText(yesNo(record.device_query));
    ui->leDeviceSet->setText(yesNo(record.device_set));
    ui->leServerRead->setText(yesNo(record.server_read));
    ui->leServerModify->setText(yesNo(record.server_modify));

    ui->frmResetPassowrd->setVisible(record.may_reset_password);
    setFixedHeight(record.may_reset_password ? height : height - kPasswordRowHeight);
}

void UserInfo::setResetDelegate(ResetPasswordDeletgate *delegate)
{
    if (delegate != _resetDelegate.get())
        _resetDelegate.reset(delegate);
}

void UserInfo::on_btnResetPassword_clicked()
{
    if (_resetDelegate)
        _resetDelegate->onReset();
}
