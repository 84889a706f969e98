/*
 * Runs the lookup server on a loopback port and checks, through socket clients, what it answers,
 * whom it refuses and whom it pushes out when full. Each test lists devices in a scripted manager,
 * starts the server, and compares the bytes received with the document the builder makes. A
 * message handler keeps the log lines, which serve both as a sign that a request was read and as
 * proof of why a connection was closed. Clients use different 127.x addresses because the server
 * limits connections per address. The manager is made before each data row and outlives the
 * server.
 */
#include <QElapsedTimer>
#include <QMutex>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "device/routines/interactivecmdroutinehandler.h"
#include "device/support/socketthreadsettle.h"
#include "devicemanager/cmdtcpserver.h"
#include "devicemanager/cmdtcpsocket.h"
#include "devicemanager/lookupxmldata.h"
#include "platform/resourcelimits.h"
#include "support/scripteddevicemanager.h"

namespace {

using Info = Device::DeviceInfo;

constexpr int Timeout = 10000;
// Ends each lookup document, so counting it in the received bytes counts the whole replies.
const QByteArray DocumentEnd = "</ZeloLookup>\n";

// The log lines of the test, so a test can wait until the server has read a request.
QMutex g_logLock;
// Emptied before each data row; read and written only under g_logLock, since a message handler can
// be called from several threads.
QStringList g_log;
QtMessageHandler g_previousHandler = nullptr;

void captureLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        // The lock ends with this block, before the line is passed on, so the previous handler
        // runs without it and other threads can log meanwhile.
        QMutexLocker lock(&g_logLock);
        g_log.append(message);
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

bool logged(const QString &line)
{
    QMutexLocker lock(&g_logLock);
    // The whole line must match, quotes included; loggedPart below is the one for fragments.
    return g_log.contains(line);
}

bool loggedPart(const QString &part)
{
    QMutexLocker lock(&g_logLock);
    for (const QString &line : std::as_const(g_log)) {
        if (line.contains(part))
            return true;
    }
    return false;
}

// A lookup client on loopback that collects what the server sends.
class Client final
{
public:
    explicit Client(quint16 port, const QString &source = QString())
    {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { received += socket.readAll(); });
        // The source address has to be bound before connecting, and port 0 lets the system choose
        // the port. Without a source the connection comes from 127.0.0.1.
        if (!source.isEmpty())
            socket.bind(QHostAddress(source), 0);
        socket.connectToHost(QHostAddress::LocalHost, port);
    }
    // True means the connection stands on the client's side. The server may not have taken it up
    // yet, so tests that need that also wait for clientCount() or the ClientConnect signal.
    bool connected() { return socket.state() == QAbstractSocket::ConnectedState || socket.waitForConnected(Timeout); }
    void send(const QByteArray &bytes)
    {
        socket.write(bytes);
        // Hands the bytes to the system now and not at the next pass of the event loop, which
        // matters where a test shuts the sending side right afterwards.
        socket.flush();
    }
    // Waits for count whole replies and answers them.
    QList<QByteArray> replies(int count)
    {
        // The count covers everything since connecting, not just what is new: after one answered
        // request the next one is awaited with replies(2). A timeout only warns, so callers check
        // the size of the list.
        if (!QTest::qWaitFor([&] { return received.count(DocumentEnd) >= count; }, Timeout))
            qWarning() << "only" << received.count(DocumentEnd) << "of" << count << "replies";
        QList<QByteArray> documents;
        qsizetype from = 0;
        for (qsizetype end = received.indexOf(DocumentEnd); end >= 0; end = received.indexOf(DocumentEnd, from)) {
            // Cuts after each end mark. Bytes of a reply that has not ended yet are left out of
            // the result but stay in received.
            documents.append(received.mid(from, end + DocumentEnd.size() - from));
            from = end + DocumentEnd.size();
        }
        return documents;
    }
    // An unconnected socket also satisfies this, so it tells something only after connected() has
    // returned true.
    bool closedByServer() { return QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, Timeout); }

    QTcpSocket socket;
    QByteArray received;
};

int deviceCount(const QByteArray &reply)
{
    // The space after the name keeps "<Devices>" and "<Devices/>" from being counted.
    return int(reply.count("<Device "));
}

} // namespace

// The device-list lookup server against QTcpSocket clients on loopback.
class tst_CmdTcpServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void replyDocument_data();
    void replyDocument();
    void commands_data();
    void commands();
    void repliesArriveWholeAndInOrder();
    void refusedConnections_data();
    void refusedConnections();
    void connectionsBeyondTheCapPushOutTheIdlest();
    void aimlessConnectionsGiveWay_data();
    void aimlessConnectionsGiveWay();
    void answeredClientsGiveWayWhenFull_data();
    void answeredClientsGiveWayWhenFull();
    void requestHasADeadlineFromConnecting();
    void halfClosedClientIsAnswered_data();
    void halfClosedClientIsAnswered();
    void garbageClientsLeaveTheServerAnswering();
    void randomClientActionsLeaveTheTableTrue();
    void portInUseIsLogged();

