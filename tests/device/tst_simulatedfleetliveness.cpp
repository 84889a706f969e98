#include <QSignalSpy>
#include <QTest>

#include "command/legacy/legacycmdhandler.h"
#include "device/device.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "device/routines/legacyroutinequeryhandler.h"
#include "legacy/communication.h"
#include "peers/device/simulateddevicefleet.h"
#include "support/socketthreadsettle.h"
#include "support/testdevicemanager.h"

#include <QRandomGenerator>

#include <algorithm>
#include <functional>

namespace {

using Info = Device::DeviceInfo;

// Every timer scaled by Period / 7000 ms, the routines' own period: the sender's retries, the
// negotiation's resends and the routines themselves, so the whole watch runs as in real time.
constexpr int Period = 200;
constexpr int SenderInterval = 1000 * Period / 7000;
constexpr int ResendInterval = 2765 * Period / 7000;
// Two minutes of the devices' life.
constexpr int WatchedMs = 120000 * Period / 7000;
constexpr int Count = 5;
constexpr int Timeout = 20000;

} // namespace

// The fleet that `./zelo fleet` plays, with its default options, watched by the console's devices
// as the device manager runs them: each comes online, completes the crypto session its id reply
// asks for and stays online.
class tst_SimulatedFleetLiveness : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        LegacyRoutineQueryHandlerFactory::instance()->setSenderTiming(SenderInterval, 3);
        DeviceRoutineHandler::instance()->setPeriodOverride(Period);
        InstantRoutineHandler::instance()->setPeriodOverride(Period);
    }
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    void defaultFleetStaysOnline()
    {
        SimulatedDeviceFleet fleet;
        SimulatedDeviceFleet::Options options;
        options.count = Count;
        options.first = QHostAddress(QStringLiteral("127.0.%1.1").arg(QRandomGenerator::global()->bounded(60, 250)));
        QCOMPARE(fleet.start(options), Count);

        TestDeviceManager manager;
        QList<Device *> devices;
        int downs = 0;
        for (const QHostAddress &address : fleet.addresses()) {
            auto *info = new Device::DefaultDeviceInfo;
            info->setValue(Info::e_Device_IP, address.toString());
            Device *device = manager.addDevice(info, false);
            auto *legacy = static_cast<LegacyCmdHandler *>(device->commandHandler(Device::e_LegacyHandler).data());
            legacy->setSenderTiming(SenderInterval, 3);
            legacy->comm()->communication()->setCryptoSessionResendInterval(ResendInterval);
            connect(device, &Device::g_disconnected, this, [&downs] { ++downs; });
            devices.append(device);
        }
        const auto all = [&](const std::function<bool(Device *)> &test) {
            return std::all_of(devices.cbegin(), devices.cend(), test);
        };
        QTRY_VERIFY_WITH_TIMEOUT(all([](Device *d) { return d->isOnline() && d->cryptoSessionState() == 2; }), Timeout);
        QCOMPARE(downs, 0);

        QVERIFY(!QTest::qWaitFor([&] { return downs > 0; }, WatchedMs));
        QVERIFY(all([](Device *d) { return d->isOnline() && d->cryptoSessionState() == 2; }));
        // No page is kept waiting on any of them.
        QTRY_VERIFY_WITH_TIMEOUT(all([](Device *d) { return d->waitActionState() == Device::e_NoWait; }), Timeout);
        fleet.stop();
    }
};

QTEST_GUILESS_MAIN(tst_SimulatedFleetLiveness)
#include "tst_simulatedfleetliveness.moc"
