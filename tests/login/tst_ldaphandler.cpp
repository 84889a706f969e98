/*
 * Runs the directory handler against real and simulated LDAP servers and checks what comes back
 * through its callback. A Recorder hands out a callback that points at itself, copies each result
 * and frees the entry list; the tests spin the event loop until the expected number of results has
 * arrived. Search tests use one slapd shared by the whole run and are skipped where it is
 * unavailable, while a peer that stalls its searches and a listener with a full queue supply the
 * waiting cases. After every test the live helper count must fall to zero before the next test
 * starts, because the system info provider is process-wide.
 */
#include <QtTest>

#include "login/ldapadsysteminfo.h"
#include "login/ldaphandler.h"
#include "login/ldaphandlerhelper.h"
#include "login/ldapsearches.h"
#include "login/ldapsession.h"
#include "peers/ldap/slapdpeer.h"
#include "peers/ldap/stallingldappeer.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTcpServer>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace LdapHandlerHelperFunc;
using __LdapHandler::_LdapHandlerHelper;

namespace {

// Collects what reaches a callback, on the thread it reaches it.
struct Recorder {
    // A copy of one delivery, so that nothing here refers to the entry list that record() deletes.
    // hasEntries tells a missing list from an empty one, which dns alone cannot do.
    struct Call {
        int code = -1;
        bool hasEntries = false;
        QStringList dns;
        QStringList bases;
        LdapHandler *handler = nullptr;
        QThread *thread = nullptr;
    };
    // No lock guards this list. The tests read it on the main thread and rely on results being
    // delivered there, which they check through Call::thread.
    QList<Call> calls;

    // Static, with the recorder passed as context, because the callback is a plain function
    // pointer and a void pointer. The Recorder behind context must still exist when a result
    // arrives.
    static void record(void *context, LdapHandler *handler, const LdapHandler::Result &result)
    {
        Call call { result.code, result.entries != nullptr, {}, {}, handler, QThread::currentThread() };
        if (result.entries) {
            for (const LdapHandler::Entry &entry : std::as_const(*result.entries)) {
                call.dns << entry.dn;
                call.bases << entry.base;
            }
        }
        // The receiver of a result owns its entry list. Deleting a null pointer does nothing, so
        // results without entries need no test here.
        delete result.entries;
        static_cast<Recorder *>(context)->calls.append(call);
    }

    // The returned callback holds this object's address, so the Recorder must outlive the handler
    // that uses it. The tests declare it before the handler, which makes it the later one to be
    // destroyed, and it must not be moved or copied in between.
    LdapHandler::Callback callback() { return { &Recorder::record, this }; }
};

// Stands in for the domain lookup. It fills the record whatever the answer is, so a failing lookup
// also leaves plausible values behind, and the test can show that a caller ignores them when the
// answer is not 0.
class FakeProvider final : public __LdapHandler::_ADSystemInfoProvider {
public:
    explicit FakeProvider(long answer)
        : _answer(answer)
    {
    }

    long lookup(__LdapHandler::_ADSystemInfoRecord &record) override
    {
        record.UserName = QStringLiteral("CN=User One,OU=Staff,DC=alpha,DC=beta");
        record.ComputerName = QStringLiteral("CN=PC1,DC=alpha,DC=beta");
        record.DomainDNSName = QStringLiteral("alpha.beta");
        record.AnyDCName = QStringLiteral("dc1.alpha.beta");
        return _answer;
    }

private:
    // What lookup() returns: with 0 the test expects the record to be used, with 1 it expects it
    // to be dropped.
    long _answer;
};

// A listener whose queue of accepted connections is full, so that a further connection attempt
// is never answered and only a client-side time-out ends it.
struct FullListener {
    // Negative while there is no socket, which is what the destructor checks before closing.
    int fd = -1;
    // Client sockets that occupy the queue. They have to stay open for as long as the listener is
    // meant to look full.
    std::vector<int> fillers;
    // In host byte order, ready to be put into a URL; valid once open() has returned true.
    quint16 port = 0;

