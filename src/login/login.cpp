/*
 * Runs the login dialog from the stored server settings to the handler's answer. The constructor
 * loads the settings and may start a login itself; on_btnLogin_clicked checks the input and the
 * address, locks the widgets, registers the attempt and calls the handler. The answer comes back
 * through resultCallback, which finds the dialog by its serial in liveAttempts, and _finish shows
 * the outcome, saves on success and unlocks the widgets. A handler may answer inside its login
 * call, so whatever _finish relies on or undoes has to be in place before that call.
 */
#include "login/login.h"

#include "ui_login.h"

#include "core/languages.h"
#include "core/messages.h"
#include "core/mysetting.h"
#include "core/startup.h"
#include "login/customqpushbutton.h"
#include "login/loginsettingbutton.h"

#include <QDebug>
#include <QHash>
#include <QHostAddress>
#include <QMessageBox>
#include <QMouseEvent>
#include <QUrl>

#include <algorithm>

namespace {

constexpr int kLoginSuccessfully = 68;
constexpr int kLoginFailed = 69;
constexpr int kLoginProgress = 71;
constexpr int kPasswordEmpty = 74;
constexpr int kRestartToApply = 83;
constexpr int kUserNameEmpty = 86;
constexpr int kAddressIncorrect = 87;

const QString kAutoLoginKey = QStringLiteral("EnableAdAutoLogin");
const QString kEnableBackendKey = QStringLiteral("EnableBackendServer");
const QString kBackendIpKey = QStringLiteral("BackendServerIp");
const QString kBackendPortKey = QStringLiteral("BackendServerPort");
// Flags are kept as text and compared exactly on reading, so a value such as "true" counts as off.
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

const QString kRed = QStringLiteral("QLabel{color: red;}");
const QString kBlue = QStringLiteral("QLabel{color: blue;}");

const QString kLineEditStyle = QStringLiteral(
    "QLineEdit{color: #3D2E22;border: 1px solid rgba(252,252,252,252);border-radius: 0px;background: %1;}");
const QString kWritableBackground = QStringLiteral("rgba(252,252,252,252)");
const QString kReadOnlyBackground = QStringLiteral("rgba(240,240,240,240)");
const QString kPressedLoginStyle = QStringLiteral(
    "QPushButton:pressed{background: rgb(104,145,173);color : rgb(255,255,255);border-color: rgb(104,145,173);}");
const QString kActiveLoginStyle = QStringLiteral(
    "QPushButton{background: rgb(231,230,228);color : rgb(0,0,0);border-width: 1px;border-style: outset;"
    "border-radius:6px;border-color: rgb(103,103,103);selection-background-color: ltblue}");
const QString kInactiveLoginStyle = QStringLiteral(
    "QPushButton{background: rgb(195,195,195);color : rgb(103,103,103);border-width: 1px;border-style: outset;"
    "border-radius:6px;border-color: rgb(103,103,103);selection-background-color: ltblue}");

constexpr int kExitX = 388;
constexpr int kExitWidth = 62;
constexpr int kExitHeight = 57;
constexpr int kLogoWidth = 211;
constexpr int kLogoWidthCn = 166;

// The login attempts whose dialog is alive, by a serial that is never handed out twice. A login
// handler may answer after its dialog is gone (the user left it while the login ran), when a new
// dialog may sit at the old one's address; such an answer, like that of an attempt the dialog
// has since replaced, reaches nobody.
QHash<quintptr, login *> &liveAttempts()
{
    static QHash<quintptr, login *> attempts;
    return attempts;
}

// The first serial is 1, so the 0 a dialog starts with never matches an entry in liveAttempts.
quintptr nextAttempt()
{
    static quintptr last = 0;
    return ++last;
}

// The host a login goes to: an IPv4 address in dotted decimal (each part 0 to 255, written in
// decimal even with leading zeros, as the mask of the settings menu gives them) or an IPv6
// address. Host names are refused: the backend is named by its address. Empty when invalid.
QString backendHost(const QString &text)
{
    if (text.contains(u':')) {
        const QHostAddress address(text);
        return address.protocol() == QAbstractSocket::IPv6Protocol ? text : QString();
    }
    const QStringList parts = text.split(u'.');
    if (parts.size() != 4)
        return QString();
    QStringList decimal;
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok, 10);
        // toInt alone would accept a sign, as in "+5", so each character must be a digit as well.
        if (part.isEmpty() || part.size() > 3 || !ok || value < 0 || value > 255
            || !std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return QString();
        decimal.append(QString::number(value));
    }
    return decimal.join(u'.');
}

