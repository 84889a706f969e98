#include "localUpgradeServer/communication/httplistener.h"
#include "localUpgradeServer/communication/httprequest.h"
#include "localUpgradeServer/communication/httprequesthandler.h"
#include "localUpgradeServer/communication/httpresponse.h"
#include "localUpgradeServer/main/mysetting.h"
#include "localupgrade/localupgradecertificate.h"
#include "localupgrade/localupgradefolder.h"
#include "support/taskapiclient.h"
#include "support/testfiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QSettings>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using LocalUpgradeServer::MySetting;

namespace {

constexpr int WaitMs = 10000;

// Answers every request with 200 and the size of the body it got; counts the calls.
class CountingHandler final : public HttpRequestHandler
{
public:
    void service(HttpRequest &request, HttpResponse &response) override
    {
        ++calls;
        response.write(QByteArray::number(request.getBody().size()));
    }

    std::atomic<int> calls{0};
};

// Holds a request to "/slow" until released (bounded), and answers every other one at once.
class HoldingHandler final : public HttpRequestHandler
{
public:
    void service(HttpRequest &request, HttpResponse &response) override
    {
        if (request.getPath() == QLatin1String("/slow")) {
            held = true;
            release.tryAcquire(1, WaitMs);
        }
        response.write(request.getPath().toUtf8());
    }

    std::atomic<bool> held{false};
    QSemaphore release;
};

HttpListener::Settings defaultPair()
{
    HttpListener::Settings settings;
    settings.sslKeyFile = QStringLiteral("ssl/my.key");
    settings.sslCertFile = QStringLiteral("ssl/my.cert");
    return settings;
}

TaskApiCall post(const QByteArray &body)
{
    TaskApiCall call;
    call.method = "POST";
    call.path = "/any";
    call.body = body;
    return call;
}

} // namespace

class tst_HttpListener : public QObject
{
    Q_OBJECT

private:
    QString _folder;