private:
    // A server on 127.0.0.1 and a free port, with short timers.
    void startServer();

    ScriptedDeviceManager *_manager = nullptr;
    // Stays null in a test that does not call startServer().
    cmdTcpServer *_server = nullptr;
};

void tst_CmdTcpServer::initTestCase()
{
    // The listed devices must keep the states the tests give them.
    DeviceRoutineHandler::instance()->setPeriodOverride(3600000);
    g_previousHandler = qInstallMessageHandler(captureLog);
}

void tst_CmdTcpServer::init()
{
    _manager = new ScriptedDeviceManager;
    {
        QMutexLocker lock(&g_logLock);
        // This runs before every data row, so a line logged by an earlier row cannot satisfy a
        // wait in this one.
        g_log.clear();
    }
}

void tst_CmdTcpServer::cleanup()
{
    // The server was given a pointer to the manager, so it goes first. Deleting null is harmless
    // where no server was started.
    delete _server;
    _server = nullptr;
    delete _manager;
    _manager = nullptr;
}

void tst_CmdTcpServer::cleanupTestCase()
{
    // The handler is taken out before the threads are awaited, so what they still log goes to the
    // previous handler alone.
    qInstallMessageHandler(g_previousHandler);
    QVERIFY(settleSocketThreads());
}

void tst_CmdTcpServer::startServer()
{
    // Devices are listed before or after this call as the test needs. Port 0 takes a free port,
    // which clients read from serverPort(), and tests that depend on timing replace the short
    // reply delay afterwards.
    _server = new cmdTcpServer(_manager);
    _server->setReplyDelay(20);
    QVERIFY(_server->start(0, QHostAddress(QHostAddress::LocalHost)));
}

void tst_CmdTcpServer::replyDocument_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<QByteArray>("expected");

    // An empty list is written as one self-closing element, not as an opening and a closing tag.
    QTest::newRow("no devices") << 0
                                << QByteArray("<?xml version='1.0' encoding='UTF-8'?>\n"
                                              "<ZeloLookup Version=\"1.1\">\n"
                                              " <Devices/>\n"
                                              "</ZeloLookup>\n");
    // The second device has no description, name or group: its attributes are written empty, not
    // left out. The first one's "&", "<" and ">" must arrive as entities.
    QTest::newRow("online and offline, every attribute, markup escaped")
        << 2
        << QByteArray("<?xml version='1.0' encoding='UTF-8'?>\n"
                      "<ZeloLookup Version=\"1.1\">\n"
                      " <Devices>\n"
                      "  <Device ID=\"ZB-1\" Description=\"Hall &amp; &lt;stage&gt;\" IP=\"127.0.0.2\" Status=\"Online\" "
                      "DeviceName=\"Beam one\" Group=\"Lab | Hall\"/>\n"
                      "  <Device ID=\"ZB-2\" Description=\"\" IP=\"127.0.0.3\" Status=\"Offline\" DeviceName=\"\" Group=\"\"/>\n"
                      " </Devices>\n"
                      "</ZeloLookup>\n");
}

void tst_CmdTcpServer::replyDocument()
{
    QFETCH(int, devices);
    QFETCH(QByteArray, expected);

    if (devices > 0) {
        Device *first = _manager->listDevice(QStringLiteral("127.0.0.2"), QStringLiteral("ZB-1"), QStringLiteral("Lab | Hall"));
        first->info()->setValue(Info::e_Device_Description, QStringLiteral("Hall & <stage>"));
        first->info()->setValue(Info::e_Device_Name, QStringLiteral("Beam one"));
        // Only the first device gets the flag; the second is left as listed and has to come out as
        // "Offline".
        first->info()->setFlag(Info::e_Device_Online, true);
        _manager->listDevice(QStringLiteral("127.0.0.3"), QStringLiteral("ZB-2"));
    }
    QCOMPARE(buildLookupXmlData(_manager).toUtf8(), expected);

    // What a peer gets over the wire, and what a reader of it finds.
    startServer();
    Client client(_server->serverPort());
    QVERIFY(client.connected());
    client.send("getlist");
    const QList<QByteArray> replies = client.replies(1);
    // The same bytes are expected from the builder and over the wire, so the server must add
    // nothing before or after the document.
    QCOMPARE(replies, QList<QByteArray>{expected});
    QXmlStreamReader reader(replies.first());
    QVERIFY(reader.readNextStartElement());
    QCOMPARE(reader.attributes().value(QStringLiteral("Version")), QStringLiteral("1.1"));
    QStringList statuses;
    while (!reader.atEnd()) {
        // Going through every start element also makes the reader parse the whole document, so the
        // error check below covers the escaped text too.
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("Device"))
            statuses.append(reader.attributes().value(QStringLiteral("Status")).toString());
    }
    QVERIFY(!reader.hasError());
    QCOMPARE(statuses.size(), devices);
}

