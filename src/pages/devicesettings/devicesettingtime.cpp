// The settings page's time topic: the device's time zone, chosen from its own list or the
// program's, the NTP server it synchronises with, and its system time.

#include "pages/devicesettings/devicesetting.h"

#include "core/languages.h"
#include "core/messages.h"
#include "device/deviceuserdata.h"
#include "devopt/optioncatalogue.h"
#include "ui_devicesetting.h"

namespace {

namespace Opt = DevOptDef;

constexpr int SubQuery = 0;
constexpr int SubSet = 1;
// The same number as the system time fetch below: a sub-option has meaning only within its option,
// here the zone list for time zones and the clock text for NTP.
constexpr int SubQueryList = 2;
constexpr int SubFetchSystemTime = 2;

const QString NoZone = QStringLiteral("None");

} // namespace

// Gives the row for a zone, or -1 when neither its own name nor the name it is listed under is in
// the box. Callers must test for -1, since setting it as the current index would blank the box.
int DeviceSetting::timeZoneIndex(const QString &zone) const
{
    // The zone's own entry first: a device's own list may name both a city and the one that the
    // built-in list files it under.
    const QComboBox *box = _form->cbTimeZone;
    const int own = box->findData(zone);
    if (own >= 0 || zone.isEmpty())
        return own;
    const QString listed = DeviceSettingLists::listedZoneFor(zone);
    return listed.isEmpty() ? -1 : box->findData(listed);
}

// Entries passed in win, then the list stored for the device, and the built-in list in the current
// language serves only when both are empty. The row left selected says nothing about the device's
// zone, so the caller has to select that afterwards.
void DeviceSetting::rebuildTimeZoneList(const QList<DevDef::DEVICE_TIMEZONE> &entries)
{
    QList<DevDef::DEVICE_TIMEZONE> zones = entries;
    if (zones.isEmpty() && _device)
        zones = DeviceUserData::getDeviceTimezoneList(*_device->info());
    const QList<DeviceTimeZone::TimeZoneStr> builtIn =
        zones.isEmpty() ? DeviceTimeZone::getTimeZoneStrs(Languages::getInstance()->currentLanguage())
                        : QList<DeviceTimeZone::TimeZoneStr>();
    QComboBox *box = _form->cbTimeZone;
    // The program fills the box; only the user's choice runs the edit rule.
    const QSignalBlocker blocker(box);
    box->clear();
    for (const DeviceSettingLists::Item &item :
         DeviceSettingLists::timeZones(zones, builtIn, Messages::getInstance()->get(126)))
        box->addItem(item.text, item.data);
    // The last row is selected; an empty box gives 0 - 1 = -1, which is no selection.
    box->setCurrentIndex(box->count() - 1);
    box->setToolTip(box->currentText());
}

void DeviceSetting::on_cbTimeZone_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    QComboBox *box = _form->cbTimeZone;
    if (box->itemData(index).toString() != _timeZone) {
        box->setToolTip(box->itemText(index));
        _form->btnSetTimeZone->setEnabled(true);
    }
}

void DeviceSetting::on_btnSetTimeZone_clicked()
{
    if (!settingsAccessGranted())
        return;
    QComboBox *box = _form->cbTimeZone;
    const QString zone = box->currentData().toString();
    // This row stands for no zone and is never sent; the stored zone is shown again instead.
    if (zone == NoZone) {
        showStoredTimeZone();
        return;
    }
    if (const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(74, 1)) {
        carrier->setTimezone(zone);
        trackSet(74, SubSet);
    }
}

void DeviceSetting::showStoredTimeZone()
{
    QComboBox *box = _form->cbTimeZone;
    const int stored = timeZoneIndex(_timeZone);
    // A stored zone that the list lacks leaves the current row alone.
    if (stored >= 0) {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(stored);
    }
    box->setToolTip(box->currentText());
    _form->btnSetTimeZone->setEnabled(false);
}

