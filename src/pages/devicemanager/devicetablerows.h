#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <initializer_list>

#include <memory>

#include "device/device.h"
#include "widgets/mytablewidget.h"

class QTableWidgetItem;

// What the device tables of the device manager page share: the cells of a row, the per-device
// "row visible" value, the refresh delegate that keeps a row's cells current, and the book of
// which devices still hold a table's delegate, so that rows going take it off their device first
// and no refresh ever writes into a deleted cell. GUI thread only.
namespace DeviceTableRows {

// The device of a row travels in its status cell.
constexpr int DeviceRole = Qt::UserRole;
// The user value that tells whether a device's row passes the search.
extern const char *const RowVisibilityKey;

void setRowVisible(Device *device, bool visible);
// Whether the row's device passed the search at the last count pass.
bool isRowVisible(const Device *device);
QString modelText(const Device *device);
// The device-type text of a row: some firmware regions name their model themselves.
QString typeText(const Device *device);
// The LED cell; its tool tip names the device, which is never read as markup.
void fillStatusCell(const Device &device, QTableWidgetItem *item);
// A status cell that carries its device.
QTableWidgetItem *statusItem(Device *device);
QTableWidgetItem *textItem(const QString &text);
Device *deviceOfStatusItem(const QTableWidgetItem *item);

// The visible rows of a count pass by connection status.
struct Counts
{
    int visible = 0;
    int online = 0;
    int idle = 0;
    int offline() const { return visible - online - idle; }
};
// Writes every loaded row's visibility to its device and counts the visible rows. A row the load
// has not reached yet holds no device and counts for nothing.
Counts countVisibleRows(const MyTableWidget *table, int statusColumn);

// A text column of a device table: where it stands, its stored column-view key, its header text.
struct ColumnTitle
{
    int column;
    const char *key;
    int messageId;
};
// The tables' common look: the grey header, alternating white rows, the current row in the
// given colour.
void styleTable(MyTableWidget *table, const char *selectionBackground);
// Empties the table, gives it at least count columns and the header texts; the status LED
// column 0 has none.
void setColumnTitles(MyTableWidget *table, int count, std::initializer_list<ColumnTitle> titles);
// Hands the keys to the column-view handler and lets it apply what is stored for this kind of
// table (the group kind apart from the flat one), in the record of the database in use.
void initColumnView(MyTableWidget *table, std::initializer_list<ColumnTitle> titles, bool groupKind,
                    const QList<int> &fixedColumns);

// The search of a device table: the columns from firstColumn on, so the LED (and icon) columns
// before it never match.
class SearchFilter final : public MyTableWidget::ItemDisplayFilter
{
public:
    SearchFilter(const QString &text, int firstColumn) : _text(text), _firstColumn(firstColumn) {}

    bool acceptsColumn(int, int column) const override { return column >= _firstColumn; }
    QString filterText() const override { return _text; }

private:
    QString _text;
    int _firstColumn = 0;
};

} // namespace DeviceTableRows

// Who hears of a refreshed value besides its cell: (new text, info index, device).
struct DeviceRowInfoHook
{
    void (*function)(void *context, const QString &text, int index, Device *device) = nullptr;
    void *context = nullptr;
};

class DeviceRowSet;

// What one listed device repaints when one of its values changes: the cells of the values it
// shows live, each with an optional hook. The first entry is the status cell. The device owns
// it; the row set hears when it goes.
class DeviceRowRefreshDelegate final : public Device::InfoRefreshDelegate
{
public:
    ~DeviceRowRefreshDelegate() override;
    Q_DISABLE_COPY_MOVE(DeviceRowRefreshDelegate)

    void append(QTableWidgetItem *item, const DeviceRowInfoHook *hook, int index);
    void refreshed(const QString &text, int index) override;

private:
    friend class DeviceRowSet;
    struct Entry
    {
        QTableWidgetItem *item = nullptr;
        const DeviceRowInfoHook *hook = nullptr;
        int index = -1;
    };
    using Book = QHash<Device *, DeviceRowRefreshDelegate *>;

    DeviceRowRefreshDelegate(const std::shared_ptr<Book> &book, Device *device);
    void _callHook(const Entry &entry, const QString &text, int index);

    std::weak_ptr<Book> _book;
    Device *_device = nullptr;
    QList<Entry> _entries;
};

// The rows of one device table: the queue of devices still to load, the status cell of each
// loaded row by its device, and the refresh delegates and event hooks the table put on devices.
// Every path that deletes rows goes through it.
class DeviceRowSet final
{
public:
    // eventContext: the context of the table's device event hook, so that only its own is taken off.
    explicit DeviceRowSet(void *eventContext);
    ~DeviceRowSet();
    Q_DISABLE_COPY_MOVE(DeviceRowSet)

    void queue(const QList<Device *> &devices);
    bool hasPending() const { return !_pending.isEmpty(); }
    // The next queued device; null for one that went without being uninstalled.
    Device *takePending();
    void clearPending();
    // Drops a queued device; false when it was not queued.
    bool dropPending(Device *device);

    DeviceRowRefreshDelegate *newDelegate(Device *device);
    // Puts the delegate and the event hook on the device and books the row's status cell.
    void attach(Device *device, DeviceRowRefreshDelegate *delegate, QTableWidgetItem *status,
                const Device::UiEventCallback &eventHook);
    int rowOf(const Device *device) const;
    // Takes this table's delegate and event hook off the device, where they are still its own.
    void release(Device *device);
    // Every device lets go of this table; the status cells stay booked.
    void releaseAll();
    // Every device lets go, and no row is booked any more: the rows are about to be deleted.
    void clear();
    // The device goes: it lets go and its row is no longer booked; its row, or -1.
    int forget(Device *device);

private:
    void *const _eventContext;
    QList<QPointer<Device>> _pending;
    std::shared_ptr<DeviceRowRefreshDelegate::Book> _delegates = std::make_shared<DeviceRowRefreshDelegate::Book>();
    QHash<const Device *, QTableWidgetItem *> _statusItems;
};
