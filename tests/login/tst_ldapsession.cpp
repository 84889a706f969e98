/*
 * Runs the session functions against a directory server that is started once for all tests. A test
 * opens a session with open(), boundReader() or _ldap_init(), binds it, and in most cases searches
 * or ends it with _ldap_unbind(). The port decides how the connection is protected: 636 means TLS
 * from the start, 389 means StartTLS, and the server's plain port means none. The server and the
 * CA file setting outlive a single test, so cleanup() resets the latter each time. Cases on ports
 * 389 and 636 are skipped when the privileged ports are not available.
 */
#include <QtTest>

#include "login/ldapsearches.h"
#include "login/ldapsession.h"
#include "peers/ldap/slapdpeer.h"
#include "peers/ldap/stallingldappeer.h"

#include <ldap.h>

#include <future>

using namespace __LdapHandler;
using namespace LdapHandlerHelperFunc;

// The session layer against a real slapd: which binds succeed on which kind of session, that a
// password never travels without encryption where encryption is due, and what searches return.
class tst_LdapSession final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void binds_data();
    void binds();
    void noBindWithoutStartTls();
    void searches_data();
    void searches();
    void binaryValuesFindTheEntryAgain();
    void rootDseNamesTheDomain();

private:
    std::unique_ptr<_LdapSession> open(const QString &kind);
    std::unique_ptr<_LdapSession> boundReader();

    SlapdPeer _slapd;
};

// A skip here makes QtTest leave out the test functions too, so a machine that cannot run the
// server reports a skip and no failures.
void tst_LdapSession::initTestCase()
{
    const QString missing = SlapdPeer::unavailableReason();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    QString error;
    QVERIFY2(_slapd.start(&error), qPrintable(error));
}

// QtTest calls this after a skipped or failed start as well, so stop() can run without a started
// server.
void tst_LdapSession::cleanupTestCase()
{
    _slapd.stop();
}

// Runs after every data row. The CA file belongs to no single session, so it would stay in force
// for the next row: "ldaps, system CAs only" follows a row that sets the trusted CA, and without
// the reset its bind would succeed where a failure is expected.
void tst_LdapSession::cleanup()
{
    _ldap_setCaFile(QString());
}

// The port is the one thing that tells _ldap_init() which protection to use. Any kind not named
// here, "plain" among them, gets the server's plain port.
std::unique_ptr<_LdapSession> tst_LdapSession::open(const QString &kind)
{
    int port = _slapd.plainPort();
    if (kind == QLatin1String("ldaps"))
        port = 636;
    else if (kind == QLatin1String("starttls") || kind == QLatin1String("kerberos"))
        port = 389;
    return _ldap_init(_slapd.address().toString(), port);
}

// Gives a session already bound as the reader, or null when opening or binding failed, so callers
// check the pointer before use. The caller owns the session and unbinds it.
std::unique_ptr<_LdapSession> tst_LdapSession::boundReader()
{
    auto session = open(QStringLiteral("plain"));
    if (session && _ldap_bind(session.get(), SlapdPeer::readerDn(), SlapdPeer::readerPassword()) != 0)
        session.reset();
    return session;
}

