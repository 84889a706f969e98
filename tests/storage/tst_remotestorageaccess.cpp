/*
 * Drives a RemoteStorageAccess over real HTTPS requests and compares two views of the exchange:
 * what its callbacks reported to an Outcomes object, and what the simulated backend in the fixture
 * received and stored. A test queues work with login(), submit() or a read call, starts it with
 * sendRequest() on the context, and then runs the event loop until the expected number of reports
 * has come in. A return value of 0 from the queueing call means accepted, not succeeded; the
 * result of the exchange comes through the callbacks. Backend and users are built anew before a
 * test and torn down after it, so forced replies do not carry over.
 */
#include "support/backendfixture.h"

#include "storage/batchdescriptordata.h"
#include "storage/devicedata.h"
#include "storage/groupdata.h"
#include "storage/ownership.h"
#include "storage/remote/remotestorageaccess.h"
#include "storage/remote/restfulaccessctx.h"
#include "transport/rest/restfultracker.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <tuple>

namespace {

// Upper limit in milliseconds for one wait. The waits end as soon as their condition holds, so a
// passing test does not spend this time.
constexpr int Wait = 15000;
// Both the login in logIn() and the leak search in cleanup() use this constant, so a new value
// here keeps the two in step.
const QString password = QStringLiteral("pw-Quince-4711");

// What the callbacks of one access context reported.
struct Outcomes
{
    struct Read
    {
        int kind;
        QString attribute;
        int code;
    };
    struct Change
    {
        QStringList items; // type name and key text of each sent record
        // Runs parallel to items: codes.at(i) is the result of items.at(i).
        QList<int> codes;
    };

    QList<Read> reads;
    QList<Change> changes;

    // The context keeps the raw address of this object, so the Outcomes must neither move nor die
    // before the context does. The tests declare it ahead of the access object, which makes C++
    // destroy the access first.
    void attach(DataStorageAccess &access)
    {
        access.context()->setReadResultCallback({&Outcomes::onRead, this});
        access.context()->setChangeResultCallback({&Outcomes::onChange, this});
    }
    // Counts records, not callback calls, because one submit() may be reported in several parts.
    // The 300 users of largeUserBatchKeepsItsPath() come as 127 + 128 + 45, so waiting for a
    // number of records works however the batch was cut.
    int changedItems() const
    {
        int total = 0;
        for (const Change &change : changes)
            total += int(change.items.size());
        return total;
    }
    // Joins the codes in the order the parts were reported, so an index here runs across part
    // boundaries.
    QList<int> allCodes() const
    {
        QList<int> codes;
        for (const Change &change : changes)
            codes += change.codes;
        return codes;
    }

    // Static because the callback is a plain function pointer; the context argument is the this
    // pointer handed over in attach().
    static void onRead(void *context, const ReadRequest *request, int code)
    {
        static_cast<Outcomes *>(context)->reads.append({request->kind, request->attribute, code});
    }
    // Sent records and codes are turned into own strings and integers during the call, so nothing
    // recorded here depends on the two lists after it returns.
    static void onChange(void *context, QList<DataSet> *sent, QList<int> *codes)
    {
        Change change;
        // as_const keeps the loop from detaching the implicitly shared list, which would copy it.
        for (const DataSet &item : std::as_const(*sent))
            change.items.append(item.data->typeName() + u':' + item.data->value(0));
        change.codes = *codes;
        static_cast<Outcomes *>(context)->changes.append(change);
    }
};

// Sets neither e_DN nor e_modified_time, so that deviceChangesTakeBackStoredNames() can tell that
// these values came from the reply.
QSharedPointer<DataObj> device(const QString &ip)
{
    auto record = QSharedPointer<DeviceData>::create();
    record->setValue(DeviceData::e_ip, ip);
    record->setValue(DeviceData::e_device_name, QStringLiteral("Room ") + ip);
    return record;
}

QSharedPointer<DataObj> group(const QString &name)
{
    auto record = QSharedPointer<GroupData>::create();
    record->setValue(GroupData::e_group_name, name);
    return record;
}

QSharedPointer<DataObj> user(const QString &name)
{
    auto record = QSharedPointer<UserData>::create();
    record->setValue(UserData::e_user_name, name);
    // The fixed prefix lets cleanup() find any of these credentials in the log with the single
    // search text "cred-".
    record->setValue(UserData::e_credential, QStringLiteral("cred-") + name);
    return record;
}

QList<DataSet> devices(int count, int opt = DataSet::e_createUpdate)
{
    QList<DataSet> list;
    for (int i = 0; i < count; ++i)
        list.append(DataSet{opt, device(QStringLiteral("10.1.%1.%2").arg(i / 250).arg(i % 250 + 1))});
    return list;
}

// Sets a user on the context without any exchange, so no login read shows up in the outcomes. The
// user has no token, which makes this fit only for tests whose replies are forced.
void signInLocally(RemoteStorageAccess &access)
{
    UserData alice;
    alice.setValue(UserData::e_user_name, QStringLiteral("alice"));
    access.setCredentials(alice);
}

int countOf(const QList<SimulatedBackend::Record> &records, const QString &element)
{
    return int(std::count_if(records.begin(), records.end(),
                             [&](const SimulatedBackend::Record &r) { return r.element == element; }));
}

} // namespace

