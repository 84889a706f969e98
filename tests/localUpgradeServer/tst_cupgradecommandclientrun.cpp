/*
 * Drives the upgrade worker over real sockets against simulated devices. The smaller tests build
 * the client without starting its thread, open its UDP socket, let it ask or push hand-made
 * datagrams at it, and then inspect its fields once a reply has been read. The full runs write a
 * package to a temporary folder, start the worker thread, and compare the states and progress it
 * signals with what the device recorded. The last test leaves creating the workers to the
 * handler's factory and watches only the handler's status XML. In the full runs faults are set on
 * the device, the package or the parameters before the worker starts, so each run sees them from
 * its first request.
 */
#include "localUpgradeServer/communication/cupgradecommandclient.h"
#include "localUpgradeServer/communication/cryptographyrsahelper.h"
#include "localUpgradeServer/main/cupgradehandler.h"
#include "localUpgradeServer/main/mysetting.h"
#include "peers/device/simulateddevice.h"
#include "peers/device/simulatedupgradechannel.h"
#include "peers/device/simulatedupgradeservice.h"
#include "support/logcapture.h"
#include "support/upgradepackage.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <array>
#include <memory>

using Entry = LocalUpgradeStatusEntry;
using Fault = SimulatedDeviceState::ImageFault;

namespace {

// Upper limit in milliseconds for waits on the worker. It only matters when something hangs;
// passing tests leave each wait as soon as its condition holds.
constexpr int WaitMs = 20000;
const QString Model = QStringLiteral("ZP-X1");
const QString DevicePassword = QStringLiteral("Secr3t-pw");
const QString DeviceId = QStringLiteral("SIMDEV0012345");

// Intervals short enough for runs with repeated tries to stay below the 15 s that failures()
// allows. The piece size also fixes expected file names: with 1 MiB pieces the 2411724-byte image
// makes three.
UpgradeTiming shortTiming()
{
    UpgradeTiming t;
    t.queryCycleMs = 300;
    t.upgradingUnknownPauseMs = 300;
    t.pollPauseMs = 50;
    t.pollCycleMs = 150;
    t.replyCheckMs = 10;
    t.requestTimeoutMs = 3000;
    t.sendTimeoutMs = 1500;
    t.replyTimeoutBaseMs = 1500;
    t.transferWaitMs = 100;
    t.progressIntervalMs = 50;
    t.pieceSize = 1024 * 1024;
    return t;
}

// Starts a device at version 10.1, which lies inside the package's range from 10.0 to 11.0, so an
// upgrade is due unless a test changes the state. Callers may alter device.state() after this
// returns. If start() fails, the upgrade service is not started and the result is false.
bool startDevice(SimulatedDevice &device, const QString &protocol = QStringLiteral("1.0"))
{
    SimulatedDeviceState &s = device.state();
    s.model = Model;
    s.swEdition = QStringLiteral("STD");
    s.updateNum = QStringLiteral("10.1");
    s.upgradeProtocolVersion = protocol;
    s.password = DevicePassword;
    s.deviceId = DeviceId;
    s.upgradingMs = 100;
    return device.start() && device.startUpgradeService();
}

QByteArray imageBytes(qint64 size)
{
    QByteArray bytes(size, '\0');
    // The i / 4099 term keeps pieces distinct. i * 131 alone repeats every 256 bytes, so pieces of
    // 1 MiB would start alike; with it the first piece starts with 0 and the second with 255
    // (1048576 / 4099 is 255). A wrong or swapped piece therefore changes the content.
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + i / 4099) & 0xFF);
    return bytes;
}

// A package for Model from 10.0 to 11.0 with two images, kernel.bin and rootfs.img.bin, the
// second of the given size (a short text when 0).
void writePackage(const QString &folder, qint64 rootfsBytes = 0, int timeoutSecs = 5)
{
    // The time-out decides how long a run can stay in polling: failures() passes 1 to make polling
    // give up early, and cancel() passes 60 to keep it going.
    UpgradePackage(folder).writeRelease11(Model, rootfsBytes > 0 ? imageBytes(rootfsBytes) : QByteArray(), timeoutSecs);
}

// Parameters that match what startDevice() sets, so id and password checks pass unless a test
// changes one side. The folder can stay empty for tests that never start the worker's thread.
UpgradeWorkerParams params(const QString &ip, const QString &folder = QString())
{
    UpgradeWorkerParams p;
    p.task_id = QStringLiteral("{task}");
    p.entry_id = QStringLiteral("{entry}");
    // Run checks that this index comes back with every state report.
    p.device_index = 3;
    p.device_id = DeviceId;
    p.device_ip = ip;
    p.source_url = folder;
    p.device_password = DevicePassword;
    return p;
}

