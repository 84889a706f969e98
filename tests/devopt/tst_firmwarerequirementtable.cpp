/*
 * Tests the firmware requirement table and the gate that answers from it, down to the source rows
 * it is expanded from. The first slot lets eight threads race to the lazy build; the others share
 * the resulting table and only read it. Totals guard the data as a whole, while the gate rows pin
 * the version comparison and the answer for types and codes without an entry. Adding or removing a
 * row in the data means adjusting the totals here.
 */
#include "devopt/firmwarerequirementtable.h"
#include "devopt/tables/builtintables.h"

#include <QSet>
#include <QTest>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

using namespace DevOptDef;

// Runs with the built-in program version, which meets every threshold of the table.
class tst_FirmwareRequirementTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Must stay the first test: it makes the first calls of the process, from eight threads.
    void racingFirstCallsBuildOneTable()
    {
        constexpr int threadCount = 8;
        // The count must equal the number of threads: each arrives once, and the eighth arrival
        // releases them all together. With a larger count they would wait for ever.
        std::latch start(threadCount);
        std::vector<const FirmwareRequirementTable *> seen(threadCount, nullptr);
        std::vector<std::thread> threads;
        std::atomic<int> answers{0};
        for (int i = 0; i < threadCount; ++i) {
            // The index is captured by value because the loop changes it while the threads run.
            threads.emplace_back([&, i] {
                start.arrive_and_wait();
                // Threads 1, 3, 5 and 7 enter through the gate and the even ones go straight to
                // the accessor, so both routes compete for the build and four true answers are
                // expected.
                if (i % 2)
                    answers += isSupportedByFirmware(8, QStringLiteral("4.1.0"), FW_CAP_HOME_SCREEN_CONFIG);
                // Each thread writes its own element of a vector that is not resized, so no lock
                // is needed.
                seen[static_cast<size_t>(i)] = firmwareRequirementTable();
            });
        }
        // Joining comes before the checks: a failing QCOMPARE returns from the slot, and
        // destroying a joinable std::thread terminates the process.
        for (std::thread &t : threads)
            t.join();
        QCOMPARE(answers.load(), threadCount / 2);
        for (const FirmwareRequirementTable *table : seen)
            QCOMPARE(table, firmwareRequirementTable());
        QCOMPARE(firmwareRequirementTable()->entries().size(), 675);
    }

    void builtTableCounts()
    {
        const QMap<int, QString> &entries = firmwareRequirementTable()->entries();
        QCOMPARE(entries.size(), 675);
        int empty = 0, probe = 0;
        for (const QString &minimum : entries) {
            empty += minimum.isEmpty();
            probe += minimum == QLatin1String("9.9.9");
        }
        QCOMPARE(empty, 0);
        // These are the entries of type 0: codes 640 to 690 make 51, less the eight without a row,
        // which the next slot checks one by one.
        QCOMPARE(probe, 43);

        // The rows as written: no key twice, and the conditional ones counted before expansion.
        QSet<int> keys;
        int expanded = 0, conditional = 0;
        for (const auto &row : __DevDefTables::firmwareRequirementRows()) {
            QVERIFY(row.firstType >= 0 && row.firstType <= row.lastType && row.lastType <= 26);
            for (int type = row.firstType; type <= row.lastType; ++type) {
                // Expansion gives one key per type, so a row for types 3 to 5 would count three
                // times. The set drops duplicates, so its size equals the expanded count only if
                // no two rows overlap.
                keys.insert(FirmwareRequirementTable::key(type, row.capability));
                ++expanded;
                conditional += row.threshold != nullptr;
            }
        }
        QCOMPARE(expanded, 675);
        QCOMPARE(keys.size(), 675);
        QCOMPARE(conditional, 287);
    }

    void unknownTypeHasProbeEntry()
    {
        for (int capability = 640; capability <= 690; ++capability) {
            const bool noRow = QList<int>{671, 677, 686, 687, 688, 690, 676, 685}.contains(capability);
            QCOMPARE(firmwareRequirementTable()->entries().contains(FirmwareRequirementTable::key(0, capability)), !noRow);
            // Failing at 9.9.8 and passing at 9.9.9 pins the minimum to exactly 9.9.9.
            QVERIFY(!isSupportedByFirmware(0, QStringLiteral("9.9.8"), capability));
            QCOMPARE(isSupportedByFirmware(0, QStringLiteral("9.9.9"), capability), !noRow);
        }
    }

    void gate_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("capability");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("supported");
        // Type 8, code 672: minimum 4.1.0.
        QTest::newRow("4.1.0 equal") << 8 << 672 << QStringLiteral("4.1.0") << true;
        QTest::newRow("v4.1.0 prefix") << 8 << 672 << QStringLiteral("v4.1.0") << true;
        QTest::newRow("V4.1.0 prefix") << 8 << 672 << QStringLiteral("V4.1.0") << true;
        QTest::newRow("4.1 missing part is 0") << 8 << 672 << QStringLiteral("4.1") << true;
        QTest::newRow("4.1.0.7 extra part ignored") << 8 << 672 << QStringLiteral("4.1.0.7") << true;
        QTest::newRow("4.0.9 below") << 8 << 672 << QStringLiteral("4.0.9") << false;
        // Compared as text, "10.0.0" would sort before "4.1.0" and be refused.
        QTest::newRow("10.0.0 compares numerically") << 8 << 672 << QStringLiteral("10.0.0") << true;
        QTest::newRow("empty version") << 8 << 672 << QString() << false;
        // Read as 4.0.5, which is below 4.1.0.
        QTest::newRow("non-numeric part counts as 0") << 8 << 672 << QStringLiteral("4.x.5") << false;
        // Type 20, code 669: minimum 4.1.1.
        QTest::newRow("4.1 below 4.1.1") << 20 << 669 << QStringLiteral("4.1") << false;
        QTest::newRow("empty version on a 1.0.0 entry") << 22 << 642 << QString() << false;
        QTest::newRow("1.0.0 entry") << 22 << 642 << QStringLiteral("1.0.0") << true;
        QTest::newRow("RESTful API, type 2") << 2 << 641 << QStringLiteral("3.1.0") << true;
        QTest::newRow("RESTful API, type 2 below") << 2 << 641 << QStringLiteral("3.0.9") << false;
        QTest::newRow("RESTful API, other type") << 8 << 641 << QStringLiteral("9.9.9") << false;
        QTest::newRow("RFID login, type 8") << 8 << 674 << QStringLiteral("9.9.9") << false;
        QTest::newRow("code without entries") << 8 << 671 << QStringLiteral("9.9.9") << false;
        QTest::newRow("code 690 feature list only") << 26 << 690 << QStringLiteral("9.9.9") << false;
        QTest::newRow("type 10 keyed like the others") << 10 << 642 << QStringLiteral("1.0.0") << true;
        QTest::newRow("type past the table") << 27 << 642 << QStringLiteral("9.9.9") << false;
        QTest::newRow("negative type") << -1 << 642 << QStringLiteral("9.9.9") << false;
        QTest::newRow("code outside the space") << 8 << 600 << QStringLiteral("9.9.9") << false;
        QTest::newRow("program-side code, app version") << 25 << 689 << QStringLiteral("3.3.7.481") << true;
    }
    void gate()
    {
        QFETCH(int, type);
        QFETCH(int, capability);
        QFETCH(QString, version);
        QFETCH(bool, supported);
        // The gate takes the version before the capability, unlike the order of the columns.
        QCOMPARE(isSupportedByFirmware(type, version, capability), supported);
    }

    // The slideshow editor probes with "9.9.9" to learn which types have any entry for a code.
    void probeVersionFindsTypesWithEntries()
    {
        QList<int> types;
        // The loop leaves out type 0, whose entries demand 9.9.9 and would answer this probe as
        // well.
        for (int type = 1; type <= 26; ++type) {
            if (isSupportedByFirmware(type, QStringLiteral("9.9.9"), FW_CAP_SLIDESHOW_UPLOAD))
                types.append(type);
        }
        // The parentheses keep the commas of the list from being taken as macro argument
        // separators.
        QCOMPARE(types, (QList<int>{1, 2, 3, 6, 7, 17}));
    }
};

QTEST_GUILESS_MAIN(tst_FirmwareRequirementTable)
#include "tst_firmwarerequirementtable.moc"
