#include <QSignalSpy>
#include <QTest>

#include "device/support/socketthreadsettle.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/dm.h"
#include "pages/devicemanager/dmsubpageprovider.h"
#include "support/pagefixture.h"
#include "widgets/qlightboxwidget.h"

namespace {

// Enough passes of the event loop for the page's 0 ms timers to have run.
void turnEventLoop()
{
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();
}

using Info = Device::DeviceInfo;

// Addresses where nothing answers: the devices stay offline unless a test says otherwise.
const QList<DeviceSpec> Fleet = {
    {QStringLiteral("127.0.52.11"), QStringLiteral("ZB-1"), QStringLiteral("one"), QStringLiteral("Lab"), {}, {}},
    {QStringLiteral("127.0.52.12"), QStringLiteral("ZB-2"), QStringLiteral("two"), QStringLiteral("Lab | Hall"), {}, {}},
    {QStringLiteral("127.0.52.13"), QStringLiteral("ZB-3"), QStringLiteral("three"), {}, {}, {}},
    {QStringLiteral("127.0.52.14"), QStringLiteral("ZB-4"), QStringLiteral("four"), QStringLiteral("Hall"), {}, {}},
    {QStringLiteral("127.0.52.15"), QStringLiteral("ZB-5"), QStringLiteral("five"), {}, QStringLiteral("Stage"), {}},
};

class StandInProvider final : public DMSubPageProvider
{
public:
    QWidget *createSubPage(int kind, QWidget *parent) override
    {
        return kind == e_DeviceSettings || kind == e_DeviceEditor ? new StandInPage(parent) : nullptr;
    }
    bool prepareSubPage(int kind, QWidget *, Device *device) override
    {
        prepared.append({kind, device});
        return true;
    }

    QList<QPair<int, Device *>> prepared;
};

} // namespace

// The page object: the one instance, the current device list by selection, the status counts
// under device events, and the gates of a device list refresh.
class tst_DM : public QObject
{
    Q_OBJECT

private:
    PageFixture _page;
    StandInProvider _provider;

    DM *dm() const { return _page.dm.get(); }
    void select(int selection)
    {
        if (selection == DM::AllDevices)
            dm()->ui_onAllDevicesClicked();
        else if (selection == DM::UnassignedDevices)
            dm()->ui_onUnassignedDevicesClicked();
        else
            dm()->selectGroupIndex(selection);
    }
    void setState(Device *device, bool online, bool awake)
    {
        device->setInfoFlag(Info::e_Device_Awake, awake);
        device->setInfoFlag(Info::e_Device_Online, online);
    }

private Q_SLOTS:
    void initTestCase() { PageFixture::setUpSuite(&_provider); }
    void cleanupTestCase() { QVERIFY(PageFixture::tearDownSuite()); }
    void init()
    {
        QVERIFY(PageFixture::writeDatabase({QStringLiteral("Lab"), QStringLiteral("Hall")}, {QStringLiteral("Stage")},
                                           Fleet));
        QVERIFY(_page.open(int(Fleet.size())));
        _provider.prepared.clear();
    }
    void cleanup() { _page.close(); }

    void theOnePage()
    {
        QCOMPARE(DM::instance(), dm());
        QCOMPARE(DM::existingInstance(), dm());
        QCOMPARE(QString::fromLatin1(dm()->metaObject()->className()), QStringLiteral("DM"));
        QCOMPARE(dm()->flatTable()->table()->objectName(), QStringLiteral("DeviceListUI"));
        QCOMPARE(dm()->currentSelection(), int(DM::AllDevices));
        QCOMPARE(_page.currentIds(), QStringList({"ZB-1", "ZB-2", "ZB-3", "ZB-4", "ZB-5"}));
    }

