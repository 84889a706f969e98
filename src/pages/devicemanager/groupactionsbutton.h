#pragma once

#include <QPointer>
#include <QWidget>
#include <QWidgetAction>

#include <memory>

#include "widgets/listmenubutton.h"

#include <QMenu>

namespace Ui {
class GroupActionsMenu;
}

// The page's answer for one code of the group actions menu: 0 multiple selection is on (0/1),
// 1 the current sort id (2..7), 2 the visible and 3 the hidden groups.
struct GroupActionsStateQuery
{
    int (*function)(void *context, int code) = nullptr;
    void *context = nullptr;

    bool isSet() const { return function != nullptr; }
    int operator()(int code) const { return function(context, code); }
};

// Who hears of a chosen action, with its id and flag, one event-loop pass after the click.
// guard is the object the context belongs to: a choice that arrives after it went is dropped.
struct GroupActionsChoice
{
    void (*function)(void *context, int id, bool flag) = nullptr;
    void *context = nullptr;
    QPointer<QObject> guard;
};

// The drop-down of the group list's options button: add a group, multiple selection, the four
// sort orders (name and quantity with a direction), edit view and cancel all hidden.
class GroupActionsMenu final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GroupActionsMenu)

public:
    enum Action {
        e_AddGroup = 0,
        e_MultiSelection = 1,
        e_SortByDatabase = 2,
        e_SortByName = 3,
        e_SortByNameReverse = 4,
        e_SortByTotalDesc = 5,
        e_SortByTotalAsc = 6,
        e_SortByManual = 7,
        e_GroupViewEdit = 8,
        e_GroupViewCancelAllHidden = 9,
    };
    static constexpr int Width = 240;
    static constexpr int Height = 210;

    explicit GroupActionsMenu(QWidget *parent = nullptr);
    ~GroupActionsMenu() override;

    // Shows the sort in force: a check on Default or Manual, an arrow on name or quantity.
    void setSortType(int sortId);
    void setItemEnabled(int id, bool enabled);
    // 1: the multiple-selection check; 9: the hidden count after "Cancel All Hidden".
    void setItemValue(int id, int value);
    // The widget of an action id, null for another id.
    QPushButton *itemButton(int id) const;

    // Where clicks go: the action that shows this widget.
    void (*clickFunction)(void *receiver, int id, bool checked) = nullptr;
    void *clickReceiver = nullptr;

private Q_SLOTS:
    void on_btnAddGroup_clicked(bool checked);
    void on_btnMultiSelection_clicked(bool checked);
    void on_btnSortByDatabase_clicked(bool checked);
    void on_btnSortByName_clicked(bool checked);
    void on_btnSortByTotal_clicked(bool checked);
    void on_btnSortByManual_clicked(bool checked);
    void on_btnGroupViewEdit_clicked(bool checked);
    void on_btnGroupViewCancelAllHidden_clicked(bool checked);

private:
    void _clicked(int id, bool checked);

    std::unique_ptr<Ui::GroupActionsMenu> _form;
};

// The one action of the drop-down, carrying the widget. A choice that is no sort closes the
// menu; every choice is handed on one event-loop pass later, after the click is done.
class GroupActionsAction final : public QWidgetAction
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GroupActionsAction)

public:
    GroupActionsAction(const GroupActionsChoice &choice, int sortId, QObject *parent);
    ~GroupActionsAction() override;

    GroupActionsMenu *dropDown() const { return _dropDown; }
    void onItemClicked(int id, bool checked);

public Q_SLOTS:
    void slot_timeout();

private:
    static void clickEntry(void *receiver, int id, bool checked);

    GroupActionsMenu *_dropDown = nullptr;
    GroupActionsChoice _choice;
};

namespace __GroupActionsMenu {

// Fills each new menu with a fresh action and sets it up from the page's answers.
class GroupActionsMenuLayout final : public ListMenuButton::CustomLayout
{
public:
    GroupActionsMenuLayout(bool multipleSelection, int sortId, const GroupActionsStateQuery &state);

    void setupMenu(QMenu *menu) override;

    GroupActionsStateQuery state;
    int sortId = 2;
    // Given at creation and kept; the menu asks the page instead.
    bool multipleSelection = false;
    GroupActionsChoice choice;
    void (*menuCreated)(void *context, QMenu *menu) = nullptr;
    void *menuCreatedContext = nullptr;
};

} // namespace __GroupActionsMenu

// The group list's options button. It keeps no state of the page but the sort id: each menu is
// made from the page's answers, and a choice comes back as sortTypeChanged or
// multipleSelectionModeChanged first (when it changes something) and then onItemSelected with
// its "GroupActionsMenu::..." text.
class GroupActionsButton final : public ListMenuButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GroupActionsButton)

public:
    explicit GroupActionsButton(QWidget *parent = nullptr);
    ~GroupActionsButton() override;

    // Replaces the menu layout; the page calls it once with its stored settings.
    void setMenuLayout(bool multipleSelection, int sortId, const GroupActionsStateQuery &state);
    QPoint menuPosition() const override;
    int sortType() const { return _sortId; }
    QMenu *openMenu() const { return _open; }
    // The text a choice is reported with; empty for an id that is no action.
    static QString itemText(int id);
    static void menuActionCallback(void *context, int id, bool flag);
    static void prepareMenu(void *context, QMenu *menu);

Q_SIGNALS:
    void multipleSelectionModeChanged(bool on);
    void sortTypeChanged(int sortId);

public Q_SLOTS:
    void onMenuHide();

private:
    void _chosen(int id, bool flag);

    int _sortId = 2;
    __GroupActionsMenu::GroupActionsMenuLayout *_layout = nullptr;
    QPointer<QMenu> _open;
    GroupActionsStateQuery _state;
};
