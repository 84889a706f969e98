// The built ZeloDepot program, started as ZeloDesk starts it: each run in a data folder of its own,
// offscreen (so without a system tray), with the fallback port moved to one the test holds.
#include "core/processchecker.h"
#include "localUpgradeServer/main/mysetting.h"
#include "localupgrade/localupgradeaccess.h"
#include "localupgrade/localupgradecertificate.h"
#include "localupgrade/localupgradefolder.h"
#include "localupgrade/localupgradehelperfunc.h"
#include "peers/device/simulateddevicefleet.h"
#include "support/taskapiclient.h"
#include "support/taskfixtures.h"
#include "support/upgradepackage.h"
#include "upgrade/localupgradedaemonrequester.h"
#include "upgrade/localupgradehandler.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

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

// Sets environment variables for its lifetime and puts back what was there.
class ScopedEnvironment final
{
public:
    explicit ScopedEnvironment(const QList<QPair<const char *, QString>> &values)
    {
        for (const auto &[name, value] : values) {
            _saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            qputenv(name, QFile::encodeName(value));
        }
    }
    ~ScopedEnvironment()
    {
        for (const Saved &saved : std::as_const(_saved)) {
            if (saved.wasSet)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }

private:
    struct Saved
    {
        const char *name;
        bool wasSet;
        QByteArray value;
    };
    QList<Saved> _saved;
};

// Ends the programs this test had ZeloDesk start detached under the public folder, found by
// their environment; true once none is left.
bool endProgramsOf(const QString &publicFolder)
{
    const QByteArray marker = "PUBLIC=" + QFile::encodeName(publicFolder);
    const auto find = [&marker] {
        QList<pid_t> found;
        for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool numeric = false;
            const pid_t pid = pid_t(entry.toInt(&numeric));
            if (!numeric || pid == ::getpid())
                continue;
            QFile environ(QStringLiteral("/proc/%1/environ").arg(entry));
            if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(marker))
                found.append(pid);
        }
        return found;
    };
    for (const pid_t pid : find())
        ::kill(pid, SIGTERM);
    return QTest::qWaitFor([&find] { return find().isEmpty(); }, ExitMs);
}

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
        QVERIFY(LocalUpgradeAccess::ensure(iniPath()).isComplete());
    }

    // session names the public, data and runtime folders: "public", "data" and "run" by default,
    // those with the suffix for another session of the same user.
    QProcess *start(quint16 fallbackPort, const QString &session = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PUBLIC"), _root->filePath(QStringLiteral("public") + session));
        env.insert(QStringLiteral("XDG_DATA_HOME"), _root->filePath(QStringLiteral("data") + session));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), _root->filePath(QStringLiteral("run") + session));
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
        const LocalUpgradeAccess access = LocalUpgradeAccess::read(iniPath());
        TaskApiCall call;
        call.path = "/LocalUpgrade/Task/TaskList";
        call.headers = accessHeaders(access.token, access.user, access.password);
        call.headers << "Content-Type: application/x-www-form-urlencoded; charset=utf-8";
        const TaskApiReply reply = callTaskApi(port, LocalUpgradeFolder::sslCertFilePath(dataFolder()), call);
        // The handler answers 404 while it holds no task, 200 with its list, once access and route
        // passed.
        const bool served = reply.status == 404 || reply.status == 200;
        if (!served)
            qWarning() << "task list on port" << port << "gave" << reply.code << reply.statusLine;
        return served ? port : 0;
    }

    TaskApiReply callApi(quint16 port, TaskApiCall call)
    {
        const LocalUpgradeAccess access = LocalUpgradeAccess::read(iniPath());
        call.headers = accessHeaders(access.token, access.user, access.password) + call.headers;
        return callTaskApi(port, LocalUpgradeFolder::sslCertFilePath(dataFolder()), call);
    }

    // A package for Model from 10.0 to 11.0 with two images, the larger of imageBytes, unpacked
    // where the server takes packages from.
    QString writePackage(qsizetype imageBytes = 3 * 1024 * 1024)
    {
        const QString folder = dataFolder() + QStringLiteral("/tmp/pkg-1");
        UpgradePackage(folder).writeRelease11(Model, QByteArray(imageBytes, 'r'));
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

    // Two loopback ports: the first free and configured, the second held by the test, where the
    // program's fallback is moved so that it never serves there by accident.
    bool configuredAndFallback(HeldPorts &ports)
    {
        if (!ports.take(2))
            return false;
        ports.release(0);
        writeSettings(ports.port(0));
        return true;
    }

    // Polls until every one of the task's count entries is final.
    bool waitAllFinal(quint16 port, const QString &taskId, int count, LocalUpgradeTaskStatusEntry &reported)
    {
        return QTest::qWaitFor([&] { return pollStatus(port, taskId, count, reported) && allFinal(reported); }, FleetMs);
    }

    // A fleet of count sound devices on a loopback range of their own, each ready to go from 10.1
    // to 11.0 with the password (the fixture's unless told) and the device id entry "e<n>" of
    // fleetTask expects.
    bool startFleet(SimulatedDeviceFleet &fleet, int count, const QString &password = FixturePassword)
    {
        SimulatedDeviceFleet::Options options;
        options.count = count;
        options.first = QHostAddress(QStringLiteral("127.79.%1.1").arg(QRandomGenerator::global()->bounded(1, 250)));
        options.upgradeServicePort = SimulatedDevice::UpgradeServicePort;
        options.devicePassword = password;
        // The devices take every body over TLS; a few per thread keep them from being the ones
        // that run late on a loaded machine.
        options.devicesPerThread = 4;
        if (fleet.start(options) != count)
            return false;
        const QList<QHostAddress> addresses = fleet.addresses();
        fleet.forEachDevice([&](SimulatedDevice &device) {
            SimulatedDeviceState &state = device.state();
            state.model = Model;
            state.swEdition = QStringLiteral("STD");
            state.updateNum = QStringLiteral("10.1");
            state.deviceId = QStringLiteral("Zelo-%1").arg(addresses.indexOf(device.address()) + 1, 9, 10, QLatin1Char('0'));
            state.upgradingMs = 100;
        });
        return true;
    }

    // Runs work on device n (1-based, in address order) in its own thread.
    static void scriptDevice(SimulatedDeviceFleet &fleet, int n, const std::function<void(SimulatedDeviceState &)> &work)
    {
        const QHostAddress address = fleet.addresses().at(n - 1);
        fleet.forEachDevice([&](SimulatedDevice &device) {
            if (device.address() == address)
                work(device.state());
        });
    }

    // One task over the whole fleet, entry n for device n, with the package of writePackage.
    LocalUpgradeTaskEntry fleetTask(const QList<QHostAddress> &addresses, qsizetype imageBytes = 3 * 1024 * 1024)
    {
        LocalUpgradeTaskEntry task =
            makeTask(QStringLiteral("{fleet}"), writePackage(imageBytes), int(addresses.size()));
        for (int i = 0; i < addresses.size(); ++i)
            task.entry_list[i].device_ip = addresses.at(i).toString();
        return task;
    }

    long postTask(quint16 port, const LocalUpgradeTaskEntry &task)
    {
        TaskApiCall start;
        start.method = "POST";
        start.path = "/LocalUpgrade/Task/Start";
        start.headers = {"Content-Type: application/xml"};
        start.body = LocalUpgradeHelperFunc::localUpgradeTaskEntryToXmlData(task);
        return callApi(port, start).status;
    }

    // The task's status with all count entries; false while it cannot be had.
    bool pollStatus(quint16 port, const QString &taskId, int count, LocalUpgradeTaskStatusEntry &reported)
    {
        TaskApiCall status;
        status.path = "/LocalUpgrade/Task/Status";
        status.query = "TaskID=" + QUrl::toPercentEncoding(taskId);
        status.headers = {"Content-Type: application/x-www-form-urlencoded"};
        const TaskApiReply reply = callApi(port, status);
        reported = {};
        return reply.status == 200
            && LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskStatusEntry(reply.body, reported) == 0
            && reported.entry_list.size() == count;
    }

    static bool allFinal(const LocalUpgradeTaskStatusEntry &reported)
    {
        return std::all_of(reported.entry_list.cbegin(), reported.entry_list.cend(),
                           [](const Entry &entry) { return LocalUpgradeHelperFunc::isEntryFinished(entry); });
    }

    // Whether the entry is uploading with some bytes of a file already sent.
    bool isUploading(quint16 port, const LocalUpgradeTaskEntry &task, const QString &entryId,
                     LocalUpgradeTaskStatusEntry &reported)
    {
        if (!pollStatus(port, task.task_id, int(task.entry_list.size()), reported))
            return false;
        return std::any_of(reported.entry_list.cbegin(), reported.entry_list.cend(), [&](const Entry &entry) {
            return entry.entry_id == entryId && entry.upgrade_state == Entry::UpgradeStateUploading
                && entry.current_package_transfered_size > 0;
        });
    }

    static QString stateText(Entry::UpgradeState state, Entry::UpgradeError error = Entry::UpgradeErrorNone)
    {
        return QStringLiteral("%1/%2").arg(int(state)).arg(int(error));
    }

    // Device n -> what it took: "<files> files, <triggers> triggers, at <firmware>".
    static QMap<int, QString> deviceRecords(SimulatedDeviceFleet &fleet)
    {
        const QList<QHostAddress> addresses = fleet.addresses();
        QMap<int, QString> seen;
        fleet.forEachDevice([&](SimulatedDevice &device) {
            const SimulatedDeviceState &state = device.state();
            seen.insert(int(addresses.indexOf(device.address())) + 1, QStringLiteral("%1 files, %2 triggers, at %3")
                                                                          .arg(state.receivedFiles.size())
                                                                          .arg(state.upgradeTriggers)
                                                                          .arg(state.updateNum));
        });
        return seen;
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
        QVERIFY(configuredAndFallback(ports));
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
    // ones are upgraded, the faulty ones end failed with the error their fault calls for, Status
    // reports each device's own outcome, and the progress it reports only ever rises.
    void upgradesAFleet()
    {
        HeldPorts ports;
        QVERIFY(configuredAndFallback(ports));

        constexpr int Count = 30;
        SimulatedDeviceFleet fleet;
        QVERIFY(startFleet(fleet, Count));
        // Device n (1-based, in address order) answers as entry "e<n>" of the task expects,
        // except for the scripted faults: e2 is given a wrong password, e3 is another device,
        // e4 has no room for the image and e5 stops taking it halfway.
        // A smaller image: thirty uploads at once must stay well inside the shortened waits.
        LocalUpgradeTaskEntry task = fleetTask(fleet.addresses(), 1024 * 1024);
        task.entry_list[1].device_password = QStringLiteral("guess");
        scriptDevice(fleet, 3, [](SimulatedDeviceState &state) { state.deviceId = QStringLiteral("Zelo-999999999"); });
        scriptDevice(fleet, 4, [](SimulatedDeviceState &state) {
            state.upgradeProtocolVersion = QStringLiteral("2.0");
            state.imageFault = SimulatedDeviceState::ImageFault::NoSpace;
        });
        scriptDevice(fleet, 5, [](SimulatedDeviceState &state) { state.imageFault = SimulatedDeviceState::ImageFault::Stall; });

        QVERIFY(startServing(ports.port(1)) != 0);
        QCOMPARE(postTask(ports.port(0), task), 200L);

        // Each poll's (file, bytes) of an uploading entry against the one before. A file sent again
        // after a failed attempt starts from nothing, so only entries that needed no second
        // attempt, the finished ones, must never fall back.
        QMap<QString, QPair<qint32, qint64>> lastProgress;
        int rises = 0;
        QSet<QString> fallen;
        LocalUpgradeTaskStatusEntry reported;
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (!pollStatus(ports.port(0), task.task_id, Count, reported))
                    return false;
                for (const Entry &entry : std::as_const(reported.entry_list)) {
                    if (entry.upgrade_state != Entry::UpgradeStateUploading)
                        continue;
                    const QPair<qint32, qint64> now(entry.current_package_idx, entry.current_package_transfered_size);
                    if (lastProgress.contains(entry.entry_id)) {
                        if (now < lastProgress.value(entry.entry_id))
                            fallen.insert(entry.entry_id);
                        else if (lastProgress.value(entry.entry_id) < now)
                            ++rises;
                    }
                    lastProgress.insert(entry.entry_id, now);
                }
                return allFinal(reported);
            },
            FleetMs));
        QVERIFY(rises > 0);

        QMap<QString, QString> expected;
        for (int n = 1; n <= Count; ++n)
            expected.insert(QStringLiteral("e%1").arg(n), stateText(Entry::UpgradeStateFinished));
        expected[QStringLiteral("e2")] = stateText(Entry::UpgradeStateError, Entry::UpgradeErrorPasswordMismatch);
        expected[QStringLiteral("e3")] = stateText(Entry::UpgradeStateError, Entry::UpgradeErrorUnSupportedDevice);
        expected[QStringLiteral("e4")] = stateText(Entry::UpgradeStateError, Entry::UpgradeErrorDeviceNoSpace);
        expected[QStringLiteral("e5")] = stateText(Entry::UpgradeStateError, Entry::UpgradeErrorNetworkErr);
        QCOMPARE(statesOf(reported), expected);
        for (const QString &entryId : std::as_const(fallen))
            QVERIFY2(expected.value(entryId) != stateText(Entry::UpgradeStateFinished), qPrintable(entryId));

        // What the devices saw agrees: only the sound ones took the images and the trigger.
        const QMap<int, QString> seen = deviceRecords(fleet);
        for (int n = 1; n <= Count; ++n) {
            const bool sound = n == 1 || n > 5;
            QVERIFY2(seen.value(n).endsWith(sound ? QLatin1String("1 triggers, at 11.0")
                                                  : QLatin1String("0 triggers, at 10.1")),
                     qPrintable(QStringLiteral("e%1: ").arg(n) + seen.value(n)));
        }
        fleet.stop();
    }

    void devicesWithAndWithoutPasswordFinish_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("no password: the console sends none") << QString();
        QTest::newRow("a password: the console sends the one typed") << FixturePassword;
    }

    // Simulated devices as `./zelo fleet` plays them, with the password the console sends for
    // them: none when they have no settings lock, else the one typed in its prompt.
    void devicesWithAndWithoutPasswordFinish()
    {
        QFETCH(QString, password);
        HeldPorts ports;
        QVERIFY(configuredAndFallback(ports));
        constexpr int Count = 3;
        SimulatedDeviceFleet fleet;
        QVERIFY(startFleet(fleet, Count, password));
        LocalUpgradeTaskEntry task = fleetTask(fleet.addresses(), 256 * 1024);
        for (LocalUpgradeEntry &entry : task.entry_list)
            entry.device_password = password;
        QVERIFY(startServing(ports.port(1)) != 0);
        QCOMPARE(postTask(ports.port(0), task), 200L);
        LocalUpgradeTaskStatusEntry reported;
        QVERIFY(waitAllFinal(ports.port(0), task.task_id, Count, reported));
        QMap<QString, QString> expected;
        for (int n = 1; n <= Count; ++n)
            expected.insert(QStringLiteral("e%1").arg(n), stateText(Entry::UpgradeStateFinished));
        QCOMPARE(statesOf(reported), expected);
        int proofs = 0;
        fleet.forEachDevice([&proofs](SimulatedDevice &device) { proofs += device.state().passwordProofs; });
        QCOMPARE(proofs, password.isEmpty() ? 0 : Count);
        fleet.stop();
    }

    // Stop of one entry while its image is on the way cancels that one and tells its device; the
    // rest of the task goes on to the end.
    void stopOneEntryMidUpload()
    {
        HeldPorts ports;
        QVERIFY(configuredAndFallback(ports));

        constexpr int Count = 3;
        SimulatedDeviceFleet fleet;
        QVERIFY(startFleet(fleet, Count));
        // The device takes the image but never answers, which holds its entry in the upload.
        scriptDevice(fleet, 1, [](SimulatedDeviceState &state) { state.imageFault = SimulatedDeviceState::ImageFault::Stall; });
        const LocalUpgradeTaskEntry task = fleetTask(fleet.addresses());
        QVERIFY(startServing(ports.port(1)) != 0);
        QCOMPARE(postTask(ports.port(0), task), 200L);
        LocalUpgradeTaskStatusEntry reported;
        QVERIFY(QTest::qWaitFor([&] { return isUploading(ports.port(0), task, QStringLiteral("e1"), reported); }, FleetMs));

        TaskApiCall stop;
        stop.method = "POST";
        stop.path = "/LocalUpgrade/Task/Stop";
        stop.headers = {"Content-Type: application/x-www-form-urlencoded; charset=utf-8"};
        stop.body = "TaskID=" + QUrl::toPercentEncoding(task.task_id) + "&EntryID=e1";
        QCOMPARE(callApi(ports.port(0), stop).status, 200L);

        QVERIFY(waitAllFinal(ports.port(0), task.task_id, Count, reported));
        const QMap<QString, QString> expected{{QStringLiteral("e1"), stateText(Entry::UpgradeStateCancelled)},
                                              {QStringLiteral("e2"), stateText(Entry::UpgradeStateFinished)},
                                              {QStringLiteral("e3"), stateText(Entry::UpgradeStateFinished)}};
        QCOMPARE(statesOf(reported), expected);
        int cancels = 0;
        int triggers = 0;
        scriptDevice(fleet, 1, [&](SimulatedDeviceState &state) {
            cancels = state.upgradeCancels;
            triggers = state.upgradeTriggers;
        });
        QCOMPARE(cancels, 1);
        QCOMPARE(triggers, 0);
        fleet.stop();
    }

    // ZeloDepot killed while an entry is uploading picks the entry up again on its next start
    // and upgrades the device from the beginning.
    void restartMidUploadUploadsAgain()
    {
        HeldPorts ports;
        QVERIFY(configuredAndFallback(ports));

        SimulatedDeviceFleet fleet;
        QVERIFY(startFleet(fleet, 1));
        scriptDevice(fleet, 1, [](SimulatedDeviceState &state) { state.imageFault = SimulatedDeviceState::ImageFault::Stall; });
        const LocalUpgradeTaskEntry task = fleetTask(fleet.addresses());
        QProcess *first = nullptr;
        QVERIFY(startServing(ports.port(1), &first) != 0);
        QCOMPARE(postTask(ports.port(0), task), 200L);
        LocalUpgradeTaskStatusEntry reported;
        QVERIFY(QTest::qWaitFor([&] { return isUploading(ports.port(0), task, QStringLiteral("e1"), reported); }, FleetMs));

        first->kill();
        QVERIFY(first->waitForFinished(ExitMs));
        scriptDevice(fleet, 1, [](SimulatedDeviceState &state) { state.imageFault = SimulatedDeviceState::ImageFault::None; });
        QCOMPARE(startServing(ports.port(1)), ports.port(0));
        QVERIFY(waitAllFinal(ports.port(0), task.task_id, 1, reported));
        QCOMPARE(statesOf(reported).value(QStringLiteral("e1")), stateText(Entry::UpgradeStateFinished));
        int starts = 0;
        QString firmware;
        scriptDevice(fleet, 1, [&](SimulatedDeviceState &state) {
            starts = state.upgradeStarts;
            firmware = state.updateNum;
        });
        QCOMPARE(starts, 2);
        QCOMPARE(firmware, QStringLiteral("11.0"));
        fleet.stop();
    }

    // Ended by a signal while a task runs (as the session ends it), ZeloDepot quits as from its
    // Exit: what had ended by then is stored as ended, so after a restart only the device that was
    // still uploading is upgraded again.
    void aQuitDuringATaskKeepsWhatEnded()
    {
        HeldPorts ports;
        QVERIFY(configuredAndFallback(ports));
        constexpr int Count = 4;
        SimulatedDeviceFleet fleet;
        QVERIFY(startFleet(fleet, Count));
        scriptDevice(fleet, Count, [](SimulatedDeviceState &state) { state.imageFault = SimulatedDeviceState::ImageFault::Stall; });
        const LocalUpgradeTaskEntry task = fleetTask(fleet.addresses(), 256 * 1024);
        QProcess *first = nullptr;
        QVERIFY(startServing(ports.port(1), &first) != 0);
        QCOMPARE(postTask(ports.port(0), task), 200L);
        LocalUpgradeTaskStatusEntry reported;
        const auto othersFinal = [&] {
            return pollStatus(ports.port(0), task.task_id, Count, reported)
                && std::count_if(reported.entry_list.cbegin(), reported.entry_list.cend(), [](const Entry &entry) {
                       return LocalUpgradeHelperFunc::isEntryFinished(entry);
                   }) == Count - 1;
        };
        QVERIFY(QTest::qWaitFor(othersFinal, FleetMs));

        // At once: the last ends are still inside the store's write gap.
        first->terminate();
        QVERIFY(first->waitForFinished(ExitMs));
        QCOMPARE(first->exitStatus(), QProcess::NormalExit);
        QCOMPARE(first->exitCode(), 0);

        scriptDevice(fleet, Count, [](SimulatedDeviceState &state) { state.imageFault = SimulatedDeviceState::ImageFault::None; });
        QCOMPARE(startServing(ports.port(1)), ports.port(0));
        QVERIFY(waitAllFinal(ports.port(0), task.task_id, Count, reported));
        const QMap<QString, QString> after = statesOf(reported);
        QCOMPARE(QSet<QString>(after.cbegin(), after.cend()), QSet<QString>{stateText(Entry::UpgradeStateFinished)});
        for (int n = 1; n <= Count; ++n) {
            int starts = 0;
            scriptDevice(fleet, n, [&starts](SimulatedDeviceState &state) { starts = state.upgradeStarts; });
            QCOMPARE(starts, n == Count ? 2 : 1);
        }
        fleet.stop();
    }

    // Killed while tasks keep arriving, ZeloDepot leaves a store its next start reads whole: every
    // task it acknowledged is listed again, and no damaged store is set aside.
    void killWhileTasksArriveKeepsTheStore()
    {
        HeldPorts ports;
        QVERIFY(configuredAndFallback(ports));
        const QString folder = writePackage();
        QProcess *first = nullptr;
        QVERIFY(startServing(ports.port(1), &first) != 0);

        // Scheduled tasks are stored and listed but never started, so no worker runs meanwhile.
        const auto scheduledTask = [&](int n) {
            LocalUpgradeTaskEntry task = makeTask(QStringLiteral("{arriving-%1}").arg(n), folder, 3);
            task.schedule_descriptor = QStringLiteral("later");
            return task;
        };
        std::atomic<bool> killed = false;
        QStringList acknowledged;
        QMutex acknowledgedMutex;
        std::thread sender([&] {
            for (int n = 0; n < 1000 && !killed; ++n) {
                if (postTask(ports.port(0), scheduledTask(n)) == 200) {
                    QMutexLocker lock(&acknowledgedMutex);
                    acknowledged << QStringLiteral("{arriving-%1}").arg(n);
                }
            }
        });
        QVERIFY(QTest::qWaitFor(
            [&] {
                QMutexLocker lock(&acknowledgedMutex);
                return acknowledged.size() >= 5;
            },
            FleetMs));
        first->kill();
        QVERIFY(first->waitForFinished(ExitMs));
        killed = true;
        sender.join();

        QCOMPARE(startServing(ports.port(1)), ports.port(0));
        TaskApiCall list;
        list.path = "/LocalUpgrade/Task/TaskList";
        list.headers = {"Content-Type: application/x-www-form-urlencoded; charset=utf-8"};
        const TaskApiReply reply = callApi(ports.port(0), list);
        QCOMPARE(reply.status, 200L);
        QList<QString> listed;
        QCOMPARE(LocalUpgradeHelperFunc::xmlDataToTastIdList(reply.body, listed), 0);
        for (const QString &taskId : std::as_const(acknowledged))
            QVERIFY2(listed.contains(taskId), qPrintable(taskId));
        QDirIterator damaged(_root->path(), {QStringLiteral("*.damaged*")}, QDir::Files, QDirIterator::Subdirectories);
        QVERIFY2(!damaged.hasNext(), qPrintable(damaged.hasNext() ? damaged.next() : QString()));
    }

    // A listener that fails for any reason but a port in use would fail on every port: the
    // program ends at once with 1 and says why, and public.ini stays as it was.
    void listenerFailureEndsAtOnce_data()
    {
        QTest::addColumn<QByteArray>("listener");
        QTest::addColumn<QByteArray>("brokenKey");
        QTest::addColumn<QByteArray>("reason");

        QTest::newRow("key that does not load")
            << QByteArray("sslKeyFile=ssl/my.key\nsslCertFile=ssl/my.cert\n") << QByteArray("-----BEGIN NOTHING-----\n")
            << QByteArray("sslKeyFile holds no PEM private key");
        QTest::newRow("host that is not an address")
            << QByteArray("host=no.such.host.invalid\nsslKeyFile=ssl/my.key\nsslCertFile=ssl/my.cert\n") << QByteArray()
            << QByteArray("host is not an address");
    }

    void listenerFailureEndsAtOnce()
    {
        QFETCH(QByteArray, listener);
        QFETCH(QByteArray, brokenKey);
        QFETCH(QByteArray, reason);

        HeldPorts ports;
        QVERIFY(ports.take(2));
        ports.release(0);
        QVERIFY(QDir().mkpath(dataFolder()));
        if (!brokenKey.isEmpty()) {
            QCOMPARE(LocalUpgradeCertificate::ensure(dataFolder()), LocalUpgradeCertificate::ResultGenerated);
            QFile key(LocalUpgradeFolder::sslKeyFilePath(dataFolder()));
            QVERIFY(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
            key.write(brokenKey);
        }
        // In the order the settings class writes keys, with the upload count the task handler
        // writes back when it is missing, so that only a change made by the port search shows.
        QList<QByteArray> keys = listener.split('\n');
        keys.removeAll(QByteArray());
        keys.append("port=" + QByteArray::number(ports.port(0)));
        std::sort(keys.begin(), keys.end());
        const QByteArray ini = "[access]\npassword=p4ss\ntoken=qwerty\nuser=admin\n\n[listener]\n" + keys.join('\n')
            + "\n\n[upgrade]\nmaxUpload=5\n";
        {
            QFile file(iniPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(ini);
        }

        QProcess *process = start(ports.port(1));
        QVERIFY(process->waitForFinished(StartMs));
        const QByteArray output = process->readAll();
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 1);
        QVERIFY2(output.contains("the task API does not start") && output.contains(reason), output.constData());
        QVERIFY(!output.contains("https server start"));
        QCOMPARE(readFile(iniPath()), ini);
    }

    // A file an admin wrote by hand, with nothing but where to listen: the program serves with
    // the data folder's own key pair, names the port it bound, and lets in only the access
    // values it made for itself, never the ones built into older versions.
    void startsFromHostAndPortAlone_data()
    {
        QTest::addColumn<bool>("anyPort");
        QTest::newRow("a given port") << false;
        QTest::newRow("port 0") << true;
    }

    void startsFromHostAndPortAlone()
    {
        QFETCH(bool, anyPort);
        HeldPorts ports;
        QVERIFY(ports.take(2));
        ports.release(0);
        QVERIFY(QDir().mkpath(dataFolder()));
        const QByteArray port = anyPort ? QByteArray("0") : QByteArray::number(ports.port(0));
        {
            QFile file(iniPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[listener]\nhost=127.0.0.1\nport=" + port + "\n");
        }

        QProcess *process = start(ports.port(1));
        QByteArray output;
        QVERIFY2(waitForLine(process, "https server start", output), output.constData());
        const quint16 served = servedPort();
        QVERIFY(served != 0 && served != ports.port(1));
        if (!anyPort)
            QCOMPARE(served, ports.port(0));
        QCOMPARE(QFileInfo(iniPath()).permissions() & QFile::Permissions(0x7077), QFile::ReadOwner | QFile::WriteOwner);
        const LocalUpgradeAccess made = LocalUpgradeAccess::read(iniPath());
        QVERIFY(made.isComplete());
        QVERIFY(made.token != QLatin1String("mulbex") && made.password != QLatin1String("tamarind"));

        TaskApiCall list;
        list.path = "/LocalUpgrade/Task/TaskList";
        list.headers = accessHeaders(QStringLiteral("mulbex"), QStringLiteral("user"), QStringLiteral("tamarind"));
        list.headers << "Content-Type: application/x-www-form-urlencoded";
        QCOMPARE(callTaskApi(served, LocalUpgradeFolder::sslCertFilePath(dataFolder()), list).status, 401L);
    }

    // A settings file that cannot be read as INI neither ends the program with a wrong reason
    // nor is written over: the program says which file it cannot read, keeps it aside as a
    // damaged task store is kept, and serves from a new one.
    void unreadableSettingsKeptAside()
    {
        HeldPorts ports;
        QVERIFY(ports.take(1));
        ports.release(0);
        QVERIFY(QDir().mkpath(dataFolder()));
        const QByteArray broken = "[access\nuser=admin\npassword=p4ss\ntoken=qwerty\n";
        {
            QFile file(iniPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(broken);
        }

        QProcess *process = start(ports.port(0));
        QByteArray output;
        QVERIFY2(waitForLine(process, "https server start", output), output.constData());
        QVERIFY2(output.contains("cannot be read") && output.contains(QFile::encodeName(iniPath())), output.constData());
        QCOMPARE(readFile(iniPath() + QStringLiteral(".damaged")), broken);
        QVERIFY(LocalUpgradeAccess::read(iniPath()).isComplete());
        QVERIFY(servedPort() != 0);
    }

    // Another session of the same user runs a ZeloDepot of its own, under another data folder.
    // ZeloDesk takes it for none of its own: it starts its own, sees it running and reaches it
    // with the access values and the pinned key of its own folder.
    void zeloDeskStartsItsOwnBesideAnother()
    {
        HeldPorts ports;
        QVERIFY(ports.take(3));
        ports.release(0);
        ports.release(1);
        const QString otherData = _root->filePath(QStringLiteral("public-other/ZeloLocalUpgrade"));
        QVERIFY(QDir().mkpath(otherData));
        LocalUpgradeServer::MySetting(otherData).set(LocalUpgradeServer::MySetting::port, QString::number(ports.port(0)));
        for (const char *folder : {"data-other", "run-other"})
            QVERIFY(QDir(_root->path()).mkpath(QString::fromLatin1(folder)));
        QFile::setPermissions(_root->filePath(QStringLiteral("run-other")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcess *other = start(ports.port(2), QStringLiteral("-other"));
        QByteArray output;
        QVERIFY2(waitForLine(other, "https server start", output), output.constData());

        // This process is the ZeloDesk of the first session; what it starts inherits its folders.
        writeSettings(ports.port(1));
        const ScopedEnvironment environment({{"PUBLIC", _root->filePath(QStringLiteral("public"))},
                                             {"XDG_DATA_HOME", _root->filePath(QStringLiteral("data"))},
                                             {"XDG_RUNTIME_DIR", _root->filePath(QStringLiteral("run"))},
                                             {"ZELO_DEPOT_FALLBACK_PORT", QString::number(ports.port(2))}});
        ProcessChecker checker(nullptr, 100);
        LocalUpgradeHandler::Options options;
        options.programFolder = QFileInfo(QStringLiteral(ZELO_DEPOT_PROGRAM)).absolutePath();
        options.imageName = QFileInfo(QStringLiteral(ZELO_DEPOT_PROGRAM)).fileName();
        options.processChecker = &checker;
        options.watchSeconds = 1;
        LocalUpgradeHandler handler(std::make_unique<_LocalUpgradeDaemonRequester>(), options);
        handler.setDaemonAddress(QStringLiteral("127.0.0.1"), LocalUpgradeHandler::DefaultPort);
        QCOMPARE(checker.checkNow(), 0);
        QVERIFY(!handler.isServiceRunning());

        QVERIFY(handler.launchService());
        QTRY_VERIFY_WITH_TIMEOUT(handler.isServiceRunning(), StartMs);
        QTRY_COMPARE_WITH_TIMEOUT(servedPort(), ports.port(1), StartMs);
        _LocalUpgradeDaemonRequester requester;
        QList<int> statuses;
        requester.setReplyCallback({[](void *context, int, int status, QByteArray *) {
                                        static_cast<QList<int> *>(context)->append(status);
                                    },
                                    &statuses});
        requester.setDaemonAddress(QStringLiteral("127.0.0.1"), ports.port(1));
        requester.requestTaskList();
        // Its own server has no task yet: a refusal of the access or of the key would say otherwise.
        QTRY_COMPARE_WITH_TIMEOUT(statuses, QList<int>{int(LocalUpgradeHandler::StatusCodeNotFound)}, StartMs);
        QCOMPARE(other->state(), QProcess::Running);
        QVERIFY(endProgramsOf(_root->filePath(QStringLiteral("public"))));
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
