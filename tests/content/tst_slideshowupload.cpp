#include "content/slideshow.h"

#include "command/sequence/slideshowsequentialoperation.h"
#include "command/sequence/slideshowsequncedelegate.h"
#include "core/messages.h"
#include "support/contentfleet.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr int Wait = 10000;
const QString Password = QStringLiteral("Secret 12");

SequentialOperation *signageQueue()
{
    return SlideshowSequentialOperation::getInstance();
}

QStringList queuedKeys()
{
    QStringList keys;
    for (const QSharedPointer<SequenceDelegate> &job : signageQueue()->sequenceDelegates())
        keys << job->key();
    return keys;
}

} // namespace

// Starting the signage upload for one device or a group: who gets a job in the signage queue,
// who is skipped, and the upload that waits for the media files to be copied first.
class tst_SlideshowUpload : public QObject {
    Q_OBJECT

private:
    QTemporaryDir _folder;

    std::unique_ptr<Slideshow> newPage() { return std::make_unique<Slideshow>(_folder.path(), nullptr); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(_folder.isValid());
        ContentFleet::setUpRoutineTiming();
    }
    void cleanup()
    {
        signageQueue()->removeAllSequenceDelegates();
        QTRY_VERIFY_WITH_TIMEOUT(signageQueue()->sequenceDelegates().isEmpty(), Wait);
    }

    void groupNeedsOnePasswordAndSkipsDevicesWithJobs();
    void oneDeviceNeedsSettingsAccess();
    void uploadWaitsForTheCopy();
    void openingShowsTheEditorOrTheStatus();
    void replyCallback_data();
    void replyCallback();
};

void tst_SlideshowUpload::groupNeedsOnePasswordAndSkipsDevicesWithJobs()
{
    ContentFleet fleet;
    QVERIFY(fleet.start(3, Password));
    ScriptedPrompter prompter;
    auto page = newPage();
    page->setUploadTargets(fleet.devices, QStringLiteral("Lab"), 1);

    QCOMPARE(page->startUpload(false), -1);
    QCOMPARE(prompter.prompts, 1);
    QVERIFY(signageQueue()->sequenceDelegates().isEmpty());
    QVERIFY(!page->statusTimer()->isActive());

    // Device 2 has an ended job: it is left out until the history is cleared.
    const auto ended = fleet.standingJob(1, signageQueue());
    QVERIFY(ended);
    ended->stand(SequenceDelegate::e_Finished, false);
    QVERIFY(Slideshow::hasScheduledJob(fleet.devices.at(1)));
    prompter.accept = true;
    prompter.password = Password;
    QCOMPARE(page->startUpload(false), 0);
    QCOMPARE(prompter.prompts, 2);
    QCOMPARE(queuedKeys(), (QStringList { fleet.id(1), fleet.id(0), fleet.id(2) }));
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
    QCOMPARE(groups.constLast().history.scheduled.size(), 3);
}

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

void tst_SlideshowUpload::uploadWaitsForTheCopy()
{
    ContentFleet fleet;
    QVERIFY(fleet.start(1, Password));
    fleet.manager.authAnswer.status = 0;
    fleet.manager.authAnswer.password = Password;
    QTemporaryDir sources;
    const QString picture = sources.filePath(QStringLiteral("hall.png"));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(picture));

    auto page = newPage();
    page->setUploadTarget(fleet.devices.constFirst(), 1);
    page->addPlaylistRow(picture, false);
    QCOMPARE(page->startUpload(true), 1);
    QVERIFY(signageQueue()->sequenceDelegates().isEmpty());
    // When the copy is done the upload goes on by itself.
    QTRY_COMPARE_WITH_TIMEOUT(queuedKeys(), QStringList { fleet.id(0) }, Wait);
    QVERIFY(QFile::exists(_folder.filePath(QStringLiteral("hall.png"))));
}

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
    QVERIFY(!config->isHidden());
    QVERIFY(status->isHidden());
    QCOMPARE(title->text(),
        QStringLiteral("%1 - %2 (%3)")
            .arg(Messages::getInstance()->get(272), fleet.id(0),
                first->getInfo(Device::DeviceInfo::e_Device_IP)));
    QVERIFY(!page->statusTimer()->isActive());
    QCOMPARE(page->openForDevice(nullptr, 1), -1);

    // The second device's job waits behind the first one's: the status view of their type.
    QVERIFY(fleet.standingJob(0, signageQueue()));
    QVERIFY(fleet.standingJob(1, signageQueue()));
    QCOMPARE(page->openForDevice(first, 1), 0);
    QVERIFY(config->isHidden());
    QVERIFY(!status->isHidden());
    QVERIFY(page->statusTimer()->isActive());
    auto *table = page->findChild<QTableWidget *>(QStringLiteral("tbUploadingUnassignedDeviceStatus"));
    QCOMPARE(table->rowCount(), 2);
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, 1)->text() + QLatin1Char('=') + table->item(row, 2)->text();
    rows.sort();
    QStringList expected { fleet.devices.at(1)->getInfo(Device::DeviceInfo::e_Device_IP) + "="
            + Messages::getInstance()->get(92),
        first->getInfo(Device::DeviceInfo::e_Device_IP) + "=" + Messages::getInstance()->get(94) };
    expected.sort();
    QCOMPARE(rows, expected);

    // Once no job is active the tick stops and offers to clear the history.
    signageQueue()->removeAllSequenceDelegates();
    QVERIFY(QMetaObject::invokeMethod(page->statusTimer(), "timeout"));
    QVERIFY(!page->statusTimer()->isActive());
    QVERIFY(!history->isHidden());
    QCOMPARE(
        page->findChild<QLabel *>(QStringLiteral("labelInfo"))->text(), Messages::getInstance()->get(49));
}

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
    info->setText(QStringLiteral("before"));
    history->hide();

    page->uploadStatusCallback(text, false, 2, option, 1, nullptr);
    // A refresh with nothing active ends in the offer to clear the history.
    QCOMPARE(!history->isHidden(), refreshed);
    if (refreshed)
        QCOMPARE(info->text(), Messages::getInstance()->get(49));
    else
        QCOMPARE(info->text(), shown ? text : QStringLiteral("before"));
}

QTEST_MAIN(tst_SlideshowUpload)
#include "tst_slideshowupload.moc"
