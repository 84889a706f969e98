// One status cycle of the upgrade client for a 1000-entry task, as the firmware page lives it: the
// gzip reply is inflated, parsed and queued, and the 1000 entries are applied one per pass of the
// event loop, each change reaching its row's delegate. The baseline inflates the same reply and
// reads it with one QXmlStreamReader pass into a hash of entry id to state, in the same run.
// "ratio" is our cycle over the baseline; the goal is at most 3. "longest_pass_us" is the longest
// gap between two row updates, that is the longest the GUI thread is held by one pass;
// "max_queue" the most entries ever queued while a second reply arrives mid-drain (goal: 1000).

#include "core/processchecker.h"
#include "core/simplegzipcompressor.h"
#include "localupgrade/localupgradehelperfunc.h"
#include "platform/processlister.h"
#include "upgrade/localupgradedaemonrequester.h"
#include "upgrade/localupgradehandler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QUuid>
#include <QXmlStreamReader>

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <functional>

#include <memory>

namespace {

constexpr int Entries = 1000;
constexpr int StatusRequestCode = 198;
constexpr int TaskListRequestCode = 199;

class RunningLister final : public Platform::ProcessLister
{
public:
    bool imageNames(QStringList *names) override
    {
        names->append(QStringLiteral("ZeloDepot"));
        return true;
    }
};

// Counts the rows' updates and the longest time between two of them.
struct Rows
{
    int updates = 0;
    qint64 longestGapNs = 0;
    QElapsedTimer sinceLast;
};

class RowDelegate final : public LocalUpgradeEntryUpdateDelegate
{
public:
    explicit RowDelegate(Rows *rows)
        : _rows(rows)
    {
    }
    void update(const LocalUpgradeEntry *) override
    {
        if (_rows->sinceLast.isValid())
            _rows->longestGapNs = std::max(_rows->longestGapNs, _rows->sinceLast.nsecsElapsed());
        _rows->sinceLast.start();
        ++_rows->updates;
    }
    void dispose() override {}

private:
    Rows *_rows;
};

// Asks nothing of a server, and counts the task-list requests it is given.
class CountingRequester final : public __LocalUpgradeHandler::LocalUpgradeDaemonRequester
{
public:
    void requestTaskList() override { ++taskLists; }
    int taskLists = 0;
};

pLocalUpgradeEntryUpdateDelegate makeRow(void *context, const QString &, const QString &)
{
    return pLocalUpgradeEntryUpdateDelegate(new RowDelegate(static_cast<Rows *>(context)));
}

LocalUpgradeTaskStatusEntry makeTask()
{
    LocalUpgradeTaskStatusEntry task;
    task.task_id = QUuid::createUuid().toString(QUuid::WithBraces);
    task.task_name = QStringLiteral("Whole campus");
    for (int i = 0; i < Entries; ++i) {
        LocalUpgradeStatusEntry entry;
        entry.task_id = task.task_id;
        entry.entry_id = QUuid::createUuid().toString(QUuid::WithBraces);
        entry.device_ip = QStringLiteral("10.1.%1.%2").arg(i / 250).arg(i % 250 + 1);
        entry.device_id = QStringLiteral("ZB%1").arg(i, 10, 10, QLatin1Char('0'));
        entry.device_model_name = QStringLiteral("ZeloBeam Room");
        task.entry_list.append(entry);
    }
    return task;
}

// The same task with every entry at the given state and transferred bytes.
QByteArray gzipStatus(LocalUpgradeTaskStatusEntry task, int state, qint64 transferred)
{
    for (LocalUpgradeStatusEntry &entry : task.entry_list) {
        entry.upgrade_state = LocalUpgradeStatusEntry::UpgradeState(state);
        entry.total_packages = 1;
        entry.current_package_size = 64 << 20;
        entry.current_package_transfered_size = transferred;
    }
    QByteArray compressed;
    SimpleGzipCompressor::gzipCompress(LocalUpgradeHelperFunc::localUpgradeStatusEntryToXmlData(task), compressed, -1);
    return compressed;
}

qsizetype baseline(const QByteArray &gzip)
{
    QByteArray xml;
    SimpleGzipCompressor::gzipDecompress(gzip, xml);
    QHash<QString, int> states;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (attributes.hasAttribute(QLatin1String("EntryID")))
            states.insert(attributes.value(QLatin1String("EntryID")).toString(),
                          attributes.value(QLatin1String("State")).toInt());
    }
    return states.size();
}

