#pragma once

#include <QString>
#include <QTest>

#include "command/legacy/devicectlinfocache.h"
#include "command/legacy/legacycmdhandler.h"
#include "device/device.h"

// Plays what the legacy channel learns about the device once it answers (its type and firmware),
// and with it what the legacy handler supports, without a device on the wire.
inline void reportControlInfo(Device &device, const QString &version)
{
    const auto legacy = device.commandHandler(Device::e_LegacyHandler).dynamicCast<LegacyCmdHandler>();
    QVERIFY(legacy);
    auto *cache = dynamic_cast<__LegacyCmdHandler::_DeviceCtlInfoCache *>(legacy->comm()->deviceCtlInfoCache().data());
    QVERIFY(cache);
    cache->slot_onUpdate(device.getInfo(DeviceInfo::e_Device_ID), version, device.modelType(), 0);
}
