/*
 * Runs the installable watch routines against scripted fake devices and compares the events they
 * deliver. A Rig ties together one fake device on its own address, a fake channel and a handler
 * with a short period. A test first scripts the answers per option and fills the channel's cache,
 * then installs a routine, which starts asking at once. Events gathers what comes back, and its
 * texts() turns the sequence into strings that compare in one step. Since the routines run on
 * their own, tests wait for the expected sequence and then let more runs pass to show that nothing
 * is added.
 */
#include "device/routines/interactivecmdroutinehandler.h"
#include "support/fakecomm.h"
#include "support/fakequeryhandlers.h"

#include <QTest>

#include <functional>

using Answer = FakeDevice::Answer;
using Answers = QList<FakeDevice::Answer>;
// With the element type declared, Qt registers the QList of it by itself, which lets Answers serve
// as a table column.
Q_DECLARE_METATYPE(FakeDevice::Answer)

namespace {

// A plain enum over int converts by itself where script() and queryCount() take an option. Table
// rows still need int(...), since the streamed type has to equal the column's type.
enum : int { KeepAlive = 0, AllData = 1, UserNumber = 10, WifiMac = 12, LanMac = 13, IdleMode = 39,
             NetworkInterface = 50, QdvVersion = 55, ZlbModel = 57, DeviceName = 58, DeviceId = 64, ZpAlert = 87 };

QByteArray byte(int value)
{
    return QByteArray(1, char(value));
}

// One item of an ALL_DATA answer: [length][option][sub][argument][data].
QByteArray allDataItem(int option, const QByteArray &data, int argument = 0)
{
    // The length counts the four header bytes too: "bsp7" gives 8. It is a single byte, so more
    // than 251 bytes of data would wrap it.
    return byte(4 + int(data.size())) + byte(option) + byte(0) + byte(argument) + data;
}

// The fields of a NETWORK_INTERFACE answer, each [n][n bytes].
QByteArray networkInterface(int mode, const QByteArray &ssid, const QByteArray &wifiIp, const QByteArray &lanIp)
{
    // The mode is framed like the texts, as a length of 1 and one byte. The order SSID, Wi-Fi
    // address, LAN address is part of the format, as the fields carry no tags.
    QByteArray bytes = byte(1) + byte(mode);
    for (const QByteArray &field : {ssid, wifiIp, lanIp})
        bytes += byte(int(field.size())) + field;
    return bytes;
}

// Collects the events a routine delivers to its owner.
struct Events
{
    QList<pInteractiveCmdRoutineEvent> list;

    // The callback is a plain function with a context pointer, so the collector comes back through
    // a cast.
    static void collect(void *context, pInteractiveCmdRoutineEvent *event)
    {
        static_cast<Events *>(context)->list.append(*event);
    }
    // The callback keeps this object's address, so the Events must stay in place for as long as a
    // routine can deliver to it.
    InteractiveCmdRoutineHandler::Callback callback() { return {&Events::collect, this}; }

