/*
 * Checks how a device without an id receives a placeholder such as "Device 1", and how such
 * numbers are reserved, shared and given back. FakeDevice passes its id and its held number to
 * PlaceholderNumbers::update(), which may change both, and releases the number when destroyed. The
 * numbers in use are shared by the whole process, so a test that expects "Device 1" relies on the
 * earlier ones having released theirs.
 */
#include "device/placeholdernumbers.h"

#include <QTest>

namespace {

// One device's id and held number, given back at the end of the test as a device would.
struct FakeDevice
{
    QString id;
    // -1 means that no number is held; the destructor passes it to release() as it is.
    int held = -1;

    FakeDevice() = default;
    explicit FakeDevice(const QString &text) : id(text) {}
    // A copy would carry the same held number and release it a second time.
    FakeDevice(const FakeDevice &) = delete;
    FakeDevice &operator=(const FakeDevice &) = delete;
    ~FakeDevice() { PlaceholderNumbers::release(held); }

    void update() { PlaceholderNumbers::update(id, held); }
};

} // namespace

class tst_PlaceholderNumbers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void smallestFreeNumberIsReused()
    {
        FakeDevice first, third;
        // Held by pointer so that it can be destroyed while the first and third devices keep their
        // numbers.
        auto second = std::make_unique<FakeDevice>();
        first.update();
        second->update();
        third.update();
        QCOMPARE(first.id, QStringLiteral("Device 1"));
        QCOMPARE(second->id, QStringLiteral("Device 2"));
        QCOMPARE(third.id, QStringLiteral("Device 3"));
        QCOMPARE(third.held, 3);

        second.reset();
        FakeDevice fourth;
        fourth.update();
        QCOMPARE(fourth.id, QStringLiteral("Device 2"));

        // A second update with the device's own placeholder keeps number 2 instead of moving on to
        // a free one.
        fourth.update();
        QCOMPARE(fourth.id, QStringLiteral("Device 2"));
        QCOMPARE(fourth.held, 2);
    }

    void idChanges_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("held");
        QTest::newRow("placeholder text reserves its number") << "Device 7" << 7;
        QTest::newRow("extra blanks skipped") << "Device   12 x" << 12;
        QTest::newRow("any word starting with D") << "Dev 30" << 30;
        QTest::newRow("highest number") << "Device 8191" << 8191;
        // 8191 is the last number that can be held. From 8192 on the text stays as the id but
        // reserves nothing.
        QTest::newRow("beyond the table") << "Device 8192" << -1;
        QTest::newRow("zero") << "Device 0" << -1;
        QTest::newRow("not decimal") << "Device 7a" << -1;
        QTest::newRow("signed") << "Device +7" << -1;
        QTest::newRow("huge") << "Device 99999999999" << -1;
        QTest::newRow("one word") << "Device7" << -1;
        QTest::newRow("real id") << "A1B2C3" << -1;
        QTest::newRow("lower-case d is a real id") << "device 7" << -1;
    }

    // A device that held a number changes its id; the old number is given back in every case.
    void idChanges()
    {
        QFETCH(QString, id);
        QFETCH(int, held);
        FakeDevice device;
        device.update();
        // The empty id got this number from update(). With nothing else held it is 1, which no row
        // reserves, so the last check below can expect it to be free.
        const int placeholder = device.held;
        QVERIFY(PlaceholderNumbers::isInUse(placeholder));

        device.id = id;
        device.update();
        QCOMPARE(device.id, id);
        QCOMPARE(device.held, held);
        if (held > 0)
            QVERIFY(PlaceholderNumbers::isInUse(held));
        QVERIFY(!PlaceholderNumbers::isInUse(placeholder));
    }

    void reservedNumbersAreSkipped()
    {
        FakeDevice typed(QStringLiteral("Device 1"));
        typed.update();
        FakeDevice fresh;
        fresh.update();
        QCOMPARE(fresh.id, QStringLiteral("Device 2"));
    }

    // The same placeholder typed for two devices: the number stays taken while either holds it.
    void sharedNumberStaysTaken()
    {
        auto a = std::make_unique<FakeDevice>(QStringLiteral("Device 1"));
        FakeDevice b(QStringLiteral("Device 1"));
        a->update();
        b.update();
        a.reset();
        QVERIFY(PlaceholderNumbers::isInUse(1));
        FakeDevice fresh;
        fresh.update();
        QCOMPARE(fresh.id, QStringLiteral("Device 2"));
    }

    void emptyIdWhileHoldingGivesBack()
    {
        FakeDevice device;
        device.update();
        const int n = device.held;
        // An empty id gets a new placeholder only when no number is held. Here the update gives
        // the number back and leaves the id empty.
        device.id.clear();
        device.update();
        QCOMPARE(device.held, -1);
        QCOMPARE(device.id, QString());
        QVERIFY(!PlaceholderNumbers::isInUse(n));
    }
};

QTEST_GUILESS_MAIN(tst_PlaceholderNumbers)
#include "tst_placeholdernumbers.moc"
