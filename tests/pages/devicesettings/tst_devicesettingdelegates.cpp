/*
 * Runs the settings page's audio, layout and background delegates against a simulated device,
 * through the program's own device object and background queue. Fixture joins the simulated
 * device, its data channel and a scripted password prompt that counts how often it is asked. Audio
 * changes are checked in the simulated device's state, layouts in the data channel's requests, and
 * background jobs in the queue. That queue is shared by the whole process, so cleanup() empties it
 * between tests. StuckUpload and StandingJob hold uploads and jobs still, so that queue states can
 * be examined without racing a real transfer.
 */
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "command/legacy/homescreenbackgroundupload.h"
#include "command/legacy/legacycmdhandler.h"
#include "command/sequence/homescreenbackgroundsequencedelegate.h"
#include "command/sequence/homescreenbackgroundsequentialoperation.h"
#include "device/deviceuserdata.h"
#include "devopt/devicexmldata.h"
#include "devopt/optioncatalogue.h"
#include "pages/devicesettings/devicesettingdelegates.h"
#include "peers/device/simulateddatachannel.h"
#include "support/peerdevice.h"
#include "support/socketthreadsettle.h"
#include "support/testdevicemanager.h"

#include <memory>

namespace {

using namespace __DeviceSetting;

// Used both to start the simulated device and as the accepting prompt's answer, so an accepted
// prompt matches what the device expects.
const QString Password = QStringLiteral("Secret 12");
constexpr int Wait = 10000;
// Comes to 17410: option 68 times 256, plus 2. It indexes the simulated device's byteSettings.
constexpr int SamplingRateKey = 68 * 256 + 2;

// Answers the settings-password prompt as scripted and counts the prompts.
class ScriptedAuth final : public Device::AuthDelegate
{
public:
    ScriptedAuth(bool accept, int *prompts)
        : _accept(accept)
        , _prompts(prompts)
    {
    }
    // Counts before deciding, so a refused prompt is counted too. Accepting gives status 0 with
    // the password, refusing gives status 1 with an empty one.
    Device::AuthResult requestPassword(Device *) override
    {
        ++*_prompts;
        Device::AuthResult result;
        result.status = _accept ? 0 : 1;
        result.password = _accept ? Password : QString();
        return result;
    }
    bool isPrompting() const override { return false; }

private:
    bool _accept = false;
    // Borrowed from the fixture, so a second delegate installed in the same test goes on with the
    // same count. The counter must outlive the delegate.
    int *_prompts = nullptr;
};

// A background carrier that never finishes, so a job stays where the test put it.
class StuckUpload final : public HomeScreenBackgroundUpload
{
public:
    // Uploads and resets share one counter, so a single number tells how many background requests
    // reached the carrier.
    void uploadHomeScreenBackground(const homescreenconfig::BackgroundSetting &) override { ++uploads; }
    void resetHomeScreenBackground() override { ++uploads; }
    void cancelHomeScreenBackground() override {}
    bool isHomeScreenBackgroundRunning() const override { return running; }
    // Takes ownership of the delegate and deletes the one held before.
    void setValidatorDelegate(CmdValidator::ValidatorDelegate *delegate) override { _validator.reset(delegate); }

    // Set by the test alone: starting an upload does not turn it on, so a queued job and a busy
    // carrier can be tested separately.
    bool running = false;
    int uploads = 0;

private:
    std::unique_ptr<CmdValidator::ValidatorDelegate> _validator;
};

// A queued job standing in the state a row needs.
class StandingJob final : public _SequenceDelegate
{
public:
    using _SequenceDelegate::_SequenceDelegate;
    Operation operation() const override { return DevOptDef::HOME_SCREEN_BACKGROUND_OPT::SET_OPT(false); }
    bool isRunning() const override { return _started; }
    // Starting just raises a flag. The job never ends by itself and keeps its place in the queue
    // until it is cancelled or removed.
    int start() override
    {
        _started = true;
        return 0;
    }
    int cancel() override
    {
        _started = false;
        return 0;
    }
    // Writes the inherited fields directly and emits nothing, so the queue is not told of the
    // change. The "finished" row relies on this.
    void stand(int state, bool pending)
    {
        _state = state;
        _pending = pending;
    }

protected:
    double progressFromText(const QString &, bool *ok) const override
    {
        *ok = false;
        return 0;
    }

private:
    bool _started = false;
};

// One instance serves the whole process, so a job left by one test would still be there in the
// next.
SequentialOperation *backgroundQueue()
{
    return HomeScreenBackgroundSequentialOperation::getInstance();
}

homescreenconfig::BackgroundSetting pictures(const QString &name, int days)
{
    homescreenconfig::BackgroundSetting setting;
    setting.duration = days;
    setting.images.append({name, QByteArray("png bytes")});
    return setting;
}

// A simulated device with its data channel, the program's device for it and a scripted prompt.
struct Fixture
{
    PeerDevice device;
    SimulatedDataChannel channel;
    int prompts = 0;

