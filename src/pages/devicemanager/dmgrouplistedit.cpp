// The group list's edit view, the drops on its entries and gaps, the manual order and what a
// deleted group takes out of the stored view state: the parts of the device manager page that
// change the list rather than show it.

#include "pages/devicemanager/dm.h"

#include "ui_dm.h"

#include <QDebug>
#include <QSet>
#include <QVBoxLayout>

#include "core/mysetting.h"
#include "mainwindow/toolbar.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/groupactionsbutton.h"
#include "pages/devicemanager/groupeddevicelistui.h"
#include "pages/devicemanager/groupitemui.h"
#include "pages/devicemanager/grouplistorder.h"
#include "pages/devicemanager/groupscrollarea.h"
#include "storage/group.h"
#include "widgets/qlightboxwidget.h"

using Info = Device::DeviceInfo;

namespace {

// These names are compared with the table name that comes with a dropped row in
// _deviceIndexOfTableRow, so a table reporting any other name has its drops ignored.
const QString FlatTableName = QStringLiteral("DeviceListUI");
const QString GroupedTableName = QStringLiteral("GroupedDeviceListUI");
const QString HubTableName = QStringLiteral("ZpLiveHubDeviceListUI");

// Does nothing while there is no tool bar instance, so the edit mask can be shown or hidden
// without one.
void setToolBarActionsEnabled(bool enabled)
{
    if (ToolBar *toolBar = ToolBar::instance())
        toolBar->setActionsEnabled(enabled);
}

} // namespace

GroupActionsButton *DM::groupActionsButton() const
{
    return _form->btnGroupActionsNew;
}

GroupScrollArea *DM::groupScrollArea() const
{
    return _form->scrGroupList;
}

// Callback entry that gets the page back from an untyped pointer. The static_cast is unchecked, so
// the context must have been made from a DM pointer, not from a pointer to one of its base
// classes.
int DM::_groupActionsStateEntry(void *context, int code)
{
    return static_cast<DM *>(context)->groupActionsMenuState(code);
}

// Entries and gaps are separate classes with the same three drag signals, so the casts are tried
// in turn; a null target or another kind of object is left unconnected. Wire each target once:
// these connections are not unique, and a second call would make every slot run twice per signal.
void DM::_wireDragReports(QObject *target, GroupScrollArea *area)
{
    if (auto *entry = qobject_cast<GroupItemUI *>(target)) {
        connect(entry, &GroupItemUI::dragEnter, area, &GroupScrollArea::slot_onDragEnter);
        connect(entry, &GroupItemUI::dragMove, area, &GroupScrollArea::slot_onDragMove);
        connect(entry, &GroupItemUI::dragLeave, area, &GroupScrollArea::slot_onDragLeave);
    } else if (auto *gap = qobject_cast<GroupItemUIGap *>(target)) {
        connect(gap, &GroupItemUIGap::dragEnter, area, &GroupScrollArea::slot_onDragEnter);
        connect(gap, &GroupItemUIGap::dragMove, area, &GroupScrollArea::slot_onDragMove);
        connect(gap, &GroupItemUIGap::dragLeave, area, &GroupScrollArea::slot_onDragLeave);
    }
}

// The edit view.

void DM::enterGroupListEditMode()
{
    // Hub mode has no edit view, and entering twice would rebuild the list under a user who is
    // already setting marks.
    if (isHubMode() || _groupListEditMode)
        return;
    _form->wgGroupChange->show();
    _form->stkGroupListAction->setCurrentIndex(1);
    // Set ahead of the rebuild so that the flag is already true while the entries are created and
    // updated; the drop handlers for groups also return early on it.
    _groupListEditMode = true;
    ui_rebuildGroupList(QString());
    ui_updateGroupListItems();
    ui_showGroupListEditMask();
}

