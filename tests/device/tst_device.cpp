#include <algorithm>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "command/restful/restfulcmdhandler.h"
#include "command/sequence/sequentialoperation.h"
#include "command/sequence/slideshowsequncedelegate.h"
#include "device/device.h"
#include "device/deviceuserdata.h"
#include "devopt/devicecipher.h"
#include "legacy/operationstatusmsg.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "device/routines/routinequeryhandler.h"
#include "peers/device/simulateddevice.h"
#include "peers/device/simulateddevicerestapi.h"
#include "support/testdevicemanager.h"
#include "transport/rest/restfulreq.h"
#include "support/socketthreadsettle.h"
#include "support/leavewhileprompting.h"

namespace {

using Info = Device::DeviceInfo;

// Model names of the built-in table: the first allows the HTTPS API from 3.1.0 on, the second
// never does.
const QString RestfulModel = QStringLiteral("ZeloBeam-ZB-E21");
const QString LegacyModel = QStringLiteral("ZeloBeam-ZB-B8");
constexpr int WaitTickMs = 30;

Info *record(const QList<QPair<int, QString>> &entries)
{
    auto *info = new Device::DefaultDeviceInfo;
    for (const auto &[index, text] : entries)
        info->setValue(index, text);
    return info;
}

void alive(Device *device, int state, const QString &id = QString())
{
    const Device::RoutineCallback path = device->aliveEventReceiver();
    pInteractiveCmdRoutineEvent event = QSharedPointer<AliveStateEvent>::create(state, id);
    path.function(path.context, &event);
}

void verified(Device *device, const QString &model, const QString &version)
{
    device->icrEventCallback(QSharedPointer<DeviceVerifyEvent>::create(model, version));
}

void refreshed(Device *device, const QByteArray &password, int displayLanguage = -1)
{
    auto event = QSharedPointer<DeviceInfoEvent>::create();
    event->allDataRead = true;
    event->passwordData = password;
    event->displayLanguage = displayLanguage;
    device->icrEventCallback(event);
}

QString authorizationFor(const QString &password)
{
    RESTfulReq request(QString(), QString(), QString(), QString(), nullptr, nullptr, nullptr);
    request.setAuthorization(QStringLiteral("user"), password);
    return request.authorization;
}

// Every report a caller receives, as "<status>:<cmd>:<message>".
struct Reports
{
    QStringList list;
    static void collect(void *context, const QString &message, bool, int status, int cmd, int, const QByteArray *)
    {
        static_cast<Reports *>(context)->list.append(QStringLiteral("%1:%2:%3").arg(status).arg(cmd).arg(message));
    }
    InteractiveCmdHandler::ReplyCallback callback() { return {&Reports::collect, this}; }
};

// A simulated device whose HTTPS API takes the password "given", and the program's device for
// it, up, verified and reporting a password, so that it prefers its RESTful handler.
struct RestfulPeer
{
    SimulatedDevice legacy;
    std::unique_ptr<SimulatedDeviceRestApi> api;
    TestDeviceManager manager;
    Device *device = nullptr;
    QSharedPointer<InteractiveCmdHandler> restful;

    bool start()
    {
        if (!legacy.start())
            return false;
        api = std::make_unique<SimulatedDeviceRestApi>(legacy.sharedState(), legacy.address());
        if (!api->listen(SimulatedDeviceRestApi::DefaultPort))
            return false;
        api->state().password = QStringLiteral("given");
        api->state().model = RestfulModel;
        device = manager.addDevice(record({{Info::e_Device_IP, legacy.address().toString()}}), true);
        alive(device, AliveStateEvent::Up);
        verified(device, RestfulModel, QStringLiteral("3.1.0"));
        refreshed(device, QByteArrayLiteral("pw"));
        restful = device->commandHandler(Device::e_PreferredHandler);
        return restful->isRESTful();
    }
};

// The routines of these tests send nothing: the tests play the routines' events themselves.
class NoQueries final : public __InteractiveCmdRoutineHandler::RoutineQueryHandlerFactory
{
public:
    __InteractiveCmdRoutineHandler::pRoutineQueryHandler createQueryHandler(
        const QSharedPointer<Comm> &, CmdValidator::ValidatorDelegate *validator,
        const __InteractiveCmdRoutineHandler::RoutineQueryHandler::ReplyCallback &) override
    {
        delete validator;
        return {};
    }
};

class CountingRefresh final : public Device::InfoRefreshDelegate
{
public:
    explicit CountingRefresh(QStringList *l) : log(l) {}
    void refreshed(const QString &text, int index) override { log->append(QStringLiteral("%1=%2").arg(index).arg(text)); }
    QStringList *log;
};

// What a page attaches to a device to show it: its event pair, an info delegate and a reply
// listener that say when they are deleted, and a reply callback.
struct PageHooks
{
    class Refresh final : public Device::InfoRefreshDelegate
    {
    public:
        explicit Refresh(PageHooks *p) : page(p) {}
        ~Refresh() override { ++page->deleted; }
        void refreshed(const QString &, int index) override { page->heard.append(QStringLiteral("refresh:%1").arg(index)); }
        PageHooks *page;
    };
    class Listener final : public InteractiveCmdHandler::ReplyListener
    {
    public:
        explicit Listener(PageHooks *p) : page(p) {}
        ~Listener() override { ++page->deleted; }
        void onReport(const QString &, bool, int, int cmd, int, const QByteArray *) override
        {
            page->heard.append(QStringLiteral("listener:%1").arg(cmd));
        }
        PageHooks *page;
    };

    static void event(void *context, Device *, int kind, int)
    {
        static_cast<PageHooks *>(context)->heard.append(QStringLiteral("event:%1").arg(kind));
    }
    static void reply(void *context, const QString &, bool, int, int cmd, int, const QByteArray *)
    {
        static_cast<PageHooks *>(context)->heard.append(QStringLiteral("callback:%1").arg(cmd));
    }

    void attach(Device *device)
    {
        device->uiEventCallback = {&PageHooks::event, this};
        device->setInfoRefreshDelegate(new Refresh(this));
        const QSharedPointer<InteractiveCmdHandler> handler = device->commandHandler(Device::e_PreferredHandler);
        handler->setReplyListener(new Listener(this), -1, nullptr);
        handler->setReplyCallback({&PageHooks::reply, this}, -1, nullptr);
    }

    QStringList heard;
    int deleted = 0;
};

} // namespace

// The device object over routine events as the routines deliver them, and over its command
// handlers against a simulated device's HTTPS API.
class tst_Device : public QObject
{
    Q_OBJECT

