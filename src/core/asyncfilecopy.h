#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

// Copies files on a worker thread of its own and reports per file, so the GUI thread never waits
// on a disk. One job at a time: a new job while one runs is ignored. The destructor neither stops
// nor waits for a running job.
class AsyncFileCopy final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AsyncFileCopy)

public:
    AsyncFileCopy() = default;

    void copyFile(const QString &source, const QString &destination);
    // Ignored while running or when jobs is empty.
    void copyFiles(const QList<QPair<QString, QString>> &jobs);
    bool isRunning() const { return _running; }

Q_SIGNALS:
    // Per file: 0 before the copy, 100 after success, -1 after failure (an existing destination
    // is not overwritten and counts as failure).
    void progressEvent(const QString &source, int progress);
    // The job is done; isRunning() is false again.
    void finished();

private Q_SLOTS:
    void _finished();
    void bytesWritten() {}

private:
    void startWorker(const QList<QPair<QString, QString>> &jobs);

    bool _running = false;
};
