// The device list the simulated devices write for a newcomer's first import (./zelo fleet): the
// console reads it as its own plain export, one device per running simulated device.
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "devicemanager/xmldevicemanager.h"

namespace {

// In milliseconds; it bounds the wait for the program's message and, separately, the wait for its
// exit.
constexpr int Timeout = 20000;

class ListReader final : public XmlDeviceManager
{
public:
    ListReader() { setHubsInDocument(true); }
    ~ListReader() override { clearAll(); }
};

} // namespace

// Runs the simulated device program as a child process, waits for its message that the list is
// written, ends it, and then parses the file with the same manager code that reads a database.
class tst_SimulatedDeviceList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void importsAsTheConsolesOwnList()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Documents/simulated devices.xml"));
        const int block = QRandomGenerator::global()->bounded(60, 250);
        constexpr int Count = 4;

        QProcess devices;
        // With both channels merged the message is found whether it goes to standard output or to
        // standard error.
        devices.setProcessChannelMode(QProcess::MergedChannels);
        devices.start(QStringLiteral(ZELO_SIMDEVICE_PROGRAM),
                      {QStringLiteral("--count"), QString::number(Count), QStringLiteral("--first"),
                       QStringLiteral("127.0.%1.1").arg(block), QStringLiteral("--write-list"), path});
        QByteArray output;
        // Output is gathered in slices of at most 100 ms. An early exit of the program ends the
        // wait too, and the check after it then shows what was printed.
        QVERIFY(QTest::qWaitFor(
            [&] {
                devices.waitForReadyRead(100);
                output += devices.readAll();
                return output.contains("device list written") || devices.state() == QProcess::NotRunning;
            },
            Timeout));
        QVERIFY2(output.contains(QByteArray(QByteArray("device list written to ") + path.toUtf8())), output.constData());
        devices.terminate();
        QVERIFY(devices.waitForFinished(Timeout));
        QCOMPARE(devices.exitCode(), 0);

        // Opened only after the program has ended, so the file cannot still be growing while it is
        // read.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray document = file.readAll();
        QVERIFY(document.startsWith("<?xml version='1.0' encoding='UTF-8'?>"));

        ListReader reader;
        XmlDeviceManager::DeviceInfoList parsed;
        XmlDeviceManager::GroupInfoList groups;
        QVERIFY(reader.parseXmlData(document, &parsed, &groups));
        QCOMPARE(parsed.size(), Count);
        QVERIFY(groups.isEmpty());
        for (int i = 0; i < Count; ++i) {
            using Info = Device::DeviceInfo;
            // Index 0 must be address .1 and "Device 1", so the order in the file is checked along
            // with the values.
            QCOMPARE(parsed.at(i)->value(Info::e_Device_IP), QStringLiteral("127.0.%1.%2").arg(block).arg(i + 1));
            QCOMPARE(parsed.at(i)->value(Info::e_Device_Name), QStringLiteral("Device %1").arg(i + 1));
            QVERIFY(parsed.at(i)->value(Info::e_Device_ID).isEmpty());
        }
        // The parsed records belong to the caller. The group list was found empty, so only the
        // devices need deleting.
        qDeleteAll(parsed);
    }
};

QTEST_GUILESS_MAIN(tst_SimulatedDeviceList)
#include "tst_simulateddevicelist.moc"
