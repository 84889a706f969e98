/*
 * Answers upgrade datagrams the way a device would and holds the RSA keys those answers rest on. A
 * request enters through answer, which checks its frame, counts its command in the state, fills a
 * JSON object and frames it again with datagram. Command 2 gives out the public half of the cached
 * key whose private half command 3 decrypts with, so upgradeKeyBits must stay the same between the
 * two. Apart from the key cache, what changes from request to request lives in the caller's
 * SimulatedDeviceState.
 */
#include "peers/device/simulatedupgradechannel.h"

#include "peers/device/simulateddevicestate.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QtEndian>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>
#include <optional>

namespace {

struct KeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};

// One key per size for the whole process: a fleet of devices need not wait for a key each.
EVP_PKEY *deviceKey(int bits)
{
    static QMutex mutex;
    static QMap<int, std::shared_ptr<EVP_PKEY>> keys;
    // The lock is held while a key is being made, so a second caller for the same size waits and
    // then finds it. The map keeps ownership: callers borrow the pointer and must not free it.
    const QMutexLocker lock(&mutex);
    auto found = keys.find(bits);
    if (found == keys.end())
        found = keys.insert(bits, std::shared_ptr<EVP_PKEY>(EVP_RSA_gen(unsigned(bits)), KeyFree()));
    return found->get();
}

std::optional<QByteArray> decrypt(EVP_PKEY *key, const QByteArray &cipher)
{
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new(key, nullptr),
                                                                     &EVP_PKEY_CTX_free);
    size_t size = 0;
    const auto *in = reinterpret_cast<const unsigned char *>(cipher.constData());
    if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) <= 0 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) <= 0
        || EVP_PKEY_decrypt(ctx.get(), nullptr, &size, in, size_t(cipher.size())) <= 0)
        return std::nullopt;
    QByteArray plain(qsizetype(size), '\0');
    if (EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<unsigned char *>(plain.data()), &size, in,
                         size_t(cipher.size())) <= 0)
        return std::nullopt;
    // The first call gives an upper bound, the second the true length: with a 2048-bit key the
    // buffer starts at 256 bytes, and an 8-byte password cuts it to 8.
    plain.truncate(qsizetype(size));
    return plain;
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

namespace SimulatedUpgradeChannel {

QByteArray datagram(int command, const QByteArray &payload)
{
    QByteArray bytes(8, '\0');
    // The length counts the header too: a payload of {} makes 8 + 2 = 10, sent as 00 00 00 0A.
    qToBigEndian<quint32>(quint32(8 + payload.size()), bytes.data());
    bytes[4] = char(command);
    return bytes + payload;
}

QByteArray publicKeyBody(int bits)
{
    EVP_PKEY *key = deviceKey(bits);
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    if (key == nullptr || !bio || PEM_write_bio_PUBKEY(bio.get(), key) != 1)
        return {};
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    QList<QByteArray> lines = QByteArray(data, size).split('\n');
    // "-----BEGIN...", the body lines, "-----END...", and the empty text after the last line feed.
    if (lines.size() < 4)
        return {};
    // Drops the first entry and the last two: 10 entries, as a 2048-bit key gives, leave mid(1,
    // 7), the seven base64 lines.
    lines = lines.mid(1, lines.size() - 3);
    return lines.join('\n') + '\n';
}

void prepareKey(int bits)
{
    if (bits > 0)
        deviceKey(bits);
}

QList<QByteArray> answer(SimulatedDeviceState &state, const QByteArray &request)
{
    // The size test comes first, since reading the length and the command byte needs those bytes
    // to be there.
    if (request.size() < 8 || qFromBigEndian<quint32>(request.constData()) != quint32(request.size()))
        return {};
    const int command = request.at(4);
    if (command < 1 || command > 3)
        return {};
    // Counted before the silence check, so a request left unanswered still shows in the state.
    ++state.upgradeRequests[command];
    if (state.silentUpgradeCommands.contains(command))
        return {};

    QJsonObject reply;
    switch (command) {
    case 1:
        reply.insert(QStringLiteral("DeviceId"), state.deviceId);
        if (state.reportsUpgrading)
            reply.insert(QStringLiteral("IsUpgrading"), state.isUpgrading);
        if (!state.upgradeProtocolVersion.isEmpty())
            reply.insert(QStringLiteral("ProtocolVersion"), state.upgradeProtocolVersion);
        reply.insert(QStringLiteral("UpdateNum"), state.updateNum);
        reply.insert(QStringLiteral("ModelName"), state.model);
        reply.insert(QStringLiteral("SwEdition"), state.swEdition);
        break;
    case 2:
        reply.insert(QStringLiteral("PublicKey"), state.upgradeKeyBits > 0
                         ? QString::fromLatin1(publicKeyBody(state.upgradeKeyBits)) : QString());
        break;
    default: {
        const QJsonObject proof = QJsonDocument::fromJson(request.mid(8)).object();
        const QByteArray cipher = QByteArray::fromBase64(proof.value(QStringLiteral("Password")).toString().toLatin1());
        const std::optional<QByteArray> plain = state.upgradeKeyBits > 0
            ? decrypt(deviceKey(state.upgradeKeyBits), cipher) : std::nullopt;
        if (plain)
            ++state.passwordProofs;
        reply.insert(QStringLiteral("Result"), plain && *plain == state.password.toUtf8() ? QStringLiteral("OK")
                                                                                         : QStringLiteral("Mismatch"));
        break;
    }
    }
    // The first reply is already serialised here, so changing DeviceId below affects the second
    // one alone.
    QList<QByteArray> replies{datagram(command, json(reply))};
    if (command == 1 && !state.secondReplyDeviceId.isEmpty()) {
        reply.insert(QStringLiteral("DeviceId"), state.secondReplyDeviceId);
        replies << datagram(command, json(reply));
    }
    return replies;
}

} // namespace SimulatedUpgradeChannel
