/*
 * Copies lists of text records into table widgets. Both public fillers pass a cell lookup to one
 * shared routine, which rebuilds the rows from scratch.
 */
#include "credentials/credentialtables.h"

#include <QTableWidget>

namespace {

void fillRows(QTableWidget *table, qsizetype count, int columns, const auto &text)
{
    if (count == 0 || !table)
        return;
    // Going through zero rows deletes the old items, so none of their state carries over.
    table->setRowCount(0);
    table->setCurrentIndex(QModelIndex());
    table->setRowCount(int(count));
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < columns; ++column)
            table->setItem(row, column, new QTableWidgetItem(text(row, column)));
    }
}

} // namespace

void fillRfidReaderTable(const QList<QStringList> &readers, QTableWidget *table)
{
    // value() gives an empty cell for a record with fewer than four fields.
    fillRows(table, readers.size(), 4, [&](int row, int column) { return readers.at(row).value(column); });
}

void fillCredentialTable(const QList<QPair<QString, QString>> &records, QTableWidget *table)
{
    fillRows(table, records.size(), 2, [&](int row, int column) {
        return column == 0 ? records.at(row).first : records.at(row).second;
    });
}
