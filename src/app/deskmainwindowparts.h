#pragma once

#include "announcements/zpalertwindowpage.h"
#include "desksubpageprovider.h"
#include "mainwindow/mainwindowparts.h"
#include "pages/devicemanager/dmwindowpage.h"
#include "upgrade/firmwareupdatewindowpage.h"

class DataStorageDeviceManager;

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
    void deviceIdChanged(Device *device) override;
    void restart() override;
    void setIpCorrectionEnabled(bool enabled) override;
    void pauseIpCorrection() override;
    void resumeIpCorrection() override;
};

// What the program has of the main window's parts today: the device manager page with the
// sub-pages built so far, the firmware-update and announcements pages and the report listener.
class DeskMainWindowParts final : public MainWindowParts
{
public:
    DeskMainWindowParts();
    ~DeskMainWindowParts() override;

    DeviceManagerPage *deviceManagerPage() override { return &_page; }
    WindowSubPage *firmwareUpdatePage() override { return &_firmwarePage; }
    WindowSubPage *announcementPage() override { return &_announcementPage; }
    ReportListener *reportListener() override { return &_reportListener; }
    void runPreferences(QWidget *parent) override;
    bool runReportingDevicesDialog(QWidget *parent, QList<DeviceManagerPage::pDeviceRecord> *selected) override;
    void runGenConfigFile(QWidget *parent) override;
    bool runDuplicateList(QWidget *parent, const DuplicateRecords &conflicting, const DuplicateRecords &consistent,
                          DuplicateRecords *kept, DuplicateRecords *discarded) override;

private:
    // Before the page: the page makes its sub-pages when it is constructed.
    DeskSubPageProvider _subPages;
    DMWindowPage _page;
    DeskReportListener _reportListener;
    FirmwareUpdateWindowPage _firmwarePage;
    ZpAlertWindowPage _announcementPage;
};