void tst_LdapSession::binds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("ca");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("expected"); // -1: any failure
    QTest::addColumn<bool>("locked");

    const QString reader = SlapdPeer::readerDn();
    const QString secret = SlapdPeer::readerPassword();
    QTest::newRow("plain port binds") << "plain"
                                      << "" << reader << secret << 0 << false;
    QTest::newRow("wrong password") << "plain"
                                    << "" << reader << "wrong" << 49 << false;
    // In LDAP a name with an empty password is an unauthenticated bind, which a server may answer
    // with success. The expected 49 keeps that from passing as a login.
    QTest::newRow("user without password is never sent") << "plain"
                                                         << "" << reader << "" << 49 << false;
    QTest::newRow("anonymous with both empty") << "plain"
                                               << ""
                                               << ""
                                               << "" << 0 << false;
    // The code is the same 49 as for a wrong password; account_locked is what separates the two.
    QTest::newRow("locked account told apart")
        << "plain"
        << "" << SlapdPeer::lockedDn() << SlapdPeer::lockedPassword() << 49 << true;
    QTest::newRow("ldaps, server CA trusted") << "ldaps"
                                              << "trusted" << reader << secret << 0 << false;
    QTest::newRow("ldaps, system CAs only") << "ldaps"
                                            << "" << reader << secret << -1 << false;
    QTest::newRow("ldaps, another CA") << "ldaps"
                                       << "foreign" << reader << secret << -1 << false;
    QTest::newRow("StartTLS, server CA trusted") << "starttls"
                                                 << "trusted" << reader << secret << 0 << false;
    // 49 rather than just any failure: the encrypted connection was set up and the password itself
    // was refused.
    QTest::newRow("StartTLS, wrong password") << "starttls"
                                              << "trusted" << reader << "wrong" << 49 << false;
    QTest::newRow("StartTLS, another CA") << "starttls"
                                          << "foreign" << reader << secret << -1 << false;
    // Without a password port 389 asks for the user's Kerberos ticket; there is none here, and
    // the server would take an anonymous bind, so success would mean a silent downgrade.
    QTest::newRow("389 without password: Kerberos only") << "kerberos"
                                                         << "trusted"
                                                         << ""
                                                         << "" << -1 << false;
    QTest::newRow("389 user without password: Kerberos only") << "kerberos"
                                                              << "trusted" << reader << "" << -1 << false;
}

void tst_LdapSession::binds()
{
    QFETCH(QString, kind);
    QFETCH(QString, ca);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, expected);
    QFETCH(bool, locked);

    if (kind != QLatin1String("plain") && !_slapd.hasPrivilegedPorts())
        QSKIP("ports 389 and 636 need root");
    // Set before the session is opened, so the choice holds whether the CA file is read at opening
    // or at binding. An empty name leaves the setting as cleanup() left it.
    if (ca == QLatin1String("trusted"))
        _ldap_setCaFile(_slapd.caFile());
    else if (ca == QLatin1String("foreign"))
        _ldap_setCaFile(_slapd.foreignCaFile());

    auto session = open(kind);
    QVERIFY(session);
    const int rc = _ldap_bind(session.get(), user, password);
    if (expected < 0)
        QVERIFY2(rc != 0, qPrintable(QString::number(rc)));
    else
        QCOMPARE(rc, expected);
    // The flag has to follow the result, and unbinding must return 0 and clear the handle even
    // after a failed bind.
    QCOMPARE(session->bound, rc == 0);
    QCOMPARE(session->account_locked, locked);
    QCOMPARE(_ldap_unbind(session.get()), 0);
    QVERIFY(!session->handle);
}

// Binds on port 389 to a peer that counts what it receives. The bind has to fail after one
// StartTLS request, with no bind message sent, since that message would carry the password in
// clear.
void tst_LdapSession::noBindWithoutStartTls()
{
    if (!_slapd.hasPrivilegedPorts())
        QSKIP("port 389 needs root");
    StallingLdapPeer peer;
    QVERIFY(peer.listen(QHostAddress(QStringLiteral("127.0.0.3")), 389));
    auto session = _ldap_init(peer.address().toString(), 389);
    QVERIFY(session);
    // The peer answers on this thread, so the bind runs beside it.
    auto bind = std::async(std::launch::async,
        [&session] { return _ldap_bind(session.get(), SlapdPeer::readerDn(), SlapdPeer::readerPassword()); });
    // The macro keeps the event loop running between its polls, which lets the peer answer; a
    // blocking get() here would hold up the peer and the bind with it. If a check returns early,
    // the future is destroyed before the session and its destructor waits for the call, so the
    // captured reference stays valid.
    QTRY_VERIFY_WITH_TIMEOUT(bind.wait_for(std::chrono::seconds(0)) == std::future_status::ready, 10000);
    QVERIFY(bind.get() != 0);
    QCOMPARE(peer.startTlsRequests(), 1);
    QCOMPARE(peer.binds(), 0);
    QVERIFY(!session->bound);
}

