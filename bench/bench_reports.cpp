// The status-report registry under a fleet of reporters, without the listener thread.
//
// BM_ReportIngest: 2000 reporters, each on its own loopback address 127.1.x.y and on a fresh
// source port every round, send one report per round; one round in ten of them carries a changed
// value, the rest repeat themselves. The datagrams go out in bursts of 100, each burst once to a
// plain QUdpSocket that reads and discards them (the baseline) and once to the listener worker,
// which checks, parses and de-duplicates them. Only the reading is timed. "ratio" is the worker's
// time over the baseline's; the goal is at most 3.
//
// BM_ReportLink/0: 5000 managed devices, then 5000 new reports with their ids, one per device.
// BM_ReportLink/1: 5000 reports while no device is managed, then the 5000 devices installed one
// by one, each entering the managed list before the registry hears of it, as the device manager
// does.
// The baseline looks the same ids up in a QHash and appends the device to a list. "ratio" is the
// registry's time over the baseline's; the goal is at most 5. The registry's per-report log lines
// are switched off, as the baseline logs nothing. "floor_ratio" times, over the baseline, the
// least bookkeeping any registry of links does with Qt's containers (a report entered by its id,
// its device mapped to it, a list of its own holding the device), without signals or checks.

#include "device/device.h"
#include "peers/device/simulateddevice.h"
#include "platform/resourcelimits.h"
#include "services/reportingdevices.h"
#include "services/reportingdevicesworker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QUdpSocket>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int Reporters = 2000;
constexpr int Burst = 100;
constexpr int ManagedDevices = 5000;

const QHostAddress Loopback(QStringLiteral("127.0.0.1"));

QHostAddress reporterAddress(int i)
{
    return QHostAddress(QStringLiteral("127.1.%1.%2").arg(1 + i / 250).arg(1 + i % 250));
}

QString reporterId(int i)
{
    return QStringLiteral("%1").arg(0x10000 + i, 8, 16, QLatin1Char('0')).toUpper();
}

QByteArray reportOf(int i, int round)
{
    // Reporter i changes its name in one round out of ten, at its own phase.
    const int version = (round + i) / 10;
    const QString payload = QStringLiteral("ID^%1|NAME^Room %2-%3|WMODE^0|SSID^net|WIP^%4|LIP^%4|MAC^02:00:00:00:%5|"
                                           "ETHMAC^02:00:00:01:%5|VER^3.1.0")
                                .arg(reporterId(i))
                                .arg(i)
                                .arg(version)
                                .arg(reporterAddress(i).toString())
                                .arg(i % 256, 2, 16, QLatin1Char('0'));
    return SimulatedDevice::statusReportDatagram(payload.toUtf8());
}

// Reads what is queued on the baseline socket; the number of datagrams read.
int drainBaseline(QUdpSocket &socket)
{
    char buffer[256];
    QHostAddress from;
    quint16 port = 0;
    int count = 0;
    while (socket.hasPendingDatagrams()) {
        socket.readDatagram(buffer, sizeof buffer, &from, &port);
        ++count;
    }
    return count;
}

void BM_ReportIngest(benchmark::State &state)
{
    QUdpSocket baseline;
    if (!baseline.bind(Loopback, 0)) {
        state.SkipWithError("baseline socket does not bind");
        return;
    }
    __ReportingDevices::ReportingDevicesWorker worker(Loopback, 100, 16384);
    worker.setPort(0);
    worker.restart({Loopback.toString()});
    auto *workerSocket = worker.findChild<QUdpSocket *>();
    if (!workerSocket || worker.localPort() == 0) {
        state.SkipWithError("worker socket does not bind");
        return;
    }

    double oursNs = 0;
    double baseNs = 0;
    qint64 lost = 0;
    int round = 0;
    for (auto _ : state) {
        // A fresh source port for every reporter in every round.
        std::vector<std::unique_ptr<QUdpSocket>> senders;
        senders.reserve(Reporters);
        for (int i = 0; i < Reporters; ++i) {
            senders.push_back(std::make_unique<QUdpSocket>());
            senders.back()->bind(reporterAddress(i), 0);
        }
        std::vector<QByteArray> reports;
        reports.reserve(Reporters);
        for (int i = 0; i < Reporters; ++i)
            reports.push_back(reportOf(i, round));

        double roundNs = 0;
        for (int first = 0; first < Reporters; first += Burst) {
            for (int i = first; i < first + Burst; ++i)
                senders[i]->writeDatagram(reports[i], Loopback, baseline.localPort());
            QElapsedTimer timer;
            timer.start();
            lost += Burst - drainBaseline(baseline);
            baseNs += double(timer.nsecsElapsed());

            for (int i = first; i < first + Burst; ++i)
                senders[i]->writeDatagram(reports[i], Loopback, worker.localPort());
            timer.restart();
            // The worker reads on its socket's readyRead; without an event loop it is emitted
            // here, so the time is the worker's own.
            Q_EMIT workerSocket->readyRead();
            const double ns = double(timer.nsecsElapsed());
            roundNs += ns;
            oursNs += ns;
        }
        state.SetIterationTime(roundNs / 1e9);
        ++round;
    }
    state.SetItemsProcessed(state.iterations() * Reporters);
    state.counters["baseline_ns_per_datagram"] = baseNs / double(state.iterations() * Reporters);
    state.counters["ns_per_datagram"] = oursNs / double(state.iterations() * Reporters);
    state.counters["ratio"] = baseNs > 0 ? oursNs / baseNs : 0.0;
    state.counters["ids"] = worker.historySize();
    state.counters["baseline_lost"] = double(lost);
}