    NoQueries noQueries;

private Q_SLOTS:
    void initTestCase()
    {
        InteractiveCmdRoutineHandler::setQueryHandlerFactory(&noQueries);
        Device::setWaitTickInterval(WaitTickMs);
    }
    void cleanupTestCase()
    {
        InteractiveCmdRoutineHandler::setQueryHandlerFactory(nullptr);
        QVERIFY(settleSocketThreads());
    }
    void construction_recordWithModelAndVersion();
    void construction_placeholderAndEmptyAddress();
    void verification_waitsUntilTypeAndVersionArrive();
    void down_clearsWhatTheDeviceReported();
    void pageDetach_leavesOnlyTheManagersHooks();
    void idleStates_data();
    void idleStates();
    void unboundedWaitCounters_data();
    void unboundedWaitCounters();
    void cryptoSession_data();
    void cryptoSession();
    void setInfo_approvalAnswers_data();
    void setInfo_approvalAnswers();
    void setInfo_unchangedTextAndStorageUpdate();
    void addressChange_data();
    void addressChange();
    void rollback_restoresAddressOnBothHandlers();
    void dataRefresh_passwordAndLanguage_data();
    void dataRefresh_passwordAndLanguage();
    void sealedPasswordMatchesWhileTheDeviceIsDown();
    void restfulHandler_settingAndFirmware_data();
    void restfulHandler_settingAndFirmware();
    void restfulSwitch_errorOneAndPassword();
    void restfulSwitch_passwordErrorAsksAndFetchesToken();
    void restfulSwitch_tokenErrorsWithKeptAccessNeverLoop();
    void restfulSwitch_lateTokenErrorStartsNoLogin();
    void restfulSwitch_loginPromptWhileTheDeviceLeaves_data();
    void restfulSwitch_loginPromptWhileTheDeviceLeaves();
    void restfulPath_firstChangeAfterLoginCarriesTheToken_data();
    void restfulPath_firstChangeAfterLoginCarriesTheToken();
    void restfulPath_tokenBringsTheDeviceInformation();
    void restfulPath_featureListGoesThroughLegacy();
    void deviceManager_installsRightsAndDelegates();
    void destruction_leavesHandlersInert();
};

void tst_Device::construction_recordWithModelAndVersion()
{
    // A record that already names model and version must not verify while the constructor
    // runs (no routine exists yet); the verification follows the first up event at once.
    TestDeviceManager manager;
    Device *device = manager.addDevice(record({{Info::e_Device_IP, "127.0.0.61"}, {Info::e_Device_ID, "ID61"},
                                               {Info::e_Device_FirmwareName, LegacyModel},
                                               {Info::e_Device_QdvVersion, "2.0.0"}}),
                                       false);
    QVERIFY(!device->isTypeVersionVerified());
    QVERIFY(!device->info()->isModified(-1));
    QSignalSpy waits(device, &Device::onWaitActionStateChanged);
    manager.notifications.clear();

    alive(device, AliveStateEvent::Up);

    QVERIFY(device->isOnline());
    QVERIFY(device->isTypeVersionVerified());
    QCOMPARE(device->waitActionState(), int(Device::e_NoWait));
    for (const QList<QVariant> &w : std::as_const(waits))
        QVERIFY(w.at(0).toInt() != Device::e_TypeVersionVerifying);
    const qsizetype connected = manager.notifications.indexOf(QStringLiteral("0"));
    const qsizetype verifiedAt = manager.notifications.indexOf(QStringLiteral("3"));
    QVERIFY(connected >= 0);
    QVERIFY(verifiedAt > connected);
}

void tst_Device::construction_placeholderAndEmptyAddress()
{
    TestDeviceManager manager;
    Device *first = manager.addDevice(nullptr, false);
    Device *second = manager.addDevice(record({{Info::e_Device_IP, "127.0.0.62"}}), false);

    QCOMPARE(first->ipNumber(), quint32(0));
    QVERIFY(first->commandHandler(0)->ip().isEmpty());
    QCOMPARE(second->ipNumber(), quint32(0x7F00003E));
    QCOMPARE(second->commandHandler(0)->ip(), QStringLiteral("127.0.0.62"));
    QVERIFY(first->placeholderNumber() > 0);
    QVERIFY(second->placeholderNumber() > 0);
    QVERIFY(first->placeholderNumber() != second->placeholderNumber());
    QCOMPARE(first->getInfo(Info::e_Device_ID), QStringLiteral("Device %1").arg(first->placeholderNumber()));
    QCOMPARE(first->idNumber(), quint32(0));

    // The real id arriving with an up event gives the placeholder number back.
    const int held = second->placeholderNumber();
    alive(second, AliveStateEvent::Up, QStringLiteral("REAL62"));
    QCOMPARE(second->getInfo(Info::e_Device_ID), QStringLiteral("REAL62"));
    QCOMPARE(second->placeholderNumber(), -1);
    QVERIFY(second->idNumber() != 0);
    QVERIFY(manager.notifications.contains(QStringLiteral("6")));
    Device *third = manager.addDevice(nullptr, false);
    QCOMPARE(third->placeholderNumber(), held);
}

void tst_Device::verification_waitsUntilTypeAndVersionArrive()
{
    TestDeviceManager manager;
    Device *device = manager.addDevice(record({{Info::e_Device_IP, "127.0.0.63"}}), false);
    QSignalSpy waits(device, &Device::onWaitActionStateChanged);
    QSignalSpy verifiedSpy(device, &Device::s_typeVersionVerified);

    alive(device, AliveStateEvent::Up);
    QCOMPARE(device->waitActionState(), int(Device::e_TypeVersionVerifying));
    QVERIFY(waits.contains({Device::e_TypeVersionVerifying, true}));
    QCOMPARE(verifiedSpy.count(), 0);

    verified(device, LegacyModel, QStringLiteral("2.0.0"));
    QCOMPARE(device->waitActionState(), int(Device::e_NoWait));
    QVERIFY(waits.contains({Device::e_TypeVersionVerifying, false}));
    QCOMPARE(verifiedSpy.count(), 1);
    QCOMPARE(device->modelType(), 1);
    QVERIFY(device->isFirmwareVersionAtLeast(QStringLiteral(" 2.0.0 ")));
    QVERIFY(!device->isFirmwareVersionAtLeast(QStringLiteral("2.4.0")));

    // Another report of the same values is no second verification.
    verified(device, LegacyModel, QStringLiteral("2.0.0"));
    QCOMPARE(verifiedSpy.count(), 1);
}

