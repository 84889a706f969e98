#pragma once

#include <memory>

#include "device/device.h"
#include "peers/device/simulateddevice.h"
#include "peers/device/simulateddevicerestapi.h"

class TestDeviceManager;

// A device of the program pointed at a simulated legacy device on its own loopback address, up,
// verified and refreshed, so that its password data and settings come from the peer. The
// routines run with short periods (setUpRoutineTiming, once per test program).
class PeerDevice final
{
public:
    static constexpr int Timeout = 15000;

    PeerDevice();
    ~PeerDevice();
    Q_DISABLE_COPY_MOVE(PeerDevice)

    static void setUpRoutineTiming();

    // Starts the peer with this firmware and settings password (and model, a gateway by default)
    // and waits until the device knows both; false when it does not within Timeout.
    bool start(const QString &version, const QString &settingsPassword, const QString &model = QString());
    // The same for a device that prefers its RESTful handler: the RESTful setting on, a model and
    // firmware that allow the HTTPS API, which the peer also serves on its address with the
    // settings password (not empty). False when the device does not prefer it within Timeout.
    bool startRestfulPreferred(const QString &settingsPassword);

    static constexpr const char *RestfulModel = "ZeloBeam-ZB-E21";
    static constexpr const char *RestfulVersion = "3.1.0";

    // What the device's password prompts answer and which operations it refused.
    TestDeviceManager &manager() { return *_manager; }

    SimulatedDevice peer;
    std::unique_ptr<SimulatedDeviceRestApi> api;
    Device *device = nullptr;

private:
    bool _start(const QString &version, const QString &settingsPassword, const QString &model, bool restful);

    std::unique_ptr<TestDeviceManager> _manager;
};
