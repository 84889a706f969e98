// The group list of the device manager page with 200 groups over 2,000 devices (each device in
// one or two groups, offscreen), beside a baseline in the same iteration: one pass over the
// devices that builds a name -> members map and then counts every group's members and online
// members from it. BM_GroupListUpdate times one update of the list (counts, captions, tool tips
// and the sort of every entry); BM_GroupListFill times an update and every fill step after it,
// driven one after the other, so the figure is the work and not the passes of the event loop
// between the steps. The counter "ratio" is ours over the baseline; the goal is at most 2.
// BM_GroupListMemory opens the page over one device and 20,000 groups until its group list is
// filled, beside the same page over the device and no group in the same run, and reports the heap
// and resident memory the groups added, per group (goal: a few KiB), and fill_ms, the time from
// the page's start until the filled list. BM_GroupListEditViewMemory does the same with the page
// shown at a desktop size and the list's edit view entered, the baseline likewise, and watches the
// filled page for a while: the heap it takes on per second then (goal: no more than the baseline's)
// and the entries that built their buttons (goal: those in view). BM_GroupListShownMemory is the
// list outside the edit view under the same conditions, made and filled again as a load does.

#include "benchmemory.h"
#include "benchpage.h"
#include "devicemanager/xmldevicemanager.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/dm.h"
#include "pages/devicemanager/groupitemui.h"
#include "platform/resourcelimits.h"
#include "storage/group.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

using Info = Device::DeviceInfo;

constexpr int Groups = 200;
constexpr int Devices = 2000;
constexpr int TimeoutMs = 300000;

QString groupName(int index)
{
    return QStringLiteral("Room group %1").arg(index, 3, 10, QLatin1Char('0'));
}

QStringList groupNames()
{
    QStringList names;
    for (int g = 0; g < Groups; ++g)
        names.append(groupName(g));
    return names;
}

// Every third device is in a second group too.
QString groupsOf(int device)
{
    QString groups = groupName(device % Groups);
    if (device % 3 == 0)
        groups += QStringLiteral(" | ") + groupName((device * 7 + 1) % Groups);
    return groups;
}

struct Fixture
{
    QTemporaryDir folder;
    std::unique_ptr<DM> dm;

    bool open()
    {
        dm = openBenchPage(folder, Devices, TimeoutMs, groupNames(), groupsOf,
                           [](DM *page) { return page->groupItems().size() == Groups && !page->isGroupFillRunning(); });
        if (!dm)
            return false;
        // Half of the fleet online, so the online counts have something to count.
        const QList<Device *> all = dm->deviceList();
        for (int i = 0; i < all.size(); i += 2)
            all.at(i)->setInfoFlag(Info::e_Device_Online, true);
        return true;
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// The baseline: one pass builds name -> members, then every group's two counts from the map.
qint64 countPlainly(DM *dm)
{
    QHash<QString, QList<Device *>> members;
    const QList<Device *> all = dm->deviceList();
    for (Device *device : all) {
        const QStringList names = Device::splitGroupList(device->getInfo(Info::e_Device_Group));
        for (const QString &name : names)
            members[name].append(device);
    }
    qint64 sum = 0;
    const QList<Group *> groups = dm->groups();
    for (Group *group : groups) {
        const QList<Device *> found = members.value(group->info()->value(Group::e_Name));
        int online = 0;
        for (const Device *device : found)
            online += device->isOnline() ? 1 : 0;
        sum += online + found.size();
    }
    return sum;
}

bool checkCounts(DM *dm)
{
    qint64 shown = 0;
    for (const GroupItemUI *item : dm->groupItems())
        shown += item->onlineCount() + item->totalCount();
    return shown == countPlainly(dm);
}

void run(benchmark::State &state, bool wholeFill)
{
    Fixture &f = fixture();
    if (!f.dm && !f.open()) {
        state.SkipWithError("the page did not load the fleet");
        return;
    }
    DM *dm = f.dm.get();
    double ours = 0;
    double baseline = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        dm->markGroupListForRebuild();
        dm->ui_updateGroupListItems();
        if (wholeFill) {
            while (dm->isGroupFillRunning())
                dm->ui_addNextGroupItem();
        }
        const double oursSeconds = double(timer.nsecsElapsed()) / 1e9;
        if (!wholeFill) {
            // The fill of this update is not part of the figure; it runs out of the clock.
            while (dm->isGroupFillRunning())
                dm->ui_addNextGroupItem();
        }

        timer.restart();
        benchmark::DoNotOptimize(countPlainly(dm));
        const double baseSeconds = double(timer.nsecsElapsed()) / 1e9;

        state.SetIterationTime(oursSeconds);
        ours += oursSeconds;
        baseline += baseSeconds;
    }
    if (!checkCounts(dm)) {
        state.SkipWithError("the entries' counts differ from the baseline's");
        return;
    }
    state.counters["ratio"] = baseline > 0 ? ours / baseline : 0;
    state.counters["groups"] = Groups;
    state.counters["devices"] = Devices;
}

void BM_GroupListUpdate(benchmark::State &state)
{
    run(state, false);
}

void BM_GroupListFill(benchmark::State &state)
{
    run(state, true);
}

constexpr int ManyGroups = 20000;

struct PageMemory
{
    long heapKiB = 0;
    long residentKiB = 0;
    // What the process took on while the filled page stood, per second of the watch.
    double heapGrowthKiBPerSecond = 0;
    qint64 fillMs = 0;
    // The part of fillMs the shown page took to make and fill its list again.
    qint64 refillMs = 0;
    // Entries that have built their buttons.
    int entriesWithButtons = 0;
    bool ok = false;
};

struct PageRun
{
    int groups = 0;
    // The page shown at a desktop size, as a user sees it, rather than built and never shown.
    bool shown = false;
    bool editView = false;
    int watchMs = 0;
};

bool groupListFilled(DM *page, int groups)
{
    // Without a group the list has nothing to fill and keeps its relayout waiting.
    return page->groupItems().size() == groups && !page->isGroupFillRunning()
        && (groups == 0 || !page->isGroupListRelayoutPending());
}

bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < TimeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

int entriesWithButtons(DM *page)
{
    int built = 0;
    for (const GroupItemUI *item : page->groupItems())
        built += item->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly).isEmpty() ? 0 : 1;
    return built;
}