    void currentDeviceList_data()
    {
        QTest::addColumn<bool>("hubView");
        QTest::addColumn<int>("selection");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<bool>("loads");

        QTest::newRow("all devices") << false << int(DM::AllDevices) << QStringList{"ZB-1", "ZB-2", "ZB-3", "ZB-4", "ZB-5"} << true;
        QTest::newRow("unassigned devices") << false << int(DM::UnassignedDevices) << QStringList{"ZB-3", "ZB-5"} << true;
        QTest::newRow("one group") << false << 0 << QStringList{"ZB-1", "ZB-2"} << true;
        QTest::newRow("a group named in a list") << false << 1 << QStringList{"ZB-2", "ZB-4"} << true;
        QTest::newRow("past the last group") << false << 2 << QStringList{} << false;
        QTest::newRow("hub view: devices without hub") << true << int(DM::UnassignedDevices)
                                                       << QStringList{"ZB-1", "ZB-2", "ZB-3", "ZB-4"} << true;
        QTest::newRow("hub view: one hub") << true << 0 << QStringList{"ZB-5"} << true;
        QTest::newRow("hub view: past the last hub") << true << 1 << QStringList{} << false;
    }
    void currentDeviceList()
    {
        QFETCH(bool, hubView);
        QFETCH(int, selection);
        QFETCH(QStringList, ids);
        QFETCH(bool, loads);
        if (hubView) {
            dm()->enterHubMode();
            QVERIFY(dm()->isHubMode());
            QVERIFY(_page.waitForTable(1));
        }
        QSignalSpy progress(dm()->flatTable(), &DeviceListUI::devicesLoadingProgress);
        dm()->setImmediateSave(true);
        QSignalSpy saves(dm(), &DM::saveDataBegin);

        select(selection);

        QCOMPARE(_page.currentIds(), ids);
        QCOMPARE(dm()->offlineCount(), ids.size());
        for (Device *device : dm()->deviceList())
            QCOMPARE(DM::isInCurrentList(device), ids.contains(device->getInfo(Info::e_Device_ID)));
        if (loads) {
            QVERIFY(_page.waitForTable(int(ids.size())));
            QTRY_COMPARE_WITH_TIMEOUT(saves.count(), 1, PageFixture::Timeout);
        } else {
            // Nothing is loaded and nothing saved for a selection beyond the list.
            turnEventLoop();
            QCOMPARE(progress.count(), 0);
            QCOMPARE(saves.count(), 0);
        }
    }

    void statusCounts_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<int>("emitted");

