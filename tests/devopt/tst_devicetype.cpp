/*
 * Pins down the rules that hang on a model name or a numeric device type: type, variant and region
 * lookup, type sets, password and ID checks, Wi-Fi channel lists, language names and version
 * texts. The lookups turn text into a number, with 0 for unknown, and the type-based checks take
 * such a number, so the literals in the rows are device type numbers. Renumbering a type or
 * reordering the lookup table therefore shows up in several slots at once.
 */
#include "devopt/devicetype.h"

#include <QTest>

using namespace DevDef;

// The slots call free functions with literal input and keep nothing between them, so they can run
// singly or in any order.
class tst_DeviceType : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void modelNameGivesType_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("type");
        QTest::newRow("empty text is unknown") << QString() << 0;
        QTest::newRow("unrelated text is unknown") << QStringLiteral("SomeOtherBox-1") << 0;
        // The lookup searches for a known model text inside the whole input and ignores case, so
        // text around the model name does no harm.
        QTest::newRow("substring anywhere") << QStringLiteral("fw ZeloBeam-ZB-H52_v4.1.0 build") << 8;
        QTest::newRow("lower case matches") << QStringLiteral("zelobeam-zb-h52") << 8;
        QTest::newRow("second text of type 4") << QStringLiteral("ZeloBeam-ZB-T32") << 4;
        QTest::newRow("second text of type 19") << QStringLiteral("ZS-Q45") << 19;
        // When two model texts occur, the order of the tests inside the lookup decides, not their
        // position in the input: GW4 stands first here, yet J74 wins with 12. Reordering those
        // tests changes results such as this one.
        QTest::newRow("J74 is tested before GW4") << QStringLiteral("GW4 ZP-J74") << 12;
        QTest::newRow("F18 is tested before H38") << QStringLiteral("ZeloBeam-ZB-H38 ZS-F18") << 21;
        QTest::newRow("H38 alone") << QStringLiteral("ZeloBeam-ZB-H38") << 20;
        // Type 10 exists as a number, but this lookup does not yield it for its model name, which
        // reads as unknown.
        QTest::newRow("type 10 has no model text") << QStringLiteral("ZeloBeam-ZB-H39") << 0;
        QTest::newRow("GW5 needs its suffix") << QStringLiteral("GW5") << 0;
        QTest::newRow("last row of the table") << QStringLiteral("hz3_py3_SERIES") << 26;
    }
    void modelNameGivesType()
    {
        QFETCH(QString, model);
        QFETCH(int, type);
        QCOMPARE(deviceTypeFromModelName(model), type);
    }

    void modelNameGivesVariant_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("variant");
        QTest::newRow("empty text") << QString() << 0;
        QTest::newRow("type 4, first model") << QStringLiteral("ZeloBeam-ZB-T31") << 1;
        QTest::newRow("type 4, second model") << QStringLiteral("ZeloBeam-ZB-T32") << 2;
        QTest::newRow("type 11 panel code, lower case") << QStringLiteral("ZP-J73-wqt3421") << 11;
        // Both codes are in the text, and table order picks the variant. As with types, the place
        // of a code in the input does not matter.
        QTest::newRow("type 11, first code in table order wins") << QStringLiteral("ZP-J73 MVT3420 KRT2190") << 3;
        QTest::newRow("type 11 without panel code") << QStringLiteral("ZP-J73") << 0;
        QTest::newRow("type 19, Q44") << QStringLiteral("ZS-Q44") << 15;
        QTest::newRow("type 19, Q45") << QStringLiteral("ZS-Q45") << 16;
        // The type is settled first and limits which codes are looked at. H52 gives type 8, so the
        // panel code after it is ignored and the variant stays 0.
        QTest::newRow("a code of another type does not count") << QStringLiteral("ZeloBeam-ZB-H52 KRT3310") << 0;
    }
    void modelNameGivesVariant()
    {
        QFETCH(QString, model);
        QFETCH(int, variant);
        QCOMPARE(hardwareVariantFromModelName(model), variant);
    }

    void regionCode_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<int>("code");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("US") << QStringLiteral("US") << 1;
        QTest::newRow("lower-case eu") << QStringLiteral("eu") << 2;
        QTest::newRow("FR") << QStringLiteral("FR") << 6;
        // Regions are also found inside longer text and tested in a fixed order, so JP-US gives 1
        // for US even though JP comes first.
        QTest::newRow("US is tested before JP") << QStringLiteral("JP-US") << 1;
        QTest::newRow("unknown") << QStringLiteral("DE") << 0;
    }
    void regionCode()
    {
        QFETCH(QString, region);
        QFETCH(int, code);
        QCOMPARE(wifiRegionCode(region), code);
    }

    // One row per interesting type, with the answer of six predicates. The types chosen sit at the
    // edges: below zero, unknown, the last type and one past it.
    void typeSets_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<bool>("miracast");
        QTest::addColumn<bool>("ops");
        QTest::addColumn<bool>("port9440");
        QTest::addColumn<bool>("shortRule");
        QTest::addColumn<bool>("numeric");
        // Port 9440 is the answer for numbers outside the table too, as -1 and 27 show, while the
        // other five predicates answer false for them.
        QTest::newRow("negative number") << -1 << false << false << false << true << false << false;
        // The unknown type 0 still has a password rule: it takes the short rule and numeric
        // passwords, but not port 9440.
        QTest::newRow("unknown type") << 0 << false << false << false << false << true << true;
        QTest::newRow("1") << 1 << false << false << false << false << false << false;
        QTest::newRow("4 panel, long rule") << 4 << true << false << false << true << false << false;
        QTest::newRow("8 fixed Miracast") << 8 << false << true << false << true << true << false;
        QTest::newRow("10 in no set") << 10 << false << false << false << true << false << false;
        QTest::newRow("16 numeric panel") << 16 << true << false << false << true << true << true;
        QTest::newRow("17 port 9443") << 17 << false << false << false << false << false << false;
        QTest::newRow("19 OPS and Miracast") << 19 << false << true << true << true << true << false;
        QTest::newRow("26 last panel") << 26 << true << false << false << true << true << false;
        QTest::newRow("27 past the table") << 27 << false << false << false << true << false << false;
    }
    void typeSets()
    {
        QFETCH(int, type);
        QFETCH(bool, panel);
        QFETCH(bool, miracast);
        QFETCH(bool, ops);
        QFETCH(bool, port9440);
        QFETCH(bool, shortRule);
        QFETCH(bool, numeric);
        QCOMPARE(isPanelType(type), panel);
        QCOMPARE(hasFixedMiracastSupport(type), miracast);
        QCOMPARE(isOpsPanelType(type), ops);
        QCOMPARE(usesRestfulPort9440(type), port9440);
        QCOMPARE(usesShortPasswordRule(type), shortRule);
        QCOMPARE(usesNumericPassword(type), numeric);
    }

    // Adds up the bool results as 0 or 1 over the whole range from 0 to DEVICE_TYPE_COUNT - 1.
    // This catches a type added to or dropped from a set that has no row above; swapping one type
    // for another keeps the count and goes unnoticed here.
    void typeSetSizes()
    {
        // The underscore is needed because short is a C++ keyword.
        int panels = 0, short_ = 0, restful9443 = 0;
        for (int type = 0; type < DEVICE_TYPE_COUNT; ++type) {
            panels += isPanelType(type);
            short_ += usesShortPasswordRule(type);
            restful9443 += !usesRestfulPort9440(type);
        }
        QCOMPARE(panels, 12);
        QCOMPARE(short_, 18);
        QCOMPARE(restful9443, 7);
    }

    void password_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("valid");
        QTest::newRow("short rule, four letters") << QStringLiteral("abcd") << 5 << true;
        QTest::newRow("short rule, three letters") << QStringLiteral("abc") << 5 << false;
        // The short rule needs four bytes of UTF-8, not four characters: these two letters take 2
        // bytes each and just reach the limit.
        QTest::newRow("short rule, two 2-byte letters") << QStringLiteral("\u00e9\u00e8") << 8 << true;
        QTest::newRow("long rule, lower and digits") << QStringLiteral("abcd1234") << 1 << false;
        QTest::newRow("long rule, three classes in 8") << QStringLiteral("abcD1234") << 1 << true;
        QTest::newRow("long rule, three classes in 7") << QStringLiteral("abD1234") << 1 << false;
        // The three classes are lower case, upper case and digits. Punctuation is not one of them
        // but adds to the length: a, B and 1 plus five exclamation marks make 8.
        QTest::newRow("long rule, punctuation counts for length") << QStringLiteral("aB1!!!!!") << 4 << true;
        // The length 11 covers the zero byte and the seven letters behind it. Only aB1 is counted,
        // three characters, so the password is too short.
        QTest::newRow("long rule, stops at zero byte")
            << QString::fromUtf8("aB1\0xxxxxxx", 11) << 1 << false;
        QTest::newRow("long rule, no upper bound") << QStringLiteral("aB1").repeated(20) << 1 << true;
    }
    void password()
    {
        QFETCH(QString, password);
        QFETCH(int, type);
        QFETCH(bool, valid);
        QCOMPARE(isPasswordValid(password, type), valid);
    }

    // Exactly four digits must be present. Other characters are passed over instead of refused, so
    // 12a34 is valid while 12345 is not.
    void numericPassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("valid");
        QTest::newRow("four digits") << QStringLiteral("1234") << 12 << true;
        QTest::newRow("four digits and a letter") << QStringLiteral("12a34") << 12 << true;
        QTest::newRow("five digits") << QStringLiteral("12345") << 12 << false;
        QTest::newRow("three digits") << QStringLiteral("123") << 0 << false;
        // The literal is split because "\034" would be read as a single octal escape. The five
        // bytes are 1, 2, zero, 3 and 4, and only the first two digits count.
        QTest::newRow("digits after a zero byte do not count") << QString::fromUtf8("12\0" "34", 5) << 13 << false;
        QTest::newRow("type without numeric passwords") << QStringLiteral("1234") << 1 << false;
    }
    void numericPassword()
    {
        QFETCH(QString, password);
        QFETCH(int, type);
        QFETCH(bool, valid);
        QCOMPARE(isNumericPasswordValid(password, type), valid);
    }

    // Eight upper-case letters or digits are required once hyphens are left out: AB12-CD34- has
    // ten characters but eight that count.
    void organizationId_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("valid");
        QTest::newRow("eight upper and digits") << QStringLiteral("AB12CD34") << true;
        QTest::newRow("one lower-case letter") << QStringLiteral("AB12CD3x") << false;
        QTest::newRow("hyphens are skipped") << QStringLiteral("AB12-CD34-") << true;
        QTest::newRow("nine counted") << QStringLiteral("AB12CD345") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void organizationId()
    {
        QFETCH(QString, id);
        QFETCH(bool, valid);
        QCOMPARE(isOrganizationIdValid(id), valid);
    }

    // The last24 column is the highest channel of the lower band, and band5 says whether channels
    // 36 to 48 follow. Region 0 is unknown, and the other numbers are those from regionCode.
    void wifiChannelPlan_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("region");
        QTest::addColumn<int>("last24");
        QTest::addColumn<bool>("band5");
        QTest::newRow("unknown type is empty") << 0 << 1 << 0 << false;
        QTest::newRow("type 3 stops at 11 in any region") << 3 << 6 << 11 << false;
        QTest::newRow("type 9, unknown region") << 9 << 0 << 11 << true;
        QTest::newRow("type 9, JP") << 9 << 5 << 13 << true;
        QTest::newRow("type 1, CN") << 1 << 3 << 13 << false;
        // An unknown region does not mean the same for each type: type 1 still goes up to 13,
        // while type 9 above stops at 11.
        QTest::newRow("type 1, unknown region") << 1 << 0 << 13 << false;
        QTest::newRow("type 22, EU") << 22 << 2 << 11 << true;
        QTest::newRow("type 11, US") << 11 << 1 << 11 << true;
    }
    void wifiChannelPlan()
    {
        QFETCH(int, type);
        QFETCH(int, region);
        QFETCH(int, last24);
        QFETCH(bool, band5);
        // Builds the list the plan should give, lower band first, since QCOMPARE on lists is
        // sensitive to order. With last24 at 0 the loop does not run and the list stays empty,
        // which is the unknown type's case.
        QList<WIFI_CHANNEL> expected;
        for (int c = 1; c <= last24; ++c)
            expected.append({c, c, false});
        if (band5) {
            for (int c : {36, 40, 44, 48})
                expected.append({c, c, true});
        }
        QCOMPARE(defaultWifiChannelList(type, region), expected);
    }

    // The names are written in their own language and indexed by the LANGUAGE_ constants, so their
    // order is part of the contract. An index outside 0 to 13 gives a null string.
    void languageNamesAreFixedText()
    {
        const QStringList names = languageNames();
        QCOMPARE(names.size(), 14);
        QCOMPARE(names.first(), QStringLiteral("English"));
        QCOMPARE(names.at(LANGUAGE_FRENCH), QStringLiteral("Francais"));
        QCOMPARE(names.at(LANGUAGE_KOREAN), QStringLiteral("\ud55c\uad6d\uc5b4"));
        QCOMPARE(names.at(LANGUAGE_CHINESE_TRADITIONAL), QStringLiteral("\u4e2d\u6587 (\u7e41\u9ad4)"));
        // Latin P, then Cyrillic u with a combining acute accent.
        QCOMPARE(languageName(LANGUAGE_RUSSIAN).toUtf8(),
                 QByteArray("\x50\xd1\x83\xcc\x81\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9"));
        QVERIFY(languageName(14).isNull());
        QVERIFY(languageName(-1).isNull());
    }

    void normalizeVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("prefix removed, all parts") << QStringLiteral("v1.2.3") << -1 << QStringLiteral("1.2.3");
        QTest::newRow("upper-case prefix, three parts") << QStringLiteral("V2.0.1.7") << 3 << QStringLiteral("2.0.1");
        QTest::newRow("fewer parts than count") << QStringLiteral("1.2") << 5 << QStringLiteral("1.2");
        // A leading v makes the function strip each v in the text, not just the first, so 2v3 runs
        // together as 23. Without a leading v the letter stays, as the next row shows.
        QTest::newRow("every v goes after a leading v") << QStringLiteral("v1.2v3") << -1 << QStringLiteral("1.23");
        QTest::newRow("no leading v keeps letters") << QStringLiteral("1.2v3") << -1 << QStringLiteral("1.2v3");
        // The first two parts of .4.5 are an empty one and 4, and the result is 4 without the
        // leading dot.
        QTest::newRow("empty leading part is replaced") << QStringLiteral(".4.5") << 2 << QStringLiteral("4");
        QTest::newRow("one part") << QStringLiteral("4.1.0") << 1 << QStringLiteral("4");
    }
    void normalizeVersion()
    {
        QFETCH(QString, version);
        QFETCH(int, count);
        QFETCH(QString, expected);
        // The qualifier is required: inside the class the plain name finds this test slot, which
        // hides the function from the namespace.
        QCOMPARE(DevDef::normalizeVersion(version, count), expected);
    }

    void normalizeVersionCountZeroIsNull()
    {
        // A count of 0 asks for no parts and gives a null string, whereas -1 means all parts.
        QVERIFY(DevDef::normalizeVersion(QStringLiteral("1.2"), 0).isNull());
    }
};

QTEST_GUILESS_MAIN(tst_DeviceType)
#include "tst_devicetype.moc"
