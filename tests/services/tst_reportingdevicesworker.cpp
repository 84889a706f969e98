#include <QElapsedTimer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

#include <algorithm>

#include "services/reportingdevicesworker.h"
#include "peers/device/simulateddevice.h"

using __ReportingDevices::ReportingDevicesWorker;
using Info = Device::DeviceInfo;

namespace {

constexpr int Timeout = 5000;
constexpr int HandOverMs = 20;

const QHostAddress Loopback(QStringLiteral("127.0.0.1"));

QString payloadOf(const QString &id, const QString &name = QStringLiteral("Room"))
{
    return QStringLiteral("ID^%1|NAME^%2|WMODE^0|SSID^net|WIP^127.0.0.9|LIP^127.0.0.9|MAC^02:00:00:00:00:01|"
                          "ETHMAC^02:00:00:00:00:02|VER^3.1.0")
        .arg(id, name);
}

QByteArray datagramOf(const QByteArray &payload)
{
    return SimulatedDevice::statusReportDatagram(payload);
}

} // namespace

// The listener worker against real datagrams on loopback: checks of the header, the payload
// parser, de-duplication and the paced hand-over.
class tst_ReportingDevicesWorker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<ReportingDevices::pDeviceInfo>("ReportingDevices::pDeviceInfo"); }
    void datagramChecks_data();
    void datagramChecks();
    void parser_data();
    void parser();
    void changedReportsPassAndEqualOnesAreDropped();
    void steadyStreamIsHandedOverAtTheSetPace();
    void floodStaysBoundedAndLogsCounts();
    void idsCountAgainstTheirSender();
    void linesAndSendersTakeTurns();
    void restartForgetsHistoryAndRebinds();
};

void tst_ReportingDevicesWorker::datagramChecks_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("accepted");

    const QByteArray good = payloadOf(QStringLiteral("AB12")).toUtf8();
    QTest::newRow("valid") << datagramOf(good) << true;
    QTest::newRow("4 bytes") << QByteArray("\x04P\0\0", 4) << false;
    QTest::newRow("5 bytes, payload length 0") << QByteArray("\x05P\0\0\0", 5) << false;
    QTest::newRow("6 bytes, one byte payload") << QByteArray("\x06P\0\0\x01X", 6) << false;
    QByteArray mismatch = datagramOf(good);
    mismatch[0] = char(mismatch.size() - 1);
    QTest::newRow("length byte mismatch") << mismatch << false;
    QByteArray wrongType = datagramOf(good);
    wrongType[1] = 'Q';
    QTest::newRow("wrong type") << wrongType << false;
    QByteArray sub = datagramOf(good);
    sub[4] = char(good.size() - 1);
    QTest::newRow("payload length mismatch") << sub << false;
    // A 300-byte datagram is read as its first 255 bytes; even a header that claims 255 does
    // not make it a report when the cut payload no longer parses.
    QByteArray tooLong(300, 'x');
    tooLong[0] = char(255);
    tooLong[1] = 'P';
    tooLong[4] = char(250);
    QTest::newRow("300 bytes") << tooLong << false;
    // A 300-byte datagram cut to 255 bytes passes when its first 255 bytes make a report.
    QByteArray padded = good + "|PAD^" + QByteArray(250 - good.size() - 5, 'p');
    QByteArray cut = datagramOf(padded) + QByteArray(45, 'z');
    QTest::newRow("300 bytes cut to a valid 255") << cut << true;
    QTest::newRow("fewer than 8 pairs") << datagramOf("ID^A|NAME^B|WMODE^0|SSID^s|WIP^1|LIP^2|MAC^3") << false;
    QTest::newRow("trailing bar") << datagramOf(good + "|") << false;
    QTest::newRow("double caret") << datagramOf(good + "|X^1^2") << false;
}

