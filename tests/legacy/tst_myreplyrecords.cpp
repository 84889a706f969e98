/*
 * Pins down how each legacy reply record turns a raw payload into fields, and for some of them
 * back into bytes. The helpers item, field and bytes build payloads, the tables pair them with the
 * expected fields, and a test parses them into a record and compares. Bytes are signed in some
 * places and unsigned in others, and several rows choose values that tell the two apart. Short or
 * broken payloads show in isValid() and in the defaults left in the fields.
 */
#include "legacy/myreplyrecords.h"
#include "legacy/sleepclockitem.h"

#include <QTest>

using namespace CommunicationCmd;

namespace {
// One legacy item: [length][option][sub][argument][data].
QByteArray item(int option, int sub, int argument, const QByteArray &data = {})
{
    QByteArray bytes;
    // The length byte counts the four header bytes as well as the data, so a bare item states 4.
    bytes.append(static_cast<char>(4 + data.size()));
    bytes.append(static_cast<char>(option));
    bytes.append(static_cast<char>(sub));
    bytes.append(static_cast<char>(argument));
    return bytes + data;
}

// One network-interface field: [n][n bytes].
QByteArray field(const QByteArray &data)
{
    // Here the length counts the data alone, unlike in an item: field("ab") is 02 61 62.
    return static_cast<char>(data.size()) + data;
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}
} // namespace