bool askRestart(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Zelo Fleet Console"), text,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

} // namespace

login::login(LoginHandler *handler, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::login>())
    , _exitButton(new CustomQPushButton(this))
    , _handler(handler)
    , _restartQuestion(&askRestart)
    , _restarter(&Startup::restartProgram)
{
    // setupUi also connects slots by their names, which is how on_btnLogin_clicked and
    // on_cbAutoLogin_clicked get their signals. Renaming a slot or its widget cuts that link
    // without a compile error.
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);

    const auto exitImage = [](const QString &path) {
        return QPixmap(path).scaled(kExitWidth, kExitHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    };
    _exitButton->setGeometry(kExitX, 0, kExitWidth, kExitHeight);
    _exitButton->setNormalPixmap(exitImage(QStringLiteral(":/icons/icons/Exit_Default.png")));
    _exitButton->setPressedPixmap(exitImage(QStringLiteral(":/icons/icons/Exit_Light.png")));
    // The button was created before setupUi added the other widgets, so it lies beneath them until
    // raised.
    _exitButton->raise();
    _exitButton->setFocusPolicy(Qt::NoFocus);

    ui->leUserName->clear();
    ui->lePassword->clear();
    ui->cbAutoLogin->setEnabled(false);

    connect(_exitButton, &QPushButton::clicked, this, &login::slot_btn_exit_clicked);
    _timer.setInterval(kProgressIntervalMs);
    connect(&_timer, &QTimer::timeout, this, &login::slot_timeout);

    if (Languages::getInstance()->currentLanguage() == QLatin1String("zh_cn")) {
        ui->lbTitle->setPixmap(QPixmap(QStringLiteral(":/icons/icons/Logo_CN_Big.png")));
        ui->lbTitle->setFixedWidth(kLogoWidthCn);
    } else {
        ui->lbTitle->setPixmap(QPixmap(QStringLiteral(":/icons/icons/Logo_Big.png")));
        ui->lbTitle->setFixedWidth(kLogoWidth);
    }

    if (!_handler)
        return;
    MySetting *settings = MySetting::getInstance();
    LoginSettings stored;
    stored.ip = settings->get(kBackendIpKey, QString());
    stored.port = settings->get(kBackendPortKey, QStringLiteral("8080")).toInt(nullptr, 10); // no number: 0
    stored.enabled = settings->get(kEnableBackendKey, kFalse) == kTrue;
    ui->btnSetting->setSettings(stored, {&login::_boxCleared, this});
    ui->cbAutoLogin->setEnabled(true);
    if (settings->get(kAutoLoginKey, kFalse) == kTrue) {
        // setChecked emits no clicked signal, so the slot is called by hand to clear and disable
        // the fields. The box has to be checked before the login starts, because that lets the
        // empty name and password pass.
        ui->cbAutoLogin->setChecked(true);
        on_cbAutoLogin_clicked(true);
        on_btnLogin_clicked();
    }
}

login::~login()
{
    liveAttempts().remove(_attempt);
    // Cut before members and child widgets are destroyed, so no tick or click reaches a slot of a
    // half-destroyed dialog.
    _timer.disconnect(this);
    _exitButton->disconnect(this);
}

void login::slot_timeout()
{
    static const char *const endings[] = {" .", " ..", " ..."};
    // The counter starts at 3 for each login, so the index runs 0, 1, 2 and 0 again: one dot, two,
    // three, one.
    _showResult(Messages::getInstance()->get(kLoginProgress) + QLatin1String(endings[_counter % 3]), false);
    ++_counter;
}

