// The crypto session of the legacy command channel: negotiation packets and data envelopes as a
// device (or anyone on the network) sends them, and the socket layer's negotiation routine that
// answers them. The first byte picks the form: even, the rest is a raw packet; odd, the rest is a
// command byte, a key id and a body that is enveloped here, so the fuzzer reaches what follows
// the decryption as easily as the envelope checks.

#include "fuzzsupport.h"

#include "devopt/devicecipher.h"
#include "legacy/datacryptosessionhandler.h"
#include "transport/socket/sessionnegotiationroutine.h"

#include <memory>

using namespace __Communication;
using SocketManagerUV::SessionNegotiationRoutine;
using NegotiateData = SocketCryptoHandler::NegotiateData;

namespace {

const QString Base = QStringLiteral("FUZZBASEKEYTEXT-7d1");
constexpr int HeaderLength = __DataCryptoSessionHandler::HeaderLength;

QByteArray envelope(int command, quint16 keyId, const QByteArray &plain)
{
    QByteArray packet;
    const int length = HeaderLength + int(plain.size());
    packet.append(char(0xFF)).append(char(0x7F)).append(char(0)).append(char(command));
    packet.append(char(keyId >> 8)).append(char(keyId & 0xFF));
    packet.append(char(length >> 8)).append(char(length & 0xFF));
    packet.append(DevDef::cryptoSessionEncrypt(DevDef::sessionKeyText(Base, keyId), plain));
    return packet;
}

bool isEnvelope(const QByteArray &packet)
{
    return packet.size() >= HeaderLength && packet.startsWith(QByteArray("\xFF\x7F\x00", 3))
        && ((quint8(packet.at(6)) << 8) | quint8(packet.at(7))) == packet.size();
}

qint64 captureSend(void *context, const QByteArray &data, const QHostAddress &, quint16)
{
    static_cast<QList<QByteArray> *>(context)->append(data);
    return data.size();
}

// Returns what the negotiation made of the packet; the routine's answers must be envelopes.
std::shared_ptr<NegotiateData> negotiate(const std::shared_ptr<__DataCryptoSessionHandler> &handler,
                                         const QByteArray &packet)
{
    QList<QByteArray> sent;
    SessionNegotiationRoutine routine(handler, SocketManagerUV::LoopContext {}, 1000, {&captureSend, &sent});
    const std::shared_ptr<NegotiateData> record = handler->parseSessionNegotiatePacket(packet);
    if (!record) {
        FUZZ_CHECK(!routine.processPendingNegotiation(packet));
        return nullptr;
    }
    if (record->type == NegotiateData::TypeQuestion)
        routine.sendNegotiationResponse(record);
    else
        (void)routine.processPendingNegotiation(record);
    for (const QByteArray &answer : std::as_const(sent))
        FUZZ_CHECK(isEnvelope(answer));
    return record;
}

QByteArray decrypt(const QByteArray &packet, bool &hasOutput)
{
    __DataCryptoSessionHandler::__Session session(Base);
    QByteArray out;
    hasOutput = false;
    FUZZ_CHECK(session.decryptNext(packet, out, hasOutput));
    return out;
}

void rawPacket(const std::shared_ptr<__DataCryptoSessionHandler> &handler, const QByteArray &packet)
{
    (void)negotiate(handler, packet);
    bool hasOutput = false;
    const QByteArray plain = decrypt(packet, hasOutput);
    if (hasOutput) {
        // Only a whole legacy datagram comes out, never more than went in.
        FUZZ_CHECK(plain.size() >= 4 && quint8(plain.at(0)) == plain.size());
        FUZZ_CHECK(plain.size() == packet.size() - HeaderLength);
    }
}

void envelopedBody(const std::shared_ptr<__DataCryptoSessionHandler> &handler, const QByteArray &input)
{
    if (input.size() < 3)
        return;
    const int command = quint8(input.at(0)) % 6;
    const quint16 keyId = quint16((quint8(input.at(1)) << 8) | quint8(input.at(2)));
    const QByteArray plain = input.mid(3, 0xFFFF - HeaderLength);
    const QByteArray packet = envelope(command, keyId, plain);

    const std::shared_ptr<NegotiateData> record = negotiate(handler, packet);
    if (command == __DataCryptoSessionHandler::CommandConnectionChallenge && !plain.isEmpty()) {
        const auto *question = dynamic_cast<const SocketCryptoHandler::NegotiateQuestion *>(record.get());
        FUZZ_CHECK(question && question->question == plain && question->keyId == keyId);
    } else if (command == __DataCryptoSessionHandler::CommandConnectionApproval) {
        const auto *approval = dynamic_cast<const SocketCryptoHandler::NegotiateSessionEstablished *>(record.get());
        const qsizetype end = plain.indexOf('\0');
        FUZZ_CHECK(approval && approval->token == QString::fromUtf8(end < 0 ? plain : plain.first(end)));
    }

    bool hasOutput = false;
    const QByteArray out = decrypt(packet, hasOutput);
    const bool datagram = plain.size() >= 4 && quint8(plain.at(0)) == plain.size();
    if (command == __DataCryptoSessionHandler::CommandData)
        FUZZ_CHECK(hasOutput == datagram && (!hasOutput || out == plain));

    // What we send, the session reads back.
    if (datagram) {
        __DataCryptoSessionHandler::__Session sender(Base);
        QByteArray wrapped;
        bool wrappedOutput = false;
        FUZZ_CHECK(sender.encryptNext(plain, wrapped, wrappedOutput) && wrappedOutput && isEnvelope(wrapped));
        FUZZ_CHECK(decrypt(wrapped, hasOutput) == plain && hasOutput);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static const auto handler =
        std::make_shared<__DataCryptoSessionHandler>(Base, QHostAddress(QStringLiteral("127.0.0.9")), 20141);
    const QByteArray input = FuzzSupport::bytes(data + 1, size - 1);
    if (data[0] & 1)
        envelopedBody(handler, input);
    else
        rawPacket(handler, input);
    return 0;
}
