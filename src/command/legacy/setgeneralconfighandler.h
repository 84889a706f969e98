#pragma once

#include "command/legacy/autocmdhandler.h"

// Every other one-value setting of the device, its reboot and reset, and the end of a session.
// A successful device-name set reports the new name as data.
class SetGeneralConfigHandler : public AutoCmdHandler
{
public:
    explicit SetGeneralConfigHandler(const QSharedPointer<Comm> &channel);
    ~SetGeneralConfigHandler() override;

    void setDeviceName(const QString &name);
    // No request of the protocol sets the edition: refused as not supported.
    void setEdition(int edition);
    // appOnly restarts the presentation software. Otherwise hour and minute are a daily reboot
    // time (0-23, 0-59), 127/127 for no daily reboot, or -1/-1 to reboot now; any other pair is
    // refused before anything is sent.
    void resetDevice(bool appOnly, int hour, int minute);
    void setMiracastGoogleCastOn();
    void setMiracastGoogleCastOff();
    void setPinCodeEnabled(bool on);
    void setAirPlayPasswordEnabled(bool on);
    void setSleepState(bool sleep);
    void setSlideshowFullScreen(bool on);
    void setLogDownload(bool on);
    void disableSleepTimer();
    void setSleepTimerDelay(int value);
    void setSleepTimerClocks(const QByteArray &packedClocks);
    void setTimezone(const QString &text);
    void setAirPlayEnabled(bool on);
    void setGoogleCastEnabled(bool on);
    void setMiracastEnabled(bool on);
    void setMiracastPasswordEnabled(bool on);
    void setSignageEnabled(bool on);
    void setPresentationSetting(bool on);
    void setPresentAgreement(bool on);
    void setNtpSetting(const QString &text);
    void setLoginSetting(bool on);
    void setAlertActivation(bool on);
    void endSession();
    void removeModeratorCredentials();
    void setWifiBtDisabled();
    void setWifiBtEnabled();

protected:
    void onReply(int opt, int subopt, int arg, const QByteArray &payload) override;

private:
    void runFlag(int cmd, int subopt, bool flag);
    void runText(int cmd, int subopt, const QString &text);
    void runSleepTimer(int mode, const QByteArray &payload);

    QString _deviceName;
};

namespace __LegacyCmdHandler {

class _SetGeneralConfigCmdLet final : public CmdSender::CmdLet
{
public:
    using CmdLet::CmdLet;
    void send() override;

    QString text;
    QByteArray payload;
    bool flag = false;
};

} // namespace __LegacyCmdHandler
