/*
 * Builds the group list's drop-down and turns clicks in it into the button's signals.
 * setMenuLayout gives the button a layout, whose setupMenu fills a menu with one
 * GroupActionsAction that carries a GroupActionsMenu widget. A click goes from the widget through
 * clickFunction to the action, which queues the choice; it then reaches _chosen on the button, and
 * that emits the signals. The optional state query is shared by layout and button and is asked by
 * number: 0 for multiple selection, 1 for the current sort, 2 for whether a run of items is
 * enabled, 3 for the hidden count.
 */
#include "pages/devicemanager/groupactionsbutton.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include "core/messages.h"
#include "ui_groupactionsmenu.h"

namespace {

// ArrowStyle is initialised from this string, so this one must stay defined first in the same
// file.
const QString PlainStyle = QStringLiteral(
    "QPushButton{padding-left: 6px; text-align: left; color: rgb(60,60,60); background-color: transparent; border: none;}"
    "QPushButton:hover{color: rgb(255,255,255); background-color: rgb(87,125,159);}"
    "QPushButton:disabled{color: rgb(190,190,190);}");
// The direction of the active name or quantity sort: down while unchecked, up while checked.
const QString ArrowStyle = PlainStyle
    + QStringLiteral("QPushButton{image: url(:/icons/icons/arrow_down2.png); image-position: right; padding-right: 6px;}"
                     "QPushButton:checked{image: url(:/icons/icons/arrow_up2.png);}");

constexpr int IconSize = 18;

// Relies on the enum keeping its sort ids in one unbroken run between these two.
bool isSortId(int id)
{
    return id >= GroupActionsMenu::e_SortByDatabase && id <= GroupActionsMenu::e_SortByManual;
}

} // namespace

// The drop-down widget.

