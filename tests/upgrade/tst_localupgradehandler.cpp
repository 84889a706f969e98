/*
 * Exercises the client model of local upgrades from the outside: most cases give
 * LocalUpgradeHandler a scripted requester that only records requests, and the last two connect it
 * through the real requester to a simulated server. In the scripted cases a test waits until a
 * request is recorded and then feeds the answer into Handler::_reply itself, so it controls the
 * order in which answers arrive. Whether the server counts as running comes from a fake process
 * lister behind a ProcessChecker, or from a direct call to onDaemonStateChanged. Results come back
 * through callbacks and recording delegates that write into lists on the test object, which init()
 * empties before each case.
 */
#include <algorithm>
#include "upgrade/localupgradehandler.h"

#include "core/mysetting.h"
#include "core/processchecker.h"
#include "localupgrade/localupgradecertificate.h"
#include "localupgrade/localupgradefolder.h"
#include "localupgrade/localupgradehelperfunc.h"
#include "peers/localupgrade/simulatedlocalupgradeserver.h"
#include "transport/rest/restfulapi.h"
#include "upgrade/localupgradedaemonrequester.h"
#include "upgrade/localupgradestatefront.h"
#include "upgrade/support/fakelister.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>

using Handler = LocalUpgradeHandler;
using Status = LocalUpgradeStatusEntry;
using Server = SimulatedLocalUpgradeServer;

namespace {

// Upper bound in milliseconds for the QTRY macros. They return as soon as their condition holds,
// so the large value costs time only when a check fails.
constexpr int Wait = 10000;
// Request codes as Handler::_reply takes them. replyLast passes them straight through, so they
// must agree with the codes the handler itself uses.
constexpr int Start = 195, Stop = 196, Clear = 197, StatusOf = 198, TaskList = 199;

// Records what the handler sends; the test answers through Handler::_reply.
class ScriptedRequester final : public __LocalUpgradeHandler::LocalUpgradeDaemonRequester
{
public:
    // One recorded request. A field stays empty where the request has no such value: a task list
    // has neither id, and a start records only the task id.
    struct Call
    {
        int code = 0;
        QString taskId;
        QString entryId;
    };

    // Each call is appended, even for an address that is already set, so a test can tell "set
    // again" from "left alone".
    void setDaemonAddress(const QString &host, int port) override { addresses.append(host + ':' + QString::number(port)); }
    void requestStart(const QByteArray &xml) override
    {
        // The id is read back out of the XML, so the record shows what the request body carries,
        // not what the test passed in.
        LocalUpgradeTaskEntry task;
        LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskEntry(xml, task);
        calls.append({Start, task.task_id, {}});
    }
    void requestStop(const QString &t, const QString &e) override { calls.append({Stop, t, e}); }
    void requestClear(const QString &t, const QString &e) override { calls.append({Clear, t, e}); }
    void requestStatus(const QString &t, const QString &e) override { calls.append({StatusOf, t, e}); }
    void requestTaskList() override { calls.append({TaskList, {}, {}}); }

    // Counts since the requester was made; an answer does not lower the number. Tests therefore
    // compare with an earlier count or with _statusAnswered. The cast to int keeps both sides of
    // QCOMPARE the same type.
    int count(int code) const
    {
        return int(std::count_if(calls.cbegin(), calls.cend(), [code](const Call &c) { return c.code == code; }));
    }

    QList<Call> calls;
    QStringList addresses;
};

// The page's row of one entry: what reached it, in order.
class RecordingDelegate final : public LocalUpgradeEntryUpdateDelegate
{
public:
    explicit RecordingDelegate(QStringList *events)
        : _events(events)
    {
    }
    void update(const LocalUpgradeEntry *entry) override
    {
        // The interface hands over the base type. The cast holds only as long as the handler
        // passes its status entries here.
        const auto *status = static_cast<const LocalUpgradeStatusEntry *>(entry);
        states.append(status->upgrade_state);
        errors.append(status->upgrade_error);
        // The shared event list is optional; with a null pointer only the per-row lists are
        // filled.
        if (_events)
            _events->append(QStringLiteral("update ") + entry->entry_id);
    }
    // Only raises a flag. The test's own shared pointer in _delegates keeps the object alive, so
    // the flag can be read after the handler has let go of the row.
    void dispose() override { disposed = true; }

