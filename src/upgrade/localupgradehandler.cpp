/*
 * Keeps the client's model of the upgrade tasks held by a server process on this machine, and
 * starts and watches that process. When the process appears, a transaction waits a moment, reads
 * the port, asks for the task list and makes its first id the current task, which is then polled.
 * Status replies pass through a queue that changes one entry per event-loop pass and tells the
 * entry's delegate, until all entries are finished and polling stops. Replies find their request
 * in _pending by type, and _taskChanges marks status replies that are out of date. Most errors
 * empty the model and stop the polling.
 */
#include "upgrade/localupgradehandler.h"

#include "core/mysetting.h"
#include "core/processchecker.h"
#include "core/singleshotcallback.h"
#include "core/timercallback.h"
#include "localupgrade/localupgradecertificate.h"
#include "localupgrade/localupgradefolder.h"
#include "localupgrade/localupgradehelperfunc.h"
#include "transport/rest/restfulapi.h"
#include "upgrade/localupgradedaemonrequester.h"
#include "upgrade/localupgradepackagehandler.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QTimer>

namespace {

constexpr int StartRequestCode = 195;
constexpr int TaskListRequestCode = 199;

const QString LocalHost = QStringLiteral("127.0.0.1");
// Compared as text, so "1" or "1.00" would count as a different version.
const QString SupportedVersion = QStringLiteral("1.0");

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Compares the six values _applyUpdate copies, and leaves out ids, worker and delegate.
// _applyUpdate uses it to avoid telling a row what it already shows.
bool sameStatus(const LocalUpgradeStatusEntry &a, const LocalUpgradeStatusEntry &b)
{
    return a.total_packages == b.total_packages && a.current_package_idx == b.current_package_idx
        && a.current_package_size == b.current_package_size
        && a.current_package_transfered_size == b.current_package_transfered_size
        && a.upgrade_state == b.upgrade_state && a.upgrade_error == b.upgrade_error;
}

// Clears the progress and the end of an entry but leaves its ids and delegate, so the same row can
// begin again. It also makes a finished entry accept updates again, which _applyUpdate otherwise
// refuses.
void zeroStatus(LocalUpgradeStatusEntry &entry)
{
    entry.total_packages = 0;
    entry.current_package_idx = 0;
    entry.current_package_size = 0;
    entry.current_package_transfered_size = 0;
    entry.upgrade_state = LocalUpgradeStatusEntry::UpgradeStateNone;
    entry.upgrade_error = LocalUpgradeStatusEntry::UpgradeErrorNone;
    entry.pWorker = nullptr;
    entry.workerStep = 0;
    entry.bIsClearRecord = false;
}

} // namespace

// The request as it was sent, so that its reply can be handled with what it asked for.
class LocalUpgradeHandler::_InternalResult final : public LocalUpgradeHandler::Result
{
public:
    explicit _InternalResult(RequestType type)
        : type(type)
    {
    }

    const RequestType type;
    // A copy of the whole task, because the answer to a start brings no body and _handleStart
    // builds the rows from what was sent.
    LocalUpgradeTaskEntry task;
    // Task id and entry id of a stop, clear or status request.
    QString taskId;
    // For a clear, an empty id means the whole task; _reply then removes the task from the model.
    QString entryId;
    // A status request: how many starts and clears had been answered when it was sent.
    quint64 taskChanges = 0;
};

LocalUpgradeHandler::Result::~Result() = default;

namespace __LocalUpgradeHandler {

LocalUpgradeDaemonChecker::LocalUpgradeDaemonChecker(ProcessChecker *checker, Callback callback, void *context)
    : _checker(checker)
    , _callback(callback)
    , _context(context)
{
    connect(_checker, &ProcessChecker::stateChanged, this, &LocalUpgradeDaemonChecker::onLocalUpgrdeDaemonStateChanged);
}

LocalUpgradeDaemonChecker::~LocalUpgradeDaemonChecker()
{
    // The checker is stopped but not deleted: it belongs to someone else and has to outlive this
    // object.
    _checker->stop();
}

int LocalUpgradeDaemonChecker::start(const QString &imageName, int seconds)
{
    return _checker->start(imageName, seconds);
}

bool LocalUpgradeDaemonChecker::isRunning() const
{
    return _checker->isProcessRunning();
}

void LocalUpgradeDaemonChecker::onLocalUpgrdeDaemonStateChanged(bool running)
{
    if (_callback)
        _callback(_context, running);
}

} // namespace __LocalUpgradeHandler

// The handler takes over the requester, yet the reply callback needs the finished handler as its
// context. Hence the raw pointer, used once after construction to join the two. The handler is
// never deleted.
LocalUpgradeHandler *LocalUpgradeHandler::getInstance()
{
    static LocalUpgradeHandler *const handler = [] {
        auto requester = std::make_unique<_LocalUpgradeDaemonRequester>();
        _LocalUpgradeDaemonRequester *raw = requester.get();
        auto *created = new LocalUpgradeHandler(std::move(requester), Options());
        raw->setReplyCallback({&CallbackAdapters::forward<&LocalUpgradeHandler::_reply, int, int, QByteArray *>, created});
        return created;
    }();
    return handler;
}

