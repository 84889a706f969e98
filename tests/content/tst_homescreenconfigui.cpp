/*
 * Tests the home-screen page and its two delegates, one sending a layout to the devices and one
 * queueing background uploads, with simulated devices at the other end. The delegates report
 * through callbacks made of a function and a context pointer, which lead to a Recorder or to the
 * page. Background jobs live in one process-wide queue and are looked up by device ID, so
 * cleanup() empties it after each test. Some tests fix job states by hand with standing jobs,
 * others let uploads run against simulated servers. The page learns of job states by polling, so
 * checks on its message line during a run are retried.
 */
#include "content/homescreenconfig.h"
#include "content/homescreenconfigui.h"

#include "command/sequence/homescreenbackgroundsequencedelegate.h"
#include "command/sequence/homescreenbackgroundsequentialoperation.h"
#include "core/messages.h"
#include "devopt/devicexmldata.h"
#include "peers/device/simulateddatachannel.h"
#include "support/contentfleet.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

using namespace __homescreenconfigui;

// Milliseconds, and an upper limit only: the retrying macros go on as soon as their condition
// holds.
constexpr int Wait = 10000;

// Expected texts come from the program's own message table by number, so the tests do not depend
// on the wording.
QString msg(int id)
{
    return Messages::getInstance()->get(id);
}

// The queue is a singleton shared with the code under test, so jobs left in it would be seen by
// the next test.
SequentialOperation *backgroundQueue()
{
    return HomeScreenBackgroundSequentialOperation::getInstance();
}

const QString Password = QStringLiteral("Secret 12");

// The bytes are not a real picture. That is enough here, because the tests check that name, bytes
// and duration arrive as given and decode nothing.
homescreenconfig::BackgroundSetting pictures(const QString &name)
{
    homescreenconfig::BackgroundSetting setting;
    setting.duration = 3;
    setting.images.append({ name, QByteArray("png bytes") });
    return setting;
}

// What the page's delegates report back, recorded.
struct Recorder {
    int done = 0;
    // One entry per report: device, kind and percentage. Kind 1 stands for an upload, 2 for
    // waiting and 0 for idle, as the rows of messageLine_data() show.
    QList<std::tuple<Device *, int, double>> progress;

    // Static, because a callback carries a plain function and an untyped context; the context must
    // be a Recorder, or the cast is invalid.
    static void onDone(void *context) { ++static_cast<Recorder *>(context)->done; }
    static void onProgress(void *context, Device *device, int kind, double percent)
    {
        static_cast<Recorder *>(context)->progress.append({ device, kind, percent });
    }
    // The callback keeps a bare pointer to this Recorder, so the Recorder has to outlive the
    // delegate. The tests declare it first for that reason.
    DoneCallback doneCallback() { return { &Recorder::onDone, this }; }
    ProgressCallback progressCallback() { return { &Recorder::onProgress, this }; }
};

// Looks the editor up by its object name and returns null when the page has no such child.
homescreenconfig::homescreenconfig *editorOf(homescreenconfigui &page)
{
    return page.findChild<homescreenconfig::homescreenconfig *>(QStringLiteral("wgHomeScreenConfig"));
}

} // namespace

// The home-screen page over several devices: its message line and heights, and its two delegates
// against simulated devices through the program's devices and the background job queue.
class tst_homescreenconfigui : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ContentFleet::setUpRoutineTiming(); }
    // Runs after every test, also a failed one, when the test's local fleet has already been
    // destroyed. Removal may take a while for a job that is still busy, so the test waits until
    // the queue is empty.
    void cleanup()
    {
        backgroundQueue()->removeAllSequenceDelegates();
        QTRY_VERIFY_WITH_TIMEOUT(backgroundQueue()->sequenceDelegates().isEmpty(), Wait);
    }

    void messageLine_data();
    void messageLine();
    void finishedShownOnceAfterEarlierActivity();
    void heights_data();
    void heights();
    void titleNamesOneDevice_data();
    void titleNamesOneDevice();
    void layoutGoesToEveryDeviceThenCloses();
    void refusedPasswordSendsAndQueuesNothing_data();
    void refusedPasswordSendsAndQueuesNothing();
    void backgroundJobsOnlyForDevicesWithoutOne();
    void cancelAndCancelAll();
    void uploadStateCountsAndReport();
    void failedJobShowsFailNotFinished();
    void backgroundReachesEveryDeviceInTurn();
    void restfulPreferredDeviceTakesLayoutAndBackground();
};

