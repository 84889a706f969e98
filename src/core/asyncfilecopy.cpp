/*
 * Starts a Copier on a fresh thread for each job list and relays its signals. Copier and thread
 * delete themselves once the copying has finished.
 */
#include "core/asyncfilecopy.h"

#include "core/copier.h"

#include <QThread>

void AsyncFileCopy::copyFile(const QString &source, const QString &destination)
{
    copyFiles({{source, destination}});
}

void AsyncFileCopy::copyFiles(const QList<QPair<QString, QString>> &jobs)
{
    if (_running || jobs.isEmpty())
        return;
    startWorker(jobs);
}

void AsyncFileCopy::startWorker(const QList<QPair<QString, QString>> &jobs)
{
    auto *copier = new Copier(jobs);
    auto *thread = new QThread;
    copier->moveToThread(thread);
    // The copier now lives on the other thread, so its signals arrive queued on this object's
    // thread and _running needs no lock.
    connect(copier, &Copier::progressEvent, this, &AsyncFileCopy::progressEvent);
    connect(thread, &QThread::started, copier, &Copier::routine);
    connect(copier, &Copier::finished, this, &AsyncFileCopy::_finished);
    connect(copier, &Copier::finished, thread, &QThread::quit);
    connect(copier, &Copier::finished, copier, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
    _running = true;
}

void AsyncFileCopy::_finished()
{
    // Cleared first, so a slot on finished can start the next job.
    _running = false;
    Q_EMIT finished();
}
