// The settings page's cast switches: the PIN requirement, AirPlay and its code, Google Cast,
// Miracast and its PIN, and the presentation agreement. Each row shows what the device last
// reported, its Set button is enabled while the box differs from it, and a failed set puts the
// reported value back. Switching AirPlay or Miracast off also switches their codes off.

#include "pages/devicesettings/devicesetting.h"

#include <QCheckBox>
#include <QDebug>
#include <QPushButton>

#include "core/messages.h"
#include "devopt/optioncatalogue.h"
#include "ui_devicesetting.h"

namespace {

using Info = Device::DeviceInfo;
namespace Opt = DevOptDef;

// The numbers below are the option and sub-option values that findCastSwitch compares with a
// report. OptionMiracast covers two rows, so its sub-option decides which one is meant.
constexpr int OptionPin = 82;
constexpr int OptionAirplayCode = 83;
constexpr int OptionAirplay = 84;
constexpr int OptionGoogleCast = 85;
constexpr int OptionMiracast = 86;
constexpr int OptionPresentation = 91;
constexpr int SubQueryMiracastPin = 0;
constexpr int SubQueryMiracast = 3;
constexpr int SubQueryAgreement = 2;
constexpr int MsgUsersOnline = 80;

} // namespace

// Instantiated once per reply type, which gives the table rows decoders with one common signature.
// If the reply cannot be decoded, *on keeps its earlier value and the caller must not use it.
template <typename Value>
bool DeviceSetting::decodeSwitch(const DeviceSetting &page, const Report &report, bool *on)
{
    Opt::ENUM_REPLY_DATA<Value> value;
    if (!page.decode(report, &value))
        return false;
    // The device reports "on" as 0.
    *on = int(value.value) == 0;
    return true;
}

// Any of a row's three sub-options finds it, so the same lookup serves clicks, queries and set
// reports. For option 86, sub-options 3, 4 and 5 lead to the Miracast switch, while 0, 1 and 2
// lead to its PIN. The rows are static, so the returned pointer stays valid; an unlisted pair
// gives null.
const DeviceSetting::CastSwitch *DeviceSetting::findCastSwitch(int option, int subopt)
{
    using U = Ui_DeviceSetting;
    // Columns: option, sub-options for the query, for switching on and for switching off, then the
    // box, its button, the stored value, the setter and the reply decoder. Rows that share an
    // option must not share a sub-option, because the first match wins.
    static const CastSwitch switches[] = {
        {OptionPin, 0, 1, 1, &U::cbPincodeSetting, &U::btnPincodeSetting, &DeviceSetting::_pinRequired,
         &InteractiveCmdHandler::setPinCodeEnabled, &decodeSwitch<Opt::PIN_CODE_SETTING_VAL>},
        {OptionAirplayCode, 0, 1, 1, &U::cbEnableAirplayPw, &U::btnEnableAirplayPw, &DeviceSetting::_airplayCode,
         &InteractiveCmdHandler::setAirPlayPasswordEnabled, &decodeSwitch<Opt::AIRPLAY_PASSWORD_SETTING_VAL>},
        {OptionAirplay, 0, 1, 1, &U::cbEnableAirplay, &U::btnEnableAirplay, &DeviceSetting::_airplay,
         &InteractiveCmdHandler::setAirPlayEnabled, &decodeSwitch<Opt::AIRPLAY_SETTING_VAL>},
        {OptionGoogleCast, 0, 1, 1, &U::cbEnableGoogleCast, &U::btnEnableGoogleCast, &DeviceSetting::_googleCast,
         &InteractiveCmdHandler::setGoogleCastEnabled, &decodeSwitch<Opt::GOOGLECAST_SETTING_VAL>},
        {OptionMiracast, SubQueryMiracast, 4, 5, &U::cbMiracastSetting, &U::btnMiracastSetting,
         &DeviceSetting::_miracast, &InteractiveCmdHandler::setMiracastEnabled,
         &decodeSwitch<Opt::MIRACAST_SETTING_ENABLED_VAL>},
        {OptionMiracast, SubQueryMiracastPin, 1, 2, &U::cbMiracastSettingPw, &U::btnMiracastSettingPw,
         &DeviceSetting::_miracastPin, &InteractiveCmdHandler::setMiracastPasswordEnabled,
         &decodeSwitch<Opt::MIRACAST_SETTING_PW_ENABLED_VAL>},
        {OptionPresentation, SubQueryAgreement, 3, 3, &U::cbPresentAgreement, &U::btnPresentAgreement,
         &DeviceSetting::_presentAgreement, &InteractiveCmdHandler::setPresentAgreement,
         &decodeSwitch<Opt::PRESENTATION_SETTING_PRESENT_AGREEMENT_VAL>},
    };
    for (const CastSwitch &row : switches) {
        if (row.option == option && (subopt == row.querySub || subopt == row.onSub || subopt == row.offSub))
            return &row;
    }
    return nullptr;
}

