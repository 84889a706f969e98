/*
 * Exercises the job queue without devices: FakeJobHandler lists the calls made to it, and
 * deviceReport plays the part of a device's answer. A registered job starts once the queue is
 * started and a slot is free, and it leaves the slot through a device report, a cancel, a removal,
 * the disposal of its handler or a long silence. Each way out must hand the slot to the next
 * waiting job and, when none is left, end the batch once. Most cases read this from the counters
 * in Batch, which the queue's callbacks update.
 */
#include "support/fakejobhandler.h"
#include "support/reportrecorder.h"

#include "command/sequence/homescreenbackgroundsequencedelegate.h"
#include "command/sequence/homescreenbackgroundsequentialoperation.h"
#include "command/sequence/sequentialoperation.h"
#include "command/sequence/slideshowsequncedelegate.h"
#include "core/messages.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

constexpr int Wait = 5000;
// Option number carried by reports about a slideshow job; a report with another option does not
// affect the job.
constexpr int SlideshowOption = 63;
constexpr int SlideshowStart = 1;

// Texts are fetched by id from the message table, since a job recognises its events by text. Among
// those used here, 48 is the start text, 49 finished, 47 cancelled, 51 waiting, and 95 begins a
// progress text.
QString msg(int id)
{
    return Messages::getInstance()->get(id);
}

// Two devices with a slideshow job each on a queue of one: the fixture of most cases.
struct Batch
{
    // The callbacks keep this object's address, so a Batch has to stay where it was built. Nothing
    // is registered or started here; each case chooses that order itself.
    Batch()
    {
        // Waiting jobs announce themselves every 20 ms, short enough for a case to see several
        // announcements.
        queue.setPendingPeriod(20);
        queue.setStartedCallback({&Batch::onStarted, this});
        queue.setAllFinishedCallback({&Batch::onAllFinished, this});
        queue.setJobFinishedKeyCallback({&Batch::onJobFinished, this});
        recorderB.attach(*b);
    }

    // With one slot the order decides the roles: on a started queue A runs and B waits.
    void addBoth()
    {
        QCOMPARE(queue.addSequenceDelegate(jobA), 0);
        QCOMPARE(queue.addSequenceDelegate(jobB), 0);
    }

    // The queue calls plain functions with a context pointer, which is cast back to the Batch
    // given in the constructor.
    static void onStarted(void *context) { ++static_cast<Batch *>(context)->started; }
    static void onAllFinished(void *context) { ++static_cast<Batch *>(context)->allFinished; }
    static void onJobFinished(void *context, const QString &key) { static_cast<Batch *>(context)->finished.append(key); }

    // Members are initialised in the order of declaration: the jobs are built from the handlers,
    // so the handlers come first. The queue follows both and is therefore destroyed before them.
    QSharedPointer<FakeJobHandler> a = QSharedPointer<FakeJobHandler>::create(QStringLiteral("127.0.0.2"));
    QSharedPointer<FakeJobHandler> b = QSharedPointer<FakeJobHandler>::create(QStringLiteral("127.0.0.3"));
    QSharedPointer<SequenceDelegate> jobA = QSharedPointer<SlideshowSequnceDelegate>::create(a, QStringLiteral("ID-A"));
    QSharedPointer<SequenceDelegate> jobB = QSharedPointer<SlideshowSequnceDelegate>::create(b, QStringLiteral("ID-B"));
    ReportRecorder recorderB;
    SequentialOperation queue{1};
    int started = 0;
    int allFinished = 0;
    // Keys in the order in which their jobs ended.
    QStringList finished;
};

} // namespace

// The job queue with fake device handlers: capacity, the events that end a job, removal and
// disposal of running jobs, and the process-wide background queue.
class tst_SequentialOperation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneRunsTheOtherWaitsAndReannounces();
    void events_data();
    void events();
    void registrationRules();
    void keyHash_data();
    void keyHash();
    void leavingRunningJobStartsNext_data();
    void leavingRunningJobStartsNext();
    void pendingJobCancelled();
    void silentRunningJobFailsAndNextRuns_data();
    void silentRunningJobFailsAndNextRuns();
    void restfulBackgroundJobEnds();
    void backgroundQueueForgetsFinishedBatch();
};

