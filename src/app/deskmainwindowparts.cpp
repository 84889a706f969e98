/*
 * Ties the device manager page to the shared report service and runs the modal dialogs the main
 * window asks for. The service reaches the manager through two plain functions with a context
 * pointer, while device events travel the other way through the listener. The listener holds no
 * state of its own: it forwards to the one service object.
 */
#include "deskmainwindowparts.h"

#include "credentials/genconfigfile.h"
#include "devicemanager/datastoragedevicemanager.h"
#include "mainwindow/customwindow.h"
#include "mainwindow/preferencesdialog.h"
#include "pages/devicemanager/duplicatelistui.h"
#include "services/reportingdevices.h"
#include "services/reportingdevicesdialog.h"

#include <QDebug>

namespace {

// The context must be the manager that the listener's constructor registers together with this
// function, since the cast is unchecked.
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
    // The service keeps the raw manager pointer, so the manager has to outlive this registration,
    // which ends in the destructor.
    ReportingDevices::getInstance()->setDeviceSource({&managedDevices, manager});
    ReportingDevices::getInstance()->setChangeRequester({&requestDeviceChange, manager});
}

DeskReportListener::~DeskReportListener()
{
    // Correction stops first, so that it is already off when the requester and the device source
    // it relies on are taken away.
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

void DeskReportListener::deviceIdChanged(Device *device)
{
    ReportingDevices::getInstance()->deviceIdChanged(device);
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

// The page is declared before the listener, so its manager can already be asked for when the
// listener is initialised.
DeskMainWindowParts::DeskMainWindowParts()
    : _reportListener(_page.manager())
{
    // The window deletes the page, and its devices with it, before these parts go: the listener
    // lets go of each device as the page does.
    QObject::connect(&_page, &DeviceManagerPage::deviceUninstalled, &_page,
                     [this](Device *device) { _reportListener.deviceUninstalled(device); });
}

void DeskMainWindowParts::runPreferences(QWidget *parent)
{
    // The lambda captures nothing and ignores its context. It looks the window up only when a
    // restart is requested, and does nothing if there is none by then.
    const PreferencesDialog::Restarter restarter{[](void *) {
        if (CustomWindow *window = CustomWindow::instance())
            window->restartLater();
    }};
    PreferencesDialog dialog(parent, &_reportListener, restarter);
    dialog.exec();
}

// Both outputs are optional and stay untouched when the dialog is not accepted. They are replaced,
// not appended to.
bool DeskMainWindowParts::runDuplicateList(QWidget *parent, const DuplicateRecords &conflicting,
                                           const DuplicateRecords &consistent, DuplicateRecords *kept,
                                           DuplicateRecords *discarded)
{
    DuplicateListUI dialog(parent);
    dialog.setDuplicates(conflicting, consistent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (kept)
        *kept = dialog.keptDevices();
    if (discarded)
        *discarded = dialog.discardedDevices();
    return true;
}

// Appends the chosen reports to what the list already holds, and leaves it alone when the dialog
// is not accepted. Unlike the outputs of the duplicate list, the pointer must not be null.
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

// Members are destroyed in reverse order after this body, the listener before the page. The
// devices still in the manager are therefore reported as uninstalled here, while both exist.
DeskMainWindowParts::~DeskMainWindowParts()
{
    // A page the window never took goes with these parts, after this body.
    if (DataStorageDeviceManager *manager = _page.manager()) {
        for (Device *device : manager->deviceList())
            _reportListener.deviceUninstalled(device);
    }
}

void DeskMainWindowParts::runGenConfigFile(QWidget *parent)
{
    GenConfigFile wizard(parent);
    wizard.exec();
}