    QList<int> states;
    QList<int> errors;
    bool disposed = false;

private:
    // Not owned. It points to the test object's _events, which must outlive the delegate.
    QStringList *_events;
};

// Builds a task with fresh ids, so two tasks in one case never collide. With 0 entries it still
// has a valid id, which errorResetsTheModel uses as the id of a task the handler does not hold.
LocalUpgradeTaskEntry makeTask(int entries)
{
    LocalUpgradeTaskEntry task;
    task.task_id = QUuid::createUuid().toString(QUuid::WithBraces);
    task.task_name = QStringLiteral("Lobby panels");
    task.source_url = QStringLiteral("/srv/tmp/ZB-3.3.7");
    for (int i = 0; i < entries; ++i) {
        LocalUpgradeEntry entry;
        entry.task_id = task.task_id;
        entry.entry_id = QUuid::createUuid().toString(QUuid::WithBraces);
        // Each entry gets its own loopback address and device id: i = 0 ends in .2, and i = 49,
        // the last of the largest task used here, ends in .51.
        entry.device_ip = QStringLiteral("127.0.0.%1").arg(i + 2);
        entry.device_id = QStringLiteral("ZB00000000%1").arg(i);
        entry.device_model_name = QStringLiteral("ZeloBeam Room");
        entry.source_url = task.source_url;
        task.entry_list.append(entry);
    }
    return task;
}

// Builds the body of a status answer for all entries of the task. States are matched to entries by
// position, and value() yields 0 for an entry beyond the end of the list.
QByteArray statusXml(const LocalUpgradeTaskEntry &task, const QList<int> &states)
{
    LocalUpgradeTaskStatusEntry status;
    // Assigning through the base reference copies only the fields both types share. The entry list
    // is of another type and is filled in the loop.
    static_cast<__LocalUpgradeTaskEntry &>(status) = task;
    for (qsizetype i = 0; i < task.entry_list.size(); ++i) {
        LocalUpgradeStatusEntry entry;
        // Same base assignment for the entry: ids and device data come from the task, the upgrade
        // fields are set below.
        static_cast<LocalUpgradeEntry &>(entry) = task.entry_list.at(i);
        entry.upgrade_state = Status::UpgradeState(states.value(i));
        entry.total_packages = 1;
        entry.current_package_size = 3 << 20;
        // The transferred size has just two values: 0 before UpgradeStateUpgrading and the full 3
        // << 20 = 3145728 from there on. The comparison relies on the numeric order of the states.
        entry.current_package_transfered_size = entry.upgrade_state >= Status::UpgradeStateUpgrading ? 3 << 20 : 0;
        status.entry_list.append(entry);
    }
    return LocalUpgradeHelperFunc::localUpgradeStatusEntryToXmlData(status);
}

QByteArray idListXml(const QStringList &ids)
{
    return LocalUpgradeHelperFunc::taskIdListToXmlData(ids);
}

// Sets the port that the handler reads when a transaction starts. A null string removes the key,
// which is a different case from storing a value that is no number.
void writePort(const QString &value)
{
    QSettings settings(LocalUpgradeFolder::settingsFilePath(), QSettings::IniFormat);
    if (value.isNull())
        settings.remove(QStringLiteral("listener/port"));
    else
        settings.setValue(QStringLiteral("listener/port"), value);
    // Writes the file out now, so a reader that opens it next finds the new value.
    settings.sync();
}

} // namespace

// The client's model on a scripted requester, and the whole road against the simulated ZeloDepot.
class tst_LocalUpgradeHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void transactionMakesTheFirstTaskCurrentAndPolls();
    void acceptedStartAddsTheTaskAndCallsBackInOrder();
    void updatesReachDelegatesOnChangeUntilTheTaskFinishes();
    void requestsAreRefusedWhileATaskListIsOpen();
    void clearRemovesTheTask();
    void statusFromBeforeARetryIsDropped();
    void closingTheWindowResetsTheClient();
    void errorResetsTheModel_data();
    void errorResetsTheModel();
    void serverGoneWithQueuedUpdatesResynchronises();
    void transactionGivesUpAfterFourRefusedAttempts();
    void portFromTheSettingsFile_data();
    void portFromTheSettingsFile();
    void launchStartsTheProgramOnceWithoutArguments();
    void launchRefusesMissingProgramAndRunningServer();
    void taskRunsAgainstTheSimulatedServer();
    void replacedCertificateIsRefusedByThePin();

private:
    void makeHandler(std::unique_ptr<__LocalUpgradeHandler::LocalUpgradeDaemonRequester> requester = nullptr);
    // The server is seen running and the transaction's task-list request answered with ids.
    void bringUp(const QStringList &ids);
    void replyLast(int code, int status, const QByteArray &body = QByteArray());
    // A handler with the real requester on the server, which the watch sees running.
    void connectTo(const Server &server);
    // Answers the oldest status request still open, once one has gone out.
    void answerStatus(const QByteArray &body);
    pLocalUpgradeEntryUpdateDelegate newDelegate(const QString &taskId, const QString &entryId);
    // Static because the handler takes a plain function pointer with a context. The context is the
    // test object that makeHandler passes in.
    static pLocalUpgradeEntryUpdateDelegate factory(void *context, const QString &taskId, const QString &entryId)
    {
        return static_cast<tst_LocalUpgradeHandler *>(context)->newDelegate(taskId, entryId);
    }

    std::shared_ptr<FakeLister> _lister;
    // The handler holds a raw pointer to this checker, so it has to be destroyed after _handler.
    std::unique_ptr<ProcessChecker> _checker;
    std::unique_ptr<Handler> _handler;
    // Not owned: the handler owns the requester. It is null in the cases that run on the real
    // requester, so bringUp, answerStatus and count() checks do not apply there.
    ScriptedRequester *_requester = nullptr;
    // Latest delegate by entry id. If the handler asks for a delegate for the same entry again,
    // the new one replaces the old one here.
    QHash<QString, QSharedPointer<RecordingDelegate>> _delegates;
    // Delegate updates, "changed" notices and some result callbacks share this one list, so that
    // their relative order can be checked.
    QStringList _events;
    QList<bool> _serviceStates;
    QStringList _completedTasks;
    int _transactionsComplete = 0;
    // Number of status requests answered through answerStatus. Answers given directly with
    // replyLast are not counted.
    int _statusAnswered = 0;
    // Lives as long as the test object, so a program file written by one case is still there for
    // the next unless init() removes it.
    QTemporaryDir _programFolder;
};

pLocalUpgradeEntryUpdateDelegate tst_LocalUpgradeHandler::newDelegate(const QString &, const QString &entryId)
{
    auto delegate = QSharedPointer<RecordingDelegate>::create(&_events);
    _delegates.insert(entryId, delegate);
    return delegate;
}

