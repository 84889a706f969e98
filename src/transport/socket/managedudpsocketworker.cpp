/*
 * Binds one libuv UDP handle and carries IPv4 datagrams both ways. The constructor makes the
 * handle, attaches its context and calls slot_bind, which starts receiving into onUdpRead. A send
 * leaves directly from _send or, when the socket would block, through a request that onUdpSent
 * completes. Both directions report to the socket through the context, and neither closes the
 * handle on an error; that is left to the destructor.
 */
#include "transport/socket/managedudpsocketworker.h"

#include "transport/socket/bufferpool.h"
#include "transport/socket/handlecontext.h"
#include "transport/socket/socketlog.h"

#include <QMetaObject>
#include <QThread>

#include <cstdio>

namespace SocketManagerUV {

namespace {

struct UdpSendRequest {
    // First member for the same reason as in any libuv request wrapper: onUdpSent casts the
    // request pointer back to this struct.
    uv_udp_send_t request {};
    PoolBuffer *buffer = nullptr;
};

void onUdpClosed(uv_handle_t *handle)
{
    qCDebug(lcSocket) << "_uv_close_udp_cb" << QThread::currentThreadId();
    // Nothing is reported here: the destructor, which starts the close, has dropped the context,
    // and the socket no longer exists.
    delete reinterpret_cast<uv_udp_t *>(handle);
}

void onUdpRead(
    uv_udp_t *handle, ssize_t nread, const uv_buf_t *buf, const struct sockaddr *addr, unsigned flags)
{
    HandleContext *context = contextOf(reinterpret_cast<uv_handle_t *>(handle));
    if (!context) {
        releaseReceiveBuffer(buf);
        return;
    }
    if (nread < 0) {
        std::fprintf(stderr, "_uv_on_udp_read Read error %s\n", uv_err_name(static_cast<int>(nread)));
        context->error(context->owner, -1);
        releaseReceiveBuffer(buf);
        return;
    }
    if (nread == 0 || !addr || addr->sa_family != AF_INET) {
        // Nothing more to read, an empty datagram, or a sender this IPv4 socket cannot name.
        releaseReceiveBuffer(buf);
        return;
    }
    if (flags & UV_UDP_PARTIAL) {
        qCWarning(lcSocket) << "__ManagedUdpSocket dropped a datagram longer than its receive buffer of"
                            << buf->len << "bytes";
        releaseReceiveBuffer(buf);
        return;
    }
    const auto *in = reinterpret_cast<const struct sockaddr_in *>(addr);
    // QHostAddress takes the number in host order: the bytes 192, 168, 1, 2 on the wire become
    // 0xC0A80102 and so 192.168.1.2. The port needs the same swap, 0x1F 0x90 giving 8080.
    const QHostAddress sender(static_cast<quint32>(ntohl(in->sin_addr.s_addr)));
    const quint16 port = ntohs(in->sin_port);
    // Copied before the release, since the handler runs after the buffer has been given back.
    const QByteArray data(buf->base, static_cast<qsizetype>(nread));
    releaseReceiveBuffer(buf);
    context->dataReceived(context->owner, data, sender, port);
}

void onUdpSent(uv_udp_send_t *request, int status)
{
    auto *send = reinterpret_cast<UdpSendRequest *>(request);
    // The socket may be gone while sends were still queued. libuv completes those before the close
    // callback, so the handle can still be read here, and buffer and request are released before
    // the context is tested.
    HandleContext *context = contextOf(reinterpret_cast<uv_handle_t *>(request->handle));
    const qint64 length = static_cast<qint64>(send->buffer ? send->buffer->length : 0);
    BufferPool::release(send->buffer);
    delete send;
    if (!context)
        return;
    if (status < 0) {
        if (status == UV_ECANCELED)
            qCDebug(lcSocket) << "_uv_on_tcp_write canceled";
        context->error(context->owner, status);
        return;
    }
    context->bytesWritten(context->owner, length);
}

// The IPv4 socket address of host and port; false when the host has no IPv4 form.
bool ipv4SocketAddress(const QHostAddress &host, quint16 port, struct sockaddr_in *address)
{
    // IPv4-mapped IPv6 addresses count as IPv4 here. On false the output address is left
    // untouched.
    bool ok = false;
    const quint32 ipv4 = host.toIPv4Address(&ok);
    if (!ok)
        return false;
    *address = {};
    address->sin_family = AF_INET;
    address->sin_addr.s_addr = htonl(ipv4);
    address->sin_port = htons(port);
    return true;
}

} // namespace

__ManagedUdpSocket::__ManagedUdpSocket(uv_loop_s *loop, QObject *parent)
    : ManagedAbstractSocket(loop, parent)
{
    auto *udp = new uv_udp_t;
    // If this fails the socket stays without a handle, and slot_bind, localPort and _send each
    // return early on that.
    if (uv_udp_init(_loop, udp) != 0) {
        delete udp;
        return;
    }
    attachContext(reinterpret_cast<uv_handle_t *>(udp));
    // Called directly rather than queued, so the object has to be made in the loop's thread. The
    // bound() signal of this first bind goes out before anyone can connect to it; isBound() tells
    // the result.
    slot_bind(QHostAddress(), 0);
}

__ManagedUdpSocket::~__ManagedUdpSocket()
{
    qCDebug(lcSocket) << "__ManagedUdpSocket::~__ManagedUdpSocket" << QThread::currentThreadId();
    uv_handle_t *h = handle();
    if (!h)
        return;
    // Context first, so that no callback reaches the dying socket; the handle itself lives on
    // until the loop runs onUdpClosed.
    resetCryptoSession();
    uv_udp_recv_stop(reinterpret_cast<uv_udp_t *>(h));
    closeHandleOnce(h, onUdpClosed);
}

bool __ManagedUdpSocket::bind(const QHostAddress &address, quint16 port)
{
    if (_bound.load())
        return true;
    // From another thread this only queues the bind, so the value returned below may still be
    // false although the bind succeeds later. Called in the worker thread, it runs at once and the
    // value is final.
    inWorkerThread([this, address, port] { slot_bind(address, port); });
    return _bound.load();
}

bool __ManagedUdpSocket::bind(quint16 port)
{
    return bind(QHostAddress(), port);
}

quint16 __ManagedUdpSocket::localPort() const
{
    uv_handle_t *h = handle();
    if (!h || !_bound.load())
        return 0;
    struct sockaddr_storage name { };
    int length = sizeof name;
    // Asks the system instead of remembering the requested port, because a bind to port 0 gets its
    // real number from the system. slot_bind binds IPv4 addresses only, so the name can be read as
    // sockaddr_in.
    if (uv_udp_getsockname(
            reinterpret_cast<uv_udp_t *>(h), reinterpret_cast<struct sockaddr *>(&name), &length)
        != 0)
        return 0;
    return ntohs(reinterpret_cast<struct sockaddr_in *>(&name)->sin_port);
}

void __ManagedUdpSocket::slot_bind(const QHostAddress &address, quint16 port)
{
    uv_handle_t *h = handle();
    if (!h)
        return;
    struct sockaddr_in local { };
    const QHostAddress bindAddress = address.isNull() ? QHostAddress(QHostAddress::AnyIPv4) : address;
    // Each step runs only if the one before succeeded, and result keeps the first failure: ::1
    // gives UV_EINVAL without touching the handle. The bind has to precede uv_udp_recv_start,
    // which would otherwise bind an unbound handle to a random port itself.
    int result = ipv4SocketAddress(bindAddress, port, &local) ? 0 : UV_EINVAL;
    if (result == 0)
        result = uv_udp_bind(
            reinterpret_cast<uv_udp_t *>(h), reinterpret_cast<const struct sockaddr *>(&local), 0);
    if (result == 0)
        result = uv_udp_recv_start(reinterpret_cast<uv_udp_t *>(h), allocReceiveBuffer, onUdpRead);
    if (result != 0) {
        _lastBindError = result;
        qCWarning(lcSocket) << "__ManagedUdpSocket::slot_bind fail" << uv_err_name(result);
    } else {
        _lastBindError = 0;
        _bound.store(true);
    }
    // Emitted after a failure too, so a listener has to check isBound().
    Q_EMIT bound();
}

qint64 __ManagedUdpSocket::_send(const QByteArray &data, const QHostAddress &host, quint16 port)
{
    uv_handle_t *h = handle();
    if (!h)
        return -1;
    struct sockaddr_in destination { };
    if (!ipv4SocketAddress(host, port, &destination))
        return -1;
    // A datagram nearly always leaves at once: sent straight from the caller's buffer it needs no
    // request, no copy and no completion pass of the loop (whose watcher change costs the loop a
    // system call per datagram). Only a full socket buffer or a queue still draining takes the
    // queued path.
    const uv_buf_t direct = uv_buf_init(const_cast<char *>(data.constData()), static_cast<unsigned int>(data.size()));
    const int sent = uv_udp_try_send(reinterpret_cast<uv_udp_t *>(h), &direct, 1,
        reinterpret_cast<const struct sockaddr *>(&destination));
    // Everything but UV_EAGAIN is final. A 40-byte datagram reports bytesWritten(40) and returns
    // 0; a failure such as UV_EMSGSIZE is both reported and returned. Either report is made before
    // _send returns, unlike on the queued path.
    if (sent >= 0 || sent != UV_EAGAIN) {
        HandleContext *context = contextOf(h);
        if (context && sent >= 0)
            context->bytesWritten(context->owner, sent);
        else if (context)
            context->error(context->owner, sent);
        return sent >= 0 ? 0 : sent;
    }
    auto *send = new UdpSendRequest;
    // Now the bytes must last until onUdpSent, so the caller's buffer no longer serves. The
    // destination may stay a local, as libuv copies the address into the request.
    send->buffer = takeSendBuffer(data);
    if (!send->buffer) {
        delete send;
        return -1;
    }
    const uv_buf_t buf = uv_buf_init(send->buffer->data(), static_cast<unsigned int>(send->buffer->length));
    const int result = uv_udp_send(&send->request, reinterpret_cast<uv_udp_t *>(h), &buf, 1,
        reinterpret_cast<const struct sockaddr *>(&destination), onUdpSent);
    // No callback follows a refused send, so ownership of buffer and request is still here.
    if (result != 0) {
        BufferPool::release(send->buffer);
        delete send;
    }
    return result;
}

} // namespace SocketManagerUV
