#include "legacy/qurtcpserver.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <memory>

namespace {

std::unique_ptr<QTcpSocket> connectFrom(const QString &source, quint16 port)
{
    auto client = std::make_unique<QTcpSocket>();
    client->bind(QHostAddress(source), 0);
    client->connectToHost(QHostAddress::LocalHost, port);
    if (!client->waitForConnected(3000))
        return nullptr;
    return client;
}

} // namespace

class tst_QurTcpServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void relaysEachTextWithItsSender_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("received");

        QTest::newRow("state and message") << QByteArray("5#Downloading") << QStringLiteral("5#Downloading");
        QTest::newRow("bytes after a zero are ignored") << QByteArray("6#Done\0junk", 11) << QStringLiteral("6#Done");
        QTest::newRow("utf-8 text") << QByteArray("7#Fehlgeschlagen \xc3\xa4") << QStringLiteral("7#Fehlgeschlagen ä");
    }

    void relaysEachTextWithItsSender()
    {
        QFETCH(QByteArray, sent);
        QFETCH(QString, received);

        qurTcpServer server;
        QVERIFY(server.start(0));
        QSignalSpy in(&server, &qurTcpServer::In);
        auto client = connectFrom(QStringLiteral("127.0.0.2"), server.serverPort());
        QVERIFY(client);
        client->write(sent);
        QVERIFY(in.wait(3000));
        QCOMPARE(in.first().at(0).toString(), QStringLiteral("127.0.0.2"));
        QCOMPARE(in.first().at(1).toString(), received);
    }

    void forgetsClosedClients()
    {
        qurTcpServer server;
        QVERIFY(server.start(0));
        QSignalSpy exits(&server, &qurTcpServer::ClientExit);
        auto client = connectFrom(QStringLiteral("127.0.0.3"), server.serverPort());
        QVERIFY(client);
        QTRY_COMPARE_WITH_TIMEOUT(server.clientCount(), 1, 3000);
        client->disconnectFromHost();
        QTRY_COMPARE_WITH_TIMEOUT(exits.size(), 1, 3000);
        QCOMPARE(server.clientCount(), 0);
        QCOMPARE(exits.first().at(1).toString(), QStringLiteral("127.0.0.3"));
    }

    void capsConnectionsAndDropsIdleOnes()
    {
        qurTcpServer server(nullptr, 1, 300);
        QVERIFY(server.start(0));
        QSignalSpy exits(&server, &qurTcpServer::ClientExit);
        auto first = connectFrom(QStringLiteral("127.0.0.4"), server.serverPort());
        QVERIFY(first);
        QTRY_COMPARE_WITH_TIMEOUT(server.clientCount(), 1, 3000);

        auto second = connectFrom(QStringLiteral("127.0.0.5"), server.serverPort());
        QVERIFY(second);
        QTRY_COMPARE_WITH_TIMEOUT(int(second->state()), int(QAbstractSocket::UnconnectedState), 3000);
        QCOMPARE(server.clientCount(), 1);

        // The silent first client is dropped after the idle period.
        QTRY_COMPARE_WITH_TIMEOUT(exits.size(), 1, 3000);
        QCOMPARE(server.clientCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(int(first->state()), int(QAbstractSocket::UnconnectedState), 3000);
    }
};

QTEST_GUILESS_MAIN(tst_QurTcpServer)
#include "tst_qurtcpserver.moc"
