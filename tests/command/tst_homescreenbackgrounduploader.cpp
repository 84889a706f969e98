/*
 * Runs the legacy background uploader against a simulated download service on the local machine
 * and checks requests, reports and progress. Most tests build a Rig, which owns a TLS and a plain
 * server, a fake job handler with its uploader, and a recorder of the reports. A call puts a job
 * in the uploader's queue, so tests wait for the recorder or the server to show the effect instead
 * of checking right after the call. The last test leaves the Rig aside and runs an upload as a job
 * of a SequentialOperation.
 */
#include "peers/device/simulateddownloadserver.h"
#include "support/fakejobhandler.h"
#include "support/reportrecorder.h"

#include "command/legacy/homescreenbackgrounduploader.h"
#include "command/sequence/homescreenbackgroundsequencedelegate.h"
#include "command/sequence/sequentialoperation.h"
#include "core/messages.h"
#include "legacy/operationstatusmsg.h"
#include "transport/rest/restfulparam.h"

#include <QTest>

#include <memory>

namespace {

// Upper limit in milliseconds for the waiting checks. They go on as soon as their condition holds,
// so a large value costs time only when a test fails.
constexpr int Wait = 10000;
// The option number in the reports. Uploads carry sub-option 0 and resets 1, so briefs begin with
// "455.0" or "455.1".
constexpr int Option = 455;

QString msg(int id)
{
    return Messages::getInstance()->get(id);
}

// One text decides the verdict: empty accepts everything, while Rules("No permission.") refuses
// everything and passes that text on as the reason.
class Rules final : public CmdValidator::ValidatorDelegate
{
public:
    explicit Rules(const QString &refusal = {})
        : _refusal(refusal)
    {
    }
    CmdValidator::Verdict validate(bool, bool, int, int) override { return {_refusal, _refusal.isEmpty()}; }

private:
    QString _refusal;
};

// A legacy device with custom backgrounds, its uploader with open rules, and both download
// services of the simulated device on free ports of 127.0.0.1.
struct Rig
{
    explicit Rig(bool secure = true)
    {
        handler.features.setFeature(DevDef::FEATURE_HOME_SCR_CUSTOM_BG, true);
        handler.features.setFeature(DevDef::FEATURE_SECURE_DL_SERVER, secure);
        recorder.attach(handler);
        uploader().setDelegate(new Rules);
        // Port 0 lets the system choose a free port, so the real numbers exist only after listen()
        // and setPorts() has to follow. A test checks ok before it relies on the servers.
        ok = tls.listen(0) && plain.listen(0);
        uploader().setPorts(tls.port(), plain.port());
    }

    _HomeScreenBackgroundUploader &uploader() { return handler.useUploader(); }
    QStringList briefs() const { return recorder.briefs(); }
    // The start reports and the final ones, without progress in between.
    QStringList milestones() const
    {
        QStringList out;
        for (const RecordedReport &report : recorder.reports) {
            // Start and progress both have status 1, so the start is recognised by its text,
            // message 48. The other reports with status 1 are progress and are left out, as their
            // number depends on timing.
            if (report.status != 1 || report.message == msg(48))
                out.append(report.brief());
        }
        return out;
    }
    // Counts the reports that end an operation: every status but 1, so finished (2), failed (3),
    // refused (4) and timed out (0) alike.
    int finalReports() const
    {
        int count = 0;
        for (const RecordedReport &report : recorder.reports)
            count += report.status != 1 ? 1 : 0;
        return count;
    }

    // Declared before the two servers, which are built from it and so share one device state.
    std::shared_ptr<SimulatedDeviceState> state = std::make_shared<SimulatedDeviceState>();
    SimulatedDownloadServer tls{state, true};
    SimulatedDownloadServer plain{state, false};
    // Declared after the servers, so it is destroyed before them.
    FakeJobHandler handler{QStringLiteral("127.0.0.1")};
    ReportRecorder recorder;
    bool ok = false;
};

// The two names have different endings and the contents differ, so a swapped order or a wrong part
// name shows up in the checks.
homescreenconfig::BackgroundSetting twoPictures()
{
    homescreenconfig::BackgroundSetting setting;
    setting.duration = 7;
    setting.images = {{QStringLiteral("a.png"), "PNG-A"}, {QStringLiteral("photo.jpg"), "JPG-B"}};
    return setting;
}

} // namespace

