/*
 * Carries a click in the drop-down's panel to the button's onItemSelected signal, but only after
 * the menu was told to close. setActionPredicates installs a layout that builds a fresh action and
 * panel for each menu it sets up, then applies the page's answers to it. A click hides the action,
 * which marks it as chosen, and the id later travels through chosenEntry and selectAction to
 * become a string key. Meanwhile the button tracks the open menu so that refreshMenu can reapply
 * the answers. The pieces are linked by function pointers with a raw context, so a context must
 * outlive its holder.
 */
#include "credentials/rfidcredentialsactionsbutton.h"

#include <QMenu>
#include <QTimer>

#include "core/singleshotcallback.h"
#include "ui_rfidcredentialsactionsmenu.h"

RfidCredentialsActionsMenu::RfidCredentialsActionsMenu(QWidget *parent)
    : QWidget(parent)
    , _form(std::make_unique<Ui::RfidCredentialsActionsMenu>())
{
    // setupUi also connects the on_<object>_clicked slots by name, so renaming a button in the
    // form or its slot here breaks the link without a compile error.
    _form->setupUi(this);
}

// Defaulted here rather than in the header, because the unique_ptr needs the complete form type to
// delete it.
RfidCredentialsActionsMenu::~RfidCredentialsActionsMenu() = default;

QPushButton *RfidCredentialsActionsMenu::actionButton(int id) const
{
    // An unknown id gives null, which the two setters below test for, so they ignore such ids.
    switch (id) {
    case e_Import: return _form->btnImport;
    case e_LoadFromDevice: return _form->btnLoadFromRemote;
    case e_Export: return _form->btnExport;
    case e_RemoveList: return _form->btnRemove;
    case e_ClearDevice: return _form->btnClearRemote;
    default: return nullptr;
    }
}

void RfidCredentialsActionsMenu::setActionEnabled(int id, bool on)
{
    if (QPushButton *button = actionButton(id))
        button->setEnabled(on);
}

void RfidCredentialsActionsMenu::setActionVisible(int id, bool on)
{
    if (QPushButton *button = actionButton(id))
        button->setVisible(on);
}

void RfidCredentialsActionsMenu::clicked(int id, bool checked)
{
    if (clickNotification.function)
        clickNotification.function(clickNotification.context, id, checked);
}

void RfidCredentialsActionsMenu::on_btnImport_clicked(bool checked) { clicked(e_Import, checked); }
void RfidCredentialsActionsMenu::on_btnLoadFromRemote_clicked(bool checked) { clicked(e_LoadFromDevice, checked); }
void RfidCredentialsActionsMenu::on_btnExport_clicked(bool checked) { clicked(e_Export, checked); }
void RfidCredentialsActionsMenu::on_btnRemove_clicked(bool checked) { clicked(e_RemoveList, checked); }
void RfidCredentialsActionsMenu::on_btnClearRemote_clicked(bool checked) { clicked(e_ClearDevice, checked); }

namespace __RfidCredentialsActionsMenu {

RfidCredentialsActionsAction::RfidCredentialsActionsAction(const RfidActionChosen &chosen)
    : QWidgetAction(nullptr)
    , _panel(new RfidCredentialsActionsMenu)
    , _chosen(chosen)
{
    // The panel is owned by this action through setDefaultWidget, so the raw context cannot go
    // stale while the panel can still be clicked.
    _panel->clickNotification = {&RfidCredentialsActionsAction::triggerDeferred, this};
    setDefaultWidget(_panel);
}

// The default widget goes with the action.
RfidCredentialsActionsAction::~RfidCredentialsActionsAction() = default;

void RfidCredentialsActionsAction::setActionEnabled(int id, bool on)
{
    _panel->setActionEnabled(id, on);
}

void RfidCredentialsActionsAction::setActionVisible(int id, bool on)
{
    _panel->setActionVisible(id, on);
}

void RfidCredentialsActionsAction::reportChosen(int id, bool checked)
{
    if (_chosen.function)
        _chosen.function(_chosen.context, id, checked);
}

void RfidCredentialsActionsAction::triggerDeferred(void *context, int id, bool)
{
    auto *action = static_cast<RfidCredentialsActionsAction *>(context);
    // Hiding comes first because visibility doubles as the "not chosen" mark: the destroyed
    // handler in setupMenu deletes an action that is still visible, and the posted callback would
    // then lose its choice.
    action->setVisible(false);
    // The drop-down closes on the next pass; the choice is handed on after that, and the action
    // (which no menu owns) goes right after it.
    QTimer::singleShot(0, action, &RfidCredentialsActionsAction::slot_timeout);
    SingleShotCallback::post(
        [](void *context, int id) {
            auto *action = static_cast<RfidCredentialsActionsAction *>(context);
            // The button's own checked state is dropped; a choice is reported as true.
            action->reportChosen(id, true);
            action->deleteLater();
        },
        action, id);
}

void RfidCredentialsActionsAction::slot_timeout()
{
    qDebug() << "RfidCredentialsActionsAction::slot_timeout" << ListMenuButton::sendEscape(_panel);
}

void RfidCredentialsActionsMenuLayout::setupMenu(QMenu *menu)
{
    auto *action = new RfidCredentialsActionsAction(chosen);
    action->setIconVisibleInMenu(false);
    menu->addAction(action);
    // Not chosen from: it goes with the menu. Chosen from: it stays until the choice was handed
    // on, which happens after the menu has gone.
    QObject::connect(menu, &QObject::destroyed, action, [action] {
        // With the action as the connection's context, this handler is gone once the action itself
        // was deleted, so it cannot delete twice.
        if (action->isVisible())
            delete action;
    });
    // Must follow addAction, since applyPredicates finds the action as the first entry of the
    // menu.
    applyPredicates(menu);
    if (bindMenu)
        bindMenu(bindContext, menu);
}

void RfidCredentialsActionsMenuLayout::applyPredicates(QMenu *menu) const
{
    const QList<QAction *> actions = menu->actions();
    auto *action = actions.isEmpty() ? nullptr : qobject_cast<RfidCredentialsActionsAction *>(actions.constFirst());
    if (!action)
        return;
    // Starts from the height with all five actions and takes off one step per hidden one: with two
    // hidden, 110 - 2 * 20 = 70.
    int height = FullHeight;
    for (int id = 0; id < RfidCredentialsActionsMenu::e_ActionCount; ++id) {
        // Without a predicate the action counts as enabled, and likewise as shown below.
        action->setActionEnabled(id, !enabled.function || enabled.function(enabled.context, id));
        if (visible.function) {
            const bool shown = visible.function(visible.context, id);
            action->setActionVisible(id, shown);
            if (!shown)
                height -= ActionHeight;
        } else {
            action->setActionVisible(id, true);
        }
    }
    menu->setFixedHeight(height);
}

} // namespace __RfidCredentialsActionsMenu

