#include "localupgrade/localupgradecertificate.h"

#include <QFile>
#include <QFileInfo>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>

#include <curl/curl.h>

#include <atomic>
#include <thread>

namespace {

using Result = LocalUpgradeCertificate::Result;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QFile::Permissions modeOf(const QString &path)
{
    // Owner, group and other bits; the "user" bits repeat the owner's for the owner.
    return QFileInfo(path).permissions() & QFile::Permissions(0x7077);
}

// The pair of a data folder served over TLS on 127.0.0.1, as ZeloDepot's task API serves it.
class PairServer
{
public:
    explicit PairServer(const QString &dataFolder)
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(QSslCertificate(readAll(LocalUpgradeFolder::sslCertFilePath(dataFolder))));
        configuration.setPrivateKey(QSslKey(readAll(LocalUpgradeFolder::sslKeyFilePath(dataFolder)), QSsl::Rsa));
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        _server.setSslConfiguration(configuration);
        _server.setHandshakeTimeout(10000);
        QObject::connect(&_server, &QTcpServer::pendingConnectionAvailable, &_server, [this] {
            while (QTcpSocket *socket = _server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    socket->readAll();
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        _listening = _server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    }

    bool listening() const { return _listening; }
    quint16 port() const { return _server.serverPort(); }

private:
    QSslServer _server;
    bool _listening = false;
};

// One request with libcurl that trusts only caFile and, when given, pins the key, as ZeloDesk's
// requests to ZeloDepot do. Runs on its own thread while the server's event loop turns here.
CURLcode fetch(quint16 port, const QString &caFile, const QByteArray &pin)
{
    std::atomic<bool> done = false;
    CURLcode code = CURLE_FAILED_INIT;
    std::thread client([&] {
        CURL *curl = curl_easy_init();
        if (curl) {
            const QByteArray url = "https://127.0.0.1:" + QByteArray::number(port) + "/";
            const QByteArray ca = QFile::encodeName(caFile);
            curl_easy_setopt(curl, CURLOPT_URL, url.constData());
            curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
            curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
            curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
            curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
            if (!pin.isEmpty())
                curl_easy_setopt(curl, CURLOPT_PINNEDPUBLICKEY, pin.constData());
            curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 10000L);
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char *, size_t size, size_t count, void *) {
                return size * count;
            });
            code = curl_easy_perform(curl);
            curl_easy_cleanup(curl);
        }
        done = true;
    });
    // The client gives up by itself after 10 s, so the join below is bounded either way.
    if (!QTest::qWaitFor([&] { return done.load(); }, 15000))
        qWarning("fetch: the client is still running");
    client.join();
    return code;
}

} // namespace

class tst_LocalUpgradeCertificate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void makesAPairThatIsPinned();
    void remakesAnIncompletePair_data();
    void remakesAnIncompletePair();
    void concurrentCallersGetOnePair();
    void failsWithoutTouchingAnything();
};

void tst_LocalUpgradeCertificate::initTestCase()
{
    QCOMPARE(curl_global_init(CURL_GLOBAL_DEFAULT), CURLE_OK);
}

void tst_LocalUpgradeCertificate::cleanupTestCase()
{
    curl_global_cleanup();
}

