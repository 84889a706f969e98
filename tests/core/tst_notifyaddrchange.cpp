/*
 * Feeds NotifyAddrChange with interface lists under the test's control and checks the addrChange
 * signals it sends. The watcher takes its first snapshot when constructed, so a test fills the
 * list with the starting state first, changes it afterwards and calls routine to compare the two.
 * Most tests use an interval too long to fire, which leaves routine as the only source of polls.
 * One test relies on the timer instead, and the last uses the machine's real interfaces.
 */
#include "core/notifyaddrchange.h"

#include <QSignalSpy>
#include <QTest>

using State = NotifyAddrChange::InterfaceState;
using States = QList<State>;

Q_DECLARE_METATYPE(States)

namespace {

State iface(const QString &name, bool running, const QStringList &addresses)
{
    State s;
    s.name = name;
    s.humanReadableName = name;
    s.running = running;
    for (const QString &a : addresses)
        s.addresses.append(QHostAddress(a));
    return s;
}

// The list the next poll sees; the test sets it between polls.
class FakeInterfaces final : public NotifyAddrChange::InterfaceProvider
{
public:
    explicit FakeInterfaces(States *current)
        : _current(current)
    {
    }
    QList<State> allInterfaces() override { return *_current; }

private:
    States *_current;
};

// Null and empty strings compare equal in Qt, so null is made visible as text. Without this the
// expected lists could not tell "no address yet" from "not running".
QString shown(const QString &text)
{
    return text.isNull() ? QStringLiteral("<null>") : text;
}

// Turns each recorded signal into "old -> new", using its second and third arguments.
QStringList changes(const QSignalSpy &spy)
{
    QStringList result;
    for (const QList<QVariant> &args : spy)
        result.append(shown(args.at(1).toString()) + QStringLiteral(" -> ") + shown(args.at(2).toString()));
    return result;
}

// One hour in milliseconds, so the timer does not add a poll of its own during a test.
constexpr int kNoPolling = 3600 * 1000;

} // namespace

