/*
 * Checks how ReportingDevices keeps its records, links them with managed devices and bounds the
 * ids it holds. The first three tests do not start the listener: they build reports with
 * parseMessage and hand them straight to slot_incomingDeviceInfo, so results can be compared right
 * after the call. The later tests call restart(), wait for the listening signal and, except for
 * the address change, send UDP datagrams over loopback to listeningPort(). Those reports arrive
 * through the event loop, so the tests wait on signal spies or retry a comparison until it holds.
 * Each test builds its own registry.
 */
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

#include <algorithm>
#include <memory>
#include <vector>

#include "peers/device/simulateddevicefleet.h"
#include "services/reportingdevices.h"
#include "support/reportfixtures.h"

using Info = Device::DeviceInfo;

namespace {

// Upper limit in milliseconds. The waits end as soon as their condition holds, so a generous value
// costs time only when a test fails.
constexpr int Timeout = 5000;

// Builds a record without a socket: parseMessage fills info through its reference parameter. The
// text has eight fields, like the other messages typed out in this file.
ReportingDevices::pDeviceInfo report(const QString &id, const QString &name = QStringLiteral("Room"))
{
    ReportingDevices::pDeviceInfo info;
    ReportingDevices::parseMessage(QStringLiteral("127.0.0.7"), 4000,
                                   QStringLiteral("ID^%1|NAME^%2|X^1|X^2|X^3|X^4|X^5|X^6").arg(id, name), info);
    return info;
}

} // namespace

// The registry of reporting devices: one record per id, links with the managed devices, and the
// listener thread it owns.
class tst_ReportingDevices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reportsAreMergedPerId();
    void linksFollowTheManagedDevices();
    void idZeroIsNeverLinked();
    void addressChangeEmptiesTheRegistry();
    void fleetReportsFillTheRegistry();
    void periodicReportsCarryChanges();
    void floodLeavesRoomForRealReports_data();
    void floodLeavesRoomForRealReports();
    void forgottenIdsLeaveTheRegistry();
    void destructionWithReportsPendingIsClean();
};

// Sends one id three times. The first report (Room) adds the record, the second (Hall) updates it,
// and the third equals the second and raises no signal: one incomingNewDevice, one update.
void tst_ReportingDevices::reportsAreMergedPerId()
{
    ReportingDevices registry(loopbackOptions());
    QSignalSpy added(&registry, &ReportingDevices::incomingNewDevice);
    QSignalSpy updated(&registry, &ReportingDevices::update);
    const auto first = report(QStringLiteral("AB12"));
    registry.slot_incomingDeviceInfo(first);
    registry.slot_incomingDeviceInfo(report(QStringLiteral("AB12"), QStringLiteral("Hall")));
    registry.slot_incomingDeviceInfo(report(QStringLiteral("AB12"), QStringLiteral("Hall")));
    QCOMPARE(added.size(), 1);
    QCOMPARE(updated.size(), 1);
    // The signal carries the record handed in first, not the one of the later report, and the new
    // name was written into it. Code that kept the pointer from the first signal therefore sees
    // the current values.
    QCOMPARE(updated.at(0).at(0).value<ReportingDevices::pDeviceInfo>(), first);
    QCOMPARE(first->value(Info::e_Device_Name), QStringLiteral("Hall"));
    QCOMPARE(registry.deviceInfos(), QList<ReportingDevices::pDeviceInfo>({first}));
}