GroupActionsMenu::GroupActionsMenu(QWidget *parent)
    : QWidget(parent)
    , _form(std::make_unique<Ui::GroupActionsMenu>())
{
    _form->setupUi(this);
    setFixedHeight(Height);
    auto *mark = new QLabel(_form->btnMultiSelection);
    mark->setPixmap(QPixmap(QStringLiteral(":/icons/icons/multiple_selection.png"))
                        .scaled(IconSize, IconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    mark->setFixedSize(24, IconSize);
    mark->setStyleSheet(QStringLiteral("padding-left: 6px;"));
    mark->setAlignment(Qt::AlignCenter);
    // A layout on the button itself holds the mark at the left edge; the stretch takes up the rest
    // of the width.
    auto *markLayout = new QHBoxLayout(_form->btnMultiSelection);
    markLayout->setContentsMargins(0, 0, 0, 0);
    markLayout->addWidget(mark);
    markLayout->addStretch();
    // The text starts after the mark placed inside the button.
    _form->btnMultiSelection->setStyleSheet(_form->btnMultiSelection->styleSheet()
                                            + QStringLiteral("QPushButton{padding-left: 30px;}"));
    _form->btnSortByName->setStyleSheet(PlainStyle);
    _form->btnSortByTotal->setStyleSheet(PlainStyle);
    _form->btnGroupViewCancelAllHidden->setText(Messages::getInstance()->get(177));
}

GroupActionsMenu::~GroupActionsMenu() = default;

// The two directions of the name sort share a button, as do those of the quantity sort, so one
// button can answer to two ids. Unknown ids give null, which setItemEnabled ignores.
QPushButton *GroupActionsMenu::itemButton(int id) const
{
    switch (id) {
    case e_AddGroup: return _form->btnAddGroup;
    case e_MultiSelection: return _form->btnMultiSelection;
    case e_SortByDatabase: return _form->btnSortByDatabase;
    case e_SortByName:
    case e_SortByNameReverse: return _form->btnSortByName;
    case e_SortByTotalDesc:
    case e_SortByTotalAsc: return _form->btnSortByTotal;
    case e_SortByManual: return _form->btnSortByManual;
    case e_GroupViewEdit: return _form->btnGroupViewEdit;
    case e_GroupViewCancelAllHidden: return _form->btnGroupViewCancelAllHidden;
    default: return nullptr;
    }
}

// Shows one sort as active: everything is cleared first, then the matching button is marked. An id
// that is no sort leaves none marked. setChecked does not emit clicked, so calling this from a
// click handler reports nothing a second time.
void GroupActionsMenu::setSortType(int sortId)
{
    _form->btnSortByName->setStyleSheet(PlainStyle);
    _form->btnSortByTotal->setStyleSheet(PlainStyle);
    for (QPushButton *button : {_form->btnSortByDatabase, _form->btnSortByManual, _form->btnSortByName, _form->btnSortByTotal})
        button->setChecked(false);
    switch (sortId) {
    case e_SortByDatabase: _form->btnSortByDatabase->setChecked(true); break;
    case e_SortByName:
    case e_SortByNameReverse:
        _form->btnSortByName->setStyleSheet(ArrowStyle);
        // The checked state stores the direction, which the click handler turns back into an id:
        // checked is e_SortByName, unchecked is e_SortByNameReverse.
        _form->btnSortByName->setChecked(sortId == e_SortByName);
        break;
    case e_SortByTotalDesc:
    case e_SortByTotalAsc:
        _form->btnSortByTotal->setStyleSheet(ArrowStyle);
        _form->btnSortByTotal->setChecked(sortId == e_SortByTotalDesc);
        break;
    case e_SortByManual: _form->btnSortByManual->setChecked(true); break;
    default: break;
    }
}

void GroupActionsMenu::setItemEnabled(int id, bool enabled)
{
    if (QPushButton *button = itemButton(id))
        button->setEnabled(enabled);
}

// Only two items take a value: multiple selection reads it as on or off, the hidden-groups item as
// a count. Other ids are ignored.
void GroupActionsMenu::setItemValue(int id, int value)
{
    if (id == e_MultiSelection) {
        _form->btnMultiSelection->setChecked(value != 0);
    } else if (id == e_GroupViewCancelAllHidden) {
        const QString text = Messages::getInstance()->get(177);
        // Built from the message each time, so counts never pile up: 3 appends " (3)", 0 restores
        // the bare text.
        _form->btnGroupViewCancelAllHidden->setText(value != 0 ? text + QStringLiteral(" (%1)").arg(value) : text);
    }
}

void GroupActionsMenu::_clicked(int id, bool checked)
{
    if (clickFunction)
        clickFunction(clickReceiver, id, checked);
}

void GroupActionsMenu::on_btnAddGroup_clicked(bool checked)
{
    _clicked(e_AddGroup, checked);
}

void GroupActionsMenu::on_btnMultiSelection_clicked(bool checked)
{
    _clicked(e_MultiSelection, checked);
}

void GroupActionsMenu::on_btnSortByDatabase_clicked(bool checked)
{
    // A click may have unchecked the button if this sort was already active; setSortType checks it
    // again.
    setSortType(e_SortByDatabase);
    _clicked(e_SortByDatabase, checked);
}

void GroupActionsMenu::on_btnSortByName_clicked(bool checked)
{
    if (!clickFunction)
        return;
    // checked is the state after the click. Clicking while e_SortByName is active unchecks the
    // button and gives e_SortByNameReverse; the next click gives e_SortByName again.
    const int id = checked ? e_SortByName : e_SortByNameReverse;
    setSortType(id);
    _clicked(id, checked);
}

void GroupActionsMenu::on_btnSortByTotal_clicked(bool checked)
{
    if (!clickFunction)
        return;
    // Works as for the name: checked means descending, so a click during a descending sort
    // switches to ascending.
    const int id = checked ? e_SortByTotalDesc : e_SortByTotalAsc;
    setSortType(id);
    _clicked(id, checked);
}

void GroupActionsMenu::on_btnSortByManual_clicked(bool checked)
{
    setSortType(e_SortByManual);
    _clicked(e_SortByManual, checked);
}

void GroupActionsMenu::on_btnGroupViewEdit_clicked(bool checked)
{
    _clicked(e_GroupViewEdit, checked);
}

void GroupActionsMenu::on_btnGroupViewCancelAllHidden_clicked(bool checked)
{
    _clicked(e_GroupViewCancelAllHidden, checked);
}

// The action.

GroupActionsAction::GroupActionsAction(const GroupActionsChoice &choice, int sortId, QObject *parent)
    : QWidgetAction(parent)
    , _dropDown(new GroupActionsMenu)
    , _choice(choice)
{
    // Set before the action is shown, so the widget opens with the active sort already marked.
    _dropDown->setSortType(sortId);
    _dropDown->clickFunction = &GroupActionsAction::clickEntry;
    // A plain pointer is enough here: the widget is the action's default widget and is deleted
    // with it.
    _dropDown->clickReceiver = this;
    setDefaultWidget(_dropDown);
}

// The default widget goes with the action.
GroupActionsAction::~GroupActionsAction() = default;

void GroupActionsAction::clickEntry(void *receiver, int id, bool checked)
{
    static_cast<GroupActionsAction *>(receiver)->onItemClicked(id, checked);
}

void GroupActionsAction::onItemClicked(int id, bool checked)
{
    // A sort choice leaves the menu open, so the direction can be switched again. Any other choice
    // hides the item and closes the menu on a later event loop pass, once the click handler has
    // returned.
    if (!isSortId(id)) {
        setVisible(false);
        QTimer::singleShot(0, this, &GroupActionsAction::slot_timeout);
    }
    // The menu, and this action with it, may be gone by then: the choice travels on its own,
    // bound to the object it is for.
    const GroupActionsChoice choice = _choice;
    // Only multiple selection reports its real state. The others pass true, so a click that
    // unchecks the name button arrives as e_SortByNameReverse with true.
    const bool flag = id == GroupActionsMenu::e_MultiSelection ? checked : true;
    if (!choice.function || !choice.guard)
        return;
    // With the guard as context object, Qt drops the call if the guard is destroyed first. The
    // lambda holds copies and never touches this action.
    QTimer::singleShot(0, choice.guard.data(), [choice, id, flag] { choice.function(choice.context, id, flag); });
}

void GroupActionsAction::slot_timeout()
{
    qDebug() << "GroupActionsAction::slot_timeout" << (ListMenuButton::sendEscape(_dropDown) ? "true" : "false");
}

// The layout.

namespace __GroupActionsMenu {

GroupActionsMenuLayout::GroupActionsMenuLayout(bool multipleSelection, int sortId, const GroupActionsStateQuery &state)
    : state(state)
    , sortId(sortId)
    , multipleSelection(multipleSelection)
{
}

// Runs for a menu being built and asks the state then, so the items match the page at that moment.
// Without a state query the stored sortId is used and the items keep their initial enabled state.
void GroupActionsMenuLayout::setupMenu(QMenu *menu)
{
    if (state.isSet())
        sortId = state(1);
    // The menu is the parent, so the action and its drop-down widget go with it.
    auto *action = new GroupActionsAction(choice, sortId, menu);
    action->setIconVisibleInMenu(false);
    menu->addAction(action);
    if (state.isSet()) {
        GroupActionsMenu *dropDown = action->dropDown();
        // Walks the ids rather than the buttons; a shared button is simply disabled twice.
        if (state(2) == 0) {
            for (int id = GroupActionsMenu::e_SortByDatabase; id <= GroupActionsMenu::e_GroupViewEdit; ++id)
                dropDown->setItemEnabled(id, false);
        }
        // The count decides both look and use: 3 shows " (3)" after the text, while 0 disables the
        // item.
        const int hidden = state(3);
        if (hidden != 0)
            dropDown->setItemValue(GroupActionsMenu::e_GroupViewCancelAllHidden, hidden);
        else
            dropDown->setItemEnabled(GroupActionsMenu::e_GroupViewCancelAllHidden, false);
        dropDown->setItemValue(GroupActionsMenu::e_MultiSelection, state(0));
    }
    // Called last, so the receiver gets a menu that is already filled.
    if (menuCreated)
        menuCreated(menuCreatedContext, menu);
}

} // namespace __GroupActionsMenu

using __GroupActionsMenu::GroupActionsMenuLayout;

// The button.

GroupActionsButton::GroupActionsButton(QWidget *parent)
    : ListMenuButton(parent)
{
}

// The layout is the base's to delete; nothing of the button's own outlives it.
GroupActionsButton::~GroupActionsButton() = default;

// Can be called again to replace the layout; the new one is fully set up before it takes the old
// one's place.
void GroupActionsButton::setMenuLayout(bool multipleSelection, int sortId, const GroupActionsStateQuery &state)
{
    auto *menuLayout = new GroupActionsMenuLayout(multipleSelection, sortId, state);
    // The button is both the context and the guard, so a queued choice dies with the button.
    menuLayout->choice = {&GroupActionsButton::menuActionCallback, this, this};
    menuLayout->menuCreated = &GroupActionsButton::prepareMenu;
    menuLayout->menuCreatedContext = this;
    // The base's pointer is switched before the old layout is deleted, so it never points at a
    // deleted object. _layout below must follow it, because _chosen writes through it.
    delete std::exchange(layout, menuLayout);
    _layout = menuLayout;
    _state = state;
    _sortId = sortId;
}

QPoint GroupActionsButton::menuPosition() const
{
    // Measured from the button's top-left corner: a button 100 wide and 30 high gives (82, 30),
    // just below it and 18 short of its right edge.
    return {width() - 18, height()};
}

// Static because the layout calls it through a plain function pointer; the button comes back in as
// the context.
void GroupActionsButton::prepareMenu(void *context, QMenu *menu)
{
    auto *button = static_cast<GroupActionsButton *>(context);
    connect(menu, &QMenu::aboutToHide, button, &GroupActionsButton::onMenuHide);
    button->_open = menu;
}

void GroupActionsButton::onMenuHide()
{
    qDebug() << "GroupActionsButton::onMenuHide";
}

// These texts are what onItemSelected sends, so they are identifiers and not captions: they are
// not translated, and changing one breaks any receiver that compares it. An unknown id gives an
// empty string, on which _chosen stops.
QString GroupActionsButton::itemText(int id)
{
    switch (id) {
    case GroupActionsMenu::e_AddGroup: return QStringLiteral("GroupActionsMenu::GroupAdd");
    case GroupActionsMenu::e_MultiSelection: return QStringLiteral("GroupActionsMenu::MultiSelection");
    case GroupActionsMenu::e_SortByDatabase: return QStringLiteral("GroupActionsMenu::SortByDatabase");
    case GroupActionsMenu::e_SortByName: return QStringLiteral("GroupActionsMenu::SortByName");
    case GroupActionsMenu::e_SortByNameReverse: return QStringLiteral("GroupActionsMenu::SortByNameReverse");
    case GroupActionsMenu::e_SortByTotalDesc: return QStringLiteral("GroupActionsMenu::SortByTotalDesc");
    case GroupActionsMenu::e_SortByTotalAsc: return QStringLiteral("GroupActionsMenu::SortByTotalAsc");
    case GroupActionsMenu::e_SortByManual: return QStringLiteral("GroupActionsMenu::SortByManual");
    case GroupActionsMenu::e_GroupViewEdit: return QStringLiteral("GroupActionsMenu::GroupViewEdit");
    case GroupActionsMenu::e_GroupViewCancelAllHidden: return QStringLiteral("GroupActionsMenu::GroupViewCancelAllHidden");
    default: return {};
    }
}

void GroupActionsButton::menuActionCallback(void *context, int id, bool flag)
{
    static_cast<GroupActionsButton *>(context)->_chosen(id, flag);
}

void GroupActionsButton::_chosen(int id, bool flag)
{
    qDebug() << "GroupActionsButton::menuActionCallback" << id << (flag ? "true" : "false");
    // Asked before any signal goes out, since a receiver may change the state. Without a state
    // query, 2 stands for the current sort.
    const int current = _state.isSet() ? _state(1) : 2;
    const QString text = itemText(id);
    if (text.isEmpty())
        return;
    // Announced only on a real change: with state(0) at 1, a flag of true emits nothing here.
    if (id == GroupActionsMenu::e_MultiSelection && _state.isSet() && flag != (_state(0) != 0))
        Q_EMIT multipleSelectionModeChanged(flag);
    if (isSortId(id) && id != current) {
        // The stored ids are updated before the signal, so a receiver that opens the menu again
        // already finds the new sort in the layout.
        _sortId = id;
        if (_layout)
            _layout->sortId = id;
        Q_EMIT sortTypeChanged(id);
    }
    // Sent for every known id, after the more specific signals and even when nothing changed:
    // choosing the sort that is already active emits this alone.
    Q_EMIT onItemSelected(text);
}
