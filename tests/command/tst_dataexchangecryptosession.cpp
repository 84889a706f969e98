/*
 * Checks how encrypted sessions are opened and used on the data-exchange, app-service and signage
 * channels, with the device's side of the formats played by SimulatedDataChannel, EnvelopeCipher
 * and SignageCipher. A handler first negotiates: it makes an opening request, reads the device's
 * packets into records and answers a challenge. A session from createSession then enciphers
 * outgoing frames and deciphers incoming bytes. The two envelope layouts share most tests through
 * a bool column. The signage tests call DsMessageCodec::loadSettings before they use the codec,
 * because its key and IV come from the shared settings.
 */
#include "command/datachannel/dsmessagecodec.h"
#include "command/datachannel/dsmsgcryptosessionhandler.h"
#include "command/datachannel/extendprotocol.h"
#include "core/mysetting.h"
#include "peers/device/envelopecipher.h"
#include "peers/device/signagecipher.h"
#include "peers/device/simulateddatachannel.h"

#include <QTest>
#include <QtEndian>

#include <memory>

using namespace __DataExchangeHandler;
using NegotiateData = SocketCryptoHandler::NegotiateData;

namespace {

const QString Base = QStringLiteral("DXBASE-Qm41sLx");
const QHostAddress Peer(QStringLiteral("127.0.0.9"));

// The factories return a raw pointer that the caller owns, hence the unique_ptr. A new handler
// comes from each call, so what one handler has negotiated does not carry over to the next.
std::unique_ptr<SocketCryptoHandler> handlerFor(bool appService)
{
    return std::unique_ptr<SocketCryptoHandler>(appService ? createAppssCryptoSessionHandler(Base, Peer, 20194)
                                                           : createDataExchangeCryptoSessionHandler(Base, Peer, 20131));
}

QByteArray envelope(bool appService, int command, quint16 keyId, const QByteArray &plain)
{
    return SimulatedDataChannel::envelope(appService, Base, command, keyId, plain);
}

// Length and command start at -1, which a parsed packet cannot produce because both fields are
// read as unsigned. A packet under 8 bytes therefore fails the comparisons instead of passing for
// a packet with command 0.
struct Parsed {
    qint64 length = -1;
    int command = -1;
    quint16 keyId = 0;
    QByteArray body;
};

// The device's reading of an envelope we sent.
Parsed parseEnvelope(bool appService, const QByteArray &packet)
{
    Parsed parsed;
    if (packet.size() < 8)
        return parsed;
    const char *data = packet.constData();
    // The app-service layout has a 2-byte length, the marker at 2 and the command at 3; the
    // data-exchange layout has a 4-byte length, the marker at 4 and the command at 5. Both are
    // big-endian, with the key id at 6 and the body from 8.
    parsed.length = appService ? qint64(qFromBigEndian<quint16>(data)) : qint64(qFromBigEndian<quint32>(data));
    parsed.command = quint8(packet.at(appService ? 3 : 5));
    parsed.keyId = qFromBigEndian<quint16>(data + 6);
    // The body's key is derived from the base text and the key id in this same header, so the id
    // has to be read first.
    parsed.body = EnvelopeCipher::decrypt(EnvelopeCipher::keyText(Base, parsed.keyId), packet.mid(8));
    return parsed;
}

// The length field counts the 8 header bytes too: the 7-byte payload "payload" gives 15, stored as
// 00 00 00 0f. Byte 7 stays 0.
QByteArray dataFrame(const QByteArray &payload)
{
    QByteArray frame(8, '\0');
    qToBigEndian<quint32>(quint32(payload.size() + 8), frame.data());
    frame[4] = frame[5] = char(80);
    frame[6] = char(3);
    return frame + payload;
}

QByteArray appssFrame(const QByteArray &payload)
{
    // The first two bytes are placeholders until the size is known; the next line overwrites them
    // with the total, so a 7-byte payload gives 00 0f.
    QByteArray frame = QByteArray::fromHex("0000100002000000") + payload;
    qToBigEndian<quint16>(quint16(frame.size()), frame.data());
    return frame;
}

} // namespace

