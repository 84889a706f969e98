/*
 * Builds searches from a base and a piece of text, then compares the finished records with the
 * filter, object class, scope and base they should hold. The constructors do the work and the
 * tests read the outcome through search(), with no directory involved. Text and GUIDs follow
 * different rules: text is escaped inside the filter and kept as typed in the value, while a GUID
 * must be 32 hex digits, or the record ends up with an error and no filter.
 */
#include <QtTest>

#include "login/ldapsearches.h"

using namespace LdapHandlerHelperFunc;

// The ready-made searches: the exact filters the directory receives, and that typed text can
// never change what a filter asks.
class tst_LdapSearches final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void filters_data();
    void filters();
    void guidFilter();
    void malformedGuidIsRefused_data();
    void malformedGuidIsRefused();
    void idsDifferWithinOneMillisecond();
};

void tst_LdapSearches::filters_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("objectClass");
    QTest::addColumn<QString>("filter");

    QTest::newRow("user by name start")
        << "user"
        << "jo" << 3 << "(&(objectclass=user)(|(cn=jo*)(sn=jo*)(givenName=jo*)(sAMAccountName=jo*)))";
    QTest::newRow("group by name start") << "group"
                                         << "Sales" << 4 << "(&(objectclass=group)(cn=Sales*))";
    QTest::newRow("account by principal or name")
        << "account"
        << "jdoe" << 3 << "(&(objectclass=user)(|(userPrincipalName=jdoe*)(sAMAccountName=jdoe*)))";
    // The typed asterisk becomes \2a, so a*b is sent as a\2ab*: the b after 2a is the typed
    // letter, and the last asterisk is the wildcard that the search adds.
    QTest::newRow("asterisk is matched, not a wildcard")
        << "group"
        << "a*b" << 4 << "(&(objectclass=group)(cn=a\\2ab*))";
    QTest::newRow("parentheses cannot close the filter")
        << "group"
        << "x)(cn=*" << 4 << "(&(objectclass=group)(cn=x\\29\\28cn=\\2a*))";
    QTest::newRow("backslash and NUL")
        << "group" << QStringLiteral("a\\b") + QChar(0) << 4 << "(&(objectclass=group)(cn=a\\5cb\\00*))";
    // Were the filter filled in by chained QString::arg() calls, a later call could replace the %1
    // in the typed text.
    QTest::newRow("a placeholder in the text stays text")
        << "account"
        << "%2%1" << 3 << "(&(objectclass=user)(|(userPrincipalName=%2%1*)(sAMAccountName=%2%1*)))";
    QTest::newRow("non-ASCII text passes unchanged")
        << "group"
        << "Vertrieb Süd" << 4 << "(&(objectclass=group)(cn=Vertrieb Süd*))";
}

void tst_LdapSearches::filters()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, objectClass);
    QFETCH(QString, filter);

    // Any kind other than user or group builds the account search.
    std::unique_ptr<SimpleLdapSearch> search;
    if (kind == QLatin1String("user"))
        search = std::make_unique<UserSearch>(QStringLiteral("dc=a"), text);
    else if (kind == QLatin1String("group"))
        search = std::make_unique<GroupSearch>(QStringLiteral("dc=a"), text);
    else
        search = std::make_unique<UserAccountSearch>(QStringLiteral("dc=a"), text);

    const LdapHandler::Search &record = search->search();
    QCOMPARE(record.filter, filter);
    QCOMPARE(record.object_class, objectClass);
    QCOMPARE(record.scope, 2);
    QCOMPARE(record.base, QStringLiteral("dc=a"));
    QCOMPARE(record.value, text); // the value keeps what was typed
    QVERIFY(record.error.isEmpty());
}

void tst_LdapSearches::guidFilter()
{
    // 32 digits are 16 bytes, and each pair gets a backslash in front, which makes 16 * 3 = 48
    // characters. The pairs keep their order: 3F2504E0 gives \3F\25\04\E0.
    const QString guid = QStringLiteral("3F2504E04F8911D39A0C0305E82C3301");
    const QString escaped
        = QStringLiteral("\\3F\\25\\04\\E0\\4F\\89\\11\\D3\\9A\\0C\\03\\05\\E8\\2C\\33\\01");
    QCOMPARE(escapeGuid(guid), escaped);

    const UserGuidSearch user(QStringLiteral("dc=a"), guid);
    QCOMPARE(user.search().value, escaped);
    QCOMPARE(user.search().value.size(), 48);
    QCOMPARE(user.search().filter,
        QStringLiteral("(&(objectclass=user)(objectGUID=") + escaped + QStringLiteral("))"));

    // Lower-case digits are accepted too, and their case is kept.
    const GroupGuidSearch group(QStringLiteral("dc=a"), guid.toLower());
    QCOMPARE(group.search().object_class, 4);
    QCOMPARE(group.search().filter,
        QStringLiteral("(&(objectclass=group)(objectGUID=") + escaped.toLower() + QStringLiteral("))"));
}

void tst_LdapSearches::malformedGuidIsRefused_data()
{
    QTest::addColumn<QString>("guid");
    QTest::newRow("empty") << QString();
    QTest::newRow("31 digits") << QStringLiteral("3F2504E04F8911D39A0C0305E82C330");
    QTest::newRow("33 digits") << QStringLiteral("3F2504E04F8911D39A0C0305E82C33011");
    // 28 digits and four other characters make 32, so a check of the length alone would accept
    // this.
    QTest::newRow("filter syntax") << QStringLiteral("3F2504E04F8911D39A0C0305E82C)(*)");
    QTest::newRow("backslash pairs") << QStringLiteral("\\3\\2\\0\\E\\4\\8\\1\\D\\9\\0\\0\\E\\2\\3\\01");
    // Again 32 characters. The Arabic-Indic zero is a digit to QChar::isDigit(), so the check has
    // to go by the ASCII hex digits.
    QTest::newRow("non-ASCII digit") << QStringLiteral("3F2504E04F8911D39A0C0305E82C33٠1");
}

void tst_LdapSearches::malformedGuidIsRefused()
{
    QFETCH(QString, guid);
    QVERIFY(escapeGuid(guid).isNull());
    const UserGuidSearch search(QStringLiteral("dc=a"), guid);
    // A refused GUID does not stop the construction; the record itself carries the error.
    QVERIFY(search.search().filter.isEmpty());
    QVERIFY(!search.search().error.isEmpty());
}

void tst_LdapSearches::idsDifferWithinOneMillisecond()
{
    // The set drops duplicates, so it reaches 50 only when no two ids are equal.
    QSet<QString> ids;
    for (int i = 0; i < 50; ++i)
        ids.insert(UserSearch(QStringLiteral("dc=a"), QStringLiteral("x")).search().id);
    QCOMPARE(ids.size(), 50);
    for (const QString &id : std::as_const(ids))
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Fa-f0-9]{16}$")).match(id).hasMatch());
}

QTEST_GUILESS_MAIN(tst_LdapSearches)
#include "tst_ldapsearches.moc"
