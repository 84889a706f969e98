/*
 * Runs the real main window over fakes that write the calls they receive into one shared log, so a
 * test can compare both which calls were made and their order. A test usually builds a Bench, sets
 * the state of the fakes, invokes a slot by name or emits a signal of the page, and then compares
 * the log, the prompter's list and the widgets. Work that the window or the manager puts off to
 * the event loop is awaited with the QTRY macros, while plain compares check what must hold at
 * once. The duplicate split and the start geometry are also tested directly, without a window.
 */
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include "mainwindow/support/fakeprompter.h"
#include "mainwindow/support/freeport.h"
#include "mainwindow/support/quiettoolbar.h"

#include "core/messages.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "device/support/socketthreadsettle.h"
#include "devicemanager/cmdtcpserver.h"
#include "devicemanager/datastoragedevicemanager.h"
#include "mainwindow/customwindow.h"
#include "mainwindow/devicemanagerpage.h"
#include "mainwindow/devicemenubuttons.h"
#include "mainwindow/duplicatemerge.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/windowprompter.h"
#include "widgets/slidingstackedwidget.h"

#include <QAbstractAnimation>
#include <QHoverEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Info = Device::DeviceInfo;
using DuplicateRecords = DuplicateMerge::DuplicateRecords;

// In milliseconds. It is the upper limit of the QTRY waits, which end as soon as their condition
// holds, so a passing run does not spend it.
constexpr int Timeout = 5000;

QString message(int id)
{
    // Expected texts are fetched by id from the same catalogue, so the tests check which message
    // is shown and do not depend on its wording.
    return Messages::getInstance()->get(id);
}

// The file level of the manager with its rights and backend state set by the test; saves and
// loads are counted, never run.
class TestManager final : public DataStorageDeviceManager
{
public:
    // Cleared here and not left to the base destructor: while this body runs, virtual calls still
    // reach the overrides of this class.
    ~TestManager() override { clearAll(); }

    bool backendInUse() override { return backend; }
    bool mayWrite() override { return writable; }
    bool processSaveData(bool) override { return true; }
    bool processLoadData() override { return true; }

    Device *listDevice(const QString &ip, const QString &id, const QString &group, bool online,
        const QString &description)
    {
        // The record gets all its values before the device is built on it and added, so the
        // manager does not meet a half-filled device.
        auto *info = new Device::DefaultDeviceInfo;
        info->setValue(Info::e_Device_IP, ip);
        info->setValue(Info::e_Device_ID, id);
        info->setValue(Info::e_Device_Group, group);
        info->setValue(Info::e_Device_Description, description);
        info->setFlag(Info::e_Device_Online, online);
        auto *device = new Device(nullptr, info);
        addDevice(device);
        return device;
    }

    // The overrides read both flags anew on each call, so a test can change them halfway, for
    // example between a removal request and the moment its queue runs.
    bool backend = false;
    bool writable = true;
};

// Every call of the window into its parts, in order, as "part:call".
using CallLog = QStringList;

// Hub mode is kept as real state, since the way back depends on it: leaveHubMode is expected when
// it is on, ui_init when it is off. The log belongs to FakeParts and must outlive the page.
class FakePage final : public DeviceManagerPage
{
public:
    explicit FakePage(CallLog *log)
        : _log(log)
    {
    }

    DataStorageDeviceManager *manager() override { return &testManager; }
    bool hubModeAvailable() override { return true; }
    bool hubMode() override { return inHubMode; }
    void enterHubMode() override
    {
        inHubMode = true;
        _log->append(QStringLiteral("dm:enterHubMode"));
    }
    void leaveHubMode() override
    {
        inHubMode = false;
        _log->append(QStringLiteral("dm:leaveHubMode"));
    }
    // Only logs. It does not emit ui_ready, so a test decides itself when, and how often, the
    // manager reports ready.
    void ui_init() override { _log->append(QStringLiteral("dm:ui_init")); }
    void ui_unInit() override { _log->append(QStringLiteral("dm:ui_unInit")); }
    void addDevice(const DeviceInfo *record, bool openForm) override
    {
        // A null record is written as "none" and the flag as 0 or 1, so a request for an empty
        // form reads "dm:addDevice:none:1".
        _log->append(QStringLiteral("dm:addDevice:%1:%2")
                         .arg(record ? record->value(Info::e_Device_IP) : QStringLiteral("none"))
                         .arg(int(openForm)));
    }
    void newDeviceBulk(const QList<pDeviceRecord> &records) override
    {
        _log->append(QStringLiteral("dm:newDeviceBulk:%1").arg(records.size()));
    }

    TestManager testManager;
    bool inHubMode = false;

private:
    CallLog *_log;
};

// One class serves for both sub-pages; the name in front of each entry, as in "firmware:activate",
// tells them apart in the shared log.
class FakeSubPage final : public WindowSubPage
{
public:
    FakeSubPage(const QString &name, CallLog *log)
        : _name(name)
        , _log(log)
    {
    }

    QWidget *takeWidget() override
    {
        // The label has no parent, so whoever takes it must own it. Its object name lets
        // pageSwitches check which page sits at which index of the stack.
        auto *widget = new QLabel(_name);
        widget->setObjectName(_name);
        return widget;
    }
    void activate() override { _log->append(_name + QStringLiteral(":activate")); }
    void startLoadingDevices() override { _log->append(_name + QStringLiteral(":startLoadingDevices")); }
    void stopTimer() override { _log->append(_name + QStringLiteral(":stopTimer")); }
    void deactivate() override { _log->append(_name + QStringLiteral(":deactivate")); }

private:
    QString _name;
    CallLog *_log;
};

// The shared "listener:" prefix lets callsOf("listener") pick these calls out from those of the
// pages and dialogs.
class FakeListener final : public ReportListener
{
public:
    explicit FakeListener(CallLog *log)
        : _log(log)
    {
    }

