/*
 * Moves bytes between callers and one libuv handle, with an optional crypto session in between. A
 * write is carried to the socket's worker thread, where slot_write encrypts it if needed and
 * sendPacket passes it to _send; received bytes enter at __incommigData and leave through
 * incommingData. The session state sits in the HandleContext, which attachContext creates and
 * resetCryptoSession deletes. Without a handler traffic is plain, with a handler but no
 * established session ordinary writes are dropped, and once established both directions go through
 * a Session.
 */
#include "transport/socket/managedabstractsocket.h"

#include "transport/socket/bufferpool.h"
#include "transport/socket/handlecontext.h"
#include "transport/socket/socketlog.h"

#include <QMetaObject>
#include <QThread>

#include <cstring>
#include <utility>

namespace SocketManagerUV {

// The suggested size is ignored in favour of the pool's 16384 bytes. libuv gets only the part
// behind the PoolBuffer header, which lets releaseReceiveBuffer find the header again. A handle
// whose context is gone gets no buffer.
void allocReceiveBuffer(uv_handle_t *handle, size_t, uv_buf_t *buf)
{
    PoolBuffer *buffer = contextOf(handle) ? BufferPool::acquireReceive() : nullptr;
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

using Handler = MASocketUiInterface::DataCryptoSessionHandler;
using NegotiateData = Handler::NegotiateData;

ManagedAbstractSocket *socketOf(void *owner)
{
    return static_cast<ManagedAbstractSocket *>(owner);
}

// Bytes 4 and 5 of a packet, big-endian and signed, name the packet; shorter packets have none.
bool packetKey(const QByteArray &data, qint16 &key)
{
    if (data.size() < 6)
        return false;
    // The casts to quint8 stop a negative char from spreading its sign into the high byte. Bytes
    // 0x01 0x90 give 0x0190, or 400; where char is signed, the second byte without its cast would
    // turn the result into -112.
    key = static_cast<qint16>((static_cast<quint8>(data.at(4)) << 8) | static_cast<quint8>(data.at(5)));
    return true;
}

} // namespace

ManagedAbstractSocket::ManagedAbstractSocket(uv_loop_s *loop, QObject *parent)
    : QObject(parent)
    , _loop(loop)
{
}

ManagedAbstractSocket::~ManagedAbstractSocket()
{
    // Done first so that calls still waiting in the worker's queue are skipped instead of running
    // on a half-destroyed object.
    _liveness->clear();
    // Subclasses close their handle; whatever is left of the context must not outlive us.
    resetCryptoSession();
}

// The result is the size of the data, whether the bytes are later sent or dropped. The lambda
// holds copies because it may run after the caller's arguments are gone.
qint64 ManagedAbstractSocket::write(const QByteArray &data, const QHostAddress &host, quint16 port)
{
    inWorkerThread([this, data, host, port] { slot_write(data, host, port); });
    return data.size();
}

qint64 ManagedAbstractSocket::writeThroughNegotiation(const QByteArray &data, const QHostAddress &host, quint16 port)
{
    inWorkerThread([this, data, host, port] {
        // Decided here, where the session state is current: the caller's view of it may lag.
        const HandleContext *ctx = _handle ? context() : nullptr;
        // In this state slot_write would drop the data, so it goes out unencrypted here.
        if (ctx && ctx->handler && !ctx->established)
            sendPacket(data, host, port);
        else
            slot_write(data, host, port);
    });
    return data.size();
}

// In the worker thread the call runs at once, ahead of calls still queued, unless later asks for
// the queue. When the worker has no queue to offer, the call is dropped.
void ManagedAbstractSocket::inWorkerThread(ThreadCallQueue::Call call, bool later)
{
    QThread *worker = thread();
    if (!later && worker == QThread::currentThread()) {
        call();
        return;
    }
    if (const std::shared_ptr<ThreadCallQueue> queue = ThreadCallQueue::of(worker))
        queue->post(_liveness, std::move(call));
}

void ManagedAbstractSocket::destroyLater()
{
    // Writes reach the worker on its call queue, which keeps no order with Qt's posted events (and
    // a caller inside a drain of its own thread's queue even holds the wake-up back): the socket
    // goes on the same queue, behind its last writes. The call runs only while the socket lives,
    // so one its holder's shutdown has already destroyed is skipped, and it defers the deletion
    // itself, as if none of the socket's own callbacks were on the stack.
    if (const std::shared_ptr<ThreadCallQueue> queue = ThreadCallQueue::of(thread())) {
        queue->post(_liveness, [this] { deleteLater(); });
        return;
    }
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
    HandleContext *ctx = context();
    if (!ctx || !ctx->handler) {
        sendPacket(data, host, port);
        return;
    }
    // The data is dropped, not kept for later: a caller that writes during negotiation has to send
    // again or use writeThroughNegotiation.
    if (!ctx->established) {
        qCDebug(lcSocket) << "ManagedAbstractSocket::slot_write ignores due to crypto session negotiating" << host
                          << port;
        return;
    }
    // One Session can span several writes: it stays until encryptNext returns true and only then
    // makes room for a new one. Host, port and token are therefore those of the write that created
    // it.
    if (!ctx->session) {
        ctx->session.reset(ctx->handler->createSession());
        if (!ctx->session) {
            qCDebug(lcSocket) << "ManagedAbstractSocket::slot_write encrypt data failed";
            return;
        }
        ctx->session->peerAddress = host;
        ctx->session->peerPort = port;
        ctx->session->direction = Handler::Session::Sending;
        ctx->session->token = ctx->token;
    }
    QByteArray out;
    bool hasOutput = false;
    if (ctx->session->encryptNext(data, out, hasOutput))
        ctx->session.reset();
    if (!hasOutput) {
        qCDebug(lcSocket) << "ManagedAbstractSocket::slot_write encrypt data failed";
        return;
    }
    sendPacket(out, host, port);
}

qint64 ManagedAbstractSocket::sendPacket(const QByteArray &data, const QHostAddress &host, quint16 port)
{
    HandleContext *ctx = context();
    if (ctx && ctx->handler) {
        if (ctx->routine)
            Q_EMIT dataCryptoSessionStateChanged(CryptoSessionStateNegotiating);
        qint16 key = 0;
        // The key is noted before the send so that receivePacket can match the reply. Packets
        // under six bytes have no key and go out unrecorded.
        if (packetKey(data, key))
            ctx->handler->outstandingKeys().insert(key, key);
    }
    return _send(data, host, port);
}

qint64 ManagedAbstractSocket::sendPacketOf(
    void *socket, const QByteArray &data, const QHostAddress &host, quint16 port)
{
    return static_cast<ManagedAbstractSocket *>(socket)->sendPacket(data, host, port);
}

void ManagedAbstractSocket::setCryptoSessionHandlerCreator(MASocketUiInterface::CryptoSessionHandlerCreator creator)
{
    _cryptoSessionHandlerCreator = creator;
}

// Zero or less selects the default. The interval is read when a routine is made, so one already
// running keeps its old value.
void ManagedAbstractSocket::setCryptoSessionResendInterval(int msecs)
{
    _cryptoResendMsecs = msecs > 0 ? msecs : MASocketUiInterface::DefaultCryptoSessionResendMsecs;
}

void ManagedAbstractSocket::slot_dataCryptoSessionCtl(
    const QString &keyText, const QHostAddress &host, quint16 port, int control)
{
    qCDebug(lcSocket) << "slot_dataCryptoSessionCtl" << host << port << control;
    // Handled before the context check, so a key can be stored while the socket has no handle yet;
    // onConnected then starts a session with it.
    if (control == CryptoSetKey) {
        qCDebug(lcSocket) << "set key";
        _cryptoKeyText = keyText;
        return;
    }
    if (!context()) {
        qCDebug(lcSocket) << "socket is not initialized.";
        return;
    }
    // With "abc" stored, a start without text uses "abc", while a start with "xyz" uses "xyz" and
    // leaves the stored key alone.
    const QString key = keyText.isEmpty() ? _cryptoKeyText : keyText;
    switch (control) {
    case CryptoStart:
        startCryptoSession(key, host, port);
        break;
    case CryptoStartWithPeer: {
        if (_handle->type != UV_TCP)
            return;
        QHostAddress peer;
        quint16 peerPort = 0;
        if (connectedPeer(peer, peerPort))
            startCryptoSession(key, peer, peerPort);
        break;
    }
    case CryptoStop:
        endCryptoSession(true);
        break;
    default:
        break;
    }
}

bool ManagedAbstractSocket::connectedPeer(QHostAddress &address, quint16 &port) const
{
    struct sockaddr_storage name { };
    int length = sizeof name;
    if (uv_tcp_getpeername(reinterpret_cast<const uv_tcp_t *>(_handle), reinterpret_cast<struct sockaddr *>(&name),
            &length)
        != 0) {
        qCDebug(lcSocket) << "socket is not connected.";
        return false;
    }
    char text[16] = {};
    const auto *in = reinterpret_cast<const struct sockaddr_in *>(&name);
    if (name.ss_family != AF_INET || uv_ip4_name(in, text, sizeof text - 1) != 0) {
        qCDebug(lcSocket) << "failed to get ipv4 address.";
        return false;
    }
    address = QHostAddress(QString::fromLatin1(text));
    port = ntohs(in->sin_port);
    return true;
}

// A repeated start with the same key and peer leaves the running session undisturbed; different
// values end the old one first. The caller must have checked that a context exists, as it is used
// here without a test.
void ManagedAbstractSocket::startCryptoSession(const QString &keyText, const QHostAddress &peer, quint16 peerPort)
{
    HandleContext *ctx = context();
    ctx->creator = _cryptoSessionHandlerCreator;
    if (ctx->handler) {
        if (ctx->handler->keyText() == keyText && ctx->handler->peerAddress() == peer
            && ctx->handler->peerPort() == peerPort) {
            qCDebug(lcSocket) << "ManagedAbstractSocket::slot_dataCryptoSessionCtl start ignored" << peer << peerPort;
            return;
        }
        endCryptoSession(false);
    }
    if (!ctx->creator)
        return;
    ctx->handler.reset(ctx->creator(keyText, peer, peerPort));
    ctx->streamPending.clear();
    if (!ctx->handler)
        return;
    qCDebug(lcSocket) << "ManagedAbstractSocket::slot_dataCryptoSessionCtl start" << peer << peerPort;
    if (!ctx->routine)
        makeNegotiationRoutine();
    ctx->routine->begin();
}

// The routine gets a raw pointer to the socket. That holds because the context owns the routine
// and the destructor deletes a context that is still attached.
void ManagedAbstractSocket::makeNegotiationRoutine()
{
    HandleContext *ctx = context();
    ctx->routine = std::make_unique<SessionNegotiationRoutine>(
        ctx->handler, loopContext(), _cryptoResendMsecs, SessionNegotiationRoutine::SendFunction { sendPacketOf, this });
}

// Goes back to negotiating but keeps the handler, and with it the outstanding keys. No signal is
// sent here; the next packet through sendPacket reports the Negotiating state.
void ManagedAbstractSocket::renewNegotiationRoutine()
{
    HandleContext *ctx = context();
    if (ctx->established) {
        ctx->established = false;
        ctx->establishedSince = QDateTime();
        ctx->token.clear();
        ctx->session.reset();
    }
    ctx->routine.reset();
    makeNegotiationRoutine();
}

void ManagedAbstractSocket::endCryptoSession(bool clearOutstandingKeys)
{
    HandleContext *ctx = context();
    if (!ctx || !ctx->handler)
        return;
    if (clearOutstandingKeys)
        ctx->handler->outstandingKeys().clear();
    // Must be worked out before the resets below. The signal comes after them, so a directly
    // connected slot already finds the session gone and its writes go out plain.
    const bool wasActive = ctx->established || ctx->routine;
    ctx->session.reset();
    ctx->routine.reset();
    ctx->handler.reset();
    ctx->token.clear();
    ctx->established = false;
    ctx->establishedSince = QDateTime();
    if (wasActive) {
        qCDebug(lcSocket) << "ManagedAbstractSocket::slot_dataCryptoSessionCtl stopped";
        Q_EMIT dataCryptoSessionStateChanged(CryptoSessionStateNone);
    }
}

void ManagedAbstractSocket::establishCryptoSession(const CryptoRecord &record)
{
    HandleContext *ctx = context();
    // Negotiation stops even for a duplicate record; the early return then keeps the first start
    // time and token and sends no second signal.
    ctx->routine.reset();
    if (ctx->established)
        return;
    ctx->established = true;
    ctx->establishedSince = QDateTime::currentDateTimeUtc();
    const auto *established = dynamic_cast<const Handler::NegotiateSessionEstablished *>(record.get());
    ctx->token = established ? established->token : QString();
    Q_EMIT dataCryptoSessionStateChanged(CryptoSessionStateEstablished);
}

void ManagedAbstractSocket::finishPendingNegotiation(const CryptoRecord &record)
{
    if (!record || !record->isValid())
        return;
    // A failure that completes in pieces ends the session just like a whole failure packet;
    // otherwise the socket would keep dropping writes as if it were still negotiating.
    if (record->type == NegotiateData::TypeSessionEstablished)
        establishCryptoSession(record);
    else if (record->type == NegotiateData::TypeSessionFailed)
        endCryptoSession(false);
}

void ManagedAbstractSocket::handleNegotiateRecord(const CryptoRecord &record, const QHostAddress &sender)
{
    HandleContext *ctx = context();
    switch (record->type) {
    case NegotiateData::TypeQuestion:
        // A question starts over even from an established session, and slot_write then drops data
        // until a new one is up. In that state receivePacket lets a question through only as an
        // answer to a packet of ours.
        renewNegotiationRoutine();
        if (record->isValid())
            ctx->routine->sendNegotiationResponse(record);
        else
            ctx->routine->processPendingNegotiation(record);
        break;
    case NegotiateData::TypeSessionEstablished:
        if (record->isValid())
            establishCryptoSession(record);
        else if (ctx->routine)
            ctx->routine->processPendingNegotiation(record);
        break;
    case NegotiateData::TypeSessionFailed:
        if (record->isValid())
            endCryptoSession(false);
        else if (ctx->routine)
            ctx->routine->processPendingNegotiation(record);
        break;
    case NegotiateData::TypePending:
        qCDebug(lcSocket) << "ManagedAbstractSocket::__incommigData negotiate TypePending";
        if (ctx->routine)
            finishPendingNegotiation(ctx->routine->processPendingNegotiation(record));
        break;
    default:
        qCDebug(lcSocket) << "ManagedAbstractSocket::__incommigData un-handled negotiate data" << record->type
                          << sender;
        break;
    }
}

void ManagedAbstractSocket::decryptIncoming(const QByteArray &data, const QHostAddress &sender, quint16 port)
{
    HandleContext *ctx = context();
    if (!ctx->session) {
        ctx->session.reset(ctx->handler->createSession());
        if (!ctx->session)
            return;
        ctx->session->peerAddress = sender;
        ctx->session->peerPort = port;
        ctx->session->direction = Handler::Session::Receiving;
    }
    QByteArray plain;
    bool hasOutput = false;
    // When decryptNext returns false, the Session stays for the next packet, together with the
    // sender and port noted when it was made.
    if (ctx->session->decryptNext(data, plain, hasOutput))
        ctx->session.reset();
    if (hasOutput) {
        Q_EMIT incommingData(plain, sender, port);
        return;
    }
    // A datagram peer that sends what the session cannot read has left it: a device ends its
    // session when it hears a plain request, and presence queries go out plain while a session
    // is negotiated. Negotiate again at once rather than go unheard until the peer is given up.
    if (_handle->type == UV_UDP && sender.isEqual(ctx->handler->peerAddress(), QHostAddress::ConvertV4MappedToIPv4)) {
        qCDebug(lcSocket) << "ManagedAbstractSocket::decryptIncoming unreadable packet from the peer, negotiating again"
                          << sender;
        renewNegotiationRoutine();
        context()->routine->begin();
    }
}

void ManagedAbstractSocket::_onConnected() { }

void ManagedAbstractSocket::_onDisconnected() { }

void ManagedAbstractSocket::_onError(int) { }

// From here the socket owns the context, until resetCryptoSession deletes it. The lambdas capture
// nothing, as only then do they convert to plain function pointers. No other context may be
// attached at this point, since _handle is simply overwritten.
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
    // The handle itself is not freed here; with its data pointer null, contextOf returns null in
    // callbacks that still arrive. Deleting the context also ends the routine and Session and
    // discards held stream bytes.
    _handle->data = nullptr;
    delete context;
    _handle = nullptr;
}

