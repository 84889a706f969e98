// The settings page's maintenance topic: one-shot actions (online update, app and device restart,
// clearing the upgrade history, ending the session), the device's log download and its log page,
// the auto-configuration upload, and the buttons that leave the page for another page of the same
// device and come back to it afterwards.

#include "pages/devicesettings/devicesetting.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHostAddress>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

#include "core/messages.h"
#include "devopt/optioncatalogue.h"
#include "devopt/replydata.h"
#include "pages/devicemanager/dm.h"
#include "ui_devicesetting.h"

namespace {

namespace Opt = DevOptDef;
using Info = Device::DeviceInfo;

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// The same number that on_btnTerminateSession_clicked asks a handler for. onSessionReport gets the
// replies to this request as well as the user-count replies, and tells them apart by it.
constexpr int OptionRequestSessionEnd = 33;
constexpr int SubLogQuery = 0;
// The handler's "no time" byte: a plain restart rather than a schedule.
constexpr quint8 NoTime = 0xFF;
constexpr quint16 LogPagePort = 8080;
const QByteArray ConfigurationTag = QByteArrayLiteral("<configuration>");

} // namespace

void DeviceSetting::resetMaintenanceValues()
{
    _logDownloadOn = false;
}

// A status of 0 from requestAccess means access was granted. The device is tested first, so
// without one no access is asked for. The one-shot commands need just this yes or no; the
// configuration upload calls requestAccess itself, because it has to keep the whole result for
// bindAccess.
bool DeviceSetting::maintenanceAccessGranted()
{
    return _device && requestAccess(2).status == 0;
}

void DeviceSetting::on_btnQDV_Upgrade_clicked()
{
    if (!maintenanceAccessGranted())
        return;
    // The app's own update runs on the legacy protocol whatever the device prefers.
    if (const QSharedPointer<InteractiveCmdHandler> legacy = _device->commandHandler(Device::e_LegacyHandler))
        legacy->startFirmwareUpgrade();
}

void DeviceSetting::on_btnResetQDV_clicked()
{
    // The handler is looked up before access is requested, so a device with no handler for this
    // option does not make the page ask for access in vain. The other one-shot buttons keep the
    // same order. The first argument of resetDevice is what separates the two restarts: true here,
    // false in on_btnResetDevice_clicked.
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(61, 0);
    if (carrier && maintenanceAccessGranted())
        carrier->resetDevice(true, NoTime, NoTime);
}

void DeviceSetting::on_btnResetDevice_clicked()
{
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(62, 0);
    if (carrier && maintenanceAccessGranted())
        carrier->resetDevice(false, NoTime, NoTime);
}

void DeviceSetting::on_btnZeloUpgradeReset_clicked(bool)
{
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(454, 0);
    if (carrier && maintenanceAccessGranted())
        carrier->resetUpgradeDatabase();
}

void DeviceSetting::on_btnTerminateSession_clicked()
{
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(33, 0);
    if (carrier && maintenanceAccessGranted())
        carrier->endSession();
}

// Log download.

QUrl DeviceSetting::logPageUrl(const QString &address)
{
    // Only a plain IPv4 address names the device's web server; anything else could point the
    // browser elsewhere.
    QHostAddress host;
    if (!host.setAddress(address) || host.protocol() != QAbstractSocket::IPv4Protocol
        || host.toString() != address)
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host.toString());
    url.setPort(LogPagePort);
    url.setPath(QStringLiteral("/log"));
    return url;
}

void DeviceSetting::openLogPage()
{
    // A missing device and an unusable address both end up as an invalid URL, so the check below
    // covers the two cases.
    const QUrl url = _device ? logPageUrl(_device->getInfo(Info::e_Device_IP)) : QUrl();
    if (!url.isValid()) {
        qDebug() << "DeviceSetting: the device's address names no log page";
        return;
    }
    // _openUrl, when set, takes the place of the desktop's browser launch and must likewise return
    // whether the URL was opened.
    const bool opened = _openUrl ? _openUrl(url) : QDesktopServices::openUrl(url);
    if (!opened)
        qDebug() << "DeviceSetting::on_btnEnableLogDownloadExplore_clicked failed";
}

// Makes the button visible for on, but does not hide it for off; hiding is done in
// editLogDownload. While a wait action runs the enabled state is left alone, so a reply arriving
// in the meantime cannot re-enable the button.
void DeviceSetting::showLogExploreButton(QPushButton *explore, bool on)
{
    if (!isWaitActionRunning())
        explore->setEnabled(on);
    if (on)
        explore->show();
}

