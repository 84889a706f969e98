/*
 * Shows one group or hub for creation or editing and turns an accepted edit into requests to the
 * page. open() fixes the mode, the view and the old name that the later steps read, so it has to
 * run before the table or the OK button is used. A change of filter or search text rebuilds the
 * table from the page's devices, with the device's address, ID and membership kept in the check
 * cell. On OK, memberChanges() works out the devices' new texts from the rows through
 * memberText(). For an existing group they are sent at once; for a new one they wait in
 * _pendingAdds until addResultCallback() sees that the add succeeded.
 */
#include "pages/devicemanager/groupui.h"

#include <algorithm>

#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include "core/messages.h"
#include "device/device.h"
#include "device/devicevalues.h"
#include "pages/devicemanager/dm.h"
#include "storage/group.h"
#include "storage/zplivehub.h"
#include "ui_groupui.h"
#include "widgets/checkboxdelegate.h"

using Info = Device::DeviceInfo;

namespace {

const QString SenderName = QStringLiteral("Group");

// A row names its device by the address and ID it showed, never by the device's memory: a reload,
// a Sync or the backend's difference poll frees devices and makes new ones, which may get a freed
// address back. At OK the row is looked up among the devices listed then.
constexpr int AddressRole = Qt::UserRole;
constexpr int IdRole = Qt::UserRole + 1;
// Membership at the time the row was built. Once the device is gone it can no longer be asked, and
// this is what tells an unchecked row that meant "leave the group" from one that asked for
// nothing.
constexpr int WasMemberRole = Qt::UserRole + 2;

QString rowName(const QString &id, const QString &ip)
{
    // The two-argument arg() fills both places in one pass, so an ID that itself contains "%2" is
    // shown as it is.
    return QStringLiteral("%1 (%2)").arg(id, ip);
}

// Takes away the editable flag and leaves the others, so the item can still be selected. The
// caller owns it until QTableWidget::setItem() takes it over.
QTableWidgetItem *readOnlyItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

GroupUI::GroupUI(DM *page, QWidget *parent)
    : QWidget(parent)
    , _form(std::make_unique<Ui::GroupUI>())
    , _page(page)
{
    _form->setupUi(this);
    QTableWidget *table = _form->tableWidget;
    table->setStyleSheet(QStringLiteral("QTableView {   selection-color: black;   selection-background-color: #DEE3CB;   "
                                        "alternate-background-color: #E3EBF0;}"));
    table->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView {background: white;} QHeaderView::section{background-color: qlineargradient(spread:pad, "
                       "x1:1, y1:0, x2:1, y2:1, stop:0 #929497, stop:1 #929497);color: white;padding: 4px;border: 1px "
                       "solid white;}"));
    table->horizontalHeader()->show();
    table->setFocusPolicy(Qt::NoFocus);
    table->setColumnWidth(e_CheckColumn, 36);
    // The table does not take ownership of a column delegate; the panel as its parent deletes it.
    table->setItemDelegateForColumn(e_CheckColumn, new CheckBoxDelegate(this));
    _form->lineEdit_name->setMaxLength(NameLength);
    _form->lineEdit_description->setMaxLength(DescriptionLength);
}

// A waiting add holds this panel's bare address as its callback context. Clearing the completion
// keeps a late answer from calling into a deleted panel.
GroupUI::~GroupUI()
{
    for (const PendingAdd &pending : std::as_const(_pendingAdds))
        pending.request->completion = {};
}

// Reading membership, listing and sending changes must agree on the device field, so they all ask
// here.
int GroupUI::groupField() const
{
    return _hubView ? Info::e_Device_ZpLiveHub : Info::e_Device_Group;
}

// Matches a whole name, case-sensitively, against the name the group had in open(), not against
// what is typed in the name field now. A new group has no members, so create mode starts with
// every box empty.
bool GroupUI::isMember(const Device *device) const
{
    if (_isNew)
        return false;
    return DeviceValues::splitGroupList(device->getInfo(groupField())).contains(_oldName);
}

// With several groups allowed, checking "B" on a device of "A" gives "A | B", unchecking "B" there
// gives "A" again, and renaming "B" to "C" gives "A | C". With a hub the new name simply replaces
// the old text.
QString GroupUI::memberText(const QString &current, const QString &oldName, const QString &newName, bool checked,
                            bool hubView)
{
    if (hubView) {
        if (checked)
            return newName;
        // Unchecking clears the text only if it names this hub; a device that belongs to another
        // hub keeps its hub.
        return current == oldName ? QString() : current;
    }
    QStringList names = DeviceValues::splitGroupList(current);
    // For a new group oldName is empty, so a checked device skips the rename below and has the
    // name appended.
    const bool member = !oldName.isEmpty() && names.contains(oldName);
    if (!checked) {
        names.removeAll(oldName);
        return DeviceValues::joinGroupList(names);
    }
    if (member) {
        // Renamed in place: the device keeps its place among its other groups.
        QStringList renamed;
        for (const QString &name : std::as_const(names))
            DeviceValues::appendUniqueGroup(renamed, name == oldName ? newName : name);
        return DeviceValues::joinGroupList(renamed);
    }
    DeviceValues::appendUniqueGroup(names, newName);
    return DeviceValues::joinGroupList(names);
}

// The panel is reused, so everything kept from the last use is set again here, except the pending
// adds, which still wait for their answers.
void GroupUI::open(bool isNew, Group *group)
{
    // These four members are set before the filter slot runs further down, because the rebuild it
    // starts calls isMember() and groupField(), which read them.
    _isNew = isNew;
    _newGroup = isNew ? group : nullptr;
    _hubView = _page->isHubMode();
    _oldName = group ? group->info()->value(Group::e_Name) : QString();

    QComboBox *filter = _form->cbFilter;
    // Clearing and refilling the combo box moves its current index, and each move would rebuild
    // the table with a half-filled filter. The blocker lasts to the end of the method, which is
    // why the slot is called by hand below.
    const QSignalBlocker blocker(filter);
    filter->clear();
    if (_hubView) {
        filter->addItems({tr("All Devices"), tr("Devices of this Hub"), tr("Devices of other Hubs"), tr("Unassigned Devices"),
                          tr("Search")});
    } else {
        filter->addItems({tr("All Devices"), tr("Devices of this Group"), tr("Devices of other Groups"),
                          tr("Unassigned Devices"), tr("Search")});
    }
    if (isNew) {
        _form->label_Title->setText(_hubView ? tr("Create New Hub") : tr("Create New Group"));
        _form->lineEdit_name->clear();
        _form->lineEdit_description->clear();
    } else {
        _form->label_Title->setText((_hubView ? tr("Edit Hub") : tr("Edit Group")) + QStringLiteral(" - [") + _oldName +
                                    QStringLiteral("]"));
        _form->tableWidget->horizontalHeaderItem(e_GroupColumn)
            ->setText(_hubView ? tr("Hub") : Messages::getInstance()->get(55));
        _form->lineEdit_name->setText(_oldName);
        _form->lineEdit_description->setText(group ? group->info()->value(Group::e_Description) : QString());
    }
    filter->setCurrentIndex(e_AllDevices);
    on_cbFilter_currentIndexChanged(e_AllDevices);
    // The timer is bound to the panel and is dropped if the panel goes within the delay; the
    // QPointer covers the line edit itself.
    const QPointer<QLineEdit> name = _form->lineEdit_name;
    QTimer::singleShot(FocusDelayMs, this, [name] {
        if (name)
            name->setFocus();
    });
}

// Boxes are set from the devices' present membership, so ticks made since the last rebuild do not
// carry over to the new rows.
void GroupUI::rebuildDeviceTable()
{
    QTableWidget *table = _form->tableWidget;
    table->setRowCount(0);
    table->setCurrentIndex(QModelIndex());
    // With sorting on, setting the cell of the sort column could move the new row at once, and the
    // remaining setItem() calls would write into another row. It is switched back on once the rows
    // are complete, which sorts the table.
    table->setSortingEnabled(false);
    const int filter = _form->cbFilter->currentIndex();
    const QString search = _form->leContentSearch->text();
    for (Device *device : _page->devices()) {
        const bool member = isMember(device);
        const QString groupText = device->getInfo(groupField());
        const QString id = device->getInfo(Info::e_Device_ID);
        const QString name = device->getInfo(Info::e_Device_Name);
        const QString ip = device->getInfo(Info::e_Device_IP);
        bool listed = true;
        switch (filter) {
        case e_ThisGroup: listed = member; break;
        // A device in this group and in others counts as a member. While "A" is edited, a device
        // with "A | B" is listed under this group and not here.
        case e_OtherGroups: listed = !member && !groupText.isEmpty(); break;
        case e_Unassigned: listed = groupText.isEmpty(); break;
        case e_Search:
            // An empty search text lists every device, so choosing the search filter starts with
            // the full table.
            listed = search.isEmpty() || id.contains(search, Qt::CaseInsensitive) ||
                     name.contains(search, Qt::CaseInsensitive) || ip.contains(search, Qt::CaseInsensitive) ||
                     groupText.contains(search, Qt::CaseInsensitive);
            break;
        default: break;
        }
        if (!listed)
            continue;
        const int row = table->rowCount();
        table->insertRow(row);
        auto *check = readOnlyItem(QString());
        // An unset check state reads back as 0, which is Qt::Unchecked, so non-members need no
        // value.
        if (member)
            check->setData(Qt::CheckStateRole, Qt::Checked);
        check->setTextAlignment(Qt::AlignCenter);
        // Address, ID and membership all go on the check cell, so memberChanges() needs just that
        // cell of a row, however the table is sorted.
        check->setData(AddressRole, ip);
        check->setData(IdRole, id);
        check->setData(WasMemberRole, member);
        table->setItem(row, e_CheckColumn, check);
        table->setItem(row, e_IdColumn, readOnlyItem(id));
        table->setItem(row, e_NameColumn, readOnlyItem(name));
        table->setItem(row, e_IpColumn, readOnlyItem(ip));
        table->setItem(row, e_GroupColumn, readOnlyItem(groupText));
        table->setColumnWidth(e_IpColumn, 100);
    }
    table->setSortingEnabled(true);
    // Rows appended one by one leave the view where the last one went in.
    table->scrollToTop();
}

void GroupUI::on_cbFilter_currentIndexChanged(int index)
{
    {
        // Without the blocker, clearing a filled search field would rebuild the table through
        // textChanged, and the call below would rebuild it a second time.
        const QSignalBlocker blocker(_form->leContentSearch);
        _form->leContentSearch->clear();
    }
    _form->leContentSearch->setVisible(index == e_Search);
    rebuildDeviceTable();
}

void GroupUI::on_leContentSearch_textChanged(const QString &)
{
    rebuildDeviceTable();
}

// The panel may be deleted while the prompt is open. After this call a caller either returns or
// checks a QPointer to the panel before it touches a member.
void GroupUI::warn(const QString &text)
{
    _page->showEditorWarning(this, text);
}

namespace {

// The listed devices by address, the manager's one key: the first device of each address, as
// the manager's own look-up answers.
class ListedDevices
{
public:
    explicit ListedDevices(const QList<Device *> &devices)
    {
        _byAddress.reserve(devices.size());
        for (Device *device : devices) {
            const QString ip = device->getInfo(Info::e_Device_IP);
            // QHash::insert() would replace an earlier entry; the test keeps the first device of
            // an address.
            if (!_byAddress.contains(ip))
                _byAddress.insert(ip, device);
        }
    }
    // The device a row or a kept change names, or null when it is gone (or its address now
    // belongs to another device).
    Device *find(const QString &ip, const QString &id) const
    {
        Device *device = _byAddress.value(ip);
        return device && device->getInfo(Info::e_Device_ID) == id ? device : nullptr;
    }

private:
    // These are bare pointers, so a map serves the call that built it and is not kept: a later
    // reload may free the devices.
    QHash<QString, Device *> _byAddress;
};

} // namespace

// Works in two passes: the rows in the table first, then, if the name changed, the members that
// have no row. If "A" has three members, the search shows one of them and "A" becomes "B", the
// first pass yields one change and the second the other two.
QList<GroupUI::MemberChange> GroupUI::memberChanges(const QString &newName, QStringList *gone) const
{
    QList<MemberChange> changes;
    QSet<const Device *> handled;
    const QList<Device *> devices = _page->deviceList();
    const ListedDevices listed(devices);
    const QTableWidget *table = _form->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *check = table->item(row, e_CheckColumn);
        if (!check)
            continue;
        const QString ip = check->data(AddressRole).toString();
        const QString id = check->data(IdRole).toString();
        const bool checked = check->data(Qt::CheckStateRole).toInt() == Qt::Checked;
        Device *device = listed.find(ip, id);
        if (!device) {
            // Only a row that asked for something is worth a word.
            if (checked || check->data(WasMemberRole).toBool())
                gone->append(rowName(id, ip));
            continue;
        }
        const bool member = isMember(device);
        // Neither a member nor checked: the row asks for nothing.
        if (!checked && !member)
            continue;
        // Recorded for unchecked members too; otherwise the rename pass below would put a device
        // that was just taken out back in under the new name.
        handled.insert(device);
        const QString current = device->getInfo(groupField());
        const QString text = memberText(current, _isNew ? QString() : _oldName, newName, checked, _hubView);
        // A member that stays in a group with an unchanged name normally keeps its text, so
        // changing just the description sends no device request.
        if (text != current)
            changes.append({ip, id, text});
    }
    // Members the filter hid follow a new name.
    if (!_isNew && !_oldName.isEmpty() && newName != _oldName) {
        for (Device *device : devices) {
            if (handled.contains(device) || !isMember(device))
                continue;
            changes.append({device->getInfo(Info::e_Device_IP), device->getInfo(Info::e_Device_ID),
                            memberText(device->getInfo(groupField()), _oldName, newName, true, _hubView)});
        }
    }
    return changes;
}

