#include "pages/devicemanager/grouplistorder.h"

#include "pages/devicemanager/groupitemui.h"

namespace {

// Moves dragged inside list to just before the entry gapIndex names (to the end for the closing
// gap, to the front when the gap names no entry); false when it was dropped on its own gap.
bool moveBeforeGap(QList<int> &list, int dragIndex, int gapIndex, int &insertAt)
{
    list.removeOne(dragIndex);
    if (gapIndex == GroupItemUIGap::ClosingIndex) {
        list.append(dragIndex);
        insertAt = 0;
        return true;
    }
    if (gapIndex == dragIndex)
        return false;
    insertAt = int(list.indexOf(gapIndex));
    if (insertAt < 0)
        insertAt = 0;
    list.insert(insertAt, dragIndex);
    return true;
}

} // namespace

GroupReorder reorderGroupEntries(const QList<int> &entries, const QSet<int> &checked, int gapIndex, int dragIndex)
{
    GroupReorder result;
    if (!entries.contains(dragIndex))
        return result;
    const qsizetype n = entries.size();
    QList<int> selected;
    QList<int> rest;
    for (int index : entries)
        (checked.contains(index) ? selected : rest).append(index);
    if (n == 1) {
        result.outcome = GroupReorder::e_OneEntry;
        return result;
    }
    if (selected.size() == n) {
        result.outcome = GroupReorder::e_AllChecked;
        return result;
    }

    if (!checked.contains(dragIndex)) {
        // A single entry moves, among the unchecked ones when nothing is checked (they are all
        // of them then), else among all.
        QList<int> list = selected.isEmpty() ? rest : entries;
        if (!moveBeforeGap(list, dragIndex, gapIndex, result.insertAt)) {
            result.outcome = GroupReorder::e_OwnGap;
            return result;
        }
        result.outcome = GroupReorder::e_Moved;
        result.order = list;
        return result;
    }

    // The checked entries move as one block to where the gap is among the unchecked ones.
    const int end = int(n);
    int at = end;
    if (gapIndex == rest.constFirst()) {
        at = 0;
    } else if (gapIndex != GroupItemUIGap::ClosingIndex && entries.contains(gapIndex)) {
        if (!checked.contains(gapIndex)) {
            at = int(rest.indexOf(gapIndex));
        } else {
            // The gap sits above a checked entry: the block goes before the first unchecked entry
            // after it.
            for (qsizetype i = entries.indexOf(gapIndex) + 1; i < n; ++i) {
                if (!checked.contains(entries.at(i))) {
                    at = int(rest.indexOf(entries.at(i)));
                    break;
                }
            }
        }
    }
    while (!selected.isEmpty()) {
        if (at == end)
            rest.append(selected.takeFirst());
        else
            rest.insert(at, selected.takeLast());
    }
    result.outcome = GroupReorder::e_Moved;
    result.order = rest;
    result.insertAt = at;
    return result;
}

QString dropStoredPosition(const QString &stored, int position)
{
    if (stored.isEmpty() || position < 0)
        return stored;
    QStringList kept;
    for (const QString &element : stored.split(QLatin1Char(','))) {
        bool ok = false;
        const int id = element.toInt(&ok);
        // Every copy goes: a copy left behind would name the group that moves into the position.
        if (ok && id == position)
            continue;
        kept.append(ok && id > position ? QString::number(id - 1) : element);
    }
    return kept.join(QLatin1Char(','));
}
