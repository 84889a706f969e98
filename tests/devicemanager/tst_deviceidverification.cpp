#include <QTest>
#include <QTimer>

#include "device/routines/interactivecmdroutineevent.h"
#include "devicemanager/deviceeventfilter.h"
#include "devicemanager/duphandler.h"
#include "devicemanager/internalresult.h"
#include "support/scripteddevicemanager.h"

namespace {

using Info = Device::DeviceInfo;
using pResult = DeviceManager::pResult;

constexpr int Timeout = 5000;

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

struct Bench
{
    Bench()
    {
        filter = static_cast<_DeviceEventFilter *>(manager.eventFilter().data());
        filter->setIdQuery(&query);
        listed = manager.listDevice(QStringLiteral("127.0.6.1"), QStringLiteral("ZB-LISTED"));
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
    void parkedAddIsReleased_data();
    void parkedAddIsReleased();
    void goingDownDuringTheQueryAddsWithTheIdItHas();
    void refusedDuplicateLeavesNoDanglingLists_data();
    void refusedDuplicateLeavesNoDanglingLists();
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
    Device *device = bench.manager.makeDevice(QStringLiteral("127.0.6.2"), idAtConnect);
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
    Device *device = bench.manager.makeDevice(QStringLiteral("127.0.6.3"), QStringLiteral("D0007"));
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
    refused->info()->setValue(Info::e_Device_IP, QStringLiteral("127.0.6.4"));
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

QTEST_GUILESS_MAIN(tst_DeviceIdVerification)
#include "tst_deviceidverification.moc"
