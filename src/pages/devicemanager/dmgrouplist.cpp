// The group list panel of the device manager page: its entries, their counts and order, the
// fill of the list layout, the selection and the view state stored in the settings.

#include "pages/devicemanager/dm.h"

#include "ui_dm.h"

#include <algorithm>

#include <QCollator>
#include <QDebug>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/mysetting.h"
#include "mainwindow/windowprompter.h"
#include "pages/devicemanager/devicelistui.h"
#include "pages/devicemanager/groupitemui.h"
#include "pages/devicemanager/groupscrollarea.h"
#include "storage/group.h"
#include "storage/zplivehub.h"
#include "widgets/qlightboxwidget.h"
#include "widgets/slidingstackedwidget.h"

using Info = Device::DeviceInfo;

namespace {

// Group entries and hub entries get the same fixed height, so both lists have equal rows.
constexpr int EntryHeight = 28;
// How long one pass of the fill places entries before the event loop runs again.
constexpr qint64 GroupFillSliceMs = 8;
// These ids are the stored SortType plus 2: a stored "0" gives DatabaseOrder and a stored "5"
// gives ManualOrder. The group actions menu hands over and reads back the same shifted ids.
constexpr int DatabaseOrder = 2;
constexpr int NameAscending = 3;
constexpr int NameDescending = 4;
constexpr int TotalAscending = 5;
constexpr int TotalDescending = 6;
constexpr int ManualOrder = 7;

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// Empty parts pass the check and an unreadable number fails the whole value: "3,,7" is an id list,
// "3,x" is not.
bool isIdList(const QString &value)
{
    const QStringList parts = value.split(QLatin1Char(','));
    return std::all_of(parts.cbegin(), parts.cend(), [](const QString &part) {
        bool ok = false;
        part.toInt(&ok);
        return part.isEmpty() || ok;
    });
}

// A stored id list split at ","; empty parts stay, an empty value is no list. A value that holds
// anything but numbers reads as no list, so a damaged value never moves or hides a group by
// accident.
QStringList storedIds(const QString &value)
{
    // Splitting an empty value would give a list with one empty part, which the isEmpty tests of
    // the callers would take for a stored list.
    if (value.isEmpty() || !isIdList(value))
        return {};
    return value.split(QLatin1Char(','));
}

// Takes the first element equal to id out of list; false when there is none.
bool takeId(QStringList &list, const QString &id)
{
    // A group can have an empty id, and a stored list can hold empty parts. Without this test such
    // a group would match one of them and turn up checked or hidden.
    if (id.isEmpty())
        return false;
    const qsizetype at = list.indexOf(id);
    if (at < 0)
        return false;
    // The caller's list shrinks with each match, so one stored id marks at most one entry.
    list.removeAt(at);
    return true;
}

int onlineDevices(const QList<Device *> &devices)
{
    return int(std::count_if(devices.cbegin(), devices.cend(), [](const Device *device) { return device->isOnline(); }));
}

// Sets name, counts and tool tip of an entry together. toolTipHint remembers which form of the tip
// was made last, so a switch of the edit view alone also makes a new tip.
void setEntryText(GroupItemUI *item, const QString &caption, bool editHint, int online, int total)
{
    // Most updates change few entries: only those get new texts.
    if (item->toolTipHint == int(editHint) && item->onlineCount() == online && item->totalCount() == total
        && item->name() == caption)
        return;
    item->toolTipHint = int(editHint);
    item->setName(caption);
    item->setCounts(online, total);
    item->setToolTip(plainTextToolTip(makeGroupItemToolTip(editHint, caption, online, total)));
}

} // namespace

// The view state.

QString DM::groupListSetting(int key)
{
    const QString value = MySetting::loadGroupListSettings(key, backendInUse());
    // A sort type that is no number reads as "0", so callers may convert it and add 2 without a
    // check of their own. Values of the other keys go out as stored.
    if (key == MySetting::SortType) {
        bool ok = false;
        value.toInt(&ok);
        return ok ? value : QStringLiteral("0");
    }
    return value;
}

void DM::storeGroupListSetting(int key, const QString &value)
{
    MySetting::saveGroupListSettings(key, value, backendInUse());
}

// The hub view works with a single selection. The stored setting is left alone there and counts
// again once the group view is back.
bool DM::isMultiGroupSelect()
{
    if (isHubMode())
        return false;
    return groupListSetting(MySetting::MultiSelect) == QLatin1String("True");
}

// SelMode is "0" for All Devices, "1" for Unassigned Devices and "2" for group entries, in which
// case SelIndexes lists their ids. Both keys have to change together.
void DM::resetGroupListSelectionDefault()
{
    storeGroupListSetting(MySetting::SelMode, QStringLiteral("0"));
    storeGroupListSetting(MySetting::SelIndexes, QString());
}

// Without the backend the id is just the position in groups(), so it holds only as long as the
// groups before it stay. When the group at 1 of four leaves, the one stored as "3" is then found
// at "2".
QString DM::_storedGroupId(Group *group, int position)
{
    if (backendInUse())
        return groupDN(group);
    return QString::number(position);
}

// Has to give the same text as _storedGroupId for the entry's group, because the next rebuild
// compares the two. dnId is filled by ui_rebuildGroupList, and only with the backend in use.
QString DM::_entryId(const GroupItemUI *item) const
{
    return QString::number(const_cast<DM *>(this)->backendInUse() ? item->dnId : item->getIndex());
}

// The entries.

