#pragma once

#include "transport/socket/managedsocketinterface.h"
#include "transport/socket/socketmanager.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

class QThread;

namespace SocketManagerUV {

class MASocketUiInterface;
class SocketHolderAgent;

// One worker thread with its libuv loop and a pool of at most 1024 sockets. It keeps the pooled
// proxies (owned) and the handed-out ones (owned by their takers) per type. Lives in and is used
// from the thread that made it; sockets are made by the agent in the worker thread, and while a
// request waits for them the calling thread keeps processing its events.
class SocketHolder final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SocketHolder)

public:
    // Longest wait for the worker thread to make a batch of sockets.
    static constexpr int CreateTimeoutMs = 60000;

    explicit SocketHolder(bool onDemand, QObject *parent = nullptr);
    // Stops the loop, closes every socket still in the worker thread and joins the thread.
    ~SocketHolder() override;

    // Makes up to count pooled sockets of the type; returns how many this request made.
    int newSocketToPool(int type, int count);
    MASocketUiInterface *takeSocket(int type);
    ManagedTcpSocket *takeTcpSocket(int mode);
    ManagedUdpSocket *takeUdpSocket(int mode);

    int socketCount() const;
    // type 0 free UDP, 1 free TCP, -1 both, otherwise 0.
    int freeSocketCount(int type) const;
    int inUseSocketCount() const;

    void setSocketEventDelegate(SocketManager::SocketEventDelegate *delegate) { _delegate = delegate; }
    LoopContext loopContext() const;
    QThread *workerThread() const { return _thread; }

Q_SIGNALS:
    void onCreateFinished();

public Q_SLOTS:
    void slot_onCreated(void *list, int type, int count);
    void slot_onDestroyed(QObject *object);

private:
    template <typename Proxy> Proxy *takeFrom(QList<Proxy *> &freeList, QList<Proxy *> &inUseList, int type);

    QThread *_thread = nullptr;
    SocketHolderAgent *_agent = nullptr;
    QList<ManagedTcpSocket *> _inUseTcp;
    QList<ManagedUdpSocket *> _inUseUdp;
    QList<ManagedTcpSocket *> _freeTcp;
    QList<ManagedUdpSocket *> _freeUdp;
    bool _onDemand = false;
    SocketManager::SocketEventDelegate *_delegate = nullptr;
    // The agent answers commands in order, so the n-th reply belongs to the n-th request.
    quint64 _requestsSent = 0;
    quint64 _repliesReceived = 0;
    QSet<quint64> _awaited;
    QHash<quint64, int> _made;
};

} // namespace SocketManagerUV
