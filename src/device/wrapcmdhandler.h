#pragma once

#include <QSharedPointer>

#include "command/interface/interactivecmdhandler.h"
#include "core/callbackadapters.h"

class Device;

namespace __Device {

// The face both handlers of a device show it: the device installs its own listener and its
// report hook here, while the callers' listeners and callbacks stay with the device, so that
// they survive a switch between the handlers.
class _WrapCmdHandler
{
public:
    virtual ~_WrapCmdHandler() = default;
    // Replaces (and deletes) the handler's own listener.
    virtual void setOwnReplyListener(InteractiveCmdHandler::ReplyListener *listener) = 0;
    // The handler's own reply callback: where every report goes first.
    virtual void setResultHook(const InteractiveCmdHandler::ReplyCallback &hook) = 0;

protected:
    _WrapCmdHandler() = default;
};

// The three device hooks of a wrapper, each called with the device as context.
struct _DeviceHooks
{
    CallbackAdapters::Registration<bool, InteractiveCmdHandler::ReplyListener *, int, const int *> replyListener;
    CallbackAdapters::Registration<bool, const InteractiveCmdHandler::ReplyCallback &, int, const int *> replyCallback;
    CallbackAdapters::Registration<QSharedPointer<SequenceHandler::StatusHandler>> statusHandler;
};

// The wrapper behaviour over either handler: the callers' report receivers go to the device
// through the hooks; detach cuts every tie to the device, so a handler a caller still holds
// after the device is gone reaches nothing.
template <typename Handler>
class _WrapCmdHandlerOver : public Handler, public _WrapCmdHandler
{
public:
    template <typename... Args>
    explicit _WrapCmdHandlerOver(Device *device, Args... args) : Handler(device, args...), _device(device)
    {
    }

    void setDeviceHooks(const _DeviceHooks &hooks) { _hooks = hooks; }

    bool setReplyListener(InteractiveCmdHandler::ReplyListener *listener, int count, const int *codes) override
    {
        if (!_hooks.replyListener.isSet()) {
            delete listener;
            return false;
        }
        return _hooks.replyListener.call(listener, count, codes);
    }
    bool setReplyCallback(const InteractiveCmdHandler::ReplyCallback &callback, int count, const int *codes) override
    {
        return _hooks.replyCallback.call(callback, count, codes);
    }
    void clearReplyListener() override { _hooks.replyListener.call(nullptr, InteractiveCmdHandler::AllCodes, nullptr); }
    void clearReplyCallback() override
    {
        _hooks.replyCallback.call(InteractiveCmdHandler::ReplyCallback{}, InteractiveCmdHandler::AllCodes, nullptr);
    }

    void setOwnReplyListener(InteractiveCmdHandler::ReplyListener *listener) override
    {
        // The base's own clear would call the override and reach the device's hook instead.
        this->InteractiveCmdHandler::setReplyListener(listener, InteractiveCmdHandler::AllCodes, nullptr);
    }
    void setResultHook(const InteractiveCmdHandler::ReplyCallback &hook) override
    {
        this->InteractiveCmdHandler::setReplyCallback(hook, InteractiveCmdHandler::AllCodes, nullptr);
    }

    void detach()
    {
        _device = nullptr;
        // The disposal notice travels through the device's status handler: it goes out while the
        // hooks still lead there, or the job queues never hear that this handler's jobs are over.
        this->dispose();
        this->setValidatorDelegate(nullptr);
        setOwnReplyListener(nullptr);
        setResultHook({});
        // Device errors are delivered a loop pass later and must not find the device gone.
        this->setErrorCallback({});
        _hooks = {};
    }
    bool isDetached() const { return _device == nullptr; }

    Device *owner() const override { return _device; }
    QSharedPointer<SequenceHandler::StatusHandler> statusHandler() const override { return _hooks.statusHandler.call(); }

private:
    Device *_device = nullptr;
    _DeviceHooks _hooks;
};

} // namespace __Device