    // One text per event, "<type>:<value>", so a whole sequence compares at once.
    QStringList texts() const
    {
        QStringList result;
        for (const pInteractiveCmdRoutineEvent &e : list) {
            QString value;
            // The type number decides which class the event is cast to, so a case paired with the
            // wrong class would read foreign memory. A type without a case gives just its number
            // and a colon.
            switch (e->type) {
            case InteractiveCmdRoutineEvent::AliveState:
                value = QString::number(static_cast<AliveStateEvent *>(e.data())->state);
                break;
            case InteractiveCmdRoutineEvent::UserNumber:
                value = QString::number(static_cast<UserNumberEvent *>(e.data())->userNumber);
                break;
            case InteractiveCmdRoutineEvent::ZpAlertStatus:
                value = static_cast<ZpAlertStatusEvent *>(e.data())->alertActive ? "active" : "inactive";
                break;
            case InteractiveCmdRoutineEvent::DeviceId:
                value = static_cast<DeviceIdEvent *>(e.data())->deviceId;
                break;
            case InteractiveCmdRoutineEvent::DeviceVerify: {
                auto *v = static_cast<DeviceVerifyEvent *>(e.data());
                value = v->model + "/" + v->qdvVersion;
                break;
            }
            case InteractiveCmdRoutineEvent::DeviceCtlInfo: {
                auto *c = static_cast<DeviceCtlInfoEvent *>(e.data());
                value = c->deviceId + "/" + QString::number(c->ctlFlags);
                break;
            }
            case InteractiveCmdRoutineEvent::CryptoSession:
                value = QString::number(static_cast<CryptoSessionEvent *>(e.data())->state);
                break;
            default:
                break;
            }
            // An AliveState event with state 1, for example, becomes "4:1".
            result.append(QString::number(e->type) + ":" + value);
        }
        return result;
    }
};

using Install = bool (InteractiveCmdRoutineHandler::*)(const pInteractiveCmdRoutineHandle &,
                                                       const InteractiveCmdRoutineHandler::Callback &);

} // namespace

// Qt's macro specializes a global template, so it has to stand outside the unnamed namespace. It
// lets a pointer to an install method be a table column.
Q_DECLARE_METATYPE(Install)

class tst_DeviceWatchRoutines : public QObject
{
    Q_OBJECT

    FakeQueryHandlerFactory factory;
    // Counts up with each Rig and becomes the last octet of its address, so the factory never
    // confuses a device with one from an earlier row.
    int nextDevice = 1;

    // A device on its own address with its scripted answers, a channel and a routine handler
    // whose routines run every 15 ms.
    struct Rig
    {
        explicit Rig(FakeQueryHandlerFactory &f, int n)
            : comm(QSharedPointer<FakeComm>::create(QStringLiteral("127.0.0.%1").arg(n)))
        {
            // The factory finds the device by the channel's address, so it is attached before a
            // routine can send its first query.
            f.attach(comm->deviceIp(), &device);
            handler.setPeriodOverride(15);
        }

        // Makes the handle, installs the routine through the given method pointer and starts it. A
        // refused install gives a null handle, which the tests catch with QVERIFY. Scripts and
        // cache values that the first run depends on must be in place before this call.
        pInteractiveCmdRoutineHandle install(Install how)
        {
            handle = handler.createHandle(comm);
            if (!(handler.*how)(handle, events.callback()))
                return {};
            handler.start(handle);
            return handle;
        }

        // Lets the routine run at least runs more times, asking option.
        void runFor(int option, int runs)
        {
            // The target is relative to the queries already made, so the wait covers new runs
            // however long the routine has been going.
            const int target = device.queryCount(option) + runs;
            QTRY_VERIFY_WITH_TIMEOUT(device.queryCount(option) >= target, 10000);
        }

        // Declared before the handler and therefore destroyed after it, so the device outlives the
        // routines that query it.
        FakeDevice device;
        QSharedPointer<FakeComm> comm;
        // The 0 is the delay for collecting actions, so a start is not held back.
        InteractiveCmdRoutineHandler handler{0};
        Events events;
        pInteractiveCmdRoutineHandle handle;
    };

private Q_SLOTS:
    // The factory is set for the whole class, not for one handler, so it must be in place before
    // the first install. It is a member of this test object, which is why the cleanup takes the
    // pointer out again.
    void initTestCase() { InteractiveCmdRoutineHandler::setQueryHandlerFactory(&factory); }
    void cleanupTestCase() { InteractiveCmdRoutineHandler::setQueryHandlerFactory(nullptr); }

