/*
 * Sends requests through a DataExchangeHandler over real sockets to a simulated device and checks
 * the reports it gives and the requests the device received. The socket manager and the log
 * capture last for the whole run, while init gives each test a new device and handler. The helper
 * run clears the recorder, queues one request and spins the event loop until the handler is idle
 * and a final report is in. Tests that need encryption call useSessions or set a provider first,
 * since a request uses what the handler holds when it starts.
 */
#include "command/datachannel/dataexchangehandler.h"
#include "command/datachannel/dsmessagecodec.h"
#include "legacy/operationstatusmsg.h"
#include "legacy/support/logcapture.h"
#include "peers/device/simulateddatachannel.h"
#include "peers/device/simulateddevice.h"
#include "support/reportrecorder.h"
#include "transport/socket/socketmanager.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using SocketManagerUV::SocketManager;
using DX = DataExchangeHandler;

namespace {

const QString Base = QStringLiteral("DXBASE-7hQpW2mZ");
const QString Token = QStringLiteral("dx-token-Rv5k");
const QString Password = QStringLiteral("signage-pw-Jd8");
// These are the handler's limits for connecting and for an exchange. Wait is longer than both
// together, 8000 against 3500 ms, so a time-out in the handler is reported before the test gives
// up.
constexpr int ConnectMsecs = 2000;
constexpr int ExchangeMsecs = 1500;
constexpr int Wait = 8000;

// Gives the verdict fixed at construction to whatever it is asked and keeps the questions, so a
// test can check what the handler wanted to know.
class Validator final : public CmdValidator::ValidatorDelegate {
public:
    explicit Validator(bool accept = true, const QString &message = QString(), int reason = CmdValidator::e_NoReason)
        : _verdict { message, accept, reason }
    {
    }
    CmdValidator::Verdict validate(bool query, bool restful, int optionId, int subOperationId) override
    {
        asked.append({ query, restful, optionId, subOperationId });
        return _verdict;
    }
    struct Question {
        bool query;
        bool restful;
        int optionId;
        int subOperationId;
    };
    QList<Question> asked;

private:
    CmdValidator::Verdict _verdict;
};

// Allows a session for any action, which leaves the key text and the port to decide how an
// exchange is secured.
class Provider final : public DX::DataCryptoSessionInfoProvider {
public:
    explicit Provider(const QString &key)
        : DataCryptoSessionInfoProvider(key)
    {
    }
    bool isDataCryptoSessionAvailableForAction(int) override { return true; }
};

// Counts what became of its password; tells the test when it is deleted.
class AuthDelegate final : public DX::RuntimeAuthDelegate {
public:
    // The counters belong to the test and are written through these pointers, so they have to
    // outlive the delegate's callbacks and must not be null. The deleted flag may be null.
    AuthDelegate(const QString &password, int *accepted, int *rejected, bool *deleted = nullptr)
        : _password(password)
        , _accepted(accepted)
        , _rejected(rejected)
        , _deleted(deleted)
    {
    }
    ~AuthDelegate() override
    {
        if (_deleted)
            *_deleted = true;
    }
    QString password() override { return _password; }
    void onAuthAccepted() override { ++*_accepted; }
    void onAuthRejected() override { ++*_rejected; }

private:
    QString _password;
    int *_accepted;
    int *_rejected;
    bool *_deleted;
};

class Listener final : public DX::ReplyListener {
public:
    explicit Listener(int *count)
        : _count(count)
    {
    }
    void onReport(const QString &, bool, int, int, int, const QByteArray *) override { ++*_count; }

private:
    int *_count;
};

} // namespace

