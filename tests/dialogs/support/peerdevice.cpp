#include "support/peerdevice.h"

#include <QTest>

#include "command/legacy/legacycmdhandler.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "device/routines/legacyroutinequeryhandler.h"
#include "support/peertiming.h"
#include "support/testdevicemanager.h"

namespace {

using Info = Device::DeviceInfo;

const QString Model = QStringLiteral("ZeloBeam-ZB-B8");

} // namespace

PeerDevice::PeerDevice()
    : _manager(std::make_unique<TestDeviceManager>())
{
}

// The manager deletes its devices.
PeerDevice::~PeerDevice() = default;

void PeerDevice::setUpRoutineTiming()
{
    PeerTiming::shortenRoutines();
}

bool PeerDevice::start(const QString &version, const QString &settingsPassword, const QString &model)
{
    return _start(version, settingsPassword, model, false);
}

bool PeerDevice::startRestfulPreferred(const QString &settingsPassword)
{
    return _start(QLatin1String(RestfulVersion), settingsPassword, QLatin1String(RestfulModel), true);
}

bool PeerDevice::_start(const QString &version, const QString &settingsPassword, const QString &model,
                        bool restful)
{
    if (!peer.start())
        return false;
    // No session key: the legacy requests travel in the clear.
    peer.state().deviceIdFlag = 'D';
    peer.state().model = model.isEmpty() ? Model : model;
    peer.state().appVersion = version;
    peer.state().settingsPassword = settingsPassword;
    if (restful) {
        // The HTTPS API takes the settings password as its credentials.
        peer.state().password = settingsPassword;
        api = std::make_unique<SimulatedDeviceRestApi>(peer.sharedState(), peer.address());
        if (!api->listen(SimulatedDeviceRestApi::DefaultPort))
            return false;
        // The RESTful handler asks for the password when the API wants it.
        _manager->authAnswer = {settingsPassword, 0, true};
    }

    auto *info = new Device::DefaultDeviceInfo;
    info->setValue(Info::e_Device_IP, peer.address().toString());
    device = _manager->addDevice(info, restful);
    static_cast<LegacyCmdHandler *>(device->commandHandler(Device::e_LegacyHandler).data())
        ->setSenderTiming(PeerTiming::SenderInterval, PeerTiming::SenderSends);
    return QTest::qWaitFor(
        [this, &settingsPassword, restful] {
            if (!device->isTypeVersionVerified() || device->waitActionState() != Device::e_NoWait
                || device->getInfo(Info::e_Device_ID) != peer.state().deviceId)
                return false;
            if (restful) {
                const QSharedPointer<InteractiveCmdHandler> preferred =
                    device->commandHandler(Device::e_PreferredHandler);
                return preferred && preferred->isRESTful() && device->isPasswordMatched(settingsPassword);
            }
            // Firmware with the sealed form keeps the password enciphered: ask the device whether
            // it takes the password rather than reading the data.
            const QString data = device->getInfo(Info::e_Device_PasswordData);
            return settingsPassword.isEmpty() ? data.isEmpty() : device->isPasswordMatched(settingsPassword);
        },
        Timeout);
}
