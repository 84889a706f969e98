/*
 * Moves requests to the worker's thread as queued calls and brings its records back as queued
 * signals, so the two threads share no locked state. slot_onProgress sorts the nine-value records
 * into begin, progress and finished callbacks. setCallbacks must run before a request whose
 * outcome matters, since an unset callback is skipped.
 */
#include "upgrade/extractzipagent.h"

#include "upgrade/extractzipworker.h"

#include <QDebug>
#include <QEventLoop>
#include <QMetaObject>

namespace __LocalUpgradeHandler {

_ExtractZipAgent::_ExtractZipAgent()
    : _worker(new _ExtractZipWorker)
{
    QEventLoop loop;
    connect(&_thread, &QThread::started, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    _thread.start();
    if (!_thread.isRunning())
        loop.exec();
    _worker->moveToThread(&_thread);
    connect(_worker, &_ExtractZipWorker::sig_progress, this, &_ExtractZipAgent::slot_onProgress,
            Qt::QueuedConnection);
    connect(_worker, &_ExtractZipWorker::sig_target, this, &_ExtractZipAgent::slot_onTarget, Qt::QueuedConnection);
}

_ExtractZipAgent::~_ExtractZipAgent()
{
    // The thread's loop can end only after a running request returns. The worker is deleted after
    // wait(), when no code of its own can still be running.
    _thread.exit(0);
    _thread.wait();
    delete _worker;
}

void _ExtractZipAgent::setCallbacks(void *context, BeginCallback begin, ProgressCallback progress,
                                    FinishedCallback finished, TargetCallback target)
{
    _context = context;
    _begin = begin;
    _progress = progress;
    _finished = finished;
    _target = target;
}

void _ExtractZipAgent::requestExtractZip(const QString &filename, const QString &extract_to,
                                         const QString &password, const QString &specific_target,
                                         LocalUpgradePackageHandler::FreeSpaceProvider freeSpace,
                                         void *freeSpaceContext)
{
    // The pass phrase stays out of the log.
    qDebug().noquote() << "_ExtractZipAgent::requestExtractZip" << '"' + filename + '"' << '"' + extract_to + '"'
                       << '"' + specific_target + '"';
    // Set before the call is queued, so a cancel right after the request is passed on. The final
    // record clears it.
    _busy = true;
    _ExtractZipWorker *worker = _worker;
    QMetaObject::invokeMethod(
        worker,
        [worker, filename, extract_to, password, specific_target, freeSpace, freeSpaceContext] {
            worker->setFreeSpaceProvider(freeSpace, freeSpaceContext);
            worker->slot_onExtractZipRequest(filename, extract_to, password, specific_target);
        },
        Qt::QueuedConnection);
}

void _ExtractZipAgent::requestCancel()
{
    // The cancel is queued behind the request it is meant for, so the worker is already busy when
    // it arrives.
    if (_busy)
        QMetaObject::invokeMethod(_worker, &_ExtractZipWorker::slot_onCancelRequest, Qt::QueuedConnection);
}

void _ExtractZipAgent::slot_onProgress(QVariantList data)
{
    if (data.size() != 9)
        return;
    // The final record carries index -1 just as the begin record does, so this flag has to be
    // tested before the index.
    if (data.at(8).toBool()) {
        // Cleared first, so isBusy() already reads false inside the finished callback.
        _busy = false;
        if (_finished)
            _finished(_context, data.at(7).toInt());
        return;
    }
    if (data.at(3).toInt() < 0) {
        if (_begin)
            _begin(_context, data.at(0).toInt(), data.at(1).toLongLong(), data.at(2).toLongLong());
        return;
    }
    if (_progress)
        _progress(_context, data.at(0).toInt(), data.at(3).toInt(), data.at(5).toLongLong(), data.at(6).toLongLong());
    qDebug() << "_ExtractZipAgent::slot_onProgress" << data.at(5).toLongLong() << data.at(6).toLongLong()
             << data.at(3).toInt();
}

void _ExtractZipAgent::slot_onTarget(QString folder)
{
    if (_target)
        _target(_context, folder);
}

} // namespace __LocalUpgradeHandler