void tst_CmdTcpServer::commands_data()
{
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<bool>("answered");

    QTest::newRow("lower case") << QList<QByteArray>{"getlist"} << true;
    QTest::newRow("capitals") << QList<QByteArray>{"GETLIST"} << true;
    QTest::newRow("mixed case") << QList<QByteArray>{"GetList"} << true;
    // The length is given because the text contains a zero byte, where a plain C string would end:
    // 7 letters, the zero and 4 more make 12. What stands before the zero decides.
    QTest::newRow("zero byte and junk after it") << QList<QByteArray>{QByteArray("getlist\0junk", 12)} << true;
    QTest::newRow("line end") << QList<QByteArray>{"getlist\n"} << false;
    QTest::newRow("trailing space") << QList<QByteArray>{"getlist "} << false;
    // Each read is judged by itself: "get" and "list" are two unknown commands and are not joined
    // into one.
    QTest::newRow("split over two reads") << QList<QByteArray>{"get", "list"} << false;
    QTest::newRow("other text") << QList<QByteArray>{"list"} << false;
}

void tst_CmdTcpServer::commands()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(bool, answered);

    // The number of devices in a reply serves as a mark of when its request was read, which shows
    // whether the earlier reads were answered.
    _manager->listDevice(QStringLiteral("127.0.0.2"), QStringLiteral("ZB-1"));
    startServer();
    Client client(_server->serverPort());
    QVERIFY(client.connected());
    for (const QByteArray &read : std::as_const(reads)) {
        client.send(read);
        // Each piece is its own read only once the server has logged the one before.
        const qsizetype zero = read.indexOf('\0');
        // The server logs a command up to its first zero byte, so the expected line is cut there
        // as well.
        const QString text = QString::fromUtf8(zero < 0 ? read : read.left(zero));
        QTRY_VERIFY_WITH_TIMEOUT(logged("ZeloLookup CMD: \"" + cmdTcpSocket::loggableCommand(text) + "\""), Timeout);
    }
    // A reply is built when its request is read: one for the requests above still lists one
    // device, the one for the closing "getlist" lists two.
    _manager->listDevice(QStringLiteral("127.0.0.3"), QStringLiteral("ZB-2"));
    client.send("getlist");
    // With an answered row two replies come, listing one and then two devices. Otherwise only the
    // closing request is answered, so first and last are the same reply with two devices.
    const QList<QByteArray> replies = client.replies(answered ? 2 : 1);
    QCOMPARE(replies.size(), answered ? 2 : 1);
    QCOMPARE(deviceCount(replies.first()), answered ? 1 : 2);
    QCOMPARE(deviceCount(replies.last()), 2);
}

void tst_CmdTcpServer::repliesArriveWholeAndInOrder()
{
    // About a megabyte, many times what one write of the socket takes.
    const QString description(2000, QLatin1Char('d'));
    for (int i = 0; i < 500; ++i) {
        Device *device = _manager->listDevice(QStringLiteral("127.0.%1.%2").arg(32 + i / 250).arg(1 + i % 250),
                                              QStringLiteral("ZB-%1").arg(i));
        device->info()->setValue(Info::e_Device_Description, description);
    }
    const QByteArray expected = buildLookupXmlData(_manager).toUtf8();
    // 500 descriptions of 2000 letters already make 1000000 bytes, so the markup puts the document
    // above the limit.
    QVERIFY(expected.size() > 1000000);
    startServer();

    // The second request follows the first at once, while its reply is still due or going out.
    Client client(_server->serverPort());
    QVERIFY(client.connected());
    client.send("getlist");
    // Sent without this wait, the two requests could arrive in one read as "getlistgetlist", which
    // is no command.
    QTRY_VERIFY_WITH_TIMEOUT(logged("ZeloLookup CMD: \"getlist\""), Timeout);
    client.send("getlist");
    const QList<QByteArray> replies = client.replies(2);
    QCOMPARE(replies.size(), 2);
    QVERIFY(replies.at(0) == expected);
    QVERIFY(replies.at(1) == expected);
    // replies() leaves out a tail without an end mark, so only the total size shows that no stray
    // bytes followed the second document.
    QCOMPARE(client.received.size(), 2 * expected.size());
}

void tst_CmdTcpServer::refusedConnections_data()
{
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a read above 1 KiB") << QList<QByteArray>{QByteArray(1500, 'x')} << QStringLiteral("1024 bytes");
    QList<QByteArray> chatter;
    // 20 pieces of 60 bytes make 1200. No single read is too large, but the sum passes 1024 with
    // the 18th: 17 pieces are 1020 bytes, 18 are 1080. Each piece has its own letter, so its log
    // line can be told from the others.
    for (int i = 0; i < 20; ++i)
        chatter.append(QByteArray(60, 'a' + i % 26));
    QTest::newRow("1 KiB of chatter without a getlist") << chatter << QStringLiteral("1024 bytes");
    QTest::newRow("idle") << QList<QByteArray>{} << QStringLiteral("idle");
}

