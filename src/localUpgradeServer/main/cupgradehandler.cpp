#include "localUpgradeServer/main/cupgradehandler.h"

#include "localUpgradeServer/main/localupgradefunc.h"
#include "localUpgradeServer/main/mysetting.h"
#include "localUpgradeServer/main/upgradeworker.h"
#include "localupgrade/localupgradehelperfunc.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QDeadlineTimer>
#include <QHash>
#include <QMutexLocker>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <utility>
#include <vector>

namespace {

using Entry = LocalUpgradeStatusEntry;

// Longest a Start or a Clear waits for its change to reach the disk.
constexpr int StoreWaitMs = 10000;
// Longest gap between two tries of a store that cannot be written.
constexpr qint64 StoreRetryMaxMs = 8000;

std::atomic<UpgradeWorkerFactory *> programWorkerFactory{nullptr};

UpgradeWorker *workerOf(const Entry &entry)
{
    return static_cast<UpgradeWorker *>(entry.pWorker);
}

bool isFinalState(int state)
{
    return state == Entry::UpgradeStateFinished || state == Entry::UpgradeStateCancelled
        || state == Entry::UpgradeStateError;
}

// Ready to be queued, with nothing left of a previous run; the caller sets the step.
void resetToWait(Entry &entry)
{
    entry.pWorker = nullptr;
    entry.workerStep = LOCAL_UPGRADE_FUNC_NONE;
    entry.upgrade_state = Entry::UpgradeStatePending;
    entry.upgrade_error = Entry::UpgradeErrorNone;
    entry.total_packages = 0;
    entry.current_package_idx = 0;
    entry.current_package_size = 0;
    entry.current_package_transfered_size = 0;
    entry.bIsClearRecord = false;
}

Entry newEntry(const LocalUpgradeEntry &from)
{
    Entry entry;
    static_cast<LocalUpgradeEntry &>(entry) = from;
    resetToWait(entry);
    return entry;
}

// Dotted-quad text exactly as an address prints: no host names, short forms or IPv6.
bool isIpv4Literal(const QString &text)
{
    QHostAddress address;
    return address.setAddress(text) && address.protocol() == QAbstractSocket::IPv4Protocol
        && address.toString() == text;
}

} // namespace

CUpgradeHandler *CUpgradeHandler::getInstance()
{
    // A static local is made once even when the task API's threads ask first.
    static CUpgradeHandler *const instance = [] {
        LocalUpgradeServer::MySetting *setting = LocalUpgradeServer::MySetting::getInstance();
        auto *handler = new CUpgradeHandler(setting, _getUpgradeInfoFilePath(setting), programWorkerFactory.load());
        // The report slots need a thread with an event loop, whoever asked first.
        if (QCoreApplication *app = QCoreApplication::instance(); app && handler->thread() != app->thread())
            handler->moveToThread(app->thread());
        return handler;
    }();
    return instance;
}

void CUpgradeHandler::setProgramWorkerFactory(UpgradeWorkerFactory *factory)
{
    programWorkerFactory.store(factory);
}

