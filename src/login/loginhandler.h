#pragma once

#include "storage/datastorageerr.h"

#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

// The one interface through which the program signs its user in: a handler is told where its
// server is, starts a login and reports its outcome later through a plain callback. After a
// successful login it describes the account it established and the service it talked to. Every
// handler is a process-wide singleton reached through the registry below. GUI thread only; no
// operation blocks.
class LoginHandler
{
public:
    // Which handler the registry hands out.
    enum Type {
        e_database = 0,
        e_directory = 1,
        e_backend = 2,
        e_typeCount
    };

    // Bits of hint: how a database login registers the account.
    enum Hint {
        e_hintDirectoryUser = 1,
        e_hintAutoExpire = 2,
        e_hintPowerUser = 4,
    };

    // The codes that cross the interface: the storage error codes, which a database login hands
    // on unchanged, and one of the directory's own.
    enum Code {
        e_success = DataStorageErr::e_Success,
        e_failure = DataStorageErr::e_InternalError,
        e_entryIncomplete = -2,
        e_unreachable = DataStorageErr::e_RemoteAccessFail,
        e_authenticationFailed = DataStorageErr::e_AutenticateFail,
        e_nothingFound = DataStorageErr::e_DataNotFound,
    };

    // Valid only during the call that hands it out.
    struct Result
    {
        QString message;
        int code = e_success;
        const QStringList *values = nullptr;
    };

    // A null function means that nobody is told.
    struct Callback
    {
        void (*function)(void *context, const Result &result) = nullptr;
        void *context = nullptr;

        void call(const Result &result) const
        {
            if (function)
                function(context, result);
        }
    };

    struct AccountInfo
    {
        QString user_name;
        QString login_name;
        QString credential;
        QString distinguished_name;
        QString profile;
        QString extension;
        QString typed_password;
        int directory_login = 0;
    };

    struct ServiceInfo
    {
        QString server_info;
        QString role_map;
        QString domain;
        QString directory_host;
        int directory_port = 0;
    };

    // Tests whether a server answers; the result stays -7 until a test has answered.
    class ConnectionTester
    {
    public:
        virtual ~ConnectionTester() = default;
        virtual void setHost(const QUrl &url) = 0;
        // False when no test could be started; the callback is then never called.
        virtual bool test(const Callback &callback) = 0;
        virtual void cancel() = 0;
        virtual void reset() = 0;
        virtual bool hasResult() const = 0;
        virtual int result() const = 0;
    };

    // Administers the accounts of user class 99 ("Power User") on the backend server.
    class PowerUserHandler
    {
    public:
        virtual ~PowerUserHandler() = default;
        virtual void queryPowerUsers(const Callback &callback) = 0;
        virtual void createPowerUser(const QString &name, const QString &password, const Callback &callback) = 0;
        virtual void changePassword(const QString &password, const Callback &callback) = 0;
        virtual QString serviceExtension() const = 0;
    };

    // The accessor of one type's singleton; it creates its object on first use.
    using Accessor = LoginHandler *(*)();

    LoginHandler() = default;
    virtual ~LoginHandler() = default;
    LoginHandler(const LoginHandler &) = delete;
    LoginHandler &operator=(const LoginHandler &) = delete;

    virtual void setHost(const QUrl &url) = 0;
    virtual void login(const QString &user, const QString &password, const Callback &callback) = 0;
    virtual QSharedPointer<ConnectionTester> connectionTester() { return {}; }
    virtual QSharedPointer<PowerUserHandler> powerUserHandler() { return {}; }
    virtual void noOperation() {}
    virtual QSharedPointer<ServiceInfo> serviceInfo() { return {}; }
    virtual QSharedPointer<AccountInfo> accountInfo() { return {}; }
    virtual int lastError() const = 0;

    // The singleton of a type; null for a type outside the table or one with no handler.
    static LoginHandler *byType(int type);
    // Replaces the accessor of a type and returns the one it replaced, so that a test can put a
    // handler of its own in and restore the real one afterwards. A type outside the table is
    // ignored and gives null.
    static Accessor setAccessor(int type, Accessor accessor);

    int hint = 0;
};

// The handler the whole program signs in with: the backend handler.
LoginHandler *defaultLoginHandler();

// The text a failed login step shows: why it failed. Empty for success.
QString loginFailureMessage(int code);

// The text a login shows when the directory refuses a locked account.
QString lockedAccountMessage();

// True when text is exactly 32 upper-case hexadecimal digits, the form in which directory object
// GUIDs are written.
bool isObjectGuidText(const QString &text);