// Both timers call static functions with this handler as context. _deferred is the parent of every
// posted action, which lets the destructor find those that have not run.
LocalUpgradeHandler::LocalUpgradeHandler(std::unique_ptr<__LocalUpgradeHandler::LocalUpgradeDaemonRequester> requester,
                                         const Options &options)
    : _options(options)
    , _requester(std::move(requester))
    , _pollTimer(std::make_unique<TimerCallback>())
    , _applyTimer(std::make_unique<TimerCallback>())
    , _deferred(std::make_unique<QObject>())
{
    _pollTimer->function = &LocalUpgradeHandler::_onPollTimer;
    _pollTimer->context = this;
    _applyTimer->function = &LocalUpgradeHandler::_onApplyTimer;
    _applyTimer->context = this;
}

LocalUpgradeHandler::~LocalUpgradeHandler()
{
    // A deferred action runs from its destructor: disarm them before they go with their parent.
    for (SingleShotCallback *call : _deferred->findChildren<SingleShotCallback *>(Qt::FindDirectChildrenOnly))
        call->function = nullptr;
    _pollTimer->timer.stop();
    _applyTimer->timer.stop();
}

void LocalUpgradeHandler::setEntryUpdateDelegateFactory(EntryUpdateDelegateFactory fn, void *context)
{
    _delegateFactory = fn;
    _delegateFactoryContext = context;
}

void LocalUpgradeHandler::setServiceStateCallback(ServiceStateCallback fn, void *context)
{
    _serviceStateCallback = fn;
    _serviceStateContext = context;
}

void LocalUpgradeHandler::setTaskChangedCallback(TaskChangedCallback fn, void *context)
{
    _taskChangedCallback = fn;
    _taskChangedContext = context;
}

void LocalUpgradeHandler::setTaskCompleteCallback(TaskCompleteCallback fn, void *context)
{
    _taskCompleteCallback = fn;
    _taskCompleteContext = context;
}

void LocalUpgradeHandler::setTransactionCallbacks(TransactionCallback sent, void *sentContext,
                                                  TransactionCallback complete, void *completeContext)
{
    _sentCallback = sent;
    _sentContext = sentContext;
    _completeCallback = complete;
    _completeContext = completeContext;
}

// ---- Launch and watch ------------------------------------------------------------------------

void LocalUpgradeHandler::setDaemonAddress(const QString &host, int port)
{
    // The watch starts with the first local address and stays when the address changes later.
    // Until then isServiceRunning is false, so no request is sent, whatever host is set.
    if (host == LocalHost && !_watch) {
        ProcessChecker *checker = _options.processChecker ? _options.processChecker : ProcessChecker::getInstance();
        _watch = std::make_unique<__LocalUpgradeHandler::LocalUpgradeDaemonChecker>(
            checker, &CallbackAdapters::forward<&LocalUpgradeHandler::onDaemonStateChanged, bool>, this);
        // Started after _watch is assigned: a state change signalled from within start leads to
        // isServiceRunning, which reads _watch.
        _watch->start(_options.imageName, _options.watchSeconds);
    }
    _host = host;
    _port = port;
    if (_requester)
        _requester->setDaemonAddress(host, port);
}

bool LocalUpgradeHandler::isServiceRunning() const
{
    return _watch && _watch->isRunning();
}

bool LocalUpgradeHandler::launchService()
{
    // False means that nothing was started, either because the service runs already or because a
    // step failed. True says that the process was launched, not that it answers yet; the
    // transaction begun below finds that out.
    if (isServiceRunning())
        return false;
    const QString folder = _options.programFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                            : _options.programFolder;
    const QString program = folder + QLatin1Char('/') + _options.imageName;
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable())
        return false;
    // Done before the launch, so that the key, the certificate and the pin are in place when the
    // server comes up and the first request is made.
    if (!_ensureServerIdentity()) {
        qDebug() << "LocalUpgradeHandler::launchService no key and certificate for the server";
        return false;
    }
    _identityChecked = true;
    // Started directly, without a shell, so nothing in the path is ever interpreted.
    const bool started = QProcess::startDetached(program, QStringList());
    qDebug() << "LocalUpgradeHandler::launchService" << (started ? "true" : "false");
    if (!started)
        return false;
    // Begins without waiting for the watch to notice the process. When onDaemonStateChanged
    // reports it later, _beginTransaction finds this transaction open and returns.
    _beginTransaction();
    return true;
}