    void deviceInstalled(Device *) override { _log->append(QStringLiteral("listener:installed")); }
    void deviceUninstalled(Device *) override { _log->append(QStringLiteral("listener:uninstalled")); }
    void deviceIpChanged(Device *) override { _log->append(QStringLiteral("listener:ipChanged")); }
    void deviceIdChanged(Device *) override { _log->append(QStringLiteral("listener:idChanged")); }
    void restart() override { _log->append(QStringLiteral("listener:restart")); }
    void setIpCorrectionEnabled(bool enabled) override
    {
        _log->append(QStringLiteral("listener:ipCorrection:%1").arg(int(enabled)));
    }
    void pauseIpCorrection() override { _log->append(QStringLiteral("listener:pause")); }
    void resumeIpCorrection() override { _log->append(QStringLiteral("listener:resume")); }

private:
    CallLog *_log;
};

class FakeParts final : public MainWindowParts
{
public:
    DeviceManagerPage *deviceManagerPage() override { return &page; }
    WindowSubPage *firmwareUpdatePage() override { return &firmware; }
    WindowSubPage *announcementPage() override { return &alert; }
    ReportListener *reportListener() override { return &listener; }
    WindowPrompter *prompter() override { return &fakePrompter; }
    bool runReportingDevicesDialog(QWidget *parent, QList<DeviceManagerPage::pDeviceRecord> *selected) override
    {
        // Ends in 1 when the dialog was given the main window as its parent and in 0 otherwise, so
        // the expected "dialog:reporting:1" checks the parent too.
        log.append(QStringLiteral("dialog:reporting:%1").arg(parent == CustomWindow::instance()));
        *selected = reported;
        return acceptReporting;
    }
    bool runDuplicateList(QWidget *, const DuplicateRecords &conflicting, const DuplicateRecords &consistent,
        DuplicateRecords *kept, DuplicateRecords *discarded) override
    {
        // The two numbers count sets, not devices: one set in conflict and one consistent set give
        // "dialog:duplicates:1:1".
        log.append(QStringLiteral("dialog:duplicates:%1:%2").arg(conflicting.size()).arg(consistent.size()));
        if (chooseDuplicates)
            chooseDuplicates(conflicting, kept, discarded);
        // Without a chooser the list counts as cancelled, and kept and discarded stay as they were
        // passed in.
        return bool(chooseDuplicates);
    }
    void restartProgram() override { log.append(QStringLiteral("restart")); }

    // The prefix is anchored at the start, so "restart" finds the restart of the program but not
    // "listener:restart". It is used as a regular expression, so special characters in it would
    // have to be escaped.
    QStringList callsOf(const QString &prefix) const { return log.filter(QRegularExpression(u'^' + prefix)); }

    // Declared before the parts that hold its address, so it is constructed before them and
    // destroyed after them.
    CallLog log;
    FakePage page{&log};
    FakeSubPage firmware{QStringLiteral("firmware"), &log};
    FakeSubPage alert{QStringLiteral("alert"), &log};
    FakeListener listener{&log};
    FakePrompter fakePrompter;
    QList<DeviceManagerPage::pDeviceRecord> reported;
    bool acceptReporting = true;
    std::function<void(const DuplicateRecords &, DuplicateRecords *, DuplicateRecords *)> chooseDuplicates;
};

// A window over fake parts, its slides shortened; parts stays valid while the window lives.
struct Bench
{
    Bench()
    {
        auto owned = std::make_unique<FakeParts>();
        // The plain pointer is taken before the move, because owned is null afterwards. The window
        // owns the parts from then on.
        parts = owned.get();
        window = std::make_unique<CustomWindow>(std::move(owned), quiet());
        window->pageStack()->setSpeed(1);
    }

    TestManager &manager() { return parts->page.testManager; }
    DeviceMenuButton *deviceMenu() { return window->findChild<DeviceMenuButton *>(QStringLiteral("btnDeviceMenu")); }
    // isHidden() tells whether the panel itself was hidden. isVisible() would not do, as it is
    // false for any child of a window that is not shown.
    bool captionMode() { return window->findChild<QWidget *>(QStringLiteral("btnsPanel"))->isHidden(); }
    void invoke(const QString &slot)
    {
        // The slot runs directly, in this thread, so it has returned when this line is done. A
        // failed check leaves only this helper: the test is marked as failed, but its remaining
        // lines still run.
        QVERIFY2(QMetaObject::invokeMethod(window.get(), slot.toLatin1().constData()), qPrintable(slot));
        // Slides run one at a time; the next command waits for this one's to end.
        QTRY_VERIFY_WITH_TIMEOUT(!window->pageStack()->findChild<QAbstractAnimation *>()
                || window->pageStack()->findChild<QAbstractAnimation *>()->state() != QAbstractAnimation::Running,
            Timeout);
    }

    FakeParts *parts = nullptr;
    std::unique_ptr<CustomWindow> window;
};


// Counts the user events that really arrive, which shows whether the hook let an event through to
// its receiver.
class CountingObject final : public QObject
{
public:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            ++received;
        return QObject::event(event);
    }
    int received = 0;
};

// The hook is asked about events of the whole application, so everything but QEvent::User is
// passed on uncounted. Otherwise stray timer or paint events would change the count, and a
// consuming delegate would swallow them.
class TestDelegate final : public CustomWindow::GlobalUiEventHandler::EventDelegate
{
public:
    explicit TestDelegate(bool consume)
        : _consume(consume)
    {
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return false;
        ++asked;
        return _consume;
    }
    int asked = 0;

private:
    bool _consume;
};

