// The settings page's app-store switch: one box for all the apps of the device's app store. The
// box is checked while any app is enabled; setting it enables or disables every app the device
// listed, and the device's answer tells which of them it changed.

#include "pages/devicesettings/devicesetting.h"

#include <QCheckBox>
#include <QDebug>
#include <QPushButton>

#include "devopt/optioncatalogue.h"
#include "devopt/selfdecodingreplyrecords.h"
#include "ui_devicesetting.h"

namespace {

namespace Opt = DevOptDef;

constexpr int OptionService = 102;
constexpr int SubQueryApps = 10;
constexpr int SubSetApps = 11;
constexpr int AppEnabled = 1;
constexpr int AppDisabled = 2;

} // namespace

bool DeviceSetting::_isAppStoreEnabled(const QList<DevDef::APP_STATUS_INFO> &apps)
{
    bool enabled = false;
    for (const DevDef::APP_STATUS_INFO &app : apps) {
        qDebug() << "_isAppStoreEnabled" << app.name << app.packageName << app.enableStatus << app.configStatus;
        enabled = enabled || app.enableStatus == AppEnabled;
    }
    return enabled;
}

void DeviceSetting::on_cbEnableAppStore_clicked(bool)
{
    _form->btnEnableAppStore->setEnabled(_form->cbEnableAppStore->isChecked() != _isAppStoreEnabled(_appStatuses));
}

void DeviceSetting::on_btnEnableAppStore_clicked(bool)
{
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(102, 11);
    // Without apps there is nothing to send, and the device would never answer.
    if (!carrier || _appStatuses.isEmpty() || requestAccess(2).status != 0)
        return;
    const int status = _form->cbEnableAppStore->isChecked() ? AppEnabled : AppDisabled;
    QList<DevDef::APP_STATUS_INFO> apps;
    for (const DevDef::APP_STATUS_INFO &stored : std::as_const(_appStatuses)) {
        DevDef::APP_STATUS_INFO app;
        app.packageName = stored.packageName;
        app.enableStatus = status;
        apps.append(app);
    }
    carrier->setAppStatus(apps);
    trackSet(OptionService, SubSetApps);
}

bool DeviceSetting::onAppStatusReport(const Report &report)
{
    const bool isQuery = report.subopt == SubQueryApps;
    if (report.isFailure()) {
        if (!isQuery) {
            _form->cbEnableAppStore->setChecked(_isAppStoreEnabled(_appStatuses));
            _form->btnEnableAppStore->setEnabled(false);
        }
        return false;
    }
    if (report.status == 1 && report.data) {
        Opt::APP_STATUS_DATA record;
        if (report.data->isEmpty()) {
            qDebug() << "no available app store app status data!!!";
            // A set that reports nothing back leaves the list the page knows.
            if (isQuery)
                _appStatuses.clear();
        } else if (!decode(report, &record)) {
            qDebug() << "parsing app store app status data failed!!!";
        } else {
            qDebug() << "statusCallback" << "app store app status data" << *report.data;
            if (isQuery) {
                _appStatuses = record.apps;
            } else {
                for (const DevDef::APP_STATUS_INFO &reported : std::as_const(record.apps)) {
                    for (DevDef::APP_STATUS_INFO &stored : _appStatuses) {
                        if (stored.packageName == reported.packageName) {
                            stored.enableStatus = reported.enableStatus;
                            break;
                        }
                    }
                }
            }
        }
        return false;
    }
    if (report.status != 2)
        return false;
    if (isQuery) {
        _form->wgEnableAppStore->setVisible(!_appStatuses.isEmpty());
        _form->cbEnableAppStore->setChecked(_isAppStoreEnabled(_appStatuses));
        refitTab();
    }
    _form->btnEnableAppStore->setEnabled(false);
    return false;
}
