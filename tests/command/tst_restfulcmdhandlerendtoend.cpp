/*
 * Runs RESTfulCmdHandler against HTTPS servers inside the test process and checks both ends: what
 * reached the server and what the handler reported. A case starts a peer, gets a handler from
 * handlerFor with a ReportRecorder attached, issues commands, then polls the recorder or the
 * peer's request list. Reports are compared as briefs of the form "option.suboption status
 * ok|error data", with the data in hex or "-". Replies arrive through the event loop, so a check
 * without a QTRY macro demands that the effect happened inside the call itself.
 */
#include "support/reportrecorder.h"

#include "command/restful/restfulcmdhandler.h"
#include "devopt/operation.h"
#include "peers/device/simulateddevicerestapi.h"
#include "peers/httpspeer.h"
#include "transport/rest/restfultracker.h"

#include <QTest>

#include <memory>

namespace {

// Upper bound in milliseconds for the QTRY macros, which return as soon as their condition holds;
// only a failing run waits this long.
constexpr int Wait = 10000;

struct AcceptAll final : CmdValidator::ValidatorDelegate
{
    // Gives the same verdict, no text and true, whatever the arguments, so validation does not
    // decide the outcome of a case.
    CmdValidator::Verdict validate(bool, bool, int, int) override { return {QString(), true}; }
};

HttpsPeer::Reply jsonReply(int status, const QByteArray &body)
{
    HttpsPeer::Reply reply;
    reply.status = status;
    reply.chunks = {body};
    reply.headers = {{"Content-Type", "application/json"}};
    return reply;
}

// Holds a request open so that a case can act while it is unanswered. Only the behaviour is set;
// status and body keep their defaults.
HttpsPeer::Reply stall()
{
    HttpsPeer::Reply reply;
    reply.behaviour = HttpsPeer::Reply::e_Stall;
    return reply;
}

// Matches a whole brief, not a prefix: "58.1 2 ok" would not match a report that also carries
// data.
bool hasReport(const ReportRecorder &recorder, const QString &brief)
{
    return recorder.briefs().contains(brief);
}

} // namespace

// The RESTful handler against HTTPS peers on loopback, through the real REST client.
class tst_RESTfulCmdHandlerEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deviceNameChangeReachesTheDevice();
    void typedPasswordStillSignsInAfterItIsSet();
    void secondRequestOfACodeIsBusyAndCancelIsReported();
    void tokenErrorsAreDroppedWhileATokenIsRequested();
    void requestsAskedDuringALoginWaitForIt_data();
    void requestsAskedDuringALoginWaitForIt();

private:
    std::unique_ptr<RESTfulCmdHandler> handlerFor(quint16 port, ReportRecorder &recorder);
};

// The recorder is attached before the handler is returned, so reports from the very first command
// are caught. Callers declare the recorder before the handler, which makes it outlive the handler.
std::unique_ptr<RESTfulCmdHandler> tst_RESTfulCmdHandlerEndToEnd::handlerFor(quint16 port, ReportRecorder &recorder)
{
    auto handler = std::make_unique<RESTfulCmdHandler>(nullptr);
    handler->setIp(QStringLiteral("127.0.0.1"));
    handler->setPort(port);
    handler->setValidatorDelegate(new AcceptAll);
    recorder.attach(*handler);
    return handler;
}

void tst_RESTfulCmdHandlerEndToEnd::deviceNameChangeReachesTheDevice()
{
    // The state is shared with the device, so the test can read directly what the device stored.
    auto state = std::make_shared<SimulatedDeviceState>();
    SimulatedDeviceRestApi device(state);
    // Port 0 lets the system pick a free port, so device.port() is read only after listening.
    QVERIFY(device.listen(0));

    ReportRecorder recorder;
    auto handler = handlerFor(device.port(), recorder);
    // Space, "+", "%" and "=" all have a meaning in form encoding; one decoding too many would,
    // for instance, turn the "+" into a space.
    handler->setDeviceName(QStringLiteral("Lab 7 + more = 50%"));
    // The report carries the name's bytes in hex, so "Lab" begins it as 4c6162.
    const QString done = QStringLiteral("58.1 2 ok ") + QString::fromLatin1(QByteArray("Lab 7 + more = 50%").toHex());
    QTRY_VERIFY_WITH_TIMEOUT(hasReport(recorder, done), Wait);
    QCOMPARE(state->deviceName, QStringLiteral("Lab 7 + more = 50%"));

    // Read back over the all-information endpoint.
    recorder.reports.clear();
    // One query yields reports for several options; a value read back has suboption 0, where the
    // change above had 1.
    handler->query(Operation::find(1, -1));
    const QString name = QStringLiteral("58.0 2 ok ") + QString::fromLatin1(QByteArray("Lab 7 + more = 50%").toHex());
    QTRY_VERIFY_WITH_TIMEOUT(hasReport(recorder, name), Wait);
    QTRY_VERIFY_WITH_TIMEOUT(hasReport(recorder, QStringLiteral("53.0 2 ok 00")), Wait);
}

