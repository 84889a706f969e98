#pragma once

#include "storage/remote/storagerequestholder.h"

#include <QString>
#include <QStringList>

#include <memory>

// The storage service's login information: how users sign in there.
struct LoginInfo
{
    QString serverInfo;
    bool enableAdCert = false;
    int adServerPort = 0;
    QString adServerUrl;
    QString adServerQueryBase;
    bool enableAdAutoLogin = false;
    QStringList adGroupGuids;
    QString roleMap;
};

// Asks a storage service for its login information and keeps the latest answer. The directory
// fields are taken only from an answer that enables the directory login, so those of an earlier
// answer stay otherwise.
class _LoginInfoClient final : public StorageRequestHolder
{
public:
    _LoginInfoClient();

    void requestLoginInfo();
    // False when no login information has arrived.
    bool loginInfo(LoginInfo &info) const;
    void clearLoginInfo() { _info.reset(); }

private:
    static void _loginInfoReply(void *context, int requestCode, int subOpt, int method, int result,
                                const QByteArray *body);

    std::unique_ptr<LoginInfo> _info;
};
