#pragma once

#include "localupgrade/localupgradefolder.h"

#include <QByteArray>
#include <QString>

// ZeloDepot's TLS identity for its task API: an RSA key and a self-signed certificate for
// 127.0.0.1, made once per install, which ZeloDesk pins. Both programs call ensure before they
// need the files; whichever comes first makes them, under a lock file, so the two never end up
// with a key and a certificate of different makings. The key is PEM (PKCS #8), mode 0600, in a
// 0700 folder; its content is never logged.
class LocalUpgradeCertificate final
{
public:
    enum Result {
        ResultFailed = -1,
        // Both files were there and are left as they are.
        ResultPresent = 0,
        ResultGenerated = 1,
    };

    static constexpr int KeyBits = 2048;
    static constexpr int ValidDays = 3650;

    LocalUpgradeCertificate() = delete;

    // When ssl/my.key or ssl/my.cert of the data folder is missing, makes a new pair and writes
    // both atomically; a pair is never completed with half of an old one.
    static Result ensure(const QString &dataFolder = LocalUpgradeFolder::dataFolder());

    // The certificate's public key as libcurl pins it: "sha256//" and the base64 SHA-256 of the
    // DER SubjectPublicKeyInfo. Empty when the file holds no PEM certificate.
    static QByteArray publicKeyPin(const QString &certPath = LocalUpgradeFolder::sslCertFilePath());
};