    // Returns false if the listener cannot be set up; a socket already created is then left to the
    // destructor. Nothing here calls accept(), as that would make room in the queue.
    bool open()
    {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        // Zero-initialised, so the port is 0 and the system picks a free one. getsockname() below
        // writes the chosen port back into the same structure, which the fillers then use as their
        // target.
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // The order matters and || keeps it: a step runs only if the ones before it worked. The
        // backlog of 0 asks for the shortest queue.
        if (fd < 0 || bind(fd, reinterpret_cast<sockaddr *>(&address), length) != 0 || listen(fd, 0) != 0
            || getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return false;
        port = ntohs(address.sin_port);
        // Two attempts, because Linux still queues one connection with a backlog of 0. The first
        // takes that place and the second finds the queue full.
        for (int i = 0; i < 2; ++i) {
            const int filler = socket(AF_INET, SOCK_STREAM, 0);
            // Without this, connect() on the filler that finds the queue full would block the test
            // itself. Non-blocking, it returns at once and the attempt goes on in the background.
            fcntl(filler, F_SETFL, O_NONBLOCK);
            ::connect(filler, reinterpret_cast<sockaddr *>(&address), length);
            fillers.push_back(filler);
        }
        return true;
    }

    ~FullListener()
    {
        for (int filler : fillers)
            ::close(filler);
        if (fd >= 0)
            ::close(fd);
    }
};

QUrl plainUrl(const QHostAddress &address, int port)
{
    return QUrl(QStringLiteral("ldap://%1:%2").arg(address.toString()).arg(port));
}

// Guards g_log, since a message handler runs on whichever thread logs, the handler's worker
// threads included.
QMutex g_logMutex;
QStringList g_log;
QtMessageHandler g_previousHandler = nullptr;

// Stores the message, then passes it on so that it still shows in the test output. The inner block
// releases the mutex before the forwarding call: QMutex is not recursive, so a message logged
// further down the chain on this thread would otherwise deadlock.
void captureLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&g_logMutex);
        g_log << message;
    }
    g_previousHandler(type, context, message);
}

} // namespace

// The directory handler's threads and results: one result per request on the caller's thread,
// a busy worker answered at once, an abort that ends a waiting search, a bounded connection test.
class tst_LdapHandler final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest finds these slots by name: initTestCase and cleanupTestCase run once around the whole
    // class, cleanup after every test function and data row, and a slot ending in _data supplies
    // the rows for the slot it is named after.
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void makeServerUrl_data();
    void makeServerUrl();
    void adSystemInfo_data();
    void adSystemInfo();

    void searchResults_data();
    void searchResults();
    void oneResultPerRequest();
    void passwordNeverLogged();
    void busyRequestAndDestructionMidSearch();
    void abortEndsWaitingSearch();
    void connectionTests_data();
    void connectionTests();

private:
    // True if the shared slapd is running; a test that needs it skips itself on false.
    bool needSlapd();

    SlapdPeer _slapd;
    bool _slapdRunning = false;
    // Why slapd cannot be used here, shown as the skip message. Empty if it can.
    QString _slapdMissing;
};

void tst_LdapHandler::initTestCase()
{
    // Aborts are noticed between waits; a short wait keeps these cases quick.
    __LdapHandler::_ldap_setPollInterval(100);
    // A machine without slapd only causes skips, but a slapd that is present and does not start
    // fails initTestCase(), and QtTest then runs none of the tests.
    _slapdMissing = SlapdPeer::unavailableReason();
    if (_slapdMissing.isEmpty()) {
        QString error;
        QVERIFY2(_slapd.start(&error), qPrintable(error));
        _slapdRunning = true;
    }
}

void tst_LdapHandler::cleanupTestCase()
{
    _slapd.stop();
}

void tst_LdapHandler::cleanup()
{
    // Every helper joins its thread once its work is done.
    QTRY_COMPARE_WITH_TIMEOUT(_LdapHandlerHelper::liveCount(), 0, 10000);
    // Taken out only after the helpers are gone. A provider left installed would make later
    // handlers believe they are in a domain, and the row for the Linux default depends on there
    // being none.
    __LdapHandler::_setADSystemInfoProvider(nullptr);
}

// The QSKIP stays in the callers because it returns from the function it stands in; moved in here,
// it would no longer end the test.
bool tst_LdapHandler::needSlapd()
{
    return _slapdRunning;
}