// Runs the event loop until done() holds; false when it still does not after a minute.
bool runUntil(const std::function<bool()> &done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

void BM_StatusCycle(benchmark::State &state)
{
    auto lister = std::make_shared<RunningLister>();
    ProcessChecker checker(lister, 1);
    Rows rows;
    LocalUpgradeHandler::Options options;
    options.processChecker = &checker;
    options.transactionDelayMs = 0;
    options.pollMs = 3600 * 1000;
    auto owned = std::make_unique<CountingRequester>();
    CountingRequester *requester = owned.get();
    LocalUpgradeHandler handler(std::move(owned), options);
    handler.setEntryUpdateDelegateFactory(&makeRow, &rows);
    handler.setDaemonAddress(QStringLiteral("127.0.0.1"), 8081);
    checker.checkNow();
    if (!handler.isServiceRunning()) {
        state.SkipWithError("the watch does not see the server");
        return;
    }
    const LocalUpgradeTaskStatusEntry task = makeTask();
    QByteArray ids = LocalUpgradeHelperFunc::taskIdListToXmlData({task.task_id});
    // The transaction's task-list request, answered by hand. Seeing the server starts the
    // transaction, whose request may already be out by now (the watch's check runs an event loop
    // of its own): a second one is refused while the first waits, so the set-up asks only when
    // none was made.
    if (!runUntil([&] { return requester->taskLists > 0 || handler.requestRetrieveTaskIdList(); })) {
        state.SkipWithError("the task list was never asked for");
        return;
    }
    handler._reply(TaskListRequestCode, LocalUpgradeHandler::StatusCodeOK, &ids);

    double ours = 0;
    double plain = 0;
    int maxQueue = 0;
    int round = 0;
    for (auto _ : state) {
        // Every cycle changes every entry, so every row is told.
        const QByteArray first = gzipStatus(task, 2, ++round);
        const QByteArray middle = gzipStatus(task, 2, ++round);
        const QByteArray second = gzipStatus(task, 2, ++round);

        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(baseline(first));
        const double plainSeconds = timer.nsecsElapsed() / 1e9;

        rows.updates = 0;
        rows.sinceLast.invalidate();
        timer.restart();
        QByteArray xml;
        SimpleGzipCompressor::gzipDecompress(first, xml);
        if (!handler.requestRetriveTaskStatus(task.task_id, QString())) {
            state.SkipWithError("the status request was refused");
            return;
        }
        handler._reply(StatusRequestCode, LocalUpgradeHandler::StatusCodeOK, &xml);
        if (!runUntil([&] { return rows.updates >= Entries; })) {
            state.SkipWithError("the rows did not all hear of the status");
            return;
        }
        const double oursSeconds = timer.nsecsElapsed() / 1e9;

        // A second reply while half the first is still queued: the queue never holds more than
        // one reply's entries.
        // (The first reply again would change nothing, so the rows would hear nothing.)
        rows.updates = 0;
        QByteArray middleXml;
        SimpleGzipCompressor::gzipDecompress(middle, middleXml);
        handler.requestRetriveTaskStatus(task.task_id, QString());
        handler._reply(StatusRequestCode, LocalUpgradeHandler::StatusCodeOK, &middleXml);
        if (!runUntil([&] { return rows.updates >= Entries / 2; })) {
            state.SkipWithError("the rows did not hear of the second status");
            return;
        }
        QByteArray secondXml;
        SimpleGzipCompressor::gzipDecompress(second, secondXml);
        handler.requestRetriveTaskStatus(task.task_id, QString());
        handler._reply(StatusRequestCode, LocalUpgradeHandler::StatusCodeOK, &secondXml);
        maxQueue = std::max(maxQueue, handler.queuedUpdateCount());
        if (!runUntil([&] { return handler.queuedUpdateCount() == 0; })) {
            state.SkipWithError("the queue did not drain");
            return;
        }

        state.SetIterationTime(oursSeconds);
        ours += oursSeconds;
        plain += plainSeconds;
    }
    state.counters["ratio"] = plain > 0 ? ours / plain : 0;
    state.counters["cycle_ms"] = ours * 1000 / double(state.iterations());
    state.counters["baseline_ms"] = plain * 1000 / double(state.iterations());
    state.counters["longest_pass_us"] = double(rows.longestGapNs) / 1000;
    state.counters["max_queue"] = maxQueue;
}

} // namespace

BENCHMARK(BM_StatusCycle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv)
{
    return runBenchmarksInOwnPublicFolder(argc, argv);
}
