/*
 * Tests the update controller in a worker thread against a simulated HTTPS server, through check,
 * download, abort and install. Worker queues the calls into that thread and collects the signals
 * back in the test's thread, so a test acts and then waits on the collected lists. FakeOpener
 * stands for the launcher of the saved installer and decides whether the install takes the direct
 * or the Desktop-copy path. The steps build on one another: the server listens, the settings point
 * to it, a check finds the offer, the download saves the file, and only then can an install
 * succeed.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>
#include <QThread>

#include "core/mysetting.h"
#include "peers/testcertificate.h"
#include "peers/update/simulatedupdateserver.h"
#include "platform/environment.h"
#include "services/cupgradecontroller.h"
#include "support/updateclientsettings.h"

using Server = SimulatedUpdateServer;

namespace {

// Milliseconds a wait may last before it fails; it has to stay well above the transfer timeouts of
// 300 and 5000 handed to the controller.
constexpr int Timeout = 10000;
const QString Installer = QStringLiteral("ZeloDeskSetup.exe");

// The bytes repeat from 'a' to 'w' with a period of 23, so byte 23 is 'a' again. As 23 does not
// divide the usual block sizes, a block lost, doubled or moved during the transfer shows up in a
// comparison.
QByteArray installerBody()
{
    QByteArray body;
    for (int i = 0; i < 40000; ++i)
        body += char('a' + i % 23);
    return body;
}

// The marker keeps a file that cannot be opened apart from an empty one; abortDownload compares
// against it.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The check macros return from this function only, so a caller runs on after a failure here,
// although the test is already marked as failed.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), data.size());
}

QString publicPath(const QString &name)
{
    return Platform::publicFolder() + QLatin1Char('/') + name;
}

// A port nothing listens on.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    // The number is read before probe is destroyed, which frees the port. Nothing reserves it
    // afterwards, so take it shortly before use.
    return probe.serverPort();
}

// The opener the controller calls in its thread: what it was given, and its answer.
struct FakeOpener
{
    // open() runs in the worker thread while the test's thread reads and resets, so the members
    // are shared between two threads.
    QMutex lock;
    bool answer = true;
    QStringList paths;
    // The working directory belongs to the whole process; it is noted during the call to show that
    // the controller does not change it even for the launch.
    QStringList workingDirectories;

    // A plain function with a context pointer, the form that Options::opener takes; the answer
    // tells the controller whether the installer was opened.
    static bool open(const QString &path, void *context)
    {
        auto *self = static_cast<FakeOpener *>(context);
        QMutexLocker locker(&self->lock);
        self->paths.append(path);
        self->workingDirectories.append(QDir::currentPath());
        return self->answer;
    }
    int calls()
    {
        QMutexLocker locker(&lock);
        return int(paths.size());
    }
};

// The controller in a worker thread of its own, as the front runs it, with what it sends
// collected in the test's thread.
struct Worker
{
    QThread thread;
    CUpgradeController *controller = nullptr;
    // Lives in the test's thread, so signals from the worker arrive as queued calls. The lists
    // below are therefore touched by one thread only and need no lock, but they fill only while
    // the test processes events, as in the QTRY waits.
    QObject receiver;
    QList<int> states;
    // Pairs of bytes received and total, in the order in which they were sent.
    QList<QPair<qint64, qint64>> progress;
    QStringList messages;
    QList<int> closes;
    // Every signal in the order it came: "state 13", "message", "close 500".
    QStringList events;

    explicit Worker(const CUpgradeController::Options &options)
    {
        // Made without a parent, since QObject refuses to move an object that has one to another
        // thread.
        controller = new CUpgradeController(options);
        controller->moveToThread(&thread);
        // The connections are made before the thread starts, so no signal can be missed. The
        // receiver as context object is what brings each lambda back to the test's thread.
        QObject::connect(controller, &CUpgradeController::updateState, &receiver, [this](int state) {
            states.append(state);
            events.append(QStringLiteral("state %1").arg(state));
        });
        QObject::connect(controller, &CUpgradeController::updateProgress, &receiver,
                         [this](qint64 received, qint64 total) { progress.append({received, total}); });
        QObject::connect(controller, &CUpgradeController::msgManualInstall, &receiver, [this](const QString &text) {
            messages.append(text);
            events.append(QStringLiteral("message"));
        });
        QObject::connect(controller, &CUpgradeController::closeMainApp, &receiver, [this](int delay) {
            closes.append(delay);
            events.append(QStringLiteral("close %1").arg(delay));
        });
        thread.start();
    }
    ~Worker()
    {
        // The order matters: quit() lets the call in progress finish, wait() returns once the
        // thread has ended, and only then may this thread delete an object that lived there.
        thread.quit();
        thread.wait();
        delete controller;
    }
    // Returns at once, before the slot has run; its outcome has to be awaited through states or
    // events.
    void call(void (CUpgradeController::*slot)()) { QMetaObject::invokeMethod(controller, slot, Qt::QueuedConnection); }
    // initUpgradeCheck runs directly in the caller's thread and takes or refuses the check. Only
    // an accepted one, answered with 0, is followed by the queued request, so a refused check
    // sends nothing.
    bool check()
    {
        if (controller->initUpgradeCheck(QStringLiteral("v3.3.7"), 1, false) != 0)
            return false;
        call(&CUpgradeController::startGetUpgradeInfo);
        return true;
    }
};

} // namespace

class tst_CUpgradeController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void versionReply_data();
    void versionReply();
    void numericFormAnswersAndStaysForDownload();
    void bothFormsFailing();
    void stalledServerEndsCheck();
    void untrustedCertificate();
    void download_data();
    void download();
    void abortDownload_data();
    void abortDownload();
    void fileName_data();
    void fileName();
    void install_data();
    void install();

private:
    CUpgradeController::Options options(int timeoutMs = 5000);
    void offerAndCheck(Worker &worker, Server &server);

    FakeOpener _opener;
};

// The controller keeps a pointer to _opener, which outlives it because the workers are locals of
// the test functions. Tests that wait for a stall pass a shorter timeout.
CUpgradeController::Options tst_CUpgradeController::options(int timeoutMs)
{
    CUpgradeController::Options out;
    out.transferTimeoutMs = timeoutMs;
    out.opener = {&FakeOpener::open, &_opener};
    return out;
}

// Runs before each test function and each data row, so files, settings file and opener records do
// not carry over from one row to the next.
void tst_CUpgradeController::init()
{
    clearInstallerFolders();
    QFile::remove(MySetting::getInstance()->settingsFilePath());
    QMutexLocker locker(&_opener.lock);
    _opener.answer = true;
    _opener.paths.clear();
    _opener.workingDirectories.clear();
}

// Needs a listening server, settings that point to it and a worker without any state yet, because
// the whole list of states is compared. It leaves one state behind, which is why callers then wait
// for a size of 2.
void tst_CUpgradeController::offerAndCheck(Worker &worker, Server &server)
{
    server.offer(7, QStringLiteral("3.4.0"), Installer, installerBody());
    QVERIFY(worker.check());
    QTRY_COMPARE_WITH_TIMEOUT(worker.states, QList<int>{CUpgradeController::e_NewVersion}, Timeout);
}

// An infoId of -1 stands for no version information at all, while 0 is a reply that was read but
// offers nothing. A reply that cannot be parsed counts as no new version, whereas an error status
// or an oversized reply makes the client ask the second address.
void tst_CUpgradeController::versionReply_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("infoId");
    QTest::addColumn<int>("requests");

    QTest::newRow("an offer") << QByteArray(R"({"Info_id":7,"Version":"3.4.0","AppName":"a.exe","AppSize":10})") << 200
                              << 11 << 7 << 1;
    QTest::newRow("id as numeric text") << QByteArray(R"({"Info_id":"12"})") << 200 << 11 << 12 << 1;
    QTest::newRow("id zero") << QByteArray(R"({"Info_id":0,"Version":"3.4.0"})") << 200 << 10 << 0 << 1;
    QTest::newRow("id missing") << QByteArray(R"({"Version":"3.4.0"})") << 200 << 10 << 0 << 1;
    QTest::newRow("empty object") << QByteArray("{}") << 200 << 10 << 0 << 1;
    QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << 200 << 10 << 0 << 1;
    QTest::newRow("an array") << QByteArray("[7]") << 200 << 10 << 0 << 1;
    QTest::newRow("server error, both forms asked") << QByteArray("{}") << 500 << 12 << -1 << 2;
    // 71680 spaces followed by valid JSON: only the size can make this reply fail, since leading
    // white space is allowed.
    QTest::newRow("reply over its bound") << QByteArray(70 * 1024, ' ') + R"({"Info_id":7})" << 200 << 12 << -1 << 2;
}

void tst_CUpgradeController::versionReply()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(int, state);
    QFETCH(int, infoId);
    QFETCH(int, requests);

    Server server;
    QVERIFY(server.listen());
    server.setBody(Server::e_Version, body);
    server.setStatus(Server::e_Version, status);
    // Both address forms lead to the same server, so a retry with the numeric one appears as a
    // second request in its count.
    pointUpdateClientAt(server.baseUrl(), server.baseUrl(), {server.certificatePem()});
    Worker worker(options());
    QVERIFY(worker.check());
    // Comparing the whole list also shows that a failed first address sends no state of its own;
    // only the final result is reported.
    QTRY_COMPARE_WITH_TIMEOUT(worker.states, QList<int>{state}, Timeout);
    QCOMPARE(server.requestCount(Server::e_Version), requests);
    QCOMPARE(server.targets().value(0), QByteArray("/api/application/update/14/v3.3.7?param=WIN"));
    // The controller is free again by the time its state has arrived, so a user may act on the
    // state at once.
    QVERIFY(!worker.controller->isBusy());
    const std::optional<CUpgradeController::VersionInfo> info = worker.controller->versionInfo();
    QCOMPARE(info ? info->Info_id : -1, infoId);
}

// The host-name address leads to a closed port, so only requests to the numeric address reach the
// server. Seeing the version, digest and file requests there shows that the address which answered
// the check is kept for the download, and that the digest is fetched before the file.
void tst_CUpgradeController::numericFormAnswersAndStaysForDownload()
{
    Server server;
    QVERIFY(server.listen());
    pointUpdateClientAt(QStringLiteral("https://localhost:%1").arg(closedPort()), server.baseUrl(), {server.certificatePem()});
    Worker worker(options());
    offerAndCheck(worker, server);
    worker.call(&CUpgradeController::startToDownloadUpgrade);
    QTRY_COMPARE_WITH_TIMEOUT(worker.states.size(), 2, Timeout);
    QCOMPARE(worker.states.last(), int(CUpgradeController::e_Downloaded));
    QCOMPARE(server.targets(), (QList<QByteArray>{"/api/application/update/14/v3.3.7?param=WIN", "/api/download/md5/7",
                                                  "/api/download/file/7"}));
}

void tst_CUpgradeController::bothFormsFailing()
{
    // One identity for both, as one server under two addresses.
    const TestCertificate identity = TestCertificate::generate({QHostAddress(QHostAddress::LocalHost)});
    Server byName;
    Server byNumber;
    byName.peer().setIdentity(identity.certificate, identity.key);
    byNumber.peer().setIdentity(identity.certificate, identity.key);
    QVERIFY(byName.listen());
    QVERIFY(byNumber.listen());
    // 503 is a reply over a working connection, so the change of address is shown to follow from
    // an error status as well as from a refused connection.
    byName.setStatus(Server::e_Version, 503);
    byNumber.setStatus(Server::e_Version, 503);
    pointUpdateClientAt(byName.baseUrl(), byNumber.baseUrl(), {identity.certificatePem});
    Worker worker(options());
    QVERIFY(worker.check());
    QTRY_COMPARE_WITH_TIMEOUT(worker.states, QList<int>{CUpgradeController::e_CheckFailed}, Timeout);
    QCOMPARE(byName.requestCount(Server::e_Version), 1);
    QCOMPARE(byNumber.requestCount(Server::e_Version), 1);

    // The next check starts again with the host name.
    byName.setStatus(Server::e_Version, 200);
    // The server sends no offer here, so success shows as e_NoNewVersion. The count by number
    // staying at 1 proves that the earlier fallback was not remembered.
    QVERIFY(worker.check());
    QTRY_COMPARE_WITH_TIMEOUT(worker.states.size(), 2, Timeout);
    QCOMPARE(worker.states.last(), int(CUpgradeController::e_NoNewVersion));
    QCOMPARE(byName.requestCount(Server::e_Version), 2);
    QCOMPARE(byNumber.requestCount(Server::e_Version), 1);
}

void tst_CUpgradeController::stalledServerEndsCheck()
{
    Server server;
    QVERIFY(server.listen());
    server.setDelivery(Server::e_Version, Server::e_NoAnswer);
    pointUpdateClientAt(server.baseUrl(), server.baseUrl(), {server.certificatePem()});
    // 300 ms instead of the default 5000, as the test has to sit through the timeout.
    Worker worker(options(300));
    QVERIFY(worker.check());
    QTRY_COMPARE_WITH_TIMEOUT(server.requestCount(Server::e_Version), 1, Timeout);
    // Asked while the first request hangs: a second check is refused with -1 and leaves the
    // running one undisturbed, which still ends with its single state below.
    QCOMPARE(worker.controller->initUpgradeCheck(QStringLiteral("v3.3.7"), 1, false), -1);
    QTRY_COMPARE_WITH_TIMEOUT(worker.states, QList<int>{CUpgradeController::e_CheckFailed}, Timeout);
    QCOMPARE(server.requestCount(Server::e_Version), 2);
    // Not left busy: the next check is taken.
    QCOMPARE(worker.controller->initUpgradeCheck(QStringLiteral("v3.3.7"), 1, false), 0);
}

void tst_CUpgradeController::untrustedCertificate()
{
    Server server;
    Server other;
    QVERIFY(server.listen());
    QVERIFY(other.listen());
    server.offer(7, QStringLiteral("3.4.0"), Installer, installerBody());
    // Trusts the certificate of a different server, so the TLS handshake fails.
    pointUpdateClientAt(server.baseUrl(), server.baseUrl(), {other.certificatePem()});
    Worker worker(options());
    QVERIFY(worker.check());
    QTRY_COMPARE_WITH_TIMEOUT(worker.states, QList<int>{CUpgradeController::e_CheckFailed}, Timeout);
    // Zero requests: the connection ends before any HTTP is sent, so neither the version nor the
    // query reaches a server that is not trusted.
    QCOMPARE(server.requestCount(Server::e_Version), 0);
}

namespace {

// What goes differently in a download. Most cases change a reply of the server, e_TargetIsFolder
// changes the disk, and e_Plain changes nothing but the header given in the row.
enum DownloadCase {
    e_Plain,
    e_UpperDigest,
    e_Mismatch,
    e_SpaceDigest,
    e_DigestMissing,
    e_Truncated,
    e_Stalled,
    e_RoundedAppSize,
    e_OverAppSize,
    e_TargetIsFolder,
};

} // namespace

// An empty savedAs means that no installer may be saved. Zero file requests mark the rows where
// the digest step already fails, so the client never asks for the file.
void tst_CUpgradeController::download_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QByteArray>("disposition");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("savedAs");
    QTest::addColumn<int>("fileRequests");

    const QByteArray standard = "attachment; filename=\"ZeloDeskSetup.exe\"";
    QTest::newRow("upper-case digest, header name") << int(e_UpperDigest) << QByteArray("attachment; filename=\"Setup 3.4.exe\"")
                                                    << 13 << QStringLiteral("Setup 3.4.exe") << 1;
    QTest::newRow("no header: AppName") << int(e_Plain) << QByteArray() << 13 << Installer << 1;
    QTest::newRow("parent folder in the name") << int(e_Plain) << QByteArray("attachment; filename=\"../x.exe\"") << 13
                                               << QStringLiteral("x.exe") << 1;
    QTest::newRow("absolute name") << int(e_Plain) << QByteArray("attachment; filename=\"/tmp/abs.exe\"") << 13
                                   << QStringLiteral("abs.exe") << 1;
    // A server-given name that matches one of the program's own files is replaced by the neutral
    // "download", so the installer cannot overwrite the settings.
    QTest::newRow("the settings file's name") << int(e_Plain) << QByteArray("attachment; filename=\"ZDK_PUBLIC.ini\"")
                                              << 13 << QStringLiteral("download") << 1;
    QTest::newRow("digest mismatch") << int(e_Mismatch) << standard << 15 << QString() << 1;
    QTest::newRow("digest reply begins with a space") << int(e_SpaceDigest) << standard << 15 << QString() << 0;
    QTest::newRow("digest request fails") << int(e_DigestMissing) << standard << 15 << QString() << 0;
    QTest::newRow("truncated body") << int(e_Truncated) << standard << 15 << QString() << 1;
    QTest::newRow("stalled body") << int(e_Stalled) << standard << 15 << QString() << 1;
    // The body is a little larger than announced, and the download still has to succeed.
    QTest::newRow("AppSize rounded down to kilobytes") << int(e_RoundedAppSize) << standard << 13 << Installer << 1;
    QTest::newRow("body far larger than AppSize") << int(e_OverAppSize) << standard << 15 << QString() << 1;
    QTest::newRow("installer path is a folder") << int(e_TargetIsFolder) << standard << 14 << QString() << 1;
}

void tst_CUpgradeController::download()
{
    QFETCH(int, which);
    QFETCH(QByteArray, disposition);
    QFETCH(int, state);
    QFETCH(QString, savedAs);
    QFETCH(int, fileRequests);

    Server server;
    QVERIFY(server.listen());
    pointUpdateClientAt(server.baseUrl(), server.baseUrl(), {server.certificatePem()});
    const QByteArray body = installerBody();
    const QByteArray digest = QCryptographicHash::hash(body, QCryptographicHash::Md5).toHex();
    // Sets up a consistent offer with a matching digest; the switch then spoils one part of it, so
    // it must come after this call.
    server.offer(7, QStringLiteral("3.4.0"), Installer, body);
    server.setContentDisposition(disposition);
    switch (which) {
    case e_UpperDigest:
        // Upper-case hex followed by a space and a file name, so the comparison must ignore letter
        // case and what follows the digest.
        server.setBody(Server::e_Md5, digest.toUpper() + " ZeloDeskSetup.exe");
        break;
    case e_Mismatch:
        server.setBody(Server::e_Md5, QCryptographicHash::hash("other", QCryptographicHash::Md5).toHex());
        break;
    case e_SpaceDigest:
        server.setBody(Server::e_Md5, ' ' + digest);
        break;
    case e_DigestMissing:
        server.setStatus(Server::e_Md5, 404);
        break;
    case e_Truncated:
        // The Server:: prefix is needed: the bare name e_Truncated is the enumerator of
        // DownloadCase, a different type.
        server.setDelivery(Server::e_File, Server::e_Truncated);
        break;
    case e_Stalled:
        server.setDelivery(Server::e_File, Server::e_Stalled);
        break;
    case e_RoundedAppSize:
        // Integer division first: 40000 / 1024 is 39, times 1024 gives 39936, which is 64 bytes
        // less than the body.
        server.setBody(Server::e_Version, QByteArray(R"({"Info_id":7,"AppName":"ZeloDeskSetup.exe","AppSize":)")
                                              + QByteArray::number(body.size() / 1024 * 1024) + '}');
        break;
    case e_OverAppSize:
        // Four times the body, beyond any margin: what a server announced bounds what it sends.
        server.offer(7, QStringLiteral("3.4.0"), Installer, body.repeated(4));
        // Replaces the version reply of the second offer: 40000 bytes are announced while 160000
        // are served. The digest matches the larger body, so the size alone has to stop the
        // download.
        server.setBody(Server::e_Version, QByteArray(R"({"Info_id":7,"AppName":"ZeloDeskSetup.exe","AppSize":)")
                                              + QByteArray::number(body.size()) + '}');
        break;
    case e_TargetIsFolder:
        // A folder at the target path cannot be replaced by a file, so the transfer succeeds and
        // the saving fails, reported as 14 rather than 15.
        QVERIFY(QDir().mkpath(publicPath(Installer)));
        break;
    default:
        break;
    }
    // An installer of an earlier run under the same name.
    if (which != e_TargetIsFolder)
        writeFile(publicPath(Installer), "earlier installer");

    Worker worker(options(which == e_Stalled ? 300 : 5000));
    QVERIFY(worker.check());
    QTRY_COMPARE_WITH_TIMEOUT(worker.states, QList<int>{CUpgradeController::e_NewVersion}, Timeout);
    worker.call(&CUpgradeController::startToDownloadUpgrade);
    QTRY_COMPARE_WITH_TIMEOUT(worker.states.size(), 2, Timeout);
    QCOMPARE(worker.states.last(), state);
    QVERIFY(!worker.controller->isBusy());
    // Exactly one request where the file is asked for: a failed transfer is not repeated with the
    // other address.
    QCOMPARE(server.requestCount(Server::e_File), fileRequests);

    if (!savedAs.isEmpty()) {
        QCOMPARE(readFile(publicPath(savedAs)), body);
        QVERIFY(!worker.progress.isEmpty());
        // The last progress report has to reach the full 40000 bytes, so the display does not stop
        // short of the end.
        QCOMPARE(worker.progress.last().first, qint64(body.size()));
    }
    // A failed download, or one saved under another name, must leave the earlier installer as it
    // was. This breaks if the target is opened for writing before the new file has been verified.
    if (savedAs != Installer && which != e_TargetIsFolder)
        QCOMPARE(readFile(publicPath(Installer)), QByteArray("earlier installer"));
    // Nothing lands outside the public folder, nor in place of the program's own files.
    QVERIFY(!QFile::exists(QDir(Platform::publicFolder()).filePath(QStringLiteral("../x.exe"))));
    QVERIFY(QFile::exists(MySetting::getInstance()->settingsFilePath()));
    // The first 100 bytes of the body are enough to recognise it; their absence shows that the
    // download was not written into the settings file.
    QVERIFY(!readFile(MySetting::getInstance()->settingsFilePath()).contains(body.left(100)));
    // A failed download cannot be installed.
    if (state != CUpgradeController::e_Downloaded) {
        // Asks for an install although nothing was downloaded, to show that the earlier installer
        // still lying there is not opened in its place.
        worker.call(&CUpgradeController::startToInstall);
        QTRY_VERIFY_WITH_TIMEOUT(!worker.controller->isBusy(), Timeout);
        // An empty call that blocks until the worker reaches it. Queued calls run in order, so
        // startToInstall has been handled by then; without it, a count of 0 could just mean that
        // the install had not begun.
        QMetaObject::invokeMethod(worker.controller, [] {}, Qt::BlockingQueuedConnection);
        QCOMPARE(_opener.calls(), 0);
    }
}

// Only the file transfer can be aborted; an abort that comes during the digest request is ignored
// and the download completes with 13.
void tst_CUpgradeController::abortDownload_data()
{
    QTest::addColumn<int>("during");
    QTest::addColumn<int>("state");

    QTest::newRow("during the file: fails") << int(Server::e_File) << 15;
    QTest::newRow("during the digest: no effect") << int(Server::e_Md5) << 13;
}

void tst_CUpgradeController::abortDownload()
{
    QFETCH(int, during);
    QFETCH(int, state);

    Server server;
    QVERIFY(server.listen());
    pointUpdateClientAt(server.baseUrl(), server.baseUrl(), {server.certificatePem()});
    Worker worker(options());
    offerAndCheck(worker, server);
    const auto request = Server::Request(during);
    // The file stalls half-way; the digest reply waits until released.
    server.setDelivery(request, request == Server::e_File ? Server::e_Stalled : Server::e_Held);
    worker.call(&CUpgradeController::startToDownloadUpgrade);
    // The abort must come after the server has received the request, or it would reach a download
    // that has not started.
    QTRY_COMPARE_WITH_TIMEOUT(server.requestCount(request), 1, Timeout);
    // Handled by the worker while the request waits.
    QMetaObject::invokeMethod(worker.controller, &CUpgradeController::abortDownload, Qt::BlockingQueuedConnection);
    // Released only after the blocking call has returned, so the abort is certain to be handled
    // while the digest reply is still held back.
    server.release(request);
    QTRY_COMPARE_WITH_TIMEOUT(worker.states.size(), 2, Timeout);
    QCOMPARE(worker.states.last(), state);
    // init() emptied the folder, so an aborted transfer has to leave nothing under the installer's
    // name, not even the half that arrived.
    QCOMPARE(readFile(publicPath(Installer)), state == CUpgradeController::e_Downloaded ? installerBody() : "<missing>");
}

// The name comes from the header if it gives one, otherwise from the fallback, and folders are cut
// from both. What is then empty, a dot-dot, contains a control character or names a program file
// becomes "download".
void tst_CUpgradeController::fileName_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("name");

    QTest::newRow("standard form") << QByteArray("attachment; filename=\"Setup.exe\"") << "App.exe" << "Setup.exe";
    QTest::newRow("token, any letter case") << QByteArray("Attachment; FileName=Setup.exe") << "App.exe" << "Setup.exe";
    QTest::newRow("escaped quote") << QByteArray(R"(attachment; filename="a\"b.exe")") << "App.exe" << "a\"b.exe";
    // The percent codes are UTF-8 bytes: %20 is a space and %C3%A9 together are the one character
    // é.
    QTest::newRow("extended name wins") << QByteArray("attachment; filename=\"plain.exe\"; filename*=UTF-8''Setup%20%C3%A9.exe")
                                        << "App.exe" << QStringLiteral("Setup \u00e9.exe");
    QTest::newRow("no header: fallback") << QByteArray() << "App.exe" << "App.exe";
    QTest::newRow("header without a name: fallback") << QByteArray("attachment") << "App.exe" << "App.exe";
    QTest::newRow("folders dropped") << QByteArray("attachment; filename=\"a/b/c.exe\"") << "App.exe" << "c.exe";
    // The header itself holds two backslashes per separator, and within quotes such a pair stands
    // for one. The value is thus C:\Windows\x.exe, of which x.exe remains.
    QTest::newRow("backslashes dropped") << QByteArray("attachment; filename=\"C:\\\\Windows\\\\x.exe\"") << "App.exe" << "x.exe";
    QTest::newRow("fallback with folders") << QByteArray() << "../../evil.exe" << "evil.exe";
    QTest::newRow("dot-dot") << QByteArray("attachment; filename=\"..\"") << "App.exe" << "download";
    QTest::newRow("ends in a separator") << QByteArray("attachment; filename=\"dir/\"") << "App.exe" << "download";
    QTest::newRow("control character") << QByteArray("attachment; filename=\"a\tb.exe\"") << "App.exe" << "download";
    QTest::newRow("empty everywhere") << QByteArray() << "" << "download";
    QTest::newRow("the device database") << QByteArray("attachment; filename=\"zelodesk_db.xml\"") << "App.exe" << "download";
}

void tst_CUpgradeController::fileName()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, fallback);
    QFETCH(QString, name);
    QCOMPARE(CUpgradeController::fileNameFor(header, fallback), name);
}

namespace {

// What the opener answers, or what happens on the disk between the finished download and the
// install.
enum InstallCase {
    e_Opened,
    e_NotOpened,
    e_NotOpenedOtherCopy,
    e_SwappedAfterDownload,
    e_RemovedAfterDownload,
};

} // namespace

// The complete sequence of signals after the install call. The manual message has to come before
// the close request, and the rows for a changed or missing file expect no close, so the program
// stays open.
void tst_CUpgradeController::install_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("opened") << int(e_Opened) << QStringList{QStringLiteral("close 0")};
    QTest::newRow("not opened: Desktop copy") << int(e_NotOpened)
                                              << QStringList{QStringLiteral("message"), QStringLiteral("close 500")};
    QTest::newRow("not opened, another file on the Desktop")
        << int(e_NotOpenedOtherCopy) << QStringList{QStringLiteral("message"), QStringLiteral("close 500")};
    QTest::newRow("swapped after the download") << int(e_SwappedAfterDownload) << QStringList{QStringLiteral("state 15")};
    QTest::newRow("removed after the download") << int(e_RemovedAfterDownload) << QStringList{QStringLiteral("state 15")};
}

void tst_CUpgradeController::install()
{
    QFETCH(int, which);
    QFETCH(QStringList, events);

    Server server;
    QVERIFY(server.listen());
    pointUpdateClientAt(server.baseUrl(), server.baseUrl(), {server.certificatePem()});
    Worker worker(options());
    offerAndCheck(worker, server);
    worker.call(&CUpgradeController::startToDownloadUpgrade);
    QTRY_COMPARE_WITH_TIMEOUT(worker.states.size(), 2, Timeout);
    QCOMPARE(worker.states.last(), int(CUpgradeController::e_Downloaded));
    // Drops the states of check and download, so the comparison below covers the install alone.
    worker.events.clear();

    const QString saved = publicPath(Installer);
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString copy = desktop + QLatin1Char('/') + Installer;
    // Set before the install is queued, so the worker finds the new answer when it calls the
    // opener.
    _opener.answer = which == e_Opened;
    if (which == e_NotOpenedOtherCopy) {
        // clearInstallerFolders empties the Desktop folder but does not create it, and writeFile
        // needs it to exist.
        QVERIFY(QDir().mkpath(desktop));
        writeFile(copy, "someone else's file");
    }
    // The content no longer matches the digest verified at download time, so the file must be
    // checked again right before it is opened.
    if (which == e_SwappedAfterDownload)
        writeFile(saved, "swapped");
    if (which == e_RemovedAfterDownload)
        QVERIFY(QFile::remove(saved));
    const QString workingDirectory = QDir::currentPath();

    worker.call(&CUpgradeController::startToInstall);
    QTRY_COMPARE_WITH_TIMEOUT(worker.events, events, Timeout);
    // A change of directory would affect the whole process, including relative paths used by other
    // threads, so it must be the same after the install.
    QCOMPARE(QDir::currentPath(), workingDirectory);
    switch (which) {
    case e_Opened:
        QCOMPARE(_opener.paths, QStringList{saved});
        QCOMPARE(_opener.workingDirectories, QStringList{workingDirectory});
        break;
    case e_NotOpened:
        // The copy is compared byte by byte with the body, and the message has to end with its
        // path so that the user can find it.
        QCOMPARE(readFile(copy), installerBody());
        QVERIFY2(worker.messages.value(0).endsWith(QLatin1Char(' ') + copy), qPrintable(worker.messages.value(0)));
        break;
    case e_NotOpenedOtherCopy:
        // A different file under the same name on the Desktop is kept, and the message then names
        // the installer in the public folder instead.
        QCOMPARE(readFile(copy), QByteArray("someone else's file"));
        QVERIFY2(worker.messages.value(0).endsWith(QLatin1Char(' ') + saved), qPrintable(worker.messages.value(0)));
        break;
    case e_SwappedAfterDownload:
    case e_RemovedAfterDownload:
        QCOMPARE(_opener.calls(), 0);
        // The swapped file is deleted once it fails the check; in the removed case this shows that
        // nothing was put back.
        QVERIFY(!QFile::exists(saved));
        break;
    }
}

// No widget is created here, so the form without a GUI is enough; it still provides the event loop
// that the queued signals need.
QTEST_GUILESS_MAIN(tst_CUpgradeController)
#include "tst_cupgradecontroller.moc"