    // The state numbers are 0 for down, 1 for up, 2 for asleep and 3 for awake again. The last
    // column counts keep-alive queries, which shows which way of checking the routine took.
    void checkAliveReportsChangesOnly_data()
    {
        QTest::addColumn<Answers>("idAnswers");
        QTest::addColumn<Answers>("keepAliveAnswers");
        QTest::addColumn<Answers>("idleAnswers");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<int>("keepAlives");

        const Answer id = FakeDevice::reply("DEV42,A", 1);
        // Until the device id has been answered the routine asks nothing else, hence no
        // keep-alives.
        QTest::newRow("silent device: down at once, then nothing")
            << Answers{} << Answers{} << Answers{} << QString() << QStringList{"4:0"} << 0;
        // The id brings "4:1". Two answered keep-alives and four failed ones make six, and the
        // fourth failure brings "4:0". The id is then asked again, and its failure adds no second
        // "4:0".
        QTest::newRow("answers, then silent: up, down after the fourth miss")
            << Answers{id, FakeDevice::fail()} << Answers{FakeDevice::reply({}), FakeDevice::reply({}), FakeDevice::fail()}
            << Answers{} << QString() << QStringList{"4:1", "4:0"} << 6;
        // With idle modes known, that query replaces the keep-alive. The first 0 reports sleep,
        // the second changes nothing, and the 1 reports awake.
        QTest::newRow("sleeping device: sleep and awake on change only")
            << Answers{id} << Answers{} << Answers{FakeDevice::reply(byte(0)), FakeDevice::reply(byte(0)),
                                                    FakeDevice::reply(byte(1))}
            << QStringLiteral("v2.7.0") << QStringList{"4:1", "4:2", "4:3"} << 0;
        // A device slower than the routine's period: the queries the handler refuses meanwhile
        // asked the device nothing.
        QTest::newRow("queries refused while the last one is out are no misses")
            << Answers{id} << Answers{} << Answers{FakeDevice::reply(byte(1)), FakeDevice::refused()}
            << QStringLiteral("v2.7.0") << QStringList{"4:1"} << 0;
        // Unlike the silent device in the first row, this one gets no "4:0": a request that never
        // went out says nothing about the device.
        QTest::newRow("requests that are never sent are no misses")
            << Answers{FakeDevice::startedOnly()} << Answers{} << Answers{} << QString() << QStringList{} << 0;
    }

    void checkAliveReportsChangesOnly()
    {
        QFETCH(Answers, idAnswers);
        QFETCH(Answers, keepAliveAnswers);
        QFETCH(Answers, idleAnswers);
        QFETCH(QString, version);
        QFETCH(QStringList, states);
        QFETCH(int, keepAlives);

        Rig rig(factory, nextDevice++);
        rig.device.script(DeviceId, idAnswers);
        rig.device.script(KeepAlive, keepAliveAnswers);
        rig.device.script(IdleMode, idleAnswers);
        // Type 1 knows idle modes from 2.6.0 on.
        rig.comm->cache->set({}, version, 1, 0);
        QVERIFY(rig.install(&InteractiveCmdRoutineHandler::installCheckAlive));

        QTRY_COMPARE_WITH_TIMEOUT(rig.events.texts(), states, 10000);
        // Waits on the option the routine is still asking: the id while no device is up, the idle
        // mode otherwise. Eight runs are twice the four misses that report a device as down, so
        // wrongly counted misses would show.
        rig.runFor(states.isEmpty() || states.last() == "4:0" ? DeviceId : IdleMode, 8);
        QCOMPARE(rig.events.texts(), states);
        QCOMPARE(rig.device.queryCount(KeepAlive), keepAlives);
        // The id was answered as "DEV42,A", and only the part before the comma becomes the
        // channel's key.
        if (states.contains("4:1"))
            QCOMPARE(rig.comm->key(), QStringLiteral("DEV42"));
        // Only a device that was up before it went down reaches this check. Losing it must end the
        // encrypted session and clear the cached values.
        if (states.size() > 1 && states.last() == "4:0") {
            QVERIFY(rig.comm->cryptoStops.loadRelaxed() >= 1);
            QVERIFY(rig.comm->cacheResets.loadRelaxed() >= 1);
        }
        rig.handler.stop(rig.handle);
    }