void tst_CmdTcpServer::refusedConnections()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QString, reason);

    startServer();
    // The row without reads is to run into the idle timeout, so it gets 200 ms. The others get 30
    // seconds, longer than a single wait here, so that the size limit is what closes them.
    _server->setIdleTimeout(reads.isEmpty() ? 200 : Timeout * 3);
    QSignalSpy exits(_server, &cmdTcpServer::ClientExit);
    Client client(_server->serverPort());
    QVERIFY(client.connected());
    QTRY_COMPARE_WITH_TIMEOUT(_server->clientCount(), 1, Timeout);
    for (const QByteArray &read : std::as_const(reads)) {
        // The server may close before the last piece is sent; the rest is then not needed.
        if (client.socket.state() != QAbstractSocket::ConnectedState)
            break;
        client.send(read);
        QVERIFY(QTest::qWaitFor([&] {
            // The read that goes over the limit may end the connection instead of being logged, so
            // either sign lets the loop go on.
            return loggedPart(QString::fromLatin1(read.left(8))) || client.socket.state() != QAbstractSocket::ConnectedState;
        }, Timeout));
    }
    QVERIFY(client.closedByServer());
    QTRY_COMPARE_WITH_TIMEOUT(exits.size(), 1, Timeout);
    // The second argument of ClientExit is the peer's address.
    QCOMPARE(exits.first().at(1).toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(_server->clientCount(), 0);
    QVERIFY(loggedPart(QStringLiteral("closing the connection of 127.0.0.1:")));
    QVERIFY(loggedPart(reason));
    QVERIFY(client.received.isEmpty());
}

void tst_CmdTcpServer::connectionsBeyondTheCapPushOutTheIdlest()
{
    startServer();
    _server->setMaxClients(3);
    QSignalSpy connects(_server, &cmdTcpServer::ClientConnect);
    QList<Client *> clients;
    // A failed check returns from the test at once. The guard deletes the clients then too, before
    // cleanup() deletes the server.
    auto cleanup = qScopeGuard([&] { qDeleteAll(clients); });
    // Each from its own address and answered once, so none of them is aimless.
    for (int i = 0; i < 3; ++i) {
        clients.append(new Client(_server->serverPort(), QStringLiteral("127.0.0.%1").arg(2 + i)));
        QVERIFY(clients.last()->connected());
        clients.last()->send("getlist");
        QCOMPARE(clients.last()->replies(1).size(), 1);
    }
    QCOMPARE(connects.size(), 3);

    // The cap holds: the client that has had its answer longest ago makes room.
    Client extra(_server->serverPort());
    QVERIFY(extra.connected());
    QVERIFY(clients.first()->closedByServer());
    QVERIFY(loggedPart(QStringLiteral("idle longest, making room for 127.0.0.1:")));
    // The newcomer is counted as a fourth connect while the number of clients stays at the cap of
    // three.
    QCOMPARE(connects.size(), 4);
    QTRY_COMPARE_WITH_TIMEOUT(_server->clientCount(), 3, Timeout);
    extra.send("getlist");
    QCOMPARE(extra.replies(1).size(), 1);
    // Starts at 1 because the first client has been pushed out. The two others must still be
    // served, and their second reply is the one awaited.
    for (qsizetype i = 1; i < clients.size(); ++i) {
        clients.at(i)->send("getlist");
        QCOMPARE(clients.at(i)->replies(2).size(), 2);
    }

    // A slot that frees up is taken again, with no one pushed out.
    delete clients.takeFirst();
    delete clients.takeFirst();
    QTRY_COMPARE_WITH_TIMEOUT(_server->clientCount(), 2, Timeout);
    Client next(_server->serverPort());
    QVERIFY(next.connected());
    next.send("getlist");
    QCOMPARE(next.replies(1).size(), 1);
    QCOMPARE(_server->clientCount(), 3);
    QCOMPARE(clients.first()->socket.state(), QAbstractSocket::ConnectedState);
}

void tst_CmdTcpServer::aimlessConnectionsGiveWay_data()
{
    QTest::addColumn<int>("senders");
    QTest::addColumn<int>("connections");
    QTest::addColumn<bool>("full");

    // With the default limits: one address gets a few slots, many addresses fill all 32.
    QTest::newRow("one address") << 1 << 40 << false;
    QTest::newRow("ten addresses") << 10 << 40 << true;
}

