/*
 * Drives the login dialog through its own widgets and checks what it shows, what it hands to its
 * login handler and what it writes to the settings. Most tests use ScriptedHandler, which holds
 * the callback until the test answers, so the state during a login can be looked at; one uses the
 * program's handler with a simulated backend. Settings are stored before the dialog is built,
 * because it takes its address, port and automatic login from them. The start-up test runs this
 * executable again as a child, which main() sends to childMain(), and reads the lines it prints.
 */
#include "core/support/childprocess.h"
#include "login/support/logincalls.h"
#include "storage/support/backendfixture.h"
#include "widgets/support/menuprobe.h"

#include "core/messages.h"
#include "core/mysetting.h"
#include "core/startup.h"
#include "login/customqpushbutton.h"
#include "login/login.h"
#include "login/loginsettingbutton.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <new>

namespace {

// Milliseconds. It also limits the life of the child process, so the parent has to wait longer
// than this for the child to end.
constexpr int Wait = 15000;

// Compared as whole strings with the label's style sheet, so even a change of spacing in the
// dialog's version fails the tests.
const QString kRed = QStringLiteral("QLabel{color: red;}");
const QString kBlue = QStringLiteral("QLabel{color: blue;}");

// Looks messages up by id, so the tests hold for whatever wording the id has.
QString text(int id)
{
    return Messages::getInstance()->get(id);
}

// A login handler the test answers by hand; it remembers what it was asked.
class ScriptedHandler final : public LoginHandler
{
public:
    void setHost(const QUrl &url) override { hosts.append(url); }
    // Keeps the callback instead of calling it, which leaves the dialog in the middle of a login
    // until answer() is called.
    void login(const QString &user, const QString &password, const Callback &callback) override
    {
        users.append(user);
        passwords.append(password);
        pending = callback;
    }
    int lastError() const override { return 0; }

    // Empties pending before the call. The callback may start another login, which stores a new
    // callback, and clearing afterwards would throw that one away.
    void answer(int code, const QString &message = QString())
    {
        const Callback callback = pending;
        pending = {};
        callback.call({message, code, nullptr});
    }