// Gives -1 when the file is missing or cannot be read, 0 when the value is absent or not a number,
// and otherwise the number without a range check. " 8443 " gives 8443, "abc" gives 0 and "70000"
// gives 70000, which the caller then turns down.
int LocalUpgradeHandler::_readDaemonPort(const QString &iniPath)
{
    if (!QFileInfo(iniPath).isFile())
        return -1;
    QSettings settings(iniPath, QSettings::IniFormat);
    const QVariant value = settings.value(QStringLiteral("listener/port"));
    if (settings.status() != QSettings::NoError)
        return -1;
    bool ok = false;
    const int port = value.toString().trimmed().toInt(&ok);
    return ok ? port : 0;
}

QString LocalUpgradeHandler::_localUpgradeDataPath()
{
    LocalUpgradePackageHandler::tmpFolderPath();
    return LocalUpgradeFolder::dataFolder();
}

// Succeeds when a certificate is there and a pin is stored, either from before or taken from the
// certificate now. A newly made certificate replaces the old pin, which could not match it. The
// REST requester sends nothing while the pin is empty.
bool LocalUpgradeHandler::_ensureServerIdentity()
{
    const QString folder = _localUpgradeDataPath();
    const LocalUpgradeCertificate::Result made = LocalUpgradeCertificate::ensure(folder);
    if (made == LocalUpgradeCertificate::ResultFailed)
        return false;
    MySetting *settings = MySetting::getInstance();
    const QString key = QLatin1String(RESTfulAPI::LocalUpgradeServerPinKey);
    // A pin already set stays: a certificate that changed behind ZeloDesk's back is refused.
    if (made == LocalUpgradeCertificate::ResultPresent && !settings->get(key, QString()).isEmpty())
        return true;
    const QByteArray pin = LocalUpgradeCertificate::publicKeyPin(LocalUpgradeFolder::sslCertFilePath(folder));
    if (pin.isEmpty())
        return false;
    settings->set(key, QString::fromLatin1(pin));
    return true;
}

// ---- Model -----------------------------------------------------------------------------------

int LocalUpgradeHandler::entryCount() const
{
    // Counts tasks, not the entries in them, and gives 0 while the service is not running even if
    // tasks are still held.
    return isServiceRunning() ? int(_tasks.size()) : 0;
}

// The pointer leads into _tasks, so it must not be used after a task was added or removed. An
// unknown id gives null.
LocalUpgradeTaskStatusEntry *LocalUpgradeHandler::_heldTask(const QString &taskId)
{
    for (LocalUpgradeTaskStatusEntry &task : _tasks) {
        if (task.task_id == taskId)
            return &task;
    }
    return nullptr;
}

const LocalUpgradeTaskStatusEntry *LocalUpgradeHandler::_heldTask(const QString &taskId) const
{
    // The other overload changes no task, so the cast lets both share one search.
    return const_cast<LocalUpgradeHandler *>(this)->_heldTask(taskId);
}

// Returns a copy that later replies do not change; an unknown id gives a default-made record, not
// an error.
LocalUpgradeTaskStatusEntry LocalUpgradeHandler::getTaskStatus(const QString &taskId) const
{
    const LocalUpgradeTaskStatusEntry *task = _heldTask(taskId);
    return task ? *task : LocalUpgradeTaskStatusEntry();
}

LocalUpgradeStatusEntry LocalUpgradeHandler::getStatusEntry(const QString &taskId, const QString &entryId) const
{
    if (const LocalUpgradeTaskStatusEntry *task = _heldTask(taskId)) {
        for (const LocalUpgradeStatusEntry &entry : task->entry_list) {
            if (entry.entry_id == entryId)
                return entry;
        }
    }
    return LocalUpgradeStatusEntry();
}

// An unknown task is not finished, but a held task without entries is, since all_of is true for an
// empty list. _applyUpdate checks for that case itself.
bool LocalUpgradeHandler::isTaskFinished(const QString &taskId) const
{
    const LocalUpgradeTaskStatusEntry *task = _heldTask(taskId);
    if (!task)
        return false;
    return std::all_of(task->entry_list.cbegin(), task->entry_list.cend(), &LocalUpgradeHelperFunc::isEntryFinished);
}

// Without a factory the delegate is null, which is why it is tested before each use.
pLocalUpgradeEntryUpdateDelegate LocalUpgradeHandler::_newDelegate(const QString &taskId, const QString &entryId) const
{
    return _delegateFactory ? _delegateFactory(_delegateFactoryContext, taskId, entryId)
                            : pLocalUpgradeEntryUpdateDelegate();
}

// ---- Requests --------------------------------------------------------------------------------

bool LocalUpgradeHandler::_canSend() const
{
    if (!isServiceRunning() || !_requester)
        return false;
    // A pending task list holds back all other requests, because its answer replaces the ids and
    // the current task they would refer to. Other requests may overlap.
    return std::none_of(_pending.cbegin(), _pending.cend(),
                        [](const std::shared_ptr<_InternalResult> &r) { return r->type == RequestTaskList; });
}

