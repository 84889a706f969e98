/*
 * Logs in to a directory through one shared handler and checks the answer code, the message and
 * the account data left in the handler. The accounts come from a real slapd, while a peer that
 * stalls its searches and ports that were just closed stand for unreachable servers. Requests
 * return before their answer arrives, so the tests wait in the event loop and give the next
 * request only once the last one is answered, except where that overlap is the subject. Time limit
 * and CA file are process-wide, so they are set before each test and put back after it, once no
 * worker is running.
 */
#include "login/support/logincalls.h"

#include "core/messages.h"
#include "core/mysetting.h"
#include "login/ldaphandler.h"
#include "login/ldaploginhandler.h"
#include "login/ldapsession.h"
#include "peers/ldap/slapdpeer.h"
#include "peers/ldap/stallingldappeer.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QtTest>

#include <algorithm>

namespace {

// Milliseconds to wait for something that should happen. Only a failing test uses it up, so it can
// be far above TimeLimitMs, which the login itself must keep to.
constexpr int Wait = 15000;
constexpr int TimeLimitMs = 1500;

// Takes the list by value, so the caller's list keeps its order.
QStringList reversed(QStringList list)
{
    std::reverse(list.begin(), list.end());
    return list;
}

} // namespace

// The directory login handlers against a real slapd: what a login reads of the user's entry and
// groups, how its failures are told apart, that a server which stops answering ends the login
// within its time limit, and the bind and connection tests beside the login.
class tst_LdapLoginHandler final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs init and cleanup around every test function and data row, but initTestCase and
    // cleanupTestCase once for the class.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void directoryLogin_data();
    void directoryLogin();
    void unreachableServerEndsWithinTheTimeLimit_data();
    void unreachableServerEndsWithinTheTimeLimit();
    void secondLoginWhileOneRunsIsIgnored();
    void testsLeaveTheAccountAlone();
    void sessionThatCannotBeSetUpIsAnsweredAtOnce();
    void connectionTester();
    void domainOfDistinguishedName_data();
    void domainOfDistinguishedName();

private:
    bool needSlapd();
    // Logs in and waits for the one answer.
    Calls::Call logIn(const QString &user, const QString &password);

    SlapdPeer _slapd;
    // The reason slapd cannot be used, or empty if it is running. needSlapd() relies on that.
    QString _slapdMissing;
    // Shared by the tests and not reset between them, so a failing login often starts with the
    // account of an earlier successful one still in place and has to clear it.
    SimpleLdapLoginHandler _handler;
};

void tst_LdapLoginHandler::initTestCase()
{
    _slapdMissing = startSlapd(_slapd);
    // The worker waits in short slices of 50 ms, so that it notices an abort or the end of its
    // time limit soon.
    __LdapHandler::_ldap_setPollInterval(50);
}

void tst_LdapLoginHandler::cleanupTestCase()
{
    _slapd.stop();
}

void tst_LdapLoginHandler::init()
{
    LdapLoginHandler::setTimeLimit(TimeLimitMs);
    // The encrypted rows need this to verify the certificate of the test server.
    MySetting::getInstance()->set(QLatin1String(LdapHandler::CaFileKey), _slapd.caFile());
}

void tst_LdapLoginHandler::cleanup()
{
    // No test may leave a worker behind for the next one.
    QTRY_VERIFY_WITH_TIMEOUT(!_handler.isWorking(), Wait);
    // The settings object is a singleton, so a path left in it would reach whatever runs next.
    MySetting::getInstance()->set(QLatin1String(LdapHandler::CaFileKey), QString());
    LdapLoginHandler::setTimeLimit(0);
}

bool tst_LdapLoginHandler::needSlapd()
{
    return _slapdMissing.isEmpty();
}

Calls::Call tst_LdapLoginHandler::logIn(const QString &user, const QString &password)
{
    return logInAndWait(_handler, user, password, Wait);
}

