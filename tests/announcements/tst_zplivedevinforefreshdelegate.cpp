/*
 * Follows a change from the device to the table: a value written to the device reaches its refresh
 * delegate, which updates the cell bound to that field, calls the cell's hook if it has one, and
 * reports certain fields as identity changes. Both kinds of callback are recorded in one Calls
 * object.
 */
#include <QTableWidgetItem>
#include <QTest>

#include <memory>

#include "announcements/zplivedevinforefreshdelegate.h"
#include "widgets/devicestatustext.h"

using __ZpLiveHubDeviceListUI::ZpLiveDevInfoRefreshDelegate;

namespace {

using Info = Device::DeviceInfo;

struct Calls
{
    // The callbacks are plain functions with a void pointer, so the context bound with them must
    // be a Calls. Index 24 with the text false is logged as 24=false.
    static void hook(void *context, const QString &text, int index, Device *)
    {
        static_cast<Calls *>(context)->hooks.append(QStringLiteral("%1=%2").arg(index).arg(text));
    }
    static void identity(void *context) { ++static_cast<Calls *>(context)->identityChanges; }
    QStringList hooks;
    int identityChanges = 0;
};

} // namespace

// The info delegate of a hub row, told of changes by the device itself: the bound cells follow,
// the LED cell's hook hears its changes, and identity changes reach the page.
class tst_ZpLiveDevInfoRefreshDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cellsFollowTheDevice()
    {
        auto *info = new Device::DefaultDeviceInfo;
        info->setValue(Info::e_Device_IP, QStringLiteral("127.0.0.9"));
        info->commit();
        Device device(nullptr, info);
        QTableWidgetItem led;
        QTableWidgetItem name;
        Calls calls;
        auto *delegate = new ZpLiveDevInfoRefreshDelegate(&device, nullptr, {&Calls::identity, &calls});
        delegate->bind(&led, Info::e_Device_Online, {&Calls::hook, &calls});
        delegate->bind(&name, Info::e_Device_Name);
        // The cells are bound before the delegate is installed, so the first change below already
        // finds them.
        device.setInfoRefreshDelegate(delegate);

        // The hook hears the raw value false, while the cell shows the status colour, Red.
        device.setInfoFlag(Info::e_Device_Online, false);
        QCOMPARE(led.text(), deviceStatusColor(device));
        QCOMPARE(led.text(), QStringLiteral("Red"));
        QCOMPARE(calls.hooks, QStringList{QStringLiteral("24=false")});

        device._commitInfo(Info::e_Device_Name, QStringLiteral("Room 1"));
        QCOMPARE(name.text(), QStringLiteral("Room 1"));
        QCOMPARE(calls.identityChanges, 1);
        // No cell is bound to this field, yet it counts as an identity change; the description
        // below does not.
        device._commitInfo(Info::e_Device_LanIp, QStringLiteral("10.0.0.2"));
        QCOMPARE(calls.identityChanges, 2);
        device._commitInfo(Info::e_Device_Description, QStringLiteral("Hall"));
        QCOMPARE(calls.identityChanges, 2);
        QCOMPARE(calls.hooks.size(), 1);
    }
};

QTEST_MAIN(tst_ZpLiveDevInfoRefreshDelegate)
#include "tst_zplivedevinforefreshdelegate.moc"