    void queryRoutinesReportChangesOnly_data()
    {
        QTest::addColumn<Install>("install");
        QTest::addColumn<int>("option");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("ends");

        // A failed query counts as zero users, so it is reported as a change from 3.
        QTest::newRow("user number: one event while it stays 3, then 0 on failure")
            << &InteractiveCmdRoutineHandler::installUserNumber << int(UserNumber)
            << Answers{FakeDevice::reply(byte(3)), FakeDevice::reply(byte(3)), FakeDevice::reply(byte(3)),
                       FakeDevice::fail()}
            << QStringList{"5:3", "5:0"} << false;
        // The routine starts out assuming no alert, so the first 1 changes nothing. The first 0
        // reports active; the second 0 and the failure are silent; the last 1 reports inactive.
        QTest::newRow("alert: a first 1 is no change, 0 is active, a failure says nothing")
            << &InteractiveCmdRoutineHandler::installZpAlertStatus << int(ZpAlert)
            << Answers{FakeDevice::reply(byte(1)), FakeDevice::reply(byte(0)), FakeDevice::reply(byte(0)),
                       FakeDevice::fail(), FakeDevice::reply(byte(1))}
            << QStringList{"9:active", "9:inactive"} << false;
        // The explicit length makes an answer of one zero byte, which the routine treats as no id.
        QTest::newRow("device id: asks again after an empty or failed answer, ends with an id")
            << &InteractiveCmdRoutineHandler::installDeviceId << int(DeviceId)
            << Answers{FakeDevice::reply(QByteArray("\0", 1)), FakeDevice::fail(), FakeDevice::reply("ID9")}
            << QStringList{"8:ID9"} << true;
        QTest::newRow("device id answered twice at once: one event")
            << &InteractiveCmdRoutineHandler::installDeviceId << int(DeviceId) << Answers{FakeDevice::replyTwice("ID5")}
            << QStringList{"8:ID5"} << true;
        // Model and version both arrive twice, so four answers come in for one verification, and
        // only one event may follow.
        QTest::newRow("verification answered twice at once: one event")
            << &InteractiveCmdRoutineHandler::installDeviceVerify << int(ZlbModel)
            << Answers{FakeDevice::replyTwice("ZB-1")} << QStringList{"6:ZB-1/v2.0.0"} << true;
    }

    void queryRoutinesReportChangesOnly()
    {
        QFETCH(Install, install);
        QFETCH(int, option);
        QFETCH(Answers, answers);
        QFETCH(QStringList, events);
        QFETCH(bool, ends);

        Rig rig(factory, nextDevice++);
        rig.device.script(option, answers);
        // Verification needs a second option besides the one in the table, so the version is
        // scripted here.
        if (option == ZlbModel)
            rig.device.script(QdvVersion, {FakeDevice::replyTwice("v2.0.0")});
        QVERIFY(rig.install(install));
        QTRY_COMPARE_WITH_TIMEOUT(rig.events.texts(), events, 10000);
        if (ends) {
            // A routine that has ended asks nothing more, so the count must stand still for 100
            // ms, more than six periods of 15 ms.
            const int asked = rig.device.queryCount(option);
            QTest::qWait(100);
            QCOMPARE(rig.device.queryCount(option), asked);
        } else {
            rig.runFor(option, 5);
        }
        QCOMPARE(rig.events.texts(), events);
        rig.handler.stop(rig.handle);
    }

    void alertStatusIsNotAskedOfDevicesWithoutIt()
    {
        Rig rig(factory, nextDevice++);
        rig.comm->unsupportedCommand = ZpAlert;
        // The answer would report an active alert if it were ever asked for, so the empty event
        // list below proves something.
        rig.device.script(ZpAlert, {FakeDevice::reply(byte(0))});
        QVERIFY(rig.install(&InteractiveCmdRoutineHandler::installZpAlertStatus));
        // With no query to count, a fixed wait of several periods has to do.
        QTest::qWait(100);
        QCOMPARE(rig.device.queryCount(ZpAlert), 0);
        QVERIFY(rig.events.list.isEmpty());
        rig.handler.stop(rig.handle);
    }

