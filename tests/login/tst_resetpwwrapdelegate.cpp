#include "devicemanager/support/backendmanagerfixture.h"
#include "support/menubuttondriver.h"

#include "dialogs/setpassword.h"
#include "login/resetpwwrapdelegate.h"
#include "mainwindow/toolbar.h"
#include "mainwindow/userinfo.h"
#include "mainwindow/userinfobutton.h"
#include "storage/groupdata.h"
#include "mainwindow/userrecord.h"
#include "storage/remote/internalstorageclient.h"
#include "storage/remote/remotestorageaccess.h"
#include "storage/userdata.h"
#include "widgets/mylineedit.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

constexpr int Wait = 15000;
const QString NewPassword = QStringLiteral("Quince.8812");
const QString SecondPassword = QStringLiteral("Sloe-4471");

// Answers the next password dialog that opens: types the password twice and presses Set, or
// presses Cancel. Gives up after a bounded time, so a dialog that never opens fails the test.
class DialogAnswer final : public QObject
{
public:
    DialogAnswer(bool accept, const QString &password = NewPassword)
    {
        _poll.setInterval(10);
        connect(&_poll, &QTimer::timeout, this, [this, accept, password] {
            auto *dialog = qobject_cast<SetPassword *>(QApplication::activeModalWidget());
            if (!dialog) {
                if (++_ticks > Wait / 10)
                    _poll.stop();
                return;
            }
            _poll.stop();
            answered = true;
            oldFieldShown = dialog->findChild<MyLineEdit *>(QStringLiteral("pinCode_line0"))->isVisibleTo(dialog);
            if (accept) {
                dialog->findChild<MyLineEdit *>(QStringLiteral("pinCode_line1"))->setText(password);
                dialog->findChild<MyLineEdit *>(QStringLiteral("pinCode_line2"))->setText(password);
            }
            dialog->findChild<QPushButton *>(accept ? QStringLiteral("btnOK") : QStringLiteral("btnCancel"))->click();
        });
        _poll.start();
    }

    bool answered = false;
    bool oldFieldShown = true;

private:
    QTimer _poll;
    int _ticks = 0;
};

QMap<QString, QString> valuesOf(const DataObj &record)
{
    QMap<QString, QString> values;
    for (int i = 0; i < record.count(); ++i)
        values.insert(record.keyName(i), record.value(i));
    return values;
}

} // namespace

// The user menu's password reset against a simulated backend: what the store receives, what stays
// of the held record, the cases that send nothing, and the store's answer reaching the device
// manager. No password may reach the log.
class tst_ResetPwWrapDelegate final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void resetPostsACopyWithTheNewPassword();
    void resetsThatSendNothing_data();
    void resetsThatSendNothing();
    void storeAnswerReachesTheManager_data();
    void storeAnswerReachesTheManager();
    void userMenuChain();
    void sessionKeepsWorkingAfterAReset();

private:
    QSharedPointer<DataObj> signedInUser() const;
    QList<SimulatedBackend::Request> posts() const { return _fixture->server().requestsTo("/DataStorage/UserData"); }

    std::unique_ptr<BackendManagerFixture> _fixture;
    std::unique_ptr<BackendManager> _manager;
};

void tst_ResetPwWrapDelegate::init()
{
    _fixture = std::make_unique<BackendManagerFixture>(QStringLiteral("DevCtrlR:1,DevCtrlW:1,DataCtrlR:1,DataCtrlW:1"));
    QVERIFY(_fixture->isReady());
    _manager = std::make_unique<BackendManager>();
    QVERIFY(_manager->loadAndWait());
    QVERIFY(signedInUser());
    _manager->calls.clear();
    BackendFixture::clearLog();
}

void tst_ResetPwWrapDelegate::cleanup()
{
    if (_fixture && _fixture->backend.backend)
        QCOMPARE(_fixture->leaks(), QStringList());
    QVERIFY(BackendFixture::linesContaining({NewPassword, SecondPassword}).isEmpty());
    _manager.reset();
    _fixture.reset();
}

