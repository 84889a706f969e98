#pragma once

#include "transport/socket/managedsocketinterface.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>

typedef struct uv_handle_s uv_handle_t;

namespace SocketManagerUV {

struct HandleContext;
struct PoolBuffer;

// The worker half of a managed socket. It lives in a socket holder's worker thread and owns one
// libuv handle on that holder's loop; everything here runs in that thread except the interface
// operations, which only queue calls. Results leave as signals, which reach the GUI-thread proxy
// queued and in order.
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
    void destroyLater() override;
    LoopContext loopContext() const override;

    bool hasHandle() const { return _handle != nullptr; }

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
    // A send buffer from the handle's pool holding a copy of data, or null without a context.
    PoolBuffer *takeSendBuffer(const QByteArray &data) const;

    // Every received packet passes here; a crypto session would decrypt or consume it first.
    void __incommigData(const QByteArray &data, const QHostAddress &sender, quint16 port);
    void onConnected();
    void onClosed();

    uv_loop_s *_loop = nullptr;

private:
    uv_handle_t *_handle = nullptr;
};

} // namespace SocketManagerUV