class tst_NotifyAddrChange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void poll_data()
    {
        QTest::addColumn<States>("before");
        QTest::addColumn<States>("after");
        QTest::addColumn<QStringList>("expected");
        const QString a = QStringLiteral("10.0.0.5");
        const QString b = QStringLiteral("192.168.1.20");

        // A running interface without an address counts as null, while one that is not running
        // counts as empty. That is why the old side is "<null>" here but blank in the row where
        // the interface starts running.
        QTest::newRow("first address: old is null")
            << States{iface("eth0", true, {})} << States{iface("eth0", true, {a})}
            << QStringList{"<null> -> 10.0.0.5"};
        QTest::newRow("stops running but keeps its address: new is empty")
            << States{iface("eth0", true, {a})} << States{iface("eth0", false, {a})}
            << QStringList{"10.0.0.5 -> "};
        QTest::newRow("starts running: old is empty")
            << States{iface("eth0", false, {a})} << States{iface("eth0", true, {a})}
            << QStringList{" -> 10.0.0.5"};
        QTest::newRow("several addresses: the last stands for the interface")
            << States{iface("eth0", true, {b})} << States{iface("eth0", true, {"10.0.0.5", "10.0.0.6", "fe80::1"})}
            << QStringList{"192.168.1.20 -> 10.0.0.6"};
        // An interface found in just one of the two lists has nothing to be compared with, so
        // neither its arrival nor its removal is reported.
        QTest::newRow("added interface is silent")
            << States{iface("eth0", true, {a})} << States{iface("eth0", true, {a}), iface("eth1", true, {b})}
            << QStringList{};
        QTest::newRow("removed interface is silent")
            << States{iface("eth0", true, {a}), iface("eth1", true, {b})} << States{iface("eth1", true, {b})}
            << QStringList{};
        QTest::newRow("down without ever having an address: null equals empty")
            << States{iface("eth0", true, {})} << States{iface("eth0", false, {})} << QStringList{};
        QTest::newRow("IPv6 changes alone are silent")
            << States{iface("eth0", true, {"fe80::1"})} << States{iface("eth0", true, {"fe80::2"})} << QStringList{};
        // The second list names eth1 first, so its change is reported first even though eth0 led
        // the earlier list.
        QTest::newRow("two changes, in the order of the current list")
            << States{iface("eth0", true, {a}), iface("eth1", true, {b})}
            << States{iface("eth1", true, {"192.168.1.21"}), iface("eth0", true, {"10.0.0.9"})}
            << QStringList{"192.168.1.20 -> 192.168.1.21", "10.0.0.5 -> 10.0.0.9"};
    }

    void poll()
    {
        QFETCH(States, before);
        QFETCH(States, after);
        QFETCH(QStringList, expected);
        States current = before;
        NotifyAddrChange watcher(std::make_unique<FakeInterfaces>(&current), kNoPolling);
        QSignalSpy spy(&watcher, &NotifyAddrChange::addrChange);
        // The watcher already holds the "before" list, and this assignment is what the next poll
        // finds.
        current = after;
        watcher.routine();
        QCOMPARE(changes(spy), expected);
        // Once seen, a change is not reported again.
        spy.clear();
        watcher.routine();
        QCOMPARE(changes(spy), QStringList());
    }

    void snapshotMovesOnlyAfterAChange()
    {
        States current{iface("eth0", true, {"10.0.0.1"})};
        NotifyAddrChange watcher(std::make_unique<FakeInterfaces>(&current), kNoPolling);
        QSignalSpy spy(&watcher, &NotifyAddrChange::addrChange);

        current = {iface("eth0", true, {"10.0.0.1"}), iface("eth1", true, {"10.1.0.1"})};
        watcher.routine();
        current = {iface("eth0", true, {"10.0.0.1"}), iface("eth1", true, {"10.1.0.2"})};
        watcher.routine();
        QCOMPARE(changes(spy), QStringList());

        // eth0's change refreshes the snapshot, which then holds eth1 as well.
        current = {iface("eth0", true, {"10.0.0.2"}), iface("eth1", true, {"10.1.0.2"})};
        watcher.routine();
        current = {iface("eth0", true, {"10.0.0.2"}), iface("eth1", true, {"10.1.0.3"})};
        watcher.routine();
        QCOMPARE(changes(spy), QStringList({"10.0.0.1 -> 10.0.0.2", "10.1.0.2 -> 10.1.0.3"}));
    }

    void hostAddresses()
    {
        States current{iface("lo", true, {"127.0.0.1", "::1"}),
                       iface("eth0", true, {"10.169.0.1", "169.254.3.4", "169.1.2.3", "fe80::5"}),
                       iface("eth1", false, {"10.0.0.9"}), iface("wlan0", true, {"192.168.1.20"})};
        NotifyAddrChange watcher(std::make_unique<FakeInterfaces>(&current), kNoPolling);
        QCOMPARE(watcher.ipAddresses(),
                 QStringList({"10.169.0.1", "169.1.2.3", "192.168.1.20"}));

        // Listeners read the list from their slot and already see the new one.
        QStringList seenInSlot;
        connect(&watcher, &NotifyAddrChange::addrChange, this,
                [&] { seenInSlot = watcher.ipAddresses(); });
        // Index 3 is wlan0, the last entry of the list above.
        current[3] = iface("wlan0", true, {"192.168.1.30"});
        watcher.routine();
        QCOMPARE(seenInSlot, QStringList({"10.169.0.1", "169.1.2.3", "192.168.1.30"}));
    }

    void pollsOnItsOwnTimer()
    {
        States current{iface("eth0", true, {})};
        NotifyAddrChange watcher(std::make_unique<FakeInterfaces>(&current), 10);
        QSignalSpy spy(&watcher, &NotifyAddrChange::addrChange);
        // The timer needs the event loop, which first runs inside wait, so the new address is in
        // place before the first poll despite the 10 ms interval.
        current = {iface("eth0", true, {"10.0.0.7"})};
        QVERIFY(spy.wait(2000));
        QCOMPARE(changes(spy), QStringList({"<null> -> 10.0.0.7"}));
    }

    void systemInterfaces()
    {
        // Without a provider the watcher reads the system's own interfaces. Their addresses are
        // unknown here, so the test checks only that loopback is left out and that two readings in
        // a row show no change.
        NotifyAddrChange watcher(nullptr, kNoPolling);
        QVERIFY(!watcher.ipAddresses().contains(QStringLiteral("127.0.0.1")));
        QSignalSpy spy(&watcher, &NotifyAddrChange::addrChange);
        watcher.routine();
        QCOMPARE(spy.size(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_NotifyAddrChange)
#include "tst_notifyaddrchange.moc"