void tst_Device::pageDetach_leavesOnlyTheManagersHooks()
{
    constexpr int Refused = 4; // a report status the device passes on without reading it
    TestDeviceManager manager;
    Device *device = manager.addDevice(record({{Info::e_Device_IP, "127.0.0.74"}, {Info::e_Device_ID, "ID74"}}), false);
    PageHooks page;
    page.attach(device);
    alive(device, AliveStateEvent::Up);
    QVERIFY(device->setInfo(Info::e_Device_Description, QStringLiteral("shown")));
    device->_wrapCallback(QStringLiteral("No permission."), true, Refused, 58, 1, nullptr);
    for (const char *hook : {"event:0", "refresh:15", "callback:58", "listener:58"})
        QVERIFY2(page.heard.contains(QLatin1String(hook)), qPrintable(page.heard.join(u' ')));

    device->detachFromPage();
    QCOMPARE(page.deleted, 2);
    page.heard.clear();
    manager.notifications.clear();

    // Going down, a changed entry and a report reach the page no more; the manager still hears.
    alive(device, AliveStateEvent::Down);
    QVERIFY(device->setInfo(Info::e_Device_Description, QStringLiteral("gone")));
    device->_wrapCallback(QStringLiteral("No permission."), true, Refused, 58, 1, nullptr);
    QVERIFY2(page.heard.isEmpty(), qPrintable(page.heard.join(u' ')));
    QVERIFY(manager.notifications.contains(QString::number(Device::Disconnected)));
    QCOMPARE(device->getInfo(Info::e_Device_Description), QStringLiteral("gone"));

    // A second detach, or one of a device no page showed, changes nothing.
    device->detachFromPage();
    QCOMPARE(page.deleted, 2);
}

void tst_Device::down_clearsWhatTheDeviceReported()
{
    TestDeviceManager manager;
    Device *device = manager.addDevice(record({{Info::e_Device_IP, "127.0.0.64"}}), false);
    alive(device, AliveStateEvent::Up);
    verified(device, LegacyModel, QStringLiteral("2.0.0"));
    device->icrEventCallback(QSharedPointer<UserNumberEvent>::create(4));
    device->icrEventCallback(QSharedPointer<ZpAlertStatusEvent>::create(true));
    device->icrEventCallback(QSharedPointer<DeviceCtlInfoEvent>::create(QStringLiteral("ID64"), 16));
    DevDef::DEVICE_FEATURE_LIST features;
    features.setFeature(0, true);
    DeviceUserData::setDeviceFeatureList(*device->info(), features);
    alive(device, AliveStateEvent::Sleep);
    QCOMPARE(device->getInfo(Info::e_Device_UserNumber), QStringLiteral("4"));
    QVERIFY(device->info()->flag(Info::e_Device_Alert));
    QCOMPARE(device->deviceCtlFlags(), 16);

    QSignalSpy down(device, &Device::g_disconnected);
    alive(device, AliveStateEvent::Down);

    QCOMPARE(down.count(), 1);
    QVERIFY(!device->isOnline());
    QVERIFY(device->isAwake());
    QVERIFY(!device->info()->flag(Info::e_Device_Alert));
    QVERIFY(!device->isTypeVersionVerified());
    QVERIFY(device->getInfo(Info::e_Device_QdvVersion).isEmpty());
    QVERIFY(device->getInfo(Info::e_Device_FirmwareName).isEmpty());
    QCOMPARE(device->getInfo(Info::e_Device_UserNumber), QStringLiteral("0"));
    QCOMPARE(device->deviceCtlFlags(), 0);
    QVERIFY(DeviceUserData::getDeviceFeatureList(*device->info()).isEmpty());
    QCOMPARE(device->lastKnownModel(), LegacyModel);
    QCOMPARE(device->lastKnownVersion(), QStringLiteral("2.0.0"));

    // Down during a verification wait ends the wait without announcing it; the next up starts a
    // new one.
    alive(device, AliveStateEvent::Up);
    QCOMPARE(device->waitActionState(), int(Device::e_TypeVersionVerifying));
    QSignalSpy waits(device, &Device::onWaitActionStateChanged);
    alive(device, AliveStateEvent::Down);
    QCOMPARE(device->waitActionState(), int(Device::e_NoWait));
    QVERIFY(!waits.contains({Device::e_TypeVersionVerifying, false}));
    alive(device, AliveStateEvent::Up);
    QCOMPARE(device->waitActionState(), int(Device::e_TypeVersionVerifying));
}

void tst_Device::idleStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("awake");
    QTest::addColumn<bool>("idleSignal");

    QTest::newRow("sleep is online and not awake") << int(AliveStateEvent::Sleep) << true << false << true;
    QTest::newRow("awake is online and awake") << int(AliveStateEvent::Awake) << true << true << true;
    QTest::newRow("an unknown state changes nothing") << 7 << false << true << false;
}

void tst_Device::idleStates()
{
    QFETCH(int, state);
    TestDeviceManager manager;
    Device *device = manager.addDevice(record({{Info::e_Device_IP, "127.0.0.65"}}), false);
    QSignalSpy idle(device, &Device::s_idleModeStateChanged);

    alive(device, state);

    QTEST(device->isOnline(), "online");
    QTEST(device->isAwake(), "awake");
    QTEST(idle.count() == 1, "idleSignal");
}

void tst_Device::unboundedWaitCounters_data()
{
    QTest::addColumn<bool>("negotiating");
    QTest::addColumn<int>("state");
    QTest::addColumn<QList<int>>("counters");

    QTest::newRow("negotiation shows the elapsed ticks") << true << int(Device::e_CryptoSessionNegotiating)
                                                         << QList<int>{1, 2, 3};
    QTest::newRow("verification shows its remaining count below zero")
        << false << int(Device::e_TypeVersionVerifying) << QList<int>{-2, -3, -4};
}

void tst_Device::unboundedWaitCounters()
{
    QFETCH(bool, negotiating);
    QFETCH(int, state);
    QFETCH(QList<int>, counters);
    TestDeviceManager manager;
    Device *device = manager.addDevice(record({{Info::e_Device_IP, "127.0.0.78"}}), false);
    QSignalSpy waits(device, &Device::onWaitActionStateChanged);
    QSignalSpy counts(device, &Device::onWaitActionStateCountChanged);
    alive(device, AliveStateEvent::Up);
    if (negotiating)
        device->icrEventCallback(QSharedPointer<CryptoSessionEvent>::create(1));
    QCOMPARE(device->waitActionState(), state);

    QTRY_VERIFY_WITH_TIMEOUT(counts.size() >= counters.size(), 100 * WaitTickMs);
    QList<int> seen;
    for (qsizetype i = 0; i < counters.size(); ++i) {
        QCOMPARE(counts.at(i).at(0).toInt(), state);
        seen.append(counts.at(i).at(1).toInt());
    }
    QCOMPARE(seen, counters);
    // Announced once, however many ticks followed.
    QCOMPARE(waits.count(QList<QVariant>{state, true}), 1);
}

