// Two costs of pushing content to a fleet.
//
// The signage page's status tick: Slideshow::collectUploadStatus over 2,000 devices in 100 groups
// with 2,000 jobs in the signage queue, beside a baseline in the same iteration: one plain pass
// that sorts the same devices and jobs into per-group counters. The counter "ratio" is ours over
// the baseline, the goal at most 3; "ms" is ours per tick, which must stay far below the tick's
// 1000 ms.
//
// The background queue's memory: 200 devices each get a job carrying the same 20 pictures of
// 20 MB. The counter "ratio" is the resident memory the pictures and the jobs add over the
// pictures' own bytes, the goal at most 1.2: the jobs share the pictures instead of copying them.

#include "benchmain.h"
#include "benchmemory.h"

#include "command/legacy/homescreenbackgroundupload.h"
#include "command/legacy/legacycmdhandler.h"
#include "command/sequence/homescreenbackgroundsequentialoperation.h"
#include "command/sequence/sequencedelegate.h"
#include "command/sequence/slideshowsequentialoperation.h"
#include "content/homescreenbackgroundjobs.h"
#include "content/slideshow.h"
#include "device/defaultdeviceinfo.h"
#include "device/device.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "devicemanager/zplivemanagerui.h"
#include "devopt/devicetype.h"
#include "devopt/optioncatalogue.h"
#include "storage/group.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QTemporaryDir>

#include <array>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using Info = Device::DeviceInfo;

constexpr int Devices = 2000;
constexpr int Groups = 100;
const QString Model = QStringLiteral("ZeloBeam-ZB-B8");

QString groupName(int i)
{
    return QStringLiteral("Floor %1").arg(i);
}

// Devices that nothing starts: no monitoring, no network.
std::vector<std::unique_ptr<Device>> makeDevices(int count)
{
    std::vector<std::unique_ptr<Device>> devices;
    for (int i = 0; i < count; ++i) {
        auto *info = new Device::DefaultDeviceInfo;
        info->setValue(Info::e_Device_IP, QStringLiteral("127.1.%1.%2").arg(i / 250).arg(i % 250 + 1));
        info->setValue(Info::e_Device_ID, QStringLiteral("ZB-%1").arg(100000 + i));
        info->setValue(Info::e_Device_Name, QStringLiteral("Room %1").arg(i));
        info->setValue(Info::e_Device_FirmwareName, Model);
        // Every group holds 20 devices; every tenth device is in a second group too, and every
        // fiftieth in none.
        QString groups;
        if (i % 50 != 49) {
            groups = groupName(i % Groups);
            if (i % 10 == 0)
                groups += QStringLiteral(" | ") + groupName((i + 1) % Groups);
        }
        info->setValue(Info::e_Device_Group, groups);
        info->commit();
        devices.push_back(std::make_unique<Device>(nullptr, info));
    }
    return devices;
}

// The device manager with the groups and the devices; it holds nothing else and saves nothing.
class GroupedFleet final : public ZpLiveManagerUI
{
public:
    GroupedFleet()
        : _devices(makeDevices(Devices))
    {
        for (const std::unique_ptr<Device> &device : _devices)
            _list.append(device.get());
        for (int i = 0; i < Groups; ++i) {
            auto *group = new Group;
            group->setInfoValue(Group::e_Name, groupName(i));
            group->info()->commit();
            addGroup(group);
        }
    }
    ~GroupedFleet() override { clearAllGroups(); }
    Q_DISABLE_COPY_MOVE(GroupedFleet)

    QList<Device *> deviceList() const override { return _list; }
    bool processSaveData(bool) override { return true; }

private:
    std::vector<std::unique_ptr<Device>> _devices;
    QList<Device *> _list;
};

// A queued signage job that never touches its device.
class QuietJob final : public _SequenceDelegate
{
public:
    using _SequenceDelegate::_SequenceDelegate;
    Operation operation() const override { return DevOptDef::SLIDESHOW_OPT::SET_START_OPT(false); }
    bool isRunning() const override { return false; }
    int start() override { return 0; }
    int cancel() override { return 0; }

protected:
    double progressFromText(const QString &, bool *ok) const override
    {
        *ok = false;
        return 0;
    }
};

// The one-pass baseline: each device's type and groups, each job's device, into counters.
int plainPass(const QList<Device *> &devices, const QStringList &names,
              const QList<QSharedPointer<SequenceDelegate>> &jobs)
{
    QHash<QString, int> slot;
    for (int i = 0; i < names.size(); ++i)
        slot.insert(names.at(i), i);
    const int unassigned = int(names.size());
    const int all = unassigned + 1;
    std::vector<std::array<int, 4>> counters(size_t(all + 1), {0, 0, 0, 0});
    QHash<const void *, QList<int>> groupsOf;
    for (Device *device : devices) {
        if (DevDef::deviceTypeFromModelName(device->getInfo(Info::e_Device_FirmwareName)) == 0)
            continue;
        QList<int> places;
        const QString text = device->getInfo(Info::e_Device_Group);
        for (const QString &name : text.split(QStringLiteral(" | "), Qt::SkipEmptyParts))
            places.append(slot.value(name, unassigned));
        if (places.isEmpty())
            places.append(unassigned);
        places.append(all);
        for (int s : places)
            ++counters[size_t(s)][0];
        groupsOf.insert(device->commandHandler(Device::e_PreferredHandler).data(), places);
    }
    for (const QSharedPointer<SequenceDelegate> &job : jobs) {
        const QList<int> places = groupsOf.value(job->handler().data());
        for (int s : places)
            ++counters[size_t(s)][1 + qBound(0, job->state(), 2)];
    }
    return counters[size_t(all)][0] + counters[size_t(all)][1];
}