void tst_RESTfulCmdHandlerEndToEnd::typedPasswordStillSignsInAfterItIsSet()
{
    // The device stores form values literally: an encoded password would lock the console out.
    auto state = std::make_shared<SimulatedDeviceState>();
    SimulatedDeviceRestApi device(state);
    QVERIFY(device.listen(0));
    const QString typed = QStringLiteral("a+b%c=d");

    ReportRecorder recorder;
    auto handler = handlerFor(device.port(), recorder);
    // The current password is taken from the device's state, and the new one must be stored before
    // the sign-in below uses it.
    handler->setSettingsPassword(typed, state->password, QString());
    QTRY_COMPARE_WITH_TIMEOUT(state->password, typed, Wait);

    handler->setAuth(QStringLiteral("user"), typed);
    handler->getToken(QStringLiteral("desk"));
    const QString token = QStringLiteral("129.0 2 ok ") + QString::fromLatin1(state->token.toUtf8().toHex());
    QTRY_VERIFY_WITH_TIMEOUT(hasReport(recorder, token), Wait);

    // A value with "&" would add a pair of its own: refused at once, with the reason.
    recorder.reports.clear();
    handler->setSettingsPassword(QStringLiteral("a&b"), typed, QString());
    // No waiting here: the single error report has to exist when the call returns.
    QCOMPARE(recorder.reports.size(), 1);
    QVERIFY(recorder.reports.first().error);
    QVERIFY2(recorder.reports.first().message.contains(QLatin1String("\"&\"")),
             qPrintable(recorder.reports.first().message));
    QCOMPARE(state->password, typed);
}

void tst_RESTfulCmdHandlerEndToEnd::secondRequestOfACodeIsBusyAndCancelIsReported()
{
    HttpsPeer peer;
    peer.setReply("/Zelo/v1/Deviceinfo/Hdmi", stall());
    QVERIFY(peer.listen());

    ReportRecorder recorder;
    auto handler = handlerFor(peer.port(), recorder);
    handler->setHdmiCec(true);
    // The first request must have reached the peer before the second is made, otherwise the case
    // would not prove that an open request blocks it.
    QTRY_COMPARE_WITH_TIMEOUT(peer.requests().size(), 1, Wait);
    handler->setHdmiCec(false);
    QVERIFY(hasReport(recorder, QStringLiteral("71.1 4 error -")));
    QCOMPARE(recorder.reports.last().message, QStringLiteral("[RESTful] System is busy."));

    handler->cancelAll();
    // A cancelled request ends with status 2 and no error flag; only the message tells it from a
    // success.
    QTRY_VERIFY_WITH_TIMEOUT(hasReport(recorder, QStringLiteral("71.1 2 ok -")), Wait);
    QCOMPARE(recorder.reports.last().message, QStringLiteral("[RESTful] Action canceled."));
    // Still one request, so the refused change was neither sent nor kept for later.
    QCOMPARE(peer.requests().size(), 1);
}

