#pragma once

#include "command/legacy/autocmdhandler.h"

namespace SocketManagerUV {
class SocketManager;
}

// Resets the upgrade database of a device's upgrade service, over an upgrade channel of its own;
// aim it at the device with channel()->setDeviceIp. A reply with argument 0 is success, any
// other reset reply a failure (status 3).
class ZeloUpgradeCmdHandler : public AutoCmdHandler
{
public:
    static constexpr int ResetDbOption = 454;

    // The channel's socket comes from manager, or the process-wide socket manager.
    explicit ZeloUpgradeCmdHandler(SocketManagerUV::SocketManager *manager = nullptr);
    ~ZeloUpgradeCmdHandler() override;

    void resetUpgradeDatabase();

protected:
    void onReply(int opt, int subopt, int arg, const QByteArray &payload) override;
};

namespace __LegacyCmdHandler {

class _ZeloUpgradeCmdHandlerCmdLet final : public CmdSender::CmdLet
{
public:
    using CmdLet::CmdLet;
    void send() override;
};

} // namespace __LegacyCmdHandler
