#pragma once

#include "localupgrade/localupgradeentry.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class ProcessChecker;
class TimerCallback;

namespace __LocalUpgradeHandler {
class LocalUpgradeDaemonRequester;
class LocalUpgradeDaemonChecker;
} // namespace __LocalUpgradeHandler

// ZeloDesk's client of the local upgrade server ZeloDepot: starts it when needed, watches its
// process, hands it the upgrade task, polls the task's status and keeps a model of the tasks the
// server holds, whose changes reach the firmware page through registered callbacks and one
// delegate per entry. Queued status changes are applied one per pass of the event loop, so a long
// task never blocks the page. GUI thread only; one instance for the program.
class LocalUpgradeHandler final
{
    Q_DISABLE_COPY_MOVE(LocalUpgradeHandler)

public:
    enum StatusCode : int {
        StatusCodeOK = 0,
        // No answer from the server, an answer that cannot be read, or a request never sent.
        StatusCodeInternalErorr = 1,
        StatusCodeTimeout = 2,
        StatusCodeServerError = 3,
        StatusCodeNotFound = 4,
        StatusCodeUnauthorized = 5,
    };

    enum RequestType : int {
        RequestStart = 0,
        RequestStop = 1,
        RequestClear = 2,
        RequestStatus = 3,
        RequestTaskList = 4,
    };

    // What a request returns. The caller sets tag, callback and context before control returns
    // to the event loop; the callback then gets (context, status, tag) once the reply is handled.
    class Result
    {
    public:
        using Callback = void (*)(void *context, int status, quintptr tag);

        Result() = default;
        Result(const Result &) = delete;
        Result &operator=(const Result &) = delete;
        virtual ~Result();

        quintptr tag = 0;
        Callback callback = nullptr;
        void *context = nullptr;
    };
    using pResult = std::shared_ptr<Result>;

    using EntryUpdateDelegateFactory = pLocalUpgradeEntryUpdateDelegate (*)(void *context, const QString &taskId,
                                                                             const QString &entryId);
    using ServiceStateCallback = void (*)(void *context, bool running);
    using TaskChangedCallback = void (*)(void *context);
    using TaskCompleteCallback = void (*)(void *context, const QString &taskId);
    using TransactionCallback = void (*)(void *context);

    // What tests replace: where ZeloDepot is found and how it is watched, and the periods.
    struct Options
    {
        // Empty: the folder of the running program.
        QString programFolder;
        QString imageName = QStringLiteral("ZeloDepot");
        // Null: the program's one process checker.
        ProcessChecker *processChecker = nullptr;
        int watchSeconds = 5;
        int pollMs = 3000;
        int transactionDelayMs = 2000;
        int retryDelayMs = 2000;
    };

    static constexpr int DefaultPort = 8081;

    // The program's handler, with its requester on ZeloDepot's HTTPS task API.
    static LocalUpgradeHandler *getInstance();

    // A handler of its own; the requester's answers are expected at _reply.
    LocalUpgradeHandler(std::unique_ptr<__LocalUpgradeHandler::LocalUpgradeDaemonRequester> requester,
                        const Options &options);
    ~LocalUpgradeHandler();

    void setEntryUpdateDelegateFactory(EntryUpdateDelegateFactory fn, void *context);
    void setServiceStateCallback(ServiceStateCallback fn, void *context);
    void setTaskChangedCallback(TaskChangedCallback fn, void *context);
    void setTaskCompleteCallback(TaskCompleteCallback fn, void *context);
    void setTransactionCallbacks(TransactionCallback sent, void *sentContext, TransactionCallback complete,
                                 void *completeContext);

    // The address of all later requests; the first one to 127.0.0.1 starts watching ZeloDepot.
    void setDaemonAddress(const QString &host, int port);
    // Starts ZeloDepot when it does not run, after making its TLS identity when that is missing;
    // true when the program was started.
    bool launchService();
    bool isServiceRunning() const;
    bool isTransactioning() const { return _transactioning; }

    int entryCount() const;
    QString currentTaskId() const { return _currentTaskId; }
    LocalUpgradeTaskStatusEntry getTaskStatus(const QString &taskId) const;
    LocalUpgradeStatusEntry getStatusEntry(const QString &taskId, const QString &entryId) const;
    bool isTaskFinished(const QString &taskId) const;

    // Null when nothing was sent: the server does not run, the argument is unusable, or a
    // task-list request is still open.
    pResult requestStartTask(const LocalUpgradeTaskEntry &task);
    pResult requestStopTask(const QString &taskId, const QString &entryId);
    pResult requestClearTask(const QString &taskId, const QString &entryId);
    pResult requestRetriveTaskStatus(const QString &taskId, const QString &entryId);
    pResult requestRetrieveTaskIdList();
    void requestCurrentTaskStatus();