    bool start(bool accept)
    {
        // The order matters: the channel starts on the simulated device's address, so the device
        // has to be up first.
        if (!device.start(QStringLiteral("2.6.1"), Password) || !channel.start(device.peer.address()))
            return false;
        device.device->setAuthDelegate(new ScriptedAuth(accept, &prompts));
        return true;
    }
    QString id() const { return device.device->getInfo(Device::DeviceInfo::e_Device_ID); }
    // Puts a never-ending background carrier in place of the device's own uploader.
    std::shared_ptr<StuckUpload> stickBackgroundUploads()
    {
        // Shared with the handler, so the test can still read the upload count or set the running
        // flag afterwards. Call this before the first apply, so that the job's upload lands here
        // and not in the real uploader.
        auto upload = std::make_shared<StuckUpload>();
        static_cast<LegacyCmdHandler *>(device.device->commandHandler(Device::e_LegacyHandler).data())
            ->setHomeScreenBackgroundUpload(upload);
        return upload;
    }
    // Returns a copy, so a value taken before a change can be compared with the one after it.
    QByteArray audioOutput() { return device.peer.state().audioOutput; }
};

} // namespace

// The settings page's audio and home-screen delegates against a simulated device through a real
// device of the program.
class tst_DeviceSettingDelegates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { PeerDevice::setUpRoutineTiming(); }
    void cleanup()
    {
        // Removal may not be complete when the call returns, hence the wait for an empty queue.
        backgroundQueue()->removeAllSequenceDelegates();
        QTRY_VERIFY_WITH_TIMEOUT(backgroundQueue()->sequenceDelegates().isEmpty(), Wait);
    }
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    void refusedAccessSendsAndQueuesNothing_data();
    void refusedAccessSendsAndQueuesNothing();
    void acceptedChangesReachTheDevice();
    void backgroundApplyTwiceKeepsOneJob();
    void cancelNeverPrompts();
    void uploadState_data();
    void uploadState();
    void deviceThatLeftIsNotReached();
    void lockedTexts();
};

void tst_DeviceSettingDelegates::refusedAccessSendsAndQueuesNothing_data()
{
    QTest::addColumn<QString>("operation");
    // Each string is both the row's name and the key the test branches on. "reset" has no
    // comparison of its own and falls into the last else, so a new operation needs its own branch
    // before it.
    for (const char *operation : {"output", "sampling rate", "layout", "background", "reset"})
        QTest::newRow(operation) << QString::fromLatin1(operation);
}

