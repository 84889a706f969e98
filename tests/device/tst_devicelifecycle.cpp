#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

#include "command/legacy/legacycmdhandler.h"
#include "device/device.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "device/routines/legacyroutinequeryhandler.h"
#include "legacy/communication.h"
#include "peers/device/simulateddevice.h"
#include "peers/device/simulateddevicerestapi.h"
#include "support/testdevicemanager.h"
#include "support/socketthreadsettle.h"

namespace {

using Info = Device::DeviceInfo;

const QString RestfulModel = QStringLiteral("ZeloBeam-ZB-E21");
const QString LegacyModel = QStringLiteral("ZeloBeam-ZB-B8");

constexpr int SenderInterval = 50;
constexpr int SenderSends = 3;
// Longer than one query's whole retry run.
constexpr int Period = 200;
constexpr int Timeout = 15000;

// A simulated device with its HTTPS API on the same loopback address.
struct Peer
{
    bool start()
    {
        if (!legacy.start())
            return false;
        // A device id flag that does not ask for an enciphered channel: this device has no
        // session key.
        legacy.state().deviceIdFlag = 'D';
        api = std::make_unique<SimulatedDeviceRestApi>(legacy.sharedState(), legacy.address());
        return api->listen(SimulatedDeviceRestApi::DefaultPort);
    }
    QString address() const { return legacy.address().toString(); }

    SimulatedDevice legacy;
    std::unique_ptr<SimulatedDeviceRestApi> api;
};

Device *addDevice(TestDeviceManager &manager, const Peer &peer, bool restfulCommEnable)
{
    auto *info = new Device::DefaultDeviceInfo;
    info->setValue(Info::e_Device_IP, peer.address());
    Device *device = manager.addDevice(info, restfulCommEnable);
    static_cast<LegacyCmdHandler *>(device->commandHandler(Device::e_LegacyHandler).data())
        ->setSenderTiming(SenderInterval, SenderSends);
    return device;
}

// What a page showing a device keeps of its events: "<kind>" per call, in order.
struct PageListener
{
    Device *device = nullptr;
    QStringList kinds;
    static void record(void *context, Device *device, int kind, int)
    {
        auto *self = static_cast<PageListener *>(context);
        if (device == self->device)
            self->kinds.append(QString::number(kind));
    }
};

} // namespace

// A device pointed at a simulated device: its routines find it up, verify it, choose its
// handler, and follow it going down, all over loopback.
class tst_DeviceLifeCycle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }
    void initTestCase()
    {
        LegacyRoutineQueryHandlerFactory::instance()->setSenderTiming(SenderInterval, SenderSends);
        DeviceRoutineHandler::instance()->setPeriodOverride(Period);
        InstantRoutineHandler::instance()->setPeriodOverride(Period);
    }

    void upVerifiedAndHandlerChoice_data();
    void upVerifiedAndHandlerChoice();
    void goingDownClearsAndEndsTheWait();
    void announcedSessionKeepsTheDeviceWatched_data();
    void announcedSessionKeepsTheDeviceWatched();
    void backOnlineAfterAnOutage_data();
    void backOnlineAfterAnOutage();
    void unfinishedSessionWaitIsBounded();
    void filterHoldsTheUpEventUntilReleased();
    void refreshWithoutAllDataKeepsThePasswordState_data();
    void refreshWithoutAllDataKeepsThePasswordState();
};

void tst_DeviceLifeCycle::upVerifiedAndHandlerChoice_data()
{
    QTest::addColumn<bool>("setting");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("restful");
    // How late the device answers the data refresh's id query; 0: at once.
    QTest::addColumn<int>("idAnswerDelay");

    QTest::newRow("older firmware keeps the legacy handler") << true << LegacyModel << "2.0.0" << "pw" << false << 0;
    QTest::newRow("setting off keeps the legacy handler") << false << RestfulModel << "3.1.0" << "pw" << false << 0;
    QTest::newRow("no password keeps the legacy handler") << true << RestfulModel << "3.1.0" << "" << false << 0;
    QTest::newRow("setting, firmware and password choose RESTful")
        << true << RestfulModel << "3.1.0" << "pw" << true << 0;
    // The refresh's next period comes while the id query is still out: the query asked again
    // meanwhile is refused unsent, and the answer that follows still names the device.
    QTest::newRow("id answered after the refresh period") << true << LegacyModel << "2.0.0" << "pw" << false
                                                           << 7 * Period / 4;
}

