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
#include <QMutexLocker>

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

using Entry = LocalUpgradeStatusEntry;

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

// Queued, with nothing left of a previous run.
void resetToWait(Entry &entry)
{
    entry.pWorker = nullptr;
    entry.workerStep = LOCAL_UPGRADE_FUNC_WAIT;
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

std::vector<LocalUpgradeStatusEntry *> CUpgradeHandler::_selectedEntries(Task &task, const QString &entryId)
{
    // ZeloDesk names an entry by its entry id; the device id is accepted as well. A named entry is
    // the first that answers to the name.
    std::vector<Entry *> selected;
    for (Entry &entry : task.entries) {
        if (!entryId.isEmpty() && entry.entry_id != entryId && entry.device_id != entryId)
            continue;
        selected.push_back(&entry);
        if (!entryId.isEmpty())
            break;
    }
    return selected;
}

// True when the entry has a worker that must be told to stop.
bool CUpgradeHandler::_stopEntry(Entry &entry)
{
    switch (entry.workerStep) {
    case LOCAL_UPGRADE_FUNC_WAIT:
        entry.workerStep = LOCAL_UPGRADE_FUNC_NONE;
        entry.upgrade_state = Entry::UpgradeStateCancelled;
        return false;
    case LOCAL_UPGRADE_FUNC_UPLOADING:
    case LOCAL_UPGRADE_FUNC_UPGRADING:
        entry.workerStep = LOCAL_UPGRADE_FUNC_UPLOADING_TO_CANCEL;
        entry.upgrade_state = Entry::UpgradeStateCancelled;
        return true;
    default:
        return false;
    }
}

// The worker uploads every file of the folder it is given to the address it is given, so it gets
// both only when they are an unpacked package and a device address. Anything else is still taken
// as a task, and its entry ends as a worker would end it: a folder it cannot use is a package file
// error, an address it cannot reach a network error. Checked when the entry's turn comes, so a
// folder changed after the task came is seen too.
LocalUpgradeStatusEntry::UpgradeError CUpgradeHandler::_refusalOf(const Entry &entry)
{
    const QString packages = QFileInfo(m_pMySetting->getZeloUpgradeServiceFolder() + QStringLiteral("/tmp"))
                                 .canonicalFilePath();
    const auto isPackageFolder = [&packages](const QString &path) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        return !packages.isEmpty() && canonical.startsWith(packages + QLatin1Char('/'));
    };
    const Task *task = _findTask(entry.task_id);
    if (!task || !isPackageFolder(task->header.source_url)) {
        qWarning() << "_deviceUploadStart : refused, the task's package folder"
                   << (task ? task->header.source_url : QString()) << "is not an unpacked package";
        return Entry::UpgradeErrorPackageFileError;
    }
    if (!isPackageFolder(entry.source_url)) {
        qWarning() << "_deviceUploadStart : refused, the package folder" << entry.source_url << "of entry"
                   << entry.entry_id << "is not an unpacked package";
        return Entry::UpgradeErrorPackageFileError;
    }
    if (!isIpv4Literal(entry.device_ip)) {
        qWarning() << "_deviceUploadStart : refused, entry" << entry.entry_id << "has the address" << entry.device_ip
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

    QMutexLocker lock(&m_handlerMutex);
    if (Task *task = _findTask(incoming.task_id)) {
        // The task's own name, schedule and folder stay those it first came with.
        for (const LocalUpgradeEntry &from : incoming.entry_list) {
            auto known = std::find_if(task->entries.begin(), task->entries.end(),
                                      [&from](const Entry &entry) { return entry.entry_id == from.entry_id; });
            if (known == task->entries.end()) {
                task->entries.push_back(newEntry(from));
                task->entries.back().task_id = task->header.task_id;
            } else if (known->workerStep == LOCAL_UPGRADE_FUNC_NONE || known->workerStep == LOCAL_UPGRADE_FUNC_WAIT) {
                static_cast<LocalUpgradeEntry &>(*known) = from;
                known->task_id = task->header.task_id;
                resetToWait(*known);
            }
            // Any other entry belongs to a running worker and is left alone.
        }
    } else {
        Task added;
        added.header = incoming;
        for (const LocalUpgradeEntry &from : incoming.entry_list) {
            added.entries.push_back(newEntry(from));
            added.entries.back().task_id = incoming.task_id;
        }
        m_upgradeInfo.push_back(std::move(added));
    }
    _saveUpgradeInfo();
    _wakeHandler();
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
    const std::vector<Entry *> selected = _selectedEntries(*task, entryId);
    const bool found = !selected.empty();
    bool wake = false;
    for (Entry *entry : selected)
        wake = _stopEntry(*entry) || wake;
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
    const std::vector<Entry *> selected = _selectedEntries(*task, entryId);
    const size_t count = selected.size();
    const bool valid = count > 0 && (entryId.isEmpty() ? count == task->entries.size() : count == 1);
    qDebug() << "clientSetLocalUpgradeTaskClear : task" << taskId << "entry" << entryId << "valid" << valid;
    if (!valid)
        return false;

    bool wake = false;
    for (Entry *entry : selected) {
        entry->bIsClearRecord = true;
        wake = _stopEntry(*entry) || wake;
    }
    // May remove the task, and with it the entries the loops above walked.
    _saveUpgradeInfo();
    if (wake)
        _wakeHandler();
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
    for (const Entry *entry : _selectedEntries(*task, entryId)) {
        if (entry->bIsClearRecord)
            continue;
        Entry copy = *entry;
        // ZeloDesk only needs to know whether a password is set.
        if (!copy.device_password.isEmpty())
            copy.device_password = QString::fromLatin1(PasswordPlaceholder);
        result.entry_list.append(copy);
    }
    if (result.entry_list.isEmpty())
        return false;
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
    Entry *entry = _entryAt(taskId, deviceIndex);
    // A report for an entry without a worker is stale.
    if (!entry || !entry->pWorker)
        return;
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
            entry->workerStep = LOCAL_UPGRADE_FUNC_UPGRADING;
        }
        _wakeHandler();
    } else if (isFinalState(state)) {
        entry->workerStep = LOCAL_UPGRADE_FUNC_FINISHED;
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
        Entry *toStart = nullptr;
        uint toStartIndex = 0;
        Entry *other = nullptr;
        int uploading = 0;
        for (Task &task : m_upgradeInfo) {
            // A scheduled task is kept and reported, never started.
            if (!task.header.schedule_descriptor.isEmpty())
                continue;
            for (uint index = 0; index < task.entries.size(); ++index) {
                Entry &entry = task.entries[index];
                switch (entry.workerStep) {
                case LOCAL_UPGRADE_FUNC_WAIT:
                    if (!toStart) {
                        toStart = &entry;
                        toStartIndex = index;
                        qDebug() << "run : wait = qsDeviceUuid =" << entry.entry_id;
                    }
                    break;
                case LOCAL_UPGRADE_FUNC_UPLOADING:
                    ++uploading;
                    break;
                case LOCAL_UPGRADE_FUNC_FINISHED:
                case LOCAL_UPGRADE_FUNC_UPLOADING_TO_CANCEL:
                    if (!other) {
                        other = &entry;
                        qDebug() << "run : other = qsDeviceUuid =" << entry.entry_id;
                    }
                    break;
                default:
                    break;
                }
            }
        }

        // Starting has priority over reaping and cancelling; one item per pass.
        if (toStart && uploading < m_maxUpload) {
            qDebug() << "run : wait start = qsDeviceUuid =" << toStart->entry_id;
            _deviceUploadStart(*toStart, toStartIndex);
            continue;
        }
        if (!other) {
            m_idle = true;
            m_handlerWaitCond.wait(&m_handlerMutex);
            m_idle = false;
            continue;
        }
        const int step = other->workerStep;
        lock.unlock();
        if (step == LOCAL_UPGRADE_FUNC_FINISHED) {
            qDebug() << "run : finish start = qsDeviceUuid =" << other->entry_id;
            _deviceFinished(*other);
        } else {
            _deviceUploadingToCancel(*other);
        }
        lock.relock();
    }
}