// The list keeps the request alive until its reply, even when the caller drops the returned
// pointer.
std::shared_ptr<LocalUpgradeHandler::_InternalResult> LocalUpgradeHandler::_newResult(RequestType type)
{
    auto result = std::make_shared<_InternalResult>(type);
    _pending.append(result);
    return result;
}

void LocalUpgradeHandler::_requestSent()
{
    if (_sentCallback)
        _sentCallback(_sentContext);
}

// Returns null when nothing was sent. The request is put in _pending before the requester is
// called, so that an answer given at once would still find it.
LocalUpgradeHandler::pResult LocalUpgradeHandler::requestStartTask(const LocalUpgradeTaskEntry &task)
{
    if (!_canSend() || task.task_id.isEmpty() || task.entry_list.isEmpty())
        return nullptr;
    qDebug() << "LocalUpgradeHandler::requestStartTask";
    auto result = _newResult(RequestStart);
    result->task = task;
    _requester->requestStart(LocalUpgradeHelperFunc::localUpgradeTaskEntryToXmlData(task));
    _requestSent();
    return result;
}

// A successful stop changes nothing in the model; the new state of the entries arrives with a
// later status.
LocalUpgradeHandler::pResult LocalUpgradeHandler::requestStopTask(const QString &taskId, const QString &entryId)
{
    if (!_canSend() || taskId.isEmpty())
        return nullptr;
    qDebug().noquote() << "LocalUpgradeHandler::requestStopTask" << quoted(taskId) << quoted(entryId);
    auto result = _newResult(RequestStop);
    result->taskId = taskId;
    result->entryId = entryId;
    _requester->requestStop(taskId, entryId);
    _requestSent();
    return result;
}

LocalUpgradeHandler::pResult LocalUpgradeHandler::requestClearTask(const QString &taskId, const QString &entryId)
{
    if (!_canSend() || taskId.isEmpty())
        return nullptr;
    qDebug().noquote() << "LocalUpgradeHandler::requestClearTask" << quoted(taskId) << quoted(entryId);
    auto result = _newResult(RequestClear);
    result->taskId = taskId;
    result->entryId = entryId;
    _requester->requestClear(taskId, entryId);
    _requestSent();
    return result;
}

// Used for polling as well, and unlike the other requests it does not raise the sent callback.
LocalUpgradeHandler::pResult LocalUpgradeHandler::requestRetriveTaskStatus(const QString &taskId, const QString &entryId)
{
    if (!_canSend() || taskId.isEmpty())
        return nullptr;
    qDebug().noquote() << "LocalUpgradeHandler::requestRetriveTaskStatus" << quoted(taskId) << quoted(entryId);
    auto result = _newResult(RequestStatus);
    result->taskId = taskId;
    result->entryId = entryId;
    // Compared again in _reply. If a request is sent at count 4 and a start is answered before it,
    // the count is 5 when the status arrives, and that status is not applied.
    result->taskChanges = _taskChanges;
    _requester->requestStatus(taskId, entryId);
    return result;
}

// Null tells the deferred action that the list could not be asked for now, and it tries again
// later.
LocalUpgradeHandler::pResult LocalUpgradeHandler::requestRetrieveTaskIdList()
{
    // Applying the queue while the list changes under it would mix two views of the server.
    if (!_canSend() || !_updateQueue.isEmpty())
        return nullptr;
    if (!_identityChecked) {
        // A server that ran before ZeloDesk: its certificate is pinned before the first request.
        _identityChecked = true;
        // The result is not needed here: if no pin could be stored, the REST requester refuses the
        // request and the error comes back as an ordinary reply.
        _ensureServerIdentity();
    }
    qDebug() << "LocalUpgradeHandler::requestRetrieveTaskIdList";
    auto result = _newResult(RequestTaskList);
    _requester->requestTaskList();
    _requestSent();
    return result;
}

void LocalUpgradeHandler::requestCurrentTaskStatus()
{
    // An empty entry id asks for the whole task. With no current task the task id is empty as
    // well, and nothing is sent.
    requestRetriveTaskStatus(_currentTaskId, QString());
}

// ---- Replies ---------------------------------------------------------------------------------

