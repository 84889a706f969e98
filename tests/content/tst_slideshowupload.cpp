/*
 * Tests drive a Slideshow page against a ContentFleet and check the jobs it registers, the widgets
 * it shows and how the uploads end. Some tests start a fleet with peers that answer, so an upload
 * runs from the page through the signage queue to the device and back to the status view. Others
 * only list devices and pass hand-made status groups straight to the page's refresh, which makes
 * counts and percentages exact. The signage queue is one instance for the whole process, so every
 * test has to leave it empty. The page's widgets are reached by object name, so renaming one in
 * the form breaks the tests that look it up.
 */
#include "content/slideshow.h"

#include "command/sequence/slideshowsequentialoperation.h"
#include "command/sequence/slideshowsequncedelegate.h"
#include "core/messages.h"
#include "devopt/devicetype.h"
#include "support/contentfleet.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QTabWidget>
#include <QTimer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Upper limit in milliseconds for the polling checks. They return as soon as their condition
// holds, so a generous value costs time only when a test fails.
constexpr int Wait = 10000;
// The same string goes to the fleet and to the scripted answers, so an accepted prompt carries the
// password the devices were started with.
const QString Password = QStringLiteral("Secret 12");

// Jobs put here by one test would be seen by the next one, which is why cleanup() empties the
// queue.
SequentialOperation *signageQueue()
{
    return SlideshowSequentialOperation::getInstance();
}

// Keys come in queue order and are not sorted, so comparing the list also checks the order in
// which the jobs were registered.
QStringList queuedKeys()
{
    QStringList keys;
    for (const QSharedPointer<SequenceDelegate> &job : signageQueue()->sequenceDelegates())
        keys << job->key();
    return keys;
}

// The name has to map to a device type other than 0, since the status groups are filled per type;
// groupSummary() checks this before it goes on.
const QString Model = QStringLiteral("ZeloBeam-ZB-B8");

// Devices that only stand in the lists of the status view: nothing answers at their addresses.
void addListedDevices(ContentFleet &fleet, int count)
{
    for (int i = 0; i < count; ++i) {
        auto *info = new Device::DefaultDeviceInfo;
        info->setValue(Device::DeviceInfo::e_Device_IP, QStringLiteral("127.0.0.%1").arg(200 + i));
        info->setValue(Device::DeviceInfo::e_Device_ID, QStringLiteral("LISTED-%1").arg(i));
        info->setValue(Device::DeviceInfo::e_Device_Name, QStringLiteral("Listed %1").arg(i));
        info->setValue(Device::DeviceInfo::e_Device_FirmwareName, Model);
        // Appending in loop order makes the index in fleet.devices match the number in the ID. The
        // index lists of the data rows rely on that.
        fleet.devices.append(fleet.manager.addDevice(info, false));
    }
}

// Turns the index lists of the data rows into devices and keeps their order. Each index must exist
// in the fleet, because at() does not accept one out of range.
QList<Device *> pick(const ContentFleet &fleet, const QList<int> &indexes)
{
    QList<Device *> devices;
    for (int i : indexes)
        devices.append(fleet.devices.at(i));
    return devices;
}

// A status group of the fleet's devices of one type, the ones not listed busy being idle.
UploadStatusGroup scriptedGroup(const QString &name, const ContentFleet &fleet, int type,
    const QList<int> &uploading, const QList<int> &pending, const QList<int> &finished,
    const QList<int> &failed, const QList<int> &cancelled, const QList<int> &scheduled)
{
    UploadStatusGroup group;
    group.name = name;
    // A reference, so the lists filled below land in the group itself.
    UploadStatusGroup::TypeLists &lists = group.perType[type];
    lists.uploading = pick(fleet, uploading);
    lists.pending = pick(fleet, pending);
    // Every device of the fleet counts as a member, however few of them were scheduled. The totals
    // the tests expect are therefore the fleet's size.
    lists.all = fleet.devices;
    // Idle is derived from the two active lists only. With six devices, uploading { 1 } and
    // pending { 2 }, the idle ones are 0, 3, 4 and 5, even if some of them have a finished or
    // failed job in the history.
    for (Device *device : fleet.devices) {
        if (!lists.uploading.contains(device) && !lists.pending.contains(device))
            lists.idle.append(device);
    }
    group.types = { type };
    group.history.finished = pick(fleet, finished);
    group.history.failed = pick(fleet, failed);
    group.history.cancelled = pick(fleet, cancelled);
    // Scheduled is taken as given and not worked out from the other lists, so a caller has to name
    // the active and the ended devices here as well.
    group.history.scheduled = pick(fleet, scheduled);
    return group;
}

} // namespace

// Starting the signage upload for one device or a group: who gets a job in the signage queue,
// who is skipped, and the upload that waits for the media files to be copied first.
class tst_SlideshowUpload : public QObject {
    Q_OBJECT

private:
    // Shared by all tests of the run and deleted with the test object. A file copied into it by
    // one test is still there for the pages of later tests.
    QTemporaryDir _folder;

    // Each call gives a fresh page on the shared folder. The tests create it after their fleet, so
    // it is destroyed first and does not outlive the devices it points to.
    std::unique_ptr<Slideshow> newPage() { return std::make_unique<Slideshow>(_folder.path(), nullptr); }

private Q_SLOTS:
    // Runs once before the first test. A failed check here makes Qt Test skip all the others.
    void initTestCase()
    {
        QVERIFY(_folder.isValid());
        ContentFleet::setUpRoutineTiming();
    }
    // Runs after each test function and also after each data row. The check polls and keeps the
    // event loop running, so a removal that completes a little later still counts.
    void cleanup()
    {
        signageQueue()->removeAllSequenceDelegates();
        QTRY_VERIFY_WITH_TIMEOUT(signageQueue()->sequenceDelegates().isEmpty(), Wait);
    }