// The storage access against a simulated storage service over HTTPS on loopback: logins, reads,
// change batches cut and grouped as the service expects, reply codes and the records the service
// fills in. No test may leave a password, credential or token in the log.
class tst_RemoteStorageAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each test function and around each data row, so a
    // reply forced for one row is gone in the next.
    void init();
    void cleanup();
    void configuration();
    void login_data();
    void login();
    void largeUserBatchKeepsItsPath();
    void deviceChangesTakeBackStoredNames();
    void codesFollowTheSentRecords();
    void errorStatusesBecomeCodes_data();
    void errorStatusesBecomeCodes();
    void unreadableReplies_data();
    void unreadableReplies();
    void failedCheckDropsTheHeldOverPart();
    void duplicateReadIsRefused();
    void readsCarryTheirQuery();
    void changesWaitForAReadOfTheSameCode();
    void gzipEncodedExchange();
    void nothingArrivesAfterTheContextIsGone();

private:
    // The caller owns the result and must keep the outcomes alive for as long as it exists.
    std::unique_ptr<RemoteStorageAccess> newAccess(Outcomes &outcomes);
    // Logs in and waits for the answer.
    bool logIn(RemoteStorageAccess &access, Outcomes &outcomes);

    std::unique_ptr<BackendFixture> _fixture;
};

void tst_RemoteStorageAccess::init()
{
    _fixture = std::make_unique<BackendFixture>();
    QVERIFY(_fixture->isReady());
    _fixture->backend->addUser(QStringLiteral("alice"), password);
    // The third argument sets bob apart from alice: the filter in readsCarryTheirQuery() that
    // excludes class "0" returns bob alone.
    _fixture->backend->addUser(QStringLiteral("bob"), QStringLiteral("pw-Bob-0815"), QStringLiteral("2"));
}

void tst_RemoteStorageAccess::cleanup()
{
    // The token has to be fetched while the backend still exists, hence before the fixture is
    // reset below.
    QStringList secrets{password, QStringLiteral("pw-Bob-0815"), QStringLiteral("cred-"),
                        _fixture->backend->tokenOf(QStringLiteral("alice"))};
    const QStringList leaked = BackendFixture::takeLeaks(secrets);
    _fixture.reset();
    // Checked last because QVERIFY2 returns from the function on failure; earlier, it would leave
    // the fixture standing.
    QVERIFY2(leaked.isEmpty(), qPrintable(leaked.join(u'\n')));
}

std::unique_ptr<RemoteStorageAccess> tst_RemoteStorageAccess::newAccess(Outcomes &outcomes)
{
    auto access = std::make_unique<RemoteStorageAccess>(_fixture->host());
    access->setHost(_fixture->host(), _fixture->port());
    outcomes.attach(*access);
    return access;
}