// Every datagram is followed by a good one from the same sender: a bad datagram never holds
// back the next one.
void tst_ReportingDevicesWorker::datagramChecks()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, accepted);

    ReportingDevicesWorker worker(Loopback, HandOverMs);
    worker.setPort(0);
    worker.restart({});
    QVERIFY(worker.localPort() != 0);
    QSignalSpy reports(&worker, &ReportingDevicesWorker::incomingDeviceInfo);

    QUdpSocket sender;
    QVERIFY(sender.bind(Loopback, 0));
    sender.writeDatagram(datagram, Loopback, worker.localPort());
    sender.writeDatagram(datagramOf(payloadOf(QStringLiteral("NEXT")).toUtf8()), Loopback, worker.localPort());

    const int expected = accepted ? 2 : 1;
    QTRY_COMPARE_WITH_TIMEOUT(reports.size(), expected, Timeout);
    const auto last = reports.last().at(0).value<ReportingDevices::pDeviceInfo>();
    QCOMPARE(last->value(Info::e_Device_ID), QStringLiteral("NEXT"));
    QCOMPARE(last->value(Info::e_Device_IP), QStringLiteral("127.0.0.1"));
    QCOMPARE(last->value(1), QString::number(sender.localPort()));
}

void tst_ReportingDevicesWorker::parser_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("expected"); // index=value pairs

    QTest::newRow("every key") << payloadOf(QStringLiteral("AB12")) << true
                               << QStringList{"2=AB12", "3=Room", "4=0", "5=net", "6=127.0.0.9", "7=127.0.0.9",
                                              "8=02:00:00:00:00:01", "9=02:00:00:00:00:02", "10=3.1.0",
                                              "15=AB12 (02:00:00:00:00:01)"};
    QTest::newRow("later duplicate wins")
        << QStringLiteral("ID^A|ID^B|X^1|X^2|X^3|X^4|X^5|X^6") << true << QStringList{"2=B"};
    QTest::newRow("lower-case key ignored, LAN MAC in display id")
        << QStringLiteral("ID^C|mac^aa|ETHMAC^bb|X^1|X^2|X^3|X^4|X^5") << true
        << QStringList{"8=", "9=bb", "15=C (bb)"};
    QTest::newRow("no MAC leaves the display id empty")
        << QStringLiteral("ID^C|X^1|X^2|X^3|X^4|X^5|X^6|X^7") << true << QStringList{"15=", "4=0"};
    QTest::newRow("empty name is kept") << QStringLiteral("ID^C|NAME^|X^2|X^3|X^4|X^5|X^6|X^7") << true
                                        << QStringList{"3="};
    QTest::newRow("unknown keys only") << QStringLiteral("A^1|B^2|C^3|D^4|E^5|F^6|G^7|H^8") << true
                                       << QStringList{"0=127.0.0.4", "1=4000", "2="};
    QTest::newRow("seven pairs") << QStringLiteral("A^1|B^2|C^3|D^4|E^5|F^6|G^7") << false << QStringList();
    QTest::newRow("pair without caret") << QStringLiteral("A^1|B^2|C^3|D^4|E^5|F^6|G^7|H") << false << QStringList();
}

void tst_ReportingDevicesWorker::parser()
{
    QFETCH(QString, payload);
    QFETCH(bool, ok);
    QFETCH(QStringList, expected);

    ReportingDevices::pDeviceInfo info;
    if (!ok)
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^ReportingDevices::parseMessage")));
    QCOMPARE(ReportingDevices::parseMessage(QStringLiteral("127.0.0.4"), 4000, payload, info), ok);
    QCOMPARE(bool(info), ok);
    if (!ok)
        return;
    QVERIFY(!info->isModified(-1));
    for (const QString &pair : expected) {
        const int eq = int(pair.indexOf(QLatin1Char('=')));
        QCOMPARE(info->value(pair.left(eq).toInt()), pair.mid(eq + 1));
    }
    QCOMPARE(info->_ipNumber, quint32(0x7f000004));
    QCOMPARE(info->_idNumber, DeviceValues::parseDeviceId(info->value(Info::e_Device_ID)));
}