    void groupNeedsOnePasswordAndSkipsDevicesWithJobs();
    void oneDeviceNeedsSettingsAccess();
    void uploadWaitsForTheCopy();
    void openingShowsTheEditorOrTheStatus();
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row that slot adds.
    void replyCallback_data();
    void replyCallback();
    void statusDecidesSync_data();
    void statusDecidesSync();
    void statusColourIsRememberedAcrossPages();
    void playlistReachesEveryDeviceInTurn();
    void deviceLeavingMidUploadEndsCancelled();
    void groupSummary_data();
    void groupSummary();
    void deviceSummary_data();
    void deviceSummary();
    void tablesListEveryDeviceOnce();
    void globalStatusTogglesTheTables_data();
    void globalStatusTogglesTheTables();
};

// One prompt has to cover the whole group. The test goes through the answers of startUpload() in
// turn: -1 when nothing was registered, 0 when jobs went into the queue.
void tst_SlideshowUpload::groupNeedsOnePasswordAndSkipsDevicesWithJobs()
{
    ContentFleet fleet;
    QVERIFY(fleet.start(3, Password));
    ScriptedPrompter prompter;
    auto page = newPage();
    page->setUploadTargets(fleet.devices, QStringLiteral("Lab"), 1);

    // The prompter has not been told to accept yet, so the question is asked once and turned down.
    // Neither a job nor a running status timer may be left behind.
    QCOMPARE(page->startUpload(false), -1);
    QCOMPARE(prompter.prompts, 1);
    QVERIFY(signageQueue()->sequenceDelegates().isEmpty());
    QVERIFY(!page->statusTimer()->isActive());

    // Device 2 has an ended job: it is left out until the history is cleared.
    const auto ended = fleet.standingJob(1, signageQueue());
    QVERIFY(ended);
    // An ended job still counts for hasScheduledJob(), which is what keeps this device out of the
    // next start.
    ended->stand(SequenceDelegate::e_Finished, false);
    QVERIFY(Slideshow::hasScheduledJob(fleet.devices.at(1)));
    prompter.accept = true;
    prompter.password = Password;
    QCOMPARE(page->startUpload(false), 0);
    QCOMPARE(prompter.prompts, 2);
    // The standing job of device 1 was in the queue first, so it leads. The start then adds 0 and
    // 2 in fleet order and puts no second entry for 1.
    QCOMPARE(queuedKeys(), (QStringList { fleet.id(1), fleet.id(0), fleet.id(2) }));
    // The cast gives null for any other kind of job, so this checks that the page registers
    // slideshow jobs and not just some job under the right key.
    QVERIFY(signageQueue()->sequenceDelegate(fleet.id(0)).dynamicCast<SlideshowSequnceDelegate>());
    QVERIFY(page->statusTimer()->isActive());
    QCOMPARE(page->statusTimer()->interval(), 1000);

    // Everyone has a job now: a second start registers nothing.
    QCOMPARE(page->startUpload(false), -1);
    QCOMPARE(signageQueue()->sequenceDelegates().size(), 3);

    // The status sees the jobs of every device under the group of all devices.
    int active = -1;
    const QList<UploadStatusGroup> groups = page->collectUploadStatus(&active);
    QCOMPARE(groups.constLast().name, UploadStatusGroup::allName());
    QCOMPARE(groups.constLast().history.finished, QList<Device *> { fleet.devices.at(1) });
    // Scheduled includes ended jobs: the finished device 1 is counted here together with the two
    // new ones.
    QCOMPARE(groups.constLast().history.scheduled.size(), 3);
}

// For a single device the answer comes from the manager's authAnswer, and no ScriptedPrompter is
// set up. Status 1 refuses the upload and status 0 lets it go on.
void tst_SlideshowUpload::oneDeviceNeedsSettingsAccess()
{
    ContentFleet fleet;
    QVERIFY(fleet.start(1, Password));
    auto page = newPage();
    page->setUploadTarget(fleet.devices.constFirst(), 1);

    fleet.manager.authAnswer.status = 1;
    QCOMPARE(page->startUpload(false), -1);
    QVERIFY(signageQueue()->sequenceDelegates().isEmpty());

    fleet.manager.authAnswer.status = 0;
    fleet.manager.authAnswer.password = Password;
    QCOMPARE(page->startUpload(false), 0);
    QCOMPARE(queuedKeys(), QStringList { fleet.id(0) });
    // The device's job was queued: it is not scheduled twice.
    QCOMPARE(page->startUpload(false), -1);
    QCOMPARE(signageQueue()->sequenceDelegates().size(), 1);
}

