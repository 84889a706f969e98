#include <QLoggingCategory>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "device/routines/interactivecmdroutineevent.h"
#include "device/support/socketthreadsettle.h"
#include "devicemanager/deviceeventfilter.h"
#include "devicemanager/duphandler.h"
#include "devicemanager/internalresult.h"
#include "peers/device/simulateddevice.h"
#include "peers/device/simulatedlegacyprotocol.h"
#include "support/scripteddevicemanager.h"

namespace {

using Info = Device::DeviceInfo;
using pResult = DeviceManager::pResult;

constexpr int Timeout = 5000;
// A real device's check-alive round and ID query.
constexpr int WireTimeout = 15000;

void spin(int msecs = 30)
{
    bool passed = false;
    QTimer::singleShot(msecs, [&passed] { passed = true; });
    QTRY_VERIFY_WITH_TIMEOUT(passed, Timeout);
}

// A connect or disconnect event as a device hands it over; it only records what the filter did.
class TestEvent final : public Device::DeviceEventFilter::Event
{
public:
    TestEvent(Device *d, bool down) : Event(d), _down(down) {}
    bool isValid() const override { return !cancelled; }
    bool isDisconnect() const override { return _down; }
    void accept() override
    {
        if (!isValid())
            return;
        ++accepted;
        Event::accept();
    }

    bool cancelled = false;
    int accepted = 0;

private:
    bool _down;
};

class FakeHandle final : public InteractiveCmdRoutineHandle
{
public:
    void detach() override { answer = {}; }
    DeviceIdQuery::Callback answer;
    bool stopped = false;
};

// Records each ID query and lets the test play the device's answer.
class FakeIdQuery final : public DeviceIdQuery
{
public:
    pInteractiveCmdRoutineHandle start(Device *, const Callback &answer) override
    {
        auto handle = QSharedPointer<FakeHandle>::create();
        handle->answer = answer;
        started.append(handle);
        return handle;
    }
    void stop(const pInteractiveCmdRoutineHandle &handle) override
    {
        if (auto *fake = dynamic_cast<FakeHandle *>(handle.data()))
            fake->stopped = true;
    }
    // The device answers its latest query; false when the answer reached nobody.
    bool play(const QString &id)
    {
        if (started.isEmpty() || !started.last()->answer.function)
            return false;
        pInteractiveCmdRoutineEvent event(new DeviceIdEvent(id));
        const Callback cb = started.last()->answer;
        cb.function(cb.context, &event);
        return true;
    }

    QList<QSharedPointer<FakeHandle>> started;
};

void recordCode(void *context, DeviceManager::Result *result)
{
    static_cast<QList<int> *>(context)->append(result->code);
}

// The requester of the device manager page: a device refused with 11 goes on a later pass of
// the event loop, since the refusal comes from inside the device's own event handling.
void recordAndLetTheRefusedGo(void *context, DeviceManager::Result *result)
{
    recordCode(context, result);
    if (result->code == DeviceManager::e_DeviceIdExists && result->device())
        result->device()->deleteLater();
}

struct Bench
{
    Bench()
    {
        filter = static_cast<_DeviceEventFilter *>(manager.eventFilter().data());
        filter->setIdQuery(&query);
        listed = manager.listDevice(QStringLiteral("127.0.46.1"), QStringLiteral("ZB-LISTED"));
    }
    // An add parked on a new device, as the queue parks one for a device without a usable ID.
    pResult parkAdd(Device *device)
    {
        auto request = QSharedPointer<_InternalResult>::create();
        request->target = device;
        request->type = DeviceManager::e_DeviceTarget;
        request->operation = DeviceManager::e_AddRequest;
        request->manager = &manager;
        request->run = &ScriptedDeviceManager::_runAddRequest;
        request->completion = {&recordCode, &codes};
        manager.appendPendingResult(request);
        return request;
    }
    QSharedPointer<TestEvent> send(Device *device, bool down)
    {
        auto event = QSharedPointer<TestEvent>::create(device, down);
        filter->filter(event);
        return event;
    }

