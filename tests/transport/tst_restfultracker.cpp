/*
 * Checks how requests are sent, tracked, cancelled, timed out, validated and collected, against an
 * HTTP peer on the loopback address. A test builds a request, attaches a recorder, callback or log
 * to it, and sends it through the shared RESTfulAPI instance or through the handler an
 * InternalRequestHelper carries. Outcomes arrive from the event loop, so the tests poll for them
 * with QTRY_COMPARE_WITH_TIMEOUT, while state that must hold right after sending is compared
 * directly. The peer is created once in initTestCase and shared, and the stalling path set there
 * gives the tests transfers that stay in flight until something ends them.
 */
#include "core/simplegzipcompressor.h"
#include "peers/httpspeer.h"
#include "support/restfulrecorder.h"
#include "transport/rest/internalrequesthelper.h"
#include "transport/rest/restfulaccessvalidatedelegate.h"
#include "transport/rest/restfulapi.h"
#include "transport/rest/restfultracker.h"

#include <QTest>

#include <memory>

using Reply = HttpsPeer::Reply;

namespace {

// Upper limit in milliseconds for one polled check; a check that succeeds earlier returns at once,
// so a generous value costs time only on failure.
constexpr int Wait = 10000;

// Refuses every request with opt while refusing is set, and counts what it was asked.
class CountingDelegate final : public RESTfulCmdValidator::RESTfulValidatorDelegate
{
public:
    using RESTfulValidatorDelegate::validate;

    explicit CountingDelegate(int opt)
        : _opt(opt)
    {
    }

    // Only the code given to the constructor is claimed, which lets a batch mix a refused request
    // (160) with one that passes (161).
    bool handles(const RESTfulReq &request) override { return request.opt == _opt; }
    CmdValidator::Verdict validate(const RESTfulReq &) override
    {
        ++validations;
        // The second member is the pass flag: with refusing at its initial false the verdict is a
        // pass, and the text comes along either way.
        return {QStringLiteral("refused by test"), !refusing};
    }

    int validations = 0;
    bool refusing = false;

private:
    const int _opt;
};

struct ReplyLog final : InternalRequestHelper::ReplyInterpreter
{
    void interpretReply(InternalRequestHelper &, const RESTfulParam &request, int status,
                        const QByteArray *reply) override
    {
        entries.append({request.opt, status});
        // A null reply leaves lastReply as it was, so it holds the last body delivered, not
        // necessarily that of the last entry.
        if (reply)
            lastReply = *reply;
    }

    QList<QPair<int, int>> entries; // opt, status
    QByteArray lastReply;
};

} // namespace

class tst_RESTfulTracker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before the other slots, which all rely on the peer it creates.
    void initTestCase();
    void trackerMatchesCodes();
    void aRequestInItsReplyCallbackIsNoLongerPending();
    void cancelAllEndsEveryRequestWith499();
    void inactivityTimeoutRestartsOnData();
    void checkPointAsksAddedDelegatesOnce();
    void helperKeepsOneRequestOfAKindInFlight();
    void helperRefusalIsDroppedWithTheHelper();
    void helperCollectsReplies_data();
    void helperCollectsReplies();

private:
    // Builds a GET that the peer accepts but does not finish, so it stays pending until it is
    // cancelled or its owner goes. Reads _peer, so it may be called only after initTestCase.
    RESTfulReq stalledRequest(int opt, quint8 subOpt) const
    {
        RESTfulReq request = makeRestRequest(_peer->baseUrl() + QStringLiteral("/stall"), opt, RESTfulParam::e_GET);
        request.subOpt = subOpt;
        return request;
    }

    // openConnections() and requests() count for the whole peer. A test that expects exactly 2 or
    // 0 connections therefore needs earlier tests to have left none open, and request counts are
    // compared with a value taken beforehand.
    std::unique_ptr<HttpsPeer> _peer;
};

