/*
 * Drives the login handler through its public calls and checks both ends of the exchange: the
 * answer that a callback records in a Calls list and the requests that the simulated backend
 * received. A test starts a call, lets the event loop run until the answer is in, then compares.
 * Before each data row, init builds a new backend and handler and writes the service account into
 * the shared MySetting instance; cleanup takes them down and searches the log. Power-user calls
 * add a step, since the handler first logs in as the service account and only then sends the
 * waiting operation.
 */
#include "storage/support/backendfixture.h"
#include "login/support/logincalls.h"

#include "core/messages.h"
#include "core/mysetting.h"
#include "login/dbloginhandler.h"
#include "storage/parametersets.h"
#include "storage/userprofile.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTest>

#include <memory>

namespace {

// Upper limit in milliseconds for one answer. The waits return as soon as the answer is in, so
// only a failing test takes this long.
constexpr int Wait = 15000;

// The secrets are distinct texts, so a hit in the log points to one of them. A new secret must
// also be added to the list in cleanup, or the log is not searched for it.
const QString alicePassword = QStringLiteral("pw-Alice-4711");
const QString servicePassword = QStringLiteral("pw-Service-0815");
const QString storedCredential = QStringLiteral("stored-Secret-99");
const QString newUserPassword = QStringLiteral("pw-New-1234");
const QString changedPassword = QStringLiteral("pw-Changed-5678");
const QString defaultCredential = QStringLiteral("dflt-Credential-42");

// 32 upper-case hex digits without dashes or braces. guidA sorts before guidB, which the group
// order row relies on.
const QString guidA = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
const QString guidB = QStringLiteral("FEDCBA9876543210FEDCBA9876543210");

QUrl urlOf(quint16 port)
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1").arg(port));
}

} // namespace

// The database login handler against a simulated backend storage service on loopback: logins
// and their failures, the login information sent with them, the power-user operations chained
// behind the service account's login, and the account it reports. No test may leave a password
// or credential in the log.
class tst_DBLoginHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void loginOutcomes_data();
    void loginOutcomes();
    void loginInformationFollowsHint_data();
    void loginInformationFollowsHint();
    void callWhilePendingIsIgnored();
    void withoutHostEveryCallIsAnsweredAtOnce();
    void powerUserQuery();
    void powerUserQueryWithoutRows();
    void createAndChangeGoThroughTheServiceLogin();
    void failingServiceLoginDropsTheWaitingOperation_data();
    void failingServiceLoginDropsTheWaitingOperation();
    void accountInfo_data();
    void accountInfo();
    void connectionTester();

private:
    // Logs in and waits for the one answer.
    bool logIn(const QString &user, const QString &password, Calls &calls);

    // The handler talks to the server the fixture owns, so it is declared last and is destroyed
    // first.
    std::unique_ptr<BackendFixture> _fixture;
    std::unique_ptr<DBLoginHandler> _handler;
};

// Runs before each data row. A failing check here keeps the row from running against a half-built
// setup.
void tst_DBLoginHandler::init()
{
    _fixture = std::make_unique<BackendFixture>();
    QVERIFY(_fixture->isReady());
    SimulatedBackend &backend = *_fixture->backend;
    backend.addUser(QStringLiteral("alice"), alicePassword, QStringLiteral("1"));
    backend.addUser(QStringLiteral("service"), servicePassword, QStringLiteral("0"));
    MySetting *settings = MySetting::getInstance();
    // The settings instance outlives a single test, so these keys are written again each time.
    // That also undoes the stale service password one of the tests leaves behind.
    settings->set(QLatin1String(DBLoginHandler::ServiceUserKey), QStringLiteral("service"));
    settings->set(QLatin1String(DBLoginHandler::ServicePasswordKey), servicePassword);
    settings->set(QStringLiteral("DataStorageDefaultCredential"), defaultCredential);
    _handler = std::make_unique<DBLoginHandler>();
    _handler->setHost(urlOf(_fixture->port()));
}

void tst_DBLoginHandler::cleanup()
{
    // The handler goes first, so that anything it logs while being destroyed is still part of the
    // search.
    _handler.reset();
    const QStringList leaked = BackendFixture::takeLeaks(
        {alicePassword, servicePassword, storedCredential, newUserPassword, changedPassword, defaultCredential});
    // QVERIFY2 returns from the function when it fails, so the fixture has to be released before
    // the check.
    _fixture.reset();
    QVERIFY2(leaked.isEmpty(), qPrintable(leaked.join(u'\n')));
}

