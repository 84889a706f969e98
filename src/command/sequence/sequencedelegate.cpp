/*
 * Keeps what queued jobs share: the link to the device handler, the key with its hash, and the
 * state that onStatus() derives from events. The first matching test in onStatus() wins, so their
 * order matters. Once the handler is disposed, the description is empty and the command handler is
 * null.
 */
#include "command/sequence/sequencedelegate.h"

#include "command/interface/interactivecmdhandler.h"
#include "command/sequence/sequentialoperation.h"
#include "core/messages.h"

#include <zlib.h>

namespace {

constexpr int MsgActionCanceled = 47;
constexpr int MsgStartSynchronization = 48;
constexpr int MsgSynchronizationFinished = 49;
constexpr int MsgUploading = 95;

} // namespace

SequenceDelegate::SequenceDelegate(const QSharedPointer<SequenceHandler> &handler)
    : _handler(handler)
{
}

SequenceDelegate::~SequenceDelegate() = default;

QString SequenceDelegate::description() const
{
    return isHandlerDisposed() ? QString() : _handler->ip();
}

bool SequenceDelegate::isHandlerDisposed() const
{
    return !_handler || _handler->isDisposed();
}

InteractiveCmdHandler *SequenceDelegate::commandHandler() const
{
    // Also null when the handler is alive but is not an InteractiveCmdHandler.
    return isHandlerDisposed() ? nullptr : dynamic_cast<InteractiveCmdHandler *>(_handler.data());
}

_SequenceDelegate::_SequenceDelegate(const QSharedPointer<SequenceHandler> &handler, const QString &key)
    : SequenceDelegate(handler)
    , _key(key)
    , _keyHash(hashOf(key))
{
}

unsigned _SequenceDelegate::hashOf(const QString &key)
{
    // The CRC of no bytes would be 0, so an empty key gets its own value. Different keys can still
    // share a hash, so equal hashes do not prove equal keys.
    if (key.isEmpty())
        return 0xFFFFFFFFu;
    const QByteArray bytes = key.toUtf8();
    return unsigned(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size())));
}

SequenceDelegate::Status _SequenceDelegate::onStatus(SequentialOperation *, const EventType &event)
{
    Messages *messages = Messages::getInstance();
    // The error flag is tested first, so a flagged event ends in e_Error whatever its text says.
    if (event.flag) {
        _state = e_Error;
    } else if (event == SequentialOperation::PendingEventType()) {
        _state = e_Running;
        _progress = 0.0;
        _pending = true;
    } else if (event == SequentialOperation::CancelledEventType()) {
        _state = e_Cancelled;
        // The tests after this one look for message texts as substrings, so a prefix such as
        // "[RESTful] " does not prevent a match.
        _pending = false;
    } else if (event.text.contains(messages->get(MsgStartSynchronization))) {
        _state = e_Running;
        _pending = false;
    } else if (event.text.contains(messages->get(MsgSynchronizationFinished))) {
        _state = e_Finished;
        _pending = false;
    } else if (event.text.contains(messages->get(MsgActionCanceled))) {
        _state = e_Cancelled;
        _pending = false;
    } else if (event.text.contains(messages->get(MsgUploading))) {
        bool ok = false;
        const double percent = progressFromText(event.text, &ok);
        // An unreadable text keeps the last percentage.
        if (ok)
            _progress = percent;
        _pending = false;
    }
    // An event that matches no test changes nothing and returns the current status.
    return status();
}
