// ZeloDepot's upload throughput to a fleet against plain libcurl uploads to the same devices.
//
// Both run against one fleet of simulated devices on 127.0.x.y, each with its upgrade channel and
// HTTPS upgrade service, spread over several peer threads (ZELO_BENCH_DEPOT_PEER_THREADS,
// default 8) so that the devices are not the limit.
//
// BM_DepotUpload: the task handler with its real workers in this process (shortened waits,
//   maxUpload as many as there are devices) is handed one task over the whole fleet through the
//   same Start document the task API takes, and runs it until every entry is final. Each device
//   takes a package of one image of ZELO_BENCH_DEPOT_IMAGE_MIB MiB (default 4) and two small files.
// BM_CurlUpload: one libcurl multi handle posts the same multipart image body to every device's
//   image upload at once, as the workers do (TLS, certificate not verified, one connection each).
//
// Counters: upload_MiBps, the image bytes of all devices over the time from the start until the
// last device had its image (for ZeloDepot that includes finding and proving itself to each
// device first); task_ms (ZeloDepot) from Start to the last entry's end; failed, devices that did
// not end upgraded (ZeloDepot) or answered with no 200 (libcurl). The ratio of the two
// upload_MiBps counters is the figure of merit; run both in one invocation, since the machine's
// load moves both alike. Environment: ZELO_BENCH_DEPOT_DEVICES (default 200).

#include "localUpgradeServer/communication/cupgradecommandclient.h"
#include "localUpgradeServer/main/cupgradehandler.h"
#include "localUpgradeServer/main/mysetting.h"
#include "localupgrade/localupgradehelperfunc.h"
#include "peers/device/simulateddevice.h"
#include "peers/device/simulateddevicefleet.h"
#include "peers/device/simulatedupgradeservice.h"
#include "platform/resourcelimits.h"
#include "support/upgradepackage.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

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

void reportUpload(benchmark::State &state, double totalSeconds, double totalBytes, int failed)
{
    state.counters["upload_MiBps"] = totalSeconds > 0 ? totalBytes / totalSeconds / 1048576.0 : 0;
    state.counters["failed"] = failed;
    state.counters["devices"] = fixture->devices;
}

void BM_DepotUpload(benchmark::State &state)
{
    if (fixture->started != fixture->devices) {
        state.SkipWithError("the fleet did not start whole");
        return;
    }
    double uploadSeconds = 0;
    double taskSeconds = 0;
    int failed = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fixture->resetDevices();
        // The handler takes packages only from its own folder's tmp/, where the fixture put it.
        LocalUpgradeServer::MySetting setting(fixture->dir.path());
        setting.set(LocalUpgradeServer::MySetting::maxUpload, QString::number(fixture->devices));
        CUpgradeCommandClientFactory factory(UpgradeTiming::shortWaits());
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
        uploadSeconds += double(std::max<qint64>(0, lastImageNs - startNs)) / 1e9;
        taskSeconds += double(endNs - startNs) / 1e9;
        state.ResumeTiming();
    }
    reportUpload(state, uploadSeconds, double(fixture->imageBytes) * fixture->devices * double(state.iterations()),
                 failed);
    state.counters["task_ms"] = taskSeconds * 1000.0 / double(state.iterations());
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

void BM_CurlUpload(benchmark::State &state)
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Platform::raiseOpenFileLimit();
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
    curl_global_init(CURL_GLOBAL_DEFAULT);
    Fixture shared;
    fixture = &shared;
    for (auto *bench : {benchmark::RegisterBenchmark("BM_CurlUpload", BM_CurlUpload),
                        benchmark::RegisterBenchmark("BM_DepotUpload", BM_DepotUpload)})
        bench->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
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