void tst_DeviceSettingDelegates::refusedAccessSendsAndQueuesNothing()
{
    QFETCH(QString, operation);
    Fixture fixture;
    QVERIFY(fixture.start(false));
    Device *device = fixture.device.device;
    const QByteArray outputBefore = fixture.audioOutput();

    if (operation == QLatin1String("output"))
        _AudioConfigDelegate(device).applyOutput({2, 1});
    else if (operation == QLatin1String("sampling rate"))
        _AudioConfigDelegate(device).applySamplingRate(1);
    else if (operation == QLatin1String("layout"))
        _HomeScreenConfigDelegate(device).apply(homescreenconfig::LayoutOptions{});
    else if (operation == QLatin1String("background"))
        _HomeScreenBGDelegate(device).apply(pictures(QStringLiteral("a.png"), 3));
    else
        _HomeScreenBGDelegate(device).reset();
    // The delegates above are temporaries and the count is read without waiting, so the prompt has
    // to run inside the call itself.
    QCOMPARE(fixture.prompts, 1);
    QVERIFY(backgroundQueue()->sequenceDelegates().isEmpty());

    // A later change that is let through reaches the device; the refused one never went out.
    device->setAuthDelegate(new ScriptedAuth(true, &fixture.prompts));
    // The pair 1, 3 arrives as the bytes 01 03. The refused output was 2, 1, so the two cannot be
    // mistaken for each other.
    _AudioConfigDelegate(device).applyOutput({1, 3});
    QTRY_COMPARE_WITH_TIMEOUT(fixture.audioOutput(), QByteArray::fromHex("0103"), Wait);
    // Shows that the device did not hold 01 03 from the start, in which case the wait above would
    // have proved nothing.
    QVERIFY(outputBefore != fixture.audioOutput());
    QVERIFY(!fixture.device.peer.state().byteSettings.contains(SamplingRateKey));
    // Layouts travel over the data channel, so a count of zero connections shows that none was
    // sent.
    QCOMPARE(fixture.channel.connectionCount(), 0);
}

void tst_DeviceSettingDelegates::acceptedChangesReachTheDevice()
{
    Fixture fixture;
    QVERIFY(fixture.start(true));
    Device *device = fixture.device.device;

    // The page offers the sample rate only to devices whose feature list names it.
    DeviceUserData::DeviceFeatureList features = DeviceUserData::getDeviceFeatureList(*device->info());
    features.setFeature(DevDef::FEATURE_AUDIO_SETTING, true);
    features.setFeature(DevDef::FEATURE_AUDIO_SETTING_SAMPLE_RATE, true);
    // The list was changed as a local copy; storing it here is what makes the two features count
    // for the device.
    DeviceUserData::setDeviceFeatureList(*device->info(), features);

    _AudioConfigDelegate audio(device);
    audio.applyOutput({2, 7});
    QTRY_COMPARE_WITH_TIMEOUT(fixture.audioOutput(), QByteArray::fromHex("0207"), Wait);
    // The handler takes one audio request at a time: the next waits until the first has ended.
    const auto *legacy = static_cast<LegacyCmdHandler *>(device->commandHandler(Device::e_LegacyHandler).data());
    QTRY_COMPARE_WITH_TIMEOUT(legacy->liveCallHandlerCount(), 0, Wait);
    // The handler refuses the sample rate (status 4) while its view of the device's features
    // lacks it, which the device's own routines can briefly cause; the page would send it again.
    int rateSends = 0;
    // The poll also does the sending. While the byte is not 1 and no handler is live, the comma
    // expression counts a send, makes it and yields false, so polling goes on. Once the byte is 1
    // the left side decides alone and nothing more is sent. The default of -1 stands for a byte
    // never set.
    QTRY_VERIFY_WITH_TIMEOUT(fixture.device.peer.state().byteSettings.value(SamplingRateKey, -1) == 1
                                 || (legacy->liveCallHandlerCount() == 0 && (++rateSends, audio.applySamplingRate(1), false)),
                             Wait);
    QVERIFY(rateSends >= 1);

    homescreenconfig::LayoutOptions options;
    options.deviceName = options.hasDeviceName = true;
    options.qrcode = options.hasQrcode = true;
    _HomeScreenConfigDelegate(device).apply(options);
    // The expected bytes come from the program's own serializer, so this checks that the document
    // arrives unchanged, not that its format is right.
    const QByteArray document = DevDef::toDeviceHomeScreenConfigXmlData(options);
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(fixture.channel.requests().cbegin(), fixture.channel.requests().cend(),
                                         [&](const SimulatedDataChannel::Request &r) { return r.payload == document; }),
                             Wait);

    // The background job goes into the program's queue under the device ID and starts there.
    _HomeScreenBGDelegate(device).apply(pictures(QStringLiteral("a.png"), 3));
    // The delegate was a temporary and is gone by now, so the job must live on in the queue by
    // itself.
    const auto job = backgroundQueue()->sequenceDelegate(fixture.id()).dynamicCast<HomeScreenBackgroundSequenceDelegate>();
    QVERIFY(job);
    QCOMPARE(job->setting().images.value(0).fileName, QStringLiteral("a.png"));
    QCOMPARE(backgroundQueue()->runningDelegates().value(0), job);
    // Output, layout and background prompt once each, and each send of the sample rate prompts
    // again: one send gives 4, two give 5.
    QCOMPARE(fixture.prompts, 3 + rateSends);
}

