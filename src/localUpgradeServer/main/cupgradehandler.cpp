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
#include <vector>

namespace {

using Entry = LocalUpgradeStatusEntry;

// Longest a Start or a Clear waits for its change to reach the disk.
constexpr int StoreWaitMs = 10000;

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
    {
        QMutexLocker lock(&m_handlerMutex);
        m_stopping = true;
        m_handlerWaitCond.wakeAll();
    }
    wait();
    // The handler thread is gone, so nothing else touches the entries now.
    for (Task &task : m_upgradeInfo) {
        for (Entry &entry : task.entries) {
            if (UpgradeWorker *worker = workerOf(entry))
                worker->setCancel();
        }
    }
    for (Task &task : m_upgradeInfo) {
        for (Entry &entry : task.entries) {
            if (UpgradeWorker *worker = workerOf(entry)) {
                worker->wait();
                delete worker;
                entry.pWorker = nullptr;
            }
        }
    }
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
    if (!isPackageFolder(check.taskFolder)) {
        qWarning() << "_deviceUploadStart : refused, the task's package folder" << check.taskFolder
                   << "is not an unpacked package";
        return Entry::UpgradeErrorPackageFileError;
    }
    if (!isPackageFolder(check.entryFolder)) {
        qWarning() << "_deviceUploadStart : refused, the package folder" << check.entryFolder << "of entry"
                   << check.entryId << "is not an unpacked package";
        return Entry::UpgradeErrorPackageFileError;
    }
    if (!isIpv4Literal(check.deviceIp)) {
        qWarning() << "_deviceUploadStart : refused, entry" << check.entryId << "has the address" << check.deviceIp
                   << "which is not an IPv4 address";
        return Entry::UpgradeErrorNetworkErr;
    }
    return Entry::UpgradeErrorNone;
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

bool CUpgradeHandler::clientSetLocalUpgradeTaskStart(const QByteArray &xml)
{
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
    _waitForStore(_saveUpgradeInfo(true), lock);
    return true;
}

bool CUpgradeHandler::clientSetLocalUpgradeTaskStop(const QString &taskId, const QString &entryId)
{
    if (taskId.isEmpty())
        return false;
    QMutexLocker lock(&m_handlerMutex);
    Task *task = _findTask(taskId);
    if (!task)
        return false;
    const std::vector<uint> selected = _selectedEntries(*task, entryId);
    const bool found = !selected.empty();
    bool wake = false;
    for (const uint index : selected)
        wake = _stopEntry(*task, index) || wake;
    qDebug() << "clientSetLocalUpgradeTaskStop : task" << taskId << "entry" << entryId << "found" << found;
    if (wake)
        _wakeHandler();
    return found;
}

bool CUpgradeHandler::clientSetLocalUpgradeTaskClear(const QString &taskId, const QString &entryId)
{
    if (taskId.isEmpty())
        return false;
    QMutexLocker lock(&m_handlerMutex);
    Task *task = _findTask(taskId);
    if (!task)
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
    _waitForStore(_saveUpgradeInfo(true), lock);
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
            Entry &entry = slot.entry();
            const int step = entry.workerStep;
            lock.unlock();
            if (step == LOCAL_UPGRADE_FUNC_FINISHED) {
                qDebug() << "run : finish start = qsDeviceUuid =" << entry.entry_id;
                _deviceFinished(slot);
            } else {
                _deviceUploadingToCancel(entry);
            }
            lock.relock();
            continue;
        }
        if (m_storeDirty) {
            m_handlerWaitCond.wait(&m_handlerMutex, QDeadlineTimer(due));
            continue;
        }
        m_idle = true;
        m_handlerWaitCond.wait(&m_handlerMutex);
        m_idle = false;
    }
    // Whatever changed last is on disk before the handler goes.
    if (m_storeDirty)
        _writeStore(lock);
    m_storeSavedCond.wakeAll();
}

void CUpgradeHandler::_wakeHandler()
{
    m_idle = false;
    m_handlerWaitCond.wakeAll();
}

void CUpgradeHandler::_deviceUploadStart(const Slot &slot, QMutexLocker<QMutex> &lock)
{
    Entry &entry = slot.entry();
    const QString taskId = entry.task_id;
    const QString entryId = entry.entry_id;
    const RunCheck check{entryId, slot.task->header.source_url, entry.source_url, entry.device_ip};
    lock.unlock();
    const Entry::UpgradeError refusal = _refusalOf(check);
    lock.relock();
    // The task may have been cleared away, or the entry stopped or replaced, meanwhile.
    if (_entryAt(taskId, slot.index) != &entry || entry.entry_id != entryId
        || entry.workerStep != LOCAL_UPGRADE_FUNC_WAIT)
        return;
    if (refusal != Entry::UpgradeErrorNone) {
        _setStep(*slot.task, slot.index, LOCAL_UPGRADE_FUNC_NONE);
        entry.upgrade_state = Entry::UpgradeStateError;
        entry.upgrade_error = refusal;
        _saveUpgradeInfo();
        return;
    }
    UpgradeWorkerParams params;
    params.task_id = entry.task_id;
    params.entry_id = entry.entry_id;
    params.device_index = slot.index;
    params.device_id = entry.device_id;
    params.device_ip = entry.device_ip;
    params.source_url = entry.source_url;
    params.device_password = entry.device_password;
    UpgradeWorker *worker = m_workerFactory ? m_workerFactory->createWorker(params) : nullptr;
    if (!worker) {
        qWarning() << "_deviceUploadStart : no worker for entry" << entry.entry_id;
        _setStep(*slot.task, slot.index, LOCAL_UPGRADE_FUNC_NONE);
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
    _setStep(*slot.task, slot.index, LOCAL_UPGRADE_FUNC_UPLOADING);
    worker->start();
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

void CUpgradeHandler::_deviceFinished(const Slot &slot)
{
    Entry &entry = slot.entry();
    qDebug() << "_deviceFinished : entry_id=" << entry.entry_id;
    UpgradeWorker *worker = nullptr;
    {
        QMutexLocker lock(&m_handlerMutex);
        if (entry.workerStep != LOCAL_UPGRADE_FUNC_FINISHED)
            return;
        worker = workerOf(entry);
    }
    // The worker has sent its final report and is ending. Waiting without the lock keeps the API
    // and the report slots answering meanwhile; an entry in this step is left alone by them.
    if (worker)
        worker->wait();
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

void CUpgradeHandler::_waitForStore(quint64 change, QMutexLocker<QMutex> &lock)
{
    Q_UNUSED(lock);
    // A disk that takes longer than this gives the answer anyway; the tasks here stay right.
    const QDeadlineTimer limit(StoreWaitMs);
    while (m_storeSaved < change && !m_stopping && !limit.hasExpired())
        m_storeSavedCond.wait(&m_handlerMutex, limit);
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
    // A failed save is logged by the store; the tasks held here stay authoritative.
    m_store.save(snapshot);
    const qint64 tookMs = writing.elapsed();
    lock.relock();
    // A large store takes a while to write: the gap after it grows with it, so that writing
    // never takes more than a quarter of the handler's time.
    m_saveGapMs = std::max<qint64>(StoreSaveIntervalMs, 3 * tookMs);
    m_sinceSave.start();
    m_storeSaved = change;
    m_storeSavedCond.wakeAll();
}
