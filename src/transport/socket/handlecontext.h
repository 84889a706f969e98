#pragma once

#include "transport/socket/datacryptosessionhandler.h"
#include "transport/socket/sessionnegotiationroutine.h"

#include <QByteArray>
#include <QDateTime>
#include <QHostAddress>

#include <uv.h>

#include <memory>

namespace SocketManagerUV {

// What a socket attaches to its libuv handle (the handle's data pointer). libuv callbacks reach
// the socket only through these plain {function, context} callbacks; once the socket drops the
// context, the handle's data pointer is null and late completions touch nothing of the socket.
struct HandleContext {
    void *owner = nullptr; // the socket, passed to every callback
    void (*connected)(void *owner) = nullptr;
    void (*disconnected)(void *owner) = nullptr; // kept for symmetry; a close reports through closed
    void (*bytesWritten)(void *owner, qint64 length) = nullptr;
    void (*error)(void *owner, int code) = nullptr;
    void (*closed)(void *owner) = nullptr;
    void (*dataReceived)(void *owner, const QByteArray &data, const QHostAddress &sender, quint16 port)
        = nullptr;

    uv_handle_t *handle = nullptr;

    // The crypto session: it lives and ends with the handle.
    MASocketUiInterface::CryptoSessionHandlerCreator creator = nullptr; // remembered at the last start
    std::shared_ptr<MASocketUiInterface::DataCryptoSessionHandler> handler;
    std::unique_ptr<MASocketUiInterface::DataCryptoSessionHandler::Session> session;
    bool established = false;
    QDateTime establishedSince;
    QString token;
    std::unique_ptr<SessionNegotiationRoutine> routine;
    QByteArray streamPending; // stream bytes of a negotiation packet not yet whole
};

// The context of a handle, or null once the socket has let go of it.
inline HandleContext *contextOf(const uv_handle_t *handle)
{
    return handle ? static_cast<HandleContext *>(handle->data) : nullptr;
}

// libuv allows one uv_close per handle; a second one aborts the process.
inline void closeHandleOnce(uv_handle_t *handle, uv_close_cb callback)
{
    if (handle && !uv_is_closing(handle))
        uv_close(handle, callback);
}

// Receive allocator shared by UDP and TCP: a buffer lent by the thread's cache.
void allocReceiveBuffer(uv_handle_t *handle, size_t suggested, uv_buf_t *buf);
// Gives a libuv buffer back.
void releaseReceiveBuffer(const uv_buf_t *buf);

} // namespace SocketManagerUV