// Equal reports are dropped; any changed value, the sender port included, passes again; ids
// beginning with "D" and missing ids share numeric id 0.
void tst_ReportingDevicesWorker::changedReportsPassAndEqualOnesAreDropped()
{
    ReportingDevicesWorker worker(Loopback, HandOverMs);
    worker.setPort(0);
    worker.restart({});
    QSignalSpy reports(&worker, &ReportingDevicesWorker::incomingDeviceInfo);
    QUdpSocket a;
    QUdpSocket b;
    QVERIFY(a.bind(Loopback, 0));
    QVERIFY(b.bind(Loopback, 0));
    const QByteArray first = datagramOf(payloadOf(QStringLiteral("AB12")).toUtf8());
    a.writeDatagram(first, Loopback, worker.localPort());
    a.writeDatagram(first, Loopback, worker.localPort());
    QTRY_COMPARE_WITH_TIMEOUT(reports.size(), 1, Timeout);
    b.writeDatagram(first, Loopback, worker.localPort()); // another source port
    QTRY_COMPARE_WITH_TIMEOUT(reports.size(), 2, Timeout);
    a.writeDatagram(datagramOf(payloadOf(QStringLiteral("DEV1")).toUtf8()), Loopback, worker.localPort());
    a.writeDatagram(datagramOf(payloadOf(QStringLiteral("DEV2"), QStringLiteral("Other")).toUtf8()), Loopback,
                    worker.localPort());
    QTRY_COMPARE_WITH_TIMEOUT(worker.historySize(), 2, Timeout);
    QTRY_COMPARE_WITH_TIMEOUT(worker.pendingSize(), 0, Timeout);
    // Both placeholder ids count as one device: the second replaced the first while it waited
    // or passed as its change.
    const auto last = reports.last().at(0).value<ReportingDevices::pDeviceInfo>();
    QCOMPARE(last->_idNumber, quint32(0));
    QCOMPARE(last->value(Info::e_Device_ID), QStringLiteral("DEV2"));
}

// Reports of many devices leave one per period, in arrival order, even while new ones keep
// coming: a steady stream never starves the registry.
void tst_ReportingDevicesWorker::steadyStreamIsHandedOverAtTheSetPace()
{
    ReportingDevicesWorker worker(Loopback, HandOverMs);
    worker.setPort(0);
    worker.restart({});
    QSignalSpy reports(&worker, &ReportingDevicesWorker::incomingDeviceInfo);
    QElapsedTimer clock;
    clock.start();
    constexpr int Devices = 10;
    for (int i = 0; i < Devices; ++i) {
        QUdpSocket sender; // a new source port each time
        QVERIFY(sender.bind(Loopback, 0));
        sender.writeDatagram(datagramOf(payloadOf(QStringLiteral("S%1").arg(i)).toUtf8()), Loopback,
                             worker.localPort());
        QTest::qWait(HandOverMs / 2);
    }
    QTRY_COMPARE_WITH_TIMEOUT(reports.size(), Devices, Timeout);
    QVERIFY(clock.elapsed() >= qint64(Devices) * HandOverMs - HandOverMs);
    for (int i = 0; i < Devices; ++i)
        QCOMPARE(reports.at(i).at(0).value<ReportingDevices::pDeviceInfo>()->value(Info::e_Device_ID),
                 QStringLiteral("S%1").arg(i));
}

namespace {
QStringList capturedWarnings;
void captureWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg)
        capturedWarnings.append(text);
}
} // namespace

