/*
 * Keeps the cells of a device row in step with what is reported about its device, its online
 * update and its package update. The delegates hold bare pointers to table items together with a
 * shared flag, and test the flag before they write, because the items can be deleted first. Device
 * values reach the cells by their index. Package updates are turned into a text and a progress
 * value, and the cell painter reads that value back to draw a bar. A device finds its package
 * delegate through a guarded link in its user data.
 */
#include "upgrade/fwupdaterowdelegates.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QDebug>
#include <QPainter>
#include <QStyleOptionProgressBar>
#include <QTableWidgetItem>

#include <algorithm>
#include <iterator>

#include "core/messages.h"
#include "devicemanager/zplivemanagerui.h"

#include "device/devicevalues.h"
#include "devopt/devicetype.h"
#include "widgets/devicestatustext.h"

namespace __FirmwareUpdateUI {

namespace {

using Info = Device::DeviceInfo;

// Editions whose name the model code does not give: by the beginning of DeviceInfo 12, the
// type column's name and the model column's.
struct EditionName
{
    const char *prefix;
    const char *typeText;
    const char *modelText;
    bool typeAnnounced; // whether a change of the type column reaches the record's callback
};

// The first matching prefix wins, so an entry whose prefix begins with another entry's prefix has
// to stand before it.
constexpr EditionName kEditionNames[] = {
    {"P63", "ZeloBeam ZB-H39", "ZeloBeam-ZB-P63", false},
    {"ZPW52", "Quenlake ZeloPanel PX3 Zaz", "Quenlake ZeloPanel PX3 Zaz", true},
    {"ZPW66", "QUENLAKE PY3 SERIES", "PY3 SERIES", false},
};

// A null flag counts as dead, so a delegate without a flag writes nothing.
bool isLive(const RowsAlive &alive)
{
    return alive && *alive;
}

} // namespace

FwUpdateInfoRefreshDelegate::FwUpdateInfoRefreshDelegate(Device *device, RowsAlive alive)
    : _device(device)
    , _alive(std::move(alive))
{
    // A firmware-page row has six cells that follow the device.
    _records.reserve(6);
}

FwUpdateInfoRefreshDelegate::~FwUpdateInfoRefreshDelegate() = default;

// Order matters: an awake report writes to the first cell appended, whatever its index, so the
// status light has to go in first.
void FwUpdateInfoRefreshDelegate::append(QTableWidgetItem *item, const Callback &callback, int index, bool modelFlag)
{
    _records.append({item, callback, index, modelFlag});
}

// The edition prefix is tried before the model code, so a region beginning with "P63" names both
// columns even while the device reports no code. The callBack flag is optional and starts as true.
QString FwUpdateInfoRefreshDelegate::modelText(const Device &device, bool modelColumn, bool *callBack)
{
    const QString region = device.getInfo(Info::e_Device_FirmwareRegion);
    if (callBack)
        *callBack = true;
    for (const EditionName &edition : kEditionNames) {
        if (region.startsWith(QLatin1String(edition.prefix))) {
            // For "P63" the type cell changes without a callback, while the model cell of the same
            // device still reports its change.
            if (callBack && !modelColumn)
                *callBack = edition.typeAnnounced;
            return QString::fromLatin1(modelColumn ? edition.modelText : edition.typeText);
        }
    }
    // A device that is down has no model code: its edition ("STD") names no model, and the cells
    // stay empty until the device says what it is.
    const QString code = device.getInfo(Info::e_Device_FirmwareName);
    if (code.isEmpty())
        return QString();
    // The model column says which model the device reports ("ZeloBeam-ZB-B8"); the type column
    // beside it already names its family.
    if (modelColumn)
        return code;
    const QString name = DeviceValues::modelDisplayName(DevDef::deviceTypeFromModelName(code), region);
    // A code without a display name falls back to the region text, so the type cell is not left
    // blank while a region is known.
    return name.isEmpty() ? region : name;
}

void FwUpdateInfoRefreshDelegate::_call(const Record &record, const QString &text, int index, Device *device)
{
    if (record.callback.function)
        record.callback.function(record.callback.context, text, index, device);
}

// Writes to every record with this index, since several cells may share one. An empty list returns
// early too, which the awake step at the end relies on when it takes the first record.
void FwUpdateInfoRefreshDelegate::refreshed(const QString &text, int index)
{
    Device *device = _device.data();
    if (!device || !isLive(_alive) || _records.isEmpty())
        return;
    for (const Record &record : std::as_const(_records)) {
        if (record.index != index)
            continue;
        switch (index) {
        case Info::e_Device_Online: {
            // Any other text leaves the colour as it was and calls nobody; only the tooltip is
            // renewed.
            const bool known = text == QLatin1String("true") || text == QLatin1String("false");
            // Being online is not enough for green: a device that is online but not awake shows
            // Orange.
            if (text == QLatin1String("true"))
                record.item->setText(device->isAwake() ? QStringLiteral("Green") : QStringLiteral("Orange"));
            else if (text == QLatin1String("false"))
                record.item->setText(QStringLiteral("Red"));
            record.item->setToolTip(deviceStatusText(*device, false));
            if (known)
                _call(record, text, index, device);
            break;
        }
        case Info::e_Device_FirmwareName: {
            bool callBack = true;
            // The text comes from the device's stored values, not from the text passed in, because
            // the type and model cells show different names for the same report.
            const QString shown = modelText(*device, record.modelFlag, &callBack);
            record.item->setText(shown);
            if (callBack)
                _call(record, shown, index, device);
            break;
        }
        default:
            record.item->setText(text);
            _call(record, text, index, device);
            break;
        }
    }
    // Runs after the loop, so if the light's own record has this index, the raw "true" or "false"
    // written there is replaced by a colour name.
    if (index == Info::e_Device_Awake) {
        QTableWidgetItem *light = _records.constFirst().item;
        if (text == QLatin1String("true"))
            light->setText(QStringLiteral("Green"));
        else if (text == QLatin1String("false"))
            light->setText(QStringLiteral("Orange"));
        light->setToolTip(deviceStatusText(*device, false));
    }
}

UpdateStatusDelegate::UpdateStatusDelegate(QTableWidgetItem *statusItem, RowsAlive alive)
    : _statusItem(statusItem)
    , _alive(std::move(alive))
{
}

UpdateStatusDelegate::~UpdateStatusDelegate() = default;

// The cell needs just the message and the error flag; the numbers and the byte array are ignored.
void UpdateStatusDelegate::onReport(const QString &message, bool error, int, int, int, const QByteArray *)
{
    update(message, error);
}

void UpdateStatusDelegate::update(const QString &text, bool failed)
{
    // The flag is tested before the item is touched, because the pointer is not cleared when the
    // table deletes its items.
    if (!_statusItem || !isLive(_alive))
        return;
    _statusItem->setText(text);
    _statusItem->setForeground(QBrush(failed ? QColor(Qt::red) : QColor(Qt::blue)));
}

} // namespace __FirmwareUpdateUI

