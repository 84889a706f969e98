/*
 * Keeps a table's hidden columns and column widths in the settings and restores them, finding a
 * column by the key in its header item and not by its position. The keys must be set before
 * init(), which reads the stored lists once; until then resizes and menu requests are ignored.
 * Afterwards a resize restarts a timer whose expiry writes the widths, while the header menu or
 * the corner button queues hidden states that a delayed slot applies and saves. Widths fitted to
 * the window go through showFittedWidth() and leave a stored width in place.
 */
#include "widgets/columnviewhandler.h"

#include <QDebug>
#include <QHeaderView>
#include <QPushButton>

#include <utility>

#include "core/mysetting.h"
#include "widgets/devicelistactionsmenuhandler.h"

namespace __MyTableWidget {

namespace {
// A stored width list reads like name:120,type:80 and a hide list like name,type, so a column key
// must contain neither character.
const QChar kListSeparator = QLatin1Char(',');
const QChar kWidthSeparator = QLatin1Char(':');
constexpr int kCornerHeaderMinimumWidth = 30;

// ("a", "b") followed by the kind, the form the init lines have always had in the logs.
QString listForLog(const QStringList &list)
{
    QStringList quoted;
    for (const QString &item : list)
        quoted.append(QLatin1Char('"') + item + QLatin1Char('"'));
    return QLatin1Char('(') + quoted.join(QStringLiteral(", ")) + QLatin1Char(')');
}
} // namespace

_ColumnViewHandler::_ColumnViewHandler(MyTableWidget *table)
    : QObject(table)
{
    QHeaderView *header = table->horizontalHeader();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this,
            &_ColumnViewHandler::slot_onHeaderContextMenuRequested);
    connect(header, &QHeaderView::sectionResized, this, &_ColumnViewHandler::slot_onHeaderResized);
    connect(&_commitTimer, &QTimer::timeout, this, &_ColumnViewHandler::slot_defferCommitColumnWidth);
    // Hidden columns change what the filter searches.
    connect(this, &_ColumnViewHandler::sig_columnDisplayContextChanged, table,
            &MyTableWidget::slot_onDisplayContextChanged);
    connect(this, &_ColumnViewHandler::sig_columnDisplayContextChanged, table,
            &MyTableWidget::sig_columnDisplayContextChanged);
}

_ColumnViewHandler::~_ColumnViewHandler()
{
    // The button is a child of the table, so deleting the handler alone would leave it on screen.
    delete _cornerButton;
}

MyTableWidget *_ColumnViewHandler::table() const
{
    // Gives null once the table's own destructor has run and only its base part is left, which is
    // why the callers check the result.
    return qobject_cast<MyTableWidget *>(parent());
}

QString _ColumnViewHandler::columnKey(int column) const
{
    const MyTableWidget *t = table();
    const QTableWidgetItem *item = t ? t->horizontalHeaderItem(column) : nullptr;
    // The key sits in its own role, apart from the caption, so changing the item's text does not
    // lose the stored settings. A column without a header item has an empty key.
    return item ? item->data(Qt::WhatsThisRole).toString() : QString();
}

int _ColumnViewHandler::hideField() const
{
    return _groupKind ? MySetting::GColHideList : MySetting::DColHideList;
}

int _ColumnViewHandler::widthField() const
{
    return _groupKind ? MySetting::GColWidthList : MySetting::DColWidthList;
}

// Reads the stored list afresh and returns -1 if it has no entry for the key. With "a:120,b:0", a
// gives 120 and b gives kZeroWidthReplacement; a width that is not a number also reads as 0 and is
// replaced the same way.
int _ColumnViewHandler::storedWidth(const QString &key) const
{
    const QString text = MySetting::loadDeviceListSettings(widthField(), _remote);
    if (text.isEmpty())
        return -1;
    const QStringList entries = text.split(kListSeparator);
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(kWidthSeparator);
        if (parts.size() < 2 || parts.at(0) != key)
            continue;
        const int width = parts.at(1).toInt();
        return width == 0 ? kZeroWidthReplacement : width;
    }
    return -1;
}