    // Declared first: the devices' verifications stop their queries on it when they go.
    FakeIdQuery query;
    ScriptedDeviceManager manager;
    _DeviceEventFilter *filter = nullptr;
    Device *listed = nullptr;
    QList<int> codes;
};

} // namespace

// The manager's event filter: which connect events wait for the device's ID, and what becomes
// of the add parked on the device.
class tst_DeviceIdVerification : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The socket threads' debug lines would reach the test logger from their own threads while
    // it moves from one test function to the next, which it does not survive.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("zelo.transport.socket.debug=false")); }
    // Devices made against the simulated device leave their sockets' ends queued.
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }
    void parkedAddIsReleased_data();
    void parkedAddIsReleased();
    void goingDownDuringTheQueryAddsWithTheIdItHas();
    void refusedDuplicateLeavesNoDanglingLists_data();
    void refusedDuplicateLeavesNoDanglingLists();
    void refusedDeviceGoesOnALaterPass_data();
    void refusedDeviceGoesOnALaterPass();
    void releasesWaitForTheLoad_data();
    void releasesWaitForTheLoad();
    void recordWithoutIdWaitsForTheDevicesAnswer_data();
    void recordWithoutIdWaitsForTheDevicesAnswer();
};

void tst_DeviceIdVerification::parkedAddIsReleased_data()
{
    QTest::addColumn<QString>("idAtConnect");
    QTest::addColumn<QString>("answered"); // empty: no query expected
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("finalId");

    QTest::newRow("a known new ID goes through at once and is added") << "ZB-NEW" << QString() << 0 << "ZB-NEW";
    QTest::newRow("a known listed ID is refused at once") << "ZB-LISTED" << QString() << 11 << "ZB-LISTED";
    QTest::newRow("a placeholder answered with a new ID is added under it") << "D0001" << "ZB-NEW" << 0 << "ZB-NEW";
    QTest::newRow("an empty ID answered with a listed ID is refused") << "" << "ZB-LISTED" << 11 << "ZB-LISTED";
}

void tst_DeviceIdVerification::parkedAddIsReleased()
{
    QFETCH(QString, idAtConnect);
    QFETCH(QString, answered);
    QFETCH(int, code);
    QFETCH(QString, finalId);

    Bench bench;
    Device *device = bench.manager.makeDevice(QStringLiteral("127.0.46.2"), idAtConnect);
    bench.parkAdd(device);
    const auto connect = bench.send(device, false);

    if (!answered.isEmpty()) {
        QCOMPARE(connect->accepted, 0);
        QVERIFY(connect->deferred);
        QCOMPARE(bench.query.started.size(), 1);
        QVERIFY(bench.codes.isEmpty());
        QVERIFY(!bench.manager.deviceList().contains(device));
        QVERIFY(bench.query.play(answered));
    } else {
        QVERIFY(bench.query.started.isEmpty());
    }

    QCOMPARE(connect->accepted, 1);
    QCOMPARE(bench.codes, QList<int>{code});
    QCOMPARE(device->getInfo(Info::e_Device_ID), finalId);
    // 11 reaches the completion callback alone; an add is finished and saved at once.
    QCOMPARE(bench.manager.callsOf(QStringLiteral("addFinished:")),
             code == 0 ? QStringList{QStringLiteral("addFinished:0")} : QStringList());
    QCOMPARE(bench.manager.deviceList().contains(device), code == 0);
    if (code == 0) {
        QTRY_COMPARE_WITH_TIMEOUT(bench.manager.callsOf(QStringLiteral("save:")), QStringList{QStringLiteral("save:1")}, Timeout);
    } else {
        QCOMPARE(*_DupHandler::duplicateListOf(device), QList<Device *>{bench.listed});
        QCOMPARE(*_DupHandler::reverseDuplicateListOf(bench.listed), QList<Device *>{device});
    }
    // A second answer of the same query changes nothing.
    if (!answered.isEmpty()) {
        bench.query.play(QStringLiteral("ZB-OTHER"));
        QCOMPARE(device->getInfo(Info::e_Device_ID), finalId);
        QCOMPARE(bench.codes.size(), 1);
    }
}