void tst_Device::cryptoSession_data()
{
    QTest::addColumn<int>("endState");
    QTest::addColumn<bool>("refreshes");

    QTest::newRow("established ends the wait and refreshes") << 2 << true;
    QTest::newRow("no session only ends the wait") << 0 << false;
}

void tst_Device::cryptoSession()
{
    QFETCH(int, endState);
    TestDeviceManager manager;
    Device *device = manager.addDevice(record({{Info::e_Device_IP, "127.0.0.66"}}), false);
    alive(device, AliveStateEvent::Up);
    verified(device, LegacyModel, QStringLiteral("2.0.0"));
    QSignalSpy waits(device, &Device::onWaitActionStateChanged);

    device->icrEventCallback(QSharedPointer<CryptoSessionEvent>::create(1));
    QCOMPARE(device->waitActionState(), int(Device::e_CryptoSessionNegotiating));
    QVERIFY(waits.contains({Device::e_CryptoSessionNegotiating, true}));

    QtMessageHandler previous = qInstallMessageHandler(nullptr);
    static QStringList logged;
    logged.clear();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) { logged.append(text); });
    device->icrEventCallback(QSharedPointer<CryptoSessionEvent>::create(endState));
    qInstallMessageHandler(previous);

    QCOMPARE(device->cryptoSessionState(), endState);
    QCOMPARE(device->waitActionState(), int(Device::e_NoWait));
    QVERIFY(waits.contains({Device::e_CryptoSessionNegotiating, false}));
    const bool refreshed = std::any_of(logged.cbegin(), logged.cend(),
                                       [](const QString &l) { return l.startsWith(QStringLiteral("Device::refreshInfo")); });
    QTEST(refreshed, "refreshes");
}

void tst_Device::setInfo_approvalAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("report");

    QTest::newRow("0 goes on and is told afterwards") << 0 << true << QString();
    QTest::newRow("1 refuses silently") << 1 << false << QString();
    QTest::newRow("3 refuses silently") << 3 << false << QString();
    QTest::newRow("2 refuses with a report to the caller") << 2 << false << QStringLiteral("4:-1:No permission.");
    QTest::newRow("an unknown answer goes on") << 9 << true << QString();
}

void tst_Device::setInfo_approvalAnswers()
{
    QFETCH(int, answer);
    QFETCH(bool, applied);
    QFETCH(QString, report);
    TestDeviceManager manager;
    Device *device = manager.addDevice(record({{Info::e_Device_IP, "127.0.0.67"}, {Info::e_Device_Description, "old"}}), false);
    Reports reports;
    device->commandHandler(Device::e_PreferredHandler)->setReplyCallback(reports.callback(), -1, nullptr);
    manager.approvalAnswer = answer;

    QCOMPARE(device->setInfo(Info::e_Device_Description, QStringLiteral("new")), applied);

    QCOMPARE(device->getInfo(Info::e_Device_Description), applied ? QStringLiteral("new") : QStringLiteral("old"));
    QCOMPARE(manager.approvals.size(), applied ? 2 : 1);
    QCOMPARE(manager.approvals.first().phase, 1);
    QCOMPARE(manager.approvals.first().oldText, QStringLiteral("old"));
    QCOMPARE(manager.approvals.first().newText, QStringLiteral("new"));
    if (applied)
        QCOMPARE(manager.approvals.last().phase, 0);
    QCOMPARE(manager.infoModifiedCount, applied ? 1 : 0);
    QCOMPARE(reports.list, report.isEmpty() ? QStringList() : QStringList{report});
}

void tst_Device::setInfo_unchangedTextAndStorageUpdate()
{
    TestDeviceManager manager;
    Device *device = manager.addDevice(record({{Info::e_Device_IP, "127.0.0.68"}, {Info::e_Device_Description, "same"}}), false);
    QStringList refreshLog;
    device->setInfoRefreshDelegate(new CountingRefresh(&refreshLog));
    manager.approvalAnswer = Device::RefuseChange;

    // The unchanged text asks nobody and is still committed and repainted.
    QVERIFY(device->setInfo(Info::e_Device_Description, QStringLiteral("same")));
    QVERIFY(manager.approvals.isEmpty());
    QCOMPARE(refreshLog, QStringList{QStringLiteral("15=same")});

    // Stored data applied by the manager passes no approval and marks nothing for it.
    device->storageUpdate = true;
    QVERIFY(device->setInfo(Info::e_Device_Description, QStringLiteral("stored")));
    device->storageUpdate = false;
    QVERIFY(manager.approvals.isEmpty());
    QCOMPARE(manager.infoModifiedCount, 0);
    QCOMPARE(device->getInfo(Info::e_Device_Description), QStringLiteral("stored"));

    // An empty user number is stored as "0"; a refused empty id keeps the old one.
    device->_commitInfo(Info::e_Device_UserNumber, QString());
    QCOMPARE(device->getInfo(Info::e_Device_UserNumber), QStringLiteral("0"));
}

void tst_Device::addressChange_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("takenDown");

    QTest::newRow("a new address takes an online device down") << QStringLiteral("127.0.0.69") << true;
    QTest::newRow("a first address takes nothing down") << QString() << false;
}

void tst_Device::addressChange()
{
    QFETCH(QString, from);
    QFETCH(bool, takenDown);
    TestDeviceManager manager;
    Device *device = manager.addDevice(record({{Info::e_Device_IP, from}}), true);
    alive(device, AliveStateEvent::Up);
    verified(device, RestfulModel, QStringLiteral("3.1.0"));
    refreshed(device, QByteArrayLiteral("pw"));
    const QSharedPointer<InteractiveCmdHandler> restful = device->commandHandler(Device::e_PreferredHandler);
    QVERIFY(restful->isRESTful());
    // The legacy handler is the preferred one again, but the RESTful one keeps its credentials.
    device->restfulErrorCallback(1);
    QVERIFY(!device->commandHandler(Device::e_PreferredHandler)->isRESTful());
    restful->setAuth(QStringLiteral("user"), QStringLiteral("secret"));
    QSignalSpy passwordState(device, &Device::s_passwordStateChanged);

    QVERIFY(device->setInfo(Info::e_Device_IP, QStringLiteral("127.0.0.70")));

    QCOMPARE(device->commandHandler(0)->ip(), QStringLiteral("127.0.0.70"));
    QCOMPARE(restful->ip(), QStringLiteral("127.0.0.70"));
    QCOMPARE(device->ipNumber(), quint32(0x7F000046));
    QCOMPARE(device->isOnline(), !takenDown);
    QCOMPARE(passwordState.count() > 0, takenDown);
    QCOMPARE(restful->authInfo(), takenDown ? authorizationFor(QString()) : authorizationFor(QStringLiteral("secret")));
}

