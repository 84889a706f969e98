#include "command/legacy/zeloupgradecmdhandler.h"

#include "command/legacy/comm.h"
#include "command/legacy/legacycomm.h"
#include "legacy/operationstatusmsg.h"
#include "legacy/zeloupgradecommunication.h"

namespace {
constexpr int ResetReplyOption = 4;
}

namespace __LegacyCmdHandler {

void _ZeloUpgradeCmdHandlerCmdLet::send()
{
    if (!channel || optionId != ZeloUpgradeCmdHandler::ResetDbOption)
        return;
    if (ZeloUpgradeCommunication *upgrade = channel->upgradeCommunication())
        upgrade->sendZeloUpgradeResetDbSet();
}

} // namespace __LegacyCmdHandler

ZeloUpgradeCmdHandler::ZeloUpgradeCmdHandler(SocketManagerUV::SocketManager *manager)
    : AutoCmdHandler(__LegacyCmdHandler::createUpgradeChannelComm(manager), ConnectAtStart | DisconnectAfterRun)
{
    installBody(QSharedPointer<__LegacyCmdHandler::_ZeloUpgradeCmdHandlerCmdLet>::create(channel()));
}

ZeloUpgradeCmdHandler::~ZeloUpgradeCmdHandler() = default;

void ZeloUpgradeCmdHandler::resetUpgradeDatabase()
{
    runOperation(ResetDbOption, 0);
}

void ZeloUpgradeCmdHandler::onReply(int opt, int subopt, int arg, const QByteArray &)
{
    if (opt != ResetReplyOption)
        return;
    // Every reset reply ends the run, so one that does not say done is reported as a failure:
    // otherwise the caller would be left with nothing but the started report.
    const bool done = subopt == 0 && arg == 0;
    const int status = done ? 2 : 3;
    report(_cmd, _sub, getOperationStatusMsg(_cmd, _sub, status, unsigned(arg)), !done, status);
}
