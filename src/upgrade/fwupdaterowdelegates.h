#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

#include "command/interface/interactivecmdhandler.h"
#include "device/device.h"
#include "localupgrade/localupgradeentry.h"
#include "widgets/clickableitemdelegate.h"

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

// The status cell of a task row draws a bar when its item carries a value in ProgressRole: 0 to
// 100 fills it, BusyProgress draws a busy bar, no value leaves the plain text. The text is drawn
// on the bar either way.
constexpr int ProgressRole = Qt::UserRole + 1;
constexpr int BusyProgress = -1;

class StatusCellDelegate final : public ClickableItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusCellDelegate)

public:
    explicit StatusCellDelegate(QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// Shows one upgrade-task entry in its row: the status text by state and error, its colour, the
// bar of the status cell, and the check mark that lets only failed and cancelled entries be
// checked again. The client and the page's pending task share it through the entry; it follows
// its device's destruction and writes into its row only while that row's items exist.
class _LocalUpgradeStatusUpdateDelegate final : public QObject, public LocalUpgradeEntryUpdateDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_LocalUpgradeStatusUpdateDelegate)

public:
    // Told after each applied status, with the entry as it then stands.
    struct Callback
    {
        void (*function)(void *context, const LocalUpgradeStatusEntry &entry) = nullptr;
        void *context = nullptr;
    };

    _LocalUpgradeStatusUpdateDelegate(const QString &taskId, const QString &entryId);
    ~_LocalUpgradeStatusUpdateDelegate() override;

    void update(const LocalUpgradeEntry *entry) override;
    void dispose() override;

    Device *device() const { return _device; }
    void setDevice(Device *device);
    void setItems(QTableWidgetItem *checkItem, QTableWidgetItem *statusItem, RowsAlive alive);
    void clearItems();
    bool hasItems() const { return _checkItem && _statusItem; }
    void setCallback(const Callback &callback) { _callback = callback; }
    int lastState() const { return _lastState; }

    // The text of an entry's state, and whether the state and error are known ones; progress is
    // set to what the bar shows (0-100, BusyProgress, or -2 for no bar).
    static bool statusText(const LocalUpgradeStatusEntry &entry, QString *text, int *progress);

public Q_SLOTS:
    void onDeviceDestroyed(QObject *object);

private:
    Device *_device = nullptr;
    QTableWidgetItem *_checkItem = nullptr;
    QTableWidgetItem *_statusItem = nullptr;
    RowsAlive _alive;
    int _lastState = LocalUpgradeStatusEntry::UpgradeStateNone;
    Callback _callback;
};

// What the client asks for each entry it takes into its model: a delegate with the entry pair
// and nothing else, which the page binds to a device and a row when it shows the task.
pLocalUpgradeEntryUpdateDelegate createLocalUpgradeStatusUpdateDelegate(void *context, const QString &taskId,
                                                                        const QString &entryId);

// The delegate linked to a device while its entry is shown, null when none; the device manager
// page clears the link when it takes its devices back.
_LocalUpgradeStatusUpdateDelegate *linkedStatusDelegate(const Device *device);
void setLinkedStatusDelegate(Device *device, _LocalUpgradeStatusUpdateDelegate *delegate);

} // namespace __FirmwareUpdateUI