    QList<QUrl> hosts;
    QStringList users;
    QStringList passwords;
    Callback pending;
};

void setSettings(const QList<QPair<QString, QString>> &pairs)
{
    for (const auto &[key, value] : pairs)
        MySetting::getInstance()->set(key, value);
}

// The fallback text tells a key that was never written from one stored with an empty value.
QString setting(const QString &key)
{
    return MySetting::getInstance()->get(key, QStringLiteral("<absent>"));
}

// The raw bytes, so that a comparison before and after notices any write that changes the file,
// whatever the key. A file that cannot be opened reads as empty.
QByteArray settingsFile()
{
    QFile file(MySetting::getInstance()->settingsFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The dialog's named widgets.
struct Form
{
    // findChild() gives null when no child has both the name and the type, so complete() comes
    // before the pointers are used. They belong to the dialog and are not valid after it is gone.
    explicit Form(login &dialog)
        : user(dialog.findChild<QLineEdit *>(QStringLiteral("leUserName")))
        , password(dialog.findChild<QLineEdit *>(QStringLiteral("lePassword")))
        , autoLogin(dialog.findChild<QCheckBox *>(QStringLiteral("cbAutoLogin")))
        , loginButton(dialog.findChild<QPushButton *>(QStringLiteral("btnLogin")))
        , settings(dialog.findChild<LoginSettingButton *>(QStringLiteral("btnSetting")))
        , result(dialog.findChild<QLabel *>(QStringLiteral("leResult")))
    {
    }
    bool complete() const { return user && password && autoLogin && loginButton && settings && result; }
    // Leaves out the automatic login box, which the tests check on its own.
    bool writable() const { return user->isEnabled() && password->isEnabled() && loginButton->isEnabled(); }
    // Types the credentials and presses Login.
    void logIn(const QString &name, const QString &secret) const
    {
        // click() does nothing on a disabled button, so a login that is still running is not
        // started a second time from here.
        user->setText(name);
        password->setText(secret);
        loginButton->click();
    }

    QLineEdit *user;
    QLineEdit *password;
    QCheckBox *autoLogin;
    QPushButton *loginButton;
    LoginSettingButton *settings;
    QLabel *result;
};

// Whether the settings panel is enabled, seen in a menu opened now.
bool panelEnabled(LoginSettingButton &button)
{
    bool enabled = false;
    // The probe is made before popupmenu() because it looks at the menu during that call; enabled
    // is read as soon as the call returns. Without a menu or a check box the answer stays false.
    MenuProbe probe([&](QMenu *menu) {
        if (auto *box = menu ? menu->findChild<QCheckBox *>() : nullptr)
            enabled = box->isEnabled();
    });
    button.popupmenu();
    return enabled;
}

// Flushed at once, because the child may end through std::_Exit(), which need not write out
// buffered text.
void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// The program's start-up with the login step as the program installs it. The child says when the
// login dialog shows and then leaves it with the exit button; a main window says so and ends.
int childMain(int argc, char **argv)
{
    StartupSeams seams;
    seams.defaultLoginHandler = &defaultLoginHandler;
    seams.runLoginDialog = &runLoginDialog;
    seams.createMainWindow = [] {
        say("main window");
        // The zero timer puts the quit into the event queue, so it takes effect once an event loop
        // is running.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return std::make_unique<QWidget>();
    };
    // The dialog holds up start-up until it is left, so a timer started beforehand has to find it
    // among the top-level windows and press its exit button.
    seams.startBackground = [] {
        auto *poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, [poll] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<login *>(window);
                if (!dialog || !dialog->isVisible())
                    continue;
                // Stopped before the click, so that no later tick presses the button again.
                poll->stop();
                say("login dialog shown");
                if (auto *exit = dialog->findChild<CustomQPushButton *>())
                    exit->click();
                // The window list was made before the click, which may have closed windows, so the
                // loop does not go on with it.
                return;
            }
        });
        poll->start(20);
        // A child whose dialog never shows still ends.
        QTimer::singleShot(Wait, qApp, [] { std::_Exit(3); });
    };
    Startup startup(seams);
    return startup.run(argc, argv);
}

} // namespace

// The start-up login dialog driven as a user would, with a handler the test answers (what is
// checked before a login, what a login is handed, what success and failure write and show, the
// restart asked for when the backend is switched off, the drag strip), then with the program's
// own handler against a simulated backend, and as start-up runs it.
class tst_Login final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void checksBeforeALogin_data();
    void checksBeforeALogin();
    void loginIsHandedTrimmedCredentialsAndTheAddress_data();
    void loginIsHandedTrimmedCredentialsAndTheAddress();
    void progressDotsFollowEachOther();
    void successSavesTheSettingsAndAccepts_data();
    void successSavesTheSettingsAndAccepts();
    void failureWritesNothingAndShowsTheCause_data();
    void failureWritesNothingAndShowsTheCause();
    void answerAfterTheDialogIsGoneReachesNobody_data();
    void answerAfterTheDialogIsGoneReachesNobody();
    void clearingTheBackendBoxAsksForARestart_data();
    void clearingTheBackendBoxAsksForARestart();
    void restartBoxDefaultsToCancel();
    void dragStrip_data();
    void dragStrip();
    void programHandlerAgainstTheBackend_data();
    void programHandlerAgainstTheBackend();
    void startupShowsTheDialogFirst_data();
    void startupShowsTheDialogFirst();

private:
    // Holds the child's folders and is removed together with the test object.
    QTemporaryDir _dir;
};

