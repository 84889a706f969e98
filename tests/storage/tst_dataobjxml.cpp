/*
 * Checks the XML form of DataSet lists in both directions: what the writer puts out, what the
 * reader accepts, and that a list survives the way there and back. The helpers build records with
 * distinct values, wrap a body in the root element, and reduce a result to short texts for
 * comparison. The reader tests start with lists that already hold an entry where it matters,
 * because reading appends. A result of 0 means success and -1 refusal, and a refusal must leave
 * the output as it was.
 */
#include "storage/batchdescriptordata.h"
#include "storage/devicedata.h"
#include "storage/groupdata.h"
#include "storage/ownership.h"
#include "storage/remote/dataobjxml.h"
#include "storage/userdata.h"

#include <QTest>

namespace {

// Takes over the raw pointer, so callers pass a fresh object. The text combines type, tag and
// index, for example "User-a-0", so a value that ends up under the wrong key or in the wrong
// record is noticed.
QSharedPointer<DataObj> filled(DataObj *record, const QString &tag)
{
    for (int i = 0; i < record->count(); ++i)
        record->setValueAt(i, QStringLiteral("%1-%2-%3").arg(record->typeName(), tag).arg(i));
    return QSharedPointer<DataObj>(record);
}

// The body goes in as it is, so a row can pass broken XML. A row that tests the version check
// overrides the default "1.1".
QByteArray document(const QByteArray &body, const QByteArray &version = "1.1")
{
    return "<?xml version='1.0' encoding='UTF-8'?>\n<ZeloDesk_DB Version=\"" + version + "\">" + body
           + "</ZeloDesk_DB>";
}

// Gives texts such as "Group:-1", where -1 is the opt of a record without a recognised operation.
QStringList typesAndOpts(const QList<DataSet> &items)
{
    QStringList result;
    for (const DataSet &item : items)
        result << QStringLiteral("%1:%2").arg(item.data->typeName()).arg(item.opt);
    return result;
}

} // namespace

