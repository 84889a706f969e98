#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

#include "command/datachannel/dataexchangehandler.h"
#include "credentials/moderatorcredentialsui.h"
#include "mainwindow/support/fakeprompter.h"
#include "pages/devicemanager/dm.h"
#include "pages/devicemanager/dmsubpageprovider.h"
#include "pages/devicemanager/groupeddevicelistui.h"
#include "pages/devicemanager/groupitemui.h"
#include "pages/devicemanager/support/pagefixture.h"
#include "peers/device/simulateddatachannel.h"
#include "peers/device/simulateddevicefleet.h"
#include "ui_moderatorcredentialsui.h"

namespace {

using Table = GroupedDeviceListUI;

// Short, so that a silent device's row fails within the test's time.
constexpr int ReplyWaitMs = 300;
// Long enough that the page's poll never runs during a test.
constexpr int QuietPollMs = 600000;

QTableWidgetItem *reportOf(const Table *list, const QHostAddress &address)
{
    for (int row = 0; row < list->table()->rowCount(); ++row) {
        const QTableWidgetItem *ip = list->table()->item(row, Table::e_IpColumn);
        if (ip && ip->text() == address.toString())
            return list->table()->item(row, Table::e_ReportColumn);
    }
    return nullptr;
}

// Every row's address, report and report colour, for a failure's message.
QByteArray rowsOf(const Table *list)
{
    QStringList rows;
    for (int row = 0; row < list->table()->rowCount(); ++row) {
        const QTableWidgetItem *ip = list->table()->item(row, Table::e_IpColumn);
        const QTableWidgetItem *report = list->table()->item(row, Table::e_ReportColumn);
        rows.append(QStringLiteral("%1: \"%2\" %3")
                        .arg(ip ? ip->text() : QStringLiteral("(no address)"),
                             report ? report->text() : QStringLiteral("(no report)"),
                             report ? report->foreground().color().name() : QString()));
    }
    return (QStringLiteral("rows: ") + (rows.isEmpty() ? QStringLiteral("none") : rows.join(QStringLiteral("; ")))).toUtf8();
}

} // namespace

// The credentials page sent to a group the device manager shows: the page closes, and each
// device's row of the grouped table follows what was sent to it, pending at first, then the
// device's own report, or a failure when the device stays silent.
class tst_ModeratorCredentialsGroup : public QObject
{
    Q_OBJECT

private:
    PageFixture _page;
    ClosedSubPages _provider;
    std::unique_ptr<SimulatedDeviceFleet> _fleet;

    Table *list() const { return _page.dm->groupedTable(); }

