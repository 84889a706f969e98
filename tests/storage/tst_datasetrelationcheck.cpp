/*
 * Tests which entries of a DataSet list belong with a starting group, device or batch, and a query
 * over a list of ownerships. The relation checks learn while they run: an entry that matches by
 * name or ip can supply a DN, by which further entries are then recognised, so the order of the
 * list matters. The expected result is written as a mask with one digit per entry. The query tests
 * fix one number that is an index or a count depending on the action, together with the size of
 * the list afterwards.
 */
#include "storage/batchdescriptordata.h"
#include "storage/datasetrelationcheck.h"
#include "storage/devicedata.h"
#include "storage/groupdata.h"
#include "storage/ownership.h"
#include "storage/ownershipquery.h"
#include "storage/userdata.h"

#include <QTest>

namespace {

// "G name DN", "D ip DN", "O owner_tag member_tag owner_DN member_DN", "U"; "-" is an empty text.
DataSet makeSet(const QString &entryText, int opt = DataSet::e_write)
{
    // Fields are separated by single blanks, so no value can contain one. A "-" stands for empty
    // text, which is not the same as a left-out field: a missing DN becomes "NULL" below.
    QStringList parts = entryText.split(QLatin1Char(' '));
    for (QString &part : parts) {
        if (part == QLatin1String("-"))
            part.clear();
    }
    DataSet ds;
    ds.opt = opt;
    if (parts.at(0) == QLatin1String("G")) {
        auto group = QSharedPointer<GroupData>::create();
        group->setValue(GroupData::e_group_name, parts.value(1));
        group->setValue(GroupData::e_DN, parts.value(2, QStringLiteral("NULL")));
        ds.data = group;
    } else if (parts.at(0) == QLatin1String("D")) {
        auto device = QSharedPointer<DeviceData>::create();
        device->setValue(DeviceData::e_ip, parts.value(1));
        device->setValue(DeviceData::e_DN, parts.value(2, QStringLiteral("NULL")));
        ds.data = device;
    } else if (parts.at(0) == QLatin1String("O")) {
        auto link = QSharedPointer<Ownership>::create();
        link->setValue(Ownership::e_owner_tag, parts.value(1));
        link->setValue(Ownership::e_member_tag, parts.value(2));
        link->setValue(Ownership::e_owner_DN, parts.value(3, QStringLiteral("NULL")));
        link->setValue(Ownership::e_member_DN, parts.value(4, QStringLiteral("NULL")));
        // The sixth word is optional and defaults to "2", the type that the query tests ask for.
        link->setValue(Ownership::e_mapping_type, parts.value(5, QStringLiteral("2")));
        ds.data = link;
    } else {
        ds.data = QSharedPointer<UserData>::create();
    }
    return ds;
}

// Turns the mask into text such as "1100", so that a failed comparison shows at a glance which
// entry differs.
QString maskText(const QVector<bool> &mask)
{
    QString text;
    for (bool related : mask)
        text += related ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

} // namespace

class tst_DataSetRelationCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void masks_data()
    {
        // kind selects the check, 1 for a group and 2 for a device, and start is the name or ip it
        // begins with.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("mask");

        // The last entry is a group whose name happens to be the ip. It stays 0, so the text
        // counts only in a record of the right type.
        QTest::newRow("device relates links by member tag")
            << 2 << "10.0.0.5" << QStringList{"D 10.0.0.5", "O g 10.0.0.5", "O g 10.0.0.6", "G 10.0.0.5"} << "1100";
        // The first link already names cn=D, but the DN becomes known only at the second entry. A
        // device check does not go back, so the first stays 0 and the third is found.
        QTest::newRow("device learns its DN, one pass")
            << 2 << "10.0.0.5" << QStringList{"O g x - cn=D", "D 10.0.0.5 cn=D", "O h y - cn=D"} << "011";
        // A group check runs over the list again. In the first pass "G A" supplies cn=A, and in
        // the second the earlier link with that owner DN is found, giving 110.
        QTest::newRow("group learns its DN, second pass finds earlier links")
            << 1 << "A" << QStringList{"O - 10.0.0.9 cn=A", "G A cn=A", "G B cn=B"} << "110";
        QTest::newRow("group relates the member's other links")
            << 1 << "A" << QStringList{"O A 10.0.0.5", "O B 10.0.0.5", "O B 10.0.0.6"} << "110";
        // A2 shares cn=A with the starting group and is therefore taken as the same object under
        // another name.
        QTest::newRow("group relates a renamed group by DN")
            << 1 << "A" << QStringList{"G A cn=A", "G A2 cn=A", "D 10.0.0.1"} << "110";
        QTest::newRow("empty member tag before any owned link")
            << 1 << "A" << QStringList{"O B -", "O B x"} << "10";
        // Here A has an empty DN. If that were learned like any other, group B and the link with
        // an empty owner DN would both match by accident.
        QTest::newRow("an empty DN links nothing")
            << 1 << "A" << QStringList{"G A -", "G B -", "O C 10.0.0.1 -"} << "100";
        QTest::newRow("device with an empty DN links nothing by DN")
            << 2 << "10.0.0.5" << QStringList{"D 10.0.0.5 -", "O g x - -"} << "10";
    }
    void masks()
    {
        QFETCH(int, kind);
        QFETCH(QString, start);
        QFETCH(QStringList, list);
        QList<DataSet> sets;
        for (const QString &entryText : list)
            sets.append(makeSet(entryText));
        // Which class is needed is known only at run time, so the check is held through its base
        // class. The record is null in both cases, and the starting text alone defines what is
        // looked for.
        QScopedPointer<DataSetRelationCheck> check;
        if (kind == 1)
            check.reset(new GroupDataRelationCheck(DataSet::e_check, QSharedPointer<DataObj>(), start));
        else
            check.reset(new DeviceDataRelationCheck(DataSet::e_check, QSharedPointer<DataObj>(), start));
        QFETCH(QString, mask);
        QCOMPARE(maskText(DataSetRelationCheck::relationMask(*check, sets)), mask);
    }