// The background uploader against the simulated device's download service: where requests go,
// what the body holds, what each outcome reports, the one-at-a-time rule, the jobs that cannot
// run, the progress steps, and progress read back by the queued job.
class tst_HomeScreenBackgroundUploader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void schemeAndPort_data();
    void schemeAndPort();
    void uploadKeepsPicturesInOrder();
    void outcomes_data();
    void outcomes();
    void replyWithoutBufferStillReports();
    void oneRequestAtATime();
    void jobsThatCannotRunEndAtOnce_data();
    void jobsThatCannotRunEndAtOnce();
    void progressSteps_data();
    void progressSteps();
    void progressTextRoundTrip();
    void queuedJobFollowsProgressEndToEnd();
};

void tst_HomeScreenBackgroundUploader::schemeAndPort_data()
{
    QTest::addColumn<bool>("secure");
    QTest::addColumn<bool>("reset");
    QTest::newRow("secure service, upload over TLS") << true << false;
    QTest::newRow("secure service, reset over TLS") << true << true;
    QTest::newRow("no secure service, upload in the clear") << false << false;
    QTest::newRow("no secure service, reset in the clear") << false << true;
}

void tst_HomeScreenBackgroundUploader::schemeAndPort()
{
    QFETCH(bool, secure);
    QFETCH(bool, reset);

    Rig rig(secure);
    QVERIFY(rig.ok);
    if (reset)
        rig.uploader().resetHomeScreenBackground();
    else
        rig.uploader().uploadHomeScreenBackground(twoPictures());

    // The secure feature alone decides which server is meant to be reached. The other one listens
    // as well, so a request sent to the wrong port would be seen there.
    SimulatedDownloadServer &used = secure ? rig.tls : rig.plain;
    SimulatedDownloadServer &unused = secure ? rig.plain : rig.tls;
    // request() is read without waiting: scheme and port are set by the time the call returns,
    // before the result is in.
    QCOMPARE(rig.uploader().request().https, secure);
    QCOMPARE(rig.uploader().request().port, int(used.port()));
    QCOMPARE(rig.uploader().trackerName(), QStringLiteral("_HomeScreenBackgroundUploader::_tracker, ip:127.0.0.1"));

    const int subopt = reset ? 1 : 0;
    QTRY_COMPARE_WITH_TIMEOUT(rig.finalReports(), 1, Wait);
    QCOMPARE(rig.recorder.reports.first().message, msg(48));
    // A brief shows option and sub-option, status, and ok or error. A successful run goes from
    // status 1 to status 2.
    QCOMPARE(rig.briefs().first(), QStringLiteral("455.%1 1 ok -").arg(subopt));
    QCOMPARE(rig.briefs().last(), QStringLiteral("455.%1 2 ok -").arg(subopt));
    QCOMPARE(rig.recorder.reports.last().message, msg(49));
    QCOMPARE(used.peer().requests().size(), 1);
    QVERIFY(unused.peer().requests().isEmpty());
    // The sum proves that a single operation took place, and the next line which of the two it
    // was.
    QCOMPARE(used.uploadCount() + used.resetCount(), 1);
    QCOMPARE(used.resetCount(), reset ? 1 : 0);
}

