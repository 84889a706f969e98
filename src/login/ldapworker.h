#pragma once

#include "login/loginhandler.h"

#include <QDeadlineTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>

#include <memory>

namespace __LdapHandler {
struct _LdapSession;
}

// The directory work of one login on a thread of its own: it binds to the server and runs the
// login's searches (naming context, user entry, group entries), and hands the result back with a
// queued signal to the thread that created it, where the callback is called. The whole bind and
// search run under one time limit, so a server that stops answering ends the login instead of
// holding it. The worker deletes itself once its thread has finished; it never touches the state
// of the handler that started it. The password goes to the bind only, never to a log line.
class LdapWorker final : public QThread
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LdapWorker)

public:
    // One search of a login.
    struct SearchStep
    {
        enum Kind {
            e_namingContext = 0,
            e_userEntry = 1,
            e_groupEntries = 2,
        };
        int kind = e_namingContext;
        QString text;
        QStringList attributes;
    };

    enum Mode {
        e_connectionTest = 0,
        e_bindOnly = 1,
        e_bindAndSearch = 2,
    };

    // Why the last run failed, as the user is told.
    enum Cause {
        e_noFailure = 0,
        e_wrongCredentials,
        e_unreachable,
        e_accountLocked,
        e_userNotFound,
        e_otherFailure,
    };

    static constexpr int DefaultTimeLimitMs = 30000;

    LdapWorker();
    ~LdapWorker() override;

    // Sets the session up without contacting the server: 0 when it is ready, -1 when not. A
    // worker that has its parameters already keeps them and answers 0.
    int init(const QString &host, int port, const QString &base, const QList<SearchStep> &steps);

    // The bound of the whole bind and search (or connection test), from the start on.
    void setTimeLimit(int ms) { _timeLimitMs = ms; }

    // Starts the thread. An empty user means the logged-on user of this computer.
    void start(int mode, const LoginHandler::Callback &callback, const QString &user, const QString &password);

    // Read on the creating thread once the result has arrived.
    int cause() const { return _cause; }

Q_SIGNALS:
    void sig_Result(QString message, int code, QStringList values);

private Q_SLOTS:
    void slot_Result(QString message, int code, QStringList values);

protected:
    void run() override;

private:
    // Runs the searches of a bind-and-search login; returns 0 or the code that ended them.
    int runSteps(QString &message, QStringList &values);
    // Whole seconds left of the time limit, at least one.
    int secondsLeft() const;
    static void poll(void *context, __LdapHandler::_LdapSession *session);

    std::unique_ptr<__LdapHandler::_LdapSession> _session;
    QString _host;
    QString _base;
    QString _user;
    QString _bindPassword;
    int _port = 0;
    QList<SearchStep> _steps;
    int _mode = e_bindAndSearch;
    int _bindMethod = 0;
    int _security = 0;
    LoginHandler::Callback _callback;
    int _timeLimitMs = DefaultTimeLimitMs;
    QDeadlineTimer _deadline; // set when the run starts
    int _cause = e_noFailure;
};
