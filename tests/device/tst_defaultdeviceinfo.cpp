/*
 * Checks the rules of a DefaultDeviceInfo record through its public calls: starting values, edits
 * with commit and rollback, cloning and dumping. Texts fall into two groups. Tracked ones compare
 * against a committed value and can be rolled back, while the others take a new text at once and
 * never count as modified. Test slots build their own records, so they can run in any order; the
 * message buffer is the one thing kept at file level, and the dump test clears it before use.
 */
#include "device/defaultdeviceinfo.h"

#include <QScopedPointer>
#include <QTest>

namespace {

// Kept at file level because a Qt message handler is a plain function pointer and gets no context
// argument through which it could reach a test object.
QStringList capturedLines;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedLines << message;
}

} // namespace

class tst_DefaultDeviceInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        DefaultDeviceInfo info;
        QCOMPARE(info.count(), 28);
        QCOMPARE(info.value(DeviceInfo::e_Device_WifiMode), QStringLiteral("0"));
        QCOMPARE(info.value(DeviceInfo::e_Device_UserNumber), QStringLiteral("0"));
        QCOMPARE(info.value(DeviceInfo::e_Device_DisplayLanguage), QStringLiteral("0"));
        QVERIFY(!info.flag(DeviceInfo::e_Device_Online));
        QVERIFY(info.flag(DeviceInfo::e_Device_Awake));
        QVERIFY(!info.flag(DeviceInfo::e_Device_Alert));
        QCOMPARE(info.value(DeviceInfo::e_Device_IP), QString());
        // Index -1 asks about the record as a whole: true as soon as one tracked entry differs
        // from its committed text.
        QVERIFY(!info.isModified(-1));
        QVERIFY(!info.device());
        QVERIFY(!info.userData(7).isValid());
    }

    // Each row sets a new text at one index, then an empty one, then rolls back.
    void indexRules_data()
    {
        // A tracked text counts as modified and rolls back; a required one refuses an empty text
        // and keeps the old. The initial text is what rollback must bring back, so it is compared
        // for tracked rows only: row 4 starts at "0" but ends empty, since its emptied text is not
        // restored.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("tracked");
        QTest::addColumn<bool>("required");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("initial");
        QTest::newRow("0 IP") << 0 << true << true << true << "";
        QTest::newRow("1 unused still stores") << 1 << false << false << false << "";
        QTest::newRow("2 ID") << 2 << true << true << false << "";
        QTest::newRow("3 DeviceName") << 3 << true << true << false << "";
        QTest::newRow("4 WifiMode") << 4 << false << false << false << "0";
        QTest::newRow("5 Ssid") << 5 << false << false << false << "";
        QTest::newRow("13 FirmwareName") << 13 << false << false << false << "";
        QTest::newRow("15 Description") << 15 << true << false << true << "";
        QTest::newRow("16 UserNumber") << 16 << false << false << false << "0";
        QTest::newRow("19 Group") << 19 << true << false << true << "";
        QTest::newRow("20 ZpLiveHub") << 20 << true << false << true << "";
        QTest::newRow("21 ZpLiveGroupId") << 21 << false << false << false << "";
        QTest::newRow("22 PasswordData") << 22 << false << false << false << "";
        QTest::newRow("23 EntryID") << 23 << true << true << false << "";
        QTest::newRow("27 unused") << 27 << false << false << false << "";
    }

    void indexRules()
    {
        QFETCH(int, index);
        QFETCH(bool, tracked);
        QFETCH(bool, required);
        QFETCH(bool, editable);
        QFETCH(QString, initial);
        DefaultDeviceInfo info;
        QCOMPARE(info.isTracked(index), tracked);
        QCOMPARE(info.isEditable(index), editable);

        info.setValue(index, QStringLiteral("first"));
        QCOMPARE(info.value(index), QStringLiteral("first"));
        QCOMPARE(info.isModified(index), tracked);
        QCOMPARE(info.isModified(-1), tracked);

        // Row 0 is required and stays at "first"; row 15 is tracked but not required and becomes
        // empty.
        info.setValue(index, QString());
        QCOMPARE(info.value(index), required ? QStringLiteral("first") : QString());

        info.rollback();
        QCOMPARE(info.value(index), tracked ? initial : QString());
        QVERIFY(!info.isModified(index));
        QVERIFY(!info.isModified(-1));

        // The commit makes "second" the new baseline, so the rollback after it has nothing to
        // undo. Untracked rows keep the text either way.
        info.setValue(index, QStringLiteral("second"));
        info.commit();
        QVERIFY(!info.isModified(-1));
        info.rollback();
        QCOMPARE(info.value(index), QStringLiteral("second"));
    }

    void outOfRange_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("below") << -1;
        // Valid indexes run from 0 to 27, so 28 is the first one past the end.
        QTest::newRow("count") << 28;
        QTest::newRow("far above") << 1000;
    }

    void outOfRange()
    {
        QFETCH(int, index);
        DefaultDeviceInfo info;
        // Both writes must be dropped without a trace: reads at the same index give the empty
        // defaults, and the record stays unmodified.
        info.setValue(index, QStringLiteral("x"));
        info.setFlag(index, true);
        QCOMPARE(info.value(index), QString());
        QVERIFY(!info.flag(index));
        QVERIFY(!info.isTracked(index));
        QVERIFY(!info.isEditable(index));
        QVERIFY(!info.isModified(-1));
        if (index >= 0)
            QVERIFY(!info.isModified(index));
    }

    // Two held-back edits and a reported value: rollback drops only the edits.
    void rollbackKeepsReportedValues()
    {
        DefaultDeviceInfo info;
        // Commits "old" as the baseline that the later edits are measured against.
        info.setValue(DeviceInfo::e_Device_Description, QStringLiteral("old"));
        info.commit();
        info.setValue(DeviceInfo::e_Device_Description, QStringLiteral("new"));
        info.setValue(DeviceInfo::e_Device_Group, QStringLiteral("A | B"));
        info.setValue(DeviceInfo::e_Device_Ssid, QStringLiteral("Office"));
        info.setFlag(DeviceInfo::e_Device_Online, true);
        QVERIFY(info.isModified(-1));
        QVERIFY(!info.isModified(DeviceInfo::e_Device_Ssid));

        // Group was never committed with a text, so emptying it returns it to its baseline and
        // leaves the description as the sole change.
        info.setValue(DeviceInfo::e_Device_Group, QString());
        QVERIFY2(info.isModified(-1), "the description is still changed");
        // Modified means different from the committed text, not touched since the commit: typing
        // "old" again clears the state without a rollback.
        info.setValue(DeviceInfo::e_Device_Description, QStringLiteral("old"));
        QVERIFY2(!info.isModified(-1), "every edit is back at its committed value");

        info.setValue(DeviceInfo::e_Device_Description, QStringLiteral("new"));
        info.rollback();
        QCOMPARE(info.value(DeviceInfo::e_Device_Description), QStringLiteral("old"));
        QCOMPARE(info.value(DeviceInfo::e_Device_Ssid), QStringLiteral("Office"));
        QVERIFY(info.flag(DeviceInfo::e_Device_Online));
        QCOMPARE(info.value(DeviceInfo::e_Device_Online), QStringLiteral("true"));
    }

    void cloneCopiesEntriesOnly()
    {
        DefaultDeviceInfo source;
        int owner = 0;
        // The int is no Device, so this pointer may be stored and compared but must not be
        // dereferenced. The test only needs it to be non-null, to show that the clone does not
        // take it over.
        source.attach(reinterpret_cast<Device *>(&owner));
        source.setValue(DeviceInfo::e_Device_IP, QStringLiteral("127.0.0.9"));
        source.setValue(DeviceInfo::e_Device_ID, QStringLiteral("A100"));
        // Leaves the source unmodified, so the modified IP found in the copy below can only come
        // from cloning.
        source.commit();
        source.setValue(DeviceInfo::e_Device_Ssid, QStringLiteral("Office"));
        source.setFlag(DeviceInfo::e_Device_Online, true);
        source.setFlag(DeviceInfo::e_Device_Awake, false);
        source.setUserData(5, QStringLiteral("row"));

        // The caller owns the clone, hence the scoped pointer.
        QScopedPointer<DeviceInfo> copy(source.clone());
        for (int i = 0; i < source.count(); ++i)
            QCOMPARE(copy->value(i), source.value(i));
        QVERIFY(copy->flag(DeviceInfo::e_Device_Online));
        QVERIFY(!copy->flag(DeviceInfo::e_Device_Awake));
        QVERIFY(!copy->device());
        QVERIFY(!copy->userData(5).isValid());
        QVERIFY2(copy->isModified(DeviceInfo::e_Device_IP), "copied tracked entries are not committed");
        QVERIFY2(!copy->isModified(DeviceInfo::e_Device_Description), "an empty entry is no change");

        copy->setValue(DeviceInfo::e_Device_IP, QStringLiteral("127.0.0.10"));
        QCOMPARE(source.value(DeviceInfo::e_Device_IP), QStringLiteral("127.0.0.9"));

        // The temporary record is gone after this statement, so the clone must stand on its own.
        // Its "0" defaults sit at untracked indexes and therefore do not mark it as modified.
        QScopedPointer<DeviceInfo> fresh(DefaultDeviceInfo().clone());
        QVERIFY2(!fresh->isModified(-1), "a record without tracked texts clones unmodified");
    }

    void dumpHidesPassword()
    {
        DefaultDeviceInfo info;
        info.setValue(DeviceInfo::e_Device_PasswordData, QStringLiteral("pw-1234"));
        info.setValue(DeviceInfo::e_Device_Name, QStringLiteral("Room 4"));
        capturedLines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        info.dump();
        // Restored before the checks, because a failing QCOMPARE returns from the function at once
        // and would leave the capturing handler installed for later tests.
        qInstallMessageHandler(previous);
        // One line is expected per index, so the password entry still gets its line, only without
        // the text.
        QCOMPARE(capturedLines.size(), info.count());
        const QString all = capturedLines.join(QLatin1Char('\n'));
        QVERIFY(all.contains(QStringLiteral("Room 4")));
        QVERIFY(!all.contains(QStringLiteral("pw-1234")));
    }
};

QTEST_GUILESS_MAIN(tst_DefaultDeviceInfo)
#include "tst_defaultdeviceinfo.moc"
