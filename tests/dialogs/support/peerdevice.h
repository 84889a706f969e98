#pragma once

#include <memory>

#include "device/device.h"
#include "peers/device/simulateddevice.h"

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

    // What the device's password prompts answer and which operations it refused.
    TestDeviceManager &manager() { return *_manager; }

    SimulatedDevice peer;
    Device *device = nullptr;

private:
    std::unique_ptr<TestDeviceManager> _manager;
};