struct Managed
{
    QList<Device *> devices;
    // What the registry's source lists: every device, or those installed so far.
    QList<Device *> listed;
    ~Managed() { qDeleteAll(devices); }
    static QList<Device *> list(void *context) { return static_cast<Managed *>(context)->listed; }
};

std::unique_ptr<Managed> managedFleet()
{
    auto managed = std::make_unique<Managed>();
    for (int i = 0; i < ManagedDevices; ++i) {
        auto *info = new Device::DefaultDeviceInfo;
        info->setValue(Device::DeviceInfo::e_Device_IP, reporterAddress(i).toString());
        info->setValue(Device::DeviceInfo::e_Device_ID, reporterId(i));
        managed->devices.append(new Device(nullptr, info));
    }
    return managed;
}

QList<ReportingDevices::pDeviceInfo> fleetReports()
{
    QList<ReportingDevices::pDeviceInfo> reports;
    reports.reserve(ManagedDevices);
    for (int i = 0; i < ManagedDevices; ++i) {
        ReportingDevices::pDeviceInfo info;
        const QByteArray datagram = reportOf(i, 0);
        ReportingDevices::parseMessage(reporterAddress(i).toString(), 4000, QString::fromUtf8(datagram.mid(5)), info);
        reports.append(info);
    }
    return reports;
}

void BM_ReportLink(benchmark::State &state)
{
    const bool devicesFirst = state.range(0) == 0;
    const std::unique_ptr<Managed> managed = managedFleet();

    ReportingDevices::Options options;
    options.bindAddress = Loopback;
    options.port = 0;
    options.followAddressChanges = false;

    double oursNs = 0;
    double baseNs = 0;
    double floorNs = 0;
    qint64 linked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QList<ReportingDevices::pDeviceInfo> reports = fleetReports();
        auto registry = std::make_unique<ReportingDevices>(options);
        registry->setDeviceSource({&Managed::list, managed.get()});
        managed->listed = devicesFirst ? managed->devices : QList<Device *>();
        QHash<quint32, Device *> byId;
        for (Device *device : managed->devices)
            byId.insert(device->idNumber(), device);
        state.ResumeTiming();

        QElapsedTimer timer;
        timer.start();
        if (devicesFirst) {
            for (const ReportingDevices::pDeviceInfo &report : reports)
                registry->slot_incomingDeviceInfo(report);
        } else {
            for (const ReportingDevices::pDeviceInfo &report : reports)
                registry->slot_incomingDeviceInfo(report);
            timer.restart();
            for (Device *device : managed->devices) {
                managed->listed.append(device);
                registry->deviceInstalled(device);
            }
        }
        oursNs += double(timer.nsecsElapsed());

        state.PauseTiming();
        for (const ReportingDevices::pDeviceInfo &report : reports)
            linked += report->_devices ? report->_devices->size() : 0;
        QList<Device *> list;
        timer.restart();
        for (const ReportingDevices::pDeviceInfo &report : reports) {
            if (Device *device = byId.value(report->_idNumber))
                list.append(device);
        }
        baseNs += double(timer.nsecsElapsed());
        benchmark::DoNotOptimize(list.size());

        // The least bookkeeping a registry of links needs, with Qt's containers: each report
        // entered by its id, each found device mapped to its report, and a list of its own per
        // report that holds the device.
        {
            QHash<quint32, ReportingDevices::pDeviceInfo> reportsById;
            QHash<Device *, __ReportingDevices::_DeviceInfo *> reportsByDevice;
            std::vector<QList<Device *>> lists(size_t(reports.size()));
            reportsById.reserve(reports.size());
            reportsByDevice.reserve(reports.size());
            timer.restart();
            for (qsizetype i = 0; i < reports.size(); ++i) {
                const ReportingDevices::pDeviceInfo &report = reports.at(i);
                reportsById.insert(report->_idNumber, report);
                if (Device *device = byId.value(report->_idNumber)) {
                    reportsByDevice.insert(device, report.data());
                    lists[size_t(i)].append(device);
                }
            }
            floorNs += double(timer.nsecsElapsed());
            benchmark::DoNotOptimize(reportsByDevice.size());
        }
        registry.reset();
        state.ResumeTiming();
    }
    state.counters["baseline_ms"] = baseNs / 1e6 / double(state.iterations());
    state.counters["ours_ms"] = oursNs / 1e6 / double(state.iterations());
    state.counters["ratio"] = baseNs > 0 ? oursNs / baseNs : 0.0;
    state.counters["floor_ms"] = floorNs / 1e6 / double(state.iterations());
    state.counters["floor_ratio"] = baseNs > 0 ? floorNs / baseNs : 0.0;
    state.counters["linked_per_run"] = double(linked) / double(state.iterations());
}

} // namespace

BENCHMARK(BM_ReportIngest)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportLink)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Platform::raiseOpenFileLimit();
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nzelo.services.reports.info=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
