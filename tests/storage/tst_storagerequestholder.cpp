/*
 * Drives three small storage clients against a simulated backend that answers over loopback, and
 * checks both what each client reports and what the backend received. A test first prepares the
 * backend's reply, then points a client at the fixture's host and port, registers a callback with
 * a Results object as its context, and sends. Replies arrive through the event loop, so the tests
 * wait on the collected codes before reading anything else. The fixture is rebuilt around each
 * test row, so replies set for one row cannot reach the next.
 */
#include "support/backendfixture.h"

#include "storage/groupdata.h"
#include "storage/remote/logininfoclient.h"
#include "storage/remote/storagerequestholder.h"
#include "storage/remote/userdatahandler.h"
#include "storage/userdata.h"
#include "transport/rest/restfultracker.h"

#include <QTest>

#include <memory>

namespace {

// Milliseconds, and only an upper bound: the QTRY macros go on as soon as their condition holds.
constexpr int Wait = 15000;
// Shared by the account, the login of the write test and the leak search in cleanup, so all three
// stay in step.
const QString password = QStringLiteral("pw-Medlar-2024");

// Passed to the clients as an untyped context pointer, so it must outlive them. The tests declare
// it before the client, which is therefore destroyed first.
struct Results
{
    QList<int> codes;
    QList<QSharedPointer<DataObj>> records;

    static void onResult(void *context, int result) { static_cast<Results *>(context)->codes.append(result); }
    // Takes its own reference to the record, and appends null records too, so that records and
    // codes keep matching indexes.
    static void onUser(void *context, QSharedPointer<DataObj> *record, int result)
    {
        auto *self = static_cast<Results *>(context);
        self->records.append(*record);
        self->codes.append(result);
    }
};

} // namespace

// The small clients of the storage service against a simulated service on loopback: login
// information, the connection test and single user writes.
class tst_StorageRequestHolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void connectionTest();
    void connectionTestFailures_data();
    void connectionTestFailures();
    void loginInformation();
    void userWrite_data();
    void userWrite();
    void onlyUsersAreWritten();

private:
    template<class Client>
    std::unique_ptr<Client> client()
    {
        auto made = std::make_unique<Client>();
        made->setHost(_fixture->host(), _fixture->port());
        return made;
    }

    // Holds a backend only between init and cleanup; the clients are locals of the test functions
    // and are gone before it is reset.
    std::unique_ptr<BackendFixture> _fixture;
};

void tst_StorageRequestHolder::init()
{
    _fixture = std::make_unique<BackendFixture>();
    QVERIFY(_fixture->isReady());
    _fixture->backend->addUser(QStringLiteral("alice"), password);
}

void tst_StorageRequestHolder::cleanup()
{
    // The token has to be read while the backend still exists. The verdict waits until after the
    // reset, because a failing QVERIFY2 returns at once and would leave the fixture standing.
    const QStringList leaked = BackendFixture::takeLeaks(
        {password, QStringLiteral("cred-new"), _fixture->backend->tokenOf(QStringLiteral("alice"))});
    _fixture.reset();
    QVERIFY2(leaked.isEmpty(), qPrintable(leaked.join(u'\n')));
}

void tst_StorageRequestHolder::connectionTest()
{
    Results results;
    auto manage = client<_ManageClient>();
    QCOMPARE(manage->helper()->tracker()->name, QStringLiteral("InternalRequestHelper::_tracker, device ip:127.0.0.1"));
    manage->setCallback(&Results::onResult, &results);
    manage->requestManage();
    // A second test while the first is on its way is answered busy.
    manage->requestManage();
    QTRY_COMPARE_WITH_TIMEOUT(results.codes.size(), 2, Wait);
    // The refusal of the second request overtakes the reply to the first, so the codes arrive as
    // busy, then 0, and the backend counts a single request.
    QCOMPARE(results.codes.first(), int(DataStorageErr::e_SystemBusy));
    QCOMPARE(results.codes.last(), 0);
    QCOMPARE(_fixture->backend->requestsTo("/DataStorage/Manage").size(), 1);

    // Destroyed, it sends and reports nothing.
    manage->destroy();
    manage->requestManage();
    QVERIFY(manage->helper() == nullptr);
}

