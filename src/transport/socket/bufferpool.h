#pragma once

#include <QtGlobal>

#include <cstddef>

namespace SocketManagerUV {

// One receive or send buffer. The header sits in front of the bytes, so a libuv buffer pointer
// leads back to it.
struct PoolBuffer {
    size_t capacity = 0;
    size_t length = 0; // bytes held (a send's length)

    char *data() { return reinterpret_cast<char *>(this + 1); }
    static PoolBuffer *fromData(char *data)
    {
        return data ? reinterpret_cast<PoolBuffer *>(data) - 1 : nullptr;
    }
};

// The buffers of the sockets. A fleet keeps thousands of sockets that each send a few dozen bytes
// now and then, so no buffer belongs to a socket:
// - a receive buffer is lent for one read and comes back before the next read of its thread
//   starts (libuv reads synchronously inside the loop), so every thread keeps a few of them for
//   all of its sockets, however many those are;
// - a send buffer is made at the size of its data and freed when the send completes, so a burst
//   of sends leaves nothing behind once it is out.
// Nothing here refers to a socket, so a completion that arrives after its socket has gone only
// frees memory. Buffers may be released on any thread; a receive buffer then joins that thread's
// cache.
class BufferPool final {
public:
    // A datagram longer than this is dropped whole by the UDP read (never delivered cut).
    static constexpr size_t ReceiveBufferSize = 16384;
    // Receive buffers a thread keeps between reads; a read rarely has more than one out.
    static constexpr int CachedPerThread = 2;

    BufferPool() = delete;

    // A buffer of ReceiveBufferSize bytes from this thread's cache, or a new one; null when memory
    // runs out.
    static PoolBuffer *acquireReceive();
    // A buffer of exactly length bytes, with length recorded; null when memory runs out.
    static PoolBuffer *acquireSend(size_t length);
    // Takes back a buffer of either kind; null is ignored.
    static void release(PoolBuffer *buffer);

    // Receive buffers kept by the calling thread.
    static int cachedCount();
    // Bytes in all buffers of the process, lent or kept, headers included.
    static qint64 heldBytes();
};

} // namespace SocketManagerUV
