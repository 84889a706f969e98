/*
 * Checks which commands a device of a given type and firmware is said to support, and the table
 * those answers rest on. The support cases go through DeviceVersionInfo, whose answer combines the
 * table with the command catalogue and, for some sub-operations, a capability; the counting test
 * looks at rows and entries directly. The shared table is built on first use and then kept, so the
 * racing test has to run before anything else asks for it. A separately constructed table shows
 * what a lower program version does to gated rows.
 */
#include "core/mysetting.h"
#include "legacy/cmdversiontable.h"
#include "legacy/deviceversioninfo.h"

#include <QSet>
#include <QTest>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

// Runs with the built-in program version, which meets every gate of the table.
class tst_CmdVersionTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Must stay the first test: it makes the first questions of the process, from eight threads.
    void racingFirstQuestionsBuildOneTable()
    {
        constexpr int threadCount = 8;
        // Holds every thread until all eight have arrived, so that the first questions fall as
        // close together as possible.
        std::latch start(threadCount);
        // Each thread writes only its own element and the main thread reads after the joins, so no
        // lock is needed.
        std::vector<const CmdVersionTable *> seen(threadCount, nullptr);
        std::vector<std::thread> threads;
        std::atomic<int> answers{0};
        for (int i = 0; i < threadCount; ++i) {
            threads.emplace_back([&, i] {
                start.arrive_and_wait();
                const DeviceVersionInfo info{QStringLiteral("2.2.0"), 1};
                answers += info.supportsCommand(10, 0);
                seen[static_cast<size_t>(i)] = CmdVersionTable::instance();
            });
        }
        for (std::thread &t : threads)
            t.join();
        QCOMPARE(answers.load(), threadCount);
        for (const CmdVersionTable *table : seen)
            QCOMPARE(table, CmdVersionTable::instance());
    }

    void builtTableCounts()
    {
        const QMap<int, QString> &entries = CmdVersionTable::instance()->entries();
        QCOMPARE(entries.size(), 700);
        int empty = 0, probe = 0, typeZero = 0, typeTen = 0;
        // Each comparison adds 0 or 1. The type is read back from the key as key / 1024, so type 0
        // owns the keys below 1024 and type 10 those from 10240 to 11263.
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            empty += it.value().isEmpty();
            probe += it.value() == QLatin1String("9.9.9");
            typeZero += it.key() < 1024;
            typeTen += it.key() / 1024 == 10;
        }
        // An empty minimum marks a gated row whose gate was not met; the built-in version meets
        // them all.
        QCOMPARE(empty, 0);
        QCOMPARE(probe, 36);
        QCOMPARE(typeZero, 36);
        QCOMPARE(typeTen, 0);

        // The rows as written: no key twice, and the gated ones counted after expansion.
        QSet<int> keys;
        int expanded = 0, gated = 0;
        for (const CmdVersionTable::Row &row : CmdVersionTable::rows()) {
            QVERIFY(row.firstType >= 0 && row.firstType <= row.lastType && row.lastType <= 26);
            for (int type = row.firstType; type <= row.lastType; ++type) {
                // The map cannot keep two rows under one key, so a duplicate would hide one of the
                // two minimums.
                QVERIFY2(!keys.contains(CmdVersionTable::key(type, row.command)), qPrintable(QString::number(row.command)));
                keys.insert(CmdVersionTable::key(type, row.command));
                ++expanded;
                gated += row.gate != nullptr;
            }
        }
        // Equal to the number of entries, so no row was lost on the way into the map; 700 - 421
        // leaves 279 plain ones.
        QCOMPARE(expanded, 700);
        QCOMPARE(gated, 421);
    }

    void supportsCommand_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("sub");
        QTest::addColumn<bool>("supported");
        // Asked with firmware 9.9.9, so that the refusal comes from the id and not from a minimum
        // version.
        QTest::newRow("id 640 out of range") << 1 << "9.9.9" << 640 << 0 << false;
        QTest::newRow("id 1000 out of range") << 1 << "9.9.9" << 1000 << 0 << false;
        QTest::newRow("negative id") << 0 << "9.9.9" << -1 << 0 << false;
        QTest::newRow("id the catalogue does not know") << 1 << "9.9.9" << 20 << 0 << false;
        // Without rows for a command the catalogue alone decides, even with empty firmware; 20
        // above fails because the catalogue lacks it.
        QTest::newRow("catalogue command without rows") << 10 << "" << 58 << 0 << true;
        QTest::newRow("extended id without rows") << 3 << "1.0.0" << 517 << 0 << true;
        QTest::newRow("extended id 600 without rows") << 0 << "" << 600 << 0 << true;
        QTest::newRow("81 on type 1 at exactly 2.4.0") << 1 << "2.4.0" << 81 << 0 << true;
        QTest::newRow("81 on type 1 above 2.4.0") << 1 << "2.4.1" << 81 << 0 << false;
        QTest::newRow("81 on type 1 below 2.4.0") << 1 << "2.3.0" << 81 << 0 << false;
        QTest::newRow("81 compares text, not versions") << 1 << "2.4.0.0" << 81 << 0 << false;
        QTest::newRow("81 on another type") << 2 << "2.4.0" << 81 << 0 << false;
        QTest::newRow("10 at its minimum") << 1 << "2.2.0" << 10 << 0 << true;
        // As text 2.10.0 would sort before 2.2.0; part by part 10 is more than 2.
        QTest::newRow("10 compares parts numerically") << 1 << "2.10.0" << 10 << 0 << true;
        QTest::newRow("10 below its minimum") << 1 << "2.1.9" << 10 << 0 << false;
        // Once other types have rows for a command, a type without one is refused, unlike 58 on
        // this same type.
        QTest::newRow("10 on type 10, which has no rows") << 10 << "5.0.0" << 10 << 0 << false;
        QTest::newRow("10 on type 0 below 9.9.9") << 0 << "5.0.0" << 10 << 0 << false;
        QTest::newRow("10 on type 0 at 9.9.9") << 0 << "9.9.9" << 10 << 0 << true;
        QTest::newRow("10 on an unknown type number") << 27 << "9.9.9" << 10 << 0 << false;
        QTest::newRow("61 only has its type-0 row") << 5 << "4.3.0" << 61 << 0 << false;
        QTest::newRow("33 gated row on type 13") << 13 << "1.0.0" << 33 << 0 << true;
        QTest::newRow("51 on type 25 below 6.0.9") << 25 << "4.3.0" << 51 << 0 << false;
        QTest::newRow("51 on type 25 at 6.0.9") << 25 << "6.0.9" << 51 << 0 << true;
        QTest::newRow("51 on type 26, no row") << 26 << "9.9.9" << 51 << 0 << false;
        QTest::newRow("missing part counts as 0") << 5 << "4.2" << 53 << 0 << true;
        QTest::newRow("empty firmware, listed command") << 2 << "" << 10 << 0 << false;
        QTest::newRow("91/2 needs the agreement capability") << 8 << "4.0.0" << 91 << 2 << false;
        QTest::newRow("91/3 needs the agreement capability") << 8 << "4.0.0" << 91 << 3 << false;
        QTest::newRow("91/0 needs no capability") << 8 << "4.0.0" << 91 << 0 << true;
        // Sub-operation -1 asks about the command as a whole, so the capability that 2 and 3 need
        // is left out.
        QTest::newRow("91 as a whole needs no capability") << 8 << "4.0.0" << 91 << -1 << true;
        QTest::newRow("91/2 below the minimum") << 8 << "3.9.9" << 91 << 2 << false;
        QTest::newRow("91/2 where the capability is granted") << 0 << "9.9.9" << 91 << 2 << true;
        QTest::newRow("103/102 needs the RFID capability") << 1 << "1.0.0" << 103 << 102 << false;
        QTest::newRow("103/103 needs the RFID capability") << 1 << "1.0.0" << 103 << 103 << false;
        QTest::newRow("103/100 needs no capability") << 1 << "1.0.0" << 103 << 100 << true;
        QTest::newRow("39 as a whole, keep-alive question") << 20 << "4.1.0" << 39 << -1 << true;
        QTest::newRow("extended 516 gated row") << 2 << "3.1.1" << 516 << 0 << true;
        QTest::newRow("extended 513 below its minimum") << 1 << "2.2.9" << 513 << 0 << false;
    }
    void supportsCommand()
    {
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(int, command);
        QFETCH(int, sub);
        QFETCH(bool, supported);
        const DeviceVersionInfo info{firmware, type};
        QCOMPARE(info.supportsCommand(command, sub), supported);
    }

    // Gates are judged once, against the program version of the moment the table is filled.
    void lowProgramVersionEmptiesGatedRows()
    {
        MySetting::getInstance()->set(QStringLiteral("DebugVersion"), QStringLiteral("3.3.1"));
        const CmdVersionTable lowered;
        // Put back before the first check, because a failing QCOMPARE leaves the function at once
        // and would keep the lowered version for whatever runs next.
        MySetting::getInstance()->set(QStringLiteral("DebugVersion"), QString());

        QCOMPARE(lowered.entries().size(), 700);
        // A missed gate keeps the key but empties its minimum, which is why the size stays 700
        // while hasEntry says no.
        QVERIFY(lowered.entries().contains(CmdVersionTable::key(13, 33)));
        QVERIFY(lowered.minVersion(13, 33).isEmpty());
        QVERIFY(!lowered.hasEntry(CmdVersionTable::key(13, 33)));
        QCOMPARE(lowered.minVersion(22, 33), QStringLiteral("1.0.0")); // gate 3.1.2 met
        QCOMPARE(lowered.minVersion(2, 33), QStringLiteral("3.1.0")); // plain row
        QCOMPARE(lowered.minVersion(19, 39), QStringLiteral("4.3.0")); // gate 3.3.0 met
        // The process-wide table keeps what it was built with.
        QCOMPARE(CmdVersionTable::instance()->minVersion(13, 33), QStringLiteral("1.0.0"));
    }
};

QTEST_GUILESS_MAIN(tst_CmdVersionTable)
#include "tst_cmdversiontable.moc"
