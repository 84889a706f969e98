#pragma once

#include <QtGlobal>

#include <memory>

class CustomWindow;
struct HID_DEVICE_EVENT;

namespace Platform {
class UsbDeviceWatcher;
struct UsbDeviceNotice;
} // namespace Platform

// Turns the system's USB and HID device notices into reader records for the window's reader
// listener. It starts at the window's first activation: one logged pass over the HID devices
// present, then the watch. Only HID records reach the listener; whole USB devices are logged.
// Without a way to watch devices it logs once and stays silent. GUI thread only.
class UsbReaderNotifier final
{
public:
    explicit UsbReaderNotifier(CustomWindow *window);
    ~UsbReaderNotifier();
    Q_DISABLE_COPY_MOVE(UsbReaderNotifier)

    // Replaces the system's watcher; only before the first activation.
    void setWatcher(std::unique_ptr<Platform::UsbDeviceWatcher> watcher);

    // The first call starts the notices; later ones do nothing.
    void activate();
    bool activated() const { return _activated; }

    // The record the listener gets for a notice: an instance path built as the system's
    // installer would name the device, the names and class of an arrival.
    static HID_DEVICE_EVENT recordOf(const Platform::UsbDeviceNotice &notice);

private:
    static void _onNotice(void *context, const Platform::UsbDeviceNotice &notice);

    CustomWindow *_window = nullptr;
    std::unique_ptr<Platform::UsbDeviceWatcher> _watcher;
    bool _activated = false;
};