void tst_RESTfulTracker::initTestCase()
{
    // Cleared before the first request, so that a proxy set in the environment cannot take over
    // traffic meant for the loopback peer.
    for (const char *name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
    // The data-storage codes are verified against CAs; this peer speaks plain HTTP.
    _peer = std::make_unique<HttpsPeer>(QHostAddress::LocalHost, false);
    QVERIFY(_peer->listen());
    Reply stall;
    stall.behaviour = Reply::e_Stall;
    _peer->setReply("/stall", stall);
}

void tst_RESTfulTracker::trackerMatchesCodes()
{
    RESTfulTracker tracker;
    RESTfulReq request = stalledRequest(137, 1);
    RESTfulRecorder recorder;
    recorder.attach(request);
    QCOMPARE(RESTfulAPI::instance()->sendOne(&request, static_cast<RESTfulObjTracker *>(&tracker)), 0);
    QCOMPARE(tracker.count(), 1);

    // Pending and finished look at the request code only; cancel needs both to match.
    QVERIFY(tracker.isPending(137, 0));
    QVERIFY(tracker.isPending(137, 1));
    QVERIFY(!tracker.isPending(138, 1));
    QVERIFY(!tracker.isFinished(137, 1));
    // Here the second code matters: the request was sent with 1, so 0 finds nothing, while -1 in
    // the next check matches whatever second code it has.
    QVERIFY(!tracker.restartTimeout(137, 0));
    QVERIFY(tracker.restartTimeout(137, -1));
    // The mismatching cancel has to come first, because the matching one ends the request and
    // would leave nothing to tell them apart.
    QVERIFY(!tracker.cancel(137, 0));
    QVERIFY(tracker.cancel(137, 1));

    QTRY_COMPARE_WITH_TIMEOUT(recorder.statuses, QList<int>{499}, Wait);
    QTRY_COMPARE_WITH_TIMEOUT(tracker.count(), 0, Wait);
    QVERIFY(!tracker.isPending(137, 1));
    QVERIFY(!tracker.restartTimeout(137, -1));
}

void tst_RESTfulTracker::aRequestInItsReplyCallbackIsNoLongerPending()
{
    // An owner that reads the same code again from inside the reply must not be told "busy".
    struct Probe
    {
        RESTfulTracker tracker;
        QList<bool> pendingInCallback;
        // Static because the callback is a plain function pointer with a context; the Probe comes
        // back through that context.
        static void onReply(void *context, const RESTfulParam *request, int)
        {
            auto *self = static_cast<Probe *>(context);
            self->pendingInCallback.append(self->tracker.isPending(request->opt, 0));
        }
    } probe;
    // No reply is set up for this path. The callback ignores the status, so the test needs only
    // that the request ends.
    RESTfulReq request = makeRestRequest(_peer->baseUrl() + QStringLiteral("/ok"), 157, RESTfulParam::e_GET);
    request.replyCallback = {&Probe::onReply, &probe};
    QCOMPARE(RESTfulAPI::instance()->sendOne(&request, static_cast<RESTfulObjTracker *>(&probe.tracker)), 0);
    QVERIFY(probe.tracker.isPending(157, 0));
    QTRY_COMPARE_WITH_TIMEOUT(probe.pendingInCallback, QList<bool>{false}, Wait);
    // Polled separately from the callback, and it also keeps the probe alive until the tracker
    // inside it is empty.
    QTRY_COMPARE_WITH_TIMEOUT(probe.tracker.count(), 0, Wait);
}

void tst_RESTfulTracker::cancelAllEndsEveryRequestWith499()
{
    RESTfulTracker tracker;
    RESTfulRecorder first;
    RESTfulRecorder second;
    RESTfulReq a = stalledRequest(150, 0);
    RESTfulReq b = stalledRequest(151, 1);
    first.attach(a);
    second.attach(b);
    // The list copies both requests, so the recorders must be attached before this line.
    QList<RESTfulReq> batch{a, b};
    QCOMPARE(RESTfulAPI::instance()->sendRequest(batch, &tracker), 0);
    QCOMPARE(tracker.count(), 2);
    // Let both transfers reach the peer before they are cancelled.
    QTRY_COMPARE_WITH_TIMEOUT(_peer->openConnections(), 2, Wait);
    tracker.cancelAll();
    QTRY_COMPARE_WITH_TIMEOUT(first.statuses, QList<int>{499}, Wait);
    QTRY_COMPARE_WITH_TIMEOUT(second.statuses, QList<int>{499}, Wait);
    QTRY_COMPARE_WITH_TIMEOUT(tracker.count(), 0, Wait);
}

void tst_RESTfulTracker::inactivityTimeoutRestartsOnData()
{
    // Four pieces 150 ms apart take longer than the 400 ms time-out, but never leave the transfer
    // idle for that long.
    Reply slow;
    slow.chunks = {"1", "2", "3", "4"};
    slow.pieceDelayMs = 150;
    slow.chunked = true;
    _peer->setReply("/slow", slow);
    RESTfulReq request = makeRestRequest(_peer->baseUrl() + QStringLiteral("/slow"), 150, RESTfulParam::e_GET);
    // From the first piece to the last at least 3 x 150 = 450 ms pass, so a 400 ms limit on the
    // whole transfer would cut it short. The idle gap of 150 ms leaves 250 ms to spare.
    request.timeout = 400;
    RESTfulRecorder recorder;
    recorder.attach(request);
    QCOMPARE(RESTfulAPI::instance()->sendOne(&request, nullptr), 0);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.statuses, QList<int>{200}, Wait);
    QCOMPARE(recorder.body(), QByteArray("1234"));
}