class tst_MyReplyRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void allData()
    {
        MY_ALL_DATA_DATA record;
        // Items need not come in order of option, and the unknown option 99 is stepped over by its
        // length of 11. The value sits in different places: option 53 gives its argument 5 as
        // language, option 54 its sub as edition, read as signed -2, and options 58 and 51 their
        // data.
        record.parse(item(53, 0, 5) + item(99, 1, 1, "skipped") + item(52, 0, 3) + item(58, 0, 0, "Room 1\0junk")
                     + item(54, -2, 0) + item(71, 0, 1) + item(51, 0, 0, QByteArray("pw\0x", 4)) + item(57, 0, 0));
        QVERIFY(record.isValid());
        QCOMPARE(record.displaySetting, 3);
        QCOMPARE(record.displayLanguage, 5);
        QCOMPARE(record.deviceName, QStringLiteral("Room 1"));
        QCOMPARE(record.edition, -2);
        QVERIFY(record.hdmiCec);
        QCOMPARE(record.password, QByteArray("pw\0x", 4)); // the data bytes as they are
        QVERIFY(record.model.isEmpty()); // a bare four-byte item empties its field
    }

    void allDataWalkStopsAtBadItems_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("display");
        QTest::addColumn<QString>("name");
        // Only an empty payload makes the record invalid in this table. A bad item just ends the
        // walk, and what was read before it stays, such as display setting 3.
        QTest::newRow("empty payload") << QByteArray() << false << 0 << QString();
        // A length of 0 would never move the walk forward. The good item behind it is not reached,
        // so the name stays empty.
        QTest::newRow("zero-length item ends the walk") << item(52, 0, 3) + bytes({0, 58, 0, 0}) + item(58, 0, 0, "x")
                                                       << true << 3 << QString();
        QTest::newRow("negative length ends the walk") << item(52, 0, 3) + bytes({-4, 58, 0, 0}) << true << 3 << QString();
        QTest::newRow("length below the header") << bytes({3, 52, 0, 7}) << true << 0 << QString();
        // The name item states 8 bytes but 6 are left. It is dropped whole and no part of the name
        // is taken.
        QTest::newRow("item overrunning the payload") << item(52, 0, 3) + item(58, 0, 0, "name").left(6) << true << 3
                                                     << QString();
        QTest::newRow("lone length byte") << item(52, 0, 3) + bytes({4}) << true << 3 << QString();
        QTest::newRow("length 127 on a short payload") << bytes({127, 58, 0, 0, 'a'}) << true << 0 << QString();
    }
    void allDataWalkStopsAtBadItems()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, valid);
        QFETCH(int, display);
        QFETCH(QString, name);
        MY_ALL_DATA_DATA record;
        record.parse(payload);
        QCOMPARE(record.isValid(), valid);
        QCOMPARE(record.displaySetting, display);
        QCOMPARE(record.deviceName, name);
    }

    void networkInterface_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QString>("wifiIp");
        QTest::addColumn<QString>("lanIp");
        // The fields have no tags; their order gives the meaning: mode, ssid, WIFI_IP, LAN_IP.
        // Missing fields at the end stay empty, as LAN_IP does here.
        QTest::newRow("three fields, quotes removed") << field(bytes({2})) + field("\"ab\"") + field("10.0.0.5") << 2
                                                     << "ab" << "10.0.0.5" << "";
        QTest::newRow("empty payload keeps mode 4") << QByteArray() << 4 << "" << "" << "";
        // A mode field that is present but empty sets 0, while a payload without the field leaves
        // the starting value 4.
        QTest::newRow("empty mode field reads 0") << field({}) + field("net") << 0 << "net" << "" << "";
        QTest::newRow("extra fields skipped") << field(bytes({1})) + field("s") + field("a") + field("b") + field("c") << 1
                                             << "s" << "a" << "b";
        QTest::newRow("field overrunning the payload") << field(bytes({1})) + field("ssid").left(3) << 1 << "" << ""
                                                      << "";
        QTest::newRow("negative field length") << field(bytes({3})) + bytes({-1, 'x'}) << 3 << "" << "" << "";
    }
    void networkInterface()
    {
        QFETCH(QByteArray, payload);
        MY_NETWORK_INTERFACE_DATA record;
        record.parse(payload);
        QVERIFY(record.isValid());
        QTEST(int(record.wifi_mode), "mode");
        QTEST(record.ssid, "ssid");
        QTEST(record.WIFI_IP, "wifiIp");
        QTEST(record.LAN_IP, "lanIp");
    }

    void networkInterface1_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("bridge");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<QList<quint32>>("channels");
        QTest::newRow("one byte is too short") << bytes({6}) << false << 0 << false << false << QList<quint32>();
        // The channel is unsigned, as 200 shows. Two bytes are the minimum; a missing third byte
        // reads as false.
        QTest::newRow("two bytes") << bytes({200, 1}) << true << 200 << true << false << QList<quint32>();
        QTest::newRow("three bytes, no list") << bytes({6, 0, 1}) << true << 6 << false << true << QList<quint32>();
        // The channel list is the text from the fourth byte on. Without that byte the list is
        // empty, but a single zero byte is already one part that gives 0.
        QTest::newRow("zero fourth byte is one channel 0") << bytes({6, 0, 1, 0}) << true << 6 << false << true
                                                          << QList<quint32>{0};
        // Parts that are empty or not numeric become 0 instead of being left out, so the list
        // keeps one value per part.
        QTest::newRow("list with empty and bad parts") << bytes({6, 1, 0}) + "1,,x,161" << true << 6 << true << false
                                                      << QList<quint32>{1, 0, 0, 161};
    }
    void networkInterface1()
    {
        QFETCH(QByteArray, payload);
        MY_NETWORK_INTERFACE_1_DATA record;
        record.parse(payload);
        QTEST(record.isValid(), "valid");
        QTEST(int(record.channel), "channel");
        QTEST(record.enable_ethHotspotBridge, "bridge");
        QTEST(record.use_hotspot_if_wifi_failed, "fallback");
        QTEST(record.channel_list, "channels");
    }

    void supportedList_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("current");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("values");
        // The first entry has no comma and is passed over as a heading. Then 1080p gets 5, the
        // empty entry is skipped, 720p gets 0 because x is no number, and "i,5" sets current to 5
        // without becoming an entry.
        QTest::newRow("header, pairs and current") << QByteArray("formats;1080p,5;;720p,x;i,5;4K,9") << true << 5
                                                  << QStringList{"1080p", "720p", "4K"} << QList<int>{5, 0, 9};
        QTest::newRow("first entry may be a pair") << QByteArray("1080p,5") << true << -1 << QStringList{"1080p"}
                                                  << QList<int>{5};
        QTest::newRow("empty text") << QByteArray() << false << -1 << QStringList() << QList<int>();
        QTest::newRow("empty first entry") << QByteArray(";1080p,5") << false << -1 << QStringList() << QList<int>();
        // One malformed entry after the first voids the whole list: 1080p, which stands before it,
        // is gone as well, and the record is invalid.
        QTest::newRow("later entry of three parts") << QByteArray("h;1080p,5;a,b,c") << false << -1 << QStringList()
                                                   << QList<int>();
        QTest::newRow("later entry without comma") << QByteArray("h;1080p") << false << -1 << QStringList() << QList<int>();
    }
    void supportedList()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, values);
        MY_DISPLAY_SETTING_SUPPORTED_LIST_DATA record;
        record.parse(payload);
        QTEST(record.isValid(), "valid");
        QTEST(int(record.current), "current");
        QCOMPARE(record.entries.size(), names.size());
        for (qsizetype i = 0; i < names.size(); ++i) {
            QCOMPARE(record.entries.at(i).name, names.at(i));
            QCOMPARE(record.entries.at(i).value, values.at(i));
        }
    }

    void sleepTimer_data()
    {
        SleepClockItem clock;
        clock.id = -3;
        clock.startHour = 8;
        clock.weekdays = 0x7f;
        // A clock list starts with its length in bytes: 7 for one clock.
        const QByteArray list = bytes({7}) + clock.toByteArray();
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("clocks");
        QTest::newRow("empty payload") << QByteArray() << false << 0 << 0 << 0;
        QTest::newRow("one byte reads the rest as 0") << bytes({2}) << true << 2 << 0 << 0;
        // The 9 in the second byte shows up in neither mode nor delay; the delay comes from the
        // third byte, signed, as the next row's -5 shows.
        QTest::newRow("two bytes read the delay as 0") << bytes({2, 9}) << true << 2 << 0 << 0;
        QTest::newRow("three bytes, no clocks") << bytes({2, 0, -5}) << true << 2 << -5 << 0;
        QTest::newRow("one clock") << bytes({1, 0, 0}) + list << true << 1 << 0 << 1;
        // The list is 16 bytes long: the count byte and 15 more. The count says 14, which does not
        // match 15, so no clock is read although mode and delay still are.
        QTest::newRow("count byte 14 over 16 bytes keeps clocks") << bytes({1, 0, 0, 14}) + QByteArray(15, '\1') << true
                                                                 << 1 << 0 << 0;
        QTest::newRow("count byte 0") << bytes({1, 0, 0, 0}) << true << 1 << 0 << 0;
    }
    void sleepTimer()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, clocks);
        MY_DEVICE_SLEEP_TIMER_DATA record;
        record.parse(payload);
        QTEST(record.isValid(), "valid");
        QTEST(int(record.mode), "mode");
        QTEST(int(record.value), "delay");
        QCOMPARE(record.sleepClocks.size(), clocks);
        if (clocks) {
            const SleepClockItem clock = SleepClockItem::fromRecordClock(record.sleepClocks.first());
            QCOMPARE(clock.id, -3);
            QCOMPARE(clock.startHour, 8);
            QCOMPARE(clock.weekdays, 0x7f);
        }
    }

    void sleepTimerKeepsClocksOnABadList()
    {
        MY_DEVICE_SLEEP_TIMER_DATA record;
        // The clock put in here has to survive: a list that does not add up leaves the old clocks
        // alone, whereas the rest of the payload still counts.
        record.sleepClocks.append(DevOptDef::DEVICE_SLEEP_CLOCK{1, 2, 3, 4, 5, 1, 0x40});
        record.parse(bytes({1, 0, 0, 14}) + QByteArray(15, '\1'));
        QVERIFY(record.isValid());
        QCOMPARE(record.sleepClocks.size(), 1);
    }

    void resetSchedule_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::newRow("a time of day") << bytes({23, 59}) << true << 23 << 59;
        // 127 in both places means that there is no schedule, and this is valid. The same number
        // in one place alone is out of range.
        QTest::newRow("no schedule") << bytes({127, 127}) << true << 127 << 127;
        QTest::newRow("hour 24") << bytes({24, 0}) << false << 127 << 127;
        // Any refusal in this table puts both fields at 127, even when the hour by itself was
        // good, as with 23 here.
        QTest::newRow("minute 60") << bytes({23, 60}) << false << 127 << 127;
        QTest::newRow("only one 127") << bytes({127, 0}) << false << 127 << 127;
        QTest::newRow("one byte") << bytes({3}) << false << 127 << 127;
        QTest::newRow("three bytes") << bytes({3, 0, 0}) << false << 127 << 127;
    }
    void resetSchedule()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, valid);
        MY_RESET_DEVICE_SCHEDULE_DATA record;
        record.parse(payload);
        QCOMPARE(record.isValid(), valid);
        QTEST(int(record.hour), "hour");
        QTEST(int(record.minute), "minute");
        // The writer sends exactly what the parse accepts.
        QCOMPARE(record.toByteArray(), valid ? payload : bytes({127, 127}));
    }

    void resetScheduleWriterRefusesOutOfRange()
    {
        MY_RESET_DEVICE_SCHEDULE_DATA record;
        record.hour = 24;
        record.minute = 0;
        // The writer checks the fields by itself and sends nothing at all rather than a clipped
        // time. 127 with minute 30 is refused as well, since both must be 127 or neither.
        QVERIFY(record.toByteArray().isEmpty());
        record.hour = 127;
        record.minute = 30;
        QVERIFY(record.toByteArray().isEmpty());
    }

    void advancedDeviceId_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<int>("flag");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("id and flag") << QByteArray("ABC123,R") << true << QByteArray("ABC123") << int('R')
                                    << QByteArray("ABC123,R");
        QTest::newRow("id only") << QByteArray("ABC123") << true << QByteArray("ABC123") << 0 << QByteArray("ABC123");
        // A flag counts only if it is exactly one byte. RR is dropped while the id stays valid, so
        // writing gives "ABC" without a comma.
        QTest::newRow("flag of two bytes ignored") << QByteArray("ABC,RR") << true << QByteArray("ABC") << 0
                                                  << QByteArray("ABC");
        QTest::newRow("empty payload") << QByteArray() << false << QByteArray() << 0 << QByteArray();
        QTest::newRow("empty id") << QByteArray(",R") << false << QByteArray() << 0 << QByteArray();
    }
    void advancedDeviceId()
    {
        QFETCH(QByteArray, payload);
        MY_DEVICE_ID_ADVANCED_DATA record;
        record.parse(payload);
        QTEST(record.isValid(), "valid");
        QTEST(record.id, "id");
        QTEST(int(record.idKind), "flag");
        QTEST(record.toByteArray(), "written");
    }

    void singleByteRecords_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("lockValid");
        QTest::addColumn<int>("lock");
        QTest::addColumn<int>("password");
        // The same byte goes into two records. As a signed number 0xF6 is -10: level is the
        // magnitude 10 and the minus sign means not enabled. As bits it ends in 0110: the lowest
        // two, 10, give lock 2 and the next two, 01, give password 1.
        QTest::newRow("0xF6") << bytes({0xf6}) << 10 << false << true << 2 << 1;
        QTest::newRow("0x0A") << bytes({0x0a}) << 10 << true << true << 2 << 2;
        QTest::newRow("0x05") << bytes({0x05}) << 5 << true << true << 1 << 1;
        QTest::newRow("0x00") << bytes({0x00}) << 0 << true << true << 0 << 0;
        QTest::newRow("-128 has magnitude 128") << bytes({0x80}) << 128 << false << true << 0 << 0;
        // An empty payload reads as 0 for the blue-light record, which stays valid, but makes the
        // screen lock record invalid.
        QTest::newRow("empty payload") << QByteArray() << 0 << true << false << 0 << 0;
    }
    void singleByteRecords()
    {
        QFETCH(QByteArray, payload);
        MY_DISPLAY_SETTING_2_BLUE_LIGHT_FILTER_DATA blueLight;
        blueLight.parse(payload);
        QVERIFY(blueLight.isValid());
        QTEST(int(blueLight.level), "level");
        QTEST(blueLight.enabled, "enabled");

        MY_DISPLAY_SETTING_2_DEVICE_SCREEN_LOCK_STATE_DATA screenLock;
        screenLock.parse(payload);
        QTEST(screenLock.isValid(), "lockValid");
        QTEST(int(screenLock.lockState), "lock");
        QTEST(int(screenLock.passwordState), "password");
    }

    void audioOutput()
    {
        MY_AUDIO_SETTING_OUTPUT_DATA record;
        for (const QByteArray &wrong : {QByteArray(), bytes({1}), bytes({1, 2, 3})}) {
            record.parse(wrong);
            QVERIFY(!record.isValid());
        }
        // 0x85 is 133 unsigned and 133 - 256 = -123 signed, which is what value holds.
        record.parse(bytes({2, 0x85}));
        QVERIFY(record.isValid());
        QCOMPARE(record.output, 2);
        QCOMPARE(record.value, -123);
        QCOMPARE(record.toByteArray(), bytes({2, 0x85}));
        record.output = 0x101;
        record.value = 7;
        QCOMPARE(record.toByteArray(), bytes({1, 7}));
    }

    void slideshowQueryTakesNothing()
    {
        MY_SLIDESHOW_PROGRESS_DATA record;
        record.parse("Copying [1/2] : a\n10%");
        QVERIFY(!record.isValid());
        QCOMPARE(record.current, -1);
    }

    void toCharCutsToASignedByte()
    {
        // Keeps the low eight bits and reads them as signed: 256 is 0x100 and gives 0, while -129
        // ends in 0x7F and gives 127.
        QCOMPARE(toChar(1), 1);
        QCOMPARE(toChar(255), -1);
        QCOMPARE(toChar(256), 0);
        QCOMPARE(toChar(-129), 127);
    }
};

QTEST_GUILESS_MAIN(tst_MyReplyRecords)
#include "tst_myreplyrecords.moc"
