/*
 * Checks how a managed socket negotiates a crypto session, wraps its traffic and returns to plain
 * mode, using a readable scripted channel in place of real encryption. ScriptedHandler builds and
 * parses the packets, while the test plays the other end by hand. Each test gets a fresh peer,
 * socket and state spy from init(); the SocketManager and the key counter carry over from test to
 * test. A test must receive a datagram before it sends one through the peer, which learns the
 * socket's port that way. The states seen are 0 without a session, 1 while negotiating and 2 once
 * established.
 */
#include "transport/socket/datacryptosessionhandler.h"
#include "transport/socket/managedsocketinterface.h"
#include "transport/socket/managedtcpsocket.h"
#include "transport/socket/managedudpsocket.h"
#include "transport/socket/socketmanager.h"

#include "support/sockettestsupport.h"

#include <QLoggingCategory>
#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

#include <atomic>
#include <memory>

using namespace SocketManagerUV;
using Handler = MASocketUiInterface::DataCryptoSessionHandler;

namespace {

constexpr int Timeout = 5000;
// Short, so that several resends fit into a test: peerStaysSilent() waits eight of these, 200 ms.
constexpr int ResendMsecs = 25;

// Every packet of the scripted channel is "NG", a type letter, a zero byte, a 16-bit key and a
// body; data packets are "EN", a zero byte, a zero byte, a key, the token, ':' and the data.
// Types from the peer: Q question, E established (body = token), F failed, P pending (body[0]
// = the total body length; the rest arrives in later datagrams and stands for a failure).
std::atomic<bool> s_reliable { false };
// Taken by each request, answer and data packet the handler builds, so consecutive packets carry
// different keys and a reply can name the one it answers. It is not reset between tests.
std::atomic<int> s_nextKey { 1 };

// Reads exactly four bytes from prefix, zero bytes included, so shorter literals must spell out
// their zeros. The key goes high byte first: 1000 becomes 0x03 0xE8.
QByteArray packet(const char *prefix, quint16 key, const QByteArray &body)
{
    QByteArray out(prefix, 4);
    out.append(char(key >> 8)).append(char(key & 0xFF));
    return out + body;
}

// The packet must have at least six bytes. The quint8 casts keep a byte such as 0xE8 from being
// sign-extended and spoiling the high half.
quint16 keyOf(const QByteArray &packet)
{
    return quint16((quint8(packet.at(4)) << 8) | quint8(packet.at(5)));
}

// A failure that may arrive in pieces: appendData() collects them until isValid() holds, and
// transform() then gives the plain failure under the same key.
class PendingFailure final : public Handler::NegotiatePendingData {
public:
    using NegotiatePendingData::NegotiatePendingData;
    void appendData(const QByteArray &more) override { data += more; }
    // The length byte counts itself: "\x03" alone is one byte of three and not yet valid, and
    // appending "xy" completes it. The empty check must come first, as at(0) needs a byte.
    bool isValid() const override { return !data.isEmpty() && data.size() >= quint8(data.at(0)); }
    std::shared_ptr<NegotiateData> transform() const override
    {
        return std::make_shared<Handler::NegotiateSessionFailed>(keyId);
    }
};

class ScriptedHandler final : public Handler {
public:
    using Handler::Handler;

    class ScriptedSession final : public Session {
    public:
        bool encryptNext(const QByteArray &plain, QByteArray &out, bool &hasOutput) override
        {
            // The token goes into the packet in the clear, so a test can see which session wrapped
            // the data: token "tk" and "hello" give "tk:hello" after the six header bytes.
            out = packet("EN\0\0", quint16(s_nextKey++), token.toUtf8() + ':' + plain);
            hasOutput = true;
            return true;
        }
        bool decryptNext(const QByteArray &in, QByteArray &out, bool &hasOutput) override
        {
            // Anything without the data prefix and at least one byte after the header gives no
            // output, though the call still succeeds. That is how a clear-text packet such as
            // "plain reply" shows up as unreadable. The prefix needs its explicit length, since a
            // plain literal would end at the first zero byte.
            hasOutput = in.startsWith(QByteArray("EN\0\0", 4)) && in.size() > 6;
            if (hasOutput)
                out = in.mid(6);
            return true;
        }
    };