void tst_CmdTcpServer::aimlessConnectionsGiveWay()
{
    QFETCH(int, senders);
    QFETCH(int, connections);
    QFETCH(bool, full);

    _manager->listDevice(QStringLiteral("127.0.0.2"), QStringLiteral("ZB-1"));
    startServer();
    QSignalSpy connects(_server, &cmdTcpServer::ClientConnect);
    // Slow senders: a byte now and then, never a getlist.
    QList<Client *> slow;
    auto cleanup = qScopeGuard([&] { qDeleteAll(slow); });
    for (int i = 0; i < connections; ++i) {
        slow.append(new Client(_server->serverPort(), QStringLiteral("127.0.1.%1").arg(1 + i % senders)));
        QVERIFY(slow.last()->connected());
        slow.last()->send("g");
        // Each connection is awaited before the next is opened, so the server gets to know them in
        // the order of the list. The signal comes even for those that do not keep their slot.
        QTRY_COMPARE_WITH_TIMEOUT(connects.size(), i + 1, Timeout);
    }
    // Declared after the list and its guard, so the timer is destroyed first and cannot fire for
    // deleted clients.
    QTimer trickle;
    QObject::connect(&trickle, &QTimer::timeout, [&] {
        for (Client *client : std::as_const(slow)) {
            // Some of the connections have been closed by the server by now, and those are passed
            // over.
            if (client->socket.state() == QAbstractSocket::ConnectedState)
                client->send("e");
        }
    });
    trickle.start(100);
    // Whichever limit is reached first decides: the share of an address times the number of
    // addresses, or the total.
    QCOMPARE(_server->clientCount(), qMin(cmdTcpServer::DefaultMaxClients, senders * cmdTcpServer::DefaultMaxClientsPerAddress));

    // A real request gets its reply at once, without waiting for anyone's deadline.
    Client client(_server->serverPort());
    QVERIFY(client.connected());
    client.send("getlist");
    QTRY_VERIFY_WITH_TIMEOUT(client.received.endsWith(DocumentEnd), 1000);
    QCOMPARE(deviceCount(client.received), 1);
    // Only in the full case must someone go for the newcomer. With a single sender the limit per
    // address has left slots free, so the line must be missing.
    QCOMPARE(loggedPart(QStringLiteral("no getlist yet, making room for 127.0.0.1:")), full);
}

void tst_CmdTcpServer::answeredClientsGiveWayWhenFull_data()
{
    QTest::addColumn<int>("addresses");
    QTest::addColumn<int>("repeatMs");

    // Zero means no timer: these holders ask a second time and are then silent.
    QTest::newRow("eight addresses, silent after their reply") << 8 << 0;
    QTest::newRow("eight addresses asking again and again") << 8 << 150;
    QTest::newRow("one address over its share, asking again and again") << 1 << 150;
}

// Connections that have had their reply take every slot (or every slot of one address); a
// newcomer still gets its own reply at once, and the connection idle longest made room for it.
void tst_CmdTcpServer::answeredClientsGiveWayWhenFull()
{
    QFETCH(int, addresses);
    QFETCH(int, repeatMs);

    _manager->listDevice(QStringLiteral("127.0.0.2"), QStringLiteral("ZB-1"));
    startServer();
    // For one address its share is filled, otherwise the whole table. With eight addresses the 32
    // connections are four from each.
    const int held = addresses == 1 ? cmdTcpServer::DefaultMaxClientsPerAddress : cmdTcpServer::DefaultMaxClients;
    QList<Client *> holders;
    auto cleanup = qScopeGuard([&] { qDeleteAll(holders); });
    for (int i = 0; i < held; ++i) {
        holders.append(new Client(_server->serverPort(), QStringLiteral("127.0.0.%1").arg(10 + i % addresses)));
        QVERIFY(holders.last()->connected());
        holders.last()->send("getlist");
        QCOMPARE(holders.last()->replies(1).size(), 1);
    }
    QCOMPARE(_server->clientCount(), held);
    // The first one has been idle longest; the rest have just asked again.
    QTimer repeat;
    QObject::connect(&repeat, &QTimer::timeout, [&] {
        // Begins at 1 so that the first holder stays silent, and ends at held so that newcomers
        // added to the list later are not made to ask again.
        for (int i = 1; i < held; ++i) {
            if (holders.at(i)->socket.state() == QAbstractSocket::ConnectedState)
                holders.at(i)->send("getlist");
        }
    });
    if (repeatMs > 0) {
        repeat.start(repeatMs);
        // The last holder's second reply shows that the repeated requests have begun to be
        // answered before a newcomer arrives.
        QTRY_VERIFY_WITH_TIMEOUT(holders.at(held - 1)->received.count(DocumentEnd) >= 2, Timeout);
    } else {
        for (int i = 1; i < held; ++i) {
            holders.at(i)->send("getlist");
            QCOMPARE(holders.at(i)->replies(2).size(), 2);
        }
    }

    for (int round = 0; round < 3; ++round) {
        const QString source = QStringLiteral("127.0.0.%1").arg(addresses == 1 ? 10 : 20 + round);
        holders.append(new Client(_server->serverPort(), source));
        Client &client = *holders.last();
        QVERIFY(client.connected());
        QElapsedTimer answered;
        answered.start();
        client.send("getlist");
        QTRY_VERIFY_WITH_TIMEOUT(client.received.endsWith(DocumentEnd), 1000);
        QVERIFY2(answered.elapsed() < 1000, qPrintable(QString::number(answered.elapsed())));
        QCOMPARE(deviceCount(client.received), 1);
        QVERIFY(loggedPart(QStringLiteral("idle longest, making room for %1:").arg(source)));
        // One goes for each that comes, so the number returns to what it was before the round.
        QTRY_COMPARE_WITH_TIMEOUT(_server->clientCount(), held, Timeout);
    }
    // The first holder did not ask again and must be among those that made room in the three
    // rounds.
    QVERIFY(holders.first()->closedByServer());
}