// With files still to be copied, startUpload() returns 1, its third answer next to -1 and 0: the
// upload is put off, and the queue stays empty until the copy is done.
void tst_SlideshowUpload::uploadWaitsForTheCopy()
{
    ContentFleet fleet;
    QVERIFY(fleet.start(1, Password));
    fleet.manager.authAnswer.status = 0;
    fleet.manager.authAnswer.password = Password;
    // The picture must lie outside the page's folder, otherwise there would be nothing to copy.
    // The directory lives until the end of the test, so the source stays readable during the copy.
    QTemporaryDir sources;
    const QString picture = sources.filePath(QStringLiteral("hall.png"));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(picture));

    auto page = newPage();
    page->resetPage(1, QString());
    page->setUploadTarget(fleet.devices.constFirst(), 1);
    page->addPlaylistRow(picture, false);
    auto *status = page->findChild<QWidget *>(QStringLiteral("frmUploadingStatus"));
    QCOMPARE(page->startUpload(true), 1);
    // Checked right after the call, with no polling in between, to catch a job registered or a
    // status shown before the copy has finished.
    QVERIFY(signageQueue()->sequenceDelegates().isEmpty());
    QVERIFY(status->isHidden());
    // When the copy is done the upload goes on by itself, and its status shows as after a
    // "Sync" that needed no copy.
    QTRY_COMPARE_WITH_TIMEOUT(queuedKeys(), QStringList { fleet.id(0) }, Wait);
    // The copy keeps its file name and lands in the folder the page was created with.
    QVERIFY(QFile::exists(_folder.filePath(QStringLiteral("hall.png"))));
    QVERIFY(!status->isHidden());
    QCOMPARE(page->findChild<QTabWidget *>(QStringLiteral("twUploadingStatus"))->currentIndex(), 1);
    QVERIFY(page->findChild<QWidget *>(QStringLiteral("frmBtnAction"))->isHidden());
}

// Walks one page through its three openings: editor with an empty queue, status view with jobs in
// it, and the offer to clear the history once the jobs are gone.
void tst_SlideshowUpload::openingShowsTheEditorOrTheStatus()
{
    ContentFleet fleet;
    QVERIFY(fleet.start(2, QString()));
    auto page = newPage();
    auto *config = page->findChild<QWidget *>(QStringLiteral("frmConfig"));
    auto *status = page->findChild<QWidget *>(QStringLiteral("frmUploadingStatus"));
    auto *history = page->findChild<QWidget *>(QStringLiteral("frmUploadingResetHistory"));
    auto *title = page->findChild<QLabel *>(QStringLiteral("label_Title"));
    Device *first = fleet.devices.at(0);

    // Nothing queued anywhere: the playlist editor.
    QCOMPARE(page->openForDevice(first, 1), 0);
    // The page itself is never shown, so isVisible() would be false for every child. isHidden()
    // still tells whether the page has hidden this one explicitly.
    QVERIFY(!config->isHidden());
    QVERIFY(status->isHidden());
    // The title is message 272, then the device's ID and its address in brackets. Passing all
    // three to one arg() call fills the places in a single pass, so a percent sign in a value is
    // not taken for a place.
    QCOMPARE(title->text(),
        QStringLiteral("%1 - %2 (%3)")
            .arg(Messages::getInstance()->get(272), fleet.id(0),
                first->getInfo(Device::DeviceInfo::e_Device_IP)));
    QVERIFY(!page->statusTimer()->isActive());
    QCOMPARE(page->openForDevice(nullptr, 1), -1);

    // The second device's job waits behind the first one's: the status view of their type.
    QVERIFY(fleet.standingJob(0, signageQueue()));
    // The order of registration matters: the job of device 0 is ahead, so it is device 1 that is
    // expected to wait.
    QVERIFY(fleet.standingJob(1, signageQueue()));
    QCOMPARE(page->openForDevice(first, 1), 0);
    QVERIFY(config->isHidden());
    QVERIFY(!status->isHidden());
    QVERIFY(page->statusTimer()->isActive());
    auto *table = page->findChild<QTableWidget *>(QStringLiteral("tbUploadingUnassignedDeviceStatus"));
    // Both devices are listed although the page was opened for the first alone. The first shows
    // message 94, the text of a device neither uploading nor waiting, and the second shows 92 for
    // waiting.
    QCOMPARE(table->rowCount(), 2);
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, 1)->text() + QLatin1Char('=') + table->item(row, 2)->text();
    // Both lists are sorted before they are compared, because the order of the table's rows is not
    // part of what is checked.
    rows.sort();
    QStringList expected { fleet.devices.at(1)->getInfo(Device::DeviceInfo::e_Device_IP) + "="
            + Messages::getInstance()->get(92),
        first->getInfo(Device::DeviceInfo::e_Device_IP) + "=" + Messages::getInstance()->get(94) };
    expected.sort();
    QCOMPARE(rows, expected);

    // Once no job is active the tick stops and offers to clear the history.
    signageQueue()->removeAllSequenceDelegates();
    // QTimer's timeout is a private signal and cannot be emitted from here, so it is fired by
    // name. The tick then runs within this call and the checks below need not wait for a real one.
    QVERIFY(QMetaObject::invokeMethod(page->statusTimer(), "timeout"));
    QVERIFY(!page->statusTimer()->isActive());
    QVERIFY(!history->isHidden());
    QCOMPARE(
        page->findChild<QLabel *>(QStringLiteral("labelInfo"))->text(), Messages::getInstance()->get(49));
}

// The first and the last row carry the same text and differ only in the option, which shows that
// 65 is dropped and 63 is taken. Among the reports that are shown, messages 51 and 50 must not
// cause a refresh.
void tst_SlideshowUpload::replyCallback_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("refreshed");

    const Messages *m = Messages::getInstance();
    QTest::newRow("full-screen report ignored") << 65 << m->get(48) << false << false;
    QTest::newRow("waiting shown, no refresh") << 63 << m->get(51) << true << false;
    QTest::newRow("cancelling shown, no refresh") << 63 << m->get(50) + " ..." << true << false;
    QTest::newRow("start refreshes") << 63 << m->get(48) << true << true;
}