void tst_LdapHandler::makeServerUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("host");

    QTest::newRow("389 adds ldap://") << "dc1.alpha.beta" << 389 << "ldap"
                                      << "dc1.alpha.beta";
    QTest::newRow("389 keeps an ldap:// prefix") << "ldap://dc1.alpha.beta" << 389 << "ldap"
                                                 << "dc1.alpha.beta";
    QTest::newRow("636 adds ldaps://") << "dc1.alpha.beta" << 636 << "ldaps"
                                       << "dc1.alpha.beta";
    QTest::newRow("636 keeps an ldaps:// prefix") << "ldaps://dc1.alpha.beta" << 636 << "ldaps"
                                                  << "dc1.alpha.beta";
    // Only 389 and 636 imply a scheme. For another port the bare name stays without one, and QUrl
    // then sees no host in it. connectionTests() uses this same URL as its case without a host.
    QTest::newRow("3268 adds nothing: no scheme, no host") << "dc1.alpha.beta" << 3268 << ""
                                                           << "";
    QTest::newRow("3268 with its own scheme") << "ldap://dc1.alpha.beta" << 3268 << "ldap"
                                              << "dc1.alpha.beta";
}

void tst_LdapHandler::makeServerUrl()
{
    QFETCH(QString, text);
    QFETCH(int, port);
    QFETCH(QString, scheme);
    QFETCH(QString, host);

    const QUrl url = LdapHandler::makeServerUrl(text, port);
    QCOMPARE(url.scheme(), scheme);
    QCOMPARE(url.host(), host);
    // Checked for every row, so the port must be set even where scheme and host stay empty.
    QCOMPARE(url.port(), port);
}

void tst_LdapHandler::adSystemInfo_data()
{
    QTest::addColumn<bool>("install");
    QTest::addColumn<long>("answer");
    QTest::addColumn<bool>("found");

    // The answer column has no effect here, because no provider is installed.
    QTest::newRow("Linux default: not in a domain") << false << 0L << false;
    QTest::newRow("domain controller named") << true << 0L << true;
    QTest::newRow("lookup failed") << true << 1L << false;
}

void tst_LdapHandler::adSystemInfo()
{
    QFETCH(bool, install);
    QFETCH(long, answer);
    QFETCH(bool, found);

    // Has to come before the handler is made as well as before the direct query, since the handler
    // does its lookup when it is constructed.
    if (install)
        __LdapHandler::_setADSystemInfoProvider(std::make_shared<FakeProvider>(answer));
    LdapHandler::ADSystemInfo info;
    // A marker that must survive a failed lookup: the caller's structure may be written only on
    // success.
    info.user_name = QStringLiteral("untouched");
    QCOMPARE(LdapHandler::getADSystemInfo(info), found ? 0 : 1);
    QCOMPARE(info.user_name,
        found ? QStringLiteral("CN=User One,OU=Staff,DC=alpha,DC=beta") : QStringLiteral("untouched"));
    if (found) {
        QCOMPARE(info.computer_name, QStringLiteral("CN=PC1,DC=alpha,DC=beta"));
        QCOMPARE(info.domain_dns_name, QStringLiteral("alpha.beta"));
        QCOMPARE(info.dc_name, QStringLiteral("dc1.alpha.beta"));
    }

    // The handler keeps what it found when it was made.
    LdapHandler handler({}, {});
    // The pointer is null if nothing was found, so it is checked before it is followed.
    QCOMPARE(handler.adSystemInfo() != nullptr, found);
    if (found)
        QCOMPARE(handler.adSystemInfo()->domain_dns_name, QStringLiteral("alpha.beta"));
}