// A null text means that the report must leave the line as it was, and a bar of -1 that the
// progress bar is hidden.
void tst_homescreenconfigui::messageLine_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("text"); // with "ID" for the device ID; null: unchanged
    QTest::addColumn<int>("bar"); // -1 hidden

    // The text keeps the fraction while the bar takes the whole part: 42.5 becomes 42.
    QTest::newRow("uploading") << 1 << 42.5 << "[ID] " + msg(95) + " 42.5%" << 42;
    // Six significant digits, not six decimals: 12.3456789 is shown as 12.3457.
    QTest::newRow("uploading, precision 6") << 1 << 12.3456789 << "[ID] " + msg(95) + " 12.3457%" << 12;
    // NaN compares unequal to 0, so this counts as an upload and not as waiting, and the bar
    // stands at 0.
    QTest::newRow("uploading NaN is not 0") << 1 << std::nan("") << "[ID] " + msg(95) + " nan%" << 0;
    // A running job without progress yet is shown as waiting, with no "0%" and no bar.
    QTest::newRow("running at 0% waits") << 1 << 0.0 << "[ID] " + msg(51) << -1;
    QTest::newRow("waiting") << 2 << 0.0 << "[ID] " + msg(51) << -1;
    // Kind 2 is expected with 0 percent; with any other value the report is ignored and the line
    // stays as it was.
    QTest::newRow("waiting with a percentage") << 2 << 30.0 << QString() << -1;
    QTest::newRow("idle without earlier activity") << 0 << 0.0 << QString() << -1;
}

void tst_homescreenconfigui::messageLine()
{
    QFETCH(int, kind);
    QFETCH(double, percent);
    QFETCH(QString, text);
    QFETCH(int, bar);

    ContentFleet fleet;
    QVERIFY(fleet.start(1, QString()));
    homescreenconfigui page;
    auto *line = page.findChild<QLabel *>(QStringLiteral("lbMsg"));
    auto *progress = page.findChild<QProgressBar *>(QStringLiteral("pbMsg"));
    QVERIFY(line && progress);
    // A marker text: if it is still there after the report, the line was not touched.
    line->setText(QStringLiteral("before"));

    page.showUploadProgress(fleet.devices.constFirst(), kind, percent);
    // replace() changes a string in place, so it works on a copy of the fetched text.
    QCOMPARE(
        line->text(), text.isNull() ? QStringLiteral("before") : QString(text).replace("ID", fleet.id(0)));
    if (!text.isNull())
        QCOMPARE(line->styleSheet(), QStringLiteral("color: blue;"));
    // The page is never shown in this test, so isVisible() would be false in every row;
    // isVisibleTo() asks whether the bar would appear along with the page.
    QCOMPARE(progress->isVisibleTo(&page), bar >= 0);
    if (bar >= 0)
        QCOMPARE(progress->value(), bar);

    // Every report restarts the clearing timer; when it runs out the line is empty.
    QVERIFY(page.messageTimer()->isActive());
    QCOMPARE(page.messageTimer()->interval(), homescreenconfigui::MessageTimeoutMs);
    // Fires the timer's signal by name, since timeout is a private signal that cannot be emitted
    // from outside. This saves waiting for the whole interval.
    QVERIFY(QMetaObject::invokeMethod(page.messageTimer(), "timeout"));
    QVERIFY(line->text().isEmpty());
    QVERIFY(!progress->isVisibleTo(&page));
}

