#pragma once

#include <QList>
#include <QtGlobal>

namespace SocketManagerUV {

class ManagedTcpSocket;
class ManagedUdpSocket;
class SocketHolder;

// Hands out the managed sockets of the program. Sockets live in holders of at most 1024 sockets,
// each with its own worker thread and libuv loop; a new holder starts when every holder is full.
// Sockets can be made ahead of time in batches (preallocation) or one at a time on demand. A
// handed-out socket belongs to its taker and never returns to a pool. GUI thread only.
// instance() is the process-wide manager, which shuts its holders down when the application
// object goes; separately made managers (tests, benchmarks) do so when destroyed.
class SocketManager final {
    Q_DISABLE_COPY_MOVE(SocketManager)

public:
    // Hears pooled sockets being made and handed-out sockets being destroyed, in the GUI thread.
    class SocketEventDelegate {
    public:
        enum Event { TcpPooled = 0, TcpDestroyed = 1, UdpPooled = 2, UdpDestroyed = 3 };
        virtual ~SocketEventDelegate() = default;
        virtual void onEvent(int event) = 0;
    };

    enum SocketType { Udp = 0, Tcp = 1 };
    static constexpr int HolderCapacity = 1024;

    static SocketManager *instance();

    SocketManager();
    ~SocketManager();

    // Null only when no socket could be made (for instance at the descriptor limit).
    ManagedTcpSocket *createTcpSocket(int mode);
    ManagedUdpSocket *createUdpSocket(int mode);
    // How many new pooled sockets were made: at most count and at most what one holder has room
    // for, so callers repeat with the remainder. 0 means none could be made: stop, do not retry.
    int preallocateTcpSockets(quint16 count);
    int preallocateUdpSockets(quint16 count);

    int socketCount() const;
    int inUseSocketCount() const;

    void setSocketEventDelegate(SocketEventDelegate *delegate);
    SocketEventDelegate *socketEventDelegate() const { return _delegate; }

    SocketHolder *holderFor(int type, bool preallocating);
    const QList<SocketHolder *> &holders() const { return _holders; }

private:
    SocketHolder *addHolder();

    QList<SocketHolder *> _holders;
    SocketEventDelegate *_delegate = nullptr;
};

} // namespace SocketManagerUV