// Sets the stored value, box and button together, so the button is disabled exactly when box and
// stored value have been made equal. Passing the stored value itself undoes the user's edit.
// setChecked does not emit clicked, so onCastBoxClicked does not run from here.
void DeviceSetting::showCastSwitch(const CastSwitch &row, bool on)
{
    this->*row.stored = on;
    (_form->*row.box)->setChecked(on);
    (_form->*row.button)->setEnabled(false);
}

void DeviceSetting::onCastBoxClicked(int option, int querySub)
{
    // Clicking back to the reported state disables the button again: with a stored value of true,
    // unticking enables it and ticking once more disables it.
    if (const CastSwitch *row = findCastSwitch(option, querySub))
        (_form->*row->button)->setEnabled((_form->*row->box)->isChecked() != this->*row->stored);
}

// Leaves the stored value alone; onCastReport updates it when the set succeeds. The state also
// selects the sub-option, so Miracast on uses 86/4 and Miracast off uses 86/5. Without a handler
// nothing is sent or tracked.
void DeviceSetting::sendCastSwitch(const CastSwitch &row, bool on)
{
    const QSharedPointer<InteractiveCmdHandler> carrier = handlerFor(row.option, on ? row.onSub : row.offSub);
    if (!carrier)
        return;
    ((*carrier).*row.set)(on);
    trackSet(row.option, on ? row.onSub : row.offSub);
}

// Sends "off" whatever the box shows by then. The page is the context object of the queued call,
// so Qt drops the call if the page is destroyed first.
void DeviceSetting::sendCastSwitchLater(int option, int querySub)
{
    // The handler is still finishing the report that asked for this: the switch goes out once
    // the report is done.
    QMetaObject::invokeMethod(
        this,
        [this, option, querySub] {
            if (const CastSwitch *row = findCastSwitch(option, querySub))
                sendCastSwitch(*row, false);
        },
        Qt::QueuedConnection);
}

void DeviceSetting::applyCastSet(int option, int querySub, bool askAccess)
{
    const CastSwitch *row = findCastSwitch(option, querySub);
    if (!row || !_device)
        return;
    // A refused access request leaves the box and button as the user set them, so the set can be
    // tried again. The box is read after this point, so the value sent is the one shown once
    // access is granted.
    if (askAccess && requestAccess(2).status != 0)
        return;
    const bool on = (_form->*row->box)->isChecked();
    // A user count of 1 is enough to refuse the change, in either direction. The box then returns
    // to the stored value and nothing is sent.
    if (option == OptionPin && _device->getInfo(Info::e_Device_UserNumber).toInt() > 0) {
        // The PIN rule cannot change under people who are presenting.
        showStatusMessage(Messages::getInstance()->get(MsgUsersOnline), true);
        showCastSwitch(*row, this->*row->stored);
        return;
    }
    sendCastSwitch(*row, on);
}

