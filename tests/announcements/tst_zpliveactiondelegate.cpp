/*
 * Feeds synthetic device replies to a reply listener and checks what it leaves behind: status text
 * and colour, moderator mark, role highlights, running state and result code. Qt Test calls init
 * before each test or data row, which builds a fresh device, hub and role widget and installs the
 * listener. The tests then push a report through the device's _wrapCallback and read the shared
 * members. The table items are plain members that outlive a run, so init puts them back to a known
 * state, and cleanup tears down the device before the objects its listener points to.
 */
#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTableWidgetItem>
#include <QTest>

#include <memory>

#include "announcements/zpliveactiondelegate.h"
#include "announcements/zpliveactionsitemwidget.h"
#include "core/messages.h"
#include "core/timercallback.h"
#include "device/device.h"
#include "devopt/genericerror.h"
#include "legacy/operationstatusmsg.h"
#include "storage/zplivehub.h"

using namespace __ZpLiveHubDeviceListUI;

namespace {

using Info = Device::DeviceInfo;

const QString HubId = QStringLiteral("{hub-1}");
const QString DeviceId = QStringLiteral("ZB-7");
const QString Address = QStringLiteral("127.0.0.7");

// The hub record a device answers a hub query with.
QByteArray hubRecord(const QString &groupId, const QString &memberId, const QString &memberAddress)
{
    QJsonObject member{{"deviceId", memberId}, {"deviceName", "Room"}, {"ipAddress1", "0.0.0.0"},
                       {"ipAddress2", memberAddress}, {"ipAddress3", "0.0.0.0"}};
    // The moderatorId stays empty, so the "true" expected for a matching record cannot come from
    // this field; init gives the hub DeviceId as its moderator.
    QJsonObject hub{{"groupName", "Hall"}, {"groupId", groupId}, {"moderatorId", ""}, {"description", ""},
                    {"groupMember", QJsonArray{member}}};
    return QJsonDocument(hub).toJson(QJsonDocument::Compact);
}

QByteArray appState(char first, char second)
{
    // Starting from a QByteArray makes each + append one byte instead of adding two chars as
    // integers. appState(2, 0) gives the bytes 02 00, not the digits "20".
    return QByteArray() + first + second;
}

// Receives the listener's callbacks, which are a function pointer plus a void context, hence the
// static functions that cast back.
struct Results
{
    static void record(void *context, int code, const QByteArray *)
    {
        static_cast<Results *>(context)->codes.append(code);
    }
    static void progress(void *context) { ++static_cast<Results *>(context)->progressCalls; }
    // Kept as a list rather than the last code, so a result reported twice is noticed as well as
    // one never reported.
    QList<int> codes;
    int progressCalls = 0;
};

} // namespace

// One hub row's listener fed with the reports a device's handler gives, decoded through the
// device's own reply parsers.
class tst_ZpLiveActionDelegate : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Device> _device;
    std::unique_ptr<ZpLiveHub> _hub;
    std::unique_ptr<ZpLiveActionsItemWidget> _role;
    QTableWidgetItem _status;
    QTableWidgetItem _moderator;
    QSharedPointer<TimerCallback> _timer;
    RunningStates _running;
    Results _results;
    // Not owned here and never deleted by the test; it must not be used once the device has
    // dropped its listener.
    ZpLiveActionDelegate *_listener = nullptr;

    static QString message(int id) { return Messages::getInstance()->get(id); }
    // Looked up anew on each call, so after _hub is reset the listener gets null instead of a
    // stale pointer.
    static const ZpLiveHub *hubOf(void *context) { return static_cast<tst_ZpLiveActionDelegate *>(context)->_hub.get(); }

