/*
 * Drives real logins through the handler over local sockets and judges each one from three sides:
 * the answer handed to the callback, the requests the simulated backend recorded, and the account
 * the handler holds afterwards. A test first serves login information that points the handler at a
 * directory, then logs in, because the handler fetches that information during the login. The
 * backend, both inner handlers and the handler under test are built anew for each test or data
 * row, while one slapd process is shared by the whole run. Tests that need slapd skip when it
 * could not be started.
 */
#include "storage/support/backendfixture.h"

#include "login/support/logincalls.h"

#include "core/messages.h"
#include "core/mysetting.h"
#include "login/backendloginhandler.h"
#include "login/dbloginhandler.h"
#include "login/ldaphandler.h"
#include "login/ldaploginhandler.h"
#include "login/ldapsession.h"
#include "peers/ldap/slapdpeer.h"
#include "peers/ldap/stallingldappeer.h"
#include "storage/userprofile.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Upper bound in milliseconds for one answer. It must stay well above TimeLimitMs, or the test
// would give up before the directory's own time limit could produce the answer.
constexpr int Wait = 15000;
// Handed to the directory handler in init, and the base of the elapsed time check in flows, which
// accepts up to 1500 + 5000 = 6500 ms.
constexpr int TimeLimitMs = 1500;

const QString alicePassword = QStringLiteral("pw-Alice-4711");
const QString defaultCredential = QStringLiteral("dflt-Credential-42");
const QString serverInfo = QStringLiteral("Version=2.1");
const QString roleMap = QStringLiteral("Class1Map=DevCtrlR:1");

// The account names the backend was asked to log in, in order.
QStringList loginNames(const SimulatedBackend &backend)
{
    QStringList names;
    // The header holds "Basic " and then the Base64 form of name:password, so mid(6) drops the
    // scheme and section keeps what stands before the first colon. "Basic YWxpY2U6cHc=" decodes to
    // "alice:pw" and gives "alice". A distinguished name passes whole, as its commas and equals
    // signs are no separators here, but a name with a colon would be cut.
    for (const SimulatedBackend::Request &request : backend.requestsTo("/DataStorage/Login"))
        names.append(QString::fromUtf8(QByteArray::fromBase64(request.header("Authorization").mid(6))).section(u':', 0, 0));
    return names;
}

} // namespace

// The backend login handler against a simulated backend whose login information points at a real
// slapd (or at a directory that does not answer): which of the directory and the user store a
// login goes to, under which name and hint, the fallback after a directory refusal, what the
// caller is told, and what stays of the account afterwards. No test may leave a password in the
// log.
class tst_BackendLoginHandler final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test runs init and cleanup around each data row too, not just around each test function,
    // so no row sees the requests or the account of the row before it.
    void init();
    void cleanup();

    void flows_data();
    void flows();
    void loginInformationRefused();
    void portZeroGoesStraightToTheUserStore();
    void accountAfterSuccessAndFailure();
    void secondLoginWhileOneRunsIsIgnored();
    void emptyNameSignsTheLoggedOnUserIn();
    void directoryLoginName_data();
    void directoryLoginName();

private:
    void serveLoginInfo(bool directory, int port, const QString &host = QStringLiteral("127.0.0.1"));
    Calls::Call logIn(const QString &user, const QString &password);

    SlapdPeer _slapd;
    // Empty when slapd runs, otherwise the text the dependent tests skip with.
    QString _slapdMissing;
    // Members are destroyed in reverse order, so the handler goes before the two handlers it was
    // given as plain pointers, and the backend goes last. Keep this order when adding members.
    std::unique_ptr<BackendFixture> _fixture;
    std::unique_ptr<DBLoginHandler> _db;
    std::unique_ptr<SimpleLdapLoginHandler> _ldap;
    std::unique_ptr<BackendLoginHandler> _handler;
};

void tst_BackendLoginHandler::initTestCase()
{
    // A directory that does not start is remembered, not failed here, so the tests that need no
    // slapd still run.
    _slapdMissing = startSlapd(_slapd);
    __LdapHandler::_ldap_setPollInterval(50);
}

void tst_BackendLoginHandler::cleanupTestCase()
{
    _slapd.stop();
}

