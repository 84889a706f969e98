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
// the page's start until the filled list.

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
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using Info = Device::DeviceInfo;

constexpr int Groups = 200;
constexpr int Devices = 2000;
constexpr int TimeoutMs = 120000;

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
    qint64 fillMs = 0;
    bool ok = false;
};

// The page over one device and groups groups, open until its list is filled; what the process
// holds then, less what it held before.
PageMemory openedPageMemory(int groups)
{
    QStringList names;
    for (int g = 0; g < groups; ++g)
        names.append(QStringLiteral("Floor group %1").arg(g, 5, 10, QLatin1Char('0')));
    QTemporaryDir folder;
    const long heapBefore = heapKiB();
    const long residentBefore = residentKiB();
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<DM> dm = openBenchPage(folder, 1, TimeoutMs, names, {}, [groups](DM *page) {
        // Without a group the list has nothing to fill and keeps its relayout waiting.
        return page->groupItems().size() == groups && !page->isGroupFillRunning()
            && (groups == 0 || !page->isGroupListRelayoutPending());
    });
    PageMemory memory;
    memory.fillMs = clock.elapsed();
    memory.ok = dm != nullptr;
    memory.heapKiB = heapKiB() - heapBefore;
    memory.residentKiB = residentKiB() - residentBefore;
    dm.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return memory;
}

void BM_GroupListMemory(benchmark::State &state)
{
    // One page at a time: the update benchmarks' page goes first.
    fixture().dm.reset();
    PageMemory base;
    PageMemory many;
    for (auto _ : state) {
        base = openedPageMemory(0);
        many = openedPageMemory(ManyGroups);
        if (!base.ok || !many.ok) {
            state.SkipWithError("the page did not fill its group list");
            return;
        }
    }
    state.counters["groups"] = ManyGroups;
    state.counters["heap_KiB_per_group"] = double(many.heapKiB - base.heapKiB) / ManyGroups;
    state.counters["rss_KiB_per_group"] = double(many.residentKiB - base.residentKiB) / ManyGroups;
    state.counters["fill_ms"] = double(many.fillMs);
    state.counters["baseline_fill_ms"] = double(base.fillMs);
}

BENCHMARK(BM_GroupListUpdate)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);
BENCHMARK(BM_GroupListFill)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);
BENCHMARK(BM_GroupListMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return runPageBenchmarks(argc, argv, [] { fixture().dm.reset(); });
}
