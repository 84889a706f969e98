#pragma once

#include <QList>
#include <QString>

#include "device/device.h"

class QTableWidgetItem;
class QWidget;

namespace __ZpLiveHubDeviceListUI {

// The info delegate of one hub row: keeps the row's bound cells (the LED and the name) current,
// calls a cell's hook after its cell changed, and tells the page when the identity of the device
// (id, name or one of its addresses) changed, so it can reconsider its Sync button. The device
// owns the delegate; the items and the page are the page's.
class ZpLiveDevInfoRefreshDelegate final : public Device::InfoRefreshDelegate
{
public:
    struct Hook
    {
        void (*function)(void *context, const QString &text, int index, Device *device) = nullptr;
        void *context = nullptr;
    };
    struct Callback
    {
        void (*function)(void *context) = nullptr;
        void *context = nullptr;
    };
    struct BoundCell
    {
        QTableWidgetItem *item = nullptr;
        Hook hook;
        int index = -1;
    };

    ZpLiveDevInfoRefreshDelegate(Device *device, QWidget *page, const Callback &callback);
    Q_DISABLE_COPY_MOVE(ZpLiveDevInfoRefreshDelegate)

    void bind(QTableWidgetItem *item, int index);
    void bind(QTableWidgetItem *item, int index, const Hook &hook);
    void refreshed(const QString &text, int index) override;

    Device *device() const { return _device; }
    QWidget *page() const { return _page; }
    const QList<BoundCell> &cells() const { return _cells; }

private:
    void _refreshLed();

    Device *_device = nullptr;
    QWidget *_page = nullptr;
    Callback _callback;
    QList<BoundCell> _cells;
};

} // namespace __ZpLiveHubDeviceListUI