    void verificationWaitsForModelAndVersion()
    {
        Rig rig(factory, nextDevice++);
        rig.device.script(ZlbModel, {FakeDevice::reply("ZB-200")});
        // The last argument holds the control flags. No version is known yet, neither here nor
        // from the device.
        rig.comm->cache->set("DEV1", {}, 0, 1);
        QVERIFY(rig.install(&InteractiveCmdRoutineHandler::installDeviceVerify));
        // The model alone verifies nothing: both are asked again every period.
        rig.runFor(QdvVersion, 3);
        QVERIFY(rig.events.list.isEmpty());
        QCOMPARE(rig.comm->cryptoStarts.loadRelaxed(), 0);

        // Changes the script while the routine is running, so the next period gets a version and
        // the verification can complete.
        rig.device.script(QdvVersion, {FakeDevice::reply("v3.2.1")});
        QTRY_COMPARE_WITH_TIMEOUT(rig.events.texts(), QStringList{"6:ZB-200/v3.2.1"}, 10000);
        // Control flag bit 0 asks for the encrypted session.
        QCOMPARE(rig.comm->cryptoStarts.loadRelaxed(), 1);
        const int asked = rig.device.queryCount(ZlbModel);
        QTest::qWait(100);
        QCOMPARE(rig.device.queryCount(ZlbModel), asked);
        QCOMPARE(rig.events.list.size(), 1);
    }

    void dataRefreshComesOnceAllPartsAnswered_data()
    {
        QTest::addColumn<bool>("networkFails");
        QTest::addColumn<bool>("withLanguage");
        QTest::newRow("network interface fails: its texts empty, Wi-Fi mode 4") << true << true;
        QTest::newRow("all six parts answer") << false << true;
        // The language has no failure of its own to signal, so a missing item shows up as -1.
        QTest::newRow("all data without the language item: the language is not reported") << false << false;
    }

    void dataRefreshComesOnceAllPartsAnswered()
    {
        QFETCH(bool, networkFails);
        QFETCH(bool, withLanguage);
        Rig rig(factory, nextDevice++);
        // The language travels in the item's argument byte with no data, so its item is just the
        // four bytes 4, 53, 0 and 2.
        const QByteArray all = allDataItem(57, "ZB-200") + allDataItem(55, "v3.2.1") + allDataItem(56, "bsp7")
                               + allDataItem(72, "pro") + allDataItem(51, "secret")
                               + (withLanguage ? allDataItem(53, {}, 2) : QByteArray());
        rig.device.script(AllData, {FakeDevice::reply(all)});
        rig.device.script(DeviceId, {FakeDevice::reply("ID7")});
        rig.device.script(DeviceName, {FakeDevice::reply("Room 1")});
        rig.device.script(WifiMac, {FakeDevice::reply("aa:bb")});
        // A failure counts as an answer, or the event would never come. The LAN MAC fails in every
        // row and is reported as an empty text.
        rig.device.script(LanMac, {FakeDevice::fail()});
        // The SSID is sent in quotes and must be reported without them.
        rig.device.script(NetworkInterface, {networkFails ? FakeDevice::fail()
                                                          : FakeDevice::reply(networkInterface(1, "\"Lab\"", "10.0.0.2", "10.1.0.2"))});
        QVERIFY(rig.install(&InteractiveCmdRoutineHandler::installRefreshDeviceData));
        QTRY_COMPARE_WITH_TIMEOUT(rig.events.list.size(), 1, 10000);
        // Leaves time for a second event or another round of queries: the refresh runs once and
        // then ends.
        QTest::qWait(100);
        QCOMPARE(rig.events.list.size(), 1);
        QCOMPARE(rig.device.queryCount(AllData), 1);

        const auto *info = static_cast<DeviceInfoEvent *>(rig.events.list.first().data());
        QCOMPARE(info->type, int(InteractiveCmdRoutineEvent::DeviceInfo));
        QCOMPARE(info->deviceId, QStringLiteral("ID7"));
        QCOMPARE(info->deviceName, QStringLiteral("Room 1"));
        QCOMPARE(info->model, QStringLiteral("ZB-200"));
        QCOMPARE(info->qdvVersion, QStringLiteral("v3.2.1"));
        QCOMPARE(info->bspVersion, QStringLiteral("bsp7"));
        QCOMPARE(info->swEdition, QStringLiteral("pro"));
        QVERIFY(info->allDataRead);
        QCOMPARE(info->passwordData, QByteArray("secret"));
        QCOMPARE(info->displayLanguage, withLanguage ? 2 : -1);
        QCOMPARE(info->wifiMac, QStringLiteral("aa:bb"));
        QCOMPARE(info->lanMac, QString());
        QCOMPARE(info->ssid, networkFails ? QString() : QStringLiteral("Lab"));
        QCOMPARE(info->wifiIp, networkFails ? QString() : QStringLiteral("10.0.0.2"));
        QCOMPARE(info->lanIp, networkFails ? QString() : QStringLiteral("10.1.0.2"));
        QCOMPARE(info->wifiMode, networkFails ? 4 : 1);
    }