GroupItemUI *DM::allDevicesItem() const
{
    return isHubMode() ? _form->btnAllZpLiveDevices : _form->btn_allDevices;
}

GroupItemUI *DM::unassignedDevicesItem() const
{
    return isHubMode() ? _form->btnUnassignedZpLiveDevies : _form->btn_unassigned_group;
}

QList<GroupItemUI *> DM::entriesInLayout(const QLayout *layout)
{
    QList<GroupItemUI *> items;
    for (int at = 0; at < layout->count(); ++at) {
        // A layout item without a widget gives null here, which the cast passes on as null, so
        // spacers drop out just like the gaps.
        if (auto *item = qobject_cast<GroupItemUI *>(layout->itemAt(at)->widget()))
            items.append(item);
    }
    return items;
}

QList<GroupItemUI *> DM::hubItems() const
{
    return entriesInLayout(_hubListLayout);
}

// The timer doubles as the running flag: the step that stops it also ends the loop in
// _fillGroupListSlice.
bool DM::isGroupFillRunning() const
{
    return _groupFillTimer.timer.isActive();
}

void DM::_emptyGroupListLayout()
{
    // Entries are hidden and stay in groupItems; the drop gaps wait, hidden, for the next fill,
    // which would otherwise make and style a widget per entry again.
    while (QLayoutItem *layoutItem = _groupListLayout->takeAt(0)) {
        if (QWidget *widget = layoutItem->widget()) {
            // Taking an item out of a layout leaves its widget visible at its old place in the
            // parent, so it has to be hidden explicitly.
            widget->hide();
            // Every entry in the layout is one of groupItems; clearGroupList deletes those.
            if (auto *gap = qobject_cast<GroupItemUIGap *>(widget))
                _spareGaps.append(gap);
            else if (!qobject_cast<GroupItemUI *>(widget))
                delete widget;
        }
        // takeAt hands the layout item to the caller. Deleting it does not delete the widget it
        // held.
        delete layoutItem;
    }
}

// Deletes every group entry, so pointers to entries kept elsewhere are invalid afterwards;
// _editedGroupItem is a QPointer and turns null by itself.
void DM::clearGroupList()
{
    // No tick may go on with an index into entries that are gone.
    _groupFillTimer.timer.stop();
    _groupFillIndex = 0;
    _emptyGroupListLayout();
    // The member is emptied before the first entry is deleted, so code reached during the deletion
    // finds an empty list instead of dangling pointers. Entries the fill had not placed yet have
    // no parent, and this is what frees them.
    qDeleteAll(std::exchange(_groupItems, {}));
}

void DM::_wireGroupEntry(GroupItemUI *item)
{
    // ui_onGroupItemClicked finds its entry through sender(), so the click has to be connected
    // straight from the entry and not through a lambda or another signal.
    connect(item, &QPushButton::clicked, this, &DM::ui_onGroupItemClicked);
    connect(item, &GroupItemUI::edit_Clicked, this, &DM::ui_onGroupItemEdit);
    connect(item, &GroupItemUI::delete_clicked, this, &DM::ui_onGroupItemDelete);
    connect(item, &GroupItemUI::table_item_dropped, this, &DM::ui_onGroupItemDroppedByTableItem);
    _wireDragReports(item, _form->scrGroupList);
    connect(item, &GroupItemUI::dragStart, _form->scrGroupList, &GroupScrollArea::slot_onDragStart);
    connect(item, &GroupItemUI::dragEnd, _form->scrGroupList, &GroupScrollArea::slot_onDragEnd);
}

// Makes the entries and gives them their stored state, but neither counts nor places them: they
// show 0 / 0 and stay outside the layout until ui_updateGroupListItems runs. When no group has the
// name, the group view leaves *item untouched, as do the early returns, so the caller should set
// it beforehand.
int DM::ui_rebuildGroupList(const QString &name, GroupItemUI **item)
{
    if (!_pageActive)
        return -1;
    // isVisibleTo asks whether the overlay would show if the page did, so the test also holds
    // while the page itself is hidden.
    if (_pageOverlay->isVisibleTo(this)) {
        qDebug() << "DM::ui_rebuildGroupList leave";
        _hubListStale = _hubListStale || isHubMode();
        return -1;
    }
    if (isHubMode()) {
        QObject *found = nullptr;
        const int index = rebuildZpLiveHubList(name, &found);
        if (item)
            *item = qobject_cast<GroupItemUI *>(found);
        return index;
    }
    qDebug() << "DM::ui_rebuildGroupList";
    clearGroupList();
    _hiddenGroupCount = 0;
    _backendLook = GroupItemUI::backendLookSetting();
    // Both lists are working copies that takeId uses up while the loop runs; the stored values do
    // not change here.
    QStringList hidden = storedIds(groupListSetting(MySetting::HideIndexes));
    QStringList selected = storedIds(groupListSetting(MySetting::SelIndexes));
    const bool backend = backendInUse();
    const QList<Group *> listed = groups();
    int result = -1;
    for (int position = 0; position < listed.size(); ++position) {
        Group *group = listed.at(position);
        const QString id = _storedGroupId(group, position);
        auto *entry = new GroupItemUI(_backendLook, nullptr);
        if (!selected.isEmpty() && takeId(selected, id)) {
            entry->setEditable(true);
            entry->setChecked(true);
        }
        // The list may also run empty midway, once every stored id has found its group. The
        // remaining groups then take this branch, with the same outcome as an id that is not
        // found.
        if (hidden.isEmpty()) {
            if (_groupListEditMode)
                entry->setEditMode(true, false);
        } else if (_groupListEditMode) {
            const bool marked = takeId(hidden, id);
            if (marked)
                ++_hiddenGroupCount;
            entry->setEditMode(true, marked);
        } else if (takeId(hidden, id)) {
            entry->hide();
            // The fill decides by this mark whether an entry is shown, so hide() alone would be
            // undone as soon as the entry is placed.
            entry->setHideMarked(1);
            ++_hiddenGroupCount;
        }
        if (backend && !id.isEmpty())
            entry->dnId = id.toInt();
        entry->setIndex(position);
        entry->setFixedHeight(EntryHeight);
        entry->setEditable(true);
        entry->setGripShown(true);
        _wireGroupEntry(entry);
        const QString groupName = group->info()->value(Group::e_Name);
        entry->setObjectName(groupName);
        entry->setName(groupName);
        entry->setToolTip(plainTextToolTip(makeGroupItemToolTip(!_groupListEditMode, groupName, 0, 0)));
        // Takes over the first checked, visible entry as the selection when no group is selected
        // yet. With _selection at -2 and groups 2 and 4 checked, position 2 sets it to 2, and
        // position 4 then finds it no longer negative.
        if (_selection < 0 && !_groupListEditMode && entry->isChecked() && !entry->isHideMarked())
            _selection = position;
        _groupItems.append(entry);
        // When several groups bear the name, the last of them is reported, both in *item and in
        // the result.
        if (groupName == name) {
            if (item)
                *item = entry;
            result = position;
        }
    }
    // The new entries are not in the layout yet; without this mark the next update would refresh
    // their texts but leave them unplaced.
    _groupListRelayout = true;
    return result;
}