// Runs before every data row and starts from a new settings file with the backend on.
// EnableAdAutoLogin is left out on purpose of this list: dialogs then do not log in by themselves,
// and a test can tell from "<absent>" that nothing was saved.
void tst_Login::init()
{
    QFile::remove(MySetting::getInstance()->settingsFilePath());
    setSettings({{QStringLiteral("BackendServerIp"), QStringLiteral("10.0.0.5")},
                 {QStringLiteral("BackendServerPort"), QStringLiteral("8080")},
                 {QStringLiteral("EnableBackendServer"), QStringLiteral("True")}});
}

void tst_Login::checksBeforeALogin_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("asCurrentUser");
    QTest::addColumn<QString>("address");
    // The id of the expected message. Each row with a name and password breaks one thing, so the
    // id shows which check spoke: 86 for the name, 74 for the password, 87 for the address.
    QTest::addColumn<int>("message");

    QTest::newRow("empty user name") << "" << "pw" << false << "10.0.0.5" << 86;
    QTest::newRow("user name of spaces only") << "   " << "pw" << false << "10.0.0.5" << 86;
    QTest::newRow("empty password") << "alice" << "" << false << "10.0.0.5" << 74;
    QTest::newRow("password of spaces only") << "alice" << "  " << false << "10.0.0.5" << 74;
    QTest::newRow("empty address") << "alice" << "pw" << false << "" << 87;
    QTest::newRow("only the dots of the mask") << "alice" << "pw" << false << "..." << 87;
    QTest::newRow("host name") << "alice" << "pw" << false << "backend.example" << 87;
    QTest::newRow("part above 255") << "alice" << "pw" << false << "10.0.0.256" << 87;
    QTest::newRow("three parts") << "alice" << "pw" << false << "10.0.5" << 87;
    QTest::newRow("as current user: no name needed, the address still checked")
        << "" << "" << true << "..." << 87;
}

void tst_Login::checksBeforeALogin()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, asCurrentUser);
    QFETCH(QString, address);
    QFETCH(int, message);

    setSettings({{QStringLiteral("BackendServerIp"), address}});
    ScriptedHandler handler;
    login dialog(&handler);
    Form form(dialog);
    QVERIFY(form.complete());
    // click() acts like the user's click and emits clicked() as well as toggled(), which
    // setChecked() would not.
    if (asCurrentUser)
        form.autoLogin->click();
    form.user->setText(user);
    form.password->setText(password);
    // Taken after the dialog is built and filled in, so the comparison covers just what pressing
    // Login does.
    const QByteArray before = settingsFile();
    form.loginButton->click();

    QCOMPARE(form.result->text(), text(message));
    QCOMPARE(form.result->styleSheet(), kRed);
    // Neither the address nor the credentials may reach the handler when a check fails, and the
    // typed texts stay, spaces included.
    QVERIFY(handler.users.isEmpty());
    QVERIFY(handler.hosts.isEmpty());
    QCOMPARE(form.user->text(), user);
    QCOMPARE(form.password->text(), password);
    QCOMPARE(form.autoLogin->isChecked(), asCurrentUser);
    QCOMPARE(form.loginButton->isEnabled(), true);
    QCOMPARE(settingsFile(), before);
}

void tst_Login::loginIsHandedTrimmedCredentialsAndTheAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("hostPort");

    QTest::newRow("address as stored") << "10.0.0.5" << "8080" << "10.0.0.5" << 8080;
    QTest::newRow("surrounding spaces") << " 10.0.0.5 " << "9443" << "10.0.0.5" << 9443;
    // Read as octal, 010 would be 8 and 009 would be invalid; the expected host is 10.0.0.9.
    QTest::newRow("leading zeros of the mask are decimal") << "010.000.000.009" << "8080" << "10.0.0.9" << 8080;
    QTest::newRow("IPv6 address") << "::1" << "8080" << "::1" << 8080;
    QTest::newRow("port that is no number") << "10.0.0.5" << "abc" << "10.0.0.5" << 0;
}

