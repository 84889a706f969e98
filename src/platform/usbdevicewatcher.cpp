/*
 * Listens to udev for HID and USB devices and turns what it hears into UsbDeviceNotice values for
 * one listener. start() opens a monitor and ties its descriptor to a socket notifier; from then on
 * the event loop calls _receive(), which drains the queue and builds each notice with noticeOf().
 * presentHidDevices() builds its notices the same way from a scan, and needs only the udev
 * context, not a started monitor.
 */
#include "platform/usbdevicewatcher.h"

#include <QDebug>
#include <QObject>
#include <QSocketNotifier>

#include <libudev.h>

namespace Platform {

namespace {

QString property(udev_device *device, const char *name)
{
    // A property the device lacks comes back as null, which becomes an empty string here.
    return QString::fromUtf8(udev_device_get_property_value(device, name));
}

// udev marks the input nodes a HID device provides, not the HID device itself.
bool hasKeyboardInput(udev *context, udev_device *device)
{
    udev_enumerate *inputs = udev_enumerate_new(context);
    if (!inputs)
        return false;
    // The parent match covers the whole subtree below the HID device, and the subsystem match then
    // leaves only its input nodes.
    udev_enumerate_add_match_parent(inputs, device);
    udev_enumerate_add_match_subsystem(inputs, "input");
    udev_enumerate_add_match_property(inputs, "ID_INPUT_KEYBOARD", "1");
    udev_enumerate_scan_devices(inputs);
    // The list belongs to the enumerator, so the answer is taken before the unref.
    const bool found = udev_enumerate_get_list_entry(inputs) != nullptr;
    udev_enumerate_unref(inputs);
    return found;
}

UsbDeviceNotice noticeOf(udev *context, udev_device *device, UsbDeviceNotice::Action action)
{
    UsbDeviceNotice notice;
    notice.action = action;
    notice.subsystem = QString::fromUtf8(udev_device_get_subsystem(device));
    notice.sysName = QString::fromUtf8(udev_device_get_sysname(device));
    notice.hidId = property(device, "HID_ID");
    notice.hidName = property(device, "HID_NAME");
    notice.usbProduct = property(device, "PRODUCT");
    // Removals keep keyboard false, as the input nodes can no longer be relied on; a listener has
    // to recall the device by sysName.
    if (action == UsbDeviceNotice::e_Arrived && notice.subsystem == QLatin1String("hid"))
        notice.keyboard = hasKeyboardInput(context, device);
    return notice;
}

// A HID device counts as arrived once its driver is bound: only then do its input nodes exist,
// and only then can it type. A whole USB device counts as arrived when it is added.
bool arrivalAction(const QByteArray &subsystem, const QByteArray &action)
{
    // A plugged-in HID device sends "add", which is passed over, then "bind", which counts. For a
    // USB device "add" counts and a later "bind" does not.
    return subsystem == "hid" ? action == "bind" : action == "add";
}

class UdevDeviceWatcher final : public UsbDeviceWatcher
{
public:
    UdevDeviceWatcher() = default;
    Q_DISABLE_COPY_MOVE(UdevDeviceWatcher)

    ~UdevDeviceWatcher() override
    {
        // The notifier goes first because it watches a descriptor that the monitor owns.
        _notifier.reset();
        if (_monitor)
            udev_monitor_unref(_monitor);
        if (_udev)
            udev_unref(_udev);
    }

    bool start(const Listener &listener) override
    {
        // A second start keeps the first listener and ignores the new one.
        if (_notifier)
            return true;
        if (!_udev)
            return false;
        // Events from "udev" rather than "kernel" come after the daemon's rules have run, so the
        // properties those set can be read.
        _monitor = udev_monitor_new_from_netlink(_udev, "udev");
        if (!_monitor || udev_monitor_filter_add_match_subsystem_devtype(_monitor, "hid", nullptr) < 0
            || udev_monitor_filter_add_match_subsystem_devtype(_monitor, "usb", "usb_device") < 0
            || udev_monitor_enable_receiving(_monitor) < 0) {
            qWarning() << "UsbDeviceWatcher: the udev device monitor cannot be made";
            if (_monitor)
                udev_monitor_unref(_monitor);
            // Cleared so that the destructor does not unref it again and a later start() can
            // retry.
            _monitor = nullptr;
            return false;
        }
        _listener = listener;
        _notifier = std::make_unique<QSocketNotifier>(udev_monitor_get_fd(_monitor), QSocketNotifier::Read);
        QObject::connect(_notifier.get(), &QSocketNotifier::activated, _notifier.get(), [this] { _receive(); });
        return true;
    }

    QList<UsbDeviceNotice> presentHidDevices() override
    {
        QList<UsbDeviceNotice> notices;
        if (!_udev)
            return notices;
        udev_enumerate *devices = udev_enumerate_new(_udev);
        if (!devices)
            return notices;
        udev_enumerate_add_match_subsystem(devices, "hid");
        udev_enumerate_scan_devices(devices);
        udev_list_entry *entry = nullptr;
        udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(devices))
        {
            udev_device *device = udev_device_new_from_syspath(_udev, udev_list_entry_get_name(entry));
            // A device unplugged since the scan can no longer be opened and is left out.
            if (!device)
                continue;
            notices.append(noticeOf(_udev, device, UsbDeviceNotice::e_Arrived));
            udev_device_unref(device);
        }
        udev_enumerate_unref(devices);
        return notices;
    }

private:
    void _receive()
    {
        // The socket is non-blocking: every queued device is taken before control goes back.
        while (udev_device *device = udev_monitor_receive_device(_monitor)) {
            const QByteArray action = udev_device_get_action(device);
            const QByteArray subsystem = udev_device_get_subsystem(device);
            const bool arrived = arrivalAction(subsystem, action);
            // Other actions, such as "change" or "unbind", are dropped.
            if ((arrived || action == "remove") && _listener.function) {
                const UsbDeviceNotice notice =
                    noticeOf(_udev, device, arrived ? UsbDeviceNotice::e_Arrived : UsbDeviceNotice::e_Removed);
                _listener.function(_listener.context, notice);
            }
            udev_device_unref(device);
        }
    }

    // Null when udev gives no context; start() then returns false and the scan returns an empty
    // list.
    udev *_udev = udev_new();
    udev_monitor *_monitor = nullptr;
    // Set only once start() has succeeded, so it also marks the watcher as started.
    std::unique_ptr<QSocketNotifier> _notifier;
    Listener _listener;
};

} // namespace

std::unique_ptr<UsbDeviceWatcher> systemUsbDeviceWatcher()
{
    return std::make_unique<UdevDeviceWatcher>();
}

} // namespace Platform
