#pragma once

#include "core/threadcallqueue.h"
#include "transport/socket/managedsocketinterface.h"
#include "transport/socket/datacryptosessionhandler.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include <memory>

typedef struct uv_handle_s uv_handle_t;

namespace SocketManagerUV {

struct HandleContext;
struct PoolBuffer;

// The worker half of a managed socket. It lives in a socket holder's worker thread and owns one
// libuv handle on that holder's loop; everything here runs in that thread except the interface
// operations, which only queue calls, all through the worker thread's call queue so they keep
// their order (and the writes of one pass of the caller's thread wake the worker once). Results
// leave as signals, which reach the GUI-thread proxy queued and in order.
// A crypto session, once set up, wraps the socket's traffic: while it negotiates, writes are
// dropped (writeThroughNegotiation's go out as they are); once established, writes are encrypted and received packets decrypted. Negotiation
// packets are taken only from the session's peer.
class ManagedAbstractSocket : public QObject, public ManagedSocketInterface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ManagedAbstractSocket)

public:
    explicit ManagedAbstractSocket(uv_loop_s *loop, QObject *parent = nullptr);
    ~ManagedAbstractSocket() override;

    using ManagedSocketInterface::bind;
    using ManagedSocketInterface::connectToHost;
    using ManagedSocketInterface::connectToHostAndWait;

    qint64 write(const QByteArray &data, const QHostAddress &host, quint16 port) override;
    qint64 writeThroughNegotiation(const QByteArray &data, const QHostAddress &host, quint16 port) override;
    void destroyLater() override;
    LoopContext loopContext() const override;

    bool hasHandle() const { return _handle != nullptr; }

    // Any thread. Runs call in the worker thread: at once when called there (unless later is
    // set), otherwise queued behind the calls queued before it; dropped once the socket is gone.
    void inWorkerThread(ThreadCallQueue::Call call, bool later = false);

    // Control codes of slot_dataCryptoSessionCtl.
    enum CryptoSessionControl { CryptoStart = 0, CryptoStartWithPeer = 1, CryptoStop = 2, CryptoSetKey = 3 };
    enum CryptoSessionState { CryptoSessionStateNone = 0, CryptoSessionStateNegotiating = 1,
        CryptoSessionStateEstablished = 2 };

    // Worker thread only (the proxy queues them).
    void setCryptoSessionHandlerCreator(MASocketUiInterface::CryptoSessionHandlerCreator creator);
    void setCryptoSessionResendInterval(int msecs);

Q_SIGNALS:
    void connected();
    void disconnected();
    void incommingData(const QByteArray &data, const QHostAddress &sender, quint16 port);
    void bytesWritten(qint64 bytes);
    void error(int code);
    void aboutToClose();
    void dataCryptoSessionStateChanged(int state);

public Q_SLOTS:
    void slot_write(const QByteArray &data, const QHostAddress &host, quint16 port);
    void slot_dataCryptoSessionCtl(const QString &keyText, const QHostAddress &host, quint16 port, int control);

protected:
    virtual void _onConnected();
    virtual void _onDisconnected();
    virtual void _onError(int code);
    // The libuv send or write itself; 0 or a negative libuv error code.
    virtual qint64 _send(const QByteArray &data, const QHostAddress &host, quint16 port) = 0;

    // Attaches a fresh context to a newly made handle, which becomes the socket's handle.
    void attachContext(uv_handle_t *handle);
    // Drops the handle context: the handle no longer reaches this socket and the socket no longer
    // has a handle. Closing the handle is left to the caller. (A crypto session lives in the
    // context, so dropping it also ends the session.)
    void resetCryptoSession();
    uv_handle_t *handle() const { return _handle; }
    HandleContext *context() const;
    // A send buffer of data's size holding a copy of it, or null without a context.
    PoolBuffer *takeSendBuffer(const QByteArray &data) const;

    // Every received packet passes here; a crypto session would decrypt or consume it first.
    void __incommigData(const QByteArray &data, const QHostAddress &sender, quint16 port);
    void onConnected();
    void onClosed();

    uv_loop_s *_loop = nullptr;

private:
    using CryptoRecord = std::shared_ptr<MASocketUiInterface::DataCryptoSessionHandler::NegotiateData>;

    // Every packet leaves here, so that negotiation sends are announced and their keys recorded.
    qint64 sendPacket(const QByteArray &data, const QHostAddress &host, quint16 port);
    static qint64 sendPacketOf(void *socket, const QByteArray &data, const QHostAddress &host, quint16 port);
    bool connectedPeer(QHostAddress &address, quint16 &port) const;
    void startCryptoSession(const QString &keyText, const QHostAddress &peer, quint16 peerPort);
    void makeNegotiationRoutine();
    // Leaves an established session and makes a fresh negotiation routine.
    void renewNegotiationRoutine();
    // Ends the session of the context; announces state 0 when one was negotiating or established.
    void endCryptoSession(bool clearOutstandingKeys);
    void establishCryptoSession(const CryptoRecord &record);
    // What a completed pending record leads to: establishing, or ending the session.
    void finishPendingNegotiation(const CryptoRecord &record);
    void handleNegotiateRecord(const CryptoRecord &record, const QHostAddress &sender);
    void decryptIncoming(const QByteArray &data, const QHostAddress &sender, quint16 port);
    // One received packet (a datagram, or one reassembled from a stream) through the session.
    void receivePacket(const QByteArray &data, const QHostAddress &sender, quint16 port);
    // Stream bytes during a negotiation: cut into the handler's packets, the rest kept for later.
    void receiveStream(const QByteArray &data, const QHostAddress &sender, quint16 port);

    uv_handle_t *_handle = nullptr;
    MASocketUiInterface::CryptoSessionHandlerCreator _cryptoSessionHandlerCreator = nullptr;
    QString _cryptoKeyText;
    int _cryptoResendMsecs = MASocketUiInterface::DefaultCryptoSessionResendMsecs;
    const ThreadCallQueue::pLiveness _liveness = ThreadCallQueue::makeLiveness();
};

} // namespace SocketManagerUV
