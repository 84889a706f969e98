// The announcements page loading the 2,000 devices of the device manager page's list (offscreen),
// one row per pass of the event loop, beside a baseline in the same iteration: a plain
// QTableWidget of the same eight columns filled one row per 0 ms timer tick with the same texts
// and no device work. The figure that matters is the longest pass of the event loop while the
// rows go in, since that is how long the window stops answering: the counter "ratio" is our
// longest pass over the baseline's, the goal at most 3. Each row also hooks its device, switches
// its announcement monitoring on and asks for a refresh of its data; "refreshes_per_s" is how
// many rows of devices with a known type and version (each one refresh on the network) the load
// starts per second.

#include "announcements/zpalertui.h"
#include "benchpage.h"
#include "pages/devicemanager/dm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

using Info = Device::DeviceInfo;

constexpr int Devices = 2000;
constexpr int Columns = ZpAlertUI::e_ColumnCount;
constexpr int TimeoutMs = 120000;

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
        return true;
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Runs passes of the event loop until done() holds; returns the longest pass in seconds, or -1
// past the time-out.
double longestPass(const std::function<bool()> &done)
{
    QElapsedTimer overall;
    overall.start();
    double longest = 0;
    while (!done()) {
        if (overall.elapsed() > TimeoutMs)
            return -1;
        QElapsedTimer pass;
        pass.start();
        QCoreApplication::processEvents();
        longest = qMax(longest, double(pass.nsecsElapsed()) / 1e9);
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
    double oursLongest = 0;
    double baseLongest = 0;
    double oursSeconds = 0;
    double refreshes = 0;
    for (auto _ : state) {
        int known = 0;
        for (const Device *device : *f.dm->currentDevices())
            known += device->isTypeVersionKnown() ? 1 : 0;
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
        f.page->deactivate();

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
}

BENCHMARK(BM_AnnouncementsLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runPageBenchmarks(argc, argv, [] {
        fixture().page.reset();
        fixture().dm.reset();
    });
}
