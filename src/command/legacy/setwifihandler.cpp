/*
 * Changes the device's Wi-Fi state through a single option, 59, whose sub-operations 0 to 6 select
 * what is sent. Each public setter picks a sub-operation and, for the client and channel settings,
 * supplies a writer that fills the command body; send() then maps the number to a call. The
 * numbers used by the setters and the cases of send() must therefore stay in step.
 */
#include "command/legacy/setwifihandler.h"

#include "command/legacy/legacycmdlog.h"
#include "legacy/communication.h"

namespace {
constexpr int WifiOption = 59;
}

namespace __LegacyCmdHandler {

_SetWifiCmdLet::_SetWifiCmdLet(const QSharedPointer<Comm> &channel)
    : CmdLet(channel)
{
    optionId = WifiOption;
}

void _SetWifiCmdLet::send()
{
    Communication *c = communication();
    if (!c)
        return;
    // Only cases 0 and 3 read the body's fields; a number outside 0 to 6 sends nothing.
    switch (subOperationId) {
    case 0:
        c->sendWifiSettingSetClient(ssid, password, value, extra);
        break;
    case 1:
        c->sendWifiSettingSetHotspot();
        break;
    case 2:
        c->sendWifiSettingSetOff();
        break;
    case 3:
        c->sendWifiSettingSetChannel(channelNumber, flag);
        break;
    case 4:
        c->sendWifiSettingSetOnViaLan();
        break;
    case 5:
        c->sendWifiSettingSetHotspotOff();
        break;
    case 6:
        c->sendWifiSettingSetWifiOff();
        break;
    default:
        break;
    }
}

} // namespace __LegacyCmdHandler

using __LegacyCmdHandler::_SetWifiCmdLet;

SetWifiHandler::SetWifiHandler(const QSharedPointer<Comm> &channel)
    : AutoCmdHandler(channel, ConnectAtStart | DisconnectAfterRun)
{
    installBody(QSharedPointer<_SetWifiCmdLet>::create(channel));
}

SetWifiHandler::~SetWifiHandler() = default;

void SetWifiHandler::setWiFiAsClient(const QString &ssid, const QString &password, int security,
                                     const QString &identity)
{
    // The security value and the identity travel in the general fields value and extra, which case
    // 0 of send() passes on after the password.
    runOperation(WifiOption, 0, CmdSender::writerFor<_SetWifiCmdLet>([=](auto &body) {
                     body.ssid = ssid;
                     body.password = password;
                     body.value = security;
                     body.extra = identity;
                 }));
}

void SetWifiHandler::runLogged(const char *name, int subopt, CmdSender::BodyWriter writer)
{
    qCDebug(lcLegacyCmd).noquote() << name << "1";
    // The second line is logged only when runOperation returns true, so a "1" without its "2"
    // marks a call that returned false.
    if (runOperation(WifiOption, subopt, std::move(writer)))
        qCDebug(lcLegacyCmd).noquote() << name << "2";
}

void SetWifiHandler::setWiFiAsHotspot()
{
    runLogged("setWiFiAsHotspot", 1);
}

void SetWifiHandler::setWifiEnabled(bool on)
{
    // Off is sub-operation 2 here, not the 6 that setWiFiAsWifiOff sends; the two reach different
    // calls in send().
    runOperation(WifiOption, on ? 4 : 2);
}

void SetWifiHandler::configWifiHotspot(int channel, bool flag)
{
    runLogged("configWifiHotspot", 3, CmdSender::writerFor<_SetWifiCmdLet>([channel, flag](auto &body) {
                  body.channelNumber = channel;
                  body.flag = flag;
              }));
}

void SetWifiHandler::setWiFiAsHotspotOff()
{
    runLogged("setWiFiAsHotspotOff", 5);
}

void SetWifiHandler::setWiFiAsWifiOff()
{
    runLogged("setWiFiAsWifiOff", 6);
}
