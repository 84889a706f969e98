// ZeloDepot's upload throughput to a fleet against plain libcurl uploads to the same devices.
//
// Both run against one fleet of simulated devices on 127.0.x.y, each with its upgrade channel and
// HTTPS upgrade service, spread over several peer threads (ZELO_BENCH_DEPOT_PEER_THREADS,
// default 8) so that the devices are not the limit.
//
// BM_DepotUpload: the task handler with its real workers in this process (the waits the devices
//   get in the field, maxUpload as many as there are devices) is handed one task over the whole
//   fleet through the same Start document the task API takes, and runs it until every entry is
//   final. Each device takes a package of one image of ZELO_BENCH_DEPOT_IMAGE_MIB MiB (default 4)
//   and two small files. ZELO_BENCH_DEPOT_WAITS=short runs it with the waits cut down for
//   simulated devices instead.
// BM_DepotUploadUnderLoad: the same while a mixed load that this program starts keeps every core
//   busy and churns memory and disk, as a parallel build does: one child process per core, each
//   filling and hashing a fresh block of ZELO_BENCH_DEPOT_LOAD_MIB MiB (default 256) and writing
//   it to disk and reading it back, over and over. The load is bounded: the children end by
//   themselves after ZELO_BENCH_DEPOT_LOAD_SECS seconds (default 240, at most 600) or when this
//   program goes, and are ended when the benchmark is done.
// BM_CurlUploadUnderLoad: BM_CurlUpload beside the same load, its baseline.
// BM_CurlUpload: one libcurl multi handle posts the same multipart image body to every device's
//   image upload at once, as the workers do (TLS, certificate not verified, one connection each).
//
// BM_DepotTaskListDuringTask: the task API (listener, router and task handler as the program runs
//   them) takes one task of ZELO_BENCH_DEPOT_TASK_DEVICES entries (default 5000) whose workers
//   each report Uploading, Upgrading and Finished within a few milliseconds, maxUpload 5; a client
//   asks for the TaskList over TLS again and again from the Start until every entry is final, and
//   then as often against the same server idle. Counters: tasklist_max_ms and tasklist_p50_ms
//   during the task, idle_max_ms and idle_p50_ms, ratio_max (the worst during the task over the
//   worst idle), samples, task_ms, store_saves and store_bytes_per_change (bytes written to the
//   task store over the entries' state changes: three per entry). Meanwhile a second client starts
//   and clears kept tasks of 20 devices through the API one after another (start_clear_pairs,
//   start_clear_max_ms: a pair is answered once both changes are on disk).
// BM_DepotLargeStore: the task API over a store of ZELO_BENCH_DEPOT_STORE_TASKS kept tasks
//   (default 50) of ZELO_BENCH_DEPOT_TASK_DEVICES entries, against an empty store in the same run:
//   startup_ms (the handler reading the store), resident_over_store (what reading it added to the
//   resident size over the file's size), the median Start of a task of that size (start_ms,
//   start_ms_empty, start_ratio), Status of such a task (status_ms, status_ms_empty, status_ratio)
//   and TaskList (tasklist_ms, tasklist_ms_empty), and the worst of 30 TaskLists while one client
//   starts and clears tasks of that size and four loop on Status (tasklist_beside_max_ms,
//   tasklist_beside_max_ms_empty).
//
// Counters: upload_MiBps, the image bytes of all devices over the time from the start until the
// last device had its image (for ZeloDepot that includes finding and proving itself to each
// device first); task_ms (ZeloDepot) from Start to the last entry's end; failed, devices that did
// not end upgraded (ZeloDepot) or answered with no 200 (libcurl); for ZeloDepot failed_<step>, the
// step at which they gave up (query: finding the device and proving the password; image, xml,
// trigger, poll: the completion poll), with the workers' own reason lines counted on stderr;
// load_avg, the one-minute load average at the end. The ratio of the two
// upload_MiBps counters is the figure of merit; run both in one invocation, since the machine's
// load moves both alike. Environment: ZELO_BENCH_DEPOT_DEVICES (default 200).

#include "core/simplegzipcompressor.h"
#include "localUpgradeServer/communication/cupgradecommandclient.h"
#include "localUpgradeServer/communication/httplistener.h"
#include "localUpgradeServer/communication/requestmapper.h"
#include "localUpgradeServer/main/cupgradehandler.h"
#include "localUpgradeServer/main/mysetting.h"
#include "localUpgradeServer/main/upgradetaskstore.h"
#include "localupgrade/localupgradeaccess.h"
#include "localupgrade/localupgradefolder.h"
#include "localupgrade/localupgradehelperfunc.h"
#include "peers/device/simulateddevice.h"
#include "peers/device/simulateddevicefleet.h"
#include "peers/device/simulatedupgradeservice.h"
#include "platform/resourcelimits.h"
#include "support/taskapiclient.h"
#include "support/upgradepackage.h"
#include "benchmemory.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QMap>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

const QString Model = QStringLiteral("ZP-X1");
const QString Password = QStringLiteral("Bench-pw-1");
constexpr int TaskTimeoutMs = 600000;

int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

