#pragma once

#include "command/legacy/autocmdhandler.h"

// Starts a firmware upgrade on the device and reports the upgrade's progress: the device answers
// the start, then keeps sending upgrade states long after the run has ended, so the sender
// forwards late replies and the receiver stays connected.
class DeviceUpgradeHandler : public AutoCmdHandler
{
public:
    static constexpr int UpgradeRetryCount = 20;

    explicit DeviceUpgradeHandler(const QSharedPointer<Comm> &channel);
    ~DeviceUpgradeHandler() override;

    void startFirmwareUpgrade();

protected:
    void reportStatus(int status) override;
    void onReply(int opt, int subopt, int arg, const QByteArray &payload) override;

private:
    void reportState(int state, const QByteArray &payload, const QByteArray &data);
};

namespace __LegacyCmdHandler {

class _DeviceUpgradeCmdLet final : public CmdSender::CmdLet
{
public:
    using CmdLet::CmdLet;
    void send() override;
};

} // namespace __LegacyCmdHandler
