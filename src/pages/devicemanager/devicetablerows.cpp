#include "pages/devicemanager/devicetablerows.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableWidgetItem>

#include "core/messages.h"
#include "core/mysetting.h"
#include "device/devicevalues.h"
#include "device/deviceuserdata.h"
#include "devicemanager/devicemanager.h"
#include "devopt/devicetype.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/dm.h"
#include "widgets/devicestatustext.h"
#include "widgets/mytablewidget.h"

using Info = Device::DeviceInfo;

namespace DeviceTableRows {

const char *const RowVisibilityKey = "DeviceRowVisibility";

namespace {

DeviceUserData::NamedRegister &rowVisibilityRegister()
{
    static DeviceUserData::NamedRegister key(RowVisibilityKey);
    return key;
}

// The status cell of a row: it carries its device, and its tool tip is made from the device when
// it is asked for (the view asks only for the cell under the pointer), so a load does not compose
// one for every row and a refresh does not rewrite it. A tool tip set on the cell explicitly wins.
class StatusItem final : public QTableWidgetItem
{
public:
    static constexpr int Type = QTableWidgetItem::UserType + 2;

    explicit StatusItem(Device *device)
        : QTableWidgetItem(Type)
        , device(device)
    {
        setFlags(flags() & ~Qt::ItemIsEditable);
    }

    QTableWidgetItem *clone() const override { return new StatusItem(*this); }

    QVariant data(int role) const override
    {
        if (role == DeviceRole)
            return QVariant::fromValue(device);
        if (role == Qt::ToolTipRole) {
            const QVariant set = QTableWidgetItem::data(role);
            if (set.isValid() || !device)
                return set;
            // The name is the user's text, never markup.
            return plainTextToolTip(deviceStatusText(*device, true));
        }
        return QTableWidgetItem::data(role);
    }

    const QPointer<Device> device;

private:
    StatusItem(const StatusItem &other) = default;
};

} // namespace

void setRowVisible(Device *device, bool visible)
{
    device->info()->setUserData(rowVisibilityRegister().key(), visible);
}

bool isRowVisible(const Device *device)
{
    return device && device->info()->userData(rowVisibilityRegister().key()).toBool();
}

QString modelText(const Device *device)
{
    return DeviceValues::modelDisplayName(DevDef::deviceTypeFromModelName(device->getInfo(Info::e_Device_FirmwareName)),
                                          device->getInfo(Info::e_Device_FirmwareRegion));
}

QString typeText(const Device *device)
{
    return device->getInfo(Info::e_Device_FirmwareRegion).startsWith(QLatin1String("P63"))
        ? QStringLiteral("ZeloBeam ZB-H39")
        : modelText(device);
}

void fillStatusCell(const Device &device, QTableWidgetItem *item)
{
    if (item->type() == StatusItem::Type) {
        // Its tool tip follows the device by itself.
        item->setData(Qt::DisplayRole, deviceStatusColor(device));
        return;
    }
    setDeviceStatusItem(device, item);
    item->setToolTip(plainTextToolTip(item->toolTip()));
}

QTableWidgetItem *textItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QTableWidgetItem *statusItem(Device *device)
{
    auto *status = new StatusItem(device);
    fillStatusCell(*device, status);
    return status;
}

Device *deviceOfStatusItem(const QTableWidgetItem *item)
{
    if (!item)
        return nullptr;
    // The count passes and the button updates ask this of every row.
    if (item->type() == StatusItem::Type)
        return static_cast<const StatusItem *>(item)->device.data();
    return item->data(DeviceRole).value<QPointer<Device>>().data();
}

Counts countVisibleRows(const MyTableWidget *table, int statusColumn)
{
    Counts counts;
    for (int row = 0; row < table->rowCount(); ++row) {
        Device *device = deviceOfStatusItem(table->item(row, statusColumn));
        if (!device)
            continue;
        const bool shown = !table->isRowHidden(row);
        setRowVisible(device, shown);
        if (!shown)
            continue;
        ++counts.visible;
        const int status = deviceConnectStatus(device);
        if (status == 0)
            ++counts.online;
        else if (status == 1)
            ++counts.idle;
    }
    return counts;
}

void styleTable(MyTableWidget *table, const char *selectionBackground)
{
    table->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView {background: white;} QHeaderView::section{background-color: qlineargradient(spread:pad, x1:1, "
        "y1:0, x2:1, y2:1, stop:0 #929497, stop:1 #929497);color: white;padding: 4px;border: 1px solid white;}"));
    table->setStyleSheet(QStringLiteral("QTableView {   selection-color: black;   selection-background-color: %1;   "
                                        "alternate-background-color: white;}")
                             .arg(QLatin1String(selectionBackground)));
    table->horizontalHeader()->setVisible(true);
    // A row is one line high: a text longer than its column ends in an ellipsis where the column
    // ends, instead of breaking into a second line that the row cuts in half.
    table->setWordWrap(false);
}

void setColumnTitles(MyTableWidget *table, int count, std::initializer_list<ColumnTitle> titles)
{
    table->clear();
    table->setColumnCount(qMax(count, table->columnCount()));
    table->setHorizontalHeaderItem(0, new QTableWidgetItem(QString()));
    for (const ColumnTitle &title : titles)
        table->setHorizontalHeaderItem(title.column, new QTableWidgetItem(Messages::getInstance()->get(title.messageId)));
}

void initColumnView(MyTableWidget *table, std::initializer_list<ColumnTitle> titles, bool groupKind,
                    const QList<int> &fixedColumns)
{
    MyTableWidget::ColumnViewHandler *view = table->columnViewHandler();
    for (const ColumnTitle &title : titles)
        view->setColumnKey(title.column, QString::fromLatin1(title.key));
    const bool remote = MySetting::getInstance()->get(QStringLiteral("EnableBackendServer"), QStringLiteral("False"))
        == QLatin1String("True");
    view->init(remote, groupKind, fixedColumns);
    view->setCornerButtonEnabled(true);
    // A column is never narrower than its title in the language shown: the form's widths, and
    // those stored in another language, were set for other titles.
    QHeaderView *header = table->horizontalHeader();
    const int padding = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
    for (const ColumnTitle &title : titles) {
        const QTableWidgetItem *item = table->horizontalHeaderItem(title.column);
        const int wanted = item ? header->fontMetrics().horizontalAdvance(item->text()) + padding : 0;
        if (table->columnWidth(title.column) < wanted)
            view->showFittedWidth(title.column, wanted);
    }
}

} // namespace DeviceTableRows

