#include "device/device.h"

#include <algorithm>

bool Device::setReplyListener(InteractiveCmdHandler::ReplyListener *listener, int count, const int *codes)
{
    if (count > InteractiveCmdHandler::MaxTrackedCodes) {
        delete listener;
        return false;
    }
    if (listener != _replyListener) {
        delete _replyListener;
        _replyListener = listener;
    }
    _storeReplyCodes(count, codes);
    return true;
}

bool Device::setReplyCallback(const InteractiveCmdHandler::ReplyCallback &callback, int count, const int *codes)
{
    if (count > InteractiveCmdHandler::MaxTrackedCodes)
        return false;
    _replyCallback = callback;
    _storeReplyCodes(count, codes);
    return true;
}

// The listener and the callback share one code table: the last registration decides it.
void Device::_storeReplyCodes(int count, const int *codes)
{
    _replyCodeCount = count;
    if (count > 0 && codes)
        std::copy(codes, codes + count, _replyCodes.begin());
}

bool Device::isReplyWanted(int code) const
{
    if (_replyCodeCount == InteractiveCmdHandler::AllCodes)
        return true;
    return std::find(_replyCodes.begin(), _replyCodes.begin() + std::max(0, _replyCodeCount), code)
        != _replyCodes.begin() + std::max(0, _replyCodeCount);
}

void Device::_wrapCallbackEntry(void *context, const QString &message, bool error, int status, int cmd, int subopt,
                                const QByteArray *data)
{
    if (context)
        static_cast<Device *>(context)->_wrapCallback(message, error, status, cmd, subopt, data);
}

void Device::_wrapCallback(const QString &message, bool error, int status, int cmd, int subopt, const QByteArray *data)
{
    if (!isReplyWanted(cmd))
        return;
    if (_replyCallback.function)
        _replyCallback.function(_replyCallback.context, message, error, status, cmd, subopt, data);
    if (_replyListener)
        _replyListener->onReport(message, error, status, cmd, subopt, data);
}