// The extend-protocol session handlers of both layouts and the signage handshake and codec,
// checked against the device's side of the formats.
class tst_DataExchangeCryptoSession : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test looks for a data function named after its test, so the tests that run once for each
    // layout forward to this one.
    void layouts_data()
    {
        QTest::addColumn<bool>("appService");
        QTest::newRow("data-exchange layout") << false;
        QTest::newRow("app-service layout") << true;
    }

    void opensWithAnEmptyDataPacket_data() { layouts_data(); }
    void opensWithAnEmptyDataPacket()
    {
        QFETCH(bool, appService);
        const QByteArray request = handlerFor(appService)->establishRequest();
        QCOMPARE(request.size(), 8);
        const Parsed parsed = parseEnvelope(appService, request);
        // The length counts the header itself, so a packet without a body announces 8, not 0.
        QCOMPARE(parsed.length, 8);
        QCOMPARE(parsed.command, 0);
        // The handler picks the key id, so the test can demand no fixed value, just that it is not
        // 0.
        QVERIFY(parsed.keyId != 0);
        QCOMPARE(quint8(request.at(appService ? 2 : 4)), quint8(0x7F));
    }

    void approvalYieldsItsToken_data() { layouts_data(); }
    void approvalYieldsItsToken()
    {
        QFETCH(bool, appService);
        const QByteArray token("0123456789abcdef");
        const QByteArray approval = envelope(appService, 3, 0x1234, token);
        // 8 header bytes and 16 token bytes make 24: enciphering does not lengthen the body.
        QCOMPARE(approval.size(), 24);
        // The handler is kept in a variable because the last check depends on it remembering the
        // approval.
        auto handler = handlerFor(appService);
        const auto record = handler->parseSessionNegotiatePacket(approval);
        QVERIFY(record);
        QCOMPARE(record->type, int(NegotiateData::TypeSessionEstablished));
        QCOMPARE(record->keyId, 0x1234);
        // The cast relies on the type check above: a failed QCOMPARE leaves the test before this
        // line is reached.
        QCOMPARE(static_cast<SocketCryptoHandler::NegotiateSessionEstablished *>(record.get())->token,
            QString::fromLatin1(token));
        // Once approved, received bytes are data, even those that look like a negotiation packet.
        QVERIFY(!handler->parseSessionNegotiatePacket(approval));
    }

    void challengeIsAnswered_data() { layouts_data(); }
    void challengeIsAnswered()
    {
        QFETCH(bool, appService);
        const QByteArray question("the device asks this");
        auto handler = handlerFor(appService);
        const auto record = handler->parseSessionNegotiatePacket(envelope(appService, 1, 0x0BAD, question));
        QVERIFY(record && record->isValid());
        QCOMPARE(record->type, int(NegotiateData::TypeQuestion));
        const QByteArray answer = handler->answerQuestion(record);
        const Parsed parsed = parseEnvelope(appService, answer);
        QCOMPARE(parsed.command, 2);
        QCOMPARE(parsed.length, qint64(answer.size()));
        // The answer carries as many body bytes as the question: 20 characters and the 8-byte
        // header give 28.
        QCOMPARE(parsed.length, qint64(question.size() + 8));
        // The answer must go out under a key id of its own, not the one the challenge came with.
        QVERIFY(parsed.keyId != 0x0BAD);
        // The question goes back enciphered twice, first under the challenge's id 0x0BAD and then
        // under the answer's id. parseEnvelope has removed the outer layer, so the inner one is
        // left to compare.
        QCOMPARE(parsed.body, EnvelopeCipher::encrypt(EnvelopeCipher::keyText(Base, 0x0BAD), question));
    }

    void splitChallengeIsReassembled_data() { layouts_data(); }
    void splitChallengeIsReassembled()
    {
        QFETCH(bool, appService);
        const QByteArray question("a challenge that arrives in three pieces");
        const QByteArray packet = envelope(appService, 1, 0x2222, question);
        auto handler = handlerFor(appService);
        // The packet has 48 bytes, 8 of header and 40 of question. These 13 hold the whole header
        // and 5 body bytes, enough to recognise a challenge and return a record that is not yet
        // valid.
        const auto record = handler->parseSessionNegotiatePacket(packet.left(13));
        QVERIFY(record);
        QVERIFY(!record->isValid());
        // Enciphered bytes of the rest are never read as a packet of their own.
        QVERIFY(!handler->parseSessionNegotiatePacket(packet.mid(13, 10)));
        // The record gathers the rest, not the handler. It becomes valid with the last 25 bytes:
        // 13 + 10 + 25 = 48.
        record->appendData(packet.mid(13, 10));
        QVERIFY(!record->isValid());
        record->appendData(packet.mid(23));
        QVERIFY(record->isValid());
        QCOMPARE(static_cast<SocketCryptoHandler::NegotiateQuestion *>(record.get())->question, question);
    }

    void malformedNegotiationPackets_data()
    {
        QTest::addColumn<bool>("appService");
        QTest::addColumn<QByteArray>("packet");
        // Six bytes, two fewer than the header needs.
        QTest::newRow("short") << false << QByteArray::fromHex("0000000c7f01");
        // The length is right, 12 for 8 + 4 bytes, but byte 4 is 7e where the marker 7f belongs.
        QTest::newRow("no marker") << false << QByteArray::fromHex("0000000c7e010001aabbccdd");
        // Lengths 7 here and 6 in the next row are below the 8 bytes of the header that they have
        // to include.
        QTest::newRow("length below the header") << false << QByteArray::fromHex("000000077f010001");
        QTest::newRow("app-service length below the header") << true << QByteArray::fromHex("00067f0101000001");
        // The packet is well formed, but command 0 carries data and is no step of the negotiation.
        QTest::newRow("data command") << false << envelope(false, 0, 5, "data");
        QTest::newRow("empty challenge") << true << envelope(true, 1, 5, QByteArray());
    }
    void malformedNegotiationPackets()
    {
        QFETCH(bool, appService);
        QFETCH(QByteArray, packet);
        QVERIFY(!handlerFor(appService)->parseSessionNegotiatePacket(packet));
    }

    void encryptWrapsOneFrame_data()
    {
        QTest::addColumn<bool>("appService");
        QTest::addColumn<QString>("token");
        QTest::newRow("data-exchange, token") << false << QStringLiteral("tok-1");
        QTest::newRow("data-exchange, no token") << false << QString();
        QTest::newRow("app-service, token") << true << QStringLiteral("tok-2");
    }
    void encryptWrapsOneFrame()
    {
        QFETCH(bool, appService);
        QFETCH(QString, token);
        auto handler = handlerFor(appService);
        std::unique_ptr<SocketCryptoHandler::Session> session(handler->createSession());
        // The test sets the token directly, in place of a negotiated approval.
        session->token = token;
        QByteArray out;
        // Starts as true so that the check after the short input shows that encryptNext clears it.
        bool hasOutput = true;
        // Too short to hold the frame's own length.
        QVERIFY(session->encryptNext(QByteArray(appService ? 1 : 3, 'x'), out, hasOutput));
        // Too little input is not an error: the call returns true and reports that there is
        // nothing to send.
        QVERIFY(!hasOutput);

        const QByteArray frame = appService ? appssFrame("payload") : dataFrame("payload");
        // The same session goes on after the short input. The body compared below holds just the
        // token and this frame, so the earlier x bytes must not have been kept.
        QVERIFY(session->encryptNext(frame, out, hasOutput));
        QVERIFY(hasOutput);
        const Parsed parsed = parseEnvelope(appService, out);
        // With a token the command is 4 and the token's UTF-8 bytes stand before the frame inside
        // the cipher text; without one it is 0. For "tok-1" the body is 5 + 15 = 20 bytes and the
        // packet 28.
        QCOMPARE(parsed.command, token.isEmpty() ? 0 : 4);
        QCOMPARE(parsed.length, qint64(out.size()));
        QCOMPARE(parsed.body, token.toUtf8() + frame);
    }

    void sevenBytePlainFrameGivesNothing()
    {
        std::unique_ptr<SocketCryptoHandler::Session> session(handlerFor(false)->createSession());
        QByteArray out;
        bool hasOutput = true;
        // The length field says 7 and 7 bytes are there, so the frame agrees with itself but is
        // shorter than an 8-byte header.
        QVERIFY(session->encryptNext(QByteArray::fromHex("00000007505003"), out, hasOutput));
        QVERIFY(!hasOutput);
    }

    void decryptReassemblesAcrossPacketsAndReads_data() { layouts_data(); }
    void decryptReassemblesAcrossPacketsAndReads()
    {
        QFETCH(bool, appService);
        const QByteArray frame = appService ? appssFrame(QByteArray(300, 'g')) : dataFrame(QByteArray(300, 'h'));
        // Two packets; the length field of the frame is itself split between them.
        const QByteArray stream = envelope(appService, 0, 0x0101, frame.left(3)) + envelope(appService, 0, 0x0202, frame.mid(3));
        std::unique_ptr<SocketCryptoHandler::Session> session(handlerFor(appService)->createSession());
        QByteArray plain;
        bool done = false;
        // The frame has 308 bytes and the two envelopes 11 and 313, so the 324 bytes arrive in 47
        // reads, the last of 2 bytes. The first read is one byte short of a full envelope header.
        for (qsizetype at = 0; at < stream.size(); at += 7) {
            QByteArray out;
            bool hasOutput = false;
            // decryptNext may return true for the final read alone; an earlier true would mean the
            // session took part of the frame for the whole.
            QVERIFY(!done);
            done = session->decryptNext(stream.mid(at, 7), out, hasOutput);
            QCOMPARE(hasOutput, !out.isEmpty());
            plain += out;
        }
        QVERIFY(done);
        QCOMPARE(plain, frame);
    }

    void decryptDropsWhatIsNoDataPacket_data()
    {
        QTest::addColumn<QByteArray>("packet");
        // A valid envelope whose command is the one encryptNext uses for frames with a token; from
        // the device, data has to come with command 0.
        QTest::newRow("command byte not 0") << envelope(false, 4, 7, dataFrame("x"));
        QTest::newRow("no marker") << QByteArray::fromHex("0000000d00000007") + QByteArray(5, 'x');
        QTest::newRow("length below the header") << QByteArray::fromHex("000000057f000007");
        // The marker is right, but waiting for the announced 2147483647 bytes would keep the
        // session from ending, so the length itself has to be rejected.
        QTest::newRow("length beyond the limit") << QByteArray::fromHex("7fffffff7f000007");
    }
    void decryptDropsWhatIsNoDataPacket()
    {
        QFETCH(QByteArray, packet);
        std::unique_ptr<SocketCryptoHandler::Session> session(handlerFor(false)->createSession());
        QByteArray out;
        bool hasOutput = true;
        // True with no output means that nothing more is awaited; a session that still needs bytes
        // returns false.
        QVERIFY(session->decryptNext(packet, out, hasOutput));
        QVERIFY(!hasOutput);
    }

    void signageCodecVectors_data()
    {
        // The packed texts come from an independent tool, so pack and unpack cannot pass by
        // sharing one mistake. The 18-byte query pads to 32 bytes, which gives 44 base64
        // characters and then CR LF.
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("packed");
        // Made with: openssl enc -aes-256-cbc -K <hex of the key text> -iv <hex of the IV text> | base64
        QTest::newRow("playlist query") << QByteArray("GET_PLAYLISTS;NULL")
                                        << QByteArray("aHWv3JAzfte3DWORfzfIoSVoQzQhGsub7GenywiHAOk=\r\n");
        QTest::newRow("password request") << QByteArray("[REQ_PW]") << QByteArray("5a2rXotAqtibdFAP+9ZxkL==\r\n");
        QTest::newRow("password accepted") << QByteArray("[REQ_PW_OK]") << QByteArray("fRzFwjRb2upxtvN7G60MXM==\r\n");
        QTest::newRow("password") << QByteArray("SET_PW;secret") << QByteArray("/ZRZaic96LGne8Vxh/Gk2o==\r\n");
    }
    void signageCodecVectors()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, packed);
        DsMessageCodec::loadSettings();
        QCOMPARE(packDsAuthData(plain), packed);
        QCOMPARE(unpackDsAuthData(packed), plain);
        QVERIFY(unpackDsAuthData("not base64 at all!").isEmpty());
    }

    void signageCodecFollowsItsSettings()
    {
        const QByteArray key("0123456789abcdef0123456789ABCDEF");
        // 32 characters make a 256-bit key, and the 16 characters of the IV fill one AES block.
        const QByteArray iv("fedcba9876543210");
        MySetting::getInstance()->set(QLatin1String(DsMessageCodec::KeySetting), QString::fromLatin1(key));
        MySetting::getInstance()->set(QLatin1String(DsMessageCodec::IvSetting), QString::fromLatin1(iv));
        DsMessageCodec::loadSettings();
        // SignageCipher gets the same key and IV directly, so equal output shows that the codec
        // took both from the settings.
        QCOMPARE(packDsAuthData("GET_PLAYLISTS;NULL"), SignageCipher::pack("GET_PLAYLISTS;NULL", key, iv));
        // A key that is no AES-256 key packs nothing rather than something the device cannot read.
        MySetting::getInstance()->set(QLatin1String(DsMessageCodec::KeySetting), QStringLiteral("short"));
        DsMessageCodec::loadSettings();
        QVERIFY(packDsAuthData("GET_PLAYLISTS;NULL").isEmpty());
        // The settings object is shared by the whole process. The defaults go back and are loaded
        // again because later tests compare with SignageCipher's default key and IV.
        MySetting::getInstance()->set(QLatin1String(DsMessageCodec::KeySetting), DsMessageCodec::defaultKey());
        MySetting::getInstance()->set(QLatin1String(DsMessageCodec::IvSetting), DsMessageCodec::defaultIv());
        DsMessageCodec::loadSettings();
    }

    void signageHandshake_data()
    {
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<int>("type");
        const QByteArray request = SignageCipher::pack("[REQ_PW]");
        const QByteArray accepted = SignageCipher::pack("[REQ_PW_OK]");
        QTest::newRow("one password request: pending") << request << int(NegotiateData::TypePending);
        // A repeated request means that the password was not accepted, even when both copies
        // arrive in one read.
        QTest::newRow("two equal requests in one read: failed") << request + request << int(NegotiateData::TypeSessionFailed);
        QTest::newRow("request then acceptance: established") << request + accepted << int(NegotiateData::TypeSessionEstablished);
        QTest::newRow("acceptance: established") << accepted << int(NegotiateData::TypeSessionEstablished);
        // Type 0 stands for no record at all; the test maps a null result to it.
        QTest::newRow("anything else: nothing") << SignageCipher::pack("[GET_PLAYLISTS]") << 0;
        QTest::newRow("two equal acceptances: nothing") << accepted + accepted << 0;
    }
    void signageHandshake()
    {
        QFETCH(QByteArray, read);
        QFETCH(int, type);
        DsMessageCodec::loadSettings();
        __DsMsgCryptoSessionHandler handler(QStringLiteral("secret"), Peer, 20110);
        const auto record = handler.parseSessionNegotiatePacket(read);
        QCOMPARE(record ? record->type : 0, type);
        // Signage packets carry no key id, so a record has to show -1 instead.
        if (record)
            QCOMPARE(record->keyId, -1);
    }

    void secondPasswordRequestFails()
    {
        DsMessageCodec::loadSettings();
        __DsMsgCryptoSessionHandler handler(QStringLiteral("secret"), Peer, 20110);
        QCOMPARE(handler.establishRequest(), SignageCipher::pack("SET_PW;secret"));
        // The signage handler needs no question to answer: it sends the password again, and with a
        // fixed key and IV the bytes come out the same.
        QCOMPARE(handler.answerQuestion(nullptr), handler.establishRequest());
        const QByteArray request = SignageCipher::pack("[REQ_PW]");
        const auto first = handler.parseSessionNegotiatePacket(request);
        const auto second = handler.parseSessionNegotiatePacket(request);
        QVERIFY(first && !first->isValid());
        // Joining a second request to the pending one completes it with the same verdict as two
        // requests in a single read.
        first->merge(*second);
        QVERIFY(first->isValid());
        // transform turns a completed pending record into the one that states the outcome, so
        // isValid has to hold first.
        const auto result = static_cast<SocketCryptoHandler::NegotiatePendingData *>(first.get())->transform();
        QVERIFY(result);
        QCOMPARE(result->type, int(NegotiateData::TypeSessionFailed));

        // An acceptance that follows in pieces completes the pending request as established.
        const auto pending = handler.parseSessionNegotiatePacket(request);
        const QByteArray accepted = SignageCipher::pack("[REQ_PW_OK]");
        pending->appendData(accepted.left(5));
        QVERIFY(!pending->isValid());
        pending->appendData(accepted.mid(5));
        QVERIFY(pending->isValid());
        QCOMPARE(static_cast<SocketCryptoHandler::NegotiatePendingData *>(pending.get())->transform()->type,
            int(NegotiateData::TypeSessionEstablished));
    }

    void signageSessionWaitsForWholeReply()
    {
        DsMessageCodec::loadSettings();
        __DsMsgCryptoSessionHandler handler(QStringLiteral("secret"), Peer, 20110);
        std::unique_ptr<SocketCryptoHandler::Session> session(handler.createSession());
        QByteArray out;
        bool hasOutput = false;
        QVERIFY(session->encryptNext("GET_PLAYLISTS;NULL", out, hasOutput));
        QVERIFY(hasOutput);
        QCOMPARE(SignageCipher::unpack(out), QByteArray("GET_PLAYLISTS;NULL"));

        const QByteArray reply = SignageCipher::pack("[GET_PLAYLISTS]Lobby:1,Hall:2");
        // The first 10 characters end before the reply's CR LF, so the session has to keep them
        // and ask for more. hasOutput is still true from encryptNext, so the next check also shows
        // that it is cleared.
        QVERIFY(!session->decryptNext(reply.left(10), out, hasOutput));
        QVERIFY(!hasOutput);
        QVERIFY(session->decryptNext(reply.mid(10), out, hasOutput));
        QVERIFY(hasOutput);
        QCOMPARE(out, QByteArray("[GET_PLAYLISTS]Lobby:1,Hall:2"));
    }

    void processSignageKeyIsOnePerProcess()
    {
        const QString key = processSignageKey();
        QCOMPARE(key.size(), 40);
        QVERIFY(key.startsWith(QStringLiteral("_#!^_kx_mq_seal_tag_#!^_")));
        // The fixed prefix takes 24 of the 40 characters, which leaves 16 that must be hexadecimal
        // digits.
        for (const QChar c : key.mid(24))
            QVERIFY(QStringLiteral("ABCDEFabcdef0123456789").contains(c));
        QCOMPARE(processSignageKey(), key);
    }
};

QTEST_GUILESS_MAIN(tst_DataExchangeCryptoSession)
#include "tst_dataexchangecryptosession.moc"