void tst_LocalUpgradeHandler::initTestCase()
{
    // Proxy settings from the surrounding environment could divert requests of the real requester,
    // which must reach the simulated server on the local host directly.
    for (const char *name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
}

void tst_LocalUpgradeHandler::connectTo(const Server &server)
{
    auto requester = std::make_unique<_LocalUpgradeDaemonRequester>();
    // Taken before ownership moves into the handler, because the reply callback can be set only
    // once the handler exists.
    _LocalUpgradeDaemonRequester *raw = requester.get();
    makeHandler(std::move(requester));
    // Joins the real requester to the same _reply entry point that the scripted cases call by
    // hand.
    raw->setReplyCallback({&CallbackAdapters::forward<&Handler::_reply, int, int, QByteArray *>, _handler.get()});
    // The port must be in the file before the server is seen running, since that event starts the
    // transaction that reads it.
    writePort(QString::number(server.port()));
    _lister->setRunning(true);
}

void tst_LocalUpgradeHandler::init()
{
    _lister = std::make_shared<FakeLister>();
    // One check "second" is 20 ms, so the watch sees changes at once.
    _checker = std::make_unique<ProcessChecker>(_lister, 20);
    _delegates.clear();
    _events.clear();
    _serviceStates.clear();
    _completedTasks.clear();
    _transactionsComplete = 0;
    _statusAnswered = 0;
    // Without this, a port written by an earlier case would move the address in the next one.
    QFile::remove(LocalUpgradeFolder::settingsFilePath());
    // Leaves no program to launch; cases that need one write their own.
    QFile::remove(_programFolder.filePath(QStringLiteral("ZeloDepot")));
}

void tst_LocalUpgradeHandler::cleanup()
{
    // The handler goes first because it still points to the checker. The requester dies with it,
    // so the raw pointer is cleared too.
    _handler.reset();
    _checker.reset();
    _requester = nullptr;
}

// Creates the handler with short delays and hooks its callbacks to the recording lists. Without an
// argument it installs a ScriptedRequester and remembers it in _requester.
void tst_LocalUpgradeHandler::makeHandler(std::unique_ptr<__LocalUpgradeHandler::LocalUpgradeDaemonRequester> requester)
{
    if (!requester) {
        auto scripted = std::make_unique<ScriptedRequester>();
        _requester = scripted.get();
        requester = std::move(scripted);
    }
    Handler::Options options;
    options.programFolder = _programFolder.path();
    options.processChecker = _checker.get();
    // One unit here is the checker's shortened second, so 1 means a check every 20 ms. Status
    // polls then follow every 40 ms.
    options.watchSeconds = 1;
    options.pollMs = 40;
    options.transactionDelayMs = 10;
    options.retryDelayMs = 10;
    _handler = std::make_unique<Handler>(std::move(requester), options);
    _handler->setEntryUpdateDelegateFactory(&tst_LocalUpgradeHandler::factory, this);
    // The callbacks are lambdas without captures, so that they convert to plain function pointers;
    // the test object travels as the context.
    _handler->setServiceStateCallback([](void *c, bool running) { static_cast<tst_LocalUpgradeHandler *>(c)->_serviceStates.append(running); }, this);
    _handler->setTaskChangedCallback([](void *c) { static_cast<tst_LocalUpgradeHandler *>(c)->_events.append(QStringLiteral("changed")); }, this);
    _handler->setTaskCompleteCallback([](void *c, const QString &id) { static_cast<tst_LocalUpgradeHandler *>(c)->_completedTasks.append(id); }, this);
    // Only the end of a transaction is counted; the first two callbacks are left out.
    _handler->setTransactionCallbacks(nullptr, nullptr,
                                      [](void *c) { ++static_cast<tst_LocalUpgradeHandler *>(c)->_transactionsComplete; }, this);
    // This is the first address a scripted requester records, which is why the expected lists in
    // portFromTheSettingsFile_data all begin with the default port.
    _handler->setDaemonAddress(QStringLiteral("127.0.0.1"), Handler::DefaultPort);
}

// With no ids the answer is 404, which means the server holds no task and closes the transaction.
// With ids the transaction stays open until the first status is answered. By default a failed
// check returns only from this helper, and the calling test goes on.
void tst_LocalUpgradeHandler::bringUp(const QStringList &ids)
{
    makeHandler();
    _lister->setRunning(true);
    QTRY_VERIFY_WITH_TIMEOUT(_handler->isServiceRunning(), Wait);
    QTRY_COMPARE_WITH_TIMEOUT(_requester->count(TaskList), 1, Wait);
    QVERIFY(_handler->isTransactioning());
    if (ids.isEmpty())
        replyLast(TaskList, Handler::StatusCodeNotFound);
    else
        replyLast(TaskList, Handler::StatusCodeOK, idListXml(ids));
}

// Feeds one answer into the handler. Only the code says which kind of request it belongs to; no
// task id is passed, so the handler has to match the answer to an open request itself.
void tst_LocalUpgradeHandler::replyLast(int code, int status, const QByteArray &body)
{
    // _reply takes a pointer to a non-const array, so it gets a copy.
    QByteArray copy = body;
    // Only a successful status or task list carries a body; every other answer passes null.
    const bool hasBody = status == Handler::StatusCodeOK && (code == StatusOf || code == TaskList);
    _handler->_reply(code, status, hasBody ? &copy : nullptr);
}

void tst_LocalUpgradeHandler::answerStatus(const QByteArray &body)
{
    // Waits until more status requests were recorded than answered. With 3 recorded and 2 answered
    // it passes at once, so a test that let polls pile up can answer several in a row.
    QTRY_VERIFY_WITH_TIMEOUT(_requester->count(StatusOf) > _statusAnswered, Wait);
    ++_statusAnswered;
    replyLast(StatusOf, Handler::StatusCodeOK, body);
}

void tst_LocalUpgradeHandler::transactionMakesTheFirstTaskCurrentAndPolls()
{
    const LocalUpgradeTaskEntry first = makeTask(1);
    const LocalUpgradeTaskEntry second = makeTask(1);
    // The order of the ids matters: the first becomes the current task, and the second is neither
    // polled nor loaded.
    bringUp({first.task_id, second.task_id});
    QCOMPARE(_handler->currentTaskId(), first.task_id);
    QTRY_COMPARE_WITH_TIMEOUT(_events, QStringList{QStringLiteral("changed")}, Wait);

    // One status request at once, then one per poll period, all for the current task.
    QTRY_VERIFY_WITH_TIMEOUT(_requester->count(StatusOf) >= 3, Wait);
    for (const ScriptedRequester::Call &call : std::as_const(_requester->calls)) {
        if (call.code == StatusOf)
            QCOMPARE(call.taskId, first.task_id);
    }
    // Three polls went out unanswered, yet the transaction is still open: the answer ends it, not
    // the request.
    QVERIFY(_handler->isTransactioning());
    answerStatus(statusXml(first, {Status::UpgradeStateUploading}));
    QVERIFY(!_handler->isTransactioning());
    QTRY_COMPARE_WITH_TIMEOUT(_transactionsComplete, 1, Wait);
    // entryCount() counts tasks, not rows: a task with two entries also gives 1.
    QCOMPARE(_handler->entryCount(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(int(_handler->getStatusEntry(first.task_id, first.entry_list[0].entry_id).upgrade_state),
                              int(Status::UpgradeStateUploading), Wait);
}

void tst_LocalUpgradeHandler::acceptedStartAddsTheTaskAndCallsBackInOrder()
{
    bringUp({});
    QTRY_COMPARE_WITH_TIMEOUT(_transactionsComplete, 1, Wait);
    const LocalUpgradeTaskEntry task = makeTask(2);
    // A task without an id or entries is refused with a null result.
    QVERIFY(!_handler->requestStartTask(LocalUpgradeTaskEntry()));

    Handler::pResult result = _handler->requestStartTask(task);
    QVERIFY(result);
    // The result can be filled in after the request has returned, because nothing answers it
    // before replyLast is called.
    result->tag = 42;
    result->context = &_events;
    result->callback = [](void *c, int status, quintptr tag) {
        static_cast<QStringList *>(c)->append(QStringLiteral("result %1 %2").arg(status).arg(tag));
    };
    replyLast(Start, Handler::StatusCodeOK);
    QCOMPARE(_handler->currentTaskId(), task.task_id);
    QTRY_VERIFY_WITH_TIMEOUT(_events.contains(QStringLiteral("changed")), Wait);
    // The text is status, then tag: StatusCodeOK is 0 and the tag is the 42 set above. The
    // caller's own callback has to run before the general "changed" notice.
    QCOMPARE(_events.first(), QStringLiteral("result 0 42"));
    QCOMPARE(_events.at(1), QStringLiteral("changed"));
    // The rows come from the started task itself; no status has been answered yet.
    QCOMPARE(_handler->getTaskStatus(task.task_id).entry_list.size(), 2);
    // Polling began for the new task.
    QTRY_VERIFY_WITH_TIMEOUT(_requester->count(StatusOf) >= 1, Wait);
    QVERIFY(_handler->isStatusMonitoring());

    // A second start of the same task keeps its rows and begins them again.
    answerStatus(statusXml(task, {Status::UpgradeStateUploading, Status::UpgradeStatePending}));
    QTRY_COMPARE_WITH_TIMEOUT(int(_handler->getStatusEntry(task.task_id, task.entry_list[0].entry_id).upgrade_state),
                              int(Status::UpgradeStateUploading), Wait);
    // Kept to show that the restart reuses the row's delegate and does not ask the factory for a
    // new one.
    const auto delegate = _delegates.value(task.entry_list[0].entry_id);
    QVERIFY(_handler->requestStartTask(task));
    replyLast(Start, Handler::StatusCodeOK);
    // Read without running the event loop in between, so the row must be reset within the handling
    // of the start answer.
    QCOMPARE(_handler->getStatusEntry(task.task_id, task.entry_list[0].entry_id).upgrade_state, Status::UpgradeStateNone);
    QCOMPARE(_handler->getStatusEntry(task.task_id, task.entry_list[0].entry_id).delegate, delegate);
    QCOMPARE(_handler->entryCount(), 1);
}

void tst_LocalUpgradeHandler::updatesReachDelegatesOnChangeUntilTheTaskFinishes()
{
    // The states are given as plain numbers. An entry is still running at 1, 2 and 3, and has
    // ended at 4, 5 and 6.
    const LocalUpgradeTaskEntry task = makeTask(3);
    bringUp({task.task_id});
    QTRY_VERIFY_WITH_TIMEOUT(_requester->count(StatusOf) >= 1, Wait);
    const QString a = task.entry_list[0].entry_id, b = task.entry_list[1].entry_id, c = task.entry_list[2].entry_id;

    answerStatus(statusXml(task, {1, 2, 2}));
    // Waits for the last entry and later checks the others without waiting, which relies on
    // updates being delivered in list order.
    QTRY_COMPARE_WITH_TIMEOUT(_delegates.value(c)->states, QList<int>{2}, Wait);
    // The same status again changes nothing a row could show.
    answerStatus(statusXml(task, {1, 2, 2}));
    // Ends a and b while c goes on, so the task as a whole is not finished yet.
    answerStatus(statusXml(task, {5, 4, 3}));
    // The newer status supersedes the one still queued.
    QCOMPARE(_handler->queuedUpdateCount(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(_delegates.value(c)->states, (QList<int>{2, 3}), Wait);
    QCOMPARE(_delegates.value(a)->states, (QList<int>{1, 5}));
    QCOMPARE(_delegates.value(b)->states, (QList<int>{2, 4}));
    QVERIFY(_completedTasks.isEmpty());
    QVERIFY(!_handler->isTaskFinished(task.task_id));

    // A finished entry never changes again, and the last one to finish completes the task.
    answerStatus(statusXml(task, {2, 2, 6}));
    QTRY_COMPARE_WITH_TIMEOUT(_completedTasks, QStringList{task.task_id}, Wait);
    // The 2 sent for this entry came after its 5, so it is not passed on.
    QCOMPARE(_delegates.value(a)->states, (QList<int>{1, 5}));
    QCOMPARE(_delegates.value(c)->states, (QList<int>{2, 3, 6}));
    QVERIFY(_handler->isTaskFinished(task.task_id));
    QVERIFY(!_handler->isStatusMonitoring());
    // An unknown task is reported as not finished, although it has no entry that is still running.
    QVERIFY(!_handler->isTaskFinished(QStringLiteral("{not-held}")));
}

void tst_LocalUpgradeHandler::requestsAreRefusedWhileATaskListIsOpen()
{
    makeHandler();
    QVERIFY(!_handler->requestRetrieveTaskIdList()); // not running yet
    _lister->setRunning(true);
    // Nobody asked for this list: the handler sends the request itself once it sees the server
    // running.
    QTRY_COMPARE_WITH_TIMEOUT(_requester->count(TaskList), 1, Wait);
    const LocalUpgradeTaskEntry task = makeTask(1);
    QVERIFY(!_handler->requestStartTask(task));
    QVERIFY(!_handler->requestStopTask(task.task_id, QString()));
    QVERIFY(!_handler->requestClearTask(task.task_id, QString()));
    QVERIFY(!_handler->requestRetriveTaskStatus(task.task_id, QString()));
    // The open list blocks every kind of request, a second list included.
    QVERIFY(!_handler->requestRetrieveTaskIdList());
    replyLast(TaskList, Handler::StatusCodeNotFound);
    // Accepted although the handler does not hold this task; only an empty task id is refused, as
    // the next check shows.
    QVERIFY(_handler->requestStopTask(task.task_id, QString()));
    QVERIFY(!_handler->requestStopTask(QString(), QString()));
}

void tst_LocalUpgradeHandler::clearRemovesTheTask()
{
    const LocalUpgradeTaskEntry task = makeTask(2);
    bringUp({task.task_id});
    QTRY_VERIFY_WITH_TIMEOUT(_requester->count(StatusOf) >= 1, Wait);
    answerStatus(statusXml(task, {4, 4}));
    QTRY_COMPARE_WITH_TIMEOUT(_completedTasks.size(), 1, Wait);
    // Drops the earlier notices, so that the comparison below proves exactly one "changed" from
    // the clearing.
    _events.clear();

    // Clearing one entry leaves the task; clearing the task removes it and its rows.
    QVERIFY(_handler->requestClearTask(task.task_id, task.entry_list[0].entry_id));
    replyLast(Clear, Handler::StatusCodeOK);
    QCOMPARE(_handler->entryCount(), 1);
    // A status request still on its way while the task is cleared.
    const int statusRequests = _requester->count(StatusOf);
    // Polling stopped when the task completed, so the late request has to be made by hand.
    _handler->requestCurrentTaskStatus();
    QCOMPARE(_requester->count(StatusOf), statusRequests + 1);
    QVERIFY(_handler->requestClearTask(task.task_id, QString()));
    replyLast(Clear, Handler::StatusCodeOK);
    QCOMPARE(_handler->entryCount(), 0);
    // For a task it does not hold, getTaskStatus returns an empty entry, recognisable by its empty
    // id.
    QVERIFY(_handler->getTaskStatus(task.task_id).task_id.isEmpty());
    // This is the entry that was not cleared on its own, so only the clearing of the whole task
    // can have disposed it.
    QVERIFY(_delegates.value(task.entry_list[1].entry_id)->disposed);
    QTRY_COMPARE_WITH_TIMEOUT(_events, QStringList{QStringLiteral("changed")}, Wait);

    // Its answer brings nothing of the task back: no rows, and no second completion, which would
    // put the page back into the task's view.
    replyLast(StatusOf, Handler::StatusCodeOK, statusXml(task, {4, 4}));
    QCOMPARE(_handler->entryCount(), 0);
    QVERIFY(_handler->getTaskStatus(task.task_id).task_id.isEmpty());
    // qWaitFor runs the event loop for up to 200 ms, five poll periods, and returns false if no
    // second completion comes. A plain check would miss a callback that is still queued.
    QVERIFY(!QTest::qWaitFor([this] { return _completedTasks.size() > 1; }, 200));
}

// A status asked before the retry of an ended entry was answered tells of the entry as it was:
// the retried row stays begun and the task is not reported complete a second time.
void tst_LocalUpgradeHandler::statusFromBeforeARetryIsDropped()
{
    const LocalUpgradeTaskEntry task = makeTask(2);
    bringUp({task.task_id});
    answerStatus(statusXml(task, {4, 4}));
    QTRY_COMPARE_WITH_TIMEOUT(_completedTasks.size(), 1, Wait);

    // Must go out before the retry is answered; that order is what makes its answer outdated.
    _handler->requestCurrentTaskStatus();
    LocalUpgradeTaskEntry retry = task;
    // The retry names one of the two entries under the same task id; the other one stays finished.
    retry.entry_list = {task.entry_list[0]};
    QVERIFY(_handler->requestStartTask(retry));
    replyLast(Start, Handler::StatusCodeOK);
    // If these states were applied, the retried row would count as finished again and the task
    // would complete a second time.
    replyLast(StatusOf, Handler::StatusCodeOK, statusXml(task, {4, 4}));
    QTRY_VERIFY_WITH_TIMEOUT(_handler->isStatusMonitoring(), Wait);
    QVERIFY(!LocalUpgradeHelperFunc::isEntryFinished(_handler->getStatusEntry(task.task_id, task.entry_list[0].entry_id)));
    QVERIFY(!QTest::qWaitFor([this] { return _completedTasks.size() > 1; }, 200));
}

// The main window knows the client only as the installed state provider: the tool bar reads the
// task through it, and closing the window resets it, which disposes every delegate.
void tst_LocalUpgradeHandler::closingTheWindowResetsTheClient()
{
    const LocalUpgradeTaskEntry task = makeTask(1);
    bringUp({task.task_id});
    answerStatus(statusXml(task, {Status::UpgradeStateUploading}));
    QCOMPARE(_handler->entryCount(), 1);

    // Lives on the stack, so it has to be uninstalled before the function ends.
    LocalUpgradeStateFront front(_handler.get());
    LocalUpgradeStateProvider::install(&front);
    // The calls go through the installed pointer, the same way the window reaches the client.
    LocalUpgradeStateProvider *installed = LocalUpgradeStateProvider::installed();
    QCOMPARE(installed->entryCount(), 1);
    QCOMPARE(installed->currentTaskId(), task.task_id);
    QVERIFY(!installed->isTaskFinished(task.task_id));
    installed->reset();
    LocalUpgradeStateProvider::install(nullptr);
    QCOMPARE(_handler->entryCount(), 0);
    QVERIFY(_handler->currentTaskId().isEmpty());
    for (const LocalUpgradeEntry &entry : task.entry_list)
        QVERIFY(_delegates.value(entry.entry_id)->disposed);
}

void tst_LocalUpgradeHandler::errorResetsTheModel_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("status");
    // Whether the model must be empty after the answer: no task, no current id and the delegates
    // disposed.
    QTest::addColumn<bool>("resets");

    QTest::newRow("status 500") << StatusOf << int(Handler::StatusCodeServerError) << true;
    QTest::newRow("status time-out") << StatusOf << int(Handler::StatusCodeTimeout) << true;
    // A 404 concerns the one task or entry asked for, so it does not empty the model, unlike a
    // server error, a time-out or a 401.
    QTest::newRow("status 404 keeps the task") << StatusOf << int(Handler::StatusCodeNotFound) << false;
    QTest::newRow("stop 401") << Stop << int(Handler::StatusCodeUnauthorized) << true;
    QTest::newRow("stop 404 is only logged") << Stop << int(Handler::StatusCodeNotFound) << false;
    QTest::newRow("start 500") << Start << int(Handler::StatusCodeServerError) << true;
    // For the task list a 404 means that the server holds nothing, so the client lets go of its
    // task as well.
    QTest::newRow("task list 404") << TaskList << int(Handler::StatusCodeNotFound) << true;
    // -1 is no status code but a marker: the answer is OK, with a list that is cut short.
    QTest::newRow("task list unreadable") << TaskList << -1 << false;
}

void tst_LocalUpgradeHandler::errorResetsTheModel()
{
    QFETCH(int, code);
    QFETCH(int, status);
    QFETCH(bool, resets);

    const LocalUpgradeTaskEntry task = makeTask(2);
    bringUp({task.task_id});
    QTRY_VERIFY_WITH_TIMEOUT(_requester->count(StatusOf) >= 1, Wait);
    answerStatus(statusXml(task, {2, 2}));
    // Waits for the last row's first update, so that the delegates read below are sure to exist.
    QTRY_VERIFY_WITH_TIMEOUT(!_delegates.value(task.entry_list[1].entry_id)->states.isEmpty(), Wait);

    Handler::pResult result;
    switch (code) {
    // Starts a different task, so that the reset is seen on the one already held.
    case Start: result = _handler->requestStartTask(makeTask(1)); break;
    case Stop: result = _handler->requestStopTask(task.task_id, QString()); break;
    case StatusOf: result = _handler->requestRetriveTaskStatus(task.task_id, QString()); break;
    case TaskList: result = _handler->requestRetrieveTaskIdList(); break;
    }
    QVERIFY(result);
    // Means that the callback has not run. It is a value no row expects, the -1 marker included.
    int seen = -2;
    result->context = &seen;
    result->callback = [](void *c, int s, quintptr) { *static_cast<int *>(c) = s; };
    // Polls went out before this request; each answer goes to the oldest open one.
    const int open = code == StatusOf ? _requester->count(StatusOf) - _statusAnswered : 1;
    // With 5 status requests recorded and 1 answered, 4 are open and the one made above is the
    // last of them, so up to 4 answers are needed. The loop stops as soon as the callback has run.
    for (int i = 0; i < open && seen == -2; ++i) {
        // Cutting off the last 12 bytes leaves XML without a complete end. Its first id is the
        // held task, but nothing of the list may be used.
        if (status < 0)
            replyLast(code, Handler::StatusCodeOK, idListXml({task.task_id, makeTask(0).task_id}).chopped(12));
        else
            replyLast(code, status);
    }
    // A body that cannot be read reaches the caller as an internal error, although the transport
    // status was OK.
    QCOMPARE(seen, status < 0 ? int(Handler::StatusCodeInternalErorr) : status);
    QCOMPARE(_handler->entryCount(), resets ? 0 : 1);
    QCOMPARE(_handler->currentTaskId().isEmpty(), resets);
    QCOMPARE(_delegates.value(task.entry_list[0].entry_id)->disposed, resets);
    if (resets)
        QVERIFY(!_handler->isStatusMonitoring());
}

void tst_LocalUpgradeHandler::serverGoneWithQueuedUpdatesResynchronises()
{
    const LocalUpgradeTaskEntry task = makeTask(50);
    bringUp({task.task_id});
    QTRY_VERIFY_WITH_TIMEOUT(_requester->count(StatusOf) >= 1, Wait);
    // Fifty entries give a queue long enough that updates are still waiting when the server goes
    // away.
    answerStatus(statusXml(task, QList<int>(50, 2)));
    // The server goes away before the queue has drained...
    _handler->onDaemonStateChanged(false);
    // The true comes from bringUp; the false must be reported at once, without waiting for the
    // next check.
    QCOMPARE(_serviceStates, (QList<bool>{true, false}));
    QCOMPARE(_handler->getTaskStatus(task.task_id).entry_list.size(), 0);
    QVERIFY(_handler->currentTaskId().isEmpty());
    // ...and comes back: the new transaction's task-list request goes out, and the task returns.
    const int asked = _requester->count(TaskList);
    _handler->onDaemonStateChanged(true);
    // Leftover updates of the old model must not keep the new transaction from sending its
    // request.
    QTRY_COMPARE_WITH_TIMEOUT(_requester->count(TaskList), asked + 1, Wait);
    replyLast(TaskList, Handler::StatusCodeOK, idListXml({task.task_id}));
    QCOMPARE(_handler->currentTaskId(), task.task_id);
    // Polls from before the break were never answered, so answerStatus alone would pass at once.
    // Waiting for a count above this one makes sure that the new polling has begun.
    const int polled = _requester->count(StatusOf);
    QTRY_VERIFY_WITH_TIMEOUT(_requester->count(StatusOf) > polled, Wait);
    answerStatus(statusXml(task, QList<int>(50, 4)));
    // Exactly one completion: all 50 entries end in a single answer, and nothing is reported from
    // before the break.
    QTRY_COMPARE_WITH_TIMEOUT(_completedTasks, QStringList{task.task_id}, Wait);
}

void tst_LocalUpgradeHandler::transactionGivesUpAfterFourRefusedAttempts()
{
    // A stand-in that starts but never shows in the process list.
    const QString program = _programFolder.filePath(QStringLiteral("ZeloDepot"));
    QFile file(program);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    // Without the execute permission launchService would refuse, as
    // launchRefusesMissingProgramAndRunningServer shows.
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    makeHandler();

    QVERIFY(_handler->launchService());
    // The transaction opens with the launch, before the server has been seen.
    QVERIFY(_handler->isTransactioning());
    QTRY_COMPARE_WITH_TIMEOUT(_transactionsComplete, 1, Wait);
    QVERIFY(!_handler->isTransactioning());
    // No list is asked for as long as the server was not seen running; the transaction ends on its
    // own after its retries.
    QCOMPARE(_requester->count(TaskList), 0);
}

void tst_LocalUpgradeHandler::portFromTheSettingsFile_data()
{
    // The ports are written one after the other. The addresses are the complete record, beginning
    // with the one makeHandler sets.
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QStringList>("addresses");

    const QString first = QStringLiteral("127.0.0.1:8081");
    QTest::newRow("default stays") << QStringList{QStringLiteral("8081")} << QStringList{first};
    // Moving away and back gives three records, because each real change is set once.
    QTest::newRow("moved, and back to the default")
        << QStringList{QStringLiteral("8082"), QStringLiteral("8081")}
        << QStringList{first, QStringLiteral("127.0.0.1:8082"), first};
    // The second 8090 adds nothing: two writes, but one new record.
    QTest::newRow("same port is not set again")
        << QStringList{QStringLiteral("8090"), QStringLiteral("8090")} << QStringList{first, QStringLiteral("127.0.0.1:8090")};
    // A value that is not a usable port leaves the address as it was; this row and the two after
    // it cover zero, too large and not a number.
    QTest::newRow("zero") << QStringList{QStringLiteral("0")} << QStringList{first};
    QTest::newRow("out of range") << QStringList{QStringLiteral("70000")} << QStringList{first};
    QTest::newRow("garbage") << QStringList{QStringLiteral("eighty")} << QStringList{first};
    // The null string makes writePort remove the key.
    QTest::newRow("missing key") << QStringList{QString()} << QStringList{first};
}

void tst_LocalUpgradeHandler::portFromTheSettingsFile()
{
    QFETCH(QStringList, ports);
    QFETCH(QStringList, addresses);

    makeHandler();
    _lister->setRunning(true);
    QTRY_COMPARE_WITH_TIMEOUT(_requester->count(TaskList), 1, Wait);
    replyLast(TaskList, Handler::StatusCodeNotFound);
    for (const QString &port : std::as_const(ports)) {
        writePort(port);
        const int asked = _requester->count(TaskList);
        // Reports the server as running again, without a stop in between. That opens a new
        // transaction, in which the port is read.
        _handler->onDaemonStateChanged(true);
        // Once the list request is out, the port has been read, so the next one may be written.
        QTRY_COMPARE_WITH_TIMEOUT(_requester->count(TaskList), asked + 1, Wait);
        // Closes the transaction; while a list is open the next request would be refused.
        replyLast(TaskList, Handler::StatusCodeNotFound);
    }
    QCOMPARE(_requester->addresses, addresses);
}

void tst_LocalUpgradeHandler::launchStartsTheProgramOnceWithoutArguments()
{
    // With neither key files nor a stored pin, what is checked below must come from this launch.
    QDir(LocalUpgradeFolder::sslFolderPath()).removeRecursively();
    MySetting::getInstance()->set(QLatin1String(RESTfulAPI::LocalUpgradeServerPinKey), QString());
    // The stand-in notes how many arguments each start had.
    const QString marker = _programFolder.filePath(QStringLiteral("starts"));
    const QString program = _programFolder.filePath(QStringLiteral("ZeloDepot"));
    QFile file(program);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // $# is the number of arguments, and >> appends, so each start adds one line: a single start
    // without arguments gives exactly "0\n".
    file.write("#!/bin/sh\necho \"$#\" >> '" + marker.toLocal8Bit() + "'\n");
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    makeHandler();

    QVERIFY(_handler->launchService());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), Wait);
    QFile starts(marker);
    QVERIFY(starts.open(QIODevice::ReadOnly));
    QCOMPARE(starts.readAll(), QByteArray("0\n"));

    // The server's identity was made, private, and pinned.
    const QFileInfo key(LocalUpgradeFolder::sslKeyFilePath());
    QVERIFY(key.isFile());
    // Masks out the owner's bits: none of the four read and write permissions for group and others
    // may be set.
    QCOMPARE(key.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
    QCOMPARE(QFileInfo(LocalUpgradeFolder::sslFolderPath()).permissions() & (QFile::ExeOther | QFile::ReadOther),
             QFile::Permissions());
    // The stored pin has to belong to the certificate that is now on disk.
    QCOMPARE(MySetting::getInstance()->get(QLatin1String(RESTfulAPI::LocalUpgradeServerPinKey), QString()),
             QString::fromLatin1(LocalUpgradeCertificate::publicKeyPin()));

    // Seen running, it is not started again.
    _lister->setRunning(true);
    QTRY_VERIFY_WITH_TIMEOUT(_handler->isServiceRunning(), Wait);
    QVERIFY(!_handler->launchService());
    // Reads the same open file again from the start; a second launch would have added a second
    // line.
    QVERIFY(starts.seek(0));
    QCOMPARE(starts.readAll(), QByteArray("0\n"));
}

void tst_LocalUpgradeHandler::launchRefusesMissingProgramAndRunningServer()
{
    makeHandler();
    // init() has removed the program, so the folder has nothing to start.
    QVERIFY(!_handler->launchService()); // no program in the folder
    // A refused launch must not leave a transaction open, since no server would ever end it.
    QVERIFY(!_handler->isTransactioning());

    // Present but not executable.
    QFile file(_programFolder.filePath(QStringLiteral("ZeloDepot")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(!_handler->launchService());
    QVERIFY(!_handler->isTransactioning());

    // Another host is not watched at all.
    Handler::Options options;
    options.processChecker = _checker.get();
    // Shares the checker with _handler, so both could learn of the same running process.
    Handler remote(std::make_unique<ScriptedRequester>(), options);
    remote.setDaemonAddress(QStringLiteral("192.0.2.1"), 8081);
    _lister->setRunning(true);
    // Once _handler has seen the server, the shared check has taken place, so the negative result
    // for the remote handler means something.
    QTRY_VERIFY_WITH_TIMEOUT(_handler->isServiceRunning(), Wait);
    QVERIFY(!remote.isServiceRunning());
}

void tst_LocalUpgradeHandler::taskRunsAgainstTheSimulatedServer()
{
    // An earlier case may have stored a pin for another key pair. Emptying it lets the next line
    // pin the pair the server will use.
    MySetting::getInstance()->set(QLatin1String(RESTfulAPI::LocalUpgradeServerPinKey), QString());
    QVERIFY(Handler::_ensureServerIdentity());
    Server server(LocalUpgradeFolder::dataFolder());
    QVERIFY(server.listen());
    server.setAdvanceOnStatus(true);
    LocalUpgradeTaskEntry task = makeTask(3);
    // Only the middle device is scripted to fail, to show that one error neither stops the other
    // two nor keeps the task from completing.
    server.setScript(task.entry_list[1].device_id, Server::errorScript(Status::UpgradeErrorPasswordMismatch));

    connectTo(server);
    // The server holds no task yet: 404 closes the first transaction.
    QTRY_COMPARE_WITH_TIMEOUT(_transactionsComplete, 1, Wait);

    Handler::pResult result = _handler->requestStartTask(task);
    QVERIFY(result);
    // Must not start at 0, because that is the value of StatusCodeOK.
    int started = -1;
    result->context = &started;
    result->callback = [](void *c, int s, quintptr) { *static_cast<int *>(c) = s; };
    QTRY_COMPARE_WITH_TIMEOUT(started, int(Handler::StatusCodeOK), Wait);
    // An entry that ended in an error counts as finished, so the task still completes, and only
    // once.
    QTRY_COMPARE_WITH_TIMEOUT(_completedTasks, QStringList{task.task_id}, Wait);

    const auto failed = _delegates.value(task.entry_list[1].entry_id);
    QCOMPARE(failed->states.constLast(), int(Status::UpgradeStateError));
    QCOMPARE(failed->errors.constLast(), int(Status::UpgradeErrorPasswordMismatch));
    for (int i : {0, 2}) {
        const auto row = _delegates.value(task.entry_list[i].entry_id);
        QCOMPARE(row->states.constLast(), int(Status::UpgradeStateFinished));
        // Progress only goes forward: a newer status supersedes what is still queued, so a slow
        // pass may skip a state but never brings an earlier one back.
        QVERIFY(std::is_sorted(row->states.cbegin(), row->states.cend()));
    }

    // The server goes away: the page hears it within one check, and the model is empty.
    server.goAway();
    // Stopping the server alone is not noticed here as a state change; the lister has to stop
    // reporting the process.
    _lister->setRunning(false);
    QTRY_COMPARE_WITH_TIMEOUT(_serviceStates.constLast(), false, Wait);
    QCOMPARE(_handler->entryCount(), 0);
    QVERIFY(_delegates.value(task.entry_list[0].entry_id)->disposed);
}

void tst_LocalUpgradeHandler::replacedCertificateIsRefusedByThePin()
{
    QVERIFY(Handler::_ensureServerIdentity());
    // Read back after the identity was ensured, so it is either the pin stored just now or one
    // from an earlier case.
    const QString pin = MySetting::getInstance()->get(QLatin1String(RESTfulAPI::LocalUpgradeServerPinKey), QString());
    QVERIFY(!pin.isEmpty());
    // Someone puts another pair in place; the pin stays what ZeloDesk first trusted.
    QDir(LocalUpgradeFolder::sslFolderPath()).removeRecursively();
    // With the folder gone, ensure() has to make a new key pair, whose key no longer matches the
    // stored pin.
    QCOMPARE(LocalUpgradeCertificate::ensure(), LocalUpgradeCertificate::ResultGenerated);
    // Succeeds with the new pair in place, but must not replace a pin that is already stored.
    QVERIFY(Handler::_ensureServerIdentity());
    QCOMPARE(MySetting::getInstance()->get(QLatin1String(RESTfulAPI::LocalUpgradeServerPinKey), QString()), pin);

    // Started after the exchange, so it comes up with the pair that does not match the pin.
    Server server(LocalUpgradeFolder::dataFolder());
    QVERIFY(server.listen());
    connectTo(server);
    // A failed connection also has to close the transaction, or the page would wait for ever.
    QTRY_COMPARE_WITH_TIMEOUT(_transactionsComplete, 1, Wait);
    // The transaction ended on an error, and the server never saw a request with the credentials.
    for (const Server::Request &request : server.requests())
        QVERIFY(request.header("authorization").isEmpty());
    QVERIFY(_handler->currentTaskId().isEmpty());
}

// Runs the cases on an event loop without a GUI, so no display is needed. The moc output is
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_LocalUpgradeHandler)
#include "tst_localupgradehandler.moc"
