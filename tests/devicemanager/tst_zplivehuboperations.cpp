#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

#include "command/interface/interactivecmdhandler.h"
#include "core/mysetting.h"
#include "devicemanager/zplivemanagerui.h"
#include "peers/device/simulateddatachannel.h"
#include "peers/device/simulateddevice.h"
#include "peers/device/simulateddevicerestapi.h"
#include "storage/internalzplivehub.h"

namespace {

using Info = Device::DeviceInfo;

constexpr int Timeout = 5000;
// A real device's check-alive round and verification.
constexpr int WireTimeout = 20000;
const QString Presenter = QStringLiteral("ZeloBeam-ZB-H52");
const QString Receiver = QStringLiteral("ZeloBeam-ZB-H38");
const QString HubId = QStringLiteral("{00000000-0000-4000-8000-000000000001}");
// A model and firmware that allow the HTTPS API, and the settings password that makes such a
// device prefer its RESTful handler.
const QString RestfulModel = QStringLiteral("ZeloBeam-ZB-E21");
const QString RestfulVersion = QStringLiteral("3.1.0");
const QString RestfulPassword = QStringLiteral("hub-pw-31");

// One device of the fleet: its legacy command channel and its data channel on one loopback
// address.
struct Peer
{
    std::unique_ptr<SimulatedDevice> legacy;
    std::unique_ptr<SimulatedDataChannel> channel;
    std::unique_ptr<SimulatedDeviceRestApi> api;

    // With restful the device also serves its HTTPS API and has a settings password.
    bool start(const QString &id, const QString &name, const QString &model, bool restful = false)
    {
        for (int attempt = 0; attempt < 8; ++attempt) {
            legacy = std::make_unique<SimulatedDevice>();
            if (!legacy->start())
                continue;
            channel = std::make_unique<SimulatedDataChannel>();
            if (!channel->start(legacy->address()))
                continue;
            legacy->state().deviceId = id;
            legacy->state().deviceName = name;
            legacy->state().model = model;
            legacy->state().lanIp = QStringLiteral("0.0.0.0");
            legacy->state().wifiIp = QStringLiteral("0.0.0.0");
            channel->setContent(105, 0, "{\"appss_support\":true}");
            // No enciphered command channel.
            legacy->state().deviceIdFlag = 'D';
            if (restful) {
                legacy->state().appVersion = RestfulVersion;
                legacy->state().settingsPassword = RestfulPassword;
                legacy->state().password = RestfulPassword;
                api = std::make_unique<SimulatedDeviceRestApi>(legacy->sharedState(), legacy->address());
                if (!api->listen(SimulatedDeviceRestApi::DefaultPort))
                    continue;
            }
            return true;
        }
        return false;
    }
    QString ip() const { return legacy->address().toString(); }
    // The app-service requests of (option, sub-operation) the device heard.
    QList<SimulatedDataChannel::Request> heard(int option, int sub) const
    {
        QList<SimulatedDataChannel::Request> found;
        for (const SimulatedDataChannel::Request &request : channel->requests()) {
            if (request.port == SimulatedDataChannel::AppServicePort && request.optionId == option
                && request.subOperationId == sub)
                found.append(request);
        }
        return found;
    }
};

// The hub manager as the page uses it: its page steps go into a call log, its saves finish at
// once without a file, and the source choice is scripted.
class PageManager final : public ZpLiveManagerUI
{
public:
    ~PageManager() override { clearAll(); }

    void ui_setProgressDialogVisible(bool visible) override { calls.append(QStringLiteral("progress:%1").arg(visible)); }
    void startDeviceListRefresh(int msecs) override { calls.append(QStringLiteral("refresh:%1").arg(msecs)); }
    bool processSaveData(bool) override
    {
        // A held save is finished by the test, as a late backend would.
        if (!holdSaves)
            QTimer::singleShot(0, [this] { onSaveDataFinished(0); });
        return false;
    }
    int selectZpLiveSource(const QString &title, const QString &message, const QStringList &entries) override
    {
        choices.append(QStringList{title, message} + entries);
        return choice;
    }