    void resumeStatusMonitoring();
    void pauseStatusMonitoring();
    // The poll timer runs.
    bool isStatusMonitoring() const;
    // Status entries received and not yet applied.
    int queuedUpdateCount() const { return int(_updateQueue.size()); }
    // Forgets every task and disposes their delegates; the program calls it when it closes.
    void reset();

    void onDaemonStateChanged(bool running);
    // The requester's answer: request code 195-199, a StatusCode, the body of an OK status or
    // task-list answer (else null).
    void _reply(int requestCode, int status, QByteArray *body);
    void _defferCall(int action);

    // -1 when the file is missing or not an INI file; 0 for a missing or non-numeric port.
    static int _readDaemonPort(const QString &iniPath);
    // The data folder shared with ZeloDepot, created with its tmp/ folder when missing.
    static QString _localUpgradeDataPath();
    // Makes ZeloDepot's key and certificate when either is missing and keeps the certificate's
    // pin; false when there is no usable pair.
    static bool _ensureServerIdentity();

private:
    enum DeferredAction {
        _LocalUpgradeDefferActGetTaskID = 0,
        _LocalUpgradeDefferActResumeMonitoring = 1,
        _LocalUpgradeDefferActApplyUpdate = 2,
        _LocalUpgradeDefferActTaskChanged = 3,
        _LocalUpgradeDefferActTransactionComplete = 4,
        _LocalUpgradeDefferActTaskComplete = 5,
    };

    class _InternalResult;

    std::shared_ptr<_InternalResult> _newResult(RequestType type);
    bool _canSend() const;
    void _requestSent();
    void _post(int action, int delayMs = 0);
    void _queue(const LocalUpgradeTaskStatusEntry &record);
    void _postApply();
    void _applyUpdate();
    void _handleStart(const _InternalResult &result);
    int _handleStatus(QByteArray *body);
    int _handleTaskList(QByteArray *body);
    void _beginTransaction();
    void _endTransaction();
    void _resetAndStop();
    void _clearQueue();
    LocalUpgradeTaskStatusEntry *_heldTask(const QString &taskId);
    const LocalUpgradeTaskStatusEntry *_heldTask(const QString &taskId) const;
    pLocalUpgradeEntryUpdateDelegate _newDelegate(const QString &taskId, const QString &entryId) const;
    static void _onPollTimer(void *context);
    static void _onApplyTimer(void *context);
    static void _onDeferred(void *context, int action);

    const Options _options;
    std::unique_ptr<__LocalUpgradeHandler::LocalUpgradeDaemonRequester> _requester;
    std::unique_ptr<__LocalUpgradeHandler::LocalUpgradeDaemonChecker> _watch;
    std::unique_ptr<TimerCallback> _pollTimer;
    // Applies the next queued entry on the next pass of the event loop; one timer serves the
    // whole chain, so a thousand entries make no thousand objects.
    std::unique_ptr<TimerCallback> _applyTimer;
    // Parent of the deferred actions still to run; they are disarmed when the handler goes.
    std::unique_ptr<QObject> _deferred;

    LocalUpgradeTaskStatusEntryList _tasks;
    QStringList _taskIds;
    QString _currentTaskId;
    __LocalUpgradeTaskEntry _queuedTask;
    LocalUpgradeStatusEntryList _updateQueue;
    QList<std::shared_ptr<_InternalResult>> _pending;
    // Starts and clears answered so far: a status asked before the last of them is out of date.
    quint64 _taskChanges = 0;
    bool _transactioning = false;
    int _retryCount = 0;
    bool _identityChecked = false;
    QString _host;
    int _port = 0;

    EntryUpdateDelegateFactory _delegateFactory = nullptr;
    void *_delegateFactoryContext = nullptr;
    ServiceStateCallback _serviceStateCallback = nullptr;
    void *_serviceStateContext = nullptr;
    TaskChangedCallback _taskChangedCallback = nullptr;
    void *_taskChangedContext = nullptr;
    TaskCompleteCallback _taskCompleteCallback = nullptr;
    void *_taskCompleteContext = nullptr;
    TransactionCallback _sentCallback = nullptr;
    void *_sentContext = nullptr;
    TransactionCallback _completeCallback = nullptr;
    void *_completeContext = nullptr;
};

namespace __LocalUpgradeHandler {

// Carries the process checker's judgement on ZeloDepot to its owner's callback, and stops the
// checker when it goes.
class LocalUpgradeDaemonChecker final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LocalUpgradeDaemonChecker)

public:
    using Callback = void (*)(void *context, bool running);

    LocalUpgradeDaemonChecker(ProcessChecker *checker, Callback callback, void *context);
    ~LocalUpgradeDaemonChecker() override;

    int start(const QString &imageName, int seconds);
    bool isRunning() const;

public Q_SLOTS:
    void onLocalUpgrdeDaemonStateChanged(bool running);

private:
    ProcessChecker *const _checker;
    const Callback _callback;
    void *const _context;
};

} // namespace __LocalUpgradeHandler