// Lays the overlay over the whole page with the group list widget as its unmasked part, and
// disables the tool bar actions for as long as it is up. The size is taken from the page at the
// moment of the call. ui_hideGroupListEditMask undoes each of these steps.
void DM::ui_showGroupListEditMask()
{
    _groupListEditMode = true;
    setToolBarActionsEnabled(false);
    _pageOverlay->setGeometry(0, 0, width(), height());
    _pageOverlay->setUnmaskedWidget(_form->wgGroupList);
    _pageOverlay->show();
    // The overlay is a widget among others, so it has to be raised to lie above those created or
    // raised after it.
    _pageOverlay->raise();
    _pageOverlay->update();
}

void DM::ui_hideGroupListEditMask()
{
    _groupListEditMode = false;
    _pageOverlay->hide();
    _pageOverlay->setUnmaskedWidget(nullptr);
    setToolBarActionsEnabled(true);
}

// Also the last step of Apply, so whatever should survive must be in the stored settings before
// this runs.
void DM::on_btnGroupListEditCancel_clicked()
{
    _form->wgGroupChange->hide();
    _form->stkGroupListAction->setCurrentIndex(2);
    ui_hideGroupListEditMask();
    // The list comes back from the stored state, so marks set in the edit view are dropped.
    startGroupListReset(0);
}

// Merges the marks on screen with the stored hidden list. With A marked and B unmarked on screen
// and "B,C" stored, the result is "A,C": B has an entry whose mark decides, while C has none and
// stays hidden.
void DM::on_btnGroupListEditApply_clicked()
{
    // Only the entries on screen say what the user marked. A load empties the list and fills it
    // again in slices, so the groups without an entry now keep what the stored list says of them.
    const QList<GroupItemUI *> entries = entriesInLayout(_groupListLayout);
    QStringList ids;
    QSet<QString> shownIds;
    bool anyShownSelected = false;
    for (const GroupItemUI *item : entries) {
        const QString id = _entryId(item);
        shownIds.insert(id);
        if (item->isHideMarked())
            ids.append(id);
        else if (item->savedChecked())
            anyShownSelected = true;
    }
    const QString stored = groupListSetting(MySetting::HideIndexes);
    // Skipping empty parts makes an empty setting yield no ids. Ids taken over are added to
    // shownIds too, so a duplicate in the stored value is kept once.
    for (const QString &id : stored.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!shownIds.contains(id)) {
            ids.append(id);
            shownIds.insert(id);
        }
    }
    // Counts the merged list, so hidden groups without an entry at present are included.
    _hiddenGroupCount = int(ids.size());
    const QString hidden = ids.join(QLatin1Char(','));
    qDebug() << "DM::on_btnGroupListEditApply_clicked" << hidden;
    storeGroupListSetting(MySetting::HideIndexes, hidden);
    qDebug() << "DM::on_btnGroupListEditApply_clicked is_any_viewable_selected_group" << (anyShownSelected ? "true" : "false");
    // A selected group without an entry may still be shown: the selection is judged only over
    // the whole list.
    const bool wholeList = entries.size() == groups().size();
    if (!anyShownSelected && wholeList && groupListSetting(MySetting::SelMode) == QLatin1String("2"))
        resetGroupListSelectionDefault();
    // Closes the edit view and reloads the list, which picks up the hidden ids stored above.
    on_btnGroupListEditCancel_clicked();
}

// Drops of device rows.

int DM::_deviceIndexOfTableRow(const QString &table, int row, bool hub) const
{
    if (table == FlatTableName)
        return _flatTable->deviceIndexOfRow(row);
    // The grouped table lists groups only, the hub table hubs only.
    if (table == GroupedTableName && !hub)
        return _groupedTable->deviceIndexOfRow(row);
    // The hub table pointer can be null, and such a drop then falls through to -1.
    if (table == HubTableName && hub && _hubTable)
        return _hubTable->deviceIndexOfRow(row);
    return -1;
}