void tst_HomeScreenBackgroundUploader::uploadKeepsPicturesInOrder()
{
    Rig rig;
    QVERIFY(rig.ok);
    rig.uploader().uploadHomeScreenBackground(twoPictures());
    QTRY_COMPARE_WITH_TIMEOUT(rig.finalReports(), 1, Wait);
    QCOMPARE(rig.tls.uploadCount(), 1);
    QCOMPARE(rig.tls.duration(), 7);
    const QList<SimulatedDownloadServer::Picture> &pictures = rig.tls.pictures();
    QCOMPARE(pictures.size(), 2);
    // A part is named by its position, counted from 1, the picture's ending and an underscore. The
    // second picture, photo.jpg, thus becomes part "2.jpg_" with the file name "photo.jpg_".
    QCOMPARE(pictures[0].partName, "1.png_");
    QCOMPARE(pictures[0].fileName, "a.png_");
    QCOMPARE(pictures[0].data, "PNG-A");
    QCOMPARE(pictures[0].contentType, "image/png");
    QCOMPARE(pictures[1].partName, "2.jpg_");
    QCOMPARE(pictures[1].fileName, "photo.jpg_");
    QCOMPARE(pictures[1].data, "JPG-B");
    // The default device credentials, which the service checks.
    QCOMPARE(rig.tls.peer().requests().first().header("Authorization"),
             "Basic " + QByteArray("user:tamarind").toBase64());
}

void tst_HomeScreenBackgroundUploader::outcomes_data()
{
    QTest::addColumn<int>("httpStatus"); // 499: cancelled, 599: timed out, 0: an endless body
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("error");
    QTest::addColumn<int>("status");

    QTest::newRow("200 finished") << 200 << msg(49) << false << 2;
    // Cancelling counts as an orderly end: status 2 without error, told from success by its text
    // alone.
    QTest::newRow("cancelled is finished with its own text") << 499 << msg(47) << false << 2;
    QTest::newRow("time-out") << 599 << getOperationStatusMsg(Option, 0, 0, 0) << true << 0;
    // The last argument picks the error text: 2 for HTTP 400, 3 for HTTP 500. A reply that runs
    // past the size limit shares the text of the 500 row.
    QTest::newRow("400 failed with error 2") << 400 << getOperationStatusMsg(Option, 0, 3, 2) << true << 3;
    QTest::newRow("500 failed with error 3") << 500 << getOperationStatusMsg(Option, 0, 3, 3) << true << 3;
    QTest::newRow("a body without end fails at the reply limit")
        << 0 << getOperationStatusMsg(Option, 0, 3, 3) << true << 3;
}

void tst_HomeScreenBackgroundUploader::outcomes()
{
    QFETCH(int, httpStatus);
    QFETCH(QString, message);
    QFETCH(bool, error);
    QFETCH(int, status);

    Rig rig;
    QVERIFY(rig.ok);
    // Sets the server's behaviour before the upload starts. Both 499 and 599 need a service that
    // does not answer; they differ in whether the test cancels or the timer expires.
    if (httpStatus == 499 || httpStatus == 599)
        rig.tls.setStalled(true);
    else if (httpStatus == 0)
        rig.tls.setEndless(true);
    else
        rig.tls.setReplyStatus(httpStatus);
    // Shortened to 300 for the time-out row alone, so that the other rows cannot run into it on a
    // slow machine.
    if (httpStatus == 599)
        rig.uploader().setRequestTimeout(300);

    rig.uploader().uploadHomeScreenBackground(twoPictures());
    // The time-out may expire before the request reached the service; every other row waits
    // for it there.
    if (httpStatus != 599)
        QTRY_COMPARE_WITH_TIMEOUT(rig.tls.peer().requests().size(), 1, Wait);
    // The request has reached the service by now, so the cancel meets an upload in flight and not
    // a job still in the queue.
    if (httpStatus == 499) {
        QVERIFY(rig.uploader().isHomeScreenBackgroundRunning());
        rig.uploader().cancelHomeScreenBackground();
    }

    QTRY_COMPARE_WITH_TIMEOUT(rig.finalReports(), 1, Wait);
    const RecordedReport &last = rig.recorder.reports.last();
    QCOMPARE(last.message, message);
    QCOMPARE(last.error, error);
    QCOMPARE(last.status, status);
    QCOMPARE(last.cmd, Option);
    QCOMPARE(last.subopt, 0);
    QVERIFY(!rig.uploader().isHomeScreenBackgroundRunning());
    // Shows that the limit ended the transfer: the service had sent more than MaxReplyBytes by
    // then.
    if (httpStatus == 0) // the device streamed well past what the uploader took
        QVERIFY(rig.tls.peer().endlessBytesSent() > _HomeScreenBackgroundUploader::MaxReplyBytes);
}

