#include <algorithm>
#include <memory>
#include <vector>

#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTest>
#include <QWidget>

#include "announcements/zplivecontrolbutton.h"
#include "announcements/zplivehubdevicelistui.h"
#include "command/datachannel/dataexchangehandler.h"
#include "command/interface/interactivecmdhandler.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/dmsubpageprovider.h"
#include "pages/devicemanager/groupitemui.h"
#include "pages/devicemanager/groupui.h"
#include "pages/devicemanager/support/pagefixture.h"
#include "peers/device/simulateddatachannel.h"
#include "peers/device/simulateddevicefleet.h"
#include "storage/zplivehub.h"
#include "widgets/listmenubutton.h"
#include "widgets/slidingstackedwidget.h"

using Info = Device::DeviceInfo;
using Action = ZpLiveManagerUI::HubAction;

namespace {

const QString Hub = QStringLiteral("Hall");
// The id the database file gives the first hub.
const QString HubId = QStringLiteral("1");
constexpr int Timeout = PageFixture::Timeout;
// Long enough that a queued hub action stays in the queue for the test to read.
constexpr int HeldActionMs = 600000;

// Counts the times a widget is hidden while it was shown.
class HideCounter final : public QObject
{
public:
    explicit HideCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::HideToParent)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

struct Member
{
    QString id;
    QString name;
    QString address;
};

// The hub record a member's data channel answers a hub query with.
QByteArray hubRecord(const QString &groupId, const QList<Member> &members)
{
    QJsonArray list;
    for (const Member &member : members)
        list.append(QJsonObject{{"deviceId", member.id}, {"deviceName", member.name}, {"ipAddress1", member.address},
                                {"ipAddress2", "0.0.0.0"}, {"ipAddress3", "0.0.0.0"}});
    const QJsonObject hub{{"groupName", Hub}, {"groupId", groupId}, {"moderatorId", ""}, {"description", ""},
                          {"groupMember", list}};
    return QJsonDocument(hub).toJson(QJsonDocument::Compact);
}

// The options the devices reported as done.
struct FinalReports
{
    static void collect(void *context, const QString &, bool, int status, int cmd, int, const QByteArray *)
    {
        if (status == 2)
            static_cast<FinalReports *>(context)->cmds.append(cmd);
    }
    QList<int> cmds;
};

} // namespace

static bool operator==(const Action &a, const Action &b)
{
    return a.type == b.type && a.args == b.args;
}

// The hub-session table inside the real device manager page: its counts of the rows' hub replies
// decide the controls, its actions become the manager's queued hub actions, its rebuilds run
// after the reporting listener has returned; and end to end against fleet devices that hold the
// hub on their data channels.
class tst_ZpLiveHubDeviceListUI : public QObject
{
    Q_OBJECT

private:
    PageFixture _page;
    std::unique_ptr<SimulatedDeviceFleet> _fleet;
    std::unique_ptr<SimulatedDeviceFleet> _hublessFleet;
    std::vector<std::unique_ptr<SimulatedDeviceFleet>> _modelFleets;

    DM *dm() const { return _page.dm.get(); }
    ZpLiveHubDeviceListUI *table() const { return qobject_cast<ZpLiveHubDeviceListUI *>(dm()->hubTable()); }
    ZpLiveHub *hub() const { return dm()->findZpLiveHub(Hub); }