void tst_Device::rollback_restoresAddressOnBothHandlers()
{
    TestDeviceManager manager;
    Device *device = manager.addDevice(record({{Info::e_Device_IP, "127.0.0.71"}, {Info::e_Device_Description, "desc"}}), true);
    alive(device, AliveStateEvent::Up);
    verified(device, RestfulModel, QStringLiteral("3.1.0"));
    refreshed(device, QByteArrayLiteral("pw"));
    const QSharedPointer<InteractiveCmdHandler> restful = device->commandHandler(Device::e_PreferredHandler);
    QVERIFY(restful->isRESTful());

    // A description edit alone is just undone.
    device->setInfo(Info::e_Device_Description, QStringLiteral("edited"));
    device->rollbackAllChanges();
    QCOMPARE(device->getInfo(Info::e_Device_Description), QStringLiteral("desc"));
    QVERIFY(device->isOnline());

    device->setInfo(Info::e_Device_IP, QStringLiteral("127.0.0.72"));
    alive(device, AliveStateEvent::Up);
    restful->setAuth(QStringLiteral("user"), QStringLiteral("secret"));
    device->rollbackAllChanges();

    QCOMPARE(device->getInfo(Info::e_Device_IP), QStringLiteral("127.0.0.71"));
    QCOMPARE(device->commandHandler(0)->ip(), QStringLiteral("127.0.0.71"));
    QCOMPARE(restful->ip(), QStringLiteral("127.0.0.71"));
    QCOMPARE(device->ipNumber(), quint32(0x7F000047));
    QCOMPARE(restful->authInfo(), authorizationFor(QString()));
    QVERIFY(!device->isOnline());
}

void tst_Device::dataRefresh_passwordAndLanguage_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("stored");

    QTest::newRow("plain firmware keeps the text up to the zero byte") << QStringLiteral("2.0.0") << QStringLiteral("pw");
    QTest::newRow("enciphering firmware keeps every byte in hexadecimal") << QStringLiteral("2.6.2")
                                                                          << QStringLiteral("7077006a756e6b");
}

void tst_Device::dataRefresh_passwordAndLanguage()
{
    QFETCH(QString, version);
    TestDeviceManager manager;
    Device *device = manager.addDevice(record({{Info::e_Device_IP, "127.0.0.73"}}), false);
    alive(device, AliveStateEvent::Up);
    verified(device, LegacyModel, version);
    device->_commitInfo(Info::e_Device_DisplayLanguage, QStringLiteral("5"));

    refreshed(device, QByteArrayLiteral("pw\0junk"));
    QTEST(device->getInfo(Info::e_Device_PasswordData), "stored");
    QVERIFY(device->isRESTfulActive());
    // A refresh that did not read the language leaves the one a reply gave.
    QCOMPARE(device->getInfo(Info::e_Device_DisplayLanguage), QStringLiteral("5"));

    QSignalSpy passwordState(device, &Device::s_passwordStateChanged);
    refreshed(device, QByteArray(), 2);
    QVERIFY(device->getInfo(Info::e_Device_PasswordData).isEmpty());
    QVERIFY(!device->isRESTfulActive());
    QCOMPARE(passwordState.count(), 1);
    QCOMPARE(device->getInfo(Info::e_Device_DisplayLanguage), QStringLiteral("2"));
}

// The password data keeps the form it was written in. Going down empties the model and version
// the form is decided by, but not the data: until the device is verified again, the right
// password still matches it (a prompt may come in between) and a wrong one does not.
void tst_Device::sealedPasswordMatchesWhileTheDeviceIsDown()
{
    const QString id = QStringLiteral("ZB01-5E7D21");
    TestDeviceManager manager;
    Device *device = manager.addDevice(record({{Info::e_Device_IP, "127.0.0.76"}, {Info::e_Device_ID, id}}), false);
    alive(device, AliveStateEvent::Up);
    verified(device, LegacyModel, QStringLiteral("2.6.2"));
    refreshed(device, DevDef::devicePasswordAesEncrypt(id.mid(5), QStringLiteral("pw")));
    QVERIFY(device->isPasswordMatched(QStringLiteral("pw")));

    alive(device, AliveStateEvent::Down);
    QVERIFY(device->getInfo(Info::e_Device_QdvVersion).isEmpty());
    QVERIFY(!device->getInfo(Info::e_Device_PasswordData).isEmpty());
    QVERIFY(device->isPasswordMatched(QStringLiteral("pw")));
    QVERIFY(!device->isPasswordMatched(device->getInfo(Info::e_Device_PasswordData)));
    alive(device, AliveStateEvent::Up);
    QVERIFY(device->isPasswordMatched(QStringLiteral("pw")));
    QVERIFY(!device->isPasswordMatched(QStringLiteral("other")));
}

void tst_Device::restfulHandler_settingAndFirmware_data()
{
    QTest::addColumn<bool>("setting");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("created");

    QTest::newRow("setting off: never") << false << RestfulModel << QStringLiteral("3.1.0") << false;
    QTest::newRow("firmware below the gate") << true << RestfulModel << QStringLiteral("3.0.9") << false;
    QTest::newRow("a type without the API") << true << LegacyModel << QStringLiteral("9.0.0") << false;
    QTest::newRow("setting on and firmware at the gate") << true << RestfulModel << QStringLiteral("v3.1.0") << true;
}