void tst_DeviceLifeCycle::upVerifiedAndHandlerChoice()
{
    QFETCH(bool, setting);
    QFETCH(QString, model);
    QFETCH(QString, version);
    QFETCH(QString, password);
    QFETCH(bool, restful);
    QFETCH(int, idAnswerDelay);
    Peer peer;
    QVERIFY(peer.start());
    peer.legacy.state().model = model;
    peer.legacy.state().appVersion = version;
    peer.legacy.state().settingsPassword = password;
    peer.legacy.state().setAnswerDelay(64, 0, idAnswerDelay);
    // A late answer still comes inside its query's retry run.
    const int interval = idAnswerDelay > 0 ? idAnswerDelay : SenderInterval;
    LegacyRoutineQueryHandlerFactory::instance()->setSenderTiming(interval, SenderSends);
    const auto restoreTiming = qScopeGuard(
        [] { LegacyRoutineQueryHandlerFactory::instance()->setSenderTiming(SenderInterval, SenderSends); });

    TestDeviceManager manager;
    Device *device = addDevice(manager, peer, setting);
    QSignalSpy verified(device, &Device::s_typeVersionVerified);

    QTRY_VERIFY_WITH_TIMEOUT(device->isOnline(), Timeout);
    QTRY_COMPARE_WITH_TIMEOUT(verified.count(), 1, Timeout);
    QCOMPARE(device->getInfo(Info::e_Device_FirmwareName), model);
    QCOMPARE(device->getInfo(Info::e_Device_QdvVersion), version);
    // The data refresh brings the id and the password state.
    QTRY_COMPARE_WITH_TIMEOUT(device->getInfo(Info::e_Device_ID), peer.legacy.state().deviceId, Timeout);
    QTRY_COMPARE_WITH_TIMEOUT(device->commandHandler(Device::e_PreferredHandler)->isRESTful(), restful, Timeout);
    QTRY_COMPARE_WITH_TIMEOUT(device->waitActionState(), int(Device::e_NoWait), Timeout);

    // The preferred handler's operations reach the device's API on its standard port.
    device->commandHandler(Device::e_PreferredHandler)->getToken(QStringLiteral("test"));
    if (restful) {
        QTRY_VERIFY_WITH_TIMEOUT(!peer.api->peer().requests().isEmpty(), Timeout);
        QVERIFY(peer.api->peer().requests().first().target.contains("getToken"));
    } else {
        QVERIFY(!QTest::qWaitFor([&] { return !peer.api->peer().requests().isEmpty(); }, 2 * Period));
    }
}

void tst_DeviceLifeCycle::goingDownClearsAndEndsTheWait()
{
    Peer peer;
    QVERIFY(peer.start());
    // A model the program does not know keeps the verification waiting.
    peer.legacy.state().model = QStringLiteral("Unknown box");
    PageListener page; // outlives the device, which may call it until it goes
    TestDeviceManager manager;
    Device *device = addDevice(manager, peer, false);
    QTRY_VERIFY_WITH_TIMEOUT(device->isOnline(), Timeout);
    QTRY_COMPARE_WITH_TIMEOUT(device->getInfo(Info::e_Device_FirmwareName), peer.legacy.state().model, Timeout);
    QCOMPARE(device->waitActionState(), int(Device::e_TypeVersionVerifying));
    QSignalSpy down(device, &Device::g_disconnected);
    page.device = device;
    device->uiEventCallback = {&PageListener::record, &page};
    manager.notifications.clear();

    peer.legacy.setAnswersLegacyRequests(false);

    QTRY_COMPARE_WITH_TIMEOUT(down.count(), 1, Timeout);
    // The page's pair and the manager's own hook both hear it.
    const QString goneDown = QString::number(Device::Disconnected);
    QVERIFY2(page.kinds.contains(goneDown), qPrintable(page.kinds.join(u' ')));
    QVERIFY2(manager.notifications.contains(goneDown), qPrintable(manager.notifications.join(u' ')));
    QVERIFY(!device->isOnline());
    QCOMPARE(device->waitActionState(), int(Device::e_NoWait));
    QVERIFY(device->getInfo(Info::e_Device_FirmwareName).isEmpty());
    QVERIFY(device->getInfo(Info::e_Device_QdvVersion).isEmpty());
    QCOMPARE(device->getInfo(Info::e_Device_UserNumber), QStringLiteral("0"));
    QVERIFY(!device->isTypeVersionVerified());

    // Back up, the known model completes a new verification.
    peer.legacy.state().model = LegacyModel;
    peer.legacy.setAnswersLegacyRequests(true);
    QTRY_VERIFY_WITH_TIMEOUT(device->isTypeVersionVerified(), Timeout);
    QVERIFY(page.kinds.contains(QString::number(Device::Connected)));
}