// A worker on its thread and what it reported, recorded in the test's thread.
class Run final : public QObject
{
public:
    // Connects before starting the thread, so that not even the first report can be missed. With
    // this object as context, the lambdas run in the test's thread through its event queue, and
    // the two lists need no lock.
    void start(const UpgradeWorkerParams &p, const UpgradeTiming &timing = shortTiming())
    {
        worker = std::make_unique<CUpgradeCommandClient>(p, timing);
        connect(worker.get(), &UpgradeWorker::sigUpgradeState, this,
                [this](const QString &, uint index, int state, int error) {
                    // A failed comparison marks the test as failed and leaves only this lambda, so
                    // that state is not recorded.
                    QCOMPARE(index, 3u);
                    states.append({state, error});
                });
        connect(worker.get(), &UpgradeWorker::sigUploadFileProgress, this,
                [this](const QString &, uint, uint file, uint files, qint64 sent, qint64 total) {
                    // Column order, used by index later: file number counted from 1, number of
                    // files, bytes sent, bytes in total.
                    progress.append({qint64(file), qint64(files), sent, total});
                });
        worker->start();
    }

    // Counts the reports that end a run. This relies on the enum placing the finished, error and
    // cancelled states at or above UpgradeStateFinished and the running states below it. Tests
    // expect exactly 1.
    int finals() const
    {
        int count = 0;
        for (const auto &state : states)
            count += state.first >= Entry::UpgradeStateFinished ? 1 : 0;
        return count;
    }

    // Waits for the final report and the thread's end, then delivers what is still queued.
    bool finish()
    {
        // The first wait must run the event loop, because the reports arrive as queued calls. Only
        // then is the thread's end awaited. Each wait has its own limit, so a hang can take twice
        // WaitMs before false is returned.
        if (!QTest::qWaitFor([this] { return finals() > 0; }, WaitMs) || !worker->waitEnded(QDeadlineTimer(WaitMs)))
            return false;
        // Reports sent between the first final one and the thread's end are still queued here.
        // Without this delivery a second final report would escape the finals() check.
        QCoreApplication::sendPostedEvents();
        return true;
    }

    // An empty list gives the pair 0/0 instead of reading past the end.
    QPair<int, int> last() const { return states.isEmpty() ? QPair<int, int>() : states.constLast(); }

    std::unique_ptr<CUpgradeCommandClient> worker;
    QList<QPair<int, int>> states;
    QList<std::array<qint64, 4>> progress;
};

QByteArray reply(int command, const QByteArray &payload)
{
    return SimulatedUpgradeChannel::datagram(command, payload);
}

} // namespace

// Qt Test calls the private slots in the order of declaration. A slot ending in _data fills a
// table, and its namesake then runs once for each row with fresh local objects, so no device or
// worker state passes between rows. The static helpers stand outside the slots section and are not
// run as tests.
class tst_CUpgradeCommandClientRun : public QObject
{
    Q_OBJECT

    // Reads the worker's socket until the test holds or the time is up.
    static bool readUntil(CUpgradeCommandClient &client, const std::function<bool()> &done)
    {
        // The client's thread is not running in these tests, so the read slot is called by hand on
        // every try. Between tries qWaitFor runs the event loop. After five seconds the result is
        // false, which the callers turn into a failure.
        return QTest::qWaitFor([&] {
            client.slot_upgradeUdpSocket_readyRead();
            return done();
        }, 5000);
    }

    // Lets a test send to the client directly, without a request from it. The socket must have
    // been opened first.
    static quint16 clientPort(const CUpgradeCommandClient &client) { return client.m_upgradeUdpSocket->localPort(); }

private Q_SLOTS:
    // Capture spans all tests, so a test that searches the log clears it first to see only its own
    // lines.
    void initTestCase() { LogCapture::install(); }
    void cleanupTestCase() { LogCapture::uninstall(); }

    void queriesAndReplies()
    {
        SimulatedDevice device;
        QVERIFY(startDevice(device));
        QSignalSpy heard(&device, &SimulatedDevice::upgradeRequestReceived);
        CUpgradeCommandClient client(params(device.address().toString()), shortTiming());
        QVERIFY(client._openUpgradeSocket());
        QVERIFY(client._getDeviceInfoFromUpgrade());
        QVERIFY(client._getDevicePasswordStateFromUpgrade());
        // Both requests must have reached the device before the entries are read by index.
        QTRY_COMPARE(heard.count(), 2);
        // A bare request is the 8-byte header: a four-byte big-endian length that counts the
        // header itself, the command byte, then three zero bytes. Here that gives 00000008, 01,
        // 000000.
        QCOMPARE(heard.at(0).at(0).toByteArray(), QByteArray::fromHex("0000000801000000"));
        QCOMPARE(heard.at(1).at(0).toByteArray(), QByteArray::fromHex("0000000802000000"));
        QVERIFY(readUntil(client, [&] { return client.m_bIsGetDeviceInfo && client.m_bIsGetPasswordState; }));

        const upgradeDeviceInfo &dev = client.m_stUpgradeDeviceInfo;
        QCOMPARE(dev.qsDeviceId, DeviceId);
        // The display id is a fixed prefix and the last nine characters: SIMDEV0012345 has
        // thirteen, so EV0012345 remains.
        QCOMPARE(dev.qsUIDeviceId, QStringLiteral("Zelo-EV0012345"));
        QCOMPARE(dev.qsIsUpgrading, QStringLiteral("false"));
        QCOMPARE(dev.qsProtocolVersion, QStringLiteral("1.0"));
        QCOMPARE(dev.modelName, Model);
        QCOMPARE(dev.xmlModelName, Model);
        // The version text 10.1 is split at the dot into 10 and 1.
        QCOMPARE(dev.majorVersion, 10);
        QCOMPARE(dev.minorVersion, 1);
        // The key must be kept with its PEM frame and line breaks, since the loader below has to
        // parse exactly this text.
        QVERIFY(client.m_qsRsaPublickKey.startsWith(QLatin1String("-----BEGIN PUBLIC KEY-----\n")));
        QVERIFY(client.m_qsRsaPublickKey.endsWith(QLatin1String("\n-----END PUBLIC KEY-----\n")));
        QVERIFY(CryptographyRsaHelper::loadPUBLICKeyFromString(client.m_qsRsaPublickKey.toUtf8()));
    }