// The page over one device and run.groups groups, open until its list is filled (in the edit view
// when asked); what the process holds then, less what it held before, and what it takes on over
// run.watchMs after.
PageMemory openedPageMemory(const PageRun &run)
{
    QStringList names;
    for (int g = 0; g < run.groups; ++g)
        names.append(QStringLiteral("Floor group %1").arg(g, 5, 10, QLatin1Char('0')));
    QTemporaryDir folder;
    const long heapBefore = heapKiB();
    const long residentBefore = residentKiB();
    QElapsedTimer clock;
    clock.start();
    const int groups = run.groups;
    std::unique_ptr<DM> dm = openBenchPage(folder, 1, TimeoutMs, names, {},
                                           [groups](DM *page) { return groupListFilled(page, groups); });
    PageMemory memory;
    if (dm && run.shown) {
        dm->resize(1280, 800);
        dm->show();
    }
    if (dm && run.shown) {
        // The list made and filled again under the eyes of the user: by the edit view, or as a
        // load does it.
        QElapsedTimer refill;
        refill.start();
        if (run.editView) {
            dm->enterGroupListEditMode();
        } else {
            dm->ui_rebuildGroupList(QString());
            dm->ui_updateGroupListItems();
        }
        if (dm->isGroupListEditMode() != run.editView || !waitFor([&] { return groupListFilled(dm.get(), groups); }))
            dm.reset();
        memory.refillMs = refill.elapsed();
    }
    memory.fillMs = clock.elapsed();
    memory.ok = dm != nullptr;
    if (dm) {
        // The paints and relayouts the fill left waiting.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        memory.heapKiB = heapKiB() - heapBefore;
        memory.residentKiB = residentKiB() - residentBefore;
        memory.entriesWithButtons = entriesWithButtons(dm.get());
        if (run.watchMs > 0) {
            QElapsedTimer watch;
            watch.start();
            while (watch.elapsed() < run.watchMs)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            memory.heapGrowthKiBPerSecond = double(heapKiB() - heapBefore - memory.heapKiB) * 1000.0 / double(watch.elapsed());
        }
    }
    dm.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return memory;
}

void reportPageMemory(benchmark::State &state, const PageRun &run)
{
    // One page at a time: the update benchmarks' page goes first.
    fixture().dm.reset();
    PageRun without = run;
    without.groups = 0;
    PageMemory base;
    PageMemory many;
    for (auto _ : state) {
        base = openedPageMemory(without);
        many = openedPageMemory(run);
        if (!base.ok || !many.ok) {
            state.SkipWithError("the page did not fill its group list");
            return;
        }
    }
    state.counters["groups"] = run.groups;
    state.counters["heap_KiB_per_group"] = double(many.heapKiB - base.heapKiB) / run.groups;
    state.counters["rss_KiB_per_group"] = double(many.residentKiB - base.residentKiB) / run.groups;
    state.counters["fill_ms"] = double(many.fillMs);
    state.counters["baseline_fill_ms"] = double(base.fillMs);
    state.counters["entries_with_buttons"] = many.entriesWithButtons;
    if (run.shown)
        state.counters["refill_ms"] = double(many.refillMs);
    if (run.watchMs > 0) {
        state.counters["heap_growth_KiB_per_s"] = many.heapGrowthKiBPerSecond;
        state.counters["baseline_heap_growth_KiB_per_s"] = base.heapGrowthKiBPerSecond;
    }
}

void BM_GroupListMemory(benchmark::State &state)
{
    reportPageMemory(state, {ManyGroups, false, false, 0});
}

// The page shown at a desktop size, its list made and filled again there, watched for 20 s after
// the fill: the list the edit view is held against.
void BM_GroupListShownMemory(benchmark::State &state)
{
    reportPageMemory(state, {ManyGroups, true, false, 20000});
}

// The page shown at a desktop size with the edit view entered, watched for 20 s after its fill.
void BM_GroupListEditViewMemory(benchmark::State &state)
{
    reportPageMemory(state, {ManyGroups, true, true, 20000});
}

BENCHMARK(BM_GroupListUpdate)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);
BENCHMARK(BM_GroupListFill)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);
BENCHMARK(BM_GroupListMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GroupListShownMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GroupListEditViewMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return runPageBenchmarks(argc, argv, [] { fixture().dm.reset(); });
}