qint64 steadyNowNs()
{
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

// The fleet and the package, made once for both benchmarks.
class Fixture final
{
public:
    Fixture()
    {
        devices = envInt("ZELO_BENCH_DEPOT_DEVICES", 200);
        imageBytes = qint64(envInt("ZELO_BENCH_DEPOT_IMAGE_MIB", 4)) * 1024 * 1024;
        folder = dir.filePath(QStringLiteral("tmp/pkg-1"));
        image = QByteArray(imageBytes, 'i');
        UpgradePackage(folder).writeRelease11(Model, image);

        SimulatedDeviceFleet::Options options;
        options.count = devices;
        options.first = QHostAddress(QStringLiteral("127.0.40.1"));
        options.upgradeServicePort = SimulatedDevice::UpgradeServicePort;
        options.devicePassword = Password;
        options.devicesPerThread = std::max(1, devices / envInt("ZELO_BENCH_DEPOT_PEER_THREADS", 8));
        started = fleet.start(options);
        addresses = fleet.addresses();
    }

    // Every device back at 10.1 with nothing received.
    void resetDevices()
    {
        fleet.forEachDevice([this](SimulatedDevice &device) {
            SimulatedDeviceState &state = device.state();
            state.model = Model;
            state.swEdition = QStringLiteral("STD");
            state.updateNum = QStringLiteral("10.1");
            state.password = Password;
            state.deviceId = deviceIdOf(device.address());
            state.upgradingMs = 100;
            state.receivedFiles.clear();
            state.lastImageAtNs = 0;
            device.upgradeService()->peer().clearRequests();
        });
    }

    QString deviceIdOf(const QHostAddress &address) const
    {
        return QStringLiteral("Zelo-%1").arg(addresses.indexOf(address) + 1, 9, 10, QLatin1Char('0'));
    }

    // The latest image arrival over the fleet and how many devices are at the new firmware.
    void collect(qint64 &lastImageNs, int &upgraded)
    {
        lastImageNs = 0;
        upgraded = 0;
        fleet.forEachDevice([&](SimulatedDevice &device) {
            lastImageNs = std::max(lastImageNs, device.state().lastImageAtNs);
            upgraded += device.state().updateNum == QLatin1String("11.0") ? 1 : 0;
        });
    }

    QTemporaryDir dir;
    int devices = 0;
    int started = 0;
    qint64 imageBytes = 0;
    QByteArray image;
    QString folder;
    SimulatedDeviceFleet fleet;
    QList<QHostAddress> addresses;
};

Fixture *fixture = nullptr;

double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readLine().split(' ').value(0).toDouble() : -1;
}

// The last step each worker gave up at, from its own log lines, and the reasons they gave.
class FailureLog final
{
public:
    static FailureLog &instance()
    {
        static FailureLog log;
        return log;
    }

    static void handler(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        instance().take(message);
    }

    void clear()
    {
        QMutexLocker lock(&_mutex);
        _steps.clear();
        _details.clear();
    }

    // The step entry gave up at, or "unknown".
    QString stepOf(const QString &entry)
    {
        QMutexLocker lock(&_mutex);
        return _steps.value(entry, QStringLiteral("unknown"));
    }
    QStringList detailsOf(const QString &entry)
    {
        QMutexLocker lock(&_mutex);
        return _details.value(entry);
    }

private:
    void take(const QString &message)
    {
        // "<entry> : <operation> : <text>"
        const qsizetype first = message.indexOf(QLatin1String(" : "));
        if (first <= 0)
            return;
        const QString entry = message.left(first);
        static const std::pair<const char *, const char *> steps[] = {
            {"CUpgradeCommandClient : _getDeviceDataFromUpgrade failed", "query"},
            {"CUpgradeCommandClient : _upgradeStart failed", "start"},
            {"CUpgradeCommandClient : uploadImagesToDevice failed", "image"},
            {"CUpgradeCommandClient : uploadXmlsToDevice failed", "xml"},
            {"CUpgradeCommandClient : triggerUpgrade failed", "trigger"},
            {"query finished failed", "poll"},
        };
        for (const auto &[text, step] : steps) {
            if (message.contains(QLatin1String(text))) {
                QMutexLocker lock(&_mutex);
                _steps.insert(entry, QLatin1String(step));
                return;
            }
        }
        static const char *const reasons[] = {"error = ", "sned data failed", "wait time over", "wait failed",
                                              "_queryDeviceUpdateCommpleted : failed", "isn't mapping"};
        for (const char *reason : reasons) {
            if (message.contains(QLatin1String(reason))) {
                QMutexLocker lock(&_mutex);
                _details[entry].append(message.mid(first + 3));
                return;
            }
        }
    }

    QMutex _mutex;
    QHash<QString, QString> _steps;
    QHash<QString, QStringList> _details;
};

// One child process per core, each churning memory, CPU and disk until its time is up.
class MixedLoad final
{
public:
    static constexpr const char *ChildVariable = "ZELO_BENCH_DEPOT_LOAD_CHILD";

