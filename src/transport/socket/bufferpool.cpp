/*
 * Lends and takes back socket buffers, and counts the bytes of all of them. acquireReceive tries
 * the thread's cache before allocate, acquireSend goes straight to allocate, and release refills
 * the cache or ends in freeBuffer. The cache needs no lock because each thread has its own, while
 * the byte count is shared by all threads and therefore atomic.
 */
#include "transport/socket/bufferpool.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace SocketManagerUV {

namespace {

std::atomic<qint64> s_heldBytes { 0 };

PoolBuffer *allocate(size_t capacity)
{
    const size_t bytes = sizeof(PoolBuffer) + capacity;
    void *memory = std::malloc(bytes);
    if (!memory)
        return nullptr;
    s_heldBytes.fetch_add(qint64(bytes), std::memory_order_relaxed);
    auto *buffer = new (memory) PoolBuffer;
    buffer->capacity = capacity;
    return buffer;
}

void freeBuffer(PoolBuffer *buffer)
{
    // The capacity has to be read before the destructor runs, and the sum must equal what allocate
    // added or the total drifts.
    s_heldBytes.fetch_sub(qint64(sizeof(PoolBuffer) + buffer->capacity), std::memory_order_relaxed);
    buffer->~PoolBuffer();
    std::free(buffer);
}

// The receive buffers one thread keeps between reads.
struct ReceiveCache {
    ~ReceiveCache();

    PoolBuffer *held[BufferPool::CachedPerThread] = {};
    int count = 0;
};

thread_local ReceiveCache t_cache;
// Trivially destructible, so it can still be read while the thread's other objects are being
// destroyed: a buffer released then is simply freed.
thread_local bool t_cacheGone = false;

ReceiveCache::~ReceiveCache()
{
    t_cacheGone = true;
    while (count > 0)
        freeBuffer(held[--count]);
}

} // namespace

PoolBuffer *BufferPool::acquireReceive()
{
    if (!t_cacheGone && t_cache.count > 0) {
        PoolBuffer *buffer = t_cache.held[--t_cache.count];
        t_cache.held[t_cache.count] = nullptr;
        buffer->length = 0;
        return buffer;
    }
    return allocate(ReceiveBufferSize);
}

PoolBuffer *BufferPool::acquireSend(size_t length)
{
    PoolBuffer *buffer = allocate(length);
    if (buffer)
        buffer->length = length;
    return buffer;
}

void BufferPool::release(PoolBuffer *buffer)
{
    if (!buffer)
        return;
    // Capacity alone decides, so a send buffer of exactly 16384 bytes is kept too and can later
    // serve a read.
    if (buffer->capacity == ReceiveBufferSize && !t_cacheGone && t_cache.count < CachedPerThread) {
        t_cache.held[t_cache.count++] = buffer;
        return;
    }
    freeBuffer(buffer);
}

int BufferPool::cachedCount()
{
    return t_cacheGone ? 0 : t_cache.count;
}

qint64 BufferPool::heldBytes()
{
    return s_heldBytes.load(std::memory_order_relaxed);
}

} // namespace SocketManagerUV
