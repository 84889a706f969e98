/*
 * Keeps the login settings in step with a menu that is built anew for each opening. The layout
 * fills the menu with a panel and then reports the menu to the button, which watches it for
 * closing. When it hides, the panel's values are copied back into the stored settings, from which
 * the next menu is built. The layout points at the button's own settings, so the two share one
 * record.
 */
#include "login/loginsettingbutton.h"

#include "login/loginsettingaction.h"

#include <QMenu>

namespace {
constexpr int kMenuMinimumWidth = 200;

// Relies on `setupMenu` adding the panel as the first action; an empty menu or another kind of
// action gives null.
LoginSettingAction *panelOf(const QMenu *menu)
{
    const QList<QAction *> actions = menu->actions();
    return actions.isEmpty() ? nullptr : qobject_cast<LoginSettingAction *>(actions.first());
}
} // namespace

namespace _login {

LoginSettingMenuLayout::LoginSettingMenuLayout(LoginSettings *settings, const MenuCreated &menuCreated,
                                               const LoginSettingsCallback &boxCleared)
    : _settings(settings)
    , _menuCreated(menuCreated)
    , _boxCleared(boxCleared)
{
}

LoginSettingMenuLayout::~LoginSettingMenuLayout() = default;

void LoginSettingMenuLayout::setupMenu(QMenu *menu)
{
    // The action and its panel belong to the menu and go with it.
    auto *action = new LoginSettingAction(_settings ? *_settings : LoginSettings(), menu);
    action->setIconVisibleInMenu(false);
    action->setCallback(_boxCleared);
    menu->addAction(action);
    action->setWidgetsEnabled(writable);
    // Called last, so the button receives a menu that already holds its panel.
    if (_menuCreated.function)
        _menuCreated.function(_menuCreated.context, menu);
}

} // namespace _login

LoginSettingButton::LoginSettingButton(QWidget *parent)
    : ListMenuButton(parent)
{
}

LoginSettingButton::~LoginSettingButton()
{
    // The base class deletes a menu still open; by then this part of the object is gone.
    if (_holder.menu)
        disconnect(_holder.menu, nullptr, this, nullptr);
}

void LoginSettingButton::setSettings(const LoginSettings &settings, const LoginSettingsCallback &boxCleared)
{
    _settings = settings;
    // A new layout starts writable, so a `setWritable(false)` made earlier has to be repeated
    // after this call.
    auto *fresh = new _login::LoginSettingMenuLayout(&_settings, {&LoginSettingButton::_menuCreated, this}, boxCleared);
    delete layout;
    layout = fresh;
    _holder.layout = fresh;
}

void LoginSettingButton::setWritable(bool writable)
{
    if (_holder.layout)
        _holder.layout->writable = writable;
    // The layout's flag reaches menus built later; a menu already open has to be changed through
    // its panel.
    if (_holder.menu) {
        if (LoginSettingAction *panel = panelOf(_holder.menu))
            panel->setWidgetsEnabled(writable);
    }
}

void LoginSettingButton::onMenuCreated(QMenu *menu)
{
    menu->setMinimumWidth(kMenuMinimumWidth);
    connect(menu, &QMenu::aboutToHide, this, &LoginSettingButton::onMenuHide);
    _holder.menu = menu;
}

void LoginSettingButton::onMenuHide()
{
    // The values are read from the menu that sent the signal, while its panel still exists. Called
    // directly, with no sender, this leaves the stored settings alone and just forgets the menu.
    if (auto *menu = qobject_cast<QMenu *>(sender())) {
        if (LoginSettingAction *panel = panelOf(menu))
            _settings = panel->values();
    }
    _holder.menu = nullptr;
}

void LoginSettingButton::_menuCreated(void *context, QMenu *menu)
{
    static_cast<LoginSettingButton *>(context)->onMenuCreated(menu);
}
