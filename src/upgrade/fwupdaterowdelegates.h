#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

#include "command/interface/interactivecmdhandler.h"
#include "device/device.h"

class QTableWidgetItem;

namespace __FirmwareUpdateUI {

// True while the table items that a row's hooks write into exist. The page replaces the flag
// when it deletes its rows, so hooks left on devices fall silent instead of writing into freed
// items.
using RowsAlive = std::shared_ptr<bool>;

// Keeps one firmware-page row's cells current with its device: the status light, the id, the
// device type, the room name, the model and the firmware version. The device owns it.
class FwUpdateInfoRefreshDelegate final : public Device::InfoRefreshDelegate
{
public:
    // Called with the new text, the value's index and the device after a watched value changed.
    struct Callback
    {
        void (*function)(void *context, const QString &text, int index, Device *device) = nullptr;
        void *context = nullptr;
    };

    FwUpdateInfoRefreshDelegate(Device *device, RowsAlive alive);
    ~FwUpdateInfoRefreshDelegate() override;
    Q_DISABLE_COPY_MOVE(FwUpdateInfoRefreshDelegate)

    void append(QTableWidgetItem *item, const Callback &callback, int index, bool modelFlag);
    void refreshed(const QString &text, int index) override;

    // The type column's text: the model's display name, or DeviceInfo 12 when the model code
    // names no type; some editions carry a name of their own. modelColumn picks the short form
    // of the model column.
    static QString modelText(const Device &device, bool modelColumn, bool *callBack = nullptr);

private:
    struct Record
    {
        QTableWidgetItem *item = nullptr;
        Callback callback;
        int index = -1;
        bool modelFlag = false;
    };

    static void _call(const Record &record, const QString &text, int index, Device *device);

    QPointer<Device> _device;
    RowsAlive _alive;
    QList<Record> _records;
};

// Shows the reports of a device's online firmware update in its row's status cell: red for a
// failure, blue otherwise. The device owns it as its reply listener.
class UpdateStatusDelegate final : public InteractiveCmdHandler::ReplyListener
{
public:
    UpdateStatusDelegate(QTableWidgetItem *statusItem, RowsAlive alive);
    ~UpdateStatusDelegate() override;
    Q_DISABLE_COPY_MOVE(UpdateStatusDelegate)

    void onReport(const QString &message, bool error, int status, int cmd, int subopt,
                  const QByteArray *data) override;
    void update(const QString &text, bool failed);

private:
    QTableWidgetItem *_statusItem = nullptr;
    RowsAlive _alive;
};

} // namespace __FirmwareUpdateUI