void tst_RESTfulTracker::checkPointAsksAddedDelegatesOnce()
{
    Reply ok;
    ok.chunks = {"ok"};
    _peer->setReply("/checked", ok);
    CountingDelegate delegate(160);
    RESTfulAPI::instance()->addValidatorDelegate(&delegate);
    // Adding the same delegate twice, or adding null, must have no effect: one request later the
    // count is 1, not 2.
    RESTfulAPI::instance()->addValidatorDelegate(&delegate);
    RESTfulAPI::instance()->addValidatorDelegate(nullptr);

    RESTfulReq request = makeRestRequest(_peer->baseUrl() + QStringLiteral("/checked"), 160, RESTfulParam::e_GET);
    RESTfulRecorder passed;
    passed.attach(request);
    QCOMPARE(RESTfulAPI::instance()->sendOne(&request, nullptr), 0);
    QTRY_COMPARE_WITH_TIMEOUT(passed.statuses, QList<int>{200}, Wait);
    QCOMPARE(delegate.validations, 1);

    // A refused request is dropped silently and the rest of its batch still goes.
    delegate.refusing = true;
    RESTfulRecorder dropped;
    dropped.attach(request);
    RESTfulReq other = makeRestRequest(_peer->baseUrl() + QStringLiteral("/checked"), 161, RESTfulParam::e_GET);
    RESTfulRecorder otherRecorder;
    otherRecorder.attach(other);
    const qsizetype before = _peer->requests().size();
    QList<RESTfulReq> batch{request, other};
    // The result is 0 although one of the two requests is dropped, so the return value does not
    // tell the caller about a refusal.
    QCOMPARE(RESTfulAPI::instance()->sendRequest(batch, nullptr), 0);
    QTRY_COMPARE_WITH_TIMEOUT(otherRecorder.statuses, QList<int>{200}, Wait);
    // Compared only once the other request has its 200; had the refused one gone out too, the peer
    // would have seen before + 2.
    QCOMPARE(_peer->requests().size(), before + 1);
    QVERIFY(dropped.progress.isEmpty());
    QVERIFY(dropped.statuses.isEmpty());

    // One removal takes it out completely.
    RESTfulAPI::instance()->removeValidatorDelegate(&delegate);
    RESTfulRecorder again;
    again.attach(request);
    QCOMPARE(RESTfulAPI::instance()->sendOne(&request, nullptr), 0);
    QTRY_COMPARE_WITH_TIMEOUT(again.statuses, QList<int>{200}, Wait);
    // The delegate is still set to refuse, so both the 200 above and the count staying at 2 show
    // that it was no longer asked.
    QCOMPARE(delegate.validations, 2);
}