// The data channel against a simulated device on its own 127.0.0.N: frames, sessions of both
// layouts, the signage handshake, the queue and its time-outs.
class tst_DataExchangeHandler : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<LogCapture> _log;
    // Handlers get this as a raw pointer, so it has to outlive them.
    std::unique_ptr<SocketManager> _manager;
    std::unique_ptr<SimulatedDevice> _udpDevice;
    std::unique_ptr<SimulatedDataChannel> _device;
    std::unique_ptr<DataExchangeHandler> _handler;
    // init hands its callback to every new handler; the recorder itself stays, so its reports are
    // cleared between tests and between runs.
    ReportRecorder _recorder;

    QString ip() const { return _device->address().toString(); }

    // Device and handler must hold the same base text, because both derive the packet keys from
    // it; the token is known to the device alone until it approves the session.
    void useSessions()
    {
        _device->setSessionKeyText(Base);
        _device->setSessionToken(Token);
        _handler->setCryptoInfoProvider(new Provider(Base));
    }

    // The reports of one request up to its final one.
    QList<RecordedReport> run(int port, int action, const QByteArray &data = QByteArray())
    {
        // Clearing first makes the returned list belong to this request alone.
        _recorder.reports.clear();
        // A request that is refused on the spot gives an empty list, so callers that read last()
        // rely on the request being taken.
        if (!_handler->request(ip(), port, action, data))
            return {};
        const auto finished = [this] {
            // An idle handler is not enough, nor is a report: the last one must also be other than
            // "started", which can be followed by more.
            return _handler->currentAction() == 0 && _handler->pendingCount() == 0 && !_recorder.reports.isEmpty()
                && _recorder.reports.last().status != DX::StatusStarted;
        };
        // Running out of time just warns. The reports so far are returned, so the caller's
        // comparison fails and shows them.
        if (!QTest::qWaitFor(finished, Wait))
            qWarning() << "no final report";
        return _recorder.reports;
    }

    static QList<int> statuses(const QList<RecordedReport> &reports)
    {
        QList<int> out;
        for (const RecordedReport &r : reports)
            out.append(r.status);
        return out;
    }

    static QByteArray dataOf(const QList<RecordedReport> &reports)
    {
        for (const RecordedReport &r : reports) {
            if (r.hasData)
                return r.data;
        }
        return QByteArray("<none>");
    }

