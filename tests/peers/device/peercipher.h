#pragma once

#include <QByteArray>

#include <openssl/evp.h>

// One whole run of a libcrypto cipher for the peers' own codecs (padding as the cipher's default);
// empty on any failure.
namespace PeerCipher {

QByteArray run(const EVP_CIPHER *cipher, const QByteArray &key, const QByteArray &iv, const QByteArray &input,
    bool encrypting);

} // namespace PeerCipher