void _ColumnViewHandler::setColumnKey(int column, const QString &key)
{
    MyTableWidget *t = table();
    if (!t || column < 0 || column >= t->columnCount())
        return;
    QTableWidgetItem *item = t->horizontalHeaderItem(column);
    if (!item) {
        // Keep the number the header showed before it had an item of its own.
        item = new QTableWidgetItem(QString::number(column + 1));
        t->setHorizontalHeaderItem(column, item);
    }
    item->setData(Qt::WhatsThisRole, key);
}

void _ColumnViewHandler::init(bool remote, bool groupKind, const QList<int> &fixedColumns)
{
    MyTableWidget *t = table();
    // A second call does nothing, so the remote and groupKind of the first stay in force.
    if (_initialised || !t)
        return;
    _remote = remote;
    _fixedColumns = fixedColumns;

    // The field is chosen from the argument because _groupKind is assigned only further down;
    // hideField() would still go by the old value.
    const QString hideText = MySetting::loadDeviceListSettings(
        groupKind ? MySetting::GColHideList : MySetting::DColHideList, remote);
    const QString widthText = MySetting::loadDeviceListSettings(
        groupKind ? MySetting::GColWidthList : MySetting::DColWidthList, remote);
    // Splitting an empty string gives one empty entry, which would match a column without a key,
    // so an empty text becomes an empty list instead.
    const QStringList hideList = hideText.isEmpty() ? QStringList() : hideText.split(kListSeparator);
    const QStringList widthList = widthText.isEmpty() ? QStringList() : widthText.split(kListSeparator);

    _groupKind = groupKind;
    qDebug().noquote() << "_ColumnViewHandler::init hide_list" << listForLog(hideList) << groupKind;
    qDebug().noquote() << "_ColumnViewHandler::init width_list" << listForLog(widthList) << groupKind;

    if (!hideList.isEmpty()) {
        for (int column = 0; column < t->columnCount(); ++column) {
            // A column missing from the list is left alone, so one that the owner hid beforehand
            // stays hidden.
            if (!isFixed(column) && hideList.contains(columnKey(column)))
                t->setColumnHidden(column, true);
        }
    }

    if (widthList.isEmpty()) {
        // Nothing stored yet: keep what the owner laid out.
        _commitTimer.start(0);
    } else {
        for (const QString &entry : widthList) {
            const QStringList parts = entry.split(kWidthSeparator);
            if (parts.size() < 2)
                continue;
            const int stored = parts.at(1).toInt();
            const int width = stored == 0 ? kZeroWidthReplacement : stored;
            for (int column = 0; column < t->columnCount(); ++column) {
                if (!isFixed(column) && columnKey(column) == parts.at(0))
                    t->setColumnWidth(column, width);
            }
        }
    }

    // Set last, because setColumnWidth() above emits sectionResized, and restoring the widths
    // would otherwise schedule a save. The zero timer fires only from the event loop, so its slot
    // finds the flag set.
    _initialised = true;
}

void _ColumnViewHandler::setMinimumColumnWidth(int column, int width)
{
    _minimumWidths.insert(column, width);
}

int _ColumnViewHandler::minimumColumnWidth(int column) const
{
    // -1 means that no minimum was recorded, so a recorded 0 is still returned as it is.
    const int recorded = _minimumWidths.value(column, -1);
    if (recorded != -1)
        return recorded;
    const MyTableWidget *t = table();
    return t ? t->horizontalHeader()->minimumWidth() : 0;
}

void _ColumnViewHandler::showFittedWidth(int column, int width)
{
    MyTableWidget *t = table();
    if (!t || column < 0 || column >= t->columnCount())
        return;
    const int minimum = _minimumWidths.value(column, -1);
    // setColumnWidth() emits sectionResized before it returns, so the flag is up while
    // slot_onHeaderResized() runs and makes it leave early. The former value is put back, not
    // false, so that a nested call does not end an outer fit.
    const bool wasFitting = std::exchange(_fitting, true);
    // With a recorded minimum of 80, a width of 50 becomes 80, while 0 stays 0. A minimum of 1 or
    // less sets no limit.
    t->setColumnWidth(column, minimum > 1 && width > 0 ? qMax(width, minimum) : width);
    _fitting = wasFitting;
    // The mark makes a save write the stored width instead of the fitted one, until a resize
    // outside a fit removes it.
    if (!isFixed(column))
        _fittedColumns.insert(column);
}

