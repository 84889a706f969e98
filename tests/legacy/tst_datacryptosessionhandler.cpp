/*
 * Checks the wire format of the legacy envelope from both sides. Fixed buffers and packets built
 * by EnvelopeCipher go through parseSessionNegotiatePacket or a session's decryptNext, and what
 * answerQuestion and encryptNext produce is opened again with EnvelopeCipher::parse. One handler,
 * built on the same base key text as the device packets, serves all tests, while each traffic row
 * makes its own session from it. Refusals are told apart by their log text, so the capture is
 * emptied before each test or row.
 */
#include "legacy/datacryptosessionhandler.h"
#include "peers/device/envelopecipher.h"
#include "support/logcapture.h"

#include <QTest>

#include <memory>

using namespace __Communication;
using NegotiateData = SocketCryptoHandler::NegotiateData;

namespace {

const QString Base = QStringLiteral("LEGACYBASEKEYTEXT");

// Builds the eight header bytes by hand: two markers, a zero, the command, then key id and length
// with the high byte first. A correct length counts the header as well, but it is passed in freely
// so that a row can state a wrong one. header(1, 0x0102, 8) gives FF 7F 00 01 01 02 00 08.
QByteArray header(int command, quint16 keyId, int length)
{
    QByteArray out;
    out.append(char(0xFF)).append(char(0x7F)).append(char(0)).append(char(command));
    out.append(char(keyId >> 8)).append(char(keyId & 0xFF));
    out.append(char(length >> 8)).append(char(length & 0xFF));
    return out;
}

quint16 lengthField(const QByteArray &packet)
{
    // The quint8 casts stop a byte of 0x80 or more from being sign-extended and spilling into the
    // high byte. The packet must hold at least 8 bytes.
    return quint16((quint8(packet.at(6)) << 8) | quint8(packet.at(7)));
}

// Fills a datagram whose first byte repeats its total size: datagramOf(4) is 04 11 11 11. The size
// must be from 1 to 255 to fit that byte.
QByteArray datagramOf(int size)
{
    QByteArray datagram(size, '\x11');
    datagram[0] = char(size);
    return datagram;
}

} // namespace

// The legacy envelope as the device writes and reads it: device packets are built with the
// device's own cipher, and what the handler sends is read back with it.
class tst_DataCryptoSessionHandler : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<LogCapture> _capture; // made once the test runner has its own handler
    __DataCryptoSessionHandler _handler { Base, QHostAddress(QStringLiteral("127.0.0.9")), 20141 };

