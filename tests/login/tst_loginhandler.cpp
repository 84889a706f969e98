/*
 * Checks that isObjectGuidText() accepts exactly 32 upper-case hex digits, and that
 * LoginHandler::byType() gives the right shared handler for each type number, or null for an
 * unknown one. The lookup goes through an accessor function per type, which a test can swap with
 * setAccessor(). That table outlives a single test function, so the test that swaps an entry puts
 * the old accessor back.
 */
#include "login/backendloginhandler.h"
#include "login/dbloginhandler.h"
#include "login/ldaploginhandler.h"
#include "login/loginhandler.h"

#include <QTest>

namespace {

// A handler that only stands in a registry row.
class StandInHandler final : public LoginHandler
{
public:
    void setHost(const QUrl &) override {}
    void login(const QString &, const QString &, const Callback &) override {}
    int lastError() const override { return 0; }
};

LoginHandler *standIn()
{
    // A function-local static keeps one address for the whole run, so a pointer fetched through
    // the registry can be compared with a later standIn() call.
    static StandInHandler handler;
    return &handler;
}

} // namespace

// The registry of login handlers and the object GUID test that decides how a directory account
// is recognised.
class tst_LoginHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void objectGuidText_data();
    void objectGuidText();
    void byType_data();
    void byType();
    void aReplacedAccessorServesTheDefaultHandler();
};

void tst_LoginHandler::objectGuidText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("guid");
    QTest::newRow("32 upper-case hex digits") << QStringLiteral("0123456789ABCDEF0123456789ABCDEF") << true;
    QTest::newRow("lower-case letters") << QStringLiteral("0123456789abcdef0123456789ABCDEF") << false;
    QTest::newRow("31 digits") << QStringLiteral("0123456789ABCDEF0123456789ABCDE") << false;
    QTest::newRow("33 digits") << QStringLiteral("0123456789ABCDEF0123456789ABCDEF0") << false;
    // The 32 digits are all there, but braces and hyphens make the text 38 characters long.
    QTest::newRow("braces and hyphens")
        << QStringLiteral("{01234567-89AB-CDEF-0123-456789ABCDEF}") << false;
    // Guards whole-string matching: a regular expression ending in $ would also match before a
    // final newline.
    QTest::newRow("trailing newline") << QStringLiteral("0123456789ABCDEF0123456789ABCDEF\n") << false;
    // The length is still 32; only the G in 16th place makes it fail.
    QTest::newRow("letter beyond F") << QStringLiteral("0123456789ABCDEG0123456789ABCDEF") << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_LoginHandler::objectGuidText()
{
    QFETCH(QString, text);
    QFETCH(bool, guid);
    QCOMPARE(isObjectGuidText(text), guid);
}

void tst_LoginHandler::byType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<void *>("expected");
    QTest::newRow("0 is the database handler") << 0 << static_cast<void *>(DBLoginHandler::getInstance());
    QTest::newRow("1 is the directory handler that reads the entry")
        << 1 << static_cast<void *>(SimpleLdapLoginHandler::getInstance());
    QTest::newRow("2 is the backend handler") << 2 << static_cast<void *>(BackendLoginHandler::getInstance());
    QTest::newRow("-1 has none") << -1 << static_cast<void *>(nullptr);
    QTest::newRow("3 has none") << 3 << static_cast<void *>(nullptr);
}

void tst_LoginHandler::byType()
{
    QFETCH(int, type);
    QFETCH(void *, expected);
    LoginHandler *handler = LoginHandler::byType(type);
    // Both sides are compared as plain addresses, so a handler passed as its derived type matches
    // only if its LoginHandler base starts at the same address.
    QCOMPARE(static_cast<void *>(handler), expected);
    // The same object every time.
    QCOMPARE(LoginHandler::byType(type), handler);
    if (type == LoginHandler::e_backend)
        QCOMPARE(defaultLoginHandler(), handler);
}

void tst_LoginHandler::aReplacedAccessorServesTheDefaultHandler()
{
    const LoginHandler::Accessor previous = LoginHandler::setAccessor(LoginHandler::e_backend, &standIn);
    QCOMPARE(defaultLoginHandler(), standIn());
    QCOMPARE(LoginHandler::byType(2), defaultLoginHandler());
    QVERIFY(LoginHandler::setAccessor(LoginHandler::e_backend, previous) == &standIn);
    // An unknown type is refused with null and must not create an entry, hence the lookup that
    // follows.
    QVERIFY(LoginHandler::setAccessor(7, &standIn) == nullptr);
    QCOMPARE(LoginHandler::byType(7), nullptr);
}

QTEST_GUILESS_MAIN(tst_LoginHandler)
#include "tst_loginhandler.moc"
