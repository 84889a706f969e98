/*
 * Plays a slideshow sync against scripted device answers and checks its messages, its statuses and
 * the requests it sends. A sync starts with 63/1, then asks for the state with 63/0, and 63/2 asks
 * the device to cancel. Tests script the answers before start(), and answers for one request are
 * used up in the order given. An OK# or ERROR# state ends the sync, as does a device that stays
 * silent.
 */
#include "command/legacy/synchandler.h"
#include "core/messages.h"
#include "legacy/operationstatusmsg.h"
#include "support/legacydevicefixture.h"
#include "support/reportrecorder.h"
#include "support/testvalidator.h"

#include <QTest>

#include <memory>

namespace {

constexpr int Interval = 40;
using Fixture = LegacyDeviceFixture;

QString text(int id)
{
    return Messages::getInstance()->get(id);
}

// Used for the answers to 63/1, 63/0 and 63/2 alike; only the payload text tells them apart.
QByteArray state(const QByteArray &payload)
{
    return Fixture::datagram(63, 0, 0, payload);
}

} // namespace

// The slideshow sync against a simulated device playing scripts: a sync that runs to its end,
// a device that never answers, one that fails, and a cancelled sync.
class tst_SyncHandler : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Fixture> _device;
    std::unique_ptr<SyncHandler> _sync;
    ReportRecorder _reports;

    // Each message once, in the order it first appeared after the one before it.
    QStringList messages() const
    {
        // Only neighbours are merged: A A B A gives A B A, so a message that comes back later
        // still shows.
        QStringList out;
        for (const RecordedReport &report : _reports.reports)
            if (out.isEmpty() || out.last() != report.message)
                out << report.message;
        return out;
    }

    bool waitForEnd()
    {
        // Status 1 is progress, 2 and 3 are ends. The running flag is checked too, as the last
        // report alone does not show that the handler has stopped.
        return QTest::qWaitFor(
            [&] { return !_reports.reports.isEmpty() && _reports.reports.last().status >= 2 && !_sync->isRunning(); },
            Fixture::Timeout);
    }

private Q_SLOTS:
    void init()
    {
        _device = std::make_unique<Fixture>();
        QVERIFY(_device->start());
        _sync = std::make_unique<SyncHandler>(_device->comm);
        _sync->setDelegate(new TestValidator());
        _sync->setReplyCallback(_reports.callback());
        QVERIFY(_sync->setSenderInterval(Interval));
        _reports.reports.clear();
    }

    void cleanup()
    {
        _sync.reset();
        _device.reset();
    }

    void syncRunsToItsEnd()
    {
        _device->answer(63, 1, state("START#"));
        _device->answer(63, 0, state("DOWNLOAD#3/10"));
        // The length is explicit because the text holds a zero byte: 13 characters, the zero and 4
        // more make 18. Without it the array would end at the zero. What follows it must not reach
        // the message.
        _device->answer(63, 0, state(QByteArray("DOWNLOAD#3/10\0junk", 18)));
        _device->answer(63, 0, state("OK#"));
        _sync->start();
        QVERIFY(_sync->isRunning());
        _sync->start(); // a second start during a sync does nothing
        QVERIFY(waitForEnd());

        const QString uploading = text(95) + QStringLiteral(" 3/10");
        // The two DOWNLOAD answers give one entry, since their messages are equal.
        QCOMPARE(messages(), (QStringList {text(48), uploading, text(49)}));
        QCOMPARE(_reports.reports.last().status, 2);
        QVERIFY(!_reports.reports.last().error);
        for (qsizetype i = 0; i < _reports.reports.size() - 1; ++i) {
            QCOMPARE(_reports.reports.at(i).status, 1);
            QCOMPARE(_reports.reports.at(i).cmd, 63);
            QCOMPARE(_reports.reports.at(i).subopt, 1);
        }
        // One 63/1 although start() was called twice.
        QCOMPARE(_device->requestIds(), (QStringList {"63/1", "63/0", "63/0", "63/0"}));
        QVERIFY(_device->staysSilent(3 * Interval));
    }

    void silentDeviceEndsTheSync()
    {
        _sync->start();
        QVERIFY(waitForEnd());
        // The first send and three repeats, then the sync gives up.
        QCOMPARE(_device->requestIds(), (QStringList {"63/1", "63/1", "63/1", "63/1"}));
        const RecordedReport &last = _reports.reports.last();
        QCOMPARE(last.message, getGeneralErrorMsg(5));
        QCOMPARE(last.status, 3);
        QVERIFY(last.error);
        QVERIFY(_device->staysSilent(3 * Interval));
    }

    void deviceErrorFailsTheSync()
    {
        _device->answer(63, 1, state("START#"));
        _device->answer(63, 0, state("ERROR#42")); // neither an end nor progress
        _device->answer(63, 0, state("ERROR#"));
        _sync->start();
        QVERIFY(waitForEnd());
        QCOMPARE(messages(), (QStringList {text(48), getGeneralErrorMsg(5)}));
        QCOMPARE(_reports.reports.last().status, 3);
        QCOMPARE(_device->requestIds(), (QStringList {"63/1", "63/0", "63/0"}));
    }

    void cancelledSync()
    {
        _device->answer(63, 1, state("START#"));
        _device->answer(63, 2, state("CANCEL#"));
        _sync->start();
        _sync->tryStop(); // still initializing: the device is not asked to stop yet
        QTRY_VERIFY_WITH_TIMEOUT(_device->requestIds().contains("63/0"), Fixture::Timeout);
        QVERIFY(!_device->requestIds().contains("63/2"));
        _sync->tryStop();
        QVERIFY(waitForEnd());
        QCOMPARE(_reports.reports.last().message, text(47));
        // A cancelled sync ends with 2 like a finished one; the message tells them apart.
        QCOMPARE(_reports.reports.last().status, 2);
        QVERIFY(messages().contains(text(50) + QStringLiteral(" ...")));
        const QStringList ids = _device->requestIds();
        // Exactly one state request follows the cancel request by the time the sync ends.
        QCOMPARE(ids.mid(ids.indexOf("63/2")), (QStringList {"63/2", "63/0"}));
    }

    void refusedStartIsReportedLater()
    {
        _sync->setDelegate(new TestValidator(false, QStringLiteral("No permission.")));
        _sync->start();
        // The refusal comes from the event loop, not from within start(), and has status 3, where
        // the setting handlers report 4.
        QVERIFY(_reports.reports.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(_reports.reports.size(), 1, Fixture::Timeout);
        QCOMPARE(_reports.reports.first().message, QStringLiteral("No permission."));
        QCOMPARE(_reports.reports.first().brief(), QStringLiteral("63.1 3 error -"));
        QVERIFY(!_sync->isRunning());
        QVERIFY(_device->staysSilent(2 * Interval));
        QVERIFY(_device->requests.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_SyncHandler)
#include "tst_synchandler.moc"
