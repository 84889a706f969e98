/*
 * Tests a buffer that keeps pending changes in one list per type, 1 for groups, 2 for devices and
 * 3 for ownerships, and folds a new change into what already waits for the same object. The rows
 * write entries as short texts, makeSet() turns them into records, and describe() turns the result
 * back into text. Whether a change is added, merged or cancels out depends on its operation, on
 * the DN and on whether the waiting record is in flight. Looking up, removing and resetting are
 * checked against the same lists.
 */
#include "storage/datasetdistinctbuffer.h"
#include "storage/devicedata.h"
#include "storage/groupdata.h"
#include "storage/ownership.h"
#include "storage/userdata.h"

#include <QTest>

namespace {

// An entry is "opt:key:DN:description", opt W or D, a trailing "*" marks a record in flight.
// For ownerships the key is "owner/member/mapping" and the description is left out.
DataSet makeSet(int type, QString entryText)
{
    // The mark is cut off before splitting, otherwise it would become part of the last field.
    const bool busy = entryText.endsWith(QLatin1Char('*'));
    if (busy)
        entryText.chop(1);
    // The fields are read with value(), which gives empty text past the end, so short entries such
    // as "W:A" are valid.
    const QStringList parts = entryText.split(QLatin1Char(':'));
    DataSet ds;
    ds.opt = parts.value(0) == QLatin1String("W") ? DataSet::e_write : DataSet::e_delete;
    // A left-out DN becomes "NULL", the mark of an object that has not been stored. An entry
    // written as "W:A:" would have an empty DN instead.
    const QString dn = parts.value(2, QStringLiteral("NULL"));
    if (type == 1) {
        auto group = QSharedPointer<GroupData>::create();
        group->setValue(GroupData::e_group_name, parts.value(1));
        group->setValue(GroupData::e_DN, dn);
        group->setValue(GroupData::e_description, parts.value(3));
        ds.data = group;
    } else if (type == 2) {
        auto device = QSharedPointer<DeviceData>::create();
        device->setValue(DeviceData::e_ip, parts.value(1));
        device->setValue(DeviceData::e_DN, dn);
        device->setValue(DeviceData::e_description, parts.value(3));
        ds.data = device;
    } else {
        const QStringList link = parts.value(1).split(QLatin1Char('/'));
        auto ownership = QSharedPointer<Ownership>::create();
        ownership->setValue(Ownership::e_owner_tag, link.value(0));
        ownership->setValue(Ownership::e_member_tag, link.value(1));
        ownership->setValue(Ownership::e_mapping_type, link.value(2));
        ownership->setValue(Ownership::e_DN, dn);
        ds.data = ownership;
    }
    // Set after the values, so the record is complete when it is marked as in flight.
    if (busy)
        ds.data->setInUse(1);
    return ds;
}

// Leaves out the DN and the in-flight mark, so the expected texts have fewer fields than the
// input: "W:A:NULL:x" comes back as "W:A:x".
QString describe(int type, const DataSet &ds)
{
    QString text = ds.opt == DataSet::e_write ? QStringLiteral("W:") : QStringLiteral("D:");
    if (type == 3) {
        return text + ds.data->value(Ownership::e_owner_tag) + QLatin1Char('/') + ds.data->value(Ownership::e_member_tag)
               + QLatin1Char('/') + ds.data->value(Ownership::e_mapping_type);
    }
    // Both record classes keep the key at index 0 and the description at index 1 or 3.
    const int description = type == 1 ? int(GroupData::e_description) : int(DeviceData::e_description);
    return text + ds.data->value(0) + QLatin1Char(':') + ds.data->value(description);
}

} // namespace

