#include "support/legacydevicefixture.h"
#include "support/reportrecorder.h"

#include "command/legacy/legacycmdhandler.h"
#include "devopt/operation.h"
#include "peers/device/simulateddatachannel.h"

#include <QTest>

#include <memory>

namespace {

const QString DataKey = QStringLiteral("data-channel-base-key");

struct AcceptAll final : CmdValidator::ValidatorDelegate
{
    CmdValidator::Verdict validate(bool, bool, int, int) override { return {QString(), true}; }
};

} // namespace

// An older device driven only through the legacy command handler: the simulated device answers
// what each test scripts (its upgrade port and data channel answer from its state), and every
// result must come back as the handler's reports.
class tst_LegacyCmdHandlerEndToEnd : public QObject
{
    Q_OBJECT

private:
    using Fixture = LegacyDeviceFixture;

    bool reported(const QString &brief) const { return _recorder.briefs().contains(brief); }

    // The device's data channel, on the device's own address beside its UDP ports.
    bool startDataChannel()
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            _dataChannel = std::make_unique<SimulatedDataChannel>();
            if (_dataChannel->start(_device->device()->address()))
                return true;
            // Another test's data channel took this address: move the device.
            _device = std::make_unique<Fixture>();
            if (!_device->start())
                return false;
            _handler->setIp(_device->ip());
        }
        return false;
    }

    std::unique_ptr<Fixture> _device;
    std::unique_ptr<SimulatedDataChannel> _dataChannel;
    std::unique_ptr<LegacyCmdHandler> _handler;
    ReportRecorder _recorder;