void tst_Login::loginIsHandedTrimmedCredentialsAndTheAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, port);
    QFETCH(QString, host);
    QFETCH(int, hostPort);

    setSettings({{QStringLiteral("BackendServerIp"), address}, {QStringLiteral("BackendServerPort"), port}});
    ScriptedHandler handler;
    login dialog(&handler);
    Form form(dialog);
    form.logIn(QStringLiteral("  alice "), QStringLiteral(" pw-Secret-1 "));

    QCOMPARE(handler.hosts.size(), 1);
    QCOMPARE(handler.hosts.first().host(), host);
    // For "abc" this is 0, not the -1 that QUrl gives when no port was set at all.
    QCOMPARE(handler.hosts.first().port(), hostPort);
    // The dialog hands over host and port and leaves the scheme empty.
    QVERIFY(handler.hosts.first().scheme().isEmpty());
    QCOMPARE(handler.users, QStringList{QStringLiteral("alice")});
    QCOMPARE(handler.passwords, QStringList{QStringLiteral("pw-Secret-1")});
    // The first progress text shows at once; nothing can be changed or started while it runs.
    QCOMPARE(form.result->text(), text(71) + QStringLiteral(" ."));
    QCOMPARE(form.result->styleSheet(), kBlue);
    QVERIFY(!form.user->isEnabled());
    QVERIFY(!form.password->isEnabled());
    QVERIFY(!form.loginButton->isEnabled());
    QVERIFY(!form.autoLogin->isEnabled());
    QVERIFY(!panelEnabled(*form.settings));
}

void tst_Login::progressDotsFollowEachOther()
{
    ScriptedHandler handler;
    login dialog(&handler);
    Form form(dialog);
    form.logIn(QStringLiteral("alice"), QStringLiteral("pw"));
    // 300 ms is long enough for the polling comparison to catch each text and well within its 3000
    // ms limit. The fourth text shows that the dots start again at one after three.
    dialog.setProgressInterval(300);
    for (const char *ending : {" .", " ..", " ...", " ."})
        QTRY_COMPARE_WITH_TIMEOUT(form.result->text(), text(71) + QLatin1String(ending), 3000);
    handler.answer(LoginHandler::e_authenticationFailed, QStringLiteral("no"));
}

void tst_Login::successSavesTheSettingsAndAccepts_data()
{
    QTest::addColumn<bool>("asCurrentUser");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("savedPort");

    QTest::newRow("typed credentials") << false << "10.0.0.5" << "9443" << "9443";
    QTest::newRow("automatic login recorded as ticked") << true << "10.0.0.5" << "8080" << "8080";
    // The saved text keeps the space that the login itself leaves out: the handler is given the
    // trimmed address, the settings file the stored one.
    QTest::newRow("address saved as stored, untrimmed") << false << " 10.0.0.5" << "8080" << "8080";
    QTest::newRow("port that is no number saved as 0") << false << "10.0.0.5" << "x1" << "0";
}

// Covers both ways into a login. With EnableAdAutoLogin on, the constructor has already called the
// handler, with an empty name and password; otherwise the test types the credentials and clicks.
void tst_Login::successSavesTheSettingsAndAccepts()
{
    QFETCH(bool, asCurrentUser);
    QFETCH(QString, address);
    QFETCH(QString, port);
    QFETCH(QString, savedPort);

    setSettings({{QStringLiteral("BackendServerIp"), address},
                 {QStringLiteral("BackendServerPort"), port},
                 {QStringLiteral("EnableAdAutoLogin"), asCurrentUser ? "True" : "False"}});
    ScriptedHandler handler;
    login dialog(&handler);
    Form form(dialog);
    if (asCurrentUser) {
        // The automatic login has started before the dialog is shown, for the logged-on user.
        QCOMPARE(handler.users, QStringList{QString()});
        QCOMPARE(handler.passwords, QStringList{QString()});
        QVERIFY(!form.user->isEnabled());
    } else {
        dialog.show();
        form.logIn(QStringLiteral("alice"), QStringLiteral("pw-Secret-1"));
    }
    // Makes sure that a login is waiting before it is answered.
    QVERIFY(handler.pending.function);
    handler.answer(LoginHandler::e_success);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(form.result->text(), text(68));
    QCOMPARE(form.result->styleSheet(), kBlue);
    QCOMPARE(setting(QStringLiteral("EnableAdAutoLogin")), asCurrentUser ? "True" : "False");
    QCOMPARE(setting(QStringLiteral("EnableBackendServer")), QStringLiteral("True"));
    QCOMPARE(setting(QStringLiteral("BackendServerIp")), address);
    QCOMPARE(setting(QStringLiteral("BackendServerPort")), savedPort);
    // The whole file is searched, so the password may not turn up as plain text under any key.
    QVERIFY(!settingsFile().contains("pw-Secret-1"));
    // The box ends up unticked even in the row that saves "True", so the saved value is the choice
    // the login began with and not the box's final state.
    QVERIFY(!form.autoLogin->isChecked());
}

