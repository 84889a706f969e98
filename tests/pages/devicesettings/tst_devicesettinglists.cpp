/*
 * Checks the functions that build the settings page's lists by calling them directly, with no page
 * or device. Most tests are tables: a data function gives the input and the expected result, and
 * the test flattens the returned items into plain lists that are easy to compare. Order counts in
 * these comparisons, because it is the order in which the user sees the entries.
 */
#include <QTest>

#include "pages/devicesettings/devicesettinglists.h"

namespace {

using DeviceSettingLists::DisplayFormatPair;
using DeviceSettingLists::Item;

// Handed to the function as its label for the automatic format, so the expected texts do not
// depend on a translation.
const QString Auto = QStringLiteral("Auto");

QStringList texts(const QList<Item> &items)
{
    QStringList result;
    for (const Item &item : items)
        result << item.text;
    return result;
}

// toInt() gives 0 for data that is not a number, so this suits only lists with numeric values. The
// time-zone test compares whole items because its data are strings.
QList<int> values(const QList<Item> &items)
{
    QList<int> result;
    for (const Item &item : items)
        result << item.data.toInt();
    return result;
}

} // namespace

// The display-format, language and time-zone lists of the settings page, which decide what a
// user can choose and which value reaches the device.
class tst_DeviceSettingLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a test with the slot of the same name ending in _data and runs the test once
    // for each row.
    void displayFormats_data();
    void displayFormats();
    void displayLanguages_data();
    void displayLanguages();
    void timeZones();
    void hotspotChannels_data();
    void hotspotChannels();
};

void tst_DeviceSettingLists::displayFormats_data()
{
    QTest::addColumn<QList<DisplayFormatPair>>("pairs");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("values");

    // The defaults' values are not consecutive: 1080p is 5, and 4 is left out. The value must
    // therefore come from the item, not from its position.
    QTest::newRow("empty: the five defaults")
        << QList<DisplayFormatPair>{}
        << QStringList{Auto, "XGA (1024 x 768)", "WXGA (1280 x 800)", "720p 60Hz (1280 x 720)", "1080p 60Hz (1920 x 1080)"}
        << QList<int>{0, 1, 2, 3, 5};
    // 4K at 30 and at 60 Hz share one entry, and the one reported later wins: 7 is dropped and 9
    // stays. The next row reverses the order and keeps 7, so the higher rate has no priority.
    QTest::newRow("4K 30 then 60 Hz: the 60 Hz one, last")
        << QList<DisplayFormatPair>{{"3840x2160_30", 7}, {"1920x1080", 5}, {"3840x2160_60", 9}}
        << QStringList{"1080p 60Hz (1920 x 1080)", "4K 60Hz (3840 x 2160)"} << QList<int>{5, 9};
    QTest::newRow("4K 60 then 30 Hz: the 30 Hz one")
        << QList<DisplayFormatPair>{{"3840x2160-60", 9}, {"3840x2160-30", 7}}
        << QStringList{"4K 30Hz (3840 x 2160)"} << QList<int>{7};
    // The 25 and 50 Hz forms of 4K each keep an entry of their own. Names match with a dash or an
    // underscore and in either case.
    QTest::newRow("50 Hz forms are not taken for 60 Hz, in any case")
        << QList<DisplayFormatPair>{{"1280X720-50HZ", 4}, {"1920x1080-50Hz", 6}, {"3840x2160_50", 8}, {"3840x2160_25", 10}}
        << QStringList{"720p 50Hz (1280 x 720)", "1080p 50Hz (1920 x 1080)", "4K 50Hz (3840 x 2160)",
                       "4K 25Hz (3840 x 2160)"}
        << QList<int>{4, 6, 8, 10};
    QTest::newRow("Auto Config only in exact case, AutoConfig in any; another case by its name")
        << QList<DisplayFormatPair>{{"Auto Config", 0}, {"auto config", 1}, {"AUTOCONFIG", 2}}
        << QStringList{Auto, "auto config", Auto} << QList<int>{0, 1, 2};
    // A size without a rate counts as 60 Hz, as 1280x720 shows, while short names such as 4K are
    // not recognised and stay as they are.
    QTest::newRow("unknown names: listed as the device names them, in its order")
        << QList<DisplayFormatPair>{{"1080p", 1}, {"1280x720", 3}, {"4K", 9}, {"3840x2160_60", 6}}
        << QStringList{"1080p", "720p 60Hz (1280 x 720)", "4K", "4K 60Hz (3840 x 2160)"} << QList<int>{1, 3, 9, 6};
}

void tst_DeviceSettingLists::displayFormats()
{
    QFETCH(QList<DisplayFormatPair>, pairs);
    const QList<Item> items = DeviceSettingLists::displayFormats(pairs, Auto);
    // QTEST fetches the named column itself, which is why the expected lists are not fetched
    // above.
    QTEST(texts(items), "texts");
    QTEST(values(items), "values");
}

