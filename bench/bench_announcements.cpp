// The announcements page loading the 2,000 devices of the device manager page's list (offscreen),
// one row per pass of the event loop, beside a baseline in the same iteration: a plain
// QTableWidget of the same eight columns filled one row per 0 ms timer tick with the same texts
// and no device work. The figure that matters is the longest pass of the event loop while the
// rows go in, since that is how long the window stops answering: the counter "ratio" is our
// longest pass over the baseline's, the goal at most 3. Each row also hooks its device, switches
// its announcement monitoring on and asks for a refresh of its data; "refreshes_per_s" is how
// many rows of devices with a known type and version (each one refresh on the network) the load
// starts per second; "longest_at_row" is how many rows stood before the longest pass.
//
// BM_AnnouncementsRefreshBurst then plays the same 2,000 devices with a simulated fleet on their
// addresses (legacy command port and TCP data channels), lets the console bring them online, and
// counts what reaches the fleet while the page loads and for a while after it: the datagrams on
// the command port and the connections to the data channels. The same window before the load,
// with the page idle, gives the fleet's steady traffic (keep-alives and status polls of the
// device manager page); "udp_net" and "tcp_net" are the load's counts less that steady share.

#include "announcements/zpalertui.h"
#include "benchpage.h"
#include "pages/devicemanager/dm.h"
#include "peers/device/simulateddatachannel.h"
#include "peers/device/simulateddevicefleet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Info = Device::DeviceInfo;

constexpr int Devices = 2000;
constexpr int Columns = ZpAlertUI::e_ColumnCount;
constexpr int TimeoutMs = 120000;

// A few passes of the event loop, so that what a show posted is done before anything is timed.
void settle()
{
    for (int pass = 0; pass < 10; ++pass)
        QCoreApplication::processEvents();
}

struct Fixture
{
    QTemporaryDir folder;
    std::unique_ptr<DM> dm;
    std::unique_ptr<ZpAlertUI> page;

    bool open()
    {
        dm = openBenchPage(folder, Devices, TimeoutMs);
        if (!dm)
            return false;
        knowModelAndVersion(dm.get());
        page = std::make_unique<ZpAlertUI>();
        page->resize(1200, 800);
        page->show();
        // The window's first layout and paint are not the load's work.
        settle();
        return true;
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Runs passes of the event loop until done() holds; returns the longest pass in seconds, or -1
// past the time-out. With progress given, at is what it said before the longest pass (where in
// the load the window stood still).
double longestPass(const std::function<bool()> &done, const std::function<int()> &progress = {},
                   int *at = nullptr)
{
    QElapsedTimer overall;
    overall.start();
    double longest = 0;
    while (!done()) {
        if (overall.elapsed() > TimeoutMs)
            return -1;
        const int before = progress ? progress() : 0;
        QElapsedTimer pass;
        pass.start();
        QCoreApplication::processEvents();
        const double seconds = double(pass.nsecsElapsed()) / 1e9;
        if (seconds > longest && at)
            *at = before;
        longest = qMax(longest, seconds);
    }
    return longest;
}

// The baseline: the rows' texts into a plain table, one row per tick, nothing else.
double plainFill(QTableWidget &plain, const QList<Device *> &devices)
{
    plain.setRowCount(0);
    plain.setColumnCount(Columns);
    plain.setRowCount(int(devices.size()));
    int row = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &plain, [&] {
        const Device *device = devices.at(row);
        const QString texts[Columns] = {
            QString(),
            device->isOnline() ? QStringLiteral("Green") : QStringLiteral("Red"),
            device->getInfo(Info::e_Device_Name),
            device->getInfo(Info::e_Device_IP),
            device->getInfo(Info::e_Device_Group),
            ZpAlertUI::activityText(*device).first,
            device->getInfo(Info::e_Device_Description),
            QString(),
        };
        for (int column = 0; column < Columns; ++column)
            plain.setItem(row, column, new QTableWidgetItem(texts[column]));
        if (++row == devices.size())
            tick.stop();
    });
    tick.start(0);
    return longestPass([&] { return !tick.isActive(); });
}

void BM_AnnouncementsLoad(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.page && !f.open()) {
        state.SkipWithError("the device manager page did not load the fleet");
        return;
    }
    QTableWidget plain;
    plain.resize(1200, 800);
    plain.show();
    settle();
    double oursLongest = 0;
    double baseLongest = 0;
    double oursSeconds = 0;
    double refreshes = 0;
    int longestAt = 0;
    for (auto _ : state) {
        int known = 0;
        for (const Device *device : *f.dm->currentDevices())
            known += device->isTypeVersionKnown() ? 1 : 0;
        QElapsedTimer timer;
        timer.start();
        f.page->activate();
        f.page->startLoadingDevices();
        int at = 0;
        const double ours = longestPass([&f] { return !f.page->isLoading(); },
                                        [&f] { return f.page->loadedRows(); }, &at);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (ours < 0 || f.page->loadedRows() != Devices) {
            state.SkipWithError("the page did not reach its last row");
            return;
        }
        f.page->deactivate();
        if (ours > oursLongest)
            longestAt = at;

        const double base = plainFill(plain, *f.dm->currentDevices());
        if (base < 0) {
            state.SkipWithError("the plain table did not fill");
            return;
        }
        state.SetIterationTime(seconds);
        oursLongest = qMax(oursLongest, ours);
        baseLongest = qMax(baseLongest, base);
        oursSeconds += seconds;
        refreshes += known;
    }
    state.counters["longest_pass_ms"] = oursLongest * 1e3;
    state.counters["baseline_pass_ms"] = baseLongest * 1e3;
    state.counters["ratio"] = baseLongest > 0 ? oursLongest / baseLongest : 0;
    state.counters["refreshes_per_s"] = oursSeconds > 0 ? refreshes / oursSeconds : 0;
    state.counters["rows"] = Devices;
    // The rows loaded before the longest pass: Devices when it was the pass that ends the load.
    state.counters["longest_at_row"] = longestAt;
}