// The steps build on each other: each expected list and count depends on the links left by the
// calls before it, so a step cannot be moved or dropped alone.
void tst_ReportingDevices::linksFollowTheManagedDevices()
{
    Managed managed;
    Device *a = managed.add(QStringLiteral("AB12"));
    Device *b = managed.add(QStringLiteral("AB12"));
    ReportingDevices registry(loopbackOptions());
    registry.setDeviceSource(managed.source());
    // Before any report, device events change nothing.
    registry.deviceInstalled(a);

    const auto ab = report(QStringLiteral("AB12"));
    const auto cd = report(QStringLiteral("CD34"));
    registry.slot_incomingDeviceInfo(ab);
    registry.slot_incomingDeviceInfo(cd);
    // Both devices carry the reported id, so one record links two devices, in the order in which
    // they were added. CD34 matches neither and stays unlinked.
    QCOMPARE(*ab->_devices, QList<Device *>({a, b}));
    QVERIFY(registry.isAdded(ab));
    QVERIFY(!registry.isAdded(cd));

    // Announced again with the same id, a device stays linked once, at the end of the list.
    registry.deviceInstalled(a);
    QCOMPARE(*ab->_devices, QList<Device *>({b, a}));
    registry.deviceInstalled(a);
    QCOMPARE(*ab->_devices, QList<Device *>({b, a}));

    // A changed id moves the device once the manager announces it; both reports are updated.
    QSignalSpy updated(&registry, &ReportingDevices::update);
    // This changes the id only; the registry is told by deviceInstalled. Taking b out of ab is one
    // update and putting it into cd the second, hence the count of 2 below.
    b->_commitInfo(Info::e_Device_ID, QStringLiteral("CD34"));
    registry.deviceInstalled(b);
    QCOMPARE(*ab->_devices, QList<Device *>({a}));
    QCOMPARE(*cd->_devices, QList<Device *>({b}));
    QCOMPARE(updated.size(), 2);

    // Raises the third update. Only the link is removed: a stays in the Managed list, which is why
    // the report for EF56 below can find it again.
    registry.deviceUninstalled(a);
    QVERIFY(!registry.isAdded(ab));
    registry.deviceUninstalled(a); // not linked any more: nothing
    QCOMPARE(updated.size(), 3);

    // A new report finds a device whose id changed in place, unannounced (the list itself
    // unchanged), and one added to the list since the last report.
    a->_commitInfo(Info::e_Device_ID, QStringLiteral("EF56"));
    const auto ef = report(QStringLiteral("EF56"));
    registry.slot_incomingDeviceInfo(ef);
    QCOMPARE(*ef->_devices, QList<Device *>({a}));
    Device *c = managed.add(QStringLiteral("GH78"));
    const auto gh = report(QStringLiteral("GH78"));
    registry.slot_incomingDeviceInfo(gh);
    QCOMPARE(*gh->_devices, QList<Device *>({c}));
}

// DEV9 yields the id number 0, as checked below. If 0 counted as a match, unrelated devices whose
// ids also yield 0 would be linked with this report.
void tst_ReportingDevices::idZeroIsNeverLinked()
{
    Managed managed;
    Device *placeholder = managed.add(QStringLiteral("Device 1"));
    ReportingDevices registry(loopbackOptions());
    registry.setDeviceSource(managed.source());
    const auto zero = report(QStringLiteral("DEV9"));
    registry.slot_incomingDeviceInfo(zero);
    // Linking is tried from both sides: first a report arrives while the device is in the source,
    // then the device is announced while the report is known.
    registry.deviceInstalled(placeholder);
    QCOMPARE(zero->_idNumber, quint32(0));
    QVERIFY(zero->_devices->isEmpty());
    QVERIFY(!registry.isAdded(zero));
}

void tst_ReportingDevices::addressChangeEmptiesTheRegistry()
{
    ReportingDevices registry(loopbackOptions());
    registry.restart();
    // QSignalSpy::wait() succeeds only on a signal emitted during the wait. The same spy can
    // therefore serve twice: the second wait needs a new listening signal and is not satisfied by
    // the first.
    QSignalSpy listening(&registry, &ReportingDevices::listening);
    QVERIFY(listening.wait(Timeout));
    registry.slot_incomingDeviceInfo(report(QStringLiteral("AB12")));
    QSignalSpy reset(&registry, &ReportingDevices::reset);
    // The reset signal and the empty list are checked without a wait, so both have to be in place
    // when addrChange returns. Only the new bind may finish later.
    registry.addrChange(QNetworkInterface(), QString(), QString());
    QCOMPARE(reset.size(), 1);
    QVERIFY(registry.deviceInfos().isEmpty());
    QVERIFY(listening.wait(Timeout)); // rebound
}

