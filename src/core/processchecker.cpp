#include "core/processchecker.h"

#include "platform/processlister.h"

#include <QDebug>
#include <QEventLoop>
#include <QList>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <limits>

namespace __ProcessChecker {

// Lives on the checker's worker thread; processName is only touched there.
class CheckWorker final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckWorker)

public:
    explicit CheckWorker(std::shared_ptr<Platform::ProcessLister> lister)
        : _lister(std::move(lister))
    {
    }

    QString processName;

Q_SIGNALS:
    // code 0: the list was read; non-zero: it could not be, and running means nothing.
    void exit(bool running, int code);

public Q_SLOTS:
    void run()
    {
        if (processName.isEmpty()) {
            Q_EMIT exit(false, 0);
            return;
        }
        QStringList names;
        if (!_lister->imageNames(&names)) {
            Q_EMIT exit(false, 1);
            return;
        }
        Q_EMIT exit(names.contains(processName, Qt::CaseSensitive), 0);
    }

private:
    const std::shared_ptr<Platform::ProcessLister> _lister;
};

struct Private
{
    QThread thread;
    CheckWorker *worker = nullptr;
    QTimer timer;
    int secondMs = 1000;
    bool checking = false;
    bool running = false;
    int checkNowTimeoutMs = ProcessChecker::CheckNowTimeoutMs;
    QList<QEventLoop *> waiting; // checkNow loops, innermost last
};

} // namespace __ProcessChecker

using __ProcessChecker::CheckWorker;

ProcessChecker *ProcessChecker::getInstance()
{
    static ProcessChecker *const instance = new ProcessChecker;
    return instance;
}

ProcessChecker::ProcessChecker(std::shared_ptr<Platform::ProcessLister> lister, int secondMs)
    : _d(std::make_unique<__ProcessChecker::Private>())
{
    _d->secondMs = secondMs;
    _d->worker = new CheckWorker(lister ? std::move(lister) : Platform::ownProcessLister());
    _d->worker->moveToThread(&_d->thread);
    connect(&_d->timer, &QTimer::timeout, this, &ProcessChecker::timeout);
    connect(_d->worker, &CheckWorker::exit, this, &ProcessChecker::onExit, Qt::QueuedConnection);

    QEventLoop loop;
    connect(&_d->thread, &QThread::started, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    _d->thread.start(QThread::InheritPriority);
    if (!_d->thread.isRunning())
        loop.exec();
}

ProcessChecker::~ProcessChecker()
{
    _d->timer.stop();
    _d->thread.exit(0);
    _d->thread.wait();
    delete _d->worker;
}

int ProcessChecker::start(const QString &name, int seconds)
{
    // A negative interval would make a zero-length timer that spins the thread.
    if (!_d || seconds <= 0)
        return -1;
    // Long intervals saturate instead of wrapping round to a short or negative period.
    const qint64 msec = qint64(seconds) * _d->secondMs;
    _d->timer.start(int(qBound(qint64(0), msec, qint64(std::numeric_limits<int>::max()))));
    // The name travels in the worker's own queue, ahead of the check, so it never changes under a
    // check in progress.
    CheckWorker *worker = _d->worker;
    QMetaObject::invokeMethod(
        worker,
        [worker, name] {
            worker->processName = name;
            worker->run();
        },
        Qt::QueuedConnection);
    return 0;
}

int ProcessChecker::stop()
{
    if (!_d)
        return -1;
    _d->timer.stop();
    return 0;
}

int ProcessChecker::checkNow()
{
    if (!_d)
        return -1;
    // The loop ends on the next report that onExit handles: a pending check's report may already
    // wait in this thread's queue, where a connection made now would never see it. A worker that
    // never answers ends the wait at the time-out.
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    _d->waiting.append(&loop);
    timeout();
    limit.start(_d->checkNowTimeoutMs);
    const int result = loop.exec();
    _d->waiting.removeOne(&loop);
    if (result != 0) {
        qWarning() << "ProcessChecker::checkNow no report within" << _d->checkNowTimeoutMs << "ms";
        return -1;
    }
    return 0;
}

void ProcessChecker::setCheckNowTimeout(int ms)
{
    if (_d)
        _d->checkNowTimeoutMs = qMax(0, ms);
}

bool ProcessChecker::isProcessRunning() const
{
    return _d && _d->running;
}

bool ProcessChecker::isActive() const
{
    return _d && _d->timer.isActive();
}

void ProcessChecker::timeout()
{
    if (!_d || _d->checking)
        return;
    _d->checking = true;
    QMetaObject::invokeMethod(_d->worker, &CheckWorker::run, Qt::QueuedConnection);
}

void ProcessChecker::onExit(bool running, int code)
{
    if (!_d)
        return;
    _d->checking = false;
    if (code == 0 && running != _d->running) {
        _d->running = running;
        Q_EMIT stateChanged(running);
    }
    for (QEventLoop *loop : std::as_const(_d->waiting))
        loop->quit();
}

#include "processchecker.moc"