// The finished message needs activity beforehand, either a job running when the page opens or an
// upload reported to the open page, and it uses that activity up.
void tst_homescreenconfigui::finishedShownOnceAfterEarlierActivity()
{
    ContentFleet fleet;
    QVERIFY(fleet.start(1, QString()));
    const auto job = fleet.standingJob(0, backgroundQueue());
    QVERIFY(job);
    // The job must be running before the page is constructed, because this part is about activity
    // found at opening.
    QVERIFY(backgroundQueue()->runningCount() == 1);

    homescreenconfigui page;
    auto *line = page.findChild<QLabel *>(QStringLiteral("lbMsg"));
    // The idle report turns the earlier activity into the finished text and a full bar.
    page.showUploadProgress(nullptr, 0, 0.0);
    QCOMPARE(line->text(), msg(49));
    QCOMPARE(page.findChild<QProgressBar *>(QStringLiteral("pbMsg"))->value(), 100);
    line->clear();
    // The activity is used up, so the same report now leaves the cleared line empty.
    page.showUploadProgress(nullptr, 0, 0.0);
    QVERIFY(line->text().isEmpty());

    // An upload the open page saw is told when it ends, once, like one running at opening.
    page.showUploadProgress(fleet.devices.constFirst(), 1, 50.0);
    page.showUploadProgress(nullptr, 0, 0.0);
    QCOMPARE(line->text(), msg(49));
    line->clear();
    page.showUploadProgress(nullptr, 0, 0.0);
    QVERIFY(line->text().isEmpty());
}

// The extra is subtracted from the section's height, so one section loses 3 pixels and two
// sections gain 32. An open layout section without hints comes to 310 that way: 310 - 3 = 307 and
// 310 + 32 = 342.
void tst_homescreenconfigui::heights_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("usageInfo");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<int>("height");

    // The page's title bar is 32 pixels high: extra is 35 - 32 = 3 for one section, -32 for both.
    QTest::newRow("layout, how-to-present off") << 1 << 1 << false << false << 307;
    // The opened hints add 90 pixels: 397 - 307.
    QTest::newRow("layout, how-to-present on") << 1 << 1 << true << false << 397;
    QTest::newRow("both, layout open") << 3 << 1 << false << false << 342;
    QTest::newRow("background, default") << 2 << 2 << false << false << 227;
    // The user-defined choice opens the picture list, which makes the section 485 pixels high: 485
    // + 32 = 517.
    QTest::newRow("both, user-defined background") << 3 << 2 << false << true << 517;
    QTest::newRow("collapsed") << 3 << 0 << false << false << 200;
}

void tst_homescreenconfigui::heights()
{
    QFETCH(int, option);
    QFETCH(int, mode);
    QFETCH(bool, usageInfo);
    QFETCH(bool, custom);
    QFETCH(int, height);

    homescreenconfigui page;
    page.setOption(option);
    page.show();
    // The height depends on which parts are visible, and that is settled only in a window that is
    // really shown.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    homescreenconfig::homescreenconfig *editor = editorOf(page);
    QVERIFY(editor);
    homescreenconfig::LayoutOptions layout;
    layout.usageInfo = usageInfo;
    editor->applyLayoutOptions(layout);
    // The section is opened before the radio button in it is clicked, as a user would have to do
    // it.
    editor->setMode(mode);
    if (custom)
        editor->findChild<QRadioButton *>(QStringLiteral("rbHomeScrBgCustomBG"))->click();
    // Called directly, so the height is worked out at this point whether or not one of the steps
    // above sent the change signal.
    page.slot_onHomeScreenConfigSettingsChanged();
    QCOMPARE(page.height(), height);
}

void tst_homescreenconfigui::titleNamesOneDevice_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one device: named") << 1;
    QTest::newRow("two devices: the selection") << 2;
}

