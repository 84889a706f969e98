#pragma once

#include <QSharedPointer>
#include <QString>

#include "devopt/backgroundsetting.h"

class Device;
class InteractiveCmdHandler;

// A device's background-picture job in the program's one background queue, shared by the pages
// that send home-screen pictures. GUI thread only.
namespace HomeScreenBackgroundJobs {

// The key the queue holds a device's job under.
QString jobKey(const Device *device);

// The device's handler for background pictures, which only some paths carry; null without one.
QSharedPointer<InteractiveCmdHandler> carrier(const Device *device);

// A device that has a job keeps it, with its own setting, and is queued again; otherwise a new
// job for the setting (null: back to the default picture) goes in. Nothing for a device without a
// command handler.
void queue(Device *device, const homescreenconfig::BackgroundSetting *setting);

} // namespace HomeScreenBackgroundJobs