// Reacts to a click on the checkbox before anything is sent, comparing it with _logDownloadOn, the
// last known device state. With the download off, ticking enables apply and returns early, leaving
// the explore button as it was. With it on, unticking enables apply and hides the explore button;
// ticking again disables apply and brings the button back.
void DeviceSetting::editLogDownload(bool checked, QPushButton *apply, QPushButton *explore, QWidget *exploreRow)
{
    apply->setEnabled(checked != _logDownloadOn);
    // The log page exists only once the device has the download on.
    if (checked && !_logDownloadOn)
        return;
    explore->setEnabled(checked);
    explore->setVisible(checked);
    if (exploreRow) {
        exploreRow->setVisible(checked);
        // Showing or hiding the row changes the height of the tab's content, so the tab-change
        // slot is run again for the current tab to fit it anew.
        on_tbMain_currentChanged(_form->tbMain->currentIndex());
    }
}

// Shared by both apply buttons. The set is recorded with trackSet after it has been handed to the
// handler, under the same option and sub-option (73, 1) that chose the handler; the two pairs must
// stay equal.
void DeviceSetting::sendLogDownload(bool on)
{
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(73, 1);
    if (!carrier || !maintenanceAccessGranted())
        return;
    carrier->setLogDownload(on);
    trackSet(73, 1);
}

void DeviceSetting::on_cbEnableLogDownload_2_clicked(bool checked)
{
    editLogDownload(checked, _form->btnEnableLogDownload_2, _form->btnEnableLogDownloadExplore_2, nullptr);
}

void DeviceSetting::on_btnEnableLogDownload_2_clicked()
{
    sendLogDownload(_form->cbEnableLogDownload_2->isChecked());
}

void DeviceSetting::on_btnEnableLogDownloadExplore_2_clicked()
{
    openLogPage();
}

void DeviceSetting::on_cbEnableLogDownload_clicked(bool checked)
{
    editLogDownload(checked, _form->btnEnableLogDownload, _form->btnEnableLogDownloadExplore,
                    _form->wgEnableLogDownloadExplore);
}

void DeviceSetting::on_btnEnableLogDownload_clicked()
{
    sendLogDownload(_form->cbEnableLogDownload->isChecked());
}

void DeviceSetting::on_btnEnableLogDownloadExplore_clicked()
{
    openLogPage();
}

// Configuration upload.

int DeviceSetting::checkConfigurationFile(const QString &path)
{
    QFile file(path);
    QByteArray bytes;
    // Read once, and never more than any configuration could need.
    bool read = file.open(QIODevice::ReadOnly | QIODevice::Text) && file.size() <= MaxConfigurationFileSize;
    if (read) {
        // Asking for one byte more than the limit reveals a file that grew after the size check:
        // the result is then longer than the limit and is refused instead of being cut silently.
        bytes = file.read(MaxConfigurationFileSize + 1);
        read = file.error() == QFileDevice::NoError && bytes.size() <= MaxConfigurationFileSize;
    }
    if (!read)
        return ConfigurationUnreadable;
    // The device reads the text up to its first zero byte.
    const qsizetype end = bytes.indexOf('\0');
    // Text after the first zero byte is dropped before the search, so a tag that appears only
    // behind it does not make the file acceptable. The check looks for the tag anywhere in the
    // rest and does not parse the document.
    const QByteArray text = end < 0 ? bytes : bytes.left(end);
    return text.contains(ConfigurationTag) ? ConfigurationOk : ConfigurationBadFormat;
}

void DeviceSetting::on_btnUploadConfigurationFile_clicked()
{
    // The full result is kept, not just its status, because bindAccess below attaches it to the
    // upload operation.
    const Device::AuthResultEx access = requestAccess(0);
    if (access.status != 0 || !_device)
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = _chooseFile ? _chooseFile(this, message(59), folder, message(66))
                                     : QFileDialog::getOpenFileName(this, message(59), folder, message(66));
    // The file dialog runs its own event loop, in which the page can lose its device, so the
    // pointer is tested a second time. An empty path means the user cancelled.
    if (path.isEmpty() || !_device)
        return;
    switch (checkConfigurationFile(path)) {
    case ConfigurationUnreadable:
        QMessageBox::warning(this, message(60), message(62).arg(path), QMessageBox::Ok);
        return;
    case ConfigurationBadFormat:
        QMessageBox::warning(this, message(60), tr("Bad File Format."), QMessageBox::Ok);
        return;
    default:
        break;
    }
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(80, 0);
    if (!carrier)
        return;
    // The access has to be bound before the upload is started, since the handler call that follows
    // issues the operation it belongs to.
    bindAccess(access, Opt::ZELO_CONFIGURATION_OPT::SET_OPT(false));
    carrier->uploadConfigurationFile(QFileInfo(path));
}

