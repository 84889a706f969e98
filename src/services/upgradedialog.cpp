/*
 * Runs the download and install dialog as a small state machine in _step. setVersionInfo puts it
 * in step 0; the action button then moves it to 1, emitting download, then to 2, and at last emits
 * install and accepts. During the download updateProgress feeds the bar, and showDownloaded
 * unlocks the button that action() had disabled. Closing by button, title bar or Escape in step 1
 * leads to closeEvent, which asks before it emits cancel.
 */
#include "services/upgradedialog.h"

#include "ui_upgradedialog.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Shared by all dialogs and boxes. The context is kept as a bare pointer, so it must stay valid
// until another runner is set; a default-constructed runner brings exec() back.
UpgradeDialog::ModalRunner g_runner;

} // namespace

void UpgradeDialog::setModalRunner(const ModalRunner &runner)
{
    g_runner = runner;
}

int UpgradeDialog::runBox(QMessageBox &box)
{
    return g_runner.runBox ? g_runner.runBox(box, g_runner.context) : box.exec();
}

int UpgradeDialog::runDialog(QDialog &dialog)
{
    return g_runner.runDialog ? g_runner.runDialog(dialog, g_runner.context) : dialog.exec();
}

void UpgradeDialog::makeTitleOnly(QMessageBox &box)
{
    // Replaces the whole flag set, so it belongs before the box is shown: changing the flags hides
    // a visible window.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
}

UpgradeDialog::UpgradeDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::UpgradeDialog>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

UpgradeDialog::~UpgradeDialog() = default;

void UpgradeDialog::setVersionInfo(const CUpgradeController::VersionInfo &info)
{
    _versionInfo = info;
    _step = 0;
    ui->label_image->setPixmap(_offerIcon);
    ui->versionLabel->setText(info.Version);
    ui->versionLabel->show();
    ui->progressbar->hide();
    ui->progressLabel->clear();
    ui->progressLabel->hide();
    ui->actionButton->setText(tr("Download"));
    ui->actionButton->setEnabled(true);
    ui->cancelButton->setText(tr("Cancel"));
    // setVersionInfo may run again on the same dialog; UniqueConnection keeps one click from
    // calling action() twice and skipping a step.
    connect(ui->actionButton, &QPushButton::clicked, this, &UpgradeDialog::action, Qt::UniqueConnection);
    connect(ui->cancelButton, &QPushButton::clicked, this, &UpgradeDialog::closeDialog, Qt::UniqueConnection);
}

void UpgradeDialog::showDownloaded()
{
    ui->label_image->setPixmap(_downloadedIcon);
    ui->messageLabel->setText(QStringLiteral("%1 %2 %3")
                                  .arg(_versionInfo.AppName, tr("is downloaded."),
                                       tr("Click on Install to install this new software.")));
    ui->actionButton->setEnabled(true);
    ui->actionButton->setDefault(true);
    ui->cancelButton->setDefault(false);
}

void UpgradeDialog::action()
{
    switch (_step) {
    case 0:
        _step = 1;
        ui->label_image->setPixmap(_downloadIcon);
        ui->messageLabel->setText(QStringLiteral("%1 : %2").arg(tr("Downloading"), _versionInfo.AppName));
        ui->versionLabel->hide();
        // A minimum and maximum of 0 make the bar show a busy state until a size arrives.
        ui->progressbar->setRange(0, 0);
        ui->progressbar->show();
        ui->progressLabel->show();
        ui->actionButton->setText(tr("Install"));
        // Stays disabled until showDownloaded, or a click could reach the install question before
        // the download has finished.
        ui->actionButton->setEnabled(false);
        Q_EMIT download();
        break;
    case 1:
        _step = 2;
        ui->messageLabel->setText(tr("Installation will stop your current ZDK. Do you want to continue?"));
        ui->actionButton->setText(tr("Continue"));
        ui->progressbar->hide();
        ui->progressLabel->hide();
        break;
    default:
        Q_EMIT install();
        accept();
        break;
    }
}

void UpgradeDialog::updateProgress(qint64 received, qint64 total)
{
    if (received == 0 && total == 0)
        return;
    if (total <= 0) {
        // The size is not known: the bar stays busy and only what arrived is shown.
        ui->progressbar->setRange(0, 0);
        ui->progressLabel->setText(tr("%1 KB").arg(received / 1024));
        return;
    }
    ui->progressbar->setRange(0, int(total));
    ui->progressbar->setValue(int(received));
    const int minimum = ui->progressbar->minimum();
    const int maximum = ui->progressbar->maximum();
    // With 512000 of 2048000 bytes this is 25, and without an AppSize the text reads "25%  (500
    // KB/ 2000 KB)". An AppSize above 0 replaces only the total shown, not the base of the
    // percentage.
    const int percent = maximum > minimum ? int(double(ui->progressbar->value() - minimum) / (maximum - minimum) * 100) : 0;
    const qint64 totalKb = _versionInfo.AppSize > 0 ? _versionInfo.AppSize / 1024 : total / 1024;
    ui->progressLabel->setText(QStringLiteral("%1%  (%2 KB/ %3 KB)").arg(percent).arg(received / 1024).arg(totalKb));
}

void UpgradeDialog::closeDialog()
{
    close();
}

void UpgradeDialog::closeEvent(QCloseEvent *event)
{
    if (_step == 1 && !_abortConfirmed) {
        if (!confirmAbort()) {
            event->ignore();
            return;
        }
        // Must be set before going on: QDialog::closeEvent calls reject() on a visible dialog,
        // which would otherwise turn back into close() and ask again.
        _abortConfirmed = true;
        Q_EMIT cancel();
    }
    QDialog::closeEvent(event);
}

void UpgradeDialog::reject()
{
    // A plain QDialog::reject() would hide the dialog without the question, so step 1 is sent
    // through close().
    if (_step == 1 && !_abortConfirmed) {
        close();
        return;
    }
    QDialog::reject();
}

bool UpgradeDialog::confirmAbort()
{
    QMessageBox box(QMessageBox::Question, windowTitle(), tr("Are you sure you want to abort the software upgrade?"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    makeTitleOnly(box);
    return runBox(box) == QMessageBox::Ok;
}

void UpgradeDialog::showMsg(const QString &text)
{
    QMessageBox box(QMessageBox::Information, windowTitle(), text, QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    makeTitleOnly(box);
    // Acknowledging the message also counts as cancelling, whatever the step.
    if (runBox(box) == QMessageBox::Ok)
        Q_EMIT cancel();
}