namespace __FirmwareUpdateUI {

namespace {

// Means that no bar is drawn. It must differ from BusyProgress and from 0 to 100, since all of
// them travel in one int.
constexpr int NoBar = -2;

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// The share of the current package sent, 0 to 100 whatever the server reports.
double percentSent(const LocalUpgradeStatusEntry &entry)
{
    // A size of zero cannot be divided by and a negative one gives no meaningful share, so both
    // count as nothing sent.
    if (entry.current_package_size <= 0)
        return 0.0;
    // The product is formed in double, so large byte counts do not overflow an integer. 1500 of
    // 1000 bytes gives 150, which is cut to 100.
    const double percent = double(entry.current_package_transfered_size) * 100.0 / double(entry.current_package_size);
    return std::clamp(percent, 0.0, 100.0);
}

} // namespace

StatusCellDelegate::StatusCellDelegate(QObject *parent)
    : ClickableItemDelegate(parent)
{
}

// The progress role decides how the cell is drawn: without a value it is an ordinary text cell,
// with one the style draws a progress bar carrying the cell's text.
void StatusCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant progress = index.data(ProgressRole);
    if (!progress.isValid()) {
        paintWithoutFocus(this, painter, option, index);
        return;
    }
    QStyleOptionProgressBar bar;
    bar.rect = option.rect.adjusted(2, 3, -2, -3);
    bar.state = option.state | QStyle::State_Horizontal;
    bar.direction = option.direction;
    bar.fontMetrics = option.fontMetrics;
    bar.palette = option.palette;
    // Carries the text colour that update sets on the item into the bar's palette.
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.canConvert<QBrush>())
        bar.palette.setBrush(QPalette::Text, foreground.value<QBrush>());
    bar.minimum = 0;
    // A range of 0 to 0 is how Qt styles are told to draw a busy bar with no known end.
    bar.maximum = progress.toInt() == BusyProgress ? 0 : 100;
    bar.progress = progress.toInt() == BusyProgress ? 0 : progress.toInt();
    bar.text = index.data(Qt::DisplayRole).toString();
    bar.textVisible = true;
    bar.textAlignment = Qt::AlignCenter;
    const QWidget *widget = option.widget;
    // The option may carry no widget; the application's style draws the bar then.
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ProgressBar, &bar, painter, widget);
}

