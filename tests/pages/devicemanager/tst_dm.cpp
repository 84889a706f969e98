/*
 * Drives a live device manager page through its public slots and a few private members, and checks
 * what it lists, counts, saves, asks and reports. Each test gets a fresh page over a database file
 * written just before, and closing the page comes before the simulated devices are destroyed.
 * Everything that would leave the page is replaced by a recorder: sub-pages, message boxes,
 * prompts and the hub table write down what they were asked, and the tests compare those logs.
 * Work the page defers is awaited with a timeout, while its absence is checked after turning the
 * event loop or a short wait. Data functions supply the rows, so the expected ids, counts and
 * message numbers there carry much of the specification.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include <unistd.h>

#include "core/messages.h"
#include "device/support/socketthreadsettle.h"
#include "devicemanager/devicemanagermessagebox.h"
#include "devicemanager/support/backendmanagerfixture.h"
#include "mainwindow/support/fakeprompter.h"
#include "mainwindow/support/quiettoolbar.h"
#include "mainwindow/toolbarresetpassworddeletgate.h"
#include "mainwindow/userinfobutton.h"
#include "mainwindow/userinfomenulayout.h"
#include "mainwindow/windowprompter.h"
#include "pages/devicemanager/deviceidlemodedialog.h"
#include "peers/device/simulateddevice.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/dm.h"
#include "pages/devicemanager/dmhubtable.h"
#include "pages/devicemanager/dmsubpageprovider.h"
#include "pages/devicemanager/groupactionsbutton.h"
#include "pages/devicemanager/groupitemui.h"
#include "storage/remote/remotestorageaccess.h"
#include "support/pagefixture.h"
#include "storage/zplivehub.h"
#include "widgets/qlightboxwidget.h"
#include "support/testpaths.h"

namespace {

// Enough passes of the event loop for the page's 0 ms timers to have run.
void turnEventLoop()
{
    // One pass would not do, because a handler run in one pass can queue an event or start another
    // 0 ms timer that only a later pass delivers. Nothing here waits for real time to go by, so a
    // result that needs a delay, a file or the network has to be awaited with a QTRY macro
    // instead.
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();
}

using Info = Device::DeviceInfo;

// Addresses where nothing answers: the devices stay offline unless a test says otherwise.
const QList<StoredDevice> Fleet = {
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
        if (kind == e_RoutingTable)
            return new StandInRoutingPage(parent);
        return kind == e_DeviceSettings || kind == e_DeviceEditor || kind == e_GroupEditor ? new StandInPage(parent)
                                                                                             : nullptr;
    }
    // Returning true lets the page go on and show the sub-page. The order of the entries is the
    // order of the openings, which the round-trip test compares as a whole.
    bool prepareSubPage(int kind, QWidget *, Device *device) override
    {
        prepared.append({kind, device});
        return true;
    }

    // The device pointers are kept for comparison only. A test may remove a device after it was
    // recorded, so an entry can outlive its device and must not be dereferenced.
    QList<QPair<int, Device *>> prepared;
};

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// The hub table of a later library as the page sees it: what it was asked to show.
class StandInHubTable final : public QWidget, public DMHubTable
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    // Has the signature the hub table factory expects. The page becomes the parent, so the widget
    // needs no deletion by the test.
    static QWidget *create(DM *page) { return new StandInHubTable(page); }

    // Takes the name at the moment of the call, so the log stays valid whatever becomes of the hub
    // later. The hub must not be null.
    void showDevices(ZpLiveHub *hub) override { shown.append(hub->info()->value(Group::e_Name)); }
    void deactivate() override { ++deactivations; }
    // Rows and device indexes are the same here, so row 0 in the drag test stands for the first
    // device of the list.
    int deviceIndexOfRow(int row) const override { return row; }

    QStringList shown;
    int deactivations = 0;

Q_SIGNALS:
    void changeDeviceIdleMode(int index);
};

// The manager's own boxes (import and export outcomes), written down.
// The password-reset delegate a page makes for the tool bar, with what it was made from.
struct MadeResetDelegate final : ToolBarResetPasswordDeletgate
{
    void onReset() override {}

    // The factory is a plain function without an object behind it, so the arguments are kept in
    // the made delegate and the delegate is found again through all().
    static ToolBarResetPasswordDeletgate *make(const QSharedPointer<DataObj> &user, UserDataHandler *client, QWidget *parent)
    {
        auto *made = new MadeResetDelegate;
        made->user = user;
        made->client = client;
        made->parent = parent;
        all().append(made);
        return made;
    }
    // One list for the whole process, which is why a test empties it before installing the
    // factory. Clearing drops the pointers only and deletes no delegate.
    static QList<MadeResetDelegate *> &all()
    {
        static QList<MadeResetDelegate *> made;
        return made;
    }

    QSharedPointer<DataObj> user;
    UserDataHandler *client = nullptr;
    QWidget *parent = nullptr;
};

// Stays installed from initTestCase to cleanupTestCase, and is emptied whenever a page is opened
// for a test, so that a box left from an earlier test is not taken for a new one.
class RecordingBox final : public DeviceManagerMessageBox
{
public:
    void showMessage(int icon, const QString &title, const QString &text, const QString &button) override
    {
        // Joins the four parts with bars, so one string comparison covers icon, title, text and
        // button. The arg overload with several strings fills all places in one pass, so a percent
        // sign followed by a digit inside a message is not replaced a second time. Any icon but
        // e_Warning is written as information.
        shown.append(QStringLiteral("%1|%2|%3|%4").arg(icon == e_Warning ? "warning" : "information", title, text, button));
    }

    QStringList shown;
};

// A request result as the manager hands it to the finished hooks.
class FinishedRequest final : public DeviceManager::Result
{
public:
    // The two fields belong to the base class, so they cannot be set in an initializer list, and
    // the parameters of the same name make the explicit this necessary.
    FinishedRequest(int type, int code)
    {
        this->type = type;
        this->code = code;
    }
    void cancel() override {}
};

// A file that cannot be opened gives the same empty array as an empty file. Where that difference
// matters the caller checks for emptiness first, as the import tests do; otherwise two missing
// files would compare as equal.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the display question once it is up: records it, then Yes or No. It looks every 20 ms
// while it lives.
struct IdleQuestionAnswer
{
    bool yes = true;
    QString title;
    QString text;
    QSize size;
    QStringList buttons;
    QTimer poll;

    // Has to be called before the page is told to ask: the dialog is looked for as the active
    // modal widget, and a modal dialog may keep its caller waiting in a nested event loop. The
    // timer still fires there. The connection ends with the timer, which is a member, so the
    // captured this cannot outlive the object.
    void arm()
    {
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [this] { look(); });
        poll.start();
    }
    void look()
    {
        auto *dialog = qobject_cast<DeviceIdleModeDialog *>(QApplication::activeModalWidget());
        // No modal widget, or one of another type, leaves the timer running for the next look. If
        // the question never comes, the recorded text stays empty, which is how the offline row
        // proves that nothing was asked.
        if (!dialog)
            return;
        // Stopping first makes sure the dialog is recorded and answered once only; a second look
        // would append the button texts again. Everything is read before accept or reject, since
        // the dialog may be gone after that.
        poll.stop();
        title = dialog->windowTitle();
        text = dialog->message();
        size = dialog->size();
        for (QAbstractButton *button : dialog->findChild<QDialogButtonBox *>()->buttons())
            buttons.append(button->text());
        // The order of buttons in a QDialogButtonBox depends on the platform, so both this list
        // and the expected one are sorted before they are compared.
        buttons.sort();
        if (yes)
            dialog->accept();
        else
            dialog->reject();
    }
};

} // namespace

// The page object: the one instance, the current device list by selection, the status counts
// under device events, and the gates of a device list refresh.
class tst_DM : public QObject
{
    Q_OBJECT

private:
    // Owns the page between open and close. A pointer taken through dm() before a close or a
    // reopen must not be used afterwards.
    PageFixture _page;
    StandInProvider _provider;
    FakePrompter _prompter;
    RecordingBox _box;
    // Held by pointer so that a simulated device keeps its address when the vector grows.
    // Destroying an entry takes the device off the network, which the offline row of the display
    // test uses on purpose.
    std::vector<std::unique_ptr<SimulatedDevice>> _peers;

    // The page anew over the fleet, as the program's first load or a later one.
    bool reopen(const QList<StoredDevice> &fleet, bool firstLoad)
    {
        // The old page goes before the file is replaced, and the first-load flag is set before the
        // new page opens, because opening consumes it. No hub is written here, unlike in init.
        _page.close();
        if (!PageFixture::writeDatabase({QStringLiteral("Lab"), QStringLiteral("Hall")}, {}, fleet))
            return false;
        DM::setFirstLoad(firstLoad);
        if (!_page.open(int(fleet.size())))
            return false;
        // Opening makes a new page, so the prompter has to be given to it again. The logs are
        // emptied last, so that nothing said during the load counts against the test.
        dm()->setPrompter(&_prompter);
        _prompter.shown.clear();
        _box.shown.clear();
        return true;
    }
    // A simulated device on its own loopback address, listed under its id.
    StoredDevice startPeer(const QString &name)
    {
        // Returns an empty record when the device cannot be started; the caller recognises that by
        // the empty address. The identity is filled in before the page opens and connects.
        auto peer = std::make_unique<SimulatedDevice>();
        if (!peer->start())
            return {};
        // The number is the size of the list before this device joins it, so the first peer of a
        // test is SIMDM0 and the second SIMDM1.
        peer->state().deviceId = QStringLiteral("SIMDM%1").arg(_peers.size());
        peer->state().deviceName = name;
        peer->state().model = QStringLiteral("ZeloBeam-ZB-B8");
        peer->state().deviceIdFlag = 'D';
        // Copied out while the local pointer still owns the peer; after the move into the list
        // below, that pointer is null.
        const StoredDevice stored{peer->address().toString(), peer->state().deviceId, name, {}, {}, {}};
        _peers.push_back(std::move(peer));
        return stored;
    }
    // The page over one simulated device, once the page knows what the device is.
    Device *openOverPeer(const QString &name)
    {
        // Gives null if the peer does not start, the page does not open or the device is not
        // identified in time, so callers verify the result before using it. The new page lists
        // this one device, which is therefore at index 0.
        const StoredDevice stored = startPeer(name);
        if (stored.ip.isEmpty() || !reopen({stored}, false))
            return nullptr;
        Device *device = _page.deviceById(stored.id);
        // Being online is not enough: the page refuses the settings of a device that is online but
        // not yet identified, so both conditions are awaited together.
        if (!device || !QTest::qWaitFor([&] { return device->isOnline() && device->isTypeVersionKnown(); },
                                        PageFixture::Timeout))
            return nullptr;
        return device;
    }
    QWidget *page(int kind) const { return dm()->subPage(kind); }

    DM *dm() const { return _page.dm.get(); }
    // Goes through the handlers for the two fixed entries, and by index for the others. In hub
    // view the same index picks a hub, so select(0) means Lab in one view and Stage in the other.
    void select(int selection)
    {
        if (selection == DM::AllDevices)
            dm()->ui_onAllDevicesClicked();
        else if (selection == DM::UnassignedDevices)
            dm()->ui_onUnassignedDevicesClicked();
        else
            dm()->selectGroupIndex(selection);
    }
    // Sets the flags alone. The caller then reports the event to the page, and both flags are
    // already in place when the page's handler reads them.
    void setState(Device *device, bool online, bool awake)
    {
        device->setInfoFlag(Info::e_Device_Awake, awake);
        device->setInfoFlag(Info::e_Device_Online, online);
    }

private Q_SLOTS:
    // Both replacements are process-wide, so they are installed once, before the first page
    // exists.
    void initTestCase()
    {
        PageFixture::setUpSuite(&_provider);
        DeviceManagerMessageBox::install(&_box);
    }
    void cleanupTestCase()
    {
        // The recorder is a member of this object, so the global pointer to it is taken back
        // before the suite ends.
        DeviceManagerMessageBox::install(nullptr);
        QVERIFY(PageFixture::tearDownSuite());
    }
    // The starting point the expected ids rest on: the groups Lab (index 0) and Hall (index 1),
    // the hub Stage and the five devices of the fleet. If a check here fails, Qt Test does not run
    // the test function on a half-open page.
    void init()
    {
        QVERIFY(PageFixture::writeDatabase({QStringLiteral("Lab"), QStringLiteral("Hall")}, {QStringLiteral("Stage")},
                                           Fleet));
        QVERIFY(_page.open(int(Fleet.size())));
        dm()->setPrompter(&_prompter);
        _provider.prepared.clear();
        _prompter.shown.clear();
        _box.shown.clear();
    }
    // The page is closed first so that it never sees its simulated device vanish while it is still
    // at work.
    void cleanup()
    {
        _page.close();
        _peers.clear();
    }

    // Both accessors must lead to the page the fixture opened; a second page made on the way would
    // show up as a different address.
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

        // Membership comes from the group field of the fleet. "Lab | Hall" puts ZB-2 in both
        // groups, so it appears under index 0 with ZB-1 and under index 1 with ZB-4. ZB-5 names a
        // hub but no group and therefore counts as unassigned beside ZB-3. With two groups, index
        // 2 is the first one past the end.
        QTest::newRow("all devices") << false << int(DM::AllDevices) << QStringList{"ZB-1", "ZB-2", "ZB-3", "ZB-4", "ZB-5"} << true;
        QTest::newRow("unassigned devices") << false << int(DM::UnassignedDevices) << QStringList{"ZB-3", "ZB-5"} << true;
        QTest::newRow("one group") << false << 0 << QStringList{"ZB-1", "ZB-2"} << true;
        QTest::newRow("a group named in a list") << false << 1 << QStringList{"ZB-2", "ZB-4"} << true;
        QTest::newRow("past the last group") << false << 2 << QStringList{} << false;
        // Offline and never identified, ZB-1 to ZB-4 cannot join a hub: the hub view lists the
        // device that names one, and none of them as waiting for a hub.
        QTest::newRow("hub view: all devices") << true << int(DM::AllDevices) << QStringList{"ZB-5"} << true;
        QTest::newRow("hub view: devices without hub") << true << int(DM::UnassignedDevices) << QStringList{} << true;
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
            // The switch to the hub view loads its own list. That load has to finish before the
            // spies below are made, or its progress and save would be counted for the selection
            // under test.
            QVERIFY(_page.waitForTable(1));
        }
        QSignalSpy progress(dm()->flatTable(), &DeviceListUI::devicesLoadingProgress);
        dm()->setImmediateSave(true);
        QSignalSpy saves(dm(), &DM::saveDataBegin);

        select(selection);

        QCOMPARE(_page.currentIds(), ids);
        // Nothing answers at the fleet's addresses, so the offline count must equal the length of
        // the list, including zero for an empty selection.
        QCOMPARE(dm()->offlineCount(), ids.size());
        for (Device *device : dm()->deviceList())
            QCOMPARE(DM::isInCurrentList(device), ids.contains(device->getInfo(Info::e_Device_ID)));
        // A fixed entry counts what its table lists.
        if (selection < 0) {
            // These are object names and have to match the page's spelling letter for letter, odd
            // as one of them looks; a mismatch makes findChild return null.
            const char *name = hubView ? (selection == DM::AllDevices ? "btnAllZpLiveDevices" : "btnUnassignedZpLiveDevies")
                                       : (selection == DM::AllDevices ? "btn_allDevices" : "btn_unassigned_group");
            const auto *entry = dm()->findChild<GroupItemUI *>(QString::fromLatin1(name));
            QVERIFY(entry);
            QCOMPARE(entry->totalCount(), int(ids.size()));
        }
        if (loads) {
            QVERIFY(_page.waitForTable(int(ids.size())));
            // One selection leads to one save. The save begins from the event loop, so it is
            // awaited rather than read straight after the call.
            QTRY_COMPARE_WITH_TIMEOUT(saves.count(), 1, PageFixture::Timeout);
        } else {
            // Nothing is loaded and nothing saved for a selection beyond the list.
            turnEventLoop();
            QCOMPARE(progress.count(), 0);
            QCOMPARE(saves.count(), 0);
        }
    }

    // Counts are awake online, asleep and offline, in that order, starting from 0, 0, 2. In
    // "asleep, then offline" they go to 1, 0, 1, then 0, 1, 1, then back to 0, 0, 2, which makes
    // three signals although the end equals the start. An event that changes no count gives no
    // signal, as the repeated ones show.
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
        // Ten minutes for the group counts keeps their timer from firing during the test, so the
        // last check can still find it running.
        dm()->setDelays(DM::StatusClearMs, DM::ResetDelayMs, 600000);
        select(0);
        QVERIFY(_page.waitForTable(2));
        QSignalSpy changed(dm(), &DM::currentDevicesStatusCountChanged);

        for (const QString &event : events) {
            // An event is written as kind and device id, so "asleep:ZB-1" splits into asleep and
            // ZB-1. Flags are set first and the matching handler is called next, in the order the
            // row gives.
            const QString kind = event.section(u':', 0, 0);
            Device *device = _page.deviceById(event.section(u':', 1));
            QVERIFY(device);
            if (kind == QLatin1String("online")) {
                setState(device, true, true);
                dm()->onDeviceOnline(device);
            } else if (kind == QLatin1String("offline")) {
                // The awake flag stays set for an offline device. The counts must therefore look
                // at the online flag first; otherwise a device that went away would still be
                // counted as awake.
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

    // Devices that keep connecting and going, more often than the group counts' delay: the
    // group list catches up within that delay while the changes go on, not once they stop.
    void groupCountsCatchUpDuringAStreamOfChanges()
    {
        QVERIFY(_page.waitAllDown());
        const int delayMs = 300;
        dm()->setDelays(DM::StatusClearMs, DM::ResetDelayMs, delayMs);
        Device *steady = _page.deviceById(QStringLiteral("ZB-1"));
        Device *flapping = _page.deviceById(QStringLiteral("ZB-2"));
        QVERIFY(steady && flapping);
        // The first down of the devices may itself leave a group count update pending. Starting
        // from a shown zero makes sure that the one seen later comes from the events below.
        QTRY_COMPARE_WITH_TIMEOUT(dm()->allDevicesItem()->onlineCount(), 0, PageFixture::Timeout);
        setState(steady, true, true);
        dm()->onDeviceOnline(steady);
        QTimer stream;
        // A change every 30 ms against a delay of 300 ms puts about ten changes into one delay. An
        // update timer that started over with each change would never run out here, and the wait
        // below would fail.
        stream.setInterval(delayMs / 10);
        bool online = false;
        connect(&stream, &QTimer::timeout, this, [&] {
            online = !online;
            setState(flapping, online, true);
            if (online)
                dm()->onDeviceOnline(flapping);
            else
                dm()->onDeviceOffline(flapping);
        });
        stream.start();
        // At least one, not exactly one: the steady device is online for certain, while the
        // flapping one may be counted too, depending on the moment the update falls on.
        QTRY_VERIFY_WITH_TIMEOUT(dm()->allDevicesItem()->onlineCount() >= 1, 4 * delayMs);
        QVERIFY(stream.isActive());
        stream.stop();
        // With the stream stopped and the flapping device offline, the entry must settle on
        // exactly the steady one, so the last change is not lost either.
        setState(flapping, false, true);
        dm()->onDeviceOffline(flapping);
        QTRY_COMPARE_WITH_TIMEOUT(dm()->allDevicesItem()->onlineCount(), 1, 4 * delayMs);
    }

    // Expectations for one refresh call: whether the table reloads and whether a save follows. A
    // page that was left or is covered by a sub-page does neither, and both cases make up for the
    // reload later in the test.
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
            // The page addresses devices by their place in the current list, so the index is
            // looked up instead of assumed.
            dm()->ui_onEditDevice(int(dm()->currentDevices()->indexOf(device)));
            QCOMPARE(_provider.prepared.size(), 1);
            QCOMPARE(_provider.prepared.constFirst().second, device);
            QVERIFY(dm()->pageOverlay()->isVisibleTo(dm()));
        }
        QSignalSpy progress(dm()->flatTable(), &DeviceListUI::devicesLoadingProgress);
        dm()->setImmediateSave(true);
        QSignalSpy saveBegins(dm(), &DM::saveDataBegin);

        dm()->ui_refreshDeviceList(gate != QLatin1String("no save"));

        // Read without turning the event loop, so loading has to begin inside the refresh call
        // itself.
        QCOMPARE(progress.count() > 0, loads);
        if (saves)
            QTRY_COMPARE_WITH_TIMEOUT(saveBegins.count(), 1, PageFixture::Timeout);
        // Catches a late save: one where none is allowed, or a second one after the first has been
        // seen.
        turnEventLoop();
        QCOMPARE(saveBegins.count(), saves ? 1 : 0);

        if (gate == QLatin1String("overlay")) {
            // Closing the sub-page lifts the overlay and brings the list up to date.
            Q_EMIT static_cast<StandInPage *>(dm()->subPage(DMSubPageProvider::e_DeviceEditor))->myClose("DeviceUI", true);
            QVERIFY(!dm()->pageOverlay()->isVisibleTo(dm()));
            QTRY_VERIFY_WITH_TIMEOUT(progress.count() > 0, PageFixture::Timeout);
        }
        if (gate == QLatin1String("inactive")) {
            // Coming back to the page makes up for the refused refresh, and does so within the
            // call, since no event loop runs before the check.
            dm()->ui_init();
            QVERIFY(progress.count() > 0);
        }
    }

    // ui_ready tells the window the list is there: late after the program's first load that found
    // devices, so their connections can settle first, soon otherwise.
    void readyAfterFileLoad_data()
    {
        QTest::addColumn<bool>("firstLoad");
        QTest::addColumn<bool>("withDevices");
        QTest::addColumn<bool>("broken");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("text");

        // Of the four combinations only a first load that brings in devices gets the long delay.
        // Text 49 is the one for a good load; the test also derives the expected error state from
        // it, so any other number in this column means an error.
        QTest::newRow("first load that found devices") << true << true << false << PageFixture::ReadyFirstMs << 49;
        QTest::newRow("first load of an empty database") << true << false << false << PageFixture::ReadyLaterMs << 49;
        QTest::newRow("later load") << false << true << false << PageFixture::ReadyLaterMs << 49;
        QTest::newRow("first load of a broken file") << true << false << true << PageFixture::ReadyLaterMs << 257;
    }
    void readyAfterFileLoad()
    {
        QFETCH(bool, firstLoad);
        QFETCH(bool, withDevices);
        QFETCH(bool, broken);
        QFETCH(int, delay);
        QFETCH(int, text);
        _page.close();
        const QByteArray brokenBytes = readFile(ZeloTest::dataPath(u"/truncated.xml"));
        if (broken) {
            // The file object ends with this block, which flushes and closes it. The page opened
            // further down therefore reads the complete bytes.
            QFile file(PageFixture::databasePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(brokenBytes);
        } else {
            QVERIFY(PageFixture::writeDatabase({}, {}, withDevices ? Fleet : QList<StoredDevice>{}));
        }
        DM::setFirstLoad(firstLoad);
        _box.shown.clear();

        QVERIFY(_page.open(withDevices ? int(Fleet.size()) : 0));

        // The interval of the timer is compared instead of waiting for the signal, which keeps the
        // long delay out of the running time. The flag must be used up by then, so that a later
        // page in the same process counts as a later load.
        QCOMPARE(dm()->_readyTimer.interval(), delay);
        QVERIFY(!DM::isFirstLoad());
        QCOMPARE(dm()->statusText(), message(text));
        QCOMPARE(dm()->isStatusError(), text != 49);
        if (broken) {
            // A file that does not load is never replaced by the empty lists, and the user is told
            // why and where the next save will move it, before anything is written.
            QCOMPARE(_box.shown.size(), 1);
            const QString told = _box.shown.constFirst();
            QVERIFY2(told.startsWith(QStringLiteral("warning|") + message(257) + u'|'), qPrintable(told));
            QVERIFY2(told.contains(dm()->lastLoadError()) && !dm()->lastLoadError().isEmpty(), qPrintable(told));
            QVERIFY2(dm()->lastLoadAsidePath().contains(QStringLiteral("ZeloDesk_DB.xml.unreadable-")),
                qPrintable(dm()->lastLoadAsidePath()));
            QVERIFY2(told.contains(dm()->lastLoadAsidePath()), qPrintable(told));
            // Gives a save that was wrongly started the chance to run before the file is compared
            // byte for byte.
            turnEventLoop();
            QCOMPARE(readFile(PageFixture::databasePath()), brokenBytes);
        } else {
            QCOMPARE(_box.shown, QStringList());
        }
    }

    // A database that did not load keeps the group options off until a new one is saved; after
    // that, a failed import reports the import alone, not the file that has already been moved.
    void damagedDatabaseUntilANewOneIsSaved()
    {
        _page.close();
        const QByteArray brokenBytes = readFile(ZeloTest::dataPath(u"/truncated.xml"));
        {
            // The extra block closes the file before the page opens it.
            QFile file(PageFixture::databasePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(brokenBytes);
        }
        DM::setFirstLoad(true);
        _box.shown.clear();
        QVERIFY(_page.open(0));
        QCOMPARE(_box.shown.size(), 1);
        QVERIFY(!dm()->groupActionsButton()->isEnabled());

        QSignalSpy saved(dm(), &DM::saveDataFinished);
        dm()->setImmediateSave(true);
        dm()->startSaveTimer(0);
        QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, PageFixture::Timeout);
        // The first argument of the signal is the result of the save, and 0 is success. From then
        // on the group options are available and the stored load error is gone.
        QCOMPARE(saved.constFirst().constFirst().toInt(), 0);
        QVERIFY(dm()->groupActionsButton()->isEnabled());
        QVERIFY(dm()->lastLoadError().isEmpty());
        QVERIFY(readFile(PageFixture::databasePath()) != brokenBytes);

        // The warning from the load is still in the log and would otherwise satisfy the wait below
        // at once.
        _box.shown.clear();
        dm()->requestImportXmlData(readFile(ZeloTest::dataPath(u"/not-xml.xml")), true);
        QTRY_VERIFY_WITH_TIMEOUT(!_box.shown.isEmpty(), PageFixture::Timeout);
        // After the first box has come, the loop is turned again so that a second one about the
        // old load would be in the list as well; comparing the whole list then rules it out.
        turnEventLoop();
        QCOMPARE(_box.shown, QStringList{QStringLiteral("warning|%1|%2|%3").arg(message(261), message(269), message(140))});
        QVERIFY(dm()->groupActionsButton()->isEnabled());
    }

    // With the backend: a failed load tells the window why and gives no ui_ready.
    void readyAfterBackendLoad_data()
    {
        QTest::addColumn<bool>("wrongPassword");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<int>("text");

        QTest::newRow("loaded") << false << QByteArray() << 0 << QString() << 49;
        // The failing rows share the status text 81 and differ in the signal: a 502 on the data
        // request means the connection is down, while a 404 there and a refused sign-in both count
        // as an expired session.
        QTest::newRow("server not reached (6)") << false << QByteArray("/DataStorage/AccessData") << 502
                                                << QStringLiteral("down") << 81;
        QTest::newRow("session ended (8)") << false << QByteArray("/DataStorage/AccessData") << 404
                                           << QStringLiteral("expired") << 81;
        QTest::newRow("sign-in refused (1)") << true << QByteArray() << 0 << QStringLiteral("expired") << 81;
    }
    void readyAfterBackendLoad()
    {
        QFETCH(bool, wrongPassword);
        QFETCH(QByteArray, path);
        QFETCH(int, status);
        QFETCH(QString, signal);
        QFETCH(int, text);
        _page.close();
        BackendManagerFixture backend(QStringLiteral("DevCtrlR:1,DevCtrlW:1,DataCtrlR:1,DataCtrlW:1"));
        QVERIFY(backend.isReady());
        if (wrongPassword)
            backend.session.session->password = QStringLiteral("not-the-password");
        if (!path.isEmpty())
            backend.server().setStatus(path, status);
        DM::setFirstLoad(true);
        ToolBar toolBar(quiet());
        // Delegates of an earlier row are forgotten first, since the test expects exactly one
        // afterwards.
        MadeResetDelegate::all().clear();
        DM::setResetPasswordDelegateFactory(&MadeResetDelegate::make);
        // A failed check returns from the test function at once. The destructor takes the factory
        // out on that path as well, so no later page gets a delegate it did not ask for.
        struct FactoryReset
        {
            ~FactoryReset() { DM::setResetPasswordDelegateFactory(nullptr); }
        } factoryReset;
        // The page goes before the backend settings do.
        const std::unique_ptr<DM, std::function<void(DM *)>> page(new DM, [this](DM *dm) {
            delete dm;
            _page.close();
        });
        page->setPrompter(&_prompter);
        // The page starts loading by itself, so the spies are attached directly after it is made
        // and before the event loop runs.
        QSignalSpy ready(page.get(), &DM::ui_ready);
        QSignalSpy down(page.get(), &DM::databaseConnectionDown);
        QSignalSpy expired(page.get(), &DM::databaseSessionExpired);

        // Waits for whichever outcome comes first. The additional turn of the loop then lets a
        // wrong second signal arrive, so the three counts below prove that exactly one of them was
        // sent.
        QTRY_VERIFY_WITH_TIMEOUT(ready.count() + down.count() + expired.count() > 0, PageFixture::Timeout);

        turnEventLoop();
        QCOMPARE(ready.count(), signal.isEmpty() ? 1 : 0);
        QCOMPARE(down.count(), signal == QLatin1String("down") ? 1 : 0);
        QCOMPARE(expired.count(), signal == QLatin1String("expired") ? 1 : 0);
        // Idle for two different reasons: after a good load the timer has already fired, and after
        // a failed one it must not have been started.
        QVERIFY(!page->_readyTimer.isActive());
        QCOMPARE(page->statusText(), message(text));
        QCOMPARE(page->isStatusError(), text != 49);
        if (!signal.isEmpty())
            return;
        // The first load hands the signed-in user to the tool bar, with the rights of its class.
        const std::optional<UserRecord> user = page->userRecord();
        QVERIFY(user);
        // The name as typed, not the account the backend knows; no domain for a database login.
        QCOMPARE(user->name, QStringLiteral("Alice"));
        QCOMPARE(user->domain, QString());
        QVERIFY(user->device_query && user->device_set && user->server_read && user->server_modify);
        QVERIFY(user->may_reset_password);
        const auto *loginLine = toolBar.findChild<QLabel *>(QStringLiteral("lbLoginInfo_2"));
        QVERIFY(loginLine);
        QVERIFY2(loginLine->text().endsWith(QStringLiteral(" : Alice")), qPrintable(loginLine->text()));
        // With the password reset made once for the signed-in user's record and the manager's
        // user-data client, and owned by the user menu.
        QCOMPARE(MadeResetDelegate::all().size(), 1);
        const MadeResetDelegate *made = MadeResetDelegate::all().constFirst();
        // Shared pointers compare by address, so this asks for the very user object of the storage
        // context and not for an equal copy. The null checks that follow are needed because two
        // null pointers would compare as equal too.
        QCOMPARE(made->user, QSharedPointer<DataObj>(page->storageAccess()->context()->currentUser()));
        QVERIFY(made->user);
        QCOMPARE(made->client, page->userDataHandler());
        QVERIFY(made->client);
        QCOMPARE(made->parent, page.get());
        const auto *userButton = toolBar.findChild<UserInfoButton *>(QStringLiteral("btnUserInfo"));
        const auto *layout = dynamic_cast<const _login::UserInfoMenuLayout *>(userButton->layout);
        QVERIFY(layout);
        QCOMPARE(layout->delegate, made);

        // A directory user, known to the backend by a GUID, is shown by the typed name with the
        // directory's domain; without the account or the service information no record is made.
        backend.session.session->userName = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
        // The session is changed under the running page without another load; the record has to
        // follow because it is put together anew from the current context when asked for.
        backend.session.session->directoryLogin = true;
        backend.session.service->domain = QStringLiteral("corp.example");
        const std::optional<UserRecord> directory = page->userRecord();
        QVERIFY(directory);
        QCOMPARE(directory->name, QStringLiteral("Alice"));
        QCOMPARE(directory->domain, QStringLiteral("corp.example"));
        // Takes the service information out and keeps it, so that it can be put back before the
        // session is dropped. Each of the two refusals then has a single cause.
        const auto service = std::exchange(backend.session.service, {});
        QVERIFY(!page->userRecord());
        backend.session.service = service;
        backend.session.session.reset();
        QVERIFY(!page->userRecord());
    }

    // What a failed request says in the status label, by its code.
    void requestFailureTexts_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");

        // The same code can read differently by operation: code 5 gives text 45 for an add but 56
        // for a change. Code 1 on a removal joins the general text and the reason with a colon,
        // whereas code 2 on a change shows the general text alone.
        const QString failed = message(79);
        QTest::newRow("add: server busy") << 0 << 4 << message(56);
        QTest::newRow("add: record being written") << 0 << 5 << message(45);
        QTest::newRow("change: record being written") << 2 << 5 << message(56);
        QTest::newRow("remove: no permission") << 1 << 1 << failed + ": " + message(44);
        QTest::newRow("change: sync required") << 2 << 2 << failed;
        QTest::newRow("add: address in use") << 0 << 10 << message(45);
    }
    void requestFailureTexts()
    {
        // 0 stands for an add, 1 for a removal and anything else for a change; the data rows use
        // 2.
        QFETCH(int, operation);
        QFETCH(int, code);
        QFETCH(QString, text);
        // The result is handed straight to the page's hook, so every code can be tried without
        // bringing a real request to that failure.
        const DeviceManager::pResult request(new FinishedRequest(DeviceManager::e_GroupTarget, code));

        if (operation == 0)
            dm()->onAddRequestFinished(request);
        else if (operation == 1)
            dm()->onRemoveRequestFinished(request);
        else
            dm()->onChangeRequestFinished(request);

        QCOMPARE(dm()->statusText(), text);
        QVERIFY(dm()->isStatusError());
    }

    // A refused add through the real queue: the text, and the device made for it goes.
    void refusedAddDeletesItsDevice()
    {
        // A copy of a listed device repeats its address, which is what gets the add refused. The
        // copy stays the test's own, hence the owning pointer beside it.
        Info *source = dm()->deviceList().constFirst()->info()->clone();
        const std::unique_ptr<Info> owned(source);
        // 0 says only that the request was queued. The refusal comes later through the status
        // text, so the text is awaited and the size of the list is checked after it.
        QCOMPARE(dm()->addDevice(source, false), 0);
        QTRY_COMPARE_WITH_TIMEOUT(dm()->statusText(), message(45), PageFixture::Timeout);
        QVERIFY(dm()->isStatusError());
        QCOMPARE(dm()->deviceList().size(), Fleet.size());
        // Without a device editor the form cannot open: refused, and nothing is left behind.
        DMSubPageProvider::setInstance(nullptr);
        QCOMPARE(dm()->addDevice(nullptr, true), -1);
        // The provider is shared by the whole suite, so it is put back for the tests that follow.
        DMSubPageProvider::setInstance(&_provider);
    }

    // A bad device file changes nothing: no item, no save, the database file as it was.
    void importOfABadFile_data()
    {
        QTest::addColumn<QString>("fixture");
        for (const char *name : {"not-xml.xml", "wrong-root.xml", "wrong-version.xml", "truncated.xml",
                                 "wrong-encoding.xml", "bad-scrambling.xml"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void importOfABadFile()
    {
        QFETCH(QString, fixture);
        const QByteArray data = readFile(ZeloTest::dataPath(u"/") + fixture);
        QVERIFY(!data.isEmpty());
        // Lets work left over from opening the page finish, so that the bytes read next are a fair
        // base for the comparison after the import.
        turnEventLoop();
        const QByteArray before = readFile(PageFixture::databasePath());
        QVERIFY(!before.isEmpty());
        QSignalSpy saves(dm(), &DM::saveDataBegin);

        dm()->requestImportXmlData(data, true);

        QTRY_COMPARE_WITH_TIMEOUT(_box.shown, QStringList{QStringLiteral("warning|%1|%2|%3").arg(message(261), message(269), message(140))},
                                  PageFixture::Timeout);
        QVERIFY(_page.waitForTable(int(Fleet.size())));
        turnEventLoop();
        QCOMPARE(dm()->deviceList().size(), Fleet.size());
        // Two groups were written but three entries are expected, because the hub Stage is counted
        // as well.
        QCOMPARE(dm()->groupList().size(), 3);
        QCOMPARE(saves.count(), 0);
        QCOMPARE(readFile(PageFixture::databasePath()), before);
    }

    // An export reports its count; importing it again adds nothing and says so.
    void reimportOfAFreshExport()
    {
        // The folder and the exported file in it are deleted when this object goes out of scope.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("list.xml"));
        dm()->requestExportXmlData(path);
        // The count is filled into text 270 before that text becomes part of the expected line, so
        // all five devices of the fleet have to be reported as exported.
        QTRY_COMPARE_WITH_TIMEOUT(_box.shown, QStringList{QStringLiteral("information|%1|%2|%3")
                                                             .arg(message(262), message(270).arg(Fleet.size()), message(140))},
                                  PageFixture::Timeout);
        _box.shown.clear();

        dm()->requestImportXmlData(readFile(path), true);

        // Every device of the file is already in the list, so the import ends in a warning instead
        // of a report and the list keeps its size.
        QTRY_COMPARE_WITH_TIMEOUT(_box.shown, QStringList{QStringLiteral("warning|%1|%2|%3").arg(message(261), message(268), message(140))},
                                  PageFixture::Timeout);
        QCOMPARE(dm()->deviceList().size(), Fleet.size());
    }

    // An import that adds something is reported once the save it starts has stored it.
    void importReportAfterTheSave()
    {
        QSignalSpy saved(dm(), &DM::saveDataFinished);

        dm()->requestImportXmlData(readFile(ZeloTest::dataPath(u"/two-new-devices.xml")), true);

        const QString report = message(266).arg(2) + QLatin1Char('\n') + message(267).arg(1);
        QTRY_COMPARE_WITH_TIMEOUT(_box.shown, QStringList{QStringLiteral("information|%1|%2|%3").arg(message(261), report, message(140))},
                                  PageFixture::Timeout);
        // Checked without waiting: if the box came before the save had finished, the count would
        // still be 0 here.
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.constFirst().constFirst().toInt(), 0);
        QCOMPARE(dm()->deviceList().size(), Fleet.size() + 2);
        // Read back from the file, to show that the five devices became seven on disk and not only
        // in memory. The caller owns the returned records and has to delete them.
        const QList<Info *> stored = PageFixture::savedDevices();
        QCOMPARE(stored.size(), Fleet.size() + 2);
        qDeleteAll(stored);
    }

    void failedExport_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("folder that cannot be made") << false;
        QTest::newRow("read-only folder with an earlier file") << true;
    }
    void failedExport()
    {
        QFETCH(bool, readOnlyFolder);
        if (readOnlyFolder && geteuid() == 0)
            QSKIP("the super-user writes into read-only folders");
        QTemporaryDir folder;
        QString path;
        const QByteArray earlier("<earlier export/>");
        if (readOnlyFolder) {
            path = folder.filePath(QStringLiteral("list.xml"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) > 0);
            file.close();
            // Without write permission on the folder no file can be created or renamed in it, yet
            // the earlier file itself stays writable. An export that simply wrote over that file
            // would succeed and be noticed here.
            QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        } else {
            // Its folder would be a plain file.
            QFile blocker(folder.filePath(QStringLiteral("plain")));
            // Opening for writing creates the plain file. A path that goes through it as if it
            // were a folder cannot be made by any user, so this row needs no check for the
            // super-user.
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            path = folder.filePath(QStringLiteral("plain/list.xml"));
        }

        dm()->requestExportXmlData(path);

        QTRY_COMPARE_WITH_TIMEOUT(_box.shown, QStringList{QStringLiteral("warning|%1|%2|%3").arg(message(262), message(259), message(140))},
                                  PageFixture::Timeout);
        if (readOnlyFolder) {
            QCOMPARE(readFile(path), earlier);
            // Write permission has to come back, or the temporary folder could not remove the file
            // inside it.
            QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    // A device that is not ready opens nothing; a warning says why, from the event loop.
    void readinessRefusesWithAQueuedWarning_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("text");
        QTest::newRow("offline") << false << 282;
        QTest::newRow("online, not identified yet") << true << 317;
    }
    void readinessRefusesWithAQueuedWarning()
    {
        QFETCH(bool, online);
        QFETCH(int, text);
        // After this no pending first connection result can overwrite the online flag that is set
        // by hand below.
        QVERIFY(_page.waitAllDown());
        Device *device = _page.deviceById(QStringLiteral("ZB-1"));
        device->setInfoFlag(Info::e_Device_Online, online);

        QVERIFY(!dm()->ui_showDeviceSetting(device));
        QVERIFY(!dm()->ui_showRoutingTableConfig(device));

        // Queued, not shown inside the call.
        QVERIFY(_prompter.shown.isEmpty());
        QVERIFY(!dm()->pageOverlay()->isVisibleTo(dm()));
        QVERIFY(_provider.prepared.isEmpty());
        // The two refused calls each queue their own warning, so the same line is expected twice.
        // For a device that is online the reason changes to the missing identification.
        const QString warning = QStringLiteral("warning|Zelo Fleet Console|") + message(text);
        QTRY_COMPARE_WITH_TIMEOUT(_prompter.shown, (QStringList{warning, warning}), PageFixture::Timeout);
    }

    // The settings page sends the administrator to the routing table and comes back for the same
    // device; a device removed meanwhile is not come back to.
    void settingsRoutingSettingsRoundTrip_data()
    {
        QTest::addColumn<bool>("removeMeanwhile");
        QTest::newRow("back to the settings") << false;
        QTest::newRow("device removed meanwhile") << true;
    }
    void settingsRoutingSettingsRoundTrip()
    {
        QFETCH(bool, removeMeanwhile);
        Device *device = openOverPeer(QStringLiteral("Atrium"));
        QVERIFY(device);
        _provider.prepared.clear();
        auto *settings = static_cast<StandInPage *>(page(DMSubPageProvider::e_DeviceSettings));
        auto *routing = static_cast<StandInRoutingPage *>(page(DMSubPageProvider::e_RoutingTable));
        QVERIFY(dm()->ui_showDeviceSetting(device));
        QCOMPARE(dm()->shownSubPage(), settings);

        // The settings page's routing button: come back later, close, open the routing table.
        dm()->ui_pushPendingSubDialog(DM::e_PendingDeviceSetting, device);
        // Emitting the signal is what the real page does when it ends. The return is noted before
        // that and the routing table opens right after, so when the loop turns a sub-page is up
        // again and the pending entry must still be waiting.
        Q_EMIT settings->myClose(QStringLiteral("DeviceSetting"), true);
        QVERIFY(dm()->ui_showRoutingTableConfig(device));
        turnEventLoop();
        QCOMPARE(dm()->shownSubPage(), routing);
        QVERIFY(settings->isHidden());
        QCOMPARE(dm()->pendingSubDialogCount(), 1);

        // Becomes null when the device object is destroyed, which is the way to see that the
        // removal has really been carried out.
        const QPointer<Device> watched(device);
        if (removeMeanwhile) {
            QVERIFY(dm()->requestRemoveDevice(device));
            QTRY_VERIFY_WITH_TIMEOUT(!watched, PageFixture::Timeout);
        }
        Q_EMIT routing->close(QStringLiteral("RoutingTableConfig"), true);

        // After the removal the device pointer in these pairs no longer points to an object. It
        // serves as a bare address to compare with the log.
        const QList<QPair<int, Device *>> opened{{DMSubPageProvider::e_DeviceSettings, device},
                                                 {DMSubPageProvider::e_RoutingTable, device}};
        if (removeMeanwhile) {
            turnEventLoop();
            QVERIFY(!dm()->pageOverlay()->isVisibleTo(dm()));
            QCOMPARE(_provider.prepared, opened);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(dm()->shownSubPage(), settings, PageFixture::Timeout);
            const QList<QPair<int, Device *>> reopened = opened + QList<QPair<int, Device *>>{{DMSubPageProvider::e_DeviceSettings, device}};
            QCOMPARE(_provider.prepared, reopened);
        }
        // The pending entry is used up on both paths, so a removed device leaves nothing that
        // could open on a later close.
        QCOMPARE(dm()->pendingSubDialogCount(), 0);
    }

    // The busy dialog never takes the place of an open sub-page, and the state it skipped is not
    // remembered: hiding it afterwards leaves the sub-page open.
    void busyDialogNeverReplacesASubPage()
    {
        // The first half shows that the dialog does come up while the overlay is free; without it,
        // the refusal further down would prove little.
        dm()->ui_setProgressDialogVisible(true);
        QVERIFY(dm()->isBusyDialogShown());
        dm()->ui_setProgressDialogVisible(false);
        QVERIFY(!dm()->pageOverlay()->isVisibleTo(dm()));

        dm()->ui_onEditDevice(0);
        QWidget *editor = page(DMSubPageProvider::e_DeviceEditor);
        QCOMPARE(dm()->shownSubPage(), editor);
        dm()->ui_setProgressDialogVisible(true);
        QVERIFY(!dm()->isBusyDialogShown());
        dm()->ui_setProgressDialogVisible(false);
        QCOMPARE(dm()->shownSubPage(), editor);
        QVERIFY(editor->isVisibleTo(dm()));
    }

    // A new group cancelled in the editor goes; one confirmed belongs to the editor's request.
    void groupEditorCloseDecidesAboutTheNewGroup_data()
    {
        QTest::addColumn<bool>("isOK");
        QTest::newRow("cancelled") << false;
        QTest::newRow("confirmed") << true;
    }
    void groupEditorCloseDecidesAboutTheNewGroup()
    {
        QFETCH(bool, isOK);
        // The index -1 asks for a new group, which the page holds in _newGroup until the editor
        // closes.
        dm()->ui_showGroupUI(-1);
        Group *created = dm()->_newGroup;
        QVERIFY(created);
        QCOMPARE(_provider.prepared.size(), 1);
        // On confirmation the page lets go of the group, so the test takes the place of the
        // editor's request and frees it. On cancel the page gets rid of the group itself, and
        // owning it here as well would delete it twice.
        std::unique_ptr<Group> keep(isOK ? created : nullptr);

        Q_EMIT static_cast<StandInPage *>(page(DMSubPageProvider::e_GroupEditor))->myClose(QStringLiteral("Group"), isOK);

        QVERIFY(!dm()->_newGroup);
        QVERIFY(!dm()->pageOverlay()->isVisibleTo(dm()));
        // Only the address is compared, because on the cancelled path the group no longer exists.
        QVERIFY(!dm()->groupList().contains(created));
    }

    // Status texts: red or blue, cleared after the last one's period; a posted one shows from the
    // event loop.
    void statusMessages()
    {
        dm()->setDelays(300, DM::ResetDelayMs, DM::GroupCountsDelayMs);
        QTimer &clear = dm()->_statusTimer.timer;
        dm()->ui_showStatusMessage(QStringLiteral("first"), false);
        QVERIFY(!dm()->isStatusError());
        // Lets more than half of the 300 ms run out first. Over 200 ms left after the second text
        // can then only mean that the period started again, since less than 150 ms remained of the
        // old one.
        QTRY_VERIFY_WITH_TIMEOUT(clear.remainingTime() < 150, PageFixture::Timeout);
        dm()->ui_showStatusMessage(QStringLiteral("second"), true);
        QVERIFY(dm()->isStatusError());
        QVERIFY(clear.remainingTime() > 200);
        QCOMPARE(dm()->statusText(), QStringLiteral("second"));
        QTRY_COMPARE_WITH_TIMEOUT(dm()->statusText(), QString(), PageFixture::Timeout);

        dm()->ui_postStatusMessage(QStringLiteral("posted"), true);
        // The posted text must not be there yet: it is set from the event loop, which has not run
        // since the call.
        QCOMPARE(dm()->statusText(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(dm()->statusText(), QStringLiteral("posted"), PageFixture::Timeout);
        QVERIFY(dm()->isStatusError());
        dm()->ui_showStatusMessage(QString(), false);
        QCOMPARE(dm()->statusText(), QString());
    }

    // The display question against a simulated device.
    void displayQuestion_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("question");
        // What the device's idle setting reads afterwards (1 asleep); -1 when nothing is asked.
        QTest::addColumn<int>("sleepSetting");
        QTest::addColumn<bool>("changes");

        // A question of 0 means that no dialog is expected. The sleep setting is compared in each
        // row but the offline one, so "No" must leave it at 0 just as the refused case does.
        QTest::newRow("awake, Yes: display off") << QStringLiteral("awake") << true << 147 << 1 << true;
        QTest::newRow("awake, No: nothing sent") << QStringLiteral("awake") << false << 147 << 0 << false;
        QTest::newRow("asleep, Yes: display on") << QStringLiteral("asleep") << true << 146 << 0 << true;
        QTest::newRow("users connected: warning") << QStringLiteral("users") << true << 0 << 0 << false;
        QTest::newRow("offline: silent") << QStringLiteral("offline") << true << 0 << -1 << false;
    }
    void displayQuestion()
    {
        QFETCH(QString, state);
        QFETCH(bool, yes);
        QFETCH(int, question);
        QFETCH(int, sleepSetting);
        QFETCH(bool, changes);
        Device *device = openOverPeer(QStringLiteral("Foyer"));
        QVERIFY(device);
        SimulatedDevice &peer = *_peers.back();
        // The key under which the simulated device keeps its sleep setting: 1 makes it report
        // itself asleep. A key that was never written reads as 0, which is the awake state the
        // rows start from.
        const int sleepKey = 39 * 256;
        if (state == QLatin1String("asleep")) {
            peer.state().byteSettings[sleepKey] = 1;
            QTRY_VERIFY_WITH_TIMEOUT(device->isOnline() && !device->isAwake(), PageFixture::Timeout);
        }
        if (state == QLatin1String("users")) {
            peer.state().userCount = 2;
            QTRY_VERIFY_WITH_TIMEOUT(device->getInfo(Info::e_Device_UserNumber).toInt() > 0, PageFixture::Timeout);
        }
        if (state == QLatin1String("offline")) {
            // Destroys the simulated device, so the reference taken above is no longer valid. The
            // offline row expects no change and has -1 as its setting, which keeps both later
            // reads of the peer from running.
            _peers.clear();
            QTRY_VERIFY_WITH_TIMEOUT(!device->isOnline(), PageFixture::Timeout);
        }
        const QString title = QStringLiteral("Foyer(%1)").arg(device->getInfo(Info::e_Device_IP));
        IdleQuestionAnswer answer;
        answer.yes = yes;
        // Armed before the call, so that the question can be answered even if the call does not
        // return until the dialog is closed.
        answer.arm();

        dm()->ui_onChangeDeviceIdleMode(0);

        if (question != 0) {
            QTRY_VERIFY_WITH_TIMEOUT(!answer.text.isEmpty(), PageFixture::Timeout);
            QCOMPARE(answer.title, title);
            QCOMPARE(answer.text, message(question).arg(title));
            QCOMPARE(answer.size, QSize(280, 110));
            QStringList yesNo{message(96), message(97)};
            yesNo.sort();
            QCOMPARE(answer.buttons, yesNo);
        }
        if (state == QLatin1String("users"))
            QTRY_COMPARE_WITH_TIMEOUT(_prompter.shown, QStringList{QStringLiteral("warning|%1|%2").arg(title, message(118))},
                                      PageFixture::Timeout);
        if (changes) {
            QTRY_COMPARE_WITH_TIMEOUT(peer.state().byteSettings.value(sleepKey), sleepSetting, PageFixture::Timeout);
        } else {
            // Nothing may follow the answer: give a request the time it takes over loopback.
            QTest::qWait(300);
            // Asks the list for the peer only when a setting is expected, since the list is empty
            // in the offline row. There the empty answer shows that no question came up.
            if (sleepSetting >= 0)
                QCOMPARE(_peers.back()->state().byteSettings.value(sleepKey), sleepSetting);
            else
                QVERIFY(answer.text.isEmpty());
        }
        if (state != QLatin1String("users"))
            QVERIFY(_prompter.shown.isEmpty());
    }

    // With a hub table installed, a selected hub shows its members there; a row dragged from it
    // onto the hub list's Unassigned Devices entry leaves the hub; leaving the view stops it.
    void selectedHubShowsInTheHubTable()
    {
        // The page is made again because the hub table is created along with it; installing the
        // factory on the page from init would come too late.
        _page.close();
        QVERIFY(PageFixture::writeDatabase({QStringLiteral("Lab"), QStringLiteral("Hall")}, {QStringLiteral("Stage")}, Fleet));
        DM::setFirstLoad(false);
        DMHubTable::setFactory(&StandInHubTable::create);
        const bool opened = _page.open(int(Fleet.size()));
        // Taken out before the result is checked, so a failed open cannot leave the factory in
        // place for later tests.
        DMHubTable::setFactory(nullptr);
        QVERIFY(opened);
        auto *table = qobject_cast<StandInHubTable *>(dm()->hubTable());
        QVERIFY(table);
        auto *stack = qobject_cast<QStackedWidget *>(table->parentWidget());
        QVERIFY(stack);
        dm()->enterHubMode();
        QVERIFY(_page.waitForTable(1));
        // Page 0 of the stack is shown while all hub devices are selected; the hub table comes to
        // the front only for a single hub.
        QCOMPARE(stack->currentIndex(), 0);
        table->shown.clear();
        select(0);
        QCOMPARE(stack->currentWidget(), table);
        QCOMPARE(table->shown, QStringList{"Stage"});
        QCOMPARE(_page.currentIds(), QStringList{"ZB-5"});

        // Names the table the row comes from, and row 0 is ZB-5, the only member. The device
        // leaves the hub through a request, so its hub field is awaited and not read at once.
        dm()->dropTableRowOnHubEntry(dm()->unassignedDevicesItem(), QStringLiteral("ZpLiveHubDeviceListUI"), 0);
        QTRY_COMPARE_WITH_TIMEOUT(_page.deviceById(QStringLiteral("ZB-5"))->getInfo(Info::e_Device_ZpLiveHub), QString(),
                                  PageFixture::Timeout);

        // Only an increase is asked for, because the table may have been stopped before and the
        // page may stop it more than once.
        const int before = table->deactivations;
        dm()->leaveHubMode();
        QVERIFY(table->deactivations > before);
        QCOMPARE(stack->currentIndex(), 0);
    }

    // A hub form under the overlay may be working on an entry of the hub list: nothing rebuilds
    // the list until the form is gone.
    void hubListStaysUnderAnOpenForm()
    {
        dm()->enterHubMode();
        QVERIFY(_page.waitForTable(1));
        const auto entries = [this] {
            QList<QWidget *> widgets;
            for (int at = 0; at < dm()->_hubListLayout->count(); ++at)
                widgets.append(dm()->_hubListLayout->itemAt(at)->widget());
            return widgets;
        };
        // A result of 0 means the list was rebuilt and -1 that it was refused. The second argument
        // receives the entry for the given name and may be null.
        QCOMPARE(dm()->rebuildZpLiveHubList(QStringLiteral("Stage"), nullptr), 0);
        const QList<QWidget *> before = entries();
        QCOMPARE(before.size(), 1);
        // Comparing addresses alone could be misled by a new entry placed where the old one was.
        // This pointer turns null when the original widget is deleted, so the two checks together
        // show that it is the same one.
        QPointer<QWidget> stage = before.constFirst();

        auto form = std::make_unique<QWidget>();
        dm()->ui_showMaskingDialog(form.get());
        QObject *found = nullptr;
        QCOMPARE(dm()->rebuildZpLiveHubList(QStringLiteral("Stage"), &found), -1);
        QVERIFY(!found);
        // Neither a reset of the page nor the end of a save may touch the list while the form is
        // up. The loop is turned afterwards so that a rebuild queued by either would show.
        dm()->ui_resetUI();
        dm()->_handleSaveDataFinished(1);
        QCoreApplication::processEvents();
        QVERIFY(stage);
        QCOMPARE(entries(), before);

        // The form is taken off the overlay before it is destroyed; only then does the same
        // rebuild go through and report the entry it found.
        dm()->ui_hideMaskingDialog();
        form.reset();
        QCOMPARE(dm()->rebuildZpLiveHubList(QStringLiteral("Stage"), &found), 0);
        QVERIFY(found);
        dm()->leaveHubMode();
    }

    void hubViewSwitchesOnce()
    {
        dm()->enterHubMode();
        QVERIFY(dm()->isHubMode());
        // The device list is empty directly after the switch and is filled once the hub view has
        // loaded.
        QVERIFY(dm()->currentDevices()->isEmpty());
        QVERIFY(_page.waitForTable(1));
        // A second call has to do nothing. The ids are compared without waiting, so a list that
        // was emptied again for a new load would be caught. Leaving twice is checked in the same
        // way.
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

    void leavingThePageStopsTheHubMonitor()
    {
        dm()->enterHubMode();
        QVERIFY(_page.waitForTable(1));
        dm()->startHubStatusMonitor(QStringLiteral("Stage"));
        QVERIFY(dm()->isStatusMonitorRunning());
        dm()->ui_unInit();
        QVERIFY(!dm()->isStatusMonitorRunning());
        // The page is made active again, so cleanup closes it from its usual state.
        dm()->ui_init();
    }

    void removingAGroupKeepsTheSelectionOnItsGroup()
    {
        // The selection is an index, so removing Lab at 0 moves Hall from 1 to 0. An index left at
        // 1 would point past the last group and show nothing. ZB-2 stays in the list because it
        // names Hall as well as Lab.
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

// Creates the application object and runs the private slots in the order of their declaration,
// each once per row of its data function. The moc output is included below because classes with
// Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(tst_DM)
#include "tst_dm.moc"