// Reads the counts made by _countGroupMembers, which therefore has to run first. An index beyond
// the manager's present list leaves the entry as it is, and a group without members gets 0 / 0.
void DM::_setGroupEntryCounts(GroupItemUI *item, const QList<Group *> &listed)
{
    const int index = item->getIndex();
    if (index < 0 || index >= listed.size())
        return;
    const QString name = listed.at(index)->info()->value(Group::e_Name);
    const QPair<int, int> counts = _groupMemberCounts.value(name);
    setEntryText(item, name, !_groupListEditMode, counts.first, counts.second);
    // The total doubles as the key for the two orders by total.
    item->sortKey = counts.second;
}

void DM::_countGroupMembers()
{
    // Membership is what the devices' group fields name, the same rule the device lists of a
    // group follow; one pass serves every entry of the update and its counts pass.
    _groupMemberCounts.clear();
    _allDeviceCounts = {};
    _unassignedCounts = {};
    // The same pass serves both views: the field decides whether the names read are hubs or
    // groups.
    const int field = isHubMode() ? Info::e_Device_ZpLiveHub : Info::e_Device_Group;
    const QList<Device *> all = deviceList();
    for (const Device *device : all) {
        const bool online = device->isOnline();
        _allDeviceCounts.first += online ? 1 : 0;
        ++_allDeviceCounts.second;
        const QString text = device->getInfo(field);
        if (text.isEmpty()) {
            _unassignedCounts.first += online ? 1 : 0;
            ++_unassignedCounts.second;
            continue;
        }
        QStringList names = Device::splitGroupList(text);
        // A device that names a group twice counts once in it. One that names A, B and A again
        // adds one to A, one to B and one to All Devices.
        if (names.size() > 1)
            names.removeDuplicates();
        for (const QString &name : std::as_const(names)) {
            // The lookup creates a missing name with 0 / 0. The table can thus hold names no group
            // has, but entries look up their own names and do not meet them.
            QPair<int, int> &counts = _groupMemberCounts[name];
            counts.first += online ? 1 : 0;
            ++counts.second;
        }
    }
}