// Builds its own look-up instead of taking devices from memberChanges(), since for a new group it
// runs when the add is answered, and devices may have come and gone by then.
void GroupUI::queueMemberChanges(const QList<MemberChange> &changes, QStringList *gone)
{
    const ListedDevices listed(_page->deviceList());
    for (const MemberChange &change : changes) {
        if (Device *device = listed.find(change.ip, change.id))
            _page->requestDeviceInfoChange(device, groupField(), change.text);
        else
            gone->append(rowName(change.id, change.ip));
    }
}

QString GroupUI::goneText(const QStringList &gone)
{
    return tr("These devices are no longer listed and were left unchanged: %1").arg(gone.join(QStringLiteral(", ")));
}

// A completion is a plain function with a context pointer, hence the static method. The request's
// address picks the right entry when several adds are waiting.
void GroupUI::addResultCallback(void *context, DeviceManager::Result *result)
{
    auto *panel = static_cast<GroupUI *>(context);
    if (!panel || !result)
        return;
    const auto it = std::find_if(panel->_pendingAdds.begin(), panel->_pendingAdds.end(),
                                 [result](const PendingAdd &pending) { return pending.request.data() == result; });
    if (it == panel->_pendingAdds.end())
        return;
    // The entry is taken out before the result code is looked at, so a failed add drops its member
    // changes as well.
    const QList<MemberChange> changes = std::move(it->changes);
    panel->_pendingAdds.erase(it);
    if (result->code != DeviceManager::e_Done)
        return;
    QStringList gone;
    panel->queueMemberChanges(changes, &gone);
    // The editor may be closed by now, and a dialog here would run inside the manager's work:
    // the page's status line says it.
    if (!gone.isEmpty())
        panel->_page->ui_showStatusMessage(goneText(gone), true);
}