    QString certPath() const { return LocalUpgradeFolder::sslCertFilePath(_folder); }
    QString keyPath() const { return LocalUpgradeFolder::sslKeyFilePath(_folder); }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(curl_global_init(CURL_GLOBAL_DEFAULT), CURLE_OK);
        _folder = LocalUpgradeFolder::dataFolder();
    }

    void cleanupTestCase() { curl_global_cleanup(); }

    // Started as the program starts it, from the [listener] group of a first-start file: the
    // missing pair is made once, kept owner-only and served again by the next listener.
    void certificateMadeOnceAndReused()
    {
        QDir(LocalUpgradeFolder::sslFolderPath(_folder)).removeRecursively();
        MySetting setting(_folder);
        setting.set(MySetting::port, QStringLiteral("0"));
        CountingHandler handler;
        QByteArray firstCertificate;
        for (int start = 0; start < 2; ++start) {
            const std::unique_ptr<QSettings> group = setting.getGroup(MySetting::listener);
            HttpListener listener(group.get(), &handler);
            QVERIFY(listener.isListening());
            QCOMPARE(listener.serverAddress(), QHostAddress(QHostAddress::LocalHost));
            QCOMPARE(fileMode(keyPath()), 0600);
            if (start == 0)
                firstCertificate = readFile(certPath());
            QCOMPARE(readFile(certPath()), firstCertificate);
            const TaskApiReply reply = callTaskApi(listener.serverPort(), certPath(), post("abc"));
            QCOMPARE(reply.code, CURLE_OK);
            QCOMPARE(reply.status, 200L);
            QCOMPARE(reply.header("connection"), QByteArray("close"));
            QCOMPARE(reply.body, QByteArray("3"));
        }
        QVERIFY(!firstCertificate.isEmpty());
    }

    // A pair that exists but does not load, or files named elsewhere that are missing, stop
    // the listener and are left as they are.
    void unusableIdentityStops_data()
    {
        QTest::addColumn<QString>("brokenFile");
        QTest::addColumn<QString>("certFile");

        QTest::newRow("certificate not PEM") << QStringLiteral("ssl/my.cert") << QStringLiteral("ssl/my.cert");
        QTest::newRow("key not PEM") << QStringLiteral("ssl/my.key") << QStringLiteral("ssl/my.cert");
        QTest::newRow("named certificate missing") << QString() << QStringLiteral("elsewhere/server.pem");
    }

    void unusableIdentityStops()
    {
        QFETCH(QString, brokenFile);
        QFETCH(QString, certFile);

        QDir(LocalUpgradeFolder::sslFolderPath(_folder)).removeRecursively();
        HttpListener::Settings settings = defaultPair();
        settings.sslCertFile = certFile;
        const QByteArray garbage = "-----BEGIN NOTHING-----\nbroken\n";
        const QString broken = QDir(_folder).filePath(brokenFile);
        if (!brokenFile.isEmpty()) {
            QCOMPARE(LocalUpgradeCertificate::ensure(_folder), LocalUpgradeCertificate::ResultGenerated);
            QVERIFY(writeFile(broken, garbage));
        }
        CountingHandler handler;
        {
            HttpListener listener(settings, _folder, &handler);
            QVERIFY(!listener.isListening());
        }
        if (!brokenFile.isEmpty()) {
            QCOMPARE(readFile(broken), garbage);
            QVERIFY(QFile::exists(certPath()) && QFile::exists(keyPath()));
        }
        QVERIFY(!QFile::exists(QDir(_folder).filePath(QStringLiteral("elsewhere/server.pem"))));
        QDir(LocalUpgradeFolder::sslFolderPath(_folder)).removeRecursively();
    }

    // The listener is bound to 127.0.0.1 alone: the same port on another loopback address is
    // closed.
    void otherAddressRefused()
    {
        CountingHandler handler;
        HttpListener listener(defaultPair(), _folder, &handler);
        QVERIFY(listener.isListening());
        TaskApiCall call = post("x");
        call.host = "127.0.0.2";
        QCOMPARE(callTaskApi(listener.serverPort(), certPath(), call).code, CURLE_COULDNT_CONNECT);
        call.host = "127.0.0.1";
        QCOMPARE(callTaskApi(listener.serverPort(), certPath(), call).status, 200L);
        QCOMPARE(handler.calls.load(), 1);
    }

    // No request larger than maxRequestSize reaches the handler, announced or not.
    void requestSizeLimit_data()
    {
        QTest::addColumn<TaskApiCall>("call");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("handled");

        TaskApiCall announced = post(QByteArray());
        announced.announcedLength = 10 * 1000 * 1000;
        QTest::newRow("large Content-Length, body held back") << announced << 413 << 0;
        QTest::newRow("body within the limit") << post(QByteArray(3000, 'a')) << 200 << 1;
        TaskApiCall small = post(QByteArray(3000, 'b'));
        small.chunked = true;
        QTest::newRow("chunked within the limit") << small << 200 << 1;
        TaskApiCall large = post(QByteArray(256 * 1024, 'c'));
        large.chunked = true;
        QTest::newRow("chunked growing past the limit") << large << 413 << 0;
        TaskApiCall head = post("x");
        head.headers = {"X-Filler: " + QByteArray(8000, 'h')};
        QTest::newRow("head past the limit") << head << 413 << 0;
    }

    void requestSizeLimit()
    {
        QFETCH(TaskApiCall, call);
        QFETCH(int, status);
        QFETCH(int, handled);

        HttpListener::Settings settings = defaultPair();
        settings.maxRequestSize = 4096;
        CountingHandler handler;
        HttpListener listener(settings, _folder, &handler);
        QVERIFY(listener.isListening());
        const TaskApiReply reply = callTaskApi(listener.serverPort(), certPath(), call);
        if (call.chunked && status == 413) {
            // A sender still busy with its body may see the close before the answer.
            QVERIFY2(reply.status == 413 || reply.code == CURLE_SEND_ERROR || reply.code == CURLE_RECV_ERROR,
                     curl_easy_strerror(reply.code));
        } else {
            QCOMPARE(reply.code, CURLE_OK);
            QCOMPARE(reply.status, long(status));
        }
        if (reply.status == 413)
            QCOMPARE(reply.statusLine, QByteArray("HTTP/1.1 413 Entity Too Large"));
        if (call.announcedLength >= 0)
            QCOMPARE(reply.bytesSent, 0);
        QCOMPARE(handler.calls.load(), handled);
        if (status == 200)
            QCOMPARE(reply.body, QByteArray::number(call.body.size()));
        // The listener goes on serving.
        QCOMPARE(callTaskApi(listener.serverPort(), certPath(), post("ok")).status, 200L);
    }

    // Callers that never finish a request cannot keep one that does out: a new caller takes the
    // place of the oldest unfinished one (of all, or of its address), and none is kept past the
    // bound that counts from its connection, however its bytes trickle in.
    void slowCallersGiveWay_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<int>("maxConnections");
        // Of the callers, how many the listener keeps: the newest.
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("readTimeoutMs");

        // The default time-out: what a silent caller must not hold the listener for. A trickling
        // one must not hold it past the request bound, which the shorter time-out leaves long
        // enough for all callers to be made on a busy machine.
        QTest::newRow("plain callers that never start TLS, beyond every slot") << false << 4 << 4 << 60000;
        QTest::newRow("TLS callers trickling a request, beyond every slot") << true << 4 << 4 << 15000;
        QTest::newRow("TLS callers trickling a request, beyond what one address holds") << true << 100 << 8 << 15000;
    }

    void slowCallersGiveWay()
    {
        QFETCH(bool, tls);
        QFETCH(int, maxConnections);
        QFETCH(int, kept);
        QFETCH(int, readTimeoutMs);

        HttpListener::Settings settings = defaultPair();
        settings.maxConnections = maxConnections;
        settings.readTimeoutMs = readTimeoutMs;
        // The callers here come one after another; none is spared for being new.
        settings.perAddressGraceMs = 0;
        CountingHandler handler;
        HttpListener listener(settings, _folder, &handler);
        QVERIFY(listener.isListening());

        constexpr int Callers = 12;
        std::vector<std::unique_ptr<QSslSocket>> callers;
        for (int i = 0; i < Callers; ++i) {
            auto caller = std::make_unique<QSslSocket>();
            caller->setPeerVerifyMode(QSslSocket::VerifyNone);
            caller->connectToHost(QHostAddress::LocalHost, listener.serverPort());
            QVERIFY(caller->waitForConnected(WaitMs));
            if (tls) {
                caller->startClientEncryption();
                QVERIFY(caller->waitForEncrypted(WaitMs));
                caller->write("POST /any HTTP/1.1\r\nHost: 127.0.0.1\r\n");
            }
            callers.push_back(std::move(caller));
        }
        QTimer trickle;
        connect(&trickle, &QTimer::timeout, this, [&callers, tls] {
            for (const auto &caller : callers) {
                if (tls && caller->state() == QAbstractSocket::ConnectedState)
                    caller->write("X");
            }
        });
        trickle.start(100);
        const auto connected = [&callers](int from, int to) {
            return std::all_of(callers.begin() + from, callers.begin() + to,
                               [](const auto &caller) { return caller->state() == QAbstractSocket::ConnectedState; });
        };
        const auto closed = [&callers](int from, int to) {
            return std::none_of(callers.begin() + from, callers.begin() + to,
                                [](const auto &caller) { return caller->state() == QAbstractSocket::ConnectedState; });
        };
        QTRY_VERIFY_WITH_TIMEOUT(closed(0, Callers - kept), WaitMs);
        QVERIFY(connected(Callers - kept, Callers));

        // A real request still gets through while the slow ones go on trickling.
        std::atomic<long> status{-1};
        TaskApiCall call = post("abc");
        call.timeoutMs = WaitMs;
        // Joined on every way out of the test, a failed check too.
        std::jthread request([&] { status = callTaskApi(listener.serverPort(), certPath(), call).status; });
        // The call ends by its own time-out at the latest.
        QTRY_VERIFY_WITH_TIMEOUT(status.load() != -1, 2 * WaitMs);
        request.join();
        QCOMPARE(status.load(), 200L);
        QCOMPARE(handler.calls.load(), 1);

        // The handshake bound for silent callers, the request bound for trickling ones.
        QTRY_VERIFY_WITH_TIMEOUT(closed(0, Callers), std::min(readTimeoutMs, 10000) + WaitMs);
        QCOMPARE(handler.calls.load(), 1);
    }

    // A request the handler takes long over (a task written to disk before its answer) holds up
    // no other caller: the others are taken and answered meanwhile, and the slow one still gets
    // its own answer.
    void slowRequestHoldsNoOther()
    {
        HoldingHandler handler;
        HttpListener listener(defaultPair(), _folder, &handler);
        QVERIFY(listener.isListening());
        std::atomic<long> slowStatus{-1};
        TaskApiCall slow = post("x");
        slow.path = "/slow";
        slow.timeoutMs = 2 * WaitMs;
        std::jthread holder([&] { slowStatus = callTaskApi(listener.serverPort(), certPath(), slow).status; });
        QTRY_VERIFY_WITH_TIMEOUT(handler.held.load(), WaitMs);

        TaskApiCall quick = post("y");
        quick.timeoutMs = 3000;
        for (int i = 0; i < 3; ++i) {
            const TaskApiReply reply = callTaskApi(listener.serverPort(), certPath(), quick);
            QCOMPARE(reply.code, CURLE_OK);
            QCOMPARE(reply.body, QByteArray("/any"));
        }
        QCOMPARE(slowStatus.load(), -1L);
        handler.release.release();
        QTRY_COMPARE_WITH_TIMEOUT(slowStatus.load(), 200L, WaitMs);
    }

    // A caller that opens plain connections from one address as fast as it can and never sends a
    // byte takes no one else's place: at the grace and limits the program runs with, a request
    // from another address is answered throughout.
    void connectChurnGivesWayFirst()
    {
        CountingHandler handler;
        HttpListener listener(defaultPair(), _folder, &handler);
        QVERIFY(listener.isListening());
        const quint16 port = listener.serverPort();

        std::atomic<int> opened{0};
        // Stopped and joined on every way out of the test.
        std::jthread churn([&](std::stop_token stop) {
            // The newest 200 stay open, as a sender that never finishes its handshake keeps them:
            // at this rate they are all younger than the grace, and more than the table holds.
            std::deque<int> open;
            sockaddr_in from{};
            from.sin_family = AF_INET;
            from.sin_addr.s_addr = htonl(0x7f000003);
            sockaddr_in to{};
            to.sin_family = AF_INET;
            to.sin_port = htons(port);
            to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            const QDeadlineTimer limit(4 * WaitMs);
            while (!stop.stop_requested() && !limit.hasExpired()) {
                const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
                if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&from), sizeof(from)) == 0) {
                    ::connect(fd, reinterpret_cast<const sockaddr *>(&to), sizeof(to));
                    open.push_back(fd);
                    ++opened;
                } else if (fd >= 0) {
                    ::close(fd);
                }
                while (open.size() > 200) {
                    ::close(open.front());
                    open.pop_front();
                }
                // Several hundred a second: well past what the grace lets one address renew.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            for (const int fd : open)
                ::close(fd);
        });
        // Past the grace, so that the churn has filled every slot.
        QTRY_VERIFY_WITH_TIMEOUT(opened.load() > 600, WaitMs);

        TaskApiCall call = post("abc");
        call.fromAddress = "127.0.0.2";
        call.timeoutMs = 5000;
        for (int i = 0; i < 5; ++i) {
            const TaskApiReply reply = callTaskApi(port, certPath(), call);
            QVERIFY2(reply.code == CURLE_OK, curl_easy_strerror(reply.code));
            QCOMPARE(reply.status, 200L);
        }

        // A caller that takes its time over the request, well within the request bound, while
        // the churn opens hundreds of connections after it.
        QSslSocket slow;
        slow.setPeerVerifyMode(QSslSocket::VerifyNone);
        QVERIFY(slow.bind(QHostAddress(QStringLiteral("127.0.0.4"))));
        slow.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
        QVERIFY(slow.waitForEncrypted(WaitMs));
        slow.write("POST /any HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        const int before = opened.load();
        QTRY_VERIFY_WITH_TIMEOUT(opened.load() > before + 500, WaitMs);
        slow.write("Content-Length: 3\r\n\r\nabc");
        QByteArray answer;
        QTRY_VERIFY_WITH_TIMEOUT((answer += slow.readAll()).contains("\r\n\r\n")
                                     || slow.state() != QAbstractSocket::ConnectedState,
                                 WaitMs);
        answer += slow.readAll();
        QVERIFY2(answer.startsWith("HTTP/1.1 200"), answer.constData());
    }

    // Only suites with an ephemeral key exchange are served: a key file that leaks later must not
    // open recorded traffic.
    void onlyForwardSecretSuites_data()
    {
        QTest::addColumn<QByteArray>("ciphers");
        QTest::addColumn<bool>("served");

        QTest::newRow("TLS 1.3") << QByteArray() << true;
        QTest::newRow("ECDHE over TLS 1.2") << QByteArray("ECDHE-RSA-AES128-GCM-SHA256") << true;
        QTest::newRow("RSA key exchange over TLS 1.2") << QByteArray("AES128-SHA") << false;
        QTest::newRow("RSA key exchange with GCM over TLS 1.2") << QByteArray("AES256-GCM-SHA384") << false;
    }

    void onlyForwardSecretSuites()
    {
        QFETCH(QByteArray, ciphers);
        QFETCH(bool, served);

        CountingHandler handler;
        HttpListener listener(defaultPair(), _folder, &handler);
        QVERIFY(listener.isListening());
        TaskApiCall call = post("x");
        call.tls12Ciphers = ciphers;
        const TaskApiReply reply = callTaskApi(listener.serverPort(), certPath(), call);
        QCOMPARE(reply.status, served ? 200L : 0L);
        if (!served)
            QCOMPARE(reply.code, CURLE_SSL_CONNECT_ERROR);
        QCOMPARE(handler.calls.load(), served ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(tst_HttpListener)
#include "tst_httplistener.moc"
