#pragma once

#include "dialogs/audioconfig.h"
#include "devopt/homescreenconfigdelegates.h"

#include <QPointer>

class Device;

// The delegates through which the settings page binds its audio and home-screen sub-pages, which
// know nothing of devices, to its one current device. Each holds the device (not owned) through a
// guard: a device that has left the manager meanwhile makes every change a no-op. The sub-page
// that holds a delegate owns it. Every change first asks for settings access, which may
// prompt for the device's settings password; a refused prompt ends the change silently. The
// outcome of a request reaches the page through the device's report callback, that of a
// background job through the upload queue's events. GUI thread only.
namespace __DeviceSetting {

class _AudioConfigDelegate final : public audioconfig::ConfigDelegate
{
public:
    explicit _AudioConfigDelegate(Device *device)
        : _device(device)
    {
    }
    ~_AudioConfigDelegate() override;
    Q_DISABLE_COPY_MOVE(_AudioConfigDelegate)

    void applyOutput(const audioconfig::OutputSetting &setting) override;
    void applySamplingRate(const int &index) override;

private:
    QPointer<Device> _device;
};

class _HomeScreenConfigDelegate final : public homescreenconfig::ConfigDelegate
{
public:
    explicit _HomeScreenConfigDelegate(Device *device)
        : _device(device)
    {
    }
    ~_HomeScreenConfigDelegate() override;
    Q_DISABLE_COPY_MOVE(_HomeScreenConfigDelegate)

    void apply(const homescreenconfig::LayoutOptions &options) override;

private:
    QPointer<Device> _device;
};

// The device's home-screen background through the program's one background-upload queue, where
// its job is registered under the device ID. The queue's counters cover every device of the
// program; ready, running and waiting describe this device alone.
class _HomeScreenBGDelegate final : public homescreenconfig::BackgroundSettingDelegate
{
public:
    explicit _HomeScreenBGDelegate(Device *device)
        : _device(device)
    {
    }
    ~_HomeScreenBGDelegate() override;
    Q_DISABLE_COPY_MOVE(_HomeScreenBGDelegate)

    homescreenconfig::UploadState uploadState() override;
    // While the device's job is registered, queues that job again when it is idle and ignores
    // the setting passed in; otherwise registers a new job with it.
    void apply(const homescreenconfig::BackgroundSetting &setting) override;
    void reset() override;
    void cancel() override;
    void cancelAll() override;

private:
    // reset: a job without pictures, which puts the device's own background back.
    void queue(const homescreenconfig::BackgroundSetting *setting);

    QPointer<Device> _device;
};

// The rich texts of the signage status label when a device answers that it is locked: the
// message, then the link text in brackets, linking to "auth_required" (locked) or "auth_failed"
// (the password was refused). Built in the current language on every call.
QString lockedDeviceText();
QString authFailedText();

} // namespace __DeviceSetting