QString CUpgradeHandler::_getUpgradeInfoFilePath(const LocalUpgradeServer::MySetting *setting)
{
    QString path = setting->getZeloUpgradeServiceFolder() + QStringLiteral("/upgradeInfo");
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

CUpgradeHandler::CUpgradeHandler(LocalUpgradeServer::MySetting *setting, const QString &storePath,
                                 UpgradeWorkerFactory *factory)
    : m_pMySetting(setting)
    , m_workerFactory(factory)
    , m_qsUpgradeInfoFilePath(storePath)
    , m_store(storePath)
{
    qDebug() << "m_qsUpgradeInfoFilePath = " << m_qsUpgradeInfoFilePath;

    // A limit that reads as no positive number would start nothing, ever.
    bool ok = false;
    const int stored = m_pMySetting->get(LocalUpgradeServer::MySettingKey::maxUpload, QString()).trimmed().toInt(&ok);
    if (ok && stored > 0) {
        m_maxUpload = stored;
    } else {
        m_maxUpload = DefaultMaxUpload;
        m_pMySetting->set(LocalUpgradeServer::MySettingKey::maxUpload, QString::number(DefaultMaxUpload));
    }

    _initialUpgradeInfo();
    start();
}

CUpgradeHandler::~CUpgradeHandler()
{
    shutDown();
}

void CUpgradeHandler::shutDown()
{
    {
        QMutexLocker lock(&m_handlerMutex);
        if (m_shutDown)
            return;
        m_shutDown = true;
        m_stopping = true;
        m_handlerWaitCond.notify_all();
    }
    // The handler thread writes what is pending before it ends.
    wait();
    // The workers leave the entries under the lock (a status query may still come), and are
    // cancelled and waited for without it.
    std::vector<UpgradeWorker *> workers;
    {
        QMutexLocker lock(&m_handlerMutex);
        for (Task &task : m_upgradeInfo) {
            for (Entry &entry : task.entries) {
                if (UpgradeWorker *worker = workerOf(entry))
                    workers.push_back(worker);
                entry.pWorker = nullptr;
            }
        }
    }
    for (UpgradeWorker *worker : workers)
        worker->setCancel();
    for (UpgradeWorker *worker : workers) {
        worker->waitEnded();
        delete worker;
    }
}

void CUpgradeHandler::setUnlockedStepHook(std::function<void(UnlockedStep, const QString &)> hook)
{
    QMutexLocker lock(&m_handlerMutex);
    m_unlockedStepHook = std::move(hook);
}

bool CUpgradeHandler::isIdle() const
{
    QMutexLocker lock(&m_handlerMutex);
    return m_idle;
}

std::vector<uint> CUpgradeHandler::_selectedEntries(const Task &task, const QString &entryId)
{
    // ZeloDesk names an entry by its entry id; the device id is accepted as well. A named entry is
    // the first that answers to the name.
    std::vector<uint> selected;
    for (uint index = 0; index < task.entries.size(); ++index) {
        const Entry &entry = task.entries[index];
        if (!entryId.isEmpty() && entry.entry_id != entryId && entry.device_id != entryId)
            continue;
        selected.push_back(index);
        if (!entryId.isEmpty())
            break;
    }
    return selected;
}

bool CUpgradeHandler::_stopEntry(Task &task, uint index)
{
    Entry &entry = task.entries[index];
    switch (entry.workerStep) {
    case LOCAL_UPGRADE_FUNC_WAIT:
        _setStep(task, index, LOCAL_UPGRADE_FUNC_NONE);
        entry.upgrade_state = Entry::UpgradeStateCancelled;
        return false;
    case LOCAL_UPGRADE_FUNC_UPLOADING:
    case LOCAL_UPGRADE_FUNC_UPGRADING:
        _setStep(task, index, LOCAL_UPGRADE_FUNC_UPLOADING_TO_CANCEL);
        entry.upgrade_state = Entry::UpgradeStateCancelled;
        return true;
    default:
        return false;
    }
}

void CUpgradeHandler::_setStep(Task &task, uint index, int step)
{
    Entry &entry = task.entries[index];
    _touch(task);
    if (entry.workerStep == LOCAL_UPGRADE_FUNC_UPLOADING)
        --m_uploading;
    entry.workerStep = step;
    switch (step) {
    case LOCAL_UPGRADE_FUNC_UPLOADING:
        ++m_uploading;
        break;
    case LOCAL_UPGRADE_FUNC_WAIT:
        // A scheduled task is kept and reported, never started.
        if (task.header.schedule_descriptor.isEmpty())
            m_waiting.push_back({&task, index});
        break;
    case LOCAL_UPGRADE_FUNC_FINISHED:
    case LOCAL_UPGRADE_FUNC_UPLOADING_TO_CANCEL:
        m_others.push_back({&task, index});
        break;
    default:
        break;
    }
}

bool CUpgradeHandler::_takeQueued(std::deque<Slot> &queue, std::initializer_list<int> steps, Slot &out)
{
    while (!queue.empty()) {
        const Slot slot = queue.front();
        queue.pop_front();
        const int step = slot.entry().workerStep;
        if (std::find(steps.begin(), steps.end(), step) != steps.end()) {
            out = slot;
            return true;
        }
    }
    return false;
}

bool CUpgradeHandler::_pruneTask(Task &task)
{
    const bool removable = std::all_of(task.entries.cbegin(), task.entries.cend(), [](const Entry &entry) {
        return entry.bIsClearRecord && entry.workerStep == LOCAL_UPGRADE_FUNC_NONE;
    });
    if (!removable)
        return false;
    const auto ofTask = [&task](const Slot &slot) { return slot.task == &task; };
    m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(), ofTask), m_waiting.end());
    m_others.erase(std::remove_if(m_others.begin(), m_others.end(), ofTask), m_others.end());
    m_upgradeInfo.remove_if([&task](const Task &known) { return &known == &task; });
    _saveUpgradeInfo();
    return true;
}