using namespace DeviceTableRows;

DeviceRowRefreshDelegate::DeviceRowRefreshDelegate(const std::shared_ptr<Book> &book, Device *device)
    : _book(book)
    , _device(device)
{
    // A row of the flat and the grouped table has nine cells that follow the device.
    _entries.reserve(9);
}

DeviceRowRefreshDelegate::~DeviceRowRefreshDelegate()
{
    if (const std::shared_ptr<Book> book = _book.lock()) {
        if (book->value(_device) == this)
            book->remove(_device);
    }
}

void DeviceRowRefreshDelegate::append(QTableWidgetItem *item, const DeviceRowInfoHook *hook, int index)
{
    _entries.append({item, hook, index});
}

void DeviceRowRefreshDelegate::refreshed(const QString &text, int index)
{
    // A delegate whose table is gone has no cells left to write.
    if (_book.expired() || _entries.isEmpty())
        return;
    int wanted = index;
    for (const Entry &entry : std::as_const(_entries)) {
        if (entry.index != wanted)
            continue;
        if (wanted == Info::e_Device_Online) {
            fillStatusCell(*_device, entry.item);
            _callHook(entry, text, wanted);
            // The activity cell says "Offline" too, so it follows in the same walk.
            wanted = Info::e_Device_UserNumber;
            continue;
        }
        if (wanted == Info::e_Device_UserNumber) {
            entry.item->setText(deviceActivityText(_device));
        } else if (wanted == Info::e_Device_FirmwareName) {
            entry.item->setText(typeText(_device));
            _callHook(entry, text, wanted);
        } else {
            entry.item->setText(text);
            _callHook(entry, text, wanted);
        }
        break;
    }
    const bool versionChanged = index == Info::e_Device_QdvVersion || index == Info::e_Device_FirmwareName;
    if ((versionChanged && _device->isTypeVersionKnown()) || index == Info::e_Device_Awake)
        fillStatusCell(*_device, _entries.constFirst().item);
}

void DeviceRowRefreshDelegate::_callHook(const Entry &entry, const QString &text, int index)
{
    if (entry.hook && entry.hook->function)
        entry.hook->function(entry.hook->context, text, index, _device);
}

DeviceRowSet::DeviceRowSet(void *eventContext) : _eventContext(eventContext) {}

DeviceRowSet::~DeviceRowSet()
{
    // The devices outlive the table; nothing of it may stay on them.
    releaseAll();
}

void DeviceRowSet::queue(const QList<Device *> &devices)
{
    _pending.clear();
    _pending.reserve(devices.size());
    for (Device *device : devices)
        _pending.append(device);
}

Device *DeviceRowSet::takePending()
{
    return _pending.takeFirst().data();
}

void DeviceRowSet::clearPending()
{
    _pending.clear();
}

bool DeviceRowSet::dropPending(Device *device)
{
    const qsizetype queued = _pending.indexOf(device);
    if (queued < 0)
        return false;
    _pending.removeAt(queued);
    return true;
}

DeviceRowRefreshDelegate *DeviceRowSet::newDelegate(Device *device)
{
    return new DeviceRowRefreshDelegate(_delegates, device);
}

void DeviceRowSet::attach(Device *device, DeviceRowRefreshDelegate *delegate, QTableWidgetItem *status,
                          const Device::UiEventCallback &eventHook)
{
    // A delegate the device replaces is deleted by it, and takes itself out of the book.
    device->setInfoRefreshDelegate(delegate);
    _delegates->insert(device, delegate);
    device->uiEventCallback = eventHook;
    _statusItems.insert(device, status);
}

int DeviceRowSet::rowOf(const Device *device) const
{
    // The status cells are looked up by device, so a fleet being cleared or reloaded costs one
    // step per device rather than a walk over every row.
    const QTableWidgetItem *status = _statusItems.value(device);
    return status ? status->row() : -1;
}

void DeviceRowSet::release(Device *device)
{
    if (_delegates->contains(device))
        device->setInfoRefreshDelegate(nullptr);
    _delegates->remove(device);
    if (device->uiEventCallback.context == _eventContext)
        device->uiEventCallback = {};
}

void DeviceRowSet::releaseAll()
{
    const QList<Device *> held = _delegates->keys();
    for (Device *device : held)
        release(device);
    _delegates->clear();
}

void DeviceRowSet::clear()
{
    releaseAll();
    _statusItems.clear();
}

int DeviceRowSet::forget(Device *device)
{
    release(device);
    const int row = rowOf(device);
    _statusItems.remove(device);
    return row;
}
