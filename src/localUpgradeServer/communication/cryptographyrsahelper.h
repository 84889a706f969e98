#pragma once

#include <QByteArray>

#include <memory>

struct evp_pkey_st;

// The devices' password proof: the password encrypted with the RSA public key a device hands
// out, PKCS #1 v1.5 padding, carried as base64 (RFC 4648, "=" padding, no line breaks). The key
// arrives over the network, so a key that does not read as an RSA public key is refused rather
// than trusted in part. Failures are written to standard output with OpenSSL's reason, never
// with the data being encrypted.
class CryptographyRsaHelper final
{
public:
    struct KeyDeleter
    {
        void operator()(evp_pkey_st *key) const;
    };
    using RsaKey = std::unique_ptr<evp_pkey_st, KeyDeleter>;

    CryptographyRsaHelper() = delete;

    // A PEM public key (SubjectPublicKeyInfo) of an RSA key, or null.
    static RsaKey loadPUBLICKeyFromString(const QByteArray &pem);
    // Empty when the key is null or the data does not fit it.
    static QByteArray rsaEncrypt(const RsaKey &key, const QByteArray &data);
    static QByteArray rsaEncryptThenBase64(const RsaKey &key, const QByteArray &data);
};