// Fifty thousand mixed datagrams, with more distinct ids than the cap: the worker keeps at most
// the cap, and the log gets one first line and at most one count line per kind.
void tst_ReportingDevicesWorker::floodStaysBoundedAndLogsCounts()
{
    constexpr int Cap = 64;
    ReportingDevicesWorker worker(Loopback, HandOverMs, Cap);
    worker.setPort(0);
    worker.restart({});
    QUdpSocket sender;
    QVERIFY(sender.bind(Loopback, 0));
    sender.setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 1 << 20);
    capturedWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureWarnings);
    QElapsedTimer flood;
    flood.start();
    const QByteArray bad = datagramOf(payloadOf(QStringLiteral("X")).toUtf8() + "|");
    for (int i = 0; i < 50000; ++i) {
        if (i % 2)
            sender.writeDatagram(bad, Loopback, worker.localPort());
        else
            sender.writeDatagram(datagramOf(payloadOf(QStringLiteral("F%1").arg(i)).toUtf8()), Loopback,
                                 worker.localPort());
        if (i % 500 == 0)
            QCoreApplication::processEvents();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!sender.hasPendingDatagrams() && worker.historySize() == Cap, Timeout);
    QTest::qWait(50); // let the last datagrams in flight be read
    QCoreApplication::processEvents();
    worker.clearHistory(); // flushes the counts
    qInstallMessageHandler(previous);
    QCOMPARE(worker.historySize(), 0);
    const int capLines = int(capturedWarnings.filter(QStringLiteral("tracked already")).size());
    const int capCounts = int(capturedWarnings.filter(QStringLiteral("(too many device ids)")).size());
    const int pairCounts = int(capturedWarnings.filter(QStringLiteral("(malformed pair)")).size());
    // One count line per kind and log interval: a slow machine may need more than one interval.
    const int intervals = 1 + int(flood.elapsed() / ReportingDevicesWorker::DropLogIntervalMs);
    QCOMPARE(capLines, 1);
    QVERIFY2(capCounts >= 1 && capCounts <= intervals, qPrintable(QString::number(capCounts)));
    QVERIFY2(pairCounts >= 1 && pairCounts <= intervals, qPrintable(QString::number(pairCounts)));
}

// One sender with ever new ids pushes out only its own longest unseen ones; another sender's ids
// and the ids of the device list stay, and every report of theirs is handed over.
void tst_ReportingDevicesWorker::idsCountAgainstTheirSender()
{
    constexpr int PerAddress = 8;
    ReportingDevicesWorker worker(Loopback, HandOverMs, 64, PerAddress);
    worker.setPort(0);
    worker.restart({});
    const QString knownId = QStringLiteral("K1");
    worker.setKnownIds({DeviceValues::parseDeviceId(knownId)});
    QSignalSpy reports(&worker, &ReportingDevicesWorker::incomingDeviceInfo);
    QSignalSpy forgotten(&worker, &ReportingDevicesWorker::forgotten);
    QUdpSocket flooder;
    QUdpSocket other;
    QVERIFY(flooder.bind(QHostAddress(QStringLiteral("127.0.2.1")), 0));
    QVERIFY(other.bind(QHostAddress(QStringLiteral("127.0.2.2")), 0));
    const auto send = [&](QUdpSocket &from, const QString &id) {
        from.writeDatagram(datagramOf(payloadOf(id).toUtf8()), Loopback, worker.localPort());
    };
    send(other, QStringLiteral("O1"));
    send(other, QStringLiteral("O2"));
    // Ids of the device list are never pushed out, from whichever sender.
    send(flooder, knownId);
    for (int i = 0; i < 100; ++i)
        send(flooder, QStringLiteral("F%1").arg(i));
    QTRY_COMPARE_WITH_TIMEOUT(forgotten.size(), 100 - PerAddress, Timeout);
    QCOMPARE(worker.historySize(), 2 + 1 + PerAddress);
    QTRY_COMPARE_WITH_TIMEOUT(worker.pendingSize(), 0, Timeout);
    QSet<QString> handedOver;
    for (const QList<QVariant> &signal : std::as_const(reports))
        handedOver.insert(signal.at(0).value<ReportingDevices::pDeviceInfo>()->value(Info::e_Device_ID));
    for (const QString &id : {QStringLiteral("O1"), QStringLiteral("O2"), knownId, QStringLiteral("F99")})
        QVERIFY2(handedOver.contains(id), qPrintable(id));
    // The ids that gave way are the oldest: the first ids of the flood.
    QCOMPARE(forgotten.first().at(0).value<quint32>(), DeviceValues::parseDeviceId(QStringLiteral("F0")));
}