void tst_LdapSession::searches_data()
{
    QTest::addColumn<LdapSearchList>("searches");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("dns");

    const QString base = SlapdPeer::baseDn();
    const QString john = SlapdPeer::johnDn();
    const QString joan = SlapdPeer::userDn(QStringLiteral("Joan Smith"));
    QTest::newRow("users by name start")
        << LdapSearchList { UserSearch(base, "jo").search() } << 0 << QStringList { john, joan };
    // Taken as a wildcard, a*b would match "aXb Tester", the entry that the next row finds with
    // axb. The empty result shows that the asterisk was escaped.
    QTest::newRow("asterisk matched literally")
        << LdapSearchList { UserSearch(base, "a*b").search() } << 0 << QStringList {};
    QTest::newRow("the same user without asterisk")
        << LdapSearchList { UserSearch(base, "axb").search() } << 0
        << QStringList { SlapdPeer::userDn(QStringLiteral("aXb Tester")) };
    QTest::newRow("group by name start") << LdapSearchList { GroupSearch(base, "Sal").search() } << 0
                                         << QStringList { SlapdPeer::groupDn(QStringLiteral("Sales")) };
    // The text holds an @ and matches the start of the principal name, the first of the two
    // attributes an account search compares.
    QTest::newRow("account by principal name")
        << LdapSearchList { UserAccountSearch(base, "jdoe@zelo").search() } << 0 << QStringList { john };
    QTest::newRow("searches run in order, entries add up")
        << LdapSearchList { GroupSearch(base, "Adm").search(), UserAccountSearch(base, "jsmith").search() }
        << 0 << QStringList { SlapdPeer::groupDn(QStringLiteral("Admins")), joan };
    // Empty text leaves just the added wildcard, as in (cn=*), which matches far more than a typed
    // name and runs into the limit.
    QTest::newRow("size limit: code 4, no entries")
        << LdapSearchList { UserSearch(base, "").search() } << 4 << QStringList {};
    // A search without a base adds nothing and is no error: the request still returns 0.
    QTest::newRow("no base: skipped")
        << LdapSearchList { UserSearch(QString(), "jo").search() } << 0 << QStringList {};
    QTest::newRow("base that does not exist")
        << LdapSearchList { UserSearch("dc=nowhere,dc=test", "jo").search() } << 32 << QStringList {};
    // The first search is a valid one, yet the request as a whole returns the error of the second.
    QTest::newRow("malformed GUID fails the request") << LdapSearchList { UserSearch(base, "jo").search(),
        UserGuidSearch(base, "*").search() } << 89 << QStringList {};
}

void tst_LdapSession::searches()
{
    QFETCH(LdapSearchList, searches);
    QFETCH(int, code);
    QFETCH(QStringList, dns);

    auto session = boundReader();
    QVERIFY(session);
    QList<LdapHandler::Entry> entries;
    const int rc = _ldap_search(session.get(), searches, entries, {});
    QCOMPARE(rc, code);
    QStringList found;
    for (const LdapHandler::Entry &entry : std::as_const(entries))
        found << entry.dn;
    // The names are compared, in order, only on success. After code 4 the list must be empty; for
    // the other failures the entries are not checked, so the empty lists in those rows promise
    // nothing.
    if (rc == 0)
        QCOMPARE(found, dns);
    else if (code == 4)
        QVERIFY(entries.isEmpty());
    QCOMPARE(_ldap_unbind(session.get()), 0);
}