// The worker uploads every file of the folder it is given to the address it is given, so it gets
// both only when they are an unpacked package and a device address. Anything else is still taken
// as a task, and its entry ends as a worker would end it: a folder it cannot use is a package file
// error, an address it cannot reach a network error. Checked when the entry's turn comes, so a
// folder changed after the task came is seen too.
LocalUpgradeStatusEntry::UpgradeError CUpgradeHandler::_refusalOf(const RunCheck &check) const
{
    const QString packages = QFileInfo(m_pMySetting->getZeloUpgradeServiceFolder() + QStringLiteral("/tmp"))
                                 .canonicalFilePath();
    const auto isPackageFolder = [&packages](const QString &path) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        return !packages.isEmpty() && canonical.startsWith(packages + QLatin1Char('/'));
    };
    const QString &entryId = check.params.entry_id;
    if (!isPackageFolder(check.taskFolder)) {
        qWarning() << "_deviceUploadStart : refused, the task's package folder" << check.taskFolder
                   << "is not an unpacked package";
        return Entry::UpgradeErrorPackageFileError;
    }
    if (!isPackageFolder(check.params.source_url)) {
        qWarning() << "_deviceUploadStart : refused, the package folder" << check.params.source_url << "of entry"
                   << entryId << "is not an unpacked package";
        return Entry::UpgradeErrorPackageFileError;
    }
    if (!isIpv4Literal(check.params.device_ip)) {
        qWarning() << "_deviceUploadStart : refused, entry" << entryId << "has the address" << check.params.device_ip
                   << "which is not an IPv4 address";
        return Entry::UpgradeErrorNetworkErr;
    }
    return Entry::UpgradeErrorNone;
}

bool CUpgradeHandler::RunCheck::operator==(const RunCheck &other) const
{
    const UpgradeWorkerParams &a = params;
    const UpgradeWorkerParams &b = other.params;
    return taskFolder == other.taskFolder && scheduled == other.scheduled && a.task_id == b.task_id
        && a.entry_id == b.entry_id && a.device_index == b.device_index && a.device_id == b.device_id
        && a.device_ip == b.device_ip && a.source_url == b.source_url && a.device_password == b.device_password;
}

CUpgradeHandler::RunCheck CUpgradeHandler::_runCheckOf(const Task &task, uint index)
{
    const Entry &entry = task.entries[index];
    RunCheck check;
    check.taskFolder = task.header.source_url;
    check.scheduled = !task.header.schedule_descriptor.isEmpty();
    check.params.task_id = entry.task_id;
    check.params.entry_id = entry.entry_id;
    check.params.device_index = index;
    check.params.device_id = entry.device_id;
    check.params.device_ip = entry.device_ip;
    check.params.source_url = entry.source_url;
    check.params.device_password = entry.device_password;
    return check;
}

CUpgradeHandler::Task *CUpgradeHandler::_findTask(const QString &taskId)
{
    for (Task &task : m_upgradeInfo) {
        if (task.header.task_id == taskId)
            return &task;
    }
    return nullptr;
}

LocalUpgradeStatusEntry *CUpgradeHandler::_entryAt(const QString &taskId, uint deviceIndex)
{
    Task *task = _findTask(taskId);
    if (!task || deviceIndex >= task->entries.size())
        return nullptr;
    return &task->entries[deviceIndex];
}

