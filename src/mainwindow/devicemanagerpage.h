#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class DataStorageDeviceManager;
class Device;
class DeviceInfo;
class QWidget;

// The device manager page as the main window drives it: the one device manager behind it, the
// page's own commands and the signals the window wires. The page lives in a library above this
// one; the program supplies it. Commands of a page that is not built yet log and do nothing, so
// the window works with the manager alone. GUI thread only.
class DeviceManagerPage : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceManagerPage)

public:
    using pDeviceRecord = QSharedPointer<DeviceInfo>;

    explicit DeviceManagerPage(QObject *parent = nullptr);
    ~DeviceManagerPage() override;

    // The manager behind the page: its lists, rights, requests and list exchange. Never null.
    virtual DataStorageDeviceManager *manager() = 0;
    // The page's widget, handed over once: the window's page stack takes it and deletes it. Null
    // while the page is not built, and the window shows an empty page in its place.
    virtual QWidget *takePageWidget();

    // Whether the page can show hubs; without it the hub command does nothing.
    virtual bool hubModeAvailable();
    virtual bool hubMode();
    virtual void enterHubMode();
    virtual void leaveHubMode();
    // Entering and leaving the page.
    virtual void ui_init();
    virtual void ui_unInit();
    // Creates a device from the record (none: an empty one); openForm opens the add form for it.
    virtual void addDevice(const DeviceInfo *record, bool openForm);
    virtual void newDeviceBulk(const QList<pDeviceRecord> &records);
    // Queues a change of one entry of the device through the manager's change request.
    virtual void requestDeviceInfoChange(Device *device, int index, const QString &text);

public Q_SLOTS:
    // Reloads the device data at once.
    virtual void databaseSync();

Q_SIGNALS:
    // A load of the device database has finished.
    void ui_ready();
    void deviceDuplicateHint(bool duplicates);
    void saveDataBegin();
    void saveDataFinished(int status);
    void databaseSyncRequired();
    void databaseSessionExpired();
    void databaseConnectionDown();
    void deviceInstalled(Device *device);
    void deviceUninstalled(Device *device);
    void deviceIpChanged(Device *device);
    void deviceIdChanged(Device *device);
};
