// The upload state of the settings page's home-screen background, which the home-screen editor
// asks for every 100 ms, with 5,000 devices in the device manager, beside a baseline in the same
// iteration: a plain loop that runs the same feature test over the same devices. Ours adds the
// upload queue's counters and this device's own job and handler state; the counter "ratio" is
// ours over the baseline, the goal at most 2.

#include "device/devicemanageraccess.h"
#include "device/defaultdeviceinfo.h"
#include "device/deviceuserdata.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "pages/devicesettings/devicesettingdelegates.h"

#include "benchmain.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using Info = Device::DeviceInfo;

constexpr int Devices = 5000;

// A manager that only holds its devices; nothing is started on them.
class HoldingManager final : public DeviceManagerAccess
{
public:
    HoldingManager()
    {
        for (int i = 0; i < Devices; ++i) {
            auto *info = new Device::DefaultDeviceInfo;
            info->setValue(Info::e_Device_IP, QStringLiteral("127.1.%1.%2").arg(i / 250).arg(i % 250 + 1));
            info->setValue(Info::e_Device_ID, QStringLiteral("ZB-%1").arg(100000 + i));
            auto *device = new Device(nullptr, info);
            // Half the fleet says in its feature list that it takes custom backgrounds.
            DeviceUserData::DeviceFeatureList features;
            features.setFeature(DevDef::FEATURE_HOME_SCR_CUSTOM_BG, i % 2 == 1);
            DeviceUserData::setDeviceFeatureList(*device->info(), features);
            _devices.append(device);
        }
        setInstance(this);
    }
    ~HoldingManager() override
    {
        setInstance(nullptr);
        qDeleteAll(_devices);
    }
    Q_DISABLE_COPY_MOVE(HoldingManager)

    QList<Device *> deviceList() const override { return _devices; }
    ZpLiveManagerUI *zpLiveManagerUI() override { return nullptr; }
    Group::ChangeHook groupInfoChangeCallback() override { return {}; }
    Device::ChangeApprovalCallback deviceInfoChangeCallback() override { return {}; }
    Device::InfoModifiedCallback infoModifiedCallback() override { return {}; }
    Device::NotifierCallback notifierCallback() override { return {}; }
    QSharedPointer<Device::DeviceEventFilter> createDeviceEventFilter(Device *) override { return {}; }
    Device::AuthDelegate *createDeviceAuthDelegate(Device *) override { return nullptr; }
    Device::OperationErrorDelegate *createOperationErrorDelegate(Device *) override { return nullptr; }
    int deviceControlRights() const override { return 3; }

private:
    QList<Device *> _devices;
};

void BM_UploadState(benchmark::State &state)
{
    HoldingManager manager;
    __DeviceSetting::_HomeScreenBGDelegate delegate(manager.deviceList().value(Devices / 2));
    double ours = 0;
    double baseline = 0;
    int supported = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const homescreenconfig::UploadState result = delegate.uploadState();
        const double oursSeconds = double(timer.nsecsElapsed()) / 1e9;
        benchmark::DoNotOptimize(result);

        timer.restart();
        int count = 0;
        for (const Device *device : manager.deviceList())
            count += device->isHomeScreenCustomBackgroundSupported() ? 1 : 0;
        const double baseSeconds = double(timer.nsecsElapsed()) / 1e9;
        benchmark::DoNotOptimize(count);

        if (result.availableCount != count) {
            state.SkipWithError("the two counts differ");
            return;
        }
        supported = count;
        state.SetIterationTime(oursSeconds);
        ours += oursSeconds;
        baseline += baseSeconds;
    }
    state.counters["ratio"] = baseline > 0 ? ours / baseline : 0;
    state.counters["devices"] = Devices;
    state.counters["supported"] = supported;
}

BENCHMARK(BM_UploadState)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int result = runBenchmarks(argc, argv);
    DeviceRoutineHandler::instance()->shutdown();
    InstantRoutineHandler::instance()->shutdown();
    return result;
}