bool CUpgradeHandler::clientSetLocalUpgradeTaskStart(const QByteArray &xml, bool *stored)
{
    if (stored)
        *stored = false;
    LocalUpgradeTaskEntry incoming;
    if (LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskEntry(xml, incoming) != 0) {
        qDebug() << "clientSetLocalUpgradeTaskStart : the task document cannot be read";
        return false;
    }
    qDebug() << "clientSetLocalUpgradeTaskStart : task" << incoming.task_id << "with" << incoming.entry_list.size()
             << "devices";
    // A task the store would not keep would be answered as taken and be gone after a restart.
    if (incoming.entry_list.isEmpty() || !UpgradeTaskStore::isKept(incoming)) {
        qWarning() << "clientSetLocalUpgradeTaskStart : refused, the task has no device, or no id, name or folder";
        return false;
    }
    for (const LocalUpgradeEntry &from : incoming.entry_list) {
        if (!UpgradeTaskStore::isKept(from)) {
            qWarning() << "clientSetLocalUpgradeTaskStart : refused, a device of task" << incoming.task_id
                       << "has no entry id, device id, address or folder";
            return false;
        }
    }

    QMutexLocker lock(&m_handlerMutex);
    if (m_stopping)
        return false;
    Task *task = _findTask(incoming.task_id);
    if (!task) {
        m_upgradeInfo.emplace_back();
        task = &m_upgradeInfo.back();
        task->header = incoming;
    }
    // The task's entries by entry id, so that a merge costs one look-up per entry.
    QHash<QString, uint> known;
    known.reserve(qsizetype(task->entries.size()));
    for (uint index = 0; index < task->entries.size(); ++index)
        known.insert(task->entries[index].entry_id, index);
    // The task's own name, schedule and folder stay those it first came with.
    for (const LocalUpgradeEntry &from : incoming.entry_list) {
        const auto found = known.constFind(from.entry_id);
        uint index = 0;
        bool queued = false;
        if (found == known.cend()) {
            task->entries.push_back(newEntry(from));
            index = uint(task->entries.size() - 1);
            known.insert(from.entry_id, index);
        } else {
            index = *found;
            Entry &entry = task->entries[index];
            // Any other entry belongs to a running worker and is left alone.
            if (entry.workerStep != LOCAL_UPGRADE_FUNC_NONE && entry.workerStep != LOCAL_UPGRADE_FUNC_WAIT)
                continue;
            queued = entry.workerStep == LOCAL_UPGRADE_FUNC_WAIT;
            static_cast<LocalUpgradeEntry &>(entry) = from;
            resetToWait(entry);
        }
        Entry &entry = task->entries[index];
        entry.task_id = task->header.task_id;
        if (queued)
            entry.workerStep = LOCAL_UPGRADE_FUNC_WAIT; // still in its queue, only its fields changed
        else
            _setStep(*task, index, LOCAL_UPGRADE_FUNC_WAIT);
    }
    _touch(*task);
    // A task that came without devices is not kept.
    if (task->entries.empty())
        m_upgradeInfo.remove_if([task](const Task &other) { return &other == task; });
    _wakeHandler();
    const bool onDisk = _waitForStore(_saveUpgradeInfo(true), lock);
    if (stored)
        *stored = onDisk;
    return true;
}

bool CUpgradeHandler::clientSetLocalUpgradeTaskStop(const QString &taskId, const QString &entryId)
{
    if (taskId.isEmpty())
        return false;
    QMutexLocker lock(&m_handlerMutex);
    Task *task = _findTask(taskId);
    if (!task || m_stopping)
        return false;
    const std::vector<uint> selected = _selectedEntries(*task, entryId);
    const bool found = !selected.empty();
    bool wake = false;
    for (const uint index : selected)
        wake = _stopEntry(*task, index) || wake;
    qDebug() << "clientSetLocalUpgradeTaskStop : task" << taskId << "entry" << entryId << "found" << found;
    if (wake)
        _wakeHandler();
    // A stopped entry that had no worker is final now, and must not come back as waiting.
    if (found)
        _saveUpgradeInfo();
    return found;
}

