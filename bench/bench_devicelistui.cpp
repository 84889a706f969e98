// The flat device table of the device manager page loading 2,000 devices (offscreen), up to its
// last row, beside a baseline in the same iteration: a plain QTableWidget of the same size filled
// with the same eleven texts per row in one loop. Ours fills one row per pass of the event loop and
// sets up each row's refresh delegate, device hook and status cell, so the window stays responsive
// while it loads; the counter "ratio" is ours over the baseline, the goal at most 3. Every device
// whose type and version are known asks for a refresh of its data as its row goes in; the counter
// "queries_per_s" is how many such refreshes the load starts per second.

#include "benchpage.h"
#include "devicemanager/xmldevicemanager.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/dm.h"
#include "platform/resourcelimits.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using Info = Device::DeviceInfo;

constexpr int Devices = 2000;
constexpr int TimeoutMs = 120000;

struct Fixture
{
    QTemporaryDir folder;
    std::unique_ptr<DM> dm;

    bool open()
    {
        dm = openBenchPage(folder, Devices, TimeoutMs);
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

// The baseline: the same texts straight into a plain table.
void fillPlainTable(QTableWidget &plain, const QList<Device *> &devices)
{
    plain.setRowCount(0);
    plain.setColumnCount(11);
    plain.setRowCount(int(devices.size()));
    for (int row = 0; row < devices.size(); ++row) {
        const Device *device = devices.at(row);
        const QString texts[11] = {
            device->isOnline() ? QStringLiteral("Green") : QStringLiteral("Red"),
            device->getInfo(Info::e_Device_Name),
            device->getInfo(Info::e_Device_IP),
            device->getInfo(Info::e_Device_Group),
            deviceActivityText(device),
            device->getInfo(Info::e_Device_FirmwareName),
            device->getInfo(Info::e_Device_QdvVersion),
            device->getInfo(Info::e_Device_WifiMac),
            device->getInfo(Info::e_Device_EthernetMac),
            device->getInfo(Info::e_Device_ID),
            device->getInfo(Info::e_Device_Description),
        };
        for (int column = 0; column < 11; ++column)
            plain.setItem(row, column, new QTableWidgetItem(texts[column]));
    }
}

void BM_DeviceListLoad(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.dm && !f.open()) {
        state.SkipWithError("the page did not load the fleet");
        return;
    }
    DeviceListUI *table = f.dm->flatTable();
    QTableWidget plain;
    double ours = 0;
    double baseline = 0;
    double refreshes = 0;
    for (auto _ : state) {
        int known = 0;
        for (const Device *device : *f.dm->currentDevices())
            known += device->isTypeVersionKnown() ? 1 : 0;
        QElapsedTimer timer;
        timer.start();
        table->startLoadingDevices();
        while (table->isLoading())
            QCoreApplication::processEvents();
        const double oursSeconds = double(timer.nsecsElapsed()) / 1e9;
        if (table->loadedCount() != Devices) {
            state.SkipWithError("the table did not reach its last row");
            return;
        }

        timer.restart();
        fillPlainTable(plain, *f.dm->currentDevices());
        const double baseSeconds = double(timer.nsecsElapsed()) / 1e9;

        state.SetIterationTime(oursSeconds);
        ours += oursSeconds;
        baseline += baseSeconds;
        refreshes += known;
    }
    state.counters["ratio"] = baseline > 0 ? ours / baseline : 0;
    state.counters["queries_per_s"] = ours > 0 ? refreshes / ours : 0;
    state.counters["rows"] = Devices;
}

BENCHMARK(BM_DeviceListLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2);

} // namespace

int main(int argc, char **argv)
{
    return runPageBenchmarks(argc, argv, [] { fixture().dm.reset(); });
}