// Works in two ways. With a relayout pending, the layout is emptied, and all entries are counted
// and sorted here before the fill places them. Otherwise the entries keep their places and the
// fill just brings their texts up to date. Either way the function returns before the fill has
// run.
void DM::ui_updateGroupListItems()
{
    if (!_pageActive)
        return;
    if (isHubMode()) {
        updateHubListItems();
        return;
    }
    if (_groupListRelayout)
        _emptyGroupListLayout();
    _groupFillIndex = 0;
    // A fill in progress starts over from the first entry. The timer also has to be stopped for
    // the early return below, which leaves nothing to fill.
    _groupFillTimer.timer.stop();
    const int sortId = groupListSetting(MySetting::SortType).toInt() + 2;
    // Dragging entries makes sense in the manual order alone; every other order would be sorted
    // again at the next layout.
    for (GroupItemUI *item : std::as_const(_groupItems))
        item->movable = sortId == ManualOrder;
    _countGroupMembers();
    setEntryText(_form->btn_allDevices, tr("All Devices"), false, _allDeviceCounts.first, _allDeviceCounts.second);
    setEntryText(_form->btn_unassigned_group, tr("Unassigned Devices"), false, _unassignedCounts.first,
                 _unassignedCounts.second);

    qDebug() << "DM::ui_updateGroupListItems total items" << _groupItems.size();
    // With no entries the layout stays as it is and a pending relayout stays marked for the next
    // update.
    if (_groupItems.isEmpty()) {
        qDebug() << "DM::ui_updateGroupListItems no items, just leave";
        return;
    }
    if (_groupListRelayout) {
        QList<GroupItemUI *> items = _groupItems;
        // _groupItems still has the order of the last sort, so the database order is restored
        // first; it is also the final one when no case below sorts. The manual order skips this,
        // so entries missing from the stored order keep their present sequence.
        if (sortId != ManualOrder)
            std::sort(items.begin(), items.end(),
                      [](const GroupItemUI *a, const GroupItemUI *b) { return a->getIndex() < b->getIndex(); });
        const QList<Group *> listed = groups();
        // Has to come before the sorting, which compares the names and totals set here.
        for (GroupItemUI *item : std::as_const(items))
            _setGroupEntryCounts(item, listed);
        switch (sortId) {
        case NameAscending:
        case NameDescending: {
            QCollator collator;
            const bool ascending = sortId == NameAscending;
            std::sort(items.begin(), items.end(), [&](const GroupItemUI *a, const GroupItemUI *b) {
                // Equal names must give false in both directions, as std::sort requires a strict
                // order. Negating the ascending test for the descending case would break that.
                const int order = collator.compare(a->name(), b->name());
                return ascending ? order < 0 : order > 0;
            });
            break;
        }
        case TotalAscending:
            std::sort(items.begin(), items.end(), [](const GroupItemUI *a, const GroupItemUI *b) { return a->sortKey < b->sortKey; });
            break;
        case TotalDescending:
            std::sort(items.begin(), items.end(), [](const GroupItemUI *a, const GroupItemUI *b) { return a->sortKey > b->sortKey; });
            break;
        case ManualOrder: {
            // Non-numbers read as no order at all (storedIds), so a damaged value keeps the list as it is.
            const QStringList order = storedIds(groupListSetting(MySetting::SeqIndexes));
            const bool backend = backendInUse();
            QList<GroupItemUI *> ordered;
            ordered.reserve(items.size());
            // Entries 0, 1, 2, 3 with the stored order "2,0" become 2, 0, 1, 3: the listed ids
            // come first, the rest follow. An id without an entry is skipped.
            for (const QString &element : order) {
                const int id = element.toInt();
                const auto found = std::find_if(items.begin(), items.end(), [&](const GroupItemUI *item) {
                    return (backend ? item->dnId : item->getIndex()) == id;
                });
                if (found == items.end())
                    continue;
                ordered.append(*found);
                // Taking the entry out keeps a repeated id from placing it twice and leaves in
                // items exactly those the stored order does not mention.
                items.erase(found);
            }
            ordered.append(items);
            items = ordered;
            break;
        }
        default:
            break;
        }
        _groupItems = items;
    }
    _groupFillTimer.remaining = -1;
    // The interval of 0 lets the fill begin once control is back in the event loop, so the caller
    // finds the list still unfilled.
    _groupFillTimer.timer.start(0);
    qDebug() << "DM::ui_updateGroupListItems end";
}

void DM::_addGroupGap(int index)
{
    GroupItemUIGap *gap = nullptr;
    if (_spareGaps.isEmpty()) {
        // Signals are connected for a new gap alone. A spare one keeps its connections, and
        // connecting it again would handle each drop twice.
        gap = new GroupItemUIGap(nullptr);
        connect(gap, &GroupItemUIGap::itemDropped, this, &DM::ui_onGroupItemUIGapDroppedByGroupItem);
        _wireDragReports(gap, _form->scrGroupList);
    } else {
        gap = _spareGaps.takeLast();
    }
    gap->setAcceptDrops(true);
    // The gap carries the index of the entry placed right after it, so a drop tells which group it
    // lands in front of.
    gap->gapIndex = index;
    _groupListLayout->addWidget(gap);
    gap->show();
}

// A relayout step places one entry, an update step refreshes the texts of one, and after the last
// entry one more step ends the fill. Three entries thus take four steps in both cases.
void DM::ui_addNextGroupItem()
{
    const bool entriesLeft = _groupFillIndex >= 0 && _groupFillIndex < _groupItems.size();
    if (_groupListRelayout && entriesLeft) {
        GroupItemUI *item = _groupItems.at(_groupFillIndex);
        // A hidden entry gets no gap, which would leave an empty stretch in the list. It still
        // goes into the layout, so entriesInLayout reports it too.
        const bool shown = !item->isHideMarked() || _groupListEditMode;
        if (shown)
            _addGroupGap(item->getIndex());
        _groupListLayout->addWidget(item);
        item->setVisible(shown);
        ++_groupFillIndex;
        return;
    }
    if (_groupListRelayout) {
        _addGroupGap(GroupItemUIGap::ClosingIndex);
        // The mark falls only after the last entry is placed. If a new update interrupts the fill,
        // it still sees the mark and lays the whole list out from the start.
        _groupListRelayout = false;
        _groupFillTimer.timer.stop();
        _scrollToNamedEntry();
        return;
    }
    if (entriesLeft) {
        // The names are the groups' since the last rebuild, which every rename brings.
        GroupItemUI *item = _groupItems.at(_groupFillIndex);
        const QPair<int, int> counts = _groupMemberCounts.value(item->name());
        setEntryText(item, item->name(), !_groupListEditMode, counts.first, counts.second);
        item->sortKey = counts.second;
        ++_groupFillIndex;
        return;
    }
    _groupFillTimer.timer.stop();
    _scrollToNamedEntry();
}