    void batchCheckGathersOneTypeAndOpt()
    {
        auto batch = QSharedPointer<BatchDescriptorData>::create();
        // The record names the type to gather, and the opt given to the constructor narrows it
        // further.
        batch->setValue(BatchDescriptorData::e_type, QStringLiteral("User"));
        BatchRelationCheck check(DataSet::e_write, batch);
        const QList<DataSet> sets = {makeSet(QStringLiteral("U")), makeSet(QStringLiteral("U"), DataSet::e_delete),
                                     makeSet(QStringLiteral("D 10.0.0.1")), makeSet(QStringLiteral("U"))};
        // The second entry has the right type but is a delete, and the third is a device, so only
        // the first and the last remain.
        QCOMPARE(maskText(DataSetRelationCheck::relationMask(check, sets)), QStringLiteral("1001"));
        QCOMPARE(check.kind(), 0);

        // Without a record there is no type to compare with, so even a user write that matched
        // above is refused.
        BatchRelationCheck withoutRecord(DataSet::e_write, QSharedPointer<DataObj>());
        QVERIFY(!withoutRecord.check(sets.at(0)));
    }

    void queryOwnerships_data()
    {
        // An action is either a key, whose text is returned, or one of the numbers from 512 on.
        // left is the size of the list after the call and shows whether entries were removed.
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("left");
        // Link A has mapping type 1 and is passed over, so the first match is B at index 1 and its
        // owner tag is the text returned.
        QTest::newRow("group of a device") << int(OwnershipKey::e_owner_tag) << "10.0.0.5" << 1 << "B" << 4;
        QTest::newRow("first index") << 512 << "10.0.0.5" << 1 << "" << 4;
        // A search without a match gives -1, since 0 would be a valid index. Counting, two rows
        // down, gives 0 instead.
        QTest::newRow("first index without match") << 512 << "10.0.0.7" << -1 << "" << 4;
        QTest::newRow("count") << 513 << "10.0.0.5" << 2 << "" << 4;
        QTest::newRow("count without match") << 513 << "10.0.0.7" << 0 << "" << 4;
        // B and C match and are removed, which is the 2 returned. A and D stay, so two entries are
        // left.
        QTest::newRow("remove") << 514 << "10.0.0.5" << 2 << "" << 2;
        // A number that is neither a key nor a known action acts like the search for the first
        // index, and so does a negative one.
        QTest::newRow("action past the keys") << 99 << "10.0.0.5" << 1 << "" << 4;
        QTest::newRow("negative action") << -3 << "10.0.0.5" << 1 << "" << 4;
    }
    void queryOwnerships()
    {
        QFETCH(int, action);
        QFETCH(QString, value);
        QFETCH(int, result);
        QFETCH(QString, text);
        QFETCH(int, left);
        // Mapping type 1 and a non-number (read as 0) never match a query for type 2.
        QList<QSharedPointer<DataObj>> list;
        // The order fixes the expected indexes: A is 0, B is 1, C is 2 and D is 3. All four share
        // the member tag, so the mapping type alone keeps A and D out.
        for (const QString &entryText : QStringList{"O A 10.0.0.5 - - 1", "O B 10.0.0.5", "O C 10.0.0.5", "O D 10.0.0.5 - - x"})
            list.append(makeSet(entryText).data);
        // The key to compare, the text to look for and the action are passed in this order. The
        // list is the caller's own, and the remove action shortens it.
        const OwnershipQueryResult answer = _queryOwnerships(list, 2, {OwnershipKey::e_member_tag, value, action});
        QCOMPARE(answer.indexOrCount, result);
        QCOMPARE(answer.value, text);
        QCOMPARE(list.size(), left);
    }

    void queryOwnershipsGuardsKeyIndex()
    {
        // The group is a foreign record in a list meant for links, there to test that the type is
        // checked before keys are read by index.
        QList<QSharedPointer<DataObj>> list = {makeSet(QStringLiteral("O B 10.0.0.5")).data,
                                               makeSet(QStringLiteral("G B")).data};
        // Reading a key past the end gives empty text, which would equal the empty search text.
        // Key 40 therefore has to be refused outright.
        QCOMPARE(_queryOwnerships(list, 2, {40, QString(), 512}).indexOrCount, -1);
        // Read by bare index, the group would match: it has "B" at 0, and the "NULL" at index 4,
        // where a link keeps its mapping type, reads as the number 0. The count must still be 0.
        QCOMPARE(_queryOwnerships(list, 0, {0, QStringLiteral("B"), 513}).indexOrCount, 0);
    }
};

QTEST_GUILESS_MAIN(tst_DataSetRelationCheck)
#include "tst_datasetrelationcheck.moc"