// Fifty simulated devices, each reporting from its own address, fill the registry with them.
void tst_ReportingDevices::fleetReportsFillTheRegistry()
{
    ReportingDevices registry(loopbackOptions());
    QSignalSpy listening(&registry, &ReportingDevices::listening);
    registry.restart();
    QVERIFY(listening.wait(Timeout));
    // The port is read from the registry once it listens; with 0 the fleet would have no
    // destination for its reports.
    QVERIFY(registry.listeningPort() != 0);

    SimulatedDeviceFleet::Options options;
    options.count = 50;
    SimulatedDeviceFleet fleet;
    QCOMPARE(fleet.start(options), 50);
    fleet.sendReports(registry.listeningPort());
    QTRY_COMPARE_WITH_TIMEOUT(registry.deviceInfos().size(), 50, Timeout);
    // Comparing sets of addresses tells more than the count: two records with the same sender
    // would leave 49 entries here, although the registry still held 50 records.
    QSet<QString> senders;
    for (const auto &info : registry.deviceInfos())
        senders.insert(info->value(Info::e_Device_IP));
    QSet<QString> expected;
    for (const QHostAddress &address : fleet.addresses())
        expected.insert(address.toString());
    QCOMPARE(senders, expected);
}

// A device that reports periodically is listed once; a changed name reaches the record.
void tst_ReportingDevices::periodicReportsCarryChanges()
{
    ReportingDevices registry(loopbackOptions());
    QSignalSpy listening(&registry, &ReportingDevices::listening);
    registry.restart();
    QVERIFY(listening.wait(Timeout));
    SimulatedDevice device;
    QVERIFY(device.start());
    QSignalSpy updated(&registry, &ReportingDevices::update);
    device.startStatusReports(QHostAddress(QStringLiteral("127.0.0.1")), registry.listeningPort(), 10);
    QTRY_COMPARE_WITH_TIMEOUT(registry.deviceInfos().size(), 1, Timeout);
    // The rename has to wait for the first record. If the first report already carried the new
    // name, the later ones would change nothing, no update would follow and the wait below would
    // run out.
    device.state().deviceName = QStringLiteral("Renamed");
    QVERIFY(updated.wait(Timeout));
    device.stopStatusReports();
    QCOMPARE(registry.deviceInfos().size(), 1);
    QCOMPARE(registry.deviceInfos().at(0)->value(Info::e_Device_Name), QStringLiteral("Renamed"));
    QCOMPARE(registry.deviceInfos().at(0)->value(Info::e_Device_IP), device.address().toString());
}

// databaseIds selects whether the forged ids belong to managed devices, floodSenders over how many
// addresses they are spread, and inDatabase whether the real report comes from a managed device.
void tst_ReportingDevices::floodLeavesRoomForRealReports_data()
{
    QTest::addColumn<bool>("databaseIds");
    QTest::addColumn<int>("floodSenders");
    QTest::addColumn<bool>("inDatabase");

    QTest::newRow("new ids, one address, a device of the database") << false << 1 << true;
    QTest::newRow("new ids, fifty addresses, a device of the database") << false << 50 << true;
    QTest::newRow("new ids, one address, a new device elsewhere") << false << 1 << false;
    QTest::newRow("database ids, four addresses, a device of the database") << true << 4 << true;
    QTest::newRow("database ids, four addresses, a new device elsewhere") << true << 4 << false;
}

