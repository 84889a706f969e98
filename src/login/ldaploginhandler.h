#pragma once

#include "login/ldapworker.h"
#include "login/loginhandler.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

// Signs a user in by binding to an LDAP or Active Directory server; the bind and the searches run
// on an LdapWorker thread and the result comes back on the GUI thread. Every object of this class
// and of SimpleLdapLoginHandler shares one state: the server, the search steps and the one worker
// of the process, so a login, bind test or connection test that finds a worker running is
// ignored without a callback. The account of the last successful login stays until a login
// fails. GUI thread only.
class LdapLoginHandler : public LoginHandler
{
public:
    LdapLoginHandler();
    ~LdapLoginHandler() override;

    // The plain handler: it binds and reads nothing.
    static LdapLoginHandler *getInstance();

    // Takes the server address from the URL's text; the port stays the one of setParam.
    void setHost(const QUrl &url) override;
    void login(const QString &user, const QString &password, const Callback &callback) override;
    QSharedPointer<ConnectionTester> connectionTester() override;
    QSharedPointer<AccountInfo> accountInfo() override;
    int lastError() const override;

    // The worker's result of a login.
    virtual void wrapCallback(const Result &result);

    void setParam(const QString &url, int port, const QString &base, const QList<LdapWorker::SearchStep> &steps);
    // A bind alone; the account of the last login is left as it is. 0 or -1 to the callback.
    void testBind(const QString &user, const QString &password, const Callback &callback);
    // Whether the server takes a connection, without a bind. 0 or -1 to the callback.
    void testConnection(const Callback &callback);

    bool isWorking() const;
    // Replaces the callback of the operation in flight.
    void setCallback(const Callback &callback);
    // Why the last login failed (LdapWorker::Cause); e_noFailure after a success.
    int lastCause() const;

    // The bound of a login's whole bind and search; a value of 0 or less restores the default.
    static void setTimeLimit(int ms);

    QString host() const;
    QString base() const;
    int port() const;

protected:
    // Starts a worker unless one runs; a session that cannot be set up is answered at once.
    void startWorker(int mode, const Callback &workerCallback, const QString &user, const QString &password);

private:
    static void _loginResult(void *context, const Result &result);
    static void _testResult(void *context, const Result &result);
};

// The handler that also reads the user's entry: its distinguishedName, its objectGUID and the
// objectGUID of every group it is a member of. A login without either of the first two fails
// with -2.
class SimpleLdapLoginHandler final : public LdapLoginHandler
{
public:
    SimpleLdapLoginHandler() = default;
    ~SimpleLdapLoginHandler() override = default;

    static SimpleLdapLoginHandler *getInstance();

    using LdapLoginHandler::setParam;
    // Builds the login's searches; an empty query base looks the naming context up first.
    void setParam(const QString &server_url, int server_port, const QString &query_base);
    // Null until a login has read the user's entry.
    QSharedPointer<ServiceInfo> serviceInfo() override;
    void wrapCallback(const Result &result) override;

    QString distinguishedName() const { return _distinguishedName; }
    QString objectGuid() const { return _objectGuid; }
    // Latest first: the reverse of the order the directory lists the groups in.
    QStringList groupGuids() const { return _groupGuids; }

    // The DNS domain of a distinguished name: its "DC" parts joined with "."; empty without any.
    static QString domainOf(const QString &distinguishedName);

private:
    QString _distinguishedName;
    QString _objectGuid;
    QStringList _groupGuids;
};
