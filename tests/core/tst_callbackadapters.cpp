/*
 * Checks the adapters that turn member functions, nested registrations and fixed behaviours into a
 * function pointer with a context pointer, the pair held by a Registration. Each test pairs an
 * adapter with a local object, calls the registration, and reads the effect from the return value
 * or from that object. The local must outlive the calls, because the registration is handed only
 * its address.
 */
#include "core/callbackadapters.h"

#include <QTest>
#include <QTimer>

using namespace CallbackAdapters;

namespace {

class Base
{
public:
    virtual ~Base() = default;
    virtual int kind() { return 1; }
};

class Derived final : public Base
{
public:
    int kind() override { return 2; }
};

struct Owner
{
    QList<bool> flags;
    Registration<void, int> nested;

    int add(int a, int b) { return a + b; }
    void setFlag(bool on) { flags.append(on); }
};

} // namespace

class tst_CallbackAdapters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void forwarders()
    {
        Owner owner;
        Registration<int, int, int> sum{&forward<&Owner::add>, &owner};
        QCOMPARE(sum.call(2, 3), 5);

        // A flag arriving as a wider integer reaches the member as bool.
        Registration<void, int> flag{&forward<&Owner::setFlag>, &owner};
        flag.call(0);
        flag.call(7);
        QCOMPARE(owner.flags, QList<bool>({false, true}));

        Derived derived;
        // The cast makes the context a Base pointer, matching the class the adapter is
        // instantiated for. The result 2 instead of 1 shows that the call still dispatches
        // virtually.
        Registration<int> kind{&forward<&Base::kind>, static_cast<Base *>(&derived)};
        QCOMPARE(kind.call(), 2);
    }

    void nullRegistrations()
    {
        Registration<int, int, int> none;
        QVERIFY(!none.isSet());
        QCOMPARE(none.call(2, 3), 0);

        // The nested pair is called only when it is set.
        Owner owner;
        Registration<void, int> outer{&forwardNested<&Owner::nested>, &owner};
        // owner.nested is still unset here, so the 1 must go nowhere; seen ends up with only 4 and
        // 5.
        outer.call(1);
        QList<int> seen;
        owner.nested = {&collect<int>, &seen};
        outer.call(4);
        outer.call(5);
        QCOMPARE(seen, QList<int>({4, 5}));
    }

    void fixedShapes()
    {
        Registration<void, int, QString> nothing{&empty<int, QString>, nullptr};
        nothing.call(1, QStringLiteral("x"));
        Registration<bool, int> predicate{&alwaysFalse<int>, nullptr};
        QCOMPARE(predicate.call(1), false);

        QStringList texts;
        // The argument type is a const reference while texts holds plain QString, so the adapter
        // has to work out the element type from the argument type.
        Registration<void, const QString &> collector{&collect<const QString &>, &texts};
        collector.call(QStringLiteral("a"));
        collector.call(QStringLiteral("b"));
        QCOMPARE(texts, QStringList({QStringLiteral("a"), QStringLiteral("b")}));

        // The progress pump lets queued work of the calling thread run.
        bool ran = false;
        QTimer::singleShot(0, this, [&ran] { ran = true; });
        Registration<void, int> pump{&pumpEvents<int>, nullptr};
        // Nothing else between the timer's start and the check runs the event loop, so ran can
        // turn true only through this call.
        pump.call(50);
        QVERIFY(ran);
    }
};

QTEST_GUILESS_MAIN(tst_CallbackAdapters)
#include "tst_callbackadapters.moc"
