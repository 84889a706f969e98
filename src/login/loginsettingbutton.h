#pragma once

#include "login/loginsettings.h"
#include "widgets/listmenubutton.h"

#include <QMenu>
#include <QPointer>

namespace _login {

// Fills each new settings menu with a panel built from the button's stored settings, enabled or
// not by the writable flag, and then tells the button about the menu.
class LoginSettingMenuLayout final : public ListMenuButton::CustomLayout
{
public:
    struct MenuCreated
    {
        void (*function)(void *context, QMenu *menu) = nullptr;
        void *context = nullptr;
    };

    LoginSettingMenuLayout(LoginSettings *settings, const MenuCreated &menuCreated,
                           const LoginSettingsCallback &boxCleared);
    ~LoginSettingMenuLayout() override;

    void setupMenu(QMenu *menu) override;

    bool writable = true;

private:
    LoginSettings *_settings = nullptr; // the button's, not owned
    MenuCreated _menuCreated;
    LoginSettingsCallback _boxCleared;
};

} // namespace _login

// The drop-down button of the login dialog that keeps the backend server's address, port and
// "Enable DB Server" flag. The stored settings change only when a menu closes: the panel's values
// are copied then, so the owner never sees a half-edited address. Until setSettings the button
// behaves as a plain ListMenuButton. GUI thread only.
class LoginSettingButton final : public ListMenuButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginSettingButton)

public:
    explicit LoginSettingButton(QWidget *parent = nullptr);
    ~LoginSettingButton() override;

    // Takes the values and installs a new menu layout over them, deleting the one before;
    // boxCleared is called whenever the user clears the box in an open menu.
    void setSettings(const LoginSettings &settings, const LoginSettingsCallback &boxCleared);
    // Enables or disables the panel of menus opened from now on and of the one open now.
    void setWritable(bool writable);

    // The owner reads the stored values and may change them (the login dialog turns "enabled"
    // back on when a restart is cancelled).
    LoginSettings &settings() { return _settings; }
    const LoginSettings &settings() const { return _settings; }

    // The menu open now; null while none is.
    QMenu *openMenu() const { return _holder.menu; }

    void onMenuCreated(QMenu *menu);

public Q_SLOTS:
    void onMenuHide();

private:
    static void _menuCreated(void *context, QMenu *menu);

    struct _Holder
    {
        _login::LoginSettingMenuLayout *layout = nullptr; // owned as ListMenuButton::layout
        QPointer<QMenu> menu;
    };

    LoginSettings _settings;
    _Holder _holder;
};
