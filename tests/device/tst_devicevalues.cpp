/*
 * Pins down the conversions in DeviceValues: group lists written as text, dotted IPv4 addresses,
 * CRC numbers made from ids and MAC texts, and display names chosen by type number. Most checks
 * are tables: a slot ending in _data fills rows, and Qt Test runs the slot of the same name once
 * per row, where QFETCH reads each column by its name and exact type. The conversions are called
 * directly with plain values, so no device, channel or waiting is involved. A column renamed or
 * retyped in a table has to be changed in the matching QFETCH as well.
 */
#include "device/devicevalues.h"

#include <QTest>

#include <quacrc32.h>

class tst_DeviceValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The separator is a bar with a blank on both sides. A text with a bar that lacks one of them
    // is invalid, as is the empty text, and both split into an empty list.
    void groupListText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("two names") << "Lab | Hall" << true << QStringList{"Lab", "Hall"};
        QTest::newRow("one name") << "Lab" << true << QStringList{"Lab"};
        QTest::newRow("bare bar") << "Lab|Hall" << false << QStringList{};
        QTest::newRow("bar without blank after") << "Lab |Hall" << false << QStringList{};
        QTest::newRow("empty") << "" << false << QStringList{};
        // Each separator brings its own two blanks, so two in a row show two blanks between the
        // bars. The empty part is kept, because dropping it would make the joined text differ from
        // the original.
        QTest::newRow("two separators give an empty part") << "Lab |  | Hall" << true << QStringList{"Lab", "", "Hall"};
        QTest::newRow("trailing separator") << "Lab | " << true << QStringList{"Lab", ""};
        QTest::newRow("blanks inside a name") << "Room 1 | Room 2" << true << QStringList{"Room 1", "Room 2"};
    }

    void groupListText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QStringList, names);
        QCOMPARE(DeviceValues::isValidGroupListText(text), valid);
        QCOMPARE(DeviceValues::splitGroupList(text), names);
        // Joining undoes splitting only for valid texts. An invalid one has already become an
        // empty list, from which its text can't be rebuilt.
        if (valid)
            QCOMPARE(DeviceValues::joinGroupList(names), text);
    }

    void joinAndAppend()
    {
        QCOMPARE(DeviceValues::joinGroupList({}), QString());
        QCOMPARE(DeviceValues::joinGroupList({"Lab", "Hall"}), QStringLiteral("Lab | Hall"));
        QStringList names{"Lab"};
        // The comparison is case-sensitive, so "lab" goes in beside "Lab". The second "Lab" is a
        // duplicate: the call returns false and leaves the list alone.
        QVERIFY(DeviceValues::appendUniqueGroup(names, QStringLiteral("lab")));
        QVERIFY(!DeviceValues::appendUniqueGroup(names, QStringLiteral("Lab")));
        // The outer parentheses keep the preprocessor from taking the comma inside the braces for
        // a macro argument separator.
        QCOMPARE(names, (QStringList{"Lab", "lab"}));
    }

    void diffGroupLists_data()
    {
        QTest::addColumn<QStringList>("a");
        QTest::addColumn<QStringList>("b");
        QTest::addColumn<QStringList>("onlyInA");
        QTest::addColumn<QStringList>("onlyInB");
        // Lists are compared by number of occurrences. The single "b" on the right cancels one of
        // the two on the left, which leaves "a" and "b" there and "c" on the right.
        QTest::newRow("one occurrence cancels one") << QStringList{"a", "b", "b"} << QStringList{"b", "c"}
                                                    << QStringList{"a", "b"} << QStringList{"c"};
        // Order plays no part: the same names in another order leave nothing on either side.
        QTest::newRow("equal lists") << QStringList{"a", "b"} << QStringList{"b", "a"} << QStringList{}
                                     << QStringList{};
        QTest::newRow("duplicates in b survive") << QStringList{"a"} << QStringList{"a", "a"} << QStringList{}
                                                 << QStringList{"a"};
        QTest::newRow("case matters") << QStringList{"Lab"} << QStringList{"lab"} << QStringList{"Lab"}
                                      << QStringList{"lab"};
        QTest::newRow("empty a") << QStringList{} << QStringList{"x"} << QStringList{} << QStringList{"x"};
    }

    void diffGroupLists()
    {
        QFETCH(QStringList, a);
        QFETCH(QStringList, b);
        QFETCH(QStringList, onlyInA);
        QFETCH(QStringList, onlyInB);
        const auto diff = DeviceValues::diffGroupLists(a, b);
        QCOMPARE(diff.first, onlyInA);
        QCOMPARE(diff.second, onlyInB);
    }

    void isInGroupList_data()
    {
        QTest::addColumn<QString>("groupText");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("member");
        QTest::newRow("one of two") << "Lab | Hall" << "Hall" << true;
        QTest::newRow("whole text") << "Lab" << "Lab" << true;
        QTest::newRow("case matters") << "Lab | Hall" << "hall" << false;
        QTest::newRow("part of a name") << "Lab | Hall" << "Ha" << false;
        // Invalid text has no parts, so it counts as one whole name: "Lab|Hall" matches itself,
        // while "Lab" is not found in it.
        QTest::newRow("invalid text compared whole") << "Lab|Hall" << "Lab|Hall" << true;
        QTest::newRow("invalid text has no parts") << "Lab|Hall" << "Lab" << false;
    }

    void isInGroupList()
    {
        QFETCH(QString, groupText);
        QFETCH(QString, name);
        QFETCH(bool, member);
        QCOMPARE(DeviceValues::isInGroupList(groupText, name), member);
    }

    // Zero is the result for each text below that is not four plain decimal octets, so a caller
    // can't tell the kinds of bad input apart.
    void ipToNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("number");
        // Octet by octet, 192 is C0, 168 is A8, 1 is 01 and 20 is 14, which gives 0xC0A80114.
        QTest::newRow("first octet most significant") << "192.168.1.20" << quint32(0xC0A80114);
        QTest::newRow("loopback") << "127.0.0.1" << quint32(0x7F000001);
        QTest::newRow("all ones") << "255.255.255.255" << quint32(0xFFFFFFFF);
        QTest::newRow("octet too big") << "192.168.1.256" << quint32(0);
        QTest::newRow("three parts") << "127.0.1" << quint32(0);
        QTest::newRow("empty part") << "127..0.1" << quint32(0);
        QTest::newRow("host name") << "device.local" << quint32(0);
        // QString's own number parsing accepts a plus sign and surrounding blanks, so this row and
        // the next fail if octets are merely passed to it.
        QTest::newRow("signed octet") << "127.0.0.+1" << quint32(0);
        QTest::newRow("blank") << " 127.0.0.1" << quint32(0);
        QTest::newRow("ipv6") << "::1" << quint32(0);
        QTest::newRow("empty") << "" << quint32(0);
    }

    void ipToNumber()
    {
        QFETCH(QString, text);
        QFETCH(quint32, number);
        QCOMPARE(DeviceValues::ipToNumber(text), number);
    }

    void idAndMacNumbers()
    {
        // An accepted id becomes the CRC-32 of its UTF-8 bytes. Changing one character must change
        // the number, while a refused id gives 0.
        const QString id = QStringLiteral("A1B2C3D4E5");
        const quint32 crc = QuaCrc32().calculate(id.toUtf8());
        QCOMPARE(DeviceValues::parseDeviceId(id), crc);
        QVERIFY(DeviceValues::parseDeviceId(QStringLiteral("A1B2C3D4E6")) != crc);
        QCOMPARE(DeviceValues::parseDeviceId(QStringLiteral("Device 7")), 0u);
        QCOMPARE(DeviceValues::parseDeviceId(QStringLiteral("D")), 0u);
        QCOMPARE(DeviceValues::parseDeviceId(QString()), 0u);
        // The standard zip CRC-32 check value.
        QCOMPARE(DeviceValues::macHash(QStringLiteral("123456789")), 0xCBF43926u);
        QCOMPARE(DeviceValues::macHash(QString()), 0u);
        // The colons are hashed with the rest, so the same address written without them gives
        // another number.
        QCOMPARE(DeviceValues::macHash(QStringLiteral("DE:AD")), quint32(QuaCrc32().calculate("DE:AD")));
    }

    // The model text matters only for types 25 and 26 here, where a matching start, compared with
    // case, selects another name. "ZPW52-X" matches by its first five characters; "zpw52" does
    // not. Types 0, 27 and -1 give an empty name.
    void modelDisplayName_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("name");
        QTest::newRow("first type") << 1 << "" << "ZeloArc";
        QTest::newRow("model text ignored") << 8 << "ZPW52" << "ZeloBeam ZB-H52";
        QTest::newRow("type 24") << 24 << "" << "ZeloPanel PX-2 Series";
        QTest::newRow("25 with its prefix") << 25 << "ZPW52-X" << "Quenlake ZeloPanel PX3 Arc";
        QTest::newRow("25 prefix case matters") << 25 << "zpw52" << "Quenlake ZeloPanel PX3";
        QTest::newRow("25 other model") << 25 << "ZPW51" << "Quenlake ZeloPanel PX3";
        QTest::newRow("26 with its prefix") << 26 << "ZPW66" << "QUENLAKE PY3 SERIES";
        QTest::newRow("26 other model") << 26 << "" << "ZeloPanel PY-3, HZ-3 Series";
        QTest::newRow("unknown type 0") << 0 << "" << "";
        QTest::newRow("type 27") << 27 << "" << "";
        QTest::newRow("negative type") << -1 << "" << "";
    }

    void modelDisplayName()
    {
        QFETCH(int, type);
        QFETCH(QString, model);
        QFETCH(QString, name);
        QCOMPARE(DeviceValues::modelDisplayName(type, model), name);
    }
};

QTEST_GUILESS_MAIN(tst_DeviceValues)
#include "tst_devicevalues.moc"