    QStringList calls;
    QList<QStringList> choices;
    int choice = -1;
    bool holdSaves = false;
};

// The options a device reported as done to its reply callback.
struct FinalReports
{
    static void collect(void *context, const QString &, bool, int status, int cmd, int, const QByteArray *)
    {
        if (status == 2)
            static_cast<FinalReports *>(context)->cmds.append(cmd);
    }
    QList<int> cmds;
};

QJsonObject jsonOf(const QByteArray &payload)
{
    return QJsonDocument::fromJson(payload).object();
}

} // namespace

// The hub actions as requests to simulated devices: what each request carries, which member
// receives it, and how its reports end the busy state that holds the hub queue.
class tst_ZpLiveHubOperations : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PageManager> _m;
    std::vector<std::unique_ptr<Peer>> _peers;
    _InternalZpLiveHub *_hub = nullptr;

    // Members join the hub in group mode, where no hub action reaches a device; the test then
    // enters hub mode with the queue idle.
    Device *member(const QString &id, const QString &model = Presenter, bool identified = true, bool restful = false)
    {
        auto peer = std::make_unique<Peer>();
        const QString name = identified ? "Room " + id : QString();
        if (!peer->start(id, name, model, restful))
            return nullptr;
        auto *info = new Device::DefaultDeviceInfo;
        info->setValue(Info::e_Device_IP, peer->ip());
        info->setValue(Info::e_Device_ID, id);
        info->setValue(Info::e_Device_ZpLiveHub, QStringLiteral("Hall"));
        info->commit();
        auto *device = new Device(nullptr, info);
        _m->addDevice(device);
        _hub->addMember(device);
        const auto settled = [device, restful] {
            const QSharedPointer<InteractiveCmdHandler> preferred = device->commandHandler(Device::e_PreferredHandler);
            return device->isOnline() && device->isTypeVersionVerified() && device->cryptoSessionState() != 1
                && device->waitActionState() == Device::e_NoWait && (!restful || (preferred && preferred->isRESTful()));
        };
        if (!QTest::qWaitFor(settled, WireTimeout)) {
            qWarning() << "member" << id << "online" << device->isOnline() << "wait" << device->waitActionState()
                       << "session" << device->cryptoSessionState();
            return nullptr;
        }
        device->_commitInfo(Info::e_Device_FirmwareName, model);
        device->_commitInfo(Info::e_Device_ZpLiveGroupId, HubId);
        device->_commitInfo(Info::e_Device_Name, name);
        // The app-service port opens with the feature list.
        FinalReports reports;
        device->setReplyCallback({&FinalReports::collect, &reports}, InteractiveCmdHandler::AllCodes, nullptr);
        device->commandHandler(Device::e_LegacyHandler)->queryFeatureList();
        const bool listed = QTest::qWaitFor([&] { return reports.cmds.contains(105); }, Timeout);
        device->setReplyCallback({}, InteractiveCmdHandler::AllCodes, nullptr);
        if (!listed) {
            qWarning() << "member" << id << "no feature list" << reports.cmds;
            return nullptr;
        }
        // The app service runs its own session, keyed with the device's id as the console keys it.
        peer->channel->setSessionKeyText(id);
        if (restful && Device::checkPassword(device, RestfulPassword, Device::e_GrantOnMatch).status != 0) {
            qWarning() << "member" << id << "password not matched";
            return nullptr;
        }
        _peers.push_back(std::move(peer));
        return device;
    }
    Peer &peer(int i) { return *_peers.at(size_t(i)); }
    void enterHubMode()
    {
        QTRY_VERIFY_WITH_TIMEOUT(_m->queuedActions().isEmpty(), Timeout);
        _m->enterHubMode();
        _m->calls.clear();
    }

    // Two presenters that need no peer, as nothing is sent to them.
    void addUnreachableMembers()
    {
        for (const QString &ip : {QStringLiteral("127.0.41.1"), QStringLiteral("127.0.41.12")}) {
            auto *info = new Device::DefaultDeviceInfo;
            info->setValue(Info::e_Device_IP, ip);
            info->setValue(Info::e_Device_ID, "ZB-" + ip.section(QLatin1Char('.'), 3));
            info->setValue(Info::e_Device_Name, "Room " + ip);
            info->setValue(Info::e_Device_FirmwareName, Presenter);
            info->setValue(Info::e_Device_ZpLiveHub, QStringLiteral("Hall"));
            info->setValue(Info::e_Device_ZpLiveGroupId, HubId);
            info->commit();
            auto *device = new Device(nullptr, info);
            _m->addDevice(device);
            _hub->addMember(device);
        }
    }