// "id|group|online|description" to a device of the manager, on its own loopback address.
QList<Device *> listDevices(TestManager &manager, const QStringList &rows)
{
    QList<Device *> devices;
    for (const QString &row : rows) {
        // split() keeps empty fields, so "ZB-1||0|z" has an empty group and "ZB-1|A|1|" an empty
        // description, and f.at(3) exists in both.
        const QStringList f = row.split(u'|');
        devices.append(manager.listDevice(QStringLiteral("127.0.48.%1").arg(devices.size() + 1), f.at(0), f.at(1),
            f.at(2) == QLatin1String("1"), f.at(3)));
    }
    return devices;
}

} // namespace

// The main window over recording stand-ins for its parts: page switches and the tool bar's mode,
// the ready handling with the lookup server, the duplicate merge, the restart prompt, list export
// and import, the start geometry and edge resizing, and the application-wide event hook.
class tst_CustomWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // With so long a period, the periodic device routines are not due while the tests run and
    // cannot disturb the logged calls.
    void initTestCase() { DeviceRoutineHandler::instance()->setPeriodOverride(3600 * 1000); }
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    void pageSwitches_data()
    {
        // calls is the complete log expected after all commands, so a surplus call fails a row
        // just as a missing one does.
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("caption");

        QTest::newRow("firmware page") << QStringList{"FirmwareUpdate_clciked"}
                                       << QStringList{"dm:ui_unInit", "firmware:activate", "firmware:startLoadingDevices"}
                                       << 1 << true;
        QTest::newRow("announcement page") << QStringList{"zpAlertClicked"}
                                           << QStringList{"dm:ui_unInit", "alert:activate", "alert:startLoadingDevices"}
                                           << 2 << true;
        QTest::newRow("hubs stay on page 0") << QStringList{"zpLiveHubsClicked"} << QStringList{"dm:enterHubMode"} << 0
                                             << true;
        // Going back stops and deactivates both sub-pages, including the announcement page that
        // was not opened here, and only then starts the device page again.
        QTest::newRow("back from firmware")
            << QStringList{"FirmwareUpdate_clciked", "backCliced"}
            << QStringList{"dm:ui_unInit", "firmware:activate", "firmware:startLoadingDevices", "firmware:stopTimer",
                   "firmware:deactivate", "alert:stopTimer", "alert:deactivate", "dm:ui_init"}
            << 0 << false;
        QTest::newRow("back in hub mode leaves it, no ui_init")
            << QStringList{"zpLiveHubsClicked", "backCliced"}
            << QStringList{"dm:enterHubMode", "firmware:stopTimer", "firmware:deactivate", "alert:stopTimer",
                   "alert:deactivate", "dm:leaveHubMode"}
            << 0 << false;
        QTest::newRow("new device opens the form") << QStringList{"Device_clciked"}
                                                   << QStringList{"dm:addDevice:none:1"} << 0 << false;
    }

    void pageSwitches()
    {
        QFETCH(QStringList, commands);
        QFETCH(QStringList, calls);
        QFETCH(int, page);
        QFETCH(bool, caption);

        Bench bench;
        QCOMPARE(bench.window->pageStack()->count(), 3);
        QCOMPARE(bench.window->pageStack()->widget(1)->objectName(), QStringLiteral("firmware"));
        QCOMPARE(bench.window->pageStack()->widget(2)->objectName(), QStringLiteral("alert"));
        for (const QString &command : std::as_const(commands))
            bench.invoke(command);
        QCOMPARE(bench.parts->log, calls);
        // Awaited, because the stack may take on its new index only after the slide. The log above
        // needs no waiting, as the slots have made their calls by then.
        QTRY_COMPARE_WITH_TIMEOUT(bench.window->pageStack()->currentIndex(), page, Timeout);
        QCOMPARE(bench.captionMode(), caption);
        // Only the row that stays in hub mode is checked for the caption text; the row that also
        // goes back has left that mode again.
        if (commands == QStringList{"zpLiveHubsClicked"})
            QCOMPARE(bench.window->findChild<QLabel *>(QStringLiteral("label_singleText"))->text(), message(210));
    }

    // Without the later parts the window still stands: empty pages, and commands that need them
    // leave the page and the tool bar as they are.
    void absentParts()
    {
        CustomWindow window(nullptr, quiet());
        QCOMPARE(window.pageStack()->count(), 3);
        // invokeMethod() returns false for an unknown name, so this also checks that each slot
        // exists. The ready slot is among them, and yet no lookup server may come up without a
        // device page.
        for (const char *slot : {"FirmwareUpdate_clciked", "zpAlertClicked", "zpLiveHubsClicked", "reporting_clicked",
                 "gen_config_file", "preferences_clicked", "slot_discardDuplicateDevices",
                 "slot_onDeviceManagerReady", "slot_onImportDeviceListClicked", "slot_onExportDeviceListClicked"})
            QVERIFY(QMetaObject::invokeMethod(&window, slot));
        QCOMPARE(window.pageStack()->currentIndex(), 0);
        QVERIFY(!window.findChild<QWidget *>(QStringLiteral("btnsPanel"))->isHidden());
        QVERIFY(!window.lookupServer());
        QCOMPARE(CustomWindow::instance(), &window);
    }

    void reportingDialog_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("calls");

        // The number of records decides the way they are added: a single one goes to the form,
        // opened and filled, while three go in as one bulk call without a form.
        QTest::newRow("one record opens the filled form") << 1 << true << QStringList{"dm:addDevice:127.0.48.1:1"};
        QTest::newRow("several are added in bulk") << 3 << true << QStringList{"dm:newDeviceBulk:3"};
        QTest::newRow("none adds nothing") << 0 << true << QStringList{};
        QTest::newRow("cancelled adds nothing") << 2 << false << QStringList{};
    }

    void reportingDialog()
    {
        QFETCH(int, records);
        QFETCH(bool, accepted);
        QFETCH(QStringList, calls);

        Bench bench;
        for (int i = 0; i < records; ++i) {
            auto record = DeviceManagerPage::pDeviceRecord(new Device::DefaultDeviceInfo);
            record->setValue(Info::e_Device_IP, QStringLiteral("127.0.48.%1").arg(i + 1));
            bench.parts->reported.append(record);
        }
        bench.parts->acceptReporting = accepted;
        bench.invoke(QStringLiteral("reporting_clicked"));
        // The dialog's own entry comes first in each row, so the rows that add nothing still prove
        // that the dialog was run.
        QCOMPARE(bench.parts->log, QStringList{"dialog:reporting:1"} + calls);
    }

    // Every ready signal recomputes import and export; the listener is told of the manager and
    // restarted once, and one lookup server serves the list.
    void deviceManagerReady()
    {
        Bench bench;
        const quint16 port = freeLoopbackPort();
        QVERIFY(port);
        // Set before the first ready signal, after which the server must be listening on just this
        // port.
        bench.window->setLookupServerAddress(QHostAddress::LocalHost, port);
        DeviceMenuButton *menu = bench.deviceMenu();

        Q_EMIT bench.parts->page.ui_ready();
        cmdTcpServer *server = bench.window->lookupServer();
        QVERIFY(server);
        QVERIFY(server->isListening());
        QCOMPARE(server->serverPort(), port);
        // The correction is set, here to off, before the listener is restarted.
        QCOMPARE(bench.parts->callsOf("listener"), (QStringList{"listener:ipCorrection:0", "listener:restart"}));
        QVERIFY(menu->importEnabled);
        // There is no group yet, so there is nothing to export, while the right to write already
        // allows an import.
        QVERIFY(!menu->exportEnabled);

        // Both conditions are turned round for the second signal: a group now exists and the right
        // to write is gone, so export must switch on and import off.
        bench.manager().addGroup(new Group);
        bench.manager().writable = false;
        Q_EMIT bench.parts->page.ui_ready();
        QCOMPARE(bench.window->lookupServer(), server);
        QVERIFY(!menu->importEnabled);
        QVERIFY(menu->exportEnabled);
        // Still the two calls from the first signal: the second one neither sets the correction
        // nor restarts the listener again.
        QCOMPARE(bench.parts->callsOf("listener").size(), 2);

        // Wired once: one call per device event, however many ready signals came.
        Q_EMIT bench.parts->page.deviceInstalled(nullptr);
        Q_EMIT bench.parts->page.deviceUninstalled(nullptr);
        Q_EMIT bench.parts->page.deviceIpChanged(nullptr);
        Q_EMIT bench.parts->page.deviceIdChanged(nullptr);
        QCOMPARE(bench.parts->callsOf("listener").mid(2),
            (QStringList{"listener:installed", "listener:uninstalled", "listener:ipChanged", "listener:idChanged"}));

        // With the backend holding the database, the list exchange stays as it was.
        bench.manager().backend = true;
        // Without the backend, these settings would switch import on and export off, the opposite
        // of what the menu shows now. Unchanged flags therefore prove that the signal did not
        // recompute them.
        bench.manager().writable = true;
        bench.manager().clearAllGroups();
        Q_EMIT bench.parts->page.ui_ready();
        QVERIFY(!menu->importEnabled);
        QVERIFY(menu->exportEnabled);

        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(client.waitForConnected(Timeout));
        client.write("getlist");
        QByteArray reply;
        // Each poll adds what has arrived to reply, and the wait ends with the first data or when
        // the peer disconnects. The event loop keeps turning meanwhile, which a blocking read
        // would not allow.
        QTRY_VERIFY_WITH_TIMEOUT(
            (reply += client.readAll(), !reply.isEmpty() || client.state() == QAbstractSocket::UnconnectedState),
            Timeout);
        // Collects what came in between the last poll and the end of the wait.
        reply += client.readAll();
        QVERIFY2(reply.contains("ZeloLookup"), reply.constData());
    }

    void splitAndKeep_data()
    {
        // kept is the index of the row whose device must stay, and -1 where no merge step is to be
        // examined; the description is then not looked at either.
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<int>("conflicting");
        QTest::addColumn<int>("consistent");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("description");

        QTest::newRow("none online: the first stays")
            << QStringList{"ZB-1|A|0|one", "ZB-1|A|0|two"} << 0 << 1 << 0 << "one | two";
        // The kept description comes first and the others follow in list order: "two" from the
        // kept device, then "one" and "three". The third device is online as well, but comes later
        // and is discarded.
        QTest::newRow("the first online one stays")
            << QStringList{"ZB-1|A|0|one", "ZB-1|A|1|two", "ZB-1|A|1|three"} << 0 << 1 << 1 << "two | one | three";
        QTest::newRow("empty kept description: no leading separator")
            << QStringList{"ZB-1|A|1|", "ZB-1|A|0|two"} << 0 << 1 << 0 << "two";
        QTest::newRow("empty discarded description adds nothing")
            << QStringList{"ZB-1|A|0|one", "ZB-1|A|0|", "ZB-1|A|0|three"} << 0 << 1 << 0 << "one | three";
        QTest::newRow("groups differ: in conflict") << QStringList{"ZB-1|A|0|x", "ZB-1|B|0|y"} << 1 << 0 << -1 << "";
        // The first two devices agree and only the third differs, so the whole set has to be
        // compared. An empty group counts as a group of its own and not as a match for A.
        QTest::newRow("a later device in another group")
            << QStringList{"ZB-1|A|0|x", "ZB-1|A|0|y", "ZB-1||0|z"} << 1 << 0 << -1 << "";
        QTest::newRow("single devices are no sets") << QStringList{"ZB-1|A|0|x", "ZB-2|A|0|y"} << 0 << 0 << -1 << "";
        // The members of a set need not be neighbours: ZB-1 is found in rows one and three, both
        // in group A, while the two ZB-2 devices differ in group.
        QTest::newRow("both kinds") << QStringList{"ZB-1|A|0|x", "ZB-2|A|0|y", "ZB-1|A|0|z", "ZB-2|B|0|w"} << 1 << 1
                                    << 0 << "x | z";
    }

    void splitAndKeep()
    {
        QFETCH(QStringList, devices);
        QFETCH(int, conflicting);
        QFETCH(int, consistent);
        QFETCH(int, kept);
        QFETCH(QString, description);

        TestManager manager;
        const QList<Device *> listed = listDevices(manager, devices);
        const auto sets = DuplicateMerge::splitDuplicateSets(DataStorageDeviceManager::groupDuplicateRecords(listed));
        QCOMPARE(sets.conflicting.size(), conflicting);
        QCOMPARE(sets.consistent.size(), consistent);
        const QList<DuplicateMerge::MergeStep> steps = DuplicateMerge::consistentMergeSteps(sets.consistent);
        QCOMPARE(steps.size(), consistent);
        if (kept < 0)
            return;
        // Rows that get here have exactly one consistent set, that of ZB-1, so the first step is
        // the one the row describes.
        QCOMPARE(steps.first().kept, listed.at(kept));
        QVERIFY(!steps.first().discarded.contains(listed.at(kept)));
        // The kept device and the discarded ones together must make up all devices with this id,
        // so none is forgotten and none is listed twice.
        QCOMPARE(steps.first().discarded.size() + 1, manager.findDevicesById(QStringLiteral("ZB-1")).size());
        QCOMPARE(DuplicateMerge::mergedDescription(steps.first()), description);
    }

    // The merge through the window: the question for consistent sets, the user's choice for sets
    // in conflict, the removal requests and the merged description, and IP correction paused
    // around it.
    void mergeThroughWindow_data()
    {
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("keptDescription");

        // The 1 fits both rows that ask, as each has one duplicate set with one device to give up.
        // The last two texts are those of the yes and no buttons.
        const QString question = QStringLiteral("question|%1|%2|%3|%4")
                                     .arg(message(224), message(225).arg(1), message(228), message(50));
        // The second device stays because it is the one online, although it is not the first. ZB-2
        // has no double and is left alone.
        QTest::newRow("merged on yes") << QStringList{"ZB-1|A|0|one", "ZB-1|A|1|two", "ZB-2|A|0|solo"} << true
                                       << question << QStringList{"127.0.48.2", "127.0.48.3"} << "two | one";
        QTest::newRow("kept apart on no")
            << QStringList{"ZB-1|A|0|one", "ZB-1|A|1|two"} << false << question
            << QStringList{"127.0.48.1", "127.0.48.2"} << "two";
        // The empty description means that none is compared, as nothing is merged here.
        QTest::newRow("no duplicates") << QStringList{"ZB-1|A|0|one", "ZB-2|A|0|two"} << true
                                       << QStringLiteral("information|%1|%2").arg(message(224), message(226))
                                       << QStringList{"127.0.48.1", "127.0.48.2"} << "";
    }

    void mergeThroughWindow()
    {
        QFETCH(QStringList, devices);
        QFETCH(bool, answer);
        QFETCH(QString, shown);
        QFETCH(QStringList, left);
        QFETCH(QString, keptDescription);

        Bench bench;
        const QList<Device *> listed = listDevices(bench.manager(), devices);
        bench.parts->fakePrompter.answerYes = answer;
        bench.invoke(QStringLiteral("slot_discardDuplicateDevices"));
        // Exactly one box may appear, and no removal has to be awaited for it.
        QCOMPARE(bench.parts->fakePrompter.shown, QStringList{shown});

        // Reads the list anew on each call, so the wait below can follow the removals as they
        // happen.
        const auto addresses = [&bench] {
            QStringList ips;
            for (const Device *device : bench.manager().deviceList())
                ips.append(device->getInfo(Info::e_Device_IP));
            return ips;
        };
        QTRY_COMPARE_WITH_TIMEOUT(addresses(), left, Timeout);
        // In both rows that ask, the second device is the one that stays, so its pointer is still
        // valid here. The first may have been destroyed by now.
        if (!keptDescription.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(listed.at(1)->getInfo(Info::e_Device_Description), keptDescription, Timeout);
        // Paused for the question; resumed at once when nothing is merged, else when the save ends.
        const QStringList correction = bench.parts->callsOf("listener");
        // TestManager runs no real save, so after yes no end of a save arrives and the pause is
        // left as the only entry.
        if (shown.startsWith(QLatin1String("question")))
            QCOMPARE(correction, answer ? QStringList{"listener:pause"} : (QStringList{"listener:pause", "listener:resume"}));
        else
            QCOMPARE(correction, QStringList{});
    }

    // Removals the manager refuses, at once or when its queue runs, cause no save, so no save end
    // would resume IP correction: the merge resumes it itself, and the records stay.
    void mergeRefusedResumesCorrection_data()
    {
        QTest::addColumn<bool>("refusedAtOnce");
        QTest::newRow("refused when asked") << true;
        QTest::newRow("refused when the queue runs") << false;
    }

    void mergeRefusedResumesCorrection()
    {
        QFETCH(bool, refusedAtOnce);

        Bench bench;
        listDevices(bench.manager(), {"ZB-1|A|0|one", "ZB-1|A|1|two"});
        bench.parts->fakePrompter.answerYes = true;
        // In the first case the right is already missing when the window asks for the removals; in
        // the second the requests are still accepted.
        bench.manager().writable = !refusedAtOnce;
        bench.invoke(QStringLiteral("slot_discardDuplicateDevices"));
        // No slide plays for this slot, so invoke() has not turned the event loop and accepted
        // requests are still waiting. Taking the right away now makes the manager refuse them when
        // the queue runs.
        bench.manager().writable = false;
        QTRY_COMPARE_WITH_TIMEOUT(bench.parts->callsOf("listener"),
            (QStringList{"listener:pause", "listener:resume"}), Timeout);
        QCOMPARE(bench.manager().deviceList().size(), 2);
    }

    // Sets in conflict go to the duplicate list: the device chosen stays, the others go, and the
    // consistent sets merge as well without a question. Cancelling the list changes nothing.
    void mergeConflictingSets()
    {
        Bench bench;
        const QList<Device *> listed =
            listDevices(bench.manager(), {"ZB-1|A|0|one", "ZB-1|B|0|two", "ZB-2|A|0|x", "ZB-2|A|0|y"});
        // No chooser is set yet, so this first run is the cancelled one; the second run below
        // starts from the same four devices.
        bench.invoke(QStringLiteral("slot_discardDuplicateDevices"));
        QCOMPARE(bench.parts->callsOf("dialog"), QStringList{"dialog:duplicates:1:1"});
        QCOMPARE(bench.manager().deviceList().size(), 4);
        QCOMPARE(bench.parts->callsOf("listener"), (QStringList{"listener:pause", "listener:resume"}));

        bench.parts->chooseDuplicates = [](const DuplicateRecords &conflicting, DuplicateRecords *kept,
                                            DuplicateRecords *discarded) {
            // Both results are filed under the key of the set they came from, which ties the kept
            // device to those it replaces.
            const quint32 key = conflicting.firstKey();
            const QList<Device *> set = *conflicting.first();
            kept->insert(key, DeviceManager::pDuplicateList::create(QList<Device *>{set.at(1)}));
            discarded->insert(key, DeviceManager::pDuplicateList::create(QList<Device *>{set.at(0)}));
        };
        bench.invoke(QStringLiteral("slot_discardDuplicateDevices"));
        // From ZB-1 the chosen second device is left. From ZB-2 it is the first, since neither is
        // online and the first one stays then.
        QTRY_COMPARE_WITH_TIMEOUT(bench.manager().deviceList(), (QList<Device *>{listed.at(1), listed.at(2)}), Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(listed.at(1)->getInfo(Info::e_Device_Description), QStringLiteral("two | one"), Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(listed.at(2)->getInfo(Info::e_Device_Description), QStringLiteral("x | y"), Timeout);
        // The list takes the place of the question, also for the consistent set, so no box is
        // shown in either run.
        QCOMPARE(bench.parts->fakePrompter.shown, QStringList{});
    }

    // A reload takes devices away while the duplicate list is open: the window merges and
    // removes only what is still there.
    void devicesLeavingDuringTheListAreLeftAlone()
    {
        Bench bench;
        const QList<Device *> listed =
            listDevices(bench.manager(), {"ZB-1|A|0|one", "ZB-1|B|0|two", "ZB-2|A|0|x", "ZB-2|A|0|y"});
        TestManager &manager = bench.manager();
        // Runs while the list counts as open. The choice is made first and the devices leave
        // afterwards, so kept still names a device that no longer exists when the window gets it
        // back.
        bench.parts->chooseDuplicates = [&manager, &listed](const DuplicateRecords &conflicting, DuplicateRecords *kept,
                                            DuplicateRecords *discarded) {
            const quint32 key = conflicting.firstKey();
            const QList<Device *> set = *conflicting.first();
            kept->insert(key, DeviceManager::pDuplicateList::create(QList<Device *>{set.at(1)}));
            discarded->insert(key, DeviceManager::pDuplicateList::create(QList<Device *>{set.at(0)}));
            // The chosen device and one of the consistent set leave as a reload removes them.
            for (Device *device : {listed.at(1), listed.at(3)}) {
                // Becomes null when the device is destroyed, which shows that it has really gone
                // and is not just off the list.
                const QPointer<Device> leaving = device;
                // Naming the class runs DeviceManager's own removal directly and passes by any
                // override in the classes derived from it.
                manager.DeviceManager::processRemoveRequest(
                    manager.takePendingResult(device, DeviceManager::e_RemoveRequest, true));
                QTRY_VERIFY_WITH_TIMEOUT(!leaving, Timeout);
            }
        };
        bench.invoke(QStringLiteral("slot_discardDuplicateDevices"));
        // Nothing is left to merge: the chosen ZB-1 device is gone, and ZB-2 has a single device
        // left. The window therefore reports that there are no duplicates.
        QCOMPARE(bench.parts->fakePrompter.shown,
                 QStringList{QStringLiteral("information|%1|%2").arg(message(224), message(226))});
        // The first device had been marked for discarding but must stay, because the device meant
        // to replace it has gone.
        QCOMPARE(bench.manager().deviceList(), (QList<Device *>{listed.at(0), listed.at(2)}));
        QCOMPARE(bench.parts->callsOf("listener"), (QStringList{"listener:pause", "listener:resume"}));
    }

    // Four lost connections in a row are borne silently, the fifth asks for a restart; a
    // sync-required in between starts the count again. One prompt at a time; the restart goes
    // through the program's seam once the prompt is closed.
    void restartPrompt()
    {
        Bench bench;
        FakePage &page = bench.parts->page;
        FakePrompter &prompter = bench.parts->fakePrompter;
        for (int i = 0; i < 4; ++i)
            Q_EMIT page.databaseConnectionDown();
        Q_EMIT page.databaseSyncRequired();
        QCOMPARE(bench.window->connectionFailures(), 0);
        // Eight losses in total by now, but no more than four in a row, so there is still no
        // prompt.
        for (int i = 0; i < 4; ++i)
            Q_EMIT page.databaseConnectionDown();
        QCOMPARE(prompter.shown, QStringList{});
        QVERIFY(!bench.window->findChild<QWidget *>(QStringLiteral("btn_sync"))->isHidden());

        // A loss reported while the prompt shows asks for no second one.
        prompter.duringCritical = [&page] { Q_EMIT page.databaseConnectionDown(); };
        // The fifth loss in a row. The hook reports a sixth while the prompt is open, and the list
        // must still hold a single entry.
        Q_EMIT page.databaseConnectionDown();
        const QString lost = QStringLiteral("critical|Zelo Fleet Console|") + message(81) + ", " + message(89);
        QCOMPARE(prompter.shown, QStringList{lost});
        // The restart must not happen inside the signal: it is absent right after the emit and
        // comes only once the event loop runs.
        QCOMPARE(bench.parts->callsOf("restart"), QStringList{});
        QTRY_COMPARE_WITH_TIMEOUT(bench.parts->callsOf("restart").size(), 1, Timeout);
        QVERIFY(bench.parts->log.indexOf("dm:ui_unInit") < bench.parts->log.indexOf("restart"));

        prompter.duringCritical = nullptr;
        // An expired session asks at once, without counting up to five, and gives another reason
        // in the same form of prompt.
        Q_EMIT page.databaseSessionExpired();
        QCOMPARE(prompter.shown.last(), QStringLiteral("critical|Zelo Fleet Console|") + message(88) + ", " + message(89));
        QTRY_COMPARE_WITH_TIMEOUT(bench.parts->callsOf("restart").size(), 2, Timeout);
    }

    void exportAndImport_data()
    {
        // prompts counts everything shown, the file dialog included: 1 is the dialog alone, 2 the
        // dialog and a warning, 0 neither of them.
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<int>("prompts");

        QTest::newRow("export cancelled") << "slot_onExportDeviceListClicked" << "" << true << 1;
        QTest::newRow("import cancelled") << "slot_onImportDeviceListClicked" << "" << true << 1;
        QTest::newRow("import of a file that cannot be opened")
            << "slot_onImportDeviceListClicked" << "/nonexistent/zelo-48/list.xml" << true << 2;
        // The marker stands for a path that is not known when the rows are built; the test
        // replaces it with a file in its own temporary folder.
        QTest::newRow("import of an empty file")
            << "slot_onImportDeviceListClicked" << "<empty file>" << true << 2;
        QTest::newRow("import not offered without the right to write")
            << "slot_onImportDeviceListClicked" << "/nonexistent/zelo-48/list.xml" << false << 0;
    }

    void exportAndImport()
    {
        QFETCH(QString, slot);
        QFETCH(QString, answer);
        QFETCH(bool, writable);
        QFETCH(int, prompts);

        QTemporaryDir folder;
        const bool emptyFile = answer == QLatin1String("<empty file>");
        if (emptyFile) {
            answer = folder.filePath(QStringLiteral("empty.xml"));
            QFile file(answer);
            // Opening for writing creates the file, and it stays at zero bytes because nothing is
            // written before it is closed at the end of the block.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        Bench bench;
        bench.manager().writable = writable;
        FakePrompter &prompter = bench.parts->fakePrompter;
        prompter.fileAnswer = answer;
        bench.invoke(slot);
        QCOMPARE(prompter.shown.size(), prompts);
        if (prompts == 0)
            return;
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The fields are the kind, the caption, the proposed path or folder, and the filter, in
        // the order in which the prompter joined them.
        const QStringList dialog = prompter.shown.first().split(u'|');
        if (slot.contains(QLatin1String("Export"))) {
            QCOMPARE(dialog.at(0), QStringLiteral("save"));
            QCOMPARE(dialog.at(1), message(256) + "...");
            // Proposed as Documents/ZeloFleetConsoleDeviceList_<yyyyMMdd-hhmmss>, without a suffix.
            QVERIFY2(QRegularExpression(QStringLiteral("^%1/ZeloFleetConsoleDeviceList_\\d{8}-\\d{6}$")
                                            .arg(QRegularExpression::escape(documents)))
                         .match(dialog.at(2))
                         .hasMatch(),
                qPrintable(dialog.at(2)));
            QCOMPARE(dialog.at(3), QStringLiteral("*.xml"));
        } else {
            QCOMPARE(dialog, (QStringList{"open", message(59), documents, message(260)}));
        }
        // The two failures must give different warnings: the one for a file that cannot be opened
        // names its path, the one for an empty file does not.
        if (prompts == 2 && emptyFile)
            // Refused as a bad device file, before anything reaches the manager.
            QCOMPARE(prompter.shown.at(1), QStringLiteral("warning|%1|%2").arg(message(261), message(269)));
        else if (prompts == 2)
            QCOMPARE(prompter.shown.at(1), QStringLiteral("warning|%1|%2").arg(message(60), message(62).arg(answer)));
    }

    void initialGeometry_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");

        // The window is centred on the available area by QRect::center(), which rounds down: x is
        // (0 + 1919) / 2 = 959 less 640, so 319, and y is (0 + 1039) / 2 = 519 less 384, so 135.
        QTest::newRow("large screen: capped at 1280 x 768")
            << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1920, 1040) << QRect(319, 135, 1280, 768);
        // The offset of the screen has to be carried along: x is (1920 + 3519) / 2 = 2719 less
        // 640, so 2079. Without it the window would open on the first screen.
        QTest::newRow("second screen to the right")
            << QRect(1920, 0, 1600, 900) << QRect(1920, 0, 1600, 860) << QRect(2079, 45, 1280, 768);
        // Below the cap the window takes about 95 % of the width and 92 % of the height, here 972
        // x 710, and is centred in the same way: 511 - 486 = 25 and 383 - 355 = 28.
        QTest::newRow("small screen: share of its size")
            << QRect(0, 0, 1024, 768) << QRect(0, 0, 1024, 768) << QRect(25, 28, 972, 710);
    }

    void initialGeometry()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        QCOMPARE(CustomWindow::initialGeometry(screen, available), expected);
    }

    // The window starts at the computed size, never below its minimum, and never above 1280 x 768.
    void startSize()
    {
        Bench bench;
        QScreen *screen = bench.window->screen();
        QVERIFY(screen);
        const QRect computed = CustomWindow::initialGeometry(screen->geometry(), screen->availableGeometry());
        // The minimum wins over the computed size: a 1024 x 768 screen gives 972 x 710, which
        // becomes 1000 x 720.
        QCOMPARE(bench.window->size(), computed.size().expandedTo(QSize(1000, 720)));
        QVERIFY(bench.window->width() <= qMax(1280, 1000) && bench.window->height() <= 768);
        QCOMPARE(bench.window->windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
        QVERIFY(bench.window->testAttribute(Qt::WA_TranslucentBackground));
    }

    void edgeCursor_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("cursor");

        // The positions refer to a window of 1200 x 800, whose last column is 1199 and last row
        // 799. The edge points thus lie three or four pixels inside, and 1196 is as far from the
        // right edge as 3 is from the left.
        QTest::newRow("left edge") << QPoint(3, 300) << int(Qt::SizeHorCursor);
        QTest::newRow("right edge") << QPoint(1196, 300) << int(Qt::SizeHorCursor);
        QTest::newRow("bottom edge") << QPoint(600, 795) << int(Qt::SizeVerCursor);
        QTest::newRow("bottom right corner") << QPoint(1196, 795) << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom left corner") << QPoint(3, 795) << int(Qt::SizeBDiagCursor);
        // The top edge does not resize, so even two pixels below it the cursor stays an arrow.
        QTest::newRow("no top edge") << QPoint(600, 2) << int(Qt::ArrowCursor);
        QTest::newRow("inside") << QPoint(600, 300) << int(Qt::ArrowCursor);
    }

    void edgeCursor()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, cursor);

        Bench bench;
        bench.window->setGeometry(100, 100, 1200, 800);
        // The event is made by hand and sent straight to the window, so the test needs neither a
        // real pointer nor a shown window.
        QHoverEvent hover(QEvent::HoverMove, pos, bench.window->mapToGlobal(pos), pos);
        QCoreApplication::sendEvent(bench.window.get(), &hover);
        QCOMPARE(int(bench.window->cursor().shape()), cursor);
    }

    // Dragging the left edge to the right narrows the window down to its minimum width and no
    // further; the right edge stays where it was.
    void leftEdgeDrag()
    {
        Bench bench;
        CustomWindow *window = bench.window.get();
        window->setGeometry(100, 100, 1200, 800);
        const QRect before = window->geometry();
        const QPoint grip(3, 300);
        // The hover comes before the press, as with a real pointer, so that the window can tell
        // which edge is being gripped.
        QHoverEvent enter(QEvent::HoverMove, grip, window->mapToGlobal(grip), grip);
        QCoreApplication::sendEvent(window, &enter);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(grip), window->mapToGlobal(QPointF(grip)), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);

        // 300 pixels to the right would leave a width of 900, below the minimum of 1000. The left
        // edge must therefore stop at x = 300, with the right one still at 1299.
        const QPoint dragged(grip.x() + 300, grip.y());
        QHoverEvent drag(QEvent::HoverMove, dragged, window->mapToGlobal(dragged), grip);
        QCoreApplication::sendEvent(window, &drag);
        QCOMPARE(window->geometry().width(), 1000);
        QCOMPARE(window->geometry().right(), before.right());
        // The same local point is mapped again after the window has moved, so its global x goes
        // from 403 to 603. The pointer really is further right, and still neither the width nor
        // the right edge may change.
        QHoverEvent further(QEvent::HoverMove, dragged, window->mapToGlobal(dragged), grip);
        QCoreApplication::sendEvent(window, &further);
        QCOMPARE(window->geometry().width(), 1000);
        QCOMPARE(window->geometry().right(), before.right());
    }

    // The first delegate that takes an event swallows it for the whole application: the ones
    // after it are not asked and the receiver never sees it.
    void globalHook()
    {
        Bench bench;
        const auto handler = CustomWindow::globalUiEventHandler();
        QVERIFY(handler);
        QCOMPARE(CustomWindow::globalUiEventHandler(), handler);
        TestDelegate taker(true);
        TestDelegate later(false);
        handler->addDelegate(&taker);
        // Added a second time on purpose: a delegate already known must not be entered twice.
        handler->addDelegate(&taker);
        handler->addDelegate(&later);

        CountingObject receiver;
        QEvent first(QEvent::User);
        QCoreApplication::sendEvent(&receiver, &first);
        QCOMPARE(taker.asked, 1);
        // The taker was added first and consumed the event, so the hook must stop there.
        QCOMPARE(later.asked, 0);
        QCOMPARE(receiver.received, 0);

        // One removal has to be enough despite the two additions. A second entry left behind would
        // swallow the next event, and the checks below would fail.
        handler->removeDelegate(&taker);
        QEvent second(QEvent::User);
        QCoreApplication::sendEvent(&receiver, &second);
        QCOMPARE(taker.asked, 1);
        QCOMPARE(later.asked, 1);
        QCOMPARE(receiver.received, 1);
        // The delegates are locals of this test, so the last one is taken out before its lifetime
        // ends and the handler keeps no pointer to it.
        handler->removeDelegate(&later);
    }
};

QTEST_MAIN(tst_CustomWindow)
#include "tst_customwindow.moc"