void tst_DeviceSettingDelegates::backgroundApplyTwiceKeepsOneJob()
{
    Fixture fixture;
    QVERIFY(fixture.start(true));
    Device *device = fixture.device.device;
    const auto upload = fixture.stickBackgroundUploads();

    _HomeScreenBGDelegate delegate(device);
    delegate.apply(pictures(QStringLiteral("first.png"), 3));
    // The first job is still in the queue, so neither this apply nor the reset may replace it or
    // add another. The kept job therefore has first.png and 3 days, not second.png and 9.
    delegate.apply(pictures(QStringLiteral("second.png"), 9));
    delegate.reset();
    QCOMPARE(backgroundQueue()->sequenceDelegates().size(), 1);
    const auto job = backgroundQueue()->sequenceDelegate(fixture.id()).dynamicCast<HomeScreenBackgroundSequenceDelegate>();
    QVERIFY(job);
    QCOMPARE(job->setting().images.value(0).fileName, QStringLiteral("first.png"));
    QCOMPARE(job->setting().duration, 3);
    // The reset would have raised this count as well, so 1 means that just the first apply reached
    // the carrier.
    QCOMPARE(upload->uploads, 1);
}

void tst_DeviceSettingDelegates::cancelNeverPrompts()
{
    Fixture fixture;
    QVERIFY(fixture.start(true));
    Device *device = fixture.device.device;
    // Without the stuck carrier the job could end by itself, and the cancel below would have
    // nothing to take out.
    fixture.stickBackgroundUploads();
    _HomeScreenBGDelegate delegate(device);
    delegate.apply(pictures(QStringLiteral("a.png"), 3));
    QCOMPARE(fixture.prompts, 1);

    // Another device's job waits behind this one; cancel takes only this device's job out.
    auto other = QSharedPointer<StandingJob>::create(device->commandHandler(Device::e_LegacyHandler),
                                                     QStringLiteral("OTHER-1"));
    QCOMPARE(backgroundQueue()->addSequenceDelegate(other), 0);
    delegate.cancel();
    QVERIFY(!backgroundQueue()->sequenceDelegate(fixture.id()));
    QVERIFY(backgroundQueue()->sequenceDelegate(QStringLiteral("OTHER-1")));
    // Unlike cancel(), this also takes out the job of OTHER-1, which belongs to another ID. The
    // prompt count stays at the one from the apply.
    delegate.cancelAll();
    QVERIFY(backgroundQueue()->sequenceDelegates().isEmpty());
    QCOMPARE(fixture.prompts, 1);
}

void tst_DeviceSettingDelegates::uploadState_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QList<int>>("expected"); // idle, running, pending, ready, uploading, waiting

    // The device supports no custom background, so idle counts the queue's jobs negatively.
    QTest::newRow("handler busy uploading") << "busy" << QList<int>{0, 0, 0, 0, 1, 0};
    QTest::newRow("no job") << "none" << QList<int>{0, 0, 0, 1, 0, 0};
    // Two jobs are queued, so idle is -2. The other ID's job runs and this device's job is
    // pending, which makes the device waiting and not ready.
    QTest::newRow("job waiting") << "waiting" << QList<int>{-2, 1, 1, 0, 0, 1};
    QTest::newRow("job started") << "started" << QList<int>{-1, 1, 0, 1, 0, 0};
    // The job is still queued, so idle is -1, and the queue still counts it as running because it
    // was never told of the end. The device itself is neither ready, uploading nor waiting.
    QTest::newRow("job finished") << "finished" << QList<int>{-1, 1, 0, 0, 0, 0};
}