void DM::_fillGroupListSlice()
{
    // An entry shown in a shown list lays the whole list out at once, so one entry a pass took
    // minutes at thousands of groups. A pass places the entries of a slice of time with the
    // layout held and lays them out once; the slice grows with what the layout costs, so the
    // whole fill lays a long list out a few times. The step that ends the fill (and may scroll
    // to an entry) runs with the layout in place.
    const auto ending = [this] { return _groupFillIndex < 0 || _groupFillIndex >= _groupItems.size(); };
    // After a layout that took 30 ms a pass places entries for 60 ms; after one of 3 ms, or before
    // the first measurement, it stays at 8 ms.
    const qint64 budget = qMax(GroupFillSliceMs, 2 * _groupFillLayoutMs);
    QElapsedTimer clock;
    clock.start();
    _groupListLayout->setEnabled(false);
    while (isGroupFillRunning() && !ending() && clock.elapsed() < budget)
        ui_addNextGroupItem();
    _groupListLayout->setEnabled(true);
    // Only a visible list is laid out and timed here. While it is hidden, the last measured cost
    // stays in force.
    if (_groupListLayout->parentWidget() && _groupListLayout->parentWidget()->isVisible()) {
        clock.restart();
        _groupListLayout->activate();
        _groupFillLayoutMs = clock.elapsed();
    }
    // The step that ends the fill runs in this same pass and needs no further round of the event
    // loop. When time ran out first, entries are left and the next pass goes on from
    // _groupFillIndex.
    if (isGroupFillRunning() && ending())
        ui_addNextGroupItem();
}

// A request to scroll serves once: the name is cleared even when no visible entry bears it, so a
// later fill does not jump to it unexpectedly.
void DM::_scrollToNamedEntry()
{
    if (_scrollToGroupName.isEmpty())
        return;
    for (GroupItemUI *item : std::as_const(_groupItems)) {
        if ((!item->isHideMarked() || _groupListEditMode) && item->objectName() == _scrollToGroupName) {
            _form->scrGroupList->ensureWidgetVisible(item, 0, _form->scrGroupList->height());
            break;
        }
    }
    _scrollToGroupName.clear();
}

// Makes no entries: the next ui_updateGroupListItems sorts and places the existing ones anew. A
// group that was added or removed needs ui_rebuildGroupList.
void DM::markGroupListForRebuild()
{
    _groupListRelayout = true;
}

void DM::_updateFixedEntries(GroupItemUI *all, GroupItemUI *unassigned, bool hub)
{
    // Each entry counts what its table lists: All Devices the manager's devices (in the hub view
    // those that can join a hub or name one), Unassigned Devices those of them without a group,
    // or in the hub view without a hub.
    const QList<Device *> everyDevice = devices();
    // An empty name asks for the devices that belong to no hub or group.
    const QList<Device *> none = hub ? _devicesOfHub(everyDevice, QString()) : _devicesOfGroup(deviceList(), QString());
    setEntryText(all, tr("All Devices"), false, onlineDevices(everyDevice), int(everyDevice.size()));
    setEntryText(unassigned, tr("Unassigned Devices"), false, onlineDevices(none), int(none.size()));
}

// Updates all hub entries in one go, without the timed fill of the group list.
void DM::updateHubListItems()
{
    _updateFixedEntries(_form->btnAllZpLiveDevices, _form->btnUnassignedZpLiveDevies, true);
    const QList<GroupItemUI *> entries = hubItems();
    if (entries.isEmpty())
        return;
    const QList<Group *> hubs = groups();
    // Entries and hubs are paired by position, which works because rebuildZpLiveHubList places
    // them in the order of groups(). The double bound covers a hub list that changed since that
    // rebuild.
    for (int at = 0; at < hubs.size() && at < entries.size(); ++at) {
        const QString name = hubs.at(at)->info()->value(Group::e_Name);
        const QList<Device *> members = devicesOfGroupOrHub(name);
        setEntryText(entries.at(at), name, !_groupListEditMode, onlineDevices(members), int(members.size()));
    }
}

int DM::rebuildZpLiveHubList(const QString &matchName, QObject **outItem)
{
    // A hub form open under the overlay may be working on one of the entries.
    if (_pageOverlay->isVisibleTo(this)) {
        qDebug() << "DM::rebuildZpLiveHubList leave";
        // The busy dialog of a hub update may cover the save that added a hub: the hub shows
        // once the dialog is gone.
        _hubListStale = true;
        return -1;
    }
    _hubListStale = false;
    qDebug() << "DM::rebuildZpLiveHubList";
    // Hub entries are held by their layout alone and are not reused, so unlike group entries they
    // are deleted right here.
    while (QLayoutItem *layoutItem = _hubListLayout->takeAt(0)) {
        delete layoutItem->widget();
        delete layoutItem;
    }
    // Tested after the emptying, so a call outside the hub view clears the old entries and then
    // stops.
    if (!isHubMode())
        return -1;
    const bool backendLook = GroupItemUI::backendLookSetting();
    const QList<Group *> hubs = groups();
    int result = -1;
    for (int position = 0; position < hubs.size(); ++position) {
        const QString name = hubs.at(position)->info()->value(Group::e_Name);
        auto *entry = new GroupItemUI(backendLook, nullptr);
        entry->setIndex(position);
        entry->setFixedHeight(EntryHeight);
        entry->setEditable(true);
        entry->setObjectName(name);
        entry->setName(name);
        // The check mark comes from _selection, since the hub view keeps its selection out of the
        // stored settings.
        entry->setChecked(position == _selection);
        connect(entry, &QPushButton::clicked, this, &DM::ui_onZpLiveHubItemClicked);
        connect(entry, &GroupItemUI::edit_Clicked, this, &DM::ui_onZpLiveHubItemEdit);
        connect(entry, &GroupItemUI::delete_clicked, this, &DM::ui_onZpLiveHubItemDelete);
        connect(entry, &GroupItemUI::table_item_dropped, this, &DM::ui_onZpLiveHubItemDroppedByTableItem);
        _wireDragReports(entry, _form->scrZpLiveHubList);
        _hubListLayout->addWidget(entry);
        if (name == matchName) {
            if (outItem)
                *outItem = entry;
            result = position;
        }
    }
    qDebug() << "DM::rebuildZpLiveHubList entries" << hubs.size();
    updateHubListItems();
    return result;
}