// Brings a row in line with a query or set report, then handles the settings that depend on it. It
// returns false on every path, so the result does not tell whether the report belonged to a cast
// switch.
bool DeviceSetting::onCastReport(const Report &report)
{
    const CastSwitch *row = findCastSwitch(report.option, report.subopt);
    if (!row)
        return false;
    if (report.isFailure()) {
        // A failed set restores the row; a failed query leaves it untouched, including an edit not
        // yet sent.
        if (report.isSet)
            showCastSwitch(*row, this->*row->stored);
        return false;
    }
    if (report.status != 2)
        return false;
    if (!report.isSet) {
        bool on = false;
        if (!row->decodeOn(*this, report, &on))
            return false;
        showCastSwitch(*row, on);
    } else {
        // For a successful set no value is decoded: the state the box has now becomes the stored
        // value.
        showCastSwitch(*row, (_form->*row->box)->isChecked());
    }

    const bool set = report.isSet;
    if (report.option == OptionAirplay) {
        // Relies on showCastSwitch having already updated _airplay above.
        _form->wgEnableAirplayPw->setVisible(_airplay);
        // Only a set triggers this, so merely reading the device's state changes nothing on it.
        // The code's box is unticked before its own set goes out because the success branch above
        // stores what the box shows; _airplayCode stays true until then, so a failure can tick the
        // box again.
        if (set && !_airplay && _airplayCode) {
            // The code means nothing without AirPlay: it goes off with it.
            _form->cbEnableAirplayPw->setChecked(false);
            sendCastSwitchLater(OptionAirplayCode, 0);
        }
    } else if (row->stored == &DeviceSetting::_miracast) {
        // The stored member identifies the row here, as option 86 alone would also match the PIN.
        // Both follow-ups below need a device that supports the Miracast PIN.
        const bool pinSupported = _device && _device->isMiracastPasswordSupported();
        if (set && pinSupported && !_miracast && _miracastPin) {
            _form->cbMiracastSettingPw->setChecked(false);
            sendCastSwitchLater(OptionMiracast, SubQueryMiracastPin);
        }
        // When a query answers that Miracast is on, the PIN state is queried next. Its reply
        // arrives under the same option and ends in the last branch, so the queries do not repeat.
        if (!set && _miracast && pinSupported)
            query(Opt::MIRACAST_SETTING_OPT::QUERY_PW_ENABLED_OPT(false));
        refreshMiracastRows();
    } else if (report.option == OptionMiracast) {
        refreshMiracastRows();
    }
    return false;
}

// The box handlers name their row by its query sub-option, which is enough for findCastSwitch to
// tell the two Miracast rows apart.
void DeviceSetting::on_cbPincodeSetting_clicked(bool) { onCastBoxClicked(OptionPin, 0); }
void DeviceSetting::on_cbEnableAirplayPw_clicked(bool) { onCastBoxClicked(OptionAirplayCode, 0); }
void DeviceSetting::on_cbEnableAirplay_clicked(bool) { onCastBoxClicked(OptionAirplay, 0); }
void DeviceSetting::on_cbEnableGoogleCast_clicked(bool) { onCastBoxClicked(OptionGoogleCast, 0); }
void DeviceSetting::on_cbMiracastSetting_clicked(bool) { onCastBoxClicked(OptionMiracast, SubQueryMiracast); }
void DeviceSetting::on_cbMiracastSettingPw_clicked(bool) { onCastBoxClicked(OptionMiracast, SubQueryMiracastPin); }
void DeviceSetting::on_cbPresentAgreement_clicked(bool) { onCastBoxClicked(OptionPresentation, SubQueryAgreement); }

// The buttons use the same keys as the boxes; whether the on or off sub-option is sent follows
// from the box when the set is made.
void DeviceSetting::on_btnPincodeSetting_clicked() { applyCastSet(OptionPin, 0, true); }
void DeviceSetting::on_btnEnableAirplayPw_clicked() { applyCastSet(OptionAirplayCode, 0, true); }
void DeviceSetting::on_btnEnableAirplay_clicked() { applyCastSet(OptionAirplay, 0, true); }
void DeviceSetting::on_btnEnableGoogleCast_clicked() { applyCastSet(OptionGoogleCast, 0, true); }
void DeviceSetting::on_btnMiracastSetting_clicked(bool) { applyCastSet(OptionMiracast, SubQueryMiracast, true); }
// Like every other Set button, the Miracast PIN asks for settings access first.
void DeviceSetting::on_btnMiracastSettingPw_clicked() { applyCastSet(OptionMiracast, SubQueryMiracastPin, true); }
void DeviceSetting::on_btnPresentAgreement_clicked(bool) { applyCastSet(OptionPresentation, SubQueryAgreement, true); }