// Writes the target group's name into the dropped device's group field. The row is resolved first,
// so a drop that maps to no device changes neither the layout flag nor the scrolling.
void DM::dropTableRowOnGroupEntry(GroupItemUI *target, const QString &table, int row)
{
    if (_groupListEditMode || !target)
        return;
    qDebug().noquote() << "DM::ui_onGroupItemDroppedByTableItem" << QStringLiteral("\"%1\"").arg(table) << row;
    const int position = _deviceIndexOfTableRow(table, row, false);
    if (position < 0)
        return;
    _groupListRelayout = true;
    _form->scrGroupList->stopAutoScroll();
    QString name;
    const int index = target->getIndex();
    const QList<Group *> listed = groups();
    // An entry with a negative index stands for no listed group: the name stays empty, and the
    // request then empties the device's group field. An index past the end of the list is ignored
    // instead.
    if (index >= 0) {
        if (index >= listed.size())
            return;
        name = listed.at(index)->info()->value(Group::e_Name);
        _scrollToGroupName = name;
    }
    // The device leaves every other group: its group field becomes exactly the target's name.
    if (!requestCurrentDeviceInfoChange(position, Info::e_Device_Group, name))
        return;
    // With a backend in use, the accepted change is saved at once.
    if (backendInUse())
        processSaveData(true);
}

// Hub counterpart of dropTableRowOnGroupEntry. A negative target index again gives an empty name,
// which takes the device off its hub, and the device list is refreshed only if the change was
// accepted.
void DM::dropTableRowOnHubEntry(GroupItemUI *target, const QString &table, int row)
{
    if (!target)
        return;
    qDebug().noquote() << "DM::ui_onZpLiveHubItemDroppedByTableItem" << QStringLiteral("\"%1\"").arg(table) << row;
    const int position = _deviceIndexOfTableRow(table, row, true);
    if (position < 0)
        return;
    QString name;
    const int index = target->getIndex();
    if (index >= 0) {
        const QList<Group *> hubs = groups();
        if (index >= hubs.size())
            return;
        name = hubs.at(index)->info()->value(Group::e_Name);
    }
    if (requestCurrentDeviceInfoChange(position, Info::e_Device_ZpLiveHub, name))
        ui_refreshDeviceList(true);
}

// sender() is only set while a signal is being delivered. Called directly, this passes null and
// the drop is ignored; code that knows its target should call dropTableRowOnGroupEntry.
void DM::ui_onGroupItemDroppedByTableItem(const QString &table, int row)
{
    dropTableRowOnGroupEntry(qobject_cast<GroupItemUI *>(sender()), table, row);
}

void DM::ui_onZpLiveHubItemDroppedByTableItem(const QString &table, int row)
{
    dropTableRowOnHubEntry(qobject_cast<GroupItemUI *>(sender()), table, row);
}

// The manual order.

void DM::ui_onGroupItemUIGapDroppedByGroupItem(const QString &itemName, int itemIndex)
{
    const auto *gap = qobject_cast<GroupItemUIGap *>(sender());
    if (!gap)
        return;
    qDebug() << "DM::ui_onGroupItemUIGapDroppedByGroupItem" << gap->gapIndex << itemName << itemIndex;
    moveGroupEntryToGap(gap->gapIndex, itemIndex);
}