// An empty message column means that the message is not compared. The code is 0 for success, -1
// for a refused login and -2 for a login whose entry cannot be used.
void tst_LdapLoginHandler::directoryLogin_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("guid");
    QTest::addColumn<QStringList>("groups");

    const QString base = SlapdPeer::baseDn();
    const QString john = SlapdPeer::johnDn();
    const QString secret = SlapdPeer::johnPassword();
    // The server's order turned round, since the handler must report the latest group first.
    const QStringList johnGroups = reversed(SlapdPeer::johnGroupGuids());
    QTest::newRow("entry, GUID and the groups latest first")
        << "plain" << base << john << secret << 0 << "" << SlapdPeer::johnGuid() << johnGroups;
    QTest::newRow("no memberOf: no groups") << "plain" << base << SlapdPeer::readerDn() << SlapdPeer::readerPassword()
                                            << 0 << "" << SlapdPeer::readerGuid() << QStringList();
    QTest::newRow("entry without objectGUID") << "plain" << base << SlapdPeer::noGuidDn() << SlapdPeer::noGuidPassword()
                                              << -2 << "" << "" << QStringList();
    // The names in this row and the next contain characters with a meaning in LDAP filters.
    // Unescaped, a '*' would match other entries as well and a ')' would end the filter early, so
    // the GUID shows whether the right entry was read.
    QTest::newRow("'*' matches only its own entry") << "plain" << base << SlapdPeer::starDn()
                                                    << SlapdPeer::specialPassword() << 0 << ""
                                                    << SlapdPeer::starGuid() << QStringList();
    QTest::newRow("')' matches only its own entry") << "plain" << base << SlapdPeer::parenDn()
                                                    << SlapdPeer::specialPassword() << 0 << ""
                                                    << SlapdPeer::parenGuid() << QStringList();
    // Without a base the login has to ask the server's root entry for one, and must then find the
    // same GUID and groups as the first row.
    QTest::newRow("empty base: naming context of the root entry")
        << "plain" << "" << john << secret << 0 << "" << SlapdPeer::johnGuid() << johnGroups;
    QTest::newRow("wrong password") << "plain" << base << john << "wrong" << -1 << wrongPasswordText() << ""
                                    << QStringList();
    // In LDAP a simple bind with a name and no password counts as unauthenticated, and a server
    // may accept it. It therefore has to be answered like a wrong password.
    QTest::newRow("empty password is never sent") << "plain" << base << john << "" << -1 << wrongPasswordText() << ""
                                                  << QStringList();
    // Same code as a wrong password; only the message tells the two apart.
    QTest::newRow("locked account") << "plain" << base << SlapdPeer::lockedDn() << SlapdPeer::lockedPassword() << -1
                                    << lockedAccountMessage() << "" << QStringList();
    QTest::newRow("636: ldaps") << "ldaps" << base << john << secret << 0 << "" << SlapdPeer::johnGuid()
                                << johnGroups;
    QTest::newRow("389: StartTLS before the bind")
        << "starttls" << base << john << secret << 0 << "" << SlapdPeer::johnGuid() << johnGroups;
}

void tst_LdapLoginHandler::directoryLogin()
{
    if (!needSlapd())
        QSKIP(qPrintable(_slapdMissing));
    QFETCH(QString, kind);
    QFETCH(QString, base);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, guid);
    QFETCH(QStringList, groups);

    int port = _slapd.plainPort();
    // The handler is not told the kind of connection: setParam() takes only host, port and base,
    // so the port decides. 636 means TLS from the start, 389 means StartTLS, and slapd's own
    // unprivileged port stays plain.
    if (kind != QLatin1String("plain")) {
        if (!_slapd.hasPrivilegedPorts())
            QSKIP("slapd cannot listen on ports 389 and 636 here");
        port = kind == QLatin1String("ldaps") ? 636 : 389;
    }
    _handler.setParam(_slapd.address().toString(), port, base);
    const Calls::Call answer = logIn(user, password);
    QCOMPARE(answer.code, code);
    if (!message.isEmpty())
        QCOMPARE(answer.message, message);
    // Compared for failures too, where both must be empty. That catches data left over from the
    // row before.
    QCOMPARE(_handler.objectGuid(), guid);
    QCOMPARE(_handler.groupGuids(), groups);
    // Holds in both directions: a success reports no cause, and a failure must name one.
    QCOMPARE(_handler.lastCause() == LdapWorker::e_noFailure, code == 0);

    if (code == 0) {
        QCOMPARE(_handler.distinguishedName(), user);
        const QSharedPointer<LoginHandler::AccountInfo> account = _handler.accountInfo();
        QVERIFY(account);
        QCOMPARE(account->user_name, user);
        QCOMPARE(account->directory_login, 1);
        const QSharedPointer<LoginHandler::ServiceInfo> service = _handler.serviceInfo();
        QVERIFY(service);
        QCOMPARE(service->directory_host, _slapd.address().toString());
        QCOMPARE(service->directory_port, port);
    } else {
        // A failed login leaves nothing of an account behind.
        QVERIFY(_handler.distinguishedName().isEmpty());
        // The pointers must be null again, not merely point to empty data.
        QVERIFY(!_handler.accountInfo());
        QVERIFY(!_handler.serviceInfo());
    }
}