// The current device list of several groups.

void DM::_collectCheckedGroups(const QList<Group *> &listed)
{
    // A device in several checked groups is listed once, at its first place: A with d1, d2 and B
    // with d2, d3 give d1, d2, d3. The set starts empty, so _currentDevices has to be empty on
    // entry as well.
    QSet<Device *> collected;
    for (const GroupItemUI *item : std::as_const(_groupItems)) {
        const int index = item->getIndex();
        // A group that is checked but hidden adds no devices. The range test covers entries whose
        // index lies beyond the manager's present list.
        if (!item->isChecked() || item->isHideMarked() || index < 0 || index >= listed.size())
            continue;
        const QList<Device *> members = devicesOfGroupOrHub(listed.at(index)->info()->value(Group::e_Name));
        for (Device *device : members) {
            if (!collected.contains(device)) {
                collected.insert(device);
                _currentDevices->append(device);
            }
        }
    }
}

// The selection.

void DM::uncheckHubItems()
{
    _form->btnAllZpLiveDevices->setChecked(false);
    _form->btnUnassignedZpLiveDevies->setChecked(false);
    for (GroupItemUI *item : hubItems())
        item->setChecked(false);
}

// setChecked does not emit clicked, so clearing the marks runs none of the selection handlers.
// _selection and the stored settings keep their values; the caller sets them.
void DM::uncheckGroupItems()
{
    _form->btn_allDevices->setChecked(false);
    _form->btn_unassigned_group->setChecked(false);
    for (GroupItemUI *item : std::as_const(_groupItems))
        item->setChecked(false);
    if (isHubMode())
        uncheckHubItems();
}

// Moves the check mark, the table page and _selection, but does not reload the device list; that
// is up to the caller. With null it just clears the marks.
void DM::selectHubItem(GroupItemUI *item)
{
    uncheckHubItems();
    if (!item)
        return;
    item->setChecked(true);
    _form->stkRight->setCurrentIndex(2);
    _selection = item->getIndex();
}

// Expects the check marks as a click leaves them, with the button already toggled, and stores the
// resulting selection. The device list is reloaded by the callers afterwards.
void DM::ui_setGroupItemChecked(QAbstractButton *button)
{
    auto *item = qobject_cast<GroupItemUI *>(button);
    if (!item)
        return;
    if (isHubMode()) {
        selectHubItem(item);
        return;
    }
    _form->stkRight->setCurrentIndex(1);
    _selection = item->getIndex();
    QStringList ids;
    // With several groups selectable, the marks are the selection, while _selection merely holds
    // the entry handled last, even if that click unchecked it.
    if (isMultiGroupSelect()) {
        _form->btn_allDevices->setChecked(false);
        _form->btn_unassigned_group->setChecked(false);
        for (const GroupItemUI *entry : std::as_const(_groupItems)) {
            if (entry->isChecked())
                ids.append(_entryId(entry));
        }
        // Unchecking the last group falls back to All Devices, which stores SelMode "0" itself.
        // The test of ids further down keeps "2" from overwriting it.
        if (ids.isEmpty())
            ui_onAllDevicesClicked();
    } else {
        // A click on the entry already selected has just toggled it off; clearing all marks and
        // checking it again keeps it selected.
        uncheckGroupItems();
        item->setChecked(true);
        ids.append(_entryId(item));
    }
    const QString joined = ids.join(QLatin1Char(','));
    qDebug() << "DM::ui_setGroupItemChecked selection" << joined;
    storeGroupListSetting(MySetting::SelIndexes, joined);
    if (!ids.isEmpty())
        storeGroupListSetting(MySetting::SelMode, QStringLiteral("2"));
}

void DM::selectGroupIndex(int index)
{
    if (_groupListEditMode)
        return;
    if (isHubMode()) {
        const QList<GroupItemUI *> entries = hubItems();
        const auto found = std::find_if(entries.cbegin(), entries.cend(), [index](const GroupItemUI *item) { return item->getIndex() == index; });
        if (found != entries.cend()) {
            selectHubItem(*found);
        } else {
            // The index is kept as the selection although no entry bears it, so no entry looks
            // checked.
            uncheckHubItems();
            _selection = index;
        }
        ui_refreshDeviceList(true);
        return;
    }
    const auto found = std::find_if(_groupItems.cbegin(), _groupItems.cend(),
                                    [index](const GroupItemUI *item) { return item->getIndex() == index; });
    if (found == _groupItems.cend()) {
        // No entry means no id to store, so the stored selection stays what it was.
        uncheckGroupItems();
        _selection = index;
        ui_refreshDeviceList(true);
        return;
    }
    // The other marks have to go before ui_setGroupItemChecked runs: with multi-selection on it
    // collects every checked entry, and earlier ones would be selected along with this one.
    uncheckGroupItems();
    (*found)->setChecked(true);
    ui_setGroupItemChecked(*found);
    ui_refreshDeviceList(true);
}