// Returns a bool instead of using the QVERIFY macros, which would only leave this helper and let
// the calling test go on. Callers wrap it in QVERIFY.
bool tst_RemoteStorageAccess::logIn(RemoteStorageAccess &access, Outcomes &outcomes)
{
    const qsizetype before = outcomes.reads.size();
    if (access.login(QStringLiteral("alice"), password, {}) != 0)
        return false;
    access.context()->sendRequest();
    // A refused login is reported as a read too, so the arrival of a report proves nothing yet;
    // the current user checked at the end decides.
    if (!QTest::qWaitFor([&] { return outcomes.reads.size() > before; }, Wait))
        return false;
    // Takes the login's own report away again, so tests can count their reads from zero.
    outcomes.reads.removeLast();
    return access.context()->currentUser() != nullptr;
}

// Checks settings on the context alone; nothing is sent, so no reply is awaited.
void tst_RemoteStorageAccess::configuration()
{
    RemoteStorageAccess access(QStringLiteral("127.0.0.1"));
    RESTfulAccessCtx *context = access.restfulContext();
    QCOMPARE(context->tracker()->name, QStringLiteral("RESTfulAccessCtx::_tracker, device ip:127.0.0.1"));
    QCOMPARE(context->request().timeout, RESTfulAccessCtx::DefaultTimeoutMs);
    context->setTimeout(60000);
    QCOMPARE(context->request().timeout, 60000);
    // A negative timeout brings back the default, not the 60000 set just before.
    context->setTimeout(-5);
    QCOMPARE(context->request().timeout, RESTfulAccessCtx::DefaultTimeoutMs);

    // A user record becomes the credentials and token of every request.
    UserData carol;
    carol.setValue(UserData::e_user_name, QStringLiteral("carol"));
    // The colon inside the credential shows that user name and credential are joined as they are,
    // without escaping: "carol" and "c:pw" give "carol:c:pw".
    carol.setValue(UserData::e_credential, QStringLiteral("c:pw"));
    carol.setValue(UserData::e_extension1, QStringLiteral("tok"));
    access.setCredentials(carol);
    QCOMPARE(context->request().authorization, QStringLiteral("carol:c:pw"));
    QCOMPARE(context->request().token, QStringLiteral("tok"));
    QCOMPARE(context->currentUser()->value(UserData::e_user_name), QStringLiteral("carol"));

    // The names must match exactly, including case. The order of the rows matters: "GZIP" is tried
    // while deflat is selected and still ends at e_NoEncoding, so a refused name switches encoding
    // off instead of keeping the previous choice.
    const QList<std::tuple<QString, bool, int>> encodings{{QStringLiteral("gzip"), true, RESTfulData::e_Gzip},
                                                          {QStringLiteral("deflat"), true, RESTfulData::e_Deflat},
                                                          {QStringLiteral("GZIP"), false, RESTfulData::e_NoEncoding},
                                                          {QString(), false, RESTfulData::e_NoEncoding}};
    for (const auto &[name, selected, type] : encodings) {
        QCOMPARE(access.setContentEncoding(name), selected);
        QCOMPARE(context->contentEncoding(), type);
    }
    // Both limits are inclusive: sizes up to 16000, negative ones too, allow 128 items, 16001 to
    // 128000 allow 1024, and anything above allows 65535.
    QCOMPARE(RESTfulAccessCtx::itemLimit(-1), 128);
    QCOMPARE(RESTfulAccessCtx::itemLimit(16000), 128);
    QCOMPARE(RESTfulAccessCtx::itemLimit(16001), 1024);
    QCOMPARE(RESTfulAccessCtx::itemLimit(128000), 1024);
    QCOMPARE(RESTfulAccessCtx::itemLimit(128001), 65535);
}

// An empty "replaced" leaves the backend's own reply in place. The last row uses the right
// password, so the unreadable body is the one reason for its failure.
void tst_RemoteStorageAccess::login_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("replaced");
    QTest::addColumn<int>("code");
    QTest::newRow("right password") << password << QByteArray() << 0;
    QTest::newRow("wrong password") << QStringLiteral("wrong") << QByteArray() << int(DataStorageErr::e_AutenticateFail);
    QTest::newRow("unreadable reply is no login") << password << QByteArray("<html/>") << int(DataStorageErr::e_InternalError);
}