    bool openGroup(int count)
    {
        _fleet = std::make_unique<SimulatedDeviceFleet>();
        SimulatedDeviceFleet::Options options;
        options.count = count;
        options.first = QHostAddress(QStringLiteral("127.0.69.1"));
        options.dataChannels = true;
        if (_fleet->start(options) != count)
            return false;
        // No session key: the legacy requests travel in the clear.
        _fleet->forEachDevice([](SimulatedDevice &device) { device.state().deviceIdFlag = 'D'; });
        return _page.openGroup(_fleet->addresses(), QStringLiteral("Desk"));
    }
    // One device of a model and firmware as the device program plays it out of the box: its
    // commands in a crypto session keyed with its id, its feature list offering the credentials.
    bool openOneOf(const QString &model, const QString &firmware)
    {
        _fleet = std::make_unique<SimulatedDeviceFleet>();
        SimulatedDeviceFleet::Options options;
        options.first = QHostAddress(QStringLiteral("127.0.70.1"));
        options.model = model;
        options.firmware = firmware;
        options.features = {SimulatedDeviceFleet::Credentials};
        return _fleet->start(options) == 1 && _page.openGroup(_fleet->addresses(), QStringLiteral("Desk"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        PageFixture::setUpSuite(&_provider);
        // A silent data channel fails its request within a second and a half.
        DataExchangeHandler::setDefaultTimeouts(1000, 1500);
    }
    void cleanupTestCase() { QVERIFY(PageFixture::tearDownSuite()); }
    void cleanup()
    {
        _page.close();
        _fleet.reset();
    }

    // The moderator list uploaded to one device from its own page reaches the device and says so,
    // whether its firmware takes the data exchange plain or in a session of its own.
    void uploadToOneDevice_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("firmware");
        QTest::newRow("plain data exchange") << "ZeloBeam-ZB-B8" << "3.1.0";
        QTest::newRow("data exchange in a session") << "ZeloBeam-ZB-P71" << "3.2.1";
    }
    void uploadToOneDevice()
    {
        QFETCH(QString, model);
        QFETCH(QString, firmware);
        QVERIFY(openOneOf(model, firmware));
        const QList<Device *> devices = list()->visibleDevices();
        QCOMPARE(devices.size(), 1);

        FakePrompter boxes;
        ModeratorCredentialsUI page;
        page.setPrompter(&boxes);
        page.setPollIntervals(QuietPollMs, QuietPollMs);
        page.openForDevice(devices.constFirst(), 0);
        page.parseCredentialsText(QStringLiteral("alice,pw12\n"), false);
        page.on_btnUpload_clicked();
        QCOMPARE(int(page.operationState()), int(ModeratorCredentialsUI::StateUploading));
        QTRY_COMPARE_WITH_TIMEOUT(int(page.operationState()), int(ModeratorCredentialsUI::StateIdle), PageFixture::Timeout);
        QByteArray held;
        _fleet->withDevice(_fleet->addresses().constFirst(),
                           [&held](SimulatedDevice &device) { held = device.dataChannel()->content(103, 100); });
        QCOMPARE(held, QByteArrayLiteral("alice,pw12\n"));
        // The device's own report of success, in blue.
        QVERIFY(!page.form()->lbStatusMsg->text().isEmpty());
        QCOMPARE(page.form()->lbStatusMsg->styleSheet(), QStringLiteral("QLabel{color: blue;}"));
        QCOMPARE(page.registeredText(), QStringLiteral("alice,pw12\n"));
    }

    // The moderator list uploaded to three devices, one of which never answers on its data
    // channel: the two others show their device's report in blue, the silent one fails in red,
    // and the page, closed at once, warns of no device.
    void eachRowShowsItsDevicesOutcome()
    {
        QVERIFY(openGroup(3));
        list()->setReplyWait(ReplyWaitMs);
        const QList<QHostAddress> addresses = _fleet->addresses();
        const QHostAddress silent = addresses.at(2);
        QVERIFY(_fleet->setDataChannelFault(silent, SimulatedDeviceFleet::DataChannelFault::Silent));

        FakePrompter boxes;
        ModeratorCredentialsUI page;
        page.setPrompter(&boxes);
        page.openForDevices(list()->visibleDevices(), 0);
        page.parseCredentialsText(QStringLiteral("alice,pw12\n"), false);
        QSignalSpy closed(&page, &ModeratorCredentialsUI::myClose);
        page.on_btnUpload_clicked();
        QCOMPARE(closed.count(), 1);
        for (const QHostAddress &address : addresses) {
            QTableWidgetItem *report = reportOf(list(), address);
            QVERIFY2(report && report->text() == Table::tr("Sending..."), rowsOf(list()).constData());
        }

        for (const QHostAddress &address : addresses.mid(0, 2)) {
            QTRY_VERIFY2_WITH_TIMEOUT(reportOf(list(), address) && reportOf(list(), address)->text() != Table::tr("Sending...")
                                          && reportOf(list(), address)->foreground().color() == QColor(Qt::blue),
                                      rowsOf(list()).constData(), PageFixture::Timeout);
        }
        QTRY_VERIFY2_WITH_TIMEOUT(reportOf(list(), silent) && reportOf(list(), silent)->foreground().color() == QColor(Qt::red),
                                  rowsOf(list()).constData(), PageFixture::Timeout);
        // The row's own wait or the data channel's failure, whichever comes first.
        QVERIFY(!reportOf(list(), silent)->text().isEmpty());
        QVERIFY(reportOf(list(), silent)->text() != Table::tr("Sending..."));
        // Every device could take the list: no warning names one.
        QVERIFY2(boxes.shown.filter(QStringLiteral("warning|")).isEmpty(), qPrintable(boxes.shown.join(u'\n')));
    }
};

QTEST_MAIN(tst_ModeratorCredentialsGroup)
#include "tst_moderatorcredentialsgroup.moc"
