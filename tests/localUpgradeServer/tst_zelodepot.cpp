// The built ZeloDepot program, started as ZeloDesk starts it: each run in a data folder of its own,
// offscreen (so without a system tray), with the fallback port moved to one the test holds.
#include "localUpgradeServer/main/mysetting.h"
#include "localupgrade/localupgradeaccess.h"
#include "localupgrade/localupgradefolder.h"
#include "localupgrade/localupgradehelperfunc.h"
#include "peers/device/simulateddevicefleet.h"
#include "support/taskapiclient.h"
#include "support/taskfixtures.h"
#include "support/upgradepackage.h"

#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

constexpr int StartMs = 30000;
constexpr int ExitMs = 20000;
constexpr int FleetMs = 60000;

using Entry = LocalUpgradeStatusEntry;
const QString Model = QStringLiteral("ZP-X1");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A run of consecutive loopback ports, all held by the test until it lets some go.
class HeldPorts final
{
public:
    bool take(int count)
    {
        for (int attempt = 0; attempt < 50; ++attempt) {
            _servers.clear();
            _base = quint16(QRandomGenerator::global()->bounded(20000, 60000));
            bool all = true;
            for (int i = 0; i < count && all; ++i) {
                auto server = std::make_unique<QTcpServer>();
                all = server->listen(QHostAddress::LocalHost, quint16(_base + i));
                _servers.push_back(std::move(server));
            }
            if (all)
                return true;
        }
        _servers.clear();
        return false;
    }
    quint16 port(int index) const { return quint16(_base + index); }
    void release(int index) { _servers.at(size_t(index))->close(); }

private:
    quint16 _base = 0;
    std::vector<std::unique_ptr<QTcpServer>> _servers;
};

} // namespace

class tst_ZeloDepot : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> _root;
    std::vector<std::unique_ptr<QProcess>> _processes;

    QString dataFolder() const { return _root->filePath(QStringLiteral("public/ZeloLocalUpgrade")); }
    QString iniPath() const { return LocalUpgradeFolder::settingsFilePath(dataFolder()); }

    // The settings file as the program makes it on first start, with the given port.
    void writeSettings(quint16 port)
    {
        QVERIFY(QDir().mkpath(dataFolder()));
        LocalUpgradeServer::MySetting setting(dataFolder());
        setting.set(LocalUpgradeServer::MySetting::port, QString::number(port));
    }

    QProcess *start(quint16 fallbackPort)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PUBLIC"), _root->filePath(QStringLiteral("public")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), _root->filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), _root->filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ZELO_DEPOT_SHORT_WAITS"), QStringLiteral("1"));
        env.insert(QStringLiteral("ZELO_DEPOT_FALLBACK_PORT"), QString::number(fallbackPort));
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QStringLiteral(ZELO_DEPOT_PROGRAM), QStringList());
        _processes.push_back(std::move(process));
        return _processes.back().get();
    }

    static bool waitForLine(QProcess *process, const QByteArray &line, QByteArray &output)
    {
        QDeadlineTimer deadline(StartMs);
        while (!output.contains(line) && !deadline.hasExpired()) {
            if (process->state() == QProcess::NotRunning)
                break;
            process->waitForReadyRead(200);
            output += process->readAll();
        }
        return output.contains(line);
    }

    // The port the settings file names, when the task handler answers a pinned, authorised task
    // list request there; 0 otherwise.
    quint16 servedPort()
    {
        const quint16 port = quint16(LocalUpgradeServer::MySetting(dataFolder())
                                         .get(LocalUpgradeServer::MySetting::port, QString())
                                         .toUInt());
        const LocalUpgradeAccess access;
        TaskApiCall call;
        call.path = "/LocalUpgrade/Task/TaskList";
        call.headers = accessHeaders(access.token, access.user, access.password);
        call.headers << "Content-Type: application/x-www-form-urlencoded; charset=utf-8";
        const TaskApiReply reply = callTaskApi(port, LocalUpgradeFolder::sslCertFilePath(dataFolder()), call);
        // A fresh server has no tasks: the handler answers 404 once access and route passed.
        if (reply.status != 404)
            qWarning() << "task list on port" << port << "gave" << reply.code << reply.statusLine;
        return reply.status == 404 ? port : 0;
    }

    TaskApiReply callApi(quint16 port, TaskApiCall call)
    {
        const LocalUpgradeAccess access;
        call.headers = accessHeaders(access.token, access.user, access.password) + call.headers;
        return callTaskApi(port, LocalUpgradeFolder::sslCertFilePath(dataFolder()), call);
    }

    // A package for Model from 10.0 to 11.0 with two images, unpacked where the server takes
    // packages from.
    QString writePackage()
    {
        const QString folder = dataFolder() + QStringLiteral("/tmp/pkg-1");
        UpgradePackage(folder).writeRelease11(Model, QByteArray(3 * 1024 * 1024, 'r'));
        return folder;
    }

    // Starts the program and waits until it serves; the port it serves, 0 when it does not.
    quint16 startServing(quint16 fallbackPort, QProcess **started = nullptr)
    {
        QProcess *process = start(fallbackPort);
        if (started)
            *started = process;
        QByteArray output;
        if (!waitForLine(process, "https server start", output)) {
            qWarning().noquote() << output;
            return 0;
        }
        return servedPort();
    }

