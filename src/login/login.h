#pragma once

#include "login/loginhandler.h"

#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>

namespace Ui {
class login;
}
class CustomQPushButton;
class QMouseEvent;

// The start-up login dialog: a user name and a password, or "Login as current user", checked
// against the backend server whose address its settings menu keeps. It hands the credentials to
// the login handler it was given and ends accepted once the handler reports success, after the
// server settings were saved; the user leaves it rejected with the exit button or Escape. A failed
// login writes nothing. Frameless and translucent, dragged by its top strip. The password is never
// written anywhere. GUI thread only; the handler must answer on the GUI thread, exactly once.
class login final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(login)

public:
    static constexpr int kProgressIntervalMs = 1000;
    static constexpr int kDragStripHeight = 60;

    // Asks whether the program may restart now with the text given; true for OK.
    using RestartQuestion = std::function<bool(QWidget *parent, const QString &text)>;
    // Ends this run and starts the program anew.
    using Restarter = std::function<void()>;

    // Without a handler the dialog shows, but the settings are not read and nobody is logged in.
    // When the settings ask for the automatic login, it starts here, before the dialog is shown.
    explicit login(LoginHandler *handler, QWidget *parent = nullptr);
    ~login() override;

    // The warning box and the restart of the running program, which tests replace.
    void setRestartQuestion(RestartQuestion question) { _restartQuestion = std::move(question); }
    void setRestarter(Restarter restarter) { _restarter = std::move(restarter); }
    // The period of the progress dots; it applies at once to a login that runs.
    void setProgressInterval(int ms) { _timer.setInterval(ms); }

    // The completion callback handed to the login handler. Its context is the serial of the
    // attempt, not the dialog's address, which a later dialog may get.
    static void resultCallback(void *context, const LoginHandler::Result &result);
    // Writes "EnableAdAutoLogin", "EnableBackendServer", "BackendServerIp" and "BackendServerPort",
    // in that order, from the auto-login box and the settings button's stored values.
    void saveSettings();

public Q_SLOTS:
    void slot_timeout();
    void slot_btn_exit_clicked();
    void on_btnLogin_clicked();
    void performWidgetStyle(bool writable);
    void enableWritableWidgets(bool writable);
    void on_cbAutoLogin_clicked(bool checked);
    // Asked when "Enable DB Server" is cleared: OK saves, restarts the program and ends the
    // dialog rejected; Cancel turns the stored flag back on. True for OK.
    bool confirmReboot();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void _showResult(const QString &text, bool error);
    void _finish(const LoginHandler::Result &result);
    static void _boxCleared(void *context);

    std::unique_ptr<Ui::login> ui;
    bool _dragging = false;
    int _pressX = 0;
    int _pressY = 0;
    CustomQPushButton *_exitButton = nullptr;
    QTimer _timer;
    int _counter = 0;
    LoginHandler *_handler = nullptr;
    RestartQuestion _restartQuestion;
    Restarter _restarter;
    // The serial of this dialog's latest login attempt, 0 before the first.
    quintptr _attempt = 0;
};

// Start-up's login step: runs the dialog modally with handler and no parent; 0 when nobody signed
// in (also without a handler), otherwise the dialog's accepted result.
int runLoginDialog(LoginHandler *handler);
