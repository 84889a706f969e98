#pragma once

#include <QEventLoop>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <functional>

#include "devicemanager/devicemanager.h"

// What happens when the backend's difference poll answers while a prompt is open: the prompt's
// own event loop runs, the poll's reply removes the devices at once (the removal the poll makes,
// past the request queue) and the manager's deleteLater frees them inside that same loop. Call
// it from a prompt's stand-in; it returns once every device is freed, or after timeoutMs, and
// answers whether all of them were. remove takes one device out the way the manager at hand does.
inline bool leaveWhilePrompting(const std::function<void(Device *)> &remove, const QList<Device *> &devices,
                                int timeoutMs = 5000)
{
    const QList<QPointer<Device>> held(devices.cbegin(), devices.cend());
    const auto allFreed = [&held] {
        return std::all_of(held.cbegin(), held.cend(), [](const QPointer<Device> &device) { return device.isNull(); });
    };
    QEventLoop prompt;
    QTimer::singleShot(0, &prompt, [&] {
        for (const QPointer<Device> &device : held) {
            if (device)
                remove(device.data());
        }
    });
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &prompt, [&] {
        if (allFreed())
            prompt.quit();
    });
    poll.start();
    QTimer::singleShot(timeoutMs, &prompt, &QEventLoop::quit);
    prompt.exec();
    return allFreed();
}

inline bool leaveWhilePrompting(DeviceManager *manager, const QList<Device *> &devices, int timeoutMs = 5000)
{
    return leaveWhilePrompting(
        [manager](Device *device) {
            manager->processRemoveRequest(manager->takePendingResult(device, DeviceManager::e_RemoveRequest, true));
        },
        devices, timeoutMs);
}