    void receiveFilter_data()
    {
        QTest::addColumn<int>("source"); // 0 the device's port, 1 another port, 2 another address
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<bool>("accepted");
        const QByteArray info = R"({"DeviceId":"X1","UpdateNum":"1.2"})";
        // The datagram is 43 bytes long, 8 of header and 35 of JSON. Changing index 3, the lowest
        // byte of the length, makes the field claim either 8, which leaves no payload, or 200,
        // which is more than was sent.
        QByteArray shortLength = reply(1, info);
        shortLength[3] = 8;
        QByteArray longLength = reply(1, info);
        longLength[3] = char(200);
        QTest::newRow("from the device") << 0 << reply(1, info) << true;
        QTest::newRow("from another port") << 1 << reply(1, info) << false;
        QTest::newRow("from another address") << 2 << reply(1, info) << false;
        QTest::newRow("header only") << 0 << reply(1, {}) << false;
        QTest::newRow("length field of 8") << 0 << shortLength << false;
        // A length that is too large does not cause a refusal; the JSON that did arrive is still
        // used. A length of 8 is refused although the JSON follows it.
        QTest::newRow("length field past the end") << 0 << longLength << true;
        QTest::newRow("shorter than a header") << 0 << reply(1, info).left(7) << false;
        QTest::newRow("not JSON") << 0 << reply(1, "DeviceId=X1") << false;
        QTest::newRow("unknown command") << 0 << reply(9, info) << false;
    }

    void receiveFilter()
    {
        QFETCH(int, source);
        QFETCH(QByteArray, datagram);
        QFETCH(bool, accepted);
        SimulatedDevice device;
        SimulatedDevice stranger;
        QVERIFY(startDevice(device));
        QVERIFY(stranger.start());
        device.setAnswersLegacyRequests(false);
        CUpgradeCommandClient client(params(device.address().toString()), shortTiming());
        QVERIFY(client._openUpgradeSocket());
        const QHostAddress to = QHostAddress::LocalHost;
        if (source == 0) {
            device.sendUpgradeRaw(datagram, to, clientPort(client));
        } else if (source == 1) {
            // Bound to the device's own address with a port picked by the system, so the sender
            // differs from the device in its port alone.
            QUdpSocket other;
            QVERIFY(other.bind(device.address(), 0));
            QCOMPARE(other.writeDatagram(datagram, to, clientPort(client)), datagram.size());
        } else {
            stranger.sendUpgradeRaw(datagram, to, clientPort(client));
        }
        // A password-state reply from the device marks the end of what was sent.
        device.sendUpgradeRaw(reply(2, R"({"PublicKey":""})"), to, clientPort(client));
        // The marker lets refused rows end promptly. Nothing signals a dropped datagram, so
        // without it the absence of device info could only be judged by waiting out a time limit.
        QVERIFY(readUntil(client, [&] { return client.m_bIsGetPasswordState; }));
        QCOMPARE(client.m_bIsGetDeviceInfo, accepted);
        if (accepted)
            QCOMPARE(client.m_stUpgradeDeviceInfo.qsDeviceId, QStringLiteral("X1"));
        // An empty key still counts as a reply, but no PEM frame may be put around nothing.
        QVERIFY(client.m_qsRsaPublickKey.isEmpty());
    }

