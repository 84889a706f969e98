#pragma once

#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <QWidgetAction>

#include <memory>

#include "widgets/listmenubutton.h"

class QPushButton;

namespace Ui {
class RfidCredentialsActionsMenu;
}

// Which actions of the drop-down are enabled, or shown: the page's answer for an action id.
struct RfidActionPredicate
{
    bool (*function)(void *context, int id) = nullptr;
    void *context = nullptr;
};

// Who hears of a click on an action, with its id.
struct RfidActionChosen
{
    void (*function)(void *context, int id, bool checked) = nullptr;
    void *context = nullptr;
};

// The panel of the five actions on an RFID login list: import, load from the device, export,
// remove the list, clear the device's list.
class RfidCredentialsActionsMenu final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RfidCredentialsActionsMenu)

public:
    enum Action {
        e_Import = 0,
        e_LoadFromDevice = 1,
        e_Export = 2,
        e_RemoveList = 3,
        e_ClearDevice = 4,
        e_ActionCount = 5,
    };

    explicit RfidCredentialsActionsMenu(QWidget *parent = nullptr);
    ~RfidCredentialsActionsMenu() override;

    void setActionEnabled(int id, bool on);
    void setActionVisible(int id, bool on);
    QPushButton *actionButton(int id) const;

    RfidActionChosen clickNotification;

private Q_SLOTS:
    void on_btnImport_clicked(bool checked);
    void on_btnLoadFromRemote_clicked(bool checked);
    void on_btnExport_clicked(bool checked);
    void on_btnRemove_clicked(bool checked);
    void on_btnClearRemote_clicked(bool checked);

private:
    void clicked(int id, bool checked);

    std::unique_ptr<Ui::RfidCredentialsActionsMenu> _form;
};

namespace __RfidCredentialsActionsMenu {

// The drop-down's action: it holds the panel and hands the choice on only after the drop-down
// has closed. It belongs to no menu and goes once its choice was handed on, or with its menu when
// nothing was chosen.
class RfidCredentialsActionsAction final : public QWidgetAction
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RfidCredentialsActionsAction)

public:
    explicit RfidCredentialsActionsAction(const RfidActionChosen &chosen);
    ~RfidCredentialsActionsAction() override;

    void setActionEnabled(int id, bool on);
    void setActionVisible(int id, bool on);
    void reportChosen(int id, bool checked);
    RfidCredentialsActionsMenu *panel() const { return _panel; }
    static void triggerDeferred(void *context, int id, bool checked);

public Q_SLOTS:
    void slot_timeout();

private:
    RfidCredentialsActionsMenu *_panel = nullptr;
    RfidActionChosen _chosen;
};

// The layout of the drop-down: one action with the panel, sized by the shown actions.
class RfidCredentialsActionsMenuLayout final : public ListMenuButton::CustomLayout
{
public:
    static constexpr int FullHeight = 110;
    static constexpr int ActionHeight = 20;

    void setupMenu(QMenu *menu) override;
    // Steps that follow the page's state: enabled and shown actions and the menu's height.
    void applyPredicates(QMenu *menu) const;

    void (*bindMenu)(void *context, QMenu *menu) = nullptr;
    void *bindContext = nullptr;
    RfidActionChosen chosen;
    RfidActionPredicate enabled;
    RfidActionPredicate visible;
};

} // namespace __RfidCredentialsActionsMenu

// The drop-down button "RFID Login List" of the credentials page: the page says through two
// predicates which actions are enabled and shown, and receives the chosen action's key through
// onItemSelected, once the drop-down has closed.
class RfidCredentialsActionsButton final : public ListMenuButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RfidCredentialsActionsButton)

public:
    explicit RfidCredentialsActionsButton(QWidget *parent = nullptr);

    void setActionPredicates(const RfidActionPredicate &enabled, const RfidActionPredicate &visible);
    // Follows the page's state in an open drop-down; nothing when none is open.
    void refreshMenu();
    void selectAction(int id, bool checked);
    void bindMenu(QMenu *menu);
    QPoint menuPosition() const override;
    QMenu *openMenu() const { return _open; }
    // The key sent for an action id; empty for another id.
    static QString itemKey(int id);

public Q_SLOTS:
    void onMenuHide();

private:
    static void bindEntry(void *context, QMenu *menu);
    static void chosenEntry(void *context, int id, bool checked);

    __RfidCredentialsActionsMenu::RfidCredentialsActionsMenuLayout *_layout = nullptr;
    QPointer<QMenu> _open;
};