// Pages of the same device.

void DeviceSetting::leaveForPage(bool (DM::*open)(Device *device))
{
    DM *manager = DM::existingInstance();
    // A local copy, so that the pending entry and the page opened below refer to the same device
    // whatever closing this page does to the member.
    Device *device = _device;
    if (!manager || !device) {
        qDebug() << "DeviceSetting: no device manager page to open the page from";
        return;
    }
    // The settings page comes back on the tab it was left on once the other page closes.
    const QString tab = _lastTabName;
    // The return entry is pushed while this page is still open, then the page is closed as if by
    // its OK button, and the other page is opened last.
    manager->ui_pushPendingSubDialog(DM::e_PendingDeviceSetting, device);
    on_btn_ok_clicked();
    (manager->*open)(device);
    // Written back after both calls, so whatever tab name they leave behind is replaced by the one
    // saved above.
    _lastTabName = tab;
}

void DeviceSetting::on_btnSetModerator_clicked(bool)
{
    leaveForPage(&DM::ui_showModeratorCredentials);
}

void DeviceSetting::on_btnRoutineTable_clicked(bool)
{
    leaveForPage(&DM::ui_showRoutingTableConfig);
}

void DeviceSetting::on_btnIndependentRoutineTable_clicked(bool)
{
    leaveForPage(&DM::ui_showRoutingTableConfig);
}

void DeviceSetting::on_btnSlideshow_clicked(bool)
{
    leaveForPage(&DM::ui_showSlideshow);
}

void DeviceSetting::on_btnRfidLogin_clicked(bool)
{
    leaveForPage(&DM::ui_showRfidLogin);
}

// Replies.

bool DeviceSetting::onAppUpgradeReport(const Report &report)
{
    if (report.isFailure())
        return false;
    showStatusMessage(report.message, false);
    return true;
}

bool DeviceSetting::onSessionReport(const Report &report)
{
    if (report.isFailure() || report.status != 2)
        return false;
    if (report.option == OptionRequestSessionEnd) {
        // The count changes now: ask at once rather than at the next poll.
        _userNumberPollCounter = 0;
        // The reply comes back to this same method as a user count and updates the label and the
        // button below.
        query(Opt::USER_NUMBER_OPT(false));
        return false;
    }
    Opt::TYPED_REPLY_DATA<int> users;
    if (!decode(report, &users))
        return false;
    _form->leOnlineUsers->setText(QString::number(users.value));
    // With 0 users there is no session to end and the button is hidden; with 3 it is shown. A
    // device without the session-end option keeps the button's visibility untouched.
    if (supported(OptionRequestSessionEnd))
        _form->btnTerminateSession->setVisible(users.value != 0);
    return false;
}

void DeviceSetting::showLogDownload()
{
    _form->cbEnableLogDownload_2->setChecked(_logDownloadOn);
    _form->btnEnableLogDownload_2->setEnabled(false);
    if (!isWaitActionRunning())
        _form->btnEnableLogDownloadExplore_2->setEnabled(_logDownloadOn);
}

bool DeviceSetting::onLogDownloadReport(const Report &report)
{
    // A failed set puts the controls back to the last known state and refits the tab. A failed
    // query changes nothing, since nothing new was learned.
    if (report.isFailure()) {
        if (report.isSet) {
            showLogDownload();
            on_tbMain_currentChanged(_form->tbMain->currentIndex());
        }
        return false;
    }
    if (report.status != 2)
        return false;
    if (report.isSet) {
        _logDownloadOn = _form->cbEnableLogDownload_2->isChecked();
        _form->btnEnableLogDownload_2->setEnabled(false);
        showLogExploreButton(_form->btnEnableLogDownloadExplore_2, _logDownloadOn);
        return false;
    }
    Opt::ENUM_REPLY_DATA<Opt::LOG_DOWNLOAD_VAL> value;
    if (report.subopt != SubLogQuery || !decode(report, &value))
        return false;
    // The device reports 0 for on, so the test is inverted: 0 gives true, 1 gives false.
    _logDownloadOn = int(value.value) == 0;
    if (_logDownloadOn)
        _form->cbEnableLogDownload_2->setChecked(true);
    showLogExploreButton(_form->btnEnableLogDownloadExplore_2, _logDownloadOn);
    _form->btnEnableLogDownload_2->setEnabled(false);
    return false;
}