void tst_StorageRequestHolder::connectionTestFailures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("code");
    QTest::newRow("service refuses") << 403 << QStringLiteral("127.0.0.1") << int(DataStorageErr::e_NoPrivileges);
    QTest::newRow("unacceptable host never leaves") << 0 << QStringLiteral("bad host") << int(DataStorageErr::e_RemoteAccessFail);
}

void tst_StorageRequestHolder::connectionTestFailures()
{
    QFETCH(int, status);
    QFETCH(QString, host);
    QFETCH(int, code);
    _fixture->backend->setStatus("/DataStorage/Manage", status);
    Results results;
    // Built directly instead of through client(), because the host comes from the row.
    _ManageClient manage;
    manage.setHost(host, _fixture->port());
    manage.setCallback(&Results::onResult, &results);
    manage.requestManage();
    QTRY_COMPARE_WITH_TIMEOUT(results.codes, QList<int>{code}, Wait);
}

void tst_StorageRequestHolder::loginInformation()
{
    Results results;
    auto info = client<_LoginInfoClient>();
    info->setCallback(&Results::onResult, &results);
    LoginInfo read;
    // Until an answer has arrived there is nothing to read, and loginInfo says so by returning
    // false.
    QVERIFY(!info->loginInfo(read));

    _fixture->backend->setLoginInfo({{"ServerInfo", "Zelo Arc 2"},
                                     {"EnableAdCert", "True"},
                                     {"AdServerPort", "636"},
                                     {"AdServerUrl", "ldaps://dc.example"},
                                     {"AdServerQueryBase", "DC=example"},
                                     {"EnableAdAutoLogin", "True"},
                                     {"AdGroupGUIDs", "g1,,g3"},
                                     {"RoleMap", "Admins=1"}});
    info->requestLoginInfo();
    QTRY_COMPARE_WITH_TIMEOUT(results.codes, QList<int>{0}, Wait);
    QVERIFY(info->loginInfo(read));
    QCOMPARE(read.serverInfo, QStringLiteral("Zelo Arc 2"));
    QVERIFY(read.enableAdCert);
    QCOMPARE(read.adServerPort, 636);
    QCOMPARE(read.adServerUrl, QStringLiteral("ldaps://dc.example"));
    QCOMPARE(read.adServerQueryBase, QStringLiteral("DC=example"));
    QVERIFY(read.enableAdAutoLogin);
    // The empty entry between the two commas is kept, so "g1,,g3" gives three entries and
    // positions do not shift.
    QCOMPARE(read.adGroupGuids, (QStringList{"g1", "", "g3"}));
    QCOMPARE(read.roleMap, QStringLiteral("Admins=1"));

    // Without the directory login, the directory fields of the earlier answer stay.
    _fixture->backend->setLoginInfo({{"ServerInfo", "Zelo Arc 3"}, {"EnableAdCert", "true"}, {"AdServerPort", "1"}});
    info->requestLoginInfo();
    QTRY_COMPARE_WITH_TIMEOUT(results.codes.size(), 2, Wait);
    QVERIFY(info->loginInfo(read));
    QCOMPARE(read.serverInfo, QStringLiteral("Zelo Arc 3"));
    // The value is matched by case: "True" gave true before, "true" now gives false. The port 1
    // sent along is then not taken over and 636 stays, whereas the role map, absent from this
    // answer, becomes empty.
    QVERIFY(!read.enableAdCert);
    QCOMPARE(read.adServerPort, 636);
    QCOMPARE(read.roleMap, QString());

    // Brings back the state before the first answer, in which loginInfo returns false.
    info->clearLoginInfo();
    QVERIFY(!info->loginInfo(read));
}