void tst_SlideshowUpload::replyCallback()
{
    QFETCH(int, option);
    QFETCH(QString, text);
    QFETCH(bool, shown);
    QFETCH(bool, refreshed);

    ContentFleet fleet;
    QVERIFY(fleet.start(1, QString()));
    auto page = newPage();
    page->setUploadTarget(fleet.devices.constFirst(), 1);
    auto *info = page->findChild<QLabel *>(QStringLiteral("labelInfo"));
    auto *history = page->findChild<QWidget *>(QStringLiteral("frmUploadingResetHistory"));
    // A marker text: if it is still there after the callback, the report was ignored and not
    // merely shown with the same words.
    info->setText(QStringLiteral("before"));
    // Hidden beforehand, so that finding it shown can only come from the refresh.
    history->hide();

    page->uploadStatusCallback(text, false, 2, option, 1, nullptr);
    // A refresh with nothing active ends in the offer to clear the history.
    QCOMPARE(!history->isHidden(), refreshed);
    // A refresh overwrites the reported text with message 49, since the queue is empty and no job
    // is active. Without one, the line holds either the report or the marker.
    if (refreshed)
        QCOMPARE(info->text(), Messages::getInstance()->get(49));
    else
        QCOMPARE(info->text(), shown ? text : QStringLiteral("before"));
}

// Status 1 and status 100 block the button, whether or not an error comes with them; 2, 0 and -1
// release it.
void tst_SlideshowUpload::statusDecidesSync_data()
{
    QTest::addColumn<bool>("error");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("uploading") << false << 1 << false;
    QTest::newRow("copying") << false << 100 << false;
    QTest::newRow("finished") << false << 2 << true;
    QTest::newRow("cleared") << false << -1 << true;
    // An error alone does not block a new try.
    QTest::newRow("error, idle") << true << 0 << true;
    QTest::newRow("error while uploading") << true << 1 << false;
}

void tst_SlideshowUpload::statusDecidesSync()
{
    QFETCH(bool, error);
    QFETCH(int, status);
    QFETCH(bool, enabled);

    auto page = newPage();
    auto *sync = page->findChild<QPushButton *>(QStringLiteral("btnUpload"));
    // Starts from the opposite of the expected state, so a call that leaves the button alone
    // cannot pass.
    sync->setEnabled(!enabled);
    page->showStatusText(QStringLiteral("report"), error, status);
    QCOMPARE(sync->isEnabled(), enabled);
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("labelInfo"))->text(), QStringLiteral("report"));
}

// The order of the calls matters throughout, because each one is judged against the kind, error or
// not, that the call before it left behind.
void tst_SlideshowUpload::statusColourIsRememberedAcrossPages()
{
    const QString red = QStringLiteral("QLabel{color: red;}");
    const QString blue = QStringLiteral("QLabel{color: blue;}");
    auto page = newPage();
    auto *info = page->findChild<QLabel *>(QStringLiteral("labelInfo"));
    // Sets the remembered kind to no error, whatever an earlier test left, so that the next call
    // is a real change and has to set the colour.
    page->showStatusText(QStringLiteral("fine"), false, 0);
    page->showStatusText(QStringLiteral("broken"), true, 0);
    QCOMPARE(info->styleSheet(), red);

    // A second error keeps whatever the line shows: the colour only follows a change of kind.
    info->setStyleSheet(QStringLiteral("QLabel{color: green;}"));
    page->showStatusText(QStringLiteral("still broken"), true, 0);
    QCOMPARE(info->styleSheet(), QStringLiteral("QLabel{color: green;}"));
    page->showStatusText(QStringLiteral("fine again"), false, 0);
    QCOMPARE(info->styleSheet(), blue);

    // The memory belongs to the process, not to one page.
    auto other = newPage();
    auto *otherInfo = other->findChild<QLabel *>(QStringLiteral("labelInfo"));
    // The last report was without error, so the same kind on the new page changes nothing. The
    // style is read first and compared with itself, without assuming what a new page starts with.
    const QString before = otherInfo->styleSheet();
    other->showStatusText(QStringLiteral("fine"), false, 0);
    QCOMPARE(otherInfo->styleSheet(), before);
    other->showStatusText(QStringLiteral("broken"), true, 0);
    QCOMPARE(otherInfo->styleSheet(), red);
}