void tst_SequentialOperation::oneRunsTheOtherWaitsAndReannounces()
{
    Batch batch;
    // Started before anything is added, so adding A launches it at once.
    batch.queue.start();
    batch.addBoth();

    QCOMPARE(batch.a->calls, QStringList{"start"});
    QVERIFY(batch.b->calls.isEmpty());
    QCOMPARE(batch.queue.runningDelegates(), QList<QSharedPointer<SequenceDelegate>>{batch.jobA});
    QVERIFY(batch.queue.isPending(QStringLiteral("ID-B")));
    QCOMPARE(batch.jobB->enqueueCount(), 1);
    QCOMPARE(batch.started, 1);

    // The waiting device says so, again and again, with status 1; the announcement ends nothing.
    QTRY_VERIFY_WITH_TIMEOUT(batch.recorderB.reports.size() >= 2, Wait);
    for (const RecordedReport &report : std::as_const(batch.recorderB.reports)) {
        QCOMPARE(report.message, msg(51));
        QCOMPARE(report.status, 1);
        QCOMPARE(report.cmd, SlideshowOption);
        QCOMPARE(report.subopt, SlideshowStart);
        QVERIFY(!report.error);
    }
    // A waiting job also has the state e_Running, so the state alone does not tell waiting from
    // running; isPending does.
    QCOMPARE(batch.jobB->state(), int(SequenceDelegate::e_Running));
    QVERIFY(batch.jobB->isPending());

    // The end of A is handled inside this call: the slot is freed and B is started before it
    // returns.
    batch.a->deviceReport(msg(49), false, 2, SlideshowOption, SlideshowStart);
    QCOMPARE(batch.jobA->state(), int(SequenceDelegate::e_Finished));
    QCOMPARE(batch.finished, QStringList{"ID-A"});
    QCOMPARE(batch.b->calls, QStringList{"start"});
    QVERIFY(!batch.jobB->isPending());
    // B is still unfinished, so the batch is not over yet.
    QCOMPARE(batch.allFinished, 0);

    batch.b->deviceReport(msg(49), false, 2, SlideshowOption, SlideshowStart);
    QCOMPARE(batch.finished, (QStringList{"ID-A", "ID-B"}));
    QCOMPARE(batch.allFinished, 1);
    // The started callback fires once for the batch, not once for each job.
    QCOMPARE(batch.started, 1);
    QVERIFY(batch.queue.allFinished());
}

void tst_SequentialOperation::events_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("error");
    QTest::addColumn<int>("option");
    // State numbers: 0 running, 1 finished, 2 error, 3 cancelled.
    QTest::addColumn<int>("state");
    QTest::addColumn<double>("progress");

    QTest::newRow("error flag ends with state 2") << msg(56) << true << SlideshowOption << 2 << 0.0;
    QTest::newRow("finished text ends with state 1") << msg(49) << false << SlideshowOption << 1 << 0.0;
    QTest::newRow("cancelled text ends with state 3") << msg(47) << false << SlideshowOption << 3 << 0.0;
    QTest::newRow("start text keeps running") << msg(48) << false << SlideshowOption << 0 << 0.0;
    // The fraction after the text becomes a percentage: 1/4 gives 25.0.
    QTest::newRow("progress text keeps running, sets progress")
        << (msg(95) + QStringLiteral(" 1/4")) << false << SlideshowOption << 0 << 25.0;
    QTest::newRow("error of another option is not the job's") << msg(56) << true << 58 << 0 << 0.0;
}

void tst_SequentialOperation::events()
{
    QFETCH(QString, message);
    QFETCH(bool, error);
    QFETCH(int, option);
    QFETCH(int, state);
    QFETCH(double, progress);

    Batch batch;
    batch.queue.start();
    batch.addBoth();
    // The status is 1 in all rows, even in those that end the job, so the message text and the
    // error flag decide, not the status.
    batch.a->deviceReport(message, error, 1, option, SlideshowStart);

    QCOMPARE(batch.jobA->state(), state);
    QCOMPARE(batch.jobA->progress(), progress);
    const bool ended = state != 0;
    // B gets its start exactly when A has ended, which shows that the slot was freed.
    QCOMPARE(batch.b->calls.size(), ended ? 1 : 0);
    QCOMPARE(batch.finished.size(), ended ? 1 : 0);
    // Events of the other device never reach this job.
    batch.b->deviceReport(msg(56), true, 3, SlideshowOption, SlideshowStart);
    QCOMPARE(batch.jobA->state(), state);
}