void LocalUpgradeHandler::_reply(int requestCode, int status, QByteArray *body)
{
    if (requestCode < StartRequestCode || requestCode > TaskListRequestCode)
        return;
    qDebug() << "LocalUpgradeHandler::_reply" << requestCode << status;
    // Code 195 gives 0 and 199 gives 4, so RequestType has to keep the order of the request codes.
    const auto type = RequestType(requestCode - StartRequestCode);
    // Takes the oldest pending request of this type, which relies on answers of one type arriving
    // in the order they were asked for.
    const auto it = std::find_if(_pending.begin(), _pending.end(),
                                 [type](const std::shared_ptr<_InternalResult> &r) { return r->type == type; });
    if (it == _pending.end())
        return;
    // Kept alive through the callback, which may drop the caller's last reference.
    const std::shared_ptr<_InternalResult> result = *it;
    int finalStatus = status;

    switch (type) {
    case RequestStart:
        qDebug() << "RESTfulReq::e_LocalUpgradeStart";
        if (status == StatusCodeOK) {
            // Counted before the start is handled, so that every status asked for earlier is out
            // of date from here on.
            ++_taskChanges;
            _handleStart(*result);
        } else {
            qDebug() << "LocalUpgradeHandler::_reply start error";
            _resetAndStop();
        }
        break;
    case RequestStop:
        // A task or entry the server no longer knows leaves nothing to stop, so the model is kept;
        // other failures drop it.
        if (status == StatusCodeNotFound) {
            qDebug().noquote() << "LocalUpgradeHandler::_reply stop not found" << quoted(result->taskId)
                               << quoted(result->entryId);
        } else if (status != StatusCodeOK) {
            qDebug().noquote() << "LocalUpgradeHandler::_reply stop error" << quoted(result->taskId)
                               << quoted(result->entryId);
            _resetAndStop();
        }
        break;
    case RequestClear:
        if (status == StatusCodeOK) {
            ++_taskChanges;
            // Clearing a single entry raises the count but leaves the rows as they are; clearing a
            // whole task takes it out of the model.
            if (result->entryId.isEmpty()) {
                _taskIds.removeAll(result->taskId);
                // Runs backwards because removeAt shifts the later elements down: removing index 2
                // moves the old 3 to 2, which was visited already.
                for (qsizetype i = _tasks.size() - 1; i >= 0; --i) {
                    if (_tasks.at(i).task_id != result->taskId)
                        continue;
                    // The delegates are shared with others and may outlive the entries, so they
                    // are told before the task is removed.
                    for (LocalUpgradeStatusEntry &entry : _tasks[i].entry_list) {
                        if (entry.delegate)
                            entry.delegate->dispose();
                    }
                    _tasks.removeAt(i);
                }
                // The next task in the list takes over. With none left, value(0) gives an empty
                // id, and polls send nothing.
                if (_currentTaskId == result->taskId)
                    _currentTaskId = _taskIds.value(0);
                _post(_LocalUpgradeDefferActTaskChanged);
            }
        } else if (status == StatusCodeNotFound) {
            qDebug().noquote() << "LocalUpgradeHandler::_reply clear not found" << quoted(result->taskId)
                               << quoted(result->entryId);
        } else {
            qDebug() << "LocalUpgradeHandler::_reply clear error";
            _resetAndStop();
        }
        break;
    case RequestStatus:
        if (status == StatusCodeOK && result->taskChanges != _taskChanges) {
            // Asked before a start or clear was answered, it tells of the task as it was: a retried
            // entry would show its old end again, a cleared task would come back and end once
            // more. The polls that follow bring the state after the change.
            qDebug().noquote() << "LocalUpgradeHandler::_reply status from before the task changed"
                               << quoted(result->taskId);
            _endTransaction();
        } else if (status == StatusCodeOK) {
            // The status can turn into an error here although the server answered OK, when the
            // body is missing or cannot be parsed. The model is kept in that case and the polling
            // goes on.
            finalStatus = _handleStatus(body);
            _endTransaction();
        } else if (status == StatusCodeNotFound) {
            qDebug().noquote() << "LocalUpgradeHandler::_reply status empty" << quoted(result->taskId)
                               << quoted(result->entryId);
            _endTransaction();
        } else {
            qDebug().noquote() << "LocalUpgradeHandler::_reply status error" << quoted(result->taskId)
                               << quoted(result->entryId);
            // Must come before the reset, which closes the transaction without a word; the other
            // way round, the complete callback would never be posted.
            _endTransaction();
            _resetAndStop();
        }
        break;
    case RequestTaskList:
        if (status == StatusCodeOK) {
            // This ends the transaction when the list is empty or unusable. With tasks in the list
            // it stays open until the first status is answered.
            finalStatus = _handleTaskList(body);
        } else {
            qDebug() << (status == StatusCodeNotFound ? "LocalUpgradeHandler::_reply task id not found"
                                                      : "LocalUpgradeHandler::_reply task id error");
            _endTransaction();
            _resetAndStop();
        }
        break;
    }

    if (result->callback)
        result->callback(result->context, finalStatus, result->tag);
    // Removed after the callback, so a task-list callback cannot send a new request: its own still
    // counts as pending. Removal goes by value because a callback may add to _pending, which would
    // spoil the iterator.
    _pending.removeOne(result);
}

