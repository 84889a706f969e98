/*
 * Checks the colour word and the sentence derived from a device's state, first as plain strings
 * and then written into a table item. Each data row describes a device by name, online and awake
 * flags and a firmware version; makeDevice builds it, and deviceStatusColor and deviceStatusText
 * are compared with the expected strings. The version matters because the double-click hint
 * depends on the idle mode being supported.
 */
#include "device/support/legacycontrolinfo.h"
#include "device/support/socketthreadsettle.h"

#include "device/device.h"
#include "widgets/devicestatustext.h"

#include <QTableWidgetItem>
#include <QTest>

#include <memory>

namespace {

using DI = DeviceInfo;

// A model whose legacy handler supports the idle mode from firmware 2.6.0 on.
const QString Model = QStringLiteral("ZeloBeam-ZB-B8");

// Builds a device in a given state without a real one answering. Name, address and model go into
// the info before the Device is constructed on it, the flags are set through the device
// afterwards, and the version is reported last. With an empty learntVersion nothing is reported,
// so the handler stays without knowledge of the firmware.
std::unique_ptr<Device> makeDevice(const QString &name, bool online, bool awake, const QString &learntVersion)
{
    auto *info = new DefaultDeviceInfo;
    // The address doubles as the label expected for a device without a name.
    info->setValue(DI::e_Device_IP, QStringLiteral("127.0.0.5"));
    info->setValue(DI::e_Device_Name, name);
    info->setValue(DI::e_Device_FirmwareName, Model);
    auto device = std::make_unique<Device>(nullptr, info);
    device->setInfoFlag(DI::e_Device_Online, online);
    device->setInfoFlag(DI::e_Device_Awake, awake);
    if (!learntVersion.isEmpty())
        reportControlInfo(*device, learntVersion);
    return device;
}

} // namespace

// What the status column of every device list shows: the LED word and the tool-tip sentence.
class tst_DeviceStatusText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once after the last test and fails the run if the helper reports false.
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }
    void statusOfADevice_data();
    void statusOfADevice();
    void itemGetsWordAndSentenceWithHint();
};

// The hint needs three things together: it is asked for, the device is online, and the firmware is
// known to support the idle mode. The rows take these away one at a time.
void tst_DeviceStatusText::statusOfADevice_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("awake");
    QTest::addColumn<QString>("learntVersion"); // what the handler knows; empty: nothing yet
    QTest::addColumn<bool>("withHint");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("text");

    // The two versions lie on either side of the limit: 2.6.0 is the first with the idle mode,
    // 2.5.0 is still without it.
    const QString idle = QStringLiteral("2.6.0");
    const QString noIdle = QStringLiteral("2.5.0");
    QTest::newRow("offline") << "Room 5" << false << false << idle << false << "Red" << "[Room 5] is offline.";
    // Being offline outranks the awake flag for both the colour and the sentence.
    QTest::newRow("offline gets no hint, awake flag or not")
        << "Room 5" << false << true << idle << true << "Red" << "[Room 5] is offline.";
    QTest::newRow("awake") << "Room 5" << true << true << idle << false << "Green" << "[Room 5] is online.";
    QTest::newRow("awake with hint") << "Room 5" << true << true << idle << true << "Green"
                                     << "[Room 5] is online. Double click to turn off the display.";
    QTest::newRow("asleep") << "Room 5" << true << false << idle << false << "Orange" << "[Room 5] is sleeping.";
    QTest::newRow("asleep with hint") << "Room 5" << true << false << idle << true << "Orange"
                                      << "[Room 5] is sleeping. Double click to turn on the display.";
    QTest::newRow("hint asked, idle mode not supported")
        << "Room 5" << true << true << noIdle << true << "Green" << "[Room 5] is online.";
    // An unknown version counts as no support, so the hint is left out rather than promised.
    QTest::newRow("hint asked, handler knows nothing yet")
        << "Room 5" << true << false << "" << true << "Orange" << "[Room 5] is sleeping.";
    QTest::newRow("empty name shows the address")
        << "" << true << true << idle << false << "Green" << "[127.0.0.5] is online.";
    // Catches a sentence built by chained arg() calls, where a later call would replace the %1
    // that came in with the name.
    QTest::newRow("a placeholder in the name is shown as typed")
        << "Room %1 %2" << false << false << idle << false << "Red" << "[Room %1 %2] is offline.";
}

void tst_DeviceStatusText::statusOfADevice()
{
    QFETCH(QString, name);
    QFETCH(bool, online);
    QFETCH(bool, awake);
    QFETCH(QString, learntVersion);
    QFETCH(bool, withHint);
    QFETCH(QString, color);
    QFETCH(QString, text);

    const std::unique_ptr<Device> device = makeDevice(name, online, awake, learntVersion);
    QCOMPARE(deviceStatusColor(*device), color);
    QCOMPARE(deviceStatusText(*device, withHint), text);
}

// Asleep, online and on 2.6.0, the device qualifies for the hint; the item's tool tip carries it
// although the call has no parameter asking for it.
void tst_DeviceStatusText::itemGetsWordAndSentenceWithHint()
{
    const std::unique_ptr<Device> device = makeDevice(QStringLiteral("Lobby"), true, false, QStringLiteral("2.6.0"));
    QTableWidgetItem item;
    setDeviceStatusItem(*device, &item);
    QCOMPARE(item.text(), QStringLiteral("Orange"));
    QCOMPARE(item.toolTip(), QStringLiteral("[Lobby] is sleeping. Double click to turn on the display."));
    // A null item must be accepted; there is nothing to compare, so getting past the call is the
    // check.
    setDeviceStatusItem(*device, nullptr);
}

QTEST_MAIN(tst_DeviceStatusText)
#include "tst_devicestatustext.moc"