void tst_SequentialOperation::registrationRules()
{
    Batch batch;
    QCOMPARE(batch.queue.addSequenceDelegate(batch.jobA), 0);
    // Must come before the call that logs: QTest fails the case if the announced message never
    // appears.
    QTest::ignoreMessage(QtDebugMsg, "SequentialOperation::addSequenceDelegate duplicate adding");
    QCOMPARE(batch.queue.addSequenceDelegate(batch.jobA), -1);
    // Registered with one queue only.
    SequentialOperation other(1);
    QCOMPARE(other.addSequenceDelegate(batch.jobA), -1);
    QCOMPARE(batch.queue.sequenceDelegates().size(), 1);

    // Nothing is queued before the queue starts.
    QCOMPARE(batch.queue.enqueueSequenceDelegate(QStringLiteral("ID-A")), -1);
    QVERIFY(batch.a->calls.isEmpty());
    // Starting the queue launches the job that was registered earlier, without another enqueue.
    batch.queue.start();
    QCOMPARE(batch.a->calls, QStringList{"start"});

    // A job that ended is never queued again.
    batch.a->deviceReport(msg(49), false, 2, SlideshowOption, SlideshowStart);
    // The device no longer counts as running a slideshow, so the refusal below rests on the job
    // having ended.
    batch.a->slideshowRunning = false;
    QCOMPARE(batch.queue.enqueueSequenceDelegate(QStringLiteral("ID-A")), -1);
    QCOMPARE(batch.queue.enqueueSequenceDelegate(QStringLiteral("unknown")), -1);
    QCOMPARE(batch.a->calls, QStringList{"start"});

    // A disposed handler is refused.
    batch.b->dispose();
    QCOMPARE(batch.queue.addSequenceDelegate(batch.jobB), -1);
    // A refused job leaves no trace: looking up its key gives a null pointer.
    QCOMPARE(batch.queue.sequenceDelegate(QStringLiteral("ID-B")), QSharedPointer<SequenceDelegate>());
}

void tst_SequentialOperation::keyHash_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<uint>("hash");
    QTest::newRow("empty key") << QString() << 0xFFFFFFFFu;
    // A published check value pins down the polynomial, the bit order and the final inversion at
    // once.
    QTest::newRow("CRC-32 check value") << QStringLiteral("123456789") << 0xCBF43926u;
}

void tst_SequentialOperation::keyHash()
{
    QFETCH(QString, key);
    QFETCH(uint, hash);
    // The job needs no queue for this; the handler only satisfies the constructor.
    const SlideshowSequnceDelegate job(QSharedPointer<FakeJobHandler>::create(QStringLiteral("127.0.0.2")), key);
    QCOMPARE(job.keyHash(), hash);
}

void tst_SequentialOperation::leavingRunningJobStartsNext_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("withPending");
    QTest::newRow("remove running, one waits") << "remove" << true;
    QTest::newRow("dispose running handler, one waits") << "dispose" << true;
    QTest::newRow("cancel that fails, one waits") << "cancel" << true;
    QTest::newRow("remove the only job") << "remove" << false;
    QTest::newRow("dispose the only job's handler") << "dispose" << false;
}

// Covers the ways a job gives up its slot without an ending report from the device. If one of them
// kept the slot, a queue of one would never start another job.
void tst_SequentialOperation::leavingRunningJobStartsNext()
{
    QFETCH(QString, how);
    QFETCH(bool, withPending);

    Batch batch;
    batch.queue.start();
    QCOMPARE(batch.queue.addSequenceDelegate(batch.jobA), 0);
    if (withPending)
        QCOMPARE(batch.queue.addSequenceDelegate(batch.jobB), 0);
    QCOMPARE(batch.queue.runningCount(), 1);

    if (how == QLatin1String("remove")) {
        // Removing a running job also tells its device to stop, hence the second call.
        QCOMPARE(batch.queue.removeSequenceDelegate(batch.jobA), 1);
        QCOMPARE(batch.a->calls, (QStringList{"start", "stop"}));
    } else if (how == QLatin1String("dispose")) {
        batch.a->dispose();
        QVERIFY(!batch.queue.sequenceDelegates().contains(batch.jobA));
        // The device is gone: its job ended as cancelled, and the owner hears of it.
        QCOMPARE(batch.jobA->state(), int(SequenceDelegate::e_Cancelled));
        QCOMPARE(batch.finished, QStringList{QStringLiteral("ID-A")});
    } else {
        // The device no longer runs it, so the cancel is refused and no ending report will come.
        batch.a->slideshowRunning = false;
        // The cancel returns -1 and yet must free the slot, since no later event would do so.
        QCOMPARE(batch.queue.cancelSequenceDelegate(QStringLiteral("ID-A")), -1);
    }

    // With B waiting, the slot passes on and the batch stays open until B reports. Without B, the
    // departure of A is itself the end of the batch.
    if (withPending) {
        QCOMPARE(batch.b->calls, QStringList{"start"});
        QCOMPARE(batch.queue.runningDelegates(), QList<QSharedPointer<SequenceDelegate>>{batch.jobB});
        QCOMPARE(batch.allFinished, 0);
        batch.b->deviceReport(msg(49), false, 2, SlideshowOption, SlideshowStart);
    }
    QCOMPARE(batch.queue.runningCount(), 0);
    QCOMPARE(batch.allFinished, 1);

    // A late report of the first device changes nothing and ends no second batch.
    batch.a->deviceReport(msg(49), false, 2, SlideshowOption, SlideshowStart);
    QCOMPARE(batch.allFinished, 1);
}

