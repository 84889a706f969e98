/*
 * Starts a small simulated fleet on loopback addresses with one feature switched on, adds a
 * console device for each address, and asks those devices whether they would offer the matching
 * page. The data rows carry the feature, the list entries behind it and a predicate, so a single
 * test body serves all the pages. A further test starts a device without features and expects
 * refusals. What a device knows arrives asynchronously, so its answers count only after a wait for
 * it to be online and for its feature list, or its type version, to be known.
 */
#include <QTest>

#include "command/interface/interactivecmdhandler.h"
#include "device/device.h"
#include "devopt/devicefeaturelist.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "device/routines/legacyroutinequeryhandler.h"
#include "peers/device/simulateddevicefleet.h"
#include "support/socketthreadsettle.h"
#include "support/testdevicemanager.h"

#include <QRandomGenerator>

#include <functional>

namespace {

using Info = Device::DeviceInfo;
using Offers = std::function<bool(const Device &)>;

constexpr int Period = 200;
constexpr int Timeout = 20000;

} // namespace

// QFETCH and addColumn need the predicate as a metatype. The macro specializes a template of the
// global namespace, so it has to stand outside the unnamed one.
Q_DECLARE_METATYPE(Offers)

// The features that `zelo-simdevice` offers page by page, as the console's devices judge them:
// a device of the fleet started with a feature offers what the page asks of it, and a device
// without it does not offer what only its feature list can say.
class tst_SimulatedFleetPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Both handlers are singletons, so the short period holds for every test in the process and
    // has to be set before the first device is added.
    void initTestCase()
    {
        DeviceRoutineHandler::instance()->setPeriodOverride(Period);
        InstantRoutineHandler::instance()->setPeriodOverride(Period);
    }
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    void featureOffersItsPage_data()
    {
        QTest::addColumn<int>("feature");
        QTest::addColumn<QList<int>>("listed"); // the feature-list entries the page reads
        QTest::addColumn<Offers>("offers");
        QTest::newRow("announcements") << int(SimulatedDeviceFleet::Announcements) << QList<int>{DevDef::FEATURE_ZP_ALERT}
                                       << Offers([](const Device &d) { return d.isZpAlertSupported(); });
        // The list entry alone is not enough here: a handler must also be found for command 103
        // and say that it supports it. The null check comes first, so a device without such a
        // handler yields false.
        QTest::newRow("moderator and RFID lists")
            << int(SimulatedDeviceFleet::Credentials) << QList<int>{DevDef::FEATURE_RFID_LOGIN}
            << Offers([](const Device &d) {
                   const auto handler = d.commandHandlerFor(103);
                   return d.isRfidLoginSupported() && handler && handler->isSupported(103, -1);
               });
        QTest::newRow("signage setting") << int(SimulatedDeviceFleet::Signage) << QList<int>{DevDef::FEATURE_SIGNAGE_SETTING}
                                         << Offers([](const Device &d) { return d.isSignageSettingSupported(); });
        // Two entries must both be listed and both be offered; a device with the audio setting but
        // no sample rate fails the row.
        QTest::newRow("audio") << int(SimulatedDeviceFleet::Audio)
                               << QList<int>{DevDef::FEATURE_AUDIO_SETTING, DevDef::FEATURE_AUDIO_SETTING_SAMPLE_RATE}
                               << Offers([](const Device &d) {
                                      return d.isAudioSettingSupported() && d.isAudioSampleRateSupported();
                                  });
        QTest::newRow("home screen") << int(SimulatedDeviceFleet::HomeScreen)
                                     << QList<int>{DevDef::FEATURE_HOME_SCR_CONFIG, DevDef::FEATURE_HOME_SCR_CUSTOM_BG}
                                     << Offers([](const Device &d) {
                                            return d.isHomeScreenConfigSupported()
                                                && d.isHomeScreenCustomBackgroundSupported();
                                        });
    }
    void featureOffersItsPage()
    {
        QFETCH(int, feature);
        QFETCH(QList<int>, listed);
        QFETCH(Offers, offers);
        SimulatedDeviceFleet fleet;
        SimulatedDeviceFleet::Options options;
        options.count = 2;
        // The upper bound is exclusive, so the third octet is 60 to 249, for example 127.0.137.1.
        // Two runs at once on one machine thus rarely pick the same addresses.
        options.first = QHostAddress(QStringLiteral("127.0.%1.1").arg(QRandomGenerator::global()->bounded(60, 250)));
        options.features = {feature};
        QCOMPARE(fleet.start(options), 2);

        // Declared after the fleet and so destroyed before it, also when a failed check returns
        // early.
        TestDeviceManager manager;
        QList<Device *> devices;
        for (const QHostAddress &address : fleet.addresses()) {
            auto *info = new Device::DefaultDeviceInfo;
            info->setValue(Info::e_Device_IP, address.toString());
            devices.append(manager.addDevice(info, false));
        }
        for (Device *device : std::as_const(devices)) {
            // Being online does not imply that the feature list is there yet, and an empty list
            // would fail the checks below. Each device gets its own Timeout.
            QTRY_VERIFY_WITH_TIMEOUT(device->isOnline() && !device->getDeviceFeatureList().isEmpty(), Timeout);
            // Said by the list itself, not only by what the firmware version allows.
            for (const int index : std::as_const(listed)) {
                bool found = false;
                QVERIFY(device->deviceFeature(index, &found));
                QVERIFY(found);
            }
            QVERIFY2(offers(*device), qPrintable(device->getInfo(Info::e_Device_IP)));
        }
        fleet.stop();
    }

    // Without the option a device has no feature list, so what only a list can say it lacks:
    // the audio tab among it, although the device answers option 68.
    void withoutFeaturesTheListIsSilent()
    {
        SimulatedDeviceFleet fleet;
        SimulatedDeviceFleet::Options options;
        options.first = QHostAddress(QStringLiteral("127.0.%1.1").arg(QRandomGenerator::global()->bounded(60, 250)));
        QCOMPARE(fleet.start(options), 1);
        TestDeviceManager manager;
        auto *info = new Device::DefaultDeviceInfo;
        info->setValue(Info::e_Device_IP, fleet.addresses().constFirst().toString());
        Device *device = manager.addDevice(info, false);
        // The feature list stays empty here and cannot be waited for, so the type version takes
        // its place. Without this wait the refusals below would also pass for a device about which
        // nothing is known yet.
        QTRY_VERIFY_WITH_TIMEOUT(device->isOnline() && device->isTypeVersionKnown(), Timeout);
        QVERIFY(!device->isAudioSettingSupported());
        QVERIFY(!device->isZpAlertSupported());
        fleet.stop();
    }
};

QTEST_GUILESS_MAIN(tst_SimulatedFleetPages)
#include "tst_simulatedfleetpages.moc"
