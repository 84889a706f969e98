/*
 * Declares a handler whose setters each start one set operation, and the body that sends the
 * matching request. The two meet in the body's fields: a setter fills one and send() reads it.
 */
#pragma once

#include "command/legacy/autocmdhandler.h"

namespace DevOptDef {
// A forward declaration is enough, since the class is only named by reference here.
class AUDIO_SETTING_OUTPUT_DATA;
}

// Display, display language, HDMI-CEC, the second display settings (blue-light filter, traffic
// indicator, screen lock, home screen) and audio.
class SetDisplayAudioHandler : public AutoCmdHandler
{
public:
    explicit SetDisplayAudioHandler(const QSharedPointer<Comm> &channel);
    ~SetDisplayAudioHandler() override;

    void setDisplaySetting(int value);
    void setDisplayLanguage(int value);
    void setHdmiCec(bool on);
    void setBlueLightFilter(qint8 value);
    void setMirroringTrafficIndicatorEnabled(bool on);
    void setScreenLockPassword(const QString &text);
    void setScreenLockEnabled(bool on);
    void setHomeScreenSetting(bool on);
    void setAudioOutput(const DevOptDef::AUDIO_SETTING_OUTPUT_DATA &output);
    void setAudioSamplingRate(int value);

private:
    void runValue(int cmd, int subopt, int value);
};

namespace __LegacyCmdHandler {

class _SetDisplayCmdLet final : public CmdSender::CmdLet
{
public:
    using CmdLet::CmdLet;
    void send() override;

    // Holds plain numbers as well as booleans, as 0 or 1.
    int value = 0;
    // Read only for the screen-lock password.
    QString text;
    // Read only for the audio output, already in wire form.
    QByteArray payload;
};

} // namespace __LegacyCmdHandler
