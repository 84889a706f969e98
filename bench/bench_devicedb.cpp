// The device database file with 5000 devices, 200 groups and 5 hubs. The load (read the file,
// unscramble, parse into infos) and the save (build the document, scramble, write it through a
// temporary file) each run beside a baseline in the same iteration on the same data: for the load
// the unscrambling plus one QXmlStreamReader pass that reads every attribute, for the save the
// scrambling of the same bytes plus writing the same elements with QXmlStreamWriter. The counter
// "ratio" is ours over the baseline; the goal is at most 2. BM_DeviceDbIntoManager loads the file
// into a fresh manager until it holds every device with its sockets preallocated, once as the
// manager does it (its work in slices, the window running between them) and once with the slices'
// yield switched off (the whole load in one pass of the event loop, the baseline), and reports the
// longest gap of a 1 ms timer on the GUI thread meanwhile. Goals: longest_stall_ms at most 100
// and load_ratio, our load time over the baseline's, at most 1.5. The manager loaded before is
// freed, and its devices' teardown let run out, before each load; teardown_stall_ms, the longest
// gap meanwhile, is reported beside the goals. Each load is followed by a reload of the full
// manager, the path Device > Sync takes (every old device taken down, then the load):
// reload_stall_ms, its longest gap, has the goal of at most 100, beside baseline_reload_stall_ms,
// the same reload with the yield switched off.

#include "core/simpleenc.h"
#include "devicemanager/asyncfileagent.h"
#include "devicemanager/xmldevicemanager.h"
#include "platform/resourcelimits.h"
#include "storage/zplivehub.h"
#include "transport/socket/socketmanager.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr int Devices = 5000;
constexpr int Groups = 200;
constexpr int Hubs = 5;

class BenchManager final : public XmlDeviceManager
{
public:
    BenchManager() { setHubsInDocument(true); }
    ~BenchManager() override { clearAll(); }
    void onLoadDataFinished(int result) override { loadResult = result; }
    int loadResult = -1;
};

// The document a fleet of that size writes, as the manager writes it.
QByteArray fleetDocument()
{
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    buffer.write("<?xml version='1.0' encoding='UTF-8'?>");
    QXmlStreamWriter writer(&buffer);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);
    writer.writeStartElement(QStringLiteral("ZeloDesk_DB"));
    writer.writeAttribute(QStringLiteral("Version"), QStringLiteral("1.0"));
    writer.writeStartElement(QStringLiteral("Groups"));
    for (int g = 0; g < Groups; ++g) {
        writer.writeEmptyElement(QStringLiteral("Group"));
        writer.writeAttribute(QStringLiteral("Name"), QStringLiteral("Floor %1").arg(g));
        writer.writeAttribute(QStringLiteral("Description"), QStringLiteral("Meeting rooms of floor %1").arg(g));
    }
    writer.writeEndElement();
    writer.writeStartElement(QStringLiteral("Devices"));
    for (int i = 0; i < Devices; ++i) {
        writer.writeEmptyElement(QStringLiteral("Device"));
        writer.writeAttribute(QStringLiteral("ID"), QStringLiteral("ZB%1").arg(100000 + i));
        writer.writeAttribute(QStringLiteral("Description"), QStringLiteral("Room %1 projector").arg(i));
        writer.writeAttribute(QStringLiteral("IP"), QStringLiteral("127.0.%1.%2").arg(1 + i / 250).arg(1 + i % 250));
        writer.writeAttribute(QStringLiteral("Group"), QStringLiteral("Floor %1").arg(i % Groups));
        writer.writeAttribute(QStringLiteral("ZpLiveHub"), i % 50 == 0 ? QStringLiteral("Hub %1").arg(i % Hubs) : QString());
        writer.writeAttribute(QStringLiteral("DeviceName"), QStringLiteral("ZeloBeam-%1").arg(i));
        writer.writeAttribute(QStringLiteral("EntryID"), QString::number(i + 1));
    }
    writer.writeEndElement();
    writer.writeStartElement(QStringLiteral("ZpLiveHubs"));
    for (int h = 0; h < Hubs; ++h) {
        writer.writeEmptyElement(QStringLiteral("ZpLiveHub"));
        writer.writeAttribute(QStringLiteral("Name"), QStringLiteral("Hub %1").arg(h));
        writer.writeAttribute(QStringLiteral("Description"), QString());
        writer.writeAttribute(QStringLiteral("ID"), QString::number(h + 1));
        writer.writeAttribute(QStringLiteral("Moderator"), QStringLiteral("ZB%1").arg(100000 + h));
        writer.writeAttribute(QStringLiteral("Source"), QString());
    }
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return document;
}

