/*
 * Builds a set of simulated devices for content tests, registers them with a device manager and
 * waits until each one's ID, version and password are known. After a successful start(), the same
 * index reaches a device, its simulated peer and its data channel. Helpers then add custom
 * background support, a download server, a stuck upload or a queue job whose state the test sets.
 * A prompter with scripted answers stands in for the password dialog.
 */
#include "support/contentfleet.h"

#include "command/legacy/legacycmdhandler.h"
#include "command/sequence/sequentialoperation.h"
#include "device/deviceuserdata.h"
#include "devopt/devicefeaturelist.h"
#include "devopt/optioncatalogue.h"
#include "support/peerdevice.h"
#include "support/peertiming.h"

#include <QTest>

namespace {

class ScriptedPrompt final : public QObject, public DevicePasswordPrompter::Prompt {
public:
    // Returns at once with the scripted answer, so no event loop waits for a user.
    bool exec() override { return accept; }
    QString getPassword() const override { return password; }
    bool isKeepChecked() const override { return false; }
    QObject *object() override { return this; }

    bool accept = false;
    QString password;
};

} // namespace

ScriptedPrompter::ScriptedPrompter()
{
    install(this);
}

ScriptedPrompter::~ScriptedPrompter()
{
    // Installs null instead of an earlier prompter, so two of these must not overlap in time.
    install(nullptr);
}

DevicePasswordPrompter::Prompt *ScriptedPrompter::createPasswordPrompt(const QString &)
{
    ++prompts;
    // The answer is copied in when the prompt is made: later changes to accept or password affect
    // only later prompts.
    auto *prompt = new ScriptedPrompt;
    prompt->accept = accept;
    prompt->password = password;
    return prompt;
}

Operation StandingJob::operation() const
{
    return DevOptDef::HOME_SCREEN_BACKGROUND_OPT::SET_OPT(false);
}

int StandingJob::start()
{
    _started = true;
    return 0;
}

int StandingJob::cancel()
{
    _started = false;
    return 0;
}

void StandingJob::stand(int state, bool pending, double progress)
{
    _state = state;
    _pending = pending;
    _progress = progress;
}

// ok must point to a bool. False tells the caller that 0 is not a progress value read from the
// text.
double StandingJob::progressFromText(const QString &, bool *ok) const
{
    *ok = false;
    return 0;
}

void ContentFleet::setUpRoutineTiming()
{
    PeerDevice::setUpRoutineTiming();
}

// Returns false on the first part that fails to start; devices added before that stay registered.
bool ContentFleet::start(int count, const QString &password, bool restful)
{
    for (int i = 0; i < count; ++i) {
        auto peer = std::make_unique<SimulatedDevice>();
        if (!peer->start())
            return false;
        peer->state().deviceIdFlag = 'D';
        // The queues key jobs by device ID: each device needs its own.
        peer->state().deviceId = QStringLiteral("ROOM-%1").arg(i + 1);
        peer->state().model = QLatin1String(restful ? PeerDevice::RestfulModel : "ZeloBeam-ZB-B8");
        peer->state().appVersion = QLatin1String(restful ? PeerDevice::RestfulVersion : "2.6.1");
        peer->state().settingsPassword = password;
        auto channel = std::make_unique<SimulatedDataChannel>();
        if (!channel->start(peer->address()))
            return false;
        if (restful) {
            peer->state().password = password;
            apis.push_back(std::make_unique<SimulatedDeviceRestApi>(peer->sharedState(), peer->address()));
            // The same port is used for each device, so their addresses must differ.
            if (!apis.back()->listen(SimulatedDeviceRestApi::DefaultPort))
                return false;
        }
        auto *info = new Device::DefaultDeviceInfo;
        // Only the address is given; ID and version have to come from the peer.
        info->setValue(Device::DeviceInfo::e_Device_IP, peer->address().toString());
        Device *device = manager.addDevice(info, restful);
        static_cast<LegacyCmdHandler *>(device->commandHandler(Device::e_LegacyHandler).data())
            ->setSenderTiming(PeerTiming::SenderInterval, PeerTiming::SenderSends);
        devices.append(device);
        peers.push_back(std::move(peer));
        channels.push_back(std::move(channel));
    }
    return QTest::qWaitFor(
        [this, &password, restful] {
            for (int i = 0; i < devices.size(); ++i) {
                const Device *d = devices.at(i);
                // A RESTful device counts only once its preferred handler is the RESTful one and
                // the password matches; a legacy device must have stored the same password.
                const bool passwordKnown = restful
                    ? d->commandHandler(Device::e_PreferredHandler)->isRESTful() && d->isPasswordMatched(password)
                    : d->getInfo(Device::DeviceInfo::e_Device_PasswordData) == password;
                // The ID is compared with the peer's, and no wait action may be pending, so tests
                // start with settled devices.
                if (!d->isTypeVersionVerified()
                    || d->getInfo(Device::DeviceInfo::e_Device_ID) != peers.at(i)->state().deviceId
                    || !passwordKnown || d->waitActionState() != Device::e_NoWait)
                    return false;
            }
            return true;
        },
        Timeout);
}

QString ContentFleet::id(int i) const
{
    return devices.at(i)->getInfo(Device::DeviceInfo::e_Device_ID);
}

void ContentFleet::supportCustomBackgrounds(int i)
{
    DeviceUserData::DeviceFeatureList features = DeviceUserData::getDeviceFeatureList(*devices.at(i)->info());
    // Works on a copy, which is why the list is written back; the other features keep their
    // values.
    features.setFeature(DevDef::FEATURE_HOME_SCR_CUSTOM_BG, true);
    DeviceUserData::setDeviceFeatureList(*devices.at(i)->info(), features);
}

std::unique_ptr<SimulatedDownloadServer> ContentFleet::serveBackgrounds(int i)
{
    supportCustomBackgrounds(i);
    // The uploader asks the handler's own feature list, which the simulated device does not
    // send: the list is handed to the handler as if the device had answered.
    const auto key = [](int feature) { return DevDef::featureListKey(feature).toLatin1(); };
    const QByteArray list = "{\"" + key(DevDef::FEATURE_HOME_SCR_CUSTOM_BG) + "\":true,\""
        + key(DevDef::FEATURE_SECURE_DL_SERVER) + "\":false}";
    LegacyCmdHandler::replyCallback(devices.at(i)->commandHandler(Device::e_LegacyHandler).data(), QString(), false, 1,
                                    105, 0, &list);
    auto server = std::make_unique<SimulatedDownloadServer>(peers.at(i)->sharedState(), false, peers.at(i)->address());
    if (!server->listen())
        return nullptr;
    return server;
}

std::shared_ptr<StuckUpload> ContentFleet::stickBackgroundUploads(int i)
{
    auto upload = std::make_shared<StuckUpload>();
    static_cast<LegacyCmdHandler *>(devices.at(i)->commandHandler(Device::e_LegacyHandler).data())
        ->setHomeScreenBackgroundUpload(upload);
    // Shared with the handler, so the test can still look at the upload after the handler lets go
    // of it.
    return upload;
}

QSharedPointer<StandingJob> ContentFleet::standingJob(int i, SequentialOperation *queue)
{
    auto job = QSharedPointer<StandingJob>::create(
        devices.at(i)->commandHandler(Device::e_PreferredHandler), id(i));
    // Null means the queue turned the job down; any result other than 0 counts as that.
    return queue->addSequenceDelegate(job) == 0 ? job : nullptr;
}
