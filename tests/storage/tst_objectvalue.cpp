/*
 * Runs the change tracking of ObjectValue through short scripts of text steps. Record supplies the
 * two rules that a derived class can set, which entries count as changes and which values are
 * refused, while the base class stores, commits and rolls back. Each row gives the steps with the
 * texts and the modified state that must remain after them.
 */
#include "storage/objectvalue.h"

#include <QTest>

namespace {

// Four entries: 0 and 1 tracked, 2 untracked, 3 tracked and refusing an empty text.
class Record final : public ObjectValue<QVariant>
{
public:
    Record() { resize(4); }

    // An untracked entry is stored, but it never makes the record modified, and a rollback leaves
    // it as it is.
    bool isTracked(int index) const override { return index != 2; }
    // An invalid QVariant turns into an empty text here, so entry 3 refuses that as well.
    bool accepts(int index, const QVariant &value) const override
    {
        return index != 3 || !value.toString().isEmpty();
    }
};

} // namespace

class tst_ObjectValue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Steps: "i=text" sets index i (a missing text stores an invalid value), "commit", "rollback".
    void changes_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("modified");
        QTest::newRow("tracked change") << QStringList{"0=a"} << QStringList{"a", "", "", ""} << true;
        // The last step stores an invalid value, which is what entry 0 held at the start, so no
        // difference is left.
        QTest::newRow("tracked change and back clears it")
            << QStringList{"0=a", "0=b", "0"} << QStringList{"", "", "", ""} << false;
        QTest::newRow("empty text equals an unset entry") << QStringList{"1="} << QStringList{"", "", "", ""} << false;
        QTest::newRow("untracked never counts") << QStringList{"2=x"} << QStringList{"", "", "x", ""} << false;
        QTest::newRow("untracked survives rollback")
            << QStringList{"2=x", "0=a", "rollback"} << QStringList{"", "", "x", ""} << false;
        QTest::newRow("refused value is not stored") << QStringList{"3=k", "3="} << QStringList{"", "", "", "k"} << true;
        QTest::newRow("index -1 is ignored") << QStringList{"-1=a"} << QStringList{"", "", "", ""} << false;
        QTest::newRow("index at size is ignored") << QStringList{"4=a"} << QStringList{"", "", "", ""} << false;
        // The commit makes a the baseline, so the rollback takes entry 0 from b back to a and
        // entry 1 from c back to empty.
        QTest::newRow("commit then rollback keeps committed")
            << QStringList{"0=a", "commit", "0=b", "1=c", "rollback"} << QStringList{"a", "", "", ""} << false;
        QTest::newRow("one of two changes undone") << QStringList{"0=a", "1=b", "0"} << QStringList{"", "b", "", ""}
                                                   << true;
    }

    void changes()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, values);
        QFETCH(bool, modified);
        Record record;
        for (const QString &step : steps) {
            if (step == QLatin1String("commit")) {
                record.commit();
                continue;
            }
            if (step == QLatin1String("rollback")) {
                record.rollback();
                continue;
            }
            // Without an equals sign this is -1, and left(-1) returns the whole step, so the step
            // 0 still gives index 0.
            const qsizetype eq = step.indexOf(QLatin1Char('='));
            const int index = step.left(eq).toInt();
            // The step 1= stores a valid empty text, while a step without the sign stores an
            // invalid value; the two count as equal.
            record.setValue(index, eq < 0 ? QVariant() : QVariant(step.mid(eq + 1)));
        }
        QCOMPARE(record.size(), 4);
        QStringList actual;
        for (int i = 0; i < record.size(); ++i)
            actual << record.value(i).toString();
        QCOMPARE(actual, values);
        QCOMPARE(record.isModified(), modified);
        // Index 4 is one past the end, and reading it gives an invalid value.
        QVERIFY(!record.value(4).isValid());
    }
};

QTEST_GUILESS_MAIN(tst_ObjectValue)
#include "tst_objectvalue.moc"