bool CUpgradeHandler::clientSetLocalUpgradeTaskClear(const QString &taskId, const QString &entryId, bool *stored)
{
    if (stored)
        *stored = false;
    if (taskId.isEmpty())
        return false;
    QMutexLocker lock(&m_handlerMutex);
    Task *task = _findTask(taskId);
    if (!task || m_stopping)
        return false;
    const std::vector<uint> selected = _selectedEntries(*task, entryId);
    const size_t count = selected.size();
    const bool valid = count > 0 && (entryId.isEmpty() ? count == task->entries.size() : count == 1);
    qDebug() << "clientSetLocalUpgradeTaskClear : task" << taskId << "entry" << entryId << "valid" << valid;
    if (!valid)
        return false;

    bool wake = false;
    _touch(*task);
    for (const uint index : selected) {
        task->entries[index].bIsClearRecord = true;
        wake = _stopEntry(*task, index) || wake;
    }
    // May remove the task, and with it the entries the loop above walked.
    _pruneTask(*task);
    if (wake)
        _wakeHandler();
    const bool onDisk = _waitForStore(_saveUpgradeInfo(true), lock);
    if (stored)
        *stored = onDisk;
    return true;
}

bool CUpgradeHandler::clientSetLocalUpgradeTaskGetStatus(const QString &taskId, const QString &entryId, QByteArray &out)
{
    out.clear();
    if (taskId.isEmpty())
        return false;
    QMutexLocker lock(&m_handlerMutex);
    Task *task = _findTask(taskId);
    if (!task)
        return false;
    LocalUpgradeTaskStatusEntry result;
    static_cast<__LocalUpgradeTaskEntry &>(result) = task->header;
    const std::vector<uint> selected = _selectedEntries(*task, entryId);
    result.entry_list.reserve(qsizetype(selected.size()));
    for (const uint index : selected) {
        const Entry &entry = task->entries[index];
        if (entry.bIsClearRecord)
            continue;
        Entry copy = entry;
        // ZeloDesk only needs to know whether a password is set.
        if (!copy.device_password.isEmpty())
            copy.device_password = QString::fromLatin1(PasswordPlaceholder);
        result.entry_list.append(copy);
    }
    if (result.entry_list.isEmpty())
        return false;
    // The copy is the reply's; a document of a large task is built without holding up the others.
    lock.unlock();
    out = LocalUpgradeHelperFunc::localUpgradeStatusEntryToXmlData(result);
    return !out.isEmpty();
}

bool CUpgradeHandler::clientSetLocalUpgradeTaskGetTaskList(QByteArray &out)
{
    out.clear();
    QMutexLocker lock(&m_handlerMutex);
    if (m_upgradeInfo.empty())
        return false;
    QList<QString> ids;
    for (const Task &task : m_upgradeInfo)
        ids.append(task.header.task_id);
    out = LocalUpgradeHelperFunc::taskIdListToXmlData(ids);
    return !out.isEmpty();
}

void CUpgradeHandler::slot_UpgradeState(const QString &taskId, uint deviceIndex, int state, int errorCode)
{
    qDebug() << "slot_UpgradeState : task" << taskId << "index" << deviceIndex << "state" << state << "error"
             << errorCode;
    QMutexLocker lock(&m_handlerMutex);
    Task *task = _findTask(taskId);
    Entry *entry = _entryAt(taskId, deviceIndex);
    // A report for an entry without a worker is stale.
    if (!entry || !entry->pWorker)
        return;
    _touch(*task);
    entry->upgrade_state = Entry::UpgradeState(state);
    entry->upgrade_error = state == Entry::UpgradeStateError ? Entry::UpgradeError(errorCode) : Entry::UpgradeErrorNone;
    if (state == Entry::UpgradeStateUpgrading) {
        entry->total_packages = 0;
        entry->current_package_idx = 0;
        entry->current_package_size = 0;
        entry->current_package_transfered_size = 0;
        // A stop that crossed this report still stands: the worker is told, or was told already.
        if (entry->workerStep == LOCAL_UPGRADE_FUNC_UPLOADING_TO_CANCEL
            || entry->workerStep == LOCAL_UPGRADE_FUNC_UPLOADING_TO_CANCEL_WAIT) {
            entry->upgrade_state = Entry::UpgradeStateCancelled;
        } else {
            _setStep(*task, deviceIndex, LOCAL_UPGRADE_FUNC_UPGRADING);
        }
        _wakeHandler();
    } else if (isFinalState(state)) {
        _setStep(*task, deviceIndex, LOCAL_UPGRADE_FUNC_FINISHED);
        _wakeHandler();
    }
}

