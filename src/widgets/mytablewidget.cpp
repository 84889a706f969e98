/*
 * Keeps the visible rows in step with the installed filter through one timer. Count changes, cell
 * edits, display changes and a new filter can all end in restartFilterPass, which rewinds
 * _rowCursor and restarts the timer; its callback, filterPass, leads to runFilterPass, where
 * rowMatches judges the rows and those in the wrong state are shown or hidden. If a row changed,
 * sig_rowDisplayContextChanged follows shortly after. Apart from this, a left press records the
 * point from which mouseMoveEvent measures whether to start a drag.
 */
#include "widgets/mytablewidget.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

#include "widgets/columnviewhandler.h"

namespace {
const char *const kDragPixmap = ":/icons/icons/data.png";
}

const QString MyTableWidget::RowMimeType = QStringLiteral("application/x-zelodesk-table-row");

MyTableWidget::MyTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
    _filterTimer.function = &MyTableWidget::filterPass;
    _filterTimer.context = this;
    _columnViewHandler = new __MyTableWidget::_ColumnViewHandler(this);
    connect(this, &MyTableWidget::sig_columnCountChanged, this, &MyTableWidget::slot_onDimensionsChanged);
    connect(this, &MyTableWidget::sig_rowCountChanged, this, &MyTableWidget::slot_onDimensionsChanged);
    connect(this, &QTableWidget::itemChanged, this, &MyTableWidget::slot_onItemChanged);
    viewport()->setMouseTracking(true);
}

MyTableWidget::~MyTableWidget()
{
    _filterTimer.timer.stop();
    delete _columnViewHandler;
    _columnViewHandler = nullptr;
    delete _filter;
    _filter = nullptr;
}

MyTableWidget::ColumnViewHandler *MyTableWidget::columnViewHandler() const
{
    return _columnViewHandler;
}

void MyTableWidget::setColumnCount(int columns)
{
    const int before = columnCount();
    QTableWidget::setColumnCount(columns);
    // The count is read back because QTableWidget ignores a negative argument.
    if (columnCount() != before)
        Q_EMIT sig_columnCountChanged();
}

void MyTableWidget::setRowCount(int rows)
{
    const int before = rowCount();
    QTableWidget::setRowCount(rows);
    if (rowCount() != before)
        Q_EMIT sig_rowCountChanged();
}

void MyTableWidget::insertColumn(int column)
{
    QTableWidget::insertColumn(column);
    Q_EMIT sig_columnCountChanged();
}

void MyTableWidget::removeColumn(int column)
{
    QTableWidget::removeColumn(column);
    Q_EMIT sig_columnCountChanged();
}

void MyTableWidget::insertRow(int row)
{
    QTableWidget::insertRow(row);
    Q_EMIT sig_rowCountChanged();
}

void MyTableWidget::removeRow(int row)
{
    QTableWidget::removeRow(row);
    Q_EMIT sig_rowCountChanged();
}

void MyTableWidget::clear()
{
    QTableWidget::clear();
    // The counts stay as they were; the signal has the pass look at the emptied cells again,
    // unless the filter declines count changes.
    Q_EMIT sig_rowCountChanged();
}

void MyTableWidget::setItemDisplayFilter(const ItemDisplayFilter *filter)
{
    // Going on would delete the very filter being installed. The early return also starts no pass,
    // so a new search text needs a new filter object.
    if (filter == _filter)
        return;
    delete _filter;
    _filter = filter;
    restartFilterPass(kRestartDelayMs);
}

void MyTableWidget::slot_onDimensionsChanged()
{
    if (_filter && !_filter->filterOnCountChange())
        return;
    restartFilterPass(kRestartDelayMs);
}

// Needed when a column is hidden or shown: no count changes, yet rowMatches skips hidden columns,
// so other rows may match.
void MyTableWidget::slot_onDisplayContextChanged()
{
    restartFilterPass(kRestartDelayMs);
}

void MyTableWidget::slot_onItemChanged(QTableWidgetItem *)
{
    // Typing in a cell should not re-filter at every key; the untrimmed text decides, so a
    // blanks-only search text still waits for the pass.
    if (_filter && !_filter->filterText().isEmpty())
        restartFilterPass(kItemEditDelayMs);
}

// A burst of changes costs one pass: 200 insertRow calls in a loop filter once, when control is
// back in the event loop. The latest delay counts, so an insert soon after an edit cuts the 500 ms
// wait to 0.
void MyTableWidget::restartFilterPass(int delayMs)
{
    _rowCursor = 0;
    _filterTimer.remaining = -1;
    _filterTimer.timer.start(delayMs);
}

void MyTableWidget::filterPass(void *context)
{
    static_cast<MyTableWidget *>(context)->runFilterPass();
}

bool MyTableWidget::rowMatches(int row, const QString &text, Qt::CaseSensitivity cs, bool keepBlankRows) const
{
    if (!_filter || text.isEmpty())
        return true;
    const int columns = columnCount();
    int blanks = 0;
    for (int column = 0; column < columns; ++column) {
        const QTableWidgetItem *cell = item(row, column);
        const QString display = cell ? cell->data(Qt::DisplayRole).toString() : QString();
        // Blank cells are counted before the column checks, so hidden and unsearched columns count
        // too. In a row of 3 columns, 3 blanks keep it visible; 2 blanks beside a text without a
        // match do not.
        if (keepBlankRows && display.trimmed().isEmpty()) {
            ++blanks;
            continue;
        }
        if (!_filter->acceptsColumn(row, column) || isColumnHidden(column))
            continue;
        if (display.isEmpty())
            continue;
        if (display.contains(text, cs))
            return true;
    }
    return keepBlankRows && blanks == columns;
}

void MyTableWidget::runFilterPass()
{
    const QString text = _filter ? _filter->filterText().trimmed() : QString();
    const Qt::CaseSensitivity cs = _filter ? _filter->caseSensitive() : Qt::CaseInsensitive;
    const bool keepBlankRows = _filter && _filter->keepBlankRows();

    bool changed = false;
    const int rows = rowCount();
    for (; _rowCursor < rows; ++_rowCursor) {
        const int row = _rowCursor;
        const bool hidden = isRowHidden(row);
        const bool matches = rowMatches(row, text, cs, keepBlankRows);
        if (matches && hidden) {
            setRowHidden(row, false);
            changed = true;
        } else if (!matches && !hidden) {
            setRowHidden(row, true);
            changed = true;
        }
    }

    if (_rowCursor >= rowCount()) {
        _filterTimer.timer.stop();
        // With this as the context, Qt drops the pending call if the table is destroyed within the
        // delay.
        if (changed)
            QTimer::singleShot(kRowContextDelayMs, this, &MyTableWidget::sig_rowDisplayContextChanged);
    }
}

void MyTableWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        _dragStart = event->position().toPoint();
    QTableWidget::mousePressEvent(event);
}

void MyTableWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Move events also arrive with no button down, since the constructor turns tracking on. At a
    // drag distance of 10, going 6 right and 4 down is enough.
    if ((event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - _dragStart).manhattanLength() >= QApplication::startDragDistance()
        && currentRow() >= 0) {
        auto *mime = new QMimeData;
        mime->setText(QString::number(currentRow()));
        mime->setObjectName(objectName());
        mime->setData(RowMimeType, QByteArray::number(currentRow()));
        auto *drag = new QDrag(this);
        drag->setMimeData(mime);
        drag->setPixmap(QPixmap(QLatin1String(kDragPixmap)));
        drag->exec(Qt::MoveAction);
    }
    QTableWidget::mouseMoveEvent(event);
}