private Q_SLOTS:
    void initTestCase() { _capture = std::make_unique<LogCapture>(); }
    void init() { _capture->clear(); }

    void establishRequestIsTheBareHeader()
    {
        const QByteArray request = _handler.establishRequest();
        QCOMPARE(request.size(), 8);
        QCOMPARE(request.left(4), QByteArray::fromHex("ff7f0000"));
        QVERIFY(request.at(4) != 0 || request.at(5) != 0);
        QCOMPARE(lengthField(request), quint16(8));
        QVERIFY(_handler.parseSessionNegotiatePacket(request) == nullptr);
    }

    void parsesNegotiationPackets_data()
    {
        QTest::addColumn<QByteArray>("packet");
        QTest::addColumn<int>("type"); // 0: no record
        QTest::addColumn<QString>("logLine"); // part of the expected debug line; empty: none
        QTest::addColumn<QString>("token");

        const QByteArray challenge
            = EnvelopeCipher::packet(EnvelopeCipher::Challenge, Base, 0x1A2B, "what is the answer");
        QTest::newRow("challenge with a question") << challenge << 1 << QString() << QString();
        QTest::newRow("challenge without question")
            << header(1, 0x0102, 8) << 0 << "CONNECTION_CHALLENGE question empty" << QString();
        QTest::newRow("approval with token")
            << EnvelopeCipher::packet(EnvelopeCipher::Approval, Base, 0x7FFF, "Zq7") << 2 << QString() << "Zq7";
        // The explicit size 8 keeps the bytes behind the zero in the test body; a plain literal
        // would end there and the row would prove nothing.
        QTest::newRow("approval token ends at its first zero byte")
            << EnvelopeCipher::packet(EnvelopeCipher::Approval, Base, 0x8001, QByteArray("Zq7\0rest", 8)) << 2
            << QString() << "Zq7";
        // Unlike a challenge, an approval may be a bare header: the record exists and its token is
        // empty.
        QTest::newRow("approval without token") << header(3, 0x0003, 8) << 2 << QString() << QString();
        QTest::newRow("shorter than a datagram header")
            << QByteArray::fromHex("ff7f00") << 0 << "minimal MSG_HEADER_LENGTH" << QString();
        QTest::newRow("other markers") << QByteArray::fromHex("ff7e0001000100080000") << 0 << QString() << QString();
        // Eight header bytes and two more make 10, one short of the stated 11.
        QTest::newRow("length field one larger than the buffer")
            << header(1, 0x0102, 11) + "ab" << 0 << "valid extend protocol" << QString();
        // The first length field covers just half of the buffer. The length must equal the buffer
        // size, so packets that arrive joined are not split.
        QTest::newRow("two packets in one buffer")
            << challenge + challenge << 0 << "valid extend protocol" << QString();
        QTest::newRow("our answer is no record")
            << EnvelopeCipher::packet(EnvelopeCipher::ChallengeAnswer, Base, 5, "x") << 0 << QString() << QString();
        QTest::newRow("data is no record")
            << EnvelopeCipher::packet(EnvelopeCipher::Data, Base, 5, datagramOf(4)) << 0 << QString() << QString();
        QTest::newRow("data with token is no record")
            << EnvelopeCipher::packet(EnvelopeCipher::DataWithToken, Base, 5, "Zq7" + datagramOf(4)) << 0
            << QString() << QString();
    }

    void parsesNegotiationPackets()
    {
        QFETCH(QByteArray, packet);
        QFETCH(int, type);
        QFETCH(QString, logLine);
        QFETCH(QString, token);

        const auto record = _handler.parseSessionNegotiatePacket(packet);
        QCOMPARE(record ? record->type : 0, type);
        if (logLine.isEmpty())
            QVERIFY2(!_capture->text().contains(QLatin1String("parseSessionNegotiatePacket,")), qPrintable(_capture->text()));
        else
            QVERIFY2(_capture->text().contains(logLine), qPrintable(_capture->text()));
        if (type == NegotiateData::TypeQuestion) {
            const auto *question = dynamic_cast<const SocketCryptoHandler::NegotiateQuestion *>(record.get());
            QVERIFY(question && question->isValid());
            QCOMPARE(record->keyId, 0x1A2B);
            QCOMPARE(question->question, QByteArray("what is the answer"));
            // The expected answer is the question encrypted under the key made from the base text
            // and the challenge's own key id, here 0x1A2B. The parser has already filled it in,
            // and answersOnlyQuestions checks that this is what gets sent.
            QCOMPARE(question->answer,
                EnvelopeCipher::encrypt(EnvelopeCipher::keyText(Base, 0x1A2B), question->question));
        }
        if (type == NegotiateData::TypeSessionEstablished) {
            const auto *established
                = dynamic_cast<const SocketCryptoHandler::NegotiateSessionEstablished *>(record.get());
            QVERIFY(established);
            QCOMPARE(established->token, token);
        }
        // Checked on every row, so the token must stay out of the log for accepted and refused
        // packets alike.
        QVERIFY(!_capture->text().contains(QLatin1String("Zq7")));
    }

    void answersOnlyQuestions()
    {
        const auto question = _handler.parseSessionNegotiatePacket(
            EnvelopeCipher::packet(EnvelopeCipher::Challenge, Base, 0x0042, "prove it"));
        QVERIFY(question);
        const QByteArray answer = _handler.answerQuestion(question);
        const EnvelopeCipher::Parsed parsed = EnvelopeCipher::parse(Base, answer);
        QVERIFY(parsed.ok);
        QCOMPARE(parsed.command, int(EnvelopeCipher::ChallengeAnswer));
        QVERIFY(parsed.keyId != 0);
        // Two layers are involved. Parsing removes the envelope, and what is left is still the
        // question encrypted under the challenge's key id 0x0042, which need not be the key id in
        // the answer's header.
        QCOMPARE(parsed.body, EnvelopeCipher::encrypt(EnvelopeCipher::keyText(Base, 0x0042), "prove it"));

        QVERIFY(_handler.answerQuestion(nullptr).isEmpty());
        QVERIFY(_handler.answerQuestion(std::make_shared<__NegotiateEstData>(1, QStringLiteral("Zq7"))).isEmpty());
        QVERIFY(_handler.answerQuestion(std::make_shared<__NegotiateQuestionData>(1, "q")).isEmpty());
    }

    void encryptsDatagrams_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<int>("command"); // -1: no output

        QTest::newRow("token of three characters and a 4-byte datagram")
            << "abc" << datagramOf(4) << int(EnvelopeCipher::DataWithToken);
        QTest::newRow("empty token sends plain data") << QString() << datagramOf(4) << int(EnvelopeCipher::Data);
        // An empty datagram is not an error: encryptNext still returns true and reports through
        // hasOutput that there is nothing to send.
        QTest::newRow("nothing to send") << "abc" << QByteArray() << -1;
    }

    void encryptsDatagrams()
    {
        QFETCH(QString, token);
        QFETCH(QByteArray, plain);
        QFETCH(int, command);

        std::unique_ptr<SocketCryptoHandler::Session> session(_handler.createSession());
        session->token = token;
        QByteArray out;
        // Starts as true so that a session which fails to clear it on the empty row is caught.
        bool hasOutput = true;
        QVERIFY(session->encryptNext(plain, out, hasOutput));
        QCOMPARE(hasOutput, command >= 0);
        if (command < 0)
            return;
        // The token goes in front of the datagram inside the encrypted body. For "abc" and four
        // bytes the body is 7 and the packet 15 bytes, the same number the length field must
        // state; with an empty token it is 12.
        const QByteArray body = token.toUtf8() + plain;
        QCOMPARE(out.size(), 8 + body.size());
        QCOMPARE(int(lengthField(out)), out.size());
        const EnvelopeCipher::Parsed parsed = EnvelopeCipher::parse(Base, out);
        QVERIFY(parsed.ok);
        QCOMPARE(parsed.command, command);
        QCOMPARE(parsed.body, body);
    }

    void decryptsDeviceDatagrams_data()
    {
        QTest::addColumn<QByteArray>("packet");
        QTest::addColumn<QByteArray>("plain"); // null: refused
        QTest::addColumn<QString>("logLine");

        QTest::newRow("12-byte packet with a 4-byte datagram")
            << EnvelopeCipher::packet(EnvelopeCipher::Data, Base, 0x1234, datagramOf(4)) << datagramOf(4) << QString();
        // The count byte 200 is 0xC8 and would be -56 as a signed char, so this row needs the
        // inner length compared as unsigned.
        QTest::newRow("200-byte datagram") << EnvelopeCipher::packet(EnvelopeCipher::Data, Base, 0xFFFE, datagramOf(200))
                                           << datagramOf(200) << QString();
        QByteArray wrongCount = datagramOf(4);
        wrongCount[0] = 5;
        QTest::newRow("inner length byte disagrees")
            << EnvelopeCipher::packet(EnvelopeCipher::Data, Base, 0x1234, wrongCount) << QByteArray()
            << "valid cmd protocol";
        // The count byte 03 matches the three bytes, which leaves the minimum size as the reason
        // for refusal.
        QTest::newRow("body shorter than a datagram header")
            << EnvelopeCipher::packet(EnvelopeCipher::Data, Base, 0x1234, QByteArray::fromHex("036162")) << QByteArray()
            << "encrypted payload";
        QTest::newRow("approval while established gives nothing and says nothing")
            << EnvelopeCipher::packet(EnvelopeCipher::Approval, Base, 0x1234, "Zq7") << QByteArray() << QString();
        const QByteArray one = EnvelopeCipher::packet(EnvelopeCipher::Data, Base, 0x1234, datagramOf(4));
        QTest::newRow("two packets in one buffer") << one + one << QByteArray() << "valid extend protocol";
        QTest::newRow("not an envelope") << datagramOf(6) << QByteArray() << "valid extend protocol";
        QTest::newRow("shorter than a datagram header")
            << QByteArray::fromHex("ff7f") << QByteArray() << "minimal MSG_HEADER_LENGTH";
    }

    void decryptsDeviceDatagrams()
    {
        QFETCH(QByteArray, packet);
        QFETCH(QByteArray, plain);
        QFETCH(QString, logLine);

        std::unique_ptr<SocketCryptoHandler::Session> session(_handler.createSession());
        QByteArray out;
        bool hasOutput = true;
        // decryptNext returns true for refused packets too; a refusal shows as hasOutput being
        // false. The session gets no token here, and device data is read without one.
        QVERIFY(session->decryptNext(packet, out, hasOutput));
        QCOMPARE(hasOutput, !plain.isNull());
        if (hasOutput)
            QCOMPARE(out, plain);
        if (logLine.isEmpty())
            QVERIFY2(!_capture->text().contains(QLatin1String("decryptNext")), qPrintable(_capture->text()));
        else
            QVERIFY2(_capture->text().contains(logLine), qPrintable(_capture->text()));
    }
};

QTEST_GUILESS_MAIN(tst_DataCryptoSessionHandler)
#include "tst_datacryptosessionhandler.moc"
