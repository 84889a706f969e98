#pragma once

#include <QList>
#include <QModelIndex>
#include <QSignalSpy>

#include <algorithm>

// The rows that a model's dataChanged signals, caught by changes, named in every column from
// first to last, in ascending order.
inline QList<int> rowsChanged(const QSignalSpy &changes, int first, int last)
{
    QList<int> rows;
    for (const QList<QVariant> &change : changes) {
        const auto from = change.at(0).value<QModelIndex>();
        const auto to = change.at(1).value<QModelIndex>();
        if (from.column() > first || to.column() < last)
            continue;
        for (int row = from.row(); row <= to.row(); ++row) {
            if (!rows.contains(row))
                rows.append(row);
        }
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}