void tst_BackendLoginHandler::init()
{
    _fixture = std::make_unique<BackendFixture>();
    QVERIFY(_fixture->isReady());
    SimulatedBackend &backend = *_fixture->backend;
    backend.addUser(QStringLiteral("alice"), alicePassword, QStringLiteral("1"));
    // John's account in the user store is named by his GUID and has the default credential as its
    // password, not his directory password. A login under his distinguished name therefore finds
    // no user there, which the refusal rows of flows rely on.
    backend.addUser(SlapdPeer::johnGuid(), defaultCredential, QStringLiteral("1"));
    // The same value as the password of John's store account above; if the two differed, a login
    // the directory accepted would be refused by the user store.
    MySetting::getInstance()->set(QStringLiteral("DataStorageDefaultCredential"), defaultCredential);
    // A static setting that outlives the handlers, which is why cleanup sets it back to 0.
    LdapLoginHandler::setTimeLimit(TimeLimitMs);
    _db = std::make_unique<DBLoginHandler>();
    _ldap = std::make_unique<SimpleLdapLoginHandler>();
    _handler = std::make_unique<BackendLoginHandler>(_ldap.get(), _db.get());
    // The port is known once the fixture listens, so the host can't be a constant.
    _handler->setHost(QUrl(QStringLiteral("https://127.0.0.1:%1").arg(_fixture->port())));
}

void tst_BackendLoginHandler::cleanup()
{
    // A directory attempt may still be running when a test ends early, so it gets time to finish
    // before the handlers are destroyed.
    QTRY_VERIFY_WITH_TIMEOUT(!_ldap->isWorking(), Wait);
    _handler.reset();
    _ldap.reset();
    _db.reset();
    LdapLoginHandler::setTimeLimit(0);
    // The leaks are collected after the handlers are gone, so what they log while being destroyed
    // counts too. The verdict waits until the fixture is reset, because a failing QVERIFY2 returns
    // at once and would leave the fixture standing.
    const QStringList leaked = BackendFixture::takeLeaks({alicePassword, defaultCredential, SlapdPeer::johnPassword(),
                                                          SlapdPeer::lockedPassword()});
    _fixture.reset();
    QVERIFY2(leaked.isEmpty(), qPrintable(leaked.join(u'\n')));
}

// Call this before the login it is meant for: a handler that already holds login information does
// not ask again. The directory flag travels as the text True or False under EnableAdCert, and the
// port as text too.
void tst_BackendLoginHandler::serveLoginInfo(bool directory, int port, const QString &host)
{
    // An empty query base: the directory's base comes from its root entry, and the test directory's
    // DNs get no domain appended.
    _fixture->backend->setLoginInfo({{QStringLiteral("ServerInfo"), serverInfo},
                                     {QStringLiteral("EnableAdCert"), directory ? "True" : "False"},
                                     {QStringLiteral("AdServerPort"), QString::number(port)},
                                     {QStringLiteral("AdServerUrl"), host},
                                     {QStringLiteral("AdServerQueryBase"), QString()},
                                     {QStringLiteral("RoleMap"), roleMap}});
}

Calls::Call tst_BackendLoginHandler::logIn(const QString &user, const QString &password)
{
    return logInAndWait(*_handler, user, password, Wait);
}