// The caller owns the returned buffer and has to give it back to the BufferPool. Null means no
// context or no memory; empty data still yields a buffer, with length 0.
PoolBuffer *ManagedAbstractSocket::takeSendBuffer(const QByteArray &data) const
{
    if (!context())
        return nullptr;
    PoolBuffer *buffer = BufferPool::acquireSend(static_cast<size_t>(data.size()));
    if (!buffer)
        return nullptr;
    if (!data.isEmpty())
        std::memcpy(buffer->data(), data.constData(), static_cast<size_t>(data.size()));
    return buffer;
}

void ManagedAbstractSocket::__incommigData(const QByteArray &data, const QHostAddress &sender, quint16 port)
{
    HandleContext *ctx = context();
    if (!ctx || !ctx->handler) {
        Q_EMIT incommingData(data, sender, port);
        return;
    }
    // Held-back bytes came earlier, so new ones must line up behind them even if the session has
    // been established in the meantime.
    if (_handle->type == UV_TCP && (!ctx->established || !ctx->streamPending.isEmpty())) {
        receiveStream(data, sender, port);
        return;
    }
    receivePacket(data, sender, port);
}

// Cuts negotiation packets off the front of the stream. With 30 bytes held and a first packet of
// 20, receivePacket gets those 20; if they establish the session, the other 10 are passed on as
// traffic, otherwise the loop asks the handler about them. A size of 0 keeps them for the next
// read.
void ManagedAbstractSocket::receiveStream(const QByteArray &data, const QHostAddress &sender, quint16 port)
{
    // Negotiation packets are small; a peer that never completes one is read as it comes.
    constexpr qsizetype MaxPendingPacket = 1024 * 1024;
    HandleContext *ctx = context();
    ctx->streamPending.append(data);
    while (ctx->handler && !ctx->established && !ctx->streamPending.isEmpty()) {
        qsizetype size = ctx->handler->negotiationPacketSize(ctx->streamPending);
        if (size <= 0) {
            if (ctx->streamPending.size() < MaxPendingPacket)
                return;
            size = ctx->streamPending.size();
        }
        const QByteArray packet = ctx->streamPending.left(size);
        ctx->streamPending.remove(0, size);
        receivePacket(packet, sender, port);
        // receivePacket emits signals, and a slot may close the socket, so the context is looked
        // up afresh before the loop goes on.
        ctx = context();
        if (!ctx)
            return;
    }
    // Once the session is up (or gone), what followed the last negotiation packet is traffic.
    const QByteArray rest = std::exchange(ctx->streamPending, QByteArray());
    if (rest.isEmpty())
        return;
    if (ctx->handler)
        receivePacket(rest, sender, port);
    else
        Q_EMIT incommingData(rest, sender, port);
}

