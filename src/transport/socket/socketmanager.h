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
// Every UDP socket made, every TCP socket handed out and every holder's thread takes descriptors:
// the manager refuses them (null, 0) once the open descriptors would reach the process's limit
// less a reserve for the program's own threads, pipes and files (Platform::reservedDescriptors),
// so that a fleet larger than the limit serves costs sockets, never the process.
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

    // Null when a new holder would be needed and the descriptor budget has no room for it.
    SocketHolder *holderFor(int type, bool preallocating);
    const QList<SocketHolder *> &holders() const { return _holders; }

    // Whether count more descriptors fit in the budget now (counting the open ones when the
    // estimate runs short). The limit is read when asked, so a lowered limit holds at once.
    bool hasDescriptorRoom(int count);
    // Sockets refused for want of descriptors since the manager was made.
    int refusedSocketCount() const { return _refused; }

    // The descriptors a new holder takes: its thread's wake-up pipe, its loop's poll and async
    // descriptors and what the thread's start may open, rounded up.
    static constexpr int HolderDescriptors = 8;
    // Counted afresh at least once per this many descriptors spent on estimate.
    static constexpr int RecountEvery = HolderCapacity;

private:
    SocketHolder *addHolder();
    // Takes count descriptors out of the budget; false (nothing taken) when they do not fit.
    bool _spendDescriptors(int count);
    void _countDescriptors(long limit);

    QList<SocketHolder *> _holders;
    SocketEventDelegate *_delegate = nullptr;
    // The descriptors left before the reserve, as last counted less what was spent since.
    long _room = 0;
    long _spentSinceCount = 0;
    int _refusalsSinceCount = 0;
    bool _counted = false;
    long _limitAtCount = 0;
    // The manager's socket count when a count found no room: until it changes, nothing of ours
    // was freed and counting again would only cost the table's read.
    int _socketsAtShortCount = -1;
    int _refused = 0;
};

} // namespace SocketManagerUV