void CUpgradeHandler::slot_UploadFileProgress(const QString &taskId, uint deviceIndex, uint fileIndex, uint fileCount,
                                              qint64 bytesSent, qint64 bytesTotal)
{
    QMutexLocker lock(&m_handlerMutex);
    Entry *entry = _entryAt(taskId, deviceIndex);
    if (!entry || !entry->pWorker)
        return;
    entry->current_package_idx = qint32(fileIndex);
    entry->total_packages = qint32(fileCount);
    entry->current_package_transfered_size = bytesSent;
    entry->current_package_size = bytesTotal;
}

void CUpgradeHandler::run()
{
    QMutexLocker lock(&m_handlerMutex);
    while (!m_stopping) {
        // The store first when it is due, so that a long run of work never leaves it behind.
        const qint64 due = m_sinceSave.isValid() ? m_saveGapMs - m_sinceSave.elapsed() : 0;
        if (m_storeDirty && (m_storeFlush || due <= 0)) {
            _writeStore(lock);
            continue;
        }
        // Starting has priority over reaping and cancelling; one item per pass.
        Slot slot;
        if (m_uploading < m_maxUpload && _takeQueued(m_waiting, {LOCAL_UPGRADE_FUNC_WAIT}, slot)) {
            qDebug() << "run : wait start = qsDeviceUuid =" << slot.entry().entry_id;
            _deviceUploadStart(slot, lock);
            continue;
        }
        if (_takeQueued(m_others, {LOCAL_UPGRADE_FUNC_FINISHED, LOCAL_UPGRADE_FUNC_UPLOADING_TO_CANCEL}, slot)) {
            // The reference stays good without the lock; the task's deque does not.
            Entry &entry = slot.entry();
            const int step = entry.workerStep;
            const QString entryId = entry.entry_id;
            const auto hook = m_unlockedStepHook;
            lock.unlock();
            if (step == LOCAL_UPGRADE_FUNC_FINISHED) {
                qDebug() << "run : finish start = qsDeviceUuid =" << entryId;
                if (hook)
                    hook(UnlockedStep::Reap, entryId);
                _deviceFinished(slot, entry);
            } else {
                _deviceUploadingToCancel(entry);
            }
            lock.relock();
            continue;
        }
        if (m_storeDirty) {
            m_handlerWaitCond.wait_for(m_handlerMutex, std::chrono::milliseconds(due));
            continue;
        }
        m_idle = true;
        m_handlerWaitCond.wait(m_handlerMutex);
        m_idle = false;
    }
    // Whatever changed last is on disk before the handler goes.
    if (m_storeDirty) {
        _writeStore(lock);
        if (m_storeSaved < m_storeChange)
            qCritical() << "run : the last changes of the tasks could not be written to" << m_qsUpgradeInfoFilePath;
    }
    m_storeSavedCond.notify_all();
}

void CUpgradeHandler::_wakeHandler()
{
    m_idle = false;
    m_handlerWaitCond.notify_all();
}