// Every search is made with an empty base, which the handler has to replace with its own base DN.
// An empty dns column means that no entry list at all may arrive, whether the code is a success or
// a failure.
void tst_LdapHandler::searchResults_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<LdapSearchList>("searches");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("dns");

    const QString secret = SlapdPeer::readerPassword();
    QTest::newRow("entries found, base filled in")
        << secret << LdapSearchList { UserSearch(QString(), "jo").search() } << int(LdapHandler::Success)
        << QStringList { SlapdPeer::johnDn(), SlapdPeer::userDn(QStringLiteral("Joan Smith")) };
    QTest::newRow("nothing found: no list")
        << secret << LdapSearchList { GroupSearch(QString(), "Nobody").search() } << int(LdapHandler::Success)
        << QStringList {};
    QTest::newRow("wrong password") << QStringLiteral("wrong")
                                    << LdapSearchList { UserSearch(QString(), "jo").search() }
                                    << int(LdapHandler::InvalidCredentials) << QStringList {};
    // An empty search text matches more entries than the limit allows. The partial list must not
    // be handed out as if it were complete.
    QTest::newRow("size limit: no entries") << secret << LdapSearchList { UserSearch(QString(), "").search() }
                                            << int(LdapHandler::SizeLimitExceeded) << QStringList {};
    // Placed in a filter as it stands, this text would close one term and open another. The
    // request has to fail instead of running a different search.
    QTest::newRow("malformed GUID") << secret
                                    << LdapSearchList { GroupGuidSearch(QString(), "12)(cn=*").search() }
                                    << int(LdapHandler::Failed) << QStringList {};
}

void tst_LdapHandler::searchResults()
{
    if (!needSlapd())
        QSKIP(qPrintable(_slapdMissing));
    QFETCH(QString, password);
    QFETCH(LdapSearchList, searches);
    QFETCH(int, code);
    QFETCH(QStringList, dns);

    Recorder recorder;
    LdapHandler handler({ plainUrl(_slapd.address(), _slapd.plainPort()), SlapdPeer::readerDn(), password,
                            SlapdPeer::baseDn() },
        recorder.callback());
    handler.requestSearch(searches);
    // The waiting macro keeps processing events, and that is what lets a result posted from the
    // worker reach this thread.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.calls.size(), 1, 10000);
    const Recorder::Call &call = recorder.calls.first();
    QCOMPARE(call.code, code);
    QCOMPARE(call.hasEntries, !dns.isEmpty());
    // Compares order as well as content, so the entries must arrive in the order the row lists
    // them.
    QCOMPARE(call.dns, dns);
    for (const QString &base : call.bases)
        QCOMPARE(base, SlapdPeer::baseDn());
    QCOMPARE(call.handler, &handler);
    QCOMPARE(call.thread, QThread::currentThread());
}

// Makes three requests without waiting in between and changes the password before the third. The
// first two must still succeed, which holds only if a request keeps the parameters that were set
// when it was made.
void tst_LdapHandler::oneResultPerRequest()
{
    if (!needSlapd())
        QSKIP(qPrintable(_slapdMissing));
    Recorder recorder;
    LdapHandler handler({ plainUrl(_slapd.address(), _slapd.plainPort()), SlapdPeer::readerDn(),
                            SlapdPeer::readerPassword(), SlapdPeer::baseDn() },
        recorder.callback());
    // Requests queued behind each other are answered in order, each once.
    handler.requestSearch({ GroupSearch(QString(), "Sales").search() });
    handler.requestSearch({ GroupSearch(QString(), "Admins").search() });
    // New parameters apply to the requests made after them.
    handler.setParam({ plainUrl(_slapd.address(), _slapd.plainPort()), SlapdPeer::readerDn(),
        QStringLiteral("wrong"), SlapdPeer::baseDn() });
    handler.requestSearch({ GroupSearch(QString(), "Support").search() });
    QTRY_COMPARE_WITH_TIMEOUT(recorder.calls.size(), 3, 10000);
    QCOMPARE(recorder.calls.at(0).dns, QStringList { SlapdPeer::groupDn(QStringLiteral("Sales")) });
    QCOMPARE(recorder.calls.at(1).dns, QStringList { SlapdPeer::groupDn(QStringLiteral("Admins")) });
    QCOMPARE(recorder.calls.at(2).code, int(LdapHandler::InvalidCredentials));
    QVERIFY(!recorder.calls.at(2).hasEntries);
}