void LocalUpgradeHandler::_handleStart(const _InternalResult &result)
{
    const LocalUpgradeTaskEntry &sent = result.task;
    LocalUpgradeTaskStatusEntry record;
    // Copies just the common base part; the two entry lists have different element types, so the
    // loop below converts them one by one.
    static_cast<__LocalUpgradeTaskEntry &>(record) = sent;
    for (const LocalUpgradeEntry &entry : sent.entry_list) {
        LocalUpgradeStatusEntry status;
        static_cast<LocalUpgradeEntry &>(status) = entry;
        record.entry_list.append(status);
    }

    if (!_taskIds.contains(record.task_id)) {
        _taskIds.append(record.task_id);
        // The oldest task stays current: with A held and B started, the ids are A, B and polling
        // goes on with A.
        _currentTaskId = _taskIds.constFirst();
    }
    if (LocalUpgradeTaskStatusEntry *held = _heldTask(record.task_id)) {
        // The server starts the entries it was sent over (a retry names only some), or a status
        // brought the task in before this answer: those rows keep their delegates and begin
        // again; the others keep how they ended.
        QSet<QString> sentIds;
        for (const LocalUpgradeEntry &entry : sent.entry_list)
            sentIds.insert(entry.entry_id);
        for (LocalUpgradeStatusEntry &entry : held->entry_list) {
            if (sentIds.contains(entry.entry_id))
                zeroStatus(entry);
        }
    } else {
        // Only rows that enter the model get a delegate: one made for a task already held would
        // be a second one for its row, never told anything and never disposed.
        LocalUpgradeTaskStatusEntry added = record;
        for (LocalUpgradeStatusEntry &entry : added.entry_list) {
            if (!entry.delegate)
                entry.delegate = _newDelegate(entry.task_id, entry.entry_id);
        }
        _tasks.append(added);
        _post(_LocalUpgradeDefferActTaskChanged);
    }
    // Has no effect while a poll runs already. It comes after the current id is set, since without
    // one it would return at once.
    resumeStatusMonitoring();
    // Also replaces a status still queued, so an older end cannot be applied to entries that were
    // just begun again.
    _queue(record);
}

// A reply in another XML version is ignored and still reported as OK, while a missing body or one
// that does not parse is an error.
int LocalUpgradeHandler::_handleStatus(QByteArray *body)
{
    if (!body || LocalUpgradeHelperFunc::distinctLocalUpgradeXMLver(*body) != SupportedVersion)
        return body ? StatusCodeOK : StatusCodeInternalErorr;
    LocalUpgradeTaskStatusEntry record;
    if (LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskStatusEntry(*body, record) != 0) {
        qDebug() << "LocalUpgradeHandler::_reply  xmlDataToLocalUpgradeTaskStatusEntry error";
        return StatusCodeInternalErorr;
    }
    if (!_heldTask(record.task_id)) {
        // The task enters the model blank, so that its first status reaches the rows through the
        // queue like every later one; held with that status, the rows would never be told it.
        LocalUpgradeTaskStatusEntry held = record;
        for (LocalUpgradeStatusEntry &entry : held.entry_list) {
            zeroStatus(entry);
            if (!entry.delegate)
                entry.delegate = _newDelegate(held.task_id, entry.entry_id);
        }
        _tasks.append(held);
    }
    // Queued for new and known tasks alike, so that _applyUpdate is the one place where a server
    // status reaches the rows.
    _queue(record);
    return StatusCodeOK;
}

int LocalUpgradeHandler::_handleTaskList(QByteArray *body)
{
    if (!body) {
        _endTransaction();
        return StatusCodeInternalErorr;
    }
    if (LocalUpgradeHelperFunc::distinctLocalUpgradeXMLver(*body) != SupportedVersion) {
        _endTransaction();
        return StatusCodeOK;
    }
    QStringList ids;
    if (LocalUpgradeHelperFunc::xmlDataToTastIdList(*body, ids) != 0) {
        qDebug() << "LocalUpgradeHandler::_reply  xmlDataToTastIdList error";
        _endTransaction();
        return StatusCodeInternalErorr;
    }
    const QSet<QString> before(_taskIds.cbegin(), _taskIds.cend());
    const QSet<QString> after(ids.cbegin(), ids.cend());
    // Compared as sets, so the same ids in another order are not a change. The list itself is
    // still replaced, because its first id decides which task is polled.
    const bool changed = before != after;
    _taskIds = ids;
    qDebug() << "LocalUpgradeHandler::_reply get task id list" << ids;
    if (ids.isEmpty()) {
        // Ahead of the reset for the same reason as in _reply: afterwards the transaction would be
        // closed already and its completion not reported.
        _endTransaction();
        _resetAndStop();
    } else {
        _currentTaskId = ids.constFirst();
        resumeStatusMonitoring();
    }
    // Worked out before the reset but posted after it, so the callback sees the model as it now
    // stands.
    if (changed)
        _post(_LocalUpgradeDefferActTaskChanged);
    return StatusCodeOK;
}

// ---- Deferred actions ------------------------------------------------------------------------

void LocalUpgradeHandler::_post(int action, int delayMs)
{
    // The timer does not call the action itself: it deletes this object, whose destructor does.
    // Even with a delay of 0 the action runs after the current method has returned, so callbacks
    // never start in the middle of a change to the model.
    auto *call = new SingleShotCallback(&LocalUpgradeHandler::_onDeferred, this, action);
    // The parent makes the call findable for the destructor, which disarms it if the handler goes
    // first.
    call->setParent(_deferred.get());
    QTimer::singleShot(delayMs, call, &QObject::deleteLater);
}