void tst_HomeScreenBackgroundUploader::replyWithoutBufferStillReports()
{
    Rig rig;
    QVERIFY(rig.ok);
    // A normal reset runs first and gives one final report, so the direct callback below must
    // bring the count to exactly two.
    rig.uploader().resetHomeScreenBackground();
    QTRY_COMPARE_WITH_TIMEOUT(rig.finalReports(), 1, Wait);

    // A reply whose request carries no reply buffer still ends its operation.
    RESTfulParam request(QStringLiteral("127.0.0.1"), 1, nullptr);
    // The code tells the callback which operation the reply belongs to; ResetCode makes the report
    // come out as 455.1.
    request.opt = _HomeScreenBackgroundUploader::ResetCode;
    _HomeScreenBackgroundUploader::restfulReplyCallback(&rig.uploader(), &request, 400);
    // No waiting here, because the callback is called directly and must report before it returns.
    QCOMPARE(rig.finalReports(), 2);
    QCOMPARE(rig.briefs().last(), QStringLiteral("455.1 3 error -"));
}

void tst_HomeScreenBackgroundUploader::oneRequestAtATime()
{
    Rig rig;
    QVERIFY(rig.ok);
    // A stalled service keeps a request unanswered, so it stays in flight until the test cancels
    // it.
    rig.tls.setStalled(true);

    // Two jobs in one pass: the first goes out, the second waits in the queue, not refused.
    rig.uploader().uploadHomeScreenBackground(twoPictures());
    rig.uploader().resetHomeScreenBackground();
    QTRY_COMPARE_WITH_TIMEOUT(rig.tls.peer().requests().size(), 1, Wait);
    // The reset is still in the queue and has neither been sent nor refused; a refusal would show
    // as status 4 in the next check.
    QCOMPARE(rig.uploader().queuedJobs(), 1);
    QCOMPARE(rig.briefs().filter(QStringLiteral(" 4 ")).size(), 0);

    // The reply of the first (cancelled) lets the second go.
    rig.uploader().cancelHomeScreenBackground();
    // The second request can appear only after the cancelled upload has been reported, which frees
    // the uploader for the next job.
    QTRY_COMPARE_WITH_TIMEOUT(rig.tls.peer().requests().size(), 2, Wait);
    QCOMPARE(rig.tls.peer().requests().last().target, "/download-server/v1/customizedbackground/reset");

    // A job taken while one is in flight is refused, and the one in flight goes on.
    rig.uploader().uploadHomeScreenBackground(twoPictures());
    // Unlike the reset before it, this upload is called when another request is already out, so it
    // ends with status 4 instead of waiting.
    QTRY_VERIFY_WITH_TIMEOUT(rig.briefs().contains(QStringLiteral("455.0 4 error -")), Wait);
    QCOMPARE(rig.recorder.reports.last().message, msg(56));
    QVERIFY(rig.uploader().isHomeScreenBackgroundRunning());
    QCOMPARE(rig.uploader().queuedJobs(), 0);

    // In order: upload started, upload ended by the cancel, reset started, second upload refused.
    // The reset has no final report, as the service still holds its request.
    const QStringList milestones{"455.0 1 ok -", "455.0 2 ok -", "455.1 1 ok -", "455.0 4 error -"};
    QCOMPARE(rig.milestones(), milestones);
}

void tst_HomeScreenBackgroundUploader::jobsThatCannotRunEndAtOnce_data()
{
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("message");
    QTest::newRow("device without custom backgrounds") << "unsupported" << getGeneralErrorMsg(10);
    QTest::newRow("no validator rules") << "no rules" << msg(45);
    QTest::newRow("refused by the rules") << "refused" << QStringLiteral("No permission.");
    // Unlike the other rows, this one is turned down by the HTTP client and not by the uploader's
    // own checks. The text is the general failure with error 3, here for sub-option 1.
    QTest::newRow("host the client refuses") << "bad host" << getOperationStatusMsg(Option, 1, 3, 3);
}