void DM::ui_onGroupItemClicked()
{
    if (_groupListEditMode)
        return;
    ui_setGroupItemChecked(qobject_cast<QAbstractButton *>(sender()));
    ui_refreshDeviceList(true);
}

// Clearing SelIndexes along with the new mode keeps the next rebuild from checking the groups
// selected before. The reload comes last, when _selection already has its new value.
void DM::_selectFixedGroupEntry(GroupItemUI *item, int selection)
{
    uncheckGroupItems();
    item->setChecked(true);
    _form->stkRight->setCurrentIndex(0);
    _selection = selection;
    storeGroupListSetting(MySetting::SelMode, selection == AllDevices ? QStringLiteral("0") : QStringLiteral("1"));
    storeGroupListSetting(MySetting::SelIndexes, QString());
    ui_refreshDeviceList(true);
}

void DM::ui_onAllDevicesClicked()
{
    _selectFixedGroupEntry(_form->btn_allDevices, AllDevices);
}

void DM::ui_onUnassignedDevicesClicked()
{
    _selectFixedGroupEntry(_form->btn_unassigned_group, UnassignedDevices);
}

void DM::on_cbMultiGroupSelect_clicked(bool checked)
{
    storeGroupListSetting(MySetting::MultiSelect, checked ? QStringLiteral("True") : QStringLiteral("False"));
    // Several groups may still be checked, and a single selection cannot show them, so the page
    // returns to All Devices. Switching multi-selection on leaves the selection alone.
    if (!checked)
        ui_onAllDevicesClicked();
}

void DM::groupActionsMenuMultiSelModeChanged(bool on)
{
    qDebug() << "DM::groupActionsMenuMultiSelModeChanged" << (on ? "true" : "false");
    on_cbMultiGroupSelect_clicked(on);
}

// Brings the page back to its stored selection. The hub view has none stored and starts at All
// Devices.
void DM::ui_resetUI()
{
    if (!_pageActive)
        return;
    qDebug() << "DM::ui_resetUI";
    if (isHubMode()) {
        rebuildZpLiveHubList(QString(), nullptr);
        on_btnAllZpLiveDevices_clicked(false);
        return;
    }
    // Has to run before the mode is examined, because it checks the stored groups and may set
    // _selection from them.
    ui_rebuildGroupList(QString());
    const QString mode = groupListSetting(MySetting::SelMode);
    qDebug().noquote() << "DM::ui_resetUI mode" << QStringLiteral("\"%1\"").arg(mode) << _selection;
    if (mode == QLatin1String("1")) {
        // Mode "2" counts only if a group is selected after the rebuild. When the stored groups
        // are gone or hidden and _selection is still negative, the last branch shows All Devices.
        ui_onUnassignedDevicesClicked();
    } else if (mode == QLatin1String("2") && _selection >= 0) {
        _form->btn_allDevices->setChecked(false);
        _form->btn_unassigned_group->setChecked(false);
        _form->stkRight->setCurrentIndex(1);
        ui_refreshDeviceList(true);
    } else {
        ui_onAllDevicesClicked();
    }
}

void DM::resetToAllDevices()
{
    clearPendingChanges();
    // Cleared before the rebuild, which would otherwise check the stored groups again and select
    // one of them.
    resetGroupListSelectionDefault();
    ui_rebuildGroupList(QString());
    // The rebuild does nothing while the overlay is open, and the old entries with their marks
    // then remain, so the marks are cleared separately.
    uncheckGroupItems();
    _form->btn_allDevices->setChecked(true);
    _form->stkRight->setCurrentIndex(0);
    _selection = AllDevices;
    ui_refreshDeviceList(false);
}

void DM::_handleSaveDataFinished(int error)
{
    // Both answers are taken before clearPendingChanges, since they are read from the lists of
    // pending changes.
    const bool groupsRemoved = !_removedGroups.isEmpty();
    const bool groupsAddedOrChanged = !_addedGroups.isEmpty() || !_changedGroups.isEmpty();
    clearPendingChanges();
    // A removed group shifts the index of each group behind it, so _selection might now point to a
    // different one. Falling back to All Devices avoids showing the wrong devices.
    if (error != 0 || groupsRemoved) {
        qDebug() << "DM::_handleSaveDataFinished reset ui";
        if (isHubMode()) {
            rebuildZpLiveHubList(QString(), nullptr);
            on_btnAllZpLiveDevices_clicked(false);
            return;
        }
        resetToAllDevices();
        return;
    }
    if (!groupsAddedOrChanged) {
        qDebug() << "DM::_handleSaveDataFinished refresh device list";
        // The groups are the same, but their totals may have changed, and with them an order by
        // total. The entries are therefore kept and just laid out again.
        if (!isHubMode())
            _groupListRelayout = true;
        ui_refreshDeviceList(false);
        return;
    }
    qDebug() << "DM::_handleSaveDataFinished group created or changed";
    // New or renamed groups need new entries. The selection is kept, unlike after a removal.
    ui_rebuildGroupList(QString());
    ui_refreshDeviceList(false);
}