// Forged reports, far more than the registry hands over in the time of the test: with ever new
// ids (more than it tracks), or with the ids of the devices in the database. Then one real report
// from another address: it reaches the registry within a second.
void tst_ReportingDevices::floodLeavesRoomForRealReports()
{
    QFETCH(bool, databaseIds);
    QFETCH(int, floodSenders);
    QFETCH(bool, inDatabase);

    constexpr int MaxIds = 64;
    constexpr int DatabaseIds = 400;
    Managed managed;
    // Managed in all rows, even where the real report uses NEW1. inDatabase changes only the id
    // that is sent and the link that is expected at the end.
    managed.add(QStringLiteral("KNOWN1"));
    if (databaseIds) {
        for (int i = 0; i < DatabaseIds; ++i)
            managed.add(QStringLiteral("F%1").arg(i));
    }
    auto options = loopbackOptions();
    options.handOverMs = 50;
    options.maxIds = MaxIds;
    ReportingDevices registry(options);
    registry.setDeviceSource(managed.source());
    QSignalSpy listening(&registry, &ReportingDevices::listening);
    registry.restart();
    QVERIFY(listening.wait(Timeout));
    const QHostAddress listener(QStringLiteral("127.0.0.1"));

    // Held by pointer because a QUdpSocket can be neither copied nor moved. Each socket is bound
    // to its own address, which becomes the sender address of its datagrams.
    std::vector<std::unique_ptr<QUdpSocket>> forgers;
    for (int i = 0; i < floodSenders; ++i) {
        forgers.push_back(std::make_unique<QUdpSocket>());
        QVERIFY(forgers.back()->bind(QHostAddress(QStringLiteral("127.0.2.%1").arg(1 + i)), 0));
    }
    QSignalSpy added(&registry, &ReportingDevices::incomingNewDevice);
    // Paced so the listener reads them all: a flood the socket drops proves nothing.
    const int flood = databaseIds ? DatabaseIds : 20 * MaxIds;
    // New ids number 20 * 64 = 1280, sent with 20 pauses; database ids number 400, with 6 pauses.
    // The senders take turns: with four of them, F0 and F4 leave from the same socket.
    for (int i = 0; i < flood; ++i) {
        const QByteArray payload = QStringLiteral("ID^F%1|A^1|B^2|C^3|D^4|E^5|F^6|G^7").arg(i).toUtf8();
        forgers.at(size_t(i % floodSenders))->writeDatagram(SimulatedDevice::statusReportDatagram(payload), listener,
                                                            registry.listeningPort());
        if (i % 64 == 63)
            QTest::qWait(1);
    }
    QVERIFY(added.wait(Timeout)); // the flood is being handed over

    // The flood is still being handed over at this point, because the wait above needed an
    // addition made after the last forged datagram was sent.
    const QString id = inDatabase ? QStringLiteral("KNOWN1") : QStringLiteral("NEW1");
    QUdpSocket device;
    QVERIFY(device.bind(QHostAddress(QStringLiteral("127.0.0.5")), 0));
    const QByteArray payload = QStringLiteral("ID^%1|NAME^Hall|A^1|B^2|C^3|D^4|E^5|F^6").arg(id).toUtf8();
    device.writeDatagram(SimulatedDevice::statusReportDatagram(payload), listener, registry.listeningPort());
    // Far less than the hand-over of the flood takes.
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(added.cbegin(), added.cend(), [&](const QList<QVariant> &signal) {
        return signal.at(0).value<ReportingDevices::pDeviceInfo>()->value(Info::e_Device_ID) == id;
    }), 1000);
    // The signal proved that the report was added; the list proves that the flood has not pushed
    // it out again.
    const auto reports = registry.deviceInfos();
    const auto real = std::find_if(reports.cbegin(), reports.cend(),
                                   [&](const ReportingDevices::pDeviceInfo &info) { return info->value(Info::e_Device_ID) == id; });
    QVERIFY(real != reports.cend());
    QCOMPARE(registry.isAdded(*real), inDatabase);
    QCOMPARE((*real)->value(Info::e_Device_IP), QStringLiteral("127.0.0.5"));
}

