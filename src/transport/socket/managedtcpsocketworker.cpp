/*
 * Runs one TCP stream on a libuv loop. Calls from outside are queued to slot_connectToHost, which
 * makes the handle, attaches its context and starts the connect; the libuv callbacks then carry
 * results back to the socket through that context. Once the context is dropped, callbacks still
 * free their requests and buffers but report nothing. On a failure the error is reported first,
 * which drops the context, and then the handle is closed. An initialised handle is freed in
 * onTcpClosed, because libuv uses its memory until then.
 */
#include "transport/socket/managedtcpsocketworker.h"

#include "transport/socket/bufferpool.h"
#include "transport/socket/handlecontext.h"
#include "transport/socket/socketlog.h"
#include "transport/socket/waiteventblocker.h"

#include <QMetaObject>
#include <QThread>

#include <cstdio>

namespace SocketManagerUV {

namespace {

struct TcpWriteRequest {
    // Must stay the first member: onTcpWritten casts the uv_write_t pointer it gets from libuv
    // back to the whole struct.
    uv_write_t request {};
    PoolBuffer *buffer = nullptr;
};

void onTcpClosed(uv_handle_t *handle)
{
    qCDebug(lcSocket) << "_uv_close_tcp_cb" << QThread::currentThreadId();
    // A context is still attached here when a requested disconnect closed the handle; the error
    // paths and the destructor drop it beforehand, so their closes are not reported.
    if (HandleContext *context = contextOf(handle))
        context->closed(context->owner);
    delete reinterpret_cast<uv_tcp_t *>(handle);
}

// A cancellation caused by our own uv_close is no error of its own: the close reports.
bool cancelledByClose(const uv_handle_t *handle, int status)
{
    return status == UV_ECANCELED && uv_is_closing(handle);
}

void onTcpRead(uv_stream_t *stream, ssize_t nread, const uv_buf_t *buf)
{
    auto *handle = reinterpret_cast<uv_handle_t *>(stream);
    HandleContext *context = contextOf(handle);
    if (!context) {
        releaseReceiveBuffer(buf);
        return;
    }
    // Zero means that there is nothing to read just now, not the end of the stream, which libuv
    // reports as the negative UV_EOF.
    if (nread >= 0) {
        // The bytes are copied out because the receive buffer is released before the data is
        // passed on.
        const QByteArray data
            = nread > 0 ? QByteArray(buf->base, static_cast<qsizetype>(nread)) : QByteArray();
        releaseReceiveBuffer(buf);
        if (nread > 0)
            context->dataReceived(context->owner, data, QHostAddress(), 0);
        return;
    }
    qCDebug(lcSocket).noquote() << "_uv_on_tcp_read erorr"
                                << QStringLiteral("\"%1\"").arg(
                                       QString::fromLatin1(uv_err_name(static_cast<int>(nread))));
    releaseReceiveBuffer(buf);
    // The end of the stream comes this way too, and is reported with the same -1 as a read
    // failure; the libuv name goes to the log.
    context->error(context->owner, -1); // drops the context
    closeHandleOnce(handle, onTcpClosed);
}

void onTcpWritten(uv_write_t *request, int status)
{
    auto *write = reinterpret_cast<TcpWriteRequest *>(request);
    auto *handle = reinterpret_cast<uv_handle_t *>(request->handle);
    HandleContext *context = contextOf(handle);
    // Handle, context and length are read before the release and delete below, which end the life
    // of the memory they come from.
    const qint64 length = static_cast<qint64>(write->buffer ? write->buffer->length : 0);
    BufferPool::release(write->buffer);
    delete write;
    if (status < 0) {
        if (status == UV_ECANCELED)
            qCDebug(lcSocket) << "_uv_on_tcp_write canceled";
        else
            std::fprintf(stderr, "_uv_on_tcp_write Write error %s\n", uv_strerror(status));
        if (!context || cancelledByClose(handle, status))
            return;
        context->error(context->owner, status); // drops the context
        closeHandleOnce(handle, onTcpClosed);
        return;
    }
    if (context)
        context->bytesWritten(context->owner, length);
}

void onTcpConnected(uv_connect_t *request, int status)
{
    auto *handle = reinterpret_cast<uv_handle_t *>(request->handle);
    delete request;
    HandleContext *context = contextOf(handle);
    if (!context)
        return;
    if (status == 0) {
        // Data callbacks come from later work of the loop, so connected is still reported ahead of
        // the first data.
        uv_read_start(reinterpret_cast<uv_stream_t *>(handle), allocReceiveBuffer, onTcpRead);
        context->connected(context->owner);
        return;
    }
    if (cancelledByClose(handle, status))
        return; // a disconnect during the connect: the close callback reports it
    qCDebug(lcSocket) << "_uv_on_connect fail, status" << status;
    context->error(context->owner, status); // drops the context
    closeHandleOnce(handle, onTcpClosed);
}

} // namespace

// No handle is made yet; slot_connectToHost makes one on the first connect, and again after a
// close or an error.
__ManagedTcpSocket::__ManagedTcpSocket(uv_loop_s *loop, QObject *parent)
    : ManagedAbstractSocket(loop, parent)
    , _tcpLoop(loop)
{
}

__ManagedTcpSocket::~__ManagedTcpSocket()
{
    qCDebug(lcSocket) << "__ManagedTcpSocket::~__ManagedTcpSocket" << QThread::currentThreadId();
    uv_handle_t *h = handle();
    if (!h)
        return;
    // The close callback runs in a later pass of the loop, when this object is gone, so the
    // context has to be dropped first. The loop must keep running for the handle to be freed.
    resetCryptoSession();
    closeHandleOnce(h, onTcpClosed);
}

void __ManagedTcpSocket::connectToHost(const QString &host, quint16 port)
{
    const QHostAddress address(host);
    if (address.isNull()) {
        // A null address would read as a disconnect; report the unusable text instead.
        inWorkerThread([this] { Q_EMIT error(UV_EINVAL); }, true);
        return;
    }
    connectToHost(address, port);
}

void __ManagedTcpSocket::connectToHost(const QHostAddress &host, quint16 port)
{
    inWorkerThread([this, host, port] { slot_connectToHost(host, port); });
}

bool __ManagedTcpSocket::waitFor(
    void (ManagedAbstractSocket::*signal)(), int msecs, const std::function<void()> &start)
{
    WaitEventBlocker blocker;
    // Connected before start() runs, so that a quick result is not missed. The blocker listens to
    // this one signal and not to error, so a failed connect does not end the wait early.
    const auto connection = connect(this, signal, &blocker, &WaitEventBlocker::exit, Qt::QueuedConnection);
    start();
    const bool done = blocker.wait(msecs);
    disconnect(connection);
    return done;
}

bool __ManagedTcpSocket::connectToHostAndWait(const QString &host, quint16 port, int msecs)
{
    return waitFor(&ManagedAbstractSocket::connected, msecs, [&] { connectToHost(host, port); });
}

bool __ManagedTcpSocket::connectToHostAndWait(const QHostAddress &host, quint16 port, int msecs)
{
    return waitFor(&ManagedAbstractSocket::connected, msecs, [&] { connectToHost(host, port); });
}

void __ManagedTcpSocket::disconnectFromHost()
{
    // Sent as a null host through the same queue as connects and writes, so a disconnect keeps its
    // place behind those requested earlier.
    connectToHost(QHostAddress(), 0);
}

bool __ManagedTcpSocket::disconnectFromHostAndWait(int msecs)
{
    return waitFor(&ManagedAbstractSocket::disconnected, msecs, [&] { disconnectFromHost(); });
}

void __ManagedTcpSocket::slot_connectToHost(const QHostAddress &host, quint16 port)
{
    uv_handle_t *h = handle();
    if (host.isNull()) {
        // With a handle, the report follows from onTcpClosed through the context that is still
        // attached. Without one no close callback would come, so the caller gets error(-1) right
        // here.
        if (h) {
            closeHandleOnce(h, onTcpClosed);
        } else {
            _onError(-1);
            Q_EMIT error(-1);
        }
        return;
    }
    // A connect that arrives before the close callback has run is dropped, not postponed; wait for
    // disconnected() before connecting again.
    if (h && uv_is_closing(h)) {
        qCDebug(lcSocket) << "__ManagedTcpSocket::slot_connectToHost ignore due to socket closing";
        return;
    }
    bool isIpv4 = false;
    const quint32 ipv4 = host.toIPv4Address(&isIpv4);
    if (!isIpv4) {
        Q_EMIT error(UV_EINVAL);
        return;
    }
    if (!h) {
        auto *tcp = new uv_tcp_t;
        if (uv_tcp_init(_tcpLoop, tcp) != 0) {
            delete tcp;
            return;
        }
        h = reinterpret_cast<uv_handle_t *>(tcp);
        attachContext(h);
    }
    struct sockaddr_in destination { };
    const QByteArray text = QHostAddress(ipv4).toString().toLatin1();
    if (uv_ip4_addr(text.constData(), port, &destination) != 0)
        return;
    // Once uv_tcp_connect accepts the request, onTcpConnected frees it; when the call itself fails
    // no callback follows, so it is freed here.
    auto *request = new uv_connect_t;
    if (uv_tcp_connect(request, reinterpret_cast<uv_tcp_t *>(h),
            reinterpret_cast<const struct sockaddr *>(&destination), onTcpConnected)
        != 0)
        delete request;
}

void __ManagedTcpSocket::_onError(int)
{
    // Dropping the context also clears handle(), so the next connect starts on a new handle.
    // Callbacks that report an error therefore keep their own handle pointer for the close that
    // follows.
    resetCryptoSession();
}

qint64 __ManagedTcpSocket::_send(const QByteArray &data, const QHostAddress &, quint16)
{
    uv_handle_t *h = handle();
    if (!h || uv_is_closing(h))
        return -1;
    auto *write = new TcpWriteRequest;
    // libuv reads the bytes until onTcpWritten runs, so they need a copy that outlives the
    // caller's data.
    write->buffer = takeSendBuffer(data);
    if (!write->buffer) {
        delete write;
        return -1;
    }
    const uv_buf_t buf = uv_buf_init(write->buffer->data(), static_cast<unsigned int>(write->buffer->length));
    const int result = uv_write(&write->request, reinterpret_cast<uv_stream_t *>(h), &buf, 1, onTcpWritten);
    // A write refused at once gets no callback, so the request and buffer are released here;
    // otherwise onTcpWritten releases them.
    if (result != 0) {
        BufferPool::release(write->buffer);
        delete write;
    }
    return result;
}

} // namespace SocketManagerUV