void tst_Device::restfulHandler_settingAndFirmware()
{
    QFETCH(bool, setting);
    QFETCH(QString, model);
    QFETCH(QString, version);
    QFETCH(bool, created);
    TestDeviceManager manager;
    Device *device = manager.addDevice(record({{Info::e_Device_IP, "127.0.0.74"}}), setting);
    alive(device, AliveStateEvent::Up);
    verified(device, model, version);
    refreshed(device, QByteArrayLiteral("pw"));

    QVERIFY(device->isRESTfulActive());
    QCOMPARE(device->hasRESTfulHandler(), created);
    const QSharedPointer<InteractiveCmdHandler> preferred = device->commandHandler(Device::e_PreferredHandler);
    QCOMPARE(preferred->isRESTful(), created);
    QVERIFY(device->commandHandler(0)->handlerKind() == InteractiveCmdHandler::e_Legacy);
    QVERIFY(!device->commandHandler(2));
    if (created) {
        const auto *restful = static_cast<RESTfulCmdHandler *>(preferred.data());
        QCOMPARE(restful->ip(), QStringLiteral("127.0.0.74"));
        // This type keeps its API on the standard port.
        QCOMPARE(restful->request().port, Device::RestfulPort);
        QCOMPARE(preferred->statusHandler(), device->commandHandler(0)->statusHandler());
    }

    // Kept over an offline period.
    alive(device, AliveStateEvent::Down);
    QCOMPARE(device->hasRESTfulHandler(), created);
}

void tst_Device::restfulSwitch_errorOneAndPassword()
{
    TestDeviceManager manager;
    Device *device = manager.addDevice(record({{Info::e_Device_IP, "127.0.0.75"}}), true);
    alive(device, AliveStateEvent::Up);
    verified(device, RestfulModel, QStringLiteral("3.1.0"));
    Reports reports;
    // Registered while the legacy handler is preferred.
    device->commandHandler(Device::e_PreferredHandler)->setReplyCallback(reports.callback(), -1, nullptr);

    refreshed(device, QByteArrayLiteral("pw"));
    const QSharedPointer<InteractiveCmdHandler> restful = device->commandHandler(Device::e_PreferredHandler);
    QVERIFY(restful->isRESTful());
    restful->report(QStringLiteral("done"), false, 2, 58, 1, nullptr);
    QCOMPARE(reports.list, QStringList{QStringLiteral("2:58:[RESTful] done")});

    device->restfulErrorCallback(1);
    QVERIFY(!device->commandHandler(Device::e_PreferredHandler)->isRESTful());
    device->restfulErrorCallback(7);
    QVERIFY(!device->commandHandler(Device::e_PreferredHandler)->isRESTful());
    refreshed(device, QByteArrayLiteral("pw"));
    QVERIFY(device->commandHandler(Device::e_PreferredHandler)->isRESTful());
}

void tst_Device::restfulSwitch_passwordErrorAsksAndFetchesToken()
{
    RestfulPeer peer;
    QVERIFY(peer.start());
    SimulatedDeviceRestApi &api = *peer.api;
    TestDeviceManager &manager = peer.manager;
    Device *device = peer.device;
    const QSharedPointer<InteractiveCmdHandler> restful = peer.restful;

    // A cancelled prompt changes nothing, and ends the asking: the errors of the operations
    // that follow (a page's poll) ask no more.
    const QString before = restful->authInfo();
    manager.authAnswer = {QStringLiteral("given"), 1, true};
    device->restfulErrorCallback(2);
    QCOMPARE(manager.passwordRequests, 1);
    QCOMPARE(restful->authInfo(), before);
    manager.authAnswer = {QStringLiteral("given"), 0, true};
    for (const int code : {2, 5, 3})
        device->restfulErrorCallback(code);
    QCOMPARE(manager.passwordRequests, 1);
    QCOMPARE(restful->authInfo(), before);
    QCOMPARE(api.peer().requests().size(), 0);

    // Until the user asks for access again.
    QCOMPARE(Device::requestSettingsAccess(device, 0).status, 0);
    QCOMPARE(manager.passwordRequests, 2);
    QCOMPARE(restful->authInfo(), authorizationFor(QStringLiteral("given")));
    // The token request goes first; the token's answer brings a query of its own.
    QTRY_VERIFY_WITH_TIMEOUT(!api.peer().requests().isEmpty(), 10000);
    const HttpsPeer::Request token = api.peer().requests().first();
    QVERIFY(token.target.contains("getToken"));
    QCOMPARE(token.header("auth"), QByteArrayLiteral("given"));
}

// Settings access kept with "keep": a token error (the device rebooted) logs in again with the kept
// password, never with none. When the device refuses that password, the user is asked once, and
// when the typed one is refused too the device says so in a failed report and logs in no more,
// however many operations fail meanwhile.
void tst_Device::restfulSwitch_tokenErrorsWithKeptAccessNeverLoop()
{
    RestfulPeer peer;
    QVERIFY(peer.start());
    SimulatedDeviceRestApi &api = *peer.api;
    api.state().tokenRequired = true;
    TestDeviceManager &manager = peer.manager;
    Device *device = peer.device;
    const QSharedPointer<InteractiveCmdHandler> restful = peer.restful;
    Reports reports;
    restful->setReplyCallback(reports.callback(), -1, nullptr);
    const auto failNextOperation = [&] {
        const qsizetype before = api.peer().requests().size();
        restful->query(Operation::find(50, -1));
        return QTest::qWaitFor([&] { return api.peer().requests().size() > before; }, 10000);
    };

    // The unlock with "keep" logs in once.
    manager.authAnswer = {QStringLiteral("given"), 0, true};
    QCOMPARE(Device::requestSettingsAccess(device, 0).status, 0);
    QTRY_COMPARE_WITH_TIMEOUT(restful->token(), api.state().token, 10000);
    // What the manager's delegate answers while access is kept: granted, without a password.
    manager.authAnswer = {QString(), 0, true};
    const int asked = manager.passwordRequests;

    // A reboot gave the device a new token: one login with the kept password brings it.
    api.state().token = QStringLiteral("sim-token-2");
    QVERIFY(failNextOperation());
    QTRY_COMPARE_WITH_TIMEOUT(restful->token(), api.state().token, 10000);
    QCOMPARE(api.tokenLogins(), QStringList(2, QStringLiteral("given")));
    QCOMPARE(manager.passwordRequests, asked);

    // The password was changed elsewhere: the kept one is refused, the user is asked once, and
    // the typed one is refused too.
    api.state().password = QStringLiteral("elsewhere");
    api.state().token = QStringLiteral("sim-token-3");
    manager.authAnswer = {QStringLiteral("typo"), 0, true};
    QVERIFY(failNextOperation());
    const QString refused = QStringLiteral("3:129:[RESTful] ") + getGeneralErrorMsg(6);
    QTRY_VERIFY_WITH_TIMEOUT(reports.list.contains(refused), 10000);
    QCOMPARE(api.tokenLogins(), (QStringList{QStringLiteral("given"), QStringLiteral("given"),
                                             QStringLiteral("given"), QStringLiteral("typo")}));
    QCOMPARE(manager.passwordRequests, asked + 1);
    QVERIFY(!device->isPasswordAccessGranted());

    // Operations that fail later (the page polls every second) log in no more and ask no more,
    // each ending with the same failed report.
    for (int round = 0; round < 5; ++round) {
        reports.list.clear();
        QVERIFY(failNextOperation());
        QTRY_VERIFY_WITH_TIMEOUT(reports.list.contains(refused), 10000);
    }
    QCOMPARE(api.tokenLogins().size(), 4);
    QCOMPARE(manager.passwordRequests, asked + 1);
}

