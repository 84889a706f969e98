#include "transport/socket/bufferpool.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace SocketManagerUV {

BufferPool::~BufferPool()
{
    for (PoolBuffer *&slot : _slots) {
        std::free(slot);
        slot = nullptr;
    }
}

PoolBuffer *BufferPool::allocate(BufferPool *pool, size_t capacity)
{
    void *memory = std::malloc(sizeof(PoolBuffer) + capacity);
    if (!memory)
        return nullptr;
    auto *buffer = new (memory) PoolBuffer;
    buffer->pool = pool;
    buffer->capacity = capacity;
    return buffer;
}

PoolBuffer *BufferPool::acquire(size_t needed)
{
    // A send longer than a pool buffer gets a buffer of its own length, so data is never cut.
    if (needed > PoolBufferSize)
        return allocate(nullptr, needed);
    for (PoolBuffer *&slot : _slots) {
        if (slot) {
            PoolBuffer *buffer = slot;
            slot = nullptr;
            buffer->length = 0;
            ++_outstanding;
            return buffer;
        }
    }
    if (_made < SlotCount) {
        PoolBuffer *buffer = allocate(this, PoolBufferSize);
        if (buffer) {
            ++_made;
            ++_outstanding;
        }
        return buffer;
    }
    return allocate(nullptr, std::max(OneOffSize, needed));
}

void BufferPool::release(PoolBuffer *buffer)
{
    if (!buffer)
        return;
    BufferPool *pool = buffer->pool;
    if (!pool) {
        std::free(buffer);
        return;
    }
    --pool->_outstanding;
    if (pool->_detached) {
        std::free(buffer);
        if (pool->_outstanding == 0)
            delete pool;
        return;
    }
    for (PoolBuffer *&slot : pool->_slots) {
        if (!slot) {
            slot = buffer;
            return;
        }
    }
    std::free(buffer); // cannot happen: a pool never has more buffers than slots
}

void BufferPool::detach()
{
    _detached = true;
    for (PoolBuffer *&slot : _slots) {
        std::free(slot);
        slot = nullptr;
    }
    if (_outstanding == 0)
        delete this;
}

} // namespace SocketManagerUV
