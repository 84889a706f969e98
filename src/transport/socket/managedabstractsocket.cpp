#include "transport/socket/managedabstractsocket.h"

#include "transport/socket/bufferpool.h"
#include "transport/socket/handlecontext.h"
#include "transport/socket/socketholderagent.h"

#include <QMetaObject>
#include <QThread>

#include <cstring>

namespace SocketManagerUV {

void allocReceiveBuffer(uv_handle_t *handle, size_t, uv_buf_t *buf)
{
    HandleContext *context = contextOf(handle);
    PoolBuffer *buffer = context ? context->pool->acquire() : nullptr;
    if (!buffer) {
        // A zero-length buffer makes libuv report UV_ENOBUFS instead of reading.
        *buf = uv_buf_init(nullptr, 0);
        return;
    }
    *buf = uv_buf_init(buffer->data(), static_cast<unsigned int>(buffer->capacity));
}

void releaseReceiveBuffer(const uv_buf_t *buf)
{
    if (buf)
        BufferPool::release(PoolBuffer::fromData(buf->base));
}

namespace {

ManagedAbstractSocket *socketOf(void *owner)
{
    return static_cast<ManagedAbstractSocket *>(owner);
}

} // namespace

ManagedAbstractSocket::ManagedAbstractSocket(uv_loop_s *loop, QObject *parent)
    : QObject(parent)
    , _loop(loop)
{
}

ManagedAbstractSocket::~ManagedAbstractSocket()
{
    // Subclasses close their handle; whatever is left of the context must not outlive us.
    resetCryptoSession();
}

qint64 ManagedAbstractSocket::write(const QByteArray &data, const QHostAddress &host, quint16 port)
{
    // A functor call: no lookup of the slot by name for every datagram.
    QMetaObject::invokeMethod(
        this, [this, data, host, port] { slot_write(data, host, port); }, Qt::AutoConnection);
    // Writes are the hot path: have the worker deliver this one now rather than after its pause.
    SocketHolderAgent::wake(_loop);
    return data.size();
}

void ManagedAbstractSocket::destroyLater()
{
    deleteLater();
}

LoopContext ManagedAbstractSocket::loopContext() const
{
    return LoopContext { _loop, thread() };
}

void ManagedAbstractSocket::slot_write(const QByteArray &data, const QHostAddress &host, quint16 port)
{
    if (!_handle)
        return;
    _send(data, host, port);
}

void ManagedAbstractSocket::_onConnected() { }

void ManagedAbstractSocket::_onDisconnected() { }

void ManagedAbstractSocket::_onError(int) { }

void ManagedAbstractSocket::attachContext(uv_handle_t *handle)
{
    auto *context = new HandleContext;
    context->owner = this;
    context->connected = [](void *owner) { socketOf(owner)->onConnected(); };
    context->disconnected = [](void *owner) {
        ManagedAbstractSocket *socket = socketOf(owner);
        socket->_onDisconnected();
        Q_EMIT socket->disconnected();
    };
    context->bytesWritten = [](void *owner, qint64 length) { Q_EMIT socketOf(owner)->bytesWritten(length); };
    context->error = [](void *owner, int code) {
        ManagedAbstractSocket *socket = socketOf(owner);
        socket->_onError(code);
        Q_EMIT socket->error(code);
    };
    context->closed = [](void *owner) { socketOf(owner)->onClosed(); };
    context->dataReceived = [](void *owner, const QByteArray &data, const QHostAddress &sender,
                                quint16 port) { socketOf(owner)->__incommigData(data, sender, port); };
    context->pool = BufferPool::create();
    context->handle = handle;
    handle->data = context;
    _handle = handle;
}

HandleContext *ManagedAbstractSocket::context() const
{
    return contextOf(_handle);
}

void ManagedAbstractSocket::resetCryptoSession()
{
    HandleContext *context = contextOf(_handle);
    if (!context)
        return;
    // Buffers still held by sends in flight keep the pool alive until they come back.
    context->pool->detach();
    _handle->data = nullptr;
    delete context;
    _handle = nullptr;
}

PoolBuffer *ManagedAbstractSocket::takeSendBuffer(const QByteArray &data) const
{
    HandleContext *ctx = context();
    if (!ctx)
        return nullptr;
    PoolBuffer *buffer = ctx->pool->acquire(static_cast<size_t>(data.size()));
    if (!buffer)
        return nullptr;
    if (!data.isEmpty())
        std::memcpy(buffer->data(), data.constData(), static_cast<size_t>(data.size()));
    buffer->length = static_cast<size_t>(data.size());
    return buffer;
}

void ManagedAbstractSocket::__incommigData(const QByteArray &data, const QHostAddress &sender, quint16 port)
{
    Q_EMIT incommingData(data, sender, port);
}

void ManagedAbstractSocket::onConnected()
{
    _onConnected();
    Q_EMIT connected();
}

void ManagedAbstractSocket::onClosed()
{
    resetCryptoSession();
    Q_EMIT disconnected();
    Q_EMIT aboutToClose();
}

} // namespace SocketManagerUV