void LocalUpgradeHandler::_onDeferred(void *context, int action)
{
    static_cast<LocalUpgradeHandler *>(context)->_defferCall(action);
}

void LocalUpgradeHandler::_defferCall(int action)
{
    switch (action) {
    case _LocalUpgradeDefferActGetTaskID: {
        // Read anew on each attempt, since a server that has just started may not have written its
        // port yet.
        const int port = _readDaemonPort(_localUpgradeDataPath() + QStringLiteral("/public.ini"));
        // 0 and garbage are not a port; ZeloDepot may also move back to the default one.
        if (port >= 1 && port <= 65535 && (port != _port || _host != LocalHost)) {
            qDebug() << "LocalUpgradeHandler::_defferCall _LocalUpgradeDefferActGetTaskID daemon port changed:" << port;
            setDaemonAddress(LocalHost, port);
        }
        // Once the request is out, its reply takes care of ending the transaction, so no retry is
        // posted.
        if (requestRetrieveTaskIdList())
            break;
        // Counts retries from 0: the first three failures raise it to 1, 2 and 3, and the fourth
        // finds 3 and gives up. That makes four attempts in all.
        if (_retryCount > 2) {
            qDebug() << "LocalUpgradeHandler::_defferCall transactioning retry end";
            _endTransaction();
        } else {
            ++_retryCount;
            qDebug() << "LocalUpgradeHandler::_defferCall transactioning retry" << _retryCount;
            _post(_LocalUpgradeDefferActGetTaskID, _options.retryDelayMs);
        }
        break;
    }
    case _LocalUpgradeDefferActResumeMonitoring:
        // Asks at once, as the timer's first shot comes a full interval later. If the model was
        // reset since this was posted, the current id is empty and neither this nor the polls send
        // anything.
        requestCurrentTaskStatus();
        _pollTimer->remaining = -1;
        _pollTimer->timer.start(_options.pollMs);
        break;
    case _LocalUpgradeDefferActApplyUpdate:
        _applyUpdate();
        break;
    case _LocalUpgradeDefferActTaskChanged:
        if (_taskChangedCallback)
            _taskChangedCallback(_taskChangedContext);
        break;
    case _LocalUpgradeDefferActTransactionComplete:
        if (_completeCallback)
            _completeCallback(_completeContext);
        break;
    case _LocalUpgradeDefferActTaskComplete:
        // The id is that of the current task when the action runs. A copy is passed because the
        // callback may call reset, which clears the member.
        if (_taskCompleteCallback)
            _taskCompleteCallback(_taskCompleteContext, QString(_currentTaskId));
        break;
    default:
        break;
    }
}

// The queue serves one task at a time: its updates belong to the id in _queuedTask, and both
// change together. If 5 of 20 updates are waiting when a new status comes, those 5 go and 20 fresh
// ones take their place.
void LocalUpgradeHandler::_queue(const LocalUpgradeTaskStatusEntry &record)
{
    // A newer status supersedes what is still queued: applying both would only show old values
    // first, and a queue that drains slower than the poll would grow without end.
    _queuedTask = record;
    _updateQueue = record.entry_list;
    _postApply();
}

void LocalUpgradeHandler::_postApply()
{
    // One chain of passes, however many replies arrive while it runs.
    if (_applyTimer->timer.isActive())
        return;
    _applyTimer->remaining = 1;
    // A zero interval lets the event loop handle other events between two entries, so a long task
    // does not hold up the window.
    _applyTimer->timer.start(0);
}

void LocalUpgradeHandler::_onApplyTimer(void *context)
{
    static_cast<LocalUpgradeHandler *>(context)->_applyUpdate();
}