void tst_LdapHandler::passwordNeverLogged()
{
    if (!needSlapd())
        QSKIP(qPrintable(_slapdMissing));
    // Distinctive enough that finding it in a log line cannot be a coincidence. The server refuses
    // it, so the failure path is covered as well as the successful one.
    const QString secret = QStringLiteral("Pw-never-in-a-log-4711");
    {
        QMutexLocker lock(&g_logMutex);
        g_log.clear();
    }
    // Installed before the handler exists, so that messages from its construction and from
    // setParam() are captured too.
    g_previousHandler = qInstallMessageHandler(captureLog);
    Recorder recorder;
    LdapHandler handler({}, recorder.callback());
    handler.setParam({ plainUrl(_slapd.address(), _slapd.plainPort()), SlapdPeer::readerDn(), secret,
        SlapdPeer::baseDn() });
    handler.requestSearch({ UserSearch(QString(), "jo").search() });
    handler.setParam({ plainUrl(_slapd.address(), _slapd.plainPort()), SlapdPeer::readerDn(),
        SlapdPeer::readerPassword(), SlapdPeer::baseDn() });
    handler.requestSearch({ UserSearch(QString(), "jo").search() });
    QTRY_COMPARE_WITH_TIMEOUT(recorder.calls.size(), 2, 10000);
    // Put back before g_logMutex is taken below. With captureLog still active, a message logged by
    // this thread while it holds the mutex would deadlock.
    qInstallMessageHandler(g_previousHandler);

    QCOMPARE(recorder.calls.at(0).code, int(LdapHandler::InvalidCredentials));
    QCOMPARE(recorder.calls.at(1).code, int(LdapHandler::Success));
    QMutexLocker lock(&g_logMutex);
    // Shows that capturing worked; with an empty log the loop below would pass without checking
    // anything.
    QVERIFY(g_log.size() > 10);
    for (const QString &line : std::as_const(g_log)) {
        QVERIFY2(!line.contains(secret), qPrintable(line));
        QVERIFY2(!line.contains(SlapdPeer::readerPassword()), qPrintable(line));
    }
}