    void start()
    {
        const int seconds = std::min(600, envInt("ZELO_BENCH_DEPOT_LOAD_SECS", 240));
        const int mib = envInt("ZELO_BENCH_DEPOT_LOAD_MIB", 256);
        for (int i = 0; i < QThread::idealThreadCount(); ++i) {
            auto process = std::make_unique<QProcess>();
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QLatin1String(ChildVariable), QStringLiteral("%1,%2").arg(seconds).arg(mib));
            process->setProcessEnvironment(environment);
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process->start(QCoreApplication::applicationFilePath(), {});
            if (process->waitForStarted(5000))
                _children.push_back(std::move(process));
        }
    }

    void stop()
    {
        for (const auto &process : _children) {
            process->kill();
            process->waitForFinished(5000);
        }
        _children.clear();
    }

    ~MixedLoad() { stop(); }

    // The child's work: returns when the time is up or the parent has gone.
    static int runChild(const QByteArray &recipe)
    {
        const QList<QByteArray> parts = recipe.split(',');
        const int seconds = std::clamp(parts.value(0).toInt(), 1, 600);
        const qint64 bytes = qint64(std::clamp(parts.value(1).toInt(), 1, 4096)) * 1024 * 1024;
        const pid_t parent = ::getppid();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("churn.bin"));
        QDeadlineTimer deadline(qint64(seconds) * 1000);
        quint64 sum = 0;
        while (!deadline.hasExpired() && ::getppid() == parent) {
            // A fresh block each round, as a compiler's heap comes and goes.
            std::vector<quint64> block(size_t(bytes / 8));
            quint64 x = QRandomGenerator::global()->generate64() | 1;
            for (quint64 &word : block) {
                x ^= x << 13;
                x ^= x >> 7;
                x ^= x << 17;
                word = x;
            }
            sum += QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char *>(block.data()),
                                                           qsizetype(block.size() * 8)),
                                            QCryptographicHash::Sha256)
                       .at(0);
            QFile file(path);
            if (file.open(QIODevice::WriteOnly)) {
                file.write(reinterpret_cast<const char *>(block.data()), qint64(block.size() * 8));
                file.flush();
                ::fsync(file.handle());
                file.close();
            }
            if (file.open(QIODevice::ReadOnly)) {
                sum += quint64(file.readAll().size());
                file.close();
            }
            QFile::remove(path);
        }
        return sum == 0 ? 1 : 0;
    }

private:
    std::vector<std::unique_ptr<QProcess>> _children;
};

void reportUpload(benchmark::State &state, double totalSeconds, double totalBytes, int failed)
{
    state.counters["upload_MiBps"] = totalSeconds > 0 ? totalBytes / totalSeconds / 1048576.0 : 0;
    state.counters["failed"] = failed;
    state.counters["devices"] = fixture->devices;
    state.counters["load_avg"] = loadAverage();
}

UpgradeTiming benchTiming()
{
    return qgetenv("ZELO_BENCH_DEPOT_WAITS") == "short" ? UpgradeTiming::shortWaits() : UpgradeTiming();
}

void runDepotUpload(benchmark::State &state, const char *name)
{
    if (fixture->started != fixture->devices) {
        state.SkipWithError("the fleet did not start whole");
        return;
    }
    double uploadSeconds = 0;
    double taskSeconds = 0;
    int failed = 0;
    static int round = 0;
    QMap<QString, int> failedAt;
    QMap<QString, int> reasons;
    for (auto _ : state) {
        state.PauseTiming();
        fixture->resetDevices();
        // The handler takes packages only from its own folder's tmp/, where the fixture put it.
        LocalUpgradeServer::MySetting setting(fixture->dir.path());
        setting.set(LocalUpgradeServer::MySetting::maxUpload, QString::number(fixture->devices));
        CUpgradeCommandClientFactory factory(benchTiming());
        FailureLog::instance().clear();
        const QString store = fixture->dir.filePath(QStringLiteral("upgradeInfo-%1").arg(round + 1));
        CUpgradeHandler handler(&setting, store, &factory);
        LocalUpgradeTaskEntry task;
        task.task_id = QStringLiteral("{bench-%1}").arg(++round);
        task.task_name = QStringLiteral("Bench");
        task.source_url = fixture->folder;
        for (int i = 0; i < fixture->devices; ++i) {
            LocalUpgradeEntry entry;
            entry.task_id = task.task_id;
            entry.entry_id = QStringLiteral("e%1").arg(i + 1);
            entry.device_ip = fixture->addresses.at(i).toString();
            entry.device_id = fixture->deviceIdOf(fixture->addresses.at(i));
            entry.device_model_name = Model;
            entry.device_password = Password;
            entry.source_url = fixture->folder;
            task.entry_list.append(entry);
        }
        const QByteArray startXml = LocalUpgradeHelperFunc::localUpgradeTaskEntryToXmlData(task);
        state.ResumeTiming();

        const qint64 startNs = steadyNowNs();
        if (!handler.clientSetLocalUpgradeTaskStart(startXml)) {
            state.SkipWithError("the task was refused");
            return;
        }
        QElapsedTimer clock;
        clock.start();
        bool done = false;
        LocalUpgradeTaskStatusEntry status;
        while (!done && clock.elapsed() < TaskTimeoutMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(20);
            QByteArray xml;
            status = {};
            done = handler.clientSetLocalUpgradeTaskGetStatus(task.task_id, QString(), xml)
                && LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskStatusEntry(xml, status) == 0
                && std::all_of(status.entry_list.cbegin(), status.entry_list.cend(),
                               [](const LocalUpgradeStatusEntry &entry) {
                                   return LocalUpgradeHelperFunc::isEntryFinished(entry);
                               });
        }
        const qint64 endNs = steadyNowNs();
        state.PauseTiming();
        qint64 lastImageNs = 0;
        int upgraded = 0;
        fixture->collect(lastImageNs, upgraded);
        failed += fixture->devices - upgraded;
        if (!done)
            failedAt[QStringLiteral("task_timeout")] += 1;
        for (const LocalUpgradeStatusEntry &entry : std::as_const(status.entry_list)) {
            if (entry.upgrade_state == LocalUpgradeStatusEntry::UpgradeStateFinished)
                continue;
            failedAt[FailureLog::instance().stepOf(entry.entry_id)] += 1;
            const QStringList details = FailureLog::instance().detailsOf(entry.entry_id);
            // Figures in a reason (times, sizes) would split one cause into many lines.
            QString detail = details.isEmpty() ? QStringLiteral("(no reason logged)") : details.last();
            detail.replace(QRegularExpression(QStringLiteral("[0-9]+")), QStringLiteral("N"));
            reasons[QStringLiteral("at %1, state %2 error %3: %4")
                        .arg(FailureLog::instance().stepOf(entry.entry_id))
                        .arg(int(entry.upgrade_state))
                        .arg(int(entry.upgrade_error))
                        .arg(detail)] += 1;
        }
        uploadSeconds += double(std::max<qint64>(0, lastImageNs - startNs)) / 1e9;
        taskSeconds += double(endNs - startNs) / 1e9;
        state.ResumeTiming();
    }
    reportUpload(state, uploadSeconds, double(fixture->imageBytes) * fixture->devices * double(state.iterations()),
                 failed);
    state.counters["task_ms"] = taskSeconds * 1000.0 / double(state.iterations());
    state.counters["load_avg"] = loadAverage();
    for (auto it = failedAt.cbegin(); it != failedAt.cend(); ++it)
        state.counters["failed_" + it.key().toStdString()] = it.value();
    for (auto it = reasons.cbegin(); it != reasons.cend(); ++it)
        std::fprintf(stderr, "%s: %d device(s) not upgraded, %s\n", name, it.value(),
                     qPrintable(it.key()));
}

