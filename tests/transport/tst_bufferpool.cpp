#include "transport/socket/bufferpool.h"

#include <QList>
#include <QTest>

using SocketManagerUV::BufferPool;
using SocketManagerUV::PoolBuffer;

class tst_BufferPool : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recyclesTenBuffersThenMakesOneOffs()
    {
        BufferPool *pool = BufferPool::create();
        QList<PoolBuffer *> taken;
        for (int i = 0; i < 11; ++i)
            taken.append(pool->acquire(9000));
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(taken.at(i)->pool, pool);
            QCOMPARE(taken.at(i)->capacity, BufferPool::PoolBufferSize);
        }
        // The eleventh is a one-off big enough for its data, not the 8000-byte default.
        QCOMPARE(taken.at(10)->pool, nullptr);
        QCOMPARE(taken.at(10)->capacity, size_t(9000));
        QCOMPARE(pool->outstandingCount(), 10);

        for (PoolBuffer *buffer : taken)
            BufferPool::release(buffer);
        QCOMPARE(pool->outstandingCount(), 0);
        // Steady traffic reuses what was made.
        PoolBuffer *again = pool->acquire();
        QCOMPARE(again->pool, pool);
        QCOMPARE(pool->madeCount(), 10);
        BufferPool::release(again);
        pool->detach();
    }

    void oversizedSendGetsItsOwnBufferAndLeavesThePoolAlone()
    {
        BufferPool *pool = BufferPool::create();
        PoolBuffer *big = pool->acquire(BufferPool::PoolBufferSize + 1);
        QCOMPARE(big->pool, nullptr);
        QCOMPARE(big->capacity, BufferPool::PoolBufferSize + 1);
        QCOMPARE(pool->madeCount(), 0);
        BufferPool::release(big);
        pool->detach();
    }

    // A socket that drops its handle while sends are in flight: the buffers come back later and
    // must not touch a freed pool (AddressSanitizer reports it if they do).
    void buffersInFlightOutliveTheOwner()
    {
        BufferPool *pool = BufferPool::create();
        PoolBuffer *first = pool->acquire(100);
        PoolBuffer *second = pool->acquire(100);
        BufferPool::release(pool->acquire()); // one idle buffer in a slot
        pool->detach();
        first->data()[0] = 'x';
        BufferPool::release(first);
        BufferPool::release(second); // the last one frees the pool
        BufferPool::release(nullptr);
    }
};

QTEST_GUILESS_MAIN(tst_BufferPool)
#include "tst_bufferpool.moc"