// Each row spoils one condition of an otherwise working Rig. In all four the job must end with a
// single status 4 report and without a request to the service.
void tst_HomeScreenBackgroundUploader::jobsThatCannotRunEndAtOnce()
{
    QFETCH(QString, why);
    QFETCH(QString, message);

    Rig rig;
    QVERIFY(rig.ok);
    if (why == QLatin1String("unsupported"))
        rig.handler.features.setFeature(DevDef::FEATURE_HOME_SCR_CUSTOM_BG, false);
    else if (why == QLatin1String("no rules"))
        rig.uploader().setDelegate(nullptr);
    else if (why == QLatin1String("refused"))
        rig.uploader().setDelegate(new Rules(message));
    else
        rig.handler.setIp(QStringLiteral("no such host!"));

    // Never from inside the call: a job queue is still busy starting the job then.
    rig.uploader().resetHomeScreenBackground();
    // Must be checked before the event loop runs again, as the report is expected soon after the
    // call has returned.
    QVERIFY(rig.recorder.reports.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(rig.recorder.reports.size(), 1, Wait);
    QCOMPARE(rig.briefs(), QStringList{"455.1 4 error -"});
    QCOMPARE(rig.recorder.reports.first().message, message);
    QVERIFY(!rig.uploader().isHomeScreenBackgroundRunning());
    QVERIFY(rig.tls.peer().requests().isEmpty());
}

void tst_HomeScreenBackgroundUploader::progressSteps_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QList<qint64>>("sent");
    QTest::addColumn<QStringList>("reported");

    // With a total of 100, bytes equal percent. 0, 1 and 2 stay below the step of 2.5 and are
    // skipped, 3 is reported, and 100 follows.
    QTest::newRow("steps below 2.5 wait, 100 always counts")
        << qint64(100) << QList<qint64>{0, 1, 2, 3, 100} << QStringList{"3.00", "100.00"};
    // 20 bytes are 2.0% and too little, 26 are 2.6% and reported. 45 is 1.9 above that and
    // skipped, 52 is 2.6 above and reported as 5.20; 74 adds only 2.2.
    QTest::newRow("each report needs 2.5 more than the last")
        << qint64(1000) << QList<qint64>{20, 26, 45, 52, 74, 1000} << QStringList{"2.60", "5.20", "100.00"};
    // 10 is lower than the last reported 50, so it is taken as a new start and reported at once.
    // From there 11 is one step short and 13, three more, is enough.
    QTest::newRow("a new upload below the last value starts over")
        << qint64(100) << QList<qint64>{50, 10, 11, 13} << QStringList{"50.00", "10.00", "13.00"};
    // With a total of 0 no percentage can be worked out, so even 100 sent bytes must not produce a
    // report.
    QTest::newRow("unknown total says nothing") << qint64(0) << QList<qint64>{0, 5, 100} << QStringList{};
}

void tst_HomeScreenBackgroundUploader::progressSteps()
{
    QFETCH(qint64, total);
    QFETCH(QList<qint64>, sent);
    QFETCH(QStringList, reported);

    // The callback is called directly and nothing is sent, so the servers play no part and rig.ok
    // is not checked.
    Rig rig;
    for (qint64 bytes : sent)
        _HomeScreenBackgroundUploader::restfulProgressCallback(&rig.uploader(), nullptr, total, bytes);
    QStringList seen;
    for (const RecordedReport &report : std::as_const(rig.recorder.reports)) {
        QCOMPARE(report.status, 1);
        QVERIFY(!report.error);
        QVERIFY(report.message.startsWith(msg(95) + u' '));
        // Cuts off message 95 with its space in front and the percent sign at the end, so
        // "Uploading 3.00%" leaves "3.00".
        seen.append(report.message.mid(msg(95).size() + 1).chopped(1));
    }
    QCOMPARE(seen, reported);
}