// A worker that stands for a device which takes its upload and upgrade at once: it reports
// Upgrading and then Finished a few milliseconds apart, or Cancelled when asked to stop.
class QuickWorker final : public UpgradeWorker
{
public:
    explicit QuickWorker(const UpgradeWorkerParams &params, std::atomic<int> &changes)
        : _params(params)
        , _changes(changes)
    {
    }

    void setCancel() override { _cancel = true; }

protected:
    void run() override
    {
        QThread::msleep(2);
        Q_EMIT sigUpgradeState(_params.task_id, _params.device_index, LocalUpgradeStatusEntry::UpgradeStateUpgrading, 0);
        QThread::msleep(2);
        Q_EMIT sigUpgradeState(_params.task_id, _params.device_index,
                               _cancel ? LocalUpgradeStatusEntry::UpgradeStateCancelled
                                       : LocalUpgradeStatusEntry::UpgradeStateFinished,
                               0);
        // The start and the two reports: three changes of the entry's state.
        _changes += 3;
    }

private:
    const UpgradeWorkerParams _params;
    std::atomic<int> &_changes;
    std::atomic_bool _cancel{false};
};

class QuickWorkerFactory final : public UpgradeWorkerFactory
{
public:
    UpgradeWorker *createWorker(const UpgradeWorkerParams &params) override { return new QuickWorker(params, changes); }
    std::atomic<int> changes{0};
};

double percentile(std::vector<double> samples, double fraction)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    return samples[size_t(std::min<double>(double(samples.size() - 1), fraction * double(samples.size())))];
}

// A data folder of its own for the task API: the router reads the access settings from the shared
// one, which PUBLIC points here; one unpacked package folder, maxUpload 5.
struct ApiFolder
{
    QTemporaryDir publicDir;
    QString folder;
    LocalUpgradeAccess access;
    QString package;
    std::unique_ptr<LocalUpgradeServer::MySetting> setting;

    ApiFolder()
    {
        qputenv("PUBLIC", QFile::encodeName(publicDir.path()));
        folder = LocalUpgradeFolder::dataFolder();
        access = LocalUpgradeAccess::ensure(LocalUpgradeFolder::settingsFilePath(folder));
        package = folder + QStringLiteral("/tmp/pkg-1");
        QDir().mkpath(package);
        setting = std::make_unique<LocalUpgradeServer::MySetting>(folder);
        setting->set(LocalUpgradeServer::MySetting::maxUpload, QStringLiteral("5"));
    }
};