void tst_DeviceIdVerification::goingDownDuringTheQueryAddsWithTheIdItHas()
{
    Bench bench;
    Device *device = bench.manager.makeDevice(QStringLiteral("127.0.46.3"), QStringLiteral("D0007"));
    bench.parkAdd(device);
    const auto connect = bench.send(device, false);
    // No answer (a failed or empty reply never calls back): the event stays held.
    spin();
    QCOMPARE(connect->accepted, 0);
    QVERIFY(bench.codes.isEmpty());

    // The device cancels its held up event before it shows the filter the down event.
    connect->cancelled = true;
    const auto down = bench.send(device, true);
    QCOMPARE(down->accepted, 1);
    QVERIFY(bench.query.started.last()->stopped);
    QCOMPARE(bench.codes, QList<int>{0});
    QVERIFY(bench.manager.deviceList().contains(device));
    QCOMPARE(device->getInfo(Info::e_Device_ID), QStringLiteral("D0007"));

    // A late answer finds no held event; the next connect asks again on a new query.
    bench.query.play(QStringLiteral("ZB-LATE"));
    QCOMPARE(device->getInfo(Info::e_Device_ID), QStringLiteral("D0007"));
    const auto again = bench.send(device, false);
    QCOMPARE(bench.query.started.size(), 2);
    QVERIFY(bench.query.play(QStringLiteral("ZB-LATE")));
    QCOMPARE(again->accepted, 1);
    QCOMPARE(bench.codes, QList<int>{0});
}

void tst_DeviceIdVerification::refusedDuplicateLeavesNoDanglingLists_data()
{
    QTest::addColumn<bool>("removeListed"); // else the refused device is deleted
    QTest::newRow("the requester deletes the refused device") << false;
    QTest::newRow("the listed device is removed") << true;
}

void tst_DeviceIdVerification::refusedDuplicateLeavesNoDanglingLists()
{
    QFETCH(bool, removeListed);

    Bench bench;
    auto *refused = new Device(nullptr, new Device::DefaultDeviceInfo);
    refused->info()->setValue(Info::e_Device_IP, QStringLiteral("127.0.46.4"));
    refused->info()->setValue(Info::e_Device_ID, QStringLiteral("D0009"));
    bench.parkAdd(refused);
    bench.send(refused, false);
    QVERIFY(bench.query.play(QStringLiteral("ZB-LISTED")));
    QCOMPARE(bench.codes, QList<int>{11});

    if (removeListed) {
        Device *listed = bench.listed;
        QVERIFY(bench.manager.removeDevice(listed));
        QVERIFY(_DupHandler::duplicateListOf(refused)->isEmpty());
        delete listed;
        delete refused;
    } else {
        delete refused;
        QVERIFY(_DupHandler::reverseDuplicateListOf(bench.listed)->isEmpty());
    }
}

void tst_DeviceIdVerification::refusedDeviceGoesOnALaterPass_data()
{
    QTest::addColumn<QString>("idAtConnect");
    QTest::addColumn<QString>("answered"); // empty: no query
    QTest::addColumn<bool>("managerRefuses");
    QTest::addColumn<int>("code");

    QTest::newRow("the manager refuses a device whose ID was known") << "ZB-NEW" << QString() << true << 7;
    QTest::newRow("the manager refuses a device after its ID answer") << "D0002" << "ZB-NEW" << true << 7;
    QTest::newRow("the requester lets a device with a known listed ID go") << "ZB-LISTED" << QString() << false << 11;
    QTest::newRow("the requester lets a device answering a listed ID go") << "D0003" << "ZB-LISTED" << false << 11;
}