void tst_Login::failureWritesNothingAndShowsTheCause_data()
{
    QTest::addColumn<bool>("asCurrentUser");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    const QString wrong = wrongPasswordText();
    QTest::newRow("wrong password") << false << int(LoginHandler::e_authenticationFailed) << wrong << wrong;
    QTest::newRow("locked account") << false << int(LoginHandler::e_authenticationFailed) << lockedAccountMessage()
                                    << lockedAccountMessage();
    QTest::newRow("automatic login refused") << true << int(LoginHandler::e_unreachable) << text(81) << text(81);
    // With an empty message the dialog picks the text by the code: e_unreachable gives message 81,
    // the same text that the row above receives from the handler.
    QTest::newRow("a cause from the code when the handler gives none")
        << false << int(LoginHandler::e_unreachable) << "" << text(81);
}

void tst_Login::failureWritesNothingAndShowsTheCause()
{
    QFETCH(bool, asCurrentUser);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, shown);

    setSettings({{QStringLiteral("EnableAdAutoLogin"), asCurrentUser ? "True" : "False"}});
    // Read before the dialog is built, so that the automatic login, which starts in the
    // constructor, is covered as well.
    const QByteArray before = settingsFile();
    ScriptedHandler handler;
    login dialog(&handler);
    dialog.show();
    Form form(dialog);
    if (!asCurrentUser) {
        form.logIn(QStringLiteral("alice"), QStringLiteral("pw-Wrong-1"));
    }
    // One attempt in either case, started by the constructor or by the click above.
    QCOMPARE(handler.users.size(), 1);
    handler.answer(code, message);

    QCOMPARE(form.result->text(), text(69) + QStringLiteral(":\n") + shown);
    QCOMPARE(form.result->styleSheet(), kRed);
    QVERIFY(dialog.isVisible());
    QCOMPARE(settingsFile(), before);
    // Writable again with the box unticked; the texts stay as they were when the login began.
    QVERIFY(!form.autoLogin->isChecked());
    QVERIFY(form.autoLogin->isEnabled());
    QVERIFY(form.writable());
    QCOMPARE(form.user->text(), asCurrentUser ? QString() : QStringLiteral("alice"));
    QVERIFY(panelEnabled(*form.settings));

    // A second attempt goes to the handler again.
    form.logIn(QStringLiteral("alice"), QStringLiteral("pw-Right-1"));
    QCOMPARE(handler.users.size(), 2);
    handler.answer(LoginHandler::e_success);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_Login::answerAfterTheDialogIsGoneReachesNobody_data()
{
    QTest::addColumn<bool>("sameAddress");
    QTest::newRow("no dialog left") << false;
    // The next dialog made where the first one was, as an allocator may hand its memory out again.
    QTest::newRow("a new dialog at the gone one's address") << true;
}