void tst_DeviceLifeCycle::announcedSessionKeepsTheDeviceWatched_data()
{
    QTest::addColumn<bool>("keyedWithId");
    QTest::addColumn<int>("cryptoState");
    QTest::addColumn<bool>("thenSilent");

    QTest::newRow("session completed with the device's id") << true << 2 << false;
    QTest::newRow("establish never answered: online on plain check-alive") << false << 1 << false;
    QTest::newRow("establish never answered, then silent: offline") << false << 1 << true;
}

// A device whose id reply asks for a crypto session: it stays online whether or not it completes
// the session, as long as it answers, and still goes offline once it answers nothing.
void tst_DeviceLifeCycle::announcedSessionKeepsTheDeviceWatched()
{
    QFETCH(bool, keyedWithId);
    QFETCH(int, cryptoState);
    QFETCH(bool, thenSilent);
    Peer peer;
    QVERIFY(peer.start());
    peer.legacy.state().model = LegacyModel;
    peer.legacy.state().deviceIdFlag = 'E'; // bit 0: the channel is to be enciphered
    if (keyedWithId)
        peer.legacy.setSessionKeyText(peer.legacy.state().deviceId);
    TestDeviceManager manager;
    Device *device = addDevice(manager, peer, false);
    // The establish request is resent faster than the routines run, so both share the channel.
    static_cast<LegacyCmdHandler *>(device->commandHandler(Device::e_LegacyHandler).data())
        ->comm()->communication()->setCryptoSessionResendInterval(Period / 4);
    QSignalSpy down(device, &Device::g_disconnected);
    QSignalSpy heard(&peer.legacy, &SimulatedDevice::rawReceived);
    const auto establishRequests = [&] {
        return std::count_if(heard.cbegin(), heard.cend(),
                             [](const QList<QVariant> &call) { return call.at(0).toByteArray().startsWith("\xff\x7f\x00\x00"); });
    };

    QTRY_VERIFY_WITH_TIMEOUT(device->isOnline(), Timeout);
    QTRY_COMPARE_WITH_TIMEOUT(device->cryptoSessionState(), cryptoState, Timeout);
    if (!keyedWithId)
        QTRY_VERIFY_WITH_TIMEOUT(establishRequests() > 3, Timeout);
    // Many more runs than the misses that mark a device down.
    QVERIFY(!QTest::qWaitFor([&] { return down.count() > 0; }, 12 * Period));
    QVERIFY(device->isOnline());
    QCOMPARE(device->cryptoSessionState(), cryptoState);
    if (!thenSilent)
        return;
    peer.legacy.setAnswersLegacyRequests(false);
    QTRY_COMPARE_WITH_TIMEOUT(down.count(), 1, Timeout);
    QVERIFY(!device->isOnline());
}

void tst_DeviceLifeCycle::backOnlineAfterAnOutage_data()
{
    QTest::addColumn<bool>("keepsSession");

    QTest::newRow("device ends its session on a plain request") << false;
    QTest::newRow("device keeps its session across the outage") << true;
}

