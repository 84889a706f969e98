#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace Platform {

// One USB or HID device as the system names it, at its arrival or removal.
struct UsbDeviceNotice
{
    enum Action {
        e_Arrived = 0,
        e_Removed = 1,
    };

    Action action = e_Arrived;
    // "hid" for a HID device, "usb" for a whole USB device.
    QString subsystem;
    // The kernel's name of the device, unique while it is plugged in ("0003:1234:ABCD.0001").
    QString sysName;
    // HID devices: bus, vendor and product in hex ("0003:00001234:0000ABCD") and the device's
    // own name.
    QString hidId;
    QString hidName;
    // USB devices: vendor, product and release in hex without leading zeros ("1234/abcd/100").
    QString usbProduct;
    // The device has an input that the system takes for a keyboard (readers type what they read).
    bool keyboard = false;
};

// Tells of USB and HID devices as they come and go. Notices are delivered on the thread that
// started the watcher, from its event loop; the listener must not keep references into a notice.
class UsbDeviceWatcher
{
public:
    struct Listener
    {
        void (*function)(void *context, const UsbDeviceNotice &notice) = nullptr;
        void *context = nullptr;
    };

    virtual ~UsbDeviceWatcher() = default;

    // Starts the notices; false when the system offers no way to watch devices (nothing is then
    // ever delivered).
    virtual bool start(const Listener &listener) = 0;
    // The HID devices present now, in the system's order, each as an arrival.
    virtual QList<UsbDeviceNotice> presentHidDevices() = 0;
};

// The system's watcher: udev's device monitor on the "hid" and "usb" subsystems.
std::unique_ptr<UsbDeviceWatcher> systemUsbDeviceWatcher();

} // namespace Platform