// The list may already hold earlier answers, so success means exactly one more than before, with
// code 0. A second answer that arrives in the same wait makes the result false. Callers wrap the
// call in QVERIFY to stop the test.
bool tst_DBLoginHandler::logIn(const QString &user, const QString &password, Calls &calls)
{
    const qsizetype before = calls.list.size();
    _handler->login(user, password, calls.callback());
    return QTest::qWaitFor([&] { return calls.list.size() > before; }, Wait) && calls.list.size() == before + 1
        && calls.last().code == 0;
}

void tst_DBLoginHandler::loginOutcomes_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // A refused connection and a server that never replies must look the same to the caller: code
    // -7 with this text.
    const QString unreachable = Messages::getInstance()->get(81);
    QTest::newRow("good login") << "backend" << alicePassword << 0 << QString();
    QTest::newRow("wrong password") << "backend" << "pw-Wrong" << -8 << wrongPasswordText();
    QTest::newRow("server error") << "failing" << alicePassword << -1 << Messages::getInstance()->get(4);
    QTest::newRow("closed port") << "closed" << alicePassword << -7 << unreachable;
    QTest::newRow("stalled server") << "stalled" << alicePassword << -7 << unreachable;
}

void tst_DBLoginHandler::loginOutcomes()
{
    QFETCH(QString, server);
    QFETCH(QString, password);
    QFETCH(int, code);
    QFETCH(QString, message);
    // Accepts connections but never sends a byte, which is what the stalled row needs. The closed
    // row only borrows its port number.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    if (server == QLatin1String("failing"))
        _fixture->backend->setStatus("/DataStorage/Login", 500);
    if (server == QLatin1String("closed")) {
        // The port has to be read before closing, since a closed QTcpServer reports port 0.
        // Afterwards nothing listens there and the connection is refused.
        const quint16 port = silent.serverPort();
        silent.close();
        _handler->setHost(urlOf(port));
    }
    if (server == QLatin1String("stalled")) {
        // The shortened timeout makes the handler give up long before the test's own wait runs
        // out.
        _handler->setRequestTimeout(300);
        _handler->setHost(urlOf(silent.serverPort()));
    }

    Calls calls;
    _handler->login(QStringLiteral("alice"), password, calls.callback());
    // login returns with the request still open. The answer can only arrive once the event loop
    // runs, which happens in the wait below.
    QCOMPARE(_handler->pending(), int(DBLoginHandler::e_login));
    QTRY_COMPARE_WITH_TIMEOUT(calls.list.size(), 1, Wait);
    QCOMPARE(calls.last().code, code);
    QCOMPARE(calls.last().message, message);
    QVERIFY(!calls.last().hasValues);
    QCOMPARE(_handler->lastError(), code);
    QCOMPARE(_handler->pending(), int(DBLoginHandler::e_none));
    // An account is reported exactly when the login succeeded: null for the codes -8, -1 and -7,
    // set for 0.
    QCOMPARE(_handler->accountInfo().isNull(), code != 0);
}

void tst_DBLoginHandler::loginInformationFollowsHint_data()
{
    QTest::addColumn<int>("hint");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("expiration");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("alias");
    // The rows read the hint as bits: 1 makes the type "AD User", 2 makes the expiration "Auto",
    // and 4 adds the role only if 2 is set as well. So 5 (4+1) gives no role and "Never", while 7
    // (4+2+1) gives "Power User" and "Auto".
    QTest::newRow("0: local user") << 0 << QStringList() << "Local User" << "Never" << "" << "";
    QTest::newRow("1: directory user") << 1 << QStringList() << "AD User" << "Never" << "" << "";
    QTest::newRow("3: expires automatically") << 3 << QStringList() << "AD User" << "Auto" << "" << "";
    QTest::newRow("5: power user needs the expiry bit") << 5 << QStringList() << "AD User" << "Never" << "" << "";
    QTest::newRow("7: power user") << 7 << QStringList() << "AD User" << "Auto" << "Power User" << "";
    // guidB is passed first although it sorts after guidA, so a handler that sorted the groups
    // would fail here.
    QTest::newRow("two groups in their order") << 3 << QStringList{guidB, guidA} << "AD User" << "Auto" << ""
                                               << guidB + u',' + guidA;
}