// Code 2 is simplified Chinese and 13 is Korean; the other twelve are listed whatever the flags
// say.
void tst_DeviceSettingLists::displayLanguages_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<bool>("korean");
    QTest::addColumn<QList<int>>("codes");
    QTest::newRow("neither") << false << false << QList<int>{0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    QTest::newRow("simplified Chinese in its place") << true << false
                                                     << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    QTest::newRow("Korean last") << false << true << QList<int>{0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
}

void tst_DeviceSettingLists::displayLanguages()
{
    QFETCH(bool, chinese);
    QFETCH(bool, korean);
    const QList<Item> items = DeviceSettingLists::displayLanguages(chinese, korean);
    QTEST(values(items), "codes");
    // Russian has code 7. Without Chinese, code 2 is missing and Russian moves up from index 7 to
    // index 6.
    QCOMPARE(items.first().text, QStringLiteral("English"));
    // The devices' own spelling of Russian starts with a Latin P.
    QCOMPARE(items.at(chinese ? 7 : 6).text, QString::fromUtf8("P\xd1\x83\xcc\x81\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9"));
    // The Latin P looks just like the Cyrillic letter, so the code unit itself is compared.
    QCOMPARE(items.at(chinese ? 7 : 6).text.at(0).unicode(), u'P');
}

void tst_DeviceSettingLists::timeZones()
{
    // The two structures order their fields differently: the built-in one has name, offset, id,
    // and the device's has id, offset, name. Both must give "name (offset)" as text and the id as
    // data.
    const QList<DeviceTimeZone::TimeZoneStr> builtIn = {{"Kolkata", "GMT+5:30", "Asia/Calcutta"}};
    const QList<DevDef::DEVICE_TIMEZONE> own = {{"Europe/Berlin", "GMT+1:00", "Berlin"}};
    const Item none = {QStringLiteral("None"), QStringLiteral("None")};
    const Item kolkata = {QStringLiteral("Kolkata (GMT+5:30)"), QStringLiteral("Asia/Calcutta")};
    const Item berlin = {QStringLiteral("Berlin (GMT+1:00)"), QStringLiteral("Europe/Berlin")};

    QCOMPARE(DeviceSettingLists::timeZones({}, builtIn, "None"), (QList<Item>{kolkata, none}));
    // The device's own list replaces the built-in one.
    QCOMPARE(DeviceSettingLists::timeZones(own, builtIn, "None"), (QList<Item>{berlin, none}));
    // With no zones from either source, the None entry is still there.
    QCOMPARE(DeviceSettingLists::timeZones({}, {}, "None"), QList<Item>{none});
}

void tst_DeviceSettingLists::hotspotChannels_data()
{
    // Each entry as "number/value", "5" marking the 5 GHz band.
    QTest::addColumn<bool>("fromDevice");
    QTest::addColumn<QList<uint>>("reported");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("region");
    QTest::addColumn<QStringList>("channels");
    const QStringList eleven = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
    QStringList thirteen = eleven;
    thirteen << "12" << "13";
    // The reported channels 1 and 6 must be ignored when the flag is false.
    QTest::newRow("not from the device: none, whatever it reported")
        << false << QList<uint>{1, 6} << 1 << 0 << QStringList{};
    // The band follows from the number: 13 is still 2.4 GHz, while 14 and 36 are marked as 5 GHz.
    QTest::newRow("the device's own, above 13 on 5 GHz")
        << true << QList<uint>{1, 13, 14, 36} << 1 << 0 << QStringList{"1", "13", "14 5", "36 5"};
    QTest::newRow("none reported, unknown type: none") << true << QList<uint>{} << 0 << 0 << QStringList{};
    QTest::newRow("none reported, region TW: 1 to 13") << true << QList<uint>{} << 1 << 4 << thirteen;
    QTest::newRow("none reported, region US: 1 to 11") << true << QList<uint>{} << 1 << 1 << eleven;
    // Appending changes a list in place, so a copy of the thirteen is extended; the row expects
    // seventeen channels.
    QTest::newRow("none reported, a type with 5 GHz")
        << true << QList<uint>{} << 11 << 4 << (QStringList(thirteen) << "36 5" << "40 5" << "44 5" << "48 5");
}

void tst_DeviceSettingLists::hotspotChannels()
{
    QFETCH(bool, fromDevice);
    QFETCH(QList<uint>, reported);
    QFETCH(int, type);
    QFETCH(int, region);
    QStringList channels;
    for (const WifiChannel &channel : DeviceSettingLists::hotspotChannels(fromDevice, reported, type, region)) {
        // Value and number must be equal, so the text built below needs only the number and the
        // band: channel 36 on band 1 becomes "36 5", and channel 6 on another band becomes "6".
        QCOMPARE(channel.value, channel.number);
        channels << (channel.band == 1 ? QStringLiteral("%1 5").arg(channel.number) : QString::number(channel.number));
    }
    QTEST(channels, "channels");
}

// Only plain lists are built here, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(tst_DeviceSettingLists)
#include "tst_devicesettinglists.moc"
