/*
 * Shows the device counts as labels. The tooltips are read from the message catalogue once, at
 * construction, while setCounts looks up the total's caption on each call.
 */
#include "mainwindow/devicestatusbar.h"

#include "ui_devicestatusbar.h"

#include "core/messages.h"

namespace {
enum StatusBarMessage {
    kOffline = 0,
    kOnline = 1,
    kSleep = 172,
    kTotal = 173,
};
}

DeviceStatusBar::DeviceStatusBar(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::DeviceStatusBar>())
{
    ui->setupUi(this);
    const Messages *messages = Messages::getInstance();
    ui->lbOnline->setToolTip(messages->get(kOnline));
    ui->lbIdle->setToolTip(messages->get(kSleep));
    ui->lbOffline->setToolTip(messages->get(kOffline));
}

DeviceStatusBar::~DeviceStatusBar() = default;

// The numbers are shown as given, without checking that they add up; a total of 12 appears as
// message 173 followed by ": 12".
void DeviceStatusBar::setCounts(int total, int online, int idle, int offline)
{
    ui->lbTotal->setText(Messages::getInstance()->get(kTotal) + QStringLiteral(": ") + QString::number(total));
    ui->lbOnlineCnt->setText(QString::number(online));
    ui->lbIdleCnt->setText(QString::number(idle));
    ui->lbOfflineCnt->setText(QString::number(offline));
}