// With multi-selection the names follow the display order, such as "North | South", and leave out
// hidden groups, as _collectCheckedGroups does with their devices.
QString DM::currentGroupTitle()
{
    if (_selection == AllDevices)
        return _form->btn_allDevices->name();
    if (_selection == UnassignedDevices)
        return _form->btn_unassigned_group->name();
    const QList<Group *> listed = groups();
    if (isMultiGroupSelect()) {
        QStringList names;
        for (const GroupItemUI *item : std::as_const(_groupItems)) {
            const int index = item->getIndex();
            if (item->isChecked() && !item->isHideMarked() && index >= 0 && index < listed.size())
                names.append(listed.at(index)->info()->value(Group::e_Name));
        }
        return names.join(QStringLiteral(" | "));
    }
    // selectGroupIndex can leave an index that no group has; the title is then empty.
    return _selection < listed.size() ? listed.at(_selection)->info()->value(Group::e_Name) : QString();
}

// The hub list.

void DM::_selectFixedHubEntry(GroupItemUI *item, int selection)
{
    // The status monitor belongs to a single hub's view, so it stops before the page turns to a
    // list that is not one hub's.
    stopHubStatusMonitor();
    uncheckHubItems();
    item->setChecked(true);
    _form->stkRight->setCurrentIndex(0);
    _selection = selection;
    ui_refreshDeviceList(true);
}

void DM::on_btnAllZpLiveDevices_clicked(bool)
{
    _selectFixedHubEntry(_form->btnAllZpLiveDevices, AllDevices);
}

void DM::on_btnUnassignedZpLiveDevies_clicked(bool)
{
    _selectFixedHubEntry(_form->btnUnassignedZpLiveDevies, UnassignedDevices);
}

void DM::ui_onZpLiveHubItemClicked()
{
    auto *item = qobject_cast<GroupItemUI *>(sender());
    if (!item)
        return;
    stopHubStatusMonitor();
    // Held through a QPointer, so it turns null when a rebuild of the hub list deletes the entry.
    _editedGroupItem = item;
    selectHubItem(item);
    ui_refreshDeviceList(true);
}

void DM::ui_onZpLiveHubItemEdit(int index)
{
    showGroupUI(index);
}

void DM::on_btnAddZpLiveHub_clicked(bool)
{
    ui_showGroupUI(-1);
}

bool DM::hubHasIdentifiedDevices(const QString &hub)
{
    if (!isHubMode())
        return false;
    const QList<Device *> members = devicesOfGroupOrHub(hub);
    // Devices refer to a hub by name, so a name can have members without the manager having such a
    // hub.
    if (members.isEmpty() || !findZpLiveHub(hub))
        return false;
    return std::any_of(members.cbegin(), members.cend(), [](const Device *device) { return isDeviceIdentified(device); });
}

// Entry requests.

void DM::ui_onGroupItemEdit(int index)
{
    if (_groupListEditMode)
        return;
    const auto found = std::find_if(_groupItems.cbegin(), _groupItems.cend(),
                                    [index](const GroupItemUI *item) { return item->getIndex() == index; });
    // An index without an entry clears the remembered one, so an entry from an earlier edit is not
    // mistaken for the current one.
    _editedGroupItem = found != _groupItems.cend() ? *found : nullptr;
    ui_showGroupUI(index);
}

// Serves groups and hubs alike, as groups() gives the list of the current view. If the name is
// gone by the time the user answers, nothing is requested.
void DM::_removeNamedGroup(const QString &name)
{
    if (!prompter()->question(this, QStringLiteral("Zelo Fleet Console"), message(78), tr("Yes"), tr("No")))
        return;
    // The list may have changed while the question was open: the group is looked up afterwards.
    const QList<Group *> listed = groups();
    const auto found = std::find_if(listed.cbegin(), listed.cend(),
                                    [&name](Group *group) { return group->info()->value(Group::e_Name) == name; });
    if (found == listed.cend())
        return;
    if (!requestRemoveGroup(*found))
        _showRefusedRequest();
}

void DM::ui_onGroupItemDelete(const QString &name)
{
    _removeNamedGroup(name);
}

void DM::ui_onZpLiveHubItemDelete(const QString &name)
{
    _removeNamedGroup(name);
}

// The group actions menu.

void DM::groupActionsMenuClicked(const QString &item)
{
    qDebug().noquote() << "DM::groupActionsMenuClicked" << QStringLiteral("\"%1\"").arg(item);
    if (item == QLatin1String("GroupActionsMenu::GroupAdd")) {
        ui_showGroupUI(-1);
    } else if (item == QLatin1String("GroupActionsMenu::GroupViewEdit")) {
        enterGroupListEditMode();
    } else if (item == QLatin1String("GroupActionsMenu::GroupViewCancelAllHidden")) {
        // The hidden ids are cleared first; the reset that follows rebuilds the entries from the
        // settings and so finds none to hide.
        storeGroupListSetting(MySetting::HideIndexes, QString());
        startGroupListReset(0);
    }
}

void DM::groupActionsMenuSortTypeChanged(int sortId)
{
    // The menu's id is stored less 2: NameDescending, 4, is stored as "2" and read back as 4.
    storeGroupListSetting(MySetting::SortType, QString::number(sortId - 2));
    // Without this mark the update would refresh the texts and leave the entries in their old
    // order.
    _groupListRelayout = true;
    ui_updateGroupListItems();
}

int DM::groupActionsMenuState(int which)
{
    switch (which) {
    case 0: return isMultiGroupSelect() ? 1 : 0;
    case 1: return groupListSetting(MySetting::SortType).toInt() + 2;
    // The hidden count dates from the last rebuild, which counts just the stored ids that matched
    // a group. Ten groups with three of them hidden give 7 here.
    case 2: return int(groups().size()) - _hiddenGroupCount;
    case 3: return _hiddenGroupCount;
    default: return 0;
    }
}
