/*
 * Makes the key and self-signed certificate in the ssl folder of a data folder, and computes the
 * pin of a certificate's public key. ensure returns at once when both files exist; otherwise it
 * prepares the folder, takes the lock, looks again, has makePair build both PEM texts in memory,
 * and writes the key before the certificate. publicKeyPin works from the certificate file alone
 * and takes no lock.
 */
#include "localupgrade/localupgradecertificate.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace {

// Lets unique_ptr release an OpenSSL object through the matching free function, so the early
// returns below leak nothing. The function is a template argument, so the pointer stores nothing
// extra for it.
template<typename T, void (*Free)(T *)>
struct Deleter
{
    void operator()(T *p) const { Free(p); }
};

using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

// A certificate file is a kilobyte or two.
constexpr qint64 MaxCertificateFileSize = 64 * 1024;
// ZeloDesk may start ZeloDepot while it is still making the pair; key generation takes well under
// this even on a slow machine.
constexpr int LockWaitMs = 30000;

constexpr QFile::Permissions OwnerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions OwnerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions PublicFile = OwnerOnlyFile | QFile::ReadGroup | QFile::ReadOther;

QByteArray bioBytes(BIO *bio)
{
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // data points into the BIO's own buffer, so the bytes are copied before the caller's BioPtr
    // frees it.
    return QByteArray(data, qsizetype(size));
}

bool addExtension(X509 *cert, int nid, const char *value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate stands as issuer and as subject because it signs itself. The "hash" value of
    // the subject key identifier is computed from the subject's public key, so that key must be
    // set before this is called.
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension)
        return false;
    const bool ok = X509_add_ext(cert, extension, -1) == 1;
    // X509_add_ext stores a copy, so the extension is freed here whether or not adding it worked.
    X509_EXTENSION_free(extension);
    return ok;
}

struct PemPair
{
    QByteArray key;
    QByteArray certificate;
};

// Empty texts when OpenSSL fails anywhere.
PemPair makePair()
{
    KeyPtr key(EVP_RSA_gen(LocalUpgradeCertificate::KeyBits));
    CertPtr cert(X509_new());
    if (!key || !cert)
        return {};
    // A random positive serial, so a client that remembers an older certificate of this name
    // never takes the new one for it.
    const quint64 serial = QRandomGenerator::system()->generate64() >> 1;
    BIGNUM *serialNumber = BN_new();
    const bool serialSet = serialNumber && BN_set_word(serialNumber, serial) == 1
        && BN_to_ASN1_INTEGER(serialNumber, X509_get_serialNumber(cert.get()));
    // Freed before the check, so the failure path needs no clean-up of its own; BN_free accepts
    // null.
    BN_free(serialNumber);
    if (!serialSet)
        return {};
    // X.509 counts versions from zero: 2 means version 3, the one that allows extensions.
    X509_set_version(cert.get(), 2);
    // An hour back, for clocks a little apart.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_time_adj_ex(X509_getm_notAfter(cert.get()), LocalUpgradeCertificate::ValidDays, 0, nullptr);
    X509_set_pubkey(cert.get(), key.get());
    // The name belongs to the certificate: it is edited in place and not freed. The same name then
    // becomes the issuer, as a self-signed certificate needs.
    X509_NAME *name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("ZeloDepot"), -1,
                               -1, 0);
    X509_set_issuer_name(cert.get(), name);
    // Signing comes last because the signature covers everything set so far; a field changed after
    // it would make the certificate invalid. X509_sign returns the signature's length, so 0 means
    // failure.
    if (!addExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1")
        || !addExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE")
        || !addExtension(cert.get(), NID_subject_key_identifier, "hash")
        || X509_sign(cert.get(), key.get(), EVP_sha256()) == 0)
        return {};

    BioPtr keyBio(BIO_new(BIO_s_mem()));
    BioPtr certBio(BIO_new(BIO_s_mem()));
    if (!keyBio || !certBio
        || PEM_write_bio_PrivateKey(keyBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1
        || PEM_write_bio_X509(certBio.get(), cert.get()) != 1)
        return {};
    return {bioBytes(keyBio.get()), bioBytes(certBio.get())};
}

