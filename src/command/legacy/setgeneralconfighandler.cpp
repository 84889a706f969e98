/*
 * Offers one call per general setting and reports the outcome. Most calls go through runFlag,
 * runText or runSleepTimer, which pair an option and sub-operation with a writer for the shared
 * body type; the body's table then selects the request. Calls without a value start the operation
 * with no writer. Answers come back through onReply, which adds a status message and, for the
 * device name, the name that was set. Unsupported or malformed requests are reported at once and
 * never reach the sender.
 */
#include "command/legacy/setgeneralconfighandler.h"

#include "legacy/operationstatusmsg.h"

namespace {

constexpr int DeviceNameOption = 58;
constexpr int EditionOption = 127;
constexpr int ResetQdvOption = 61;
constexpr int ResetDeviceOption = 62;
constexpr int RebootNowSub = 0;
constexpr int ScheduleSub = 1;
constexpr int SleepTimerOption = 66;
// Stands for "no schedule" only when both hour and minute have this value.
constexpr int NoSchedule = 127;
constexpr unsigned NotSupportedError = 10;
constexpr unsigned SomethingWrongError = 5;

} // namespace

using __LegacyCmdHandler::_SetGeneralConfigCmdLet;

SetGeneralConfigHandler::SetGeneralConfigHandler(const QSharedPointer<Comm> &channel)
    : AutoCmdHandler(channel, ConnectAtStart | DisconnectAfterRun)
{
    installBody(QSharedPointer<_SetGeneralConfigCmdLet>::create(channel));
}

SetGeneralConfigHandler::~SetGeneralConfigHandler() = default;

// Text and payload are cleared along with setting the flag, so that nothing from an earlier run
// stays in the body.
void SetGeneralConfigHandler::runFlag(int cmd, int subopt, bool flag)
{
    runOperation(cmd, subopt, CmdSender::writerFor<_SetGeneralConfigCmdLet>([flag](auto &body) {
                     body.flag = flag;
                     body.text.clear();
                     body.payload.clear();
                 }));
}

// The flag is left alone, since a Text row does not read it.
void SetGeneralConfigHandler::runText(int cmd, int subopt, const QString &text)
{
    runOperation(cmd, subopt, CmdSender::writerFor<_SetGeneralConfigCmdLet>([text](auto &body) {
                     body.text = text;
                     body.payload.clear();
                 }));
}

// The mode travels as decimal text, because send() compares it with "0", "1" and "2". The
// payload's meaning depends on the mode.
void SetGeneralConfigHandler::runSleepTimer(int mode, const QByteArray &payload)
{
    runOperation(SleepTimerOption, 1, CmdSender::writerFor<_SetGeneralConfigCmdLet>([mode, payload](auto &body) {
                     body.text = QString::number(mode);
                     body.payload = payload;
                 }));
}

void SetGeneralConfigHandler::setDeviceName(const QString &name)
{
    // Validation comes before the name is stored, so a refused call does not overwrite the name
    // that onReply reports for an earlier run. The sender is then started directly, as the check
    // is already done.
    if (!validate(DeviceNameOption, 1))
        return;
    _deviceName = name;
    startSender(DeviceNameOption, 1, CmdSender::writerFor<_SetGeneralConfigCmdLet>([name](auto &body) {
                    body.text = name;
                    body.payload.clear();
                }));
}

// The argument is ignored and nothing is sent; the caller just gets the not-supported message.
void SetGeneralConfigHandler::setEdition(int)
{
    report(EditionOption, 1, getGeneralErrorMsg(NotSupportedError), true, 4);
}

// Restarts the application alone, reboots the device now, or sets or clears its reboot schedule.
// -1/-1 means now, 127/127 means no schedule, and a time from 0:00 to 23:59 is a schedule. With
// appOnly the hour and minute are not looked at.
void SetGeneralConfigHandler::resetDevice(bool appOnly, int hour, int minute)
{
    if (appOnly) {
        runOperation(ResetQdvOption, 0);
        return;
    }
    // Both values must fit the same case: 7/30 is a time, while 24/0, -1/30 and 127/0 fit none and
    // are refused.
    const bool rebootNow = hour == -1 && minute == -1;
    const bool time = hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59;
    const bool none = hour == NoSchedule && minute == NoSchedule;
    // Anything else would leave the request builder no schedule to send and make it reboot the
    // device at once.
    if (!rebootNow && !time && !none) {
        report(ResetDeviceOption, ScheduleSub, getGeneralErrorMsg(SomethingWrongError), true, 4);
        return;
    }
    // One byte each: 7:30 becomes 07 1E, and -1/-1 becomes FF FF.
    QByteArray payload;
    payload.append(char(hour)).append(char(minute));
    runOperation(ResetDeviceOption, rebootNow ? RebootNowSub : ScheduleSub,
                 CmdSender::writerFor<_SetGeneralConfigCmdLet>([payload](auto &body) {
                     body.text.clear();
                     body.payload = payload;
                 }));
}

