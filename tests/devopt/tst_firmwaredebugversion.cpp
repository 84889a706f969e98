/*
 * Checks how a lowered program version shapes the firmware requirement table, which is built once
 * on first use. The setup slot writes the setting before any lookup, and Qt Test then runs the
 * slots in declaration order within one process, so they share that single table. The data rows
 * query it through the gate function, the next slot looks at its raw entries, and the last slot
 * restores the built-in version to show that the table keeps its old content.
 */
#include "core/mysetting.h"
#include "core/textutils.h"
#include "devopt/firmwarerequirementtable.h"

#include <QTest>

using namespace DevOptDef;

// A program version lowered through "DebugVersion" before the table's first use empties the
// entries whose threshold lies above it; a change after that is not seen until a restart.
class tst_FirmwareDebugVersion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        MySetting::getInstance()->set(QStringLiteral("DebugVersion"), QStringLiteral("3.1.0"));
        QCOMPARE(getAppVersion(), QStringLiteral("3.1.0"));
    }

    void thresholdsAboveTheVersionEmptyTheirEntries_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("capability");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("supported");
        // Program version 3.1.0 lies below the threshold 3.1.4, so the entry is empty and even
        // 9.9.9 is refused. In the next row the threshold equals the version and counts as met.
        QTest::newRow("640/8 needs program 3.1.4") << 8 << 640 << QStringLiteral("9.9.9") << false;
        QTest::newRow("640/7 needs program 3.1.0") << 7 << 640 << QStringLiteral("1.0.0") << true;
        QTest::newRow("640/7 below its minimum") << 7 << 640 << QStringLiteral("0.9.9") << false;
        QTest::newRow("640/6 plain entry") << 6 << 640 << QStringLiteral("3.0.0") << true;
        QTest::newRow("640/6 plain entry below") << 6 << 640 << QStringLiteral("2.9.9") << false;
        QTest::newRow("640/2 needs program 3.0.4") << 2 << 640 << QStringLiteral("3.1.1") << true;
    }
    void thresholdsAboveTheVersionEmptyTheirEntries()
    {
        QFETCH(int, type);
        QFETCH(int, capability);
        QFETCH(QString, version);
        QFETCH(bool, supported);
        QCOMPARE(isSupportedByFirmware(type, version, capability), supported);
    }

    void emptiedEntriesStayPresent()
    {
        const FirmwareRequirementTable *table = firmwareRequirementTable();
        QCOMPARE(table->entries().size(), 675);
        QVERIFY(table->entries().contains(FirmwareRequirementTable::key(8, 640)));
        QVERIFY(table->minimumVersion(8, 640).isEmpty());
    }

    void laterChangeIsNotSeen()
    {
        // This lookup also makes sure the table exists under 3.1.0 when the slot is run on its
        // own; otherwise the change below would come first.
        QVERIFY(!isSupportedByFirmware(8, QStringLiteral("9.9.9"), FW_CAP_AES_PASSWORD));
        MySetting::getInstance()->set(QStringLiteral("DebugVersion"), QString());
        QCOMPARE(getAppVersion(), QStringLiteral("3.3.7.481"));
        // The threshold helper reads the version anew, the built table does not.
        QCOMPARE(versionIfAppVersionAtLeast(QStringLiteral("3.1.4"), QStringLiteral("1.0.0")), QStringLiteral("1.0.0"));
        QVERIFY(!isSupportedByFirmware(8, QStringLiteral("9.9.9"), FW_CAP_AES_PASSWORD));
    }
};

QTEST_GUILESS_MAIN(tst_FirmwareDebugVersion)
#include "tst_firmwaredebugversion.moc"