struct Fixture
{
    QTemporaryDir folder;
    QString path;
    QByteArray plain;
    std::unique_ptr<BenchManager> manager;
};

Fixture &fixture()
{
    static Fixture f = [] {
        Fixture made;
        qputenv("PUBLIC", made.folder.path().toUtf8());
        made.path = XmlDeviceManager::publicPath();
        made.plain = fleetDocument();
        QFile file(made.path);
        if (!file.open(QIODevice::WriteOnly) || file.write(SimpleEnc::Encrypt(made.plain)) <= 0)
            qFatal("cannot write the benchmark database");
        return made;
    }();
    return f;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Our time and the baseline's over the run; the iteration time reported is ours.
struct Timing
{
    double ours = 0;
    double base = 0;

    void add(benchmark::State &state, std::chrono::steady_clock::duration our, std::chrono::steady_clock::duration baseline)
    {
        ours += seconds(our);
        base += seconds(baseline);
        state.SetIterationTime(seconds(our));
    }
    void report(benchmark::State &state) const
    {
        state.counters["ratio"] = ours / base;
        state.counters["baseline_ms"] = 1000 * base / double(state.iterations());
    }
};

struct IntoManager
{
    qint64 elapsedMs = 0;
    qint64 longestStallMs = 0;
    // Freeing the manager before: its devices' parts and sockets go on later passes.
    qint64 teardownStallMs = 0;
};

// The longest gap of a 1 ms timer on the GUI thread while it runs.
class GapMeter
{
public:
    GapMeter()
    {
        _ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&_ticker, &QTimer::timeout, [this] { _longest = qMax(_longest, _sinceTick.restart()); });
        _sinceTick.start();
        _ticker.start(1);
    }
    qint64 stop()
    {
        _ticker.stop();
        return qMax(_longest, _sinceTick.elapsed());
    }

private:
    QTimer _ticker;
    QElapsedTimer _sinceTick;
    qint64 _longest = 0;
};

// Frees the fixture's manager and lets the event loop run until its devices' sockets are back
// and their parts deleted (bounded), answering the longest gap meanwhile. A load at start-up has
// no manager before it, so this is kept out of the load's figures and reported beside them.
qint64 freeManager(Fixture &f)
{
    GapMeter gaps;
    f.manager.reset();
    QElapsedTimer clock;
    clock.start();
    qint64 settledAt = -1;
    while (clock.elapsed() < 30000) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (settledAt < 0 && SocketManagerUV::SocketManager::instance()->inUseSocketCount() == 0)
            settledAt = clock.elapsed();
        // What the last sockets' return posts still runs after it.
        if (settledAt >= 0 && clock.elapsed() - settledAt > 200)
            break;
    }
    return gaps.stop();
}

