#include "services/cupgrade.h"

#include "core/messages.h"
#include "services/upgradedialog.h"

#include <QDebug>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QSslConfiguration>
#include <QThread>

#include <utility>

namespace {

constexpr int DownloadFailedMessage = 93;

const char *const BoxTitle = "Zelo Fleet Console";

} // namespace

struct CUpgrade::_Private
{
    QPointer<UpgradeDialog> dialog;
    CUpgradeController *controller = nullptr;
    QThread thread;
    // While the manual-install message is up, the close request waits for it.
    bool manualMessageOpen = false;
    int pendingCloseMs = -1;
    // The user pressed Continue: the dialog is gone, and a failure from then on is shown on its
    // own, or the install would end with nothing to see.
    bool installAsked = false;
};

CUpgrade *CUpgrade::getInstance()
{
    static auto *instance = new CUpgrade;
    return instance;
}

CUpgrade::CUpgrade(const CUpgradeController::Options &options, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<_Private>())
{
    // Let both ends agree on the newest secure TLS version rather than pin one.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::SecureProtocols);
    QSslConfiguration::setDefaultConfiguration(tls);

    d->controller = new CUpgradeController(options);
    d->thread.setObjectName(QStringLiteral("CUpgradeController"));
    d->controller->moveToThread(&d->thread);
    QEventLoop started;
    connect(&d->thread, &QThread::started, &started, &QEventLoop::quit, Qt::QueuedConnection);
    d->thread.start();
    started.exec();

    connect(d->controller, &CUpgradeController::updateState, this, &CUpgrade::onUpgradeState, Qt::QueuedConnection);
    connect(d->controller, &CUpgradeController::closeMainApp, this, &CUpgrade::_onCloseMainApp, Qt::QueuedConnection);
    connect(d->controller, &CUpgradeController::msgManualInstall, this, &CUpgrade::_onManualInstall,
            Qt::QueuedConnection);
}

CUpgrade::~CUpgrade()
{
    disconnect(d->controller, nullptr, this, nullptr);
    // Ends every loop of the thread, a request's included; the transfer ends with it.
    d->thread.quit();
    d->thread.wait();
    delete d->controller;
}

UpgradeDialog *CUpgrade::dialog() const
{
    return d->dialog;
}

CUpgradeController *CUpgrade::controller() const
{
    return d->controller;
}

int CUpgrade::checkUpgrade(const QString &version, bool staging)
{
    const int result = d->controller->initUpgradeCheck(version, 1, staging);
    if (result == 0)
        QMetaObject::invokeMethod(d->controller, &CUpgradeController::startGetUpgradeInfo, Qt::QueuedConnection);
    else
        qDebug() << "CUpgrade::checkUpgrade controller busy";
    return result;
}

void CUpgrade::showUpgradeDialog(QWidget *parent)
{
    if (d->dialog || !d->controller)
        return;
    auto *dialog = new UpgradeDialog(parent);
    d->dialog = dialog;
    d->installAsked = false;
    CUpgradeController *controller = d->controller;
    connect(controller, &CUpgradeController::updateProgress, dialog, &UpgradeDialog::updateProgress, Qt::QueuedConnection);
    connect(controller, &CUpgradeController::msgManualInstall, dialog, &UpgradeDialog::showMsg, Qt::QueuedConnection);
    connect(dialog, &UpgradeDialog::download, controller, &CUpgradeController::startToDownloadUpgrade, Qt::QueuedConnection);
    connect(dialog, &UpgradeDialog::install, controller, &CUpgradeController::startToInstall, Qt::QueuedConnection);
    connect(dialog, &UpgradeDialog::install, this, [this] { d->installAsked = true; });
    connect(dialog, &UpgradeDialog::cancel, controller, &CUpgradeController::abortDownload, Qt::QueuedConnection);
    if (const std::optional<CUpgradeController::VersionInfo> info = controller->versionInfo())
        dialog->setVersionInfo(*info);
    UpgradeDialog::runDialog(*dialog);
    d->dialog = nullptr;
    delete dialog;
}

void CUpgrade::onUpgradeState(int state)
{
    qDebug() << "CUpgrade::onUpgradeState" << state;
    switch (state) {
    case CUpgradeController::e_NewVersion:
        Q_EMIT sigUpgradeAvailable();
        break;
    case CUpgradeController::e_CheckFailed:
        _showFailure(Messages::getInstance()->get(DownloadFailedMessage));
        break;
    case CUpgradeController::e_DownloadFailed:
        if (!d->dialog && std::exchange(d->installAsked, false)) {
            // The saved installer was gone, or failed its check and was removed, when it was to
            // be opened.
            _showInstallFailure(tr("The saved installer is missing or no longer matches the one downloaded. "
                                   "Download the update again."));
            break;
        }
        _showFailure(Messages::getInstance()->get(DownloadFailedMessage));
        break;
    case CUpgradeController::e_Downloaded:
        if (d->dialog)
            d->dialog->showDownloaded();
        break;
    case CUpgradeController::e_SaveFailed:
        // The download is good but nowhere to be run from; the dialog cannot go on.
        _showFailure(tr("The installer could not be saved."));
        break;
    default:
        break;
    }
}

void CUpgrade::_showFailure(const QString &text)
{
    if (!d->dialog)
        return;
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(BoxTitle), text, QMessageBox::Ok, d->dialog->parentWidget());
    UpgradeDialog::runBox(box);
    if (d->dialog)
        d->dialog->accept();
}

void CUpgrade::_showInstallFailure(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(BoxTitle), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    UpgradeDialog::makeTitleOnly(box);
    UpgradeDialog::runBox(box);
}

void CUpgrade::_onManualInstall(const QString &text)
{
    // An open dialog shows the text itself; after "Continue" it is gone, and the user must still
    // learn where the installer is before the program closes.
    if (d->dialog)
        return;
    QMessageBox box(QMessageBox::Information, QString::fromLatin1(BoxTitle), text, QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    UpgradeDialog::makeTitleOnly(box);
    d->manualMessageOpen = true;
    UpgradeDialog::runBox(box);
    d->manualMessageOpen = false;
    if (d->pendingCloseMs >= 0)
        Q_EMIT sigCloseMainApp(std::exchange(d->pendingCloseMs, -1));
}

void CUpgrade::_onCloseMainApp(int delayMs)
{
    if (d->manualMessageOpen) {
        d->pendingCloseMs = delayMs;
        return;
    }
    Q_EMIT sigCloseMainApp(delayMs);
}