using namespace __RfidCredentialsActionsMenu;

RfidCredentialsActionsButton::RfidCredentialsActionsButton(QWidget *parent)
    : ListMenuButton(parent)
{
}

void RfidCredentialsActionsButton::setActionPredicates(const RfidActionPredicate &enabled, const RfidActionPredicate &visible)
{
    auto *menuLayout = new RfidCredentialsActionsMenuLayout;
    menuLayout->bindMenu = &RfidCredentialsActionsButton::bindEntry;
    menuLayout->bindContext = this;
    menuLayout->chosen = {&RfidCredentialsActionsButton::chosenEntry, this};
    menuLayout->enabled = enabled;
    menuLayout->visible = visible;
    // The base class's layout pointer is switched before the previous layout is deleted, so it
    // never points at a deleted object. _layout is a second, typed pointer to the same object and
    // owns nothing; both must change together.
    delete std::exchange(layout, menuLayout);
    _layout = menuLayout;
}

void RfidCredentialsActionsButton::refreshMenu()
{
    // Does nothing between openings, or before setActionPredicates was called.
    if (_open && _layout)
        _layout->applyPredicates(_open);
}

QString RfidCredentialsActionsButton::itemKey(int id)
{
    switch (id) {
    case RfidCredentialsActionsMenu::e_Import: return QStringLiteral("RfidCredentialsActionsMenu::Import");
    case RfidCredentialsActionsMenu::e_LoadFromDevice: return QStringLiteral("RfidCredentialsActionsMenu::LoadFromDevice");
    case RfidCredentialsActionsMenu::e_Export: return QStringLiteral("RfidCredentialsActionsMenu::Export");
    case RfidCredentialsActionsMenu::e_RemoveList: return QStringLiteral("RfidCredentialsActionsMenu::RemoveList");
    case RfidCredentialsActionsMenu::e_ClearDevice: return QStringLiteral("RfidCredentialsActionsMenu::ClearDevice");
    default: return {};
    }
}

void RfidCredentialsActionsButton::selectAction(int id, bool)
{
    // An id without a key emits nothing, so receivers never see an empty key.
    const QString key = itemKey(id);
    if (!key.isEmpty())
        Q_EMIT onItemSelected(key);
}

void RfidCredentialsActionsButton::bindMenu(QMenu *menu)
{
    // Hiding clears _open, which as a QPointer also turns null if the menu is destroyed first.
    connect(menu, &QMenu::aboutToHide, this, &RfidCredentialsActionsButton::onMenuHide);
    _open = menu;
}

void RfidCredentialsActionsButton::onMenuHide()
{
    qDebug() << "RfidCredentialsActionsButton::onMenuHide";
    _open = nullptr;
}

QPoint RfidCredentialsActionsButton::menuPosition() const
{
    // The lower left corner in the button's own coordinates, so the menu drops from its bottom
    // edge.
    return {0, height()};
}

void RfidCredentialsActionsButton::bindEntry(void *context, QMenu *menu)
{
    static_cast<RfidCredentialsActionsButton *>(context)->bindMenu(menu);
}

void RfidCredentialsActionsButton::chosenEntry(void *context, int id, bool checked)
{
    static_cast<RfidCredentialsActionsButton *>(context)->selectAction(id, checked);
}
