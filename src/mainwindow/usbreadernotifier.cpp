/*
 * Translates device notices into HID_DEVICE_EVENT records and passes the HID ones to the window's
 * callback. activate first logs the devices already present, without calling the callback, and
 * then starts the watcher, which reports to the static _onNotice with the notifier as its context.
 * Both paths use recordOf, which builds an instance path and reads the enumerator, vid and pid
 * back out of that same text, so the fields and the path agree.
 */
#include "mainwindow/usbreadernotifier.h"

#include "mainwindow/customwindow.h"
#include "mainwindow/hiddeviceevent.h"
#include "platform/usbdevicewatcher.h"

#include <QDebug>

namespace {

using Platform::UsbDeviceNotice;

// Pads to four upper-case digits, so "00001a2b" gives 1A2B and "3c4" gives 03C4. A larger value is
// not cut.
QString hex4(uint value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

// "VID_xxxx&PID_yyyy" from two hex numbers; empty when either is not one.
QString productCode(const QString &vendor, const QString &product)
{
    bool vendorOk = false;
    bool productOk = false;
    const uint vid = vendor.toUInt(&vendorOk, 16);
    const uint pid = product.toUInt(&productOk, 16);
    if (!vendorOk || !productOk)
        return {};
    return QStringLiteral("VID_%1&PID_%2").arg(hex4(vid), hex4(pid));
}

void logProperties(const HID_DEVICE_EVENT &record)
{
    if (!record.friendlyName.isEmpty())
        qDebug() << "friendlyName" << record.friendlyName;
    if (!record.description.isEmpty())
        qDebug() << "description" << record.description;
    if (!record.deviceClass.isEmpty())
        qDebug() << "deviceClass" << record.deviceClass;
}

} // namespace

UsbReaderNotifier::UsbReaderNotifier(CustomWindow *window)
    : _window(window)
{
}

UsbReaderNotifier::~UsbReaderNotifier() = default;

void UsbReaderNotifier::setWatcher(std::unique_ptr<Platform::UsbDeviceWatcher> watcher)
{
    // After activation the watcher may be running, so a late replacement is ignored and destroyed
    // with the parameter.
    if (!_activated)
        _watcher = std::move(watcher);
}

void UsbReaderNotifier::activate()
{
    if (_activated)
        return;
    // Set before any work, so a nested call returns at once and the watcher cannot be replaced
    // halfway.
    _activated = true;
    if (!_watcher)
        _watcher = Platform::systemUsbDeviceWatcher();

    const QList<UsbDeviceNotice> present = _watcher->presentHidDevices();
    for (const UsbDeviceNotice &notice : present) {
        const HID_DEVICE_EVENT record = recordOf(notice);
        qDebug() << "enumerate hid devices" << record.device_instance_path;
        extractDEVICE_INSTANCE_PATH_DATA(record.device_instance_path);
        logProperties(record);
    }

    if (_watcher->start({&UsbReaderNotifier::_onNotice, this}))
        qDebug() << "UsbReaderNotifier: watching USB and HID devices";
    else
        qWarning() << "UsbReaderNotifier: devices cannot be watched; no reader arrivals will be reported";
}

HID_DEVICE_EVENT UsbReaderNotifier::recordOf(const UsbDeviceNotice &notice)
{
    HID_DEVICE_EVENT record;
    // 0 is an arrival and 1 a removal; an action other than e_Removed counts as an arrival.
    record.event = notice.action == UsbDeviceNotice::e_Removed ? 1 : 0;
    QString code;
    QString enumerator;
    if (notice.subsystem == QLatin1String("hid")) {
        enumerator = QStringLiteral("HID");
        // bus:vendor:product
        const QStringList id = notice.hidId.split(QLatin1Char(':'));
        // "0003:00001A2B:00003C4D" gives "VID_1A2B&PID_3C4D"; the bus number is not used.
        if (id.size() == 3)
            code = productCode(id.at(1), id.at(2));
    } else {
        enumerator = notice.subsystem.toUpper();
        // vendor/product/release
        const QStringList id = notice.usbProduct.split(QLatin1Char('/'));
        // The release may be absent: "1a2b/3c4/100" and "1a2b/3c4" both give "VID_1A2B&PID_03C4".
        if (id.size() >= 2)
            code = productCode(id.at(0), id.at(1));
    }
    QStringList path{enumerator};
    // Unreadable ids leave the middle part out, so the path has two parts instead of three.
    if (!code.isEmpty())
        path.append(code);
    path.append(notice.sysName);
    record.device_instance_path = path.join(QLatin1Char('\\'));

    const DEVICE_INSTANCE_PATH_DATA parsed = extractDEVICE_INSTANCE_PATH_DATA(record.device_instance_path);
    record.enumerator = parsed.enumerator;
    record.vid = parsed.vid;
    record.pid = parsed.pid;
    // A removal carries only its path and the ids parsed from it; names and class are filled for
    // arrivals.
    if (record.event != 0)
        return record;
    record.friendlyName = notice.hidName;
    if (notice.keyboard) {
        record.description = QStringLiteral("Keyboard");
        record.deviceClass = QStringLiteral("Keyboard");
    } else {
        record.description = notice.hidName;
        record.deviceClass = enumerator == QLatin1String("HID") ? QStringLiteral("HIDClass") : enumerator;
    }
    return record;
}

void UsbReaderNotifier::_onNotice(void *context, const UsbDeviceNotice &notice)
{
    auto *self = static_cast<UsbReaderNotifier *>(context);
    const HID_DEVICE_EVENT record = recordOf(notice);
    qDebug() << "UsbReaderNotifier:" << (record.event == 0 ? "arrival" : "removal") << record.device_instance_path;
    if (record.event == 0)
        logProperties(record);
    CustomWindow *window = self->_window;
    // Removals are reported too. The record is a local variable, so the callback must copy
    // whatever it needs after returning.
    if (window && window->hidEventCallback && record.enumerator == QLatin1String("HID"))
        window->hidEventCallback(window->hidEventContext, &record);
}