private Q_SLOTS:
    void init()
    {
        _device = std::make_unique<Fixture>();
        QVERIFY(_device->start());
        _handler = std::make_unique<LegacyCmdHandler>(nullptr);
        _handler->setValidatorDelegate(new AcceptAll);
        _handler->setIp(_device->ip());
        _handler->setSenderTiming(100, 3);
        _recorder.reports.clear();
        _recorder.attach(*_handler);
    }

    void cleanup()
    {
        _handler.reset();
        _dataChannel.reset();
        _device.reset();
    }

    void queryReportsTheDevicesAnswer()
    {
        _device->answer(58, 0, Fixture::datagram(58, 0, 0, "Room 1"));
        _handler->query(Operation::find(58, 0));
        QTRY_VERIFY_WITH_TIMEOUT(reported(QStringLiteral("58.0 2 ok %1").arg(QString::fromLatin1(QByteArray("Room 1").toHex()))),
                                 Fixture::Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(_handler->liveCallHandlerCount(), 0, Fixture::Timeout);
    }

    void settingsChangeAndRefusal()
    {
        _device->answer(58, 1, Fixture::datagram(58, 1, 1));
        _device->answer(82, 1, Fixture::datagram(82, 2, 7));
        _handler->setDeviceName(QStringLiteral("Room 2"));
        // One general setting runs at a time: the next one waits for this one's answer.
        _handler->setPinCodeEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(reported(QStringLiteral("82.1 4 error -")), Fixture::Timeout);
        QTRY_VERIFY_WITH_TIMEOUT(reported(QStringLiteral("58.1 2 ok %1").arg(QString::fromLatin1(QByteArray("Room 2").toHex()))),
                                 Fixture::Timeout);
        _handler->setPinCodeEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(_recorder.briefs().filter(QStringLiteral("82.1 3 error")).size() == 1, Fixture::Timeout);
        QCOMPARE(_device->requestIds().mid(0, 2), QStringList({"58/1", "82/1"}));
    }

    void wifiChangeRunsOnItsOwnCall()
    {
        _device->answer(59, 4, Fixture::datagram(59, 4, 1));
        _handler->setWifiEnabled(true);
        QCOMPARE(_handler->liveCallHandlerCount(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(_recorder.briefs().filter(QStringLiteral("59.4 2 ok")).size() == 1, Fixture::Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(_handler->liveCallHandlerCount(), 0, Fixture::Timeout);
    }

    void silentDeviceTimesOut()
    {
        _handler->setHdmiCec(true);
        QTRY_VERIFY_WITH_TIMEOUT(reported(QStringLiteral("71.1 0 error -")), Fixture::Timeout);
        QCOMPARE(_device->requestIds(), QStringList({"71/1", "71/1", "71/1"}));
    }

    // The reset goes to the device's upgrade port on a call of its own, and what the device
    // answers decides the outcome; the command port hears nothing of it.
    void upgradeDatabaseReset_data()
    {
        QTest::addColumn<int>("deviceStatus");
        QTest::addColumn<QString>("brief");
        QTest::newRow("device resets it") << 0 << "454.0 2 ok -";
        QTest::newRow("device fails to") << 1 << "454.0 3 error -";
    }

    void upgradeDatabaseReset()
    {
        QFETCH(int, deviceStatus);
        QFETCH(QString, brief);
        _device->device()->setAnswersLegacyRequests(true);
        _device->device()->state().upgradeResetStatus = deviceStatus;
        _handler->resetUpgradeDatabase();
        QCOMPARE(_handler->liveCallHandlerCount(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(reported(brief), Fixture::Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(_handler->liveCallHandlerCount(), 0, Fixture::Timeout);
        QCOMPARE(_recorder.briefs().first(), QStringLiteral("454.0 1 ok -"));
        QCOMPARE(_device->device()->state().upgradeDbResets, 1);
        QVERIFY(_device->requestIds().isEmpty());
    }

    // Bulk content travels over the device's data channel: the device keeps an upload and a
    // download brings it back, each ending in the handler's own report.
    void bulkContentOverTheDataChannel()
    {
        QVERIFY(startDataChannel());
        const QByteArray list("alice,1234\nbob,5678\n");
        _handler->uploadModeratorCredentials(list);
        _handler->downloadModeratorCredentials();
        QTRY_VERIFY_WITH_TIMEOUT(reported(QStringLiteral("103.101 2 ok -")), Fixture::Timeout);
        QVERIFY(reported(QStringLiteral("103.100 2 ok -")));
        QVERIFY(reported(QStringLiteral("103.101 1 ok ") + QString::fromLatin1(list.toHex())));
        QCOMPARE(_dataChannel->requests().size(), 2);
        QCOMPARE(_dataChannel->requests().first().port, SimulatedDataChannel::DataPort);
        QCOMPARE(_dataChannel->requests().first().payload, list);
        QVERIFY(!_dataChannel->requests().first().encrypted);
    }

    // What the device tells over the data channel shapes the channel: its feature list opens the
    // app-service port, and once the command channel's key text is handed over, data exchanges
    // run in an encrypted session that the device accepts.
    void featureListAndKeyShapeTheDataChannel()
    {
        QVERIFY(startDataChannel());
        _dataChannel->setContent(105, 0, "{\"appss_support\":true,\"data_excg_server_proto_encrypt_support\":true}");
        _handler->queryZpLiveAppState();
        QTRY_VERIFY_WITH_TIMEOUT(reported(QStringLiteral("258.1 4 error -")), Fixture::Timeout);

        _handler->queryFeatureList();
        QTRY_VERIFY_WITH_TIMEOUT(reported(QStringLiteral("105.0 2 ok -")), Fixture::Timeout);
        QVERIFY(_handler->featureList().map().contains(QStringLiteral("appss_support")));
        _handler->queryZpLiveAppState();
        QTRY_VERIFY_WITH_TIMEOUT(!_recorder.briefs().filter(QStringLiteral("258.1 2 ok")).isEmpty(), Fixture::Timeout);
        QCOMPARE(_dataChannel->requests().last().port, SimulatedDataChannel::AppServicePort);

        _dataChannel->setSessionKeyText(DataKey);
        _handler->comm()->setDataCryptoKey(DataKey);
        _handler->uploadRoutingTable("10.1.0.0/16 via 10.0.0.1");
        QTRY_VERIFY_WITH_TIMEOUT(reported(QStringLiteral("76.100 2 ok -")), Fixture::Timeout);
        QCOMPARE(_dataChannel->requests().last().payload, QByteArray("10.1.0.0/16 via 10.0.0.1"));
        QVERIFY(_dataChannel->requests().last().encrypted);
    }

    // The data channel is made on its first use. The signage password and the key text handed
    // over before then must reach it, as they would have reached one made with the handler: the
    // signage exchange runs its password handshake (only done under a key) and passes the
    // device's check.
    void dataChannelMadeOnFirstUseTakesWhatCameBefore()
    {
        const QString password = QStringLiteral("lobby-pass");
        QVERIFY(startDataChannel());
        _dataChannel->setContent(105, 0, "{\"zelo_ds_support\":true}");
        _dataChannel->setSignagePassword(password);
        _dataChannel->setContent(400, 0, "Lobby:lobby.xml");
        _handler->comm()->setDataCryptoKey(DataKey);
        _handler->setAuth(QStringLiteral("user"), password);
        QVERIFY(!_handler->dataExchange());

        _handler->queryFeatureList();
        QVERIFY(_handler->dataExchange());
        QTRY_VERIFY_WITH_TIMEOUT(reported(QStringLiteral("105.0 2 ok -")), Fixture::Timeout);
        _handler->queryDsPlaylists();
        QTRY_VERIFY_WITH_TIMEOUT(!_recorder.briefs().filter(QStringLiteral("400.0 2 ok")).isEmpty(), Fixture::Timeout);
        QCOMPARE(_dataChannel->requests().last().port, SimulatedDataChannel::SignagePort);
        QCOMPARE(_dataChannel->signagePasswords(), QStringList({password}));
    }
};

QTEST_GUILESS_MAIN(tst_LegacyCmdHandlerEndToEnd)
#include "tst_legacycmdhandlerendtoend.moc"
