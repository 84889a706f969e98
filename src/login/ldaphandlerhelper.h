#pragma once

#include <QObject>
#include <QThread>
#include <QUrl>

#include "login/ldaphandler.h"

#include <memory>

namespace __LdapHandler {

struct _LdapSession;

// Carries out one request at a time on its own thread. A request that finds it busy is
// answered at once with Failed, so that every request gets a result. While a search waits for
// the server, queued calls to the worker are delivered between waits; that is how abort() reaches
// a running search.
class _LdapWorker final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_LdapWorker)

public:
    _LdapWorker();
    ~_LdapWorker() override;

Q_SIGNALS:
    void sig_result(LdapHandler::Result result);

public Q_SLOTS:
    void testConnection(QUrl url, int timeout_sec);
    void search(QUrl url, QString user_name, QString password, LdapSearchList param);
    void abort();

private:
    static void poll(void *context, _LdapSession *session);
    void answerBusy(const char *request);

    std::unique_ptr<_LdapSession> session;
    int state = 0; // 0 idle, 1 testing a connection, 2 searching
};

// Owns a worker and its thread, and hands the worker's results to the callback on the thread
// that made the helper. Destroying it aborts a running search and waits for the thread.
class _LdapHandlerHelper final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_LdapHandlerHelper)

public:
    _LdapHandlerHelper(LdapHandler *owner, LdapHandler::Callback callback);
    ~_LdapHandlerHelper() override;

    _LdapWorker *worker() const { return _worker; }
    void setCallback(LdapHandler::Callback callback) { _callback = callback; }
    // The handler is going away: nothing more is delivered on its behalf.
    void detach();

    // Helpers alive in the process; each one holds a running thread.
    static int liveCount();

Q_SIGNALS:
    void sig_complete();

public Q_SLOTS:
    void slot_result(LdapHandler::Result result);

private:
    LdapHandler *_owner = nullptr;
    QThread _thread;
    _LdapWorker *_worker = nullptr;
    LdapHandler::Callback _callback;
};

} // namespace __LdapHandler
