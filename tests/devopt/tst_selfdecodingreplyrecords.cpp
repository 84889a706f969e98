/*
 * Feeds payloads to records that decode themselves from JSON, XML, separated text or raw bytes and
 * compares the results with expected ones. The table-driven tests start from a fresh record for
 * each row. Other tests parse several times into one record, because the records treat an earlier
 * answer differently: some replace their list, some append to it, and a broken answer may or may
 * not clear valid. Towards the end, truncated and arbitrary bytes are decoded without comparing
 * results, just to see that the decoders stay within their buffers.
 */
#include "devopt/selfdecodingreplyrecords.h"

#include <QTest>

using namespace DevOptDef;

namespace {

using NetworkInfo = NETWORK_INTERFACE_QUERY_NETWORK_INFO_DATA;

// Builds what a successful parse should give, so valid is set. The names and addresses are all
// QString, so a swapped pair would still compile: name comes before address, Wi-Fi before hotspot,
// and the LAN address last.
NetworkInfo makeNetworkInfo(bool wifi, const QString &wifiSsid, const QString &wifiIp, bool hotspot,
                        const QString &hotspotSsid, const QString &hotspotIp, const QString &lanIp)
{
    NetworkInfo info;
    info.valid = true;
    info.isWifiOn = wifi;
    info.wifiSsid = wifiSsid;
    info.wifiIp = wifiIp;
    info.isHotspotOn = hotspot;
    info.hotspotSsid = hotspotSsid;
    info.hotspotIp = hotspotIp;
    info.lanIp = lanIp;
    return info;
}

ZP_LIVE_GROUP_INFO_DATA group(const QString &name, const QString &id, const QList<ZP_LIVE_GROUP_MEMBER> &members = {})
{
    ZP_LIVE_GROUP_INFO_DATA info;
    info.valid = true;
    info.groupName = name;
    info.groupId = id;
    info.members = members;
    return info;
}

DS_AUTOPLAY_SETTING_DATA makeAutoplay(bool showConnInfo, int startTime, const QString &target, bool fromExtStorage)
{
    DS_AUTOPLAY_SETTING_DATA setting;
    setting.valid = true;
    setting.showConnInfo = showConnInfo;
    setting.startTime = startTime;
    setting.startTarget = target;
    setting.fromExtStorage = fromExtStorage;
    return setting;
}

// Parses the row's payload into a fresh record and compares it with the row's expected record.
template<typename Record>
void compareParsed()
{
    QFETCH(QByteArray, payload);
    // The column is looked up by name and must have exactly this type, so the table has to declare
    // expected with the same record class.
    QFETCH(Record, expected);
    Record record;
    record.parse(payload);
    QVERIFY(record == expected);
    QCOMPARE(record.isValid(), expected.valid);
}

// Every prefix of a payload, each in a buffer of its own, so a read past a prefix's end lands
// outside its allocation where the sanitizer sees it.
template<typename Record>
void parseEveryPrefix(const QByteArray &payload)
{
    // Runs from the empty payload up to and including the full one. Nothing is compared; a crash
    // or a sanitizer report is the failure.
    for (qsizetype length = 0; length <= payload.size(); ++length) {
        // This constructor copies the bytes, which is what gives the prefix its own buffer.
        const QByteArray prefix(payload.constData(), length);
        Record record;
        record.parse(prefix);
        // The second parse meets a record that may already hold data, which covers the paths that
        // replace or append.
        Record again = record;
        again.parse(prefix);
    }
}

} // namespace