// Destroys the dialog during a login and answers afterwards. In the second row another dialog sits
// at the same address, so a check that compares addresses alone would take it for the first one
// and log it in.
void tst_Login::answerAfterTheDialogIsGoneReachesNobody()
{
    QFETCH(bool, sameAddress);
    ScriptedHandler handler;
    // Placement into this storage guarantees the same address, which an ordinary new would leave
    // to chance. It must be aligned and sized for login.
    alignas(login) unsigned char storage[sizeof(login)];
    auto *first = new (storage) login(&handler);
    {
        Form form(*first);
        form.logIn(QStringLiteral("alice"), QStringLiteral("pw"));
    }
    QVERIFY(handler.pending.function);
    // Objects made by placement new are ended by calling the destructor; delete would try to free
    // the array.
    first->~login();
    login *next = sameAddress ? new (storage) login(&handler) : nullptr;
    // Destroys the second dialog on every way out, including a failed check that returns early,
    // while the handler and the storage still exist.
    const auto gone = qScopeGuard([next] {
        if (next)
            next->~login();
    });
    handler.answer(LoginHandler::e_success);
    // init() does not write this key, so any value here would mean that the late answer saved
    // settings.
    QCOMPARE(setting(QStringLiteral("EnableAdAutoLogin")), QStringLiteral("<absent>"));
    // QDialog's result starts as Rejected, so this holds as long as the answer did not accept the
    // new dialog.
    if (next)
        QCOMPARE(next->result(), int(QDialog::Rejected));
}

void tst_Login::clearingTheBackendBoxAsksForARestart_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("Cancel keeps the backend on and writes nothing") << false;
    QTest::newRow("OK saves the backend off and restarts") << true;
}

// Unticks the backend box in the settings menu and answers the question that follows. The question
// and the restart are replaced by functions that record the calls, so no box opens and no process
// is started.
void tst_Login::clearingTheBackendBoxAsksForARestart()
{
    QFETCH(bool, ok);

    const QByteArray before = settingsFile();
    ScriptedHandler handler;
    login dialog(&handler);
    dialog.show();
    Form form(dialog);
    QStringList asked;
    bool menuOpenWhenAsked = true;
    bool storedWhenAsked = true;
    int restarts = 0;
    // Notes the state at the moment of asking: the menu must already be closed and the panel's
    // value already off. A wrong parent counts as Cancel, which makes the OK row fail.
    dialog.setRestartQuestion([&](QWidget *parent, const QString &question) {
        asked.append(question);
        menuOpenWhenAsked = form.settings->openMenu() != nullptr;
        storedWhenAsked = form.settings->settings().enabled;
        return parent == &dialog && ok;
    });
    dialog.setRestarter([&] { ++restarts; });

    MenuProbe probe([&](QMenu *menu) {
        // A failed QVERIFY leaves this lambda only; the test itself goes on to the checks after
        // popupmenu().
        QVERIFY(menu);
        // The address is changed first, to show that OK saves the panel's other values along with
        // the switch, and that Cancel leaves the new address in the panel.
        menu->findChild<QLineEdit *>()->setText(QStringLiteral("10.0.0.7"));
        menu->findChild<QCheckBox *>()->click();
    });
    form.settings->popupmenu();

    QVERIFY(probe.inspected);
    QVERIFY(!probe.timedOut);
    QCOMPARE(asked, QStringList{text(83)});
    QVERIFY(!menuOpenWhenAsked);
    QVERIFY(!storedWhenAsked);
    QCOMPARE(restarts, ok ? 1 : 0);
    // OK also turns the automatic login off in the settings and closes the dialog as rejected, so
    // the caller does not take it for a login.
    if (ok) {
        QCOMPARE(setting(QStringLiteral("EnableBackendServer")), QStringLiteral("False"));
        QCOMPARE(setting(QStringLiteral("BackendServerIp")), QStringLiteral("10.0.0.7"));
        QCOMPARE(setting(QStringLiteral("BackendServerPort")), QStringLiteral("8080"));
        QCOMPARE(setting(QStringLiteral("EnableAdAutoLogin")), QStringLiteral("False"));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    } else {
        // Cancel switches the backend on again in the panel but does not undo the typed address;
        // the file stays as it was.
        QVERIFY(form.settings->settings().enabled);
        QCOMPARE(form.settings->settings().ip, QStringLiteral("10.0.0.7"));
        QCOMPARE(settingsFile(), before);
        QVERIFY(dialog.isVisible());
    }
}