void tst_DeviceIdVerification::refusedDeviceGoesOnALaterPass()
{
    QFETCH(QString, idAtConnect);
    QFETCH(QString, answered);
    QFETCH(bool, managerRefuses);
    QFETCH(int, code);

    Bench bench;
    bench.manager.refuseAdds = managerRefuses;
    const QPointer<Device> device = bench.manager.makeDevice(QStringLiteral("127.0.46.5"), idAtConnect);
    bench.parkAdd(device)->completion = {&recordAndLetTheRefusedGo, &bench.codes};
    const auto connect = bench.send(device, false);
    if (!answered.isEmpty())
        QVERIFY(bench.query.play(answered));

    // The refusal ran inside the device's event handling, which still reaches a live device.
    QCOMPARE(bench.codes, QList<int>{code});
    QVERIFY(device);
    QCOMPARE(connect->accepted, 1);
    QVERIFY(!bench.manager.deviceList().contains(device));
    QTRY_VERIFY_WITH_TIMEOUT(!device, Timeout);
    QVERIFY(_DupHandler::reverseDuplicateListOf(bench.listed)->isEmpty());
    QCOMPARE(bench.manager.deviceList(), QList<Device *>{bench.listed});
}

void tst_DeviceIdVerification::releasesWaitForTheLoad_data()
{
    QTest::addColumn<QString>("idAtConnect");
    QTest::addColumn<QString>("answered");  // empty: no query
    QTest::addColumn<bool>("goesDown");     // during the load
    QTest::addColumn<QString>("loadBrings"); // an ID the load lists, or empty
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("finalId");

    QTest::newRow("a known new ID is added after the load") << "ZB-NEW" << QString() << false << QString() << 0 << "ZB-NEW";
    QTest::newRow("an ID answered during the load is taken after it")
        << "D0004" << "ZB-NEW" << false << QString() << 0 << "ZB-NEW";
    QTest::newRow("a known ID that the load brings back is refused")
        << "ZB-LOADED" << QString() << false << "ZB-LOADED" << 11 << "ZB-LOADED";
    QTest::newRow("an answered ID that the load brings back is refused")
        << "D0005" << "ZB-LOADED" << false << "ZB-LOADED" << 11 << "ZB-LOADED";
    QTest::newRow("a device going down during the load is added after it with the ID it has")
        << "D0006" << QString() << true << QString() << 0 << "D0006";
}

void tst_DeviceIdVerification::releasesWaitForTheLoad()
{
    QFETCH(QString, idAtConnect);
    QFETCH(QString, answered);
    QFETCH(bool, goesDown);
    QFETCH(QString, loadBrings);
    QFETCH(int, code);
    QFETCH(QString, finalId);

    Bench bench;
    Device *device = bench.manager.makeDevice(QStringLiteral("127.0.46.7"), idAtConnect);
    bench.parkAdd(device);
    bench.manager.beginLoadData(1);
    const auto connect = bench.send(device, false);
    if (!answered.isEmpty())
        QVERIFY(bench.query.play(answered));
    if (goesDown) {
        connect->cancelled = true;
        QCOMPARE(bench.send(device, true)->accepted, 1);
    }
    if (!loadBrings.isEmpty())
        bench.manager.listDevice(QStringLiteral("127.0.46.8"), loadBrings);
    // A listed device has nothing to release and goes online at once.
    QCOMPARE(bench.send(bench.listed, false)->accepted, 1);

    spin();
    QCOMPARE(connect->accepted, 0);
    QVERIFY(bench.codes.isEmpty());
    QVERIFY(!bench.manager.deviceList().contains(device));
    QCOMPARE(device->getInfo(Info::e_Device_ID), idAtConnect);

    bench.manager.endLoadData(0);
    QTRY_COMPARE_WITH_TIMEOUT(bench.codes, QList<int>{code}, Timeout);
    QCOMPARE(connect->accepted, goesDown ? 0 : 1);
    QCOMPARE(device->getInfo(Info::e_Device_ID), finalId);
    QCOMPARE(bench.manager.deviceList().contains(device), code == 0);
    // A later answer of the same query changes nothing.
    if (!answered.isEmpty()) {
        bench.query.play(QStringLiteral("ZB-OTHER"));
        QCOMPARE(bench.codes.size(), 1);
    }
}

