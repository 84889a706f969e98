#pragma once

#include <QDeadlineTimer>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QtGlobal>

// What the task handler gives a new worker: the entry it upgrades and where that entry stands in
// its task. The password is a secret: never log it.
struct UpgradeWorkerParams
{
    QString task_id;
    QString entry_id;
    // Position of the entry in its task; the worker's reports name the entry by task id and this.
    uint device_index = 0;
    QString device_id;
    QString device_ip;
    // Folder of the unpacked package.
    QString source_url;
    QString device_password;
};

// One device's upgrade on a thread of its own. The task handler starts it, may ask it to stop
// (setCancel, from any thread), and deletes it once the thread has ended. A worker touches no
// task entry: it reports only through its two signals, which reach the handler queued, and it
// ends after exactly one final sigUpgradeState (Finished, Cancelled or Error). It must never wait
// for the handler or the GUI thread while it finishes.
class UpgradeWorker : public QThread
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpgradeWorker)

public:
    UpgradeWorker();
    ~UpgradeWorker() override;

    virtual void setCancel() = 0;

    // QThread::wait, after which everything the worker's thread did is seen as done: its end
    // reaches QThread::wait inside Qt, where ThreadSanitizer does not see it, so the thread's
    // last step passes a mutex that this takes as well. False when the deadline passed first.
    bool waitEnded(QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

Q_SIGNALS:
    // State and error are LocalUpgradeStatusEntry::UpgradeState and ::UpgradeError values.
    void sigUpgradeState(const QString &taskId, uint deviceIndex, int state, int errorCode);
    // File number (1-based) and file count, then bytes sent and bytes in all of that file.
    void sigUploadFileProgress(const QString &taskId, uint deviceIndex, uint fileIndex, uint fileCount,
                               qint64 bytesSent, qint64 bytesTotal);

private:
    QMutex m_endedMutex;
};

// Makes the worker of one entry. The program's factory makes the device upgrade worker; tests
// install scripted ones. Called on the task handler's thread with its lock held, so it must not
// block; null means no worker could be made, and the entry fails.
class UpgradeWorkerFactory
{
public:
    virtual ~UpgradeWorkerFactory();
    virtual UpgradeWorker *createWorker(const UpgradeWorkerParams &params) = 0;
};