void tst_DBLoginHandler::loginInformationFollowsHint()
{
    QFETCH(int, hint);
    QFETCH(QStringList, groups);
    QFETCH(QString, type);
    QFETCH(QString, expiration);
    QFETCH(QString, role);
    QFETCH(QString, alias);
    _handler->hint = hint;
    _handler->setGroupGuids(groups);
    Calls calls;
    QVERIFY(logIn(QStringLiteral("alice"), alicePassword, calls));

    const QList<SimulatedBackend::Request> logins = _fixture->backend->requestsTo("/DataStorage/Login");
    QCOMPARE(logins.size(), 1);
    const QByteArray body = logins.first().body;
    // Plain pairs: the service reads them as they stand.
    const UserProfile sent(QString::fromUtf8(body), false);
    // Alias, Expiration and Type are sent even if the alias is empty. Role is the fourth pair and
    // is left out altogether when there is none.
    QCOMPARE(sent.pairs.size(), role.isEmpty() ? 3 : 4);
    QCOMPARE(sent.value(UserProfile::e_Type), type);
    QCOMPARE(sent.value(UserProfile::e_Expiration), expiration);
    QCOMPARE(sent.value(UserProfile::e_Role), role);
    QCOMPARE(sent.value(UserProfile::e_Alias), alias);
    // Fixes the exact text once, including the order of the pairs and the empty Alias, which the
    // lookups above would not notice.
    if (hint == 0)
        QCOMPARE(body, QByteArray("Alias=&Expiration=Never&Type=Local User"));
    // The log that cleanup searches for secrets is the one the handler writes to.
    QVERIFY(BackendFixture::logged(QStringLiteral("DBLoginHandler::login hint ") + QString::number(hint)));
}

void tst_DBLoginHandler::callWhilePendingIsIgnored()
{
    Calls first;
    Calls second;
    // The first login is still open when the next three calls are made, because no event loop has
    // run in between. The power-user handler shares the pending state with the login handler, so
    // its calls are ignored too.
    _handler->login(QStringLiteral("alice"), alicePassword, first.callback());
    _handler->login(QStringLiteral("service"), servicePassword, second.callback());
    _handler->queryPowerUsers(second.callback());
    _handler->powerUserHandler()->createPowerUser(QStringLiteral("x"), newUserPassword, second.callback());
    QTRY_COMPARE_WITH_TIMEOUT(first.list.size(), 1, Wait);
    QCOMPARE(first.last().code, 0);
    // An ignored call gets no answer at all, not even an error code, and sends no request. A
    // caller that waits for its callback would wait forever.
    QVERIFY(second.list.isEmpty());
    QCOMPARE(_fixture->backend->requests().size(), 1);
    QCOMPARE(_handler->accountInfo()->user_name, QStringLiteral("alice"));
}

void tst_DBLoginHandler::withoutHostEveryCallIsAnsweredAtOnce()
{
    DBLoginHandler handler;
    // Neither an empty address nor a malformed one, here with an unclosed IPv6 bracket, counts as
    // a host.
    handler.setHost(QUrl());
    handler.setHost(QUrl(QStringLiteral("https://[::1")));
    Calls calls;
    handler.login(QStringLiteral("alice"), alicePassword, calls.callback());
    handler.powerUserHandler()->queryPowerUsers(calls.callback());
    handler.powerUserHandler()->createPowerUser(QStringLiteral("x"), newUserPassword, calls.callback());
    // This handler has no record to re-key either, yet the answer is -7 and not -11: the missing
    // host is checked first.
    handler.powerUserHandler()->changePassword(changedPassword, calls.callback());
    // No event loop has run since the first call, so all four callbacks were called before their
    // methods returned.
    QCOMPARE(calls.list.size(), 4);
    for (const Calls::Call &call : std::as_const(calls.list)) {
        QCOMPARE(call.code, -7);
        QCOMPARE(call.message, Messages::getInstance()->get(81));
    }
    QVERIFY(handler.accountInfo().isNull());
    // The tester reports a missing host through its return value and does not use the callback, as
    // the count of 5 further down confirms.
    QVERIFY(!handler.connectionTester()->test(calls.callback()));

    // With a host but nothing queried or created yet, there is no record to re-key.
    _handler->powerUserHandler()->changePassword(changedPassword, calls.callback());
    QCOMPARE(calls.list.size(), 5);
    QCOMPARE(calls.last().code, -11);
    QCOMPARE(_handler->pending(), int(DBLoginHandler::e_none));
    QVERIFY(_fixture->backend->requests().isEmpty());
}