void tst_CmdTcpServer::requestHasADeadlineFromConnecting()
{
    startServer();
    _server->setRequestDeadline(300);
    QSignalSpy exits(_server, &cmdTcpServer::ClientExit);
    // The two clients have different addresses so that the log lines and the exit signal tell
    // which of them was closed.
    Client answered(_server->serverPort(), QStringLiteral("127.0.0.2"));
    Client slow(_server->serverPort(), QStringLiteral("127.0.0.3"));
    QVERIFY(answered.connected());
    QVERIFY(slow.connected());
    answered.send("getlist");
    QCOMPARE(answered.replies(1).size(), 1);
    // A byte every 50 ms would keep an idle timer from ever running out.
    QTimer trickle;
    QObject::connect(&trickle, &QTimer::timeout, [&] { slow.send("x"); });
    trickle.start(50);
    QVERIFY(slow.closedByServer());
    QVERIFY(loggedPart(QStringLiteral("closing the connection of 127.0.0.3:")));
    QVERIFY(loggedPart(QStringLiteral("no getlist within 300 ms")));
    // Exactly one exit: the deadline that closed the slow client must not have closed the answered
    // one.
    QTRY_COMPARE_WITH_TIMEOUT(exits.size(), 1, Timeout);
    QCOMPARE(exits.first().at(1).toString(), QStringLiteral("127.0.0.3"));

    // The answered client keeps its connection; a later request has the same time from its
    // first byte.
    QCOMPARE(answered.socket.state(), QAbstractSocket::ConnectedState);
    // An incomplete command with nothing after it starts the deadline again, even for a client
    // that was served before.
    answered.send("get");
    QVERIFY(answered.closedByServer());
    QVERIFY(loggedPart(QStringLiteral("closing the connection of 127.0.0.2:")));
}

void tst_CmdTcpServer::halfClosedClientIsAnswered_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<bool>("endAfterRead");

    // In this row the end of input can reach the server together with the request; in the other
    // two the request has been logged before the end is sent.
    QTest::newRow("short reply, end right after the request") << 3 << false;
    QTest::newRow("short reply, end while the reply is due") << 3 << true;
    QTest::newRow("reply of many pieces") << 500 << true;
}

void tst_CmdTcpServer::halfClosedClientIsAnswered()
{
    QFETCH(int, devices);
    QFETCH(bool, endAfterRead);

    const QString description(2000, QLatin1Char('d'));
    for (int i = 0; i < devices; ++i) {
        Device *device = _manager->listDevice(QStringLiteral("127.0.%1.%2").arg(32 + i / 250).arg(1 + i % 250),
                                              QStringLiteral("ZB-%1").arg(i));
        device->info()->setValue(Info::e_Device_Description, description);
    }
    const QByteArray expected = buildLookupXmlData(_manager).toUtf8();
    startServer();
    // The longer delay leaves time for the end of input to arrive while the reply is still due.
    _server->setReplyDelay(200);
    QSignalSpy exits(_server, &cmdTcpServer::ClientExit);
    Client client(_server->serverPort());
    QVERIFY(client.connected());
    // As a shell pipe ends its input: the request, then the end of the client's side.
    client.send("getlist");
    if (endAfterRead)
        QTRY_VERIFY_WITH_TIMEOUT(logged("ZeloLookup CMD: \"getlist\""), Timeout);
    // Shut on the descriptor itself, so only the sending direction ends and the socket object goes
    // on reading. disconnectFromHost() would close the whole connection.
    QCOMPARE(::shutdown(int(client.socket.socketDescriptor()), SHUT_WR), 0);
    QVERIFY(client.closedByServer());
    // The connection is gone by now, so this compares all that will ever arrive: the reply must be
    // whole before the server closes.
    QVERIFY(client.received == expected);
    QTRY_COMPARE_WITH_TIMEOUT(exits.size(), 1, Timeout);
    QCOMPARE(_server->clientCount(), 0);
}