void tst_RemoteStorageAccess::login()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, replaced);
    QFETCH(int, code);
    if (!replaced.isEmpty())
        _fixture->backend->setReplyBody("/DataStorage/Login", replaced);

    Outcomes outcomes;
    auto access = newAccess(outcomes);
    QCOMPARE(access->login(QStringLiteral("alice"), typed, {QStringLiteral("a"), QStringLiteral("b")}), 0);
    access->context()->sendRequest();
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.reads.size(), 1, Wait);
    // Logins report through the read callback, with 4 as their kind and the user name as the
    // attribute.
    QCOMPARE(outcomes.reads.first().kind, 4);
    QCOMPARE(outcomes.reads.first().attribute, QStringLiteral("alice"));
    QCOMPARE(outcomes.reads.first().code, code);
    // The strings of the list passed to login() travel as the request body, joined with "&".
    QCOMPARE(_fixture->backend->requestsTo("/DataStorage/Login").first().body, "a&b");
    // Even a successful login leaves nothing to fetch with takeResult(); the user is available
    // from currentUser() instead.
    QCOMPARE(access->context()->hasResult(), false);

    const QSharedPointer<UserData> current = access->context()->currentUser();
    QCOMPARE(current != nullptr, code == 0);
    if (code != 0)
        return;
    // The token of the login goes with every later request of the context.
    const QString token = _fixture->backend->tokenOf(QStringLiteral("alice"));
    QCOMPARE(current->value(UserData::e_extension1), token);
    QCOMPARE(access->readAllUsers(), 0);
    access->context()->sendRequest();
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.reads.size(), 2, Wait);
    QCOMPARE(outcomes.reads.last().code, 0);
    QCOMPARE(_fixture->backend->requestsTo("/DataStorage/UserData").first().header("token"), token.toUtf8());
}

// The descriptor counts as an item, so 301 items are cut at 128 into 128, 128 and 45. The first
// request therefore has room for 127 users, and 127 + 128 + 45 gives the 300 submitted.
void tst_RemoteStorageAccess::largeUserBatchKeepsItsPath()
{
    Outcomes outcomes;
    auto access = newAccess(outcomes);
    QVERIFY(logIn(*access, outcomes));
    QList<DataSet> users;
    for (int i = 0; i < 300; ++i)
        users.append(DataSet{DataSet::e_createUpdate, user(QStringLiteral("u%1").arg(i))});
    QCOMPARE(access->submit(users), 0);
    access->context()->sendRequest();
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.changedItems(), 300, Wait);
    QVERIFY(!access->context()->hasPendingChanges());

    // The descriptor announces all 300 and goes with the first part only; every part takes the
    // user path.
    const QList<SimulatedBackend::Request> posts = _fixture->backend->requestsTo("/DataStorage/UserData");
    QCOMPARE(posts.size(), 3);
    QCOMPARE(posts.at(0).records.first().element, QStringLiteral("BatchDesc"));
    QCOMPARE(posts.at(0).records.first().value("size"), QStringLiteral("300"));
    QCOMPARE(posts.at(0).records.first().value("type"), QStringLiteral("User"));
    QCOMPARE(countOf(posts.at(0).records, "User"), 127);
    QCOMPARE(countOf(posts.at(1).records, "User"), 128);
    QCOMPARE(countOf(posts.at(2).records, "User"), 45);
    QCOMPARE(countOf(posts.at(1).records, "BatchDesc") + countOf(posts.at(2).records, "BatchDesc"), 0);
    QCOMPARE(_fixture->backend->userBatchViolations(), 0);
    QCOMPARE(_fixture->backend->completedUserBatches(), 1);
    QVERIFY(_fixture->backend->requestsTo("/DataStorage/AccessData/UserBased").isEmpty());

    // The caller sees its own records only, in order, each once.
    QCOMPARE(outcomes.changes.size(), 3);
    QCOMPARE(outcomes.changes.first().items.first(), QStringLiteral("User:u0"));
    QCOMPARE(outcomes.changes.last().items.last(), QStringLiteral("User:u299"));
    QCOMPARE(outcomes.allCodes(), QList<int>(300, 0));
    // Once all parts have been answered, no record may still be marked as in use.
    for (const DataSet &item : std::as_const(users))
        QCOMPARE(item.data->inUse(), 0);
}

