#include "support/peerdevice.h"

#include <QTest>

#include "command/legacy/legacycmdhandler.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "device/routines/legacyroutinequeryhandler.h"
#include "support/testdevicemanager.h"

namespace {

using Info = Device::DeviceInfo;

const QString Model = QStringLiteral("ZeloBeam-ZB-B8");
constexpr int SenderInterval = 50;
constexpr int SenderSends = 3;
constexpr int Period = 200;

} // namespace

PeerDevice::PeerDevice()
    : _manager(std::make_unique<TestDeviceManager>())
{
}

// The manager deletes its devices.
PeerDevice::~PeerDevice() = default;

void PeerDevice::setUpRoutineTiming()
{
    LegacyRoutineQueryHandlerFactory::instance()->setSenderTiming(SenderInterval, SenderSends);
    DeviceRoutineHandler::instance()->setPeriodOverride(Period);
    InstantRoutineHandler::instance()->setPeriodOverride(Period);
}

bool PeerDevice::start(const QString &version, const QString &settingsPassword, const QString &model)
{
    if (!peer.start())
        return false;
    // No session key: the legacy requests travel in the clear.
    peer.state().deviceIdFlag = 'D';
    peer.state().model = model.isEmpty() ? Model : model;
    peer.state().appVersion = version;
    peer.state().settingsPassword = settingsPassword;

    auto *info = new Device::DefaultDeviceInfo;
    info->setValue(Info::e_Device_IP, peer.address().toString());
    device = _manager->addDevice(info, false);
    static_cast<LegacyCmdHandler *>(device->commandHandler(Device::e_LegacyHandler).data())
        ->setSenderTiming(SenderInterval, SenderSends);
    return QTest::qWaitFor(
        [this, &settingsPassword] {
            return device->isTypeVersionVerified() && device->getInfo(Info::e_Device_ID) == peer.state().deviceId
                   && device->getInfo(Info::e_Device_PasswordData) == settingsPassword
                   && device->waitActionState() == Device::e_NoWait;
        },
        Timeout);
}
