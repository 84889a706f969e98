#pragma once

#include "localUpgradeServer/main/upgradetaskstore.h"
#include "localupgrade/localupgradeentry.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <deque>
#include <list>
#include <vector>

class UpgradeWorker;
class UpgradeWorkerFactory;

namespace LocalUpgradeServer {
class MySetting;
}

// The server's upgrade tasks: it answers the task API, runs each entry on a worker of its own
// with at most maxUpload entries uploading at a time, folds the workers' reports into the entries,
// reaps finished workers and keeps the tasks in the task store, so unfinished work resumes after
// a restart.
//
// Threads: client operations come from any thread; the two report slots run in the thread the
// handler belongs to (the GUI thread), queued from the workers; the handler's own thread starts,
// cancels and reaps workers and sleeps when there is nothing to do. One lock guards every task
// and entry; it is never held while waiting for a worker's thread or calling setCancel.
class CUpgradeHandler final : public QThread
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CUpgradeHandler)

public:
    // What a status reply carries in place of a device password that is set.
    static constexpr const char *PasswordPlaceholder = "********";
    static constexpr int DefaultMaxUpload = 5;

    // The program's handler on its settings and task store, created on first call from any
    // thread; it belongs to the application's thread and is never destroyed.
    static CUpgradeHandler *getInstance();
    // The factory the program's handler makes its workers with; set it before the first
    // getInstance. It is not owned and must outlive the handler. Without one every entry fails.
    static void setProgramWorkerFactory(UpgradeWorkerFactory *factory);

    // Loads the store at storePath and starts the handler thread. setting and factory are not
    // owned and must outlive the handler.
    CUpgradeHandler(LocalUpgradeServer::MySetting *setting, const QString &storePath,
                    UpgradeWorkerFactory *factory);
    // Stops the handler thread, then cancels every worker and waits for it.
    ~CUpgradeHandler() override;

    // False when the task document cannot be read, or names a package folder outside the
    // unpacked packages or a device address that is not an IPv4 literal.
    bool clientSetLocalUpgradeTaskStart(const QByteArray &xml);
    // entryId names an entry by its entry id or its device id; empty means every entry of the
    // task. False when the task or the entry is unknown.
    bool clientSetLocalUpgradeTaskStop(const QString &taskId, const QString &entryId);
    bool clientSetLocalUpgradeTaskClear(const QString &taskId, const QString &entryId);
    bool clientSetLocalUpgradeTaskGetStatus(const QString &taskId, const QString &entryId, QByteArray &out);
    bool clientSetLocalUpgradeTaskGetTaskList(QByteArray &out);

    int maxUpload() const { return m_maxUpload; }
    QString upgradeInfoFilePath() const { return m_qsUpgradeInfoFilePath; }
    // Where a store that could not be read at start was kept; empty when it was fine.
    QString damagedStorePath() const { return m_damagedStorePath; }
    // True while the handler thread sleeps with nothing to do. Every request that gives it work
    // clears this before it returns, so a caller can wait for the handler to settle.
    bool isIdle() const;

    static QString _getUpgradeInfoFilePath(const LocalUpgradeServer::MySetting *setting);

public Q_SLOTS:
    void slot_UpgradeState(const QString &taskId, uint deviceIndex, int state, int errorCode);
    void slot_UploadFileProgress(const QString &taskId, uint deviceIndex, uint fileIndex, uint fileCount,
                                 qint64 bytesSent, qint64 bytesTotal);

protected:
    void run() override;

private:
    // Entries are only appended to a task and tasks are only removed once no entry has a
    // worker, and neither container moves its elements on append, so the handler thread may
    // keep an entry's reference while it does not hold the lock.
    struct Task
    {
        __LocalUpgradeTaskEntry header;
        std::deque<LocalUpgradeStatusEntry> entries;
    };

    // The entries entryId names, all of the task's when it is empty.
    static std::vector<LocalUpgradeStatusEntry *> _selectedEntries(Task &task, const QString &entryId);
    static bool _stopEntry(LocalUpgradeStatusEntry &entry);
    // The error an entry ends with instead of running, UpgradeErrorNone when it may run.
    LocalUpgradeStatusEntry::UpgradeError _refusalOf(const LocalUpgradeStatusEntry &entry);
    Task *_findTask(const QString &taskId);
    LocalUpgradeStatusEntry *_entryAt(const QString &taskId, uint deviceIndex);
    void _initialUpgradeInfo();
    void _saveUpgradeInfo();
    void _wakeHandler();
    void _deviceUploadStart(LocalUpgradeStatusEntry &entry, uint deviceIndex);
    void _deviceUploadingToCancel(LocalUpgradeStatusEntry &entry);
    void _deviceFinished(LocalUpgradeStatusEntry &entry);

    LocalUpgradeServer::MySetting *const m_pMySetting;
    UpgradeWorkerFactory *const m_workerFactory;
    const QString m_qsUpgradeInfoFilePath;
    UpgradeTaskStore m_store;
    QString m_damagedStorePath;
    int m_maxUpload = DefaultMaxUpload;
    std::list<Task> m_upgradeInfo;
    mutable QMutex m_handlerMutex;
    QWaitCondition m_handlerWaitCond;
    bool m_idle = false;
    bool m_stopping = false;
};