// A device with an established session goes silent until the program declares it gone and ends
// its side of the session, then answers again: whatever the device did with its session, it is
// online again and the session is negotiated anew.
void tst_DeviceLifeCycle::backOnlineAfterAnOutage()
{
    QFETCH(bool, keepsSession);
    Peer peer;
    QVERIFY(peer.start());
    peer.legacy.state().model = LegacyModel;
    peer.legacy.state().deviceIdFlag = 'E';
    peer.legacy.setSessionKeyText(peer.legacy.state().deviceId);
    peer.legacy.setKeepsSessionOnPlainRequest(keepsSession);
    TestDeviceManager manager;
    Device *device = addDevice(manager, peer, false);
    QSignalSpy down(device, &Device::g_disconnected);
    QTRY_VERIFY_WITH_TIMEOUT(device->isOnline(), Timeout);
    QTRY_COMPARE_WITH_TIMEOUT(device->cryptoSessionState(), 2, Timeout);
    QSignalSpy approved(&peer.legacy, &SimulatedDevice::sessionApproved);

    peer.legacy.setSilent(true);
    QTRY_COMPARE_WITH_TIMEOUT(down.count(), 1, Timeout);
    QTRY_COMPARE_WITH_TIMEOUT(device->cryptoSessionState(), 0, Timeout);
    QSignalSpy plainRequests(&peer.legacy, &SimulatedDevice::datagramReceived);
    peer.legacy.setSilent(false);

    QTRY_VERIFY_WITH_TIMEOUT(device->isOnline(), Timeout);
    // What brought it back was a plain request: the program's side of the session had ended.
    QVERIFY(!plainRequests.isEmpty());
    QCOMPARE(plainRequests.first().at(1).toBool(), false);
    QTRY_COMPARE_WITH_TIMEOUT(device->cryptoSessionState(), 2, Timeout);
    QVERIFY(!approved.isEmpty());
    QCOMPARE(down.count(), 1);
}

// A device that asks for a secure session and never completes it: the wait for the session ends
// after its ticks while the channel goes on negotiating, starts no second time by itself, and
// starts again when a page asks.
void tst_DeviceLifeCycle::unfinishedSessionWaitIsBounded()
{
    constexpr int Tick = 20;
    Peer peer;
    QVERIFY(peer.start());
    peer.legacy.state().model = LegacyModel;
    peer.legacy.state().deviceIdFlag = 'E'; // no key of its own: the establish requests go unanswered
    TestDeviceManager manager;
    Device::setWaitTickInterval(Tick);
    Device *device = addDevice(manager, peer, false);
    Device::setWaitTickInterval(0);
    static_cast<LegacyCmdHandler *>(device->commandHandler(Device::e_LegacyHandler).data())
        ->comm()->communication()->setCryptoSessionResendInterval(Tick);
    QSignalSpy waits(device, &Device::onWaitActionStateChanged);

    QTRY_COMPARE_WITH_TIMEOUT(device->waitActionState(), int(Device::e_CryptoSessionNegotiating), Timeout);
    QTRY_COMPARE_WITH_TIMEOUT(device->waitActionState(), int(Device::e_NoWait), Timeout);
    QCOMPARE(device->cryptoSessionState(), 1);
    QVERIFY(!waits.isEmpty());
    QCOMPARE(waits.last().at(0).toInt(), int(Device::e_NoWait));
    QCOMPARE(waits.last().at(1).toBool(), false);
    // Establish requests go on meanwhile and say "negotiating" each time; no new wait comes of it.
    QVERIFY(!QTest::qWaitFor([&] { return device->waitActionState() != Device::e_NoWait; },
                             3 * Device::CryptoSessionWaitTicks * Tick));
    QVERIFY(device->isOnline());

    QVERIFY(device->retryCryptoSessionWait());
    QCOMPARE(device->waitActionState(), int(Device::e_CryptoSessionNegotiating));
    QTRY_COMPARE_WITH_TIMEOUT(device->waitActionState(), int(Device::e_NoWait), Timeout);
}

void tst_DeviceLifeCycle::filterHoldsTheUpEventUntilReleased()
{
    Peer peer;
    QVERIFY(peer.start());
    peer.legacy.state().model = LegacyModel;
    peer.legacy.state().appVersion = QStringLiteral("2.0.0");
    TestDeviceManager manager;
    manager.holdUpEvents = true;
    Device *device = addDevice(manager, peer, false);

    QTRY_VERIFY_WITH_TIMEOUT(manager.heldUpEventCount() > 0, Timeout);
    QVERIFY(!device->isOnline());
    QVERIFY(manager.releaseUpEvents());
    QVERIFY(device->isOnline());
    QTRY_VERIFY_WITH_TIMEOUT(device->isTypeVersionVerified(), Timeout);
}