// The complete path with answering peers: a click on the button, one prompt, three jobs worked off
// one after the other, and the result in the table and in the view of each device. The failure of
// the second device must not keep the third from its turn.
void tst_SlideshowUpload::playlistReachesEveryDeviceInTurn()
{
    ContentFleet fleet;
    QVERIFY(fleet.start(3, Password));
    // The first device takes its time, so the test sees it uploading; the second one fails.
    fleet.peers.at(0)->state().slideshowProgress.clear();
    for (int step = 1; step <= 8; ++step)
        fleet.peers.at(0)->state().slideshowProgress << QStringLiteral("[%1/8] : a.jpg\n%2%").arg(step).arg(step * 10);
    // Only the outcome is changed; the upload still starts on this device, as the count of starts
    // below confirms.
    fleet.peers.at(1)->state().slideshowFails = true;
    ScriptedPrompter prompter;
    prompter.accept = true;
    prompter.password = Password;
    const Messages *m = Messages::getInstance();

    auto page = newPage();
    page->setUploadTargets(fleet.devices, QStringLiteral("Lab"), 1);
    auto *info = page->findChild<QLabel *>(QStringLiteral("labelInfo"));
    auto *sync = page->findChild<QPushButton *>(QStringLiteral("btnUpload"));
    // click() does nothing on a disabled button.
    sync->setEnabled(true);

    // Watch the devices while they work: never two synchronising at once, and each job's progress.
    int mostAtOnce = 0;
    // Holds the highest progress seen for each job, because the job is sampled many times and its
    // last value need not be the highest.
    QList<double> progress(3, 0.0);
    QTimer watch;
    watch.setInterval(2);
    // The locals are captured by reference. The timer is declared after them, so it is destroyed
    // first, even when a failed check leaves the function early.
    connect(&watch, &QTimer::timeout, this, [&] {
        int running = 0;
        for (int i = 0; i < 3; ++i) {
            running += fleet.peers.at(i)->state().slideshowRunning ? 1 : 0;
            // The timer starts before the click, so there may be no job for the device yet.
            if (const auto job = signageQueue()->sequenceDelegate(fleet.id(i)))
                progress[i] = qMax(progress.at(i), job->progress());
        }
        mostAtOnce = qMax(mostAtOnce, running);
    });
    watch.start();
    sync->click();
    QCOMPARE(prompter.prompts, 1);
    QCOMPARE(signageQueue()->sequenceDelegates().size(), 3);

    // While a device of the group uploads, the queue's waiting notice does not cover its progress.
    Device *first = fleet.devices.at(0);
    // The check that follows holds only while the device is uploading, so the test has to catch it
    // in that state first.
    QTRY_VERIFY_WITH_TIMEOUT(first->commandHandler(1)->isSlideshowUploadRunning(), Wait);
    // Message 51 is the waiting text. Nothing between these lines lets the event loop run, so a
    // status tick cannot replace the marker before it is compared.
    info->setText(QStringLiteral("progress"));
    page->showStatusText(m->get(51), false, 0);
    QCOMPARE(info->text(), QStringLiteral("progress"));

    // The macro evaluates its expression again at each poll, so the lambda is called anew and
    // looks at the current states. Three uploads run in turn, hence three times the timeout.
    QTRY_VERIFY_WITH_TIMEOUT(
        [] {
            for (const QSharedPointer<SequenceDelegate> &job : signageQueue()->sequenceDelegates()) {
                if (job->state() == SequenceDelegate::e_Running)
                    return false;
            }
            return true;
        }(),
        3 * ContentFleet::Timeout);
    watch.stop();
    // Exactly 1 says two things: no two devices overlapped in the samples, and the watch did see
    // an upload, since 0 would mean it had missed them all.
    QCOMPARE(mostAtOnce, 1);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(fleet.peers.at(i)->state().slideshowStarts, 1);
    // The script of the first device ends at step 8 with 8 * 10 = 80 percent. The third keeps the
    // script it came with and reaches 90.
    QCOMPARE(progress.at(0), 80.0);
    QCOMPARE(progress.at(2), 90.0);
    QCOMPARE(signageQueue()->sequenceDelegate(fleet.id(1))->state(), int(SequenceDelegate::e_Error));

    // Each device's row in the table of all devices.
    auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("twUploadingStatus"));
    tabs->setCurrentIndex(0);
    auto *table = page->findChild<QTableWidget *>(QStringLiteral("tbUploadingAllDeviceStatus"));
    // Keyed by the address in column 1 with the status from column 2, so the order of the rows
    // does not matter.
    QHash<QString, QString> rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows.insert(table->item(row, 1)->text(), table->item(row, 2)->text());
    const auto ip = [&fleet](int i) { return fleet.devices.at(i)->getInfo(Device::DeviceInfo::e_Device_IP); };
    QCOMPARE(rows, (QHash<QString, QString> { { ip(0), m->get(49) }, { ip(1), m->get(4) }, { ip(2), m->get(49) } }));

    // Opened for one device afterwards, the page shows how that device's upload ended.
    auto *state = page->findChild<QLineEdit *>(QStringLiteral("leUploadingStatusState"));
    auto *bar = page->findChild<QProgressBar *>(QStringLiteral("pbUploadingStatus"));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(page->openForDevice(fleet.devices.at(i), 1), 0);
        QCOMPARE(state->text(), m->get(i == 1 ? 4 : 49));
        // A full bar means the upload is over, not that it succeeded: the failed device 1 shows
        // 100 as well and is told apart by its text alone.
        QCOMPARE(bar->value(), 100);
    }
}

void tst_SlideshowUpload::deviceLeavingMidUploadEndsCancelled()
{
    // Three devices upload in turn; the manager lets the first go while it uploads. Its job ends
    // as cancelled, the other two still get theirs, and the page's ticks never reach the freed
    // device.
    ContentFleet fleet;
    QVERIFY(fleet.start(3, Password));
    // A script of eight steps keeps the first device busy long enough to be removed in the middle
    // of its upload.
    fleet.peers.at(0)->state().slideshowProgress.clear();
    for (int step = 1; step <= 8; ++step)
        fleet.peers.at(0)->state().slideshowProgress << QStringLiteral("[%1/8] : a.jpg\n%2%").arg(step).arg(step * 10);
    ScriptedPrompter prompter;
    prompter.accept = true;
    prompter.password = Password;
    // Noted before the removal, because taking a device out of the fleet's list shifts the index
    // of the others.
    const QStringList ids { fleet.id(0), fleet.id(1), fleet.id(2) };

    auto page = newPage();
    page->setUploadTargets(fleet.devices, QStringLiteral("Lab"), 1);
    auto *sync = page->findChild<QPushButton *>(QStringLiteral("btnUpload"));
    sync->setEnabled(true);
    sync->click();
    QCOMPARE(signageQueue()->sequenceDelegates().size(), 3);
    // Holding the shared pointer keeps the job alive after the queue has dropped it, so its final
    // state can still be read.
    const QSharedPointer<SequenceDelegate> first = signageQueue()->sequenceDelegate(ids.at(0));
    QTRY_VERIFY_WITH_TIMEOUT(fleet.devices.at(0)->commandHandler(1)->isSlideshowUploadRunning(), Wait);

    // The device is taken out of the fleet's list before the manager lets it go, so the list keeps
    // no pointer to it. The QPointer turns null once the object is deleted, which is what the wait
    // below looks for.
    const QPointer<Device> leaving = fleet.devices.takeFirst();
    fleet.manager.removeDevice(leaving);
    QTRY_VERIFY_WITH_TIMEOUT(!leaving, Wait);
    QCOMPARE(first->state(), int(SequenceDelegate::e_Cancelled));
    // A cancelled job of a removed device leaves the queue, unlike a finished or failed one, which
    // stays there as history.
    QVERIFY(!signageQueue()->sequenceDelegates().contains(first));

    for (int i = 1; i < 3; ++i) {
        const QSharedPointer<SequenceDelegate> job = signageQueue()->sequenceDelegate(ids.at(i));
        QVERIFY(job);
        QTRY_COMPARE_WITH_TIMEOUT(job->state(), int(SequenceDelegate::e_Finished), 2 * ContentFleet::Timeout);
    }
    // The peers keep their places when a device is removed, so index 1 is still the second device
    // here.
    QCOMPARE(fleet.peers.at(1)->state().slideshowStarts, 1);
    QCOMPARE(fleet.peers.at(2)->state().slideshowStarts, 1);
    // The lamp and a detach after the device has gone; the status ticks ran meanwhile.
    page->refreshConnectionLed();
    // No check follows: both calls just have to return although the device they were set up with
    // is gone.
    page->detachAllDevices();
}