// Opened for one device, the page's title names it by its id and address; opened for several, it
// names the selection and no device.
void tst_homescreenconfigui::titleNamesOneDevice()
{
    QFETCH(int, count);
    ContentFleet fleet;
    QVERIFY(fleet.start(count, Password));
    homescreenconfigui page;
    page.setOption(3);
    // Multi-device mode is on in both rows, so the title has to follow the number of devices and
    // not the mode.
    page.setMultiDeviceMode(true);
    page.setDevices(fleet.devices);
    const QString title = page.findChild<QLabel *>(QStringLiteral("label_Title"))->text();
    const Device *first = fleet.devices.constFirst();
    // The expected form is the page title, " - ", the device ID and the address in parentheses.
    const QString named = msg(272) + QStringLiteral(" - ") + first->getInfo(Device::DeviceInfo::e_Device_ID)
                          + QStringLiteral(" (") + first->getInfo(Device::DeviceInfo::e_Device_IP) + QLatin1Char(')');
    if (count == 1)
        QCOMPARE(title, named);
    else
        QVERIFY2(title.startsWith(msg(272)) && !title.contains(first->getInfo(Device::DeviceInfo::e_Device_IP)),
                 qPrintable(title));
}

// Follows one layout from apply() through the password prompt and the closing page to the data
// channel of each device.
void tst_homescreenconfigui::layoutGoesToEveryDeviceThenCloses()
{
    ContentFleet fleet;
    QVERIFY(fleet.start(3, Password));
    // Installed for as long as it lives, so it has to exist before apply() asks for the password.
    ScriptedPrompter prompter;
    prompter.accept = true;
    prompter.password = Password;

    homescreenconfigui page;
    page.setOption(1);
    page.setMultiDeviceMode(true);
    page.setDevices(fleet.devices);
    QSignalSpy closing(&page, &homescreenconfigui::sig_aboutToClose);
    page.show();

    homescreenconfig::LayoutOptions options;
    options.deviceName = options.hasDeviceName = true;
    options.wifi = options.hasWifi = true;
    // The done callback is the page's own closePage(), passed through an adapter with the page as
    // context, so the page must still exist when apply() calls it.
    _HomeScreenConfigDelegate delegate(
        fleet.devices, { &CallbackAdapters::forward<&homescreenconfigui::closePage>, &page });
    delegate.apply(options);
    // One prompt serves all three devices, which share the password.
    QCOMPARE(prompter.prompts, 1);
    // The page closes within apply() and does not wait for the devices; the arrival of the layout
    // is therefore retried further down.
    QCOMPARE(closing.size(), 1);
    QVERIFY(!page.isVisible());

    const QByteArray document = DevDef::toDeviceHomeScreenConfigXmlData(options);
    for (const auto &channel : fleet.channels) {
        // A channel may carry other requests as well, so it is enough that one of them has exactly
        // this payload.
        QTRY_VERIFY_WITH_TIMEOUT(
            std::any_of(channel->requests().cbegin(), channel->requests().cend(),
                [&](const SimulatedDataChannel::Request &r) { return r.payload == document; }),
            Wait);
    }
}

void tst_homescreenconfigui::refusedPasswordSendsAndQueuesNothing_data()
{
    QTest::addColumn<QString>("operation");
    for (const char *operation : { "layout", "background", "reset" })
        QTest::newRow(operation) << QString::fromLatin1(operation);
}

void tst_homescreenconfigui::refusedPasswordSendsAndQueuesNothing()
{
    QFETCH(QString, operation);
    ContentFleet fleet;
    QVERIFY(fleet.start(2, Password));
    ScriptedPrompter prompter;
    // The user dismisses the prompt.
    prompter.accept = false;
    Recorder recorder;

    // The delegates are temporaries and are gone once the statement ends, so all that remains to
    // check is what they left in the recorder and the queue.
    if (operation == QLatin1String("layout"))
        _HomeScreenConfigDelegate(fleet.devices, recorder.doneCallback())
            .apply(homescreenconfig::LayoutOptions {});
    else if (operation == QLatin1String("background"))
        _HomeScreenBGDelegate(fleet.devices, recorder.doneCallback(), recorder.progressCallback())
            .apply(pictures(QStringLiteral("a.png")));
    else
        _HomeScreenBGDelegate(fleet.devices, recorder.doneCallback(), recorder.progressCallback()).reset();
    QCOMPARE(prompter.prompts, 1);
    // The done callback means that something was sent or queued. After a refusal it must stay
    // silent, or a page wired to it would close.
    QCOMPARE(recorder.done, 0);
    QVERIFY(backgroundQueue()->sequenceDelegates().isEmpty());

    // A wrong password is refused the same way.
    prompter.accept = true;
    prompter.password = QStringLiteral("wrong");
    // The recorder is the same as before, so a count of 0 afterwards covers both attempts.
    _HomeScreenConfigDelegate(fleet.devices, recorder.doneCallback())
        .apply(homescreenconfig::LayoutOptions {});
    QCOMPARE(recorder.done, 0);
    // No connection at all, so the refusal comes before any contact with the data channels and not
    // halfway through.
    for (const auto &channel : fleet.channels)
        QCOMPARE(channel->connectionCount(), 0);
}

