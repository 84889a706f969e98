#include "deskmainwindowparts.h"

#include "core/messages.h"
#include "credentials/genconfigfile.h"
#include "devicemanager/devicemanagermessagebox.h"
#include "devicemanager/importxmldatasavefinishedwaiter.h"
#include "mainwindow/customwindow.h"
#include "mainwindow/preferencesdialog.h"
#include "services/reportingdevices.h"
#include "services/reportingdevicesdialog.h"

#include <QDebug>
#include <QTimer>

DeskDeviceManager::DeskDeviceManager(DeskDeviceManagerPage *page)
    : _page(page)
{
}

DeskDeviceManager::~DeskDeviceManager() = default;

bool DeskDeviceManager::addDevice(Device *device)
{
    if (!DeskManagerBase::addDevice(device))
        return false;
    Q_EMIT _page->deviceInstalled(device);
    _updateDuplicateHint();
    return true;
}

bool DeskDeviceManager::removeDevice(Device *device)
{
    if (!DeskManagerBase::removeDevice(device))
        return false;
    Q_EMIT _page->deviceUninstalled(device);
    _updateDuplicateHint();
    return true;
}

void DeskDeviceManager::onLoadDataFinished(int result)
{
    DeskManagerBase::onLoadDataFinished(result);
    _updateDuplicateHint();
    Q_EMIT _page->ui_ready();
}

void DeskDeviceManager::onSaveDataBegin(int mode)
{
    DeskManagerBase::onSaveDataBegin(mode);
    Q_EMIT _page->saveDataBegin();
}

void DeskDeviceManager::onSaveDataFinished(int error)
{
    DeskManagerBase::onSaveDataFinished(error);
    Q_EMIT _page->saveDataFinished(error);
}

void DeskDeviceManager::onDatabaseSyncRequired()
{
    DeskManagerBase::onDatabaseSyncRequired();
    Q_EMIT _page->databaseSyncRequired();
}

void DeskDeviceManager::onDatabaseSessionExpired()
{
    DeskManagerBase::onDatabaseSessionExpired();
    Q_EMIT _page->databaseSessionExpired();
}

void DeskDeviceManager::onDatabaseConnectionDown()
{
    DeskManagerBase::onDatabaseConnectionDown();
    Q_EMIT _page->databaseConnectionDown();
}

void DeskDeviceManager::onImportXmlDataProceedNotify(int code, int devicesRead, int groupsRead,
                                                     const pPendingResults &deviceResults, const pPendingResults &groupResults)
{
    qInfo() << "DM::onImportXmlDataProceedNotify";
    // The waiter reports the import once the save it asks for has finished.
    if (auto *waiter = startImportReport(this, backendInUse(), code, devicesRead, groupsRead, deviceResults, groupResults)) {
        QObject::connect(_page, &DeviceManagerPage::saveDataBegin, waiter, &__ImportXmlDataSaveFinishedWaiter::slot_onSaveDataBegin);
        QObject::connect(_page, &DeviceManagerPage::saveDataFinished, waiter,
                         &__ImportXmlDataSaveFinishedWaiter::slot_onSaveDataFinished);
    }
}

void DeskDeviceManager::onExportXmlDataFinishedNotify(int status, int deviceCount, int groupCount)
{
    qInfo() << "DM::onExportXmlDataFinishedNotify" << status << deviceCount << groupCount;
    // Shown from the event loop, not from inside the file worker's completion.
    QTimer::singleShot(0, _page, [status, deviceCount] {
        Messages *messages = Messages::getInstance();
        if (status == 0) {
            DeviceManagerMessageBox::show(DeviceManagerMessageBox::e_Information, messages->get(262),
                                          messages->get(270).arg(deviceCount), messages->get(140));
        } else {
            DeviceManagerMessageBox::show(DeviceManagerMessageBox::e_Warning, messages->get(262), messages->get(259),
                                          messages->get(140));
        }
    });
}

void DeskDeviceManager::_updateDuplicateHint()
{
    // A load adds devices one by one; the hint is worked out once it has ended.
    if (isLoadingData())
        return;
    bool duplicates = false;
    groupDuplicateRecords(deviceList(), &duplicates);
    Q_EMIT _page->deviceDuplicateHint(duplicates);
}

DeskDeviceManagerPage::DeskDeviceManagerPage()
    : _manager(std::make_unique<DeskDeviceManager>(this))
{
    _manager->startLoadTimer(0);
}

DeskDeviceManagerPage::~DeskDeviceManagerPage()
{
    // The manager's destructor leaves its devices and groups alone; the program is done with them.
    _manager->clearAll();
}

namespace {

QList<Device *> managedDevices(void *context)
{
    return static_cast<DataStorageDeviceManager *>(context)->deviceList();
}

DeviceManager::pResult requestDeviceChange(void *context, Device *device, const DeviceManager::pDeviceChanges &changes)
{
    return static_cast<DataStorageDeviceManager *>(context)->requestChangeDevice(device, changes);
}

} // namespace

DeskReportListener::DeskReportListener(DataStorageDeviceManager *manager)
{
    ReportingDevices::getInstance()->setDeviceSource({&managedDevices, manager});
    ReportingDevices::getInstance()->setChangeRequester({&requestDeviceChange, manager});
}

DeskReportListener::~DeskReportListener()
{
    ReportingDevices::getInstance()->setIpCorrectionEnabled(false);
    ReportingDevices::getInstance()->setChangeRequester({});
    ReportingDevices::getInstance()->setDeviceSource({});
}

void DeskReportListener::deviceInstalled(Device *device)
{
    ReportingDevices::getInstance()->deviceInstalled(device);
}

void DeskReportListener::deviceUninstalled(Device *device)
{
    ReportingDevices::getInstance()->deviceUninstalled(device);
}

void DeskReportListener::deviceIpChanged(Device *device)
{
    ReportingDevices::getInstance()->deviceIpChanged(device);
}

void DeskReportListener::restart()
{
    ReportingDevices::getInstance()->restart();
}

void DeskReportListener::setIpCorrectionEnabled(bool enabled)
{
    ReportingDevices::getInstance()->setIpCorrectionEnabled(enabled);
}

void DeskReportListener::pauseIpCorrection()
{
    ReportingDevices::getInstance()->pauseIpCorrection();
}

void DeskReportListener::resumeIpCorrection()
{
    ReportingDevices::getInstance()->resumeIpCorrection();
}

DeskMainWindowParts::DeskMainWindowParts()
    : _reportListener(_page.manager())
{
}

void DeskMainWindowParts::runPreferences(QWidget *parent)
{
    const PreferencesDialog::Restarter restarter{[](void *) {
        if (CustomWindow *window = CustomWindow::instance())
            window->restartLater();
    }};
    PreferencesDialog dialog(parent, &_reportListener, restarter);
    dialog.exec();
}

bool DeskMainWindowParts::runReportingDevicesDialog(QWidget *parent, QList<DeviceManagerPage::pDeviceRecord> *selected)
{
    ReportingDevicesDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QList<ReportingDevices::pDeviceInfo> reports = dialog.selectedDevices();
    for (const ReportingDevices::pDeviceInfo &report : reports)
        selected->append(report);
    return true;
}

DeskMainWindowParts::~DeskMainWindowParts()
{
    // The listener keeps links to the devices, which go with the page after this body.
    for (Device *device : _page.manager()->deviceList())
        _reportListener.deviceUninstalled(device);
}

void DeskMainWindowParts::runGenConfigFile(QWidget *parent)
{
    GenConfigFile wizard(parent);
    wizard.exec();
}