// Loads the database into a fresh manager through its load timer, as start-up does; paced, the
// manager lets the window run between slices of its work, unpaced it does not (the load as it
// was, the baseline).
// Runs the fixture manager's load timer, as start-up and Device > Sync do, until the load ends;
// answers its time and the longest gap of the GUI thread meanwhile. Paced, the manager lets the
// window run between slices of its work; unpaced it does not (the baseline).
IntoManager runLoad(benchmark::State &state, bool paced)
{
    Fixture &f = fixture();
    // The yield the manager has by default.
    const auto yield = [](void *) { QCoreApplication::processEvents(); };
    f.manager->setImportYield(paced ? +yield : nullptr, nullptr);
    f.manager->loadResult = -1;
    QElapsedTimer clock;
    clock.start();
    GapMeter gaps;
    f.manager->startLoadTimer(0);
    while (f.manager->loadResult < 0 && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const qint64 elapsed = clock.elapsed();
    const qint64 longestStall = gaps.stop();
    if (f.manager->loadResult != 0 || f.manager->deviceList().size() != Devices)
        state.SkipWithError("the load failed");
    return {elapsed, longestStall, 0};
}

// Loads the database into a fresh manager, as start-up does.
IntoManager loadIntoManager(benchmark::State &state, bool paced = true)
{
    Fixture &f = fixture();
    const qint64 teardownStall = freeManager(f);
    f.manager = std::make_unique<BenchManager>();
    IntoManager load = runLoad(state, paced);
    load.teardownStallMs = teardownStall;
    return load;
}

double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readLine().split(' ').value(0).toDouble() : -1;
}

} // namespace

static void BM_DeviceDbLoad(benchmark::State &state)
{
    Fixture &f = fixture();
    BenchManager parser;
    Timing timing;
    qsizetype attributes = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        XmlDeviceManager::DeviceInfoList devices;
        XmlDeviceManager::GroupInfoList groups;
        const bool parsed = parser.parseXmlData(readFile(f.path), &devices, &groups);
        auto mid = std::chrono::steady_clock::now();
        if (!parsed || devices.size() != Devices)
            state.SkipWithError("the document did not parse");
        qDeleteAll(devices);
        qDeleteAll(groups);

        auto baseStart = std::chrono::steady_clock::now();
        const QByteArray plain = SimpleEnc::Decrypt(readFile(f.path));
        QXmlStreamReader reader(plain);
        attributes = 0;
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement) {
                for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                    benchmark::DoNotOptimize(attribute.value().toString());
                    ++attributes;
                }
            }
        }
        timing.add(state, mid - start, std::chrono::steady_clock::now() - baseStart);
    }
    timing.report(state);
    state.counters["attributes"] = double(attributes);
}