// Works on group indexes in the order the entries are displayed, lets reorderGroupEntries compute
// the new order, then translates the indexes back to ids for storage.
void DM::moveGroupEntryToGap(int gapIndex, int itemIndex)
{
    if (_groupListEditMode)
        return;
    // The stored sort type is two less than the matching menu code. Gaps accept a move only under
    // manual sorting, since the order written here is the manual one.
    if (groupListSetting(MySetting::SortType).toInt() + 2 != GroupActionsMenu::e_SortByManual)
        return;
    QList<int> entries;
    QSet<int> checked;
    QHash<int, const GroupItemUI *> byIndex;
    for (const GroupItemUI *item : entriesInLayout(_groupListLayout)) {
        entries.append(item->getIndex());
        byIndex.insert(item->getIndex(), item);
        if (item->isChecked())
            checked.insert(item->getIndex());
    }
    // Checked entries are passed along with the dragged one. Every outcome but e_Moved returns
    // before anything is stored, leaving the manual order as it was.
    const GroupReorder reorder = reorderGroupEntries(entries, checked, gapIndex, itemIndex);
    switch (reorder.outcome) {
    case GroupReorder::e_NoDraggedEntry: return;
    case GroupReorder::e_OneEntry: qDebug() << "DM::ui_onGroupItemUIGapDroppedByGroupItem return due to gi_cnt == 1"; return;
    case GroupReorder::e_AllChecked:
        qDebug() << "DM::ui_onGroupItemUIGapDroppedByGroupItem return due to select_list.length() == org_list.length()";
        return;
    case GroupReorder::e_OwnGap: qDebug() << "DM::ui_onGroupItemUIGapDroppedByGroupItem return due to item_gi == gap_gi"; return;
    case GroupReorder::e_Moved: break;
    }
    qDebug() << "DM::ui_onGroupItemUIGapDroppedByGroupItem insert_at" << reorder.insertAt;
    QStringList ids;
    // The new order must hold only indexes collected above, as byIndex gives a null entry for any
    // other. An order of 2, 0, 1 stores the ids of those three entries in that sequence.
    for (int index : reorder.order)
        ids.append(_entryId(byIndex.value(index)));
    const QString order = ids.join(QLatin1Char(','));
    storeGroupListSetting(MySetting::SeqIndexes, order);
    qDebug() << "DM::ui_onGroupItemUIGapDroppedByGroupItem" << order;
    _groupListRelayout = true;
    _groupCountsTimer.remaining = 1;
    // A zero timeout fires only after control returns to the event loop, so the follow-up work
    // does not run inside the drop handler.
    _groupCountsTimer.timer.start(0);
}

// A deleted group.

void DM::handleGroupListSelectionProcessDelete(Group *group, int idx)
{
    if (!group)
        return;
    const int position = idx >= 0 ? idx : int(groups().indexOf(group));
    // The selection indexes the group list, which loses the entry at position.
    if (position >= 0 && _selection >= 0) {
        // With 4 selected, deleting 4 falls back to all devices, deleting 2 makes it 3, and
        // deleting 5 leaves it at 4.
        if (_selection == position)
            _selection = AllDevices;
        else if (_selection > position)
            --_selection;
    }
    const QString selected = groupListSetting(MySetting::SelIndexes);
    if (backendInUse()) {
        // Backend ids are the groups' DNs, which no deletion changes.
        const QString dn = groupDN(group);
        QStringList ids = selected.isEmpty() ? QStringList() : selected.split(QLatin1Char(','));
        // Nothing is written unless the deleted group was part of the stored selection.
        if (ids.isEmpty() || dn.isEmpty() || !ids.removeOne(dn))
            return;
        if (ids.isEmpty())
            resetGroupListSelectionDefault();
        else
            storeGroupListSetting(MySetting::SelIndexes, ids.join(QLatin1Char(',')));
        return;
    }
    // Without a position the stored numbers cannot be adjusted, so they are left alone.
    if (position < 0)
        return;
    // Positions above the deleted group move down with their groups.
    for (const int key : {int(MySetting::HideIndexes), int(MySetting::SeqIndexes)}) {
        const QString stored = groupListSetting(key);
        if (!stored.isEmpty())
            storeGroupListSetting(key, dropStoredPosition(stored, position));
    }
    if (selected.isEmpty())
        return;
    const QString remaining = dropStoredPosition(selected, position);
    // A selection that held only the deleted group is reset to the default rather than stored as
    // an empty list.
    if (remaining.isEmpty())
        resetGroupListSelectionDefault();
    else
        storeGroupListSetting(MySetting::SelIndexes, remaining);
}