bool DeviceSetting::onTimeZoneReport(const Report &report)
{
    QComboBox *box = _form->cbTimeZone;
    if (report.isFailure()) {
        if (report.isSet)
            showStoredTimeZone();
        return false;
    }
    if (report.status != 2)
        return false;
    if (report.isSet) {
        _timeZone = box->currentData().toString();
        _form->btnSetTimeZone->setEnabled(false);
        return false;
    }
    if (report.subopt == SubQueryList) {
        // Refilling the box loses the selected row, so the zone is queried again and its reply
        // selects the row.
        rebuildTimeZoneList();
        query(Opt::TIME_ZONE_OPT(false));
        return false;
    }
    Opt::TYPED_REPLY_DATA<QString> zone;
    if (report.subopt != SubQuery || !decode(report, &zone))
        return false;
    // A device without a list of its own gets the program's, so that its zone can be shown.
    if (box->count() == 0)
        rebuildTimeZoneList();
    const int row = timeZoneIndex(zone.value);
    if (row >= 0) {
        // The device's own name is kept even when the row was found under the listed name. With no
        // row at all, both the stored zone and the selection stay as they were.
        _timeZone = zone.value;
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(row);
        box->setToolTip(box->currentText());
    }
    _form->btnSetTimeZone->setEnabled(false);
    return false;
}

void DeviceSetting::on_leNtpSource_textChanged(const QString &text)
{
    // Blank text leaves the button as it is. The comparison is untrimmed, so an added trailing
    // space counts as a change.
    if (!text.trimmed().isEmpty())
        _form->btnSetNtpSource->setEnabled(text != _ntpServer);
}

void DeviceSetting::on_btnSetNtpSource_clicked()
{
    if (!settingsAccessGranted())
        return;
    // Sent as typed: the device reads the server text literally.
    const QString text = _form->leNtpSource->text();
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(75, 1);
    if (text.trimmed().isEmpty() || !carrier)
        return;
    carrier->setNtpSetting(text);
    trackSet(75, SubSet);
}

void DeviceSetting::on_btnSetNtpSourceDefault_clicked()
{
    if (!settingsAccessGranted())
        return;
    // The field must be empty before the reply comes: a successful set takes the field's text as
    // the new stored server, and a failed one puts the old server back.
    _form->leNtpSource->clear();
    if (const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(75, 1)) {
        carrier->setNtpSetting(QString());
        trackSet(75, SubSet);
    }
}

bool DeviceSetting::onNtpReport(const Report &report)
{
    const auto showStoredServer = [this] {
        _form->btnSetNtpSource->setEnabled(false);
        _form->btnSetNtpSourceDefault->setEnabled(!_ntpServer.isEmpty());
    };
    if (report.isFailure()) {
        if (report.isSet) {
            _form->leNtpSource->setText(_ntpServer);
            // Needed after the text is restored, because the edit slot ignores blank text and
            // would leave the button enabled when no server is stored.
            showStoredServer();
        }
        return false;
    }
    if (report.status != 2)
        return false;
    if (report.isSet) {
        _ntpServer = _form->leNtpSource->text();
        showStoredServer();
        return false;
    }
    Opt::TYPED_REPLY_DATA<QString> text;
    if (!decode(report, &text))
        return false;
    if (report.subopt == SubFetchSystemTime) {
        // A comma separates the parts of the reply, so "a,b" is shown as "a b".
        _form->leNtpSysTime->setText(QString(text.value).replace(QLatin1Char(','), QLatin1Char(' ')));
    } else if (report.subopt == SubQuery) {
        // Stored before the field is filled: the edit slot compares the new text with this value,
        // and the reverse order would offer the device's own server as a change.
        _ntpServer = text.value;
        _form->leNtpSource->setText(text.value);
        // While the device is in this wait state the default button keeps its present state.
        if (!_device || _device->waitActionState() != Device::e_TypeVersionVerifying)
            _form->btnSetNtpSourceDefault->setEnabled(!_ntpServer.isEmpty());
    }
    return false;
}