_LocalUpgradeStatusUpdateDelegate::_LocalUpgradeStatusUpdateDelegate(const QString &taskId, const QString &entryId)
{
    setEntryPair(taskId, entryId);
}

_LocalUpgradeStatusUpdateDelegate::~_LocalUpgradeStatusUpdateDelegate()
{
    dispose();
}

// The old device is disconnected first, so its later destruction cannot clear the pointer to the
// new one. Setting the same device again returns early and adds no second connection.
void _LocalUpgradeStatusUpdateDelegate::setDevice(Device *device)
{
    if (_device == device)
        return;
    if (_device)
        disconnect(_device, &QObject::destroyed, this, &_LocalUpgradeStatusUpdateDelegate::onDeviceDestroyed);
    _device = device;
    if (_device)
        connect(_device, &QObject::destroyed, this, &_LocalUpgradeStatusUpdateDelegate::onDeviceDestroyed);
}

// The flag must be the one that covers both items: update trusts it for the two pointers and
// writes nothing unless all three are set.
void _LocalUpgradeStatusUpdateDelegate::setItems(QTableWidgetItem *checkItem, QTableWidgetItem *statusItem,
                                                 RowsAlive alive)
{
    _checkItem = checkItem;
    _statusItem = statusItem;
    _alive = std::move(alive);
}

// Later updates return early after this, but the device stays connected; dispose drops both.
void _LocalUpgradeStatusUpdateDelegate::clearItems()
{
    _checkItem = nullptr;
    _statusItem = nullptr;
    _alive.reset();
}

void _LocalUpgradeStatusUpdateDelegate::dispose()
{
    setDevice(nullptr);
    clearItems();
}

// The device is already being torn down here, so the pointer is cleared without being used.
// Otherwise a finished entry arriving later would call refreshInfo on a deleted device.
void _LocalUpgradeStatusUpdateDelegate::onDeviceDestroyed(QObject *)
{
    qDebug() << "_LocalUpgradeStatusUpdateDelegate::onDeviceDestroyed";
    _device = nullptr;
}

// Gives the cell's text and a bar value: NoBar, BusyProgress or 0 to 100. False means there is
// nothing to show for this state or error, and the text is then left untouched.
bool _LocalUpgradeStatusUpdateDelegate::statusText(const LocalUpgradeStatusEntry &entry, QString *text, int *progress)
{
    *progress = NoBar;
    switch (entry.upgrade_state) {
    case LocalUpgradeStatusEntry::UpgradeStateNone:
        *text = message(94);
        return true;
    case LocalUpgradeStatusEntry::UpgradeStatePending:
        qDebug() << "UpgradeStatePending :";
        *text = message(92);
        return true;
    case LocalUpgradeStatusEntry::UpgradeStateUploading:
        qDebug() << "UpgradeStateUploading :";
        qDebug() << "UpgradeStateUploading e->current_package_idx: " << entry.current_package_idx;
        qDebug() << "UpgradeStateUploading e->total_packages: " << entry.total_packages;
        qDebug() << "UpgradeStateUploading current_package_transfered_size: " << entry.current_package_transfered_size;
        qDebug() << "UpgradeStateUploading (double)e->current_package_size * 100.0:"
                 << double(entry.current_package_size) * 100.0;
        // Two sizes of 0 are equal as well, so such an entry shows the busy bar and not 0 percent.
        if (entry.current_package_size == entry.current_package_transfered_size) {
            // Every byte is there: the device checks the package before it installs it.
            *text = message(190) + QStringLiteral("...");
            *progress = BusyProgress;
        } else {
            // With 250 of 1000 bytes sent in package 1 of 2, the message is followed by "25.0 %
            // 1/2" and the bar stands at 25. The bar drops the decimals, so 99.9 leaves it at 99.
            const double percent = percentSent(entry);
            *text = message(95) + QStringLiteral(" %1 % ").arg(percent, 3, 'f', 1, QLatin1Char(' '))
                + QStringLiteral("%1/%2").arg(entry.current_package_idx).arg(entry.total_packages);
            *progress = int(percent);
        }
        return true;
    case LocalUpgradeStatusEntry::UpgradeStateUpgrading:
        qDebug() << "UpgradeStateUpgrading :";
        *text = message(191) + QStringLiteral("...");
        *progress = BusyProgress;
        return true;
    case LocalUpgradeStatusEntry::UpgradeStateFinished:
        qDebug() << "UpgradeStateFinished :";
        *text = message(192);
        return true;
    case LocalUpgradeStatusEntry::UpgradeStateCancelled:
        *text = message(47);
        return true;
    case LocalUpgradeStatusEntry::UpgradeStateError: {
        qDebug() << "UpgradeStateError :";
        // By the error: the message of each known reason.
        static constexpr int texts[] = {0, 195, 194, 194, 54, 196, 241, 45};
        const int error = entry.upgrade_error;
        // The error is the index into the table: 1 gives message 195, while 2 and 3 share 194.
        // Zero names no reason and 8 or more lies past the end, so both are refused.
        if (error <= 0 || error >= int(std::size(texts)))
            return false;
        *text = message(texts[error]);
        return true;
    }
    }
    return false;
}