    void deviceFacts_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("displayId");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("upgrading");
        // Twelve characters are cut to the last nine, D to L. A missing IsUpgrading stays an empty
        // text, distinct from false.
        QTest::newRow("twelve characters") << QByteArray(R"({"DeviceId":"ABCDEFGHIJKL","UpdateNum":"3.7"})")
                                           << "Zelo-DEFGHIJKL" << 3 << 7 << "";
        // Ids shorter than nine characters are kept whole, a version without a dot gets minor 0,
        // and a JSON boolean is turned into the text true.
        QTest::newRow("three characters") << QByteArray(R"({"DeviceId":"ABC","UpdateNum":"3","IsUpgrading":true})")
                                          << "Zelo-ABC" << 3 << 0 << "true";
        // Without an id the display id is empty and not just the bare prefix.
        QTest::newRow("no id, no version") << QByteArray(R"({"IsUpgrading":"false"})") << "" << 0 << 0 << "false";
        // Each version part is converted on its own: x becomes 0 while the 5 after the dot is
        // kept.
        QTest::newRow("part that is no number") << QByteArray(R"({"DeviceId":"A","UpdateNum":"x.5"})") << "Zelo-A" << 0
                                                << 5 << "";
        // The byte E9 followed by a quote is not valid UTF-8, so this row passes only if the
        // payload is decoded as Latin-1.
        QTest::newRow("Latin-1 payload") << QByteArray("{\"DeviceId\":\"Caf\xe9\"}") << QString::fromLatin1("Zelo-Caf\xe9")
                                         << 0 << 0 << "";
    }

    void deviceFacts()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QString, displayId);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, upgrading);
        SimulatedDevice device;
        QVERIFY(startDevice(device));
        device.setAnswersLegacyRequests(false);
        CUpgradeCommandClient client(params(device.address().toString()), shortTiming());
        QVERIFY(client._openUpgradeSocket());
        device.sendUpgradeRaw(reply(1, payload), QHostAddress::LocalHost, clientPort(client));
        QVERIFY(readUntil(client, [&] { return client.m_bIsGetDeviceInfo; }));
        const upgradeDeviceInfo &dev = client.m_stUpgradeDeviceInfo;
        QCOMPARE(dev.qsUIDeviceId, displayId);
        QCOMPARE(dev.majorVersion, major);
        QCOMPARE(dev.minorVersion, minor);
        QCOMPARE(dev.qsIsUpgrading, upgrading);
    }

    void firstReplyWins()
    {
        SimulatedDevice device;
        QVERIFY(startDevice(device));
        // Makes the device answer one info request twice, the second time under this id, which
        // must not replace the first.
        device.state().secondReplyDeviceId = QStringLiteral("OTHER");
        QSignalSpy heard(&device, &SimulatedDevice::upgradeRequestReceived);
        CUpgradeCommandClient client(params(device.address().toString()), shortTiming());
        QVERIFY(client._openUpgradeSocket());
        QVERIFY(client._getDeviceInfoFromUpgrade());
        // The device writes both replies while it handles the request; a password-state reply
        // sent after that marks the point where both have been read.
        QTRY_COMPARE(heard.count(), 1);
        device.sendUpgradeRaw(reply(2, R"({"PublicKey":""})"), QHostAddress::LocalHost, clientPort(client));
        QVERIFY(readUntil(client, [&] { return client.m_bIsGetPasswordState; }));
        QVERIFY(client.m_bIsGetDeviceInfo);
        QCOMPARE(client.m_stUpgradeDeviceInfo.qsDeviceId, DeviceId);
    }

    void passwordProof_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("match");
        QTest::newRow("2048-bit key") << 2048 << DevicePassword << true;
        QTest::newRow("4096-bit key, longer than a short buffer") << 4096 << DevicePassword << true;
        // Differs from the real password only in the case of its first letter.
        QTest::newRow("wrong password") << 2048 << "secr3t-pw" << false;
    }

    void passwordProof()
    {
        QFETCH(int, bits);
        QFETCH(QString, password);
        QFETCH(bool, match);
        SimulatedDevice device;
        QVERIFY(startDevice(device));
        // Set before the password-state query, because the reply to that query carries the public
        // key.
        device.state().upgradeKeyBits = bits;
        QSignalSpy heard(&device, &SimulatedDevice::upgradeRequestReceived);
        CUpgradeCommandClient client(params(device.address().toString()), shortTiming());
        QVERIFY(client._openUpgradeSocket());
        QVERIFY(client._getDevicePasswordStateFromUpgrade());
        // The key has to be in the client before the next step can encrypt the password with it.
        QVERIFY(readUntil(client, [&] { return client.m_bIsGetPasswordState; }));
        // Drops earlier lines, so the search below covers the sending of the proof and its reply.
        LogCapture::clear();
        QVERIFY(client._setDeviceEncryptedPassword(password));
        QVERIFY(readUntil(client, [&] { return client.m_bIsGetPasswordVerify; }));
        // Receiving the verdict and the verdict itself are separate flags, so a wrong password
        // shows as answered but not matched.
        QCOMPARE(client.m_bIsPasswordMatch, match);
        QCOMPARE(device.state().passwordProofs, 1);
        // {"Password":"<base64 of one key-sized block>"}
        const int base64 = (bits / 8 + 2) / 3 * 4;
        // 8 is the header and 15 the JSON around the base64 text. A 2048-bit key gives a 256-byte
        // block, hence 344 characters and 367 bytes in all; a 4096-bit key gives 512 bytes, 684
        // characters and 707 bytes.
        QCOMPARE(heard.constLast().at(0).toByteArray().size(), 8 + 15 + base64);
        const QByteArray sent = heard.constLast().at(0).toByteArray();
        // The base64 text starts at index 21, after 8 bytes of header and 13 of JSON, so these 40
        // characters lie wholly inside it. Finding them in the log would mean the encrypted
        // password had been written there.
        QVERIFY(!LogCapture::lines().join(QLatin1Char('\n')).contains(QString::fromLatin1(sent.mid(22, 40))));
    }

    void unreadableKeyIsRefused()
    {
        SimulatedDevice device;
        QVERIFY(startDevice(device));
        QSignalSpy heard(&device, &SimulatedDevice::upgradeRequestReceived);
        CUpgradeCommandClient client(params(device.address().toString()), shortTiming());
        QVERIFY(client._openUpgradeSocket());
        // The PEM frame is well formed but its body is no usable key, so the refusal has to come
        // from loading the key.
        client.m_qsRsaPublickKey = QStringLiteral("-----BEGIN PUBLIC KEY-----\nbm90IGEga2V5\n-----END PUBLIC KEY-----\n");
        QVERIFY(!client._setDeviceEncryptedPassword(DevicePassword));
        // A later info query shows that the refusal sent nothing: it must be the only request
        // heard, with command 1 at index 4.
        QVERIFY(client._getDeviceInfoFromUpgrade());
        QTRY_COMPARE(heard.count(), 1);
        QCOMPARE(heard.at(0).at(0).toByteArray().at(4), char(1));
    }

    void upgradesEndToEnd_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<qint64>("rootfsBytes");
        QTest::addColumn<QStringList>("received");
        QTest::newRow("standard") << "1.0" << qint64(0)
                                  << QStringList{"imgs kernel.bin", "imgs rootfs.img.bin", "conf update.xml",
                                                 "conf update_11.x.xml"};
        // 2411724 bytes are two pieces of 1048576 and one of 314572. Piece names end in the number
        // of pieces and the piece's own number, and an image that fits in one piece still gets
        // 1_1. The two conf files keep their plain names.
        QTest::newRow("protocol 2.0, an image in three pieces")
            << "2.0" << qint64(2411724)
            << QStringList{"imgs kernel.bin.1_1", "imgs rootfs.img.bin.3_1", "imgs rootfs.img.bin.3_2",
                           "imgs rootfs.img.bin.3_3", "conf update.xml", "conf update_11.x.xml"};
    }

    void upgradesEndToEnd()
    {
        QFETCH(QString, protocol);
        QFETCH(qint64, rootfsBytes);
        QFETCH(QStringList, received);
        QTemporaryDir dir;
        writePackage(dir.path(), rootfsBytes);
        SimulatedDevice device;
        QVERIFY(startDevice(device, protocol));
        LogCapture::clear();
        Run run;
        run.start(params(device.address().toString(), dir.path()));
        QVERIFY(run.finish());

        // The whole list is compared, so a repeated or additional state report fails the test as
        // well.
        const QList<QPair<int, int>> states{{Entry::UpgradeStateUpgrading, 0}, {Entry::UpgradeStateFinished, 0}};
        QCOMPARE(run.states, states);
        const SimulatedDeviceState &s = device.state();
        QStringList names;
        for (const SimulatedDeviceState::ReceivedFile &file : s.receivedFiles)
            names << file.path + QLatin1Char(' ') + file.name;
        QCOMPARE(names, received);
        QCOMPARE(s.upgradeStarts, 1);
        QCOMPARE(s.passwordProofs, 1);
        QCOMPARE(s.upgradeTriggers, 1);
        QCOMPARE(s.upgradeCancels, 0);
        QCOMPARE(s.updateNum, QStringLiteral("11.0"));

        QFile rootfs(dir.filePath(QStringLiteral("rootfs.img.bin")));
        QVERIFY(rootfs.open(QIODevice::ReadOnly));
        const QByteArray image = rootfs.readAll();
        // The two conf files come last, so the third entry from the end is the final image body:
        // index 1 of 4 for the standard run, index 3 of 6 for protocol 2.0. In the latter case the
        // MD5 recorded with the last piece is that of the whole image.
        const SimulatedDeviceState::ReceivedFile &lastImage = s.receivedFiles.at(received.size() - 3);
        QCOMPARE(lastImage.md5, QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex());
        if (protocol == QLatin1String("2.0")) {
            // Index 0 is the kernel image, so the three rootfs pieces are at 1 to 3.
            QCOMPARE(s.receivedFiles.at(1).size, 1048576);
            QCOMPARE(s.receivedFiles.at(3).size, image.size() - 2 * 1048576);
        }

        // Every file is counted, and each ends with one report of all its bytes.
        QList<qint64> ended;
        for (const auto &p : std::as_const(run.progress)) {
            // The count is of package files: it stays 4 even when protocol 2.0 sends six bodies.
            QCOMPARE(p[1], 4);
            QVERIFY(p[2] <= p[3]);
            // A file's number is noted at its first complete report, so a repeat is tolerated,
            // while the order of the list shows that files complete one after another.
            if (p[2] == p[3] && !ended.contains(p[0]))
                ended << p[0];
        }
        QCOMPARE(ended, (QList<qint64>{1, 2, 3, 4}));
        // Pieces report against the whole image, not the piece's body.
        if (protocol == QLatin1String("2.0")) {
            for (const auto &p : std::as_const(run.progress)) {
                // File 2 is the rootfs image, the one sent in several pieces.
                if (p[0] == 2)
                    QCOMPARE(p[3], image.size());
            }
        }
        const QString log = LogCapture::lines().join(QLatin1Char('\n'));
        QVERIFY(!log.contains(DevicePassword));
    }

    // The last two columns are counts taken from the device: bodies it recorded under imgs, and
    // cancel requests it received. They show how far a run got and whether it told the device to
    // give up.
    void failures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("imageBodies");
        QTest::addColumn<int>("cancels");
        const int error = Entry::UpgradeStateError;
        const int finished = Entry::UpgradeStateFinished;
        QTest::newRow("bad info.xml version") << "info version" << "1.0" << error
                                              << int(Entry::UpgradeErrorPackageFileError) << 0 << 0;
        QTest::newRow("no password-state reply") << "silent 2" << "1.0" << error << int(Entry::UpgradeErrorNetworkErr)
                                                 << 0 << 0;
        QTest::newRow("wrong password") << "password" << "1.0" << error << int(Entry::UpgradeErrorPasswordMismatch)
                                        << 0 << 0;
        QTest::newRow("another device at the address") << "device id" << "1.0" << error
                                                       << int(Entry::UpgradeErrorUnSupportedDevice) << 0 << 0;
        QTest::newRow("start refused") << "start" << "1.0" << error << int(Entry::UpgradeErrorNetworkErr) << 0 << 0;
        QTest::newRow("trigger not 200") << "trigger" << "1.0" << error << int(Entry::UpgradeErrorNetworkErr) << 2 << 0;
        QTest::newRow("poll time-out") << "poll" << "1.0" << error << int(Entry::UpgradeErrorNetworkErr) << 2 << 0;
        // A body with a wrong MD5 is still recorded, so 3 means the first image was sent three
        // times and the second was never reached.
        QTest::newRow("wrong MD5, three tries") << "md5" << "1.0" << error << int(Entry::UpgradeErrorNetworkErr) << 3
                                                << 0;
        QTest::newRow("2.0 piece MD5 differs") << "md5" << "2.0" << error << int(Entry::UpgradeErrorNetworkErr) << 3
                                               << 0;
        // Lack of space ends the run at once instead of using up the three tries, and it is the
        // one failure here that sends the device a cancel.
        QTest::newRow("No Space after one try") << "no space" << "2.0" << error
                                                << int(Entry::UpgradeErrorDeviceNoSpace) << 1 << 1;
        QTest::newRow("stalled device") << "stall" << "1.0" << error << int(Entry::UpgradeErrorNetworkErr) << 0 << 0;
        QTest::newRow("early close") << "close" << "1.0" << error << int(Entry::UpgradeErrorNetworkErr) << 0 << 0;
        QTest::newRow("device without password") << "no password" << "1.0" << finished << 0 << 2 << 0;
        QTest::newRow("no upgrade needed") << "up to date" << "1.0" << finished << 0 << 0 << 0;
        QTest::newRow("already upgrading, only polled") << "upgrading" << "1.0" << finished << 0 << 0 << 0;
        // If no reply says whether the device is upgrading, the run must still end as finished
        // after both images are sent.
        QTest::newRow("upgrading key never reported") << "no key" << "1.0" << finished << 0 << 2 << 0;
    }

    void failures()
    {
        QFETCH(QString, fault);
        QFETCH(QString, protocol);
        QFETCH(int, state);
        QFETCH(int, error);
        QFETCH(int, imageBodies);
        QFETCH(int, cancels);
        QTemporaryDir dir;
        // With a limit of 1 here and a device that stays busy for 60000 ms, polling has to run out
        // of time first.
        writePackage(dir.path(), 0, fault == QLatin1String("poll") ? 1 : 5);
        SimulatedDevice device;
        QVERIFY(startDevice(device, protocol));
        SimulatedDeviceState &s = device.state();
        UpgradeWorkerParams p = params(device.address().toString(), dir.path());
        if (fault == QLatin1String("info version")) {
            QFile info(dir.filePath(QStringLiteral("info.xml")));
            QVERIFY(info.open(QIODevice::ReadOnly));
            // If the searched text were not in the file, nothing would be replaced and the row
            // would fail on its expected error.
            const QByteArray xml = info.readAll().replace("Version=\"1.0\"", "Version=\"2.0\"");
            info.close();
            UpgradePackage(dir.path()).writeFile(QStringLiteral("info.xml"), xml);
        } else if (fault == QLatin1String("silent 2")) {
            s.silentUpgradeCommands.insert(2);
        } else if (fault == QLatin1String("password")) {
            p.device_password = QStringLiteral("guess");
        } else if (fault == QLatin1String("device id")) {
            // Changes the device only; the worker's parameters, built above, still hold the usual
            // id.
            s.deviceId = QStringLiteral("SIMDEV0099999");
        } else if (fault == QLatin1String("start")) {
            s.upgradeStartAccepted = false;
        } else if (fault == QLatin1String("trigger")) {
            s.triggerStatusCode = 500;
        } else if (fault == QLatin1String("poll")) {
            s.upgradingMs = 60000;
        } else if (fault == QLatin1String("md5")) {
            s.imageFault = Fault::WrongMd5;
        } else if (fault == QLatin1String("no space")) {
            s.imageFault = Fault::NoSpace;
        } else if (fault == QLatin1String("stall")) {
            s.imageFault = Fault::Stall;
        } else if (fault == QLatin1String("close")) {
            s.imageFault = Fault::CloseEarly;
        } else if (fault == QLatin1String("no password")) {
            s.upgradeKeyBits = 0;
            // The password is wrong on purpose: the run can finish only if a device that offers no
            // key is not asked to verify one.
            p.device_password = QStringLiteral("guess");
        } else if (fault == QLatin1String("up to date")) {
            s.updateNum = QStringLiteral("11.0");
        } else if (fault == QLatin1String("upgrading")) {
            s.isUpgrading = true;
            // The device is the timer's context, so the call is dropped if the device is destroyed
            // first; the lambda refers to state held by the device.
            QTimer::singleShot(300, &device, [&s] { s.isUpgrading = false; });
        } else if (fault == QLatin1String("no key")) {
            s.reportsUpgrading = false;
        }

        QElapsedTimer clock;
        clock.start();
        Run run;
        run.start(p);
        QVERIFY(run.finish());
        QCOMPARE(run.finals(), 1);
        QCOMPARE(run.last(), (QPair<int, int>(state, error)));
        int bodies = 0;
        for (const SimulatedDeviceState::ReceivedFile &file : std::as_const(s.receivedFiles))
            bodies += file.path == QLatin1String("imgs") ? 1 : 0;
        if (fault == QLatin1String("stall") || fault == QLatin1String("close")) {
            // The device never recorded a body; the requests show how often it was tried.
            int tries = 0;
            // The peer lists a request even when its body is stalled or cut off, which
            // receivedFiles does not show.
            for (const HttpsPeer::Request &request : device.upgradeService()->peer().requests())
                tries += request.target.endsWith("/imgs") ? 1 : 0;
            QCOMPARE(tries, 3);
        }
        QCOMPARE(bodies, imageBodies);
        QCOMPARE(s.upgradeCancels, cancels);
        // The id has to be checked before the password step, so that no proof goes to a different
        // device.
        if (fault == QLatin1String("device id"))
            QCOMPARE(s.passwordProofs, 0);
        if (fault == QLatin1String("upgrading") || fault == QLatin1String("up to date"))
            QCOMPARE(s.upgradeStarts, 0);
        QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
    }

    // A cancel request is expected only during the upload. While querying, no upgrade has been
    // started on the device, and while polling, it has already been triggered.
    void cancel_data()
    {
        QTest::addColumn<QString>("phase");
        QTest::addColumn<int>("cancels");
        QTest::newRow("while querying") << "querying" << 0;
        QTest::newRow("while uploading") << "uploading" << 1;
        QTest::newRow("while polling") << "polling" << 0;
    }

    void cancel()
    {
        QFETCH(QString, phase);
        QFETCH(int, cancels);
        QTemporaryDir dir;
        // The long limit keeps polling from timing out by itself before the cancel.
        writePackage(dir.path(), 0, 60);
        SimulatedDevice device;
        QVERIFY(startDevice(device));
        SimulatedDeviceState &s = device.state();
        UpgradeTiming timing = shortTiming();
        // A minute per query round and per reply, so that neither wait can end on its own within
        // the time allowed below.
        timing.queryCycleMs = 60000;
        timing.replyTimeoutBaseMs = 60000;
        if (phase == QLatin1String("querying"))
            s.silentUpgradeCommands = {1, 2};
        else if (phase == QLatin1String("uploading"))
            s.imageFault = Fault::Stall;
        else
            s.upgradingMs = 60000;

        Run run;
        run.start(params(device.address().toString(), dir.path()), timing);
        if (phase == QLatin1String("querying")) {
            // The count shows that the worker has sent command 2, which the device leaves
            // unanswered, so it is now waiting for the replies.
            QTRY_VERIFY_WITH_TIMEOUT(s.upgradeRequests[2] > 0, WaitMs);
        } else if (phase == QLatin1String("uploading")) {
            // The empty check must come first, since constLast() needs at least one entry.
            QTRY_VERIFY_WITH_TIMEOUT(!device.upgradeService()->peer().requests().isEmpty()
                                         && device.upgradeService()->peer().requests().constLast().target.endsWith("/imgs"),
                                     WaitMs);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!run.states.isEmpty(), WaitMs);
            // Command 1 is also sent while querying, so a count above 2 shows that polling is
            // under way.
            QTRY_VERIFY_WITH_TIMEOUT(s.upgradeRequests[1] > 2, WaitMs);
        }
        QElapsedTimer clock;
        clock.start();
        run.worker->setCancel();
        QVERIFY(run.finish());
        // Every wait here is a minute long: only the cancel can end the worker this soon, even on
        // a loaded machine (the cancel request itself needs a TLS connection).
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(run.finals(), 1);
        QCOMPARE(run.last(), (QPair<int, int>(Entry::UpgradeStateCancelled, Entry::UpgradeErrorNone)));
        QCOMPARE(s.upgradeCancels, cancels);
    }

    // The handler with the program's workers: several devices at once, one of them stalled, all
    // reaped while the handler keeps answering.
    void handlerRunsSeveralDevices()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("tmp/pkg-1"));
        writePackage(folder);
        LocalUpgradeServer::MySetting setting(dir.path());
        // Five uploads are allowed for four devices, so the stalled one cannot keep another
        // waiting for its turn.
        setting.set(LocalUpgradeServer::MySetting::maxUpload, QStringLiteral("5"));
        CUpgradeCommandClientFactory factory(shortTiming());
        std::vector<std::unique_ptr<SimulatedDevice>> devices;
        LocalUpgradeTaskEntry task;
        task.task_id = QStringLiteral("{t1}");
        task.task_name = QStringLiteral("Push");
        task.source_url = folder;
        for (int n = 1; n <= 4; ++n) {
            devices.push_back(std::make_unique<SimulatedDevice>());
            SimulatedDevice &device = *devices.back();
            QVERIFY(startDevice(device));
            // Each device needs an id of its own, padded to five digits: 1 gives SIMDEV0000001.
            // The task entry below takes the same id, as a mismatch would end that worker with an
            // error.
            device.state().deviceId = QStringLiteral("SIMDEV00%1").arg(n, 5, 10, QLatin1Char('0'));
            LocalUpgradeEntry entry;
            entry.task_id = task.task_id;
            entry.entry_id = QStringLiteral("e%1").arg(n);
            entry.device_id = device.state().deviceId;
            entry.device_ip = device.address().toString();
            entry.device_password = DevicePassword;
            entry.source_url = folder;
            task.entry_list.append(entry);
        }
        // Index 1 is the second device, entry e2.
        devices.at(1)->state().imageFault = Fault::Stall;

        // The handler is given pointers to the setting and the factory. Both are declared earlier,
        // as are the devices, so they outlive it.
        CUpgradeHandler handler(&setting, dir.filePath(QStringLiteral("upgradeInfo")), &factory);
        QVERIFY(handler.clientSetLocalUpgradeTaskStart(LocalUpgradeHelperFunc::localUpgradeTaskEntryToXmlData(task)));
        QMap<QString, QString> states;
        // Polls the way a client would, through status XML. A failed query or unreadable XML
        // counts as not finished and is tried again.
        const auto allFinal = [&] {
            QByteArray xml;
            LocalUpgradeTaskStatusEntry status;
            if (!handler.clientSetLocalUpgradeTaskGetStatus(task.task_id, QString(), xml)
                || LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskStatusEntry(xml, status) != 0)
                return false;
            // Keeps only the newest poll in the map. An empty entry list would pass as done here,
            // but the comparison with the four expected entries would then fail.
            states.clear();
            bool done = true;
            for (const LocalUpgradeStatusEntry &entry : status.entry_list) {
                states.insert(entry.entry_id,
                              QStringLiteral("%1/%2").arg(int(entry.upgrade_state)).arg(int(entry.upgrade_error)));
                done = done && LocalUpgradeHelperFunc::isEntryFinished(entry);
            }
            return done;
        };
        QVERIFY(QTest::qWaitFor(allFinal, 30000));
        // Values are state/error. The stalled second device ends in an error, while its neighbours
        // finish unaffected.
        const QMap<QString, QString> expected{{"e1", "4/0"}, {"e2", "6/1"}, {"e3", "4/0"}, {"e4", "4/0"}};
        QCOMPARE(states, expected);
        // Final states can be visible before the workers have been cleaned up, so idleness is
        // awaited separately.
        QVERIFY(QTest::qWaitFor([&] { return handler.isIdle(); }, WaitMs));
        for (int n : {0, 2, 3})
            QCOMPARE(devices.at(n)->state().updateNum, QStringLiteral("11.0"));
    }
};

// Provides a main() with a QCoreApplication, whose event loop the sockets, timers and queued
// signals need, without any display. The moc output is included below because the Q_OBJECT class
// is defined in a source file.
QTEST_GUILESS_MAIN(tst_CUpgradeCommandClientRun)
#include "tst_cupgradecommandclientrun.moc"