// The box the program asks with: a warning with OK and Cancel, Cancel the default, so Enter
// does not restart the program.
void tst_Login::restartBoxDefaultsToCancel()
{
    ScriptedHandler handler;
    login dialog(&handler);
    dialog.show();
    int restarts = 0;
    dialog.setRestarter([&] { ++restarts; });
    QString title;
    QString question;
    bool cancelIsDefault = false;
    // confirmReboot() does not return while its box is open, so a timer that is already running
    // has to find the box, read it and press the key from within the box's event loop.
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        title = box->windowTitle();
        question = box->text();
        cancelIsDefault = box->defaultButton() == box->button(QMessageBox::Cancel)
            && box->button(QMessageBox::Ok) != nullptr;
        // Sent to the box and not to a button, so the default button decides what Return does.
        QTest::keyClick(box, Qt::Key_Return);
    });
    poll.start(20);
    // Closes a box that is still open after the wait, so a failure ends the test instead of
    // hanging it.
    QTimer::singleShot(Wait, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });

    // Cancel gives false, and the restart function is not called.
    QVERIFY(!dialog.confirmReboot());
    QCOMPARE(title, QStringLiteral("Zelo Fleet Console"));
    QCOMPARE(question, text(83));
    QVERIFY(cancelIsDefault);
    QCOMPARE(restarts, 0);
    QVERIFY(dialog.isVisible());
}

void tst_Login::dragStrip_data()
{
    QTest::addColumn<int>("pressY");
    QTest::addColumn<bool>("moves");
    QTest::newRow("press in the strip drags") << 30 << true;
    // The strip includes y = 60; 61 is the first row of pixels outside it.
    QTest::newRow("press at its lower edge drags") << 60 << true;
    QTest::newRow("press below it does not") << 61 << false;
}