void tst_BackendLoginHandler::flows_data()
{
    // The logins column lists the names expected in the login requests, in order, and is empty
    // when the user store must not be asked. The type column is the hint expected in the last
    // request's body.
    QTest::addColumn<bool>("directory");
    QTest::addColumn<QString>("server"); // slapd, stalling or closed
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message"); // checked when not empty
    QTest::addColumn<QStringList>("logins");
    QTest::addColumn<QString>("type");

    const QString john = SlapdPeer::johnDn();
    const QString johnSecret = SlapdPeer::johnPassword();
    const QString unreachable = Messages::getInstance()->get(81);
    // The stalling peer is served although the directory is off, so that flows can prove nothing
    // connected to it.
    QTest::newRow("directory off: straight to the user store")
        << false << "stalling" << "alice" << alicePassword << 0 << "" << QStringList{"alice"} << "Local User";
    QTest::newRow("directory on: the user's GUID with the directory hint")
        << true << "slapd" << john << johnSecret << 0 << "" << QStringList{SlapdPeer::johnGuid()} << "AD User";
    // slapd refuses the bind because "alice@corp" is no distinguished name; the user store is then
    // asked for the part before the @, "alice", whose password fits.
    QTest::newRow("directory refusal falls back to the user store without the domain")
        << true << "slapd" << "alice@corp" << alicePassword << 0 << "" << QStringList{"alice"} << "Local User";
    // The empty list of logins is the point here: without a password the fallback is not tried,
    // and the directory's refusal is the answer.
    QTest::newRow("directory refusal without a password ends there")
        << true << "slapd" << john << "" << -8 << wrongPasswordText() << QStringList() << "";
    QTest::newRow("wrong password: both refuse") << true << "slapd" << john << "pw-wrong" << -8 << wrongPasswordText()
                                                 << QStringList{john} << "Local User";
    // The user store is asked and refuses as well, yet the caller must get the directory's message
    // and not the one about a wrong password.
    QTest::newRow("locked account: the directory's reason stands")
        << true << "slapd" << SlapdPeer::lockedDn() << SlapdPeer::lockedPassword() << -8 << lockedAccountMessage()
        << QStringList{SlapdPeer::lockedDn()} << "Local User";
    QTest::newRow("closed directory port: not reachable")
        << true << "closed" << john << johnSecret << -8 << unreachable << QStringList{john} << "Local User";
    QTest::newRow("directory that never answers: not reachable within the time limit")
        << true << "stalling" << john << johnSecret << -8 << unreachable << QStringList{john} << "Local User";
}

void tst_BackendLoginHandler::flows()
{
    QFETCH(bool, directory);
    QFETCH(QString, server);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QStringList, logins);
    QFETCH(QString, type);

    StallingLdapPeer stalling;
    QVERIFY(stalling.listen(QHostAddress::LocalHost));
    // Listening on a port the system picks yields a number that is free on this machine, for the
    // rows that need a closed port.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    if (server == QLatin1String("slapd")) {
        if (!_slapdMissing.isEmpty())
            QSKIP(qPrintable(_slapdMissing));
        serveLoginInfo(directory, _slapd.plainPort(), _slapd.address().toString());
    } else if (server == QLatin1String("stalling")) {
        serveLoginInfo(directory, stalling.port());
    } else {
        // The port is read before the close, since a QTcpServer that no longer listens reports
        // port 0.
        serveLoginInfo(directory, probe.serverPort());
        probe.close();
    }

    QElapsedTimer clock;
    clock.start();
    const Calls::Call answer = logIn(user, password);
    QCOMPARE(answer.code, code);
    if (!message.isEmpty())
        QCOMPARE(answer.message, message);
    // The limit lies far below Wait, so an answer that arrives but ignores the directory's time
    // limit still fails the row.
    QVERIFY2(clock.elapsed() < TimeLimitMs + 5000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(_handler->lastError(), code);
    // The whole list is compared, so a repeated or additional login request fails the row as well
    // as a wrong name.
    QCOMPARE(loginNames(*_fixture->backend), logins);
    QCOMPARE(_fixture->backend->requestsTo("/DataStorage/LoginInfo").size(), 1);
    if (!directory)
        QCOMPARE(stalling.connections(), 0);

    // Rows without a login request have no body to look at, and last() must not be called on an
    // empty list.
    if (!logins.isEmpty()) {
        const QByteArray body = _fixture->backend->requestsTo("/DataStorage/Login").last().body;
        const UserProfile sent(QString::fromUtf8(body), false);
        QCOMPARE(sent.value(UserProfile::e_Type), type);
        // Only a directory user's login names the user's groups, latest first.
        QStringList groups;
        if (type == QLatin1String("AD User")) {
            groups = SlapdPeer::johnGroupGuids();
            std::reverse(groups.begin(), groups.end());
        }
        QCOMPARE(sent.value(UserProfile::e_Alias), groups.join(u','));
    }

    const QSharedPointer<LoginHandler::AccountInfo> account = _handler->accountInfo();
    // An account exists exactly when the login succeeded; a failed one must leave a null pointer.
    QCOMPARE(account.isNull(), code != 0);
    if (account) {
        // The name as typed and the name sent to the backend are kept apart: for "alice@corp" they
        // are "alice@corp" and "alice".
        QCOMPARE(account->user_name, user);
        QCOMPARE(account->login_name, logins.last());
        QCOMPARE(account->directory_login, type == QLatin1String("AD User") ? 1 : 0);
        // For a directory user the credential is the default one the user store accepts, while
        // typed_password below stays what the user entered.
        QCOMPARE(account->credential, type == QLatin1String("AD User") ? defaultCredential : password);
        QCOMPARE(account->typed_password, password);
    }
}

