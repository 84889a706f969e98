#pragma once

#include "devicemanager/zplivemanagerui.h"
#include "mainwindow/devicemanagerpage.h"
#include "mainwindow/mainwindowparts.h"

#include <memory>

// The level of the device manager chain the program runs today; the device manager page takes its
// place here, and only here, once it exists.
using DeskManagerBase = ZpLiveManagerUI;

class DeskDeviceManagerPage;

// The program's device manager: the chosen level of the chain, telling the window's page what
// happens to the database and its devices.
class DeskDeviceManager final : public DeskManagerBase
{
public:
    explicit DeskDeviceManager(DeskDeviceManagerPage *page);
    ~DeskDeviceManager() override;

    bool addDevice(Device *device) override;
    bool removeDevice(Device *device) override;
    void onLoadDataFinished(int result) override;
    void onSaveDataBegin(int mode) override;
    void onSaveDataFinished(int error) override;
    void onDatabaseSyncRequired() override;
    void onDatabaseSessionExpired() override;
    void onDatabaseConnectionDown() override;
    void onImportXmlDataProceedNotify(int code, int devicesRead, int groupsRead, const pPendingResults &deviceResults,
                                      const pPendingResults &groupResults) override;
    void onExportXmlDataFinishedNotify(int status, int deviceCount, int groupCount) override;

private:
    void _updateDuplicateHint();

    DeskDeviceManagerPage *_page = nullptr;
};

// The device manager page until the page itself is built: the manager alone, no widget. The
// manager's first load starts on the next pass of the event loop.
class DeskDeviceManagerPage final : public DeviceManagerPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeskDeviceManagerPage)

public:
    DeskDeviceManagerPage();
    ~DeskDeviceManagerPage() override;

    DataStorageDeviceManager *manager() override { return _manager.get(); }

private:
    friend class DeskDeviceManager;

    std::unique_ptr<DeskDeviceManager> _manager;
};

// The status-report listener of the program, told of the manager's devices, whose address
// correction asks the manager for the changes.
class DeskReportListener final : public ReportListener
{
public:
    explicit DeskReportListener(DataStorageDeviceManager *manager);
    ~DeskReportListener() override;

    void deviceInstalled(Device *device) override;
    void deviceUninstalled(Device *device) override;
    void deviceIpChanged(Device *device) override;
    void restart() override;
    void setIpCorrectionEnabled(bool enabled) override;
    void pauseIpCorrection() override;
    void resumeIpCorrection() override;
};

// What the program has of the main window's parts today: the device manager and the report
// listener. The pages and dialogs of later parts are absent.
class DeskMainWindowParts final : public MainWindowParts
{
public:
    DeskMainWindowParts();
    ~DeskMainWindowParts() override;

    DeviceManagerPage *deviceManagerPage() override { return &_page; }
    ReportListener *reportListener() override { return &_reportListener; }
    void runPreferences(QWidget *parent) override;
    bool runReportingDevicesDialog(QWidget *parent, QList<DeviceManagerPage::pDeviceRecord> *selected) override;
    void runGenConfigFile(QWidget *parent) override;

private:
    DeskDeviceManagerPage _page;
    DeskReportListener _reportListener;
};