    void channelWatchersDeliverChangesOnly()
    {
        Rig rig(factory, nextDevice++);
        // Values present before the install are the starting point and are not reported.
        rig.comm->cache->set("DEV1", "v1", 3, 0);
        Events ctl;
        const pInteractiveCmdRoutineHandle ctlHandle = rig.handler.createHandle(rig.comm);
        QVERIFY(rig.handler.installDeviceCtlInfo(ctlHandle, ctl.callback()));
        // A handle carries one routine, so the second install is refused.
        QVERIFY(!rig.handler.installDeviceCtlInfo(ctlHandle, ctl.callback()));
        rig.comm->cache->set("DEV1", "v2", 4, 0); // neither id nor flags changed
        rig.comm->cache->set("DEV1", "v2", 4, 1);
        rig.comm->cache->set("DEV2", "v2", 4, 1);
        rig.comm->cache->reset();
        // The new flags give "1:DEV1/1", the new id "1:DEV2/1", and the reset an empty id with
        // flags 0. The comparison doesn't wait, because these events are delivered inside the
        // cache calls.
        QCOMPARE(ctl.texts(), QStringList({"1:DEV1/1", "1:DEV2/1", "1:/0"}));

        Events crypto;
        const pInteractiveCmdRoutineHandle cryptoHandle = rig.handler.createHandle(rig.comm);
        QVERIFY(rig.handler.installCryptoSessionState(cryptoHandle, crypto.callback()));
        // The channel holds its listeners weakly. The strong pointer lets the test call this one
        // itself, even after the detach below.
        const QSharedPointer<Comm::DataCryptoSessionStateListener> listener = rig.comm->listeners.last().toStrongRef();
        QVERIFY(listener);
        // States 3 and 7 are passed over without an event, so five calls leave three.
        for (int state : {1, 3, 2, 0, 7})
            listener->function(listener->context, state);
        QCOMPARE(crypto.texts(), QStringList({"2:1", "2:2", "2:0"}));
        // These handles take no actions.
        rig.handler.start(ctlHandle);
        // The last reported state was 0, so the 1 sent next would be a change. Only the detach
        // keeps it from being delivered.
        cryptoHandle->detach();
        listener->function(listener->context, 1);
        QCOMPARE(crypto.list.size(), 3);
    }
};

QTEST_GUILESS_MAIN(tst_DeviceWatchRoutines)
#include "tst_devicewatchroutines.moc"