// All checks come before the first change, so a null entry, an entry of another type, a dead row
// or an unknown error leaves the cells, the last state and the device as they were.
void _LocalUpgradeStatusUpdateDelegate::update(const LocalUpgradeEntry *entry)
{
    const auto *status = dynamic_cast<const LocalUpgradeStatusEntry *>(entry);
    if (!_checkItem || !_statusItem || !isLive(_alive) || !status)
        return;
    QString text;
    int progress = NoBar;
    if (!statusText(*status, &text, &progress))
        return;
    _lastState = status->upgrade_state;
    // The device is asked for its values again because its firmware may have changed. This happens
    // for each finished entry that arrives, not just the first.
    if (status->upgrade_state == LocalUpgradeStatusEntry::UpgradeStateFinished && _device)
        _device->refreshInfo();

    const bool retryable = status->upgrade_state == LocalUpgradeStatusEntry::UpgradeStateCancelled
        || status->upgrade_state == LocalUpgradeStatusEntry::UpgradeStateError;
    // The values are Qt's check states: 0 is unchecked, for an entry that ended cancelled or
    // failed, and 1 is partially checked, for one that is waiting, running or finished.
    const int mark = retryable ? 0 : 1;
    // A role that was never set reads as 0 too, so a cancelled or failed row without a check state
    // does not gain one here.
    if (_checkItem->data(Qt::CheckStateRole).toInt() != mark)
        _checkItem->setData(Qt::CheckStateRole, mark);
    const bool failed = status->upgrade_state == LocalUpgradeStatusEntry::UpgradeStateError;
    _statusItem->setForeground(QBrush(failed ? QColor(255, 0, 0, 255) : QColor(0, 0, 255, 255)));
    // An invalid value takes the bar away. Without it, a row that finished or failed would keep
    // the last bar of its upload.
    _statusItem->setData(ProgressRole, progress == NoBar ? QVariant() : QVariant(progress));
    _statusItem->setText(text);
    // Called last, so the callback finds the row's cells already showing the new state.
    if (_callback.function)
        _callback.function(_callback.context, *status);
}

// The new delegate knows just its two ids; until setItems gives it cells with a live flag, its
// updates are dropped.
pLocalUpgradeEntryUpdateDelegate createLocalUpgradeStatusUpdateDelegate(void *, const QString &taskId,
                                                                        const QString &entryId)
{
    return pLocalUpgradeEntryUpdateDelegate(new _LocalUpgradeStatusUpdateDelegate(taskId, entryId));
}

_LocalUpgradeStatusUpdateDelegate *linkedStatusDelegate(const Device *device)
{
    if (!device)
        return nullptr;
    const QVariant link = device->info()->userData(ZpLiveManagerUI::localUpgradeLinkKey());
    // The guarded pointer reads as null once the delegate is deleted, and the cast gives null for
    // a missing link or an object of another class, so callers must expect null.
    return qobject_cast<_LocalUpgradeStatusUpdateDelegate *>(link.value<QPointer<QObject>>().data());
}

void setLinkedStatusDelegate(Device *device, _LocalUpgradeStatusUpdateDelegate *delegate)
{
    if (!device)
        return;
    // The value is stored as a guarded QObject pointer, the exact type linkedStatusDelegate asks
    // for; another pointer type would read back as null. A null delegate stores an empty value,
    // which ends the link.
    device->info()->setUserData(ZpLiveManagerUI::localUpgradeLinkKey(),
                                delegate ? QVariant::fromValue(QPointer<QObject>(delegate)) : QVariant());
}

} // namespace __FirmwareUpdateUI
