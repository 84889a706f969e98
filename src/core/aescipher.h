#pragma once

#include <QByteArray>

// AES in CBC mode with PKCS#7 padding for the data channel's authentication and negotiation data,
// under key and IV bytes its callers supply (16, 24 or 32 bytes of key select AES-128, -192 or
// -256; the IV is 16 bytes and not part of the result). Unpadding is lenient, as the devices'
// peers expect: inconsistent padding is not an error, and a wrong key is not detected. Stateless
// and reentrant; failures are null arrays.
class AesCipher final
{
public:
    QByteArray encrypt(const QByteArray &plain, const QByteArray &key, const QByteArray &iv) const;
    // Null also for a cipher length that is not a multiple of 16; an empty cipher gives an empty
    // result.
    QByteArray decrypt(const QByteArray &cipher, const QByteArray &key, const QByteArray &iv) const;
};