void tst_DeviceIdVerification::recordWithoutIdWaitsForTheDevicesAnswer_data()
{
    QTest::addColumn<bool>("idListed");
    QTest::newRow("a new ID brings the device online under it") << false;
    QTest::newRow("a listed ID gets the device refused and let go") << true;
}

void tst_DeviceIdVerification::recordWithoutIdWaitsForTheDevicesAnswer()
{
    QFETCH(bool, idListed);

    const QString id = QStringLiteral("ZB-WIRE-1");
    SimulatedDevice peer;
    QVERIFY(peer.start());
    // No enciphered channel: this device has no session key.
    peer.state().deviceIdFlag = 'D';
    peer.state().deviceId = id;
    // The plain ID query, which only the event filter sends, waits for the test; the check-alive
    // round asks for the advanced form and is answered.
    constexpr int PlainIdQuery = 64 * 256 + 0;
    peer.state().unansweredRequests.insert(PlainIdQuery);
    QByteArray idRequest;
    QHostAddress from;
    quint16 fromPort = 0;
    connect(&peer, &SimulatedDevice::datagramReceived, this,
            [&](const QByteArray &datagram, bool, const QString &, const QHostAddress &host, quint16 port) {
                if (datagram.size() >= 4 && quint8(datagram.at(1)) * 256 + quint8(datagram.at(2)) == PlainIdQuery) {
                    idRequest = datagram;
                    from = host;
                    fromPort = port;
                }
            });

    ScriptedDeviceManager manager;
    Device *listed = idListed ? manager.listDevice(QStringLiteral("127.0.46.9"), id) : nullptr;
    const QPointer<Device> device = manager.makeDevice(peer.address().toString(), QString());
    QSignalSpy online(device.data(), &Device::g_connected);
    QList<int> codes;
    const pResult request = manager.requestAddDevice(device);
    QVERIFY(request);
    request->completion = {&recordAndLetTheRefusedGo, &codes};

    // The device answered its check-alive round and is held offline while its ID query waits.
    QTRY_VERIFY_WITH_TIMEOUT(!idRequest.isEmpty(), WireTimeout);
    QVERIFY(!device->isOnline());
    QCOMPARE(online.count(), 0);
    QVERIFY(codes.isEmpty());
    QVERIFY(!manager.deviceList().contains(device));
    // An empty ID reads as a placeholder.
    QVERIFY(device->getInfo(Info::e_Device_ID).startsWith(QLatin1Char('D')));

    peer.state().unansweredRequests.clear();
    peer.sendDatagram(SimulatedLegacyProtocol::answer(peer.state(), idRequest).reply, from, fromPort);

    if (!idListed) {
        QTRY_VERIFY_WITH_TIMEOUT(device->isOnline(), WireTimeout);
        QCOMPARE(codes, QList<int>{0});
        QCOMPARE(device->getInfo(Info::e_Device_ID), id);
        QVERIFY(manager.deviceList().contains(device));
        QTRY_VERIFY_WITH_TIMEOUT(manager.callsOf(QStringLiteral("save:")).contains(QStringLiteral("save:1")), Timeout);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(codes, QList<int>{11}, WireTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(!device, Timeout);
        QCOMPARE(manager.deviceList(), QList<Device *>{listed});
        QVERIFY(_DupHandler::reverseDuplicateListOf(listed)->isEmpty());
    }
}

QTEST_GUILESS_MAIN(tst_DeviceIdVerification)
#include "tst_deviceidverification.moc"
