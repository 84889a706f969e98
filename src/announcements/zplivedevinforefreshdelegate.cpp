/*
 * Keeps a device's table cells up to date by binding each cell to the index of a device value.
 * refreshed() writes a new value to the cells bound to its index and runs their hooks, then either
 * redraws the status cells or tells the page that an identifying value has changed.
 */
#include "announcements/zplivedevinforefreshdelegate.h"

#include <QTableWidgetItem>

#include "widgets/devicestatustext.h"

namespace __ZpLiveHubDeviceListUI {

ZpLiveDevInfoRefreshDelegate::ZpLiveDevInfoRefreshDelegate(Device *device, QWidget *page, const Callback &callback)
    : _device(device)
    , _page(page)
    , _callback(callback)
{
}

void ZpLiveDevInfoRefreshDelegate::bind(QTableWidgetItem *item, int index)
{
    bind(item, index, Hook());
}

void ZpLiveDevInfoRefreshDelegate::bind(QTableWidgetItem *item, int index, const Hook &hook)
{
    // Bindings are only added, so one index can serve several cells, updated in the order they
    // were bound.
    _cells.append({item, hook, index});
}

void ZpLiveDevInfoRefreshDelegate::refreshed(const QString &text, int index)
{
    // A hook may rebuild the page's table (and replace this delegate): copy what is needed first.
    const QList<BoundCell> cells = _cells;
    Device *const device = _device;
    for (const BoundCell &cell : cells) {
        // A binding without an item is skipped together with its hook.
        if (cell.index != index || !cell.item)
            continue;
        // The online cell is drawn from the device itself; the text passed in is used only when
        // there is no device.
        if (index == DeviceInfo::e_Device_Online && device)
            setDeviceStatusItem(*device, cell.item);
        else
            cell.item->setText(text);
        if (cell.hook.function)
            cell.hook.function(cell.hook.context, text, index, device);
    }
    switch (index) {
    case DeviceInfo::e_Device_Awake:
        _refreshLed();
        break;
    case DeviceInfo::e_Device_ID:
    case DeviceInfo::e_Device_Name:
    case DeviceInfo::e_Device_WifiIp:
    case DeviceInfo::e_Device_LanIp:
        if (_callback.function)
            _callback.function(_callback.context);
        break;
    case DeviceInfo::e_Device_QdvVersion:
    case DeviceInfo::e_Device_FirmwareName:
        // These values redraw the status only once the device's type version is known.
        if (_device && _device->isTypeVersionKnown())
            _refreshLed();
        break;
    default:
        break;
    }
}

void ZpLiveDevInfoRefreshDelegate::_refreshLed()
{
    if (!_device)
        return;
    // The cells bound to the online value are redrawn here although a different value changed.
    for (const BoundCell &cell : std::as_const(_cells)) {
        if (cell.index == DeviceInfo::e_Device_Online && cell.item)
            setDeviceStatusItem(*_device, cell.item);
    }
}

} // namespace __ZpLiveHubDeviceListUI