void tst_LdapLoginHandler::unreachableServerEndsWithinTheTimeLimit_data()
{
    QTest::addColumn<QString>("server");
    QTest::newRow("closed port") << "closed";
    QTest::newRow("server that takes the bind and never answers the search") << "stalling";
}

void tst_LdapLoginHandler::unreachableServerEndsWithinTheTimeLimit()
{
    QFETCH(QString, server);
    StallingLdapPeer peer;
    QVERIFY(peer.listen(QHostAddress::LocalHost));
    quint16 port = peer.port();
    // The probe finds a free port and closes it at the end of this block, so the login meets a
    // port without a listener. The stalling peer is then not used.
    if (server == QLatin1String("closed")) {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    _handler.setParam(QStringLiteral("127.0.0.1"), port, QStringLiteral("dc=x"));

    QElapsedTimer clock;
    clock.start();
    const Calls::Call answer = logIn(QStringLiteral("cn=x"), QStringLiteral("pw-x"));
    // Both kinds of failure must look the same to the caller, whether the connection is refused or
    // the search gets no answer.
    QCOMPARE(answer.code, -1);
    QCOMPARE(answer.message, Messages::getInstance()->get(81));
    QCOMPARE(_handler.lastCause(), int(LdapWorker::e_unreachable));
    // The limit is 1500 + 3000 = 4500 ms, well below Wait, so this fails for a login that ends but
    // ends too late.
    QVERIFY2(clock.elapsed() < TimeLimitMs + 3000, qPrintable(QString::number(clock.elapsed())));
    if (server == QLatin1String("stalling")) {
        QCOMPARE(peer.searches(), 1);
        // The search is given up and the session closed, not left open on the server.
        QTRY_COMPARE_WITH_TIMEOUT(peer.abandons(), 1, Wait);
        QTRY_COMPARE_WITH_TIMEOUT(peer.openConnections(), 0, Wait);
    }
}

void tst_LdapLoginHandler::secondLoginWhileOneRunsIsIgnored()
{
    StallingLdapPeer peer;
    QVERIFY(peer.listen(QHostAddress::LocalHost));
    _handler.setParam(QStringLiteral("127.0.0.1"), peer.port(), QStringLiteral("dc=x"));
    Calls first;
    Calls second;
    // login() returns while the worker is still running. The peer does not answer the search, so
    // the worker stays busy until the time limit set in init() ends it.
    _handler.login(QStringLiteral("cn=x"), QStringLiteral("pw-x"), first.callback());
    QVERIFY(_handler.isWorking());
    // Neither a login nor a test of another handler object starts a second worker.
    LdapLoginHandler plain;
    // A different object with no parameters of its own: the one-worker rule covers all handlers,
    // not each one separately.
    plain.login(QStringLiteral("cn=y"), QStringLiteral("pw-y"), second.callback());
    _handler.testBind(QStringLiteral("cn=y"), QStringLiteral("pw-y"), second.callback());
    _handler.testConnection(second.callback());
    QTRY_COMPARE_WITH_TIMEOUT(first.list.size(), 1, Wait);
    // Gives an unwanted late answer the chance to arrive before the counts are checked.
    QCoreApplication::processEvents();
    QCOMPARE(first.list.size(), 1);
    QVERIFY(second.list.isEmpty());
    QCOMPARE(peer.connections(), 1);
}

// Logs in once, then runs bind and connection tests that succeed and fail, and finally checks that
// the account from the login is still there.
void tst_LdapLoginHandler::testsLeaveTheAccountAlone()
{
    if (!needSlapd())
        QSKIP(qPrintable(_slapdMissing));
    _handler.setParam(_slapd.address().toString(), _slapd.plainPort(), SlapdPeer::baseDn());
    QCOMPARE(logIn(SlapdPeer::johnDn(), SlapdPeer::johnPassword()).code, 0);

    Calls calls;
    _handler.testBind(SlapdPeer::readerDn(), QStringLiteral("wrong"), calls.callback());
    // Calls collects all answers, so the expected size grows by one with each test. Waiting here
    // is also necessary because a request made while a worker runs is ignored.
    QTRY_COMPARE_WITH_TIMEOUT(calls.list.size(), 1, Wait);
    QCOMPARE(calls.last().code, -1);
    _handler.testBind(SlapdPeer::readerDn(), SlapdPeer::readerPassword(), calls.callback());
    QTRY_COMPARE_WITH_TIMEOUT(calls.list.size(), 2, Wait);
    QCOMPARE(calls.last().code, 0);
    _handler.testConnection(calls.callback());
    QTRY_COMPARE_WITH_TIMEOUT(calls.list.size(), 3, Wait);
    QCOMPARE(calls.last().code, 0);

    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    // The port is read before probe is closed, since serverPort() no longer reports it afterwards.
    // Changing the parameters must not drop the account either.
    _handler.setParam(QStringLiteral("127.0.0.1"), probe.serverPort(), SlapdPeer::baseDn());
    probe.close();
    _handler.testConnection(calls.callback());
    QTRY_COMPARE_WITH_TIMEOUT(calls.list.size(), 4, Wait);
    QCOMPARE(calls.last().code, -1);

    // The tests neither replaced nor dropped what the login read.
    QCOMPARE(_handler.distinguishedName(), SlapdPeer::johnDn());
    QCOMPARE(_handler.objectGuid(), SlapdPeer::johnGuid());
    QVERIFY(_handler.accountInfo());
}

void tst_LdapLoginHandler::sessionThatCannotBeSetUpIsAnsweredAtOnce()
{
    // An empty host leaves nothing to connect to, so the session already fails while it is being
    // set up.
    _handler.setParam(QString(), 389, QStringLiteral("dc=x"));
    Calls calls;
    _handler.login(QStringLiteral("cn=x"), QStringLiteral("pw-x"), calls.callback());
    // No waiting here on purpose: the callback has to run inside login(), before any event is
    // processed.
    QCOMPARE(calls.list.size(), 1);
    QCOMPARE(calls.last().code, -1);
    QCOMPARE(calls.last().message, QStringLiteral("LDAP session initialization failed"));
    QVERIFY(!_handler.isWorking());
}

void tst_LdapLoginHandler::connectionTester()
{
    if (!needSlapd())
        QSKIP(qPrintable(_slapdMissing));
    const QSharedPointer<LoginHandler::ConnectionTester> tester = _handler.connectionTester();
    QVERIFY(tester);
    // All handler objects share one tester, so its state can come from earlier use; hence the
    // reset() before anything is checked.
    QCOMPARE(tester, LdapLoginHandler::getInstance()->connectionTester());
    tester->reset();
    QVERIFY(!tester->hasResult());

    Calls calls;
    QUrl url;
    url.setScheme(QStringLiteral("ldap"));
    url.setHost(_slapd.address().toString());
    url.setPort(_slapd.plainPort());
    tester->setHost(url);
    // The return value only says whether a test was started. Its outcome comes later through the
    // callback.
    QVERIFY(tester->test(calls.callback()));
    QTRY_COMPARE_WITH_TIMEOUT(calls.list.size(), 1, Wait);
    QCOMPARE(calls.last().code, 0);
    QCOMPARE(tester->result(), 0);
    QVERIFY(tester->hasResult());

    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(probe.serverPort());
    probe.close();
    tester->setHost(url);
    QVERIFY(tester->test(calls.callback()));
    QTRY_COMPARE_WITH_TIMEOUT(calls.list.size(), 2, Wait);
    // The tester reports its own code for a failed connection, where testConnection() of the
    // handler gives -1.
    QCOMPARE(calls.last().code, -7);
    // A failure also discards the earlier success, so hasResult() does not keep vouching for the
    // previous host.
    QVERIFY(!tester->hasResult());

    // Outside any domain there is no default address to fall back on.
    tester->setHost(QUrl());
    // False means that nothing was started, so there is no answer to wait for.
    QVERIFY(!tester->test(calls.callback()));
}

void tst_LdapLoginHandler::domainOfDistinguishedName_data()
{
    QTest::addColumn<QString>("dn");
    QTest::addColumn<QString>("domain");
    // Only the DC parts count: corp, example and com are joined with dots in the order they
    // appear, while CN and OU are left out.
    QTest::newRow("DC parts in order") << "CN=John,OU=Staff,DC=corp,DC=example,DC=com" << "corp.example.com";
    // A name without DC parts gives an empty domain, just as an empty name does.
    QTest::newRow("no DC parts") << "CN=John,OU=Staff" << "";
    QTest::newRow("empty") << "" << "";
}

void tst_LdapLoginHandler::domainOfDistinguishedName()
{
    QFETCH(QString, dn);
    QFETCH(QString, domain);
    QCOMPARE(SimpleLdapLoginHandler::domainOf(dn), domain);
}

// Supplies the QCoreApplication whose event processing delivers the answers; the moc include is
// needed because the test class is defined in this source file.
QTEST_GUILESS_MAIN(tst_LdapLoginHandler)
#include "tst_ldaploginhandler.moc"
