#pragma once

#include <QList>
#include <QPointer>

#include "device/device.h"

// Devices held across a modal prompt, the one way the program keeps them there.
//
// A prompt (the password dialog, a question box, any exec() or nested event loop) is a pass of
// the event loop: the device manager works off removals meanwhile (the backend's difference poll,
// a reload, another window's change) and frees a device that left inside the prompt's own loop.
// So nothing keeps a bare Device * across a prompt. Take the devices in hand into a HeldDevices
// before the prompt; after it, use only what present() answers, end without touching the others
// and show their rows as gone or failed. A device that was in the manager's list when taken and
// is no longer there counts as gone even before it is freed. The same holds for groups and hubs,
// which are looked up again by name. GUI thread only.
class HeldDevices final
{
public:
    HeldDevices() = default;
    explicit HeldDevices(const QList<Device *> &devices);

    // The devices still here, in the order they were taken.
    QList<Device *> present() const;
    // One entry per device taken, in that order: the device, or null for one that has gone.
    QList<Device *> current() const;
    bool isEmpty() const { return _held.isEmpty(); }
    qsizetype size() const { return _held.size(); }

    // Whether a device held by a QPointer is still here; managed tells whether it was in the
    // manager's list when it was taken.
    static bool isPresent(const QPointer<Device> &device, bool managed);
    // Whether the installed manager lists the device; false without a manager.
    static bool isManaged(const Device *device);

private:
    struct Held
    {
        QPointer<Device> device;
        bool managed = false;
    };
    QList<Held> _held;
};