// Reads GUIDs and a SID as text, then searches with those GUIDs and expects the same entries. This
// ties the form in which values are returned to the form that the GUID searches accept, 32 hex
// digits.
void tst_LdapSession::binaryValuesFindTheEntryAgain()
{
    auto session = boundReader();
    QVERIFY(session);
    const QString base = SlapdPeer::baseDn();

    // Adding attributes replaces the usual set: this entry comes without cn, while the two
    // searches below, which add none, still return objectGUID and sAMAccountName.
    UserAccountSearch account(base, QStringLiteral("jdoe"));
    account.addAttribute(LdapDef::AttrObjectGUID);
    account.addAttribute(LdapDef::AttrObjectSid);
    account.addAttribute(LdapDef::AttrMemberOf);
    const GroupSearch sales(base, QStringLiteral("Sales"));
    const UserSearch byName(base, QStringLiteral("John"));
    QList<LdapHandler::Entry> entries;
    // One entry per search, in the order of the list: 0 is the account, 1 the Sales group, 2 the
    // user found by name.
    QCOMPARE(
        _ldap_search(session.get(), { account.search(), sales.search(), byName.search() }, entries, {}), 0);
    QCOMPARE(entries.size(), 3);

    const LdapHandler::Entry &john = entries.at(0);
    // The id of the search is copied to its entries, which is how a result is matched to its
    // question.
    QCOMPARE(john.id, account.search().id);
    QCOMPARE(john.attribute_values.value(QStringLiteral("objectGUID")), SlapdPeer::johnGuid());
    QCOMPARE(john.attribute_values.value(QStringLiteral("objectSid")), SlapdPeer::johnSid());
    QVERIFY(!john.attribute_values.contains(QStringLiteral("cn"))); // only what was asked for
    // The value read last comes first.
    QStringList groups;
    // Prepending turns the group list round, so groups a, b are expected as b, a.
    for (const QString &group : SlapdPeer::johnGroups())
        groups.prepend(SlapdPeer::groupDn(group));
    QCOMPARE(john.attribute_values.values(QStringLiteral("memberOf")), groups);
    // The same user found by a second search of the list is a second entry with that search's id.
    QCOMPARE(entries.at(2).dn, john.dn);
    QVERIFY(entries.at(2).id != john.id);
    QVERIFY(entries.at(2).attribute_values.contains(QStringLiteral("sAMAccountName")));

    const QString salesGuid = entries.at(1).attribute_values.value(QStringLiteral("objectGUID"));
    QCOMPARE(salesGuid, SlapdPeer::salesGuid());
    QList<LdapHandler::Entry> again;
    QCOMPARE(_ldap_search(session.get(),
                 { UserGuidSearch(base, john.attribute_values.value(QStringLiteral("objectGUID"))).search(),
                     GroupGuidSearch(base, salesGuid).search() },
                 again, {}),
        0);
    QCOMPARE(again.size(), 2);
    QCOMPARE(again.at(0).dn, john.dn);
    QCOMPARE(again.at(1).dn, entries.at(1).dn);
    QCOMPARE(_ldap_unbind(session.get()), 0);
}

// The login finds its search base in the root entry when none is configured; the directory the
// tests run against must offer it the way Active Directory does.
void tst_LdapSession::rootDseNamesTheDomain()
{
    auto session = boundReader();
    QVERIFY(session);
    // ldap_search_ext_s() takes the attribute names as non-const char pointers, hence a writable
    // array; the null pointer ends the list.
    char attribute[] = "rootDomainNamingContext";
    char *attributes[] = { attribute, nullptr };
    LDAPMessage *answer = nullptr;
    // An empty base with base scope addresses the server's root entry itself and nothing below it.
    QCOMPARE(ldap_search_ext_s(session->handle, "", LDAP_SCOPE_BASE, "(&(objectclass=*))", attributes, 0,
                 nullptr, nullptr, nullptr, 0, &answer),
        LDAP_SUCCESS);
    // The entry pointer belongs to answer, so answer is freed last. The values are a separate
    // allocation with a free function of their own.
    berval **values
        = ldap_get_values_len(session->handle, ldap_first_entry(session->handle, answer), attribute);
    QVERIFY(values && values[0]);
    // A berval is counted, not terminated by a NUL, so the length has to be passed along.
    QCOMPARE(QByteArray(values[0]->bv_val, int(values[0]->bv_len)), SlapdPeer::baseDn().toUtf8());
    ldap_value_free_len(values);
    ldap_msgfree(answer);
    QCOMPARE(_ldap_unbind(session.get()), 0);
}

QTEST_GUILESS_MAIN(tst_LdapSession)
#include "tst_ldapsession.moc"