QSharedPointer<DataObj> tst_ResetPwWrapDelegate::signedInUser() const
{
    RemoteStorageAccess *storage = _manager->storageAccess();
    return storage ? QSharedPointer<DataObj>(storage->context()->currentUser()) : QSharedPointer<DataObj>();
}

// Two resets in a row each post a full copy of the held record in which only the password and
// the reset hint differ, and the store takes both: the session signs its requests with the
// password it set last. The held record itself never changes.
void tst_ResetPwWrapDelegate::resetPostsACopyWithTheNewPassword()
{
    const QSharedPointer<DataObj> user = signedInUser();
    const QMap<QString, QString> held = valuesOf(*user);
    // The store hands the session's token over in the hint field.
    QVERIFY(!held.value(QStringLiteral("extension1")).isEmpty());
    const QList<DataObj::Pair> heldBaseline = user->baseline();
    const bool heldModified = user->isModified();

    ResetPwWrapDelegate reset(user, _manager->userDataHandler());
    for (int round = 1; round <= 2; ++round) {
        const QString password = round == 1 ? NewPassword : SecondPassword;
        DialogAnswer answer(true, password);
        reset.onReset();
        QVERIFY(answer.answered);
        QVERIFY2(!answer.oldFieldShown, "a reset asks for no current password");
        QVERIFY(_manager->waitFor(QStringLiteral("userData:1")));
        _manager->calls.clear();
        QCOMPARE(posts().size(), round);

        const SimulatedBackend::Record posted = posts().constLast().records.value(0);
        QCOMPARE(posted.element, QStringLiteral("User"));
        QCOMPARE(posted.value(QStringLiteral("credential")), password);
        QMap<QString, QString> expected = held;
        expected.remove(QStringLiteral("credential"));
        expected.insert(QStringLiteral("extension1"), QString());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(posted.value(it.key()), it.value());

        QCOMPARE(valuesOf(*user), held);
        QCOMPARE(user->baseline(), heldBaseline);
        QCOMPARE(user->isModified(), heldModified);
    }
    // The store took the last password: alice signs in with it.
    QCOMPARE(_fixture->server().passwordOf(QStringLiteral("alice")), SecondPassword);
}

// After a reset the session goes on with the new password: the change poll, which the store
// checks like every request, hears no refusal, and a device change is saved.
void tst_ResetPwWrapDelegate::sessionKeepsWorkingAfterAReset()
{
    SimulatedBackend &server = _fixture->server();
    server.storeRecord(BackendManagerFixture::device(QStringLiteral("127.0.47.1"), QStringLiteral("21")));
    _manager->setSaveDelay(600000);
    QVERIFY(_manager->loadAndWait());
    Device *device = _manager->deviceByDN(21);
    QVERIFY(device);

    ResetPwWrapDelegate reset(signedInUser(), _manager->userDataHandler());
    DialogAnswer answer(true);
    reset.onReset();
    QVERIFY(_manager->waitFor(QStringLiteral("userData:1"), Wait));
    QCOMPARE(server.passwordOf(QStringLiteral("alice")), NewPassword);
    _manager->calls.clear();

    const qsizetype polled = server.requestsTo("/DataStorage/DiffData").size();
    _manager->setPollInterval(100);
    _InternalStorageClient::instance()->startPolling();
    QTRY_VERIFY_WITH_TIMEOUT(server.requestsTo("/DataStorage/DiffData").size() >= polled + 3, Wait);
    QVERIFY2(!_manager->calls.contains(QStringLiteral("sessionExpired")), qPrintable(_manager->calls.join(u' ')));

    device->setInfo(Device::DeviceInfo::e_Device_Description, QStringLiteral("after the reset"));
    QVERIFY(!_manager->processSaveData(true));
    QVERIFY2(_manager->waitFor(QStringLiteral("saveFinished:0"), Wait), qPrintable(_manager->calls.join(u' ')));
    QVERIFY(!_manager->calls.contains(QStringLiteral("sessionExpired")));
    _InternalStorageClient::instance()->stopPolling();
}

void tst_ResetPwWrapDelegate::resetsThatSendNothing_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("withClient");
    QTest::addColumn<bool>("userRecord");
    QTest::addColumn<bool>("anyRecord");

    QTest::newRow("cancelled") << false << true << true << true;
    QTest::newRow("no client") << true << false << true << true;
    QTest::newRow("no record") << true << true << false << false;
    QTest::newRow("a group record") << true << true << false << true;
}

