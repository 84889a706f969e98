#pragma once

#include <QtGlobal>

#include <cstddef>

namespace SocketManagerUV {

class BufferPool;

// One receive or send buffer. The header sits in front of the bytes, so a libuv buffer pointer
// leads back to it.
struct PoolBuffer {
    BufferPool *pool = nullptr; // null for a one-off buffer
    size_t capacity = 0;
    size_t length = 0; // bytes held (a send's length)

    char *data() { return reinterpret_cast<char *>(this + 1); }
    static PoolBuffer *fromData(char *data)
    {
        return data ? reinterpret_cast<PoolBuffer *>(data) - 1 : nullptr;
    }
};

// The buffers of one libuv handle. Up to ten 16 KiB buffers are recycled, so steady traffic
// allocates nothing; beyond them one-off buffers are made and freed. Sends and receives in flight
// keep the pool alive: the socket detaches the pool when it drops its handle, and the pool is freed
// when its last buffer comes back, so a completion that arrives after the socket has gone only
// frees memory and never touches a freed pool. Used in one thread only (the handle's loop).
class BufferPool final {
    Q_DISABLE_COPY_MOVE(BufferPool)

public:
    static constexpr int SlotCount = 10;
    static constexpr size_t PoolBufferSize = 16384;
    static constexpr size_t OneOffSize = 8000;

    static BufferPool *create() { return new BufferPool; }

    // A buffer of at least needed bytes (0: any size, as for receiving).
    PoolBuffer *acquire(size_t needed = 0);
    // Takes back a buffer from acquire(); null is ignored. Works after detach() too.
    static void release(PoolBuffer *buffer);
    // The owner lets go. The pool object may be gone when this returns.
    void detach();

    int madeCount() const { return _made; }
    int outstandingCount() const { return _outstanding; }

private:
    BufferPool() = default;
    ~BufferPool();

    static PoolBuffer *allocate(BufferPool *pool, size_t capacity);

    PoolBuffer *_slots[SlotCount] = {};
    int _made = 0; // pool buffers made so far
    int _outstanding = 0; // pool buffers out of their slots
    bool _detached = false;
};

} // namespace SocketManagerUV
