/*
 * Checks how DistinguishedName takes a comma-separated text apart and what it gives back. A table
 * lists the expected results of join, commonName and current for one text per row, and a separate
 * test steps through the parts with next. Both work on plain strings, with no directory server and
 * no state shared between them.
 */
#include <QtTest>

#include "login/ldapdistinguishedname.h"

using LdapHandlerHelperFunc::DistinguishedName;

Q_DECLARE_METATYPE(DistinguishedName::PartType)

// Splitting a DN into its DC, OU and CN parts, which the login uses to find a query base and a
// domain name.
class tst_LdapDistinguishedName final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parts_data();
    void parts();
    void walkVisitsEveryPart();
};

void tst_LdapDistinguishedName::parts_data()
{
    QTest::addColumn<QString>("dn");
    QTest::addColumn<QString>("dcOnly");
    QTest::addColumn<QString>("withoutCn");
    QTest::addColumn<QString>("firstCn");
    QTest::addColumn<QString>("commonName");
    QTest::addColumn<QString>("current");

    QTest::newRow("user DN") << "CN=User One,OU=Staff,DC=alpha,DC=beta"
                             << "DC=alpha,DC=beta"
                             << "OU=Staff,DC=alpha,DC=beta"
                             << "CN=User One"
                             << "User One"
                             << "CN=User One";
    // Types are compared case-sensitively. With "cn" and "ou" nothing is recognised, and current()
    // reports None with an empty value.
    QTest::newRow("lower-case types are no parts") << "cn=x,ou=y"
                                                   << ""
                                                   << ""
                                                   << ""
                                                   << ""
                                                   << "None=";
    // Blanks around the comma and the equals sign are removed, while the one inside "User One"
    // stays.
    QTest::newRow("spaces around type and value") << "CN = User One , DC = alpha"
                                                  << "DC=alpha"
                                                  << "DC=alpha"
                                                  << "CN=User One"
                                                  << "User One"
                                                  << "CN=User One";
    // Asking for CN returns only the first one, although asking for DC returns them all. Leaving
    // out CN drops both A and B.
    QTest::newRow("two CN parts: the first counts") << "CN=A,CN=B,OU=Staff,DC=alpha"
                                                    << "DC=alpha"
                                                    << "OU=Staff,DC=alpha"
                                                    << "CN=A"
                                                    << "A"
                                                    << "CN=A";
    // The piece is split at its first equals sign, so the value is "a=b". join returns it in full,
    // but commonName() is empty for such a value.
    QTest::newRow("CN value with = is kept whole") << "CN=a=b,DC=alpha"
                                                   << "DC=alpha"
                                                   << "DC=alpha"
                                                   << "CN=a=b"
                                                   << ""
                                                   << "CN=a=b";
    // "CN" has no equals sign and two pieces are empty. All three are skipped without ending the
    // parse, so OU=Staff becomes the first part.
    QTest::newRow("piece without = and empty pieces") << "CN,,OU=Staff,,DC=alpha"
                                                      << "DC=alpha"
                                                      << "OU=Staff,DC=alpha"
                                                      << ""
                                                      << ""
                                                      << "OU=Staff";
    // UID and O are dropped while parsing and not just left out by join, since current() already
    // starts at DC=alpha.
    QTest::newRow("other types dropped") << "UID=jdoe,O=Org,DC=alpha"
                                         << "DC=alpha"
                                         << "DC=alpha"
                                         << ""
                                         << ""
                                         << "DC=alpha";
    QTest::newRow("empty text") << ""
                                << ""
                                << ""
                                << ""
                                << ""
                                << "None=";
}

void tst_LdapDistinguishedName::parts()
{
    QFETCH(QString, dn);
    QFETCH(QString, dcOnly);
    QFETCH(QString, withoutCn);
    QFETCH(QString, firstCn);
    QFETCH(QString, commonName);
    QFETCH(QString, current);

    const DistinguishedName name(dn);
    // With true, join keeps the parts of the given type; with false, it keeps the others. The
    // result uses plain commas, without the blanks of the input.
    QCOMPARE(name.join(DistinguishedName::DC, true), dcOnly);
    QCOMPARE(name.join(DistinguishedName::CN, false), withoutCn);
    QCOMPARE(name.join(DistinguishedName::CN, true), firstCn);
    QCOMPARE(name.commonName(), commonName);
    // A new object stands on its first part, so no call to next is needed before reading it.
    const DistinguishedName::Part part = name.current();
    // None is spelled out here, so typeName is only asked about real part types.
    const QString type = part.first == DistinguishedName::None ? QStringLiteral("None")
                                                               : DistinguishedName::typeName(part.first);
    const QString shown = type + '=' + part.second;
    QCOMPARE(shown, current);
}

void tst_LdapDistinguishedName::walkVisitsEveryPart()
{
    DistinguishedName name(QStringLiteral("CN=User One,OU=Staff,DC=alpha,DC=beta"));
    QStringList visited;
    // The first part is current before next is called, so the body has to run before the
    // condition. A plain while loop would skip "User One".
    do {
        visited << name.current().second;
    } while (name.next());
    QCOMPARE(visited, (QStringList { "User One", "Staff", "alpha", "beta" }));
    // At the end next returns false and does not move: the last part, "beta", stays current.
    QVERIFY(!name.next());
    QCOMPARE(name.current().second, QStringLiteral("beta"));

    // The braces matter: with QString() in their place the line would declare a function and not
    // an object.
    DistinguishedName empty(QString {});
    QVERIFY(!empty.next());
}

QTEST_GUILESS_MAIN(tst_LdapDistinguishedName)
#include "tst_ldapdistinguishedname.moc"