    // The page over the stored members of one hub, the hub selected in the hub list and shown.
    bool openHub(const QList<StoredDevice> &members, int actionMs)
    {
        _page.close();
        if (!PageFixture::writeDatabase({}, {Hub}, members))
            return false;
        DM::setFirstLoad(false);
        if (!_page.open(int(members.size())))
            return false;
        dm()->setActionDelays(actionMs, actionMs == HeldActionMs ? HeldActionMs : 200, 5000);
        if (!table())
            return false;
        dm()->enterHubMode();
        if (!QTest::qWaitFor([this] { return dm()->hubItems().size() == 1; }, Timeout))
            return false;
        dm()->hubItems().constFirst()->click();
        auto *stack = qobject_cast<QStackedWidget *>(table()->parentWidget());
        return stack && stack->currentWidget() == table() && table()->table()->rowCount() == members.size();
    }
    // Members where nothing answers: their hub queries stay queued or fail at once.
    static QList<StoredDevice> storedMembers(int count, bool identified)
    {
        QList<StoredDevice> members;
        const int block = QRandomGenerator::global()->bounded(64, 250);
        for (int i = 1; i <= count; ++i) {
            const QString id = identified ? QStringLiteral("ZB-%1").arg(i) : QStringLiteral("Device %1").arg(i);
            members.append({QStringLiteral("127.1.%1.%2").arg(block).arg(i), id, QStringLiteral("room %1").arg(i), {},
                            Hub, {}});
        }
        return members;
    }
    // Enters the hub view and waits until its list has slid in. The slide's end rebuilds the hub
    // list and shows all hub devices, which drops a hub chosen while it ran.
    bool enterHubView()
    {
        auto *left = dm()->findChild<SlidingStackedWidget *>(QStringLiteral("stkLeft"));
        if (!left)
            return false;
        QSignalSpy slid(left, &SlidingStackedWidget::animationFinished);
        dm()->enterHubMode();
        return QTest::qWaitFor([&slid] { return !slid.isEmpty(); }, Timeout);
    }
    Device *device(int row) const { return table()->deviceAtRow(row); }
    void setHubField(int index, const QString &text)
    {
        hub()->info()->setValue(index, text);
        hub()->info()->commit();
    }
    bool startEnabled() const { return table()->sessionControl()->startControl()->isEnabled(); }
    bool sourceEnabled() const { return table()->sessionControl()->sourceControl()->isEnabled(); }
    static void report(Device *device, int cmd, int subopt, int status, bool failed, const QByteArray &data = {})
    {
        device->_wrapCallback(QStringLiteral("reply"), failed, status, cmd, subopt, data.isNull() ? nullptr : &data);
    }

private Q_SLOTS:
    void initTestCase()
    {
        PageFixture::setUpSuite(nullptr);
        DMHubTable::setFactory(&ZpLiveHubDeviceListUI::create);
        // A silent data channel fails its row within a second and a half.
        DataExchangeHandler::setDefaultTimeouts(1000, 1500);
    }
    void cleanup()
    {
        _page.close();
        _fleet.reset();
        _hublessFleet.reset();
        _modelFleets.clear();
    }
    void cleanupTestCase()
    {
        DMHubTable::setFactory(nullptr);
        DataExchangeHandler::setDefaultTimeouts(0, 0);
        QVERIFY(PageFixture::tearDownSuite());
    }

    // Selecting the hub shows its members and asks every member for the hub at once; the
    // controls wait for the answers.
    void selectingAHubShowsItsMembers()
    {
        QVERIFY(openHub(storedMembers(3, true), HeldActionMs));
        QCOMPARE(table()->table()->objectName(), QStringLiteral("ZpLiveHubDeviceListUI"));
        QCOMPARE(table()->table()->columnCount(), 7);
        QStringList names;
        for (int row = 0; row < 3; ++row) {
            names.append(table()->table()->item(row, ZpLiveHubDeviceListUI::e_NameColumn)->text());
            QCOMPARE(table()->deviceIndexOfRow(row), int(dm()->currentDevices()->indexOf(device(row))));
            QCOMPARE(table()->table()->item(row, ZpLiveHubDeviceListUI::e_ModeratorColumn)->text(), QStringLiteral("false"));
        }
        QCOMPARE(names, QStringList({"room 1", "room 2", "room 3"}));
        QCOMPARE(table()->deviceIndexOfRow(7), -1);
        QVERIFY(dm()->queuedActions().contains(Action{ZpLiveManagerUI::e_RetrieveHub, {Hub}}));
        QVERIFY(table()->syncButton()->isHidden());
        QVERIFY(!table()->controlButtons()->isEnabled());
        QVERIFY(!startEnabled());
        QVERIFY(!sourceEnabled());
        // Every member is a candidate of both menus, with "None" last.
        QCOMPARE(table()->sessionControl()->sourceControl()->text(), QStringLiteral("--------"));
    }

    // The rows' hub query outcomes, counted until every row has answered.
    void rowCodesDecideTheControls_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<bool>("identified");
        QTest::addColumn<bool>("syncShown");
        QTest::addColumn<bool>("syncEnabled");
        QTest::addColumn<bool>("controlsEnabled");
        QTest::addColumn<bool>("monitor");