void tst_CmdTcpServer::garbageClientsLeaveTheServerAnswering()
{
    for (int i = 0; i < 20; ++i)
        _manager->listDevice(QStringLiteral("127.0.41.%1").arg(i + 1), QStringLiteral("ZB-%1").arg(i));
    startServer();
    _server->setReplyDelay(0);
    // A fixed seed gives the same sequence of lengths and bytes in each run.
    QRandomGenerator random(40);
    QSignalSpy exits(_server, &cmdTcpServer::ClientExit);
    QSignalSpy connects(_server, &cmdTcpServer::ClientConnect);
    for (int round = 0; round < 4; ++round) {
        QList<Client *> clients;
        for (int i = 0; i < 30; ++i) {
            // 30 clients with an address each stay below the 32 slots and below any address's
            // share, so no one is pushed out to make room.
            auto *client = new Client(_server->serverPort(), QStringLiteral("127.0.2.%1").arg(i + 1));
            clients.append(client);
            QVERIFY(client->connected());
            // The upper bound is exclusive, so 1 to 1399 bytes, on both sides of the 1024-byte
            // limit. The buffer starts without defined content, and the loop below sets every
            // byte.
            QByteArray junk(int(random.bounded(1, 1400)), Qt::Uninitialized);
            for (char &c : junk)
                c = char(random.bounded(256));
            // Every third client, ten in a round, sends a real request. Junk is drawn for them as
            // well, so the random sequence does not depend on who uses it.
            client->send(i % 3 == 0 ? QByteArray("getlist") : junk);
        }
        // All must have been taken up before any leaves, otherwise the counts of connects and
        // exits would not be fixed.
        QTRY_COMPARE_WITH_TIMEOUT(connects.size(), 30 * (round + 1), Timeout);
        // Some leave in the middle of their reply, some with an orderly close.
        for (int i = 0; i < clients.size(); ++i) {
            // Even places break off, odd ones close in order. As every third asks for the list,
            // both ways of leaving also meet clients with a reply under way.
            if (i % 2 == 0)
                clients.at(i)->socket.abort();
            else
                clients.at(i)->socket.disconnectFromHost();
        }
        qDeleteAll(clients);
        QTRY_COMPARE_WITH_TIMEOUT(_server->clientCount(), 0, Timeout);
    }
    // Four rounds of 30 connections: each must be reported as gone once, neither missed nor
    // counted twice.
    QCOMPARE(exits.size(), 120);

    Client last(_server->serverPort());
    QVERIFY(last.connected());
    last.send("GETLIST");
    const QList<QByteArray> replies = last.replies(1);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(deviceCount(replies.first()), 20);
}

