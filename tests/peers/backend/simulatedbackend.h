#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>

#include <memory>

class HttpsPeer;

// A backend storage service on a loopback address over HTTPS, for the program's storage access
// and its clients. It keeps users, groups, devices and ownerships, logs users in with tokens,
// answers reads and change requests with record documents (result codes, stored names and
// modification times), keeps a change feed, and records every request it got. Tests can force
// statuses, reply bodies and per-record result codes. It lives in the thread that creates it.
class SimulatedBackend final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimulatedBackend)

public:
    // A record as the service stores it: its element name and attributes, without "opt" and
    // "err_code".
    struct Record
    {
        QString element;
        QMap<QString, QString> attributes;

        QString value(const QString &name) const { return attributes.value(name); }
    };

    struct Request
    {
        QByteArray method;
        QByteArray path;                     // without the query
        QMap<QByteArray, QByteArray> query;  // decoded pairs
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;                     // as sent, decoded when it came gzip-encoded
        int status = 0;                      // what the service answered
        QList<Record> records;               // the records of a change document, in order
        QList<QString> opts;                 // their "opt" texts

        QByteArray header(const QByteArray &name) const;
    };

    // Every path is under this base.
    static QByteArray basePath() { return QByteArrayLiteral("/ZeloArc/v1"); }

    explicit SimulatedBackend(const QHostAddress &address = QHostAddress::LocalHost, QObject *parent = nullptr);
    ~SimulatedBackend() override;

    // port 0 takes a free one.
    bool listen(quint16 port = 0);
    quint16 port() const;
    QByteArray certificatePem() const;

    // A user who may log in; their token is made at each login.
    void addUser(const QString &name, const QString &password, const QString &userClass = QStringLiteral("0"));
    QString tokenOf(const QString &name) const { return _tokens.value(name); }
    // The password a user signs in with now (a user-store write may have changed it).
    QString passwordOf(const QString &name) const { return _users.value(name).first; }
    // Further values of a user's record ("profile", "login_info", "credential", ...), answered by
    // logins and reads. A "user_name" among them makes a login answer under that account, as the
    // service does for a directory user it lets in under the account of one of the user's groups.
    void setUserAttributes(const QString &name, const QMap<QString, QString> &attributes)
    {
        _userAttributes.insert(name, attributes);
    }
    // Logs a user in without a request, as an earlier session would have; returns the token.
    QString issueToken(const QString &name);

    // The login information, as name and value pairs.
    void setLoginInfo(const QList<QPair<QString, QString>> &pairs) { _loginInfo = pairs; }

    // Answers the requests of a path (below the base, e.g. "/DataStorage/Login") with status and
    // an empty body; 0 clears it.
    void setStatus(const QByteArray &path, int status);
    // Answers the requests of a path with status 200 and these bytes.
    void setReplyBody(const QByteArray &path, const QByteArray &body);
    // Result code of every record whose key (user name, group name, device ip, owner tag) is key.
    void setRecordCode(const QString &key, int code) { _recordCodes.insert(key, code); }
    // Replies to the requests of a path (below the base) wait, already decided, until
    // releaseHeld; the requests themselves are handled and recorded when they arrive.
    void setHeld(const QByteArray &path, bool held);
    // Sends the held replies of a path, or of every path when it is empty.
    void releaseHeld(const QByteArray &path = QByteArray());
    int heldReplies() const;
    // How many records a change reply leaves out at its end.
    void setOmittedReplyRecords(int count) { _omitted = count; }

    // A change someone else made, for the change feed.
    void addForeignChange(const Record &record, const QString &opt);
    void setFeedDirty(bool dirty) { _feedDirty = dirty; }

    QList<Record> records(const QString &element) const;
    void storeRecord(const Record &record);
    const QList<Request> &requests() const { return _requests; }
    // Requests whose path (below the base) is path, in order.
    QList<Request> requestsTo(const QByteArray &path) const;

    // A user batch is announced by its descriptor; parts that follow carry no descriptor until the
    // announced number of users has arrived. A descriptor inside an open batch is a violation.
    int userBatchViolations() const { return _batchViolations; }
    int completedUserBatches() const { return _batchesCompleted; }

Q_SIGNALS:
    void requestHandled();

private:
    struct _Reply
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = QByteArrayLiteral("application/xml");
    };

    void _handle(const QByteArray &method, const QByteArray &target, const QList<QPair<QByteArray, QByteArray>> &headers,
                 const QByteArray &body, int &status, QByteArray &contentType, QByteArray &replyBody, bool &gzipped);
    _Reply _answer(Request &request);
    _Reply _login(const Request &request);
    _Reply _readUsers(const Request &request);
    _Reply _readAccessData(const Request &request, bool userBased);
    _Reply _change(Request &request, bool userPath, bool userBased);
    // The result code of one record of a change request; the record becomes what is answered.
    int _changeUser(Record &record, const QString &opt);
    int _changeAccessData(Record &record, const QString &opt, const QString &owner);
    _Reply _diffData(const Request &request);
    // The logged-in user the request's credentials and token name; empty when none.
    QString _authorizedUser(const Request &request) const;
    int _applyChange(Record &record, const QString &opt, const QString &owner);
    // The index in _store of the record of that element and key, -1 when there is none.
    qsizetype _storedIndex(const QString &storeKey) const { return _storeKeys.indexOf(storeKey); }

    QHostAddress _address;
    std::unique_ptr<HttpsPeer> _peer;
    QMap<QString, QPair<QString, QString>> _users; // name: password, class
    QMap<QString, QString> _tokens;
    QMap<QString, QMap<QString, QString>> _userAttributes;
    QList<QPair<QString, QString>> _loginInfo;
    QMap<QByteArray, int> _statuses;
    QMap<QByteArray, QByteArray> _bodies;
    QMap<QString, int> _recordCodes;
    QSet<QByteArray> _heldPaths;
    int _omitted = 0;
    QList<Record> _store;
    // The element and key of each record of _store, at the same index: a write of hundreds of
    // records looks each one up, and building every stored record's key again for each lookup
    // made such a write take the peer seconds.
    QList<QString> _storeKeys;
    QList<QPair<Record, QString>> _feed;
    bool _feedDirty = false;
    QList<Request> _requests;
    int _openBatchRemaining = 0;
    int _batchViolations = 0;
    int _batchesCompleted = 0;
    int _clock = 0;
    int _dnCounter = 0;
};
