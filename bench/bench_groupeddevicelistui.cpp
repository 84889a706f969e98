// The grouped device table of the device manager page loading 2,000 devices (offscreen), up to its
// last row, against the flat table loading the same devices in the same iteration. Beyond the
// flat table's row, each grouped row puts a reply listener on its device, with a timer handle on
// the routine timer service's thread for clearing its report, and an Action cell that follows the
// device's connection signals. Counters: "ratio" is the grouped load's time over the flat one's,
// the goal at most 1.5; "heap_KiB_grouped" and "heap_KiB_flat" are the heap each table holds with
// its rows loaded (and "rss_KiB_grouped", "rss_KiB_flat" what the process grew by on each first
// load), "heap_ratio" the first over the second.

#include "benchmemory.h"
#include "benchpage.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/dm.h"
#include "pages/devicemanager/groupeddevicelistui.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Devices = 2000;
constexpr int TimeoutMs = 120000;

struct Fixture
{
    QTemporaryDir folder;
    std::unique_ptr<DM> dm;

    bool open()
    {
        dm = openBenchPage(folder, Devices, TimeoutMs, {QStringLiteral("Bench")},
                           [](int) { return QStringLiteral("Bench"); });
        if (!dm)
            return false;
        knowModelAndVersion(dm.get());
        return true;
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Loads the page's current list into one table and gives the seconds it took.
template <typename Table>
double load(Table *table)
{
    QElapsedTimer timer;
    timer.start();
    table->startLoadingDevices();
    while (table->isLoading())
        QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e9;
}

// What a table holds with its rows loaded, beside what it holds empty.
template <typename Table>
long loadedHeapKiB(Table *table, long *residentGrowth)
{
    table->stopLoading();
    table->clearRows();
    const long heapBefore = heapKiB();
    const long residentBefore = residentKiB();
    load(table);
    *residentGrowth = residentKiB() - residentBefore;
    const long held = heapKiB() - heapBefore;
    table->stopLoading();
    table->clearRows();
    return held;
}

void BM_GroupedDeviceListLoad(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.dm && !f.open()) {
        state.SkipWithError("the page did not load the fleet");
        return;
    }
    DeviceListUI *flat = f.dm->flatTable();
    GroupedDeviceListUI *grouped = f.dm->groupedTable();
    long rssFlat = 0;
    long rssGrouped = 0;
    const long heapFlat = loadedHeapKiB(flat, &rssFlat);
    const long heapGrouped = loadedHeapKiB(grouped, &rssGrouped);

    double groupedTotal = 0;
    double flatTotal = 0;
    for (auto _ : state) {
        flat->stopLoading();
        const double groupedSeconds = load(grouped);
        if (grouped->loadedCount() != Devices) {
            state.SkipWithError("the grouped table did not reach its last row");
            return;
        }
        grouped->stopLoading();
        const double flatSeconds = load(flat);
        if (flat->loadedCount() != Devices) {
            state.SkipWithError("the flat table did not reach its last row");
            return;
        }
        state.SetIterationTime(groupedSeconds);
        groupedTotal += groupedSeconds;
        flatTotal += flatSeconds;
    }
    state.counters["ratio"] = flatTotal > 0 ? groupedTotal / flatTotal : 0;
    state.counters["flat_ms"] = double(flatTotal) * 1000.0 / double(state.iterations());
    state.counters["heap_KiB_grouped"] = double(heapGrouped);
    state.counters["heap_KiB_flat"] = double(heapFlat);
    state.counters["heap_ratio"] = heapFlat > 0 ? double(heapGrouped) / double(heapFlat) : 0;
    state.counters["rss_KiB_grouped"] = double(rssGrouped);
    state.counters["rss_KiB_flat"] = double(rssFlat);
    state.counters["rows"] = Devices;
}

BENCHMARK(BM_GroupedDeviceListLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2);

} // namespace

int main(int argc, char **argv)
{
    return runPageBenchmarks(argc, argv, [] { fixture().dm.reset(); });
}