// A recordCode of 0 and an empty replaced leave the backend's reply as it is; code is the expected
// result, and record tells whether the callback gets a non-null record.
void tst_StorageRequestHolder::userWrite_data()
{
    QTest::addColumn<int>("recordCode");
    QTest::addColumn<QByteArray>("replaced");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("record");
    QTest::newRow("stored") << 0 << QByteArray() << 0 << true;
    QTest::newRow("the record's code is the result") << int(DataStorageErr::e_NoPrivileges) << QByteArray()
                                                     << int(DataStorageErr::e_NoPrivileges) << true;
    QTest::newRow("a reply without records gives no record") << 0 << QByteArray("<ZeloDesk_DB Version=\"1.1\"/>")
                                                              << 0 << false;
    // Differs from the row above only by the missing Version attribute, which turns an empty but
    // valid answer into an error.
    QTest::newRow("unreadable reply") << 0 << QByteArray("<ZeloDesk_DB/>") << int(DataStorageErr::e_InternalError)
                                      << false;
}

void tst_StorageRequestHolder::userWrite()
{
    QFETCH(int, recordCode);
    QFETCH(QByteArray, replaced);
    QFETCH(int, code);
    QFETCH(bool, record);
    if (recordCode != 0)
        _fixture->backend->setRecordCode(QStringLiteral("newcomer"), recordCode);
    if (!replaced.isEmpty())
        _fixture->backend->setReplyBody("/DataStorage/UserData", replaced);

    Results results;
    auto handler = client<UserDataHandler>();
    handler->setCallback(&Results::onUser, &results);
    handler->setAuthorization(QStringLiteral("alice"), password);
    handler->setToken(_fixture->backend->issueToken(QStringLiteral("alice")));
    auto user = QSharedPointer<UserData>::create();
    user->setValue(UserData::e_user_name, QStringLiteral("newcomer"));
    // cleanup searches for this same text, so the two must be changed together.
    user->setValue(UserData::e_credential, QStringLiteral("cred-new"));
    handler->writeUser(user);
    QTRY_COMPARE_WITH_TIMEOUT(results.codes, QList<int>{code}, Wait);
    // Reading first() needs a collected entry: the wait above has seen one code, and onUser adds a
    // record with each code.
    QCOMPARE(results.records.first() != nullptr, record);
    if (record)
        QCOMPARE(results.records.first()->value(UserData::e_user_name), QStringLiteral("newcomer"));
    const SimulatedBackend::Request sent = _fixture->backend->requestsTo("/DataStorage/UserData").first();
    QCOMPARE(sent.method, "POST");
    QCOMPARE(sent.opts, QStringList{QStringLiteral("W")});
    QCOMPARE(sent.header("Content-Type"), "application/octet-stream");
}

void tst_StorageRequestHolder::onlyUsersAreWritten()
{
    Results results;
    auto handler = client<UserDataHandler>();
    handler->setCallback(&Results::onUser, &results);
    // A group record and a null pointer are both dropped silently: neither a callback nor a
    // request follows.
    handler->writeUser(QSharedPointer<GroupData>::create());
    handler->writeUser(nullptr);
    // A connection test on another client proves the event loop has run meanwhile.
    Results tested;
    auto manage = client<_ManageClient>();
    manage->setCallback(&Results::onResult, &tested);
    manage->requestManage();
    QTRY_COMPARE_WITH_TIMEOUT(tested.codes.size(), 1, Wait);
    QVERIFY(results.codes.isEmpty());
    QVERIFY(_fixture->backend->requestsTo("/DataStorage/UserData").isEmpty());
}

// Runs under a QCoreApplication, which gives the clients an event loop without needing a display.
QTEST_GUILESS_MAIN(tst_StorageRequestHolder)
#include "tst_storagerequestholder.moc"