    std::shared_ptr<NegotiateData> parseSessionNegotiatePacket(const QByteArray &data) override
    {
        // The size check keeps keyOf() and at(2) in range. Null means that the data is not a
        // negotiation packet.
        if (data.size() < 6 || !data.startsWith("NG"))
            return nullptr;
        const int key = keyOf(data);
        const QByteArray body = data.mid(6);
        switch (data.at(2)) {
        case 'Q':
            // The answer is worked out here and kept in the question, so answerQuestion() only has
            // to wrap it: "riddle" gives "A:riddle".
            return std::make_shared<NegotiateQuestion>(key, body, "A:" + body);
        case 'E':
            return std::make_shared<NegotiateSessionEstablished>(key, QString::fromUtf8(body));
        case 'F':
            return std::make_shared<NegotiateSessionFailed>(key);
        case 'P':
            return std::make_shared<PendingFailure>(key, body);
        default:
            return nullptr;
        }
    }
    QByteArray establishRequest() override { return packet("NGR\0", quint16(s_nextKey++), {}); }
    QByteArray answerQuestion(const std::shared_ptr<NegotiateData> &question) override
    {
        const auto *q = dynamic_cast<const NegotiateQuestion *>(question.get());
        return q ? packet("NGA\0", quint16(s_nextKey++), q->answer) : QByteArray();
    }
    bool noResendNeeded() const override { return s_reliable; }
    Session *createSession() override { return new ScriptedSession; }
};

Handler *createScriptedHandler(const QString &keyText, const QHostAddress &peer, quint16 port)
{
    return new ScriptedHandler(keyText, peer, port);
}

} // namespace

