/*
 * Drives device routines end to end and checks which events they report. A Stack joins a simulated
 * device, a socket manager, a legacy command handler and a routine handler; the device's signal
 * fills the list of heard options, and the routines' callback fills the list of events. A typical
 * test starts the Stack, installs routines through it, changes how the device answers, and waits
 * until the recorded lists show the expected outcome. The query handler factory is global to the
 * process: initTestCase() sets one with short send timing, so a test that swaps it must put it
 * back.
 */
#include "command/legacy/legacycmdhandler.h"
#include "command/restful/restfulcmdhandler.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "device/routines/legacyroutinequeryhandler.h"
#include "device/routines/routinehandle.h"
#include "peers/device/simulateddevice.h"
#include "transport/socket/socketmanager.h"

#include <QHostAddress>
#include <QTest>

#include <memory>

using namespace __InteractiveCmdRoutineHandler;

namespace {

// Compared as plain integers with the second byte of a heard datagram. IdleMode also takes part in
// an index calculation, so the enum has to convert to int by itself.
enum : int { KeepAlive = 0, IdleMode = 39, DeviceId = 64 };

// Three sends 100 apart make a run of about 300, which stays below the 400 of Period. Raising
// either value means raising Period too.
constexpr int SenderInterval = 100;
constexpr int SenderSends = 3;
// Longer than a query's whole retry run, so a run never finds the previous query still busy.
constexpr int Period = 400;
// Upper bound in milliseconds. The waits return as soon as their condition holds, so the long
// limit costs time only when a test fails.
constexpr int Timeout = 15000;

} // namespace

// The routines against a simulated device through the legacy command engine: the device's
// legacy command handler owns the channel, the routines reach it through handles made over that
// handler, and their queries travel as real datagrams on loopback.
class tst_LegacyRoutineQueryHandlerFactory : public QObject
{
    Q_OBJECT

    LegacyRoutineQueryHandlerFactory factory;

    // Must stay where it was built: the datagram lambda and the installed callbacks hold its
    // address.
    struct Stack
    {
        // Has to succeed before install() is used, because the handler gets its target address
        // here, and that address comes from the started device.
        bool start()
        {
            if (!device.start())
                return false;
            // The device is also the context object, so the lambda runs in the device's thread and
            // the connection ends with the device.
            QObject::connect(&device, &SimulatedDevice::datagramReceived, &device,
                             [this](const QByteArray &datagram, bool, const QString &, const QHostAddress &, quint16) {
                                 // The length check keeps at(1) in range. The cast to quint8 keeps
                                 // an option above 127 from turning negative in the list.
                                 if (datagram.size() >= 4)
                                     heard.append(quint8(datagram.at(1)));
                             });
            handler.setIp(device.address().toString());
            routines.setPeriodOverride(Period);
            return true;
        }

        // Takes the install method as a member pointer, so one helper serves every routine with
        // this signature. A null result covers both a handle that could not be made and an install
        // that was refused.
        pInteractiveCmdRoutineHandle install(bool (InteractiveCmdRoutineHandler::*how)(const pInteractiveCmdRoutineHandle &,
                                                                                     const InteractiveCmdRoutineHandler::Callback &))
        {
            pInteractiveCmdRoutineHandle handle = routines.createHandle(&handler);
            if (!handle || !(routines.*how)(handle, {&Stack::collect, this}))
                return {};
            routines.start(handle);
            // Tests drop the returned handle right after QVERIFY, so this list holds a reference
            // for as long as the Stack lives.
            handles.append(handle);
            return handle;
        }

        static void collect(void *context, pInteractiveCmdRoutineEvent *event)
        {
            auto *self = static_cast<Stack *>(context);
            self->events.append(*event);
            // Notes how many keep-alives had been heard at the moment of the event. Counting later
            // would mix in sends made after the state changed.
            if ((*event)->type == InteractiveCmdRoutineEvent::AliveState)
                self->heardAtAliveEvent.append(int(self->heard.count(KeepAlive)));
        }

        // "1 0 1": the states reported so far, in order.
        QString aliveStates() const
        {
            // The tests read 0 as down, 1 as up, 2 as asleep and 3 as awake again. Other event
            // types are skipped, because the cast below holds for AliveState alone.
            QStringList states;
            for (const pInteractiveCmdRoutineEvent &e : events)
                if (e->type == InteractiveCmdRoutineEvent::AliveState)
                    states.append(QString::number(static_cast<const AliveStateEvent *>(e.data())->state));
            return states.join(QLatin1Char(' '));
        }

