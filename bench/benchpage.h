#pragma once

#include "benchfleetfile.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "devicemanager/xmldevicemanager.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/dm.h"
#include "platform/resourcelimits.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

// The device manager page of a page benchmark over its fleet in folder: count devices, the groups
// given and each device's groups from groupsOf. Null unless the page has loaded them into its flat
// table and loaded() holds (checked as well) within timeoutMs.
inline std::unique_ptr<DM> openBenchPage(const QTemporaryDir &folder, int count, int timeoutMs,
                                         const QStringList &groups = {},
                                         const std::function<QString(int)> &groupsOf = {},
                                         const std::function<bool(DM *)> &loaded = {})
{
    qputenv("PUBLIC", folder.path().toUtf8());
    if (!writeBenchFleet(XmlDeviceManager::publicPath(), count, groups, groupsOf))
        return {};
    auto dm = std::make_unique<DM>();
    DeviceListUI *table = dm->flatTable();
    const auto done = [&] {
        return table->loadedCount() == count && !table->isLoading() && (!loaded || loaded(dm.get()));
    };
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!done())
        return {};
    return dm;
}

// Model and version known, as for devices that have answered once: each row of a table asks for
// a refresh of its device's data.
inline void knowModelAndVersion(DM *dm)
{
    for (Device *device : dm->deviceList()) {
        device->_commitInfo(Device::DeviceInfo::e_Device_FirmwareName, QStringLiteral("ZeloBeam-ZB-B8"));
        device->_commitInfo(Device::DeviceInfo::e_Device_QdvVersion, QStringLiteral("3.1.0"));
    }
}

// The main of a page benchmark: offscreen unless told otherwise, the pages' log silenced (the
// figures are about the work), done() letting the pages go before the routine threads stop.
inline int runPageBenchmarks(int argc, char **argv, const std::function<void()> &done)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Platform::raiseOpenFileLimit();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    done();
    DeviceRoutineHandler::instance()->shutdown();
    InstantRoutineHandler::instance()->shutdown();
    return 0;
}