        // The selection is the group Lab (ZB-1, ZB-2); ZB-3 is outside the list.
        QTest::newRow("online") << QStringList{"online:ZB-1"} << QList<int>{1, 0, 1} << 1;
        QTest::newRow("online repeated") << QStringList{"online:ZB-1", "online:ZB-1"} << QList<int>{1, 0, 1} << 1;
        QTest::newRow("awake when already counted awake") << QStringList{"online:ZB-1", "awake:ZB-1"} << QList<int>{1, 0, 1} << 1;
        QTest::newRow("asleep, then asleep again") << QStringList{"online:ZB-1", "asleep:ZB-1", "asleep:ZB-1"}
                                                   << QList<int>{0, 1, 1} << 2;
        QTest::newRow("asleep, then offline") << QStringList{"online:ZB-1", "asleep:ZB-1", "offline:ZB-1"}
                                              << QList<int>{0, 0, 2} << 3;
        QTest::newRow("offline when already offline") << QStringList{"offline:ZB-2"} << QList<int>{0, 0, 2} << 0;
        QTest::newRow("both online, one offline") << QStringList{"online:ZB-1", "online:ZB-2", "offline:ZB-2"}
                                                  << QList<int>{1, 0, 1} << 3;
        QTest::newRow("device outside the list") << QStringList{"online:ZB-3", "asleep:ZB-3"} << QList<int>{0, 0, 2} << 0;
    }
    void statusCounts()
    {
        QFETCH(QStringList, events);
        QFETCH(QList<int>, counts);
        QFETCH(int, emitted);
        // The first down of every device has come: from here on only the test moves them.
        QVERIFY(_page.waitAllDown());
        dm()->setDelays(DM::StatusClearMs, DM::ResetDelayMs, 600000);
        select(0);
        QVERIFY(_page.waitForTable(2));
        QSignalSpy changed(dm(), &DM::currentDevicesStatusCountChanged);

        for (const QString &event : events) {
            const QString kind = event.section(u':', 0, 0);
            Device *device = _page.deviceById(event.section(u':', 1));
            QVERIFY(device);
            if (kind == QLatin1String("online")) {
                setState(device, true, true);
                dm()->onDeviceOnline(device);
            } else if (kind == QLatin1String("offline")) {
                setState(device, false, true);
                dm()->onDeviceOffline(device);
            } else {
                setState(device, true, kind == QLatin1String("awake"));
                dm()->onDeviceIdleModeChanged(device);
            }
        }

        QCOMPARE((QList<int>{dm()->onlineCount(), dm()->idleCount(), dm()->offlineCount()}), counts);
        QCOMPARE(changed.count(), emitted);
        // An online or offline event starts the group counts update, inside the list or not.
        QVERIFY(dm()->_groupCountsTimer.timer.isActive());
    }

    void refreshGates_data()
    {
        QTest::addColumn<QString>("gate");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<bool>("saves");

        QTest::newRow("page active, with save") << QString() << true << true;
        QTest::newRow("page active, without save") << QStringLiteral("no save") << true << false;
        QTest::newRow("page left") << QStringLiteral("inactive") << false << false;
        QTest::newRow("sub-page open") << QStringLiteral("overlay") << false << false;
    }
    void refreshGates()
    {
        QFETCH(QString, gate);
        QFETCH(bool, loads);
        QFETCH(bool, saves);
        if (gate == QLatin1String("inactive"))
            dm()->ui_unInit();
        if (gate == QLatin1String("overlay")) {
            Device *device = _page.deviceById(QStringLiteral("ZB-1"));
            dm()->ui_onEditDevice(int(dm()->currentDevices()->indexOf(device)));
            QCOMPARE(_provider.prepared.size(), 1);
            QCOMPARE(_provider.prepared.constFirst().second, device);
            QVERIFY(dm()->pageOverlay()->isVisibleTo(dm()));
        }
        QSignalSpy progress(dm()->flatTable(), &DeviceListUI::devicesLoadingProgress);
        dm()->setImmediateSave(true);
        QSignalSpy saveBegins(dm(), &DM::saveDataBegin);

        dm()->ui_refreshDeviceList(gate != QLatin1String("no save"));

        QCOMPARE(progress.count() > 0, loads);
        if (saves)
            QTRY_COMPARE_WITH_TIMEOUT(saveBegins.count(), 1, PageFixture::Timeout);
        turnEventLoop();
        QCOMPARE(saveBegins.count(), saves ? 1 : 0);

        if (gate == QLatin1String("overlay")) {
            // Closing the sub-page lifts the overlay and brings the list up to date.
            Q_EMIT static_cast<StandInPage *>(dm()->subPage(DMSubPageProvider::e_DeviceEditor))->myClose("DeviceUI", true);
            QVERIFY(!dm()->pageOverlay()->isVisibleTo(dm()));
            QTRY_VERIFY_WITH_TIMEOUT(progress.count() > 0, PageFixture::Timeout);
        }
        if (gate == QLatin1String("inactive")) {
            dm()->ui_init();
            QVERIFY(progress.count() > 0);
        }
    }

    void hubViewSwitchesOnce()
    {
        dm()->enterHubMode();
        QVERIFY(dm()->isHubMode());
        QVERIFY(dm()->currentDevices()->isEmpty());
        QVERIFY(_page.waitForTable(1));
        dm()->enterHubMode();
        QCOMPARE(_page.currentIds(), QStringList{"ZB-5"});
        QVERIFY(!dm()->isMultiGroupSelect());
        dm()->leaveHubMode();
        QVERIFY(!dm()->isHubMode());
        QVERIFY(_page.waitForTable(int(Fleet.size())));
        dm()->leaveHubMode();
        QVERIFY(!dm()->isHubMode());
        QCOMPARE(_page.currentIds().size(), Fleet.size());
    }

    void removingAGroupKeepsTheSelectionOnItsGroup()
    {
        select(1);
        QCOMPARE(_page.currentIds(), (QStringList{"ZB-2", "ZB-4"}));
        Group *lab = dm()->findGroup(QStringLiteral("Lab"));
        QVERIFY(lab);
        QVERIFY(dm()->requestRemoveGroup(lab));
        QTRY_VERIFY_WITH_TIMEOUT(!dm()->containsGroup(QStringLiteral("Lab")), PageFixture::Timeout);
        // Hall moved up to index 0, and the selection with it.
        QCOMPARE(dm()->currentSelection(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(_page.currentIds(), (QStringList{"ZB-2", "ZB-4"}), PageFixture::Timeout);
    }
};

QTEST_MAIN(tst_DM)
#include "tst_dm.moc"