private Q_SLOTS:
    void init()
    {
        auto *info = new Device::DefaultDeviceInfo;
        info->setValue(Info::e_Device_IP, Address);
        info->setValue(Info::e_Device_ID, DeviceId);
        info->commit();
        _device = std::make_unique<Device>(nullptr, info);
        _hub = std::make_unique<ZpLiveHub>();
        _hub->setInfoValue(Group::e_Name, QStringLiteral("Hall"));
        _hub->setInfoValue(ZpLiveHub::e_HubId, HubId);
        _hub->setInfoValue(ZpLiveHub::e_Moderator, DeviceId);
        _role = std::make_unique<ZpLiveActionsItemWidget>();
        _status.setText(QString());
        _status.setForeground(QColor(Qt::blue));
        _moderator.setText(QStringLiteral("false"));
        _timer = QSharedPointer<TimerCallback>::create();
        _running.clear();
        _results = Results();
        _listener = new ZpLiveActionDelegate(&_status, &_moderator, _device.get(), _role.get(),
                                             {&tst_ZpLiveActionDelegate::hubOf, this}, _timer, &_running);
        // Both callbacks are set before install, so the first report already finds them.
        _listener->resultCallback = {&Results::record, &_results};
        _listener->progressCallback = {&Results::progress, &_results};
        QVERIFY(ZpLiveActionDelegate::install(_device.get(), _listener));
    }

    void cleanup()
    {
        // The device goes first because its listener holds raw pointers to the role widget, the
        // items and the running map, and reaches the hub through this object.
        _device.reset();
        _listener = nullptr;
        _role.reset();
        _hub.reset();
        _timer.reset();
    }

    void reportBecomesRowState_data()
    {
        QTest::addColumn<int>("cmd");
        QTest::addColumn<int>("subopt");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QByteArray>("data");
        // What the device reports; "shown" below is what the row must display, and the two differ
        // wherever the listener substitutes its own message or blanks the cell.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("red");
        QTest::addColumn<QString>("moderator");
        // Highlights of screen, receiver and moderator after the report, as "SRM" with - for off.
        QTest::addColumn<QString>("highlights");
        // -1: no entry for the device, else 0 or 1.
        QTest::addColumn<int>("running");

        const QString conflict = message(218);
        QTest::newRow("hub record matches") << 256 << 2 << 1 << false << hubRecord(HubId, DeviceId, Address)
                                            << "Hub found" << 0 << "Hub found" << false << "true" << "--M" << -1;
        QTest::newRow("another hub id") << 256 << 2 << 1 << false << hubRecord("{other}", DeviceId, Address)
                                        << "Hub found" << 1 << conflict << true << "false" << "---" << -1;
        QTest::newRow("listed under another address")
            << 256 << 2 << 1 << false << hubRecord(HubId, DeviceId, "127.0.0.70") << "Hub found" << 1 << conflict
            << true << "false" << "---" << -1;
        // The reported text is empty here, yet the conflict message must still appear.
        QTest::newRow("another device listed") << 256 << 2 << 1 << false << hubRecord(HubId, "ZB-8", Address)
                                               << "" << 1 << conflict << true << "false" << "---" << -1;
        QTest::newRow("unreadable hub record") << 256 << 2 << 1 << false << QByteArray("{not json")
                                               << "Hub found" << 1 << message(45) << true << "false" << "---" << -1;
        // A failed query says nothing about membership, so the moderator mark stays at "keep",
        // unlike the conflicts above that set it to "false".
        QTest::newRow("hub query failed") << 256 << 2 << 3 << true << QByteArray() << "Timed out" << 2
                                          << "Timed out" << true << "keep" << "---" << -1;
        QTest::newRow("hub query timed out without words") << 256 << 2 << 0 << true << QByteArray() << "" << 2
                                                           << message(45) << true << "keep" << "---" << -1;
        QTest::newRow("hub stored") << 256 << 1 << 2 << false << QByteArray() << "Stored" << 3 << "Stored" << false
                                    << "keep" << "---" << -1;
        QTest::newRow("hub store failed, generic 19 keeps the text")
            << 256 << 1 << 3 << true << QByteArray() << DevDef::formatGenericError(19) << 4
            << DevDef::formatGenericError(19) << true << "keep" << "---" << -1;
        QTest::newRow("hub store failed, generic 3 gives its text")
            << 256 << 1 << 3 << true << QByteArray() << DevDef::formatGenericError(3) << 4
            << getGeneralErrorMsg(3) << true << "keep" << "---" << -1;
        QTest::newRow("session started") << 257 << 1 << 2 << false << QByteArray() << "Started" << 5 << "Started"
                                         << false << "keep" << "---" << -1;
        QTest::newRow("session stop failed") << 257 << 2 << 3 << true << QByteArray() << "No" << 8 << "No" << true
                                             << "keep" << "---" << -1;
        // Bytes 2, 2 light the screen, 2, 0 the receiver and 0, 0 neither. A readable state blanks
        // the status text and stores 1 or 0 in the running map.
        QTest::newRow("screen") << 258 << 1 << 2 << false << appState(2, 2) << "State" << 9 << "" << false << "true"
                                << "S-M" << 1;
        QTest::newRow("receiver") << 258 << 1 << 2 << false << appState(2, 0) << "State" << 9 << "" << false
                                  << "true" << "-RM" << 1;
        QTest::newRow("idle") << 258 << 1 << 2 << false << appState(0, 0) << "State" << 9 << "" << false << "true"
                              << "--M" << 0;
        // One byte is too short for the two-byte state: the code becomes 10, the text stays in red
        // and the device is entered as not running.
        QTest::newRow("unreadable state") << 258 << 1 << 2 << false << QByteArray("\x02", 1) << "State" << 10
                                          << "State" << true << "false" << "---" << 0;
        // No data at all differs from short data: the result is still 9, and no running entry is
        // made.
        QTest::newRow("final state without data") << 258 << 1 << 2 << false << QByteArray() << "State" << 9 << ""
                                                  << false << "true" << "--M" << -1;
        QTest::newRow("state query failed") << 258 << 1 << 3 << true << QByteArray() << "Failed" << 10 << "Failed"
                                            << true << "false" << "---" << 0;
    }

    void reportBecomesRowState()
    {
        QFETCH(int, cmd);
        QFETCH(int, subopt);
        QFETCH(int, status);
        QFETCH(bool, failed);
        QFETCH(QByteArray, data);
        QFETCH(QString, text);
        QFETCH(int, code);
        QFETCH(QString, shown);
        QFETCH(bool, red);
        QFETCH(QString, moderator);
        QFETCH(QString, highlights);
        QFETCH(int, running);

        // A report that does not decide the moderator leaves the mark as it was.
        _moderator.setText(QStringLiteral("keep"));
        // Rows built with a default QByteArray() are null and pass a null pointer, meaning a
        // report without data.
        _device->_wrapCallback(text, failed, status, cmd, subopt, data.isNull() ? nullptr : &data);

        QCOMPARE(_results.codes, QList<int>{code});
        QCOMPARE(_status.text(), shown);
        // The colour means nothing on an empty cell, so it is compared only when text is expected.
        if (!shown.isEmpty())
            QCOMPARE(_status.foreground().color(), red ? QColor(Qt::red) : QColor(Qt::blue));
        QCOMPARE(_moderator.text(), moderator);
        // The QString around the first letter makes the following + join text rather than add char
        // values.
        const QString marks = QString(_role->isActionHighlighted(0) ? 'S' : '-')
                              + (_role->isActionHighlighted(1) ? 'R' : '-')
                              + (_role->isActionHighlighted(2) ? 'M' : '-');
        QCOMPARE(marks, highlights);
        // value() alone would return false for a missing device, so contains() keeps "no entry"
        // (-1) apart from "not running" (0).
        QCOMPARE(_running.contains(_device.get()) ? int(_running.value(_device.get())) : -1, running);
    }

    // The hub leaves the manager while its rows still listen: a late reply finds no hub, so
    // nothing matches it, and nothing reads the freed hub.
    void lateReplyAfterTheHubLeft_data()
    {
        QTest::addColumn<int>("cmd");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("moderator");
        // The same bytes give "true" in the "screen" row, where the hub still exists.
        QTest::newRow("application state") << 258 << appState(2, 2) << 9 << "false";
        QTest::newRow("hub record") << 256 << hubRecord(HubId, DeviceId, Address) << 1 << "false";
    }

    void lateReplyAfterTheHubLeft()
    {
        QFETCH(int, cmd);
        QFETCH(QByteArray, data);
        QFETCH(int, code);
        QFETCH(QString, moderator);
        _hub.reset();
        // Rebuilds the status and subopt pairs of the main table: 2 and 1 for command 258, 1 and 2
        // for the hub query.
        _device->_wrapCallback(QStringLiteral("State"), false, cmd == 258 ? 2 : 1, cmd, cmd == 258 ? 1 : 2, &data);
        QCOMPARE(_results.codes, QList<int>{code});
        QCOMPARE(_moderator.text(), moderator);
        QVERIFY(!_role->isActionHighlighted(2));
    }

    // A report in progress of a hub store or a session start or stop empties the whole status
    // column through the page, and tells no result.
    void progressReportsClearTheColumn_data()
    {
        QTest::addColumn<int>("cmd");
        QTest::addColumn<int>("subopt");
        QTest::newRow("hub store") << 256 << 1;
        QTest::newRow("session start") << 257 << 1;
        QTest::newRow("session stop") << 257 << 2;
    }

    void progressReportsClearTheColumn()
    {
        QFETCH(int, cmd);
        QFETCH(int, subopt);
        // Status 1 is progress for these three commands, whereas the hub query in the main table
        // already yields a result with it.
        _device->_wrapCallback(QStringLiteral("Sending"), false, 1, cmd, subopt, nullptr);
        QCOMPARE(_results.progressCalls, 1);
        QVERIFY(_results.codes.isEmpty());
    }

    // A blue note goes after the clearing interval; a red error stays.
    void blueTextIsCleared()
    {
        _listener->statusClearMs = 50;
        _device->_wrapCallback(QStringLiteral("Stored"), false, 2, 256, 1, nullptr);
        QCOMPARE(_status.text(), QStringLiteral("Stored"));
        // Polls for up to two seconds, so a slow machine does not fail the 50 ms clear.
        QTRY_COMPARE_WITH_TIMEOUT(_status.text(), QString(), 2000);

        _device->_wrapCallback(QStringLiteral("Refused"), true, 3, 257, 1, nullptr);
        QCOMPARE(_status.text(), QStringLiteral("Refused"));
        // Three clearing intervals, long enough for a wrongly scheduled clear to have run.
        QTest::qWait(150);
        QCOMPARE(_status.text(), QStringLiteral("Refused"));
        QVERIFY(!_timer->timer.isActive());
    }

    // The page rebuilds its rows from inside the result callback, which replaces this listener:
    // the listener must not touch itself afterwards, and a replaced listener leaves the shared
    // timer without a call into it.
    void listenerMayGoInsideItsCallback()
    {
        struct Rebuild
        {
            static void replace(void *context, int, const QByteArray *)
            {
                auto *self = static_cast<tst_ZpLiveActionDelegate *>(context);
                // Drops the listener while its own call is still on the stack.
                self->_device->setReplyListener(nullptr, 0, nullptr);
            }
        };
        _listener->statusClearMs = 50;
        _listener->resultCallback = {&Rebuild::replace, this};
        // A successful report with text is the kind that normally schedules a clear.
        _device->_wrapCallback(QStringLiteral("Started"), false, 2, 257, 1, nullptr);
        QVERIFY(!_timer->timer.isActive());
        // The timer is shared and outlives the listener, so a function left in it would call into
        // a deleted object.
        QVERIFY(!_timer->function);
        _listener = nullptr;
    }
};

// The role widget needs a QApplication and the clearing timer an event loop, which this main
// supplies.
QTEST_MAIN(tst_ZpLiveActionDelegate)
#include "tst_zpliveactiondelegate.moc"