void ManagedAbstractSocket::receivePacket(const QByteArray &data, const QHostAddress &sender, quint16 port)
{
    HandleContext *ctx = context();
    const std::shared_ptr<Handler> handler = ctx->handler;
    // A stream has one peer; a datagram socket hears anyone, and only the session's peer may steer
    // the negotiation. Devices may answer from another source port, so the address decides.
    const bool fromPeer = _handle->type == UV_TCP
        || sender.isEqual(handler->peerAddress(), QHostAddress::ConvertV4MappedToIPv4);
    bool replyToOurs = false;
    qint16 key = 0;
    // Taking the key out means that each recorded key accepts one answer: after we send key 400,
    // the peer's first packet with 400 counts as a reply and a repeat does not. Packets from other
    // senders cannot use up a key.
    if (fromPeer && packetKey(data, key))
        replyToOurs = handler->outstandingKeys().remove(key) > 0;

    const CryptoRecord record = handler->parseSessionNegotiatePacket(data);
    if (!record) {
        // This test has to come first: bytes that continue an unfinished record may not parse as a
        // negotiation packet on their own, and would otherwise be taken for traffic.
        if (fromPeer && ctx->routine && ctx->routine->hasPending()) {
            finishPendingNegotiation(ctx->routine->processPendingNegotiation(data));
            return;
        }
        if (!ctx->established) {
            Q_EMIT incommingData(data, sender, port);
            return;
        }
        decryptIncoming(data, sender, port);
        return;
    }
    // An unasked negotiation packet must not disturb an established session. While still
    // negotiating, the peer's packets need no matching key.
    if (!fromPeer || (ctx->established && !replyToOurs)) {
        qCDebug(lcSocket) << "ManagedAbstractSocket::__incommigData ignore negotiate data, type" << record->type
                          << sender;
        return;
    }
    handleNegotiateRecord(record, sender);
}

void ManagedAbstractSocket::onConnected()
{
    _onConnected();
    Q_EMIT connected();
    // The key is checked after the signal, so a directly connected slot can still set one in time.
    // The empty arguments make the control call use the stored key and the connection's own peer.
    if (!_cryptoKeyText.isEmpty())
        slot_dataCryptoSessionCtl(QString(), QHostAddress(), 0, CryptoStartWithPeer);
}

void ManagedAbstractSocket::onClosed()
{
    // The context goes first, so directly connected slots of both signals see a socket without a
    // handle, whose writes are ignored.
    resetCryptoSession();
    Q_EMIT disconnected();
    Q_EMIT aboutToClose();
}

} // namespace SocketManagerUV