// A task of count devices taking their package from folder: entry i is "<prefix><i>", on
// <network>.<i / 250>.<i % 250 + 1>.
LocalUpgradeTaskEntry taskOf(const QString &id, const QString &name, const QString &folder, int count,
                             const QString &prefix, const QString &network)
{
    LocalUpgradeTaskEntry task;
    task.task_id = id;
    task.task_name = name;
    task.source_url = folder;
    for (int i = 0; i < count; ++i) {
        LocalUpgradeEntry entry;
        entry.entry_id = prefix + QString::number(i);
        entry.device_id = QStringLiteral("Zelo-%1").arg(i, 9, 10, QLatin1Char('0'));
        entry.device_ip = QStringLiteral("%1.%2.%3").arg(network).arg(i / 250).arg(i % 250 + 1);
        entry.device_model_name = Model;
        entry.source_url = folder;
        entry.device_password = Password;
        task.entry_list.append(entry);
    }
    return task;
}

// A kept task that never runs (it has a schedule), of count devices taking their package from folder.
LocalUpgradeTaskEntry scheduledTask(const QString &id, const QString &folder, int count, const QString &prefix)
{
    LocalUpgradeTaskEntry task = taskOf(id, id, folder, count, prefix + QLatin1Char('-'), QStringLiteral("127.2"));
    task.schedule_descriptor = QStringLiteral("2099-01-01 00:00");
    return task;
}

LocalUpgradeTaskEntry churnTask(const QString &id, const QString &folder)
{
    return scheduledTask(id, folder, 20, QStringLiteral("c"));
}

TaskApiCall startCall(const LocalUpgradeAccess &access, const LocalUpgradeTaskEntry &task)
{
    TaskApiCall call;
    call.method = "POST";
    call.path = "/LocalUpgrade/Task/Start";
    call.headers = accessHeaders(access.token, access.user, access.password);
    call.headers << "Content-Type: application/xml";
    // Compressed as ZeloDesk sends a large task: plain, it would pass the request size limit.
    call.headers << "Content-Encoding: gzip";
    SimpleGzipCompressor::gzipCompress(LocalUpgradeHelperFunc::localUpgradeTaskEntryToXmlData(task), call.body);
    call.timeoutMs = 60000;
    return call;
}

TaskApiCall formCall(const LocalUpgradeAccess &access, const QByteArray &method, const QByteArray &path,
                     const QString &taskId)
{
    TaskApiCall call;
    call.method = method;
    call.path = path;
    if (!taskId.isEmpty())
        call.query = "TaskID=" + QUrl::toPercentEncoding(taskId);
    call.headers = accessHeaders(access.token, access.user, access.password);
    call.headers << "Content-Type: application/x-www-form-urlencoded";
    call.timeoutMs = 60000;
    return call;
}

TaskApiCall clearCall(const LocalUpgradeAccess &access, const QString &taskId)
{
    return formCall(access, "POST", "/LocalUpgrade/Task/Clear", taskId);
}

