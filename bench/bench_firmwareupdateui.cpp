// The firmware-update page over 5,000 devices of the device manager page (offscreen), beside
// baselines in the same iteration. BM_FirmwareLoad: from startLoadingDevices to the last row,
// against a plain QTableWidget filled with the same nine cells per row in one loop; the page adds
// rows for a few milliseconds per pass of the event loop and sets up each row's refresh delegate,
// status listener and device hook, and "longest_pass_ms" is the longest of those passes, which is
// how long the window can stall. BM_FirmwareSelectAll: Select All with its button update over all
// rows, against a loop that sets the same check states on the plain table and selects it all. The
// counter "ratio" is ours over the baseline, the goal at most 2 for both.

#include "benchpage.h"
#include "devicemanager/xmldevicemanager.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/dm.h"
#include "platform/resourcelimits.h"
#include "upgrade/firmwareupdateui.h"
#include "upgrade/localupgradedaemonrequester.h"
#include "upgrade/localupgradehandler.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

using Info = Device::DeviceInfo;

constexpr int Devices = 5000;
constexpr int TimeoutMs = 180000;

struct Fixture
{
    QTemporaryDir folder;
    std::unique_ptr<DM> dm;
    std::unique_ptr<LocalUpgradeHandler> client;
    std::unique_ptr<FirmwareUpdateUI> page;

    bool open()
    {
        dm = openBenchPage(folder, Devices, TimeoutMs);
        if (!dm)
            return false;
        knowModelAndVersion(dm.get());
        LocalUpgradeHandler::Options options;
        options.imageName = QStringLiteral("ZeloDepot-not-in-this-benchmark");
        client = std::make_unique<LocalUpgradeHandler>(
            std::make_unique<__LocalUpgradeHandler::LocalUpgradeDaemonRequester>(), options);
        page = std::make_unique<FirmwareUpdateUI>(nullptr, client.get());
        page->resize(1200, 800);
        page->init();
        return true;
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// The baseline: the same nine cells per row straight into a plain table, sorted at the end.
void fillPlainTable(QTableWidget &plain, const QList<Device *> &devices)
{
    plain.setSortingEnabled(false);
    plain.setRowCount(0);
    plain.setColumnCount(9);
    plain.setRowCount(int(devices.size()));
    for (int row = 0; row < devices.size(); ++row) {
        const Device *device = devices.at(row);
        auto *check = new QTableWidgetItem;
        check->setData(Qt::CheckStateRole, 0);
        plain.setItem(row, 0, check);
        const QString texts[8] = {
            device->isOnline() ? QStringLiteral("Green") : QStringLiteral("Red"),
            device->getInfo(Info::e_Device_ID),
            device->getInfo(Info::e_Device_IP),
            device->getInfo(Info::e_Device_FirmwareName),
            device->getInfo(Info::e_Device_Name),
            device->getInfo(Info::e_Device_QdvVersion),
            device->getInfo(Info::e_Device_FirmwareName),
            QString(),
        };
        for (int column = 1; column < 9; ++column)
            plain.setItem(row, column, new QTableWidgetItem(texts[column - 1]));
    }
    plain.setSortingEnabled(true);
}

void BM_FirmwareLoad(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.page && !f.open()) {
        state.SkipWithError("the device manager page did not load the fleet");
        return;
    }
    QTableWidget plain;
    double ours = 0;
    double baseline = 0;
    qint64 longestPass = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        f.page->startLoadingDevices();
        while (f.page->isLoading()) {
            QElapsedTimer pass;
            pass.start();
            QCoreApplication::processEvents();
            longestPass = std::max(longestPass, pass.nsecsElapsed());
        }
        const double oursSeconds = double(timer.nsecsElapsed()) / 1e9;
        if (f.page->rowsLoaded() != Devices) {
            state.SkipWithError("the page did not reach its last row");
            return;
        }
        timer.restart();
        fillPlainTable(plain, *f.dm->currentDevices());
        const double baseSeconds = double(timer.nsecsElapsed()) / 1e9;

        state.SetIterationTime(oursSeconds);
        ours += oursSeconds;
        baseline += baseSeconds;
    }
    state.counters["ratio"] = baseline > 0 ? ours / baseline : 0;
    state.counters["longest_pass_ms"] = double(longestPass) / 1e6;
    state.counters["rows"] = Devices;
}

void BM_FirmwareSelectAll(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.page && !f.open()) {
        state.SkipWithError("the device manager page did not load the fleet");
        return;
    }
    f.page->startLoadingDevices();
    while (f.page->isLoading())
        QCoreApplication::processEvents();
    QTableWidget plain;
    plain.setSelectionMode(QAbstractItemView::MultiSelection);
    plain.setSelectionBehavior(QAbstractItemView::SelectRows);
    fillPlainTable(plain, *f.dm->currentDevices());
    auto *selectAll = f.page->findChild<QPushButton *>(QStringLiteral("btnSelectAll"));
    auto *unselectAll = f.page->findChild<QPushButton *>(QStringLiteral("btnUnselectAll"));
    double ours = 0;
    double baseline = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        selectAll->click();
        const double oursSeconds = double(timer.nsecsElapsed()) / 1e9;
        if (f.page->checkedRowCount() != Devices) {
            state.SkipWithError("Select All did not check every row");
            return;
        }
        timer.restart();
        for (int row = 0; row < plain.rowCount(); ++row)
            plain.item(row, 0)->setData(Qt::CheckStateRole, 2);
        plain.selectAll();
        const double baseSeconds = double(timer.nsecsElapsed()) / 1e9;

        state.PauseTiming();
        unselectAll->click();
        for (int row = 0; row < plain.rowCount(); ++row)
            plain.item(row, 0)->setData(Qt::CheckStateRole, 0);
        plain.clearSelection();
        state.ResumeTiming();

        state.SetIterationTime(oursSeconds);
        ours += oursSeconds;
        baseline += baseSeconds;
    }
    state.counters["ratio"] = baseline > 0 ? ours / baseline : 0;
    state.counters["rows"] = Devices;
}

BENCHMARK(BM_FirmwareLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2);
BENCHMARK(BM_FirmwareSelectAll)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);

} // namespace

int main(int argc, char **argv)
{
    return runPageBenchmarks(argc, argv, [] {
        fixture().page.reset();
        fixture().client.reset();
        fixture().dm.reset();
    });
}
