#pragma once

#include <QList>
#include <QtGlobal>

#include "mainwindow/devicemanagerpage.h"
#include "mainwindow/duplicatemerge.h"

class Device;
class QWidget;
class WindowPrompter;

// A page of the main window's stack other than the device manager page: the firmware update
// page and the announcement page. activate and startLoadingDevices run when the page slides in,
// stopTimer and deactivate when the window goes back to the device manager page.
class WindowSubPage
{
public:
    virtual ~WindowSubPage() = default;

    // The page's widget, handed over once: the window's page stack takes it and deletes it.
    virtual QWidget *takeWidget() = 0;
    virtual void activate() = 0;
    virtual void startLoadingDevices() = 0;
    virtual void stopTimer() = 0;
    virtual void deactivate() = 0;
};

// The status-report listener as the window uses it: told of the manager's devices, restarted on
// the current addresses, and its automatic address correction switched, paused and resumed.
class ReportListener
{
public:
    virtual ~ReportListener() = default;

    virtual void deviceInstalled(Device *device) = 0;
    virtual void deviceUninstalled(Device *device) = 0;
    virtual void deviceIpChanged(Device *device) = 0;
    // A device's id changed in place (a device listed by address tells its id): the report of
    // that id is the device's from now on.
    virtual void deviceIdChanged(Device *device) = 0;
    // Listens anew on the PC's current addresses and the configured port.
    virtual void restart() = 0;
    virtual void setIpCorrectionEnabled(bool enabled) = 0;
    virtual void pauseIpCorrection() = 0;
    virtual void resumeIpCorrection() = 0;
};

// Everything the main window uses of the parts of the program above its own library: the device
// manager page, the other pages, the report listener, the dialogs and the restart. The program
// fills it with the parts that exist; each default stands for a part that is not built yet (no
// page, the dialog logs and does nothing). The window owns it. GUI thread only.
class MainWindowParts
{
public:
    using DuplicateRecords = DuplicateMerge::DuplicateRecords;

    virtual ~MainWindowParts() = default;

    // Null without a device manager: the window then runs with empty pages and no lookup server.
    virtual DeviceManagerPage *deviceManagerPage();
    virtual WindowSubPage *firmwareUpdatePage();
    virtual WindowSubPage *announcementPage();
    virtual ReportListener *reportListener();
    // The message boxes and file dialogs; the real ones by default.
    virtual WindowPrompter *prompter();

    // The reporting-devices dialog: true when the user added devices, with the records checked.
    virtual bool runReportingDevicesDialog(QWidget *parent, QList<DeviceManagerPage::pDeviceRecord> *selected);
    virtual void runGenConfigFile(QWidget *parent);
    virtual void runPreferences(QWidget *parent);
    // The duplicate list for sets in conflict: true when the user applied a choice, with the
    // device to keep (first of each list) and the devices to discard under each key.
    virtual bool runDuplicateList(QWidget *parent, const DuplicateRecords &conflicting,
        const DuplicateRecords &consistent, DuplicateRecords *kept, DuplicateRecords *discarded);
    // Starts this program anew once the event loop is ending.
    virtual void restartProgram();
};