void tst_DBLoginHandler::powerUserQuery()
{
    SimulatedBackend &backend = *_fixture->backend;
    // Three users of class 99, the class the query asks for; alice (1) and service (0) must not
    // show up. Of the three, visitor is dropped because of its login information, which leaves
    // keeper and legacy.
    backend.addUser(QStringLiteral("keeper"), QStringLiteral("x"), QStringLiteral("99"));
    backend.addUser(QStringLiteral("visitor"), QStringLiteral("x"), QStringLiteral("99"));
    backend.addUser(QStringLiteral("legacy"), QStringLiteral("x"), QStringLiteral("99"));
    UserProfile never(QString(), true);
    UserProfile automatic(QString(), true);
    automatic.setValue(UserProfile::e_Type, QStringLiteral("AD User"));
    automatic.setValue(UserProfile::e_Expiration, QStringLiteral("Auto"));
    backend.setUserAttributes(QStringLiteral("keeper"), {{"credential", storedCredential},
                                                         {"profile", "p-keeper"},
                                                         {"last_login", "17"},
                                                         {"login_info", never.toString(true)}});
    backend.setUserAttributes(QStringLiteral("visitor"),
                              {{"credential", storedCredential}, {"login_info", automatic.toString(true)}});
    // A text that is no login information at all is kept.
    backend.setUserAttributes(QStringLiteral("legacy"), {{"login_info", "Guest"}});

    // Signed in as a directory user, the query still runs under the service account, which
    // stays a local account.
    _handler->hint = 3;
    // Hint 3 and a group would make the service login look like a directory login if they were
    // carried over.
    _handler->setGroupGuids({guidA});
    Calls calls;
    QVERIFY(logIn(QStringLiteral("alice"), alicePassword, calls));
    _handler->powerUserHandler()->queryPowerUsers(calls.callback());
    // Two answers in total: one for alice's login and one for the query. The service login in
    // between is not reported to the caller.
    QTRY_COMPARE_WITH_TIMEOUT(calls.list.size(), 2, Wait);
    QCOMPARE(calls.last().code, 0);
    QVERIFY(calls.last().hasValues);
    // Six texts per user in one flat list: name, credential, profile, last login, login
    // information and class. The credential comes back empty even for keeper, whose stored record
    // has one.
    const QStringList expected{QStringLiteral("keeper"), QString(), QStringLiteral("p-keeper"), QStringLiteral("17"),
                               never.toString(true), QStringLiteral("99"),
                               QStringLiteral("legacy"), QString(), QString(), QString(), QStringLiteral("Guest"),
                               QStringLiteral("99")};
    // The service lists users by name.
    QCOMPARE(calls.last().values, expected);

    const QList<SimulatedBackend::Request> logins = backend.requestsTo("/DataStorage/Login");
    QCOMPARE(logins.size(), 2);
    // The header starts with "Basic ", six characters, and the rest is user:password in Base64.
    QVERIFY(QByteArray::fromBase64(logins.last().header("Authorization").mid(6)).startsWith("service:"));
    QCOMPARE(logins.last().body, QByteArray("Alias=&Expiration=Never&Type=Local User"));
    // The service login went out as a local one, but the caller's hint and groups are unchanged
    // afterwards, so alice's settings still apply to the next login.
    QCOMPARE(_handler->hint, 3);
    QCOMPARE(_handler->groupGuids(), QStringList{guidA});
    QCOMPARE(backend.requestsTo("/DataStorage/UserData").size(), 1);
    QCOMPARE(_handler->powerUserHandler()->serviceExtension(), backend.tokenOf(QStringLiteral("service")));
}

// The fixture's own users have the classes 1 and 0, so no row matches. An empty result is answered
// with -11 and without values, not with 0 and an empty list.
void tst_DBLoginHandler::powerUserQueryWithoutRows()
{
    Calls calls;
    _handler->powerUserHandler()->queryPowerUsers(calls.callback());
    QTRY_COMPARE_WITH_TIMEOUT(calls.list.size(), 1, Wait);
    QCOMPARE(calls.last().code, -11);
    QVERIFY(!calls.last().hasValues);
    QCOMPARE(_handler->lastError(), -11);
}