// The registry stays within the listener's bound: a report whose id gave way leaves it too.
void tst_ReportingDevices::forgottenIdsLeaveTheRegistry()
{
    // With a bound of 4 the test sends F0 and then F1 to F8, so F5 to F8 are to remain.
    constexpr int MaxIds = 4;
    auto options = loopbackOptions();
    options.maxIds = MaxIds;
    ReportingDevices registry(options);
    QSignalSpy listening(&registry, &ReportingDevices::listening);
    registry.restart();
    QVERIFY(listening.wait(Timeout));
    QSignalSpy added(&registry, &ReportingDevices::incomingNewDevice);
    QSignalSpy forgotten(&registry, &ReportingDevices::forgotten);
    QUdpSocket sender;
    QVERIFY(sender.bind(QHostAddress(QStringLiteral("127.0.2.1")), 0));
    const auto send = [&](int n) {
        const QByteArray payload = QStringLiteral("ID^F%1|A^1|B^2|C^3|D^4|E^5|F^6|G^7").arg(n).toUtf8();
        sender.writeDatagram(SimulatedDevice::statusReportDatagram(payload), QHostAddress(QStringLiteral("127.0.0.1")),
                             registry.listeningPort());
    };
    // F0 goes alone and is awaited, so that its record is in hand before newer ids compete with
    // it. It is the oldest and has to be the first one forgotten.
    send(0);
    QVERIFY(added.wait(Timeout));
    const auto first = added.first().at(0).value<ReportingDevices::pDeviceInfo>();
    for (int n = 1; n <= 2 * MaxIds; ++n)
        send(n);
    QVERIFY(forgotten.wait(Timeout));
    QCOMPARE(forgotten.first().at(0).value<ReportingDevices::pDeviceInfo>(), first);
    // What stays are the newest ids, as in the listener.
    const auto ids = [&] {
        // Builds a new set on each call, since the retrying comparison below evaluates it again
        // until the last reports are in.
        QSet<QString> shown;
        for (const auto &info : registry.deviceInfos())
            shown.insert(info->value(Info::e_Device_ID));
        return shown;
    };
    QSet<QString> newest;
    for (int n = MaxIds + 1; n <= 2 * MaxIds; ++n)
        newest.insert(QStringLiteral("F%1").arg(n));
    QTRY_COMPARE_WITH_TIMEOUT(ids(), newest, Timeout);
}

// Nothing is compared after the deletion: the test passes if the destructor returns without a
// crash or a hang.
void tst_ReportingDevices::destructionWithReportsPendingIsClean()
{
    // The hand-over time of 1000 ms is far longer than the 20 ms waited before the deletion, so
    // reports are still pending then.
    auto options = loopbackOptions();
    options.handOverMs = 1000;
    // Allocated on the heap so that the test decides when the registry is destroyed, while the
    // sender still exists.
    auto *registry = new ReportingDevices(options);
    QSignalSpy listening(registry, &ReportingDevices::listening);
    registry->restart();
    QVERIFY(listening.wait(Timeout));
    QUdpSocket sender;
    QVERIFY(sender.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    for (int i = 0; i < 20; ++i) {
        const QByteArray payload = QStringLiteral("ID^P%1|A^1|B^2|C^3|D^4|E^5|F^6|G^7").arg(i).toUtf8();
        // The frame is written by hand: one length byte, three fixed bytes, the payload size and
        // the payload. The first byte is the total, payload plus 5: 39 for the 34 characters of
        // P19. The explicit 3 keeps the zero bytes, at which a plain C string would end.
        sender.writeDatagram(char(payload.size() + 5) + QByteArray("P\0\0", 3) + char(payload.size()) + payload,
                             QHostAddress(QStringLiteral("127.0.0.1")), registry->listeningPort());
    }
    QTest::qWait(20);
    delete registry;
}

// Runs with a QCoreApplication, which gives sockets and queued signals their event loop without
// needing a display. The moc file is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(tst_ReportingDevices)
#include "tst_reportingdevices.moc"