        QTest::newRow("all matched") << QList<int>{0, 0, 0} << true << false << false << true << true;
        QTest::newRow("one mismatched") << QList<int>{0, 1, 0} << true << true << true << false << false;
        QTest::newRow("one failed") << QList<int>{2, 0, 0} << true << true << true << false << false;
        QTest::newRow("no identified member") << QList<int>{1, 0, 0} << false << true << false << false << false;
        QTest::newRow("one row still out") << QList<int>{0, 0} << true << false << false << false << false;
    }
    void rowCodesDecideTheControls()
    {
        QFETCH(QList<int>, codes);
        QFETCH(bool, identified);
        QFETCH(bool, syncShown);
        QFETCH(bool, syncEnabled);
        QFETCH(bool, controlsEnabled);
        QFETCH(bool, monitor);
        QVERIFY(openHub(storedMembers(3, identified), HeldActionMs));
        table()->on_btnRefresh_clicked();
        QVERIFY(!dm()->isStatusMonitorRunning());
        for (const int code : std::as_const(codes))
            table()->actionEventCallback(code, nullptr);
        QCOMPARE(!table()->syncButton()->isHidden(), syncShown);
        QCOMPARE(table()->syncButton()->isEnabled(), syncEnabled);
        QCOMPARE(table()->controlButtons()->isEnabled(), controlsEnabled);
        QCOMPARE(sourceEnabled(), controlsEnabled);
        // Start or stop waits for the members' application states.
        QVERIFY(!startEnabled());
        QCOMPARE(dm()->isStatusMonitorRunning(), monitor);
        QCOMPARE(dm()->monitoredHub(), monitor ? Hub : QString());
    }

    // Back-to-back Refreshes: a member's answer to the first one and its answer to the second
    // are one row's answer, so the verdict waits for the member that has not answered.
    void eachRowCountsOnceAfterBackToBackRefreshes()
    {
        QVERIFY(openHub(storedMembers(2, true), HeldActionMs));
        table()->on_btnRefresh_clicked();
        table()->on_btnRefresh_clicked();
        report(device(0), 256, 2, 3, true);
        report(device(0), 256, 2, 3, true);
        QCOMPARE(table()->failCount(), 1);
        QVERIFY(table()->syncButton()->isHidden());
        report(device(1), 256, 2, 3, true);
        QCOMPARE(table()->failCount(), 2);
        QVERIFY(!table()->syncButton()->isHidden());
        // The next Refresh counts every row again.
        table()->on_btnRefresh_clicked();
        report(device(1), 256, 2, 3, true);
        QCOMPARE(table()->failCount(), 1);
    }

    // Application states: one running member shows the stop control at once; "not running"
    // waits for every row.
    void applicationStatesSwitchTheSessionControl()
    {
        QVERIFY(openHub(storedMembers(3, true), HeldActionMs));
        table()->on_btnRefresh_clicked();
        ZpLiveControlButton *control = table()->sessionControl();
        control->setSessionState(0);
        const QByteArray idle("\0\0", 2);
        report(device(0), 258, 1, 2, false, idle);
        report(device(1), 258, 1, 2, false, idle);
        QVERIFY(!startEnabled());
        report(device(2), 258, 1, 2, false, idle);
        QVERIFY(startEnabled());
        QCOMPARE(control->sessionState(), 0);

        table()->on_btnRefresh_clicked();
        QVERIFY(!startEnabled());
        report(device(1), 258, 1, 2, false, QByteArray("\2\0", 2));
        QVERIFY(startEnabled());
        QCOMPARE(control->sessionState(), 1);
        // A failed state query counts as not running.
        table()->on_btnRefresh_clicked();
        control->setSessionState(0);
        for (int row = 0; row < 3; ++row)
            report(device(row), 258, 1, 3, true);
        QCOMPARE(table()->runningStates().size(), 3);
        QVERIFY(startEnabled());
        QCOMPARE(control->sessionState(), 0);
    }

    // Session and hub outcomes rebuild the table once, on a later pass, so the reporting
    // listener is never deleted inside its own report.
    void outcomesRebuildOnceAndLater()
    {
        QVERIFY(openHub(storedMembers(2, true), HeldActionMs));
        const QTableWidgetItem *before = table()->table()->item(0, ZpLiveHubDeviceListUI::e_MessageColumn);
        report(device(0), 257, 1, 2, false);
        report(device(1), 257, 2, 2, true);
        report(device(0), 256, 1, 2, false);
        QVERIFY(table()->isRebuildPending());
        QCOMPARE(table()->table()->item(0, ZpLiveHubDeviceListUI::e_MessageColumn), before);
        QVERIFY(table()->syncButton()->isHidden());
        QVERIFY(table()->controlButtons()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!table()->isRebuildPending(), Timeout);
        QVERIFY(table()->table()->item(0, ZpLiveHubDeviceListUI::e_MessageColumn) != before);
        // The rebuild ended with a Refresh.
        QVERIFY(!table()->controlButtons()->isEnabled());
        // A failed store offers Sync until the rebuild's Refresh hides it again. The members'
        // queries that Refresh sends may fail at once and offer it anew, so what counts is that
        // the Refresh hid it.
        report(device(1), 256, 1, 3, true);
        QVERIFY(!table()->syncButton()->isHidden());
        QVERIFY(table()->syncButton()->isEnabled());
        const HideCounter hidden(table()->syncButton());
        QTRY_VERIFY_WITH_TIMEOUT(!table()->isRebuildPending(), Timeout);
        QVERIFY(hidden.count > 0);

        // Leaving the hub view drops a rebuild that still waits: the devices are given back.
        report(device(0), 257, 1, 2, false);
        QVERIFY(table()->isRebuildPending());
        Device *first = device(0);
        dm()->leaveHubMode();
        QVERIFY(!table()->isRebuildPending());
        QVERIFY(!first->uiEventCallback.function);
    }

    // A hub event on a member's event hook refreshes the table, once the event loop is back;
    // other event kinds without a meaning here do nothing.
    void hubEventRefreshesTheTable()
    {
        QVERIFY(openHub(storedMembers(2, true), HeldActionMs));
        Device *first = device(0);
        QVERIFY(first->uiEventCallback.function);
        const auto refreshes = [this] {
            return std::count_if(dm()->queuedActions().cbegin(), dm()->queuedActions().cend(),
                                 [](const Action &a) { return a.type == ZpLiveManagerUI::e_RetrieveHub; });
        };
        const_cast<QList<Action> &>(dm()->queuedActions()).clear();
        first->uiEventCallback.function(first->uiEventCallback.context, first, 23, 0);
        QCoreApplication::processEvents();
        QCOMPARE(refreshes(), 0);
        first->uiEventCallback.function(first->uiEventCallback.context, first, 24, 7);
        QCOMPARE(refreshes(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(refreshes(), 1, Timeout);
    }

    // Each user action becomes one queued hub action; some are ignored.
    void actionsBecomeHubActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("moderator");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("args");

        const QString b8 = QStringLiteral("ZeloBeam-ZB-B8");
        const int none = -1;
        QTest::newRow("refresh") << "refresh" << b8 << "" << "" << int(ZpLiveManagerUI::e_RetrieveHub) << QStringList{Hub};
        QTest::newRow("sync") << "sync" << b8 << "" << "" << int(ZpLiveManagerUI::e_UpdateHub) << QStringList{Hub};
        QTest::newRow("start") << "start" << b8 << "" << "" << int(ZpLiveManagerUI::e_StartSession) << QStringList{Hub};
        QTest::newRow("stop") << "stop" << b8 << "" << "" << int(ZpLiveManagerUI::e_StopSession) << QStringList{Hub};
        QTest::newRow("source cell") << "source cell" << b8 << "" << "" << int(ZpLiveManagerUI::e_UpdateSource)
                                     << QStringList{Hub, "ZB-1"};
        QTest::newRow("source cell of the source") << "source cell" << b8 << "" << "ZB-1"
                                                   << int(ZpLiveManagerUI::e_UpdateSource) << QStringList{Hub, ""};
        for (const char *model : {"", "ZP-F17", "ZeloBeam-ZB-H38", "ZeloBeam-ZB-P61", "ZP-W41", "ZP-W42"})
            QTest::newRow(qPrintable(QStringLiteral("source cell of type %1").arg(model))) << "source cell" << model << ""
                                                                                        << "" << none << QStringList{};
        QTest::newRow("moderator cell") << "moderator cell" << "" << "" << "" << int(ZpLiveManagerUI::e_UpdateModerator)
                                        << QStringList{Hub, "ZB-1"};
        QTest::newRow("moderator cell of the moderator") << "moderator cell" << "" << "ZB-1" << ""
                                                         << int(ZpLiveManagerUI::e_UpdateModerator) << QStringList{Hub, ""};
        QTest::newRow("moderator menu: None") << "moderator none" << b8 << "ZB-2" << ""
                                              << int(ZpLiveManagerUI::e_UpdateModerator) << QStringList{Hub, ""};
        QTest::newRow("moderator menu: None again") << "moderator none" << b8 << "none" << "" << none << QStringList{};
        QTest::newRow("moderator menu: the moderator") << "moderator ZB-2" << b8 << "ZB-2" << "" << none << QStringList{};
        QTest::newRow("source menu: None") << "source none" << b8 << "" << "ZB-2" << int(ZpLiveManagerUI::e_UpdateSource)
                                           << QStringList{Hub, ""};
        QTest::newRow("source menu: the source") << "source ZB-2" << b8 << "" << "ZB-2" << none << QStringList{};
    }
    void actionsBecomeHubActions()
    {
        QFETCH(QString, action);
        QFETCH(QString, model);
        QFETCH(QString, moderator);
        QFETCH(QString, source);
        QFETCH(int, type);
        QFETCH(QStringList, args);
        QVERIFY(openHub(storedMembers(2, true), HeldActionMs));
        setHubField(ZpLiveHub::e_Moderator, moderator);
        setHubField(ZpLiveHub::e_Source, source);
        Device *first = _page.deviceById(QStringLiteral("ZB-1"));
        first->info()->setValue(Info::e_Device_FirmwareName, model);
        first->info()->commit();
        const int row = table()->rowOfDevice(first);
        QVERIFY(row >= 0);
        // Queued actions collapse: the queue starts empty.
        const_cast<QList<Action> &>(dm()->queuedActions()).clear();

        ZpLiveControlButton *control = table()->sessionControl();
        if (action == QLatin1String("refresh")) {
            table()->on_btnRefresh_clicked();
        } else if (action == QLatin1String("sync")) {
            table()->on_btnZpLiveSync_clicked();
            QVERIFY(!table()->syncButton()->isEnabled());
            QVERIFY(!table()->controlButtons()->isEnabled());
        } else if (action == QLatin1String("start") || action == QLatin1String("stop")) {
            control->setSessionState(action == QLatin1String("start") ? 0 : 1);
            control->on_btnStartControl_clicked();
        } else if (action == QLatin1String("source cell")) {
            table()->slot_onSourceClicked(row);
        } else if (action == QLatin1String("moderator cell")) {
            table()->slot_onModeratorClicked(row);
        } else if (action.startsWith(QLatin1String("moderator "))) {
            const QString id = action.mid(10);
            Q_EMIT table()->moderatorMenu()->onItemSelected(id == QLatin1String("none") ? QString() : id);
        } else {
            const QString id = action.mid(7);
            control->slot_onSourceSelected(id == QLatin1String("none") ? QString() : id);
        }

        QList<Action> expected;
        if (type != -1)
            expected.append({type, args});
        QList<Action> queued = dm()->queuedActions();
        queued.removeIf([](const Action &a) { return a.type == ZpLiveManagerUI::e_RetrieveStatus; });
        QCOMPARE(queued.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            QVERIFY(queued.at(i) == expected.at(i));
        // A source change waits for the save.
        const bool sourceChange = type == ZpLiveManagerUI::e_UpdateSource;
        QCOMPARE(table()->pendingSource(), sourceChange ? args.value(1) : QString());
        QCOMPARE(table()->pendingHubName(), sourceChange ? Hub : QString());
    }

    // A double-click on the moderator mark is one change, however often a status reply rewrites
    // the mark while the cell's placeholder editor is still open; the next double-click is
    // another.
    void moderatorMarkSurvivesAReplyWhileItsEditorIsOpen()
    {
        QVERIFY(openHub(storedMembers(2, true), HeldActionMs));
        Device *first = _page.deviceById(QStringLiteral("ZB-1"));
        const int row = table()->rowOfDevice(first);
        QVERIFY(row >= 0);
        const auto moderatorActions = [this] {
            QList<QStringList> found;
            for (const Action &action : dm()->queuedActions()) {
                if (action.type == ZpLiveManagerUI::e_UpdateModerator)
                    found.append(action.args);
            }
            return found;
        };
        const_cast<QList<Action> &>(dm()->queuedActions()).clear();
        QTableWidget *cells = table()->table();
        cells->editItem(cells->item(row, ZpLiveHubDeviceListUI::e_ModeratorColumn));
        QVERIFY(cells->indexWidget(cells->model()->index(row, ZpLiveHubDeviceListUI::e_ModeratorColumn)));
        QCOMPARE(moderatorActions(), (QList<QStringList>{{Hub, QStringLiteral("ZB-1")}}));

        // The hub takes the moderator, and the device's state reply marks it in its row.
        setHubField(ZpLiveHub::e_Moderator, QStringLiteral("ZB-1"));
        report(first, 258, 1, 2, false, QByteArray("\0\0", 2));
        QCOMPARE(cells->item(row, ZpLiveHubDeviceListUI::e_ModeratorColumn)->text(), QStringLiteral("true"));
        QCOMPARE(moderatorActions(), (QList<QStringList>{{Hub, QStringLiteral("ZB-1")}}));

        // The placeholder is gone by the next pass.
        const QModelIndex mark = cells->model()->index(row, ZpLiveHubDeviceListUI::e_ModeratorColumn);
        QTRY_VERIFY_WITH_TIMEOUT(!cells->indexWidget(mark), Timeout);
        const_cast<QList<Action> &>(dm()->queuedActions()).clear();
        cells->editItem(cells->item(row, ZpLiveHubDeviceListUI::e_ModeratorColumn));
        QCOMPARE(moderatorActions(), (QList<QStringList>{{Hub, QString()}}));
    }

    // A source change waits for the manager's save: a failed save drops it, a save that did not
    // take it keeps it, the save that holds it rebuilds the table.
    void pendingSourceFollowsTheSave()
    {
        QVERIFY(openHub(storedMembers(2, true), HeldActionMs));
        table()->slot_onZpliveChangeSource(QStringLiteral("ZB-2"));
        QCOMPARE(table()->pendingSource(), QStringLiteral("ZB-2"));
        table()->deviceManagerSaveDataFinished(3);
        QCOMPARE(table()->pendingSource(), QString());
        QCOMPARE(table()->pendingHubName(), QString());

        table()->slot_onZpliveChangeSource(QStringLiteral("ZB-2"));
        table()->deviceManagerSaveDataFinished(0);
        QCOMPARE(table()->pendingSource(), QStringLiteral("ZB-2"));

        Device *second = _page.deviceById(QStringLiteral("ZB-2"));
        second->info()->setValue(Info::e_Device_FirmwareName, QStringLiteral("ZeloBeam-ZB-B8"));
        second->info()->commit();
        const QTableWidgetItem *before = table()->table()->item(0, ZpLiveHubDeviceListUI::e_SourceColumn);
        setHubField(ZpLiveHub::e_Source, QStringLiteral("ZB-2"));
        table()->deviceManagerSaveDataFinished(0);
        QCOMPARE(table()->pendingSource(), QString());
        QVERIFY(table()->table()->item(0, ZpLiveHubDeviceListUI::e_SourceColumn) != before);
        const int row = table()->rowOfDevice(_page.deviceById(QStringLiteral("ZB-2")));
        QCOMPARE(table()->table()->item(row, ZpLiveHubDeviceListUI::e_SourceColumn)->text(), QStringLiteral("true"));
        QVERIFY(table()->sessionControl()->sourceControl()->text().startsWith(QStringLiteral("room 2 (")));
    }

    // The fleet as a new user runs it, imported by address and name, beside a device that takes
    // no part in hubs. The hub view's All Devices lists and counts the hub devices alone, the
    // editor offers them, the new hub reaches every member, and a session started on the chosen
    // source runs.
    void sessionOnTheImportedFleet()
    {
        const int block = QRandomGenerator::global()->bounded(64, 250);
        _fleet = std::make_unique<SimulatedDeviceFleet>();
        SimulatedDeviceFleet::Options options;
        options.count = 3;
        options.first = QHostAddress(QStringLiteral("127.3.%1.10").arg(block));
        options.hubs = true;
        QCOMPARE(_fleet->start(options), 3);
        _hublessFleet = std::make_unique<SimulatedDeviceFleet>();
        options.count = 1;
        options.first = QHostAddress(QStringLiteral("127.3.%1.20").arg(block));
        options.hubs = false;
        QCOMPARE(_hublessFleet->start(options), 1);
        QList<StoredDevice> imported;
        for (SimulatedDeviceFleet *fleet : {_fleet.get(), _hublessFleet.get()}) {
            fleet->forEachDevice([&imported](SimulatedDevice &device) {
                imported.append({device.address().toString(), {}, device.state().deviceName, {}, {}, {}});
            });
        }
        std::sort(imported.begin(), imported.end(), [](const StoredDevice &a, const StoredDevice &b) {
            return QHostAddress(a.ip).toIPv4Address() < QHostAddress(b.ip).toIPv4Address();
        });

        _page.close();
        QVERIFY(PageFixture::writeDatabase({}, {}, imported));
        DM::setFirstLoad(false);
        QVERIFY(_page.open(4));
        dm()->setActionDelays(10, 300, 5000);
        // The hub view opens while the devices still come online.
        dm()->enterHubMode();
        dm()->allDevicesItem()->click();
        // Every device known, the hub devices by their feature lists.
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QList<Device *> all = dm()->deviceList();
                return int(std::count_if(all.cbegin(), all.cend(), [](const Device *d) {
                           return d->isOnline() && d->isTypeVersionKnown() && d->waitActionState() == Device::e_NoWait;
                       })) == 4
                    && std::count_if(all.cbegin(), all.cend(), [](const Device *d) { return d->isZpLiveHubSupported(); }) == 3;
            },
            Timeout));
        QTRY_COMPARE_WITH_TIMEOUT(dm()->flatTable()->table()->rowCount(), 3, Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(dm()->allDevicesItem()->onlineCount(), 3, Timeout);
        QCOMPARE(dm()->allDevicesItem()->totalCount(), 3);
        // Unassigned Devices lists the devices of All Devices without a hub: not the one that
        // cannot join a hub.
        QCOMPARE(dm()->unassignedDevicesItem()->totalCount(), 3);
        dm()->unassignedDevicesItem()->click();
        QTRY_COMPARE_WITH_TIMEOUT(dm()->flatTable()->table()->rowCount(), 3, Timeout);
        dm()->allDevicesItem()->click();
        QTRY_COMPARE_WITH_TIMEOUT(dm()->flatTable()->table()->rowCount(), 3, Timeout);

        // The editor of a new hub offers the three; all of them join it.
        dm()->ui_showGroupUI(-1);
        auto *editor = qobject_cast<GroupUI *>(dm()->subPage(DMSubPageProvider::e_GroupEditor));
        QVERIFY(editor);
        auto *offered = editor->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        QCOMPARE(offered->rowCount(), 3);
        for (int row = 0; row < 3; ++row)
            offered->item(row, GroupUI::e_CheckColumn)->setData(Qt::CheckStateRole, Qt::Checked);
        editor->findChild<QLineEdit *>(QStringLiteral("lineEdit_name"))->setText(Hub);
        editor->findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(dm()->devicesOfGroupOrHub(Hub).size(), 3, Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(dm()->hubItems().size(), 1, Timeout);

        // The new hub went to its first member, which passed it on: every row matches.
        dm()->hubItems().constFirst()->click();
        QTRY_COMPARE_WITH_TIMEOUT(table()->table()->rowCount(), 3, Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(table()->okCount(), 3, Timeout);
        QVERIFY(table()->syncButton()->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(sourceEnabled(), Timeout);

        // The first row's device becomes the source; the session starts on it.
        const QString source = device(0)->getInfo(Info::e_Device_ID);
        table()->slot_onZpliveChangeSource(source);
        QTRY_COMPARE_WITH_TIMEOUT(hub()->info()->value(ZpLiveHub::e_Source), source, Timeout);
        QTRY_VERIFY_WITH_TIMEOUT(startEnabled() && table()->pendingSource().isEmpty(), Timeout);
        QCOMPARE(table()->sessionControl()->sessionState(), 0);
        table()->sessionControl()->startControl()->click();
        // The start is followed by a rebuild whose Refresh holds the control until the members
        // have told their state again: the session runs and can be stopped once that is in.
        QTRY_VERIFY_WITH_TIMEOUT(table()->sessionControl()->sessionState() == 1 && startEnabled()
                                     && !table()->isRebuildPending(),
                                 Timeout);
    }

    // A new hub of one device of each of three models, as a new user makes it: opened, every row
    // answers its hub query without an error, whatever the model and firmware.
    void newHubOfMixedModelsOpensWithoutErrors()
    {
        const int block = QRandomGenerator::global()->bounded(64, 250);
        const QList<QPair<QString, QString>> models = {{QStringLiteral("ZeloBeam-ZB-B8"), QStringLiteral("3.1.0")},
                                                       {QStringLiteral("ZeloBeam-ZB-E21"), QStringLiteral("3.1.2.7")},
                                                       {QStringLiteral("ZeloBeam-ZB-H52"), QStringLiteral("3.1.0")}};
        QList<StoredDevice> imported;
        for (qsizetype i = 0; i < models.size(); ++i) {
            auto fleet = std::make_unique<SimulatedDeviceFleet>();
            SimulatedDeviceFleet::Options options;
            options.first = QHostAddress(QStringLiteral("127.4.%1.%2").arg(block).arg(10 + i));
            options.model = models.at(i).first;
            options.firmware = models.at(i).second;
            options.hubs = true;
            QCOMPARE(fleet->start(options), 1);
            fleet->forEachDevice([&imported](SimulatedDevice &device) {
                imported.append({device.address().toString(), {}, device.state().deviceName, {}, {}, {}});
            });
            _modelFleets.push_back(std::move(fleet));
        }

        _page.close();
        QVERIFY(PageFixture::writeDatabase({}, {}, imported));
        DM::setFirstLoad(false);
        QVERIFY(_page.open(3));
        dm()->setActionDelays(10, 300, 5000);
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QList<Device *> all = dm()->deviceList();
                return int(std::count_if(all.cbegin(), all.cend(), [](const Device *d) {
                           return d->isOnline() && d->isTypeVersionKnown() && d->isZpLiveHubSupported()
                               && d->waitActionState() == Device::e_NoWait;
                       })) == 3;
            },
            Timeout));
        QVERIFY(enterHubView());
        dm()->ui_showGroupUI(-1);
        auto *editor = qobject_cast<GroupUI *>(dm()->subPage(DMSubPageProvider::e_GroupEditor));
        QVERIFY(editor);
        auto *offered = editor->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        QTRY_COMPARE_WITH_TIMEOUT(offered->rowCount(), 3, Timeout);
        for (int row = 0; row < 3; ++row)
            offered->item(row, GroupUI::e_CheckColumn)->setData(Qt::CheckStateRole, Qt::Checked);
        editor->findChild<QLineEdit *>(QStringLiteral("lineEdit_name"))->setText(Hub);
        editor->findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(dm()->hubItems().size(), 1, Timeout);

        dm()->hubItems().constFirst()->click();
        QTRY_COMPARE_WITH_TIMEOUT(table()->table()->rowCount(), 3, Timeout);
        const auto rows = [this] {
            QStringList texts;
            for (int row = 0; row < table()->table()->rowCount(); ++row) {
                const QTableWidgetItem *status = table()->table()->item(row, ZpLiveHubDeviceListUI::e_MessageColumn);
                texts << QStringLiteral("%1 %2 \"%3\" %4")
                             .arg(device(row)->getInfo(Info::e_Device_FirmwareName), device(row)->getInfo(Info::e_Device_IP),
                                  status ? status->text() : QString(),
                                  status ? status->foreground().color().name() : QString());
            }
            return texts.join(QStringLiteral("; ")).toUtf8();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(table()->okCount() + table()->mismatchCount() + table()->failCount() == 3,
                                  rows().constData(), Timeout);
        QVERIFY2(table()->okCount() == 3, rows().constData());
        for (int row = 0; row < 3; ++row) {
            const QTableWidgetItem *status = table()->table()->item(row, ZpLiveHubDeviceListUI::e_MessageColumn);
            QVERIFY2(!status || status->text().isEmpty() || status->foreground().color() != QColor(Qt::red),
                     rows().constData());
        }
    }

    // Five fleet members hold the hub on their data channels; one never answers. Four rows match,
    // the silent one fails in red, Sync is offered, and Sync stores the new hub on the first
    // online member.
    void endToEndAgainstTheFleet()
    {
        _fleet = std::make_unique<SimulatedDeviceFleet>();
        SimulatedDeviceFleet::Options options;
        options.count = 5;
        options.first = QHostAddress(QStringLiteral("127.2.%1.10").arg(QRandomGenerator::global()->bounded(64, 250)));
        options.dataChannels = true;
        options.model = QStringLiteral("ZeloBeam-ZB-H52");
        QCOMPARE(_fleet->start(options), 5);
        QList<Member> members;
        QList<StoredDevice> stored;
        _fleet->forEachDevice([&](SimulatedDevice &device) {
            members.append({device.state().deviceId, device.state().deviceName, device.address().toString()});
        });
        std::sort(members.begin(), members.end(), [](const Member &a, const Member &b) {
            return QHostAddress(a.address).toIPv4Address() < QHostAddress(b.address).toIPv4Address();
        });
        for (const Member &member : std::as_const(members))
            stored.append({member.address, member.id, member.name, {}, Hub, {}});
        const QByteArray record = hubRecord(HubId, members);
        _fleet->forEachDevice([&record](SimulatedDevice &device) {
            // No enciphered command channel; the feature list opens the app-service port.
            device.state().deviceIdFlag = 'D';
            device.dataChannel()->setContent(105, 0, "{\"appss_support\":true}");
            device.dataChannel()->setContent(256, 2, record);
        });
        const QHostAddress silent(members.last().address);

        _page.close();
        QVERIFY(PageFixture::writeDatabase({}, {Hub}, stored));
        DM::setFirstLoad(false);
        QVERIFY(_page.open(5));
        dm()->setActionDelays(10, 60000, 5000);
        const auto settled = [](const Device *d) {
            return d->isOnline() && d->isTypeVersionKnown() && d->cryptoSessionState() != 1
                && d->waitActionState() == Device::e_NoWait;
        };
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QList<Device *> all = dm()->deviceList();
                return std::all_of(all.cbegin(), all.cend(), settled);
            },
            Timeout));
        // The app-service port opens with the feature list.
        FinalReports reports;
        for (Device *device : dm()->deviceList()) {
            device->setReplyCallback({&FinalReports::collect, &reports}, InteractiveCmdHandler::AllCodes, nullptr);
            device->commandHandler(Device::e_LegacyHandler)->queryFeatureList();
        }
        QTRY_COMPARE_WITH_TIMEOUT(reports.cmds.count(105), 5, Timeout);
        for (Device *device : dm()->deviceList())
            device->setReplyCallback({}, InteractiveCmdHandler::AllCodes, nullptr);
        // The app service runs its own session, keyed with the device's id as the console keys it.
        _fleet->forEachDevice([](SimulatedDevice &device) { device.dataChannel()->setSessionKeyText(device.state().deviceId); });
        QVERIFY(_fleet->setDataChannelFault(silent, SimulatedDeviceFleet::DataChannelFault::Silent));
        dm()->enterHubMode();
        QTRY_COMPARE_WITH_TIMEOUT(dm()->hubItems().size(), 1, Timeout);
        dm()->hubItems().constFirst()->click();
        QTRY_COMPARE_WITH_TIMEOUT(table()->table()->rowCount(), 5, Timeout);

        QTRY_COMPARE_WITH_TIMEOUT(table()->failCount(), 1, Timeout);
        QCOMPARE(table()->okCount(), 4);
        QCOMPARE(table()->mismatchCount(), 0);
        Device *quiet = nullptr;
        for (Device *device : dm()->deviceList()) {
            if (device->getInfo(Info::e_Device_IP) == silent.toString())
                quiet = device;
        }
        const int quietRow = table()->rowOfDevice(quiet);
        QVERIFY(quietRow >= 0);
        const QTableWidgetItem *failure = table()->table()->item(quietRow, ZpLiveHubDeviceListUI::e_MessageColumn);
        QVERIFY(!failure->text().isEmpty());
        QCOMPARE(failure->foreground().color(), QColor(Qt::red));
        QVERIFY(!table()->syncButton()->isHidden());
        QVERIFY(table()->syncButton()->isEnabled());
        QVERIFY(!table()->controlButtons()->isEnabled());

        table()->syncButton()->click();
        // The manager gives the hub a new id and stores it on the first online member.
        QTRY_VERIFY_WITH_TIMEOUT(hub()->info()->value(ZpLiveHub::e_HubId) != HubId, Timeout);
        const QString newId = hub()->info()->value(ZpLiveHub::e_HubId);
        QByteArray held;
        const auto firstHolds = [&] {
            _fleet->withDevice(QHostAddress(members.first().address),
                               [&held](SimulatedDevice &device) { held = device.dataChannel()->content(256, 2); });
            return held.contains(newId.toUtf8());
        };
        QTRY_VERIFY_WITH_TIMEOUT(firstHolds(), Timeout);
        QVERIFY2(held.contains(members.at(1).id.toUtf8()), held.constData());
    }
};

QTEST_MAIN(tst_ZpLiveHubDeviceListUI)
#include "tst_zplivehubdevicelistui.moc"