void tst_DBLoginHandler::createAndChangeGoThroughTheServiceLogin()
{
    SimulatedBackend &backend = *_fixture->backend;
    Calls calls;
    _handler->powerUserHandler()->createPowerUser(QStringLiteral("keeper"), newUserPassword, calls.callback());
    QTRY_COMPARE_WITH_TIMEOUT(calls.list.size(), 1, Wait);
    QCOMPARE(calls.last().code, 0);
    // One call leads to two requests, a service login and then the record, but to a single answer.
    QCOMPARE(backend.requestsTo("/DataStorage/Login").size(), 1);
    const QList<SimulatedBackend::Request> creates = backend.requestsTo("/DataStorage/UserData");
    QCOMPARE(creates.size(), 1);
    const SimulatedBackend::Record created = creates.first().records.last();
    QCOMPARE(created.value("user_name"), QStringLiteral("keeper"));
    QCOMPARE(created.value("credential"), newUserPassword);
    // Class 99 is also what the power-user query selects by, so a user created with another class
    // would never be listed.
    QCOMPARE(created.value("user_class"), QStringLiteral("99"));
    const KeyValueText profile(created.value("profile"), true);
    QCOMPARE(UserPolicy::value(profile, UserPolicy::e_Description),
             QStringLiteral("This user has privilidges to manage DB Server"));
    const UserProfile info(created.value("login_info"), true);
    QCOMPARE(info.value(UserProfile::e_Type), QStringLiteral("Local User"));
    QCOMPARE(info.value(UserProfile::e_Expiration), QStringLiteral("Never"));

    // The change re-keys the record just created, after a fresh service login; the service
    // answers a change it made with 2.
    backend.setRecordCode(QStringLiteral("keeper"), 2);
    _handler->powerUserHandler()->changePassword(changedPassword, calls.callback());
    // Code 2 from the service has to reach the caller as 0. The count of two logins below shows
    // that the token of the first one is not reused.
    QTRY_COMPARE_WITH_TIMEOUT(calls.list.size(), 2, Wait);
    QCOMPARE(calls.last().code, 0);
    QCOMPARE(backend.requestsTo("/DataStorage/Login").size(), 2);
    const QList<SimulatedBackend::Request> changes = backend.requestsTo("/DataStorage/UserData");
    QCOMPARE(changes.size(), 2);
    const SimulatedBackend::Record changed = changes.last().records.last();
    QCOMPARE(changes.last().opts.last(), QStringLiteral("W"));
    QCOMPARE(changed.value("user_name"), QStringLiteral("keeper"));
    QCOMPARE(changed.value("credential"), changedPassword);
}

void tst_DBLoginHandler::failingServiceLoginDropsTheWaitingOperation_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("query") << "query";
    QTest::newRow("create") << "create";
    QTest::newRow("change") << "change";
}

void tst_DBLoginHandler::failingServiceLoginDropsTheWaitingOperation()
{
    QFETCH(QString, operation);
    SimulatedBackend &backend = *_fixture->backend;
    Calls calls;
    if (operation == QLatin1String("change")) {
        // A record to re-key.
        _handler->createPowerUser(QStringLiteral("keeper"), newUserPassword, calls.callback());
        // The create has to finish first. A change started while it is pending would be ignored,
        // and without a created record it would end with -11 before any login.
        QTRY_COMPARE_WITH_TIMEOUT(calls.list.size(), 1, Wait);
        QCOMPARE(calls.last().code, 0);
        // Cleared so that the counts below are the same for the three operations.
        calls.list.clear();
    }
    // 0 for query and create, 1 for change, whose preparation already sent a record.
    const qsizetype userRequests = backend.requestsTo("/DataStorage/UserData").size();
    // Changed after the handler was built and still effective, because the service password is
    // read when an operation starts.
    MySetting::getInstance()->set(QLatin1String(DBLoginHandler::ServicePasswordKey), QStringLiteral("pw-Stale"));

    LoginHandler::PowerUserHandler &powerUsers = *_handler->powerUserHandler();
    if (operation == QLatin1String("query"))
        powerUsers.queryPowerUsers(calls.callback());
    else if (operation == QLatin1String("create"))
        powerUsers.createPowerUser(QStringLiteral("other"), newUserPassword, calls.callback());
    else
        powerUsers.changePassword(changedPassword, calls.callback());
    QTRY_COMPARE_WITH_TIMEOUT(calls.list.size(), 1, Wait);
    QCOMPARE(calls.last().code, -8);
    QCOMPARE(calls.last().message, wrongPasswordText());
    QVERIFY(_handler->accountInfo().isNull());

    // The next login runs alone: nothing was left waiting behind the failed one.
    QVERIFY(logIn(QStringLiteral("alice"), alicePassword, calls));
    // The failed operation and alice's login, one answer each. With the unchanged count of
    // UserData requests this shows that the dropped operation was not sent later on.
    QCOMPARE(calls.list.size(), 2);
    QCOMPARE(backend.requestsTo("/DataStorage/UserData").size(), userRequests);
}

