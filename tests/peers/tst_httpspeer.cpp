/*
 * Sends real HTTP requests from a QNetworkAccessManager to an HttpsPeer on a loopback address and
 * checks both ends: the reply the client receives and the request the peer recorded. Each test
 * makes its own peer, starts listening and scripts the reply before it posts, since the port in
 * baseUrl() and the answer must be settled by then. The manager is shared, and initTestCase()
 * frees it from proxies first.
 */
#include "peers/httpspeer.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

using Reply = HttpsPeer::Reply;

// The peer checked with Qt's own HTTP client, so that the transport tests can trust what it
// records and sends.
class tst_HttpsPeer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void recordsAndAnswers_data();
    void recordsAndAnswers();
    void closesEarly();

private:
    QNetworkReply *post(HttpsPeer &peer, const QString &path, const QByteArray &body);

    QNetworkAccessManager _manager;
};

void tst_HttpsPeer::initTestCase()
{
    // A proxy set in the environment could take the loopback requests away from the peer.
    for (const char *name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
    _manager.setProxy(QNetworkProxy::NoProxy);
}

QNetworkReply *tst_HttpsPeer::post(HttpsPeer &peer, const QString &path, const QByteArray &body)
{
    QNetworkRequest request(QUrl(peer.baseUrl() + path));
    request.setRawHeader("X-Probe", "value: with colon");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/octet-stream"));
    request.setTransferTimeout(10000);
    QNetworkReply *reply = _manager.post(request, body);
    return reply;
}

void tst_HttpsPeer::recordsAndAnswers_data()
{
    QTest::addColumn<bool>("chunked");
    QTest::addColumn<int>("delayMs");
    // Qt's TLS client leaves allocations of its backend behind at exit, which the leak checker
    // reports; the transport tests speak TLS to the peer with libcurl instead.
    QTest::newRow("chunked pieces with delays") << true << 30;
    QTest::newRow("content length, at once") << false << 0;
}

void tst_HttpsPeer::recordsAndAnswers()
{
    QFETCH(bool, chunked);
    QFETCH(int, delayMs);

    HttpsPeer peer(QHostAddress(QStringLiteral("127.0.0.2")), false);
    QVERIFY(peer.listen());
    Reply scripted;
    scripted.status = 201;
    scripted.chunks = {"one,", "two,", "three"};
    scripted.pieceDelayMs = delayMs;
    scripted.chunked = chunked;
    scripted.headers = {{"X-Reply", "yes"}};
    // The reply is registered for "/a" yet has to serve "/a/b?q=1", so this also checks that a
    // path matches by its beginning.
    peer.setReply("/a", scripted);

    // At 70000 bytes the body is larger than 64 KiB, so the peer must gather it up to its full
    // length rather than rely on one read.
    const QByteArray body(70000, 'x');
    QNetworkReply *reply = post(peer, QStringLiteral("/a/b?q=1"), body);
    // The reply finishes only once the event loop runs, which happens inside wait(), so a spy made
    // after the post still catches the signal.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(10000));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 201);
    QCOMPARE(reply->rawHeader("X-Reply"), QByteArray("yes"));
    QCOMPARE(reply->readAll(), QByteArray("one,two,three"));
    reply->deleteLater();

    QCOMPARE(peer.requests().size(), 1);
    const HttpsPeer::Request &seen = peer.requests().first();
    QCOMPARE(seen.method, QByteArray("POST"));
    QCOMPARE(seen.target, QByteArray("/a/b?q=1"));
    // Asked in lower case though sent as "X-Probe", so the lookup must ignore case; the colon
    // inside the value must not split it again.
    QCOMPARE(seen.header("x-probe"), QByteArray("value: with colon"));
    QCOMPARE(seen.headerCount("Content-Type"), 1);
    QCOMPARE(seen.body, body);
}

void tst_HttpsPeer::closesEarly()
{
    HttpsPeer peer(QHostAddress::LocalHost, false);
    QVERIFY(peer.listen());
    Reply close;
    close.behaviour = Reply::e_CloseEarly;
    peer.setDefaultReply(close);
    QNetworkReply *reply = post(peer, QStringLiteral("/x"), "abc");
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(10000));
    QVERIFY(reply->error() != QNetworkReply::NoError);
    // Without a status line the attribute is an invalid QVariant, which converts to 0; any other
    // number would mean that the peer had answered before closing.
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 0);
    // Qt's client tries again on a closed connection; each attempt was recorded.
    QVERIFY(!peer.requests().isEmpty());
    QCOMPARE(peer.requests().last().target, QByteArray("/x"));
    reply->deleteLater();
}

QTEST_GUILESS_MAIN(tst_HttpsPeer)
#include "tst_httpspeer.moc"
