/*
 * Gives the one DM widget a window-facing front: its signals are relayed out and the window's
 * commands relayed in. The widget is held through a QPointer, so once it is deleted the void
 * commands do nothing, hubMode answers false and the getters return null. One flag records whether
 * takePageWidget has passed ownership on, and the destructor depends on it.
 */
#include "pages/devicemanager/dmwindowpage.h"

#include "pages/devicemanager/dm.h"

DMWindowPage::DMWindowPage(QObject *parent)
    : DeviceManagerPage(parent)
    , _dm(DM::instance())
{
    // Signal to signal: each emission of DM leaves again under the same name, with no slot in
    // between.
    connect(_dm, &DM::ui_ready, this, &DeviceManagerPage::ui_ready);
    connect(_dm, &DM::deviceDuplicateHint, this, &DeviceManagerPage::deviceDuplicateHint);
    connect(_dm, &DM::saveDataBegin, this, &DeviceManagerPage::saveDataBegin);
    connect(_dm, &DM::saveDataFinished, this, &DeviceManagerPage::saveDataFinished);
    connect(_dm, &DM::databaseSyncRequired, this, &DeviceManagerPage::databaseSyncRequired);
    connect(_dm, &DM::databaseSessionExpired, this, &DeviceManagerPage::databaseSessionExpired);
    connect(_dm, &DM::databaseConnectionDown, this, &DeviceManagerPage::databaseConnectionDown);
    connect(_dm, &DM::deviceInstalled, this, &DeviceManagerPage::deviceInstalled);
    connect(_dm, &DM::deviceUninstalled, this, &DeviceManagerPage::deviceUninstalled);
    connect(_dm, &DM::deviceIpChanged, this, &DeviceManagerPage::deviceIpChanged);
    connect(_dm, &DM::deviceIdChanged, this, &DeviceManagerPage::deviceIdChanged);
}

DMWindowPage::~DMWindowPage()
{
    // Deleting is harmless if the widget has already gone, since the QPointer then yields null.
    if (!_taken)
        delete _dm.data();
}

DM *DMWindowPage::page() const
{
    return _dm.data();
}

DataStorageDeviceManager *DMWindowPage::manager()
{
    return _dm.data();
}

QWidget *DMWindowPage::takePageWidget()
{
    // A second caller gets null, so the widget never has two owners.
    if (_taken)
        return nullptr;
    _taken = true;
    return _dm.data();
}

bool DMWindowPage::hubMode()
{
    return _dm && _dm->isHubMode();
}

void DMWindowPage::enterHubMode()
{
    if (_dm)
        _dm->enterHubMode();
}

void DMWindowPage::leaveHubMode()
{
    if (_dm)
        _dm->leaveHubMode();
}

void DMWindowPage::ui_init()
{
    if (_dm)
        _dm->ui_init();
}

void DMWindowPage::ui_unInit()
{
    if (_dm)
        _dm->ui_unInit();
}

void DMWindowPage::requestDeviceInfoChange(Device *device, int index, const QString &text)
{
    if (_dm)
        _dm->requestDeviceInfoChange(device, index, text);
}

void DMWindowPage::addDevice(const DeviceInfo *record, bool openForm)
{
    if (_dm)
        _dm->addDevice(record, openForm);
}

void DMWindowPage::newDeviceBulk(const QList<pDeviceRecord> &records)
{
    if (!_dm)
        return;
    // Null records are left out: three records with one null give two sources. The list holds
    // plain pointers taken from records and owns nothing.
    QList<const DeviceInfo *> sources;
    sources.reserve(records.size());
    for (const pDeviceRecord &record : records) {
        if (record)
            sources.append(record.data());
    }
    _dm->newDeviceBulk(sources);
}

void DMWindowPage::databaseSync()
{
    if (_dm)
        _dm->databaseSync();
}