void tst_LocalUpgradeCertificate::makesAPairThatIsPinned()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString keyPath = LocalUpgradeFolder::sslKeyFilePath(dir.path());
    const QString certPath = LocalUpgradeFolder::sslCertFilePath(dir.path());
    QCOMPARE(LocalUpgradeCertificate::ensure(dir.path()), LocalUpgradeCertificate::ResultGenerated);
    QCOMPARE(modeOf(LocalUpgradeFolder::sslFolderPath(dir.path())), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(modeOf(keyPath), QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray key = readAll(keyPath);
    const QByteArray cert = readAll(certPath);
    QVERIFY(key.startsWith("-----BEGIN PRIVATE KEY-----"));
    const QSslCertificate parsed(cert);
    QVERIFY(!parsed.isNull());
    QVERIFY(parsed.isSelfSigned());
    QCOMPARE(parsed.subjectAlternativeNames().values(QSsl::IpAddressEntry), QStringList{QStringLiteral("127.0.0.1")});
    QVERIFY(parsed.expiryDate() > QDateTime::currentDateTimeUtc().addYears(9));

    // A second call, from either program, leaves the pair alone.
    QCOMPARE(LocalUpgradeCertificate::ensure(dir.path()), LocalUpgradeCertificate::ResultPresent);
    QCOMPARE(readAll(keyPath), key);
    QCOMPARE(readAll(certPath), cert);

    const QByteArray pin = LocalUpgradeCertificate::publicKeyPin(certPath);
    QVERIFY(pin.startsWith("sha256//"));
    QCOMPARE(pin.size(), 8 + 44);

    QTemporaryDir otherDir;
    QCOMPARE(LocalUpgradeCertificate::ensure(otherDir.path()), LocalUpgradeCertificate::ResultGenerated);
    const QString otherCert = LocalUpgradeFolder::sslCertFilePath(otherDir.path());
    const QByteArray otherPin = LocalUpgradeCertificate::publicKeyPin(otherCert);
    QVERIFY(otherPin != pin);

    PairServer server(dir.path());
    QVERIFY(server.listening());
    QCOMPARE(fetch(server.port(), certPath, pin), CURLE_OK);
    // Another install's server on the port is refused, by its certificate and by its key.
    QCOMPARE(fetch(server.port(), otherCert, QByteArray()), CURLE_PEER_FAILED_VERIFICATION);
    QCOMPARE(fetch(server.port(), certPath, otherPin), CURLE_SSL_PINNEDPUBKEYNOTMATCH);

    QVERIFY(LocalUpgradeCertificate::publicKeyPin(keyPath).isEmpty());
    QVERIFY(LocalUpgradeCertificate::publicKeyPin(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

void tst_LocalUpgradeCertificate::remakesAnIncompletePair_data()
{
    QTest::addColumn<bool>("removeKey");
    QTest::newRow("the key is missing") << true;
    QTest::newRow("the certificate is missing") << false;
}

void tst_LocalUpgradeCertificate::remakesAnIncompletePair()
{
    QFETCH(bool, removeKey);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(LocalUpgradeCertificate::ensure(dir.path()), LocalUpgradeCertificate::ResultGenerated);
    const QString keyPath = LocalUpgradeFolder::sslKeyFilePath(dir.path());
    const QString certPath = LocalUpgradeFolder::sslCertFilePath(dir.path());
    const QByteArray oldKey = readAll(keyPath);
    const QByteArray oldCert = readAll(certPath);
    QVERIFY(QFile::remove(removeKey ? keyPath : certPath));

    QCOMPARE(LocalUpgradeCertificate::ensure(dir.path()), LocalUpgradeCertificate::ResultGenerated);
    // Both are new: the half that was left must not be paired with a new other half.
    QVERIFY(readAll(keyPath) != oldKey);
    QVERIFY(readAll(certPath) != oldCert);
    PairServer server(dir.path());
    QVERIFY(server.listening());
    QCOMPARE(fetch(server.port(), certPath, LocalUpgradeCertificate::publicKeyPin(certPath)), CURLE_OK);
}

void tst_LocalUpgradeCertificate::concurrentCallersGetOnePair()
{
    // ZeloDesk before it launches ZeloDepot, and ZeloDepot as it starts.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Result first = LocalUpgradeCertificate::ResultFailed;
    Result second = LocalUpgradeCertificate::ResultFailed;
    std::thread a([&] { first = LocalUpgradeCertificate::ensure(dir.path()); });
    std::thread b([&] { second = LocalUpgradeCertificate::ensure(dir.path()); });
    a.join();
    b.join();
    QCOMPARE(first + second, int(LocalUpgradeCertificate::ResultGenerated));
    QVERIFY(first == LocalUpgradeCertificate::ResultPresent || second == LocalUpgradeCertificate::ResultPresent);

    const QString certPath = LocalUpgradeFolder::sslCertFilePath(dir.path());
    PairServer server(dir.path());
    QVERIFY(server.listening());
    QCOMPARE(fetch(server.port(), certPath, LocalUpgradeCertificate::publicKeyPin(certPath)), CURLE_OK);
}

void tst_LocalUpgradeCertificate::failsWithoutTouchingAnything()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A file where the ssl folder belongs.
    QFile blocker(LocalUpgradeFolder::sslFolderPath(dir.path()));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QCOMPARE(LocalUpgradeCertificate::ensure(dir.path()), LocalUpgradeCertificate::ResultFailed);
    QVERIFY(QFileInfo(blocker.fileName()).isFile());
    QCOMPARE(QFileInfo(blocker.fileName()).size(), 0);
}

QTEST_GUILESS_MAIN(tst_LocalUpgradeCertificate)
#include "tst_localupgradecertificate.moc"