void tst_RemoteStorageAccess::deviceChangesTakeBackStoredNames()
{
    Outcomes outcomes;
    auto access = newAccess(outcomes);
    QVERIFY(logIn(*access, outcomes));
    // 20000 falls into the range where itemLimit() gives 1024, so the 301 changes fit into one
    // request; a limit of 128 would cut them into three.
    access->setMaxRequestSize(20000);
    QList<DataSet> changes = devices(300);
    auto known = device(QStringLiteral("10.9.9.9"));
    // This record already has a name before it is sent, and the last check of the test makes sure
    // the reply leaves that name as it was.
    known->setValueAt(DeviceData::e_DN, QStringLiteral("CN=known"));
    changes.append(DataSet{DataSet::e_write, known});
    QCOMPARE(access->submit(changes), 0);
    access->context()->sendRequest();
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.changedItems(), 301, Wait);

    QCOMPARE(_fixture->backend->requestsTo("/DataStorage/AccessData/UserBased").size(), 1);
    QCOMPARE(outcomes.allCodes(), QList<int>(301, 0));
    const QList<SimulatedBackend::Record> stored = _fixture->backend->records(QStringLiteral("Device"));
    QCOMPARE(stored.size(), 301);
    // Relies on the backend storing the devices in the order they were submitted, so that index i
    // means the same record on both sides. The values are read from the caller's own objects,
    // which the reply has filled in.
    for (qsizetype i = 0; i < changes.size(); ++i) {
        const DataObj &sent = *changes.at(i).data;
        QCOMPARE(sent.value(DeviceData::e_DN), stored.at(i).value("DN"));
        QVERIFY(!sent.value(DeviceData::e_modified_time).isEmpty());
        QCOMPARE(sent.value(DeviceData::e_modified_time), stored.at(i).value("modified_time"));
    }
    QCOMPARE(known->value(DeviceData::e_DN), QStringLiteral("CN=known"));
}

void tst_RemoteStorageAccess::codesFollowTheSentRecords()
{
    Outcomes outcomes;
    auto access = newAccess(outcomes);
    QVERIFY(logIn(*access, outcomes));
    // The document groups records by type; the codes must still reach the record they belong to,
    // and a reply that answers fewer records than were sent leaves the rest failed.
    _fixture->backend->setRecordCode(QStringLiteral("10.0.0.2"), DataStorageErr::e_DataConflict);
    _fixture->backend->setOmittedReplyRecords(1);
    QCOMPARE(access->submit({DataSet{0, device("10.0.0.1")}, DataSet{0, group("g1")}, DataSet{0, device("10.0.0.2")},
                             DataSet{0, group("g2")}}),
             0);
    access->context()->sendRequest();
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.changes.size(), 1, Wait);
    const Outcomes::Change &change = outcomes.changes.first();
    QCOMPARE(change.items.size(), 4);
    QCOMPARE(change.codes.size(), 4);
    // Looks the expected code up by the record's text and not by its position, so the check holds
    // whether the callback reports the records as submitted or as grouped.
    for (qsizetype i = 0; i < change.items.size(); ++i) {
        const QString &item = change.items.at(i);
        const int expected = item == QStringLiteral("Device:10.0.0.2") ? int(DataStorageErr::e_DataConflict)
            : item == QStringLiteral("Group:g2")                       ? int(DataStorageErr::e_InternalError)
                                                                       : 0;
        QCOMPARE(change.codes.at(i), expected);
    }
}

void tst_RemoteStorageAccess::errorStatusesBecomeCodes_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("code");
    QTest::newRow("401") << 401 << int(DataStorageErr::e_AutenticateFail);
    QTest::newRow("409") << 409 << int(DataStorageErr::e_SyncRequired);
    QTest::newRow("503") << 503 << int(DataStorageErr::e_SystemBusy);
    // A status without a code of its own ends in the general remote access failure.
    QTest::newRow("unnamed status") << 418 << int(DataStorageErr::e_RemoteAccessFail);
}

