// Unpacking an upgrade package through LocalUpgradePackageHandler (worker thread, progress records,
// the store's checks and the rename of the finished folder) against a plain QuaZIP loop over the
// same archive in the same run. The counter "ratio" is our total time over the loop's; the goal is
// at most 1.3.

#include "upgrade/localupgradepackagehandler.h"
#include "upgrade/support/packagewriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include "benchmain.h"

#include <benchmark/benchmark.h>
#include <quazip.h>
#include <quazipfile.h>

namespace {

// The writer, the plain loop and the handler all take this one value, so both sides decrypt the
// same entries with the same key. The handler gets it through fromLatin1, so it must stay within
// Latin-1.
const QByteArray PassPhrase = LocalUpgradePackageHandler::DefaultPassPhrase;

bool addEntry(QuaZip &zip, const QString &name, const QByteArray &data)
{
    return PackageWriter::addEntry(zip, name, data, PassPhrase);
}

// 512 MiB in all: three images of 160 MiB and 320 small files of 100 KiB.
bool makePackage(const QString &path)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    // Once an entry fails, ok stops both loops, yet the archive is still closed below.
    bool ok = addEntry(zip, QStringLiteral("info.xml"), "<ZELO_LOCAL_UPGRADE_PACKAGE_INFO/>");
    for (int i = 0; ok && i < 3; ++i)
        ok = addEntry(zip, QStringLiteral("image%1.img").arg(i), PackageWriter::image(160 << 20, 7 + i));
    // Made once and stored 320 times, 31.25 MiB in all; with the 480 MiB of images the exact sum
    // is 511.25 MiB.
    const QByteArray small = PackageWriter::image(100 << 10, 99);
    for (int i = 0; ok && i < 320; ++i)
        ok = addEntry(zip, QStringLiteral("part%1.bin").arg(i), small);
    zip.close();
    // Read after close(), which writes the archive's directory, so a failure there counts too.
    return ok && zip.getZipError() == 0;
}

bool plainLoop(const QString &package, const QString &folder)
{
    QuaZip zip(package);
    if (!zip.open(QuaZip::mdUnzip) || !QDir().mkpath(folder))
        return false;
    char buffer[8192];
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFile entry(&zip);
        QFile output(folder + u'/' + zip.getCurrentFileName());
        if (!entry.open(QIODevice::ReadOnly, PassPhrase.constData()) || !output.open(QIODevice::WriteOnly))
            return false;
        // read() gives 0 at the end and -1 on an error, and both end the loop; the check after
        // close() tells them apart, a checksum mismatch included.
        for (qint64 n; (n = entry.read(buffer, sizeof buffer)) > 0;) {
            if (output.write(buffer, n) != n)
                return false;
        }
        entry.close();
        if (entry.getZipError() != 0)
            return false;
    }
    return true;
}

// Carries the handler's finish back to the waiting loop. The result starts at 1 and only 0 counts
// as success.
struct Finished
{
    bool done = false;
    int result = 1;
    static void onFinished(void *context, int result)
    {
        auto *self = static_cast<Finished *>(context);
        self->done = true;
        self->result = result;
    }
};

void BM_ExtractPackage(benchmark::State &state)
{
    QTemporaryDir packages;
    const QString package = packages.filePath(QStringLiteral("bench.zpkg"));
    if (!makePackage(package)) {
        state.SkipWithError("cannot make the package");
        return;
    }
    LocalUpgradePackageHandler *handler = LocalUpgradePackageHandler::getInstance();
    handler->initAgent();
    const QString target = LocalUpgradePackageHandler::tmpFolderPath() + QStringLiteral("/bench");
    const QString plainFolder = packages.filePath(QStringLiteral("plain"));
    double ours = 0;
    double plain = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const bool plainOk = plainLoop(package, plainFolder);
        const double plainSeconds = timer.nsecsElapsed() / 1e9;
        // Removed off the clock, so every round creates its files anew.
        QDir(plainFolder).removeRecursively();

        Finished finished;
        // Set before the extraction starts, so the finish cannot be missed. The handler holds a
        // pointer to a local of this iteration, which the wait below keeps alive until the
        // callback has run.
        handler->setFinishedCallback(Finished::onFinished, &finished);
        timer.restart();
        handler->extractPackage(package, QString::fromLatin1(PassPhrase), target);
        while (!finished.done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        const double oursSeconds = timer.nsecsElapsed() / 1e9;
        // Cleared before the results are checked, so a failed extraction leaves no folder behind
        // either.
        LocalUpgradePackageHandler::clearFolder(target);
        if (!plainOk || finished.result != 0) {
            state.SkipWithError("an extraction failed");
            return;
        }
        state.SetIterationTime(oursSeconds);
        ours += oursSeconds;
        plain += plainSeconds;
    }
    // Total over total, not a mean of each round's ratio: 6 s against 5 s gives 1.2.
    state.counters["ratio"] = plain > 0 ? ours / plain : 0;
    state.counters["plain_ms"] = plain * 1000 / double(state.iterations());
    state.SetBytesProcessed(int64_t(state.iterations()) * (512LL << 20));
}

} // namespace

// Manual time keeps the plain loop and the clean-ups out of the reported figure.
BENCHMARK(BM_ExtractPackage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    return runBenchmarksInOwnPublicFolder(argc, argv);
}