private Q_SLOTS:
    void initTestCase() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    void cleanupTestCase() { curl_global_cleanup(); }

    void init()
    {
        _root = std::make_unique<QTemporaryDir>();
        QVERIFY(_root->isValid());
        for (const char *folder : {"public", "data", "run"})
            QVERIFY(QDir(_root->path()).mkpath(QString::fromLatin1(folder)));
        QFile::setPermissions(_root->filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void cleanup()
    {
        for (const auto &process : _processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(ExitMs);
            }
        }
        _processes.clear();
        _root.reset();
    }

    // Which port the search ends on; ports are offsets into a run the test holds, the last column
    // names the port the settings file must hold and the program must serve.
    void portSearch_data()
    {
        QTest::addColumn<int>("configured");
        QTest::addColumn<int>("fallback");
        QTest::addColumn<QList<int>>("busy");
        QTest::addColumn<int>("bound");

        QTest::newRow("configured port free") << 3 << 0 << QList<int>{0} << 3;
        QTest::newRow("configured busy, fallback free") << 9 << 0 << QList<int>{9} << 0;
        QTest::newRow("configured is the busy fallback") << 0 << 0 << QList<int>{0} << 1;
        QTest::newRow("search passes the configured port again")
            << 9 << 0 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << 10;
    }

    void portSearch()
    {
        QFETCH(int, configured);
        QFETCH(int, fallback);
        QFETCH(QList<int>, busy);
        QFETCH(int, bound);

        HeldPorts ports;
        QVERIFY(ports.take(11));
        for (int i = 0; i < 11; ++i) {
            if (!busy.contains(i))
                ports.release(i);
        }
        writeSettings(ports.port(configured));
        const QByteArray before = readFile(iniPath());

        QCOMPARE(startServing(ports.port(fallback)), ports.port(bound));
        if (configured == bound)
            QCOMPARE(readFile(iniPath()), before);
    }

    // A second start ends at once with 0 and leaves the running server and its file alone; a
    // server killed without a chance to clean up does not keep the next one from starting.
    void singleInstance()
    {
        HeldPorts ports;
        QVERIFY(ports.take(2));
        ports.release(0);
        writeSettings(ports.port(0));
        QProcess *first = nullptr;
        QCOMPARE(startServing(ports.port(1), &first), ports.port(0));
        const QByteArray settings = readFile(iniPath());

        QProcess *second = start(ports.port(1));
        QVERIFY(second->waitForFinished(ExitMs));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(second->readAll().contains("main run exit"));
        QCOMPARE(readFile(iniPath()), settings);
        QCOMPARE(first->state(), QProcess::Running);
        QCOMPARE(servedPort(), ports.port(0));

        first->kill();
        QVERIFY(first->waitForFinished(ExitMs));
        QCOMPARE(startServing(ports.port(1)), ports.port(0));
    }

    // A task posted over the API drives every device of a simulated fleet to its end: the sound
    // ones are upgraded, the faulty ones end failed with the error their fault calls for, and
    // Status reports each device's own outcome.
    void upgradesAFleet()
    {
        HeldPorts ports;
        QVERIFY(ports.take(2));
        ports.release(0);
        writeSettings(ports.port(0));
        const QString folder = writePackage();

        constexpr int Count = 10;
        SimulatedDeviceFleet fleet;
        SimulatedDeviceFleet::Options options;
        options.count = Count;
        options.first = QHostAddress(QStringLiteral("127.79.%1.1").arg(QRandomGenerator::global()->bounded(1, 250)));
        options.upgradeServicePort = SimulatedDevice::UpgradeServicePort;
        QCOMPARE(fleet.start(options), Count);

        // Device n (1-based, in address order) answers as entry "e<n>" of the task expects,
        // except for the scripted faults: e2 is given a wrong password, e3 is another device,
        // e4 has no room for the image and e5 stops taking it halfway.
        const QList<QHostAddress> addresses = fleet.addresses();
        LocalUpgradeTaskEntry task = makeTask(QStringLiteral("{fleet}"), folder, Count);
        for (int i = 0; i < Count; ++i)
            task.entry_list[i].device_ip = addresses.at(i).toString();
        task.entry_list[1].device_password = QStringLiteral("guess");
        const QString strangerAddress = addresses.at(2).toString();
        const QString fullAddress = addresses.at(3).toString();
        const QString stalledAddress = addresses.at(4).toString();
        fleet.forEachDevice([&](SimulatedDevice &device) {
            const int n = int(addresses.indexOf(device.address())) + 1;
            SimulatedDeviceState &state = device.state();
            state.model = Model;
            state.swEdition = QStringLiteral("STD");
            state.updateNum = QStringLiteral("10.1");
            state.password = FixturePassword;
            state.deviceId = QStringLiteral("Zelo-%1").arg(n, 9, 10, QLatin1Char('0'));
            state.upgradingMs = 100;
            const QString address = device.address().toString();
            if (address == strangerAddress)
                state.deviceId = QStringLiteral("Zelo-999999999");
            if (address == fullAddress) {
                state.upgradeProtocolVersion = QStringLiteral("2.0");
                state.imageFault = SimulatedDeviceState::ImageFault::NoSpace;
            }
            if (address == stalledAddress)
                state.imageFault = SimulatedDeviceState::ImageFault::Stall;
        });

        QVERIFY(startServing(ports.port(1)) != 0);
        TaskApiCall start;
        start.method = "POST";
        start.path = "/LocalUpgrade/Task/Start";
        start.headers = {"Content-Type: application/xml"};
        start.body = LocalUpgradeHelperFunc::localUpgradeTaskEntryToXmlData(task);
        QCOMPARE(callApi(ports.port(0), start).status, 200L);

        TaskApiCall status;
        status.path = "/LocalUpgrade/Task/Status";
        status.query = "TaskID=" + QUrl::toPercentEncoding(task.task_id);
        status.headers = {"Content-Type: application/x-www-form-urlencoded"};
        LocalUpgradeTaskStatusEntry reported;
        const auto allFinal = [&] {
            const TaskApiReply reply = callApi(ports.port(0), status);
            reported = {};
            if (reply.status != 200
                || LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskStatusEntry(reply.body, reported) != 0
                || reported.entry_list.size() != Count)
                return false;
            for (const Entry &entry : std::as_const(reported.entry_list)) {
                if (!LocalUpgradeHelperFunc::isEntryFinished(entry))
                    return false;
            }
            return true;
        };
        QVERIFY(QTest::qWaitFor(allFinal, FleetMs));

        QMap<QString, QString> expected;
        for (int n = 1; n <= Count; ++n)
            expected.insert(QStringLiteral("e%1").arg(n), QStringLiteral("%1/0").arg(int(Entry::UpgradeStateFinished)));
        expected[QStringLiteral("e2")] =
            QStringLiteral("%1/%2").arg(int(Entry::UpgradeStateError)).arg(int(Entry::UpgradeErrorPasswordMismatch));
        expected[QStringLiteral("e3")] =
            QStringLiteral("%1/%2").arg(int(Entry::UpgradeStateError)).arg(int(Entry::UpgradeErrorUnSupportedDevice));
        expected[QStringLiteral("e4")] =
            QStringLiteral("%1/%2").arg(int(Entry::UpgradeStateError)).arg(int(Entry::UpgradeErrorDeviceNoSpace));
        expected[QStringLiteral("e5")] =
            QStringLiteral("%1/%2").arg(int(Entry::UpgradeStateError)).arg(int(Entry::UpgradeErrorNetworkErr));
        QCOMPARE(statesOf(reported), expected);

        // What the devices saw agrees: only the sound ones took the images and the trigger.
        QMap<QString, QString> seen;
        fleet.forEachDevice([&](SimulatedDevice &device) {
            const SimulatedDeviceState &state = device.state();
            const QString line = QStringLiteral("%1 files, %2 triggers, at %3")
                                     .arg(state.receivedFiles.size())
                                     .arg(state.upgradeTriggers)
                                     .arg(state.updateNum);
            seen.insert(device.address().toString(), line);
        });
        for (int i = 0; i < Count; ++i) {
            const bool sound = i == 0 || i > 4;
            QVERIFY2(seen.value(addresses.at(i).toString()).endsWith(sound ? QLatin1String("1 triggers, at 11.0")
                                                                           : QLatin1String("0 triggers, at 10.1")),
                     qPrintable(QStringLiteral("e%1: ").arg(i + 1) + seen.value(addresses.at(i).toString())));
        }
        fleet.stop();
    }

    // With every port from the fallback to 65535 taken the program gives up with 1.
    void noPortLeft()
    {
        QTcpServer last;
        QTcpServer beforeLast;
        if (!last.listen(QHostAddress::LocalHost, 65535) || !beforeLast.listen(QHostAddress::LocalHost, 65534))
            QSKIP("ports 65534 and 65535 are in use on this machine");
        writeSettings(65534);

        QProcess *process = start(65534);
        QVERIFY(process->waitForFinished(StartMs));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 1);
        QVERIFY(!process->readAll().contains("https server start"));
    }
};

QTEST_GUILESS_MAIN(tst_ZeloDepot)
#include "tst_zelodepot.moc"