void tst_DeviceSettingDelegates::uploadState()
{
    QFETCH(QString, situation);
    QFETCH(QList<int>, expected);

    Fixture fixture;
    QVERIFY(fixture.start(true));
    Device *device = fixture.device.device;
    // A precondition of the table: its negative idle counts hold for a device without custom
    // background support.
    QVERIFY(!device->isHomeScreenCustomBackgroundSupported());
    const auto handler = device->commandHandler(Device::e_LegacyHandler);
    const auto upload = fixture.stickBackgroundUploads();
    // For "busy" this flag is the sole sign of work, since no job is queued in that row.
    upload->running = situation == QLatin1String("busy");

    if (situation == QLatin1String("waiting")) {
        // Added first, so it takes the running place and this device's job has to queue behind it.
        auto first = QSharedPointer<StandingJob>::create(handler, QStringLiteral("OTHER-1"));
        QCOMPARE(backgroundQueue()->addSequenceDelegate(first), 0);
    }
    if (situation != QLatin1String("busy") && situation != QLatin1String("none")) {
        auto job = QSharedPointer<StandingJob>::create(handler, fixture.id());
        QCOMPARE(backgroundQueue()->addSequenceDelegate(job), 0);
        // A started job has left the waiting line; the queue's own flag follows the job's events.
        job->stand(situation == QLatin1String("finished") ? SequenceDelegate::e_Finished : SequenceDelegate::e_Running,
                   situation == QLatin1String("waiting"));
    }

    const homescreenconfig::UploadState state = _HomeScreenBGDelegate(device).uploadState();
    // The order must match the column in uploadState_data(): three counts for the queue, then
    // three for this device.
    const QList<int> actual{state.availableCount, state.queueRunningCount, state.queueWaitingCount,
                            state.readyCount, state.runningCount, state.waitingCount};
    QCOMPARE(actual, expected);
}

void tst_DeviceSettingDelegates::deviceThatLeftIsNotReached()
{
    // The page keeps its delegates while the manager lets the device go: an Apply afterwards must
    // not reach the freed device.
    Fixture fixture;
    QVERIFY(fixture.start(true));
    // A QPointer turns null when the device is destroyed, which lets the test wait for the real
    // deletion.
    const QPointer<Device> device = fixture.device.device;
    _AudioConfigDelegate audio(device);
    _HomeScreenConfigDelegate layout(device);
    _HomeScreenBGDelegate background(device);
    fixture.device.manager().removeDevice(device);
    // Leaves the fixture without a pointer to a device that is about to be freed.
    fixture.device.device = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(!device, Wait);

    audio.applyOutput({2, 7});
    audio.applySamplingRate(1);
    layout.apply(homescreenconfig::LayoutOptions{});
    background.apply(pictures(QStringLiteral("a.png"), 3));
    background.reset();
    background.cancel();
    const homescreenconfig::UploadState state = background.uploadState();
    QCOMPARE(state.readyCount + state.runningCount + state.waitingCount, 0);
    // No prompt shows that the calls stopped before asking for access, not merely before sending.
    QCOMPARE(fixture.prompts, 0);
    QVERIFY(backgroundQueue()->sequenceDelegates().isEmpty());
}

void tst_DeviceSettingDelegates::lockedTexts()
{
    // %1 is the message, %2 the link target and %3 the link's text. The comparison is exact, so
    // the spaces inside the style attributes count too.
    const QString shape = QStringLiteral(
        "<html><head/><body><p><span style=\" font-size:9pt;\">%1 (</span><a href=\"%2\"><span style=\" "
        "font-size:9pt;text-decoration: underline; color:#0000ff;\">%3</span></a><span style=\" "
        "font-size:9pt;\">)</span></p></body></html>");
    QCOMPARE(lockedDeviceText(),
             shape.arg(QStringLiteral("The Device is locked"), QStringLiteral("auth_required"), QStringLiteral("Unlock")));
    // Same markup as the locked text but another link target, auth_failed in place of
    // auth_required, which tells the two links apart.
    QCOMPARE(authFailedText(),
             shape.arg(QStringLiteral("Authentication Error"), QStringLiteral("auth_failed"), QStringLiteral("Retry")));
}

QTEST_MAIN(tst_DeviceSettingDelegates)
#include "tst_devicesettingdelegates.moc"