void tst_RESTfulCmdHandlerEndToEnd::tokenErrorsAreDroppedWhileATokenIsRequested()
{
    HttpsPeer peer;
    peer.setReply("/Zelo/v1/getToken", stall());
    peer.setReply("/Zelo/v1/Deviceinfo/Hdmi", jsonReply(401, R"({"message":"token overdue"})"));
    peer.setReply("/Zelo/v1/Deviceinfo/Language", jsonReply(403, R"({"message":"Restful disable"})"));
    QVERIFY(peer.listen());

    ReportRecorder recorder;
    QList<int> codes;
    auto handler = handlerFor(peer.port(), recorder);
    // Codes are appended to the list through its address, so it is declared before the handler and
    // outlives it.
    handler->setErrorCallback({&CallbackAdapters::collect<int>, &codes});
    // Both queries are out before the login, which their errors find still open; a code that is
    // not about the token still reaches the owner.
    handler->query(Operation::find(71, -1));
    handler->query(Operation::find(53, -1));
    handler->getToken(QStringLiteral("desk"));
    QTRY_COMPARE_WITH_TIMEOUT(peer.requests().size(), 3, Wait);
    // The request count only shows that the queries arrived; the tracker shows that their answers
    // were processed. The login stays stalled, so the token error of the 401 is dropped and the
    // 403 alone yields the expected code 1.
    QTRY_VERIFY_WITH_TIMEOUT(!handler->tracker()->isPending(159, 0) && !handler->tracker()->isPending(158, 0), Wait);
    QTRY_COMPARE_WITH_TIMEOUT(codes, QList<int>{1}, Wait);
    // Failed queries end without a report; only their reply bodies passed by as data.
    for (const RecordedReport &report : std::as_const(recorder.reports))
        QCOMPARE(report.status, 1);
}

// A change asked for while the login is out would reach the device without the token the login
// brings: it waits for the login's answer and goes out after it, with the token when one came,
// and ends as cancelled, never sent, when everything is cancelled meanwhile.
void tst_RESTfulCmdHandlerEndToEnd::requestsAskedDuringALoginWaitForIt_data()
{
    QTest::addColumn<int>("loginStatus");
    QTest::addColumn<QByteArray>("loginBody");
    QTest::addColumn<QByteArray>("sentToken");

    QTest::newRow("token given") << 200 << QByteArray(R"({"token":"t-9"})") << QByteArray("t-9");
    QTest::newRow("login refused") << 401 << QByteArray(R"({"message":"auth password error"})") << QByteArray();
    // Status 0 is no HTTP status but the mark for a login that stalls until everything is
    // cancelled.
    QTest::newRow("cancelled meanwhile") << 0 << QByteArray() << QByteArray();
}

void tst_RESTfulCmdHandlerEndToEnd::requestsAskedDuringALoginWaitForIt()
{
    QFETCH(int, loginStatus);
    QFETCH(QByteArray, loginBody);
    QFETCH(QByteArray, sentToken);
    const bool cancelled = loginStatus == 0;
    HttpsPeer peer;
    peer.setReply("/Zelo/v1/getToken", cancelled ? stall() : jsonReply(loginStatus, loginBody));
    peer.setReply("/Zelo/v1/Deviceinfo/DeviceName", jsonReply(200, R"({"message":"OK"})"));
    QVERIFY(peer.listen());

    ReportRecorder recorder;
    auto handler = handlerFor(peer.port(), recorder);
    handler->getToken(QStringLiteral("desk"));
    // Called with no event loop pass after getToken, so the login is certainly unanswered at this
    // point.
    handler->setDeviceName(QStringLiteral("Lobby"));
    if (cancelled) {
        QTRY_COMPARE_WITH_TIMEOUT(peer.requests().size(), 1, Wait);
        handler->cancelAll();
        QVERIFY(hasReport(recorder, QStringLiteral("58.1 2 ok -")));
        // The count is already 1, so polling would pass at once; a fixed wait gives a wrongly
        // released change time to show up.
        QTest::qWait(200);
        QCOMPARE(peer.requests().size(), 1);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(peer.requests().size(), 2, Wait);
    QVERIFY(peer.requests().at(0).target.endsWith("/getToken"));
    QCOMPARE(peer.requests().at(1).target, QByteArrayLiteral("/Zelo/v1/Deviceinfo/DeviceName"));
    // After a refused login the change still goes out, with an empty token header.
    QCOMPARE(peer.requests().at(1).header("token"), sentToken);
    const QString done = QStringLiteral("58.1 2 ok ") + QString::fromLatin1(QByteArray("Lobby").toHex());
    QTRY_VERIFY_WITH_TIMEOUT(hasReport(recorder, done), Wait);
}

// The network replies need the event loop that this main provides; the moc include is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_RESTfulCmdHandlerEndToEnd)
#include "tst_restfulcmdhandlerendtoend.moc"