void tst_BackendLoginHandler::loginInformationRefused()
{
    serveLoginInfo(false, 389);
    _fixture->backend->setStatus("/DataStorage/LoginInfo", 500);
    const Calls::Call refused = logIn(QStringLiteral("alice"), alicePassword);
    QCOMPARE(refused.code, -1);
    QCOMPARE(refused.message, Messages::getInstance()->get(81));
    QVERIFY(loginNames(*_fixture->backend).isEmpty());
    // The refused request must leave nothing held, or the second login below would not ask again.
    QVERIFY(!_handler->serviceInfo());
    QVERIFY(!_handler->accountInfo());

    // The next login asks again.
    _fixture->backend->setStatus("/DataStorage/LoginInfo", 0);
    QCOMPARE(logIn(QStringLiteral("alice"), alicePassword).code, 0);
    QCOMPARE(_fixture->backend->requestsTo("/DataStorage/LoginInfo").size(), 2);
}

void tst_BackendLoginHandler::portZeroGoesStraightToTheUserStore()
{
    serveLoginInfo(false, 389);
    _handler->setHost(QUrl(QStringLiteral("https://127.0.0.1:0")));
    const Calls::Call answer = logIn(QStringLiteral("alice"), alicePassword);
    // The user store at port 0 cannot be reached either, but nothing asked for login information.
    QCOMPARE(answer.code, -7);
    // The inner handler reports the same code, which shows that the answer came from the user
    // store's handler and not from the directory.
    QCOMPARE(_db->lastError(), -7);
    QVERIFY(_fixture->backend->requests().isEmpty());
    QVERIFY(!_handler->serviceInfo());
}

void tst_BackendLoginHandler::accountAfterSuccessAndFailure()
{
    if (!_slapdMissing.isEmpty())
        QSKIP(qPrintable(_slapdMissing));
    serveLoginInfo(true, _slapd.plainPort(), _slapd.address().toString());
    // The backend lets the user in under the account of one of the user's groups.
    const QString groupGuid = SlapdPeer::johnGroupGuids().at(1);
    // The backend's reply now names another account than the GUID the login was sent under, and
    // login_name must follow the reply.
    _fixture->backend->setUserAttributes(SlapdPeer::johnGuid(), {{QStringLiteral("user_name"), groupGuid}});

    QVERIFY(!_handler->accountInfo());
    QVERIFY(!_handler->serviceInfo());
    QCOMPARE(logIn(SlapdPeer::johnDn(), SlapdPeer::johnPassword()).code, 0);
    const QSharedPointer<LoginHandler::AccountInfo> account = _handler->accountInfo();
    QVERIFY(account);
    QCOMPARE(account->user_name, SlapdPeer::johnDn());
    QCOMPARE(account->login_name, groupGuid);
    QCOMPARE(account->credential, defaultCredential);
    QCOMPARE(account->distinguished_name, SlapdPeer::johnDn());
    QCOMPARE(account->directory_login, 1);
    const QSharedPointer<LoginHandler::ServiceInfo> service = _handler->serviceInfo();
    QVERIFY(service);
    QCOMPARE(service->server_info, serverInfo);
    QCOMPARE(service->role_map, roleMap);
    QCOMPARE(service->directory_host, _slapd.address().toString());
    QCOMPARE(service->directory_port, _slapd.plainPort());

    // The login information is held: a second login does not ask for it again.
    QCOMPARE(logIn(SlapdPeer::johnDn(), SlapdPeer::johnPassword()).code, 0);
    QCOMPARE(_fixture->backend->requestsTo("/DataStorage/LoginInfo").size(), 1);

    // A failure drops the account and the login information, so the next login asks again.
    QCOMPARE(logIn(SlapdPeer::johnDn(), QString()).code, -8);
    QVERIFY(!_handler->accountInfo());
    QVERIFY(!_handler->serviceInfo());
    QCOMPARE(logIn(QStringLiteral("alice"), alicePassword).code, 0);
    // Four logins, two requests: the first login asked, the second and third used what was held,
    // and the fourth asked again after the failure.
    QCOMPARE(_fixture->backend->requestsTo("/DataStorage/LoginInfo").size(), 2);
}

