/*
 * Declares a handler that turns each Wi-Fi request into a sub-operation, and the command body that
 * carries the arguments to the send.
 */
#pragma once

#include "command/legacy/autocmdhandler.h"

// The device's Wi-Fi: client, hotspot, channel and off states.
class SetWifiHandler : public AutoCmdHandler
{
public:
    explicit SetWifiHandler(const QSharedPointer<Comm> &channel);
    ~SetWifiHandler() override;

    void setWiFiAsClient(const QString &ssid, const QString &password, int security, const QString &identity);
    void setWiFiAsHotspot();
    void setWifiEnabled(bool on);
    void configWifiHotspot(int channel, bool flag);
    void setWiFiAsHotspotOff();
    void setWiFiAsWifiOff();

private:
    // The default empty writer is for sub-operations without arguments.
    void runLogged(const char *name, int subopt, CmdSender::BodyWriter writer = {});
};

namespace __LegacyCmdHandler {

class _SetWifiCmdLet final : public CmdSender::CmdLet
{
public:
    explicit _SetWifiCmdLet(const QSharedPointer<Comm> &channel);
    void send() override;

    QString ssid;
    QString password;
    // Holds the client's security value; read, like ssid, password and extra, only by
    // sub-operation 0.
    int value = 0;
    QString extra;
    // Read together with flag only by sub-operation 3.
    int channelNumber = 0;
    bool flag = false;
};

} // namespace __LegacyCmdHandler
