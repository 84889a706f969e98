/*
 * Requests the login information and turns the key/value reply into a LoginInfo, which loginInfo
 * copies out. The reply callback set in the constructor fills the one stored object first and then
 * passes the result code to the owner, so the owner can read the new values from within its
 * callback.
 */
#include "storage/remote/logininfoclient.h"

#include "storage/remote/storagerequestcode.h"

#include "core/keyvaluetext.h"
#include "storage/parametersets.h"

_LoginInfoClient::_LoginInfoClient()
{
    clientCallback = {&_LoginInfoClient::_loginInfoReply, this};
}

void _LoginInfoClient::requestLoginInfo()
{
    send([](InternalRequestHelper &helper) { return helper.dataStorageLoginInfo(); });
}

bool _LoginInfoClient::loginInfo(LoginInfo &info) const
{
    if (!_info)
        return false;
    info = *_info;
    return true;
}

void _LoginInfoClient::_loginInfoReply(void *context, int requestCode, int, int, int result, const QByteArray *body)
{
    if (requestCode != e_StorageLoginInfo)
        return;
    auto *self = static_cast<_LoginInfoClient *>(context);
    if (body) {
        const KeyValueText params(upToZero(*body), true);
        const auto value = [&params](int key) { return LoginInfoParams::value(params, key); };
        if (!self->_info)
            self->_info = std::make_unique<LoginInfo>();
        LoginInfo &info = *self->_info;
        info.serverInfo = value(LoginInfoParams::e_ServerInfo);
        info.enableAdCert = value(LoginInfoParams::e_EnableAdCert) == QLatin1String("True");
        info.roleMap = value(LoginInfoParams::e_RoleMap);
        if (info.enableAdCert) {
            info.adServerPort = value(LoginInfoParams::e_AdServerPort).toInt();
            info.adServerUrl = value(LoginInfoParams::e_AdServerUrl);
            info.adServerQueryBase = value(LoginInfoParams::e_AdServerQueryBase);
            info.enableAdAutoLogin = value(LoginInfoParams::e_EnableAdAutoLogin) == QLatin1String("True");
            const QString guids = value(LoginInfoParams::e_AdGroupGUIDs);
            // Splitting an empty text would give a list with one empty entry; "a,b" gives two
            // entries.
            if (!guids.isEmpty())
                info.adGroupGuids = guids.split(QLatin1Char(','));
        }
    }
    // The owner is told even when the reply has no body. The stored information is then unchanged,
    // so only the result code shows how the request ended.
    if (self->_owner.function)
        self->_owner.function(self->_owner.context, result);
}