// A change that went out with the old token is refused only after the login that another
// request's refusal set off has ended: that late refusal says nothing of the new token and starts
// no other login.
void tst_Device::restfulSwitch_lateTokenErrorStartsNoLogin()
{
    RestfulPeer peer;
    QVERIFY(peer.start());
    SimulatedDeviceRestApi &api = *peer.api;
    api.state().tokenRequired = true;
    api.state().deviceName = QStringLiteral("Room 7");
    Reports reports;
    peer.restful->setReplyCallback(reports.callback(), -1, nullptr);
    peer.manager.authAnswer = {QStringLiteral("given"), 0, true};
    QCOMPARE(Device::requestSettingsAccess(peer.device, 0).status, 0);
    // The token's answer brings a read of the device's information: it ends before the device
    // restarts.
    QTRY_COMPARE_WITH_TIMEOUT(peer.device->getInfo(Info::e_Device_Name), api.state().deviceName, 10000);
    QCOMPARE(peer.restful->token(), api.state().token);
    peer.manager.authAnswer = {QString(), 0, true};
    const auto sentTo = [&api](const QByteArray &path) {
        const QList<HttpsPeer::Request> &requests = api.peer().requests();
        return std::count_if(requests.cbegin(), requests.cend(),
                             [&path](const HttpsPeer::Request &request) { return request.target.endsWith(path); });
    };

    // The device restarted with a new token. The name change goes out with the old one, and its
    // refusal is held back.
    api.state().token = QStringLiteral("sim-token-2");
    api.holdAnswersTo("/Zelo/v1/Deviceinfo/DeviceName");
    peer.restful->setDeviceName(QStringLiteral("Lobby"));
    QTRY_COMPARE_WITH_TIMEOUT(api.peer().heldReplies(), 1, 10000);
    // The next request is refused at once, and the kept password brings the new token.
    peer.restful->query(Operation::find(50, -1));
    QTRY_COMPARE_WITH_TIMEOUT(peer.restful->token(), api.state().token, 10000);
    QCOMPARE(api.tokenLogins(), QStringList(2, QStringLiteral("given")));
    QCOMPARE(sentTo("/Zelo/v1/Network/Information"), 1);

    api.peer().releaseHeld();
    QTRY_VERIFY_WITH_TIMEOUT(!reports.list.filter(QRegularExpression(QStringLiteral("^3:58:"))).isEmpty(), 10000);
    // The refusal's error is delivered from the event loop: once a call queued behind it has run,
    // a login it started would be under way, and the next request would wait behind it.
    bool delivered = false;
    QMetaObject::invokeMethod(
        &api, [&delivered] { delivered = true; }, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(delivered, 10000);
    const qsizetype queried = sentTo("/Zelo/v1/Network/Information");
    peer.restful->query(Operation::find(50, -1));
    QTRY_VERIFY_WITH_TIMEOUT(sentTo("/Zelo/v1/Network/Information") > queried, 10000);
    QCOMPARE(api.tokenLogins(), QStringList(2, QStringLiteral("given")));
}

// The login prompt runs an event loop in which the manager frees a device that left: whatever
// the user answers, the device is not touched after the prompt.
void tst_Device::restfulSwitch_loginPromptWhileTheDeviceLeaves_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("cancelled") << 1 << false;
    QTest::newRow("typed for this time") << 0 << false;
    QTest::newRow("typed and kept") << 0 << true;
}

void tst_Device::restfulSwitch_loginPromptWhileTheDeviceLeaves()
{
    QFETCH(int, status);
    QFETCH(bool, accepted);
    RestfulPeer peer;
    QVERIFY(peer.start());
    const QPointer<Device> leaving = peer.device;
    bool freed = false;
    peer.manager.authAnswer = {QStringLiteral("given"), status, accepted};
    peer.manager.whilePrompting = [&] {
        freed = leaveWhilePrompting([&peer](Device *gone) { peer.manager.removeDevice(gone); }, {leaving.data()});
    };
    peer.device = nullptr;

    leaving->restfulErrorCallback(5);
    QVERIFY(freed);
    QVERIFY(leaving.isNull());
    QCOMPARE(peer.manager.passwordRequests, 1);
    // Nothing logs in for a device that is gone.
    QTest::qWait(100);
    QVERIFY(peer.api->tokenLogins().isEmpty());
}

// A device that wants its token on every request: the change that brought the password prompt is
// the first thing sent after the login, and it reaches the device with the token the login got,
// whether the user kept the password or typed it for this change only.
void tst_Device::restfulPath_firstChangeAfterLoginCarriesTheToken_data()
{
    QTest::addColumn<bool>("keep");

    QTest::newRow("kept") << true;
    QTest::newRow("for this change only") << false;
}

