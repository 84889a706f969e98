// What one refresh of the package chooser does on the GUI thread: list the stored packages (the
// store's folders, newest first, each with its info.xml read) and the size of every folder for
// its entry text. 20 package folders of 2000 small files each. The baseline is one plain
// QDirIterator walk over the same tree that sums the file sizes, in the same run. "ratio" is our
// time over the walk's; the goal is at most 2. "refresh_ms" is what the GUI thread waits.

#include "upgrade/localupgradepackagehandler.h"
#include "upgrade/storedpackages.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include "benchmain.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Folders = 20;
constexpr int FilesPerFolder = 2000;

bool makeStore()
{
    const QString store = LocalUpgradePackageHandler::tmpFolderPath();
    for (int f = 0; f < Folders; ++f) {
        const QString folder = store + QStringLiteral("/package%1").arg(f);
        if (!QDir().mkpath(folder + QStringLiteral("/images")))
            return false;
        LocalUpgradeHelperFunc::PackageInfoXmlValue info;
        info.package_id = QStringLiteral("package%1").arg(f);
        info.package_name = QStringLiteral("Firmware %1").arg(f);
        info.series = QStringLiteral("ZB");
        info.model = QStringLiteral("ZB-A1");
        info.sw_version = QStringLiteral("1.0.%1").arg(f);
        QFile file(folder + QStringLiteral("/info.xml"));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(LocalUpgradeHelperFunc::packageInfoXmlValueToXmlData(info));
        file.close();
        for (int i = 0; i < FilesPerFolder; ++i) {
            QFile part(folder + QStringLiteral("/images/part%1.bin").arg(i));
            if (!part.open(QIODevice::WriteOnly))
                return false;
            part.write(QByteArray(64, char(i)));
        }
    }
    return true;
}

qint64 plainWalk(const QString &root)
{
    qint64 size = 0;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        size += it.fileInfo().size();
    }
    return size;
}

void BM_ChooserRefresh(benchmark::State &state)
{
    if (!makeStore()) {
        state.SkipWithError("cannot make the store");
        return;
    }
    const QString store = LocalUpgradePackageHandler::tmpFolderPath();
    double ours = 0;
    double plain = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(plainWalk(store));
        const double plainSeconds = timer.nsecsElapsed() / 1e9;

        timer.restart();
        const QList<__LocalUpgradeSelectDialog::StoredPackage> packages = __LocalUpgradeSelectDialog::storedPackages();
        qint64 total = 0;
        for (const auto &package : packages)
            total += LocalUpgradePackageHandler::folderSize(package.folder);
        const double oursSeconds = timer.nsecsElapsed() / 1e9;
        if (packages.size() != Folders) {
            state.SkipWithError("the store did not list every package");
            return;
        }
        benchmark::DoNotOptimize(total);
        state.SetIterationTime(oursSeconds);
        ours += oursSeconds;
        plain += plainSeconds;
    }
    state.counters["ratio"] = plain > 0 ? ours / plain : 0;
    state.counters["refresh_ms"] = ours * 1000 / double(state.iterations());
    state.counters["walk_ms"] = plain * 1000 / double(state.iterations());
}

} // namespace

BENCHMARK(BM_ChooserRefresh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv)
{
    return runBenchmarksInOwnPublicFolder(argc, argv);
}