class tst_DataSetDistinctBuffer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void append_data()
    {
        // appended is the return value of the last append() and after is the list it leaves. The
        // result is true only when the change becomes an entry of its own, not when it is merged,
        // dropped or cancelled.
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("pending");
        QTest::addColumn<QString>("incoming");
        QTest::addColumn<bool>("appended");
        QTest::addColumn<QStringList>("after");

        QTest::newRow("first write") << 1 << QStringList() << "W:A:NULL:x" << true << QStringList{"W:A:x"};
        // The waiting write takes over the new values, so one entry with "y" remains and the call
        // returns false.
        QTest::newRow("second write replaces values")
            << 1 << QStringList{"W:A:NULL:x"} << "W:A:NULL:y" << false << QStringList{"W:A:y"};
        QTest::newRow("other group is kept apart")
            << 1 << QStringList{"W:A:NULL:x"} << "W:B:NULL:y" << true << QStringList{"W:A:x", "W:B:y"};
        // The object is to exist after all, so the waiting delete turns into a write with the new
        // values and no second entry appears.
        QTest::newRow("write after delete becomes a write")
            << 2 << QStringList{"D:10.0.0.5:cn=D:old"} << "W:10.0.0.5:cn=D:new" << false
            << QStringList{"W:10.0.0.5:new"};
        QTest::newRow("two deletes leave one") << 2 << QStringList{"D:10.0.0.5:cn=D:"} << "D:10.0.0.5:cn=D:" << false
                                               << QStringList{"D:10.0.0.5:"};
        // The DN "NULL" tells that the group was never stored. Its write has not gone out, so
        // there is nothing to delete and both changes vanish.
        QTest::newRow("delete of a never stored group cancels")
            << 1 << QStringList{"W:A:NULL:x"} << "D:A:NULL:" << false << QStringList();
        // With a real DN the stored group still has to go. The write is dropped and the delete
        // takes its place, which counts as appended. This row and the one above differ only in the
        // DN.
        QTest::newRow("delete of a stored group replaces the write")
            << 1 << QStringList{"W:A:cn=A:x"} << "D:A:cn=A:" << true << QStringList{"D:A:"};
        // Links cancel in both directions, while a device write after a delete stays as a write. A
        // link has no values beyond its key, so putting it back restores what was there.
        QTest::newRow("ownership delete then write cancel out")
            << 3 << QStringList{"D:g/10.0.0.5/2"} << "W:g/10.0.0.5/2" << false << QStringList();
        QTest::newRow("ownership write then delete cancel out")
            << 3 << QStringList{"W:g/10.0.0.5/2"} << "D:g/10.0.0.5/2" << false << QStringList();
        QTest::newRow("ownership duplicate write dropped")
            << 3 << QStringList{"W:g/10.0.0.5/2"} << "W:g/10.0.0.5/2" << false << QStringList{"W:g/10.0.0.5/2"};
        // The mapping type belongs to the key, so the same owner and member under types 2 and 1
        // are two links and do not cancel.
        QTest::newRow("ownership of another mapping is apart")
            << 3 << QStringList{"W:g/10.0.0.5/2"} << "D:g/10.0.0.5/1" << true
            << QStringList{"W:g/10.0.0.5/2", "D:g/10.0.0.5/1"};
        // A record in flight is left alone, since it is already being sent. Merging into it would
        // lose the delete, so the delete waits behind it.
        QTest::newRow("change behind one in flight waits as its own entry")
            << 2 << QStringList{"W:10.0.0.5:cn=D:sent*"} << "D:10.0.0.5:cn=D:" << true
            << QStringList{"W:10.0.0.5:sent", "D:10.0.0.5:"};
        // "third" passes over the entry in flight and replaces "second". At the end there is the
        // sent entry and one waiting entry, not three.
        QTest::newRow("change behind one in flight merges with the waiting one")
            << 1 << QStringList{"W:A:NULL:sent*", "W:A:NULL:second"} << "W:A:NULL:third" << false
            << QStringList{"W:A:sent", "W:A:third"};
    }
    void append()
    {
        QFETCH(int, type);
        QFETCH(QStringList, pending);
        QFETCH(QString, incoming);
        QFETCH(QStringList, after);

        // Each pending text must be accepted as an entry of its own. A row whose starting list
        // already merged within itself would fail here and not in the final comparison.
        DataSetDistinctBuffer buffer;
        for (const QString &entryText : pending)
            QVERIFY(buffer.append(makeSet(type, entryText), type));
        QFETCH(bool, appended);
        QCOMPARE(buffer.append(makeSet(type, incoming), type), appended);

        // Comparing the whole list checks the order as well: an entry that takes a merge keeps its
        // place, and a new one goes to the end.
        QStringList got;
        for (const DataSet &ds : buffer.entries(type))
            got.append(describe(type, ds));
        QCOMPARE(got, after);
    }

    void lookupAndRemoveMatching()
    {
        DataSetDistinctBuffer buffer;
        buffer.append(makeSet(2, QStringLiteral("D:10.0.0.5:cn=D:")), 2);
        buffer.append(makeSet(3, QStringLiteral("W:g/10.0.0.5/2")), 3);

        DataSet out;
        // For a device the operation is part of the match, so a write does not find the waiting
        // delete for the same ip.
        QVERIFY(!buffer.lookup(makeSet(2, QStringLiteral("W:10.0.0.5")), 2, out));
        // The searched record has the DN "NULL" and the stored one "cn=D", so the ip and the
        // operation decide and the DN does not.
        QVERIFY(buffer.lookup(makeSet(2, QStringLiteral("D:10.0.0.5")), 2, out));
        QCOMPARE(out.opt, int(DataSet::e_delete));
        // The result shares the record with the buffer. A change made through out would show up in
        // the waiting entry.
        QCOMPARE(out.data, buffer.entries(2).first().data);

        // An ownership matches whatever its opt, but only the same opt removes it.
        QVERIFY(buffer.removeMatching(makeSet(3, QStringLiteral("D:g/10.0.0.5/2")), 3));
        // The call above returned true although nothing was removed, so its result tells that a
        // match exists and not that the list got shorter.
        QCOMPARE(buffer.entries(3).size(), 1);
        QVERIFY(buffer.removeMatching(makeSet(3, QStringLiteral("W:g/10.0.0.5/2")), 3));
        QVERIFY(buffer.entries(3).isEmpty());
        // The device entry waiting here is a delete, so a write finds no match and the call
        // returns false, unlike for the link above.
        QVERIFY(!buffer.removeMatching(makeSet(2, QStringLiteral("W:10.0.0.5")), 2));
        // No list belongs to type 0, so the entry is refused even though its record is valid.
        QVERIFY(!buffer.append(makeSet(2, QStringLiteral("W:10.0.0.9")), 0));
    }

    void resetSortsByType()
    {
        DataSetDistinctBuffer buffer;
        // This entry is there to disappear: reset() replaces the contents and does not add to
        // them.
        buffer.append(makeSet(1, QStringLiteral("W:A")), 1);
        DataSet user;
        user.data = QSharedPointer<UserData>::create();
        // The type comes from each record and not from an argument. The user and the entry without
        // a record belong to none of the three lists and have to be passed over.
        const QList<DataSet> sets = {user, DataSet(), makeSet(2, QStringLiteral("W:10.0.0.1")),
                                     makeSet(3, QStringLiteral("W:g/10.0.0.1/2")), makeSet(2, QStringLiteral("D:10.0.0.2"))};
        buffer.reset(sets);
        QVERIFY(buffer.entries(1).isEmpty());
        // The two devices are apart in the input but keep their relative order, as the checks by
        // position below show.
        QCOMPARE(buffer.entries(2).size(), 2);
        QCOMPARE(buffer.entries(2).at(0).data->value(DeviceData::e_ip), QStringLiteral("10.0.0.1"));
        QCOMPARE(buffer.entries(2).at(1).data->value(DeviceData::e_ip), QStringLiteral("10.0.0.2"));
        QCOMPARE(buffer.entries(3).size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_DataSetDistinctBuffer)
#include "tst_datasetdistinctbuffer.moc"