void tst_RESTfulTracker::helperKeepsOneRequestOfAKindInFlight()
{
    // Declared before the helper, which keeps its address, so that the log is destroyed after it.
    ReplyLog log;
    auto helper = std::make_unique<InternalRequestHelper>();
    helper->setReplyInterpreter(&log);
    QCOMPARE(helper->timeout, InternalRequestHelper::DefaultTimeoutMs);
    QCOMPARE(helper->authorization, QStringLiteral("user:tamarind"));
    helper->url = _peer->baseUrl() + QStringLiteral("/stall");
    helper->method = RESTfulParam::e_GET;
    QByteArray collected;
    helper->setUserData(&collected);

    helper->opt = 187;
    // The helper is itself the request object, passed to the handler and context it carries. That
    // identity is what later separates its requests from a stranger's.
    QCOMPARE(helper->handler->sendOne(helper.get(), helper->handlerContext), 0);
    QCOMPARE(helper->tracker()->count(), 1);
    // The same code again is refused and answered with 503 from the event loop.
    QCOMPARE(helper->handler->sendOne(helper.get(), helper->handlerContext), 0);
    QCOMPARE(helper->tracker()->count(), 1);
    // Still empty right after the refusal: the interpreter is not called from inside sendOne, so a
    // caller is not re-entered while sending.
    QVERIFY(log.entries.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(log.entries, (QList<QPair<int, int>>{{187, 503}}), Wait);

    // Another data-storage code goes; a code outside them is dropped without an answer.
    helper->opt = 188;
    QCOMPARE(helper->handler->sendOne(helper.get(), helper->handlerContext), 0);
    QCOMPARE(helper->tracker()->count(), 2);
    helper->opt = 150;
    QCOMPARE(helper->handler->sendOne(helper.get(), helper->handlerContext), 0);
    QCOMPARE(helper->tracker()->count(), 2);

    // Requests of other request objects are not its business.
    RESTfulReq stranger = stalledRequest(187, 0);
    // Same code as the helper's pending 187 and the same context, yet it is let through because
    // the request object differs. The three tracked are 187, 188 and this one.
    QCOMPARE(RESTfulAPI::instance()->sendOne(&stranger, helper->handlerContext), 0);
    QCOMPARE(helper->tracker()->count(), 3);

    // Deleting the helper aborts its requests: nothing more reaches it.
    helper.reset();
    QTRY_COMPARE_WITH_TIMEOUT(_peer->openConnections(), 0, Wait);
    // Unlike cancelAll, which reports 499, the deletion adds no entry; the one left is the earlier
    // 503.
    QCOMPARE(log.entries.size(), 1);
}

void tst_RESTfulTracker::helperRefusalIsDroppedWithTheHelper()
{
    ReplyLog log;
    auto helper = std::make_unique<InternalRequestHelper>();
    helper->setReplyInterpreter(&log);
    helper->url = _peer->baseUrl() + QStringLiteral("/stall");
    helper->method = RESTfulParam::e_GET;
    helper->opt = 190;
    QCOMPARE(helper->handler->sendOne(helper.get(), helper->handlerContext), 0);
    QCOMPARE(helper->handler->sendOne(helper.get(), helper->handlerContext), 0);
    // The event loop has not run since the second send, so its 503 is still waiting when the
    // helper goes.
    helper.reset();

    // A later request of the same code from a new helper proves the event loop has run.
    auto next = std::make_unique<InternalRequestHelper>();
    next->setReplyInterpreter(&log);
    next->url = _peer->baseUrl() + QStringLiteral("/stall");
    next->method = RESTfulParam::e_GET;
    next->opt = 190;
    QCOMPARE(next->handler->sendOne(next.get(), next->handlerContext), 0);
    QCOMPARE(next->handler->sendOne(next.get(), next->handlerContext), 0);
    // Both refusals would log the same pair, 190 and 503, so only the number of entries shows that
    // the deleted helper's answer was dropped.
    QTRY_COMPARE_WITH_TIMEOUT(log.entries.size(), 1, Wait);
    QCOMPARE(log.entries.first(), qMakePair(190, 503));
}

void tst_RESTfulTracker::helperCollectsReplies_data()
{
    QTest::addColumn<int>("opt");
    QTest::addColumn<bool>("gzipReply");
    QTest::newRow("encoded data-storage reply is decoded") << 192 << true;
    QTest::newRow("login reply is collected as it came") << 186 << false;
}

void tst_RESTfulTracker::helperCollectsReplies()
{
    QFETCH(int, opt);
    QFETCH(bool, gzipReply);

    const QByteArray xml = "<DataObjList><DataObj id=\"1\"/></DataObjList>";
    QByteArray wire = xml;
    if (gzipReply)
        QVERIFY(SimpleGzipCompressor::gzipCompress(xml, wire, 6));
    Reply reply;
    // Cut after 10 bytes and sent 20 ms apart, so that the helper has to join pieces before the
    // body is whole or can be decoded.
    reply.chunks = {wire.left(10), wire.mid(10)};
    reply.pieceDelayMs = 20;
    _peer->setReply("/ZeloArc", reply);

    ReplyLog log;
    InternalRequestHelper helper;
    helper.setReplyInterpreter(&log);
    // Set for both rows, although the login row's reply is plain; there the body must come through
    // unchanged despite this setting.
    helper.replyContentEncoding = RESTfulData::e_Gzip;
    // The reply is registered under the first path segment only, while the request goes to a
    // longer path below it.
    helper.url = _peer->baseUrl() + QStringLiteral("/ZeloArc/v1/x");
    helper.method = RESTfulParam::e_GET;
    helper.opt = opt;
    QByteArray collected;
    helper.setUserData(&collected);
    QCOMPARE(helper.handler->sendOne(&helper, helper.handlerContext), 0);
    QTRY_COMPARE_WITH_TIMEOUT(log.entries, (QList<QPair<int, int>>{{opt, 200}}), Wait);
    // The user buffer receives the bytes as they came over the wire, still compressed in the first
    // row, whereas the interpreter gets the readable XML. In the second row the two are equal.
    QCOMPARE(collected, wire);
    QCOMPARE(log.lastReply, xml);
}

QTEST_GUILESS_MAIN(tst_RESTfulTracker)
#include "tst_restfultracker.moc"
