/*
 * Checks how LoginSessionProvider turns the account and service records of a login handler into
 * session and system records. A fake handler holds both records in public fields. The provider
 * reaches it in two ways: passed to the constructor, or as the default handler, for which the
 * tests swap the accessor of type 2 and later put the old one back.
 */
#include "login/loginhandler.h"
#include "login/loginsessionprovider.h"

#include <QtTest>

namespace {

// Both pointers start null, which is how a handler with nobody signed in looks to the provider.
class FakeLogin final : public LoginHandler
{
public:
    void setHost(const QUrl &) override {}
    void login(const QString &, const QString &, const Callback &) override {}
    QSharedPointer<ServiceInfo> serviceInfo() override { return service; }
    QSharedPointer<AccountInfo> accountInfo() override { return account; }
    int lastError() const override { return 0; }

    QSharedPointer<ServiceInfo> service;
    QSharedPointer<AccountInfo> account;
};

// An accessor is a plain function without arguments, so the handler it returns has to be passed
// through this variable.
FakeLogin *installed = nullptr;
LoginHandler *installedLogin() { return installed; }

} // namespace

class tst_LoginSessionProvider final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void recordsComeFromTheLogin();
    void nothingSignedInGivesNoRecords();
};

void tst_LoginSessionProvider::cleanup()
{
    // The fake lives on a test's stack. Clearing the pointer after each test, even a failed one,
    // keeps it from dangling.
    installed = nullptr;
}

void tst_LoginSessionProvider::recordsComeFromTheLogin()
{
    FakeLogin login;
    login.account = QSharedPointer<LoginHandler::AccountInfo>::create();
    login.account->user_name = QStringLiteral("jdoe");
    login.account->login_name = QStringLiteral("0123456789abcdef0123456789abcdef");
    login.account->credential = QStringLiteral("secret");
    login.account->distinguished_name = QStringLiteral("CN=J Doe");
    login.account->profile = QStringLiteral("DataAccessPolicy=Priv");
    login.account->extension = QStringLiteral("token");
    login.account->directory_login = 1;
    login.service = QSharedPointer<LoginHandler::ServiceInfo>::create();
    login.service->server_info = QStringLiteral("MaxReqSize=MTAwMA==");
    login.service->role_map = QStringLiteral("Class1Map=RGV2Q3RybFI6MQ==");
    login.service->domain = QStringLiteral("corp.example");

    // The program's provider reads the default handler; a test installs its own behind it.
    installed = &login;
    const LoginHandler::Accessor previous = LoginHandler::setAccessor(2, installedLogin);
    const LoginSessionProvider provider;
    const auto session = provider.sessionInfo();
    const auto service = provider.systemInfo();
    // Restored before the first check, because a failing QVERIFY or QCOMPARE returns from the
    // function at once.
    LoginHandler::setAccessor(2, previous);

    QVERIFY(session);
    // The two names cross over: user_name "jdoe" arrives as loginName, and login_name, here 32 hex
    // digits, as userName.
    QCOMPARE(session->loginName, QStringLiteral("jdoe"));
    QCOMPARE(session->userName, QStringLiteral("0123456789abcdef0123456789abcdef"));
    QCOMPARE(session->password, QStringLiteral("secret"));
    QCOMPARE(session->loginInfo, QStringLiteral("DataAccessPolicy=Priv"));
    QVERIFY(session->directoryLogin);
    QVERIFY(service);
    // Settings and class maps must arrive as the same text, neither parsed nor decoded.
    QCOMPARE(service->serviceSettings, QStringLiteral("MaxReqSize=MTAwMA=="));
    QCOMPARE(service->classMaps, QStringLiteral("Class1Map=RGV2Q3RybFI6MQ=="));
    QCOMPARE(service->domain, QStringLiteral("corp.example"));

    // A later sign-in is what the next read sees.
    login.account->credential = QStringLiteral("changed");
    // The registry no longer leads to the fake, so it is passed in directly.
    QCOMPARE(LoginSessionProvider(&login).sessionInfo()->password, QStringLiteral("changed"));
}

void tst_LoginSessionProvider::nothingSignedInGivesNoRecords()
{
    FakeLogin login;
    // A handler without records must give null pointers, not empty records.
    QVERIFY(!LoginSessionProvider(&login).sessionInfo());
    QVERIFY(!LoginSessionProvider(&login).systemInfo());

    // Here the accessor itself returns null, so the provider has no handler to ask and must still
    // answer with null records.
    installed = nullptr;
    const LoginHandler::Accessor previous = LoginHandler::setAccessor(2, installedLogin);
    const LoginSessionProvider provider;
    QVERIFY(!provider.sessionInfo());
    QVERIFY(!provider.systemInfo());
    LoginHandler::setAccessor(2, previous);
}

QTEST_GUILESS_MAIN(tst_LoginSessionProvider)
#include "tst_loginsessionprovider.moc"