void tst_DBLoginHandler::accountInfo_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<bool>("groupCredential");
    // The default credential replaces the typed password only if the account name is one of the
    // groups and also a GUID. The last two rows each miss one condition: guidB is not among the
    // groups, and "team" is a group but no GUID.
    QTest::newRow("own account") << "alice" << QString() << QStringList() << false;
    QTest::newRow("account of a group") << guidA << guidB << QStringList{guidA, guidB} << true;
    QTest::newRow("GUID account of no group") << guidA << guidB << QStringList{guidA} << false;
    QTest::newRow("named account of a group") << guidA << "team" << QStringList{"team"} << false;
}

void tst_DBLoginHandler::accountInfo()
{
    QFETCH(QString, user);
    QFETCH(QString, account);
    QFETCH(QStringList, groups);
    QFETCH(bool, groupCredential);
    SimulatedBackend &backend = *_fixture->backend;
    if (user != QLatin1String("alice"))
        backend.addUser(user, alicePassword, QStringLiteral("1"));
    // Without a user_name attribute the login name falls back to the name typed at login, as the
    // own account row shows.
    QMap<QString, QString> attributes{{"profile", "p-" + user}};
    if (!account.isEmpty())
        attributes.insert("user_name", account);
    backend.setUserAttributes(user, attributes);
    _handler->setGroupGuids(groups);
    QVERIFY(_handler->accountInfo().isNull());

    Calls calls;
    QVERIFY(logIn(user, alicePassword, calls));
    const QSharedPointer<LoginHandler::AccountInfo> info = _handler->accountInfo();
    QVERIFY(info);
    QCOMPARE(info->user_name, user);
    QCOMPARE(info->login_name, account.isEmpty() ? user : account);
    QCOMPARE(info->credential, groupCredential ? defaultCredential : alicePassword);
    QCOMPARE(info->profile, "p-" + user);
    QCOMPARE(info->extension, backend.tokenOf(user));
    QVERIFY(info->distinguished_name.isEmpty());
    QVERIFY(info->typed_password.isEmpty());
    QCOMPARE(info->directory_login, 0);
    // A user's own login leaves the service account's information unset.
    QVERIFY(_handler->serviceInfo().isNull());
}

void tst_DBLoginHandler::connectionTester()
{
    QSharedPointer<LoginHandler::ConnectionTester> tester = _handler->connectionTester();
    // The handler hands out the same tester each time, so its result and host stay in place
    // between calls.
    QCOMPARE(tester, _handler->connectionTester());
    QVERIFY(!tester->hasResult());
    Calls calls;
    // True means that the test was started, not that the connection works. The outcome follows
    // through the callback and stays readable in result() until reset.
    QVERIFY(tester->test(calls.callback()));
    QTRY_COMPARE_WITH_TIMEOUT(calls.list.size(), 1, Wait);
    QCOMPARE(calls.last().code, 0);
    QVERIFY(tester->hasResult());
    QCOMPARE(tester->result(), 0);
    QCOMPARE(_fixture->backend->requestsTo("/DataStorage/Manage").size(), 1);
    tester->reset();
    QVERIFY(!tester->hasResult());

    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    tester->setHost(urlOf(port));
    QVERIFY(tester->test(calls.callback()));
    QTRY_COMPARE_WITH_TIMEOUT(calls.list.size(), 2, Wait);
    QCOMPARE(calls.last().code, -7);
    QCOMPARE(tester->result(), -7);

    // A cancelled test tells nobody, not even the caller of the next one.
    tester->setHost(urlOf(_fixture->port()));
    QVERIFY(tester->test(calls.callback()));
    // Cancelled before the event loop could deliver anything. The tester is free again at once, so
    // the next test may start right away.
    tester->cancel();
    Calls later;
    QVERIFY(tester->test(later.callback()));
    QTRY_COMPARE_WITH_TIMEOUT(later.list.size(), 1, Wait);
    QCOMPARE(later.last().code, 0);
    // Still only the answers 0 and -7 from the first two tests. The check has to come after the
    // later answer, when the cancelled one has had its chance to arrive.
    QCOMPARE(calls.list.size(), 2);
}

// Creates a QCoreApplication without a GUI; the network replies need its event loop.
QTEST_GUILESS_MAIN(tst_DBLoginHandler)
#include "tst_dbloginhandler.moc"