void tst_RemoteStorageAccess::errorStatusesBecomeCodes()
{
    QFETCH(int, status);
    QFETCH(int, code);
    Outcomes outcomes;
    auto access = newAccess(outcomes);
    // The forced answers come before any check of the credentials.
    signInLocally(*access);
    _fixture->backend->setStatus("/DataStorage/AccessData/UserBased", status);
    QCOMPARE(access->submit(devices(2)), 0);
    QCOMPARE(access->readAccessData(), 0);
    access->context()->sendRequest();
    // The change and the read are separate requests to the same path and may finish in either
    // order, so both are awaited before anything is compared.
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.changedItems(), 2, Wait);
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.reads.size(), 1, Wait);
    // One HTTP status answers for the whole request, so both records get the same code.
    QCOMPARE(outcomes.allCodes(), QList<int>(2, code));
    QCOMPARE(outcomes.reads.first().kind, int(ReadRequest::e_readAll));
    QCOMPARE(outcomes.reads.first().code, code);
    QVERIFY(!access->context()->hasResult());
}

// The rows fail at successive stages: the text does not parse, the root element is a different
// one, or the version does not match.
void tst_RemoteStorageAccess::unreadableReplies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("not XML") << QByteArray("Count=3");
    QTest::newRow("another root") << QByteArray("<Other Version=\"1.1\"/>");
    QTest::newRow("another version") << QByteArray("<ZeloDesk_DB Version=\"1.0\"/>");
}

void tst_RemoteStorageAccess::unreadableReplies()
{
    QFETCH(QByteArray, body);
    Outcomes outcomes;
    auto access = newAccess(outcomes);
    // The forced answers come before any check of the credentials.
    signInLocally(*access);
    _fixture->backend->setReplyBody("/DataStorage/AccessData/UserBased", body);
    QCOMPARE(access->submit(devices(3)), 0);
    QCOMPARE(access->readAccessData(), 0);
    access->context()->sendRequest();
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.changedItems(), 3, Wait);
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.reads.size(), 1, Wait);
    // No record can be matched to an answer in such a reply, so every one of the three gets -1.
    QCOMPARE(outcomes.allCodes(), QList<int>(3, -1));
    // A read that could not be understood is no success either.
    QCOMPARE(outcomes.reads.first().code, -1);
    QVERIFY(!access->context()->hasResult());
}

// Of the 202 records, the first request takes the checked device and 127 links. The check fails,
// so the other 73 links, held over for a second request, are dropped unsent. They are still
// reported together with the first part, which makes that report 1 + 127 + 73 = 201 records long.
void tst_RemoteStorageAccess::failedCheckDropsTheHeldOverPart()
{
    Outcomes outcomes;
    auto access = newAccess(outcomes);
    QVERIFY(logIn(*access, outcomes));
    // A device whose existence check fails, with more links than one request carries.
    const QString ip = QStringLiteral("10.2.0.1");
    QList<DataSet> changes{DataSet{DataSet::e_check, device(ip)}};
    for (int i = 0; i < 200; ++i) {
        auto link = QSharedPointer<Ownership>::create();
        link->setValue(Ownership::e_owner_tag, QStringLiteral("g%1").arg(i));
        // Naming the checked device as the member is what ties the link to it, and so to the
        // result of its check.
        link->setValue(Ownership::e_member_tag, ip);
        changes.append(DataSet{DataSet::e_createUpdate, link});
    }
    changes.append(DataSet{DataSet::e_createUpdate, device(QStringLiteral("10.2.0.99"))});
    _fixture->backend->setRecordCode(ip, DataStorageErr::e_DataAlreadyExists);
    QCOMPARE(access->submit(changes), 0);
    access->context()->sendRequest();
    // The unrelated device still goes, in a request of its own.
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.changedItems(), 202, Wait);

    QCOMPARE(outcomes.changes.size(), 2);
    const Outcomes::Change &first = outcomes.changes.first();
    QCOMPARE(first.items.size(), 201);
    QCOMPARE(first.items.first(), QStringLiteral("Device:") + ip);
    QCOMPARE(first.codes.first(), int(DataStorageErr::e_DataAlreadyExists));
    QCOMPARE(first.codes.mid(1, 127), QList<int>(127, 0));
    // Index 0 is the device and 1 to 127 are the links that were sent, so the dropped ones start
    // at 128 and run to 200.
    QCOMPARE(first.codes.mid(128), QList<int>(73, int(DataStorageErr::e_DataDropped)));
    QCOMPARE(outcomes.changes.last().items, QStringList{QStringLiteral("Device:10.2.0.99")});
    // The backend holds just the links of the first request, which confirms that the dropped ones
    // never reached it.
    QCOMPARE(_fixture->backend->records(QStringLiteral("Ownership")).size(), 127);
}