// A job already registered for a device takes precedence, whatever its state: apply() and reset()
// fill gaps but replace nothing.
void tst_homescreenconfigui::backgroundJobsOnlyForDevicesWithoutOne()
{
    ContentFleet fleet;
    QVERIFY(fleet.start(3, QString()));
    Recorder recorder;
    // The uploads of devices 0 and 2 never end, so their new jobs are still in the queue when they
    // are examined.
    fleet.stickBackgroundUploads(0);
    fleet.stickBackgroundUploads(2);

    // Device 1 has an ended job that runs no more: it keeps it and gets nothing new.
    const auto ended = fleet.standingJob(1, backgroundQueue());
    QVERIFY(ended);
    // Sets the end state by hand while the job stays registered, which separates having a job from
    // having an active one.
    ended->stand(SequenceDelegate::e_Finished, false);
    _HomeScreenBGDelegate delegate(fleet.devices, recorder.doneCallback(), recorder.progressCallback());
    delegate.apply(pictures(QStringLiteral("first.png")));
    // Called once for the whole selection, even though device 1 was passed over.
    QCOMPARE(recorder.done, 1);

    // Compares pointers, so an equal but newly created job would not pass. The cast only brings
    // both sides to the same type.
    QCOMPARE(backgroundQueue()->sequenceDelegate(fleet.id(1)), ended.staticCast<SequenceDelegate>());
    QCOMPARE(ended->state(), int(SequenceDelegate::e_Finished));
    for (int i : { 0, 2 }) {
        // The dynamic cast gives null for a missing job and also for one of another type, so a
        // single check covers both.
        const auto job = backgroundQueue()
                             ->sequenceDelegate(fleet.id(i))
                             .dynamicCast<HomeScreenBackgroundSequenceDelegate>();
        QVERIFY(job);
        QCOMPARE(job->setting().images.value(0).fileName, QStringLiteral("first.png"));
    }
    // A second apply or a reset leaves every device with the job it has.
    const QList<QSharedPointer<SequenceDelegate>> before = backgroundQueue()->sequenceDelegates();
    // The lists must hold the same pointers in the same order, so a reset may not swap a queued
    // upload for a reset job either.
    delegate.reset();
    QCOMPARE(backgroundQueue()->sequenceDelegates(), before);
}

// cancel() reaches the jobs of the delegate's own devices, cancelAll() every job in the shared
// queue.
void tst_homescreenconfigui::cancelAndCancelAll()
{
    ContentFleet fleet;
    QVERIFY(fleet.start(3, QString()));
    Recorder recorder;
    for (int i = 0; i < 3; ++i)
        QVERIFY(fleet.standingJob(i, backgroundQueue()));

    // The page's devices are 0 and 1; device 2's job belongs to another page.
    _HomeScreenBGDelegate delegate(
        fleet.devices.mid(0, 2), recorder.doneCallback(), recorder.progressCallback());
    delegate.cancel();
    QVERIFY(!backgroundQueue()->sequenceDelegate(fleet.id(0)));
    QVERIFY(!backgroundQueue()->sequenceDelegate(fleet.id(1)));
    QVERIFY(backgroundQueue()->sequenceDelegate(fleet.id(2)));
    delegate.cancelAll();
    QVERIFY(backgroundQueue()->sequenceDelegates().isEmpty());
}