void BM_CollectUploadStatus(benchmark::State &state)
{
    GroupedFleet fleet;
    SequentialOperation *queue = SlideshowSequentialOperation::getInstance();
    for (Device *device : fleet.deviceList()) {
        queue->addSequenceDelegate(QSharedPointer<QuietJob>::create(
            device->commandHandler(Device::e_PreferredHandler), device->getInfo(Info::e_Device_ID)));
    }
    QTemporaryDir folder;
    Slideshow page(folder.path(), nullptr);
    const QStringList names = fleet.groupNames();
    double ours = 0;
    double baseline = 0;
    qsizetype groups = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        int active = 0;
        const QList<UploadStatusGroup> status = page.collectUploadStatus(&active);
        const double oursSeconds = double(timer.nsecsElapsed()) / 1e9;
        benchmark::DoNotOptimize(status.constData());

        timer.restart();
        const int counted = plainPass(fleet.deviceList(), names, queue->sequenceDelegates());
        const double baseSeconds = double(timer.nsecsElapsed()) / 1e9;
        benchmark::DoNotOptimize(counted);

        if (status.size() != Groups + 2 || status.constLast().history.scheduled.size() != Devices) {
            state.SkipWithError("the status does not hold every group and job");
            break;
        }
        groups = status.size();
        state.SetIterationTime(oursSeconds);
        ours += oursSeconds;
        baseline += baseSeconds;
    }
    queue->removeAllSequenceDelegates();
    const double iterations = double(qMax<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["ratio"] = baseline > 0 ? ours / baseline : 0;
    state.counters["ms"] = ours / iterations * 1000;
    state.counters["groups"] = double(groups);
    state.counters["jobs"] = Devices;
}

BENCHMARK(BM_CollectUploadStatus)->Unit(benchmark::kMillisecond)->UseManualTime();

// A background carrier that takes the pictures and sends nothing.
class NoUpload final : public HomeScreenBackgroundUpload
{
public:
    NoUpload() = default;
    Q_DISABLE_COPY_MOVE(NoUpload)
    void uploadHomeScreenBackground(const homescreenconfig::BackgroundSetting &) override { }
    void resetHomeScreenBackground() override { }
    void cancelHomeScreenBackground() override { }
    bool isHomeScreenBackgroundRunning() const override { return false; }
    void setValidatorDelegate(CmdValidator::ValidatorDelegate *delegate) override { _validator.reset(delegate); }

private:
    std::unique_ptr<CmdValidator::ValidatorDelegate> _validator;
};

void BM_BackgroundJobsShareThePictures(benchmark::State &state)
{
    constexpr int Jobs = 200;
    constexpr int Pictures = 20;
    constexpr qsizetype PictureBytes = 20 * 1024 * 1024;
    const std::vector<std::unique_ptr<Device>> devices = makeDevices(Jobs);
    const auto carrier = std::make_shared<NoUpload>();
    for (const std::unique_ptr<Device> &device : devices)
        static_cast<LegacyCmdHandler *>(device->commandHandler(Device::e_LegacyHandler).data())
            ->setHomeScreenBackgroundUpload(carrier);
    SequentialOperation *queue = HomeScreenBackgroundSequentialOperation::getInstance();
    double ratio = 0;
    for (auto _ : state) {
        const long before = residentKiB();
        homescreenconfig::BackgroundSetting setting;
        for (int i = 0; i < Pictures; ++i)
            setting.images.append({QStringLiteral("picture%1.jpg").arg(i), QByteArray(PictureBytes, char('a' + i))});
        for (const std::unique_ptr<Device> &device : devices)
            HomeScreenBackgroundJobs::queue(device.get(), &setting);
        const long after = residentKiB();
        if (queue->sequenceDelegates().size() != Jobs) {
            state.SkipWithError("not every device got its job");
            break;
        }
        ratio = double(after - before) * 1024.0 / double(Pictures * PictureBytes);
        queue->removeAllSequenceDelegates();
    }
    state.counters["ratio"] = ratio;
    state.counters["MB"] = double(Pictures * PictureBytes) / (1024.0 * 1024.0);
}

BENCHMARK(BM_BackgroundJobsShareThePictures)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir publicFolder;
    qputenv("PUBLIC", QFile::encodeName(publicFolder.path()));
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int result = runBenchmarks(argc, argv);
    DeviceRoutineHandler::instance()->shutdown();
    InstantRoutineHandler::instance()->shutdown();
    return result;
}