class tst_DataObjXml : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every written key comes back, with opts, codes and the unchanged state of a fresh read.
    void roundTripOfEveryRecordType()
    {
        // The second group stands last, away from the first, so that the grouping by container
        // changes the order. Its opt of -1 has no text and must come back as -1.
        QList<DataSet> sent;
        sent << DataSet{DataSet::e_write, filled(new UserData, "a")}
             << DataSet{DataSet::e_createUpdate, filled(new GroupData, "b")}
             << DataSet{DataSet::e_delete, filled(new DeviceData, "c")}
             << DataSet{DataSet::e_deleteAll, filled(new Ownership, "d")}
             << DataSet{DataSet::e_check, filled(new BatchDescriptorData, "e")}
             << DataSet{-1, filled(new GroupData, "f")};
        // One code per entry of sent, at the same position.
        const QList<int> codes{0, -3, -10, 5, -14, 0};
        QByteArray xml;
        QCOMPARE(dataObjListToXML(sent, &codes, xml), 0);
        QVERIFY(xml.startsWith("<?xml version='1.0' encoding='UTF-8'?>"));

        QList<DataSet> read;
        QList<int> readCodes;
        QCOMPARE(dataObjXMLtoDataObjList(xml, read, &readCodes), 0);
        // Records come back grouped by container, containers in order of first occurrence.
        QCOMPARE(typesAndOpts(read), (QStringList{"User:1", "Group:0", "Group:-1", "Device:2",
                                                   "Ownership:3", "BatchDesc:4"}));
        // The codes travel with their records. The 0 of the last group moves from position 5 to
        // position 2, ahead of the -10 of the device.
        QCOMPARE(readCodes, (QList<int>{0, -3, 0, -10, 5, -14}));
        // Maps a position in read to the one in sent: read 2 is the second group, which was sent
        // as number 5.
        const QList<int> order{0, 1, 5, 2, 3, 4};
        for (int i = 0; i < read.size(); ++i) {
            const DataObj &original = *sent.at(order.at(i)).data;
            const DataObj &copy = *read.at(i).data;
            // The sent records are modified, since filled() sets their values one by one. Reading
            // must produce a fresh state and not count the attributes as changes.
            QVERIFY(!copy.isModified());
            QCOMPARE(copy.inUse(), 0);
            for (int key = 0; key < copy.count(); ++key) {
                // The two DN keys of an ownership are not carried over and come back with their
                // default "NULL", although the sent record had other text there. The remaining
                // keys must match, including the swap group, which is written because filled()
                // also sets its owner tag.
                const bool local = copy.typeName() == "Ownership"
                                   && (key == Ownership::e_DN || key == Ownership::e_swp_DN);
                QCOMPARE(copy.value(key), local ? QStringLiteral("NULL") : original.value(key));
            }
        }
    }

    void writerRules()
    {
        auto device = QSharedPointer<DataObj>(new DeviceData);
        auto user = QSharedPointer<DataObj>(new UserData);
        auto ownership = QSharedPointer<DataObj>(new Ownership);
        ownership->setValueAt(Ownership::e_swp_owner_DN, "swapped");
        // Mixes a known opt, the empty opt -1, an opt of 7 that has no text, and an entry without
        // a record, which the writer has to get past without failing.
        const QList<DataSet> items{{DataSet::e_delete, device}, {-1, user}, {7, ownership}, {0, nullptr}};

        QByteArray xml = "untouched";
        // One code for four entries: the lengths differ, so the writer refuses before it touches
        // the output.
        const QList<int> shortCodes{0};
        QCOMPARE(dataObjListToXML(items, &shortCodes, xml), -1);
        QCOMPARE(xml, QByteArray("untouched"));

        QCOMPARE(dataObjListToXML(items, nullptr, xml), 0);
        // Containers follow the order in which their types first occur in the list, so the device
        // container comes before the user container.
        QVERIFY(xml.indexOf("<Devices>") < xml.indexOf("<User>"));
        QVERIFY(xml.contains("opt=\"D\""));
        QVERIFY(xml.contains("opt=\"\""));
        // The four entries yield just two opt attributes, the "D" and the empty one checked above.
        QCOMPARE(xml.count("opt="), 2);
        // Without a code list the attribute is left out altogether instead of being written as 0.
        QVERIFY(!xml.contains("err_code"));
        // Without a swap owner tag the swap group stays off the wire.
        QVERIFY(!xml.contains("swp_"));
        // Pins the layout as well: a line break before each of these elements and one blank of
        // indent per level.
        QVERIFY(xml.contains("\n <Devices>\n  <Device "));
    }

    void readerRules_data()
    {
        // The columns items and codes list only what the reader adds, not the entries
        // readerRules() puts in first.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QList<int>>("codes");
        QTest::newRow("other version refused") << document("<Groups><Group/></Groups>", "1.0") << -1
                                                << QStringList() << QList<int>();
        QTest::newRow("missing version refused")
            << QByteArray("<ZeloDesk_DB><Groups><Group/></Groups></ZeloDesk_DB>") << -1 << QStringList()
            << QList<int>();
        QTest::newRow("other root refused") << QByteArray("<Other Version=\"1.1\"/>") << -1 << QStringList()
                                             << QList<int>();
        // The 14 characters cut off are exactly the closing root tag. A complete group has been
        // seen by then, but nothing of it may reach the caller.
        QTest::newRow("truncated document refused") << document("<Groups><Group/>").chopped(14) << -1
                                                     << QStringList() << QList<int>();
        // The root is complete here and the error comes after it, so the reader has to go on to
        // the end of the input before it hands over results.
        QTest::newRow("garbage after the root refused") << document("<Groups><Group/></Groups>") + "<x>" << -1
                                                         << QStringList() << QList<int>();
        QTest::newRow("not XML at all") << QByteArray("Count=7") << -1 << QStringList() << QList<int>();
        // A valid document without records is a success with nothing added, unlike the refusals
        // above.
        QTest::newRow("empty root") << document("") << 0 << QStringList() << QList<int>();
        // "cu" is treated like a missing opt and gives -1. A missing err_code reads as 0.
        QTest::newRow("opt texts are case-sensitive")
            << document("<Groups><Group opt=\"cu\"/><Group opt=\"CU\"/><Group/></Groups>") << 0
            << QStringList{"Group:-1", "Group:0", "Group:-1"} << QList<int>{0, 0, 0};
        QTest::newRow("comments and text between records are skipped")
            << document("<Groups><Group opt=\"W\"/><!-- note -->text<Group opt=\"D\"/></Groups>"
                        "<Devices><Device/></Devices>")
            << 0 << QStringList{"Group:1", "Group:2", "Device:-1"} << QList<int>{0, 0, 0};
        QTest::newRow("records straight under the root are not read")
            << document("<User user_name=\"a\"/><User user_name=\"b\"/>") << 0 << QStringList()
            << QList<int>();
        // A container yields only direct children of its own type. The device inside Groups and
        // the group nested in another group are passed over, which leaves one record.
        QTest::newRow("other elements and wrong children are skipped")
            << document("<Extra><Group/></Extra><Groups><Device/><Group><Group/></Group></Groups>") << 0
            << QStringList{"Group:-1"} << QList<int>{0};
        // "x" is not a number and becomes -1, whereas a missing code stays 0. Reading both as 0
        // would report a failure as success.
        QTest::newRow("unreadable codes never read as success")
            << document("<Devices><Device err_code=\"x\"/><Device err_code=\"-10\"/><Device/></Devices>") << 0
            << QStringList{"Device:-1", "Device:-1", "Device:-1"} << QList<int>{-1, -10, 0};
    }
    void readerRules()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, result);
        QFETCH(QStringList, items);
        QFETCH(QList<int>, codes);
        auto kept = QSharedPointer<DataObj>(new GroupData);
        // Both lists start with one entry to show that the reader appends, and that a refused
        // document does not clear what was there.
        QList<DataSet> read{{0, kept}};
        QList<int> readCodes{42};
        QCOMPARE(dataObjXMLtoDataObjList(xml, read, &readCodes), result);
        // takeFirst() checks the old entry and removes it too, so the comparisons below see just
        // what was read. Comparing the pointers shows that it is still the same object.
        QCOMPARE(read.takeFirst().data, kept);
        QCOMPARE(readCodes.takeFirst(), 42);
        QCOMPARE(typesAndOpts(read), items);
        QCOMPARE(readCodes, codes);
    }

    void missingAttributesReadAsEmptyText()
    {
        QList<DataSet> read;
        const QByteArray xml = document(
            "<Devices><Device ip=\"127.0.0.9\"/></Devices>"
            "<Ownerships><Ownership owner_tag=\"g\" swp_owner_DN=\"x\"/>"
            "<Ownership swp_owner_tag=\"t\" swp_owner_DN=\"y\"/></Ownerships>");
        // Called without a code list, which the reader allows.
        QCOMPARE(dataObjXMLtoDataObjList(xml, read), 0);
        QCOMPARE(read.size(), 3);
        QCOMPARE(read.at(0).data->value(DeviceData::e_ip), QStringLiteral("127.0.0.9"));
        // A record starts with the DN "NULL", but a missing attribute overwrites it with empty
        // text. The default does not survive the read.
        QCOMPARE(read.at(0).data->value(DeviceData::e_DN), QString());
        // The swap group is taken only together with its owner tag.
        QCOMPARE(read.at(1).data->value(Ownership::e_swp_owner_DN), Ownership().value(Ownership::e_swp_owner_DN));
        QCOMPARE(read.at(2).data->value(Ownership::e_swp_owner_DN), QStringLiteral("y"));
        // The DN of an ownership is not taken from the document, so here the default stays, in
        // contrast to the device above.
        QCOMPARE(read.at(2).data->value(Ownership::e_DN), QStringLiteral("NULL"));
    }

    // The tag must equal the root start tag that document() builds for the accepted version.
    void protocolTag()
    {
        QCOMPARE(dataObjXMLProtocolTag(), QByteArray("<ZeloDesk_DB Version=\"1.1\">"));
    }
};

QTEST_GUILESS_MAIN(tst_DataObjXml)
#include "tst_dataobjxml.moc"