void BM_DepotTaskListDuringTask(benchmark::State &state)
{
    const int devices = envInt("ZELO_BENCH_DEPOT_TASK_DEVICES", 5000);
    const ApiFolder api;
    const QString &folder = api.folder;
    const LocalUpgradeAccess &access = api.access;
    const QString &package = api.package;
    LocalUpgradeServer::MySetting &setting = *api.setting;

    TaskApiCall list;
    list.path = "/LocalUpgrade/Task/TaskList";
    list.headers = accessHeaders(access.token, access.user, access.password);
    list.headers << "Content-Type: application/x-www-form-urlencoded";
    const QString cert = LocalUpgradeFolder::sslCertFilePath(folder);

    std::vector<double> during;
    std::vector<double> idle;
    std::vector<double> churnMs;
    double taskMs = 0;
    qint64 saves = 0;
    qint64 bytes = 0;
    int changes = 0;
    int failedRequests = 0;
    for (auto _ : state) {
        QuickWorkerFactory factory;
        auto handler = std::make_unique<CUpgradeHandler>(&setting, folder + QStringLiteral("/upgradeInfo"), &factory);
        RequestMapper mapper(handler.get());
        HttpListener::Settings settings;
        HttpListener listener(settings, folder, &mapper);
        if (!listener.isListening()) {
            state.SkipWithError("the task API does not listen");
            return;
        }
        const LocalUpgradeTaskEntry task = taskOf(QStringLiteral("{bench}"), QStringLiteral("bench"), package, devices,
                                                  QStringLiteral("e"), QStringLiteral("127.1"));
        const QByteArray xml = LocalUpgradeHelperFunc::localUpgradeTaskEntryToXmlData(task);
        QElapsedTimer taskTimer;
        taskTimer.start();
        handler->clientSetLocalUpgradeTaskStart(xml);
        // One request after another, as fast as they come back, until told to stop.
        std::atomic_bool stop{false};
        std::vector<double> *into = &during;
        QMutex samplesMutex;
        std::thread client([&] {
            while (!stop) {
                QElapsedTimer timer;
                timer.start();
                const TaskApiReply reply = callTaskApi(listener.serverPort(), cert, list);
                const double ms = double(timer.nsecsElapsed()) / 1e6;
                QMutexLocker lock(&samplesMutex);
                if (reply.status == 200)
                    into->push_back(ms);
                else
                    ++failedRequests;
            }
        });

        // Meanwhile other tasks are started and cleared through the API, one after another: each
        // is answered only once its change is on disk.
        std::atomic_bool churnStop{false};
        std::thread churn([&] {
            for (int n = 0; !churnStop; ++n) {
                const QString id = QStringLiteral("{churn-%1}").arg(n);
                QElapsedTimer timer;
                timer.start();
                const bool started = callTaskApi(listener.serverPort(), cert, startCall(access, churnTask(id, package))).status == 200;
                const bool cleared = callTaskApi(listener.serverPort(), cert, clearCall(access, id)).status == 200;
                const double ms = double(timer.nsecsElapsed()) / 1e6;
                QMutexLocker lock(&samplesMutex);
                if (started && cleared)
                    churnMs.push_back(ms);
                else
                    ++failedRequests;
            }
        });

        // The workers' reports reach the handler on this thread.
        const QDeadlineTimer deadline(TaskTimeoutMs);
        while (factory.changes.load() < 3 * devices && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        while (!handler->isIdle() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        taskMs += double(taskTimer.nsecsElapsed()) / 1e6;
        churnStop = true;
        churn.join();
        {
            QMutexLocker lock(&samplesMutex);
            into = &idle;
        }
        while (!deadline.hasExpired()) {
            {
                QMutexLocker lock(&samplesMutex);
                if (idle.size() >= std::max<size_t>(50, during.size() / 4))
                    break;
            }
            QThread::msleep(20);
        }
        stop = true;
        client.join();
        changes += factory.changes.load();
        saves += handler->storeSaves();
        bytes += handler->storeBytesWritten();
        handler.reset();
    }
    const double duringMax = percentile(during, 1.0);
    const double idleMax = percentile(idle, 1.0);
    state.counters["tasklist_max_ms"] = duringMax;
    state.counters["tasklist_p50_ms"] = percentile(during, 0.5);
    state.counters["idle_max_ms"] = idleMax;
    state.counters["idle_p50_ms"] = percentile(idle, 0.5);
    state.counters["ratio_max"] = idleMax > 0 ? duringMax / idleMax : 0;
    state.counters["samples"] = double(during.size());
    state.counters["failed_requests"] = failedRequests;
    state.counters["task_ms"] = taskMs / double(state.iterations());
    state.counters["store_saves"] = double(saves) / double(state.iterations());
    state.counters["store_bytes_per_change"] = changes > 0 ? double(bytes) / double(changes) : 0;
    state.counters["start_clear_pairs"] = double(churnMs.size());
    state.counters["start_clear_max_ms"] = percentile(churnMs, 1.0);
}

// Times of one kind of request against one store.
struct StoreFigures
{
    double startupMs = 0;
    double startMs = 0;
    double statusMs = 0;
    double taskListMs = 0;
    // TaskList answered while other clients ask for Start and Status.
    double taskListBesideMs = 0;
    long residentKiB = 0;
    qint64 storeBytes = 0;
};

double timedMs(const std::function<bool()> &call, int &failed)
{
    QElapsedTimer timer;
    timer.start();
    if (!call())
        ++failed;
    return double(timer.nsecsElapsed()) / 1e6;
}

// The task API over a store of `tasks` kept tasks of `devices` entries each (in a final state, so
// no worker runs): start-up, a Start of `devices` entries, the Status of a task of `devices`
// entries and the TaskList, alone and beside Starts and Statuses of other clients.
StoreFigures measureStore(const QString &folder, const QString &package, const LocalUpgradeAccess &access,
                          LocalUpgradeServer::MySetting &setting, int tasks, int devices, int &failed)
{
    StoreFigures figures;
    const QString storePath = folder + QStringLiteral("/upgradeInfo");
    QFile::remove(storePath);
    {
        LocalUpgradeTaskStatusEntryList stored;
        for (int t = 0; t < tasks; ++t) {
            const LocalUpgradeTaskEntry task = scheduledTask(QStringLiteral("{stored-%1}").arg(t), package, devices,
                                                             QStringLiteral("s%1").arg(t));
            LocalUpgradeTaskStatusEntry kept;
            static_cast<__LocalUpgradeTaskEntry &>(kept) = task;
            kept.schedule_descriptor.clear();
            for (const LocalUpgradeEntry &from : task.entry_list) {
                LocalUpgradeStatusEntry entry;
                static_cast<LocalUpgradeEntry &>(entry) = from;
                entry.task_id = task.task_id;
                entry.upgrade_state = LocalUpgradeStatusEntry::UpgradeStateFinished;
                kept.entry_list.append(entry);
            }
            stored.append(kept);
        }
        if (tasks > 0)
            UpgradeTaskStore(storePath).save(stored);
    }
    figures.storeBytes = QFileInfo(storePath).size();

    const long residentBefore = residentKiB();
    QuickWorkerFactory factory;
    QElapsedTimer startup;
    startup.start();
    auto handler = std::make_unique<CUpgradeHandler>(&setting, storePath, &factory);
    figures.startupMs = double(startup.nsecsElapsed()) / 1e6;
    figures.residentKiB = residentKiB() - residentBefore;
    RequestMapper mapper(handler.get());
    HttpListener listener(HttpListener::Settings(), folder, &mapper);
    if (!listener.isListening()) {
        ++failed;
        return figures;
    }
    const quint16 port = listener.serverPort();
    const QString cert = LocalUpgradeFolder::sslCertFilePath(folder);
    const auto ok = [port, &cert](const TaskApiCall &call) { return callTaskApi(port, cert, call).status == 200; };

    // A task of the same size as the stored ones, so Status costs the same in both stores.
    const TaskApiCall first = startCall(access, scheduledTask(QStringLiteral("{asked}"), package, devices, QStringLiteral("a")));
    ok(first);
    const TaskApiCall status = formCall(access, "GET", "/LocalUpgrade/Task/Status", QStringLiteral("{asked}"));
    const TaskApiCall list = formCall(access, "GET", "/LocalUpgrade/Task/TaskList", QString());

    constexpr int Rounds = 3;
    std::vector<double> starts;
    std::vector<double> statuses;
    std::vector<double> lists;
    for (int round = 0; round < Rounds; ++round) {
        const TaskApiCall start = startCall(
            access, scheduledTask(QStringLiteral("{new-%1}").arg(round), package, devices, QStringLiteral("n%1").arg(round)));
        starts.push_back(timedMs([&] { return ok(start); }, failed));
        statuses.push_back(timedMs([&] { return ok(status); }, failed));
        lists.push_back(timedMs([&] { return ok(list); }, failed));
    }
    figures.startMs = percentile(starts, 0.5);
    figures.statusMs = percentile(statuses, 0.5);
    figures.taskListMs = percentile(lists, 0.5);

    // TaskList one after another while one client starts and clears tasks of this size and four
    // loop on the Status of the large task.
    std::atomic_bool stop{false};
    std::vector<std::thread> others;
    others.emplace_back([&] {
        for (int n = 0; !stop; ++n) {
            const QString id = QStringLiteral("{beside-%1}").arg(n);
            ok(startCall(access, scheduledTask(id, package, devices, QStringLiteral("b"))));
            ok(clearCall(access, id));
        }
    });
    for (int i = 0; i < 4; ++i) {
        others.emplace_back([&] {
            while (!stop)
                ok(status);
        });
    }
    std::vector<double> beside;
    int besideFailed = 0;
    for (int i = 0; i < 30; ++i)
        beside.push_back(timedMs([&] { return ok(list); }, besideFailed));
    stop = true;
    for (std::thread &other : others)
        other.join();
    failed += besideFailed;
    figures.taskListBesideMs = percentile(beside, 1.0);
    return figures;
}

// A large store: 50 kept tasks of 5000 devices each (ZELO_BENCH_DEPOT_STORE_TASKS and
// ZELO_BENCH_DEPOT_TASK_DEVICES), against an empty store in the same run.
void BM_DepotLargeStore(benchmark::State &state)
{
    const int tasks = envInt("ZELO_BENCH_DEPOT_STORE_TASKS", 50);
    const int devices = envInt("ZELO_BENCH_DEPOT_TASK_DEVICES", 5000);
    const ApiFolder api;
    const QString &folder = api.folder;
    const LocalUpgradeAccess &access = api.access;
    const QString &package = api.package;
    LocalUpgradeServer::MySetting &setting = *api.setting;

    int failed = 0;
    StoreFigures empty;
    StoreFigures large;
    for (auto _ : state) {
        empty = measureStore(folder, package, access, setting, 0, devices, failed);
        large = measureStore(folder, package, access, setting, tasks, devices, failed);
    }
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0; };
    state.counters["store_MB"] = double(large.storeBytes) / 1e6;
    state.counters["startup_ms"] = large.startupMs;
    state.counters["startup_ms_per_MB"] = ratio(large.startupMs, double(large.storeBytes) / 1e6);
    state.counters["resident_over_store"] = ratio(double(large.residentKiB) * 1024, double(large.storeBytes));
    state.counters["start_ms"] = large.startMs;
    state.counters["start_ms_empty"] = empty.startMs;
    state.counters["start_ratio"] = ratio(large.startMs, empty.startMs);
    state.counters["status_ms"] = large.statusMs;
    state.counters["status_ms_empty"] = empty.statusMs;
    state.counters["status_ratio"] = ratio(large.statusMs, empty.statusMs);
    state.counters["tasklist_ms"] = large.taskListMs;
    state.counters["tasklist_ms_empty"] = empty.taskListMs;
    state.counters["tasklist_beside_max_ms"] = large.taskListBesideMs;
    state.counters["tasklist_beside_max_ms_empty"] = empty.taskListBesideMs;
    state.counters["failed_requests"] = failed;
}

void BM_DepotUpload(benchmark::State &state)
{
    runDepotUpload(state, "BM_DepotUpload");
}

// Runs the benchmark while the mixed load runs, once it has built up.
template <typename Run>
void underLoad(benchmark::State &state, Run run)
{
    MixedLoad load;
    load.start();
    QThread::sleep(3);
    run(state);
    load.stop();
}

void BM_DepotUploadUnderLoad(benchmark::State &state)
{
    underLoad(state, [](benchmark::State &s) { runDepotUpload(s, "BM_DepotUploadUnderLoad"); });
}

// One image upload to one device, with the body and headers a worker sends.
struct Upload
{
    CURL *easy = nullptr;
    curl_slist *headers = nullptr;
    QByteArray body;
    QByteArray url;
    QByteArray reply;
};

size_t keepReply(char *data, size_t size, size_t count, void *user)
{
    static_cast<QByteArray *>(user)->append(data, qsizetype(size * count));
    return size * count;
}

void runCurlUpload(benchmark::State &state)
{
    if (fixture->started != fixture->devices) {
        state.SkipWithError("the fleet did not start whole");
        return;
    }
    double uploadSeconds = 0;
    int failed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fixture->resetDevices();
        std::vector<Upload> uploads(size_t(fixture->devices));
        CURLM *multi = curl_multi_init();
        for (int i = 0; i < fixture->devices; ++i) {
            Upload &upload = uploads[size_t(i)];
            const QByteArray boundary = QByteArray(27, '-') + QByteArray::number(quint64(i) * 7919 + 1000000007);
            upload.body = "--" + boundary
                + "\r\nContent-Disposition: form-data; name=\"filedata\"; filename=\"rootfs.img.bin\"\r\n"
                  "Content-Type: application/octet-stream\r\n\r\n"
                + fixture->image + "\r\n--" + boundary + "--\r\n";
            upload.url = "https://" + fixture->addresses.at(i).toString().toLatin1() + ':'
                + QByteArray::number(SimulatedDevice::UpgradeServicePort) + "/api/localupgrade/upload/imgs";
            const QByteArray lines[] = {"Expect: ", "Accept: ", "Connection: close",
                                        "content-type: multipart/form-data; boundary=" + boundary};
            for (const QByteArray &line : lines)
                upload.headers = curl_slist_append(upload.headers, line.constData());
            upload.easy = curl_easy_init();
            curl_easy_setopt(upload.easy, CURLOPT_URL, upload.url.constData());
            curl_easy_setopt(upload.easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(upload.easy, CURLOPT_SSL_VERIFYPEER, 0L);
            curl_easy_setopt(upload.easy, CURLOPT_SSL_VERIFYHOST, 0L);
            curl_easy_setopt(upload.easy, CURLOPT_HTTPHEADER, upload.headers);
            curl_easy_setopt(upload.easy, CURLOPT_POST, 1L);
            curl_easy_setopt(upload.easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(upload.body.size()));
            curl_easy_setopt(upload.easy, CURLOPT_POSTFIELDS, upload.body.constData());
            curl_easy_setopt(upload.easy, CURLOPT_WRITEFUNCTION, &keepReply);
            curl_easy_setopt(upload.easy, CURLOPT_WRITEDATA, &upload.reply);
            curl_easy_setopt(upload.easy, CURLOPT_TIMEOUT_MS, long(TaskTimeoutMs));
            curl_multi_add_handle(multi, upload.easy);
        }
        state.ResumeTiming();

        const qint64 startNs = steadyNowNs();
        int running = 0;
        do {
            curl_multi_perform(multi, &running);
            if (running > 0)
                curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        } while (running > 0);
        const qint64 endNs = steadyNowNs();

        state.PauseTiming();
        for (Upload &upload : uploads) {
            long code = 0;
            curl_easy_getinfo(upload.easy, CURLINFO_RESPONSE_CODE, &code);
            failed += code == 200 ? 0 : 1;
            curl_multi_remove_handle(multi, upload.easy);
            curl_easy_cleanup(upload.easy);
            curl_slist_free_all(upload.headers);
        }
        curl_multi_cleanup(multi);
        uploadSeconds += double(endNs - startNs) / 1e9;
        state.ResumeTiming();
    }
    reportUpload(state, uploadSeconds, double(fixture->imageBytes) * fixture->devices * double(state.iterations()),
                 failed);
}

void BM_CurlUpload(benchmark::State &state)
{
    runCurlUpload(state);
}

void BM_CurlUploadUnderLoad(benchmark::State &state)
{
    underLoad(state, runCurlUpload);
}

} // namespace

