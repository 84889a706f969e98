#include "device/routines/interactivecmdroutinehandler.h"
#include "support/fakecomm.h"
#include "support/fakequeryhandlers.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

#include <memory>
#include <vector>

namespace {

enum : int { KeepAlive = 0, AllData = 1, UserNumber = 10, WifiMac = 12, LanMac = 13, NetworkInterface = 50,
             QdvVersion = 55, ZlbModel = 57, DeviceName = 58, DeviceId = 64, ZpAlert = 87 };

QByteArray byte(int value)
{
    return QByteArray(1, char(value));
}

// One device of the soak with all its routines and what they delivered.
struct SoakDevice
{
    FakeDevice device;
    QSharedPointer<FakeComm> comm;
    std::vector<pInteractiveCmdRoutineHandle> handles;
    int events = 0;
    int aliveEvents = 0;

    static void onEvent(void *context, pInteractiveCmdRoutineEvent *event)
    {
        auto *self = static_cast<SoakDevice *>(context);
        ++self->events;
        if ((*event)->type == InteractiveCmdRoutineEvent::AliveState)
            ++self->aliveEvents;
    }
};

} // namespace

// Many devices whose answers come and go, with every routine running on both handlers while
// the owner starts, resets, stops and drops routines at random: the machinery must keep
// delivering and leave nothing behind (the sanitizers watch the rest).
class tst_RoutineSoak : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void flappingFleetWithChurn()
    {
        constexpr int Devices = 200;
        constexpr int RunMs = 1000;
        FakeQueryHandlerFactory factory;
        InteractiveCmdRoutineHandler::setQueryHandlerFactory(&factory);
        {
            // Declared first, so the handlers (and the routines asking these devices) go first.
            std::vector<std::unique_ptr<SoakDevice>> fleet;
            auto deviceHandler = std::make_unique<InteractiveCmdRoutineHandler>(0);
            auto instantHandler = std::make_unique<InteractiveCmdRoutineHandler>(0);
            deviceHandler->setPeriodOverride(100);
            instantHandler->setPeriodOverride(100);

            for (int i = 0; i < Devices; ++i) {
                auto d = std::make_unique<SoakDevice>();
                d->comm = QSharedPointer<FakeComm>::create(QStringLiteral("127.0.%1.%2").arg(40 + i / 250).arg(1 + i % 250));
                factory.attach(d->comm->deviceIp(), &d->device);
                d->device.script(DeviceId, {FakeDevice::reply("ID" + QByteArray::number(i))});
                // Every tenth device goes down once and comes back; the pacing of alive events
                // would make a fleet of flapping devices wait for seconds.
                if (i % 10 == 0)
                    d->device.script(KeepAlive, {FakeDevice::reply({}), FakeDevice::fail(), FakeDevice::fail(),
                                                 FakeDevice::fail(), FakeDevice::fail(), FakeDevice::reply({})});
                else
                    d->device.script(KeepAlive, {FakeDevice::reply({})});
                d->device.script(UserNumber, {FakeDevice::reply(byte(1)), FakeDevice::reply(byte(2)), FakeDevice::fail()});
                d->device.script(ZpAlert, {FakeDevice::reply(byte(0)), FakeDevice::reply(byte(1))});
                d->device.script(ZlbModel, {FakeDevice::reply("ZB-200")});
                d->device.script(QdvVersion, {FakeDevice::fail(), FakeDevice::reply("v3.0.0")});
                for (int option : {AllData, DeviceName, WifiMac, LanMac, NetworkInterface})
                    d->device.script(option, {FakeDevice::reply("x")});

                const InteractiveCmdRoutineHandler::Callback cb{&SoakDevice::onEvent, d.get()};
                using Install = bool (InteractiveCmdRoutineHandler::*)(const pInteractiveCmdRoutineHandle &,
                                                                       const InteractiveCmdRoutineHandler::Callback &);
                const std::pair<InteractiveCmdRoutineHandler *, Install> routines[] = {
                    {deviceHandler.get(), &InteractiveCmdRoutineHandler::installCheckAlive},
                    {deviceHandler.get(), &InteractiveCmdRoutineHandler::installDeviceVerify},
                    {deviceHandler.get(), &InteractiveCmdRoutineHandler::installUserNumber},
                    {deviceHandler.get(), &InteractiveCmdRoutineHandler::installZpAlertStatus},
                    {instantHandler.get(), &InteractiveCmdRoutineHandler::installRefreshDeviceData},
                    {instantHandler.get(), &InteractiveCmdRoutineHandler::installDeviceId},
                };
                for (const auto &[handler, install] : routines) {
                    pInteractiveCmdRoutineHandle h = handler->createHandle(d->comm);
                    QVERIFY((handler->*install)(h, cb));
                    d->handles.push_back(h);
                }
                // A verified device starts counting its users again.
                QVERIFY(d->handles[1]->chain(d->handles[2]));
                for (size_t r = 0; r < d->handles.size(); ++r)
                    (r < 4 ? deviceHandler : instantHandler)->start(d->handles[r]);
                fleet.push_back(std::move(d));
            }

            QElapsedTimer clock;
            clock.start();
            QRandomGenerator random(42);
            while (clock.elapsed() < RunMs) {
                SoakDevice &d = *fleet[random.bounded(Devices)];
                // The check-alive routine stays, so every device must come up in the end.
                const size_t r = 1 + random.bounded(quint32(d.handles.size() - 1));
                InteractiveCmdRoutineHandler *handler = r < 4 ? deviceHandler.get() : instantHandler.get();
                switch (random.bounded(4)) {
                case 0:
                    handler->queueAction(InteractiveCmdRoutineHandleAction::Reset, d.handles[r]);
                    break;
                case 1:
                    handler->stop(d.handles[r]);
                    break;
                case 2:
                    handler->start(d.handles[r]);
                    break;
                default:
                    // The owner lets go of a routine after stopping it; the worker may still run it.
                    handler->stop(d.handles[r]);
                    d.handles[r] = handler->createHandle(d.comm);
                    break;
                }
                QTest::qWait(1);
            }
            // Alive events leave one per 10 ms for the whole fleet, so the last device may wait a
            // while behind the others.
            const auto silent = [&fleet] {
                int n = 0;
                for (const auto &d : fleet)
                    n += d->aliveEvents == 0 ? 1 : 0;
                return n;
            };
            QTRY_COMPARE_WITH_TIMEOUT(silent(), 0, 40000);

            for (const auto &d : fleet) {
                for (size_t r = 0; r < d->handles.size(); ++r)
                    (r < 4 ? deviceHandler : instantHandler)->stop(d->handles[r]);
            }
            // Handlers go with routines possibly still running, before the devices they report to.
            deviceHandler.reset();
            instantHandler.reset();
        }
        InteractiveCmdRoutineHandler::setQueryHandlerFactory(nullptr);
    }
};

QTEST_GUILESS_MAIN(tst_RoutineSoak)
#include "tst_routinesoak.moc"
