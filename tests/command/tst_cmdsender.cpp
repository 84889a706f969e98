/*
 * Each test starts a run with the sender, lets the simulated device answer or stay silent, and
 * checks two signals: sig_event for the course of the run and sig_reply for the data. The requests
 * heard by the device give a second, independent view of what really left. init() builds a fresh
 * device and sender for every test, and a short interval keeps runs that must time out quick.
 * Signals and datagrams need the event loop, so the tests wait with spies and polling macros.
 */
#include "command/legacy/cmdsender.h"
#include "legacy/communication.h"
#include "support/legacydevicefixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

// Milliseconds from one send to the next. A run that nobody answers takes three of them, about 180
// ms.
constexpr int Interval = 60;

using Fixture = LegacyDeviceFixture;

// Puts any (option, sub-operation) on the wire as a bare request.
class BareCmdLet final : public CmdSender::CmdLet
{
public:
    using CmdLet::CmdLet;
    // The argument byte is 0 and the payload empty, so requests differ only in their option and
    // sub-operation.
    void send() override { communication()->sendRequest(channel->deviceIp(), optionId, subOperationId, 0, {}); }
};

QStringList eventsOf(const QSignalSpy &spy)
{
    // Gives "event:option/sub". The tests below expect 0 for a send, 1 for a time-out, 2 for a
    // finished run, 3 for an abort and 4 for a failed send.
    QStringList events;
    for (const QList<QVariant> &event : spy)
        events << QStringLiteral("%1:%2/%3").arg(event.at(0).toInt()).arg(event.at(1).toInt()).arg(event.at(2).toInt());
    return events;
}

} // namespace

// The retry engine against a simulated device that answers only what each test scripts: how
// many requests leave and when, which replies end a run, and what a run ignores.
class tst_CmdSender : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Fixture> _device;
    std::unique_ptr<CmdSender> _sender;