class tst_SelfDecodingReplyRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void networkInfo_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<NetworkInfo>("expected");
        // A default record, which is not valid. An empty JSON object gives something else: a valid
        // record filled with the placeholders below.
        const NetworkInfo unchanged;
        const QString none = QStringLiteral("----");
        const QString zero = QStringLiteral("0.0.0.0");

        QTest::newRow("not JSON leaves the record unchanged") << QByteArray("wifi=1") << unchanged;
        QTest::newRow("empty payload") << QByteArray() << unchanged;
        QTest::newRow("JSON cut short") << QByteArray("{\"wifi\":true,\"wifi_ssid\":\"Off") << unchanged;
        QTest::newRow("empty object gives every default")
            << QByteArray("{}") << makeNetworkInfo(false, none, zero, false, none, zero, zero);
        QTest::newRow("missing keys fall back one by one")
            << QByteArray(R"({"wifi":true,"wifi_ssid":"Office","wifi_ip":"10.0.0.7"})")
            << makeNetworkInfo(true, QStringLiteral("Office"), QStringLiteral("10.0.0.7"), false, none, zero, zero);
        // The empty wifi_ssid turns into ---- just like a missing one. The length 9 counts the
        // zero byte and the 8 characters after it, which would make the JSON invalid if they were
        // not cut off first.
        QTest::newRow("every key, the text ending at a zero byte")
            << QByteArray(R"({"wifi":false,"wifi_ssid":"","hotspot":true,"hotspot_ssid":"ZB-1",)"
                          R"("hotspot_ip":"192.168.49.1","lan_ip":"10.1.2.3"})")
                   + QByteArray("\0{garbage", 9)
            << makeNetworkInfo(false, none, zero, true, QStringLiteral("ZB-1"), QStringLiteral("192.168.49.1"),
                           QStringLiteral("10.1.2.3"));
    }

    void networkInfo()
    {
        compareParsed<NetworkInfo>();
    }

    // A broken answer changes nothing here, not even valid. The records in appStatus and
    // timezoneList clear the flag in the same case.
    void networkInfoKeepsAnEarlierAnswerOnABadOne()
    {
        NetworkInfo record;
        record.parse(R"({"lan_ip":"10.9.9.9"})");
        const NetworkInfo before = record;
        record.parse(R"({"lan_ip":)");
        QVERIFY(record == before);
        QVERIFY(record.isValid());
    }

    void hubGroup_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<ZP_LIVE_GROUP_INFO_DATA>("expected");
        const ZP_LIVE_GROUP_INFO_DATA unchanged;

        QTest::newRow("an empty group name is rejected")
            << QByteArray(R"({"groupName":"","groupId":7})") << unchanged;
        QTest::newRow("a missing group id is rejected") << QByteArray(R"({"groupName":"Hub"})") << unchanged;
        QTest::newRow("not JSON") << QByteArray("groupName=Hub") << unchanged;
        QTest::newRow("JSON cut inside the member list")
            << QByteArray("{\"groupName\":\"Hub\",\"groupId\":\"7\",\"groupMember\":[{\"deviceId\":\"a") << unchanged;
        // The id may come as a JSON number and is stored as text: 7 becomes "7".
        QTest::newRow("name and id alone: no members")
            << QByteArray(R"({"groupName":"Hub","groupId":7})") << group(QStringLiteral("Hub"), QStringLiteral("7"));

        // The third member stands for the stray string in the list. An element that is no object
        // is not skipped but becomes a member with empty fields, so positions still match the
        // payload.
        ZP_LIVE_GROUP_INFO_DATA full = group(QStringLiteral("Hub"), QStringLiteral("g1"),
                                             {{QStringLiteral("d1"), QStringLiteral("Room 1"),
                                               {QStringLiteral("10.0.0.1"), QString(), QStringLiteral("10.0.2.1")}},
                                              {QStringLiteral("d2"), QString(), {QString(), QString(), QString()}},
                                              {QString(), QString(), {QString(), QString(), QString()}}});
        full.moderatorId = QStringLiteral("d1");
        full.description = QStringLiteral("Lecture hall");
        // d1 sends its first and third address only. The middle slot stays empty, so the third
        // does not move up.
        QTest::newRow("members keep their order; missing addresses are empty, odd elements kept")
            << QByteArray(R"({"groupName":"Hub","groupId":"g1","moderatorId":"d1","description":"Lecture hall",)"
                          R"("groupMember":[{"deviceId":"d1","deviceName":"Room 1","ipAddress1":"10.0.0.1",)"
                          R"("ipAddress3":"10.0.2.1"},{"deviceId":"d2"},"stray"]})")
            << full;
    }

    void hubGroup()
    {
        compareParsed<ZP_LIVE_GROUP_INFO_DATA>();
    }

    // An accepted answer starts a new member list: two members, then one, not three.
    void hubGroupReplacesEarlierMembers()
    {
        ZP_LIVE_GROUP_INFO_DATA record;
        record.parse(R"({"groupName":"A","groupId":"1","groupMember":[{"deviceId":"x"},{"deviceId":"y"}]})");
        QCOMPARE(record.members.size(), 2);
        record.parse(R"({"groupName":"B","groupId":"2","groupMember":[{"deviceId":"z"}]})");
        QCOMPARE(record.members.size(), 1);
        QCOMPARE(record.members.first().deviceId, QStringLiteral("z"));
        QCOMPARE(record.groupName, QStringLiteral("B"));
    }

    void hubAppState_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value1");
        QTest::addColumn<int>("value2");
        // Bytes are read as signed, so 0xff is -1. Exactly two are accepted; one or three leave
        // both values 0 and the record not valid.
        QTest::newRow("two signed bytes") << QByteArray("\xff\x01", 2) << true << -1 << 1;
        QTest::newRow("zeros count") << QByteArray("\0\0", 2) << true << 0 << 0;
        QTest::newRow("empty") << QByteArray() << false << 0 << 0;
        QTest::newRow("one byte short") << QByteArray("\x05") << false << 0 << 0;
        QTest::newRow("one byte too many") << QByteArray("\x05\x06\x07") << false << 0 << 0;
    }

    void hubAppState()
    {
        QFETCH(QByteArray, payload);
        ZP_LIVE_APP_STATE_DATA record;
        record.parse(payload);
        QTEST(record.isValid(), "valid");
        QTEST(int(record.value1), "value1");
        QTEST(int(record.value2), "value2");
    }

    void playlists_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QList<DS_PLAYLIST_ENTRY>>("entries");
        const DS_PLAYLIST_ENTRY a{QStringLiteral("A"), QStringLiteral("Morning")};
        const DS_PLAYLIST_ENTRY b{QStringLiteral("B"), QStringLiteral("Evening")};

        QTest::newRow("two entries") << QByteArray("A:Morning,B:Evening") << true << QList{a, b};
        // Pieces are stored one by one, so A is already in the list when B fails. The list is then
        // not empty although valid is false, and a caller must check the flag before relying on
        // it.
        QTest::newRow("a piece without a colon stops, keeping what came before")
            << QByteArray("A:Morning,B") << false << QList{a};
        // The piece between the two commas has no colon, so B:2 after it is never reached.
        QTest::newRow("an empty piece stops too")
            << QByteArray("A:1,,B:2") << false << QList{DS_PLAYLIST_ENTRY{QStringLiteral("A"), QStringLiteral("1")}};
        QTest::newRow("further colon parts are ignored")
            << QByteArray("A:1:x") << true << QList{DS_PLAYLIST_ENTRY{QStringLiteral("A"), QStringLiteral("1")}};
        // One colon is enough for an entry, even with nothing around it. The empty payload below
        // has none and is therefore refused.
        QTest::newRow("empty parts on either side of the colon")
            << QByteArray(":") << true << QList{DS_PLAYLIST_ENTRY{}};
        QTest::newRow("empty payload gives no entry") << QByteArray() << false << QList<DS_PLAYLIST_ENTRY>();
        // The length 20 covers 9 bytes of text, the zero byte and 10 bytes after it; just the
        // first 9 are read.
        QTest::newRow("nothing after a zero byte counts")
            << QByteArray("A:Morning\0,B:Evening", 20) << true << QList{a};
    }

    void playlists()
    {
        QFETCH(QByteArray, payload);
        DS_PLAYLIST_DATA record;
        record.parse(payload);
        QTEST(record.isValid(), "valid");
        QTEST(record.playlists, "entries");
    }

    // Unlike the group members above, the entries of two answers add up. To get just the latest
    // list, parse into a fresh record.
    void playlistsAppendToTheRecordsList()
    {
        DS_PLAYLIST_DATA record;
        record.parse("A:1");
        record.parse("B:2");
        QCOMPARE(record.playlists.size(), 2);
        QCOMPARE(record.playlists.last().name, QStringLiteral("B"));
    }

    void autoplay_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<DS_AUTOPLAY_SETTING_DATA>("expected");
        const DS_AUTOPLAY_SETTING_DATA unchanged;

        // The fourth field is optional and counts as false when absent; the first three are
        // required.
        QTest::newRow("three fields") << QByteArray("true:5:List") << makeAutoplay(true, 5, QStringLiteral("List"), false);
        QTest::newRow("switches are case-sensitive")
            << QByteArray("TRUE:5:List:true") << makeAutoplay(false, 5, QStringLiteral("List"), true);
        QTest::newRow("two fields are rejected") << QByteArray("true:5") << unchanged;
        QTest::newRow("empty payload is rejected") << QByteArray() << unchanged;
        QTest::newRow("a start time that is no number reads 0")
            << QByteArray("true:abc:List") << makeAutoplay(true, 0, QStringLiteral("List"), false);
        // Split at the colons this is false, -1, an empty target, true and more. The empty field
        // keeps its place, so true still lands in fromExtStorage.
        QTest::newRow("negative start time, empty target, extra fields ignored")
            << QByteArray("false:-1::true:more") << makeAutoplay(false, -1, QString(), true);
        QTest::newRow("the last played target")
            << QByteArray("false:2:[Last Played]:false") << makeAutoplay(false, 2, QStringLiteral("[Last Played]"), false);
    }

    void autoplay()
    {
        compareParsed<DS_AUTOPLAY_SETTING_DATA>();
    }

    void autoplayText()
    {
        // The fourth field is written even when it is false, and -1 is the start time of a default
        // record.
        QCOMPARE(DS_AUTOPLAY_SETTING_DATA().toByteArray(), QByteArray("false:-1::false"));
        const DS_AUTOPLAY_SETTING_DATA setting = makeAutoplay(true, 2, QStringLiteral("[Last Played]"), false);
        QCOMPARE(setting.toByteArray(), QByteArray("true:2:[Last Played]:false"));
        // The target contains %1, which QString::arg would take for a placeholder if the text were
        // built by chained calls, and a letter that takes two bytes in UTF-8. Both have to come
        // through unchanged.
        const DS_AUTOPLAY_SETTING_DATA named = makeAutoplay(false, 7, QStringLiteral("Gäste %1"), true);
        QCOMPARE(named.toByteArray(), QByteArray("false:7:G\xc3\xa4ste %1:true"));
        DS_AUTOPLAY_SETTING_DATA read;
        read.parse(named.toByteArray());
        QVERIFY(read == named);
    }

    void appStatus()
    {
        APP_STATUS_DATA record;
        record.parse(R"([{"package_name":"com.example.viewer","enable_status":true}])");
        QVERIFY(record.isValid());
        QCOMPARE(record.apps.size(), 1);
        QCOMPARE(record.apps.first().packageName, QStringLiteral("com.example.viewer"));

        // A failed read clears the validity an earlier answer gave, but keeps its list.
        record.parse(R"([{"package_name":)");
        QVERIFY(!record.isValid());
        QCOMPARE(record.apps.size(), 1);
    }

    void timezoneList()
    {
        const QByteArray document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<timezones>"
                                    "<timezone id=\"Europe/Berlin\" offset=\"+01:00\">Berlin</timezone>"
                                    "<timezone id=\"Asia/Tokyo\" offset=\"+09:00\">Tokyo</timezone></timezones>";
        TIMEZONE_LIST_DATA record;
        record.parse(document);
        QVERIFY(record.isValid());
        const QList<DevDef::DEVICE_TIMEZONE> zones = {
            {QStringLiteral("Europe/Berlin"), QStringLiteral("+01:00"), QStringLiteral("Berlin")},
            {QStringLiteral("Asia/Tokyo"), QStringLiteral("+09:00"), QStringLiteral("Tokyo")}};
        QCOMPARE(record.timezones, zones);

        // A document cut short is refused; what an earlier answer gave stays.
        record.parse(document.left(document.size() - 20));
        QVERIFY(!record.isValid());
        QCOMPARE(record.timezones, zones);

        // Each answer appends.
        record.parse(document);
        QVERIFY(record.isValid());
        QCOMPARE(record.timezones.size(), 4);

        TIMEZONE_LIST_DATA other;
        // Well-formed XML is not enough: a zone without an offset attribute gets the document
        // refused.
        other.parse("<timezones><timezone id=\"x\">no offset</timezone></timezones>");
        QVERIFY(!other.isValid());
        QVERIFY(other.timezones.isEmpty());
    }

    // Truncated answers at every length, and bytes of every value, decoded under the sanitizers.
    void malformedPayloadsStayInBounds()
    {
        parseEveryPrefix<NetworkInfo>(R"({"wifi":true,"wifi_ssid":"Office","lan_ip":"10.0.0.7"})");
        parseEveryPrefix<ZP_LIVE_GROUP_INFO_DATA>(
            R"({"groupName":"Hub","groupId":"g1","groupMember":[{"deviceId":"d1","ipAddress1":"10.0.0.1"}]})");
        parseEveryPrefix<ZP_LIVE_APP_STATE_DATA>(QByteArray("\xff\x01\x02", 3));
        parseEveryPrefix<DS_PLAYLIST_DATA>("A:Morning,B:Evening,C:");
        parseEveryPrefix<DS_AUTOPLAY_SETTING_DATA>("true:5:List:true");
        parseEveryPrefix<TIMEZONE_LIST_DATA>(
            "<timezones><timezone id=\"Asia/Tokyo\" offset=\"+09:00\">Tokyo</timezone></timezones>");
        parseEveryPrefix<APP_STATUS_DATA>(R"([{"package_name":"p","icon":"AAEC","config_status":3}])");

        QByteArray everyByte;
        // Counts down so that the zero byte comes last. A decoder that stops at the first zero
        // byte would otherwise see an empty text at every length.
        for (int value = 255; value >= 0; --value)
            everyByte.append(char(value));
        parseEveryPrefix<DS_PLAYLIST_DATA>(everyByte);
        parseEveryPrefix<DS_AUTOPLAY_SETTING_DATA>(everyByte);
        parseEveryPrefix<NetworkInfo>(everyByte);
        parseEveryPrefix<ZP_LIVE_GROUP_INFO_DATA>(everyByte);
        parseEveryPrefix<TIMEZONE_LIST_DATA>(everyByte);
    }

    void copyKeepsEveryField()
    {
        ZP_LIVE_GROUP_INFO_DATA source = group(QStringLiteral("Hub"), QStringLiteral("1"),
                                               {{QStringLiteral("d"), QStringLiteral("n"), {QStringLiteral("a")}}});
        source.description = QStringLiteral("text");
        ZP_LIVE_GROUP_INFO_DATA target;
        QVERIFY(source.copyTo(&target));
        QVERIFY(target == source);
        DS_PLAYLIST_DATA other;
        QVERIFY(!source.copyTo(&other));
        // Refusal works in both directions, and the target must still hold the copied group
        // afterwards.
        QVERIFY(!other.copyTo(&target));
        QVERIFY(target == source);
    }
};

QTEST_GUILESS_MAIN(tst_SelfDecodingReplyRecords)
#include "tst_selfdecodingreplyrecords.moc"
