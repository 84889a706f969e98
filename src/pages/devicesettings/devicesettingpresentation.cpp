// The settings page's presentation rows: whether the device takes presentations at all, which
// cast method it offers, and whether the first person to join becomes the moderator. Like the
// cast switches, each control shows what the device last reported, its Set button is enabled
// while the control differs from it, and a failed set puts the reported value back.

#include "pages/devicesettings/devicesetting.h"

#include <QComboBox>
#include <QDebug>
#include <QPushButton>
#include <QRadioButton>

#include "devopt/optioncatalogue.h"
#include "ui_devicesetting.h"

namespace {

namespace Opt = DevOptDef;

constexpr int OptionCastingMethod = 81;
constexpr int OptionPresentation = 91;
constexpr int OptionLogin = 104;
constexpr int SubSet = 1;
constexpr int TypeArc = 1;

} // namespace

void DeviceSetting::refitTab()
{
    // The form fills its controls before the tabs are known; nothing to fit then.
    if (!_tabTitles.isEmpty())
        on_tbMain_currentChanged(_form->tbMain->currentIndex());
}

void DeviceSetting::showPresentation(bool on)
{
    _form->wgScreenCastConfig->setVisible(on);
    (on ? _form->rbEnablePresentation : _form->rbDisablePresentation)->setChecked(true);
    _form->btnSetPresentation->setEnabled(false);
    refitTab();
}

void DeviceSetting::showLoginRole(bool user)
{
    (user ? _form->rbLoginAsUser : _form->rbLoginAsModerator)->setChecked(true);
    _form->btnSetLoginSetting->setEnabled(false);
}

void DeviceSetting::on_rbEnablePresentation_clicked(bool)
{
    _form->btnSetPresentation->setEnabled(_form->rbEnablePresentation->isChecked() != _presentation);
}

void DeviceSetting::on_rbDisablePresentation_clicked(bool)
{
    on_rbEnablePresentation_clicked(false);
}

void DeviceSetting::on_btnSetPresentation_clicked(bool)
{
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(91, 1);
    if (!carrier || requestAccess(2).status != 0)
        return;
    carrier->setPresentationSetting(_form->rbEnablePresentation->isChecked());
    trackSet(OptionPresentation, SubSet);
}

void DeviceSetting::on_cbSetCasting_currentIndexChanged(int index)
{
    _form->btnSetCasting->setEnabled(index != _castingMethod);
}

void DeviceSetting::on_btnSetCasting_clicked()
{
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(81, 1);
    if (!carrier || requestAccess(2).status != 0)
        return;
    // The first item is Miracast; the handler takes "Miracast" as its flag.
    carrier->setMiracastGoogleCast(_form->cbSetCasting->currentIndex() == 0);
    trackSet(OptionCastingMethod, SubSet);
}

void DeviceSetting::on_rbLoginAsModerator_clicked()
{
    _form->btnSetLoginSetting->setEnabled(_loginAsUser);
}

void DeviceSetting::on_rbLoginAsUser_clicked()
{
    _form->btnSetLoginSetting->setEnabled(!_loginAsUser);
}

void DeviceSetting::on_btnSetLoginSetting_clicked()
{
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(104, 1);
    if (!carrier || requestAccess(2).status != 0)
        return;
    // The device takes the moderator role as argument 1 and the user role as 0, the reverse of
    // how it reports them; the handler's flag is sent inverted, so moderator is the clear flag.
    if (_form->rbLoginAsModerator->isChecked())
        carrier->setLoginSetting(false);
    else if (_form->rbLoginAsUser->isChecked())
        carrier->setLoginSetting(true);
    else
        return;
    trackSet(OptionLogin, SubSet);
}

bool DeviceSetting::onPresentationReport(const Report &report)
{
    if (report.isFailure()) {
        if (report.isSet)
            showPresentation(_presentation);
        return false;
    }
    if (report.status != 2)
        return false;
    if (report.isSet) {
        _presentation = _form->rbEnablePresentation->isChecked();
        showPresentation(_presentation);
        return false;
    }
    Opt::ENUM_REPLY_DATA<Opt::PRESENTATION_SETTING_VAL> record;
    if (!decode(report, &record))
        return false;
    _presentation = int(record.value) == 0;
    if (isSetPending(OptionPresentation, SubSet))
        return false;
    showPresentation(_presentation);
    on_rbEnablePresentation_clicked(_presentation);
    return false;
}

bool DeviceSetting::onCastingMethodReport(const Report &report)
{
    if (report.isFailure()) {
        if (report.isSet) {
            _form->cbSetCasting->setCurrentIndex(_castingMethod);
            _form->btnSetCasting->setEnabled(false);
        }
        return false;
    }
    if (report.status != 2)
        return false;
    if (report.isSet) {
        _castingMethod = _form->cbSetCasting->currentIndex();
        _form->btnSetCasting->setEnabled(false);
        return false;
    }
    Opt::ENUM_REPLY_DATA<Opt::MIRACAST_GOOGLECAST_VAL> record;
    if (decode(report, &record) && int(record.value) >= 0 && int(record.value) < _form->cbSetCasting->count())
        _castingMethod = int(record.value);
    if (isSetPending(OptionCastingMethod, SubSet))
        return false;
    // An answer that does not read still shows the method the page knows.
    _form->cbSetCasting->setCurrentIndex(_castingMethod);
    _form->btnSetCasting->setEnabled(false);
    if (deviceType() == TypeArc && _device && _device->waitActionState() != Device::e_TypeVersionVerifying)
        _form->cbSetCasting->setEnabled(true);
    return false;
}

bool DeviceSetting::onLoginReport(const Report &report)
{
    if (report.isFailure()) {
        if (report.isSet)
            showLoginRole(_loginAsUser);
        return false;
    }
    if (report.status != 2)
        return false;
    if (report.isSet) {
        _loginAsUser = _form->rbLoginAsUser->isChecked();
        showLoginRole(_loginAsUser);
        return false;
    }
    Opt::ENUM_REPLY_DATA<DevDef::CLIENT_LOGIN_ROLE> record;
    if (!decode(report, &record))
        return false;
    _loginAsUser = int(record.value) != 0;
    if (!isSetPending(OptionLogin, SubSet))
        showLoginRole(_loginAsUser);
    return false;
}