// uploadState() does two things in one call: it returns the counts for the buttons and sends one
// progress report for the message line.
void tst_homescreenconfigui::uploadStateCountsAndReport()
{
    ContentFleet fleet;
    QVERIFY(fleet.start(5, QString()));
    Recorder recorder;
    for (int i : { 0, 1, 2, 4 })
        fleet.supportCustomBackgrounds(i);

    // 0 runs (the queue started it), 1 and 2 wait, 3 has no job and no support, 4 is ready.
    const auto first = fleet.standingJob(0, backgroundQueue());
    const auto second = fleet.standingJob(1, backgroundQueue());
    const auto third = fleet.standingJob(2, backgroundQueue());
    QVERIFY(first && second && third);
    // The queue has started the first job by itself and keeps the others waiting; the counts below
    // rest on this.
    QVERIFY(first->isRunning() && second->isPending() && third->isPending());
    first->stand(SequenceDelegate::e_Running, false, 42.5);

    _HomeScreenBGDelegate delegate(fleet.devices, recorder.doneCallback(), recorder.progressCallback());
    homescreenconfig::UploadState state = delegate.uploadState();
    const QList<int> counts { state.availableCount, state.queueRunningCount, state.queueWaitingCount,
        state.readyCount, state.runningCount, state.waitingCount };
    // Four devices support pictures, one job runs and two wait, so 4 - 1 - 2 = 1 is available and
    // device 4 is the one ready. The queue totals equal the page's own counts because all jobs
    // belong to this fleet.
    QCOMPARE(counts, (QList<int> { 4 - 1 - 2, 1, 2, 1, 1, 2 }));
    // One report per call although three devices have jobs, and the running one is chosen.
    QCOMPARE(recorder.progress.size(), 1);
    QCOMPARE(recorder.progress.constLast(), std::make_tuple(fleet.devices.at(0), 1, 42.5));

    // Without a running job the last waiting device of the list is reported.
    backgroundQueue()->removeSequenceDelegateByKey(fleet.id(0));
    delegate.uploadState();
    // Only the device is compared here; kind and percentage are left open.
    QCOMPARE(std::get<0>(recorder.progress.constLast()), fleet.devices.at(1));
    // This delegate knows devices 2 to 4 and so cannot report device 1, whose job is still in the
    // queue. The waiting device 2 is reported with kind 2.
    _HomeScreenBGDelegate(fleet.devices.mid(2), recorder.doneCallback(), recorder.progressCallback())
        .uploadState();
    QCOMPARE(recorder.progress.constLast(), std::make_tuple(fleet.devices.at(2), 2, 0.0));

    // The queue empty: nothing to report.
    backgroundQueue()->removeAllSequenceDelegates();
    state = delegate.uploadState();
    // With no jobs left, all four devices that support pictures are ready again.
    QCOMPARE(state.readyCount, 4);
    // The cast gives the tuple element the type Device *; a plain nullptr would make a tuple of
    // another type that does not match the recorded one.
    QCOMPARE(recorder.progress.constLast(), std::make_tuple(static_cast<Device *>(nullptr), 0, 0.0));
}