// The lists hold device indexes, except progress, which runs parallel to uploading. The share is
// taken of the scheduled devices, and those uploading add their mean once: 50 and 30 give 0.4, so
// two ended ones make (2 + 0.4) / 4, or 60 percent.
void tst_SlideshowUpload::groupSummary_data()
{
    QTest::addColumn<QList<int>>("uploading");
    QTest::addColumn<QList<int>>("progress");
    QTest::addColumn<QList<int>>("pending");
    QTest::addColumn<QList<int>>("finished");
    QTest::addColumn<QList<int>>("failed");
    QTest::addColumn<QList<int>>("cancelled");
    QTest::addColumn<QList<int>>("scheduled");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("actions");

    using L = QList<int>;
    // One finished, one failed, two uploading at 50 % and 30 %: (2 + 0.4) / 4.
    QTest::newRow("two ended, two uploading") << L { 2, 3 } << L { 50, 30 } << L {} << L { 0 } << L { 1 } << L {}
                                              << L { 0, 1, 2, 3 } << 60 << 95 << true;
    // Two finished, one failed and one cancelled make 4 of 4, so the bar is full and the state is
    // message 49 despite the failure. With nothing left to act on, the actions are hidden.
    QTest::newRow("all ended") << L {} << L {} << L {} << L { 0, 1 } << L { 2 } << L { 3 } << L { 0, 1, 2, 3 }
                               << 100 << 49 << false;
    QTest::newRow("two waiting, two never scheduled")
        << L {} << L {} << L { 0, 1 } << L {} << L {} << L {} << L { 0, 1 } << 0 << 92 << true;
    // With no scheduled device there is nothing to take a share of; the result has to be 0.
    QTest::newRow("nothing scheduled") << L {} << L {} << L {} << L {} << L {} << L {} << L {} << 0 << 94 << true;
}

void tst_SlideshowUpload::groupSummary()
{
    QFETCH(QList<int>, uploading);
    QFETCH(QList<int>, progress);
    QFETCH(QList<int>, pending);
    QFETCH(QList<int>, finished);
    QFETCH(QList<int>, failed);
    QFETCH(QList<int>, cancelled);
    QFETCH(QList<int>, scheduled);
    QFETCH(int, value);
    QFETCH(int, state);
    QFETCH(bool, actions);

    ContentFleet fleet;
    // Four devices, matching the indexes 0 to 3 used in the rows.
    addListedDevices(fleet, 4);
    const int type = DevDef::deviceTypeFromModelName(Model);
    QVERIFY(type != 0);
    // The uploading devices' jobs carry their progress.
    for (int i = 0; i < uploading.size(); ++i) {
        const auto job = fleet.standingJob(uploading.at(i), signageQueue());
        QVERIFY(job);
        // The status group holds devices but no percentages, so the progress has to be supplied by
        // running jobs in the queue.
        job->stand(SequenceDelegate::e_Running, false, progress.at(i));
    }
    const UploadStatusGroup lab
        = scriptedGroup("Lab", fleet, type, uploading, pending, finished, failed, cancelled, scheduled);
    UploadStatusGroup all = lab;
    all.name = UploadStatusGroup::allName();
    // Left without a name and without devices. The refresh gets the groups in the order named,
    // unassigned, all, with the group of all devices last as collectUploadStatus() returns it.
    UploadStatusGroup unassigned;

    auto page = newPage();
    page->setUploadTargets(fleet.devices, QStringLiteral("Lab"), 1);
    auto *info = page->findChild<QLabel *>(QStringLiteral("labelInfo"));
    // Cleared so that an empty line at the end proves the refresh did not write to it.
    info->clear();
    page->refreshUploadingStatusUI({ lab, unassigned, all }, type);

    const auto field = [&page](const char *name) {
        return page->findChild<QLineEdit *>(QLatin1String(name))->text();
    };
    QVERIFY(!page->findChild<QWidget *>(QStringLiteral("frmUploadingStatus"))->isHidden());
    QVERIFY(page->findChild<QWidget *>(QStringLiteral("frmConfig"))->isHidden());
    // The total counts the members of the group, so it is 4 even in the row where just two devices
    // are scheduled.
    QCOMPARE(field("leUploadingStatusTotal"), QStringLiteral("4"));
    QCOMPARE(field("leUploadingStatusSucceed"), QString::number(finished.size()));
    QCOMPARE(field("leUploadingStatusFailed"), QString::number(failed.size()));
    QCOMPARE(field("leUploadingStatusCanceled"), QString::number(cancelled.size()));
    QCOMPARE(page->findChild<QProgressBar *>(QStringLiteral("pbUploadingStatus"))->value(), value);
    QCOMPARE(field("leUploadingStatusState"), Messages::getInstance()->get(state));
    QCOMPARE(!page->findChild<QWidget *>(QStringLiteral("frmUploadingAction"))->isHidden(), actions);
    // Only a group that is through says so on the status line too.
    QCOMPARE(info->text(), value == 100 ? Messages::getInstance()->get(49) : QString());
}