void login::slot_btn_exit_clicked()
{
    reject();
}

void login::on_btnLogin_clicked()
{
    const QString user = ui->leUserName->text().trimmed();
    const QString password = ui->lePassword->text().trimmed();
    if (!ui->cbAutoLogin->isChecked()) {
        if (user.isEmpty()) {
            _showResult(Messages::getInstance()->get(kUserNameEmpty), true);
            return;
        }
        if (password.isEmpty()) {
            _showResult(Messages::getInstance()->get(kPasswordEmpty), true);
            return;
        }
    }
    const LoginSettings &stored = ui->btnSetting->settings();
    const QString host = backendHost(stored.ip.trimmed());
    if (host.isEmpty()) {
        _showResult(Messages::getInstance()->get(kAddressIncorrect), true);
        return;
    }
    if (!_handler)
        return;

    // The progress display and the lock come before the handler call. If the handler answers at
    // once, _finish stops the timer and unlocks the widgets; taking these steps afterwards would
    // leave the dialog locked and counting.
    _timer.start();
    _counter = 3;
    slot_timeout();
    performWidgetStyle(false);
    enableWritableWidgets(false);

    qDebug().noquote() << QStringLiteral("login::on_btnLogin_clicked backend %1 port %2, as current user: %3")
                              .arg(host)
                              .arg(stored.port)
                              .arg(ui->cbAutoLogin->isChecked() ? kTrue : kFalse);
    QUrl url;
    url.setHost(host);
    url.setPort(stored.port);
    _handler->setHost(url);
    // Dropping the old serial means that a late answer to attempt 3 finds nobody once attempt 4
    // has replaced it. The new entry must exist before login() runs, or an immediate answer would
    // be dropped.
    liveAttempts().remove(_attempt);
    _attempt = nextAttempt();
    liveAttempts().insert(_attempt, this);
    _handler->login(user, password, {&login::resultCallback, reinterpret_cast<void *>(_attempt)});
}

void login::resultCallback(void *context, const LoginHandler::Result &result)
{
    qDebug() << "login::resultCallback";
    login *dialog = liveAttempts().value(reinterpret_cast<quintptr>(context));
    if (!dialog) {
        qWarning() << "login::resultCallback the dialog is gone; result" << result.code << "dropped";
        return;
    }
    dialog->_finish(result);
}

// Common end of a login, whether the answer came during the handler's login call or later. The
// result is used only here, while the callback still runs, because it is not valid after that.
void login::_finish(const LoginHandler::Result &result)
{
    if (result.code != LoginHandler::e_success) {
        // A handler that gives no reason still tells the user what its code means.
        const QString reason = result.message.isEmpty() ? loginFailureMessage(result.code) : result.message;
        _showResult(Messages::getInstance()->get(kLoginFailed) + QStringLiteral(":\n") + reason, true);
    } else {
        _showResult(Messages::getInstance()->get(kLoginSuccessfully), false);
        // accept() records the result and hides the dialog, but the object lives on and the rest
        // still runs. Saving must come before the box is cleared below, or the automatic login
        // would be stored as off.
        accept();
        saveSettings();
    }
    _timer.stop();
    // The box is cleared before the unlocking, because enableWritableWidgets enables the two
    // fields only when it is unchecked. After a failed automatic login the user can then type a
    // name and password.
    ui->cbAutoLogin->setChecked(false);
    on_cbAutoLogin_clicked(false);
    enableWritableWidgets(true);
}

void login::saveSettings()
{
    const LoginSettings &stored = ui->btnSetting->settings();
    MySetting *settings = MySetting::getInstance();
    settings->set(kAutoLoginKey, ui->cbAutoLogin->isChecked() ? kTrue : kFalse);
    settings->set(kEnableBackendKey, stored.enabled ? kTrue : kFalse);
    settings->set(kBackendIpKey, stored.ip);
    settings->set(kBackendPortKey, QString::number(stored.port));
}