void _ColumnViewHandler::slot_onHeaderResized(int column, int, int newSize)
{
    MyTableWidget *t = table();
    if (!_initialised || !t)
        return;
    // A fit of the window is shown only; the widths the user gave stay stored as they were.
    if (_fitting)
        return;
    _fittedColumns.remove(column);
    const auto minimum = _minimumWidths.constFind(column);
    // With a minimum of 80, a newSize of 50 is set to 80, and the nested call passes this test and
    // starts the timer. A newSize of 0 is let through, since hiding a column can arrive as a
    // resize to 0.
    if (minimum != _minimumWidths.constEnd() && *minimum > 1 && newSize > 0 && newSize < *minimum) {
        // The resize this causes comes back here and schedules the save.
        t->setColumnWidth(column, *minimum);
        return;
    }
    // Starting a running timer again moves its deadline, so dragging a border saves once after the
    // last step and not at each one.
    _commitTimer.start(kCommitDelayMs);
}

void _ColumnViewHandler::slot_defferCommitColumnWidth()
{
    MyTableWidget *t = table();
    if (!_initialised || !t)
        return;
    // Stopped here so that one start leads to one save, even if the timer is a repeating one.
    _commitTimer.stop();
    QStringList entries;
    for (int column = 0; column < t->columnCount(); ++column) {
        if (isFixed(column))
            continue;
        const QString key = columnKey(column);
        int width = t->columnWidth(column);
        // A hidden column reads as 0 wide, a fitted one as wide as the window let it be; both
        // keep the width they had when they were stored.
        if (width == 0) {
            width = storedWidth(key);
        } else if (_fittedColumns.contains(column)) {
            // A column fitted to 300 with 120 stored is saved as 120; with nothing stored the 300
            // is saved, as there is no earlier width to keep.
            const int kept = storedWidth(key);
            if (kept >= 0)
                width = kept;
        }
        entries.append(key + kWidthSeparator + QString::number(width));
    }
    const QString text = entries.join(kListSeparator);
    qDebug() << "_ColumnViewHandler::slot_defferCommitColumnWidth" << text;
    // The new text replaces the whole list, so entries whose key no column has any more are
    // dropped.
    MySetting::saveDeviceListSettings(widthField(), text, _remote);
}

void _ColumnViewHandler::slot_onHeaderContextMenuRequested(const QPoint &position)
{
    qDebug() << "_ColumnViewHandler::slot_onHeaderContextMenuRequested" << position;
    MyTableWidget *t = table();
    if (!_initialised || !t)
        return;

    // The menu gets captions without keys and only for columns that are not fixed. Its answers are
    // matched by position, so the loop after it must skip the same columns: with column 0 fixed,
    // the first entry belongs to column 1.
    DeviceListActionsMenu::ColumnStateList offered;
    for (int column = 0; column < t->columnCount(); ++column) {
        if (!isFixed(column))
            offered.append({t->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                            t->isColumnHidden(column)});
    }

    DeviceListActionsMenuHandler menu(t);
    menu.setPosition(position);
    menu.setColumns(offered);
    menu.exec();

    DeviceListActionsMenu::ColumnStateList chosen = menu.columns();
    for (int column = 0; column < t->columnCount() && !chosen.isEmpty(); ++column) {
        if (isFixed(column))
            continue;
        _pendingColumns.append({columnKey(column), chosen.takeFirst().hidden});
    }

    qDebug() << "_ColumnViewHandler::slot_onHeaderContextMenuRequested end";
    // Applied once the menu has gone, so that the table does not relayout under a closing popup.
    QTimer::singleShot(kHideStepDelayMs, this, &_ColumnViewHandler::slot_defferHideColumnCallback);
}