void CUpgradeHandler::_wakeHandler()
{
    m_idle = false;
    m_handlerWaitCond.wakeAll();
}

void CUpgradeHandler::_deviceUploadStart(Entry &entry, uint deviceIndex)
{
    if (const Entry::UpgradeError refusal = _refusalOf(entry); refusal != Entry::UpgradeErrorNone) {
        entry.workerStep = LOCAL_UPGRADE_FUNC_NONE;
        entry.upgrade_state = Entry::UpgradeStateError;
        entry.upgrade_error = refusal;
        _saveUpgradeInfo();
        return;
    }
    UpgradeWorkerParams params;
    params.task_id = entry.task_id;
    params.entry_id = entry.entry_id;
    params.device_index = deviceIndex;
    params.device_id = entry.device_id;
    params.device_ip = entry.device_ip;
    params.source_url = entry.source_url;
    params.device_password = entry.device_password;
    UpgradeWorker *worker = m_workerFactory ? m_workerFactory->createWorker(params) : nullptr;
    if (!worker) {
        qWarning() << "_deviceUploadStart : no worker for entry" << entry.entry_id;
        entry.workerStep = LOCAL_UPGRADE_FUNC_NONE;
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
    entry.workerStep = LOCAL_UPGRADE_FUNC_UPLOADING;
    worker->start();
}

void CUpgradeHandler::_deviceUploadingToCancel(Entry &entry)
{
    UpgradeWorker *worker = nullptr;
    {
        QMutexLocker lock(&m_handlerMutex);
        if (entry.workerStep != LOCAL_UPGRADE_FUNC_UPLOADING_TO_CANCEL)
            return;
        entry.workerStep = LOCAL_UPGRADE_FUNC_UPLOADING_TO_CANCEL_WAIT;
        worker = workerOf(entry);
    }
    // Only this thread deletes workers, so the pointer stays good without the lock.
    if (worker)
        worker->setCancel();
}

void CUpgradeHandler::_deviceFinished(Entry &entry)
{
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
    entry.workerStep = LOCAL_UPGRADE_FUNC_NONE;
    _saveUpgradeInfo();
}

void CUpgradeHandler::_initialUpgradeInfo()
{
    LocalUpgradeTaskStatusEntryList tasks;
    if (m_store.load(tasks) == UpgradeTaskStore::LoadDamaged)
        m_damagedStorePath = m_store.damagedFilePath();
    QMutexLocker lock(&m_handlerMutex);
    m_upgradeInfo.clear();
    for (const LocalUpgradeTaskStatusEntry &stored : tasks) {
        Task task;
        task.header = stored;
        task.entries.assign(stored.entry_list.cbegin(), stored.entry_list.cend());
        m_upgradeInfo.push_back(std::move(task));
    }
}

void CUpgradeHandler::_saveUpgradeInfo()
{
    m_upgradeInfo.remove_if([](const Task &task) {
        return std::all_of(task.entries.cbegin(), task.entries.cend(), [](const Entry &entry) {
            return entry.bIsClearRecord && entry.workerStep == LOCAL_UPGRADE_FUNC_NONE;
        });
    });
    LocalUpgradeTaskStatusEntryList snapshot;
    snapshot.reserve(qsizetype(m_upgradeInfo.size()));
    for (const Task &task : m_upgradeInfo) {
        LocalUpgradeTaskStatusEntry stored;
        static_cast<__LocalUpgradeTaskEntry &>(stored) = task.header;
        stored.entry_list = LocalUpgradeStatusEntryList(task.entries.cbegin(), task.entries.cend());
        snapshot.append(stored);
    }
    // A failed save is logged by the store; the tasks held here stay authoritative.
    m_store.save(snapshot);
}
