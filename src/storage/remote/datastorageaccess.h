#pragma once

#include "storage/dataset.h"
#include "storage/datastorageerr.h"
#include "storage/readrequest.h"
#include "storage/userdata.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class InternalAccessCtx;

// A queued login of the storage service.
struct LoginRequest
{
    QString user;
    QString password;
    QStringList arguments;
};

// A plain callback: the function and the context handed back as its first argument.
template<typename F>
struct StorageCallback
{
    F function = nullptr;
    void *context = nullptr;
};

// Outcome of a read or login (kind 4): the answered request and its code.
using ReadResultFunction = void (*)(void *context, const ReadRequest *request, int code);
// Outcome of a change request: the sent changes and one code per change, in the same order.
using ChangeResultFunction = void (*)(void *context, QList<DataSet> *sent, QList<int> *codes);
using SpareFunction = void (*)(void *context);

// The one way to read and change the records of the backend storage service. Every operation
// only queues work in the access context and returns a code at once; the context transmits on
// sendRequest and reports through its callbacks. GUI thread only.
class DataStorageAccess : public DataStorageErr
{
public:
    // Read kind of a login in the read-result callback.
    static constexpr int LoginKind = 4;

    class AccessCtx
    {
    public:
        virtual ~AccessCtx() = default;

        virtual void setFilter(const UserFilter &filter);
        virtual void setUserBasedAccess(bool on) = 0;
        virtual bool userBasedAccess() const = 0;
        virtual void setChangeResultCallback(const StorageCallback<ChangeResultFunction> &callback) = 0;
        virtual void setSpareCallback(const StorageCallback<SpareFunction> &callback) = 0;
        virtual void setReadResultCallback(const StorageCallback<ReadResultFunction> &callback) = 0;
        virtual bool hasResult() const = 0;
        // Replaces list with the oldest result; -1, leaving list as it is, when there is none.
        virtual int takeResult(QList<DataSet> &list) = 0;
        virtual QSharedPointer<UserData> currentUser() const = 0;
        virtual void sendRequest() = 0;
        virtual bool hasPendingChanges() const;
        virtual void setTimeout(int ms);
        virtual void cancelAccessDataRead();
    };

    virtual ~DataStorageAccess();

    AccessCtx *context() const;

    virtual void setHost(const QString &host, int port);
    virtual void setCredentials(const UserData &user);
    virtual bool setContentEncoding(const QString &name);
    virtual void setMaxRequestSize(int size);

    // Clears the current user until the login reply arrives.
    virtual int login(const QString &user, const QString &password, const QStringList &arguments);
    // Needs no logged-in user.
    virtual int saveUser(const UserData &user);
    virtual int writeUser(const UserData &user);
    virtual int removeUser(const QString &name);
    virtual int removeUsers(const QStringList &names);
    // -1 for an attribute that would add a pair to the read query.
    virtual int readUser(const QString &attribute);
    virtual int readAllUsers();
    virtual int readAccessData();
    virtual int removeOwnedData();
    virtual int submit(const DataSet &change);
    virtual int submit(const QList<DataSet> &changes);

protected:
    explicit DataStorageAccess(QSharedPointer<InternalAccessCtx> context);

    InternalAccessCtx *internalContext() const { return _context.data(); }

    // Gives target the baseline of source and, when source is a user record too, its values;
    // otherwise target keeps its own values. The baseline tells the service which stored record
    // the values replace.
    static void _adoptRecord(UserData &target, const DataObj &source);

private:
    // Null when no one is logged in; -1 and -9 are the answers for no context and no user.
    int _requireUser(QSharedPointer<UserData> &user) const;
    int _queue(const QList<DataSet> &batch);
    int _queueRead(const ReadRequest &request);

    QSharedPointer<InternalAccessCtx> _context;
};

// The default credential of a new local user, from the setting "DataStorageDefaultCredential".
QString _defaultUserCredential();