void tst_BackendLoginHandler::secondLoginWhileOneRunsIsIgnored()
{
    StallingLdapPeer stalling;
    QVERIFY(stalling.listen(QHostAddress::LocalHost));
    serveLoginInfo(true, stalling.port());
    Calls first;
    Calls second;
    _handler->login(QStringLiteral("cn=x"), QStringLiteral("pw-x"), first.callback());
    // The second login must start while the first is inside the directory attempt; the stalling
    // peer holds it there until the time limit ends it.
    QTRY_VERIFY_WITH_TIMEOUT(_ldap->isWorking(), Wait);
    _handler->login(QStringLiteral("alice"), alicePassword, second.callback());
    QTRY_COMPARE_WITH_TIMEOUT(first.list.size(), 1, Wait);
    // One more round of events gives a late extra answer the chance to show up before the counts
    // are checked.
    QCoreApplication::processEvents();
    QCOMPARE(first.list.size(), 1);
    QCOMPARE(first.last().message, Messages::getInstance()->get(81));
    QVERIFY(second.list.isEmpty());
    // The first login fell back to the user store after the time limit; "alice" is missing, so the
    // second one was dropped and not queued.
    QCOMPARE(loginNames(*_fixture->backend), QStringList{QStringLiteral("cn=x")});
    QVERIFY(!_handler->isLoggingIn());
}

void tst_BackendLoginHandler::emptyNameSignsTheLoggedOnUserIn()
{
    if (!_slapdMissing.isEmpty())
        QSKIP(qPrintable(_slapdMissing));
    serveLoginInfo(true, _slapd.plainPort(), _slapd.address().toString());
    // slapd binds by DN, so the logged-on user's name is John's DN here.
    const QByteArray previous = qgetenv("USER");
    qputenv("USER", SlapdPeer::johnDn().toUtf8());
    const Calls::Call answer = logIn(QString(), SlapdPeer::johnPassword());
    // This comes before the comparisons, since a failing QCOMPARE returns from the function and
    // would leave John's name in the environment of later tests.
    qputenv("USER", previous);
    QCOMPARE(answer.code, 0);
    const QSharedPointer<LoginHandler::AccountInfo> account = _handler->accountInfo();
    QVERIFY(account);
    // The account carries the name taken from the environment, not the empty one passed in.
    QCOMPARE(account->user_name, SlapdPeer::johnDn());
    QCOMPARE(account->login_name, SlapdPeer::johnGuid());
}

void tst_BackendLoginHandler::directoryLoginName_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("name");
    // The OU part is dropped, and the DC values are trimmed, lower-cased and joined with dots: A
    // and B become "a.b", appended to the name after an @.
    QTest::newRow("DC parts with spaces and capitals") << "jdoe" << "OU=x, DC=A, DC=B" << "jdoe@a.b";
    QTest::newRow("lower-case dc parts") << "jdoe" << "ou=Staff,dc=Zelo,dc=test" << "jdoe@zelo.test";
    QTest::newRow("a name with @ is kept") << "jdoe@corp" << "OU=x, DC=A, DC=B" << "jdoe@corp";
    // With no DC part there is no domain, so the name stays bare, without a trailing @.
    QTest::newRow("a base without DC parts") << "jdoe" << "OU=x,O=Zelo" << "jdoe";
    QTest::newRow("an empty name stays empty") << "" << "DC=a" << "";
}

void tst_BackendLoginHandler::directoryLoginName()
{
    QFETCH(QString, user);
    QFETCH(QString, base);
    QFETCH(QString, name);
    // The function is static and needs no login, so these rows run without slapd.
    QCOMPARE(BackendLoginHandler::directoryLoginName(user, base), name);
}

// The guiless main still creates a QCoreApplication, whose event loop the sockets and the waiting
// macros need. The moc include below it is required because the Q_OBJECT class is defined in a
// source file.
QTEST_GUILESS_MAIN(tst_BackendLoginHandler)
#include "tst_backendloginhandler.moc"
