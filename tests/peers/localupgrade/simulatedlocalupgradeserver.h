#pragma once

#include "localupgrade/localupgradeaccess.h"
#include "localupgrade/localupgradeentry.h"
#include "peers/httpspeer.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

// ZeloDepot's task API as ZeloDesk meets it, on 127.0.0.1 over TLS with the key and certificate of
// a data folder (ssl/my.key, ssl/my.cert). Every request needs the "token" header and the Basic
// pair of the access settings, else 401, whatever the path. Start takes a task document (gzip when
// its Content-Encoding says so), Stop and Clear a TaskID and an EntryID (empty: the whole task),
// Status answers the status document and TaskList the task ids, gzip when accepted; wrong method,
// content type or path gives 500, a request over the size limit 413. The port it binds goes into
// the data folder's public.ini, group "listener", key "port". Each entry walks a script of states
// one step per advance(); tests can force a status, a stall or an early close per path, and the
// server can go away and come back on another port. It lives in the thread that creates it.
class SimulatedLocalUpgradeServer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimulatedLocalUpgradeServer)

public:
    using State = LocalUpgradeStatusEntry::UpgradeState;
    using Error = LocalUpgradeStatusEntry::UpgradeError;

    // ZeloDepot's listener refuses requests larger than this (its default maxRequestSize).
    static constexpr qsizetype MaxRequestSize = 128000;

    struct Request
    {
        QByteArray method;
        QByteArray path;                              // without the query
        QByteArray query;                             // as it arrived, still encoded
        QList<QPair<QString, QString>> parameters;    // the query decoded, in order
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;                              // as sent
        QByteArray document;                          // the body, gunzipped when it came gzip
        int status = 0;                               // what the server answered; 0: no answer

        QByteArray header(const QByteArray &name) const;
        bool hasParameter(const QString &name) const;
        QString parameter(const QString &name) const;
    };

    // One state of an entry's script, with the progress it reports.
    struct Step
    {
        State state = LocalUpgradeStatusEntry::UpgradeStatePending;
        qint64 size = 0;
        qint64 transferred = 0;
        Error error = LocalUpgradeStatusEntry::UpgradeErrorNone;
    };

    // The script every entry walks unless it has its own: pending, uploading half and all of a
    // 3 MiB image, upgrading, finished.
    static QList<Step> defaultScript();
    // Pending, then error with the given reason.
    static QList<Step> errorScript(Error error);

    // Reads the identity and the access settings of dataFolder; tls false serves plain HTTP for
    // clients that cannot speak TLS cleanly.
    explicit SimulatedLocalUpgradeServer(const QString &dataFolder, bool tls = true, QObject *parent = nullptr);
    ~SimulatedLocalUpgradeServer() override;

    // On 127.0.0.1; port 0 takes a free one. False when the identity cannot be read or the port
    // cannot be bound.
    bool listen(quint16 port = 0);
    // 0 while away.
    quint16 port() const;
    // Closes the listener and every open connection, as a stopped server does; tasks stay.
    void goAway();
    // Listens again, on another port when port is 0, and writes it to public.ini.
    bool comeBack(quint16 port = 0);

    // The values a request must carry; from the data folder's settings until set.
    void setAccess(const LocalUpgradeAccess &access) { _access = access; }

    // Replaces the reply of every request to path (exact, without the query) after the access
    // check; a reply with status 0 clears it.
    void setForcedReply(const QByteArray &path, const HttpsPeer::Reply &reply);
    static HttpsPeer::Reply statusReply(int status);
    static HttpsPeer::Reply behaviourReply(HttpsPeer::Reply::Behaviour behaviour);

    // The script of the entries of the device with this id (in tasks started later too).
    void setScript(const QString &deviceId, const QList<Step> &script) { _scripts.insert(deviceId, script); }
    void setDefaultScript(const QList<Step> &script) { _defaultScript = script; }
    // Moves every entry that has not come to an end one step along its script.
    void advance();
    // Moves entries on before each Status answer, as a running server does between two polls.
    void setAdvanceOnStatus(bool on) { _advanceOnStatus = on; }

    // Task ids in the order they were started.
    QStringList taskIds() const;
    // The task as it stands; an empty record for an unknown id.
    LocalUpgradeTaskStatusEntry task(const QString &taskId) const;

    const QList<Request> &requests() const { return _requests; }
    void clearRequests() { _requests.clear(); }

Q_SIGNALS:
    void requestAnswered();

private:
    struct Entry
    {
        LocalUpgradeStatusEntry status;
        QList<Step> script;
        int step = 0;
    };

    struct Task
    {
        __LocalUpgradeTaskEntry header;
        QList<Entry> entries;
    };

    HttpsPeer::Reply _answer(const HttpsPeer::Request &raw);
    int _dispatch(Request &request, QByteArray &document);
    bool _start(const QByteArray &document);
    QList<Entry *> _selected(const QString &taskId, const QString &entryId);
    void _apply(Entry &entry, const Step &step) const;
    bool _writePort();

    const QString _dataFolder;
    const bool _tls;
    LocalUpgradeAccess _access;
    std::unique_ptr<HttpsPeer> _peer;
    quint16 _lastPort = 0;
    QHash<QByteArray, HttpsPeer::Reply> _forced;
    QHash<QString, QList<Step>> _scripts;
    QList<Step> _defaultScript = defaultScript();
    bool _advanceOnStatus = false;
    QList<Task> _tasks;
    QList<Request> _requests;
};