void tst_Login::dragStrip()
{
    QFETCH(int, pressY);
    QFETCH(bool, moves);

    // No login is started here, so the dialog needs no handler.
    login dialog(nullptr);
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = dialog.pos();
    const QPoint press(200, pressY);
    const QPoint to = press + QPoint(25, 15);
    // The events are built by hand and delivered at once by sendEvent(), without moving the real
    // pointer. Each carries a global position besides the local one.
    QMouseEvent down(QEvent::MouseButtonPress, press, dialog.mapToGlobal(press), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&dialog, &down);
    // As in Qt's own move events, no button caused the event, while the left one is listed as held
    // down.
    QMouseEvent move(QEvent::MouseMove, to, dialog.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &move);
    QMouseEvent up(QEvent::MouseButtonRelease, to, dialog.mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(&dialog, &up);
    // The window follows the pointer by the same distance: 25 to the right and 15 down, or not at
    // all when the press was below the strip.
    QCOMPARE(dialog.pos(), moves ? start + QPoint(25, 15) : start);

    // Released: a move without a press does nothing.
    QApplication::sendEvent(&dialog, &move);
    QCOMPARE(dialog.pos(), moves ? start + QPoint(25, 15) : start);
}

void tst_Login::programHandlerAgainstTheBackend_data()
{
    QTest::addColumn<QString>("backend"); // running or stopped
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("shown"); // empty: success

    QTest::newRow("wrong password") << "running" << "pw-Wrong-9" << text(69) + ":\n" + wrongPasswordText();
    QTest::newRow("stopped backend") << "stopped" << "pw-Alice-4711" << text(69) + ":\n" + text(81);
    QTest::newRow("good login") << "running" << "pw-Alice-4711" << "";
}

// The same dialog with the program's own handler. The stored address leads to the fixture's
// backend, or to a port where nobody listens.
void tst_Login::programHandlerAgainstTheBackend()
{
    QFETCH(QString, backend);
    QFETCH(QString, password);
    QFETCH(QString, shown);

    BackendFixture fixture;
    QVERIFY(fixture.isReady());
    fixture.backend->addUser(QStringLiteral("alice"), QStringLiteral("pw-Alice-4711"), QStringLiteral("1"));
    fixture.backend->setLoginInfo({{QStringLiteral("ServerInfo"), QStringLiteral("Version=2.1")},
                                   {QStringLiteral("EnableAdCert"), QStringLiteral("False")}});
    int port = fixture.port();
    QTcpServer closed;
    if (backend == QLatin1String("stopped")) {
        // Listening first gets a free port number from the system; after close() nothing accepts
        // connections there.
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        port = closed.serverPort();
        closed.close();
    }
    setSettings({{QStringLiteral("BackendServerIp"), fixture.host()},
                 {QStringLiteral("BackendServerPort"), QString::number(port)}});

    login dialog(defaultLoginHandler());
    dialog.show();
    Form form(dialog);
    form.logIn(QStringLiteral("alice"), password);
    // A failed login enables the button again and a good one accepts the dialog, so waiting for
    // either covers all rows.
    QTRY_VERIFY_WITH_TIMEOUT(form.loginButton->isEnabled() || dialog.result() == QDialog::Accepted, Wait);

    if (shown.isEmpty()) {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(form.result->text(), text(68));
        QCOMPARE(setting(QStringLiteral("BackendServerPort")), QString::number(port));
    } else {
        QCOMPARE(form.result->text(), shown);
        QVERIFY(dialog.isVisible());
    }
    // Checked after failed logins too, with the password that was typed in this row.
    const QStringList leaked = BackendFixture::takeLeaks({password});
    QVERIFY2(leaked.isEmpty(), qPrintable(leaked.join(u'\n')));
}

void tst_Login::startupShowsTheDialogFirst_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("dialog");

    QTest::newRow("backend server on") << QByteArray("EnableBackendServer=True\n") << true;
    QTest::newRow("directory login on") << QByteArray("EnableAdCert=True\n") << true;
    QTest::newRow("no login configured") << QByteArray("EnableBackendServer=False\n") << false;
}

// The settings are written as a file into the child's own public folder, so the child does not
// share this process's settings. All rows use the same folders; opening with WriteOnly empties the
// file first.
void tst_Login::startupShowsTheDialogFirst()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, dialog);

    QString home;
    QString publicFolder;
    QVERIFY(makeChildFolders(_dir, home, publicFolder));
    QFile file(publicFolder + QStringLiteral("/ZDK_PUBLIC.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nBackendServerIp=127.0.0.1\n" + settings);
    file.close();

    // Wait + 5000 is 20 seconds, more than the 15 after which the child ends itself, so a child
    // that hangs is seen by its exit code 3 and not as a run that did not finish.
    const ChildRun run = runChild({QStringLiteral("startup")}, childEnvironment(home, publicFolder), Wait + 5000);
    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> lines = run.out.split('\n');
    QCOMPARE(lines.contains("login dialog shown"), dialog);
    // The child leaves the dialog by the exit button, so no main window may follow it; without a
    // login configured, the main window comes and the dialog does not.
    QCOMPARE(lines.contains("main window"), !dialog);
}

// The child is sorted out before a QApplication is made here, because start-up needs to create its
// own and a process can have just one at a time.
int main(int argc, char *argv[])
{
    if (isChildInvocation(argc, argv))
        return childMain(argc, argv);
    QApplication app(argc, argv);
    tst_Login test;
    return execTestsRoutingWorkerThreadMessages(&test, argc, argv);
}

#include "tst_login.moc"
