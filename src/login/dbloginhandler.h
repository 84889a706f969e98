#pragma once

#include "login/loginhandler.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <memory>

class DataObj;
class RemoteStorageAccess;
struct DataSet;
struct ReadRequest;
class _DBConnTesterWrapper;
class _PowerUserHandlerWrapper;

// Signs a user in against the backend server's user store through a storage access of its own,
// telling the server with each login how the account signs in (local, directory, power user).
// It also administers the power users under the backend's service account, whose name and
// password are the settings "BackendServiceUser" and "BackendServicePassword": every such
// operation first logs the service account in when needed, and its caller hears once, at the end
// of the chain or at its first failure. One storage operation runs at a time; a call while one is
// in flight is ignored without a callback. No password reaches a log. GUI thread only.
class DBLoginHandler final : public LoginHandler
{
public:
    // The storage operation in flight.
    enum Pending {
        e_none = 0,
        e_login = 1,
        e_addUser = 2,
        e_queryPowerUsers = 3,
        e_updateRecord = 4,
    };

    static constexpr const char *ServiceUserKey = "BackendServiceUser";
    static constexpr const char *ServicePasswordKey = "BackendServicePassword";
    static constexpr const char *PowerUserClass = "99";

    // The program uses the singleton; a test may build handlers of its own.
    DBLoginHandler();
    ~DBLoginHandler() override;

    static DBLoginHandler *getInstance();

    // Only host and port of a valid URL are used; a URL without a port means 8080.
    void setHost(const QUrl &url) override;
    void login(const QString &user, const QString &password, const Callback &callback) override;
    QSharedPointer<ConnectionTester> connectionTester() override;
    QSharedPointer<PowerUserHandler> powerUserHandler() override;
    // Null until a login has succeeded; cleared by a failed one.
    QSharedPointer<AccountInfo> accountInfo() override;
    int lastError() const override { return _lastError; }

    void queryPowerUsers(const Callback &callback);
    void createPowerUser(const QString &name, const QString &password, const Callback &callback);
    // Re-keys the user record that the last creation or power-user query left current.
    void changePassword(const QString &password, const Callback &callback);

    // The object GUID texts of the directory groups of the user who logs in next.
    void setGroupGuids(const QStringList &guids) { _groupGuids = guids; }
    QStringList groupGuids() const { return _groupGuids; }

    // Time-out of every storage request; a negative value restores the default.
    void setRequestTimeout(int ms);
    int pending() const { return _pending; }

private:
    friend class _PowerUserHandlerWrapper;

    void ensureAccess();
    // The hint and groups tell the server how to register the account.
    void _login(const QString &user, const QString &password, const Callback &callback, int loginHint,
                const QStringList &groups);
    // The outcome of every storage operation.
    void wrapCallback(int code, const QSharedPointer<DataObj> &record);
    // Whether an operation may start now; a missing host is answered at once.
    bool _mayStart(const Callback &callback);
    // Sends an operation that was queued with code rc, or answers its refusal at once.
    void _start(int operation, int rc, const Callback &callback);
    // Whether the service account must log in before a power-user operation; uses up the marker.
    bool _needsServiceLogin();
    // Starts the service account's login; the waiting operation's flag is already set.
    void _loginServiceAccount(const Callback &callback);
    // Ends the operation in flight and tells its caller.
    void _finish(int code, const QStringList *values = nullptr);
    // Answers an operation that never started.
    void _refuse(const Callback &callback, int code);
    bool _loggedIn() const;
    // Fills rows with the power users of the collected read results; false when there were none.
    bool _collectPowerUsers(QStringList &rows);

    static void _readResult(void *context, const ReadRequest *request, int code);
    static void _changeResult(void *context, QList<DataSet> *sent, QList<int> *codes);

    Callback _callback;
    QString _user;
    QString _loginPassword;
    QStringList _groupGuids;
    std::unique_ptr<RemoteStorageAccess> _access;
    QString _host;
    int _port = 0;
    int _lastError = 0;
    int _requestTimeout = -1;
    QSharedPointer<_DBConnTesterWrapper> _tester;
    QSharedPointer<_PowerUserHandlerWrapper> _powerUserHandler;
    int _pending = e_none;
    bool _createAfterLogin = false;
    QSharedPointer<DataObj> _currentRecord;
    QString _newUserName;
    QString _newUserPassword;
    QString _newPassword;
    QString _serviceExtension;
    bool _queryAfterLogin = false;
    bool _changeAfterLogin = false;
    bool _serviceLoginFirst = false;
};
