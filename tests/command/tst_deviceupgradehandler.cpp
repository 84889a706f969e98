/*
 * Starts a firmware upgrade on a fake legacy device and checks the reports that
 * DeviceUpgradeHandler makes of the answers. init() builds the device and then the handler on top
 * of its communication object, and cleanup() takes them down in reverse. One test feeds progress
 * replies straight into the device's channel after the start; the other leaves the device silent
 * until the sender gives up.
 */
#include "command/legacy/deviceupgradehandler.h"
#include "core/messages.h"
#include "legacy/communication.h"
#include "support/legacydevicefixture.h"
#include "support/reportrecorder.h"
#include "support/testvalidator.h"

#include <QTest>

#include <memory>

namespace {

// Sender interval in milliseconds, short so that the silent device test ends quickly. It also sets
// how long a test waits to see that no report comes.
constexpr int Interval = 40;
using Fixture = LegacyDeviceFixture;

// Text 286 opens both kinds of report: with ": " before a state, and with " ..." in the started
// report.
QString prefix()
{
    return Messages::getInstance()->get(286) + QStringLiteral(": ");
}

QString stateText(int state)
{
    return prefix() + Communication::getUpgradeStatusMsg(unsigned(state));
}

} // namespace

// The firmware upgrade start and the progress states the device keeps sending after it, for
// firmware 1.x (which reports only some states, all as done) and for newer firmware.
class tst_DeviceUpgradeHandler : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Fixture> _device;
    // Works on the device's comm, so it is declared after the device and reset before it.
    std::unique_ptr<DeviceUpgradeHandler> _upgrade;
    ReportRecorder _reports;

private Q_SLOTS:
    void init()
    {
        _device = std::make_unique<Fixture>();
        QVERIFY(_device->start());
        _upgrade = std::make_unique<DeviceUpgradeHandler>(_device->comm);
        _upgrade->setDelegate(new TestValidator());
        _upgrade->setReplyCallback(_reports.callback());
        QVERIFY(_upgrade->setSenderInterval(Interval));
        // The recorder lives as long as the test object, so reports of the previous row have to be
        // dropped here.
        _reports.reports.clear();
    }

    void cleanup()
    {
        _upgrade.reset();
        _device.reset();
    }

    void progressStatesAfterTheStart_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("message"); // null: no report
        QTest::addColumn<int>("status");

        QTest::newRow("1.x: start is done") << "v1.5.0" << 1 << 1 << QByteArray() << stateText(1) << 2;
        QTest::newRow("1.x: no Internet is not reported") << "v1.5.0" << 1 << 2 << QByteArray() << QString() << 0;
        QTest::newRow("1.x: download without its progress") << "v1.5.0" << 1 << 5 << QByteArray("40%") << stateText(5) << 2;
        QTest::newRow("1.x: reboot is done") << "v1.5.0" << 1 << 8 << QByteArray() << stateText(8) << 2;
        QTest::newRow("newer: no Internet fails") << "v3.0.0" << 1 << 2 << QByteArray() << stateText(2) << 3;
        QTest::newRow("newer: upgrade service unreachable")
            << "v3.0.0" << 1 << 4 << QByteArray() << prefix() + Messages::getInstance()->get(43) << 3;
        // The payload is five bytes: "40%", a zero byte and an "x". The expected text ends at
        // "40%", so what follows the zero byte must not reach the message.
        QTest::newRow("newer: download with its progress")
            << "v3.0.0" << 1 << 5 << QByteArray("40%\0x", 5) << stateText(5) + QStringLiteral("40%") << 2;
        QTest::newRow("newer: update failed") << "v3.0.0" << 1 << 7 << QByteArray() << stateText(7) << 3;
        QTest::newRow("newer: up to date") << "v3.0.0" << 1 << 11 << QByteArray() << stateText(11) << 2;
        QTest::newRow("newer: unknown state") << "v3.0.0" << 1 << 12 << QByteArray() << QString() << 0;
        // With sub 2 the code is a device error, so 7 takes its text from getDeviceErrorMsg();
        // with sub 1 the same 7 is the state "update failed".
        QTest::newRow("device error code") << "v3.0.0" << 2 << 7 << QByteArray()
                                           << prefix() + Communication::getDeviceErrorMsg(7) << 3;
    }

    void progressStatesAfterTheStart()
    {
        QFETCH(QString, version);
        QFETCH(int, sub);
        QFETCH(int, code);
        QFETCH(QByteArray, payload);
        QFETCH(QString, message);
        QFETCH(int, status);

        _device->setDeviceIdentity(version, 1);
        _device->answer(60, 0, Fixture::datagram(60, 0, 1));
        _upgrade->startFirmwareUpgrade();
        // The start has to be finished first, so that the reply sent below counts as progress.
        QTRY_VERIFY_WITH_TIMEOUT(!_upgrade->isBusy(), Fixture::Timeout);
        // The start's own answer is no progress state: only the started report.
        QCOMPARE(_reports.reports.size(), 1);
        QCOMPARE(_reports.reports.at(0).message, Messages::getInstance()->get(286) + QStringLiteral(" ..."));
        _reports.reports.clear();

        // The device's progress messages reach the channel as replies of option 60.
        Q_EMIT _device->channel()->s_REPLY(60, sub, code, payload);
        if (message.isNull()) {
            // An absent report gives nothing to wait for, so two intervals, 80 ms, are allowed to
            // pass.
            QTest::qWait(2 * Interval);
            QVERIFY(_reports.reports.isEmpty());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(_reports.reports.size(), 1, Fixture::Timeout);
        const RecordedReport &report = _reports.reports.first();
        QCOMPARE(report.message, message);
        QCOMPARE(report.status, status);
        QCOMPARE(report.error, status == 3);
        // The reply came with sub 1 or 2, yet the report belongs to the start operation, 60.0.
        QCOMPARE(report.brief().section(' ', 0, 0), QStringLiteral("60.0"));
        // The data holds the code as one byte, 5 for a download, and not the payload.
        QCOMPARE(report.data, QByteArray(1, char(code)));
    }

    void silentDeviceTimesOutWithoutError()
    {
        // A count of 2 means two sends in all, as the request list at the end shows.
        QVERIFY(_upgrade->setSenderRetryCount(2));
        _upgrade->startFirmwareUpgrade();
        QTRY_COMPARE_WITH_TIMEOUT(_reports.reports.size(), 3, Fixture::Timeout);
        const RecordedReport &last = _reports.reports.last();
        QCOMPARE(last.message, prefix() + Messages::getInstance()->get(4));
        // A time-out has status 0 and no error flag, unlike the failed states with status 3.
        QCOMPARE(last.status, 0);
        QVERIFY(!last.error);
        QCOMPARE(_device->requestIds(), (QStringList {"60/0", "60/0"}));
    }
};

QTEST_GUILESS_MAIN(tst_DeviceUpgradeHandler)
#include "tst_deviceupgradehandler.moc"