// Handles one queued update per call: finds the entry with its id, copies the values, tells the
// delegate and then decides whether to go on, stop or report the task complete. An update whose id
// is not held is used up without effect.
void LocalUpgradeHandler::_applyUpdate()
{
    if (_updateQueue.isEmpty())
        return;
    LocalUpgradeTaskStatusEntry *task = _heldTask(_queuedTask.task_id);
    if (!task) {
        // The task went (cleared, or the model was reset): its updates would block every later
        // task-list request.
        _clearQueue();
        return;
    }
    if (!task->entry_list.isEmpty() && isTaskFinished(task->task_id)) {
        // A status that was on its way when the task finished: it changes nothing, and the task
        // was reported complete already.
        _clearQueue();
        return;
    }
    const LocalUpgradeStatusEntry update = _updateQueue.takeFirst();
    for (LocalUpgradeStatusEntry &entry : task->entry_list) {
        // A finished entry is never overwritten here, so a late status cannot bring it back to a
        // running state.
        if (LocalUpgradeHelperFunc::isEntryFinished(entry) || entry.entry_id != update.entry_id)
            continue;
        if (entry.current_package_size != update.current_package_size)
            qDebug() << "j->current_package_size :" << entry.current_package_size
                     << "remote.current_package_size :" << update.current_package_size;
        // Must be taken before the values are copied; afterwards the two would always be equal and
        // no row would be told.
        const bool changed = !sameStatus(entry, update);
        entry.total_packages = update.total_packages;
        entry.current_package_idx = update.current_package_idx;
        entry.current_package_size = update.current_package_size;
        entry.current_package_transfered_size = update.current_package_transfered_size;
        entry.upgrade_state = update.upgrade_state;
        entry.upgrade_error = update.upgrade_error;
        if (changed && entry.delegate)
            entry.delegate->update(&update);
        break;
    }
    // Over every entry: the one that ends the task need not be the last of the list, as after a
    // retry of an entry ahead of others that finished before.
    if (isTaskFinished(task->task_id)) {
        // Returns early when no poll is running and then leaves the queue alone, hence the
        // separate clearing that follows.
        pauseStatusMonitoring();
        // Whatever is left concerns finished entries, which never change again.
        _clearQueue();
        _post(_LocalUpgradeDefferActTaskComplete);
    } else if (!_updateQueue.isEmpty()) {
        _postApply();
    } else {
        // Everything is applied but entries are still running: the next poll fills the queue
        // again. Until then the empty queue allows a task-list request.
        _queuedTask.task_id.clear();
    }
}

// ---- Transactions and monitoring -------------------------------------------------------------

void LocalUpgradeHandler::_beginTransaction()
{
    // Lets the launch and the watch both ask for a transaction while one sequence of attempts
    // runs.
    if (_transactioning)
        return;
    _transactioning = true;
    _retryCount = 0;
    // The delay gives a process that has just started time to come up before it is asked.
    _post(_LocalUpgradeDefferActGetTaskID, _options.transactionDelayMs);
}

void LocalUpgradeHandler::_endTransaction()
{
    // Reply handling calls this freely, also for ordinary polls; without an open transaction
    // nothing is reported, so each one is completed at most once.
    if (!_transactioning)
        return;
    _transactioning = false;
    _retryCount = 0;
    _post(_LocalUpgradeDefferActTransactionComplete);
}

void LocalUpgradeHandler::resumeStatusMonitoring()
{
    // Polling needs a running service and a task to ask about, and a timer already active is left
    // alone so that its interval is not restarted.
    if (!isServiceRunning() || _pollTimer->timer.isActive() || _currentTaskId.isEmpty())
        return;
    qDebug() << "LocalUpgradeHandler::resumeStatusMonitoring";
    _post(_LocalUpgradeDefferActResumeMonitoring);
}

void LocalUpgradeHandler::pauseStatusMonitoring()
{
    if (!_pollTimer->timer.isActive())
        return;
    qDebug() << "LocalUpgradeHandler::pauseStatusMonitoring";
    // Updates already received are dropped too, so no row changes after the pause.
    _clearQueue();
    _pollTimer->timer.stop();
}

bool LocalUpgradeHandler::isStatusMonitoring() const
{
    return _pollTimer->timer.isActive();
}

void LocalUpgradeHandler::_onPollTimer(void *context)
{
    static_cast<LocalUpgradeHandler *>(context)->requestCurrentTaskStatus();
}

// Both go together, because an update without its task id could not be assigned to a task. A queue
// left filled would also block requestRetrieveTaskIdList.
void LocalUpgradeHandler::_clearQueue()
{
    _queuedTask.task_id.clear();
    _updateQueue.clear();
}

// Empties the model without posting a callback. Requests in _pending stay, so their replies still
// find them, and the poll timer is not touched; with the current id empty, its polls send nothing.
void LocalUpgradeHandler::reset()
{
    _currentTaskId.clear();
    _taskIds.clear();
    for (LocalUpgradeTaskStatusEntry &task : _tasks) {
        for (LocalUpgradeStatusEntry &entry : task.entry_list) {
            if (entry.delegate)
                entry.delegate->dispose();
        }
    }
    _tasks.clear();
    // Updates of tasks no longer held would otherwise refuse every task-list request.
    _clearQueue();
    // Closed directly and not through _endTransaction, so no completion is posted for a
    // transaction that was cut off.
    _transactioning = false;
    _retryCount = 0;
}

void LocalUpgradeHandler::_resetAndStop()
{
    reset();
    _pollTimer->timer.stop();
}

void LocalUpgradeHandler::onDaemonStateChanged(bool running)
{
    // The model is brought in line before the callback, so a page that asks for tasks from there
    // no longer sees those of a server that has gone.
    if (running)
        _beginTransaction();
    else
        _resetAndStop();
    if (_serviceStateCallback)
        _serviceStateCallback(_serviceStateContext, running);
}