void tst_SequentialOperation::silentRunningJobFailsAndNextRuns_data()
{
    QTest::addColumn<bool>("reportsProgress");
    QTest::newRow("device never sends a final report") << false;
    QTest::newRow("progress reports keep a long job running") << true;
}

// A device whose firmware never sends the report that would end its job: the job ends failed
// after a stretch without any word from the device, and the next device gets its turn. The bound
// is on silence, so a job that keeps reporting progress runs on however long it takes.
void tst_SequentialOperation::silentRunningJobFailsAndNextRuns()
{
    QFETCH(bool, reportsProgress);
    // Milliseconds without a report before a running job fails.
    constexpr int Silence = 300;
    Batch batch;
    // Set before the queue starts, so that the first job is already bound by it.
    batch.queue.setRunningTimeout(Silence);
    // Batch records only B, so the failing device needs a recorder of its own.
    ReportRecorder recorderA;
    recorderA.attach(*batch.a);
    batch.queue.start();
    batch.addBoth();
    QCOMPARE(batch.a->calls, QStringList{"start"});

    if (reportsProgress) {
        QElapsedTimer clock;
        clock.start();
        // Reports come about every 30 ms for at least 900 ms: the job lasts three times the limit
        // while no gap comes near 300 ms. A limit on total running time would fail it.
        for (int part = 1; clock.elapsed() < 3 * Silence; ++part) {
            batch.a->deviceReport(msg(95) + QStringLiteral(" %1/100").arg(part), false, 1, SlideshowOption,
                                  SlideshowStart);
            QTest::qWait(Silence / 10);
        }
        QCOMPARE(batch.jobA->state(), int(SequenceDelegate::e_Running));
        QVERIFY(batch.b->calls.isEmpty());
        // A job kept alive by progress still ends normally with the finished text.
        batch.a->deviceReport(msg(49), false, 2, SlideshowOption, SlideshowStart);
        QCOMPARE(batch.jobA->state(), int(SequenceDelegate::e_Finished));
        QCOMPARE(batch.b->calls, QStringList{"start"});
        return;
    }

    // A sends nothing at all, so its state turns to error after about 300 ms.
    QTRY_COMPARE_WITH_TIMEOUT(batch.jobA->state(), int(SequenceDelegate::e_Error), Wait);
    QCOMPARE(batch.finished, QStringList{"ID-A"});
    // The device is told to stop, and its row hears of the failure (on a later pass).
    QCOMPARE(batch.a->calls, (QStringList{"start", "stop"}));
    QTRY_VERIFY_WITH_TIMEOUT(!recorderA.reports.isEmpty(), Wait);
    QVERIFY(recorderA.reports.last().error);
    QCOMPARE(recorderA.reports.last().message, msg(4));
    QCOMPARE(batch.b->calls, QStringList{"start"});
    QCOMPARE(batch.queue.runningDelegates(), QList<QSharedPointer<SequenceDelegate>>{batch.jobB});
    // The next one is bound in the same way, and the batch ends.
    QTRY_COMPARE_WITH_TIMEOUT(batch.jobB->state(), int(SequenceDelegate::e_Error), Wait);
    QCOMPARE(batch.allFinished, 1);
}

