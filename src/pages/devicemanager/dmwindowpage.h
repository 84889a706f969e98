#pragma once

#include <QPointer>

#include "mainwindow/devicemanagerpage.h"

class DM;

// The device manager page as the main window drives it: it makes the one DM (DM::instance),
// hands its widget to the window's page stack, forwards the window's commands to it and passes
// its signals on. The page stack deletes the widget; a page never handed over is deleted here.
// GUI thread only.
class DMWindowPage final : public DeviceManagerPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DMWindowPage)

public:
    explicit DMWindowPage(QObject *parent = nullptr);
    ~DMWindowPage() override;

    DM *page() const;

    DataStorageDeviceManager *manager() override;
    QWidget *takePageWidget() override;
    bool hubModeAvailable() override { return true; }
    bool hubMode() override;
    void enterHubMode() override;
    void leaveHubMode() override;
    void ui_init() override;
    void ui_unInit() override;
    void requestDeviceInfoChange(Device *device, int index, const QString &text) override;
    void addDevice(const DeviceInfo *record, bool openForm) override;
    void newDeviceBulk(const QList<pDeviceRecord> &records) override;

public Q_SLOTS:
    void databaseSync() override;

private:
    QPointer<DM> _dm;
    bool _taken = false;
};