void tst_ResetPwWrapDelegate::resetsThatSendNothing()
{
    QFETCH(bool, accept);
    QFETCH(bool, withClient);
    QFETCH(bool, userRecord);
    QFETCH(bool, anyRecord);

    QSharedPointer<DataObj> record;
    if (userRecord)
        record = signedInUser();
    else if (anyRecord)
        record = QSharedPointer<GroupData>::create();
    {
        ResetPwWrapDelegate reset(record, withClient ? _manager->userDataHandler() : nullptr);
        DialogAnswer answer(accept);
        reset.onReset();
        QVERIFY(answer.answered);
    }
    // A reset that does post comes after it, so a post of the first would be seen first.
    ResetPwWrapDelegate sound(signedInUser(), _manager->userDataHandler());
    DialogAnswer answer(true);
    sound.onReset();
    QVERIFY(_manager->waitFor(QStringLiteral("userData:1")));
    QCOMPARE(posts().size(), 1);
    QCOMPARE(_manager->calls, QStringList{QStringLiteral("userData:1")});
}

void tst_ResetPwWrapDelegate::storeAnswerReachesTheManager_data()
{
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QString>("call");

    QTest::newRow("stored") << 0 << false << "userData:1";
    QTest::newRow("401") << 401 << false << "userData:-8";
    QTest::newRow("500") << 500 << false << "userData:-1";
    QTest::newRow("backend stopped") << 0 << true << "userData:-7";
}

// Whatever the store says reaches the manager as the user-data result; only a stored change gives
// a code the page shows as success.
void tst_ResetPwWrapDelegate::storeAnswerReachesTheManager()
{
    QFETCH(int, httpStatus);
    QFETCH(bool, stopped);
    QFETCH(QString, call);

    if (httpStatus)
        _fixture->server().setStatus("/DataStorage/UserData", httpStatus);
    ResetPwWrapDelegate reset(signedInUser(), _manager->userDataHandler());
    if (stopped) {
        QCOMPARE(_fixture->leaks(), QStringList());
        _fixture->backend.backend.reset();
    }
    DialogAnswer answer(true);
    reset.onReset();
    QVERIFY2(_manager->waitFor(call, Wait), qPrintable(_manager->calls.join(u' ')));
    QCOMPARE(_manager->calls.size(), 1);
}

// From the tool bar's user menu: the panel's reset button runs the delegate through its wrapper;
// the menu and its panel go when the menu closes, the delegate stays with the tool bar's layout.
void tst_ResetPwWrapDelegate::userMenuChain()
{
    ToolBar bar(ToolBar::Timing{600000, 100, 200, 600000});
    UserRecord record;
    record.name = QStringLiteral("alice");
    record.may_reset_password = true;
    auto *reset = new ResetPwWrapDelegate(signedInUser(), _manager->userDataHandler(), &bar);
    bar.setLoginInfo(&record, reset);
    auto *button = bar.findChild<UserInfoButton *>(QStringLiteral("btnUserInfo"));
    QVERIFY(button);

    for (int round = 1; round <= 2; ++round) {
        DialogAnswer answer(true);
        whileMenuOpen(*button, [](QMenu *menu) {
            auto *panel = menuPanel<UserInfo>(menu);
            QVERIFY(panel);
            auto *resetButton = panel->findChild<QPushButton *>(QStringLiteral("btnResetPassword"));
            QVERIFY(resetButton && resetButton->isVisibleTo(panel));
            resetButton->click();
        });
        QVERIFY(answer.answered);
        // The store's answer ends the round: a second change of the user record while the first
        // is still on its way is refused, so the next round waits for it. The session signs the
        // second change with the password of the first.
        QVERIFY2(_manager->waitFor(QStringLiteral("userData:1"), Wait), qPrintable(_manager->calls.join(u' ')));
        _manager->calls.clear();
        QCOMPARE(posts().size(), round);
    }
}

QTEST_MAIN(tst_ResetPwWrapDelegate)
#include "tst_resetpwwrapdelegate.moc"