void tst_Device::restfulPath_firstChangeAfterLoginCarriesTheToken()
{
    QFETCH(bool, keep);
    RestfulPeer peer;
    QVERIFY(peer.start());
    SimulatedDeviceState &state = peer.api->state();
    state.tokenRequired = true;
    state.token = QStringLiteral("sim-token-7");
    Reports reports;
    peer.restful->setReplyCallback(reports.callback(), -1, nullptr);

    // As the page does on Apply: access, then the change at once.
    peer.manager.authAnswer = {QStringLiteral("given"), 0, keep};
    QCOMPARE(Device::requestSettingsAccess(peer.device, Device::e_BindToNextOperation).status, 0);
    peer.restful->setDeviceName(QStringLiteral("Lobby"));

    QTRY_COMPARE_WITH_TIMEOUT(state.deviceName, QStringLiteral("Lobby"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(reports.list.contains(QStringLiteral("2:58:[RESTful] ")
                                                   + getOperationStatusMsg(58, 1, 2, 0)), 10000);
    QVERIFY(reports.list.filter(QRegularExpression(QStringLiteral("^3:58:"))).isEmpty());
    QStringList sent;
    for (const HttpsPeer::Request &request : peer.api->peer().requests()) {
        sent.append(QString::fromLatin1(request.method + ' ' + request.target.mid(request.target.lastIndexOf('/'))
                                        + ' ' + request.header("token")));
    }
    QCOMPARE(sent.first(), QStringLiteral("GET /getToken "));
    QVERIFY2(sent.contains(QStringLiteral("POST /DeviceName sim-token-7")), qPrintable(sent.join(u'|')));
    QCOMPARE(peer.api->tokenLogins(), QStringList{QStringLiteral("given")});
}

// A token opens the API: the device reads its whole information over it once, and takes its name
// and versions from the answer.
void tst_Device::restfulPath_tokenBringsTheDeviceInformation()
{
    RestfulPeer peer;
    QVERIFY(peer.start());
    SimulatedDeviceState &state = peer.api->state();
    state.deviceName = QStringLiteral("Room 7");
    state.buildNumber = QStringLiteral("1.0.9 EU");
    Reports reports;
    peer.restful->setReplyCallback(reports.callback(), -1, nullptr);

    peer.manager.authAnswer = {QStringLiteral("given"), 0, true};
    QCOMPARE(Device::requestSettingsAccess(peer.device, 0).status, 0);
    QTRY_COMPARE_WITH_TIMEOUT(peer.device->getInfo(Info::e_Device_Name), state.deviceName, 10000);
    QCOMPARE(peer.device->getInfo(Info::e_Device_QdvVersion), state.appVersion);
    QCOMPARE(peer.device->getInfo(Info::e_Device_FirmwareVersion), QStringLiteral("1.0.9"));
    QCOMPARE(peer.device->getInfo(Info::e_Device_FirmwareName), state.model);
    QStringList targets;
    for (const HttpsPeer::Request &request : peer.api->peer().requests())
        targets.append(QString::fromLatin1(request.method + ' ' + request.target));
    QCOMPARE(targets.filter(QStringLiteral("Deviceinfo")), QStringList{QStringLiteral("GET /Zelo/v1/Deviceinfo/All")});
    QVERIFY(reports.list.filter(QStringLiteral("Not Supported")).isEmpty());
}

void tst_Device::restfulPath_featureListGoesThroughLegacy()
{
    // The HTTPS API has no feature-list request; asked through the RESTful handler, the query
    // would send nothing and no final report would ever end its wait.
    SimulatedDevice legacy;
    QVERIFY(legacy.start());
    SimulatedDeviceRestApi api(legacy.sharedState(), legacy.address());
    QVERIFY(api.listen(SimulatedDeviceRestApi::DefaultPort));

    TestDeviceManager manager;
    Device *device = manager.addDevice(record({{Info::e_Device_IP, legacy.address().toString()}}), true);
    Reports reports;
    device->commandHandler(Device::e_PreferredHandler)->setReplyCallback(reports.callback(), -1, nullptr);
    alive(device, AliveStateEvent::Up);
    // The device says it answers the feature-list query.
    device->icrEventCallback(QSharedPointer<DeviceCtlInfoEvent>::create(QStringLiteral("ID77"), 16));
    refreshed(device, QByteArrayLiteral("pw"));
    verified(device, RestfulModel, QStringLiteral("3.1.0"));

    QVERIFY(device->commandHandler(Device::e_PreferredHandler)->isRESTful());
    QCOMPARE(device->waitActionState(), int(Device::e_FeatureListRequested));
    // This device offers no data channel: the legacy query fails, with a final report.
    QTRY_VERIFY_WITH_TIMEOUT(reports.list.filter(QRegularExpression(QStringLiteral("^[0234]:105:"))).size() == 1, 10000);
    QCOMPARE(device->waitActionState(), int(Device::e_NoWait));
    QVERIFY(api.peer().requests().isEmpty());
}

void tst_Device::deviceManager_installsRightsAndDelegates()
{
    TestDeviceManager manager;
    QCOMPARE(DeviceManagerAccess::instance(), &manager);
    manager.rights = DeviceOptCtrl::ReadRight;
    Device *device = manager.addDevice(record({{Info::e_Device_IP, "127.0.0.79"}}), false);
    QCOMPARE(device->deviceOptCtrl(), int(DeviceOptCtrl::ReadRight));
    QVERIFY(device->isMonitoringStarted());
    alive(device, AliveStateEvent::Up);
    verified(device, LegacyModel, QStringLiteral("2.0.0"));
    Reports reports;
    device->commandHandler(Device::e_PreferredHandler)->setReplyCallback(reports.callback(), -1, nullptr);

    // Without the write right a setting is refused, and the manager's delegate hears why.
    device->commandHandler(Device::e_PreferredHandler)->setDeviceName(QStringLiteral("Room"));
    QTRY_COMPARE_WITH_TIMEOUT(reports.list.size(), 1, 5000);
    QVERIFY(reports.list.first().startsWith(QStringLiteral("4:58:")));
    QCOMPARE(manager.refusals, (QList<QPair<int, int>>{{3, 58}}));
}

void tst_Device::destruction_leavesHandlersInert()
{
    // A caller that keeps a handler past the device's end must not reach it, and a job queue
    // that runs a job on it hears that the handler is gone (through the device's status handler,
    // so before the ties are cut): the job ends as cancelled and leaves the queue.
    QSharedPointer<InteractiveCmdHandler> kept;
    Reports reports;
    SequentialOperation queue(1);
    QSharedPointer<SequenceDelegate> job;
    {
        TestDeviceManager manager;
        Device *device = manager.addDevice(record({{Info::e_Device_IP, "127.0.0.76"}}), false);
        kept = device->commandHandler(Device::e_PreferredHandler);
        kept->setReplyCallback(reports.callback(), -1, nullptr);
        job = QSharedPointer<SlideshowSequnceDelegate>::create(kept, QStringLiteral("ID76"));
        QCOMPARE(queue.addSequenceDelegate(job), 0);
    }
    QVERIFY(queue.sequenceDelegates().isEmpty());
    QCOMPARE(job->state(), int(SequenceDelegate::e_Cancelled));
    QVERIFY(!kept->owner());
    QVERIFY(!kept->statusHandler());
    kept->report(QStringLiteral("late"), false, 2, 58, 1, nullptr);
    kept->setReplyCallback(reports.callback(), -1, nullptr);
    QVERIFY(reports.list.isEmpty());
}

QTEST_GUILESS_MAIN(tst_Device)
#include "tst_device.moc"