void tst_homescreenconfigui::failedJobShowsFailNotFinished()
{
    ContentFleet fleet;
    QVERIFY(fleet.start(2, QString()));
    // The test keeps both jobs in shared pointers, so they stay alive after the queue has let them
    // go and their state can still be set.
    const auto failing = fleet.standingJob(0, backgroundQueue());
    const auto other = fleet.standingJob(1, backgroundQueue());
    QVERIFY(failing && other);

    homescreenconfigui page;
    page.setOption(2);
    page.setDevices(fleet.devices);
    auto *line = page.findChild<QLabel *>(QStringLiteral("lbMsg"));
    homescreenconfig::homescreenconfig *editor = editorOf(page);
    // The page polls while the first device uploads; then that job fails and the batch ends.
    editor->scheduleRefresh();
    // The page has to notice the activity first; only then is the later end of the batch something
    // for it to report.
    QTRY_VERIFY_WITH_TIMEOUT(line->text().contains(fleet.id(0)), Wait);
    // The jobs leave the queue before their end states are set, so the page has to judge them by
    // more than the queue's list. The success of the second job must not cover up the failure of
    // the first.
    backgroundQueue()->removeAllSequenceDelegates();
    failing->stand(SequenceDelegate::e_Error, false);
    other->stand(SequenceDelegate::e_Finished, false);
    editor->scheduleRefresh();
    QTRY_COMPARE_WITH_TIMEOUT(line->text(), "[" + fleet.id(0) + "] " + msg(4), Wait);
    QCOMPARE(line->styleSheet(), QStringLiteral("color: red;"));
}

// Runs three uploads through the queue with the middle one failing, while the page looks on by
// polling.
void tst_homescreenconfigui::backgroundReachesEveryDeviceInTurn()
{
    ContentFleet fleet;
    QVERIFY(fleet.start(3, QString()));
    std::vector<std::unique_ptr<SimulatedDownloadServer>> servers;
    for (int i = 0; i < 3; ++i) {
        servers.push_back(fleet.serveBackgrounds(i));
        QVERIFY(servers.back());
    }
    // The second device answers with HTTP 500, so its job ends in an error and the third must
    // still get its turn.
    servers.at(1)->setReplyStatus(500);
    // The first upload waits until the page has seen the batch.
    servers.at(0)->setHeld(true);

    homescreenconfigui page;
    page.setOption(2);
    page.setDevices(fleet.devices);
    auto *line = page.findChild<QLabel *>(QStringLiteral("lbMsg"));
    Recorder recorder;
    // This delegate is separate from the page: its reports go to the recorder, while the page
    // follows the same queue through its own refresh.
    _HomeScreenBGDelegate delegate(fleet.devices, recorder.doneCallback(), recorder.progressCallback());
    delegate.apply(pictures(QStringLiteral("lobby.png")));
    // Ended jobs leave the queue, so the test holds them.
    QList<QSharedPointer<SequenceDelegate>> jobs;
    for (int i = 0; i < 3; ++i) {
        jobs.append(backgroundQueue()->sequenceDelegate(fleet.id(i)));
        QVERIFY(jobs.constLast());
    }

    // The queue runs one upload at a time; the page follows whichever device uploads.
    editorOf(page)->scheduleRefresh();
    QTRY_VERIFY_WITH_TIMEOUT(line->text().contains(fleet.id(0)), Wait);
    // The page may see the upload start before the device has all of it: only a held reply goes
    // when released.
    QTRY_COMPARE_WITH_TIMEOUT(servers.at(0)->peer().heldReplies(), 1, Wait);
    // While the first upload hangs, the other two devices must not have received anything.
    QCOMPARE(servers.at(1)->uploadCount() + servers.at(2)->uploadCount(), 0);
    servers.at(0)->peer().releaseHeld();
    int mostRunning = 0;
    // The line's texts as the run goes; a message stands for a few seconds only.
    QSet<QString> texts;
    // The condition also takes samples: each time it is evaluated it notes how many jobs run and
    // what the line says. It becomes true once every job has finished or failed.
    const auto ended = [&] {
        int running = 0;
        bool all = true;
        for (const QSharedPointer<SequenceDelegate> &job : std::as_const(jobs)) {
            running += job->isRunning() ? 1 : 0;
            all = all && (job->state() == SequenceDelegate::e_Finished || job->state() == SequenceDelegate::e_Error);
        }
        mostRunning = std::max(mostRunning, running);
        texts.insert(line->text());
        return all;
    };
    // Three times the usual limit, one share for each upload.
    QVERIFY(QTest::qWaitFor(ended, 3 * Wait));
    // Exactly 1 says two things: no two jobs were seen running together, and at least one was seen
    // running at all.
    QCOMPARE(mostRunning, 1);

    for (int i : { 0, 2 }) {
        QCOMPARE(jobs.at(i)->state(), int(SequenceDelegate::e_Finished));
        QCOMPARE(jobs.at(i)->progress(), 100.0);
        QCOMPARE(servers.at(i)->pictures().size(), 1);
        // The service takes file names with the trailing "_" of its wire format.
        QCOMPARE(servers.at(i)->pictures().first().fileName, QStringLiteral("lobby.png_"));
        QCOMPARE(servers.at(i)->pictures().first().data, QByteArray("png bytes"));
        // The duration set by pictures().
        QCOMPARE(servers.at(i)->duration(), 3);
    }
    QCOMPARE(jobs.at(1)->state(), int(SequenceDelegate::e_Error));
    // A refused upload is not repeated.
    QCOMPARE(servers.at(1)->uploadCount(), 1);

    // The page never reported the batch as a success; once it is over, the failed device is named
    // in red (before the message timer clears the line).
    QVERIFY(!texts.contains(msg(49)));
    QTRY_COMPARE_WITH_TIMEOUT(line->text(), "[" + fleet.id(1) + "] " + msg(4), Wait);
    QCOMPARE(line->styleSheet(), QStringLiteral("color: red;"));
    // The bar is full after a failure too; only the text and its colour tell the difference.
    QCOMPARE(page.findChild<QProgressBar *>(QStringLiteral("pbMsg"))->value(), 100);
}