// The file has the given mode from its first byte on: QSaveFile writes a temporary file that
// takes the mode before anything is written to it.
bool writeAtomically(const QString &path, const QByteArray &data, QFile::Permissions permissions)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!file.setPermissions(permissions) || file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    // Until commit renames the temporary file into place, a file already at path stays as it was.
    return file.commit();
}

bool pairPresent(const QString &dataFolder)
{
    return QFileInfo(LocalUpgradeFolder::sslKeyFilePath(dataFolder)).isFile()
        && QFileInfo(LocalUpgradeFolder::sslCertFilePath(dataFolder)).isFile();
}

} // namespace

LocalUpgradeCertificate::Result LocalUpgradeCertificate::ensure(const QString &dataFolder)
{
    if (pairPresent(dataFolder))
        return ResultPresent;

    const QString sslFolder = LocalUpgradeFolder::sslFolderPath(dataFolder);
    if (!QDir().mkpath(sslFolder) || !QFile::setPermissions(sslFolder, OwnerOnlyFolder)) {
        qWarning() << "LocalUpgradeCertificate::ensure cannot make" << sslFolder;
        return ResultFailed;
    }
    // The lock is released when this object goes out of scope, so each return below gives it up.
    QLockFile lock(sslFolder + QStringLiteral("/.my.lock"));
    if (!lock.tryLock(LockWaitMs)) {
        qWarning() << "LocalUpgradeCertificate::ensure cannot lock" << sslFolder << lock.error();
        return ResultFailed;
    }
    // The other program may have made them while this one waited for the lock.
    if (pairPresent(dataFolder))
        return ResultPresent;

    const PemPair pair = makePair();
    if (pair.key.isEmpty() || pair.certificate.isEmpty()) {
        qWarning() << "LocalUpgradeCertificate::ensure OpenSSL could not make a key and certificate";
        return ResultFailed;
    }
    const QString keyPath = LocalUpgradeFolder::sslKeyFilePath(dataFolder);
    const QString certPath = LocalUpgradeFolder::sslCertFilePath(dataFolder);
    if (!writeAtomically(keyPath, pair.key, OwnerOnlyFile)) {
        qWarning() << "LocalUpgradeCertificate::ensure cannot write" << keyPath;
        return ResultFailed;
    }
    if (!writeAtomically(certPath, pair.certificate, PublicFile)) {
        // The new key without its certificate would pair up with an old certificate next time.
        QFile::remove(keyPath);
        qWarning() << "LocalUpgradeCertificate::ensure cannot write" << certPath;
        return ResultFailed;
    }
    qDebug() << "LocalUpgradeCertificate::ensure made a new key and certificate in" << sslFolder;
    return ResultGenerated;
}

QByteArray LocalUpgradeCertificate::publicKeyPin(const QString &certPath)
{
    QFile file(certPath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray pem = file.read(MaxCertificateFileSize);
    // The BIO reads pem in place without copying it, so pem must outlive bio.
    BioPtr bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    CertPtr cert(bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    // Borrowed from cert, with no reference of its own: it must not be freed and is valid only
    // while cert lives.
    EVP_PKEY *key = cert ? X509_get0_pubkey(cert.get()) : nullptr;
    if (!key)
        return QByteArray();
    // With a null target i2d_PUBKEY only reports the length. The second call writes the bytes and
    // moves its pointer past them, which is why it gets the separate variable out.
    const int size = i2d_PUBKEY(key, nullptr);
    if (size <= 0)
        return QByteArray();
    QByteArray der(size, Qt::Uninitialized);
    unsigned char *out = reinterpret_cast<unsigned char *>(der.data());
    if (i2d_PUBKEY(key, &out) != size)
        return QByteArray();
    // The digest is 32 bytes, which base64 turns into 44 characters, so a pin is 8 + 44 = 52
    // characters long.
    return QByteArrayLiteral("sha256//") + QCryptographicHash::hash(der, QCryptographicHash::Sha256).toBase64();
}