private Q_SLOTS:
    void init()
    {
        MySetting::getInstance()->set(QStringLiteral("EnableBackendServer"), QStringLiteral("False"));
        _m = std::make_unique<PageManager>();
        _m->setActionDelays(0, 600000, 600000);
        _hub = new _InternalZpLiveHub(_m.get());
        _hub->setInfoValue(Group::e_Name, QStringLiteral("Hall"));
        _hub->setInfoValue(Group::e_Description, QStringLiteral("Main hall"));
        _hub->setInfoValue(ZpLiveHub::e_HubId, HubId);
        _hub->info()->commit();
        _m->addGroup(_hub);
    }

    void cleanup()
    {
        _m.reset();
        _peers.clear();
        MySetting::getInstance()->set(QStringLiteral("RESTfulCommEnable"), QString());
    }

    // The definition goes to the commander with a fresh id and the identified members only; the
    // device's final report clears the busy state and lets the queue go on.
    void definitionGoesToTheCommander()
    {
        Device *first = member(QStringLiteral("ZB-1"));
        Device *second = member(QStringLiteral("ZB-2"));
        QVERIFY(member(QStringLiteral("ZB-3"), Presenter, false));
        QVERIFY(first && second);
        // The second is reachable on its LAN and Wi-Fi addresses, the first on neither.
        peer(1).legacy->state().lanIp = QStringLiteral("10.1.1.2");
        peer(1).legacy->state().wifiIp = QStringLiteral("10.2.2.2");
        second->_commitInfo(Info::e_Device_LanIp, QStringLiteral("10.1.1.2"));
        second->_commitInfo(Info::e_Device_WifiIp, QStringLiteral("10.2.2.2"));
        first->_commitInfo(Info::e_Device_WifiIp, QString());
        _hub->setInfoValue(ZpLiveHub::e_Moderator, QStringLiteral("ZB-2"));
        enterHubMode();

        _m->updateZpLiveHub(QStringLiteral("Hall"));
        QTRY_COMPARE_WITH_TIMEOUT(_m->busyHub(), QStringLiteral("Hall"), Timeout);
        _m->retrieveZpLiveHub(QStringLiteral("Hall"));
        QTRY_COMPARE_WITH_TIMEOUT(peer(0).heard(256, 1).size(), 1, Timeout);
        QTRY_VERIFY_WITH_TIMEOUT(_m->busyHub().isEmpty(), Timeout);
        QVERIFY(peer(1).heard(256, 1).isEmpty());

        const QJsonObject json = jsonOf(peer(0).heard(256, 1).first().payload);
        const QString id = _hub->info()->value(ZpLiveHub::e_HubId);
        QVERIFY(QRegularExpression(QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"))
                    .match(id).hasMatch());
        QVERIFY(id != HubId);
        QCOMPARE(json.value("groupId").toString(), id);
        QCOMPARE(json.value("groupName").toString(), QStringLiteral("Hall"));
        QCOMPARE(json.value("description").toString(), QStringLiteral("Main hall"));
        QCOMPARE(json.value("moderatorId").toString(), QStringLiteral("ZB-2"));
        const QJsonArray members = json.value("groupMember").toArray();
        QCOMPARE(members.size(), 2);
        const QJsonObject a = members.at(0).toObject();
        const QJsonObject b = members.at(1).toObject();
        QCOMPARE(a.value("deviceId").toString(), QStringLiteral("ZB-1"));
        QCOMPARE(QStringList({a.value("ipAddress1").toString(), a.value("ipAddress2").toString(), a.value("ipAddress3").toString()}),
                 QStringList({peer(0).ip(), "0.0.0.0", "0.0.0.0"}));
        QCOMPARE(QStringList({b.value("ipAddress1").toString(), b.value("ipAddress2").toString(), b.value("ipAddress3").toString()}),
                 QStringList({"10.1.1.2", "10.2.2.2", "0.0.0.0"}));

        // The retrieval waited behind the definition and asks every member.
        for (int i = 0; i < 3; ++i)
            QTRY_COMPARE_WITH_TIMEOUT(peer(i).heard(256, 2).size(), 1, Timeout);
        QVERIFY(_m->calls.contains(QStringLiteral("progress:1")));
        QVERIFY(_m->calls.contains(QStringLiteral("progress:0")));
        QVERIFY(_m->calls.contains(QStringLiteral("refresh:200")));
    }

    // Only a final report ends the busy state; without any, the bounded wait does.
    void busyStateEnds()
    {
        QVERIFY(member(QStringLiteral("ZB-1")));
        peer(0).channel->setSilent(true);
        _m->setActionDelays(0, 600000, 300);
        enterHubMode();
        _m->updateZpLiveHub(QStringLiteral("Hall"));
        QTRY_COMPARE_WITH_TIMEOUT(_m->busyHub(), QStringLiteral("Hall"), Timeout);
        _m->retrieveZpLiveHub(QStringLiteral("Hall"));
        _m->zpLiveStatusCallback(QString(), false, 1, 256, 1, nullptr);
        QCOMPARE(_m->busyHub(), QStringLiteral("Hall"));
        QCOMPARE(_m->queuedActions().size(), 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no final report for hub")));
        QTRY_VERIFY_WITH_TIMEOUT(_m->busyHub().isEmpty(), Timeout);
        // The retrieval ran; the device's channel takes it once the silent request gives up.
        QTRY_VERIFY_WITH_TIMEOUT(_m->queuedActions().isEmpty(), Timeout);
        QVERIFY(_m->calls.contains(QStringLiteral("progress:0")));
    }

    // A hub of unidentified members gets a new id but asks no device, and holds nothing.
    void unidentifiedMembersGetNothing()
    {
        QVERIFY(member(QStringLiteral("ZB-1"), Presenter, false));
        enterHubMode();
        _m->updateZpLiveHub(QStringLiteral("Hall"));
        _m->retrieveZpLiveHub(QStringLiteral("Hall"));
        QTRY_VERIFY_WITH_TIMEOUT(_m->queuedActions().isEmpty(), Timeout);
        QVERIFY(_m->busyHub().isEmpty());
        QVERIFY(_hub->info()->value(ZpLiveHub::e_HubId) != HubId);
        // The retrieval behind it reached the device: the definition would have come first.
        QTRY_COMPARE_WITH_TIMEOUT(peer(0).heard(256, 2).size(), 1, Timeout);
        QVERIFY(peer(0).heard(256, 1).isEmpty());
        QVERIFY(!_m->calls.contains(QStringLiteral("progress:1")));
    }

    // A deletion asks the device for the id it reports itself; a device that reports none is
    // left alone.
    void deletionUsesTheReportedId()
    {
        Device *device = member(QStringLiteral("ZB-1"));
        QVERIFY(device);
        device->_commitInfo(Info::e_Device_ZpLiveGroupId, QStringLiteral("{other}"));
        _m->deleteZpLiveHub(QStringLiteral("Hall"), HubId, peer(0).ip());
        QTRY_COMPARE_WITH_TIMEOUT(peer(0).heard(256, 3).size(), 1, Timeout);
        QCOMPARE(jsonOf(peer(0).heard(256, 3).first().payload).value("groupId").toString(), QStringLiteral("{other}"));
        QTRY_VERIFY_WITH_TIMEOUT(_m->busyHub().isEmpty(), Timeout);

        device->_commitInfo(Info::e_Device_ZpLiveGroupId, QString());
        _m->deleteZpLiveHub(QStringLiteral("Hall"), HubId, peer(0).ip());
        QTRY_VERIFY_WITH_TIMEOUT(_m->queuedActions().isEmpty(), Timeout);
        QVERIFY(_m->busyHub().isEmpty());
    }

    // Without a stored source the choice lists the presenters; the chosen one becomes the source,
    // is saved, and then receives the start.
    void startWithAChosenSource()
    {
        QVERIFY(member(QStringLiteral("ZB-1"), Receiver));
        QVERIFY(member(QStringLiteral("ZB-2")));
        QVERIFY(member(QStringLiteral("ZB-3")));
        _hub->setInfoValue(ZpLiveHub::e_Source, QStringLiteral("ZB-9"));
        enterHubMode();
        _m->choice = 1;
        QTest::ignoreMessage(QtDebugMsg, "DM::onStartZpLiveHubImpl curr_source is not matched");
        _m->startZpLiveHub(QStringLiteral("Hall"));
        QTRY_COMPARE_WITH_TIMEOUT(peer(2).heard(257, 1).size(), 1, Timeout);
        QCOMPARE(_m->choices.size(), 1);
        QCOMPARE(_m->choices.first(),
                 QStringList({"ZP Live Session", "Please select a source to start ZP Live Session",
                              "Room ZB-2 (" + peer(1).ip() + ")", "Room ZB-3 (" + peer(2).ip() + ")"}));
        QCOMPARE(_hub->info()->value(ZpLiveHub::e_Source), QStringLiteral("ZB-3"));
        const QJsonObject json = jsonOf(peer(2).heard(257, 1).first().payload);
        QCOMPARE(json.value("groupId").toString(), HubId);
        QCOMPARE(json.value("deviceId").toString(), QStringLiteral("ZB-3"));
        QCOMPARE(json.value("commanderIp").toString(), QString());
        QCOMPARE(_m->pendingAction(), int(ZpLiveManagerUI::NoPendingAction));
        QVERIFY(_m->busyHub().isEmpty());
    }

    void cancelledChoiceStartsNothing()
    {
        QVERIFY(member(QStringLiteral("ZB-1")));
        enterHubMode();
        _m->choice = -1;
        _m->startZpLiveHub(QStringLiteral("Hall"));
        QTRY_COMPARE_WITH_TIMEOUT(_m->choices.size(), 1, Timeout);
        QTRY_VERIFY_WITH_TIMEOUT(_m->queuedActions().isEmpty(), Timeout);
        QVERIFY(_hub->info()->value(ZpLiveHub::e_Source).isEmpty());
        QCOMPARE(_m->pendingAction(), int(ZpLiveManagerUI::NoPendingAction));
    }

    // A start waits for the save of the chosen source. It runs when that save succeeded and the
    // hub holds the source; a failed save, a hub that is gone or a hub with another source but
    // the same moderator drop it; a hub whose moderator changed as well keeps it for the next save.
    void pendingStartAfterTheSave_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("kept");
        QTest::newRow("saved: starts") << 0 << QString() << true << false;
        QTest::newRow("save failed: dropped") << 3 << QString() << false << false;
        QTest::newRow("hub gone: dropped") << 0 << QStringLiteral("name") << false << false;
        QTest::newRow("only the moderator matches: dropped") << 0 << QStringLiteral("source") << false << false;
        QTest::newRow("neither matches: kept") << 0 << QStringLiteral("source and moderator") << false << true;
    }

    void pendingStartAfterTheSave()
    {
        QFETCH(int, error);
        QFETCH(QString, change);
        QFETCH(bool, started);
        QFETCH(bool, kept);
        addUnreachableMembers();
        _hub->info()->setValue(ZpLiveHub::e_Moderator, QStringLiteral("ZB-1"));
        enterHubMode();
        _m->choice = 1;
        _m->holdSaves = true;
        _m->setActionDelays(600000, 600000, 600000);
        _m->onStartZpLiveHubImpl(QStringLiteral("Hall"));
        QCOMPARE(_m->pendingAction(), int(ZpLiveManagerUI::e_StartSession));
        // What the queued source update does once it runs.
        _m->onUpdateZpLiveHubSourceImpl(QStringLiteral("Hall"), QStringLiteral("ZB-12"));
        QCOMPARE(_m->pendingSourceHub(), QStringLiteral("Hall"));
        if (change == QLatin1String("name"))
            _hub->info()->setValue(Group::e_Name, QStringLiteral("Elsewhere"));
        if (change.startsWith(QLatin1String("source")))
            _hub->info()->setValue(ZpLiveHub::e_Source, QStringLiteral("ZB-1"));
        if (change.endsWith(QLatin1String("moderator")))
            _hub->info()->setValue(ZpLiveHub::e_Moderator, QStringLiteral("ZB-12"));

        _m->onSaveDataFinished(error);
        const QList<ZpLiveManagerUI::HubAction> queued = _m->queuedActions();
        const bool queuedStart = std::any_of(queued.cbegin(), queued.cend(), [](const ZpLiveManagerUI::HubAction &a) {
            return a.type == ZpLiveManagerUI::e_StartSession && a.args == QStringList{"Hall"};
        });
        QCOMPARE(queuedStart, started);
        QCOMPARE(_m->pendingAction(), kept ? int(ZpLiveManagerUI::e_StartSession) : int(ZpLiveManagerUI::NoPendingAction));
        QCOMPARE(_m->pendingSourceHub(), kept ? QStringLiteral("Hall") : QString());
    }

    // The chosen entry names its device even when another member's address is a prefix of its
    // own. Nothing is sent, so these members need no peer.
    void chosenEntryPicksItsOwnDevice()
    {
        addUnreachableMembers();
        enterHubMode();
        _m->choice = 1;
        _m->setActionDelays(600000, 600000, 600000);
        _m->onStartZpLiveHubImpl(QStringLiteral("Hall"));
        QCOMPARE(_m->choices.size(), 1);
        QCOMPARE(_m->choices.first().last(), QStringLiteral("Room 127.0.41.12 (127.0.41.12)"));
        QCOMPARE(_m->queuedActions().size(), 1);
        QCOMPARE(_m->queuedActions().first().args, QStringList({"Hall", "ZB-12"}));
        QCOMPARE(_m->pendingAction(), int(ZpLiveManagerUI::e_StartSession));
    }

    // The stop goes to the commander; the status poll asks the members that hold the hub.
    void stopAndStatusReachTheirMembers()
    {
        Device *first = member(QStringLiteral("ZB-1"));
        QVERIFY(first);
        Device *second = member(QStringLiteral("ZB-2"));
        QVERIFY(second);
        second->_commitInfo(Info::e_Device_ZpLiveGroupId, QStringLiteral("{other}"));
        enterHubMode();
        _m->stopZpLiveHub(QStringLiteral("Hall"));
        QTRY_COMPARE_WITH_TIMEOUT(peer(0).heard(257, 2).size(), 1, Timeout);
        QCOMPARE(jsonOf(peer(0).heard(257, 2).first().payload).value("deviceId").toString(), QStringLiteral("ZB-1"));
        QTRY_VERIFY_WITH_TIMEOUT(_m->calls.contains(QStringLiteral("progress:0")), Timeout);

        _m->startHubStatusMonitor(QStringLiteral("Hall"));
        QTRY_COMPARE_WITH_TIMEOUT(peer(0).heard(258, 1).size(), 1, Timeout);
        _m->stopHubStatusMonitor();
        QVERIFY(peer(1).heard(258, 1).isEmpty());
        QVERIFY(peer(1).heard(257, 2).isEmpty());
    }

    // A device whose data channel does not answer at all still ends the definition with a final
    // report, so the queue never locks.
    void unreachableDeviceDoesNotLockTheQueue()
    {
        Device *device = member(QStringLiteral("ZB-1"));
        QVERIFY(device);
        _peers.front()->channel.reset();
        enterHubMode();
        _m->updateZpLiveHub(QStringLiteral("Hall"));
        QTRY_COMPARE_WITH_TIMEOUT(_m->busyHub(), QStringLiteral("Hall"), Timeout);
        QTRY_VERIFY_WITH_TIMEOUT(_m->busyHub().isEmpty(), WireTimeout);
        QVERIFY(_m->calls.contains(QStringLiteral("progress:0")));
    }

    // Members that prefer their RESTful handler still get the hub's start and stop, on the legacy
    // path the device picks for hub requests, and each request ends the busy state.
    void restfulPreferredMembersStartAndStop()
    {
        cleanup();
        MySetting::getInstance()->set(QStringLiteral("RESTfulCommEnable"), QStringLiteral("True"));
        init();
        Device *first = member(QStringLiteral("ZB-1"), RestfulModel, true, true);
        QVERIFY(first);
        _hub->setInfoValue(ZpLiveHub::e_Source, QStringLiteral("ZB-1"));
        enterHubMode();
        _m->startZpLiveHub(QStringLiteral("Hall"));
        QTRY_COMPARE_WITH_TIMEOUT(peer(0).heard(257, 1).size(), 1, Timeout);
        QTRY_VERIFY_WITH_TIMEOUT(_m->busyHub().isEmpty() && _m->queuedActions().isEmpty(), Timeout);
        _m->stopZpLiveHub(QStringLiteral("Hall"));
        QTRY_COMPARE_WITH_TIMEOUT(peer(0).heard(257, 2).size(), 1, Timeout);
        QTRY_VERIFY_WITH_TIMEOUT(_m->busyHub().isEmpty(), Timeout);
        QVERIFY(first->commandHandler(Device::e_PreferredHandler)->isRESTful());
    }
};

QTEST_GUILESS_MAIN(tst_ZpLiveHubOperations)
#include "tst_zplivehuboperations.moc"