// The name alone is not enough: the group found must also be of the kind, hub or group, that the
// panel was opened for.
Group *GroupUI::listedGroup() const
{
    Group *group = _oldName.isEmpty() ? nullptr : _page->findGroup(_oldName);
    return group && ZpLiveHub::isHub(group) == _hubView ? group : nullptr;
}

void GroupUI::on_btn_ok_clicked()
{
    Group *group = _isNew ? _newGroup : listedGroup();
    if (!group) {
        if (_isNew)
            return;
        // Nothing is left to change: the panel says so and closes.
        // The warning is a prompt: the panel closes only if it outlived it.
        const QPointer<GroupUI> self(this);
        warn(_hubView ? tr("The hub no longer exists.") : tr("The group no longer exists."));
        if (self)
            Q_EMIT myClose(SenderName, false);
        return;
    }
    const QString name = _form->lineEdit_name->text();
    const QString description = _form->lineEdit_description->text();
    // Trimming serves the emptiness test; a name with blanks around it is sent as typed.
    if (name.trimmed().isEmpty()) {
        warn(tr("Group Name field empty."));
        return;
    }
    // The bar separates the names in a device's group text, so a name holding one would read back
    // as two groups.
    if (name.contains(QLatin1Char('|'))) {
        warn(Messages::getInstance()->get(84));
        return;
    }
    // An edit that keeps its name would find the group itself, so the look-up runs only for a new
    // or changed name.
    if ((_isNew || name != _oldName) && _page->containsGroup(name)) {
        warn(tr("Group already exists."));
        return;
    }
    QStringList gone;
    if (_isNew) {
        group->setInfoValue(Group::e_Name, name);
        group->setInfoValue(Group::e_Description, description);
        const DeviceManager::pResult request = _page->requestAddGroup(group);
        // A refused request leaves the panel open with _newGroup still set, so the user can press
        // OK again.
        if (!request) {
            warn(_page->refusedRequestText());
            return;
        }
        // The entry is stored before the completion is set, because addResultCallback() ignores a
        // result it finds no entry for.
        _pendingAdds.append({request, memberChanges(name, &gone)});
        request->completion = {&GroupUI::addResultCallback, this};
    } else {
        // The edit goes into a clone; the listed group itself is not written here.
        const DeviceManager::pGroupChanges changes(group->info()->clone());
        changes->setValue(Group::e_Name, name);
        changes->setValue(Group::e_Description, description);
        if (!_page->requestChangeGroup(group, changes)) {
            warn(_page->refusedRequestText());
            return;
        }
        // Comes after the group's own request was accepted: if that is refused, no device is sent
        // a name the group does not get.
        queueMemberChanges(memberChanges(name, &gone), &gone);
    }
    // The panel closes first, so the page has taken a new group back before the warning's
    // prompt runs; nothing here is touched after the prompt.
    const QPointer<GroupUI> self(this);
    Q_EMIT myClose(SenderName, true);
    if (self && !gone.isEmpty())
        _page->showEditorWarning(_page, goneText(gone));
}

void GroupUI::on_btn_cancel_clicked()
{
    Q_EMIT myClose(SenderName, false);
}