private Q_SLOTS:
    void init()
    {
        _device = std::make_unique<Fixture>();
        QVERIFY(_device->start());
        _sender = std::make_unique<CmdSender>();
        // The cmdlet shares the fixture's channel, so requests leave through the socket whose
        // address the device already knows.
        _sender->setCmdLet(QSharedPointer<BareCmdLet>::create(_device->comm));
        QVERIFY(_sender->setInterval(Interval));
    }

    void cleanup()
    {
        // The sender goes first, as its cmdlet sends through the fixture's channel.
        _sender.reset();
        _device.reset();
    }

    void silentDeviceGetsThreeSendsThenTimeOut()
    {
        QSignalSpy events(_sender.get(), &CmdSender::sig_event);
        QElapsedTimer clock;
        clock.start();
        _sender->start(58, 0);
        // The first event may be emitted inside start(), before wait() listens, so a spy that
        // already holds something passes too.
        QVERIFY(events.wait(Fixture::Timeout) || !events.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(events.size(), 4, Fixture::Timeout);
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(eventsOf(events), (QStringList {"0:58/0", "0:58/0", "0:58/0", "1:58/0"}));
        // The time-out comes one interval after the third send, so a run lasts 3 * 60 = 180 ms.
        // The 10 ms of slack, giving a limit of 170, allow for timers that fire slightly early.
        QVERIFY2(elapsed >= 3 * Interval - 10, qPrintable(QString::number(elapsed)));
        QVERIFY(_device->waitForRequests(3));
        QCOMPARE(_device->requestIds(), (QStringList {"58/0", "58/0", "58/0"}));
        QVERIFY(!_sender->isActive());
        QCOMPARE(_sender->attempts(), 0);

        // A new run starts from scratch.
        _sender->start(58, 0);
        QVERIFY(_device->waitForRequests(4));
        // The second run adds three sends and a time-out to the four events already there.
        QTRY_COMPARE_WITH_TIMEOUT(events.size(), 8, Fixture::Timeout);
        QCOMPARE(events.last().at(0).toInt(), int(CmdSender::TimedOut));
    }

    void replyEndsTheRun()
    {
        // On the wire this is 8, 58, 0, 0 and then "Room"; sig_reply carries only the part after
        // the header.
        _device->answer(58, 0, Fixture::datagram(58, 0, 0, "Room"));
        QSignalSpy events(_sender.get(), &CmdSender::sig_event);
        QSignalSpy replies(_sender.get(), &CmdSender::sig_reply);
        _sender->start(58, 0);
        QVERIFY(replies.wait(Fixture::Timeout));
        QCOMPARE(replies.size(), 1);
        QCOMPARE(replies.first().at(3).toByteArray(), QByteArray("Room"));
        QCOMPARE(eventsOf(events), (QStringList {"0:58/0", "2:58/0"}));
        QVERIFY(!_sender->isActive());
        // Three intervals would be enough for the remaining retries, so silence shows that the
        // reply stopped them.
        QVERIFY(_device->staysSilent(3 * Interval));
        QCOMPARE(_device->requests.size(), 1);
    }

    void matchesByOperation_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("sub");
        QTest::addColumn<QByteArray>("reply");
        // False means the reply is ignored and the run goes on until it times out.
        QTest::addColumn<bool>("ends");

        QTest::newRow("same option and sub-operation") << 58 << 0 << Fixture::datagram(58, 0, 0, "x") << true;
        QTest::newRow("another sub-operation of the option") << 58 << 0 << Fixture::datagram(58, 1, 1) << false;
        QTest::newRow("another option") << 58 << 0 << Fixture::datagram(11, 0, 0, "host") << false;
        // For this option a reply with sub-operation 1 ends a run started with 0, unlike option 58
        // above.
        QTest::newRow("slideshow: any sub-operation") << 63 << 0 << Fixture::datagram(63, 1, 1) << true;
        QTest::newRow("device id 0 answered by 1") << 64 << 0 << Fixture::datagram(64, 1, 2, "ID") << true;
        QTest::newRow("device id 1 answered by 0") << 64 << 1 << Fixture::datagram(64, 0, 0, "ID") << true;
        QTest::newRow("second ALL_DATA form answered as the first") << 1 << 1 << Fixture::datagram(1, 1, 0, "\x05\x36\x02\x00\x07")
                                                              << true;
        QTest::newRow("second password query form answered as the first") << 51 << 3
                                                                        << Fixture::datagram(51, 0, 0) << true;
    }

    void matchesByOperation()
    {
        QFETCH(int, option);
        QFETCH(int, sub);
        QFETCH(QByteArray, reply);
        QFETCH(bool, ends);

        QSignalSpy events(_sender.get(), &CmdSender::sig_event);
        QSignalSpy replies(_sender.get(), &CmdSender::sig_reply);
        _sender->start(option, sub);
        // The reply must not overtake the request, or it would arrive outside the exchange being
        // tested.
        QVERIFY(_device->waitForRequests(1));
        _device->sendToChannel(reply);
        // The run becomes inactive in both cases, after the reply or after the last interval, so
        // the last event has to tell them apart.
        QTRY_VERIFY_WITH_TIMEOUT(!_sender->isActive(), Fixture::Timeout);
        const int last = events.last().at(0).toInt();
        QCOMPARE(last, ends ? int(CmdSender::Finished) : int(CmdSender::TimedOut));
        QCOMPARE(replies.size(), ends ? 1 : 0);
    }

    void lateRepliesOnlyWhenForwarded_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::newRow("dropped") << false;
        QTest::newRow("forwarded as a reply alone") << true;
    }

    void lateRepliesOnlyWhenForwarded()
    {
        QFETCH(bool, forward);
        _sender->setForwardLateReplies(forward);
        QSignalSpy events(_sender.get(), &CmdSender::sig_event);
        QSignalSpy replies(_sender.get(), &CmdSender::sig_reply);
        _sender->start(58, 0);
        // Waits for the time-out itself, so the reply sent below is certain to come after the run.
        QTRY_VERIFY_WITH_TIMEOUT(!events.isEmpty() && events.last().at(0).toInt() == CmdSender::TimedOut,
                                 Fixture::Timeout);
        // Even a forwarded late reply must not add an event, as the run has already reported its
        // end.
        const qsizetype eventCount = events.size();
        _device->sendToChannel(Fixture::datagram(58, 0, 0, "late"));
        if (forward)
            QVERIFY(replies.wait(Fixture::Timeout));
        else
            QVERIFY(!replies.wait(3 * Interval));
        QCOMPARE(replies.size(), forward ? 1 : 0);
        QCOMPARE(events.size(), eventCount);
    }

    void runIgnoresRestartsAndAbortsOnce()
    {
        QSignalSpy events(_sender.get(), &CmdSender::sig_event);
        _sender->start(58, 0);
        QVERIFY(_sender->isActive());
        // This start is dropped and not queued: option 11 shows up neither in the events nor at
        // the device.
        _sender->start(11, 0);
        // Settings are refused while a run is active, so the count stays at 3.
        QVERIFY(!_sender->setRetryCount(20));
        QVERIFY(!_sender->setInterval(5));
        QCOMPARE(_sender->retryCount(), 3);
        _sender->abort();
        _sender->abort();
        // One abort event for two calls: the second finds no active run.
        QCOMPARE(eventsOf(events), (QStringList {"0:58/0", "3:58/0"}));
        QVERIFY(_device->waitForRequests(1));
        QVERIFY(_device->staysSilent(3 * Interval));
        QCOMPARE(_device->requestIds(), QStringList {"58/0"});
        // With the run over, settings are accepted again.
        QVERIFY(_sender->setRetryCount(2));
    }

    // Another thread changes the channel's address and then asks the sender for work: the
    // sender's call sees the new address, even when an earlier call is still waiting.
    void channelCallsKeepTheirOrderWithSenderCalls()
    {
        const QString moved = QStringLiteral("127.0.0.77");
        QString seen;
        bool ran = false;
        CmdSender *sender = _sender.get();
        Communication *channel = _device->comm->communication();
        const QSharedPointer<Comm> comm = _device->comm;
        // The first post leaves a call waiting in the sender's queue while the address changes. If
        // the change were queued elsewhere, the second call could read the old address.
        std::unique_ptr<QThread> poster(QThread::create([&] {
            CmdSender::post(sender, [] {});
            comm->setDeviceIp(moved);
            CmdSender::post(sender, [&] {
                seen = channel->deviceIp();
                ran = true;
            });
        }));
        poster->start();
        // wait() blocks this thread without running its event loop, so queued calls stay pending
        // until the polling below.
        QVERIFY(poster->wait(Fixture::Timeout));
        QTRY_VERIFY_WITH_TIMEOUT(ran, Fixture::Timeout);
        QCOMPARE(seen, moved);
    }

    void sendFailureKeepsTheRunGoing()
    {
        _device->comm->setDeviceIp(QStringLiteral("not an address"));
        QSignalSpy events(_sender.get(), &CmdSender::sig_event);
        _sender->start(58, 0);
        // A failed send uses up an attempt like any other: three failures, then the usual
        // time-out, and no early end.
        QTRY_COMPARE_WITH_TIMEOUT(events.size(), 4, Fixture::Timeout);
        QCOMPARE(eventsOf(events), (QStringList {"4:58/0", "4:58/0", "4:58/0", "1:58/0"}));
    }
};

QTEST_GUILESS_MAIN(tst_CmdSender)
#include "tst_cmdsender.moc"
