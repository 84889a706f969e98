#include "transport/socket/bufferpool.h"

#include <QList>
#include <QTest>
#include <QThread>

#include <memory>

using SocketManagerUV::BufferPool;
using SocketManagerUV::PoolBuffer;

namespace {

constexpr qint64 ReceiveBytes = qint64(sizeof(PoolBuffer) + BufferPool::ReceiveBufferSize);

} // namespace

class tst_BufferPool : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Many reads out at once (more than a thread keeps) all get a buffer; afterwards the thread
    // keeps only its few, and later reads take those instead of allocating.
    void receiveBuffersAreKeptPerThreadAndBounded()
    {
        const qint64 before = BufferPool::heldBytes();
        const int cachedBefore = BufferPool::cachedCount();
        QList<PoolBuffer *> taken;
        for (int i = 0; i < BufferPool::CachedPerThread + 3; ++i) {
            taken.append(BufferPool::acquireReceive());
            QVERIFY(taken.last());
            QCOMPARE(taken.last()->capacity, BufferPool::ReceiveBufferSize);
        }
        for (PoolBuffer *buffer : taken)
            BufferPool::release(buffer);
        QCOMPARE(BufferPool::cachedCount(), BufferPool::CachedPerThread);
        const qint64 kept = BufferPool::heldBytes();
        QCOMPARE(kept - before, (BufferPool::CachedPerThread - cachedBefore) * ReceiveBytes);

        PoolBuffer *again = BufferPool::acquireReceive();
        QCOMPARE(BufferPool::heldBytes(), kept);
        BufferPool::release(again);
        QCOMPARE(BufferPool::heldBytes(), kept);
    }

    void sendBuffersHaveTheirDataSizeAndAreFreedOnRelease_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("empty") << 0;
        QTest::newRow("a keep-alive") << 4;
        QTest::newRow("longer than a receive buffer") << 40000;
    }

    void sendBuffersHaveTheirDataSizeAndAreFreedOnRelease()
    {
        QFETCH(int, length);
        const qint64 before = BufferPool::heldBytes();
        PoolBuffer *buffer = BufferPool::acquireSend(size_t(length));
        QVERIFY(buffer);
        QCOMPARE(buffer->capacity, size_t(length));
        QCOMPARE(buffer->length, size_t(length));
        QCOMPARE(BufferPool::heldBytes() - before, qint64(sizeof(PoolBuffer)) + length);
        if (length > 0)
            buffer->data()[length - 1] = 'x'; // the whole length is ours (AddressSanitizer checks)
        BufferPool::release(buffer);
        BufferPool::release(nullptr);
        QCOMPARE(BufferPool::heldBytes(), before);
    }

    // A send completing on another thread than the one that made its buffer, and a thread that
    // ends with buffers in its cache: nothing is lost or freed twice.
    void buffersCrossThreadsAndDieWithTheirThread()
    {
        const qint64 before = BufferPool::heldBytes();
        PoolBuffer *send = BufferPool::acquireSend(100);
        PoolBuffer *receive = BufferPool::acquireReceive();
        std::unique_ptr<QThread> worker(QThread::create([send, receive] {
            BufferPool::release(send);
            BufferPool::release(receive);
            BufferPool::release(BufferPool::acquireReceive());
        }));
        worker->start();
        QVERIFY(worker->wait(5000));
        worker.reset();
        QVERIFY(BufferPool::heldBytes() <= before);
    }
};

QTEST_GUILESS_MAIN(tst_BufferPool)
#include "tst_bufferpool.moc"
