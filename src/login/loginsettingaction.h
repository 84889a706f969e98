#pragma once

#include "login/loginsettings.h"

#include <QWidgetAction>

#include <memory>

// The panel of the login settings menu: the server address under the mask "000.000.000.000", the
// port (shown, not editable, 1024 to 65535) and the "Enable DB Server" box. It is built from the
// stored settings at every opening; values() reads what the panel shows. Clearing the box calls
// the box-cleared callback at once; ticking it calls nothing. GUI thread only.
class LoginSettingAction final : public QWidgetAction
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginSettingAction)

public:
    static constexpr int kMinimumPort = 1024;
    static constexpr int kMaximumPort = 65535;

    explicit LoginSettingAction(const LoginSettings &settings, QObject *parent = nullptr);
    ~LoginSettingAction() override;

    // The address as the line edit reports it (untrimmed; only the mask's dots when empty), the
    // port as shown and the box state; an empty record once the panel is gone.
    LoginSettings values() const;
    void setWidgetsEnabled(bool enabled);
    void setCallback(const LoginSettingsCallback &callback) { _callback = callback; }

private Q_SLOTS:
    void onChecked(bool checked);

private:
    struct _Panel;
    std::unique_ptr<_Panel> _panel;
    LoginSettingsCallback _callback;
};
