/*
 * Checks how a Device treats alive events when an external event filter may defer, accept or
 * discard them. Each test pushes numeric states through the device's own alive callback with
 * feed(), then compares the online state, the connect and disconnect signals and what the filter
 * recorded. The filter keeps shared pointers to up events, so a test can accept them later, even
 * after the device is destroyed.
 */
#include <QSignalSpy>
#include <QTest>

#include "device/device.h"

namespace {

// An external filter that behaves in one of the ways a device manager's may: it keeps every up
// event for later, accepts or discards it on the spot, and records what it was offered.
class RecordingFilter final : public Device::DeviceEventFilter
{
public:
    enum Mode { Defer, AcceptAtOnce, DiscardAtOnce };

    explicit RecordingFilter(Mode m) : mode(m) {}

    // Down events are only recorded in offered. Up events are also kept in every mode, so the test
    // can call accept() again on one already accepted or discarded.
    void filter(const QSharedPointer<Event> &event) override
    {
        offered += event->isDisconnect() ? QLatin1Char('D') : QLatin1Char('U');
        if (event->isDisconnect())
            return;
        kept.append(event);
        switch (mode) {
        case Defer:
            event->deferred = true;
            break;
        case AcceptAtOnce:
            event->accept();
            // The event's device pointer is expected to be null once accept() returns, so the
            // online state has to be read through deviceUnderTest.
            onlineWhenAcceptReturned = event->device == nullptr && deviceUnderTest->isOnline();
            break;
        case DiscardAtOnce:
            event->discard();
            break;
        }
    }

    Mode mode;
    // Not owned. It must be set before an up event arrives in AcceptAtOnce mode, which
    // dereferences it.
    Device *deviceUnderTest = nullptr;
    QString offered;
    QList<QSharedPointer<Event>> kept;
    bool onlineWhenAcceptReturned = false;
};

void feed(const Device &device, int state)
{
    // Entering through the registered callback exercises the device's real receiving path. The
    // callback gets the address of a local pointer, which is valid only during the call.
    const Device::RoutineCallback cb = device.aliveEventReceiver();
    pInteractiveCmdRoutineEvent event(new AliveStateEvent(state, QString()));
    cb.function(cb.context, &event);
}

} // namespace

class tst_DeviceEventFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aliveEventsPassTheFilter_data();
    void aliveEventsPassTheFilter();
    void lateAcceptAfterTheDeviceIsGone();
    void replacingTheFilterReleasesThePreviousOne();
};

void tst_DeviceEventFilter::aliveEventsPassTheFilter_data()
{
    QTest::addColumn<int>("mode"); // -1: no external filter
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<bool>("onlineBeforeAccept");
    QTest::addColumn<bool>("onlineAfterAccept"); // after every kept up event was accepted
    QTest::addColumn<QString>("offered");
    QTest::addColumn<int>("connected");
    QTest::addColumn<int>("disconnected");

    QTest::newRow("without a filter up and down reach the device at once") << -1 << QList<int>{1, 0, 1} << true << true << QString() << 2 << 1;
    QTest::newRow("a deferred up event keeps the device offline until accepted")
        << int(RecordingFilter::Defer) << QList<int>{1} << false << true << QStringLiteral("U") << 1 << 0;
    // The test still accepts the kept up event afterwards: the device must stay offline with 0
    // connects, while the down event itself counts as 1 disconnect.
    QTest::newRow("a down event first cancels the deferred up event for good")
        << int(RecordingFilter::Defer) << QList<int>{1, 0} << false << false << QStringLiteral("UD") << 0 << 1;
    // The older event remains acceptable: the final loop accepts both, the first brings the device
    // online and the cancelled second adds nothing, giving 1 connect.
    QTest::newRow("a down event after the newer of two deferred up events cancels the newer")
        << int(RecordingFilter::Defer) << QList<int>{1, 1, 0} << false << true << QStringLiteral("UUD") << 1 << 1;
    QTest::newRow("accepting inside the filter goes online before it returns")
        << int(RecordingFilter::AcceptAtOnce) << QList<int>{1} << true << true << QStringLiteral("U") << 1 << 0;
    QTest::newRow("a discarded up event stays dropped")
        << int(RecordingFilter::DiscardAtOnce) << QList<int>{1} << false << false << QStringLiteral("U") << 0 << 0;
    // States 2 and 3 change the online state without either signal, hence 0 and 0.
    QTest::newRow("sleep and awake are never offered and make the device online")
        << int(RecordingFilter::Defer) << QList<int>{2, 3} << true << true << QString() << 0 << 0;
}

void tst_DeviceEventFilter::aliveEventsPassTheFilter()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, states);
    QFETCH(bool, onlineBeforeAccept);
    QFETCH(bool, onlineAfterAccept);
    QFETCH(QString, offered);
    QFETCH(int, connected);
    QFETCH(int, disconnected);

    Device device;
    // The spies must exist before the first feed(), since they count only signals emitted after
    // their creation.
    QSignalSpy up(&device, &Device::g_connected);
    QSignalSpy down(&device, &Device::g_disconnected);
    QSharedPointer<RecordingFilter> filter;
    if (mode >= 0) {
        filter = QSharedPointer<RecordingFilter>::create(RecordingFilter::Mode(mode));
        filter->deviceUnderTest = &device;
        device.setEventFilter(filter);
    }

    for (int state : std::as_const(states))
        feed(device, state);
    QCOMPARE(device.isOnline(), onlineBeforeAccept);

    if (filter) {
        QCOMPARE(filter->offered, offered);
        if (mode == RecordingFilter::AcceptAtOnce)
            QVERIFY(filter->onlineWhenAcceptReturned);
        // Accepting in arrival order also covers events already handled, whose second accept must
        // not raise the connect count.
        for (const auto &event : std::as_const(filter->kept))
            event->accept();
    }
    QCOMPARE(device.isOnline(), onlineAfterAccept);
    QCOMPARE(up.count(), connected);
    QCOMPARE(down.count(), disconnected);
}

void tst_DeviceEventFilter::lateAcceptAfterTheDeviceIsGone()
{
    auto filter = QSharedPointer<RecordingFilter>::create(RecordingFilter::Defer);
    {
        Device device;
        device.setEventFilter(filter);
        // The second up event replaces the first as the pending one; both stay with the filter.
        feed(device, 1);
        feed(device, 1);
        QCOMPARE(filter->kept.size(), 2);
    }
    // The inner scope has destroyed the device, but the filter still holds both events. Accepting
    // them must leave handled false and not touch the device.
    for (const auto &event : std::as_const(filter->kept)) {
        QVERIFY(!event->isValid());
        event->accept();
        QVERIFY(!event->handled);
        QCOMPARE(event->device, nullptr);
    }
}

void tst_DeviceEventFilter::replacingTheFilterReleasesThePreviousOne()
{
    Device device;
    auto first = QSharedPointer<RecordingFilter>::create(RecordingFilter::Defer);
    const QWeakPointer<RecordingFilter> firstWeak = first;
    device.setEventFilter(first);
    first.reset();
    // With the local reference gone, a live weak pointer proves the device shares ownership of its
    // filter.
    QVERIFY(!firstWeak.isNull());

    device.setEventFilter({});
    QVERIFY(firstWeak.isNull());
    // The removed filter would have deferred this event, so going online at once shows it is no
    // longer consulted.
    feed(device, 1);
    QVERIFY(device.isOnline());
}

QTEST_GUILESS_MAIN(tst_DeviceEventFilter)
#include "tst_deviceeventfilter.moc"
