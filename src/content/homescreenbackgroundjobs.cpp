#include "content/homescreenbackgroundjobs.h"

#include "command/interface/interactivecmdhandler.h"
#include "command/sequence/homescreenbackgroundsequencedelegate.h"
#include "command/sequence/homescreenbackgroundsequentialoperation.h"
#include "device/device.h"

namespace HomeScreenBackgroundJobs {

namespace {

constexpr int BackgroundOption = 455;

} // namespace

QString jobKey(const Device *device)
{
    return device->getInfo(Device::DeviceInfo::e_Device_ID);
}

QSharedPointer<InteractiveCmdHandler> carrier(const Device *device)
{
    return device ? device->commandHandlerFor(BackgroundOption) : QSharedPointer<InteractiveCmdHandler>();
}

void queue(Device *device, const homescreenconfig::BackgroundSetting *setting)
{
    SequentialOperation *queue = HomeScreenBackgroundSequentialOperation::getInstance();
    const QString key = jobKey(device);
    if (queue->sequenceDelegate(key)) {
        // A device's job keeps its own setting; one that runs, waits or ended is left alone.
        queue->enqueueSequenceDelegate(key);
        return;
    }
    const QSharedPointer<InteractiveCmdHandler> handler = carrier(device);
    if (!handler)
        return;
    QSharedPointer<SequenceDelegate> job;
    if (setting)
        job.reset(new HomeScreenBackgroundSequenceDelegate(handler, key, *setting));
    else
        job.reset(new HomeScreenBackgroundSequenceDelegate(handler, key));
    // A device whose handler is already disposed is refused and stays ready.
    queue->addSequenceDelegate(job);
}

} // namespace HomeScreenBackgroundJobs
