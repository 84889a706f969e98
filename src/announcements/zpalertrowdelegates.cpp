/*
 * Keeps the cells of a device row in the announcement table up to date. InfoRefreshDelegate reacts
 * to changed device fields and UpdateActivityAndStatusDelegate to command reports; both paint the
 * activity cell through paintActivity(), so they agree on its text and colour. Table items are
 * reached through RowCell, which gives null once the item is gone, and the painting code skips a
 * null item.
 */
#include "announcements/zpalertrowdelegates.h"

#include <QTableWidget>

#include "core/messages.h"
#include "device/deviceuserdata.h"
#include "widgets/devicestatustext.h"

namespace __ZpAlertUI {

namespace {

using Info = Device::DeviceInfo;

// Command, sub-command and status numbers that onReport() compares with the incoming report.
constexpr int AlertOption = 87;
constexpr int AlertDownload = 0;
constexpr int AlertUpload = 1;
constexpr int AlertActivation = 2;
constexpr int FeatureListOption = 105;
constexpr int Completed = 2;

QString catalogueText(int id)
{
    return Messages::getInstance()->get(id);
}

void paintActivity(QTableWidgetItem *item, const Device &device)
{
    if (!item)
        return;
    const QPair<QString, QColor> activity = activityOf(device);
    item->setText(activity.first);
    item->setForeground(activity.second);
}

} // namespace

// The first condition that holds decides, so an offline device reads as offline whatever else is
// known about it. With an alert active, the first record of the stored list is shown: name "Lunch"
// and text "Back at one" give the catalogue text followed by ": [Lunch] Back at one".
QPair<QString, QColor> activityOf(const Device &device)
{
    if (!device.info()->flag(Info::e_Device_Online))
        return {catalogueText(0), Qt::black};
    if (!device.isZpAlertSupported())
        return {catalogueText(320), Qt::red};
    if (!device.info()->flag(Info::e_Device_Alert))
        return {catalogueText(94), Qt::black};
    const DeviceUserData::DeviceAlertMsgList list = DeviceUserData::getDeviceAlertMsgList(*device.info());
    if (list.isEmpty())
        return {catalogueText(319), Qt::blue};
    return {catalogueText(319) + QStringLiteral(": [") + list.constFirst().name + QStringLiteral("] ")
                + list.constFirst().text,
            Qt::blue};
}

RowCell::RowCell(QTableWidget *table, QTableWidgetItem *item)
    : _table(table)
    , _item(item)
    , _index(table && item ? table->model()->index(item->row(), item->column()) : QModelIndex())
{
}

QTableWidgetItem *RowCell::item() const
{
    if (!_table || !_index.isValid())
        return nullptr;
    QTableWidgetItem *found = _table->item(_index.row(), _index.column());
    // The remembered pointer is compared but not dereferenced, so an item that was deleted or
    // replaced in the table gives null instead of a stale pointer.
    return found == _item ? found : nullptr;
}

// The row's cells.

InfoRefreshDelegate::InfoRefreshDelegate(Device *device)
    : _device(device)
{
}

void InfoRefreshDelegate::bind(const RowCell &cell, int index)
{
    _cells.append({cell, index});
}

QTableWidgetItem *InfoRefreshDelegate::_cellOf(int index) const
{
    for (const auto &[cell, bound] : _cells) {
        if (bound == index)
            return cell.item();
    }
    return nullptr;
}

void InfoRefreshDelegate::_refreshLed(QTableWidgetItem *item) const
{
    if (!item)
        return;
    item->setText(deviceStatusColor(*_device));
    item->setToolTip(deviceStatusText(*_device, false));
}

void InfoRefreshDelegate::_refreshActivity() const
{
    paintActivity(_cellOf(Info::e_Device_Alert), *_device);
}

void InfoRefreshDelegate::refreshed(const QString &text, int index)
{
    // The index being looked for, which can change during the walk. For e_Device_Online the loop
    // paints the status cell, then goes on looking for e_Device_Alert among the cells after it, so
    // the activity cell must be bound after the status cell.
    int inHand = index;
    for (const auto &[cell, bound] : std::as_const(_cells)) {
        if (bound != inHand)
            continue;
        if (inHand == Info::e_Device_Online) {
            _refreshLed(cell.item());
            // The activity says "Offline" first, so it follows the connection too.
            inHand = Info::e_Device_Alert;
            continue;
        }
        if (inHand == Info::e_Device_Alert)
            _refreshActivity();
        else if (QTableWidgetItem *item = cell.item())
            item->setText(text);
        // One cell per index is served; a second binding of the same index is not reached.
        break;
    }
    // Tests the index that was reported, not inHand. These fields affect cells bound to other
    // indexes, so they are repainted even when the field has no cell of its own.
    switch (index) {
    case Info::e_Device_QdvVersion:
    case Info::e_Device_FirmwareName:
        _refreshActivity();
        break;
    case Info::e_Device_Awake:
        _refreshLed(_cellOf(Info::e_Device_Online));
        _refreshActivity();
        break;
    default:
        break;
    }
}

// The row's reports.

UpdateActivityAndStatusDelegate::UpdateActivityAndStatusDelegate(Device *device, const RowCell &activity,
                                                                 const RowCell &status, int clearMs)
    : _device(device)
    , _activity(activity)
    , _status(status)
    , _clearMs(clearMs)
{
}

UpdateActivityAndStatusDelegate::~UpdateActivityAndStatusDelegate() = default;

void UpdateActivityAndStatusDelegate::_refreshActivity() const
{
    paintActivity(_activity.item(), *_device);
}

// A finished feature list or download repaints the activity without touching the status cell. An
// activation shows its message alone; the activity follows when refreshed() is called for
// e_Device_Alert.
void UpdateActivityAndStatusDelegate::onReport(const QString &message, bool error, int status, int cmd, int subopt,
                                               const QByteArray *)
{
    if (cmd == FeatureListOption) {
        if (subopt == 0 && status == Completed)
            _refreshActivity();
        return;
    }
    if (cmd != AlertOption)
        return;
    switch (subopt) {
    case AlertDownload:
        if (status == Completed)
            _refreshActivity();
        return;
    case AlertUpload:
        if (status == Completed) {
            // The stored list is cut down to the one announcement just uploaded. This comes before
            // the repaint, because activityOf() reads the first record of that list.
            DeviceUserData::setDeviceAlertMsgList(*_device->info(), {DeviceUserData::getDeviceAlertMsg(*_device->info())});
            // Without the flag the activity does not show the list, so there is nothing to
            // repaint.
            if (_device->info()->flag(Device::DeviceInfo::e_Device_Alert))
                _refreshActivity();
        }
        showStatus(message, error);
        return;
    case AlertActivation:
        showStatus(message, error);
        return;
    default:
        return;
    }
}

// Empty text clears the cell at once and starts no timer. Other text starts the timer, which is
// created for the first message and reused after that.
void UpdateActivityAndStatusDelegate::showStatus(const QString &text, bool failed)
{
    if (QTableWidgetItem *item = _status.item()) {
        item->setText(text);
        item->setForeground(failed ? Qt::red : Qt::blue);
    }
    if (text.isEmpty())
        return;
    if (!_clearTimer) {
        // Delivered on the GUI thread, where the cell lives.
        _clearTimer.reset(TimerCallbackFactory::create(1));
        // The callback holds a bare pointer to this object, so the timer must not outlive it; it
        // is kept as a member for that reason.
        _clearTimer->setCallback({&UpdateActivityAndStatusDelegate::_clearEntry, this});
    }
    _clearTimer->start(_clearMs, -1);
}

void UpdateActivityAndStatusDelegate::_clearEntry(void *context)
{
    auto *self = static_cast<UpdateActivityAndStatusDelegate *>(context);
    // Stopped first, so one message is cleared once.
    self->_clearTimer->stop();
    // Looked up again, because the row may have been removed while the message was showing.
    if (QTableWidgetItem *item = self->_status.item()) {
        item->setText(QString());
        item->setForeground(Qt::blue);
    }
}

} // namespace __ZpAlertUI
