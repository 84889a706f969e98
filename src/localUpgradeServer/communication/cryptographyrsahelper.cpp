/*
 * Turns a device's PEM public key into an RSA key handle and encrypts short data with it through
 * OpenSSL's EVP interface. The key is loaded first and then handed to the encryption, whose empty
 * result on failure stays empty through base64. Failure messages take the earliest queued OpenSSL
 * error and empty the queue, so a later message cannot show an old reason.
 */
#include "localUpgradeServer/communication/cryptographyrsahelper.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <cstdio>

namespace {

QByteArray opensslError()
{
    char text[256] = {};
    ERR_error_string_n(ERR_get_error(), text, sizeof text);
    ERR_clear_error();
    return QByteArray(text);
}

} // namespace

void CryptographyRsaHelper::KeyDeleter::operator()(evp_pkey_st *key) const
{
    EVP_PKEY_free(key);
}

CryptographyRsaHelper::RsaKey CryptographyRsaHelper::loadPUBLICKeyFromString(const QByteArray &pem)
{
    // The BIO reads straight from the bytes of pem without copying them, so pem must outlive it.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())), &BIO_free);
    RsaKey key;
    if (bio)
        key.reset(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    // The PEM reader also accepts other kinds of public key, such as EC, which are dropped here.
    if (key && EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA)
        key.reset();
    if (!key)
        std::printf("ERROR: Could not load PUBLIC KEY!  PEM_read_bio_RSA_PUBKEY FAILED: %s\n", opensslError().constData());
    return key;
}

QByteArray CryptographyRsaHelper::rsaEncrypt(const RsaKey &key, const QByteArray &data)
{
    if (!key)
        return {};
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new(key.get(), nullptr),
                                                                     &EVP_PKEY_CTX_free);
    size_t size = 0;
    const auto *in = reinterpret_cast<const unsigned char *>(data.constData());
    // The call with a null output asks for the buffer size. A 2048-bit key gives 256 bytes and
    // takes at most 245 bytes of data with this padding.
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) <= 0
        || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) <= 0
        || EVP_PKEY_encrypt(ctx.get(), nullptr, &size, in, size_t(data.size())) <= 0) {
        std::printf("ERROR: RSA_public_encrypt: %s\n", opensslError().constData());
        return {};
    }
    QByteArray out(qsizetype(size), '\0');
    if (EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &size, in, size_t(data.size()))
        <= 0) {
        std::printf("ERROR: RSA_public_encrypt: %s\n", opensslError().constData());
        return {};
    }
    out.truncate(qsizetype(size));
    return out;
}

QByteArray CryptographyRsaHelper::rsaEncryptThenBase64(const RsaKey &key, const QByteArray &data)
{
    return rsaEncrypt(key, data).toBase64();
}
