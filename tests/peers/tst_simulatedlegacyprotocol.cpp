#include "peers/device/simulatedlegacyprotocol.h"

#include <QTest>

namespace {

using Fault = SimulatedDeviceState::Fault;

// A device-name set request in the text-items form the program sends.
QByteArray setName(const QByteArray &name)
{
    return SimulatedLegacyProtocol::datagram(58, 1, 0, char(name.size()) + name + '\0');
}

} // namespace

// The fault switch of the simulated device: a chosen request is answered with the failure
// status and changes nothing, or is not answered at all; the other requests go on as before.
class tst_SimulatedLegacyProtocol : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void faultSwitch_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("nameAfter");
        QTest::newRow("no fault: done, name changed")
            << int(Fault::None) << SimulatedLegacyProtocol::datagram(58, 1, 1) << QStringLiteral("Lab");
        QTest::newRow("failing: status 0, name kept")
            << int(Fault::Fail) << SimulatedLegacyProtocol::datagram(58, 1, 0) << QStringLiteral("Room 1");
        QTest::newRow("silent: no reply, name kept") << int(Fault::Silent) << QByteArray() << QStringLiteral("Room 1");
    }
    void faultSwitch()
    {
        QFETCH(int, fault);
        QFETCH(QByteArray, reply);
        QFETCH(QString, nameAfter);
        SimulatedDeviceState state;
        state.setFault(58, 1, Fault(fault));
        QCOMPARE(SimulatedLegacyProtocol::answer(state, setName("Lab")).reply, reply);
        QCOMPARE(state.deviceName, nameAfter);
        // The query of the same option is not switched.
        QVERIFY(!SimulatedLegacyProtocol::answer(state, SimulatedLegacyProtocol::datagram(58, 0, 0)).reply.isEmpty());
    }

    // The console resends the playlist start until it hears an answer, so a late answer brings
    // a second start while the synchronisation runs: it neither restarts the progress nor counts
    // as a synchronisation of its own. A start after the end begins a new one.
    void slideshowStartHeardAgainWhileRunning()
    {
        using SimulatedLegacyProtocol::answer;
        using SimulatedLegacyProtocol::datagram;
        const QByteArray start = datagram(63, 1, 0);
        const QByteArray query = datagram(63, 0, 0);
        const QByteArray first = datagram(63, 0, 0, "DOWNLOAD#[1/2] : a.jpg\n40%");
        SimulatedDeviceState state;
        QCOMPARE(answer(state, start).reply, datagram(63, 0, 0));
        QCOMPARE(answer(state, query).reply, first);
        QCOMPARE(answer(state, start).reply, datagram(63, 0, 0));
        QCOMPARE(state.slideshowStarts, 1);
        QCOMPARE(answer(state, query).reply, datagram(63, 0, 0, "DOWNLOAD#[2/2] : b.jpg\n90%"));
        QCOMPARE(answer(state, query).reply, datagram(63, 0, 0, "OK#"));
        QVERIFY(!state.slideshowRunning);

        QCOMPARE(answer(state, start).reply, datagram(63, 0, 0));
        QCOMPARE(state.slideshowStarts, 2);
        QCOMPARE(answer(state, query).reply, first);
    }
};

QTEST_GUILESS_MAIN(tst_SimulatedLegacyProtocol)
#include "tst_simulatedlegacyprotocol.moc"
