/*
 * Builds a P-256 key and a certificate signed with that same key through OpenSSL, then passes both
 * as PEM through memory BIOs to become Qt's types. A failure on the way returns the result with
 * its key and certificate still null, which isNull() reports. The OpenSSL objects are held by
 * unique_ptr, so the early returns release them.
 */
#include "peers/testcertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace {

template <typename T, void (*Free)(T *)>
struct Deleter
{
    void operator()(T *p) const { Free(p); }
};

using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

// The BIO keeps ownership of its buffer; the returned array is a copy that outlives it.
QByteArray bioBytes(BIO *bio)
{
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, int(size));
}

bool addExtension(X509 *cert, int nid, const QByteArray &value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.constData());
    if (!extension)
        return false;
    // X509_add_ext() stores a copy, so the extension is freed here whether or not it was added.
    const bool ok = X509_add_ext(cert, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return ok;
}

} // namespace

TestCertificate TestCertificate::generate(const QList<QHostAddress> &addresses)
{
    TestCertificate out;
    KeyPtr key(EVP_EC_gen("P-256"));
    CertPtr cert(X509_new());
    if (!key || !cert)
        return out;
    // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), long(QDateTime::currentSecsSinceEpoch() & 0x7fffffff));
    // Valid from an hour ago, which tolerates a slightly slow clock, until one day ahead.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME *name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("zelo-test-peer"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    QByteArray altNames;
    for (const QHostAddress &address : addresses)
        altNames += (altNames.isEmpty() ? "" : ",") + QByteArray("IP:") + address.toString().toLatin1();
    if ((!altNames.isEmpty() && !addExtension(cert.get(), NID_subject_alt_name, altNames))
        || !addExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE")
        || X509_sign(cert.get(), key.get(), EVP_sha256()) == 0)
        return out;

    BioPtr certBio(BIO_new(BIO_s_mem()));
    BioPtr keyBio(BIO_new(BIO_s_mem()));
    if (PEM_write_bio_X509(certBio.get(), cert.get()) != 1
        || PEM_write_bio_PrivateKey(keyBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return out;
    out.certificatePem = bioBytes(certBio.get());
    out.certificate = QSslCertificate(out.certificatePem, QSsl::Pem);
    out.key = QSslKey(bioBytes(keyBio.get()), QSsl::Ec, QSsl::Pem);
    return out;
}