void tst_RemoteStorageAccess::duplicateReadIsRefused()
{
    Outcomes outcomes;
    auto access = newAccess(outcomes);
    QVERIFY(logIn(*access, outcomes));
    QCOMPARE(access->readAllUsers(), 0);
    // The second call is accepted with 0 as well; its refusal comes later through the callback as
    // e_SystemBusy.
    QCOMPARE(access->readAllUsers(), 0);
    access->context()->sendRequest();
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.reads.size(), 2, Wait);
    QList<int> codes{outcomes.reads.at(0).code, outcomes.reads.at(1).code};
    // The order of the refusal and the real answer is not fixed, so the codes are sorted first.
    // The expected list relies on e_SystemBusy being negative and thus sorting ahead of 0.
    std::sort(codes.begin(), codes.end());
    QCOMPARE(codes, (QList<int>{DataStorageErr::e_SystemBusy, 0}));
    QCOMPARE(_fixture->backend->requestsTo("/DataStorage/UserData").size(), 1);

    QList<DataSet> records;
    QCOMPARE(access->context()->takeResult(records), 0);
    QCOMPARE(records.size(), 2);
    // A result can be taken once. The second attempt returns -1 and leaves the caller's list with
    // its two records.
    QCOMPARE(access->context()->takeResult(records), -1);
    QCOMPARE(records.size(), 2);
}

void tst_RemoteStorageAccess::readsCarryTheirQuery()
{
    Outcomes outcomes;
    auto access = newAccess(outcomes);
    QVERIFY(logIn(*access, outcomes));
    UserFilter filter;
    filter.field = UserFilter::e_user_class;
    filter.mode = UserFilter::e_exclude;
    filter.arguments = {QStringLiteral("0")};
    access->context()->setFilter(filter);
    QCOMPARE(access->readAllUsers(), 0);
    access->context()->sendRequest();
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.reads.size(), 1, Wait);
    QCOMPARE(outcomes.reads.first().code, 0);
    QList<DataSet> records;
    QCOMPARE(access->context()->takeResult(records), 0);
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().data->value(UserData::e_user_name), QStringLiteral("bob"));
    // Records filled from a reply must not look like local edits.
    QCOMPARE(records.first().data->isModified(), false);

    QCOMPARE(access->readUser(QStringLiteral("alice")), 0);
    // The read for alice was queued while the filter excluding her class was still set; the empty
    // filter replaces it before sendRequest() starts the read.
    access->context()->setFilter(UserFilter());
    access->context()->sendRequest();
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.reads.size(), 2, Wait);
    QCOMPARE(outcomes.reads.last().attribute, QStringLiteral("alice"));
    QCOMPARE(access->context()->takeResult(records), 0);
    // The list still held bob from the first read, so a size of 1 shows that takeResult() replaces
    // its content and does not append.
    QCOMPARE(records.size(), 1);
    const SimulatedBackend::Request read = _fixture->backend->requestsTo("/DataStorage/UserData").last();
    QCOMPARE(read.query.value("OptTag"), "RU");
    QCOMPARE(read.query.value("Attribute"), "alice");

    // An attribute that would add a pair to the query is refused before anything is queued.
    QCOMPARE(access->readUser(QStringLiteral("alice&OptTag=RUALL")), int(DataStorageErr::e_InternalError));
}