// The flag is inverted for this option: clear stands for on and set for off.
void SetGeneralConfigHandler::setMiracastGoogleCastOn()
{
    runFlag(81, 1, false);
}

void SetGeneralConfigHandler::setMiracastGoogleCastOff()
{
    runFlag(81, 1, true);
}

void SetGeneralConfigHandler::setPinCodeEnabled(bool on)
{
    runFlag(82, 1, on);
}

void SetGeneralConfigHandler::setAirPlayPasswordEnabled(bool on)
{
    runFlag(83, 1, on);
}

// The table row for option 39 accepts either sub-operation and sends the flag. The sub-operation
// distinguishes sleep from wake in the reports.
void SetGeneralConfigHandler::setSleepState(bool sleep)
{
    runFlag(39, sleep ? 1 : 2, sleep);
}

void SetGeneralConfigHandler::setSlideshowFullScreen(bool on)
{
    runFlag(65, 1, on);
}

void SetGeneralConfigHandler::setLogDownload(bool on)
{
    runFlag(73, 1, on);
}

void SetGeneralConfigHandler::disableSleepTimer()
{
    runSleepTimer(0, {});
}

void SetGeneralConfigHandler::setSleepTimerDelay(int value)
{
    // The payload is a single byte, so only values from 0 to 255 reach the device unchanged.
    runSleepTimer(2, QByteArray(1, char(value)));
}

void SetGeneralConfigHandler::setSleepTimerClocks(const QByteArray &packedClocks)
{
    runSleepTimer(1, packedClocks);
}

void SetGeneralConfigHandler::setTimezone(const QString &text)
{
    runText(74, 1, text);
}

void SetGeneralConfigHandler::setAirPlayEnabled(bool on)
{
    runFlag(84, 1, on);
}

void SetGeneralConfigHandler::setGoogleCastEnabled(bool on)
{
    runFlag(85, 1, on);
}

// On and off are separate sub-operations here, and the table chooses the request by them, not by
// the flag. The number and the flag must still be changed together to stay consistent.
// setMiracastPasswordEnabled works the same way with 1 and 2.
void SetGeneralConfigHandler::setMiracastEnabled(bool on)
{
    runFlag(86, on ? 4 : 5, on);
}

void SetGeneralConfigHandler::setMiracastPasswordEnabled(bool on)
{
    runFlag(86, on ? 1 : 2, on);
}

void SetGeneralConfigHandler::setSignageEnabled(bool on)
{
    runFlag(90, 1, on);
}

void SetGeneralConfigHandler::setPresentationSetting(bool on)
{
    runFlag(91, 1, on);
}

void SetGeneralConfigHandler::setPresentAgreement(bool on)
{
    runFlag(91, 3, on);
}

void SetGeneralConfigHandler::setNtpSetting(const QString &text)
{
    runText(75, 1, text);
}

void SetGeneralConfigHandler::setLoginSetting(bool on)
{
    runFlag(104, 1, on);
}

void SetGeneralConfigHandler::setAlertActivation(bool on)
{
    runFlag(87, 2, on);
}

void SetGeneralConfigHandler::endSession()
{
    // No writer is needed because the request carries no value, so whatever the body still holds
    // is not read.
    runOperation(33, 0);
}

void SetGeneralConfigHandler::removeModeratorCredentials()
{
    runOperation(103, 1);
}

// The protocol setting is "disable", so sub-operation 1 turns the disabling on and 2 turns it off.
void SetGeneralConfigHandler::setWifiBtDisabled()
{
    runOperation(69, 1);
}

void SetGeneralConfigHandler::setWifiBtEnabled()
{
    runOperation(69, 2);
}

void SetGeneralConfigHandler::onReply(int opt, int subopt, int arg, const QByteArray &payload)
{
    // A negative status ends the handling here, with no report for this reply.
    const int status = setReplyStatus("SetGeneralConfigHandler::onReply", opt, subopt, arg, payload);
    if (status < 0)
        return;
    // Looked up by the pair of the current run, with the reply's argument passed along as an
    // unsigned number.
    const QString message = getOperationStatusMsg(_cmd, _sub, status, unsigned(arg));
    // Declared outside the branch because attached may point to it until report() is called.
    QByteArray data;
    const QByteArray *attached = nullptr;
    // A device-name reply reports the stored name as UTF-8 in place of its own payload. Other
    // replies attach their payload if there is one, and otherwise a null pointer.
    if (opt == DeviceNameOption && _sub == 1) {
        data = _deviceName.toUtf8();
        attached = &data;
    } else if (!payload.isEmpty()) {
        attached = &payload;
    }
    report(_cmd, _sub, message, status != 2, status, attached);
}