void tst_SlideshowUpload::deviceSummary_data()
{
    QTest::addColumn<QString>("history");
    QTest::addColumn<bool>("ofType");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("actions");

    QTest::newRow("never scheduled") << QString() << true << 94 << 0 << true;
    QTest::newRow("finished") << "finished" << true << 49 << 100 << false;
    QTest::newRow("failed") << "failed" << true << 4 << 100 << false;
    QTest::newRow("cancelled") << "cancelled" << true << 47 << 100 << false;
    // The view shows another type than the device's: nothing of the device's own jobs.
    QTest::newRow("other type, finished") << "finished" << false << 94 << 0 << false;
}

void tst_SlideshowUpload::deviceSummary()
{
    QFETCH(QString, history);
    QFETCH(bool, ofType);
    QFETCH(int, state);
    QFETCH(int, value);
    QFETCH(bool, actions);

    ContentFleet fleet;
    addListedDevices(fleet, 2);
    const int deviceType = DevDef::deviceTypeFromModelName(Model);
    // Yields a type from 1 to TypeCount that differs from the device's own: a lower type moves up
    // by one, and TypeCount itself wraps round to 1.
    const int type = ofType ? deviceType : deviceType % UploadStatusGroup::TypeCount + 1;
    QList<int> ended { 0 };
    const QList<int> none;
    // The group is built for the device's real type in every row. In the last row only the type
    // passed to the refresh differs, so the finished job exists but must not show.
    UploadStatusGroup all = scriptedGroup(UploadStatusGroup::allName(), fleet, deviceType, none, none,
        history == "finished" ? ended : none, history == "failed" ? ended : none,
        history == "cancelled" ? ended : none, history.isEmpty() ? none : ended);

    auto page = newPage();
    page->setUploadTarget(fleet.devices.at(0), 1);
    page->refreshUploadingStatusUI({ UploadStatusGroup(), all }, type);
    QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("leUploadingStatusState"))->text(),
        Messages::getInstance()->get(state));
    QCOMPARE(page->findChild<QProgressBar *>(QStringLiteral("pbUploadingStatus"))->value(), value);
    QCOMPARE(!page->findChild<QWidget *>(QStringLiteral("frmUploadingAction"))->isHidden(), actions);
}

