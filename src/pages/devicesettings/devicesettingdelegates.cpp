/*
 * Turns the choices made on the audio and home-screen sub-pages into requests to one device. Audio
 * and layout changes ask for access, fetch the handler for their option and sub-option and call
 * one setter on it. Background changes ask for access too, but go to the shared job queue instead
 * of straight to a handler. The upload state is worked out afresh on each call from the device
 * list, the queue and the device's own job. Two helpers build the linked status texts.
 */
#include "pages/devicesettings/devicesettingdelegates.h"

#include "command/interface/interactivecmdhandler.h"
#include "content/homescreenbackgroundjobs.h"
#include "command/sequence/homescreenbackgroundsequentialoperation.h"
#include "core/messages.h"
#include "device/device.h"
#include "device/devicemanageraccess.h"
#include "devopt/legacyreplyrecords.h"

namespace __DeviceSetting {

namespace {

// Settings access for a change: a cancelled password prompt means no.
bool accessGranted(Device *device)
{
    // The null test comes first, so a device that has gone counts as refused without any prompt.
    return device && Device::requestSettingsAccess(device, Device::e_BindToNextOperation).status == 0;
}

constexpr int AudioOption = 68;
constexpr int AudioOutputSet = 1;
constexpr int AudioSamplingRateSet = 3;
constexpr int HomeScreenConfigOption = 80;
constexpr int HomeScreenConfigSet = 4;

// The handler the device picks for the operation.
QSharedPointer<InteractiveCmdHandler> carrierOf(Device *device, int option, int subopt)
{
    // A null device gives a null handler, which lets callers test the handler alone.
    return device ? device->commandHandlerFor(option, subopt) : nullptr;
}

const QString StatusTextShape = QStringLiteral(
    "<html><head/><body><p><span style=\" font-size:9pt;\">%1 (</span><a href=\"%2\"><span style=\" "
    "font-size:9pt;text-decoration: underline; color:#0000ff;\">%3</span></a><span style=\" "
    "font-size:9pt;\">)</span></p></body></html>");

QString statusText(int messageId, const QString &target, int linkId)
{
    const Messages *messages = Messages::getInstance();
    // The three texts are replaced in a single arg call, so a place marker occurring inside a
    // translated message is not filled by the next argument.
    return StatusTextShape.arg(messages->get(messageId), target, messages->get(linkId));
}

} // namespace

_AudioConfigDelegate::~_AudioConfigDelegate() = default;

void _AudioConfigDelegate::applyOutput(const audioconfig::OutputSetting &setting)
{
    if (!accessGranted(_device))
        return;
    DevOptDef::AUDIO_SETTING_OUTPUT_DATA output;
    output.output = setting.output;
    output.value = setting.builtInOutputs;
    // The guarded pointer is read again after the access request. If the device went away
    // meanwhile, carrierOf returns null and the set is dropped.
    if (const auto handler = carrierOf(_device, AudioOption, AudioOutputSet))
        handler->setAudioOutput(output);
}

void _AudioConfigDelegate::applySamplingRate(const int &index)
{
    if (!accessGranted(_device))
        return;
    if (const auto handler = carrierOf(_device, AudioOption, AudioSamplingRateSet))
        handler->setAudioSamplingRate(index);
}

_HomeScreenConfigDelegate::~_HomeScreenConfigDelegate() = default;

void _HomeScreenConfigDelegate::apply(const homescreenconfig::LayoutOptions &options)
{
    if (!accessGranted(_device))
        return;
    if (const auto handler = carrierOf(_device, HomeScreenConfigOption, HomeScreenConfigSet))
        handler->setHomeScreenConfig(options);
}

_HomeScreenBGDelegate::~_HomeScreenBGDelegate() = default;

// The available and queue counts are program-wide, and the ready, waiting and running counts
// concern this device. With 3 supporting devices, 1 job running and 1 waiting, 1 remains
// available.
homescreenconfig::UploadState _HomeScreenBGDelegate::uploadState()
{
    homescreenconfig::UploadState state;
    int supporting = 0;
    if (const DeviceManagerAccess *manager = DeviceManagerAccess::instance()) {
        const QList<Device *> devices = manager->deviceList();
        for (const Device *device : devices) {
            if (device->isHomeScreenCustomBackgroundSupported())
                ++supporting;
        }
    }
    const SequentialOperation *queue = HomeScreenBackgroundSequentialOperation::getInstance();
    state.queueRunningCount = queue->runningCount();
    state.queueWaitingCount = int(queue->pendingDelegates().size());
    // Negative while jobs run for devices the manager no longer holds, or do not support it.
    state.availableCount = supporting - state.queueRunningCount - state.queueWaitingCount;
    // Without a device the queue figures are still returned, and the three per-device counts keep
    // their initial values.
    if (!_device)
        return state;

    // The handler is asked before the queue, so an upload it reports as running counts as running
    // whatever state the job has.
    const auto handler = HomeScreenBackgroundJobs::carrier(_device);
    if (handler && handler->isHomeScreenBackgroundRunning()) {
        state.runningCount = 1;
        return state;
    }
    // At most one per-device count is set. No job means ready and a pending job means waiting. A
    // job in e_Running also counts as ready here, because the handler has just said that no upload
    // is running. Other job states set none of the three.
    const QSharedPointer<SequenceDelegate> job = queue->sequenceDelegate(HomeScreenBackgroundJobs::jobKey(_device));
    if (!job)
        state.readyCount = 1;
    else if (job->isPending())
        state.waitingCount = 1;
    else if (job->state() == SequenceDelegate::e_Running)
        state.readyCount = 1;
    return state;
}

void _HomeScreenBGDelegate::apply(const homescreenconfig::BackgroundSetting &setting)
{
    queue(&setting);
}

void _HomeScreenBGDelegate::reset()
{
    queue(nullptr);
}

// A null setting stands for a reset, so apply and reset share one access check.
void _HomeScreenBGDelegate::queue(const homescreenconfig::BackgroundSetting *setting)
{
    if (!accessGranted(_device))
        return;
    HomeScreenBackgroundJobs::queue(_device, setting);
}

// Unlike apply and reset, this asks for no access; it needs the device only to form the job's key.
void _HomeScreenBGDelegate::cancel()
{
    if (_device)
        HomeScreenBackgroundSequentialOperation::getInstance()->removeSequenceDelegateByKey(HomeScreenBackgroundJobs::jobKey(_device));
}

// Works without a device and empties the queue for all devices, not just this one.
void _HomeScreenBGDelegate::cancelAll()
{
    HomeScreenBackgroundSequentialOperation::getInstance()->removeAllSequenceDelegates();
}

QString lockedDeviceText()
{
    return statusText(283, QStringLiteral("auth_required"), 284);
}

QString authFailedText()
{
    return statusText(82, QStringLiteral("auth_failed"), 208);
}

} // namespace __DeviceSetting