// A device that prefers its RESTful handler, whose API has neither a home-screen layout nor
// background pictures: both travel on the legacy path and arrive.
void tst_homescreenconfigui::restfulPreferredDeviceTakesLayoutAndBackground()
{
    ContentFleet fleet;
    QVERIFY(fleet.start(1, Password, true));
    Device *device = fleet.devices.first();
    // Status 0 means that the password matched. The grant is given up front, as no prompter is
    // installed in this test to answer a prompt.
    QVERIFY(Device::checkPassword(device, Password, Device::e_GrantOnMatch).status == 0);
    const std::unique_ptr<SimulatedDownloadServer> server = fleet.serveBackgrounds(0);
    QVERIFY(server);
    // The picture service keeps the default credentials, which the uploader sends, while the
    // API takes the settings password.
    server->setPassword(QStringLiteral("tamarind"));

    homescreenconfig::LayoutOptions options;
    options.deviceName = options.hasDeviceName = true;
    // An empty done callback is allowed; the layout has to be sent without anyone to tell.
    _HomeScreenConfigDelegate layout(fleet.devices, {});
    layout.apply(options);
    const QByteArray document = DevDef::toDeviceHomeScreenConfigXmlData(options);
    const SimulatedDataChannel &channel = *fleet.channels.front();
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(channel.requests().cbegin(), channel.requests().cend(),
                                         [&](const SimulatedDataChannel::Request &r) { return r.payload == document; }),
                             Wait);

    Recorder recorder;
    _HomeScreenBGDelegate background(fleet.devices, recorder.doneCallback(), recorder.progressCallback());
    background.apply(pictures(QStringLiteral("lobby.png")));
    // Fetched and held right after apply(), because an ended job leaves the queue and could not be
    // looked up any more.
    const QSharedPointer<SequenceDelegate> job = backgroundQueue()->sequenceDelegate(fleet.id(0));
    QVERIFY(job);
    // Waits for either end, so a failed upload shows up at once as a wrong state in the next check
    // and not as a timeout.
    QTRY_VERIFY_WITH_TIMEOUT(job->state() == SequenceDelegate::e_Finished || job->state() == SequenceDelegate::e_Error, Wait);
    QCOMPARE(job->state(), int(SequenceDelegate::e_Finished));
    QCOMPARE(server->pictures().size(), 1);
}

// As the class is defined in this source file, its moc output has to be included after it.
QTEST_MAIN(tst_homescreenconfigui)
#include "tst_homescreenconfigui.moc"