// Reports of the device list's ids and of other ids take turns at the hand-over, and in each of
// the two the senders take turns; a waiting report whose id joins the device list moves to its
// line, behind its sender's reports there.
void tst_ReportingDevicesWorker::linesAndSendersTakeTurns()
{
    ReportingDevicesWorker worker(Loopback, 200);
    worker.setPort(0);
    worker.restart({});
    const auto id = [](const char *text) { return DeviceValues::parseDeviceId(QString::fromLatin1(text)); };
    QList<quint32> known{id("K1"), id("K2")};
    std::sort(known.begin(), known.end());
    worker.setKnownIds(known);
    QSignalSpy reports(&worker, &ReportingDevicesWorker::incomingDeviceInfo);
    QUdpSocket first;
    QUdpSocket second;
    QVERIFY(first.bind(QHostAddress(QStringLiteral("127.0.2.1")), 0));
    QVERIFY(second.bind(QHostAddress(QStringLiteral("127.0.2.2")), 0));
    const auto send = [&](QUdpSocket &from, const char *deviceId) {
        from.writeDatagram(datagramOf(payloadOf(QString::fromLatin1(deviceId)).toUtf8()), Loopback, worker.localPort());
    };
    for (const char *deviceId : {"K1", "K2", "S1", "S2"})
        send(first, deviceId);
    send(second, "T1");
    QTRY_COMPARE_WITH_TIMEOUT(worker.pendingSize(), 5, Timeout);
    QCOMPARE(reports.size(), 0);
    // T1 joins the device list while it waits.
    known.append(id("T1"));
    std::sort(known.begin(), known.end());
    worker.setKnownIds(known);

    QTRY_COMPARE_WITH_TIMEOUT(reports.size(), 5, Timeout);
    QStringList order;
    for (const QList<QVariant> &signal : std::as_const(reports))
        order.append(signal.at(0).value<ReportingDevices::pDeviceInfo>()->value(Info::e_Device_ID));
    QCOMPARE(order, (QStringList{"K1", "S1", "T1", "S2", "K2"}));
    QCOMPARE(worker.pendingSize(), 0);
}

void tst_ReportingDevicesWorker::restartForgetsHistoryAndRebinds()
{
    ReportingDevicesWorker worker(Loopback, HandOverMs);
    worker.setPort(0);
    worker.restart({});
    QSignalSpy reports(&worker, &ReportingDevicesWorker::incomingDeviceInfo);
    QUdpSocket sender;
    QVERIFY(sender.bind(Loopback, 0));
    const QByteArray report = datagramOf(payloadOf(QStringLiteral("R1")).toUtf8());
    sender.writeDatagram(report, Loopback, worker.localPort());
    QTRY_COMPARE_WITH_TIMEOUT(reports.size(), 1, Timeout);

    QTest::ignoreMessage(QtInfoMsg, "ReportingDevicesWorker::restart (\"127.0.0.1\", \"127.0.0.2\")");
    worker.restart({QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.2")});
    QCOMPARE(worker.historySize(), 0);
    sender.writeDatagram(report, Loopback, worker.localPort());
    QTRY_COMPARE_WITH_TIMEOUT(reports.size(), 2, Timeout);

    // A port in use is a logged failure, not a silent deaf listener.
    QUdpSocket holder;
    QVERIFY(holder.bind(Loopback, 0));
    worker.setPort(holder.localPort());
    QSignalSpy listening(&worker, &ReportingDevicesWorker::listening);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("failed to bind 127.0.0.1:%1").arg(holder.localPort())));
    worker.restart({});
    QCOMPARE(listening.size(), 1);
    QCOMPARE(listening.at(0).at(0).value<quint16>(), quint16(0));
}

QTEST_GUILESS_MAIN(tst_ReportingDevicesWorker)
#include "tst_reportingdevicesworker.moc"