void CUpgradeHandler::_deviceUploadStart(const Slot &slot, QMutexLocker<QMutex> &lock)
{
    const QString taskId = slot.task->header.task_id;
    const uint index = slot.index;
    // The check runs without the lock, so a Start may change the entry meanwhile (a merge, or a
    // Clear and a new task of the same ids): the worker gets only values that were checked, and
    // the entry is found again by its task id and place, never by where it was.
    RunCheck check = _runCheckOf(*slot.task, index);
    for (;;) {
        if (check.scheduled)
            return;
        const auto hook = m_unlockedStepHook;
        lock.unlock();
        if (hook)
            hook(UnlockedStep::Check, check.params.entry_id);
        const Entry::UpgradeError refusal = _refusalOf(check);
        lock.relock();
        Task *task = _findTask(taskId);
        // The task may have been cleared away, or the entry stopped or started, meanwhile.
        if (!task || index >= task->entries.size() || task->entries[index].workerStep != LOCAL_UPGRADE_FUNC_WAIT)
            return;
        RunCheck now = _runCheckOf(*task, index);
        if (!(now == check)) {
            check = std::move(now);
            continue;
        }
        Entry &entry = task->entries[index];
        if (refusal != Entry::UpgradeErrorNone) {
            _setStep(*task, index, LOCAL_UPGRADE_FUNC_NONE);
            entry.upgrade_state = Entry::UpgradeStateError;
            entry.upgrade_error = refusal;
            _saveUpgradeInfo();
            return;
        }
        UpgradeWorker *worker = m_workerFactory ? m_workerFactory->createWorker(check.params) : nullptr;
        if (!worker) {
            qWarning() << "_deviceUploadStart : no worker for entry" << entry.entry_id;
            _setStep(*task, index, LOCAL_UPGRADE_FUNC_NONE);
            entry.upgrade_state = Entry::UpgradeStateError;
            entry.upgrade_error = Entry::UpgradeErrorUnknown;
            _saveUpgradeInfo();
            return;
        }
        entry.pWorker = worker;
        // The handler belongs to the GUI thread, so the reports arrive there, queued.
        connect(worker, &UpgradeWorker::sigUpgradeState, this, &CUpgradeHandler::slot_UpgradeState);
        connect(worker, &UpgradeWorker::sigUploadFileProgress, this, &CUpgradeHandler::slot_UploadFileProgress);
        entry.upgrade_state = Entry::UpgradeStateUploading;
        _setStep(*task, index, LOCAL_UPGRADE_FUNC_UPLOADING);
        worker->start();
        return;
    }
}

void CUpgradeHandler::_deviceUploadingToCancel(Entry &entry)
{
    UpgradeWorker *worker = nullptr;
    {
        QMutexLocker lock(&m_handlerMutex);
        if (entry.workerStep != LOCAL_UPGRADE_FUNC_UPLOADING_TO_CANCEL)
            return;
        // Neither counted nor queued: a plain change of the step.
        entry.workerStep = LOCAL_UPGRADE_FUNC_UPLOADING_TO_CANCEL_WAIT;
        worker = workerOf(entry);
    }
    // Only this thread deletes workers, so the pointer stays good without the lock.
    if (worker)
        worker->setCancel();
}

void CUpgradeHandler::_deviceFinished(const Slot &slot, Entry &entry)
{
    UpgradeWorker *worker = nullptr;
    {
        QMutexLocker lock(&m_handlerMutex);
        if (entry.workerStep != LOCAL_UPGRADE_FUNC_FINISHED)
            return;
        qDebug() << "_deviceFinished : entry_id=" << entry.entry_id;
        worker = workerOf(entry);
    }
    // The worker has sent its final report and is ending. Waiting without the lock keeps the API
    // and the report slots answering meanwhile; an entry in this step is left alone by them.
    if (worker)
        worker->waitEnded();
    QMutexLocker lock(&m_handlerMutex);
    delete worker;
    entry.pWorker = nullptr;
    _setStep(*slot.task, slot.index, LOCAL_UPGRADE_FUNC_NONE);
    _saveUpgradeInfo();
    if (entry.bIsClearRecord)
        _pruneTask(*slot.task);
}