void tst_SequentialOperation::pendingJobCancelled()
{
    Batch batch;
    batch.queue.start();
    batch.addBoth();
    // A waiting job ends inside the call and its device is never contacted, which the empty call
    // list at the end confirms.
    QCOMPARE(batch.queue.cancelSequenceDelegate(QStringLiteral("ID-B")), 0);
    QCOMPARE(batch.jobB->state(), int(SequenceDelegate::e_Cancelled));
    QVERIFY(!batch.queue.isPending(QStringLiteral("ID-B")));
    // The device reports the cancel on the next pass, as finished with "Action canceled.".
    QTRY_COMPARE_WITH_TIMEOUT(batch.recorderB.briefs().filter(QStringLiteral("63.1 2 ok")).size(), 1, Wait);
    QCOMPARE(batch.recorderB.reports.last().message, msg(47));

    // The running one is cancelled through its device and ends with the device's report.
    QCOMPARE(batch.queue.cancelSequenceDelegate(QStringLiteral("ID-A")), 0);
    QCOMPARE(batch.a->calls, (QStringList{"start", "stop"}));
    // The suboption is 2, not SlideshowStart, and the report still ends the job: the option and
    // the text are enough.
    batch.a->deviceReport(msg(47), false, 2, SlideshowOption, 2);
    QCOMPARE(batch.jobA->state(), int(SequenceDelegate::e_Cancelled));
    QCOMPARE(batch.allFinished, 1);
    QVERIFY(batch.b->calls.isEmpty());
}

void tst_SequentialOperation::restfulBackgroundJobEnds()
{
    // The RESTful interface has no background upload; the job must still end and free the queue.
    auto restful = QSharedPointer<FakeJobHandler>::create(QStringLiteral("127.0.0.4"), InteractiveCmdHandler::e_RESTful);
    auto legacy = QSharedPointer<FakeJobHandler>::create(QStringLiteral("127.0.0.5"));
    // Without a setting the job is a reset, as the legacy handler's call list shows; with a
    // setting it is an upload.
    auto first = QSharedPointer<HomeScreenBackgroundSequenceDelegate>::create(restful, QStringLiteral("R"));
    auto second = QSharedPointer<HomeScreenBackgroundSequenceDelegate>::create(legacy, QStringLiteral("L"));
    SequentialOperation queue(1);
    queue.start();
    QCOMPARE(queue.addSequenceDelegate(first), 0);
    QCOMPARE(queue.addSequenceDelegate(second), 0);
    // The job takes its turn but makes no call on the device.
    QVERIFY(restful->calls.isEmpty());
    // The error arrives on a later event loop pass, not while the job is being added.
    QTRY_COMPARE_WITH_TIMEOUT(first->state(), int(SequenceDelegate::e_Error), Wait);
    QCOMPARE(legacy->calls, QStringList{"reset"});
}

void tst_SequentialOperation::backgroundQueueForgetsFinishedBatch()
{
    // The instance is shared by the whole process and comes already started with a single slot, so
    // this case neither starts nor configures it.
    HomeScreenBackgroundSequentialOperation *queue = HomeScreenBackgroundSequentialOperation::getInstance();
    QCOMPARE(queue, HomeScreenBackgroundSequentialOperation::getInstance());
    QVERIFY(queue->isStarted());
    QCOMPARE(queue->maxRunning(), 1);

    auto handler = QSharedPointer<FakeJobHandler>::create(QStringLiteral("127.0.0.6"));
    homescreenconfig::BackgroundSetting setting;
    // One image makes the setting an upload, which runs as suboperation 0.
    setting.images = {{QStringLiteral("a.png"), "A"}};
    auto job = QSharedPointer<HomeScreenBackgroundSequenceDelegate>::create(handler, QStringLiteral("ID"), setting);
    QCOMPARE(job->operation().subOperationId(), 0);
    QCOMPARE(queue->addSequenceDelegate(job), 0);
    QCOMPARE(handler->calls, QStringList{"upload"});

    // The report has to name the background job's own option and suboperation, 455 and 0, to end
    // it.
    handler->deviceReport(msg(49), false, 2, 455, 0);
    QCOMPARE(job->state(), int(SequenceDelegate::e_Finished));
    // This queue lives as long as the process, so ended jobs that stayed registered would pile up
    // from batch to batch. Its callback on the handler has to go as well.
    QVERIFY(queue->sequenceDelegates().isEmpty());
    QVERIFY(!handler->statusHandler()->hasCallback(queue));
}

// Announcements and the silence limit depend on time passing in the event loop, which this main
// supplies without a GUI.
QTEST_GUILESS_MAIN(tst_SequentialOperation)
#include "tst_sequentialoperation.moc"