void tst_SlideshowUpload::tablesListEveryDeviceOnce()
{
    ContentFleet fleet;
    addListedDevices(fleet, 6);
    const int type = DevDef::deviceTypeFromModelName(Model);
    // 0 finished, 1 uploading, 2 waiting, 3 cancelled, 4 failed, 5 idle.
    const UploadStatusGroup all = scriptedGroup(
        UploadStatusGroup::allName(), fleet, type, { 1 }, { 2 }, { 0 }, { 4 }, { 3 }, { 0, 1, 2, 3, 4 });
    // Same devices as the group of all, but with an empty name, which is how the unassigned group
    // is told from a named one.
    UploadStatusGroup unassigned = all;
    unassigned.name.clear();
    // Only device 2 is active in this group, yet all six are members, which is why its Total below
    // is 6 while its waiting count is 1.
    const UploadStatusGroup hall = scriptedGroup("Hall", fleet, type, {}, { 2 }, {}, {}, {}, { 2 });

    auto page = newPage();
    page->setUploadTargets(fleet.devices, QStringLiteral("Hall"), 1);
    auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("twUploadingStatus"));
    const Messages *m = Messages::getInstance();
    QHash<QString, QString> expected;
    // Message numbers by device index, following the list above: 0 finished gives 49, 1 uploading
    // 95, 2 waiting 92, 3 cancelled 47, 4 failed 4 and 5 idle 94.
    const QList<int> states { 49, 95, 92, 47, 4, 94 };
    for (int i = 0; i < states.size(); ++i)
        expected.insert(fleet.devices.at(i)->getInfo(Device::DeviceInfo::e_Device_IP), m->get(states.at(i)));

    for (const char *name : { "tbUploadingAllDeviceStatus", "tbUploadingUnassignedDeviceStatus" }) {
        auto *table = page->findChild<QTableWidget *>(QLatin1String(name));
        // The table's parent is its tab page, so the tab is found without a fixed index. It is
        // brought to the front before the refresh that has to fill the table.
        tabs->setCurrentIndex(tabs->indexOf(table->parentWidget()));
        page->refreshUploadingStatusUI({ hall, unassigned, all }, type);
        QHash<QString, QString> rows;
        for (int row = 0; row < table->rowCount(); ++row)
            rows.insert(table->item(row, 1)->text(), table->item(row, 2)->text());
        // The count is needed next to the hash: a device listed twice would fall on the same
        // address key and go unnoticed there.
        QCOMPARE(table->rowCount(), 6);
        QCOMPARE(rows, expected);
    }

    // The group list names the groups only, with the waiting count.
    auto *groups = page->findChild<QTableWidget *>(QStringLiteral("tbUploadingGroupStatus"));
    tabs->setCurrentIndex(tabs->indexOf(groups->parentWidget()));
    page->refreshUploadingStatusUI({ hall, unassigned, all }, type);
    QCOMPARE(groups->rowCount(), 1);
    // Looks the column up by its header, so the order of the columns is free. A missing header
    // returns a text that makes the comparison fail with the header's name in it.
    const auto cell = [groups](const QString &header) {
        for (int column = 0; column < groups->columnCount(); ++column) {
            if (groups->horizontalHeaderItem(column)->text() == header)
                return groups->item(0, column)->text();
        }
        return QStringLiteral("no column %1").arg(header);
    };
    QCOMPARE(groups->columnCount(), 6);
    QCOMPARE(cell(QStringLiteral("Name")), QStringLiteral("Hall"));
    // The number in brackets is the count of waiting devices, here just device 2.
    QCOMPARE(cell(QStringLiteral("Status")), m->get(92) + QStringLiteral(" (1)"));
    QCOMPARE(cell(QStringLiteral("Total")), QStringLiteral("6"));
    QCOMPARE(cell(QStringLiteral("Success")), QStringLiteral("0"));
    QCOMPARE(cell(QStringLiteral("Fail")), QStringLiteral("0"));
    QCOMPARE(cell(QStringLiteral("Cancel")), QStringLiteral("0"));

    // The ended jobs of a group are counted under their own headers.
    const UploadStatusGroup ended = scriptedGroup("Hall", fleet, type, {}, {}, { 0, 1 }, { 2 }, { 3, 4, 5 },
        { 0, 1, 2, 3, 4, 5 });
    // The second refresh has to replace the row, since cell() reads row 0 again. All six jobs have
    // ended, 2 + 1 + 3, so the status is message 49 with no count behind it.
    page->refreshUploadingStatusUI({ ended, unassigned, all }, type);
    QCOMPARE(cell(QStringLiteral("Status")), m->get(49));
    QCOMPARE(cell(QStringLiteral("Success")), QStringLiteral("2"));
    QCOMPARE(cell(QStringLiteral("Fail")), QStringLiteral("1"));
    QCOMPARE(cell(QStringLiteral("Cancel")), QStringLiteral("3"));
    auto *devices = page->findChild<QTableWidget *>(QStringLiteral("tbUploadingAllDeviceStatus"));
    QCOMPARE(devices->horizontalHeaderItem(0)->text(), QStringLiteral("Device Name"));
    QCOMPARE(devices->horizontalHeaderItem(1)->text(), QStringLiteral("IP"));
    QCOMPARE(devices->horizontalHeaderItem(2)->text(), QStringLiteral("Status"));
}

void tst_SlideshowUpload::globalStatusTogglesTheTables_data()
{
    QTest::addColumn<bool>("group");
    QTest::newRow("one device") << false;
    QTest::newRow("group") << true;
}

// The tables of all devices and groups start hidden and follow "Show Global Status"; a group
// page shows its totals with them, a one-device page has none to show.
void tst_SlideshowUpload::globalStatusTogglesTheTables()
{
    QFETCH(bool, group);
    ContentFleet fleet;
    addListedDevices(fleet, 2);
    auto page = newPage();
    if (group)
        page->setUploadTargets(fleet.devices, QStringLiteral("Hall"), 1);
    else
        page->setUploadTarget(fleet.devices.at(0), 1);
    auto *tables = page->findChild<QTabWidget *>(QStringLiteral("twUploadingStatus"));
    auto *totals = page->findChild<QWidget *>(QStringLiteral("frmUploadingStatusMulti"));
    auto *box = page->findChild<QCheckBox *>(QStringLiteral("cbUploadingStatusGlobal"));
    QCOMPARE(box->text(), QStringLiteral("Show Global Status"));
    QVERIFY(tables->isHidden());
    // Puts the totals in the opposite of the state expected after the click, so that the click has
    // to change them for either kind of page.
    if (group)
        totals->hide();
    else
        totals->show();

    box->click();
    QVERIFY(box->isChecked());
    QVERIFY(!tables->isHidden());
    QCOMPARE(totals->isHidden(), !group);
    box->click();
    QVERIFY(tables->isHidden());
    // The second click hides the tables but leaves the totals as the first one set them: shown for
    // a group, hidden for one device.
    QCOMPARE(totals->isHidden(), !group);

    // The totals are labelled, and so are the schedule and history rows.
    for (const auto &[field, label] : { std::pair { "lbUploadingStatusTotal", "Total:" },
             std::pair { "lbUploadingStatusSucceed", "Success:" }, std::pair { "lbUploadingStatusFailed", "Fail:" },
             std::pair { "lbUploadingStatusCanceled", "Cancel:" }, std::pair { "lbUploadingAction", "Schedule" },
             std::pair { "lbUploadingActionClear", "Clear History" } })
        QCOMPARE(page->findChild<QLabel *>(QLatin1String(field))->text(), QLatin1String(label));
    QCOMPARE(page->findChild<QPushButton *>(QStringLiteral("btnUploadingResetHistory"))->text(),
        QStringLiteral("Confirm"));
    // An icon whose image could not be loaded gives a null pixmap, so this fails if the picture is
    // missing and not just if no icon was set.
    QVERIFY(!page->findChild<QPushButton *>(QStringLiteral("btnUploadingActEnqueue"))->icon().pixmap(16).isNull());
}

// The macro supplies main() with the application object that widgets need. The moc file is
// included below because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(tst_SlideshowUpload)
#include "tst_slideshowupload.moc"