        // Lets the device hear count more queries of option.
        bool hearMore(int option, int count)
        {
            // The target counts from now: with 5 already heard and a count of 2, the wait ends at
            // 7. qWaitFor keeps the event loop running meanwhile, so new datagrams can be
            // recorded.
            const qsizetype target = heard.count(option) + count;
            return QTest::qWaitFor([&] { return heard.count(option) >= target; }, Timeout);
        }

        SimulatedDevice device;
        // Declared before handler, which takes its raw pointer, so the manager exists first and is
        // destroyed after the handler.
        std::unique_ptr<SocketManagerUV::SocketManager> manager = std::make_unique<SocketManagerUV::SocketManager>();
        LegacyCmdHandler handler{nullptr, manager.get()};
        InteractiveCmdRoutineHandler routines{0};
        QList<int> heard;
        QList<pInteractiveCmdRoutineEvent> events;
        QList<int> heardAtAliveEvent;
        QList<pInteractiveCmdRoutineHandle> handles;
    };

private Q_SLOTS:
    void initTestCase()
    {
        factory.setSenderTiming(SenderInterval, SenderSends);
        InteractiveCmdRoutineHandler::setQueryHandlerFactory(&factory);
    }
    // The null pointer brings the default factory back before the member factory is destroyed with
    // the test object.
    void cleanupTestCase() { InteractiveCmdRoutineHandler::setQueryHandlerFactory(nullptr); }

    void legacyFactoryIsTheDefault()
    {
        InteractiveCmdRoutineHandler::setQueryHandlerFactory(nullptr);
        // The result is stored and the test factory put back before QVERIFY, since a failing
        // QVERIFY leaves the function at once and later tests would run with the default timing.
        const bool isDefault = InteractiveCmdRoutineHandler::queryHandlerFactory() == LegacyRoutineQueryHandlerFactory::instance();
        InteractiveCmdRoutineHandler::setQueryHandlerFactory(&factory);
        QVERIFY(isDefault);
    }

    void handlesAreMadeOverTheLegacyHandlerOnly()
    {
        auto manager = std::make_unique<SocketManagerUV::SocketManager>();
        LegacyCmdHandler legacy(nullptr, manager.get());
        RESTfulCmdHandler restful(nullptr);
        InteractiveCmdRoutineHandler routines(0);

        const pInteractiveCmdRoutineHandle handle = routines.createHandle(&legacy);
        QVERIFY(handle);
        QCOMPARE(static_cast<_InteractiveCmdRoutineHandle *>(handle.data())->comm, legacy.comm());
        QVERIFY(routines.createHandle(&restful).isNull());
        QVERIFY(routines.createHandle(static_cast<InteractiveCmdHandler *>(nullptr)).isNull());
        // Installing on a null handle returns false, so a failed createHandle() can be passed
        // straight on.
        QVERIFY(!routines.installCheckAlive(routines.createHandle(&restful), {}));
    }

    void silentDeviceStaysDown()
    {
        Stack stack;
        QVERIFY(stack.start());
        // Answers are switched off before the routine is installed, so even its first query goes
        // unanswered.
        stack.device.setAnswersLegacyRequests(false);
        QVERIFY(stack.install(&InteractiveCmdRoutineHandler::installCheckAlive));
        QTRY_COMPARE_WITH_TIMEOUT(stack.aliveStates(), QStringLiteral("0"), Timeout);
        // A device never seen alive is asked for its id on every run, and nothing more is said.
        QVERIFY(stack.hearMore(DeviceId, 2 * SenderSends));
        // Six more id queries, two runs of three sends, have passed by now and must not have added
        // a second 0.
        QCOMPARE(stack.aliveStates(), QStringLiteral("0"));
        QCOMPARE(stack.heard.count(KeepAlive), 0);
    }