void tst_DeviceLifeCycle::refreshWithoutAllDataKeepsThePasswordState_data()
{
    QTest::addColumn<bool>("restful");
    QTest::newRow("legacy handler") << false;
    QTest::newRow("RESTful handler") << true;
}

// Only the all-data answer of a data refresh carries the password data and the display language:
// a refresh that lost that one exchange keeps the password data, the access it granted, the
// handler it chose and the language, and still takes what the other answers brought.
void tst_DeviceLifeCycle::refreshWithoutAllDataKeepsThePasswordState()
{
    QFETCH(bool, restful);
    const QString password = QStringLiteral("Lang-pw-7");
    // The HTTPS API, which the RESTful device also reads its information from, names the
    // simulated device's language English (0); the legacy channel may say any.
    const int Language = restful ? 0 : 3;
    Peer peer;
    QVERIFY(peer.start());
    SimulatedDeviceState &state = peer.legacy.state();
    state.model = restful ? RestfulModel : LegacyModel;
    state.appVersion = restful ? QStringLiteral("3.1.0") : QStringLiteral("2.0.0");
    state.settingsPassword = password;
    state.password = password;
    state.byteSettings.insert(53 * 256, Language);

    TestDeviceManager manager;
    manager.authAnswer = {password, 0, true};
    Device *device = addDevice(manager, peer, restful);
    const auto preferredIsRestful = [device] {
        const QSharedPointer<InteractiveCmdHandler> preferred = device->commandHandler(Device::e_PreferredHandler);
        return preferred && preferred->isRESTful();
    };
    const auto known = [&] {
        return QStringLiteral("verified %1 wait %2 id %3 language %4 password data %5 RESTful %6")
            .arg(device->isTypeVersionVerified())
            .arg(device->waitActionState())
            .arg(device->getInfo(Info::e_Device_ID), device->getInfo(Info::e_Device_DisplayLanguage))
            .arg(device->getInfo(Info::e_Device_PasswordData).size())
            .arg(preferredIsRestful());
    };
    QTRY_VERIFY2_WITH_TIMEOUT(device->isTypeVersionVerified() && device->waitActionState() == Device::e_NoWait
                                  && device->getInfo(Info::e_Device_ID) == state.deviceId
                                  && device->getInfo(Info::e_Device_DisplayLanguage) == QString::number(Language)
                                  && device->isPasswordMatched(password) && preferredIsRestful() == restful,
                              qPrintable(known()), Timeout);
    QCOMPARE(Device::requestSettingsAccess(device, 0).status, 0);
    if (restful) {
        const QSharedPointer<InteractiveCmdHandler> handler = device->commandHandler(Device::e_PreferredHandler);
        QTRY_COMPARE_WITH_TIMEOUT(handler->token(), state.token, Timeout);
    }
    QVERIFY(device->isPasswordAccessGranted());
    const QString data = device->getInfo(Info::e_Device_PasswordData);
    const int asked = manager.passwordRequests;
    QSignalSpy passwordState(device, &Device::s_passwordStateChanged);

    state.setFault(1, 0, SimulatedDeviceState::Fault::Silent);
    state.setFault(1, 1, SimulatedDeviceState::Fault::Silent);
    state.deviceName = QStringLiteral("Renamed");
    device->refreshInfo();
    QTRY_COMPARE_WITH_TIMEOUT(device->getInfo(Info::e_Device_Name), QStringLiteral("Renamed"), Timeout);
    QCOMPARE(device->getInfo(Info::e_Device_PasswordData), data);
    QVERIFY(device->isPasswordMatched(password));
    QCOMPARE(passwordState.count(), 0);
    QVERIFY(device->isPasswordAccessGranted());
    QCOMPARE(preferredIsRestful(), restful);
    QCOMPARE(device->getInfo(Info::e_Device_DisplayLanguage), QString::number(Language));
    QCOMPARE(manager.passwordRequests, asked);
}

QTEST_GUILESS_MAIN(tst_DeviceLifeCycle)
#include "tst_devicelifecycle.moc"