void tst_LdapHandler::busyRequestAndDestructionMidSearch()
{
    StallingLdapPeer peer;
    QVERIFY(peer.listen(QHostAddress::LocalHost));
    Recorder recorder;
    // Held by pointer so that the test can choose the moment of destruction, while recorder and
    // peer live on to show its effects.
    auto handler = std::make_unique<LdapHandler>(
        LdapHandler::Param { plainUrl(peer.address(), peer.port()), QStringLiteral("cn=x"),
            QStringLiteral("pw"), QStringLiteral("dc=x") },
        recorder.callback());
    handler->requestSearch({ UserSearch(QString(), "jo").search() });
    // Waits until the search has reached the server, so that the worker is known to be busy when
    // the second request is made.
    QTRY_COMPARE_WITH_TIMEOUT(peer.searches(), 1, 10000);

    // The worker is waiting for the server: a second request is answered at once.
    handler->requestSearch({ UserSearch(QString(), "ja").search() });
    QTRY_COMPARE_WITH_TIMEOUT(recorder.calls.size(), 1, 5000);
    QCOMPARE(recorder.calls.at(0).code, int(LdapHandler::Failed));
    // The second request was refused on this side and did not get as far as the server.
    QCOMPARE(peer.searches(), 1);

    // Destroying the handler abandons the search, closes the session and ends the thread;
    // the aborted search reaches nobody.
    handler.reset();
    QTRY_COMPARE_WITH_TIMEOUT(_LdapHandlerHelper::liveCount(), 0, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(peer.abandons(), 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(peer.openConnections(), 0, 5000);
    QCOMPARE(peer.unbinds(), 1);
    // The worker is gone by now, so a result it had posted could only be waiting in this thread's
    // queue. Processing that queue before the last count would bring it to light.
    QCoreApplication::processEvents();
    QCOMPARE(recorder.calls.size(), 1);
}

// Drives the helper without a handler around it. Unlike destruction, which stays silent, an abort
// on its own must still deliver a result for the request.
void tst_LdapHandler::abortEndsWaitingSearch()
{
    StallingLdapPeer peer;
    QVERIFY(peer.listen(QHostAddress::LocalHost));
    Recorder recorder;
    _LdapHandlerHelper helper(nullptr, recorder.callback());
    auto *worker = helper.worker();
    const QUrl url = plainUrl(peer.address(), peer.port());
    // The base is given here, as there is no handler to fill it in.
    const LdapSearchList searches { UserSearch(QStringLiteral("dc=x"), "jo").search() };
    // The lambda copies what it needs, because it may run on the worker's thread after this call
    // has returned.
    QMetaObject::invokeMethod(
        worker, [=] { worker->search(url, QStringLiteral("cn=x"), QStringLiteral("pw"), searches); });
    QTRY_COMPARE_WITH_TIMEOUT(peer.searches(), 1, 10000);
    QMetaObject::invokeMethod(worker, &__LdapHandler::_LdapWorker::abort, Qt::QueuedConnection);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.calls.size(), 1, 5000);
    // An abandoned search is no success and brings no entries.
    QCOMPARE(recorder.calls.at(0).code, int(LdapHandler::Failed));
    QVERIFY(!recorder.calls.at(0).hasEntries);
    QTRY_COMPARE_WITH_TIMEOUT(peer.abandons(), 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(peer.openConnections(), 0, 5000);
}

// The timeout column is in seconds. Only the row that has to run into the time-out uses 1, which
// keeps the test short.
void tst_LdapHandler::connectionTests_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("code");

    QTest::newRow("directory answers") << "slapd" << 5 << int(LdapHandler::Success);
    // A connection test succeeds without logging in, so a server that has seen no bind counts as
    // reachable.
    QTest::newRow("server that was never bound to") << "stalling" << 5 << int(LdapHandler::Success);
    QTest::newRow("closed port") << "closed" << 5 << int(LdapHandler::ConnectError);
    QTest::newRow("connection never accepted: time-out") << "full" << 1 << int(LdapHandler::ConnectError);
    QTest::newRow("no host") << "none" << 5 << int(LdapHandler::Failed);
}

void tst_LdapHandler::connectionTests()
{
    QFETCH(QString, server);
    QFETCH(int, timeout);
    QFETCH(int, code);

    // Both live until the function ends, so that the server is still there when the result comes
    // in.
    StallingLdapPeer peer;
    FullListener full;
    QUrl url;
    if (server == QLatin1String("slapd")) {
        if (!needSlapd())
            QSKIP(qPrintable(_slapdMissing));
        url = plainUrl(_slapd.address(), _slapd.plainPort());
    } else if (server == QLatin1String("stalling")) {
        QVERIFY(peer.listen(QHostAddress::LocalHost));
        url = plainUrl(peer.address(), peer.port());
    } else if (server == QLatin1String("closed")) {
        // Listening on a free port and leaving this block closes it again, which yields a port
        // number that nothing listens on.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        url = plainUrl(QHostAddress::LocalHost, probe.serverPort());
    } else if (server == QLatin1String("full")) {
        QVERIFY(full.open());
        url = plainUrl(QHostAddress::LocalHost, full.port);
    } else {
        url = LdapHandler::makeServerUrl(QStringLiteral("dc1.alpha.beta"), 3268);
    }

    Recorder recorder;
    QElapsedTimer clock;
    clock.start();
    LdapHandler::requestTestConnection(url, timeout, recorder.callback());
    // The wait is longer than the limit checked next, so a slow answer is reported with its
    // measured time. With a timeout of 1 the wait is 6000 ms and the limit 3500 ms.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.calls.size(), 1, timeout * 1000 + 5000);
    QVERIFY2(clock.elapsed() < timeout * 1000 + 2500, qPrintable(QString::number(clock.elapsed())));
    // With a timeout of 1 the answer may come no earlier than 900 ms; the 100 ms allow for timer
    // inaccuracy.
    if (server == QLatin1String("full")) // ended by the time-out, not by a refusal
        QVERIFY2(clock.elapsed() >= timeout * 1000 - 100, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(recorder.calls.at(0).code, code);
    // The request is static and belongs to no handler object.
    QCOMPARE(recorder.calls.at(0).handler, nullptr);
    QCOMPARE(recorder.calls.at(0).thread, QThread::currentThread());
    QCOMPARE(peer.binds(), 0);
}

// Creates a QCoreApplication without a GUI, whose event processing the queued results depend on.
// The moc output is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_LdapHandler)
#include "tst_ldaphandler.moc"