void CUpgradeHandler::_initialUpgradeInfo()
{
    LocalUpgradeTaskStatusEntryList tasks;
    if (m_store.load(tasks) == UpgradeTaskStore::LoadDamaged)
        m_damagedStorePath = m_store.damagedFilePath();
    QMutexLocker lock(&m_handlerMutex);
    m_upgradeInfo.clear();
    m_waiting.clear();
    m_others.clear();
    m_uploading = 0;
    for (const LocalUpgradeTaskStatusEntry &stored : tasks) {
        m_upgradeInfo.emplace_back();
        Task &task = m_upgradeInfo.back();
        task.header = stored;
        task.entries.assign(stored.entry_list.cbegin(), stored.entry_list.cend());
        // Restored entries are waiting or idle; the waiting ones join the queue in their order.
        for (uint index = 0; index < task.entries.size(); ++index) {
            const int step = task.entries[index].workerStep;
            task.entries[index].workerStep = LOCAL_UPGRADE_FUNC_NONE;
            _setStep(task, index, step);
        }
    }
}

LocalUpgradeTaskStatusEntryList CUpgradeHandler::_storeSnapshot()
{
    LocalUpgradeTaskStatusEntryList snapshot;
    snapshot.reserve(qsizetype(m_upgradeInfo.size()));
    for (Task &task : m_upgradeInfo) {
        // An unchanged task is handed over as the same shared list, which the store also takes
        // as the sign that what it rendered of it last time still holds.
        if (task.storedRevision != task.revision) {
            static_cast<__LocalUpgradeTaskEntry &>(task.stored) = task.header;
            task.stored.entry_list = LocalUpgradeStatusEntryList(task.entries.cbegin(), task.entries.cend());
            task.storedRevision = task.revision;
        }
        snapshot.append(task.stored);
    }
    return snapshot;
}

quint64 CUpgradeHandler::_saveUpgradeInfo(bool durable)
{
    // The handler thread writes it, so a burst of changes costs one write.
    ++m_storeChange;
    m_storeFlush = m_storeFlush || durable;
    if (!m_storeDirty || durable) {
        m_storeDirty = true;
        _wakeHandler();
    }
    return m_storeChange;
}

bool CUpgradeHandler::_waitForStore(quint64 change, QMutexLocker<QMutex> &lock)
{
    Q_UNUSED(lock);
    // A disk that takes longer than this gets an answer anyway; the tasks here stay right.
    const QDeadlineTimer limit(StoreWaitMs);
    while (m_storeSaved < change && m_storeFailed < change && !m_stopping && !limit.hasExpired())
        m_storeSavedCond.wait_until(m_handlerMutex, limit.deadline<std::chrono::steady_clock>());
    if (m_storeSaved >= change)
        return true;
    qWarning() << "_waitForStore : change" << change << "is not on disk:"
               << (m_storeFailed >= change ? "the task store could not be written"
                   : m_stopping            ? "the server is ending"
                                           : "writing the task store takes too long");
    return false;
}

void CUpgradeHandler::_writeStore(QMutexLocker<QMutex> &lock)
{
    // Only the copy is made under the lock; rendering, scrambling and the disk are not.
    const LocalUpgradeTaskStatusEntryList snapshot = _storeSnapshot();
    const quint64 change = m_storeChange;
    m_storeDirty = false;
    m_storeFlush = false;
    lock.unlock();
    QElapsedTimer writing;
    writing.start();
    // The store logs why a save failed; the tasks held here stay authoritative.
    const bool saved = m_store.save(snapshot);
    const qint64 tookMs = writing.elapsed();
    lock.relock();
    // A large store takes a while to write: the gap after it grows with it, so that writing
    // never takes more than a quarter of the handler's time.
    const qint64 gap = std::max<qint64>(StoreSaveIntervalMs, 3 * tookMs);
    if (saved) {
        m_saveGapMs = gap;
        m_storeSaved = change;
    } else {
        // Tried again after a gap that grows while the writes keep failing (a full disk), so
        // that the log says it a few times a minute at most; a Start or a Clear tries at once.
        m_saveGapMs = std::min<qint64>(std::max(gap, 2 * m_saveGapMs), StoreRetryMaxMs);
        m_storeFailed = change;
        m_storeDirty = true;
        qWarning() << "_writeStore : the task store is behind the tasks; tried again in" << m_saveGapMs << "ms";
    }
    m_sinceSave.start();
    m_storeSavedCond.notify_all();
}