// The crypto-session hooks of managed sockets, driven by a scripted handler against a plain UDP
// (or TCP) peer on 127.0.0.1.
class tst_CryptoSessionHooks : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SocketManager> _manager;
    std::unique_ptr<SocketTestSupport::LoopbackUdpPeer> _peer;
    std::unique_ptr<ManagedUdpSocket> _socket;
    std::unique_ptr<QSignalSpy> _states;

    QByteArray peerReceive() { return _peer->receive(Timeout).data(); }

    // Nothing reaches the peer for several resend periods.
    bool peerStaysSilent() { return _peer->staysSilent(8 * ResendMsecs); }

    // Goes to the port of the last datagram taken by peerReceive(); before the first one that port
    // is still 0.
    void peerSend(const QByteArray &data) { _peer->send(data); }

    // A data packet sent after data shows, once delivered, that the data before it was handled.
    bool deliveredAfter(QUdpSocket &from, const QByteArray &data)
    {
        // The spy must exist before the datagrams go out, or a quick delivery could be missed.
        // Both are sent from the same socket so that the probe follows data.
        QSignalSpy ready(_socket.get(), &MASocketUiInterface::readyRead);
        from.writeDatagram(data, QHostAddress::LocalHost, _peer->socketPort());
        from.writeDatagram(packet("EN\0\0", 1, "probe"), QHostAddress::LocalHost, _peer->socketPort());
        return ready.wait(Timeout);
    }

    QList<int> states() const
    {
        QList<int> seen;
        for (const QList<QVariant> &state : *_states)
            seen << state.at(0).toInt();
        return seen;
    }

    bool start(const QString &key = QStringLiteral("key-one"))
    {
        return _socket->startDataCryptoSession(QHostAddress::LocalHost, _peer->port(), key);
    }

    // Negotiates up to state 2 with the given token.
    void establish(const QByteArray &token)
    {
        QVERIFY(start());
        const QByteArray request = peerReceive();
        QVERIFY(request.startsWith("NGR"));
        // The reply repeats the request's key to count as an answer to it.
        peerSend(packet("NGE\0", keyOf(request), token));
        QTRY_COMPARE_WITH_TIMEOUT(_socket->cryptoState(), 2, Timeout);
        // Requests resent in the meantime may still be queued here; without this the next
        // peerReceive() could return one of them instead of the packet a test waits for.
        _peer->drain();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("zelo.transport.socket.debug=false"));
        _manager = std::make_unique<SocketManager>();
    }

    void cleanupTestCase() { _manager.reset(); }

    void init()
    {
        // Some tests switch this on, so each one starts again with resending enabled.
        s_reliable = false;
        _peer = std::make_unique<SocketTestSupport::LoopbackUdpPeer>();
        QVERIFY(_peer->bind());
        _socket.reset(_manager->createUdpSocket(MASocketUiInterface::DatagramQueue));
        QVERIFY(_socket);
        // The creator has to be in place before a session starts, as it supplies the handler that
        // builds the first request.
        _socket->setCryptoSessionHandlerCreator(createScriptedHandler);
        _socket->setCryptoSessionResendInterval(ResendMsecs);
        _states = std::make_unique<QSignalSpy>(_socket.get(), &MASocketUiInterface::dataCryptoSessionStateChanged);
    }

    // Undoes init() in reverse: the spy goes before the socket it watches, and the socket before
    // its peer. The manager outlives them all until cleanupTestCase().
    void cleanup()
    {
        _states.reset();
        _socket.reset();
        _peer.reset();
    }

    // Covers port 0, a null address, a UDP socket that was given no peer and a TCP socket that is
    // not connected. The final silence shows that the refused starts sent nothing either.
    void startIsRefusedWithoutAUsablePeer()
    {
        QVERIFY(!_socket->startDataCryptoSession(QHostAddress::LocalHost, 0, QStringLiteral("k")));
        QVERIFY(!_socket->startDataCryptoSession(QHostAddress(), _peer->port(), QStringLiteral("k")));
        QVERIFY(!_socket->startDataCryptoSessionWithPeer(QStringLiteral("k")));
        std::unique_ptr<ManagedTcpSocket> tcp(_manager->createTcpSocket(MASocketUiInterface::StreamRelay));
        QVERIFY(tcp);
        QVERIFY(!tcp->startDataCryptoSession(QHostAddress::LocalHost, _peer->port(), QStringLiteral("k")));
        QVERIFY(peerStaysSilent());
    }

    void resendsUntilStoppedAndStopsOnce()
    {
        QVERIFY(start());
        for (int i = 0; i < 3; ++i)
            QVERIFY(peerReceive().startsWith("NGR"));
        // The peer never replies, so the state is reported repeatedly while the requests repeat,
        // and none of those reports may be 0.
        QTRY_VERIFY_WITH_TIMEOUT(states().size() >= 3, Timeout);
        QVERIFY(!states().contains(0));

        _socket->stopDataCryptoSession();
        _socket->stopDataCryptoSession();
        QTRY_COMPARE_WITH_TIMEOUT(states().last(), 0, Timeout);
        // Requests sent before the stop may still wait in the peer's queue and would break the
        // silence check.
        _peer->drain();
        QVERIFY(peerStaysSilent());
        QCOMPARE(states().count(0), 1);
    }

    void reliableTransportSendsOneRequestPerStart()
    {
        s_reliable = true;
        QVERIFY(start());
        QVERIFY(start()); // the same parameters leave the negotiation alone
        QVERIFY(peerReceive().startsWith("NGR"));
        QVERIFY(peerStaysSilent());
        QCOMPARE(states(), QList<int> { 1 });

        QVERIFY(start(QStringLiteral("key-two"))); // another key starts over
        QVERIFY(peerReceive().startsWith("NGR"));
        QVERIFY(peerStaysSilent());
        QCOMPARE(states(), (QList<int> { 1, 0, 1 }));
    }

    void answersAQuestionOnce()
    {
        s_reliable = true;
        QVERIFY(start());
        QVERIFY(peerReceive().startsWith("NGR"));
        // The 7 is made up rather than copied from the request: a question is answered without
        // naming one of our packets.
        peerSend(packet("NGQ\0", 7, "riddle"));
        const QByteArray answer = peerReceive();
        QVERIFY(answer.startsWith("NGA"));
        QCOMPARE(answer.mid(6), QByteArray("A:riddle"));
        QVERIFY(peerStaysSilent());
    }

    void establishedSessionWrapsTraffic()
    {
        establish("tk");
        QCOMPARE(states().last(), 2);
        _socket->socketInterface()->write("hello", QHostAddress::LocalHost, _peer->port());
        const QByteArray sent = peerReceive();
        QVERIFY(sent.startsWith(QByteArray("EN\0\0", 4)));
        QCOMPARE(sent.mid(6), QByteArray("tk:hello"));

        QSignalSpy ready(_socket.get(), &MASocketUiInterface::readyRead);
        peerSend(packet("EN\0\0", 3, "plain reply"));
        QVERIFY(ready.wait(Timeout));
        QByteArray buffer(64, '\0');
        buffer.resize(_socket->readDatagram(buffer.data(), buffer.size()));
        QCOMPARE(buffer, QByteArray("plain reply"));
    }

    void negotiationPacketsAreChecked_data()
    {
        QTest::addColumn<QString>("sender"); // empty: the peer's own socket
        QTest::addColumn<bool>("answersOurs");
        QTest::addColumn<int>("state"); // after a failure packet while established

        QTest::newRow("from the peer, answering one of our packets") << QString() << true << 0;
        QTest::newRow("from the peer, answering none of ours") << QString() << false << 2;
        // Devices may answer from another source port than the one they listen on.
        QTest::newRow("from the peer's address, another port") << QStringLiteral("127.0.0.1") << true << 0;
        QTest::newRow("from another address, answering one of ours") << QStringLiteral("127.0.0.2") << true << 2;
    }

    void negotiationPacketsAreChecked()
    {
        QFETCH(QString, sender);
        QFETCH(bool, answersOurs);
        QFETCH(int, state);

        establish("tk");
        // Gives the socket a recent packet of its own, whose key the failure packet can answer.
        _socket->socketInterface()->write("data", QHostAddress::LocalHost, _peer->port());
        const QByteArray sent = peerReceive();
        // Keys are handed out in sequence, so one 1000 further on has not been used yet: after key
        // 12 this gives 1012.
        const quint16 key = answersOurs ? keyOf(sent) : quint16(keyOf(sent) + 1000);
        QUdpSocket stranger;
        if (!sender.isEmpty())
            QVERIFY(stranger.bind(QHostAddress(sender), 0));
        // The state may only be read once the failure packet was handled. Where 2 is expected, an
        // earlier look would pass even if the session were about to end.
        QVERIFY(deliveredAfter(sender.isEmpty() ? _peer->udp() : stranger, packet("NGF\0", key, {})));
        QCOMPARE(_socket->cryptoState(), state);
    }

    void unreadablePacketFromThePeerNegotiatesAgain_data()
    {
        QTest::addColumn<QString>("sender"); // empty: the peer's own socket
        QTest::addColumn<bool>("negotiates");
        QTest::newRow("from the peer, which has left the session") << QString() << true;
        QTest::newRow("from another address") << QStringLiteral("127.0.0.2") << false;
    }

    // A peer that answers in the clear has ended its session: a new negotiation starts at once, and
    // its packet is not delivered. A stranger's packet changes nothing.
    void unreadablePacketFromThePeerNegotiatesAgain()
    {
        QFETCH(QString, sender);
        QFETCH(bool, negotiates);
        establish("tk");
        QSignalSpy ready(_socket.get(), &MASocketUiInterface::readyRead);
        if (sender.isEmpty()) {
            peerSend("plain reply");
        } else {
            QUdpSocket stranger;
            QVERIFY(stranger.bind(QHostAddress(sender), 0));
            stranger.writeDatagram("plain reply", QHostAddress::LocalHost, _peer->socketPort());
        }
        if (negotiates) {
            QVERIFY(peerReceive().startsWith("NGR"));
            QTRY_COMPARE_WITH_TIMEOUT(_socket->cryptoState(), 1, Timeout);
        } else {
            // The wait also gives the stranger's packet time to be handled before the state is
            // checked.
            QVERIFY(peerStaysSilent());
            QCOMPARE(_socket->cryptoState(), 2);
        }
        QCOMPARE(ready.count(), 0);
    }

    void failureCompletedInPiecesEndsTheSession()
    {
        QVERIFY(start());
        QVERIFY(peerReceive().startsWith("NGR"));
        // Until the negotiation is seen here, a state of 0 would only mean "not heard yet".
        QTRY_COMPARE_WITH_TIMEOUT(_socket->cryptoState(), 1, Timeout);
        // Three body bytes announced, one sent: the rest follows as plain datagrams.
        peerSend(packet("NGP\0", 9, "\x03"));
        // Completes the three bytes, so the pending data becomes valid and turns into a failure.
        peerSend("xy");
        QTRY_COMPARE_WITH_TIMEOUT(_socket->cryptoState(), 0, Timeout);
        _peer->drain();
        // Back in plain mode: writes go out as they are instead of being dropped.
        _socket->socketInterface()->write("plain", QHostAddress::LocalHost, _peer->port());
        QCOMPARE(peerReceive(), QByteArray("plain"));
    }

    void tcpSocketNegotiatesAfterConnectWithAKey()
    {
        s_reliable = true;
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        std::unique_ptr<ManagedTcpSocket> tcp(_manager->createTcpSocket(MASocketUiInterface::StreamRelay));
        QVERIFY(tcp);
        tcp->setCryptoSessionHandlerCreator(createScriptedHandler);
        // No start call follows: the stored key alone makes the socket negotiate once it is
        // connected.
        tcp->setCryptoSessionKey(QStringLiteral("stored"));
        QSignalSpy tcpStates(tcp.get(), &MASocketUiInterface::dataCryptoSessionStateChanged);
        tcp->socketInterface()->connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(server.waitForNewConnection(Timeout));
        QTcpSocket *accepted = server.nextPendingConnection();
        // Six bytes are a whole request, four of prefix and two of key with an empty body. TCP may
        // deliver it in parts, so wait for all of it.
        QTRY_VERIFY_WITH_TIMEOUT(accepted->bytesAvailable() >= 6, Timeout);
        QVERIFY(accepted->readAll().startsWith("NGR"));
        QTRY_COMPARE_WITH_TIMEOUT(tcp->cryptoState(), 1, Timeout);
    }
};

QTEST_GUILESS_MAIN(tst_CryptoSessionHooks)
#include "tst_cryptosessionhooks.moc"