void tst_HomeScreenBackgroundUploader::progressTextRoundTrip()
{
    QCOMPARE(_HomeScreenBackgroundUploader::progressText(42.5), QStringLiteral("Uploading 42.50%"));
    bool ok = false;
    QCOMPARE(_HomeScreenBackgroundUploader::percentFromProgressText(QStringLiteral("Uploading 42.50%"), &ok), 42.5);
    QVERIFY(ok);
    // None of these is a percentage of an upload: a count, a number that is not finite, a missing
    // number and a different verb. Each must give 0.0 with ok set to false.
    for (const char *other : {"Uploading 3/4", "Uploading nan%", "Uploading %", "Downloading 5.00%"}) {
        // Set to true before each call, so that a false afterwards can come only from the
        // function.
        ok = true;
        QCOMPARE(_HomeScreenBackgroundUploader::percentFromProgressText(QLatin1String(other), &ok), 0.0);
        QVERIFY2(!ok, other);
    }
}

void tst_HomeScreenBackgroundUploader::queuedJobFollowsProgressEndToEnd()
{
    // No Rig here: the job is created with a shared pointer to its handler, while a Rig holds its
    // handler as a plain member.
    auto handler = QSharedPointer<FakeJobHandler>::create(QStringLiteral("127.0.0.1"));
    handler->features.setFeature(DevDef::FEATURE_HOME_SCR_CUSTOM_BG, true);
    handler->features.setFeature(DevDef::FEATURE_SECURE_DL_SERVER, true);
    handler->useUploader().setDelegate(new Rules);
    SimulatedDownloadServer server(std::make_shared<SimulatedDeviceState>(), true);
    QVERIFY(server.listen(0));
    // The secure feature is on, so the upload goes to the first port; the second, for the plain
    // service, is just a filler.
    handler->useUploader().setPorts(server.port(), 1);

    homescreenconfig::BackgroundSetting setting;
    // 256 KiB make a step of 2.5% about 6,554 bytes, which leaves room for reports between 0 and
    // 100.
    setting.images = {{QStringLiteral("big.png"), QByteArray(256 * 1024, 'x')}};
    auto job = QSharedPointer<HomeScreenBackgroundSequenceDelegate>::create(handler, QStringLiteral("ID"), setting);

    // What the job knows each time its device reports.
    struct Watcher final : InteractiveCmdHandler::ReplyListener
    {
        // Reads the job's progress and not the report's text, so the list shows whether the job
        // has taken in what its device reported.
        void onReport(const QString &, bool, int, int, int, const QByteArray *) override { progress.append(job->progress()); }
        QSharedPointer<SequenceDelegate> job;
        QList<double> progress;
    };
    auto *watcher = new Watcher;
    watcher->job = job;
    handler->setReplyListener(watcher, -1, nullptr);

    SequentialOperation queue(1);
    queue.start();
    // A result of 0 means the queue accepted the job.
    QCOMPARE(queue.addSequenceDelegate(job), 0);
    QTRY_COMPARE_WITH_TIMEOUT(job->state(), int(SequenceDelegate::e_Finished), Wait);
    QCOMPARE(job->progress(), 100.0);
    QCOMPARE(server.pictures().size(), 1);
    QCOMPARE(server.pictures().first().data.size(), 256 * 1024);
    // A copy, taken before the listener is removed at the end.
    const QList<double> seen = watcher->progress;
    // At least one value strictly between 0 and 100 proves that progress arrived during the
    // upload. How many there are depends on timing, so the number is not checked.
    QVERIFY(std::any_of(seen.cbegin(), seen.cend(), [](double p) { return p > 0.0 && p < 100.0; }));
    // Equal neighbours pass, but progress must not go back within one upload.
    QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));
    QVERIFY(queue.allFinished());
    handler->clearReplyListener();
}

QTEST_GUILESS_MAIN(tst_HomeScreenBackgroundUploader)
#include "tst_homescreenbackgrounduploader.moc"