void _ColumnViewHandler::slot_defferHideColumnCallback()
{
    qDebug() << "_ColumnViewHandler::slot_defferHideColumnCallback";
    MyTableWidget *t = table();
    if (!_initialised || !t)
        return;

    bool changed = false;
    QStringList hidden;
    for (int column = 0; column < t->columnCount() && !_pendingColumns.isEmpty(); ++column) {
        if (isFixed(column))
            continue;
        const bool wasHidden = t->isColumnHidden(column);
        const PendingColumn entry = _pendingColumns.takeFirst();
        t->setColumnHidden(column, entry.hidden);
        changed = changed || wasHidden != entry.hidden;
        if (entry.hidden)
            hidden.append(entry.key);
    }
    // Entries left over when the table has lost columns would shift the pairing of the next run,
    // so they are discarded.
    _pendingColumns.clear();

    const QString text = hidden.join(kListSeparator);
    qDebug() << "_ColumnViewHandler::slot_defferHideColumnCallback" << text;
    // The list is saved even if nothing changed, but the signal goes out only if a column really
    // switched between hidden and shown.
    MySetting::saveDeviceListSettings(hideField(), text, _remote);
    if (changed)
        QTimer::singleShot(kContextDelayMs, this, &_ColumnViewHandler::sig_columnDisplayContextChanged);
}

void _ColumnViewHandler::setCornerButtonEnabled(bool enabled)
{
    MyTableWidget *t = table();
    if (!t)
        return;
    // Both branches also test the button, so repeating a call changes nothing and connects nothing
    // twice.
    if (enabled && !_cornerButton) {
        _cornerButton = new QPushButton(QStringLiteral("..."), t);
        // The corner is as wide as the row numbers: the text needs no padding around it.
        _cornerButton->setStyleSheet(QStringLiteral("border : 0px; padding: 0px;"));
        _cornerButton->setFlat(true);
        _cornerButton->setCursor(Qt::PointingHandCursor);
        _cornerButton->setToolTip(tr("List View"));
        connect(_cornerButton, &QPushButton::clicked, this, &_ColumnViewHandler::slot_topLeftCornerClicked);
        t->verticalHeader()->setMinimumWidth(kCornerHeaderMinimumWidth);
        connect(t->verticalHeader(), &QHeaderView::geometriesChanged, this,
                &_ColumnViewHandler::slot_verticalHeaderGeometryChanged);
        connect(t->horizontalHeader(), &QHeaderView::geometriesChanged, this,
                &_ColumnViewHandler::slot_verticalHeaderGeometryChanged);
        connect(t, &MyTableWidget::sig_rowCountChanged, this, &_ColumnViewHandler::slot_rowCountChanged);
        _cornerButton->show();
    } else if (!enabled && _cornerButton) {
        // The handler outlives the button, so these connections must be cut by hand, or enabling
        // it again would double them. The clicked connection ends with the button itself.
        disconnect(t->verticalHeader(), &QHeaderView::geometriesChanged, this,
                   &_ColumnViewHandler::slot_verticalHeaderGeometryChanged);
        disconnect(t->horizontalHeader(), &QHeaderView::geometriesChanged, this,
                   &_ColumnViewHandler::slot_verticalHeaderGeometryChanged);
        disconnect(t, &MyTableWidget::sig_rowCountChanged, this, &_ColumnViewHandler::slot_rowCountChanged);
        delete _cornerButton;
        _cornerButton = nullptr;
    }
}

void _ColumnViewHandler::slot_rowCountChanged()
{
    // The header sizes have settled by the next turn of the event loop.
    QTimer::singleShot(0, this, &_ColumnViewHandler::slot_verticalHeaderGeometryChanged);
}

void _ColumnViewHandler::slot_verticalHeaderGeometryChanged()
{
    MyTableWidget *t = table();
    if (!_initialised || !t || !_cornerButton)
        return;
    // The button's parent is the table, so 0, 0 is the table's top-left corner; the row header
    // gives the width and the column header the height of the corner between them.
    _cornerButton->setGeometry(0, 0, t->verticalHeader()->width(), t->horizontalHeader()->height());
}

void _ColumnViewHandler::slot_topLeftCornerClicked(bool)
{
    if (!_initialised)
        return;
    // Takes the same path as a context menu request on the header, with a fixed point in place of
    // the pointer position.
    slot_onHeaderContextMenuRequested(QPoint(0, 0));
}

} // namespace __MyTableWidget