private Q_SLOTS:
    void initTestCase()
    {
        _log = std::make_unique<LogCapture>();
        _manager = std::make_unique<SocketManager>();
    }

    void cleanupTestCase()
    {
        // The handler goes before the manager whose sockets it uses.
        _handler.reset();
        _manager.reset();
        _log.reset();
    }

    void init()
    {
        // The data channel serves on the address of a simulated device, beside its UDP ports.
        for (int attempt = 0; attempt < 5 && !_device; ++attempt) {
            // The channel needs its own ports on the address the UDP device got. If it cannot
            // start there, both are built again, up to five times.
            _udpDevice = std::make_unique<SimulatedDevice>();
            QVERIFY(_udpDevice->start());
            _device = std::make_unique<SimulatedDataChannel>();
            if (!_device->start(_udpDevice->address()))
                _device.reset();
        }
        // When this fails, Qt Test does not run the test function, so the tests can use the device
        // without checking it.
        QVERIFY(_device);
        _handler = std::make_unique<DataExchangeHandler>(nullptr, _manager.get());
        _handler->setTimeouts(ConnectMsecs, ExchangeMsecs);
        // Without a delegate the handler refuses requests, as the validation test shows, so an
        // accepting one is the default.
        _handler->setDelegate(new Validator);
        _handler->setReplyCallback(_recorder.callback());
        // Signage packets are enciphered with the key and IV from the settings, which have to be
        // loaded before the first exchange.
        __DataExchangeHandler::DsMessageCodec::loadSettings();
        _recorder.reports.clear();
        _log->clear();
    }

    void cleanup()
    {
        // The handler goes first, while the device it may still be connected to exists.
        _handler.reset();
        _device.reset();
        _udpDevice.reset();
    }

    void uploadsAndRetrieves_data()
    {
        QTest::addColumn<bool>("session");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<int>("port");
        QTest::newRow("plain, whole replies") << false << 1 << int(SimulatedDataChannel::DataPort);
        QTest::newRow("plain, replies over several reads") << false << 3 << int(SimulatedDataChannel::SecondDataPort);
        QTest::newRow("session, whole replies") << true << 1 << int(SimulatedDataChannel::DataPort);
        QTest::newRow("session, replies over packets and reads") << true << 3 << int(SimulatedDataChannel::SecondDataPort);
    }
    void uploadsAndRetrieves()
    {
        QFETCH(bool, session);
        QFETCH(int, pieces);
        QFETCH(int, port);
        if (session)
            useSessions();
        _device->setReplyPieces(pieces);
        // 20 copies of 20 bytes make 400, enough to be cut into three pieces that each hold
        // several entries.
        const QByteArray list = QByteArray("alice,1234\nbob,5678\n").repeated(20);

        QList<RecordedReport> reports = run(port, DX::e_ActionModeratorCredentialUpload, list);
        // With a session, "started" comes once at connect and once after the send.
        QCOMPARE(statuses(reports), session ? QList<int>({ 1, 1, 2 }) : QList<int>({ 1, 2 }));
        QCOMPARE(reports.last().cmd, 103);
        QCOMPARE(reports.last().subopt, 100);
        QVERIFY(!reports.last().error);
        QCOMPARE(_device->requests().last().payload, list);
        QCOMPARE(_device->requests().last().encrypted, session);

        reports = run(port, DX::e_ActionModeratorCredentialRetrieve);
        // A retrieve reports "started" once more than an upload: 1, 1, 2 in the clear and 1, 1, 1,
        // 2 with a session. Cutting off one or two leaves 1, 2 in both cases.
        QCOMPARE(statuses(reports).mid(session ? 2 : 1), QList<int>({ 1, 2 }));
        QCOMPARE(dataOf(reports), list);

        reports = run(port, DX::e_ActionTimeZoneListRetrieve, QByteArray::fromHex("02ff"));
        // For this action the first data byte, 2, travels as the request's argument; the ff after
        // it must not turn up as payload.
        QCOMPARE(_device->requests().last().argument, 2);
        QVERIFY(_device->requests().last().payload.isEmpty());
        QCOMPARE(dataOf(reports), _device->content(74, 2));
        QCOMPARE(reports.last().status, int(DX::StatusSucceeded));
    }

    void packetsSurviveAnyCutOfTheStream_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("oneByte"); // else glued: the packets of an answer in one write
        const int dx = SimulatedDataChannel::DataPort;
        const int appss = SimulatedDataChannel::AppServicePort;
        const int signage = SimulatedDataChannel::SignagePort;
        QTest::newRow("data-exchange session, one byte per write") << dx << int(DX::e_ActionRoutingTableRetrieve) << true;
        QTest::newRow("data-exchange session, packets in one write") << dx << int(DX::e_ActionRoutingTableRetrieve) << false;
        QTest::newRow("app-service session, one byte per write") << appss << int(DX::e_ActionZpLiveAppStateRetrieve) << true;
        QTest::newRow("app-service session, packets in one write") << appss << int(DX::e_ActionZpLiveAppStateRetrieve) << false;
        QTest::newRow("signage session, one byte per write") << signage << int(DX::e_ActionDsPlaylistRetrieve) << true;
        QTest::newRow("signage session, a notice in the reply's write") << signage << int(DX::e_ActionDsPlaylistRetrieve) << false;
    }
    void packetsSurviveAnyCutOfTheStream()
    {
        QFETCH(int, port);
        QFETCH(int, action);
        QFETCH(bool, oneByte);
        // A stream may cut a packet anywhere or hand over two at once; negotiation and replies
        // must come through whole either way.
        _handler->setTimeouts(ConnectMsecs, Wait);
        useSessions();
        _device->setSignagePassword(Password);
        // Static because the handler may hold the delegate until cleanup, after this function's
        // locals are gone.
        static int accepted = 0;
        static int rejected = 0;
        _handler->setRuntimeAuthDelegate(new AuthDelegate(Password, &accepted, &rejected));
        _device->setContent(76, 101, "route table");
        // The pair 1, 0 comes back as the two bytes 01 00, which the last checks compare.
        _device->setAppState(1, 0);
        _device->setOneBytePerWrite(oneByte);
        _device->setGluedWrites(!oneByte);
        // Gluing needs several packets to join, so the reply is made of three pieces there; with
        // single-byte writes the stream is cut finely enough already.
        _device->setReplyPieces(oneByte ? 1 : 3);

        const QList<RecordedReport> reports = run(port, action);
        QVERIFY(!reports.isEmpty());
        QCOMPARE(reports.last().status, int(DX::StatusSucceeded));
        QVERIFY(_device->requests().last().encrypted);
        // Routing-table data may come in a report before the final one, so dataOf searches the
        // whole run. The other two answers are read from the final report.
        if (action == DX::e_ActionRoutingTableRetrieve)
            QCOMPARE(dataOf(reports), QByteArray("route table"));
        else if (action == DX::e_ActionZpLiveAppStateRetrieve)
            QCOMPARE(reports.last().data, QByteArray::fromHex("0100"));
        else
            QCOMPARE(reports.last().data, _device->content(400, 0));
    }

    // A reply starts with 8 bytes: the payload length in 0 to 3, the option in 4 and an error
    // value in 7. Status 0 is timed out, 1 started, 2 succeeded, 3 failed and 4 refused.
    void replyRules_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("data");
        // Byte 4 is 67, decimal 103, the option this action reports. With a length of 0 there is
        // nothing to wait for, and the data is empty but present.
        QTest::newRow("length 0 completes at once with empty data")
            << int(DX::e_ActionModeratorCredentialRetrieve) << QByteArray::fromHex("0000000067000000") << 2 << QByteArray("");
        // Option 4c is 76 and the length is 3, so of the six payload bytes "abc" is delivered and
        // "def" is dropped.
        QTest::newRow("bytes beyond the announced length are not delivered")
            << int(DX::e_ActionRoutingTableRetrieve) << QByteArray::fromHex("000000034c000000") + "abcdef" << 2 << QByteArray("abc");
        QTest::newRow("wrong option byte fails a data action")
            << int(DX::e_ActionZpAlertMsgRetrieve) << QByteArray::fromHex("0000000058000000") << 3 << QByteArray("<none>");
        // Four of the eight header bytes arrive and then nothing, so the exchange limit ends it
        // with status 0.
        QTest::newRow("a header that never completes times out")
            << int(DX::e_ActionRoutingTableUpload) << QByteArray::fromHex("0000004c") << 0 << QByteArray("<none>");
        // Length 2 and option 69, decimal 105, are both right. The 02 in byte 7 alone makes the
        // request fail, and the "{}" is not handed on as data.
        QTest::newRow("device flags an error in byte 7")
            << int(DX::e_ActionFeatureListRetrieve) << QByteArray::fromHex("0000000269000002") + "{}" << 3 << QByteArray("<none>");
        QTest::newRow("password reset refused")
            << int(DX::e_ActionZeloPasswordResetSet) << QByteArray::fromHex("000000004f000218") << 3 << QByteArray("<none>");
    }
    void replyRules()
    {
        QFETCH(int, action);
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(QByteArray, data);
        // The replies come at once; only the row that never completes waits for the time-out.
        _handler->setTimeouts(ConnectMsecs, 500);
        _device->setNextReply(reply);
        const QList<RecordedReport> reports = run(SimulatedDataChannel::DataPort, action);
        QVERIFY(!reports.isEmpty());
        QCOMPARE(reports.last().status, status);
        // Success is the one status without the error mark; a time-out counts as an error as well.
        QCOMPARE(reports.last().error, status != 2);
        QCOMPARE(dataOf(reports), data);
    }

    void appServiceExchanges_data()
    {
        QTest::addColumn<bool>("session");
        QTest::newRow("plain") << false;
        QTest::newRow("session") << true;
    }
    void appServiceExchanges()
    {
        QFETCH(bool, session);
        if (session)
            useSessions();
        const quint16 port = SimulatedDataChannel::AppServicePort;
        // Padding to 300 bytes pushes the size past 255, so both bytes of the app-service length
        // field are needed. Trailing spaces leave the JSON valid.
        const QByteArray group = QByteArray(R"({"group_name":"Hub","members":[]})").leftJustified(300, ' ');
        QCOMPARE(run(port, DX::e_ActionGroupMemberListUpload, group).last().status, int(DX::StatusSucceeded));
        QCOMPARE(_device->requests().last().payload, group);

        _device->setReplyPieces(3);
        QList<RecordedReport> reports = run(port, DX::e_ActionGroupMemberListRetrieve);
        int dataReports = 0;
        for (const RecordedReport &r : reports)
            dataReports += r.hasData ? 1 : 0;
        // The reply comes in three pieces, but the listener must get the payload once and whole,
        // not piece by piece.
        QCOMPARE(dataReports, 1);
        QCOMPARE(dataOf(reports), group);
        QCOMPARE(reports.last().status, int(DX::StatusSucceeded));

        _device->setReplyPieces(1);
        _device->setAppState(1, 0);
        reports = run(port, DX::e_ActionZpLiveAppStateRetrieve);
        QCOMPARE(reports.last().status, int(DX::StatusSucceeded));
        QCOMPARE(reports.last().data, QByteArray::fromHex("0100"));

        // The device's error 8 has to reach the caller as a failed status with the text
        // [__GERR__]4, not as the bare number.
        _device->setAppServiceError(8);
        reports = run(port, DX::e_ActionGroupBroadcastingStart, "{}");
        QCOMPARE(reports.last().status, int(DX::StatusFailed));
        QCOMPARE(reports.last().message, QStringLiteral("[__GERR__]4"));
    }

    void queueRules()
    {
        int listened = 0;
        _handler->setReplyListener(new Listener(&listened));
        const quint16 port = SimulatedDataChannel::DataPort;
        QVERIFY(_handler->request(ip(), port, DX::e_ActionNetworkInfoRetrieve));
        QVERIFY(_handler->request(ip(), port, DX::e_ActionFeatureListRetrieve));
        // Equal to a queued request: refused; the one in flight does not count once it runs.
        QVERIFY(!_handler->request(ip(), port, DX::e_ActionFeatureListRetrieve));
        // A port of 0 and an address that does not parse are accepted into the queue; their
        // refusal comes as a report when their turn is reached.
        QVERIFY(_handler->request(ip(), 0, DX::e_ActionAppStatusRetrieve));
        QVERIFY(_handler->request(QStringLiteral("not an address"), port, DX::e_ActionAppStatusRetrieve));
        // Once the first request runs it is no longer queued, so its twin is taken. The device
        // may answer before this thread looks, so the first report (the first request's) is what
        // is waited for, not the current action.
        QTRY_VERIFY_WITH_TIMEOUT(!_recorder.reports.isEmpty(), Wait);
        QVERIFY(_handler->request(ip(), port, DX::e_ActionNetworkInfoRetrieve));
        QTRY_VERIFY_WITH_TIMEOUT(_handler->currentAction() == 0 && _handler->pendingCount() == 0, Wait);

        QList<int> finals;
        QList<QString> refusals;
        for (const RecordedReport &r : std::as_const(_recorder.reports)) {
            // Packs option and status into one number so that a single list shows both the order
            // and the outcome: option 50 with status 2 becomes 50002, option 102 with status 4
            // becomes 102004.
            if (r.status != DX::StatusStarted)
                finals.append(r.cmd * 1000 + r.status);
            if (r.status == DX::StatusRefused)
                refusals.append(r.message);
        }
        // Everything ran in order; the two bad requests were refused with an empty text.
        QCOMPARE(finals, QList<int>({ 50002, 105002, 102004, 102004, 50002 }));
        QCOMPARE(refusals, QList<QString>({ QString(), QString() }));
        // The listener and the reply callback must see the same number of reports, "started" ones
        // included.
        QCOMPARE(listened, _recorder.reports.size());
    }

    void validation()
    {
        const quint16 port = SimulatedDataChannel::DataPort;
        // No delegate means refusal, not permission.
        _handler->setDelegate(nullptr);
        QList<RecordedReport> reports = run(port, DX::e_ActionRoutingTableUpload, "r");
        QCOMPARE(statuses(reports), QList<int>({ 4 }));
        QVERIFY(reports.first().error);

        // The pointer is kept to read the recorded questions after the run; that happens before
        // the next setDelegate replaces this validator.
        auto *refusing = new Validator(false, QStringLiteral("No permission."));
        _handler->setDelegate(refusing);
        reports = run(port, DX::e_ActionRoutingTableUpload, "r");
        QCOMPARE(statuses(reports), QList<int>({ 4 }));
        QCOMPARE(reports.first().message, QStringLiteral("No permission."));
        QCOMPARE(refusing->asked.last().query, false);
        QCOMPARE(refusing->asked.last().optionId, 76);

        // Missing settings access holds back changes but not the read-type actions.
        _handler->setDelegate(new Validator(false, getGeneralErrorMsg(6), CmdValidator::e_RefusedSettingsAccess));
        QCOMPARE(run(port, DX::e_ActionZeloConfigurationSet, "c").last().status, int(DX::StatusRefused));
        QCOMPARE(run(port, DX::e_ActionRfidLoginListRetrieve).last().status, int(DX::StatusSucceeded));
        // Of the four requests so far just the RFID retrieve got through, so a count of 1 shows
        // that the refused ones opened no connection.
        QCOMPARE(_device->connectionCount(), 1);

        // The exemption follows the reason, not a message that happens to read the same.
        _handler->setDelegate(new Validator(false, getGeneralErrorMsg(6), CmdValidator::e_RefusedNoPermission));
        QCOMPARE(run(port, DX::e_ActionRfidLoginListRetrieve).last().status, int(DX::StatusRefused));
        QCOMPARE(_device->connectionCount(), 1);
    }

    void cancel()
    {
        // A silent device keeps the first request running, so the other two stay queued while they
        // are cancelled.
        _device->setSilent(true);
        const quint16 port = SimulatedDataChannel::DataPort;
        QVERIFY(_handler->request(ip(), port, DX::e_ActionNetworkInfoRetrieve));
        QVERIFY(_handler->request(ip(), port, DX::e_ActionFeatureListRetrieve));
        QVERIFY(_handler->request(ip(), port, DX::e_ActionAppStatusRetrieve));
        // A request starts from the event loop, not inside request(), so the test has to wait
        // until the first one has left the queue.
        QTRY_COMPARE_WITH_TIMEOUT(_handler->currentAction(), int(DX::e_ActionNetworkInfoRetrieve), Wait);
        QVERIFY(_handler->cancel(DX::e_ActionAppStatusRetrieve));
        // The action was removed by the call before, so there is nothing left to cancel and the
        // answer is false.
        QVERIFY(!_handler->cancel(DX::e_ActionAppStatusRetrieve));
        // The feature-list request remains; the running one is not counted as pending.
        QCOMPARE(_handler->pendingCount(), 1);
        // Action 0 stands for everything: it empties the queue at once and ends the running
        // request, which may take a turn of the event loop.
        QVERIFY(_handler->cancel(0));
        QCOMPARE(_handler->pendingCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(_handler->currentAction(), 0, Wait);
        QVERIFY(!_handler->cancel(0));
    }

    // With the socket pool empty, taking a socket waits for the socket thread in an event loop
    // of its own. The handler freed there (its device left meanwhile) is not touched again.
    void handlerFreedWhileTakingASocket()
    {
        // A manager of its own has no sockets ready from earlier tests, which is what forces the
        // wait.
        SocketManager empty;
        // A raw pointer, because the posted lambda deletes the handler in the middle of its own
        // call.
        auto *handler = new DataExchangeHandler(nullptr, &empty);
        handler->setDelegate(new Validator);
        // QPointer turns null when the handler is destroyed, so the test can watch for that
        // without touching freed memory.
        const QPointer<DataExchangeHandler> alive(handler);
        QVERIFY(handler->request(ip(), SimulatedDataChannel::DataPort, DX::e_ActionNetworkInfoRetrieve));
        // Posted after the start that the request posted: it runs inside the socket's wait.
        QTimer::singleShot(0, this, [handler] { delete handler; });
        QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), Wait);
        QCOMPARE(_device->requests().size(), 0);
    }

    void timeOutsEndSilentExchanges()
    {
        _handler->setTimeouts(ConnectMsecs, 300);
        _device->setSilent(true);
        QList<RecordedReport> reports = run(SimulatedDataChannel::DataPort, DX::e_ActionHomeScreenConfigRetrieve);
        // The connection succeeds and is reported as started; the missing reply then ends in
        // status 0.
        QCOMPARE(statuses(reports), QList<int>({ 1, 0 }));
        QVERIFY(reports.last().error);
        QCOMPARE(reports.last().message, getOperationStatusMsg(80, 3, 0, 0));

        // The channel is free again for the next request.
        _device->setSilent(false);
        QCOMPARE(run(SimulatedDataChannel::DataPort, DX::e_ActionHomeScreenConfigRetrieve).last().status,
            int(DX::StatusSucceeded));
    }

    void connectFailureReportsOnce()
    {
        // Nothing listens on this port of the device's address.
        QList<RecordedReport> reports = run(9, DX::e_ActionZpAlertMsgUpload, "<zp-alert/>");
        // There is no "started" report, because that one is given after the connection is made.
        QCOMPARE(statuses(reports), QList<int>({ 3 }));
        QCOMPARE(reports.first().message, getGeneralErrorMsg(3));
        // run returns at the first final report, so a second one could still be on its way; 200 ms
        // gives it time to show up.
        QTest::qWait(200);
        QCOMPARE(_recorder.reports.size(), 1);
    }

    void failedNegotiationSendsNothing()
    {
        // Device and handler now derive different packet keys, so neither can read the other's
        // negotiation.
        _device->setSessionKeyText(QStringLiteral("OTHER-base-key"));
        _handler->setCryptoInfoProvider(new Provider(Base));
        _handler->setTimeouts(ConnectMsecs, 500);
        const QList<RecordedReport> reports = run(SimulatedDataChannel::DataPort, DX::e_ActionRoutingTableUpload, "r");
        QVERIFY(!reports.isEmpty());
        QVERIFY(reports.last().error);
        // Either end is accepted: it depends on whether the handler gives up on what it receives
        // or waits until the limit.
        QVERIFY(reports.last().status == DX::StatusTimedOut || reports.last().status == DX::StatusFailed);
        // The upload must not fall back to plain text after a failed negotiation; the device has
        // to see no request at all.
        QVERIFY(_device->requests().isEmpty());
    }

    void providerWithoutKeyRunsInTheClear()
    {
        // The provider allows sessions, but without a key text none can start.
        _handler->setCryptoInfoProvider(new Provider(QString()));
        _device->setContent(76, 101, "route table");
        const QList<RecordedReport> reports = run(SimulatedDataChannel::DataPort, DX::e_ActionRoutingTableRetrieve);
        // The same sequence as a plain retrieve: no session is attempted, so no further "started"
        // report appears.
        QCOMPARE(statuses(reports), QList<int>({ 1, 1, 2 }));
        QCOMPARE(dataOf(reports), QByteArray("route table"));
        QVERIFY(!_device->requests().last().encrypted);
    }

    void splitChallengeStillNegotiates()
    {
        useSessions();
        _device->setSplitChallenge(true);
        QCOMPARE(run(SimulatedDataChannel::DataPort, DX::e_ActionRoutingTableStatusRetrieve).last().status,
            int(DX::StatusSucceeded));
        QVERIFY(_device->requests().last().encrypted);
    }

    void signageHandshake_data()
    {
        QTest::addColumn<QString>("persistent");
        QTest::addColumn<QString>("oneTime");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("accepted");
        QTest::addColumn<int>("rejected");
        // An empty one-time password leaves the run-time delegate to supply the one that is sent.
        QTest::newRow("run-time password accepted") << Password << QString() << 2 << 1 << 0;
        // The one-time password is wrong, so success shows that the run-time one was used and the
        // other was not tried first.
        QTest::newRow("run-time password comes first") << Password << QStringLiteral("wrong") << 2 << 1 << 0;
        // An empty run-time password makes the handler turn to the one-time delegate, whose wrong
        // password is then rejected once.
        QTest::newRow("one-time password refused") << QString() << QStringLiteral("wrong") << 3 << 0 << 1;
    }
    void signageHandshake()
    {
        QFETCH(QString, persistent);
        QFETCH(QString, oneTime);
        QFETCH(int, status);
        QFETCH(int, accepted);
        QFETCH(int, rejected);
        _device->setSignagePassword(Password);
        _handler->setCryptoInfoProvider(new Provider(Base));
        int persistentAccepted = 0, persistentRejected = 0, oneAccepted = 0, oneRejected = 0;
        bool oneTimeDeleted = false;
        _handler->setRuntimeAuthDelegate(new AuthDelegate(persistent, &persistentAccepted, &persistentRejected));
        _handler->setOneTimeAuthDelegate(new AuthDelegate(oneTime, &oneAccepted, &oneRejected, &oneTimeDeleted));

        const QList<RecordedReport> reports = run(SimulatedDataChannel::SignagePort, DX::e_ActionDsPlaylistRetrieve);
        QCOMPARE(reports.last().status, status);
        // The counts are summed over both delegates, so the row states how many callbacks came,
        // not which delegate got them.
        QCOMPARE(persistentAccepted + oneAccepted, accepted);
        QCOMPARE(persistentRejected + oneRejected, rejected);
        // The one-time delegate must be gone once the request has ended, even in the row where its
        // password was not used.
        QVERIFY(oneTimeDeleted);
        if (status == DX::StatusSucceeded) {
            QCOMPARE(reports.last().data, _device->content(400, 0));
            // One entry shows that the password was sent a single time.
            QCOMPARE(_device->signagePasswords(), QStringList({ Password }));
        } else {
            QCOMPARE(reports.last().message, getOperationStatusMsg(400, 0, 3, 7));
        }
    }

    void signageKeyWithoutPassword()
    {
        _device->setSignagePassword(QStringLiteral("device-side"));
        // The handler has no delegate here and cannot know the device's password, so the device
        // has to take whatever it is sent.
        _device->setAcceptAnySignagePassword(true);
        _handler->setCryptoInfoProvider(new Provider(Base));
        QCOMPARE(run(SimulatedDataChannel::SignagePort, DX::e_ActionDsAutoPlaySettingRetrieve).last().data,
            _device->content(401, 0));
        QCOMPARE(run(SimulatedDataChannel::SignagePort, DX::e_ActionDsPlaylistRetrieve).last().status,
            int(DX::StatusSucceeded));
        const QStringList used = _device->signagePasswords();
        // One entry for each of the two requests: both handshakes send a key, and it must be the
        // same one for the whole process.
        QCOMPARE(used.size(), 2);
        QCOMPARE(used.at(0), used.at(1));
        QCOMPARE(used.at(0), __DataExchangeHandler::processSignageKey());
    }

    void autoPlayUpload_data()
    {
        QTest::addColumn<bool>("session");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("status");
        QTest::newRow("plain, standard start target") << false << QByteArray("true:30:[Last Played]:false") << 2;
        QTest::newRow("session, playlist name") << true << QByteArray("false:5:Lobby:true") << 2;
        // Colons separate the record's four fields. With one inside the name the device would read
        // five, "false", "5", "Lob", "by" and "true", so the record is refused.
        QTest::newRow("colon in the name is refused") << true << QByteArray("false:5:Lob:by:true") << 4;
        // A line end inside the name is refused as well, here without a session, so the check does
        // not depend on encryption.
        QTest::newRow("line end in the name is refused") << false << QByteArray("false:5:Lob\r\nby:true") << 4;
    }
    void autoPlayUpload()
    {
        QFETCH(bool, session);
        QFETCH(QByteArray, record);
        QFETCH(int, status);
        int accepted = 0, rejected = 0;
        if (session) {
            _device->setSignagePassword(Password);
            _handler->setCryptoInfoProvider(new Provider(Base));
            _handler->setRuntimeAuthDelegate(new AuthDelegate(Password, &accepted, &rejected));
        }
        const QList<RecordedReport> reports = run(SimulatedDataChannel::SignagePort, DX::e_ActionDsAutoPlaySettingUpload, record);
        QCOMPARE(reports.last().status, status);
        // A good record must be stored on the device unchanged; a bad one must be stopped before a
        // connection is opened.
        if (status == DX::StatusSucceeded)
            QCOMPARE(_device->content(401, 0), record);
        else
            QCOMPARE(_device->connectionCount(), 0);
        // The counters are locals of this function while the handler lives until cleanup, so the
        // delegate that points at them is removed first.
        _handler->setRuntimeAuthDelegate(nullptr);
    }

    void logsCarryNoSecrets()
    {
        useSessions();
        _device->setSignagePassword(Password);
        int accepted = 0, rejected = 0;
        _handler->setRuntimeAuthDelegate(new AuthDelegate(Password, &accepted, &rejected));
        QCOMPARE(run(SimulatedDataChannel::DataPort, DX::e_ActionModeratorCredentialUpload, "x").last().status,
            int(DX::StatusSucceeded));
        QCOMPARE(run(SimulatedDataChannel::SignagePort, DX::e_ActionDsPlaylistRetrieve).last().status,
            int(DX::StatusSucceeded));
        // Without the delegate the next signage request falls back to the process key, which
        // brings that key into play for the log check too.
        _handler->setRuntimeAuthDelegate(nullptr);
        _device->setAcceptAnySignagePassword(true);
        QCOMPARE(run(SimulatedDataChannel::SignagePort, DX::e_ActionDsPlaylistRetrieve).last().status,
            int(DX::StatusSucceeded));
        const QString log = _log->text();
        // Shows that the capture did record the handler's output; with an empty log the checks
        // below would pass without proving anything.
        QVERIFY(log.contains(QStringLiteral("DataExchangeHandler::sendRequest")));
        // Base.mid(5) also finds the base text if it was logged without its first five characters.
        for (const QString &secret : { Base, Base.mid(5), Token, Password, __DataExchangeHandler::processSignageKey(),
                 __DataExchangeHandler::DsMessageCodec::defaultKey(), __DataExchangeHandler::DsMessageCodec::defaultIv() })
            QVERIFY2(!log.contains(secret), qPrintable(secret));
    }
};

QTEST_GUILESS_MAIN(tst_DataExchangeHandler)
#include "tst_dataexchangehandler.moc"
