/*
 * Runs the legacy command handlers against a simulated device started anew for each test. A test
 * builds its handler on the stack over the device's link, gives it a validator, the shared
 * recorder and a sender interval, and starts an operation. It then lets the Qt event loop run
 * until the handler is idle or the last report has the wanted status. The verdict comes from the
 * recorded reports and, where it matters, from the requests or state kept by the device.
 */
#include "command/legacy/queryhandler.h"
#include "command/legacy/setgeneralconfighandler.h"
#include "command/legacy/setpasswordhandler.h"
#include "command/legacy/zeloupgradecmdhandler.h"
#include "devopt/firmwarerequirementtable.h"
#include "devopt/operation.h"
#include "support/legacydevicefixture.h"
#include "support/reportrecorder.h"
#include "support/testvalidator.h"

#include <QTest>

#include <memory>

namespace {
constexpr int Interval = 200;
using Fixture = LegacyDeviceFixture;
} // namespace

// The legacy engine against the simulated device answering from its own state: every query the
// handlers can send is answered, a setting reads back, the second query forms of capable
// firmware complete, and the upgrade database is reset over the upgrade channel.
class tst_LegacyEngineDevice : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Fixture> _device;
    ReportRecorder _reports;

    // Looks at the last report alone, so a status that a later report has overtaken no longer
    // counts. Qt events are processed between checks; false means that Fixture::Timeout ran out.
    bool waitForStatus(int status)
    {
        return QTest::qWaitFor(
            [&] { return !_reports.reports.isEmpty() && _reports.reports.last().status == status; }, Fixture::Timeout);
    }

private Q_SLOTS:
    // The result is dropped on purpose: the first call builds the firmware table, which would
    // otherwise fall into the first timed wait.
    void initTestCase() { DevOptDef::isSupportedByFirmware(1, QStringLiteral("1.0.0"), 640); }

    void init()
    {
        _device = std::make_unique<Fixture>(Fixture::DeviceAnswers);
        // A failed check here makes Qt Test skip the test function, so tests may rely on a running
        // device.
        QVERIFY(_device->start());
        _reports.reports.clear();
    }

    void cleanup() { _device.reset(); }

    void everyQueryIsAnswered_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("sub");
        // Pairs of option and sub-operation; {52, 2} becomes the row "52/2".
        const QList<QPair<int, int>> queries = {
            {0, 0},  {1, 0},  {10, 0}, {11, 0}, {12, 0}, {13, 0}, {39, 0}, {50, 0}, {51, 0}, {52, 0},
            {52, 2}, {53, 0}, {54, 0}, {55, 0}, {56, 0}, {57, 0}, {58, 0}, {62, 2}, {64, 0}, {64, 1},
            {65, 0}, {66, 0}, {67, 0}, {67, 2}, {67, 4}, {67, 7}, {68, 0}, {68, 2}, {69, 0}, {70, 0},
            {71, 0}, {72, 0}, {73, 0}, {74, 0}, {75, 0}, {75, 2}, {81, 0}, {82, 0}, {83, 0}, {84, 0},
            {85, 0}, {86, 0}, {86, 3}, {87, 3}, {90, 0}, {91, 0}, {91, 2}, {103, 0}, {104, 0},
        };
        for (const auto &[option, sub] : queries)
            QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(option).arg(sub))) << option << sub;
    }

    void everyQueryIsAnswered()
    {
        QFETCH(int, option);
        QFETCH(int, sub);
        QueryHandler handler(_device->comm);
        handler.setDelegate(new TestValidator());
        handler.setReplyCallback(_reports.callback());
        handler.setSenderInterval(Interval);
        handler.startOperation(Operation::find(option, sub));
        QTRY_VERIFY_WITH_TIMEOUT(!handler.isBusy(), Fixture::Timeout);
        QVERIFY2(!_reports.reports.isEmpty(), "no report");
        bool answered = false;
        // The whole list is searched because the answer need not be last: query 1/0 is followed by
        // reports for the items inside its payload. The sub-operation is not compared.
        for (const RecordedReport &report : _reports.reports)
            answered = answered || (report.status == 2 && report.cmd == option);
        QVERIFY2(answered, qPrintable(_reports.briefs().join(", ")));
    }

    void secondQueryFormsCompleteOnCapableFirmware_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("request");
        QTest::newRow("ALL_DATA") << 1 << "1/1";
        QTest::newRow("settings password") << 51 << "51/3";
    }

    void secondQueryFormsCompleteOnCapableFirmware()
    {
        QFETCH(int, option);
        QFETCH(QString, request);
        // The identity has to be known before the start, since the firmware version decides which
        // request form is sent.
        _device->setDeviceIdentity(QStringLiteral("v2.6.2"), 1);
        QueryHandler handler(_device->comm);
        handler.setDelegate(new TestValidator());
        handler.setReplyCallback(_reports.callback());
        handler.setSenderInterval(Interval);
        handler.startOperation(Operation::find(option, 0));
        QTRY_VERIFY_WITH_TIMEOUT(!handler.isBusy(), Fixture::Timeout);
        // One entry means one send, with no retry and no fallback to the first form: option 51
        // started with sub 0 must reach the device as "51/3".
        QCOMPARE(_device->requestIds(), QStringList {request});
        // Index 0 is the report of the start. The answer is read by index, not with last(), as
        // ALL_DATA adds item reports after it.
        QCOMPARE(_reports.reports.at(1).status, 2);
        QCOMPARE(_reports.reports.at(1).cmd, option);
    }

    void settingReadsBack()
    {
        SetGeneralConfigHandler general(_device->comm);
        general.setDelegate(new TestValidator());
        general.setReplyCallback(_reports.callback());
        general.setSenderInterval(Interval);
        general.setDeviceName(QStringLiteral("Board room"));
        QVERIFY(waitForStatus(2));
        QCOMPARE(_reports.reports.last().data, QByteArray("Board room"));

        QueryHandler query(_device->comm);
        query.setDelegate(new TestValidator());
        query.setReplyCallback(_reports.callback());
        query.startOperation(Operation::find(58, 0));
        QVERIFY(waitForStatus(2));
        QVERIFY(_reports.reports.last().data.startsWith("Board room"));
    }

    void upgradeDatabaseIsReset()
    {
        ZeloUpgradeCmdHandler upgrade(_device->manager());
        upgrade.setDelegate(new TestValidator());
        upgrade.setReplyCallback(_reports.callback());
        upgrade.setSenderInterval(Interval);
        // This handler is built on the manager, not on comm, and its channel needs the device
        // address before the reset is requested.
        upgrade.channel()->setDeviceIp(_device->ip());
        _device->device()->state().upgradeResetStatus = 0;
        upgrade.resetUpgradeDatabase();
        QVERIFY(waitForStatus(2));
        QCOMPARE(_reports.reports.last().cmd, 454);
        // The counter on the device shows that the reset was carried out once, which the report by
        // itself would not prove.
        QCOMPARE(_device->device()->state().upgradeDbResets, 1);
    }
};

// Gives the tests a QCoreApplication, whose event loop the waits need, without a GUI. The moc file
// is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_LegacyEngineDevice)
#include "tst_legacyenginedevice.moc"