// Clients that half-close and leave their reply unread keep their connection open through a
// second descriptor after the socket has let go of its own number, which the next accept hands
// out again: every client the server lists must be one that is still there.
void tst_CmdTcpServer::randomClientActionsLeaveTheTableTrue()
{
    // A reply many times what the shrunken socket buffers hold.
    const QString description(2000, QLatin1Char('d'));
    for (int i = 0; i < 150; ++i) {
        Device *device = _manager->listDevice(QStringLiteral("127.0.51.%1").arg(1 + i), QStringLiteral("ZB-%1").arg(i));
        device->info()->setValue(Info::e_Device_Description, description);
    }
    const QByteArray expected = buildLookupXmlData(_manager).toUtf8();
    startServer();
    _server->setReplyDelay(0);
    // Accepted connections take the listening socket's buffer sizes.
    const int small = 4096;
    // Has to be set before any client connects, since a connection takes the size over when it is
    // made.
    QCOMPARE(::setsockopt(int(_server->socketDescriptor()), SOL_SOCKET, SO_SNDBUF, &small, sizeof small), 0);

    struct Peer
    {
        std::unique_ptr<QTcpSocket> socket;
        // While false, arriving data is left in the socket, so its buffers fill up and the server
        // cannot finish sending.
        bool reading = true;
    };
    // Held by pointer, so a growing vector moves only the pointers and the address caught by the
    // readyRead handler stays valid.
    std::vector<std::unique_ptr<Peer>> peers;
    // The clients' descriptors sit far above the server's, so the number a half-closed client's
    // socket lets go of is the one the next accepted connection gets, as on a busy console.
    const long limit = Platform::raiseOpenFileLimit();
    QVERIFY2(limit < 0 || limit >= 1024, qPrintable(QString::number(limit)));
    // A limit of 1024 gives 512, one of 2000 or more gives 1000, and so does a negative result.
    const int clientDescriptors = limit < 0 ? 1000 : int(qMin(1000L, limit / 2));
    const auto openPeer = [&](const QString &source) {
        const int low = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (low < 0)
            return false;
        // Yields the lowest free number from clientDescriptors upwards. The low number it was
        // copied from is closed next and becomes free again.
        const int descriptor = ::fcntl(low, F_DUPFD_CLOEXEC, clientDescriptors);
        ::close(low);
        if (descriptor < 0)
            return false;
        ::setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        // The receive buffer is made small above, before connecting, because the window offered to
        // the peer is settled from then on. The source port stays 0, so the system chooses one.
        sockaddr_in from{};
        from.sin_family = AF_INET;
        from.sin_addr.s_addr = htonl(QHostAddress(source).toIPv4Address());
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(_server->serverPort());
        // On loopback the connect completes in the kernel, before the server accepts.
        if (::bind(descriptor, reinterpret_cast<sockaddr *>(&from), sizeof from) != 0
            || ::connect(descriptor, reinterpret_cast<sockaddr *>(&to), sizeof to) != 0) {
            ::close(descriptor);
            // Until a socket object has taken the descriptor over, each way out has to close it by
            // hand.
            return false;
        }
        auto peer = std::make_unique<Peer>();
        peer->socket = std::make_unique<QTcpSocket>();
        QTcpSocket *socket = peer->socket.get();
        // Limits what Qt itself buffers. Without a limit the socket would keep taking data in
        // although no one reads, and the reply would never get stuck.
        socket->setReadBufferSize(small);
        if (!socket->setSocketDescriptor(descriptor)) {
            ::close(descriptor);
            return false;
        }
        Peer *raw = peer.get();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [raw] {
            if (raw->reading)
                raw->socket->readAll();
        });
        peers.push_back(std::move(peer));
        return true;
    };

    // Short deadlines, so what the table still lists is looked at again during the run.
    _server->setRequestDeadline(150);
    // The seed fixes the sequence of actions, though not how the network events fall between them.
    QRandomGenerator random(144);
    enum Action { Connect, GetList, HalfClose, ReadNothing, ReadAll, Close, Reset };
    // Weighted towards what leaves a reply unread behind a half-close.
    const QList<Action> actions{Connect, Connect, Connect, GetList, GetList, GetList, HalfClose, HalfClose,
                                ReadNothing, ReadNothing, ReadAll, Close, Close, Reset};
    for (int step = 0; step < 3000; ++step) {
        // 14 entries with equal chances: connecting and asking come up three times in 14, a reset
        // once.
        const Action action = actions.at(random.bounded(int(actions.size())));
        // With no peer left there is nothing to act on, so any action becomes a connect. The
        // choice below therefore always has at least one peer.
        if (action == Connect || peers.empty()) {
            QVERIFY(openPeer(QStringLiteral("127.0.3.%1").arg(1 + random.bounded(10))));
            // About half of the peers start out not reading.
            peers.back()->reading = random.bounded(2) == 0;
            continue;
        }
        const auto at = peers.begin() + qsizetype(random.bounded(int(peers.size())));
        // These references end with the peer, so the cases that erase it leave the switch right
        // afterwards.
        Peer &peer = **at;
        QTcpSocket &socket = *peer.socket;
        const int descriptor = int(socket.socketDescriptor());
        const bool open = socket.state() == QAbstractSocket::ConnectedState;
        switch (action) {
        case Connect:
            // Cannot be reached, as a connect has gone on to the next step above; it is there for
            // the enumeration.
            break;
        case GetList:
            if (open) {
                socket.write("getlist");
                socket.flush();
            }
            break;
        case HalfClose:
            if (open) {
                // What the socket still holds must go out first, since nothing can be sent once
                // the sending side is shut.
                socket.flush();
                ::shutdown(descriptor, SHUT_WR);
            }
            break;
        case ReadNothing:
            peer.reading = false;
            break;
        case ReadAll:
            peer.reading = true;
            if (open)
                socket.readAll();
            break;
        case Close:
            socket.disconnectFromHost();
            peers.erase(at);
            break;
        case Reset: {
            // A reset rather than an orderly end.
            const linger hard{1, 0};
            // Lingering switched on with zero seconds makes closing send a reset and drop unsent
            // data. The descriptor is -1 when the socket no longer has one.
            if (descriptor >= 0)
                ::setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
            socket.abort();
            peers.erase(at);
            break;
        }
        }
        // The event loop gets a turn only after every fourth step, 750 times in all, so several
        // actions can pile up before either side handles them.
        if (step % 4 == 0)
            QTest::qWait(1);
    }

    // With every client gone the server lists none; then it counts exactly the ones that come.
    for (auto &peer : peers)
        peer->socket->abort();
    peers.clear();
    QTRY_COMPARE_WITH_TIMEOUT(_server->clientCount(), 0, Timeout);
    // 1048576 bytes, more than three times the 300000 letters of the descriptions, so the last
    // reply is not held up by the small buffer used above.
    const int roomy = 1 << 20;
    QCOMPARE(::setsockopt(int(_server->socketDescriptor()), SOL_SOCKET, SO_SNDBUF, &roomy, sizeof roomy), 0);
    QList<Client *> fresh;
    auto cleanup = qScopeGuard([&] { qDeleteAll(fresh); });
    for (int i = 0; i < 3; ++i) {
        fresh.append(new Client(_server->serverPort(), QStringLiteral("127.0.4.%1").arg(1 + i)));
        QVERIFY(fresh.last()->connected());
    }
    // An entry left over from the random run would make the number larger than three.
    QTRY_COMPARE_WITH_TIMEOUT(_server->clientCount(), 3, Timeout);
    fresh.first()->send("getlist");
    const QList<QByteArray> replies = fresh.first()->replies(1);
    QCOMPARE(replies.size(), 1);
    QVERIFY(replies.first() == expected);
    // Answering one client must neither drop it nor disturb the two that stayed silent.
    QCOMPARE(_server->clientCount(), 3);
}

void tst_CmdTcpServer::portInUseIsLogged()
{
    QTcpServer holder;
    // The port stays taken until the end of the test, so the server's attempt on the same address
    // has to fail.
    QVERIFY(holder.listen(QHostAddress::LocalHost, 0));
    // A local server, so startServer() with its check for success is not used and cleanup() finds
    // no server to delete.
    cmdTcpServer server(_manager);
    QVERIFY(!server.start(holder.serverPort(), QHostAddress(QHostAddress::LocalHost)));
    // The line must name both the address and the port, so it can be seen which port is taken.
    QVERIFY(loggedPart(QStringLiteral("cmdTcpServer cannot listen on 127.0.0.1 %1").arg(holder.serverPort())));
}

// Runs with a core application only: sockets and timers need its event loop, but no display is
// needed.
QTEST_GUILESS_MAIN(tst_CmdTcpServer)
#include "tst_cmdtcpserver.moc"