static void BM_DeviceDbIntoManager(benchmark::State &state)
{
    IntoManager ours;
    IntoManager base;
    IntoManager reload;
    IntoManager baseReload;
    for (auto _ : state) {
        state.PauseTiming();
        const IntoManager unpaced = loadIntoManager(state, false);
        base.elapsedMs += unpaced.elapsedMs;
        base.longestStallMs = qMax(base.longestStallMs, unpaced.longestStallMs);
        ours.teardownStallMs = qMax(ours.teardownStallMs, unpaced.teardownStallMs);
        // A reload of the full manager in one pass: every old device taken down, then the load.
        const IntoManager unpacedReload = runLoad(state, false);
        baseReload.elapsedMs += unpacedReload.elapsedMs;
        baseReload.longestStallMs = qMax(baseReload.longestStallMs, unpacedReload.longestStallMs);
        state.ResumeTiming();
        const IntoManager paced = loadIntoManager(state);
        ours.elapsedMs += paced.elapsedMs;
        ours.longestStallMs = qMax(ours.longestStallMs, paced.longestStallMs);
        ours.teardownStallMs = qMax(ours.teardownStallMs, paced.teardownStallMs);
        state.PauseTiming();
        const IntoManager pacedReload = runLoad(state, true);
        reload.elapsedMs += pacedReload.elapsedMs;
        reload.longestStallMs = qMax(reload.longestStallMs, pacedReload.longestStallMs);
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["load_ms"] = double(ours.elapsedMs) / n;
    state.counters["longest_stall_ms"] = double(ours.longestStallMs);
    state.counters["baseline_load_ms"] = double(base.elapsedMs) / n;
    state.counters["baseline_stall_ms"] = double(base.longestStallMs);
    state.counters["teardown_stall_ms"] = double(ours.teardownStallMs);
    state.counters["load_ratio"] = base.elapsedMs > 0 ? double(ours.elapsedMs) / double(base.elapsedMs) : 0;
    state.counters["reload_ms"] = double(reload.elapsedMs) / n;
    state.counters["reload_stall_ms"] = double(reload.longestStallMs);
    state.counters["baseline_reload_ms"] = double(baseReload.elapsedMs) / n;
    state.counters["baseline_reload_stall_ms"] = double(baseReload.longestStallMs);
    state.counters["load_avg"] = loadAverage();
    state.counters["devices"] = double(fixture().manager->deviceList().size());
    state.counters["groups"] = double(fixture().manager->groupList().size());
}

static void BM_DeviceDbSave(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.manager || f.manager->deviceList().size() != Devices)
        loadIntoManager(state);
    BenchManager &manager = *f.manager;
    _AsyncFileWorker worker;
    int status = -1;
    QObject::connect(&worker, &_AsyncFileWorker::sig_done, [&](const QByteArray &, int s, int, int) { status = s; });
    const QString target = f.folder.filePath(QStringLiteral("saved.xml"));
    const QString baseTarget = f.folder.filePath(QStringLiteral("baseline.bin"));

    // What the baseline writes: the same elements and values, taken out of the lists beforehand.
    struct Element
    {
        QString tag;
        QList<QPair<QString, QString>> attributes;
    };
    QList<Element> elements;
    {
        QXmlStreamReader reader(manager.buildXmlData());
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement) {
                Element element{reader.name().toString(), {}};
                for (const QXmlStreamAttribute &attribute : reader.attributes())
                    element.attributes.append({attribute.name().toString(), attribute.value().toString()});
                elements.append(element);
            }
        }
    }

    Timing timing;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        const QByteArray document = manager.buildXmlData();
        worker.slot_onWrite(target, document, _AsyncFileWorker::e_DatabaseFile);
        auto mid = std::chrono::steady_clock::now();
        if (status != 0)
            state.SkipWithError("the save failed");

        auto baseStart = std::chrono::steady_clock::now();
        QByteArray written;
        {
            QBuffer buffer(&written);
            buffer.open(QIODevice::WriteOnly);
            buffer.write("<?xml version='1.0' encoding='UTF-8'?>");
            QXmlStreamWriter writer(&buffer);
            writer.setAutoFormatting(true);
            writer.setAutoFormattingIndent(1);
            // Sections open around their items; the items are empty elements.
            int open = 0;
            for (const Element &element : std::as_const(elements)) {
                if (element.attributes.isEmpty() || element.tag == QLatin1String("ZeloDesk_DB")) {
                    if (open > 1) {
                        writer.writeEndElement();
                        --open;
                    }
                    writer.writeStartElement(element.tag);
                    ++open;
                } else {
                    writer.writeEmptyElement(element.tag);
                }
                for (const auto &attribute : element.attributes)
                    writer.writeAttribute(attribute.first, attribute.second);
            }
            writer.writeEndDocument();
        }
        QFile file(baseTarget);
        file.open(QIODevice::WriteOnly);
        file.write(SimpleEnc::Encrypt(document));
        file.close();
        benchmark::DoNotOptimize(written.size());
        timing.add(state, mid - start, std::chrono::steady_clock::now() - baseStart);
    }
    timing.report(state);
    state.counters["bytes"] = double(manager.buildXmlData().size());
}

BENCHMARK(BM_DeviceDbLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2);
BENCHMARK(BM_DeviceDbIntoManager)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_DeviceDbSave)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Platform::raiseOpenFileLimit();
    // The manager logs every step of a load and a save; the figures are about the work.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fixture().manager.reset();
    return 0;
}
