/*
 * Replays short scripts of device adds, removals and ID changes on a ScriptedDeviceManager and
 * checks the duplicate lists that _DupHandler keeps for each device. A data row gives the steps
 * and the forward lists expected at the end. sequence() runs one step at a time, checks forward
 * against reverse lists after each, and compares the final text once. The last test calls
 * _DupHandler directly with a device that was made but not listed, so that only its hand-filled
 * list is in play.
 */
#include <QTest>

#include "device/routines/interactivecmdroutinehandler.h"
#include "device/support/socketthreadsettle.h"
#include "devicemanager/duphandler.h"
#include "support/scripteddevicemanager.h"

namespace {

using Info = Device::DeviceInfo;

// Keeps the order of the list, so the order of duplicates is part of what the rows compare. The
// pointer serves only as a map key; one that is no longer in the map shows as "?".
QString namesOf(const QList<Device *> &list, const QMap<Device *, QString> &names)
{
    QStringList found;
    for (Device *device : list)
        found.append(names.value(device, QStringLiteral("?")));
    return found.join(QLatin1Char(','));
}

} // namespace

// The duplicate records over a sequence of adds, removals and ID changes: after every step no
// list names a departed device and forward and reverse lists agree.
class tst_DupHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { DeviceRoutineHandler::instance()->setPeriodOverride(200); }
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    void sequence_data();
    void sequence();
    void placeholderIdLeavesTheRecordsAlone();
};

void tst_DupHandler::sequence_data()
{
    // The expected text follows the manager's device order: "a: b:a" means that a has nothing
    // ahead of it and b has a.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("forward");

    // +a:X adds device a with ID X, -a removes it, a=Y changes its ID.
    QTest::newRow("a second device with a listed ID") << "+a:X +b:X" << "a: b:a";
    QTest::newRow("three with one ID") << "+a:X +b:X +c:X" << "a: b:a c:a,b";
    QTest::newRow("the middle one of three goes") << "+a:X +b:X +c:X -b" << "a: c:a";
    QTest::newRow("the newer goes, then the older") << "+a:X +b:X -b -a" << "";
    QTest::newRow("the older goes") << "+a:X +b:X -a" << "b:";
    // b stands before c in the manager but takes Y later, so b names c. Who held the ID first
    // decides, not the list order.
    QTest::newRow("an ID change moves the device to its new ID") << "+a:X +b:X +c:Y b=Y" << "a: b:c c:";
    QTest::newRow("the older changes its ID, then the newer goes") << "+a:X +b:X a=Y -b" << "a:";
    QTest::newRow("the older changes back to the shared ID") << "+a:X +b:X a=Y a=X" << "a:b b:";
    QTest::newRow("placeholder IDs are never duplicates") << "+a:D5 +b:D5" << "a: b:";
    QTest::newRow("a change to a placeholder ID leaves the lists") << "+a:X +b:X b=D7" << "a: b:";
    QTest::newRow("IDs differing in case differ") << "+a:X +b:x" << "a: b:";
}

void tst_DupHandler::sequence()
{
    QFETCH(QString, steps);
    QFETCH(QString, forward);
    ScriptedDeviceManager manager;
    QMap<QString, Device *> byName;
    QMap<Device *, QString> names;

    const QStringList tokens = steps.split(QLatin1Char(' '));
    for (const QString &step : tokens) {
        if (step.startsWith(QLatin1Char('+'))) {
            const QString name = step.mid(1, 1);
            const QString ip = QStringLiteral("127.0.46.%1").arg(name.at(0).unicode() - 'a' + 1);
            Device *device = manager.listDevice(ip, step.mid(3));
            byName.insert(name, device);
            names.insert(device, name);
        } else if (step.startsWith(QLatin1Char('-'))) {
            // The pointer leaves byName, the manager and names before the delete, so no later step
            // or lookup can reach the deleted device.
            Device *device = byName.take(step.mid(1));
            QVERIFY(manager.removeDevice(device));
            names.remove(device);
            delete device;
        } else {
            byName.value(step.left(1))->_commitInfo(Info::e_Device_ID, step.mid(2));
        }

        const QList<Device *> listed = manager.deviceList();
        for (Device *device : listed) {
            const QList<Device *> ahead = *_DupHandler::duplicateListOf(device);
            const QList<Device *> behind = *_DupHandler::reverseDuplicateListOf(device);
            for (Device *other : ahead) {
                // Membership is checked before the other device's own lists are asked for, since a
                // departed device must not be used as a key to them.
                QVERIFY2(listed.contains(other) && other != device, qPrintable(step));
                QVERIFY2(_DupHandler::reverseDuplicateListOf(other)->contains(device), qPrintable(step));
            }
            for (Device *other : behind) {
                QVERIFY2(listed.contains(other), qPrintable(step));
                QVERIFY2(_DupHandler::duplicateListOf(other)->contains(device), qPrintable(step));
            }
        }
    }

    QStringList result;
    for (Device *device : manager.deviceList())
        result.append(names.value(device) + QLatin1Char(':') + namesOf(*_DupHandler::duplicateListOf(device), names));
    QCOMPARE(result.join(QLatin1Char(' ')), forward);
}

void tst_DupHandler::placeholderIdLeavesTheRecordsAlone()
{
    ScriptedDeviceManager manager;
    Device *listed = manager.listDevice(QStringLiteral("127.0.46.1"), QStringLiteral("ZB-1"));
    Device *unidentified = manager.makeDevice(QStringLiteral("127.0.46.2"), QString());
    // An ID refusal puts the holders of the ID into the forward list of a device still unnamed.
    _DupHandler::duplicateListOf(unidentified)->append(listed);

    // The record pass must neither empty the hand-made forward list nor add to it. Only the
    // explicit clear below may take the entry out.
    _DupHandler::makeDupRecords(unidentified, manager.deviceList());
    QCOMPARE(*_DupHandler::duplicateListOf(unidentified), QList<Device *>({listed}));
    _DupHandler::clearDupRecords(unidentified);
    QVERIFY(_DupHandler::duplicateListOf(unidentified)->isEmpty());
}
QTEST_GUILESS_MAIN(tst_DupHandler)
#include "tst_duphandler.moc"
