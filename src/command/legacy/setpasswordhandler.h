#pragma once

#include "command/legacy/autocmdhandler.h"

// Sets and removes the device's settings password. A set with a key text sends the password
// enciphered under it; the success report carries the new password (receivers never log it).
class SetPasswordHandler : public AutoCmdHandler
{
public:
    explicit SetPasswordHandler(const QSharedPointer<Comm> &channel);
    ~SetPasswordHandler() override;

    void setSettingsPassword(const QString &password, const QString &keyText);
    void removeSettingsPassword();

protected:
    bool validate(int cmd, int subopt) override;
    void onReply(int opt, int subopt, int arg, const QByteArray &payload) override;

private:
    QString _password;
};

namespace __LegacyCmdHandler {

class _SetPasswordCmdLet final : public CmdSender::CmdLet
{
public:
    using CmdLet::CmdLet;
    void send() override;

    QString password;
    QString keyText;
};

} // namespace __LegacyCmdHandler