// Reached by a click and by direct calls from the constructor and _finish. Checking erases both
// fields, so a login as current user hands empty strings to the handler.
void login::on_cbAutoLogin_clicked(bool checked)
{
    if (checked) {
        ui->leUserName->clear();
        ui->lePassword->clear();
    }
    ui->leUserName->setEnabled(!checked);
    ui->lePassword->setEnabled(!checked);
    performWidgetStyle(!checked);
}

void login::performWidgetStyle(bool writable)
{
    const QString style = kLineEditStyle.arg(writable ? kWritableBackground : kReadOnlyBackground);
    ui->leUserName->setStyleSheet(style);
    ui->lePassword->setStyleSheet(style);
}

// Locks or unlocks the inputs of a login. The exit button is left out, so the user can leave while
// a login runs.
void login::enableWritableWidgets(bool writable)
{
    if (writable) {
        ui->btnLogin->setStyleSheet(kActiveLoginStyle + kPressedLoginStyle);
        const bool typed = !ui->cbAutoLogin->isChecked();
        ui->leUserName->setEnabled(typed);
        ui->lePassword->setEnabled(typed);
    } else {
        ui->btnLogin->setStyleSheet(kInactiveLoginStyle);
        ui->leUserName->setEnabled(false);
        ui->lePassword->setEnabled(false);
    }
    ui->btnLogin->setEnabled(writable);
    ui->cbAutoLogin->setEnabled(writable);
    ui->btnSetting->setWritable(writable);
}

bool login::confirmReboot()
{
    // The popup cannot stay open under the modal box. Closing it first stores the panel, the
    // cleared box among it, so an OK saves what the user chose.
    ui->btnSetting->closeMenu();
    if (!_restartQuestion || !_restartQuestion(this, Messages::getInstance()->get(kRestartToApply))) {
        // Has to follow closeMenu, which stores the cleared box and would overwrite a flag set
        // earlier.
        ui->btnSetting->settings().enabled = true;
        return false;
    }
    // Saved before the restart, so that the new run starts from these values.
    saveSettings();
    if (_restarter)
        _restarter();
    // Before the program's event loop runs, asking the application to quit ends no loop; the
    // dialog ends itself, rejected, so start-up ends this run.
    reject();
    return true;
}

void login::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (at.y() <= kDragStripHeight) {
        _dragging = true;
        _pressX = at.x();
        _pressY = at.y();
    }
    QDialog::mousePressEvent(event);
}

void login::mouseReleaseEvent(QMouseEvent *event)
{
    _dragging = false;
    QDialog::mouseReleaseEvent(event);
}

void login::mouseMoveEvent(QMouseEvent *event)
{
    if (_dragging && (event->buttons() & Qt::LeftButton)) {
        const QPoint at = event->position().toPoint();
        // Positions are relative to the window. Pressed at (100, 20) and now at (110, 25), the
        // window shifts by (10, 5), which puts the pointer back over (100, 20); the press point
        // therefore stays valid for the next move.
        move(pos() + QPoint(at.x() - _pressX, at.y() - _pressY));
    }
    QDialog::mouseMoveEvent(event);
}

void login::_showResult(const QString &text, bool error)
{
    ui->leResult->setStyleSheet(error ? kRed : kBlue);
    ui->leResult->setText(text);
}

void login::_boxCleared(void *context)
{
    static_cast<login *>(context)->confirmReboot();
}

int runLoginDialog(LoginHandler *handler)
{
    if (!handler)
        return QDialog::Rejected;
    login dialog(handler);
    // An automatic login whose handler answered at once has decided before the dialog shows.
    if (dialog.result() == QDialog::Accepted)
        return QDialog::Accepted;
    // exec() starts by resetting the result, so an acceptance reached in the constructor has to be
    // caught above or it would be lost. An automatic login still waiting for its answer is
    // finished inside this loop.
    return dialog.exec();
}