    void answeringDeviceGoesDownAfterFourMisses()
    {
        Stack stack;
        QVERIFY(stack.start());
        QVERIFY(stack.install(&InteractiveCmdRoutineHandler::installCheckAlive));
        QTRY_COMPARE_WITH_TIMEOUT(stack.aliveStates(), QStringLiteral("1"), Timeout);
        // Once its id is known the device is only kept alive.
        QVERIFY(stack.hearMore(KeepAlive, 2));
        QCOMPARE(stack.aliveStates(), QStringLiteral("1"));

        stack.device.setAnswersLegacyRequests(false);
        // Baseline for the misses. Four unanswered runs of three sends make 12 keep-alives, the
        // smallest difference accepted below.
        const int answered = int(stack.heard.count(KeepAlive));
        QTRY_COMPARE_WITH_TIMEOUT(stack.aliveStates(), QStringLiteral("1 0"), Timeout);
        // Three runs without an answer are forgiven; the fourth one's last send came before.
        QVERIFY2(stack.heardAtAliveEvent.last() - answered >= 4 * SenderSends,
                 qPrintable(QString::number(stack.heardAtAliveEvent.last() - answered)));
        // Down again asks for the id: the channel forgot the device.
        stack.device.setAnswersLegacyRequests(true);
        QTRY_COMPARE_WITH_TIMEOUT(stack.aliveStates(),
                                  QStringLiteral("1 0 1"), Timeout);
    }

    void sleepAndAwakeAreReportedOnChangeOnly()
    {
        Stack stack;
        QVERIFY(stack.start());
        // A firmware that answers idle-mode queries; the data refresh teaches the channel which.
        stack.device.state().model = QStringLiteral("ZeloBeam-ZB-E21");
        stack.device.state().appVersion = QStringLiteral("3.1.0");
        QVERIFY(stack.install(&InteractiveCmdRoutineHandler::installCheckAlive));
        QTRY_COMPARE_WITH_TIMEOUT(stack.aliveStates(), QStringLiteral("1"), Timeout);
        QVERIFY(stack.install(&InteractiveCmdRoutineHandler::installRefreshDeviceData));
        // Awake already, as up implies.
        QVERIFY(stack.hearMore(IdleMode, 2));
        // Being awake from the start adds no 3 to the list; that state is expected only after a 2.
        QCOMPARE(stack.aliveStates(), QStringLiteral("1"));

        // The setting's key is the option times 256, here 39 * 256 = 9984, with the low byte left
        // at zero.
        stack.device.state().byteSettings[IdleMode * 256] = 1;
        QTRY_COMPARE_WITH_TIMEOUT(stack.aliveStates(), QStringLiteral("1 2"), Timeout);
        // Waiting for two more queries gives a repeated report the chance to appear; it would show
        // up below as "1 2 2 3".
        QVERIFY(stack.hearMore(IdleMode, 2));
        stack.device.state().byteSettings[IdleMode * 256] = 0;
        QTRY_COMPARE_WITH_TIMEOUT(stack.aliveStates(),
                                  QStringLiteral("1 2 3"), Timeout);
        QVERIFY(stack.hearMore(IdleMode, 2));
        QCOMPARE(stack.aliveStates(), QStringLiteral("1 2 3"));
    }

    void dataRefreshGathersTheDevicesAnswers()
    {
        Stack stack;
        QVERIFY(stack.start());
        QVERIFY(stack.install(&InteractiveCmdRoutineHandler::installRefreshDeviceData));
        QTRY_VERIFY_WITH_TIMEOUT(!stack.events.isEmpty(), Timeout);
        // The type is checked before the cast in the next line, which is valid for a DeviceInfo
        // event only.
        QCOMPARE(stack.events.first()->type, int(InteractiveCmdRoutineEvent::DeviceInfo));
        const auto *info = static_cast<const DeviceInfoEvent *>(stack.events.first().data());
        const SimulatedDeviceState &s = stack.device.state();
        QCOMPARE(info->deviceId, s.deviceId);
        QCOMPARE(info->deviceName, s.deviceName);
        QCOMPARE(info->model, s.model);
        QCOMPARE(info->qdvVersion, s.appVersion);
        QCOMPARE(info->bspVersion, s.bspVersion);
        QCOMPARE(info->swEdition, s.swEdition);
        QCOMPARE(info->wifiMac, s.wifiMac);
        QCOMPARE(info->lanMac, s.lanMac);
        QCOMPARE(info->ssid, s.ssid);
        QCOMPARE(info->wifiIp, s.wifiIp);
        QCOMPARE(info->lanIp, s.lanIp);
        QCOMPARE(info->wifiMode, s.wifiModeCode);
        // The refresh ends itself after one complete answer.
        QVERIFY(!QTest::qWaitFor([&] { return stack.events.size() > 1; }, 3 * Period));
    }
};

// Sockets and timers need an event loop but no window system. The moc file is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_LegacyRoutineQueryHandlerFactory)
#include "tst_legacyroutinequeryhandlerfactory.moc"