int main(int argc, char **argv)
{
    if (const QByteArray recipe = qgetenv(MixedLoad::ChildVariable); !recipe.isEmpty()) {
        QCoreApplication child(argc, argv);
        return MixedLoad::runChild(recipe);
    }
    QCoreApplication app(argc, argv);
    Platform::raiseOpenFileLimit();
    // The workers' own lines say where and why a device was given up; nothing else is printed.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false\ndefault.debug=true\ndefault.warning=true"));
    qInstallMessageHandler(&FailureLog::handler);
    curl_global_init(CURL_GLOBAL_DEFAULT);
    Fixture shared;
    fixture = &shared;
    for (auto *bench : {benchmark::RegisterBenchmark("BM_CurlUpload", BM_CurlUpload),
                        benchmark::RegisterBenchmark("BM_DepotUpload", BM_DepotUpload),
                        benchmark::RegisterBenchmark("BM_CurlUploadUnderLoad", BM_CurlUploadUnderLoad),
                        benchmark::RegisterBenchmark("BM_DepotUploadUnderLoad", BM_DepotUploadUnderLoad)})
        bench->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
    for (auto *bench : {benchmark::RegisterBenchmark("BM_DepotTaskListDuringTask", BM_DepotTaskListDuringTask),
                        benchmark::RegisterBenchmark("BM_DepotLargeStore", BM_DepotLargeStore)})
        bench->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
    benchmark::Initialize(&argc, argv);
    int result = 0;
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        result = 1;
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shared.fleet.stop();
    fixture = nullptr;
    curl_global_cleanup();
    return result;
}
