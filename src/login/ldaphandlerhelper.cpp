/*
 * Runs LDAP requests on a separate thread and brings each answer back to the thread that made the
 * helper. A worker slot opens a session, does its blocking work and emits sig_result, which
 * slot_result() receives and passes to the callback. The worker's state field admits one request
 * at a time; it has no lock, so the slots must be reached through queued calls. On destruction the
 * thread has to end before the worker is deleted.
 */
#include "login/ldaphandlerhelper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>

#include "login/ldapsession.h"

#include <atomic>

namespace __LdapHandler {

namespace {

std::atomic<int> g_liveHelpers { 0 };

void registerMetaTypes()
{
    // A function-local static is initialised once even if several threads arrive together. A
    // queued call can carry these types between threads only after they are registered.
    static const bool once = [] {
        qRegisterMetaType<LdapSearchList>("LdapSearchList");
        qRegisterMetaType<LdapHandler::Result>("LdapHandler::Result");
        return true;
    }();
    Q_UNUSED(once);
}

QString hostOf(const QUrl &url)
{
    QString host = url.host();
    host.remove(QStringLiteral("ldap://"));
    host.remove(QStringLiteral("ldaps://"));
    return host;
}

// A port written in the URL wins. Without one, the scheme ldaps gives 636 and every other scheme
// gives 389.
int portOf(const QUrl &url)
{
    return url.port(url.scheme() == QLatin1String("ldaps") ? 636 : 389);
}

std::unique_ptr<_LdapSession> openSession(const QUrl &url)
{
    const QString host = hostOf(url);
    const int port = portOf(url);
    qDebug().noquote() << "_LdapHandlerHelper::init url" << QLatin1Char('"') + host + QLatin1Char('"')
                       << port;
    return _ldap_init(host, port);
}

} // namespace

_LdapWorker::_LdapWorker() = default;

_LdapWorker::~_LdapWorker() = default;

void _LdapWorker::answerBusy(const char *request)
{
    qWarning().noquote() << "_LdapWorker" << request << "refused: a request is still running";
    Q_EMIT sig_result({ QString(), LdapHandler::Failed, nullptr });
}

void _LdapWorker::testConnection(QUrl url, int timeout_sec)
{
    if (state != 0) {
        answerBusy("testConnection");
        return;
    }
    qDebug().noquote() << "_LdapWorker::testConnection" << url.toString() << QThread::currentThread();
    // abort() acts in state 2 alone, so it cannot cut a connection test short.
    state = 1;
    int code = LdapHandler::Failed;
    session = openSession(url);
    if (session)
        code = LdapHandler::resultCodeOf(_ldap_connect(session.get(), timeout_sec));
    session.reset();
    state = 0;
    Q_EMIT sig_result({ QString(), code, nullptr });
}

void _LdapWorker::search(QUrl url, QString user_name, QString password, LdapSearchList param)
{
    if (state != 0) {
        answerBusy("search");
        return;
    }
    qDebug().noquote() << "_LdapWorker::search" << url.toString()
                       << QLatin1Char('"') + user_name + QLatin1Char('"') << QThread::currentThread();
    state = 2;
    int code = LdapHandler::Failed;
    QList<LdapHandler::Entry> found;
    QList<LdapHandler::Entry> *entries = nullptr;
    session = openSession(url);
    if (session) {
        code = LdapHandler::resultCodeOf(_ldap_bind(session.get(), user_name, password));
        if (code == LdapHandler::Success)
            code = LdapHandler::resultCodeOf(
                _ldap_search(session.get(), param, found, { &_LdapWorker::poll, this }));
        // The list is allocated for the receiver, which must delete it. The pointer stays null
        // after a failure, after an abort and when nothing matched, so null together with Success
        // is a valid answer.
        if (!session->abort && code == LdapHandler::Success && !found.isEmpty())
            entries = new QList<LdapHandler::Entry>(std::move(found));
        _ldap_unbind(session.get());
    }
    session.reset();
    state = 0;
    qDebug() << "_LdapWorker::search end";
    Q_EMIT sig_result({ QString(), code, entries });
}

// Reaches a running search through poll(), on the same thread and in the middle of search(). It
// only sets the session's flag, because search() is still using that session.
void _LdapWorker::abort()
{
    if (state == 2 && session)
        session->abort = true;
}

// Only queued calls are delivered here: a deferred delete or anything else must wait until the
// search has returned.
void _LdapWorker::poll(void *context, _LdapSession *)
{
    // Delivery is nested inside search(): another request arriving here finds state at 2 and goes
    // to answerBusy() instead of replacing the session in use.
    QCoreApplication::sendPostedEvents(static_cast<_LdapWorker *>(context), QEvent::MetaCall);
}

_LdapHandlerHelper::_LdapHandlerHelper(LdapHandler *owner, LdapHandler::Callback callback)
    : _owner(owner)
    , _callback(callback)
{
    registerMetaTypes();
    ++g_liveHelpers;
    _worker = new _LdapWorker;
    _worker->moveToThread(&_thread);
    connect(_worker, &_LdapWorker::sig_result, this, &_LdapHandlerHelper::slot_result);

    // The caller's thread goes on handling its own events until the worker's thread runs.
    QEventLoop started;
    // Connected before start(), so the signal cannot be missed, and queued, so the quit runs
    // inside exec(). A quit made before exec() is entered would have no effect and the wait would
    // not end.
    connect(&_thread, &QThread::started, &started, &QEventLoop::quit, Qt::QueuedConnection);
    _thread.start(QThread::InheritPriority);
    started.exec();
}

_LdapHandlerHelper::~_LdapHandlerHelper()
{
    // Posted before the wait so that poll() can hand it to a search that is blocking the thread;
    // wait() returns only once that search has.
    if (_worker)
        QMetaObject::invokeMethod(_worker, &_LdapWorker::abort, Qt::QueuedConnection);
    _thread.quit();
    _thread.wait();
    // The thread has ended, so nothing of the worker runs any more.
    delete _worker;
    --g_liveHelpers;
}

void _LdapHandlerHelper::detach()
{
    // A result that comes in later finds no callback, so slot_result() deletes its entries.
    _owner = nullptr;
    _callback = {};
}

int _LdapHandlerHelper::liveCount()
{
    return g_liveHelpers;
}

void _LdapHandlerHelper::slot_result(LdapHandler::Result result)
{
    qDebug().noquote() << "_LdapHandlerHelper::slot_result" << result.code << QThread::currentThread();
    // Ownership of result.entries passes to the callback.
    if (_callback.isSet())
        _callback.call(_owner, result);
    else
        delete result.entries; // nobody takes the entries over
    Q_EMIT sig_complete();
}

} // namespace __LdapHandler