BENCHMARK(BM_AnnouncementsLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

int envMs(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// Runs the event loop for msecs.
void pump(int msecs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < msecs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// What reaches the fleet: datagrams on the devices' command ports, connections to their data
// channels. Counted in the devices' threads.
struct Heard
{
    std::atomic<long> datagrams {0};
    std::atomic<long> connections {0};
};

// The bench database's devices on their own addresses, 250 to each 127.1.k.0 network (the
// fleet would take .251 to .254 as well), each with the id and name the database gives it.
bool startFleets(std::vector<std::unique_ptr<SimulatedDeviceFleet>> &fleets, Heard &heard)
{
    constexpr int PerNetwork = 250;
    for (int first = 0; first < Devices; first += PerNetwork) {
        auto fleet = std::make_unique<SimulatedDeviceFleet>();
        SimulatedDeviceFleet::Options options;
        options.count = qMin(PerNetwork, Devices - first);
        options.first = QHostAddress(QStringLiteral("127.1.%1.1").arg(first / PerNetwork));
        options.dataChannels = true;
        options.devicesPerThread = PerNetwork;
        if (fleet->start(options) != options.count)
            return false;
        fleet->forEachDevice([&heard](SimulatedDevice &device) {
            const quint32 ip = device.address().toIPv4Address();
            const int index = int((ip >> 8) & 0xFF) * PerNetwork + int(ip & 0xFF) - 1;
            device.state().deviceId = QStringLiteral("ZB-%1").arg(100000 + index);
            device.state().deviceName = QStringLiteral("Room %1").arg(index);
            QObject::connect(&device, &SimulatedDevice::datagramReceived, &device,
                             [&heard] { heard.datagrams.fetch_add(1, std::memory_order_relaxed); },
                             Qt::DirectConnection);
            for (QTcpServer *server : device.dataChannel()->findChildren<QTcpServer *>()) {
                QObject::connect(server, &QTcpServer::newConnection, server,
                                 [&heard] { heard.connections.fetch_add(1, std::memory_order_relaxed); },
                                 Qt::DirectConnection);
            }
        });
        fleets.push_back(std::move(fleet));
    }
    return true;
}

void BM_AnnouncementsRefreshBurst(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.page && !f.open()) {
        state.SkipWithError("the device manager page did not load the fleet");
        return;
    }
    const int settleMs = envMs("ZELO_BENCH_ALERT_SETTLE_MS", 30000);
    const int afterMs = envMs("ZELO_BENCH_ALERT_AFTER_MS", 2000);
    Heard heard;
    std::vector<std::unique_ptr<SimulatedDeviceFleet>> fleets;
    if (!startFleets(fleets, heard)) {
        state.SkipWithError("the fleet could not take every address of the database");
        return;
    }
    const auto online = [&f] {
        int count = 0;
        for (const Device *device : *f.dm->currentDevices())
            count += device->isOnline() ? 1 : 0;
        return count;
    };
    QElapsedTimer settling;
    settling.start();
    while (online() < Devices && settling.elapsed() < settleMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The answers to the first checks settle before anything is counted.
    pump(afterMs);
    const int onlineAtStart = online();

    double udpLoad = 0, udpAfter = 0, udpIdle = 0, tcpLoad = 0, tcpAfter = 0, tcpIdle = 0;
    double loadSeconds = 0, oursLongest = 0;
    int rounds = 0;
    for (auto _ : state) {
        // The steady traffic, over a window as long as the load and the time after it will be
        // (the load's own length taken from the round before, or the after-window alone).
        const int idleMs = afterMs + (rounds > 0 ? int(loadSeconds / rounds * 1e3) : 0);
        const long idleUdp0 = heard.datagrams.load(), idleTcp0 = heard.connections.load();
        pump(idleMs);
        const double idleScale = double(idleMs) / 1e3;
        const double idleUdpPerS = double(heard.datagrams.load() - idleUdp0) / idleScale;
        const double idleTcpPerS = double(heard.connections.load() - idleTcp0) / idleScale;

        const long udp0 = heard.datagrams.load(), tcp0 = heard.connections.load();
        QElapsedTimer timer;
        timer.start();
        f.page->activate();
        f.page->startLoadingDevices();
        const double ours = longestPass([&f] { return !f.page->isLoading(); });
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (ours < 0 || f.page->loadedRows() != Devices) {
            state.SkipWithError("the page did not reach its last row");
            return;
        }
        const long udp1 = heard.datagrams.load(), tcp1 = heard.connections.load();
        pump(afterMs);
        const long udp2 = heard.datagrams.load(), tcp2 = heard.connections.load();
        f.page->deactivate();
        state.SetIterationTime(seconds);

        udpLoad += double(udp1 - udp0);
        udpAfter += double(udp2 - udp1);
        tcpLoad += double(tcp1 - tcp0);
        tcpAfter += double(tcp2 - tcp1);
        const double window = seconds + afterMs / 1e3;
        udpIdle += idleUdpPerS * window;
        tcpIdle += idleTcpPerS * window;
        loadSeconds += seconds;
        oursLongest = qMax(oursLongest, ours);
        ++rounds;
    }
    const double n = qMax(1, rounds);
    state.counters["online"] = onlineAtStart;
    state.counters["udp_load"] = udpLoad / n;
    state.counters["udp_after"] = udpAfter / n;
    state.counters["udp_idle"] = udpIdle / n;
    state.counters["udp_net"] = (udpLoad + udpAfter - udpIdle) / n;
    state.counters["tcp_load"] = tcpLoad / n;
    state.counters["tcp_after"] = tcpAfter / n;
    state.counters["tcp_net"] = (tcpLoad + tcpAfter - tcpIdle) / n;
    state.counters["longest_pass_ms"] = oursLongest * 1e3;
}

BENCHMARK(BM_AnnouncementsRefreshBurst)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runPageBenchmarks(argc, argv, [] {
        fixture().page.reset();
        fixture().dm.reset();
    });
}
