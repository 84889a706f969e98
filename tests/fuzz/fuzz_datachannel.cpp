// The TCP data channel as a device (or anyone who reaches the port) can answer it: reply headers
// and signage texts, the negotiation and session packets of its three crypto sessions as the
// stream splits them, and the envelopes our sessions send read back through the stream.
// The first byte picks the form (see LLVMFuzzerTestOneInput).

#include "fuzzsupport.h"

#include "command/datachannel/dataexchangereplies.h"
#include "command/datachannel/dsmessagecodec.h"
#include "command/datachannel/dsmsgcryptosessionhandler.h"
#include "command/datachannel/extendprotocol.h"
#include "transport/socket/sessionnegotiationroutine.h"

#include <QtEndian>

#include <memory>

using namespace __DataExchangeHandler;
using SocketManagerUV::SessionNegotiationRoutine;
using NegotiateData = SocketCryptoHandler::NegotiateData;

namespace {

const QString Base = QStringLiteral("FUZZ-DATA-CHANNEL-BASE-91c");

// [action][flags][header or message]
void replies(const QByteArray &input)
{
    if (input.size() < 2)
        return;
    const int action = quint8(input.at(0)) % 32;
    const bool crypto = input.at(1) & 1;
    const QByteArray message = input.mid(2);
    for (const HeaderVerdict &verdict : {judgeDataExchangeHeader(action, message, crypto),
                                         judgeAppssHeader(action, message)}) {
        if (verdict.kind == HeaderVerdict::Collect)
            FUZZ_CHECK(verdict.expected >= 0 && verdict.expected <= MaxReplyPayloadLength);
        if (verdict.hasData)
            FUZZ_CHECK(verdict.kind == HeaderVerdict::Succeeded);
    }
    const DsVerdict ds = judgeDsMessage(action, message);
    if (ds.hasData)
        FUZZ_CHECK(ds.succeeded);
    if (isSendableAutoPlayRecord(message))
        FUZZ_CHECK(message.count(':') == 3 && !message.contains('\n') && !message.contains('\r'));
}

qint64 captureSend(void *context, const QByteArray &data, const QHostAddress &, quint16)
{
    static_cast<QList<QByteArray> *>(context)->append(data);
    return data.size();
}

// What the socket layer does with each received piece on a stream with a crypto session:
// negotiation records until the session is up, then data through the session.
void stream(std::unique_ptr<SocketCryptoHandler> owned, const QByteArray &bytes, int chunk)
{
    const std::shared_ptr<SocketCryptoHandler> handler(std::move(owned));
    QList<QByteArray> sent;
    SessionNegotiationRoutine routine(handler, SocketManagerUV::LoopContext {}, 1000, {&captureSend, &sent});
    std::unique_ptr<SocketCryptoHandler::Session> session;
    bool established = false;
    qint64 received = 0;
    qint64 delivered = 0;
    for (qsizetype offset = 0; offset < bytes.size(); offset += chunk) {
        const QByteArray piece = bytes.mid(offset, chunk);
        received += piece.size();
        if (!established) {
            const std::shared_ptr<NegotiateData> record = handler->parseSessionNegotiatePacket(piece);
            std::shared_ptr<NegotiateData> done;
            if (!record) {
                if (routine.hasPending())
                    done = routine.processPendingNegotiation(piece);
            } else if (record->type == NegotiateData::TypeQuestion && record->isValid()) {
                routine.sendNegotiationResponse(record);
            } else if (record->isValid() && record->type != NegotiateData::TypePending) {
                done = record;
            } else {
                done = routine.processPendingNegotiation(record);
            }
            if (done && done->isValid() && done->type == NegotiateData::TypeSessionEstablished)
                established = true;
            continue;
        }
        if (!session)
            session.reset(handler->createSession());
        QByteArray out;
        bool hasOutput = false;
        if (session->decryptNext(piece, out, hasOutput))
            session.reset();
        if (hasOutput)
            delivered += out.size();
    }
    // The extend-protocol ciphers keep lengths, so nothing comes out that did not come in.
    if (!dynamic_cast<__DsMsgCryptoSessionHandler *>(handler.get()))
        FUZZ_CHECK(delivered <= received);
}

template<typename ProtoDef>
QByteArray frameOf(const QByteArray &body)
{
    QByteArray frame;
    if constexpr (std::is_same_v<ProtoDef, __DataExchangeProtoDef>) {
        const qint64 length = 4 + body.size();
        frame.resize(4);
        qToBigEndian<quint32>(quint32(length), frame.data());
    } else {
        const qint64 length = 2 + body.size();
        if (length > 0x7FFF)
            return {};
        frame.resize(2);
        qToBigEndian<quint16>(quint16(length), frame.data());
    }
    frame.append(body);
    return frame.size() >= EXT_PROTO_HEADER_LEN ? frame : QByteArray();
}

// A frame sent in pieces of one size and received in pieces of another comes out whole, and the
// receiving session says it is through exactly when its last byte is in.
template<typename ProtoDef>
void roundTrip(const QByteArray &body, int sendPiece, int receivePiece, const QString &token)
{
    const QByteArray frame = frameOf<ProtoDef>(body);
    if (frame.isEmpty())
        return;
    typename __CryptoSessionHandler<ProtoDef>::__Session sender(Base);
    sender.token = token;
    QByteArray wire;
    bool through = false;
    for (qsizetype offset = 0; offset < frame.size(); offset += sendPiece) {
        FUZZ_CHECK(!through);
        QByteArray packet;
        bool hasOutput = false;
        through = sender.encryptNext(frame.mid(offset, sendPiece), packet, hasOutput);
        if (!hasOutput)
            return; // too long for the layout: refused, nothing sent
        wire.append(packet);
    }
    FUZZ_CHECK(through);
    if (!token.isEmpty())
        return; // devices send without a token, and our sessions read only that form

    typename __CryptoSessionHandler<ProtoDef>::__Session receiver(Base);
    QByteArray plain;
    for (qsizetype offset = 0; offset < wire.size(); offset += receivePiece) {
        QByteArray out;
        bool hasOutput = false;
        const bool done = receiver.decryptNext(wire.mid(offset, receivePiece), out, hasOutput);
        if (hasOutput)
            plain.append(out);
        FUZZ_CHECK(done == (offset + receivePiece >= wire.size()));
    }
    FUZZ_CHECK(plain == frame);
}

void signageCodec(const QByteArray &input)
{
    const QByteArray packed = packDsAuthData(input);
    FUZZ_CHECK(packed.endsWith("\r\n"));
    FUZZ_CHECK(unpackDsAuthData(packed) == input);
    (void)unpackDsAuthData(input);
    (void)__DsMsgCryptoSessionHandler::responseType(input);
}

int pieceSize(char byte)
{
    return quint8(byte) == 0 ? 0x10000 : quint8(byte);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    DsMessageCodec::setKeyAndIv(DsMessageCodec::defaultKey().toLatin1(), DsMessageCodec::defaultIv().toLatin1());
    return 0;
}

// Forms by the first byte modulo 4:
//   0  [action][flags][reply header or signage message]
//   1  [handler: 0 data exchange, 1 app service, 2 signage][piece size][received stream]
//   2  [layout: even data exchange, odd app service][send piece][receive piece][token flag][body]
//   3  a signage message: packed and unpacked, and unpacked as received
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray input = FuzzSupport::bytes(data + 1, size - 1);
    const QHostAddress peer(QStringLiteral("127.0.0.9"));
    switch (data[0] % 4) {
    case 0:
        replies(input);
        break;
    case 1:
        if (input.size() < 2)
            break;
        switch (quint8(input.at(0)) % 3) {
        case 0:
            stream(std::make_unique<__DataExchangeCryptoSessionHandler>(Base, peer, 20131), input.mid(2),
                   pieceSize(input.at(1)));
            break;
        case 1:
            stream(std::make_unique<__AppssCryptoSessionHandler>(Base, peer, 20110), input.mid(2),
                   pieceSize(input.at(1)));
            break;
        default:
            stream(std::make_unique<__DsMsgCryptoSessionHandler>(Base, peer, 20132), input.mid(2),
                   pieceSize(input.at(1)));
            break;
        }
        break;
    case 2: {
        if (input.size() < 4)
            break;
        const QString token = (input.at(3) & 1) ? QStringLiteral("tok-1") : QString();
        if (input.at(0) & 1)
            roundTrip<__AppssProtoDef>(input.mid(4), pieceSize(input.at(1)), pieceSize(input.at(2)), token);
        else
            roundTrip<__DataExchangeProtoDef>(input.mid(4), pieceSize(input.at(1)), pieceSize(input.at(2)), token);
        break;
    }
    default:
        signageCodec(input);
        break;
    }
    return 0;
}