// Reading all users and saving one user share a path, and the change is held back until the read
// has been answered.
void tst_RemoteStorageAccess::changesWaitForAReadOfTheSameCode()
{
    Outcomes outcomes;
    auto access = newAccess(outcomes);
    QVERIFY(logIn(*access, outcomes));
    UserData carol;
    carol.setValue(UserData::e_user_name, QStringLiteral("carol"));
    QCOMPARE(access->readAllUsers(), 0);
    QCOMPARE(access->saveUser(carol), 0);
    access->context()->sendRequest();
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.changes.size(), 1, Wait);
    // Compared without waiting on purpose: when the change is reported, the read sent ahead of it
    // must have been reported already.
    QCOMPARE(outcomes.reads.size(), 1);
    QCOMPARE(outcomes.reads.first().code, 0);
    QCOMPARE(outcomes.changes.first().codes, QList<int>{0});
    QCOMPARE(_fixture->backend->requestsTo("/DataStorage/UserData").size(), 2);
}

void tst_RemoteStorageAccess::gzipEncodedExchange()
{
    Outcomes outcomes;
    auto access = newAccess(outcomes);
    QVERIFY(logIn(*access, outcomes));
    QVERIFY(access->setContentEncoding(QStringLiteral("gzip")));
    QVERIFY(!access->setContentEncoding(QStringLiteral("br")));
    // The refused "br" has switched encoding off, so gzip must be selected again or the requests
    // below would go out unencoded.
    QVERIFY(access->setContentEncoding(QStringLiteral("gzip")));
    QCOMPARE(access->submit(devices(5)), 0);
    access->context()->sendRequest();
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.changedItems(), 5, Wait);
    QCOMPARE(outcomes.allCodes(), QList<int>(5, 0));
    QCOMPARE(access->readAccessData(), 0);
    access->context()->sendRequest();
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.reads.size(), 1, Wait);
    QCOMPARE(outcomes.reads.first().code, 0);
    QList<DataSet> records;
    QCOMPARE(access->context()->takeResult(records), 0);
    QCOMPARE(records.size(), 5);
    // The later read went to the same path, so the change is the first request recorded there.
    const SimulatedBackend::Request post = _fixture->backend->requestsTo("/DataStorage/AccessData/UserBased").first();
    QCOMPARE(post.header("Content-Encoding"), "gzip");
    // The backend could list five records only after unpacking the body, so the header and the
    // actual encoding agree.
    QCOMPARE(post.records.size(), 5);
}

// The outcomes object outlives the access object here, so a late callback would be recorded and
// fail the last checks instead of writing to freed memory.
void tst_RemoteStorageAccess::nothingArrivesAfterTheContextIsGone()
{
    Outcomes gone;
    auto access = newAccess(gone);
    QVERIFY(logIn(*access, gone));
    // A read in flight, a refused duplicate on its way back and a deferred change send.
    QCOMPARE(access->readAllUsers(), 0);
    QCOMPARE(access->readAllUsers(), 0);
    QCOMPARE(access->submit(devices(2)), 0);
    access->context()->sendRequest();
    // Destroys the context before the event loop has run again, while all three pieces of work are
    // still open.
    access.reset();

    // Another context's full round trip lets the event loop run past all of them.
    Outcomes alive;
    auto other = newAccess(alive);
    QVERIFY(logIn(*other, alive));
    QCOMPARE(other->readAllUsers(), 0);
    other->context()->sendRequest();
    QTRY_COMPARE_WITH_TIMEOUT(alive.reads.size(), 1, Wait);
    QVERIFY(gone.reads.isEmpty());
    QVERIFY(gone.changes.isEmpty());
}

// Runs the tests with a QCoreApplication, which supplies the event loop without needing a display.
// The moc include after it is required because the Q_OBJECT class is defined in a source file and
// not in a header.
QTEST_GUILESS_MAIN(tst_RemoteStorageAccess)
#include "tst_remotestorageaccess.moc"
