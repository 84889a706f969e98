#pragma once

#include "devopt/backgroundsetting.h"
#include "devopt/layoutoptions.h"

// What the home-screen editor hands its owner. The editor never talks to a device: the owner
// installs these delegates, bound to one device (the settings page) or to a set of devices, and
// the editor owns and deletes them.
namespace homescreenconfig {

class ConfigDelegate
{
public:
    virtual ~ConfigDelegate() = default;
    // Send these layout options to the device or devices the delegate stands for.
    virtual void apply(const LayoutOptions &options) = 0;
};

// How far the background uploads of the delegate's devices are, for the editor's buttons.
struct UploadState
{
    int availableCount = 0;
    int queueRunningCount = 0; // jobs running in the whole upload queue, any device
    int queueWaitingCount = 0; // jobs waiting in that queue
    int readyCount = 0;        // target devices that can take a new background now
    int runningCount = 0;      // target devices whose upload runs
    int waitingCount = 0;      // target devices whose upload waits
};

class BackgroundSettingDelegate
{
public:
    virtual ~BackgroundSettingDelegate() = default;
    virtual UploadState uploadState() = 0;
    // Upload these pictures with this duration to the target devices.
    virtual void apply(const BackgroundSetting &setting) = 0;
    // Make the target devices return to their own default background.
    virtual void reset() = 0;
    // Cancel the target devices' pending or running uploads.
    virtual void cancel() = 0;
    // Cancel every queued and running background upload.
    virtual void cancelAll() = 0;
};

} // namespace homescreenconfig
