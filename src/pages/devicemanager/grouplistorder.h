#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The arithmetic of the group list's manual order and of its stored id lists, apart from the
// widgets so that every case can be checked on its own.

// Where a group entry dragged onto a drop gap ends up. entries holds the entries' indexes in
// layout order (shown and hidden alike), checked the checked ones; gapIndex is the index of the
// entry under the gap (GroupItemUIGap::ClosingIndex for the gap under the last entry) and
// dragIndex the dragged entry's. A checked dragged entry takes every checked entry along, in
// their layout order.
struct GroupReorder
{
    enum Outcome {
        e_Moved = 0,
        // Nothing moves: the dragged index names no entry, there is one entry only, every entry
        // is checked, or the entry was dropped on its own gap.
        e_NoDraggedEntry,
        e_OneEntry,
        e_AllChecked,
        e_OwnGap,
    };

    Outcome outcome = e_NoDraggedEntry;
    // The entries' indexes in their new order (empty unless moved).
    QList<int> order;
    // Where the move inserted, for the log.
    int insertAt = 0;
};

GroupReorder reorderGroupEntries(const QList<int> &entries, const QSet<int> &checked, int gapIndex, int dragIndex);

// A stored id list ("SelIndexes", "HideIndexes", "SeqIndexes" of a local session, which name
// groups by position) after the group at position left the group list: its own id is taken out
// (every copy of it) and every position above it moves down by one, so no other group becomes selected, hidden or
// moved. Elements that are no number are kept as they are.
QString dropStoredPosition(const QString &stored, int position);
