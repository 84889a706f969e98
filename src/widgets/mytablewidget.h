#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QTableWidget>

#include "core/timercallback.h"

namespace __MyTableWidget {
class _ColumnViewHandler;
}

// The table of the device and credentials lists. It shows only the rows that match the
// installed text filter, recomputed on a deferred pass after every change that can affect it;
// it lets the user hide and show columns from the header and keeps hidden columns and widths in
// the settings (through columnViewHandler); and it starts a drag of the current row. Callers
// change counts through the operations below, which shadow those of QTableWidget, so that the
// filter stays current. GUI thread only.
class MyTableWidget : public QTableWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyTableWidget)

public:
    // The MIME type a dragged row carries beside its row text: drop targets tell a row from
    // other drags by it, never by the table's name.
    static const QString RowMimeType;

    // Decides which rows the filter pass shows. Owners hold the search text in it and install a
    // new one to change the text; the table owns it once installed.
    class ItemDisplayFilter
    {
    public:
        ItemDisplayFilter() = default;
        virtual ~ItemDisplayFilter() = default;
        Q_DISABLE_COPY_MOVE(ItemDisplayFilter)

        // Whether the cell at (row, column) is searched.
        virtual bool acceptsColumn(int /*row*/, int /*column*/) const { return true; }
        // Whether a change of the row or column count runs the pass again.
        virtual bool filterOnCountChange() const { return true; }
        virtual Qt::CaseSensitivity caseSensitive() const { return Qt::CaseInsensitive; }
        // Blank cells are not searched, and a row of blank cells only stays visible.
        virtual bool keepBlankRows() const { return false; }
        // Trimmed by the pass; empty shows every row.
        virtual QString filterText() const = 0;
    };

    // How the owner sets up the hide/show and width memory of the columns.
    class ColumnViewHandler
    {
    public:
        ColumnViewHandler() = default;
        virtual ~ColumnViewHandler() = default;
        Q_DISABLE_COPY_MOVE(ColumnViewHandler)

        // The stored key of a column (kept in its header item); set for every column that is
        // not fixed, before init.
        virtual void setColumnKey(int column, const QString &key) = 0;
        // Loads and applies the stored state once; later calls do nothing. remote chooses the
        // settings of the backend-stored database, groupKind the group table's lists; fixed
        // columns are never offered, hidden or stored.
        virtual void init(bool remote, bool groupKind, const QList<int> &fixedColumns) = 0;
        // The "..." button over the top-left corner, which opens the header menu.
        virtual void setCornerButtonEnabled(bool enabled) = 0;
        virtual void setMinimumColumnWidth(int column, int width) = 0;
        virtual int minimumColumnWidth(int column) const = 0;
        // Shows column at a width the program chose to fit the window or a title; the stored
        // width stays what the user last gave the column, until the user resizes it again.
        virtual void showFittedWidth(int column, int width) = 0;
    };

    static constexpr int kRestartDelayMs = 0;
    static constexpr int kItemEditDelayMs = 500;
    static constexpr int kRowContextDelayMs = 100;

    explicit MyTableWidget(QWidget *parent = nullptr);
    ~MyTableWidget() override;

    // Emit sig_columnCountChanged / sig_rowCountChanged when the count changes.
    void setColumnCount(int columns);
    void setRowCount(int rows);

    ColumnViewHandler *columnViewHandler() const;
    const ItemDisplayFilter *itemDisplayFilter() const { return _filter; }

public Q_SLOTS:
    // Always emit sig_columnCountChanged / sig_rowCountChanged.
    void insertColumn(int column);
    void removeColumn(int column);
    void insertRow(int row);
    void removeRow(int row);
    void clear();

    // Takes ownership; the previous filter is deleted. Null shows every row.
    void setItemDisplayFilter(const ItemDisplayFilter *filter);
    void slot_onDimensionsChanged();
    void slot_onDisplayContextChanged();
    void slot_onItemChanged(QTableWidgetItem *item);

Q_SIGNALS:
    void sig_columnCountChanged();
    void sig_rowCountChanged();
    void sig_columnDisplayContextChanged();
    void sig_rowDisplayContextChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    static void filterPass(void *context);
    void runFilterPass();
    void restartFilterPass(int delayMs);
    bool rowMatches(int row, const QString &text, Qt::CaseSensitivity cs, bool keepBlankRows) const;

    QPoint _dragStart;
    TimerCallback _filterTimer;
    const ItemDisplayFilter *_filter = nullptr;
    int _rowCursor = 0;
    __MyTableWidget::_ColumnViewHandler *_columnViewHandler = nullptr;
};
