#pragma once

#include "login/loginhandler.h"

#include <QSharedPointer>
#include <QString>

#include <memory>

class DBLoginHandler;
class SimpleLdapLoginHandler;
class _LoginInfoClient;

// The handler the program signs in with. It asks the backend server for its login information,
// then either binds to the directory server the backend names and logs the directory user into
// the backend under the user's object GUID, or logs the user straight into the backend's user
// store; a directory refusal of a typed name and password falls back to the user store. The
// caller hears exactly once, at the end; a second login while one runs is ignored. After a
// failure the account and the login information are dropped, so the next login asks again.
// GUI thread only.
class BackendLoginHandler final : public LoginHandler
{
public:
    // The program uses the singleton, which drives the directory and database singletons; a test
    // may give a handler of its own other ones.
    BackendLoginHandler();
    BackendLoginHandler(SimpleLdapLoginHandler *ldap, DBLoginHandler *db);
    ~BackendLoginHandler() override;

    static BackendLoginHandler *getInstance();

    // Only host and port of a valid URL are used; a URL without a port means 8080, and port 0
    // sends every login straight to the user store.
    void setHost(const QUrl &url) override;
    void login(const QString &user, const QString &password, const Callback &callback) override;
    QSharedPointer<ConnectionTester> connectionTester() override;
    QSharedPointer<PowerUserHandler> powerUserHandler() override;
    // What the backend says about itself and the directory; null while no login information is
    // held.
    QSharedPointer<ServiceInfo> serviceInfo() override;
    // The account the last login established (the name and credential the backend let in);
    // null after a failed login.
    QSharedPointer<AccountInfo> accountInfo() override;
    int lastError() const override { return _lastError; }

    bool isLoggingIn() const { return _busy; }

    // The DNS domain of a query base: the values of its "dc=" parts (any case), lower case,
    // joined with "."; empty when it has none.
    static QString domainOfQueryBase(const QString &queryBase);
    // The name a directory bind uses: a name without "@" gets "@" and the query base's domain.
    static QString directoryLoginName(const QString &user, const QString &queryBase);

private:
    void _proceed();
    void _directoryLogin();
    void _backendLogin(int dbHint);
    void _finish(const Result &result);
    void _clearAccount();

    static void loginInfoWrapCallback(void *context, int code);
    static void ldapLoginWrapCallback(void *context, const Result &result);
    static void dbLoginWrapCallback(void *context, const Result &result);

    bool _addressSet = false;
    std::unique_ptr<_LoginInfoClient> _infoClient;
    SimpleLdapLoginHandler *_ldap = nullptr;
    DBLoginHandler *_db = nullptr;
    QSharedPointer<ConnectionTester> _tester;
    QString _user;
    QString _loginName;
    QString _loginPassword;
    QString _typedPassword;
    QString _distinguishedName;
    Callback _callback;
    int _lastError = 0;
    bool _busy = false;
    // The directory's own reason when it refused for a cause a user-store refusal would hide.
    QString _directoryRefusal;
};
