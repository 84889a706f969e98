/*
 * Starts a firmware upgrade with option 60, sub-operation 0, and turns what comes back into
 * reports. startFirmwareUpgrade validates the command and hands it to the sender, whose command
 * body, installed by the constructor, makes the actual call. reportStatus words the run's own
 * statuses, while onReply handles the device's replies: sub-operation 1 carries an upgrade state,
 * looked up in UpgradeStates, and sub-operation 2 an error code.
 */
#include "command/legacy/deviceupgradehandler.h"

#include "command/legacy/comm.h"
#include "core/messages.h"
#include "legacy/communication.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int UpgradeOption = 60;
constexpr int StartSub = 0;
constexpr int StateSub = 1;
constexpr int DeviceErrorSub = 2;
constexpr int FirmwareUpdateText = 286;
constexpr int FailText = 4;
constexpr int UpgradeServiceUnreachableText = 43;

// Decides the text, error flag and status of a report: Done and Progress give status 2 without
// error, Failed and Unreachable give status 3 with error.
enum class StateReport {
    Done,        // the state's text, success
    Failed,      // the state's text, failure
    Unreachable, // the upgrade service could not be reached, failure
    Progress,    // the state's text followed by the device's progress text, success
};

struct UpgradeState
{
    int state;
    StateReport report;
    bool reportedByV1; // firmware 1.x reports only these states, all as done
};

// How each upgrade state the device sends is reported; a state not listed is not reported.
constexpr UpgradeState UpgradeStates[] = {
    {1, StateReport::Done, true},         {2, StateReport::Failed, false},   {3, StateReport::Done, false},
    {4, StateReport::Unreachable, false}, {5, StateReport::Progress, true},  {6, StateReport::Done, true},
    {7, StateReport::Failed, false},      {8, StateReport::Done, true},      {9, StateReport::Done, false},
    {10, StateReport::Done, false},       {11, StateReport::Done, false},
};

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

QString prefix()
{
    return message(FirmwareUpdateText) + QStringLiteral(": ");
}

// Cuts at the first zero byte, so the bytes "40%", 0, "x" give "40%"; without a zero the whole
// array is text.
QString textUpToZero(const QByteArray &bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

} // namespace

namespace __LegacyCmdHandler {

void _DeviceUpgradeCmdLet::send()
{
    // Sends nothing when the channel has no communication object or when the body is run for
    // another command.
    if (Communication *c = communication(); c && optionId == UpgradeOption && subOperationId == StartSub)
        c->sendQdvUpgradeSetStart();
}

} // namespace __LegacyCmdHandler

DeviceUpgradeHandler::DeviceUpgradeHandler(const QSharedPointer<Comm> &channel)
    : AutoCmdHandler(channel, 0)
{
    _sender->setRetryCount(UpgradeRetryCount);
    _sender->setForwardLateReplies(true);
    installBody(QSharedPointer<__LegacyCmdHandler::_DeviceUpgradeCmdLet>::create(channel));
}

DeviceUpgradeHandler::~DeviceUpgradeHandler() = default;

void DeviceUpgradeHandler::startFirmwareUpgrade()
{
    if (validate(UpgradeOption, StartSub))
        startSender(UpgradeOption, StartSub);
}

// Only 1 (under way) and 0 (failed) are worded here; any other status is passed over without a
// report.
void DeviceUpgradeHandler::reportStatus(int status)
{
    if (status == 1)
        report(_cmd, _sub, message(FirmwareUpdateText) + QStringLiteral(" ..."), false, 1);
    else if (status == 0)
        report(_cmd, _sub, prefix() + message(FailText), false, 0);
}

void DeviceUpgradeHandler::onReply(int opt, int subopt, int arg, const QByteArray &payload)
{
    if (opt != UpgradeOption)
        return;
    // The reply's argument as a single raw byte, attached to each report made below. It is a local
    // handed on by address, so it exists only until this method returns.
    const QByteArray data(1, char(arg));
    if (subopt == StateSub)
        reportState(arg, payload, data);
    else if (subopt == DeviceErrorSub)
        report(_cmd, _sub, prefix() + Communication::getDeviceErrorMsg(unsigned(arg)), true, 3, &data);
}

void DeviceUpgradeHandler::reportState(int state, const QByteArray &payload, const QByteArray &data)
{
    // An unlisted state ends here silently, so a new device state needs a table row before it is
    // reported.
    const auto entry = std::find_if(std::begin(UpgradeStates), std::end(UpgradeStates),
                                    [state](const UpgradeState &s) { return s.state == state; });
    if (entry == std::end(UpgradeStates))
        return;
    const QString stateText = Communication::getUpgradeStatusMsg(unsigned(state));
    const QSharedPointer<Comm::DeviceCtlInfoCache> info = _channel ? _channel->deviceCtlInfoCache() : nullptr;
    // This branch ignores the row's report kind: state 5 is reported as plain status 2 without the
    // payload text, and state 2 is not reported at all. With no cached control information the
    // general switch below applies.
    if (info && info->deviceVersion().startsWith(QLatin1String("v1"))) {
        if (entry->reportedByV1)
            report(_cmd, _sub, prefix() + stateText, false, 2, &data);
        return;
    }
    switch (entry->report) {
    case StateReport::Done:
        report(_cmd, _sub, prefix() + stateText, false, 2, &data);
        break;
    case StateReport::Failed:
        report(_cmd, _sub, prefix() + stateText, true, 3, &data);
        break;
    case StateReport::Unreachable:
        report(_cmd, _sub, prefix() + message(UpgradeServiceUnreachableText), true, 3, &data);
        break;
    case StateReport::Progress:
        // The one case that reads the payload: state 5 with payload "40%" gives the prefix, the
        // state's text and then "40%".
        report(_cmd, _sub, prefix() + stateText + textUpToZero(payload), false, 2, &data);
        break;
    }
}
