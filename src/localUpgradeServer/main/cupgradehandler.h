#pragma once

#include "localUpgradeServer/main/upgradetaskstore.h"
#include "localUpgradeServer/main/upgradeworker.h"
#include "localupgrade/localupgradeentry.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <functional>
#include <initializer_list>
#include <list>
#include <vector>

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
// cancels and reaps workers, writes the task store and sleeps when there is nothing to do. One
// lock guards every task and entry; it is never held while waiting for a worker's thread,
// calling setCancel, looking at the file system or writing the store, so the task API answers
// whatever the handler is doing.
//
// Cost: the handler keeps the entries that wait to start and those that wait to be reaped or
// cancelled in queues, so one pass handles one entry whatever the size of the tasks. The store is
// written whole and atomically, but at most once per StoreSaveIntervalMs (and never more than a
// quarter of the time) however many entries change meanwhile; only a Start or a Clear has it written at once, and is answered once its
// change is on disk, so what a client was told was taken survives a crash. A write copies and
// renders only the tasks that changed since the last one. A write that fails leaves the store
// behind the tasks: it is tried again, and a Start or a Clear that waited for it learns that its
// change is not on disk.
class CUpgradeHandler final : public QThread
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CUpgradeHandler)

public:
    // What a status reply carries in place of a device password that is set.
    static constexpr const char *PasswordPlaceholder = "********";
    static constexpr int DefaultMaxUpload = 5;
    // Shortest time between two writes of the task store (longer after a write that took long).
    static constexpr int StoreSaveIntervalMs = 250;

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
    // Stops the handler (shutDown).
    ~CUpgradeHandler() override;

    // Ends the handler for a clean quit: it takes no more work, writes what the store does not
    // hold yet, then cancels every worker and waits for it. Call it once no client calls in any
    // more; the operations refuse everything afterwards. Idempotent.
    void shutDown();

    // False when the task document cannot be read, or after shutDown. stored, when given, is set
    // to whether the change reached the disk before the answer: false when the store could not
    // be written (it is tried again later) or the write took too long.
    bool clientSetLocalUpgradeTaskStart(const QByteArray &xml, bool *stored = nullptr);
    // entryId names an entry by its entry id or its device id; empty means every entry of the
    // task. False when the task or the entry is unknown. A Stop is written to the store soon; a
    // Clear is written at once, and stored says whether it reached the disk, as for Start.
    bool clientSetLocalUpgradeTaskStop(const QString &taskId, const QString &entryId);
    bool clientSetLocalUpgradeTaskClear(const QString &taskId, const QString &entryId, bool *stored = nullptr);
    bool clientSetLocalUpgradeTaskGetStatus(const QString &taskId, const QString &entryId, QByteArray &out);
    bool clientSetLocalUpgradeTaskGetTaskList(QByteArray &out);

    int maxUpload() const { return m_maxUpload; }
    QString upgradeInfoFilePath() const { return m_qsUpgradeInfoFilePath; }
    // How often the task store was written, and how many bytes, since the handler was made.
    qint64 storeSaves() const { return m_store.savesWritten(); }
    qint64 storeBytesWritten() const { return m_store.bytesWritten(); }
    // Where a store that could not be read at start was kept; empty when it was fine.
    QString damagedStorePath() const { return m_damagedStorePath; }
    // True while the handler thread sleeps with nothing to do and the store on disk holds every
    // change. Every request that gives it work clears this before it returns, so a caller can
    // wait for the handler to settle.
    bool isIdle() const;

    static QString _getUpgradeInfoFilePath(const LocalUpgradeServer::MySetting *setting);

    // What the handler thread does with an entry without the lock.
    enum class UnlockedStep {
        // The check of its package folder and address before its worker is made.
        Check,
        // The wait for its ended worker before the worker is deleted.
        Reap,
    };
    // Tests only: called on the handler thread without the lock as each such step begins, with
    // the entry's id; a hook that blocks holds the step open while clients go on.
    void setUnlockedStepHook(std::function<void(UnlockedStep step, const QString &entryId)> hook);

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
        // Moves with every change of what the store keeps of the task (see _touch). The copy
        // the store is handed is made again only when it moved, so that a write of the store
        // costs the tasks that changed, not every task it holds.
        quint64 revision = 0;
        quint64 storedRevision = ~quint64(0);
        LocalUpgradeTaskStatusEntry stored;
    };

    // An entry by its place: its task and its index there.
    struct Slot
    {
        Task *task = nullptr;
        uint index = 0;
        LocalUpgradeStatusEntry &entry() const { return task->entries[index]; }
    };

    // Everything an entry's run depends on, copied under the lock so that it can be checked
    // without it: what the check looks at and what the worker is given.
    struct RunCheck
    {
        QString taskFolder;
        bool scheduled = false;
        UpgradeWorkerParams params;
        bool operator==(const RunCheck &other) const;
    };

    // The indices of the entries entryId names, all of the task's when it is empty.
    static std::vector<uint> _selectedEntries(const Task &task, const QString &entryId);
    // True when the entry has a worker that must be told to stop.
    bool _stopEntry(Task &task, uint index);
    // Every change of a step goes here, so the queues and the upload count follow it.
    void _setStep(Task &task, uint index, int step);
    // Marks the task as changed for the store. _setStep does it; any other change of what the
    // store keeps (states, errors, the fields a Start brings, clearing) calls it too.
    static void _touch(Task &task) { ++task.revision; }
    // The error an entry ends with instead of running, UpgradeErrorNone when it may run. Looks at
    // the file system: never called with the lock held.
    LocalUpgradeStatusEntry::UpgradeError _refusalOf(const RunCheck &check) const;
    static RunCheck _runCheckOf(const Task &task, uint index);
    Task *_findTask(const QString &taskId);
    LocalUpgradeStatusEntry *_entryAt(const QString &taskId, uint deviceIndex);
    // Removes the task when every entry is cleared and idle (or it has none); true when it went.
    bool _pruneTask(Task &task);
    // The next queued entry still in one of the steps, or an empty slot.
    bool _takeQueued(std::deque<Slot> &queue, std::initializer_list<int> steps, Slot &out);
    void _initialUpgradeInfo();
    // The tasks as the store keeps them; lock held.
    LocalUpgradeTaskStatusEntryList _storeSnapshot();
    // Marks the store as behind the tasks; the handler thread writes it soon, or at once when
    // durable. Returns the change's number, for _waitForStore.
    quint64 _saveUpgradeInfo(bool durable = false);
    // Waits, without the lock, until the store holds change (bounded; the handler's end ends it).
    // True when it does; false when a write that should have carried it failed, the wait timed
    // out or the handler ended.
    bool _waitForStore(quint64 change, QMutexLocker<QMutex> &lock);
    void _wakeHandler();
    // Handler thread, lock held on entry and return; released meanwhile.
    void _deviceUploadStart(const Slot &slot, QMutexLocker<QMutex> &lock);
    void _deviceUploadingToCancel(LocalUpgradeStatusEntry &entry);
    // entry is slot's, taken under the lock: its task may grow meanwhile.
    void _deviceFinished(const Slot &slot, LocalUpgradeStatusEntry &entry);
    void _writeStore(QMutexLocker<QMutex> &lock);

    LocalUpgradeServer::MySetting *const m_pMySetting;
    UpgradeWorkerFactory *const m_workerFactory;
    const QString m_qsUpgradeInfoFilePath;
    UpgradeTaskStore m_store;
    QString m_damagedStorePath;
    int m_maxUpload = DefaultMaxUpload;
    std::list<Task> m_upgradeInfo;
    mutable QMutex m_handlerMutex;
    // Standard condition variables: they unlock and relock the mutex in this code, where
    // ThreadSanitizer sees it (a QWaitCondition does that inside Qt, unseen).
    std::condition_variable_any m_handlerWaitCond;
    bool m_idle = false;
    bool m_stopping = false;
    bool m_shutDown = false;
    std::function<void(UnlockedStep, const QString &)> m_unlockedStepHook;
    // Entries that may be in step WAIT (of tasks without a schedule), and those that may be in
    // FINISHED or UPLOADING_TO_CANCEL, in the order they got there; an entry that has moved on
    // since is passed over when its turn comes.
    std::deque<Slot> m_waiting;
    std::deque<Slot> m_others;
    int m_uploading = 0;
    bool m_storeDirty = false;
    bool m_storeFlush = false;
    quint64 m_storeChange = 0;
    quint64 m_storeSaved = 0;
    // The change of the last write that failed; the store is behind up to there at least.
    quint64 m_storeFailed = 0;
    std::condition_variable_any m_storeSavedCond;
    QElapsedTimer m_sinceSave;
    qint64 m_saveGapMs = StoreSaveIntervalMs;
};
