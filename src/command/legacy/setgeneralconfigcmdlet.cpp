/*
 * Sends the general settings by table. send() finds the first row for the body's option and
 * sub-operation, and the row's form says which body field becomes the argument and which builder
 * pointer is called. The reboot schedule and the sleep timer need more than one value or builder,
 * so they carry no pointer and are handled by name in send(). Adding a setting usually means
 * adding a row, while a new kind of argument needs a new form and a new case.
 */
#include "command/legacy/setgeneralconfighandler.h"

#include "legacy/communication.h"

#include <algorithm>
#include <iterator>

namespace __LegacyCmdHandler {

namespace {

constexpr int AnySub = -1;

enum class Form {
    Plain,     // no value
    Flag,      // the body's flag
    NotFlag,   // the argument byte 1 for a clear flag, 0 for a set one
    Text,      // the body's text
    ChoiceOn,  // a two-request builder, the "on" request
    ChoiceOff, // the same builder, the "off" request
    Schedule,  // reboot schedule from the payload's two bytes
    SleepTimer // by the mode number in the text
};

// The form decides which pointer send() calls, and it does so without a null check, so form and
// pointer must match. Schedule and SleepTimer rows leave all four null. The row() helpers below
// keep the pairing right.
struct GeneralRow
{
    int option;
    int sub; // AnySub: every sub-operation not matched by an earlier row of the option
    Form form;
    void (Communication::*plain)() = nullptr;
    void (Communication::*withBool)(bool) = nullptr;
    void (Communication::*withInt)(int) = nullptr;
    void (Communication::*withText)(const QString &) = nullptr;
};

// The overloads read the form off the builder's signature: no argument gives Plain, int gives
// NotFlag, a string gives Text. Only the bool overload takes the form as a parameter, because
// Flag, ChoiceOn and ChoiceOff share that signature.
constexpr GeneralRow row(int option, int sub, void (Communication::*f)())
{
    return {option, sub, Form::Plain, f};
}
constexpr GeneralRow row(int option, int sub, Form form, void (Communication::*f)(bool))
{
    return {option, sub, form, nullptr, f};
}
constexpr GeneralRow row(int option, int sub, void (Communication::*f)(int))
{
    return {option, sub, Form::NotFlag, nullptr, nullptr, f};
}
constexpr GeneralRow row(int option, int sub, void (Communication::*f)(const QString &))
{
    return {option, sub, Form::Text, nullptr, nullptr, nullptr, f};
}

// The request each set pair sends; the first row of an option that matches decides, and a pair
// without a row sends nothing.
const GeneralRow GeneralRows[] = {
    row(33, AnySub, &Communication::sendRequestSessionEndSet),
    row(39, AnySub, Form::Flag, &Communication::sendDeviceIdleModeSet),
    row(58, AnySub, &Communication::sendDeviceNameSet),
    row(61, AnySub, &Communication::sendResetQdvSet),
    {62, AnySub, Form::Schedule},
    row(65, AnySub, Form::Flag, &Communication::sendSlideshowFullScrCtlSet),
    {66, 1, Form::SleepTimer},
    row(69, 1, &Communication::sendDeviceHardwareSettingsSetDisableWifiBtOn),
    row(69, 2, &Communication::sendDeviceHardwareSettingsSetDisableWifiBtOff),
    row(73, AnySub, Form::Flag, &Communication::sendLogDownloadSet),
    row(74, AnySub, &Communication::sendTimeZoneSet),
    row(75, AnySub, &Communication::sendNtpSettingSet),
    row(81, AnySub, &Communication::sendMiracastGooglecastSet),
    row(82, AnySub, Form::Flag, &Communication::sendPinCodeSettingSet),
    row(83, AnySub, Form::Flag, &Communication::sendAirplayPasswordSettingSet),
    row(84, AnySub, Form::Flag, &Communication::sendAirplaySettingSet),
    row(85, AnySub, Form::Flag, &Communication::sendGooglecastSettingSet),
    row(86, 1, Form::ChoiceOn, &Communication::sendMiracastSettingSetPwEnabled),
    row(86, 2, Form::ChoiceOff, &Communication::sendMiracastSettingSetPwEnabled),
    row(86, 4, Form::ChoiceOn, &Communication::sendMiracastSettingSetEnabled),
    row(86, 5, Form::ChoiceOff, &Communication::sendMiracastSettingSetEnabled),
    row(87, 2, Form::Flag, &Communication::sendZpAlertSetActivation),
    row(90, AnySub, Form::Flag, &Communication::sendSignageSettingSet),
    row(91, 1, Form::Flag, &Communication::sendPresentationSettingSet),
    row(91, 3, Form::Flag, &Communication::sendPresentationSettingSetPresentAgreement),
    row(103, 1, &Communication::sendModeratorCredentialRemove),
    row(104, AnySub, &Communication::sendLoginSettingSet),
};

// A byte beyond the end reads as 0, so a short or empty payload still gives a defined value. The
// cast keeps 0xFF as 255 where char is signed.
quint8 payloadByte(const QByteArray &payload, int index)
{
    return index < payload.size() ? quint8(payload.at(index)) : 0;
}

} // namespace

void _SetGeneralConfigCmdLet::send()
{
    Communication *c = communication();
    if (!c)
        return;
    // An exact sub-operation blocks the others when its option has no AnySub row: 66/1 finds the
    // sleep timer, 66/0 finds nothing. Both 62/0 and 62/1 reach the Schedule row.
    const auto found = std::find_if(std::begin(GeneralRows), std::end(GeneralRows), [this](const GeneralRow &r) {
        return r.option == optionId && (r.sub == AnySub || r.sub == subOperationId);
    });
    if (found == std::end(GeneralRows))
        return;
    switch (found->form) {
    case Form::Plain:
        (c->*found->plain)();
        break;
    case Form::Flag:
        (c->*found->withBool)(flag);
        break;
    case Form::NotFlag:
        (c->*found->withInt)(flag ? 0 : 1);
        break;
    case Form::Text:
        (c->*found->withText)(text);
        break;
    // In the two choice forms the sub-operation already carries the answer, so the body's flag is
    // not read. For example, 86/5 calls sendMiracastSettingSetEnabled(false).
    case Form::ChoiceOn:
        (c->*found->withBool)(true);
        break;
    case Form::ChoiceOff:
        (c->*found->withBool)(false);
        break;
    case Form::Schedule:
        // The bytes are the hour and minute packed by resetDevice. 7:30 arrives as 7 and 30, the
        // reboot-now pair -1/-1 as 255 and 255, and "no schedule" as 127 and 127.
        c->sendResetDeviceSetSchedule(payloadByte(payload, 0), payloadByte(payload, 1));
        break;
    case Form::SleepTimer:
        // The three modes share the pair 66/1, so only the text tells them apart. Mode 0 ignores
        // the payload, mode 1 passes all of it as the clock list, and mode 2 uses its first byte
        // as the timeout. Other text sends nothing.
        if (text == QLatin1String("0"))
            c->sendDeviceSleepTimerSetIdleTimeoutOff();
        else if (text == QLatin1String("1"))
            c->sendDeviceSleepTimerSetClockList(payload);
        else if (text == QLatin1String("2"))
            c->sendDeviceSleepTimerSetIdleTimeout(payloadByte(payload, 0));
        break;
    }
}

} // namespace __LegacyCmdHandler
